/*
 * Scores a made figure against the places a file stored: each existing point within tolerance of
 * its stored place adds one, and every other existing point subtracts one.
 */
#include "plane/stored_places.h"

#include <cmath>

namespace plane {

namespace {

constexpr kernel::Real kStoredPlaceTolerance = static_cast<kernel::Real>(1e-9);

}  // namespace

int AgreementWithStoredPlaces(const engine::FigureTables& made, std::span<const kernel::Point2> stored) {
  int agreement = 0;
  for (int i = 0; i <= made.last_point; ++i) {
    if (!made.PointExists(i)) continue;
    const kernel::Point2& p = made.xy[static_cast<std::size_t>(i)];
    const auto k = static_cast<std::size_t>(i);
    // An index past the end of `stored` fails the first test, so that point counts as standing
    // elsewhere.
    const bool kept = k < stored.size() && std::fabs(p.x - stored[k].x) <= kStoredPlaceTolerance &&
                      std::fabs(p.y - stored[k].y) <= kStoredPlaceTolerance;
    agreement += kept ? 1 : -1;
  }
  return agreement;
}

}  // namespace plane
