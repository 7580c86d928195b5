#pragma once
// The pieces that the figure files of the windows in space (the 3-D file and the spherical file)
// keep in the same form, each read and written at the place its own file gives it. A reader
// returns false for a short or damaged piece, its output then in an unspecified state.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/step_kinds.h"
#include "engine/windows/figure_file_pieces.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "shell/author_data.h"
#include "view/common_block.h"
#include "view/picture_item.h"
#include "view/text_item.h"

namespace solid {

// A block of bytes kept as it stands.
template <std::size_t N>
void WriteBytes(kernel::ByteWriter& out, const std::array<std::uint8_t, N>& bytes) {
  out.Raw(bytes.data(), N);
}
template <std::size_t N>
void ReadBytes(kernel::ByteReader& in, std::array<std::uint8_t, N>& bytes) {
  in.Raw(bytes.data(), N);
}

// The common block with the file's kind and the version written.
void WriteCommonBlockAs(kernel::ByteWriter& out, view::CommonBlock common, std::int32_t fileKind,
                        std::int32_t version);

// The number of points a header's last-point word names; none for a word below -1 or beyond the
// last point a figure holds.
std::optional<std::size_t> PointCountOf(std::uint16_t lastPointWord);

// The points' coordinates, then their name records (an empty record for a point without one).
void WritePointsAndNames(kernel::ByteWriter& out, const std::vector<kernel::Point3>& points,
                         const std::vector<engine::PointNameRecord>& names);
bool ReadPointsAndNames(kernel::ByteReader& in, std::size_t count, std::vector<kernel::Point3>& points,
                        std::vector<engine::PointNameRecord>& names);

// The password and author data while the protection word is above 0, then the history. On
// reading, the author data take the protection word as their permissions, and the steps are
// checked against the operand layouts of the window kind (space, or the ball's, the plane's) and
// are unrevised in a file without its revision word (engine/history_piece.h). 0 when read;
// 8 ("incompatible versions!") for a file or a step of a later program's revision; 11 ("cannot
// open file") for any other fault.
void WriteAuthorAndHistory(kernel::ByteWriter& out, std::uint16_t protection, const shell::AuthorData& author,
                           const std::deque<kernel::ConstructionRecord>& history);
int ReadAuthorAndHistory(kernel::ByteReader& in, std::uint16_t protection, std::uint16_t fileRevision,
                         shell::AuthorData& author, std::deque<kernel::ConstructionRecord>& history,
                         engine::StepLayouts layouts);

// The frame's texts (the measurements), each shown or hidden as it was saved. A frame text keeps a
// measurement's code or a plain text's; a code of an evaluated-text entry names an entry of another
// list and is cleared.
bool ReadFrameTexts(kernel::ByteReader& in, view::TextList& texts);

// The figure's texts, the evaluated texts (while the file's version keeps them; numbered from
// firstEvalEntry on), the user-defined functions and the pictures.
void WriteFigureTextPieces(kernel::ByteWriter& out, const view::TextList& figureTexts,
                           const std::vector<engine::EvalTextPieceItem>& evalTexts,
                           const std::vector<engine::UserFunctionImage>& userFunctions,
                           const std::vector<view::PictureItem>& pictures);
bool ReadFigureTextPieces(kernel::ByteReader& in, bool evalTextsStored, int firstEvalEntry,
                          view::TextList& figureTexts, std::vector<engine::EvalTextPieceItem>& evalTexts,
                          std::vector<engine::UserFunctionImage>& userFunctions,
                          std::vector<view::PictureItem>& pictures);

// The plot settings and the notebook, each while its flag says the file holds it.
void WritePlotAndNotebook(kernel::ByteWriter& out, bool plotStored, const engine::PlotSettingsPiece& plot,
                          bool notebookStored, const std::string& notebook);
bool ReadPlotAndNotebook(kernel::ByteReader& in, std::int32_t version, bool plotStored,
                         engine::PlotSettingsPiece& plot, bool notebookStored, std::string& notebook);

}  // namespace solid
