#include "solid/nearby_points.h"

#include <algorithm>
#include <cmath>

namespace solid {

namespace {

// Look-ups that scan the table before the points are put in cells.
constexpr int kScannedLookups = 16;

// Cell coordinates stay well inside 64 bits; points beyond share the outermost cells.
constexpr kernel::Real kCellLimit = static_cast<kernel::Real>(1e15);

std::int64_t CellCoordinate(kernel::Real v, kernel::Real size) {
  const kernel::Real c = std::floor(v / size);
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
  return {CellCoordinate(p.x, tolerance_), CellCoordinate(p.y, tolerance_), CellCoordinate(p.z, tolerance_)};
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
  const Cell centre = CellOf(p);
  int found = -1;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        const auto cell = cells_.find({centre.x + dx, centre.y + dy, centre.z + dz});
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
