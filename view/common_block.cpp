/*
 * Writes and reads the common block and the settings body field by field through the kernel byte
 * writer and reader, in the order the header comment lays out. Reading takes the twenty header
 * words first, stops on a short read or a foreign file kind, then fills the block. The colours are
 * read whenever their count is positive, but colorsRead says how many to use only when the magic
 * words match. RolesShowAnything lays those colours over a current table and compares every role's
 * colour with the background's.
 */
#include "view/common_block.h"

#include <algorithm>

#include "kernel/number_text.h"

namespace view {

namespace {
// Header words 15 and 16 are always written as these numbers; reading never looks at them.
constexpr std::int32_t kWord15 = 10;
constexpr std::int32_t kWord16 = 15;

// Stores inches as whole hundredths, so 3.0 inches is written as 300; anything finer is lost to
// rounding.
std::int32_t Hundredths(kernel::Real inches) { return kernel::RoundLD(inches * 100); }
kernel::Real FromHundredths(std::int32_t word) { return static_cast<kernel::Real>(word) * static_cast<kernel::Real>(0.01); }
}  // namespace

void WriteCommonBlock(kernel::ByteWriter& out, const CommonBlock& block) {
  out.I32(block.fileKind);
  out.I32(block.formatVersion);
  out.I32(block.placement.x);
  out.I32(block.placement.y);
  out.I32(block.placement.width);
  out.I32(block.placement.height);
  out.I32(block.placement.zoomed ? 1 : 0);
  out.I32(block.colorsFlag);
  // The count is always the full table size, matching the loop below that writes every entry of
  // colors; colorsRead is not consulted.
  out.I32(kernel::kColorCount);
  out.I32(Hundredths(block.printScale));
  out.I32(Hundredths(block.printWidth));
  out.I32(Hundredths(block.leftMargin));
  out.I32(Hundredths(block.topMargin));
  out.I32(block.frame ? 1 : 0);
  out.I32(block.colorPrinting ? 1 : 0);
  out.I32(kWord15);
  out.I32(kWord16);
  // The magic words are always written, so a block written here passes the magic check when it is
  // read back.
  out.I32(kFirstMagicWord);
  out.I32(kSecondMagicWord);
  out.I32(block.blockVersion);
  for (const std::int32_t points : block.pointSizes) out.I32(points);
  for (const kernel::FontRecord& font : block.fonts) kernel::WriteFontRecord(out, font);
  for (const kernel::ColorRef color : block.fontColors) out.U32(color);
  out.Zeros(kReservedBlocks * kReservedBlockBytes);
  for (const std::uint16_t role : block.roles) out.U16(role);
  for (const kernel::ColorRef color : block.colors) out.U32(color);
}

BlockStatus ReadCommonBlock(kernel::ByteReader& in, std::int32_t expectedKind, CommonBlock& block) {
  // All twenty words are read before anything is checked, so an OtherKind result leaves the reader
  // just past the header.
  std::array<std::int32_t, kCommonHeaderBytes / 4> header{};
  for (std::int32_t& word : header) word = in.I32();
  if (!in.ok()) return BlockStatus::Damaged;
  // Returns before any field is set, leaving block as the caller had it.
  if (header[0] != expectedKind) return BlockStatus::OtherKind;

  block.fileKind = header[0];
  block.formatVersion = header[1];
  kernel::SetWinRect(block.placement, header[2], header[3], header[4], header[5], header[6] != 0 ? 1 : 0);
  block.colorsFlag = header[7] != 0 ? 1 : 0;
  // A stored 0 stands for the default scale rather than a scale of zero.
  block.printScale = header[9] == 0 ? kDefaultPrintScale : FromHundredths(header[9]);
  block.printWidth = FromHundredths(header[10]);
  block.leftMargin = FromHundredths(header[11]);
  block.topMargin = FromHundredths(header[12]);
  block.frame = header[13] != 0 ? 1 : 0;
  block.colorPrinting = header[14] != 0 ? 1 : 0;
  block.blockVersion = header[19];
  // The magic words gate only colorsRead; every other field is taken from the file either way.
  const bool magicMatches = header[17] == kFirstMagicWord && header[18] == kSecondMagicWord;

  for (std::int32_t& points : block.pointSizes) points = in.I32();
  for (kernel::FontRecord& font : block.fonts) {
    font = kernel::ReadFontRecord(in);
    // A face name that fills its whole field has lost its end.
    if (font.faceName.size() >= kernel::kFaceNameBytes) return BlockStatus::Damaged;
  }
  for (kernel::ColorRef& color : block.fontColors) color = in.U32();
  in.Skip(kReservedBlocks * kReservedBlockBytes);
  for (std::uint16_t& role : block.roles) role = in.U16();

  // Header word 8 gives the count. A count of 70 reads 61 colours and skips 36 bytes; 0 or less
  // reads nothing and leaves colorsRead at 0.
  const std::int32_t count = header[8];
  block.colorsRead = 0;
  if (count > 0) {
    const std::size_t n = static_cast<std::size_t>(count);
    const std::size_t kept = std::min<std::size_t>(n, kernel::kColorCount);
    // The length is checked before any colour is read, so a count longer than the data fails
    // without filling colors.
    if (n * 4 > in.remaining()) return BlockStatus::Damaged;
    for (std::size_t i = 0; i < kept; ++i) block.colors[i] = in.U32();
    in.Skip((n - kept) * 4);
    // With wrong magic words the colours still land in block.colors, but colorsRead stays 0 so
    // callers take none of them.
    if (magicMatches) block.colorsRead = static_cast<int>(kept);
  }
  return in.ok() ? BlockStatus::Read : BlockStatus::Damaged;
}

bool RolesShowAnything(const CommonBlock& block, const kernel::ColorArray& current) {
  kernel::ColorArray colors = current;
  // The clamp keeps a negative or oversized colorsRead from copying outside the table.
  std::copy_n(block.colors.begin(), std::clamp(block.colorsRead, 0, kernel::kColorCount), colors.begin());
  // Each role drawn as the window draws it: an index beyond the table takes entry 0.
  const kernel::ColorRef background = kernel::ColourOfRole(colors, block.roles[0]);
  // Starts at 1 because role 0 is the background being compared against.
  for (std::size_t i = 1; i < block.roles.size(); ++i) {
    if (kernel::ColourOfRole(colors, block.roles[i]) != background) return true;
  }
  return false;
}

void WriteSettingsBody(kernel::ByteWriter& out, const SettingsBody& body) {
  const SettingsArrays& a = body.arrays;
  // Set s uses arrays 3s to 3s+2 of each kind, so set 0 writes ints 0-2, reals 0-2 and bytes 0-2,
  // then set 1 writes arrays 3-5; reading must keep this order.
  for (int set = 0; set < 2; ++set) {
    for (int k = 0; k < 3; ++k)
      for (const std::int32_t v : a.ints[set * 3 + k]) out.I32(v);
    for (int k = 0; k < 3; ++k)
      for (const kernel::Real v : a.reals[set * 3 + k]) out.Real80(v);
    for (int k = 0; k < 3; ++k)
      for (const std::uint8_t v : a.bytes[set * 3 + k]) out.U8(v);
  }
  // At most 255 characters go into the 256-byte field, leaving room for the end that reading
  // requires.
  out.FixedText(std::string_view(body.lastFileName).substr(0, kLastFileNameBytes - 1), kLastFileNameBytes);
}

bool ReadSettingsBody(kernel::ByteReader& in, std::int32_t blockVersion, SettingsBody& body) {
  SettingsArrays& a = body.arrays;
  // Any block version above 0 means the file has both sets; a settings file needs its block read
  // first to know this.
  const int sets = blockVersion > 0 ? 2 : 1;
  for (int set = 0; set < sets; ++set) {
    for (int k = 0; k < 3; ++k)
      for (std::int32_t& v : a.ints[set * 3 + k]) v = in.I32();
    for (int k = 0; k < 3; ++k)
      for (kernel::Real& v : a.reals[set * 3 + k]) v = in.Real80();
    for (int k = 0; k < 3; ++k)
      for (std::uint8_t& v : a.bytes[set * 3 + k]) v = in.U8();
  }
  body.lastFileName = in.FixedText(kLastFileNameBytes);
  // A name filling all 256 bytes has no end and fails the read, even when the reader itself is
  // still fine.
  return in.ok() && body.lastFileName.size() < kLastFileNameBytes;
}

}  // namespace view
