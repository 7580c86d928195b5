#pragma once
// The 2-D figure file (".kv2" Euclidean, ".kvh" hyperbolic) as plain data: everything a plane
// window stores, read from a file's bytes without a window and written back. The window fills a
// PlaneFigureFile from its state to save, and on loading reads the file into a fresh one and takes
// it over only when the whole file was read.
//
// Layout: the common block; 30 u16 header words; 30 flag bytes; 20 reals; the marker block (30
// u16); the tool window's position (two i32); four u16 display words; 8 zero bytes; the expression
// tokens (header word 26 + 4 records of 40 bytes; files before version 24 word 26 + 3 records of
// 30 bytes); a 42-byte block; the macro input and output label lists (42 bytes each); a 60-byte
// block; the background bitmap's name (256 bytes); the points' coordinates, name records and
// attribute records (header word 6 + 1 of each); the password and author data (header word 27
// above 0); the history; the attached-point lists (from version 40); the frame's texts; the trace
// records; the fills; the markings; the three-point conics; the figure's texts; the evaluated
// texts (from version 50); the user-defined functions; the pictures; the plot settings; the
// notebook (flag byte 24 0); the five-point conics; the two-foci conics; the equations (from
// version 30).

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/expr_compiler.h"
#include "engine/figure_tables.h"
#include "engine/history_piece.h"
#include "engine/windows/line_attributes.h"
#include "engine/windows/figure_file_pieces.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "plane/plane_file_pieces.h"
#include "shell/author_data.h"
#include "view/common_block.h"
#include "view/picture_item.h"
#include "view/qel_wint.h"
#include "view/text_item.h"

namespace plane {

inline constexpr std::int32_t kPlaneFileVersion = 63;
inline constexpr int kHeaderWords = 30;
inline constexpr int kFlagBytes = 30;
inline constexpr int kFileReals = 20;
inline constexpr int kMarkerWords = 30;
inline constexpr int kDisplayWords = 4;
inline constexpr int kTokenRecords = 7;
inline constexpr std::size_t kTokenBytes = 40;
inline constexpr std::size_t kOldTokenBytes = 30;
inline constexpr std::size_t kSharedBlockBytes = 42;
inline constexpr std::size_t kLabelListBytes = 42;
inline constexpr std::size_t kTableBlockBytes = 60;
inline constexpr std::size_t kBackgroundNameBytes = 256;
// The evaluated-text entries a file may use: their codes (5000 + entry) stay below the limit.
inline constexpr int kEvalTextCapacity = view::kEvalCodeLimit - 5000;

// Header words.
enum HeaderWord {
  kHeaderDecimals = 0,
  kHeaderToolbarMode = 1,
  kHeaderPenWidth = 2,
  kHeaderBounce = 3,
  kHeaderLabels = 4,
  kHeaderRevision = engine::kFileRevisionWord,  // the file's revision (engine/history_piece.h)
  kHeaderLastPoint = 6,
  kHeaderFieldWidth = 13,
  kHeaderBounceCheck = 15,
  kHeaderGridFirst = 19,
  kHeaderGridSecond = 20,
  kHeaderFillMix = 24,
  kHeaderWide = 25,
  kHeaderTokens = 26,
  kHeaderProtection = 27,
  kHeaderViewFlags = 29,
};
// Flag bytes.
enum FlagByte {
  kFlagPlotFollows = 7,
  kFlagMacroOutputFollows = 17,
  kFlagMarkersFollow = 21,
  kFlagNoNotebook = 24,
  kFlagFivePointFollows = 25,
  kFlagThreePointForm = 26,
  kFlagNoBackground = 27,
  kFlagTwoFociFollows = 29,
};
// Reals.
// The view the figure was saved in: its centre, its half width and, with unequal scales, its half
// height (0 with equal scales, where the window's shape gives it). Files saved before the view was
// kept hold 0 there and open with the view fitted to the figure.
inline constexpr int kRealViewCentreX = 0;
inline constexpr int kRealViewCentreY = 1;
inline constexpr int kRealViewHalfWidth = 2;
inline constexpr int kRealViewHalfHeight = 11;
// A hyperbolic figure's file holds disk coordinates and opens in the disk; beside the disk's view
// it keeps the view of the upper half-plane, in the same form, that View > Upper half-plane then
// shows: the one the figure was shown in there when it was saved, or 0 when it was not.
inline constexpr int kRealHalfPlaneCentreX = 12;
inline constexpr int kRealHalfPlaneCentreY = 13;
inline constexpr int kRealHalfPlaneHalfWidth = 14;
inline constexpr int kRealHalfPlaneHalfHeight = 15;
inline constexpr int kRealZoom = 6;
inline constexpr int kRealMagnification = 7;
inline constexpr int kRealFirstCount = 9;
inline constexpr int kRealSecondCount = 10;

using TokenRecord = std::array<std::uint8_t, kTokenBytes>;
// A macro's point list: at most 20 point indices ended by -1, the rest -1.
using MacroList = std::array<std::uint8_t, kLabelListBytes>;

// What a figure that never read a file writes: the values a reader would set right otherwise.
inline std::array<std::uint16_t, kHeaderWords> DefaultHeader() {
  std::array<std::uint16_t, kHeaderWords> header{};
  header[kHeaderGridFirst] = header[kHeaderGridSecond] = 1;
  header[kHeaderFillMix] = 901;
  header[kHeaderTokens] = kTokenRecords - 4;
  return header;
}
inline std::array<kernel::Real, kFileReals> DefaultReals() {
  std::array<kernel::Real, kFileReals> reals{};
  reals[kRealZoom] = 1.1L;
  reals[kRealFirstCount] = 100;
  reals[kRealSecondCount] = 10;
  return reals;
}

struct PlaneFigureFile {
  view::CommonBlock common;
  std::array<std::uint16_t, kHeaderWords> header = DefaultHeader();
  std::array<std::uint8_t, kFlagBytes> flags{};
  std::array<kernel::Real, kFileReals> reals = DefaultReals();
  std::array<std::uint16_t, kMarkerWords> markers{};
  std::int32_t toolX = -1;
  std::int32_t toolY = -1;
  std::array<std::uint16_t, kDisplayWords> display{};
  std::vector<TokenRecord> tokens = std::vector<TokenRecord>(kTokenRecords);
  std::array<std::uint8_t, kSharedBlockBytes> sharedBlock{};
  MacroList macroInput{};
  MacroList macroOutput{};
  std::array<std::uint8_t, kTableBlockBytes> tableBlock{};
  std::string backgroundName;
  // Points 0 to the last point index (header word 6).
  std::vector<kernel::Point2> points;
  std::vector<engine::PointNameRecord> names;
  std::vector<engine::PointAttrRecord> attrs;
  shell::AuthorData author;
  std::deque<kernel::ConstructionRecord> history;
  std::vector<AttachedPointList> pointLists;
  view::TextList frameTexts;
  std::vector<kernel::TraceRecord> traces;
  std::vector<kernel::FillRecord> fills;
  std::vector<engine::Marking> markings;
  std::vector<ConicDefinition> threePointConics;
  view::TextList figureTexts;
  std::vector<engine::EvalTextPieceItem> evalTexts;
  std::vector<engine::UserFunctionImage> userFunctions;
  std::vector<view::PictureItem> pictures;
  engine::PlotSettingsPiece plot = engine::DefaultPlotSettings();
  std::string notebook;
  std::vector<kernel::ConicRecord> fivePointConics;
  std::vector<ConicDefinition> twoFociConics;
  std::vector<kernel::EquationRecord> equations;

  // Filled in on reading.
  std::int32_t version = kPlaneFileVersion;
  // Files before version 24 carry the two magnification values (the second stored one less).
  std::array<kernel::Real, 2> magnification{};
  int largestTrace = 0;
};

// The protection word as the file holds it; the author piece is there only when it is above 0.
inline bool HasAuthorPiece(const PlaneFigureFile& file) {
  return static_cast<std::int16_t>(file.header[kHeaderProtection]) > 0;
}

// The settings the 2-D figure file shares with the spherical one (same words and reals), set
// right: a fill mix below 901 becomes 901 (opaque); a zoom factor below 1e-13, or no number,
// 1.01; the scroll-bar calibration numbers are made whole, and (100, 10) when the first is below
// 3 or the second below 2.
void RepairSharedSettings(std::array<std::uint16_t, kHeaderWords>& header, std::array<kernel::Real, kFileReals>& reals);

// A slider in a 40-byte record, as the 2-D and the spherical figure files keep it: its low end,
// value, high end and stop value as four reals.
void WriteSliderRecord(const engine::AnimationParameter& slider, kernel::Real stop, TokenRecord& record);
// A record that holds no slider (all zero, as files that kept no sliders wrote it) or whose numbers
// are no numbers leaves the slider as it is and gives false.
bool ReadSliderRecord(const TokenRecord& record, engine::AnimationParameter& slider, kernel::Real& stop);

// What the construction layer keeps in the 42-byte block: byte 0 is 1 when Transf > Attribute copy
// is off (files that keep no option hold 0 there, on); byte 1 is 1 when bytes 2 to 7 hold the pen
// new lines and circles take (colour, thickness, style as u16); byte 8 is 1 when Transf > Save
// labels is off (files that keep no option hold 0 there, on); byte 9 is 1 when Transf > Fill copy is
// off (a file takes it only from kRevisionFileKeepsFillCopy on: what an earlier one holds there is
// no option). The other bytes stay as read.
struct ConstructionSettings {
  bool attributeCopy = true;
  std::optional<engine::LineAttributes> pen;
  bool saveLabels = true;
  bool fillCopy = true;
};
void StoreConstructionSettings(const ConstructionSettings& settings, std::array<std::uint8_t, kSharedBlockBytes>& block);
// A pen no window can take (a colour past the table, a thickness or style out of range) is no pen.
ConstructionSettings ReadConstructionSettings(const std::array<std::uint8_t, kSharedBlockBytes>& block);

// The first 20 of the points as a stored list, and back: the points of a list the figure has made
// (a later step may have taken one away) up to its first negative entry, never read beyond its
// field.
MacroList MacroListOf(const std::vector<std::uint16_t>& points);
std::vector<std::uint16_t> PointsOfMacroList(const MacroList& list, const engine::FigureTables& tables);

// Writes the file for the window kind (625 or 441) at version 63 and the program's file revision;
// the words and flags that say which pieces follow are set to match. False, with nothing usable written, when an equation's
// joined texts do not fit their field.
bool WritePlaneFigureFile(kernel::ByteWriter& out, std::int32_t fileKind, const PlaneFigureFile& file);

// Reads a whole file (from the reader's place) for a window of the kind into `file`, evaluated texts numbered from
// firstEvalEntry on. 0 when read; 11 ("cannot open file") for a file of another kind or a damaged
// or short one; 8 ("incompatible versions!") for a file newer than version 63. Out-of-range
// settings are set right as they are read.
int ReadPlaneFigureFile(kernel::ByteReader& in, std::int32_t fileKind, int firstEvalEntry, PlaneFigureFile& file);

}  // namespace plane
