#pragma once
// Finding the existing point an image falls on, for copies of many points at once: after a few
// look-ups that read the whole table, the points are put in cells a few tolerances wide, so a
// look-up reads the one or few cells around a position instead. It answers as FigureTables::
// FindPoint3DNear does: the lowest index of an existing point within the taxicab tolerance.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/real.h"

namespace solid {

class NearbyPoints {
 public:
  // The existing points 0 to the table's last, and those added to it later (see Add).
  NearbyPoints(const engine::FigureTables& tables, kernel::Real tolerance);

  // The lowest index of an existing point within the tolerance of p, or -1.
  int Find(const kernel::Point3& p);
  // To be called for each point added to the table after construction, in order.
  void Add(int i);

 private:
  struct Cell {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t z = 0;
    bool operator==(const Cell&) const = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& c) const;
  };
  Cell CellOf(const kernel::Point3& p) const;
  void Insert(int i);

  const engine::FigureTables& tables_;
  kernel::Real tolerance_;
  int lookups_ = 0;
  bool celled_ = false;
  std::unordered_map<Cell, std::vector<int>, CellHash> cells_;
};

}  // namespace solid
