#include "sphere/sphere_figure_file.h"

#include <algorithm>
#include <cmath>

#include "engine/equation_text.h"
#include "engine/history_piece.h"
#include "resources/resource_library.h"
#include "shell/counted_text.h"
#include "shell/message_numbers.h"
#include "shell/pre_text_win.h"
#include "view/qel_wint.h"
#include "view/settings_files.h"

namespace sphere {

namespace {

constexpr int kStringUntitled = 110;
constexpr std::uint16_t kFillMixOpaque = 901;
constexpr std::uint16_t kHighestDisplayMode = 2;
// Word 26 + 4 slider records fill the seven sliders.
constexpr std::uint16_t kLargestSliderWord = kSliderRecords - 4;
constexpr int kEvalTextCapacity = view::kEvalCodeLimit - 5000;
constexpr int kFirstOldSlider = 1;
// A flag of the figure layer, set in a new window.
constexpr int kFigureLayerFlag = 16;

template <std::size_t N>
void WriteBytes(kernel::ByteWriter& out, const std::array<std::uint8_t, N>& bytes) {
  out.Raw(bytes.data(), N);
}
template <std::size_t N>
void ReadBytes(kernel::ByteReader& in, std::array<std::uint8_t, N>& bytes) {
  in.Raw(bytes.data(), N);
}

void SetSliderReal(SliderRecord& record, int field, kernel::Real value) {
  kernel::RealToBytes(value, record.data() + static_cast<std::size_t>(field) * kernel::kRealBytes);
}

// The settings a file may hold out of range, set right.
void RepairSettings(SphereFigureFile& file) {
  if (file.header[kWordDisplayMode] > kHighestDisplayMode) file.header[kWordDisplayMode] = 0;
  plane::RepairSharedSettings(file.header, file.view);
}

// Files before version 24 kept six sliders of three values and the first slider's two values
// among the view reals (the second stored one less); they become the present seven records.
bool ReadSliderRecords(kernel::ByteReader& in, SphereFigureFile& file) {
  const std::uint16_t word = file.header[kWordSliderRecords];
  if (word > kLargestSliderWord) return false;
  file.sliders = {};
  if (file.version >= kSliderFormVersion) {
    for (std::size_t i = 0; i < std::size_t{word} + 4; ++i) ReadBytes(in, file.sliders[i]);
    return in.ok();
  }
  for (std::size_t i = 0; i < std::size_t{word} + 3; ++i)
    in.Raw(file.sliders[i + kFirstOldSlider].data(), kOldSliderRecordBytes);
  SetSliderReal(file.sliders[0], 0, file.view[kRealOldSliderLow]);
  SetSliderReal(file.sliders[0], 1, file.view[kRealOldSliderValue] + 1.0L);
  file.view[kRealOldSliderLow] = file.view[kRealOldSliderValue] = 0;
  file.header[kWordSliderRecords] = kLargestSliderWord;
  return in.ok();
}

bool ReadPoints(kernel::ByteReader& in, SphereFigureFile& file) {
  const int last = static_cast<std::int16_t>(file.header[kWordLastPoint]);
  if (last < -1 || last > engine::kLastPointLimit) return false;
  const auto count = static_cast<std::size_t>(last + 1);
  constexpr std::size_t kPointBytes =
      3 * kernel::kRealBytes + engine::kPointNameRecordBytes + engine::kPointAttrRecordBytes;
  if (count * kPointBytes > in.remaining()) return false;
  file.points.resize(count);
  for (kernel::Point3& p : file.points) p = in.ReadPoint3();
  file.names.clear();
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<engine::PointNameRecord> name = engine::ReadPointNameRecord(in);
    if (!name) return false;
    file.names.push_back(*name);
  }
  file.attrs.clear();
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<engine::PointAttrRecord> attr = engine::ReadPointAttrRecord(in);
    if (!attr) return false;
    file.attrs.push_back(*attr);
  }
  return in.ok();
}

// Everything before the points: the 884 bytes of a present file.
bool ReadHead(kernel::ByteReader& in, SphereFigureFile& file) {
  for (std::uint16_t& w : file.header) w = in.U16();
  for (std::uint8_t& f : file.flags) f = in.U8();
  for (kernel::Real& r : file.view) r = in.Real80();
  if (file.flags[kFlagNoCharacterBlock] == 0)
    for (std::uint16_t& w : file.characters) w = in.U16();
  ReadBytes(in, file.windowState);
  if (!in.ok() || !ReadSliderRecords(in, file)) return false;
  file.axisLengths = in.ReadPoint3();
  file.observer = in.ReadPoint3();
  ReadBytes(in, file.figureList);
  ReadBytes(in, file.macroInput);
  if (file.flags[kFlagNoThirdList] == 0) ReadBytes(in, file.macroOutput);
  ReadBytes(in, file.title);
  RepairSettings(file);
  return in.ok();
}

// The pieces after the history, in file order.
bool ReadTail(kernel::ByteReader& in, int firstEvalEntry, SphereFigureFile& file) {
  const std::int32_t v = file.version;
  if (!view::ReadTextList(in, false, file.frameTexts)) return false;
  // A frame text keeps a measurement's code or a plain text's; a code of an evaluated-text entry
  // names an entry of another list and is cleared.
  for (view::TextItem& item : file.frameTexts)
    if (item.evalCode >= engine::kMeasurementCodeLimit) item.evalCode = view::kPlainTextCode;
  if (!engine::ReadTraceRecords(in, file.traces, file.largestTrace)) return false;
  if (!engine::ReadFillList(in, v, file.fills)) return false;
  if (!view::ReadTextList(in, true, file.figureTexts)) return false;
  if (v >= kEvalTextVersion && !engine::ReadEvalTexts(in, firstEvalEntry, kEvalTextCapacity, file.evalTexts))
    return false;
  if (!engine::ReadUserFunctions(in, file.userFunctions)) return false;
  if (!view::ReadPictures(in, file.pictures)) return false;
  if (file.flags[kFlagNoGraphWindow] == 0 && !engine::ReadPlotSettings(in, v, file.plot)) return false;
  if (file.flags[kFlagNoNotebook] == 0 && !shell::ReadCountedText(in, file.notebook, shell::kTextLimit + 1))
    return false;
  return in.ok();
}

}  // namespace

std::array<std::uint16_t, kSphereHeaderWords> DefaultSphereHeader() {
  std::array<std::uint16_t, kSphereHeaderWords> header{};
  header[kWordLastPoint] = 0xFFFF;
  header[kWordFillMix] = kFillMixOpaque;
  header[kWordSliderRecords] = kLargestSliderWord;
  return header;
}

std::array<std::uint8_t, kSphereFlagBytes> DefaultSphereFlags() {
  std::array<std::uint8_t, kSphereFlagBytes> flags{};
  for (int f : {int{kFlagNoGraphWindow}, kFigureLayerFlag, int{kFlagNoNotebook}}) flags[static_cast<std::size_t>(f)] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(kFlagFirstSliderHidden + k)] = 1;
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
  list.fill(0xFF);
  return list;
}

std::array<std::uint8_t, kTitleBytes> DefaultTitle() {
  std::array<std::uint8_t, kTitleBytes> title{};
  const std::string text = resources::LoadString(kStringUntitled, kTitleBytes - 1);
  std::copy(text.begin(), text.end(), title.begin());
  return title;
}

std::string TitleText(const std::array<std::uint8_t, kTitleBytes>& title) {
  const auto end = std::find(title.begin(), title.end(), std::uint8_t{0});
  return std::string(title.begin(), end);
}

void WriteSphereFigureFile(kernel::ByteWriter& out, const SphereFigureFile& file) {
  view::CommonBlock common = file.common;
  common.fileKind = view::kSphericalFileKind;
  common.formatVersion = kSphereFileVersion;
  view::WriteCommonBlock(out, common);

  std::array<std::uint16_t, kSphereHeaderWords> header = file.header;
  header[kWordLastPoint] = static_cast<std::uint16_t>(static_cast<std::int16_t>(file.points.size()) - 1);
  header[kWordSliderRecords] = kLargestSliderWord;
  std::array<std::uint8_t, kSphereFlagBytes> flags = file.flags;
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

  for (const kernel::Point3& p : file.points) out.Point(p);
  for (std::size_t i = 0; i < file.points.size(); ++i)
    engine::WritePointNameRecord(out, i < file.names.size() ? file.names[i] : engine::PointNameRecord{});
  for (std::size_t i = 0; i < file.points.size(); ++i)
    engine::WritePointAttrRecord(out, i < file.attrs.size() ? file.attrs[i] : engine::PointAttrRecord{});

  if (static_cast<std::int16_t>(header[kWordProtection]) > 0) shell::WriteAuthorPiece(out, file.author);
  engine::WriteHistory(out, file.history);
  view::WriteTextList(out, file.frameTexts);
  engine::WriteTraceRecords(out, file.traces);
  engine::WriteFillList(out, file.fills);
  view::WriteTextList(out, file.figureTexts);
  engine::WriteEvalTexts(out, file.evalTexts);
  engine::WriteUserFunctions(out, file.userFunctions);
  view::WritePictures(out, file.pictures);
  if (flags[kFlagNoGraphWindow] == 0) engine::WritePlotSettings(out, file.plot);
  if (flags[kFlagNoNotebook] == 0) shell::WriteCountedText(out, file.notebook);
}

int ReadSphereFigureFile(kernel::ByteReader& in, int firstEvalEntry, SphereFigureFile& file) {
  if (view::ReadCommonBlock(in, view::kSphericalFileKind, file.common) != view::BlockStatus::Read)
    return shell::kCannotOpenFile;
  file.version = file.common.formatVersion;
  if (file.version < 1) return shell::kCannotOpenFile;
  if (file.version > kSphereFileVersion) return shell::kIncompatibleVersions;
  if (!ReadHead(in, file) || !ReadPoints(in, file)) return shell::kCannotOpenFile;
  if (HasAuthorPiece(file) && !shell::ReadAuthorPiece(in, file.author)) return shell::kCannotOpenFile;
  file.author.permissions = file.header[kWordProtection];
  file.author.unlocked = static_cast<std::int16_t>(file.header[kWordProtection]) < 1;
  if (engine::ReadHistory(in, file.history) != 0) return shell::kCannotOpenFile;
  if (!ReadTail(in, firstEvalEntry, file)) return shell::kCannotOpenFile;
  return 0;
}

}  // namespace sphere
