/*
 * Converts a PlaneFigureFile to and from the byte layout described in the header. Reading runs in
 * file order: common block, ReadHead, revision check, ReadPoints, author piece, history,
 * stored-revision check, then ReadTail. Each stage returns a message code at its first failure,
 * and settings are repaired as they are read. Writing follows the same order, and it sets the
 * flags that tell which optional pieces follow so the reader takes each one. Smaller helpers pack
 * the construction options into the 42-byte shared block, convert macro point lists, and store
 * sliders in token records.
 */
#include "plane/plane_figure_file.h"

#include <algorithm>
#include <cmath>

#include "engine/equation_text.h"
#include "engine/history_piece.h"
#include "kernel/colour_table.h"
#include "plane/stored_revisions.h"
#include "shell/counted_text.h"
#include "shell/data_win.h"
#include "shell/message_numbers.h"
#include "shell/pre_text_win.h"
#include "view/settings_files.h"

namespace plane {

namespace {

// Message returned for a file newer than this program can read.
constexpr int kIncompatibleVersions = 8;
// Files older than this version hold 30-byte token records (one fewer of them) and the
// magnification in reals 7 and 8.
constexpr std::int32_t kTokenFormVersion = 24;
constexpr std::int32_t kPointListVersion = 40;
constexpr std::int32_t kEvalTextVersion = 50;
constexpr std::int32_t kEquationVersion = 30;
constexpr std::int32_t kFieldWidthVersion = 35;
// Skipped on reading and written as zeros.
constexpr std::size_t kReservedBytes = 8;
constexpr kernel::Real kSmallestZoom = 1e-13L;
constexpr kernel::Real kDefaultZoom = 1.01L;
constexpr std::uint16_t kFillMixOpaque = 901;
// Grid settings are valid from 1 to this value.
constexpr int kLargestGridSetting = 20;
// Macro point lists: at most 20 points, ended by -1.
constexpr std::size_t kMacroListWords = kLabelListBytes / 2;
constexpr std::int16_t kListEnd = -1;
// A slider record: low end, value, high end and stop value.
constexpr std::size_t kSliderFields = 4;

// Writes a fixed-size block byte for byte with no length before it, so the reader must use the
// same N.
template <std::size_t N>
void WriteArray(kernel::ByteWriter& out, const std::array<std::uint8_t, N>& bytes) {
  out.Raw(bytes.data(), N);
}
template <std::size_t N>
void ReadArray(kernel::ByteReader& in, std::array<std::uint8_t, N>& bytes) {
  in.Raw(bytes.data(), N);
}

// The settings a file may hold out of range, set right.
void SanitiseSettings(PlaneFigureFile& file) {
  for (int word : {kHeaderGridFirst, kHeaderGridSecond}) {
    std::uint16_t& grid = file.header[static_cast<std::size_t>(word)];
    // An out-of-range grid setting, including 0, becomes 1.
    if (grid < 1 || grid > kLargestGridSetting) grid = 1;
  }
  RepairSharedSettings(file.header, file.reals);
}

bool ReadTokens(kernel::ByteReader& in, PlaneFigureFile& file) {
  const bool oldForm = file.version < kTokenFormVersion;
  // For example, header word 3 in the new form gives 7 records of 40 bytes, which is 280 bytes.
  const std::size_t count = file.header[kHeaderTokens] + (oldForm ? 3u : 4u);
  const std::size_t size = oldForm ? kOldTokenBytes : kTokenBytes;
  // The size is checked against the bytes left before anything is allocated, so a damaged count
  // fails here instead.
  if (count * size > in.remaining()) return false;
  // The vector holds at least kTokenRecords zeroed records, so a short file leaves the missing
  // ones zero; an old 30-byte record fills only the first 30 bytes of its 40-byte slot.
  file.tokens.assign(std::max<std::size_t>(count, kTokenRecords), TokenRecord{});
  for (std::size_t i = 0; i < count; ++i) in.Raw(file.tokens[i].data(), size);
  // Records read beyond the seventh are dropped; a count of 9 loses the last two.
  file.tokens.resize(kTokenRecords);
  return in.ok();
}

bool ReadPoints(kernel::ByteReader& in, PlaneFigureFile& file) {
  // The word is read as signed, so 65535 becomes -1, meaning no points and a count of 0.
  const int last = static_cast<std::int16_t>(file.header[kHeaderLastPoint]);
  if (last < -1 || last > engine::kLastPointLimit) return false;
  const auto count = static_cast<std::size_t>(last + 1);
  constexpr std::size_t kPointBytes =
      2 * kernel::kRealBytes + engine::kPointNameRecordBytes + engine::kPointAttrRecordBytes;
  // Checks that all three record arrays fit in the remaining bytes before resizing.
  if (count * kPointBytes > in.remaining()) return false;
  file.points.resize(count);
  // All coordinates come first, then all name records, then all attribute records.
  for (kernel::Point2& p : file.points) p = in.ReadPoint2();
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<engine::PointNameRecord> name = engine::ReadPointNameRecord(in);
    if (!name) return false;
    // Names and attributes are appended, so they line up with the points only in a file that
    // starts empty.
    file.names.push_back(*name);
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<engine::PointAttrRecord> attr = engine::ReadPointAttrRecord(in);
    if (!attr) return false;
    file.attrs.push_back(*attr);
  }
  return in.ok();
}

// The head: everything up to the points.
bool ReadHead(kernel::ByteReader& in, PlaneFigureFile& file) {
  for (std::uint16_t& w : file.header) w = in.U16();
  for (std::uint8_t& f : file.flags) f = in.U8();
  for (kernel::Real& r : file.reals) r = in.Real80();
  if (!in.ok()) return false;
  if (file.version < kTokenFormVersion) {
    // Old files store the second magnification value one less than its real value, so it is
    // restored here.
    file.magnification = {file.reals[kRealMagnification], file.reals[kRealMagnification + 1] + 1.0L};
  }
  // A flag of 0 means the marker block is present; the writer always clears this flag.
  if (file.flags[kFlagMarkersFollow] == 0)
    for (std::uint16_t& w : file.markers) w = in.U16();
  file.toolX = in.I32();
  file.toolY = in.I32();
  for (std::uint16_t& w : file.display) w = in.U16();
  in.Skip(kReservedBytes);
  // The reader must still be sound here, because ReadTokens measures its records against the bytes
  // that remain.
  if (!in.ok() || !ReadTokens(in, file)) return false;
  ReadArray(in, file.sharedBlock);
  ReadArray(in, file.macroInput);
  if (file.flags[kFlagMacroOutputFollows] == 0) ReadArray(in, file.macroOutput);
  ReadArray(in, file.tableBlock);
  file.backgroundName = in.FixedText(kBackgroundNameBytes);
  // Files before version 35 held no field width, so the word is cleared.
  if (file.version <= kFieldWidthVersion - 1) file.header[kHeaderFieldWidth] = 0;
  // Repairs run only after the whole head has been read.
  SanitiseSettings(file);
  return in.ok();
}

// The pieces after the history, in file order.
bool ReadTail(kernel::ByteReader& in, int firstEvalEntry, PlaneFigureFile& file) {
  const std::int32_t v = file.version;
  // Each piece depends on the version or a flag byte, and the first failed piece stops the read.
  if (v >= kPointListVersion && !ReadPointLists(in, file.pointLists)) return false;
  // A measurement hidden with Meas > "display" stays hidden: the texts keep their shown flags.
  if (!view::ReadTextList(in, true, file.frameTexts)) return false;
  // A frame text keeps its code: a measurement's state (evaluated again once the figure is read)
  // or a plain text's 65535. A code of an evaluated-text entry names an entry of another list and
  // is cleared.
  for (view::TextItem& item : file.frameTexts)
    if (item.evalCode >= engine::kMeasurementCodeLimit) item.evalCode = view::kPlainTextCode;
  if (!engine::ReadTraceRecords(in, file.traces, file.largestTrace)) return false;
  if (!engine::ReadFillList(in, v, file.fills)) return false;
  if (!engine::ReadMarkings(in, true, file.markings)) return false;
  // The conics' form comes from flag byte 26: the reader is passed true when that byte is 0.
  if (!ReadConicDefinitions(in, file.flags[kFlagThreePointForm] == 0, file.threePointConics)) return false;
  if (!view::ReadTextList(in, true, file.figureTexts)) return false;
  if (v >= kEvalTextVersion &&
      !engine::ReadEvalTexts(in, firstEvalEntry, kEvalTextCapacity, file.evalTexts))
    return false;
  if (!engine::ReadUserFunctions(in, file.userFunctions)) return false;
  if (!view::ReadPictures(in, file.pictures)) return false;
  // Plot settings are present when flag 7 is 0, or in any file from kPlotFormVersion on.
  if ((file.flags[kFlagPlotFollows] == 0 || v >= engine::kPlotFormVersion) &&
      !engine::ReadPlotSettings(in, v, file.plot))
    return false;
  if (file.flags[kFlagNoNotebook] == 0 && !shell::ReadCountedText(in, file.notebook, shell::kTextLimit + 1))
    return false;
  if (file.flags[kFlagFivePointFollows] == 0 && !ReadConicList(in, file.fivePointConics)) return false;
  if (file.flags[kFlagTwoFociFollows] == 0 && !ReadConicDefinitions(in, true, file.twoFociConics)) return false;
  if (v >= kEquationVersion && !ReadEquationList(in, file.equations)) return false;
  return in.ok();
}

}  // namespace

namespace {

// Byte positions within the shared block. The "Off" bytes hold 1 when the option is off, so an
// all-zero block means every option is on.
constexpr std::size_t kAttributeCopyOffByte = 0;
constexpr std::size_t kPenFollowsByte = 1;
constexpr std::size_t kPenBytes = 2;
constexpr std::size_t kSaveLabelsOffByte = 8;
constexpr std::size_t kFillCopyOffByte = 9;

}  // namespace

void StoreConstructionSettings(const ConstructionSettings& settings, std::array<std::uint8_t, kSharedBlockBytes>& block) {
  block[kAttributeCopyOffByte] = settings.attributeCopy ? 0 : 1;
  block[kPenFollowsByte] = settings.pen ? 1 : 0;
  block[kSaveLabelsOffByte] = settings.saveLabels ? 0 : 1;
  block[kFillCopyOffByte] = settings.fillCopy ? 0 : 1;
  // With no pen, bytes 2 to 7 are written as zeros and byte 1 as 0.
  const engine::LineAttributes pen = settings.pen.value_or(engine::LineAttributes{0, 0, 0});
  const std::array<std::uint16_t, 3> words{pen.colour, pen.thickness, pen.style};
  for (std::size_t k = 0; k < words.size(); ++k) {
    // Words are stored low byte first; colour 300 (0x012C) is stored as 0x2C, then 0x01.
    block[kPenBytes + 2 * k] = static_cast<std::uint8_t>(words[k] & 0xFF);
    block[kPenBytes + 2 * k + 1] = static_cast<std::uint8_t>(words[k] >> 8);
  }
}

ConstructionSettings ReadConstructionSettings(const std::array<std::uint8_t, kSharedBlockBytes>& block) {
  ConstructionSettings settings;
  settings.attributeCopy = block[kAttributeCopyOffByte] == 0;
  settings.saveLabels = block[kSaveLabelsOffByte] == 0;
  settings.fillCopy = block[kFillCopyOffByte] == 0;
  // The pen is read only when byte 1 is exactly 1; any other value means no pen.
  if (block[kPenFollowsByte] != 1) return settings;
  const auto word = [&block](std::size_t k) {
    return static_cast<std::uint16_t>(block[kPenBytes + 2 * k] | block[kPenBytes + 2 * k + 1] << 8);
  };
  const engine::LineAttributes pen{word(0), word(1), word(2)};
  // A pen with any field out of range is dropped, but the three options read above are kept.
  if (pen.colour < kernel::kColorCount && pen.thickness <= engine::kMaxLineThickness && pen.style < engine::kLineStyles) {
    settings.pen = pen;
  }
  return settings;
}

void RepairSharedSettings(std::array<std::uint16_t, kHeaderWords>& header, std::array<kernel::Real, kFileReals>& reals) {
  if (header[kHeaderFillMix] < kFillMixOpaque) header[kHeaderFillMix] = kFillMixOpaque;
  kernel::Real& zoom = reals[kRealZoom];
  // Written as a negated comparison so that NaN, for which every comparison is false, is also
  // replaced.
  if (!(zoom >= kSmallestZoom)) zoom = kDefaultZoom;
  for (int r : {kRealFirstCount, kRealSecondCount}) {
    kernel::Real& count = reals[static_cast<std::size_t>(r)];
    // Non-finite counts become 0, which then triggers the reset below; for example, 2.9 becomes 2,
    // which is below 3, so both counts are reset.
    count = std::isfinite(count) ? std::trunc(count) : 0;
  }
  // Both counts are reset together, even when only one is out of range.
  if (reals[kRealFirstCount] < 3 || reals[kRealSecondCount] < 2) {
    reals[kRealFirstCount] = 100;
    reals[kRealSecondCount] = 10;
  }
}

MacroList MacroListOf(const std::vector<std::uint16_t>& points) {
  kernel::ByteWriter out;
  std::size_t k = 0;
  // At most 20 points are written (21 words minus one), which always leaves room for a -1; a list
  // of 25 points keeps only its first 20.
  for (; k < points.size() && k + 1 < kMacroListWords; ++k) out.I16(static_cast<std::int16_t>(points[k]));
  for (; k < kMacroListWords; ++k) out.I16(kListEnd);
  MacroList list{};
  // The writer holds exactly 21 words, which is 42 bytes, so the copy fills the list.
  std::copy_n(out.bytes().begin(), list.size(), list.begin());
  return list;
}

std::vector<std::uint16_t> PointsOfMacroList(const MacroList& list, const engine::FigureTables& tables) {
  std::vector<std::uint16_t> points;
  kernel::ByteReader in(list.data(), list.size());
  // Reads at most 20 entries, so the final word is never read.
  for (std::size_t k = 0; k + 1 < kMacroListWords; ++k) {
    const std::int16_t p = in.I16();
    if (p < 0) break;
    // A given point the macro's own steps remove later is still a point of the figure.
    if (p <= tables.last_point) points.push_back(static_cast<std::uint16_t>(p));
  }
  return points;
}

void WriteSliderRecord(const engine::AnimationParameter& slider, kernel::Real stop, TokenRecord& record) {
  const kernel::Real fields[kSliderFields] = {slider.low, slider.value, slider.high, stop};
  // Each field takes kRealBytes at offset k × kRealBytes within the record.
  for (std::size_t k = 0; k < kSliderFields; ++k) kernel::RealToBytes(fields[k], record.data() + k * kernel::kRealBytes);
}

bool ReadSliderRecord(const TokenRecord& record, engine::AnimationParameter& slider, kernel::Real& stop) {
  // An all-zero record leaves the slider untouched.
  if (std::all_of(record.begin(), record.end(), [](std::uint8_t b) { return b == 0; })) return false;
  kernel::Real fields[kSliderFields];
  for (std::size_t k = 0; k < kSliderFields; ++k) {
    fields[k] = kernel::RealFromBytes(record.data() + k * kernel::kRealBytes);
    // Any field that is not finite refuses the whole record before anything is assigned, so the
    // slider and the stop value stay as they were.
    if (!std::isfinite(fields[k])) return false;
  }
  slider.low = fields[0];
  slider.value = fields[1];
  slider.high = fields[2];
  stop = fields[3];
  return true;
}

bool WritePlaneFigureFile(kernel::ByteWriter& out, std::int32_t fileKind, const PlaneFigureFile& file) {
  // The check runs before anything is written, so an equation that does not fit leaves the writer
  // empty.
  if (!std::all_of(file.equations.begin(), file.equations.end(), EquationFits)) return false;
  view::CommonBlock common = file.common;
  common.fileKind = fileKind;
  common.formatVersion = kPlaneFileVersion;
  view::WriteCommonBlock(out, common);

  std::array<std::uint16_t, kHeaderWords> header = file.header;
  // An empty point list stores -1 here, which is written as 65535 and read back as no points.
  header[kHeaderLastPoint] = static_cast<std::uint16_t>(static_cast<std::int16_t>(file.points.size()) - 1);
  // The reader adds 4 to this word, so it always reads 7 records.
  header[kHeaderTokens] = kTokenRecords - 4;
  header[kHeaderRevision] = engine::kFileRevision;
  std::array<std::uint8_t, kFlagBytes> flags = file.flags;
  // The pieces these flags govern are always written below, so the flags are cleared to make the
  // reader expect them.
  for (int f : {kFlagPlotFollows, kFlagMacroOutputFollows, kFlagMarkersFollow, kFlagFivePointFollows,
                kFlagThreePointForm, kFlagTwoFociFollows})
    flags[static_cast<std::size_t>(f)] = 0;
  for (std::uint16_t w : header) out.U16(w);
  for (std::uint8_t f : flags) out.U8(f);
  std::array<kernel::Real, kFileReals> reals = file.reals;
  // Only files before version 24 use these two reals.
  reals[kRealMagnification] = reals[kRealMagnification + 1] = 0;
  for (kernel::Real r : reals) out.Real80(r);
  for (std::uint16_t w : file.markers) out.U16(w);
  out.I32(file.toolX);
  out.I32(file.toolY);
  for (std::uint16_t w : file.display) out.U16(w);
  out.Zeros(kReservedBytes);
  // Any missing token records are padded with zeros so that exactly 7 are written.
  for (int i = 0; i < kTokenRecords; ++i)
    if (static_cast<std::size_t>(i) < file.tokens.size()) WriteArray(out, file.tokens[static_cast<std::size_t>(i)]);
    else out.Zeros(kTokenBytes);
  WriteArray(out, file.sharedBlock);
  WriteArray(out, file.macroInput);
  WriteArray(out, file.macroOutput);
  WriteArray(out, file.tableBlock);
  out.FixedText(file.backgroundName, kBackgroundNameBytes);

  for (const kernel::Point2& p : file.points) out.Point(p);
  for (std::size_t i = 0; i < file.points.size(); ++i)
    engine::WritePointNameRecord(out, i < file.names.size() ? file.names[i] : engine::PointNameRecord{});
  for (std::size_t i = 0; i < file.points.size(); ++i)
    engine::WritePointAttrRecord(out, i < file.attrs.size() ? file.attrs[i] : engine::PointAttrRecord{});
  // Uses the same signed test as HasAuthorPiece on reading.
  if (static_cast<std::int16_t>(header[kHeaderProtection]) > 0) shell::WriteAuthorPiece(out, file.author);
  engine::WriteHistory(out, file.history);
  WritePointLists(out, file.pointLists);
  view::WriteTextList(out, file.frameTexts);
  engine::WriteTraceRecords(out, file.traces);
  engine::WriteFillList(out, file.fills);
  engine::WriteMarkings(out, file.markings);
  WriteConicDefinitions(out, file.threePointConics);
  view::WriteTextList(out, file.figureTexts);
  engine::WriteEvalTexts(out, file.evalTexts);
  engine::WriteUserFunctions(out, file.userFunctions);
  view::WritePictures(out, file.pictures);
  engine::WritePlotSettings(out, file.plot);
  // This flag is not cleared above, so the flag kept in the file decides whether the notebook is
  // written.
  if (flags[kFlagNoNotebook] == 0) shell::WriteCountedText(out, file.notebook);
  WriteConicList(out, file.fivePointConics);
  WriteConicDefinitions(out, file.twoFociConics);
  // Equations are written last, and their result is the function's result.
  return WriteEquationList(out, file.equations);
}

int ReadPlaneFigureFile(kernel::ByteReader& in, std::int32_t fileKind, int firstEvalEntry, PlaneFigureFile& file) {
  if (view::ReadCommonBlock(in, fileKind, file.common) != view::BlockStatus::Read) return shell::kCannotOpenFile;
  file.version = file.common.formatVersion;
  // A newer format is refused before its head is read.
  if (file.version > kPlaneFileVersion) return kIncompatibleVersions;
  if (!ReadHead(in, file)) return shell::kCannotOpenFile;
  // The revision sits in the header, so it can be checked only after ReadHead.
  if (engine::PastProgramRevision(file.header[kHeaderRevision])) return kIncompatibleVersions;
  if (!ReadPoints(in, file)) return shell::kCannotOpenFile;
  if (HasAuthorPiece(file) && !shell::ReadAuthorPiece(in, file.author)) return shell::kCannotOpenFile;
  file.author.permissions = file.header[kHeaderProtection];
  // A protection word below 1, read as signed, means the figure is unlocked.
  file.author.unlocked = static_cast<std::int16_t>(file.header[kHeaderProtection]) < 1;
  // A non-zero result from reading the history becomes the message code.
  if (const int code = engine::HistoryReadResult(engine::ReadHistory(in, file.history, file.header[kHeaderRevision]));
      code != 0)
    return code;
  // The check is told whether the file is hyperbolic, based on the file kind.
  if (const int code = CheckStoredRevisions(file.history, file.attrs, fileKind == view::kHyperbolicFileKind); code != 0)
    return code;
  if (!ReadTail(in, firstEvalEntry, file)) return shell::kCannotOpenFile;
  return 0;
}

}  // namespace plane
