// The sphere faceted by latitude and longitude.
#include "solid/polar_tessellation_step.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/polar_grid.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"

namespace solid {

namespace {

constexpr int kModeOperand = 0;
constexpr int kBandsOperand = 1;
constexpr int kMeridiansOperand = 2;
constexpr int kPoleOperand = 4;
constexpr int kPointCountOperand = 5;
constexpr int kFaceCountOperand = 6;
constexpr int kColourOperand = 7;
constexpr int kOwnPole = 1;
constexpr int kRingsFirst = 2;
constexpr int kFewestBands = 2;
constexpr int kFewestMeridians = 3;
constexpr int kWordPolarTessellation = 814;
constexpr int kNamesShown = 5;
constexpr std::int16_t kFirstTextItem = 1;
constexpr std::int16_t kJoinedTextsItem = 29;

// Counts what a k-band, m-meridian grid makes; for example k = 4, m = 6 gives a ring of 18 points,
// so 19 points in mode 2 and 20 otherwise, and 24 faces.
MadeCounts MadeByGrid(int mode, int k, int m) {
  MadeCounts made;
  made.inBounds = k >= kFewestBands && m >= kFewestMeridians;
  if (!made.inBounds) return made;
  // Counted wide: a grid too large for any table is out of bounds, not an overflow.
  const long long ring = static_cast<long long>(k - 1) * m;
  const long long most = 2 * static_cast<long long>(engine::kLastPointLimit);
  if (ring > most) {
    made.inBounds = false;
    return made;
  }
  made.points = static_cast<int>(ring) + (mode == kRingsFirst ? 1 : 2);
  made.faces = k * m;
  return made;
}

}  // namespace

int DoPolarTessellation(engine::StepEngine& engine, ModelTables& model, const PlaceSolid& place,
                        std::string* out) {
  const kernel::ConstructionRecord& record = *engine.current();
  const int mode = SignedOperand(record, kModeOperand);
  const int k = SignedOperand(record, kBandsOperand);
  const int m = SignedOperand(record, kMeridiansOperand);
  const MadeCounts made = MadeByGrid(mode, k, m);
  const int stored = SignedOperand(record, kPointCountOperand);
  // The step is sized with the stored point count, taken as 0 when negative, and with the grid's
  // face count.
  SolidStep step(engine, model, {std::max(stored, 0), made.faces, 0});
  if (const int code = BeginWithStoredCounts(step, made, stored); code != 0) return code;
  // The stored face count must be exactly k m.
  if (SignedOperand(record, kFaceCountOperand) != made.faces) return step.Fail(engine::kMsgInconsistentData);

  const bool joined = CommaTextLayout(record);
  std::string text = joined ? kernel::JoinConstructionText(record) : record.text[0];
  Real r = 0;
  // Only a positive code from the evaluator fails the step; r is used as the evaluator leaves it.
  if (const int code = engine.executors().EvaluateText(text, r); code > 0) return step.Fail(code);
  const int pole = mode == kOwnPole ? -1 : record.operands[kPoleOperand];
  if (mode != kOwnPole && !step.tables().PointExists(pole)) return step.Fail(engine::kMsgCouldNotFind);

  const std::uint16_t tag = step.NewSolidTag();
  const int first = step.first_point();
  Point3 centre{0, 0, 0};
  int north = pole;
  // In mode 1 the north pole is the step's anchor. While building, it is placed beside the model
  // by a cube of half side |r|, then raised by r. The centre is read back from the anchor's stored
  // position, so the sphere hangs r below wherever that point stands.
  if (mode == kOwnPole) {
    const Real extent = std::fabs(r);
    const Point3 placed = step.building()
                              ? place({-extent, -extent, -extent}, {extent, extent, extent}) + Point3{0, 0, r}
                              : Point3{};
    north = step.AddAnchor(placed, tag);
    if (north < 0) return step.Fail(engine::kMsgNoMoreRoom);
    centre = step.tables().xyz[north] - Point3{0, 0, r};
  } else if (mode != kRingsFirst) {
    if (step.AddPoint(centre, tag) < 0) return step.Fail(engine::kMsgNoMoreRoom);
  }
  const int ring = step.tables().last_point + 1;
  // The grid holds (k - 1) m ring points followed by one last point. After AddPointRun that last
  // point becomes south, the last point of the tables.
  std::vector<Point3> grid(static_cast<std::size_t>((k - 1) * m + 1));
  kernel::PolarGrid(k, m, centre, r, grid);
  if (!AddPointRun(step, grid, tag)) return step.Fail(engine::kMsgNoMoreRoom);
  const int south = step.tables().last_point;

  const std::uint16_t colour = FaceColourOperand(record, kColourOperand);
  // Wraps the meridian index, so i = m - 1 joins back to 0 and closes each ring.
  const auto next = [m](int i) { return (i + 1) % m; };
  for (int i = 0; i < m; ++i) AddListFace(step, {north, ring + i, ring + next(i)}, colour);
  // The k - 2 middle bands: band b joins ring b to the ring m indices further on. For k = 4 these
  // are bands 0 and 1.
  for (int band = 0; band + 2 < k; ++band) {
    const int base = ring + band * m;
    for (int i = 0; i < m; ++i)
      AddListFace(step, {base + i, base + next(i), base + next(i) + m, base + i + m}, colour);
  }
  // The first index of the last ring, which ends just before the south pole.
  const int last = south - m;
  for (int i = 0; i < m; ++i) AddListFace(step, {south, last + i, last + next(i)}, colour);

  DescriptionItems items;
  // Names the points from the step's first point through south, at most five of them shown,
  // followed by the kind's word, k, m and the radius text.
  items.Names(south - first + 1, kNamesShown)
      .Chars(" = ")
      .Word(kWordPolarTessellation)
      .Chars("(")
      .Number(k)
      .Chars(",")
      .Number(m)
      .Chars(",")
      .Item(joined ? kJoinedTextsItem : kFirstTextItem)
      .Chars(")");
  step.Describe(out, items.Ended());
  return 0;
}

}  // namespace solid
