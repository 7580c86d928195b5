/*
 * Reads and writes the spherical figure file, moving it as one ordered run of pieces into and out
 * of a SphereFigureFile. Reading runs ReadSphereFigureFile, which checks the common block and the
 * version, then ReadHead, ReadPoints, the author and history, and ReadTail. Each step returns
 * false on a short or inconsistent stream, and the caller turns that into an error code. Writing
 * emits the same order at the present version and sets the words and flags that announce optional
 * pieces to match what it writes. The Default* helpers give the values a new struct starts with.
 */
#include "sphere/sphere_figure_file.h"

#include <algorithm>
#include <cmath>

#include "resources/resource_library.h"
#include "shell/message_numbers.h"
#include "solid/space_file_pieces.h"
#include "view/settings_files.h"

namespace sphere {

namespace {

constexpr int kStringUntitled = 110;
constexpr std::uint16_t kFillMixOpaque = 901;
constexpr std::uint16_t kHighestDisplayMode = 2;
// Word 26 + 4 slider records fill the seven sliders.
constexpr std::uint16_t kLargestSliderWord = kSliderRecords - 4;
// Old files put their slider records from index 1 on, because slider 0 is rebuilt from two view
// reals.
constexpr int kFirstOldSlider = 1;
// A flag of the figure layer, set in a new window.
constexpr int kFigureLayerFlag = 16;

using solid::ReadBytes;
using solid::WriteBytes;

void SetSliderReal(SliderRecord& record, int field, kernel::Real value) {
  // The value goes into the field-th real slot of the record, at byte field times
  // kernel::kRealBytes.
  kernel::RealToBytes(value, record.data() + static_cast<std::size_t>(field) * kernel::kRealBytes);
}

// The settings a file may hold out of range, set right.
void RepairSettings(SphereFigureFile& file) {
  // Any display mode above 2 falls back to 0.
  if (file.header[kWordDisplayMode] > kHighestDisplayMode) file.header[kWordDisplayMode] = 0;
  plane::RepairSharedSettings(file.header, file.view);
}

// Files before version 24 kept six sliders of three values and the first slider's two values
// among the view reals (the second stored one less); they become the present seven records.
bool ReadSliderRecords(kernel::ByteReader& in, SphereFigureFile& file) {
  const std::uint16_t word = file.header[kWordSliderRecords];
  // Word 26 counts records beyond four, so it may be at most 3 (7 - 4): word 3 gives 7 records,
  // and anything larger would overrun the seven-slot array.
  if (word > kLargestSliderWord) return false;
  // Slots are zeroed first, so the 10 bytes an old 30-byte record lacks stay zero.
  file.sliders = {};
  if (file.version >= kSliderFormVersion) {
    for (std::size_t i = 0; i < std::size_t{word} + 4; ++i) ReadBytes(in, file.sliders[i]);
    return in.ok();
  }
  // Word 3 here gives 6 records of 30 bytes, going into slots 1 to 6.
  for (std::size_t i = 0; i < std::size_t{word} + 3; ++i)
    in.Raw(file.sliders[i + kFirstOldSlider].data(), kOldSliderRecordBytes);
  SetSliderReal(file.sliders[0], 0, file.view[kRealOldSliderLow]);
  // The stored value is one less than the slider's value, so 1 is added back.
  SetSliderReal(file.sliders[0], 1, file.view[kRealOldSliderValue] + 1.0L);
  // Both view reals are cleared so they are not written back with their old meaning.
  file.view[kRealOldSliderLow] = file.view[kRealOldSliderValue] = 0;
  // The word now describes the seven full records that writing will emit.
  file.header[kWordSliderRecords] = kLargestSliderWord;
  return in.ok();
}

bool ReadPoints(kernel::ByteReader& in, SphereFigureFile& file) {
  // A last-point word that PointCountOf rejects yields no count, and the read fails.
  const std::optional<std::size_t> count = solid::PointCountOf(file.header[kWordLastPoint]);
  constexpr std::size_t kPointBytes =
      3 * kernel::kRealBytes + engine::kPointNameRecordBytes + engine::kPointAttrRecordBytes;
  // Fails before any reading or allocating when the stream cannot hold that many points.
  if (!count || *count * kPointBytes > in.remaining()) return false;
  if (!solid::ReadPointsAndNames(in, *count, file.points, file.names)) return false;
  // Cleared so a reused struct keeps no attributes from an earlier read.
  file.attrs.clear();
  for (std::size_t i = 0; i < *count; ++i) {
    std::optional<engine::PointAttrRecord> attr = engine::ReadPointAttrRecord(in);
    if (!attr) return false;
    file.attrs.push_back(*attr);
  }
  return in.ok();
}

// Everything before the points: the 884 bytes of a present file.
bool ReadHead(kernel::ByteReader& in, SphereFigureFile& file) {
  // The header and flags come first because flags 21 and 17 and word 26 decide which later pieces
  // exist.
  for (std::uint16_t& w : file.header) w = in.U16();
  for (std::uint8_t& f : file.flags) f = in.U8();
  for (kernel::Real& r : file.view) r = in.Real80();
  if (file.flags[kFlagNoCharacterBlock] == 0)
    for (std::uint16_t& w : file.characters) w = in.U16();
  ReadBytes(in, file.windowState);
  // Slider reading needs word 26 and the view reals already in place, so it must follow them.
  if (!in.ok() || !ReadSliderRecords(in, file)) return false;
  file.axisLengths = in.ReadPoint3();
  file.observer = in.ReadPoint3();
  ReadBytes(in, file.figureList);
  ReadBytes(in, file.macroInput);
  if (file.flags[kFlagNoThirdList] == 0) ReadBytes(in, file.macroOutput);
  ReadBytes(in, file.title);
  // Repairs run after every field is read, so nothing read later undoes them.
  RepairSettings(file);
  return in.ok();
}

// The pieces after the history, in file order.
bool ReadTail(kernel::ByteReader& in, int firstEvalEntry, SphereFigureFile& file) {
  // The pieces after the history are read in file order; the first one that fails stops the read.
  const std::int32_t v = file.version;
  if (!solid::ReadFrameTexts(in, file.frameTexts)) return false;
  if (!engine::ReadTraceRecords(in, file.traces, file.largestTrace)) return false;
  if (!engine::ReadFillList(in, v, file.fills)) return false;
  // Files before version 50 have no evaluated-text piece.
  if (!solid::ReadFigureTextPieces(in, v >= kEvalTextVersion, firstEvalEntry, file.figureTexts,
                                   file.evalTexts, file.userFunctions, file.pictures))
    return false;
  if (!solid::ReadPlotAndNotebook(in, v, file.flags[kFlagNoGraphWindow] == 0, file.plot,
                                  file.flags[kFlagNoNotebook] == 0, file.notebook))
    return false;
  return in.ok();
}

}  // namespace

std::array<std::uint16_t, kSphereHeaderWords> DefaultSphereHeader() {
  std::array<std::uint16_t, kSphereHeaderWords> header{};
  // 0xFFFF is -1 as a signed word, meaning no points; the writer gives the same value for an empty
  // point list.
  header[kWordLastPoint] = 0xFFFF;
  header[kWordFillMix] = kFillMixOpaque;
  // 3 means four plus three, the seven slider records a file holds.
  header[kWordSliderRecords] = kLargestSliderWord;
  return header;
}

std::array<std::uint8_t, kSphereFlagBytes> DefaultSphereFlags() {
  std::array<std::uint8_t, kSphereFlagBytes> flags{};
  // A new window measures negative angles and not counter-clockwise ones.
  for (int f : {int{kFlagNoGraphWindow}, int{kFlagNegativeAngles}, kFigureLayerFlag, int{kFlagNoCclAngles},
                int{kFlagNoNotebook}})
    flags[static_cast<std::size_t>(f)] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(kFlagFirstSliderHidden + k)] = 1;
  // Flag bytes 25 to 29 are all set.
  for (int f = 25; f < kSphereFlagBytes; ++f) flags[static_cast<std::size_t>(f)] = 1;
  return flags;
}

std::array<kernel::Real, kSphereViewReals> DefaultSphereView() {
  std::array<kernel::Real, kSphereViewReals> view{};
  view[kRealZoom] = 1.01L;
  view[kRealSmallSteps] = 100;
  view[kRealMediumSteps] = 10;
  return view;
}

PointList EmptyPointList() {
  PointList list;
  // Every byte is 0xFF, so the list starts with its -1 end marker and holds no points.
  list.fill(0xFF);
  return list;
}

std::array<std::uint8_t, kTitleBytes> DefaultTitle() {
  std::array<std::uint8_t, kTitleBytes> title{};
  // At most 59 characters, so a NUL is always left within the 60-byte field.
  const std::string text = resources::LoadString(kStringUntitled, kTitleBytes - 1);
  std::copy(text.begin(), text.end(), title.begin());
  return title;
}

std::string TitleText(const std::array<std::uint8_t, kTitleBytes>& title) {
  // If there is no NUL, the whole 60-byte field is used.
  const auto end = std::find(title.begin(), title.end(), std::uint8_t{0});
  return std::string(title.begin(), end);
}

void WriteSphereFigureFile(kernel::ByteWriter& out, const SphereFigureFile& file) {
  solid::WriteCommonBlockAs(out, file.common, view::kSphericalFileKind, kSphereFileVersion);

  std::array<std::uint16_t, kSphereHeaderWords> header = file.header;
  // The size minus one, as a 16-bit signed value: 5 points give 4, and none gives 0xFFFF.
  header[kWordLastPoint] = static_cast<std::uint16_t>(static_cast<std::int16_t>(file.points.size()) - 1);
  header[kWordSliderRecords] = kLargestSliderWord;
  header[kWordRevision] = engine::kFileRevision;
  std::array<std::uint8_t, kSphereFlagBytes> flags = file.flags;
  // Every list and the character block are always written, so their absence flags are cleared to
  // match.
  flags[kFlagNoThirdList] = 0;
  flags[kFlagNoCharacterBlock] = 0;
  for (std::uint16_t w : header) out.U16(w);
  for (std::uint8_t f : flags) out.U8(f);
  for (kernel::Real r : file.view) out.Real80(r);
  for (std::uint16_t w : file.characters) out.U16(w);
  WriteBytes(out, file.windowState);
  for (const SliderRecord& record : file.sliders) WriteBytes(out, record);
  out.Point(file.axisLengths);
  out.Point(file.observer);
  WriteBytes(out, file.figureList);
  WriteBytes(out, file.macroInput);
  WriteBytes(out, file.macroOutput);
  WriteBytes(out, file.title);

  solid::WritePointsAndNames(out, file.points, file.names);
  for (std::size_t i = 0; i < file.points.size(); ++i)
    engine::WritePointAttrRecord(out, i < file.attrs.size() ? file.attrs[i] : engine::PointAttrRecord{});

  // The protection word decides whether the author piece is written.
  solid::WriteAuthorAndHistory(out, header[kWordProtection], file.author, file.history);
  view::WriteTextList(out, file.frameTexts);
  engine::WriteTraceRecords(out, file.traces);
  engine::WriteFillList(out, file.fills);
  solid::WriteFigureTextPieces(out, file.figureTexts, file.evalTexts, file.userFunctions, file.pictures);
  // The plot and notebook are written only where the copied flags say they are present, which is
  // the same test the reader applies.
  solid::WritePlotAndNotebook(out, flags[kFlagNoGraphWindow] == 0, file.plot, flags[kFlagNoNotebook] == 0,
                              file.notebook);
}

int ReadSphereFigureFile(kernel::ByteReader& in, int firstEvalEntry, SphereFigureFile& file) {
  // A file of another kind, or a common block that cannot be read, counts as a file that cannot be
  // opened.
  if (view::ReadCommonBlock(in, view::kSphericalFileKind, file.common) != view::BlockStatus::Read)
    return shell::kCannotOpenFile;
  file.version = file.common.formatVersion;
  if (file.version < 1) return shell::kCannotOpenFile;
  if (file.version > kSphereFileVersion) return shell::kIncompatibleVersions;
  if (!ReadHead(in, file)) return shell::kCannotOpenFile;
  // The revision sits in the header, so it can only be checked after ReadHead.
  if (engine::PastProgramRevision(file.header[kWordRevision])) return shell::kIncompatibleVersions;
  if (!ReadPoints(in, file)) return shell::kCannotOpenFile;
  // A nonzero code from the author and history reader is passed on as it stands.
  if (const int code = solid::ReadAuthorAndHistory(in, file.header[kWordProtection], file.header[kWordRevision],
                                                   file.author, file.history, engine::StepLayouts::kPlane);
      code != 0)
    return code;
  if (!ReadTail(in, firstEvalEntry, file)) return shell::kCannotOpenFile;
  return 0;
}

}  // namespace sphere
