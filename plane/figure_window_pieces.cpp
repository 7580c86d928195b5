/*
 * Moves pieces of a figure between a window and their stored form: its texts, user functions,
 * trace capacity, data field width and notebook text. EvalTextPiecesOf and TakeFigureTexts work in
 * opposite directions. The first pairs each evaluated text with its evaluation-table entry, found
 * as evalCode minus 5000. The second rebuilds the table and the text lists from such pairs,
 * replacing what the window held.
 */
#include "plane/figure_window_pieces.h"

#include <algorithm>

#include "engine/windows/geom10_win.h"
#include "shell/data_win.h"
#include "shell/note_win.h"

namespace plane {

namespace {

constexpr int kEvalCodeBase = 5000;
constexpr int kTraceBufferFloor = 1000;
constexpr int kLongestTrace = 32767;

}  // namespace

std::vector<engine::EvalTextPieceItem> EvalTextPiecesOf(const view::TextLayerData& texts) {
  std::vector<engine::EvalTextPieceItem> pieces;
  for (const view::TextItem& item : texts.evaluated) {
    engine::EvalTextPieceItem piece{item, {}};
    // An evalCode of 5003 gives entry 3. A code below 5000, or one past the table, leaves the
    // piece's entry empty.
    const int entry = item.evalCode - kEvalCodeBase;
    if (entry >= 0 && static_cast<std::size_t>(entry) < texts.evalTable.size())
      piece.entry = texts.evalTable[static_cast<std::size_t>(entry)];
    pieces.push_back(piece);
  }
  return pieces;
}

void TakeFigureTexts(view::TQELWint& window, view::TextList&& frameTexts, view::TextList&& figureTexts,
                     const std::vector<engine::EvalTextPieceItem>& evalTexts) {
  view::TextLayerData& texts = window.textItems;
  texts.measurements = std::move(frameTexts);
  texts.plain = std::move(figureTexts);
  // The table is reset before refilling, so entries from the earlier figure do not remain.
  window.SetEvalTableSize(view::kEvalTableInitialHighest);
  texts.evaluated.clear();
  for (const engine::EvalTextPieceItem& piece : evalTexts) {
    const int entry = piece.item.evalCode - kEvalCodeBase;
    while (static_cast<std::size_t>(entry) >= texts.evalTable.size()) window.GrowEvalTable();
    texts.evalTable[static_cast<std::size_t>(entry)] = piece.entry;
    // Ends as the last piece's entry, which is not necessarily the largest.
    texts.lastEvalEntry = static_cast<std::int16_t>(entry);
    texts.evaluated.push_back(piece.item);
  }
}

std::vector<engine::UserFunction> UserFunctionsOfImages(
    const std::vector<engine::UserFunctionImage>& images) {
  std::vector<engine::UserFunction> functions;
  functions.reserve(images.size());
  for (const engine::UserFunctionImage& image : images)
    functions.push_back(engine::UserFunctionOfImage(image));
  return functions;
}

int TraceCapacityFor(int largestTrace) {
  // Clamped to 1000..32767: for example, 500 gives 1000, 50000 gives 32767 and 5000 stays 5000.
  return std::max(kTraceBufferFloor, std::min(largestTrace, kLongestTrace));
}

std::uint16_t DataFieldWidthWord(const engine::TGeom10Win& window, std::uint16_t kept) {
  const shell::TDataWin* data = window.dataWindowIfMade();
  // Falls back to the kept word while the window has no data window.
  return data != nullptr ? static_cast<std::uint16_t>(data->numberFormat.fieldWidth) : kept;
}

void TakeNotebookText(shell::TNoteWin* notebook, bool stored, const std::string& text) {
  // Nothing changes when there is no notebook or no stored text.
  if (notebook == nullptr || !stored) return;
  notebook->SetText(text);
  notebook->SetTitle();
}

}  // namespace plane
