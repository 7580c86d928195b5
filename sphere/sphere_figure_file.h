#pragma once
// The spherical figure file (".kvs") as plain data: everything a spherical window stores, read
// from a file's bytes without a window and written back. The window fills a SphereFigureFile from
// its state to save, and on loading reads the file into a fresh one and takes it over only when
// the whole file was read. Lines and circles are not stored: the history rebuilds them.
//
// Layout: the common block; 30 u16 header words; 30 flag bytes; 20 reals of the view; the
// character block (30 u16, while flag byte 21 is 0); 8 bytes of window state; the slider records
// (header word 26 + 4 of 40 bytes; files before version 24 word 26 + 3 of 30 bytes); the axis
// lengths and the observer (30 bytes each); three point lists of 42 bytes (the third while flag
// byte 17 is 0); the title (60 bytes); the points' coordinates, name records and attribute
// records (header word 6 + 1 of each); the password and author data (header word 27 above 0);
// the history; the frame's texts; the trace records; the fills; the figure's texts; the evaluated
// texts (from version 50); the user-defined functions; the pictures; the plot settings (flag byte
// 7 0); the notebook (flag byte 24 0).

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/history_piece.h"
#include "engine/windows/figure_file_pieces.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "plane/plane_figure_file.h"
#include "shell/author_data.h"
#include "view/common_block.h"
#include "view/picture_item.h"
#include "view/text_item.h"

namespace sphere {

inline constexpr std::int32_t kSphereFileVersion = 63;
inline constexpr int kSphereHeaderWords = 30;
inline constexpr int kSphereFlagBytes = 30;
inline constexpr int kSphereViewReals = 20;
inline constexpr int kCharacterWords = 30;
inline constexpr std::size_t kWindowStateBytes = 8;
inline constexpr int kSliderRecords = 7;
inline constexpr std::size_t kSliderRecordBytes = 40;
inline constexpr std::size_t kOldSliderRecordBytes = 30;
inline constexpr std::size_t kTitleBytes = 60;

enum SphereHeaderWord {
  kWordDecimals = 0,
  kWordMouseMode = 1,
  kWordBulletSize = 2,
  kWordOpaqueLabels = 4,
  kWordRevision = engine::kFileRevisionWord,  // the file's revision (engine/history_piece.h)
  kWordLastPoint = 6,
  kWordDisplayMode = 7,
  kWordLabelOffset = 8,
  kWordMacroFirst = 9,
  kWordMacroLast = 10,
  kWordCompanionDecimals = 13,
  kWordFillMix = 24,
  kWordDrawingValue = 25,
  kWordSliderRecords = 26,
  kWordProtection = 27,
  kWordPrintThickening = 28,
};

enum SphereFlagByte {
  kFlagShowUnits = 0,
  kFlagAutoExtend = 1,
  kFlagSaveLabels = 2,
  kFlagAxes = 4,
  kFlagAxisArrows = 6,
  kFlagNoGraphWindow = 7,
  kFlagNegativeAngles = 9,
  kFlagFirstSliderShown = 10,
  kFlagToolbarShown = 13,
  kFlagAttributeCopy = 14,
  kFlagFillCopy = 15,
  kFlagNoThirdList = 17,
  kFlagFirstSliderHidden = 18,
  kFlagNoCharacterBlock = 21,
  kFlagNoRedrawDeletion = 22,
  kFlagNoCclAngles = 23,
  kFlagNoNotebook = 24,
};

enum SphereViewReal {
  kRealViewCentreX = 0,
  kRealViewCentreY = 1,
  kRealViewHalfWidth = 2,
  kRealZoom = 6,
  kRealOldSliderLow = 7,
  kRealOldSliderValue = 8,
  kRealSmallSteps = 9,
  kRealMediumSteps = 10,
};

// First versions of the forms and pieces that came later.
inline constexpr std::int32_t kSliderFormVersion = 24;
inline constexpr std::int32_t kCompanionDecimalsVersion = 35;
inline constexpr std::int32_t kEvalTextVersion = 50;

// Start, current and end value of a slider (80-bit reals at bytes 0, 10 and 20), and ten bytes
// of the slider layer carried as they lie.
using SliderRecord = std::array<std::uint8_t, kSliderRecordBytes>;
// A list of at most 20 point indices ended by -1, kept as it lies (the plane file's macro list:
// plane::MacroListOf and plane::PointsOfMacroList write and read it within its field).
using PointList = plane::MacroList;

// What a window that never read a file writes.
std::array<std::uint16_t, kSphereHeaderWords> DefaultSphereHeader();
std::array<std::uint8_t, kSphereFlagBytes> DefaultSphereFlags();
std::array<kernel::Real, kSphereViewReals> DefaultSphereView();
PointList EmptyPointList();
std::array<std::uint8_t, kTitleBytes> DefaultTitle();

struct SphereFigureFile {
  view::CommonBlock common;
  std::array<std::uint16_t, kSphereHeaderWords> header = DefaultSphereHeader();
  std::array<std::uint8_t, kSphereFlagBytes> flags = DefaultSphereFlags();
  std::array<kernel::Real, kSphereViewReals> view = DefaultSphereView();
  std::array<std::uint16_t, kCharacterWords> characters{};
  std::array<std::uint8_t, kWindowStateBytes> windowState{};
  std::array<SliderRecord, kSliderRecords> sliders{};
  kernel::Point3 axisLengths{1.35L, 1.35L, 1.35L};
  kernel::Point3 observer{6, 8, 5};
  PointList figureList = EmptyPointList();
  PointList macroInput = EmptyPointList();
  PointList macroOutput = EmptyPointList();
  std::array<std::uint8_t, kTitleBytes> title = DefaultTitle();
  // Points 0 to the last point index (header word 6).
  std::vector<kernel::Point3> points;
  std::vector<engine::PointNameRecord> names;
  std::vector<engine::PointAttrRecord> attrs;
  shell::AuthorData author;
  std::deque<kernel::ConstructionRecord> history;
  view::TextList frameTexts;
  std::vector<kernel::TraceRecord> traces;
  std::vector<kernel::FillRecord> fills;
  view::TextList figureTexts;
  std::vector<engine::EvalTextPieceItem> evalTexts;
  std::vector<engine::UserFunctionImage> userFunctions;
  std::vector<view::PictureItem> pictures;
  engine::PlotSettingsPiece plot = engine::DefaultPlotSettings();
  std::string notebook;

  // Filled in on reading.
  std::int32_t version = kSphereFileVersion;
  int largestTrace = 0;
};

inline bool HasAuthorPiece(const SphereFigureFile& file) {
  return static_cast<std::int16_t>(file.header[kWordProtection]) > 0;
}

// The title up to its first NUL, never beyond its field.
std::string TitleText(const std::array<std::uint8_t, kTitleBytes>& title);

// Writes the file at version 63; the words and flags that say which pieces follow are set to
// match what is written.
void WriteSphereFigureFile(kernel::ByteWriter& out, const SphereFigureFile& file);

// Reads a whole file (from the reader's place) into `file`, evaluated texts numbered from
// firstEvalEntry on. 0 when read; 11 ("cannot open file") for a file of another kind or a short,
// damaged or absurd one; 8 ("incompatible versions!") for a file newer than version 63. Older
// files are brought to the present form and out-of-range settings set right as they are read.
int ReadSphereFigureFile(kernel::ByteReader& in, int firstEvalEntry, SphereFigureFile& file);

}  // namespace sphere
