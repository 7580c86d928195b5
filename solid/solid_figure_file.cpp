/*
 * Reads and writes the 3-D figure file held in a SolidFigureFile. ReadSolidFigureFile goes through
 * the common block, ReadHead, ReadPoints, the author data and history, then ReadTail. Each piece
 * is read only when the version or a flag byte marks it present, and older forms are brought to
 * the present one as they are read. WriteSolidFigureFile always writes the present form with every
 * optional piece. It sets the header words and flag bytes that govern those pieces to match what
 * it writes.
 */
#include "solid/solid_figure_file.h"

#include <algorithm>

#include "engine/history_piece.h"
#include "shell/data_win.h"
#include "shell/message_numbers.h"
#include "shell/pre_text_win.h"
#include "solid/space_file_pieces.h"

namespace solid {

namespace {

constexpr std::size_t kAnimationRecordBytes = kAnimationRecordReals * kernel::kRealBytes;
constexpr std::size_t kOldAnimationRecordBytes = 3 * kernel::kRealBytes;
constexpr std::size_t kReservedBytes = 8;
// A stored mark size below this is none and reads as the default.
constexpr std::int16_t kSmallestMarkSize = 2;
constexpr std::uint16_t kDefaultMarkSize = 7;
// The table text is kept like the other texts of a window.
constexpr std::int32_t kTableTextLimit = shell::kTextLimit + 1;

bool ReadAnimationRecords(kernel::ByteReader& in, SolidFigureFile& file) {
  const bool oldForm = file.version < kAnimationFormVersion;
  // Present files hold header word 15 + 4 records of four reals; older files hold word 15 + 3
  // records of three reals. A present file with word 3 therefore has 7 records. A count beyond
  // kAnimationRecords fails the read.
  const std::size_t count = std::size_t{file.header[kWordAnimationRecords]} + (oldForm ? 3u : 4u);
  if (count > kAnimationRecords) return false;
  // Clearing first leaves the fourth real of old records, and any records the file lacks, at 0.
  file.animation = {};
  for (std::size_t i = 0; i < count; ++i) {
    const int reals = oldForm ? 3 : kAnimationRecordReals;
    for (int k = 0; k < reals; ++k) file.animation[i][static_cast<std::size_t>(k)] = in.Real80();
  }
  return in.ok();
}

bool ReadPoints(kernel::ByteReader& in, SolidFigureFile& file) {
  const std::optional<std::size_t> count = PointCountOf(file.header[kWordLastPoint]);
  constexpr std::size_t kPointBytes = 3 * kernel::kRealBytes + engine::kPointNameRecordBytes + 2;
  // The size is checked against the bytes left before anything is read, so a count larger than the
  // file fails at once.
  if (!count || *count * kPointBytes > in.remaining()) return false;
  if (!ReadPointsAndNames(in, *count, file.points, file.names)) return false;
  file.labelMap.resize(*count);
  // Each entry names a point of the file or none.
  const auto last = static_cast<std::int16_t>(*count) - 1;
  for (std::int16_t& entry : file.labelMap) {
    entry = in.I16();
    if (entry < -1 || entry > last) return false;
  }
  return in.ok();
}

// Everything before the points.
bool ReadHead(kernel::ByteReader& in, SolidFigureFile& file) {
  for (std::uint16_t& w : file.header) w = in.U16();
  for (std::uint8_t& f : file.flags) f = in.U8();
  for (kernel::Real& r : file.reals) r = in.Real80();
  ReadBytes(in, file.planeLayerBlock);
  if (!in.ok() || !ReadAnimationRecords(in, file)) return false;
  file.axisLengths = in.ReadPoint3();
  file.observer = in.ReadPoint3();
  in.Skip(kReservedBytes);
  ReadBytes(in, file.macroInput);
  // The macro output list is stored only while flag 16 is 0; otherwise macroOutput keeps its
  // previous contents.
  if (file.flags[kFlagNoMacroOutput] == 0) ReadBytes(in, file.macroOutput);
  for (std::uint16_t& w : file.colourIndices) w = in.U16();
  ReadBytes(in, file.lastFileName);
  if (!in.ok()) return false;
  // Older files: the record count as the present form counts it, no curved-element serial.
  file.header[kWordAnimationRecords] = kAnimationRecords - 4;
  if (file.version < kCurvedSerialVersion) file.header[kWordCurvedSerial] = 0;
  // Mark size is compared as signed, so a stored 0xFFFF (-1) also becomes the default 7.
  if (static_cast<std::int16_t>(file.header[kWordMarkSize]) < kSmallestMarkSize)
    file.header[kWordMarkSize] = kDefaultMarkSize;
  return true;
}

bool ReadTableText(kernel::ByteReader& in, SolidFigureFile& file) {
  const std::int32_t length = in.I32();
  if (!in.ok()) return false;
  // Any length below 0 says there is none.
  file.hasTableText = length >= 0;
  file.tableText.clear();
  if (!file.hasTableText) return true;
  // A length above the window text limit, or beyond the remaining bytes, fails the read.
  if (length > kTableTextLimit || static_cast<std::size_t>(length) > in.remaining()) return false;
  file.tableText = in.FixedText(static_cast<std::size_t>(length));
  return in.ok();
}

void WriteTableText(kernel::ByteWriter& out, const SolidFigureFile& file) {
  if (!file.hasTableText) {
    out.I32(-1);
    return;
  }
  // The text is cut at its first NUL. The stored length counts the terminating byte, so "abc" is
  // written as length 4 followed by four bytes.
  const std::string_view text(file.tableText.c_str());
  out.I32(static_cast<std::int32_t>(text.size() + 1));
  out.FixedText(text, text.size() + 1);
}

// The pieces after the history, in file order.
bool ReadTail(kernel::ByteReader& in, int firstEvalEntry, SolidFigureFile& file) {
  const std::int32_t v = file.version;
  file.pointLists.clear();
  // Point lists exist from version 39. pointLists is cleared first so that an older file ends with
  // none.
  if (v >= kPointListVersion && !engine::ReadPointLists(in, file.pointLists)) return false;
  if (!engine::ReadTraceRecords(in, file.traces, file.largestTrace)) return false;
  if (!ReadFrameTexts(in, file.frameTexts)) return false;
  // Evaluated texts are present from version 50 and are numbered from firstEvalEntry.
  if (!ReadFigureTextPieces(in, v >= kEvalTextVersion, firstEvalEntry, file.figureTexts, file.evalTexts,
                            file.userFunctions, file.pictures))
    return false;
  // Markings follow only while flag 20 is 0, in the older form before version 54. The plot
  // settings depend on flag 3 and the notebook on flag 21.
  if (file.flags[kFlagNoMarkings] == 0 && !engine::ReadMarkings(in, v >= kMarkingFormVersion, file.markings))
    return false;
  if (!ReadPlotAndNotebook(in, v, file.flags[kFlagNoGraphWindow] == 0, file.plot,
                           file.flags[kFlagNoNotebook] == 0, file.notebook))
    return false;
  if (v >= kTableTextVersion && !ReadTableText(in, file)) return false;
  return in.ok();
}

}  // namespace

std::array<std::uint16_t, kSolidHeaderWords> DefaultSolidHeader() {
  std::array<std::uint16_t, kSolidHeaderWords> header{};
  // Word 15 at 3 announces the seven records that the writer always puts out. The mark size
  // matches the value ReadHead falls back to.
  header[kWordAnimationRecords] = kAnimationRecords - 4;
  header[kWordMarkSize] = kDefaultMarkSize;
  header[kWordFieldWidth] = shell::kDataFieldWidth;
  return header;
}

std::array<std::uint8_t, kSolidFlagBytes> DefaultSolidFlags() {
  std::array<std::uint8_t, kSolidFlagBytes> flags{};
  // Flag bytes 7, 9, 25 to 29 and the three hidden-slider flags start at 1. A fresh figure has no
  // graph window or notebook, so WritePlotAndNotebook is told to skip both.
  flags[7] = 1;
  flags[9] = 1;
  for (int f = 25; f < kSolidFlagBytes; ++f) flags[static_cast<std::size_t>(f)] = 1;
  for (int k = 0; k < 3; ++k) flags[static_cast<std::size_t>(kFlagFirstSliderHidden + k)] = 1;
  flags[kFlagNoGraphWindow] = 1;
  flags[kFlagNoNotebook] = 1;
  flags[kFlagConvexity] = 1;
  flags[kFlagOutlines] = 1;
  return flags;
}

MacroList EmptyMacroList() {
  MacroList list;
  // Every byte at 0xFF marks an empty macro point list.
  list.fill(0xFF);
  return list;
}

void WriteSolidFigureFile(kernel::ByteWriter& out, std::int32_t fileKind, const SolidFigureFile& file) {
  // The common block carries the window kind and always the present version, 63.
  WriteCommonBlockAs(out, file.common, fileKind, kSolidFileVersion);

  std::array<std::uint16_t, kSolidHeaderWords> header = file.header;
  // The last point index is recomputed from the points written, and is -1 (0xFFFF) when there are
  // none. Word 15 at 3 matches the seven four-real records that follow.
  header[kWordLastPoint] = static_cast<std::uint16_t>(static_cast<std::int16_t>(file.points.size()) - 1);
  header[kWordAnimationRecords] = kAnimationRecords - 4;
  header[kWordRevision] = engine::kFileRevision;
  std::array<std::uint8_t, kSolidFlagBytes> flags = file.flags;
  // Macro output and markings are always written, so their absence flags are cleared in what is
  // stored; file.flags itself is left unchanged.
  flags[kFlagNoMacroOutput] = 0;
  flags[kFlagNoMarkings] = 0;
  for (std::uint16_t w : header) out.U16(w);
  for (std::uint8_t f : flags) out.U8(f);
  for (kernel::Real r : file.reals) out.Real80(r);
  WriteBytes(out, file.planeLayerBlock);
  for (const AnimationRecord& record : file.animation)
    for (kernel::Real r : record) out.Real80(r);
  out.Point(file.axisLengths);
  out.Point(file.observer);
  out.Zeros(kReservedBytes);
  WriteBytes(out, file.macroInput);
  WriteBytes(out, file.macroOutput);
  for (std::uint16_t w : file.colourIndices) out.U16(w);
  WriteBytes(out, file.lastFileName);

  WritePointsAndNames(out, file.points, file.names);
  // A label map shorter than the points is padded with -1, giving one entry per point as
  // ReadPoints expects.
  for (std::size_t i = 0; i < file.points.size(); ++i) out.I16(i < file.labelMap.size() ? file.labelMap[i] : -1);

  // The protection word decides whether author data comes before the history, as it does on
  // reading.
  WriteAuthorAndHistory(out, header[kWordProtection], file.author, file.history);
  // Point lists and the table text are written unconditionally, because version 63 is past the
  // first version of each.
  engine::WritePointLists(out, file.pointLists);
  engine::WriteTraceRecords(out, file.traces);
  view::WriteTextList(out, file.frameTexts);
  WriteFigureTextPieces(out, file.figureTexts, file.evalTexts, file.userFunctions, file.pictures);
  engine::WriteMarkings(out, file.markings);
  WritePlotAndNotebook(out, flags[kFlagNoGraphWindow] == 0, file.plot, flags[kFlagNoNotebook] == 0,
                       file.notebook);
  WriteTableText(out, file);
}

int ReadSolidFigureFile(kernel::ByteReader& in, std::int32_t fileKind, int firstEvalEntry, SolidFigureFile& file) {
  // A common block of another kind, or a damaged one, is reported as "cannot open file".
  if (view::ReadCommonBlock(in, fileKind, file.common) != view::BlockStatus::Read) return shell::kCannotOpenFile;
  file.version = file.common.formatVersion;
  // The common block names version 1 and up; a version word of 0 or below is no figure file.
  if (file.version < 1) return shell::kCannotOpenFile;
  if (file.version > kSolidFileVersion) return shell::kIncompatibleVersions;
  if (!ReadHead(in, file)) return shell::kCannotOpenFile;
  // The revision is a header word, so it can be checked only after ReadHead. A file from a later
  // program revision is incompatible.
  if (engine::PastProgramRevision(file.header[kWordRevision])) return shell::kIncompatibleVersions;
  if (!ReadPoints(in, file)) return shell::kCannotOpenFile;
  // History steps are read in the space layout. Author and history failures pass through with
  // their own codes.
  if (const int code = ReadAuthorAndHistory(in, file.header[kWordProtection], file.header[kWordRevision], file.author,
                                            file.history, engine::StepLayouts::kSpace);
      code != 0)
    return code;
  if (!ReadTail(in, firstEvalEntry, file)) return shell::kCannotOpenFile;
  return 0;
}

}  // namespace solid
