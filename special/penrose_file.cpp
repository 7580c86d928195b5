/*
 * Serialises the tiling's blocks of a Penrose file and turns read blocks back into a tiling.
 * WritePenroseBlocks and ReadPenroseBlocks mirror each other field for field, padding included.
 * The reader validates the counts and view before it sizes the placement records.
 * CopyTilingToBlocks captures a live tiling's part for saving, and BuildTilingFromBlocks replays a
 * read placement list into a fresh tiling that then replaces the caller's.
 */
#include "special/penrose_file.h"

#include <cmath>
#include <utility>

#include "kernel/colour_table.h"

namespace special {

namespace {

// Code returned for any unreadable or inconsistent block.
constexpr int kReadFailed = 11;

// Any nonzero stored flag byte reads as 1.
std::uint8_t Flag(std::uint8_t byte) { return byte != 0 ? 1 : 0; }

}  // namespace

void WritePenroseBlocks(kernel::ByteWriter& out, const PenroseFileBlocks& b) {
  out.U16(b.decimals);
  out.U16(b.mouseMode);
  // The count is stored as the last index, so an empty list writes -1.
  out.I16(static_cast<std::int16_t>(static_cast<int>(b.placements.size()) - 1));
  out.I16(b.rotation);
  // Reserved slot; the reader skips these 2 bytes.
  out.U16(0);
  out.I16(b.pictexStyle);
  out.U16(b.thickenPrint);
  out.U16(b.colorMode);
  out.Zeros(24);

  for (std::uint8_t f : b.ammannFamily) out.U8(f);
  out.U8(b.dottedBars);
  out.U8(b.hideTiles);
  out.U8(b.forcedTiles);
  out.U8(b.curves);
  out.U8(b.compatibility);
  out.Zeros(10);

  out.Real80(b.centreX);
  out.Real80(b.centreY);
  out.Real80(b.halfWidth);
  out.Real80(b.zoom);
  out.Zeros(60);

  for (const TilePlacement& r : b.placements) {
    // Fields are written as their u16 bit patterns and read back as i16, so -1 round-trips.
    out.U16(static_cast<std::uint16_t>(r.edge));
    out.U16(static_cast<std::uint16_t>(r.side));
    out.U16(static_cast<std::uint16_t>(r.type));
    out.U16(static_cast<std::uint16_t>(r.color));
    out.U8(r.continued);
  }
}

int ReadPenroseBlocks(kernel::ByteReader& in, PenroseFileBlocks& b) {
  b.decimals = in.U16();
  b.mouseMode = in.U16();
  const std::int16_t last = in.I16();
  b.rotation = in.I16();
  in.Skip(2);
  b.pictexStyle = in.I16();
  b.thickenPrint = in.U16();
  b.colorMode = in.U16();
  in.Skip(24);
  for (std::uint8_t& f : b.ammannFamily) f = Flag(in.U8());
  b.dottedBars = Flag(in.U8());
  b.hideTiles = Flag(in.U8());
  b.forcedTiles = Flag(in.U8());
  b.curves = Flag(in.U8());
  b.compatibility = Flag(in.U8());
  in.Skip(10);
  b.centreX = in.Real80();
  b.centreY = in.Real80();
  b.halfWidth = in.Real80();
  b.zoom = in.Real80();
  in.Skip(60);
  // Checked before anything is allocated: last must lie in -1 .. kPenroseCapacity − 1, which
  // bounds the record count.
  if (!in.ok() || last < -1 || last >= kPenroseCapacity) return kReadFailed;
  if (!std::isfinite(b.centreX) || !std::isfinite(b.centreY) || !std::isfinite(b.halfWidth) ||
      !std::isfinite(b.zoom) || !(b.halfWidth > 0) || !(b.zoom > 0)) {
    return kReadFailed;
  }
  const std::size_t count = static_cast<std::size_t>(last + 1);
  // A count the remaining bytes cannot hold is refused, e.g. last 99 needs 100 records of
  // kTilePlacementBytes each.
  if (in.remaining() < count * kTilePlacementBytes) return kReadFailed;
  b.placements.assign(count, TilePlacement{});
  for (TilePlacement& r : b.placements) {
    r.edge = in.I16();
    r.side = in.I16();
    r.type = in.I16();
    r.color = in.I16();
    r.continued = Flag(in.U8());
    // A colour outside the colour table becomes 7 for type 1 and 8 for any other type.
    if (r.color < 0 || r.color >= kernel::kColorCount) r.color = r.type == 1 ? 7 : 8;
  }
  if (!in.ok()) return kReadFailed;
  // Out-of-range modes fall back to 121 and full colour rather than failing the read.
  if (b.mouseMode < 121 || b.mouseMode > 124) b.mouseMode = 121;
  if (b.colorMode > 2) b.colorMode = 0;
  return 0;
}

void CopyTilingToBlocks(const PenroseTiling& t, PenroseFileBlocks& b) {
  b.rotation = t.rotation;
  b.forcedTiles = t.forcedTiles ? 1 : 0;
  b.compatibility = t.compatibility ? 1 : 0;
  const std::size_t count = static_cast<std::size_t>(t.lastPlacement + 1);
  // Only records 0 .. lastPlacement are saved; undone records beyond it are dropped.
  b.placements.assign(t.placements.begin(), t.placements.begin() + static_cast<std::ptrdiff_t>(count));
}

int BuildTilingFromBlocks(const PenroseFileBlocks& b, PenroseTiling& tiling) {
  // The tiling is built fresh so the caller's tiling is untouched until the replay ends. Only
  // mode, capacity, tile colours and vertex tolerance carry over.
  PenroseTiling fresh(tiling.mode, tiling.capacity);
  fresh.kiteColor = tiling.kiteColor;
  fresh.dartColor = tiling.dartColor;
  fresh.vertexTolerance = tiling.vertexTolerance;
  fresh.forcedTiles = b.forcedTiles != 0;
  fresh.compatibility = b.compatibility != 0;
  fresh.placements = b.placements;
  fresh.lastPlacement = static_cast<std::int16_t>(static_cast<int>(b.placements.size()) - 1);
  // The rotation is set and the seed edge made before the placements are replayed.
  ResetTiling(fresh, b.rotation);
  const int placedNothing = RebuildTiling(fresh);
  tiling = std::move(fresh);
  // The tiling is replaced even when some records placed nothing; their count is the result.
  return placedNothing;
}

}  // namespace special
