/*
 * Rebuilds the points of a figure attached from another window out of the point list kept for it.
 * DoCopyAttachedPiece opens a SolidStep sized for the recorded number of points, checks the piece
 * and the three anchors, and maps every entry through MapAllBySimilarity. It then adds one point
 * for each labelled entry, up to that number, and AdjustTables pads the rest. The step therefore
 * always ends on the same point number, even when the piece is missing.
 */
#include "solid/attached_piece_step.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solid/counted_solid_operands.h"
#include "solid/image_placement.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

constexpr int kFirstTargetOperand = 3;
constexpr int kLastEntryOperand = 6;
constexpr int kTagOperand = 7;
constexpr int kMadeOperand = 8;
constexpr int kPieceOperand = 9;
constexpr int kWordCopy = 197;
constexpr int kNamesShown = 12;

}  // namespace

int MapAllBySimilarity(engine::FigureTables& tables, ModelTables& model, std::span<const Point3> points,
                       const std::array<Point3, 3>& from, const std::array<Point3, 3>& onto, int last) {
  // last = -1 is allowed and maps nothing; a last beyond the selection table gives kMsgMismatch.
  if (last < -1 || last >= static_cast<int>(tables.selected.size())) return kMsgMismatch;
  const auto flags = tables.selected.begin();
  // Flags 0..last are saved and set to 1, so that each entry is mapped, and they are restored
  // whatever the result.
  const std::vector<std::uint8_t> kept(flags, flags + last + 1);
  std::fill(flags, flags + last + 1, std::uint8_t{1});
  const int result = MapPointsBySimilarity3D(tables, model, from, onto, last, points);
  std::copy(kept.begin(), kept.end(), flags);
  return result;
}

int DoCopyAttachedPiece(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& r = *engine.current();
  // A negative count of made points is treated as 0.
  const int made = std::max(SignedOperand(r, kMadeOperand), 0);
  SolidStep step(engine, model, {made, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  engine::FigureTables& t = step.tables();
  // For example, a first point of 20 and 5 made points give end = 24.
  const int end = step.first_point() - 1 + made;

  // The result stays kMsgCouldNotFind unless the piece exists and all three anchors are found.
  int result = engine::kMsgCouldNotFind;
  const int p = SignedOperand(r, kPieceOperand);
  const std::vector<engine::ImportedPointList3>& pieces = model.point_lists;
  // Index 0 is not accepted as a piece.
  if (p >= 1 && p < static_cast<int>(pieces.size())) {
    const engine::ImportedPointList3& piece = pieces[static_cast<std::size_t>(p)];
    // Taking the shorter of the two lists keeps every index valid for both points and names.
    const int count = static_cast<int>(std::min(piece.points.size(), piece.names.size()));
    // An empty piece gives last = -1, and found then starts false.
    const int last = std::min(SignedOperand(r, kLastEntryOperand), count - 1);
    std::array<Point3, 3> anchors{};
    std::array<Point3, 3> targets{};
    bool found = last >= 0;
    for (int k = 0; k < 3 && found; ++k) {
      const int a = SignedOperand(r, k);
      const int b = SignedOperand(r, kFirstTargetOperand + k);
      // Each anchor must be an entry within 0..last, and its target must be an existing point.
      found = a >= 0 && a <= last && t.PointExists(b);
      if (found) {
        anchors[static_cast<std::size_t>(k)] = piece.points[static_cast<std::size_t>(a)];
        targets[static_cast<std::size_t>(k)] = t.xyz[static_cast<std::size_t>(b)];
      }
    }
    if (found) result = MapAllBySimilarity(t, model, piece.points, anchors, targets, last);
    const std::uint16_t tag = r.operands[kTagOperand];
    // The loop stops once end is reached, so no more than made points are added.
    for (int i = 0; result == 0 && i <= last && t.last_point < end; ++i) {
      const engine::PointNameRecord& name = piece.names[static_cast<std::size_t>(i)];
      // Entries whose label reads negative as a signed 16-bit value get no point.
      if (static_cast<std::int16_t>(name.label) < 0) continue;
      // The point is placed at the mapped image of entry i; a negative index means the tables are
      // full.
      const int q = step.AddPoint(model.images[static_cast<std::size_t>(i)], tag, name.label);
      if (q < 0) {
        result = engine::kMsgNoMoreRoom;
        break;
      }
      // The point keeps the label it was given, which the label map holds.
      engine::PointNameRecord& own = t.names[static_cast<std::size_t>(q)];
      // The label AddPoint assigned is kept, and the rest of the name record is copied from the
      // piece.
      const std::uint16_t given = own.label;
      own = name;
      own.label = given;
    }
  }
  // Whatever it made, the step ends where it ended when it was built: placeholders fill what it
  // did not make.
  AdjustTables(engine, end - t.last_point);
  // The description lists up to kNamesShown of the made names.
  if (out != nullptr) {
    std::string names;
    t.AppendNewPointNames(names, made, kNamesShown);
    *out = names + " = " + engine.words(kWordCopy) + " " + r.text[0];
  }
  return result;
}

}  // namespace solid
