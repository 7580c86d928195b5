// The shared start and end of the executors built on a step's triangle.
#include "plane/triangle_centre_step.h"

#include <cstdint>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/step_contract.h"
#include "engine/step_frames.h"
#include "kernel/incircles.h"
#include "plane/step_objects.h"

namespace plane {

namespace {

constexpr int kMsgCoincidentPoints = 127;

}  // namespace

// Fills the vertex indices and their tag through engine::BeginTriangleStep, then reads their
// places from the tables. The places are read only on success, so after a failure triangle.p keeps
// whatever it held before.
int BeginTriangle(engine::StepEngine& e, const engine::StepCreates& creates, StepVertices& triangle) {
  if (const int code = engine::BeginTriangleStep(e, creates, triangle.v, triangle.tag); code != 0)
    return code;
  triangle.p = TrianglePoints(e.tables, triangle.v);
  return 0;
}

// Each operand is narrowed through std::int16_t, so stored values above 32767 come out negative
// before the existence check. The loop stops at the first missing line; the entries before it are
// already written to lines.
int SideLines(const engine::FigureTables& t, const kernel::ConstructionRecord& step,
              std::array<int, 3>& lines) {
  for (int i = 0; i < 3; ++i) {
    lines[i] = static_cast<std::int16_t>(step.operands[3 + i]);
    if (!LineExists(t, lines[i])) return engine::kMsgNoSuchLine;
  }
  return 0;
}

// Works in index order: point i is added with the tag and then listed on line i before the next
// point is made. The result holds the new indices in the same order as points.
std::array<int, 3> AddPointsOnLines(engine::StepEngine& e, const std::array<kernel::Point2, 3>& points,
                                    const std::array<int, 3>& lines, int tag) {
  std::array<int, 3> made{};
  for (int i = 0; i < 3; ++i) {
    made[i] = AddTaggedPoint(e, points[i], tag);
    engine::AddPointToLine(e.tables, e.model, e.dimension, made[i], lines[i]);
  }
  return made;
}

// Only the hyperbolic path can fail, and only that path is given touchPoints. The Euclidean path
// always returns 0, and the side lengths that kernel::TriangleIncircle2 computes are dropped.
int IncircleOf(const engine::GeometryModel& model, const std::array<kernel::Point2, 3>& p, bool touchPoints,
               std::array<kernel::Point2, 4>& circle) {
  if (model.Hyperbolic) return engine::Incentre(model, p, circle, touchPoints) ? 0 : kMsgCoincidentPoints;
  std::array<kernel::Real, 3> sides{};
  kernel::TriangleIncircle2(p, circle, sides);
  return 0;
}

int AddTriangleCentre(engine::StepEngine& e, const engine::StepCreates& creates, CentreOfTriangle centreOf,
                      StepVertices& triangle, int& centre) {
  // The last point index is taken before BeginTriangle adds anything. Any failure can then move
  // the placeholders made after it to the origin.
  const int lastBefore = e.tables.last_point;
  kernel::Point2 at;
  int code = BeginTriangle(e, creates, triangle);
  if (code == 0) {
    // A centre placed by the model's directions (kKeepsMotionFrame) is found where the triangle
    // stood before the motions of the whole figure since, and goes where they took it.
    const engine::StepFrame frame = engine::PlacingFrameOf(e.model, *e.current());
    std::array<kernel::Point2, 3> p = triangle.p;
    // The centre is computed with the vertices in the placing frame and with the model that frame
    // calls for. Only the result is mapped back out of the frame.
    for (kernel::Point2& q : p) q = engine::IntoFrame(e.model, frame, q);
    code = centreOf(engine::ComputingModel(e.model, frame), p, at);
    at = engine::OutOfFrame(e.model, frame, at);
    // FailStep is reached only when the centre's computation fails. A failed BeginTriangle returns
    // its code without it.
    if (code != 0) engine::FailStep(e, creates, code);
  }
  if (code != 0) {
    engine::PlaceholdersAtOrigin(e, lastBefore);
    return code;
  }
  // The centre takes the vertices' tag, which is -1 when they share none.
  centre = AddTaggedPoint(e, at, triangle.tag);
  return 0;
}

int TriangleCentreStep(engine::StepEngine& e, std::string* out, int word, CentreOfTriangle centreOf) {
  StepVertices triangle;
  int centre = -1;
  // StepCreates{1} makes room for the single centre point. The description is written only when
  // the step succeeds.
  if (const int code = AddTriangleCentre(e, engine::StepCreates{1}, centreOf, triangle, centre); code != 0) {
    return code;
  }
  DescribeTriangleCentre(e, out, word);
  return 0;
}

}  // namespace plane
