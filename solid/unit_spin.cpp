/*
 * Gives each tag a centre (the mean of its existing points) and turns the points of one tag, or of
 * every tag, about their centres by a given matrix. It also nudges an axis a random step and
 * applies the spin keys to the steering state. TurnUnits only moves tags below the number of
 * centres it is given, so the vector from UnitCentres(tables, lastTag) decides which tags move.
 */
#include "solid/unit_spin.h"

#include <cmath>

#include "kernel/vector3.h"

namespace solid {

namespace {

constexpr Real kNudgeLength = static_cast<Real>(0.05);

bool InUnit(const engine::FigureTables& tables, std::size_t i, int tag) {
  return tables.exists[i] != 0 && tables.attrs[i].tag == tag;
}

}  // namespace

std::vector<Point3> UnitCentres(const engine::FigureTables& tables, int lastTag) {
  if (lastTag < 0) return {};
  // One slot per tag 0..lastTag, so lastTag 2 gives three sums and three counts.
  const auto units = static_cast<std::size_t>(lastTag) + 1;
  std::vector<Point3> sums(units, Point3{0, 0, 0});
  std::vector<int> counts(units, 0);
  for (int i = 0; i <= tables.last_point; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int tag = tables.attrs[k].tag;
    if (tables.exists[k] == 0 || tag < 0 || tag > lastTag) continue;
    sums[static_cast<std::size_t>(tag)] = sums[static_cast<std::size_t>(tag)] + tables.xyz[k];
    ++counts[static_cast<std::size_t>(tag)];
  }
  for (std::size_t g = 0; g < units; ++g) {
    // A tag with no points divides by 1, so its zero sum stays at the origin.
    const Real n = static_cast<Real>(counts[g] > 0 ? counts[g] : 1);
    sums[g] = {sums[g].x / n, sums[g].y / n, sums[g].z / n};
  }
  return sums;
}

void TurnUnit(engine::FigureTables& tables, int tag, const Point3& centre, const kernel::Matrix3& rotation) {
  for (int i = 0; i <= tables.last_point; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Moving the point to the centre, turning it and moving it back keeps the centre fixed.
    if (InUnit(tables, k, tag)) tables.xyz[k] = centre + kernel::ApplyMatrix3(rotation, tables.xyz[k] - centre);
  }
}

void TurnUnits(engine::FigureTables& tables, const std::vector<Point3>& centres, const kernel::Matrix3& rotation) {
  for (int i = 0; i <= tables.last_point; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int tag = tables.attrs[k].tag;
    // With centres from UnitCentres(tables, 2), points of tag 3 or above are skipped.
    if (tables.exists[k] == 0 || tag < 0 || static_cast<std::size_t>(tag) >= centres.size()) continue;
    const Point3& centre = centres[static_cast<std::size_t>(tag)];
    tables.xyz[k] = centre + kernel::ApplyMatrix3(rotation, tables.xyz[k] - centre);
  }
}

Point3 NudgedAxis(const Point3& axis, Real u, Real v) {
  // u = 0 gives latitude -pi/2 (straight down), u = 1 gives pi/2, and v sweeps a full turn, so
  // step always has length 1.
  const Real latitude = kernel::Pi / 2 * (2 * u - 1);
  const Real longitude = 2 * kernel::Pi * v;
  const Point3 step{std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                    std::sin(latitude)};
  Point3 nudged = axis + kNudgeLength * step;
  // When the sum cannot be made unit, the old axis is kept.
  if (!kernel::Normalize3(nudged)) return axis;
  return nudged;
}

void SteerSpin(SpinSteering& steering, int key, int& delay) {
  switch (key) {
    case ' ':
      // Only the sign changes, so the turn keeps its size and reverses.
      steering.step = -steering.step;
      break;
    case 'F':
      // The delay never drops below 0.
      if (delay > 0) --delay;
      break;
    case 'S':
      ++delay;
      break;
    case 'Q':
      steering.quit = true;
      break;
    case 'R':
      steering.wandering = true;
      break;
    case 'X':
    case 'Y':
    case 'Z':
      // The pressed key's own component is 1, so 'Y' gives (0, 1, 0).
      steering.fixedAxis = {key == 'X' ? 1.0L : 0.0L, key == 'Y' ? 1.0L : 0.0L, key == 'Z' ? 1.0L : 0.0L};
      steering.wandering = false;
      break;
    default:
      break;
  }
}

}  // namespace solid
