#pragma once
// The pieces of a figure file that every figure window fills from its state and takes back in the
// same way: its texts with the evaluated texts' table entries, its user-defined functions, the
// room its traces need and its notebook.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/windows/figure_file_pieces.h"
#include "view/qel_wint.h"

namespace engine {
class TGeom10Win;
}

namespace shell {
class TNoteWin;
}

namespace plane {

// The window's evaluated texts, each with the table entry its code names (an empty entry for a
// code beyond the table).
std::vector<engine::EvalTextPieceItem> EvalTextPiecesOf(const view::TextLayerData& texts);

// The window's texts become the file's: the frame's and the figure's lists, and the evaluated
// texts in a fresh table, each in the entry its code names (the table grows as far as needed).
void TakeFigureTexts(view::TQELWint& window, view::TextList&& frameTexts, view::TextList&& figureTexts,
                     const std::vector<engine::EvalTextPieceItem>& evalTexts);

// The user-defined functions the file's images hold, in their order.
std::vector<engine::UserFunction> UserFunctionsOfImages(const std::vector<engine::UserFunctionImage>& images);

// The trace buffers' capacity for a file whose longest trace has that many steps: never below the
// usual floor, and no more than a signed count holds.
int TraceCapacityFor(int largestTrace);

// The field width a file keeps for the window's data window (not the width of the figure's own
// numbers, which is decimals + 2): the data window, when the window has one, takes a width it
// allows; written back, the data window's own width, or the width the file brought without one.
std::uint16_t DataFieldWidthWord(const engine::TGeom10Win& window, std::uint16_t kept);

// The notebook shows the file's text when the file stored one.
void TakeNotebookText(shell::TNoteWin* notebook, bool stored, const std::string& text);

}  // namespace plane
