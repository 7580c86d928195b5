/*
 * Reads and writes the pieces that both space figure files share, each reader taking exactly what
 * its writer puts out and in the same order, so that each file kind can call them at the places
 * its own layout fixes. Most of them are short chains of calls into the engine, view and shell
 * serialisers. The rules they add are the signed reading of header words, the protection word that
 * decides whether an author piece is stored, and the clearing of frame text codes that point into
 * another list.
 */
#include "solid/space_file_pieces.h"

#include "engine/equation_text.h"
#include "engine/history_piece.h"
#include "shell/counted_text.h"
#include "shell/message_numbers.h"
#include "shell/pre_text_win.h"
#include "view/qel_wint.h"

namespace solid {

namespace {

// The room given to evaluated texts on reading: the view's evaluation-code limit less a fixed
// margin, passed to ReadEvalTexts as its capacity.
constexpr int kEvalTextCapacity = view::kEvalCodeLimit - 5000;

}  // namespace

// common arrives by value, so the caller's block keeps its own kind and version and only the
// written copy carries the ones given.
void WriteCommonBlockAs(kernel::ByteWriter& out, view::CommonBlock common, std::int32_t fileKind,
                        std::int32_t version) {
  common.fileKind = fileKind;
  common.formatVersion = version;
  view::WriteCommonBlock(out, common);
}

std::optional<std::size_t> PointCountOf(std::uint16_t lastPointWord) {
  // The word is read as signed, so 0xFFFF becomes -1, an empty figure: -1 gives a count of 0 and 4
  // gives 5.
  const int last = static_cast<std::int16_t>(lastPointWord);
  if (last < -1 || last > engine::kLastPointLimit) return std::nullopt;
  return static_cast<std::size_t>(last + 1);
}

void WritePointsAndNames(kernel::ByteWriter& out, const std::vector<kernel::Point3>& points,
                         const std::vector<engine::PointNameRecord>& names) {
  // All coordinates come first, then one name record per point; surplus names are not written and
  // missing ones go out as empty records, so the reader always finds exactly count of each.
  for (const kernel::Point3& p : points) out.Point(p);
  for (std::size_t i = 0; i < points.size(); ++i)
    engine::WritePointNameRecord(out, i < names.size() ? names[i] : engine::PointNameRecord{});
}

bool ReadPointsAndNames(kernel::ByteReader& in, std::size_t count, std::vector<kernel::Point3>& points,
                        std::vector<engine::PointNameRecord>& names) {
  // Only the name records report failure here; the coordinates are taken as ReadPoint3 returns
  // them.
  points.resize(count);
  for (kernel::Point3& p : points) p = in.ReadPoint3();
  // names is rebuilt from empty, so after a false return it holds only the records read before the
  // failing one.
  names.clear();
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<engine::PointNameRecord> name = engine::ReadPointNameRecord(in);
    if (!name) return false;
    names.push_back(*name);
  }
  return true;
}

void WriteAuthorAndHistory(kernel::ByteWriter& out, std::uint16_t protection, const shell::AuthorData& author,
                           const std::deque<kernel::ConstructionRecord>& history) {
  // The protection word is tested as signed: only 1 to 32767 store an author piece, while 0 and
  // words from 0x8000 up do not.
  if (static_cast<std::int16_t>(protection) > 0) shell::WriteAuthorPiece(out, author);
  engine::WriteHistory(out, history);
}

int ReadAuthorAndHistory(kernel::ByteReader& in, std::uint16_t protection, std::uint16_t fileRevision,
                         shell::AuthorData& author, std::deque<kernel::ConstructionRecord>& history,
                         engine::StepLayouts layouts) {
  // The same signed test as the writer's decides whether an author piece is read; a failure is
  // reported as "cannot open file" before the history is touched.
  if (static_cast<std::int16_t>(protection) > 0 && !shell::ReadAuthorPiece(in, author)) return shell::kCannotOpenFile;
  // The permissions take the raw word whatever its sign, and the figure counts as unlocked exactly
  // when no author piece was stored.
  author.permissions = protection;
  author.unlocked = static_cast<std::int16_t>(protection) < 1;
  // HistoryReadResult turns what ReadHistory reports into the message number returned.
  return engine::HistoryReadResult(engine::ReadHistory(in, history, fileRevision, layouts));
}

bool ReadFrameTexts(kernel::ByteReader& in, view::TextList& texts) {
  if (!view::ReadTextList(in, true, texts)) return false;
  // A code at or above the measurement limit names an entry of another list, so it becomes the
  // plain-text code; lower codes stay.
  for (view::TextItem& item : texts)
    if (item.evalCode >= engine::kMeasurementCodeLimit) item.evalCode = view::kPlainTextCode;
  return true;
}

void WriteFigureTextPieces(kernel::ByteWriter& out, const view::TextList& figureTexts,
                           const std::vector<engine::EvalTextPieceItem>& evalTexts,
                           const std::vector<engine::UserFunctionImage>& userFunctions,
                           const std::vector<view::PictureItem>& pictures) {
  // The writer always stores the evaluated texts, while the reader takes them only when
  // evalTextsStored says the file's version keeps them.
  view::WriteTextList(out, figureTexts);
  engine::WriteEvalTexts(out, evalTexts);
  engine::WriteUserFunctions(out, userFunctions);
  view::WritePictures(out, pictures);
}

bool ReadFigureTextPieces(kernel::ByteReader& in, bool evalTextsStored, int firstEvalEntry,
                          view::TextList& figureTexts, std::vector<engine::EvalTextPieceItem>& evalTexts,
                          std::vector<engine::UserFunctionImage>& userFunctions,
                          std::vector<view::PictureItem>& pictures) {
  if (!view::ReadTextList(in, true, figureTexts)) return false;
  // The && stops at the first failing piece, so later pieces are not read after a fault.
  if (evalTextsStored && !engine::ReadEvalTexts(in, firstEvalEntry, kEvalTextCapacity, evalTexts))
    return false;
  return engine::ReadUserFunctions(in, userFunctions) && view::ReadPictures(in, pictures);
}

void WritePlotAndNotebook(kernel::ByteWriter& out, bool plotStored, const engine::PlotSettingsPiece& plot,
                          bool notebookStored, const std::string& notebook) {
  // Nothing in the stream marks whether a piece is present, so the reader must be given the same
  // two flags the writer used.
  if (plotStored) engine::WritePlotSettings(out, plot);
  if (notebookStored) shell::WriteCountedText(out, notebook);
}

bool ReadPlotAndNotebook(kernel::ByteReader& in, std::int32_t version, bool plotStored,
                         engine::PlotSettingsPiece& plot, bool notebookStored, std::string& notebook) {
  if (plotStored && !engine::ReadPlotSettings(in, version, plot)) return false;
  // An absent notebook counts as success and leaves notebook unchanged; a stored one may be one
  // character past kTextLimit.
  return !notebookStored || shell::ReadCountedText(in, notebook, shell::kTextLimit + 1);
}

}  // namespace solid
