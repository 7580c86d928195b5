// The spherical figure file read from bytes assembled field by field, written back byte for byte;
// older versions brought to the present form; out-of-range settings set right; short, damaged,
// absurd and newer files refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "shell/message_numbers.h"
#include "sphere/sphere_figure_file.h"
#include "view/settings_files.h"

namespace {

using sphere::SphereFigureFile;

constexpr std::size_t kHeaderAt = view::kCommonBlockBytes;
constexpr std::size_t kFlagsAt = kHeaderAt + 60;
constexpr std::size_t kViewAt = kFlagsAt + 30;
constexpr std::size_t kFixedPartBytes = 884;

// What the hand-made file varies.
struct Shape {
  std::int32_t version = 63;
  std::uint16_t lastPoint = 0xFFFF;
  std::uint16_t displayMode = 1;
  std::uint16_t fillMix = 902;
  std::uint16_t sliderWord = 3;
  kernel::Real zoom = 1.25L;
  kernel::Real smallSteps = 100;
  kernel::Real mediumSteps = 10;
  // Two view values of files before version 24: the first slider's.
  kernel::Real oldLow = 0;
  kernel::Real oldValue = 0;
  bool withGraph = false;
  bool withNotebook = false;
};

void Reals(kernel::ByteWriter& out, std::initializer_list<kernel::Real> values) {
  for (kernel::Real v : values) out.Real80(v);
}

void EmptyList(kernel::ByteWriter& out) {
  for (int k = 0; k < 21; ++k) out.I16(-1);
}

// An empty ball written from the file's tables, field after field.
kernel::Bytes HandMadeFile(const Shape& s) {
  kernel::ByteWriter out;
  view::CommonBlock common;
  common.fileKind = view::kSphericalFileKind;
  common.formatVersion = s.version;
  view::WriteCommonBlock(out, common);
  // Header words 0 to 29: decimals 3, mouse mode 121, bullet 4, opaque labels, the last point,
  // the display mode, label offset 10, macro steps 2 and 5, companion decimals 6, the fill mix,
  // a drawing-layer value, the slider word, no author, print thickening 2.
  const std::uint16_t header[30] = {3, 121, 4, 0, 1, engine::kFileRevision, s.lastPoint, s.displayMode, 10, 2, 5, 0, 0, 6,
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, s.fillMix, 0xABCD, s.sliderWord, 0, 2, 0};
  for (std::uint16_t w : header) out.U16(w);
  // Flag bytes 0 to 29, among them the lower layers' 3, 5 and 16 as they lie.
  std::uint8_t flags[30] = {1, 0, 1, 0x33, 1, 0x55, 1, 1, 0, 1, 0, 0, 0, 0, 1,
                            0, 0x16, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1};
  flags[7] = s.withGraph ? 0 : 1;
  flags[24] = s.withNotebook ? 0 : 1;
  for (std::uint8_t f : flags) out.U8(f);
  Reals(out, {0.125L, -0.25L, 1.5L, 3.25L, 4.5L, 5.5L, s.zoom, s.oldLow, s.oldValue, s.smallSteps, s.mediumSteps});
  out.Zeros(9 * kernel::kRealBytes);
  // The character block: eight choices, then 22 zero words.
  for (std::uint16_t c : {248, 176, 39, 34, 94, 126, 42, 112}) out.U16(c);
  out.Zeros(44);
  for (std::uint8_t b = 1; b <= 8; ++b) out.U8(b);
  const bool oldSliders = s.version < 24;
  for (int k = 0; k < s.sliderWord + (oldSliders ? 3 : 4); ++k) {
    Reals(out, {-1.0L * k, 0.5L, 2.0L + k});
    if (!oldSliders) Reals(out, {0.75L});
  }
  Reals(out, {1.35L, 1.35L, 1.35L});  // axis lengths
  Reals(out, {6, 8, 5});              // observer
  EmptyList(out);
  out.I16(0);  // macro input: A
  for (int k = 1; k < 21; ++k) out.I16(-1);
  EmptyList(out);
  out.FixedText("untitled", 60);
  out.I16(0);  // history
  out.U16(0);  // frame texts
  out.U16(0);  // traces
  out.I16(0);  // fills
  out.U16(0);  // figure texts
  if (s.version >= 50) out.U16(0);  // evaluated texts
  out.I16(0);  // user functions
  out.I16(0);  // pictures
  return out.Take();
}

kernel::Bytes Written(const SphereFigureFile& file) {
  kernel::ByteWriter out;
  sphere::WriteSphereFigureFile(out, file);
  return out.Take();
}

int Read(const kernel::Bytes& bytes, SphereFigureFile& file) {
  kernel::ByteReader in(bytes);
  return sphere::ReadSphereFigureFile(in, 0, file);
}

kernel::Real SliderField(const sphere::SliderRecord& record, int field) {
  return kernel::RealFromBytes(record.data() + static_cast<std::size_t>(field) * kernel::kRealBytes);
}

void PutWord(kernel::Bytes& b, std::size_t at, std::uint16_t word) {
  b[at] = static_cast<std::uint8_t>(word & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

TEST(SphereFigureFile, AHandMadeEmptyBallReadsAndIsWrittenBackByteForByte) {
  const kernel::Bytes bytes = HandMadeFile({});
  // The fixed part, then eight empty pieces of two bytes.
  ASSERT_EQ(bytes.size(), view::kCommonBlockBytes + kFixedPartBytes + 16);
  SphereFigureFile file;
  ASSERT_EQ(Read(bytes, file), 0);
  EXPECT_EQ(file.version, 63);
  EXPECT_TRUE(file.points.empty());
  EXPECT_TRUE(file.history.empty());
  EXPECT_EQ(file.header[sphere::kWordMouseMode], 121);
  EXPECT_EQ(file.header[sphere::kWordDisplayMode], 1);
  EXPECT_EQ(file.header[sphere::kWordDrawingValue], 0xABCD);
  EXPECT_EQ(file.flags[3], 0x33);
  EXPECT_EQ(file.flags[16], 0x16);
  EXPECT_EQ(file.view[3], 3.25L);
  EXPECT_EQ(file.view[sphere::kRealZoom], 1.25L);
  EXPECT_EQ(file.characters[7], 112);
  EXPECT_EQ(file.windowState[7], 8);
  EXPECT_EQ(SliderField(file.sliders[6], 2), 8);
  EXPECT_EQ(SliderField(file.sliders[6], 3), 0.75L);
  EXPECT_EQ(file.observer.y, 8);
  EXPECT_EQ(file.macroInput[0], 0);
  EXPECT_EQ(file.macroInput[2], 0xFF);
  EXPECT_EQ(sphere::TitleText(file.title), "untitled");
  EXPECT_EQ(Written(file), bytes);
}

TEST(SphereFigureFile, OlderVersionsAreReadByTheirRules) {
  // Version 23: six 30-byte slider records (sliders 1 to 6), the first slider from view values
  // 7 and 8 (the second stored one less).
  SphereFigureFile old;
  ASSERT_EQ(Read(HandMadeFile({.version = 23, .oldLow = 0.25L, .oldValue = 2}), old), 0);
  EXPECT_EQ(SliderField(old.sliders[0], 0), 0.25L);
  EXPECT_EQ(SliderField(old.sliders[0], 1), 3);
  EXPECT_EQ(SliderField(old.sliders[1], 0), 0);
  EXPECT_EQ(SliderField(old.sliders[6], 2), 7);
  EXPECT_EQ(SliderField(old.sliders[6], 3), 0);
  EXPECT_EQ(old.view[7], 0);
  SphereFigureFile present;
  ASSERT_EQ(Read(Written(old), present), 0);
  EXPECT_EQ(Written(present), Written(old));

  // Version 49 has no evaluated-text piece (the hand-made file leaves it out; one more piece
  // would not be read).
  SphereFigureFile v49;
  EXPECT_EQ(Read(HandMadeFile({.version = 49}), v49), 0);
  // Version 64 is newer than the program.
  SphereFigureFile v64;
  EXPECT_EQ(Read(HandMadeFile({.version = 64}), v64), 8);
}

TEST(SphereFigureFile, OutOfRangeSettingsAreSetRight) {
  struct Case {
    const char* what;
    Shape shape;
    std::uint16_t displayMode;
    std::uint16_t fillMix;
    kernel::Real zoom;
    kernel::Real smallSteps;
    kernel::Real mediumSteps;
  };
  const Case cases[] = {
      {"display mode 3", {.displayMode = 3}, 0, 902, 1.25L, 100, 10},
      {"display mode 2 kept", {.displayMode = 2}, 2, 902, 1.25L, 100, 10},
      {"fill mix 900", {.fillMix = 900}, 1, 901, 1.25L, 100, 10},
      {"zoom 0", {.zoom = 0}, 1, 902, 1.01L, 100, 10},
      {"calibration (2, 5)", {.smallSteps = 2, .mediumSteps = 5}, 1, 902, 1.25L, 100, 10},
      {"calibration (3, 2) kept", {.smallSteps = 3, .mediumSteps = 2}, 1, 902, 1.25L, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SphereFigureFile file;
    ASSERT_EQ(Read(HandMadeFile(c.shape), file), 0);
    EXPECT_EQ(file.header[sphere::kWordDisplayMode], c.displayMode);
    EXPECT_EQ(file.header[sphere::kWordFillMix], c.fillMix);
    EXPECT_EQ(file.view[sphere::kRealZoom], c.zoom);
    EXPECT_EQ(file.view[sphere::kRealSmallSteps], c.smallSteps);
    EXPECT_EQ(file.view[sphere::kRealMediumSteps], c.mediumSteps);
  }
}

TEST(SphereFigureFile, TheTrailingPiecesFollowOnlyTheirFlags) {
  SphereFigureFile file;
  ASSERT_EQ(Read(HandMadeFile({}), file), 0);
  const std::size_t bare = Written(file).size();
  file.flags[sphere::kFlagNoNotebook] = 0;
  file.notebook = "notes on the ball";
  file.flags[sphere::kFlagNoGraphWindow] = 0;
  file.plot.fixed[0] = 7;
  const kernel::Bytes full = Written(file);
  EXPECT_GT(full.size(), bare + file.plot.fixed.size());
  SphereFigureFile back;
  ASSERT_EQ(Read(full, back), 0);
  EXPECT_EQ(back.notebook, "notes on the ball");
  EXPECT_EQ(back.plot.fixed[0], 7);
  // A file that says both pieces follow but ends before them is short.
  SphereFigureFile cut;
  EXPECT_EQ(Read(kernel::Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(bare)), cut), 11);
}

TEST(SphereFigureFile, ShortDamagedAndAbsurdFilesAreRefused) {
  SphereFigureFile figure;
  for (std::uint16_t i = 0; i < 3; ++i) {
    figure.points.push_back({kernel::Real(i == 0), kernel::Real(i == 1), kernel::Real(i == 2)});
    engine::PointNameRecord name;
    name.label = i;
    figure.names.push_back(name);
    figure.attrs.emplace_back();
  }
  kernel::ConstructionRecord step;
  step.kind = 111;
  step.operands[0] = 0;
  step.operands[1] = 1;
  figure.history.push_back(step);
  figure.flags[sphere::kFlagNoNotebook] = 0;
  figure.notebook = "n";
  const kernel::Bytes bytes = Written(figure);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    SphereFigureFile file;
    ASSERT_EQ(Read(kernel::Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)), file), 11)
        << "cut at " << size;
  }
  struct Case {
    const char* what;
    std::size_t at;
    std::uint16_t word;
  };
  const Case cases[] = {
      {"last point 9000", kHeaderAt + 2 * sphere::kWordLastPoint, 9000},
      {"last point 7878", kHeaderAt + 2 * sphere::kWordLastPoint, 7878},
      {"last point -2", kHeaderAt + 2 * sphere::kWordLastPoint, 0xFFFE},
      {"slider word 50", kHeaderAt + 2 * sphere::kWordSliderRecords, 50},
      {"slider word 4", kHeaderAt + 2 * sphere::kWordSliderRecords, 4},
      {"another kind of file", 0, 1936},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kernel::Bytes damaged = bytes;
    PutWord(damaged, c.at, c.word);
    SphereFigureFile file;
    EXPECT_EQ(Read(damaged, file), 11);
  }
}

TEST(SphereFigureFile, ListsAndTitleWithoutTheirEndStayInTheirFields) {
  sphere::PointList full;
  for (std::size_t k = 0; k < full.size(); k += 2) {
    full[k] = static_cast<std::uint8_t>(k);
    full[k + 1] = 0;
  }
  engine::FigureTables tables;
  tables.last_point = 50;
  std::fill(tables.exists.begin(), tables.exists.begin() + 51, std::uint8_t{1});
  EXPECT_EQ(plane::PointsOfMacroList(full, tables).size(), 20u);
  std::array<std::uint8_t, sphere::kTitleBytes> title;
  title.fill('x');
  EXPECT_EQ(sphere::TitleText(title), std::string(60, 'x'));
  // Written back as read.
  SphereFigureFile file;
  file.macroOutput = full;
  file.title = title;
  SphereFigureFile back;
  ASSERT_EQ(Read(Written(file), back), 0);
  EXPECT_EQ(back.macroOutput, full);
  EXPECT_EQ(back.title, title);
}

TEST(SphereFigureFile, IntersectionsOnTheBallKeepTheirCommonPoint) {
  // Kinds 103 (two lines) and 105 (two circles) name the common point found before in operand 6.
  for (const std::uint16_t kind : {103, 105}) {
    SCOPED_TRACE(kind);
    SphereFigureFile file;
    for (int i = 0; i < 4; ++i) {
      file.points.push_back({1, 0, 0});
      file.names.emplace_back();
      file.attrs.emplace_back();
    }
    kernel::ConstructionRecord step;
    step.kind = kind;
    for (std::uint16_t k = 0; k < 6; ++k) step.operands[k] = k < 4 ? k : 0;
    for (const std::uint16_t common : {std::uint16_t{3}, kernel::kNoOperand}) {
      step.operands[6] = common;
      file.history = {step};
      SphereFigureFile back;
      ASSERT_EQ(Read(Written(file), back), 0);
      EXPECT_EQ(back.history[0].operands[6], common);
    }
  }
}

// A ball written now keeps the revision word and each step's revision; a file without the word
// reads every step unrevised, whatever the link bytes hold.
TEST(SphereFigureFile, StepRevisionsHoldOnlyUnderTheRevisionWord) {
  SphereFigureFile file;
  ASSERT_EQ(Read(HandMadeFile({}), file), 0);
  file.points = {{0, 0, 1}};
  file.names.resize(1);
  file.attrs.resize(1);
  kernel::ConstructionRecord step;
  step.kind = 121;
  step.operands[0] = 0;
  file.history.push_back(step);
  kernel::Bytes bytes = Written(file);
  const std::size_t wordAt = view::kCommonBlockBytes + 2 * sphere::kWordRevision;
  EXPECT_EQ(bytes[wordAt], engine::kFileRevision);
  SphereFigureFile now;
  ASSERT_EQ(Read(bytes, now), 0);
  ASSERT_EQ(now.history.size(), 1u);
  EXPECT_EQ(now.history[0].revision, kernel::kCurrentStepRevision);
  PutWord(bytes, wordAt, engine::kNoFileRevision);
  SphereFigureFile original;
  ASSERT_EQ(Read(bytes, original), 0);
  ASSERT_EQ(original.history.size(), 1u);
  EXPECT_EQ(original.history[0].revision, kernel::kUnrevisedStep);
}

// A file or a step of a revision past the program's was written by a later program: refused as a
// file of a later version ("incompatible versions!"), so that no save writes this program's revision
// over it. A step of a revision past its file's was written by no program: the file is damaged.
TEST(SphereFigureFile, ARevisionThisProgramNeverWroteIsRefused) {
  constexpr std::uint16_t kLater = kernel::kCurrentStepRevision + 1;
  struct Case {
    std::uint16_t word;
    std::uint16_t stepRevision;
    int expected;
  };
  const Case cases[] = {
      {engine::kFileRevision, kernel::kCurrentStepRevision, 0},
      {kLater, kLater, shell::kIncompatibleVersions},
      {kLater, kernel::kCurrentStepRevision, shell::kIncompatibleVersions},
      {0xFFFF, 0xFFFF, shell::kIncompatibleVersions},
      {engine::kFileRevision, kLater, shell::kIncompatibleVersions},
      {1, 2, shell::kCannotOpenFile},
      // A file of the original layout: its link bytes may hold anything.
      {engine::kNoFileRevision, 0xFFFF, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.word) + " " + std::to_string(c.stepRevision));
    SphereFigureFile file;
    ASSERT_EQ(Read(HandMadeFile({}), file), 0);
    file.points = {{0, 0, 1}};
    file.names.resize(1);
    file.attrs.resize(1);
    kernel::ConstructionRecord step;
    step.kind = 121;
    step.operands[0] = 0;
    step.revision = c.stepRevision;
    file.history.push_back(step);
    kernel::Bytes bytes = Written(file);
    PutWord(bytes, view::kCommonBlockBytes + 2 * sphere::kWordRevision, c.word);
    SphereFigureFile read;
    EXPECT_EQ(Read(bytes, read), c.expected);
  }
}

}  // namespace

