#include "solid/nearby_points.h"

#include <algorithm>
#include <cmath>

namespace solid {

namespace {

// Look-ups that scan the table before the points are put in cells.
constexpr int kScannedLookups = 16;

// Cells are this many tolerances wide, so a look-up mostly reads one cell; the width and the offset
// of the cells' borders keep the round coordinates of figures (integers, halves, tenths) off them.
constexpr double kTolerancesPerCell = 61.803398874989;
constexpr double kBorderOffset = 0.3819660112501;

// Cell coordinates stay well inside 64 bits; points beyond share the outermost cells.
constexpr double kCellLimit = 1e15;

std::int64_t CellCoordinate(kernel::Real v, kernel::Real size) {
  const double c = std::floor(static_cast<double>(v / size) + kBorderOffset);
  if (!(c > -kCellLimit)) return static_cast<std::int64_t>(-kCellLimit);
  if (!(c < kCellLimit)) return static_cast<std::int64_t>(kCellLimit);
  return static_cast<std::int64_t>(c);
}

}  // namespace

std::size_t NearbyPoints::CellHash::operator()(const Cell& c) const {
  const auto mix = [](std::uint64_t h, std::int64_t v) {
    return (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ULL;
  };
  return static_cast<std::size_t>(mix(mix(mix(0xcbf29ce484222325ULL, c.x), c.y), c.z));
}

NearbyPoints::NearbyPoints(const engine::FigureTables& tables, kernel::Real tolerance)
    : tables_(tables), tolerance_(tolerance) {}

NearbyPoints::Cell NearbyPoints::CellOf(const kernel::Point3& p) const {
  const kernel::Real size = kTolerancesPerCell * tolerance_;
  return {CellCoordinate(p.x, size), CellCoordinate(p.y, size), CellCoordinate(p.z, size)};
}

void NearbyPoints::Add(int i) {
  if (celled_) Insert(i);
}

void NearbyPoints::Insert(int i) {
  if (i < 0 || i >= static_cast<int>(tables_.exists.size()) || !tables_.exists[i]) return;
  cells_[CellOf(tables_.xyz[static_cast<std::size_t>(i)])].push_back(i);
}

int NearbyPoints::Find(const kernel::Point3& p) {
  if (!(tolerance_ > kernel::Real{0})) return -1;
  if (!celled_ && ++lookups_ <= kScannedLookups) return tables_.FindPoint3DNear(p, tolerance_);
  if (!celled_) {
    celled_ = true;
    cells_.reserve(static_cast<std::size_t>(std::max(tables_.last_point + 1, 0)));
    for (int i = 0; i <= tables_.last_point; ++i) Insert(i);
  }
  // The cells the box of the tolerance about p reaches.
  const Cell low = CellOf({p.x - tolerance_, p.y - tolerance_, p.z - tolerance_});
  const Cell high = CellOf({p.x + tolerance_, p.y + tolerance_, p.z + tolerance_});
  int found = -1;
  for (std::int64_t x = low.x; x <= high.x; ++x) {
    for (std::int64_t y = low.y; y <= high.y; ++y) {
      for (std::int64_t z = low.z; z <= high.z; ++z) {
        const auto cell = cells_.find({x, y, z});
        if (cell == cells_.end()) continue;
        for (const int i : cell->second) {
          if (found >= 0 && i >= found) break;  // indices grow within a cell
          const kernel::Point3& q = tables_.xyz[static_cast<std::size_t>(i)];
          const kernel::Real d = std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z);
          if (d < tolerance_ && tables_.exists[i]) found = i;
        }
      }
    }
  }
  return found;
}

}  // namespace solid
