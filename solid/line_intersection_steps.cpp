/*
 * Builds the points where a line meets a plane, a sphere, a flat region or a curved surface, each
 * as a construction step. Every Do function opens a SurfaceStep and calls Begin. It resolves the
 * line from operands 0 and 1, finds the other figure from point operands or a surface record, and
 * lets the kernel compute the meeting. It then adds the points and writes the description through
 * a template passed to step.Describe. Failures after Begin go through step.Fail. The two-point
 * steps fill both point slots, with a placeholder where a point is missing, so the new points
 * always take the two newest indices.
 */
#include "solid/line_intersection_steps.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "kernel/kernel_result.h"
#include "kernel/line_sphere3.h"
#include "kernel/line_surface3.h"
#include "kernel/vector3.h"
#include "solid/surface_description.h"

namespace solid {

namespace {

constexpr std::int16_t kWord = 5;
constexpr std::int16_t kFirstText = 1;
constexpr std::int16_t kThirdText = 3;
constexpr std::int16_t kSecondNewest = 8;
constexpr std::int16_t kNewest = 9;
constexpr std::int16_t kWordIntersect = 203;
constexpr std::int16_t kWordPlane = 749;
constexpr int kMsgNoIntersection = 138;
constexpr int kMsgCollinearPoints = 129;
constexpr std::uint16_t kNoTag = 0xFFFF;
// IntersectSegmentPlane3 codes above this say the line runs parallel to the plane or in it.
constexpr int kLastMeetingCode = 10;

// The three points of a coordinate plane (0: x = 0, 1: y = 0, 2: z = 0).
std::array<Point3, 3> CoordinatePlanePoints(int coordinate) {
  // Any code other than 0 or 1 gives the z = 0 plane; each triple is non-collinear.
  switch (coordinate) {
    case 0:
      return {Point3{0, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 1}};
    case 1:
      return {Point3{1, 0, 0}, Point3{0, 0, 0}, Point3{0, 0, 1}};
    default:
      return {Point3{1, 0, 0}, Point3{0, 1, 0}, Point3{0, 0, 0}};
  }
}

// The new point at p, or a placeholder in its place.
int AddPointOrPlaceholder(SurfaceStep& step, bool exists, const Point3& p, std::uint16_t tag) {
  // A negative index from AddPoint becomes kMsgNoMoreRoom; for a missing point AdjustTables takes
  // one slot instead, so the following point still lands on the same index.
  if (exists) return step.AddPoint(p, tag) < 0 ? engine::kMsgNoMoreRoom : 0;
  AdjustTables(step.engine(), 1);
  return 0;
}

// The tag of points built on the line and the given points: the one they share, none for an axis.
std::uint16_t LineTag(SurfaceStep& step, const LineOperand& line, int c, int d = -1) {
  // An axis line gives kNoTag; otherwise the tag comes from SharedTag over the line's two points
  // and c, with d passed as -1 when only one point is given.
  return line.axis >= 0 ? kNoTag : step.SharedTag(line.a, line.b, c, d);
}

// " " and the line of surface record i, when there is one.
void AppendSurface(SurfaceStep& step, int i, std::string* out) {
  // A null out means no description is wanted, and a negative i is a record that was not found;
  // either way nothing is appended.
  if (out == nullptr || i < 0) return;
  *out += ' ';
  *out += DescribeSurface(step.engine(), i);
}

// The record of operand 9 an intersection with a line needs: found, shown, of one of the kinds.
int VisibleRecord(SurfaceStep& step, const RecordOperands& operands, std::initializer_list<int> kinds) {
  // FindIntersectionRecords works on spans, so one-element spans over the operands and the result
  // are passed; found is -1 until a record is written.
  int found = -1;
  FindIntersectionRecords(step, std::span(&operands, 1), std::span(&found, 1));
  if (found < 0) return -1;
  const kernel::SurfaceRecord& s = step.solid().surfaces[static_cast<std::size_t>(found)];
  // An inactive record counts as not found, and so does a record whose kind is not in kinds.
  if (!s.active) return -1;
  for (const int kind : kinds)
    if (s.kind == kind) return found;
  return -1;
}

// Whether operands first to last name existing points.
bool PointsExist(SurfaceStep& step, int first, int last) {
  // Inclusive range: PointsExist(step, 2, 4) checks operands 2, 3 and 4, and stops at the first
  // one missing.
  for (int k = first; k <= last; ++k)
    if (step.PointOperand(k) < 0) return false;
  return true;
}

}  // namespace

int DoLinePlaneIntersection(engine::StepEngine& engine, ModelTables& model, kernel::PlaneRecord& storedPlane,
                            std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const std::optional<LineOperand> line = ResolveLine(step, nullptr);
  if (!line) return step.Fail(engine::kMsgCouldNotFind);
  // A non-negative code means operand 2 names a coordinate plane; otherwise operands 2 to 4 must
  // each be an existing point.
  const int planeCode = CoordinateCode(step.record(), 2);
  std::array<Point3, 3> corners{};
  if (planeCode >= 0) {
    corners = CoordinatePlanePoints(planeCode);
  } else {
    for (int k = 0; k < 3; ++k) {
      const int p = step.PointOperand(2 + k);
      if (p < 0) return step.Fail(engine::kMsgCouldNotFind);
      corners[static_cast<std::size_t>(k)] = step.tables().xyz[p];
    }
  }
  kernel::PlaneRecord plane;
  // Three collinear corners determine no plane, and the step fails with kMsgCollinearPoints.
  if (!kernel::PlaneThroughPoints3(corners[0], corners[1], corners[2], plane)) {
    return step.Fail(kMsgCollinearPoints);
  }
  // The plane goes to storedPlane before the meeting is tested, so the caller keeps it even when
  // the line turns out to miss it.
  storedPlane = plane;
  Point3 x;
  Real t = 0;
  // The line is unbounded: a meeting before P or beyond Q counts as well.
  if (kernel::IntersectSegmentPlane3(plane, line->p, line->q, kIntersectionTolerance, x, t) >
      kLastMeetingCode) {
    return step.Fail(kMsgNoIntersection);
  }
  // The meeting point gets kNoTag, whatever the line.
  if (step.AddPoint(x, kNoTag) < 0) return step.Fail(engine::kMsgNoMoreRoom);

  // For an axis its name goes into text slot 2, which the template reads as its third text; a line
  // through two points uses the first text instead.
  if (line->axis >= 0) step.step().text[2] = AxisOrPlaneName(engine, line->axis, true);
  // "P = AB intersect plane CDE", "P = x axis intersect plane yz plane"
  const auto items =
      std::to_array<std::int16_t>({kNewest, ' ', '=', ' ', line->axis >= 0 ? kThirdText : kFirstText, ' ',
                                   kWord, kWordIntersect, engine::kTemplateEnd});
  step.Describe(out, items);
  // The plane is named after the template is applied: the coordinate plane's name, or else the
  // text the record holds in slot 1.
  if (out != nullptr) {
    *out += ' ' + engine.words(kWordPlane) + ' ';
    *out += planeCode >= 0 ? AxisOrPlaneName(engine, planeCode, false) : step.record().text[1];
  }
  return 0;
}

int DoLineSphereIntersection(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SurfaceStep step(engine, model, {2, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  // The sphere's record only names it in the description.
  const RecordOperands sphereOperands{2, 2, 2, -1, 9};
  // If no record is written, sphere stays -1 and AppendSurface leaves the sphere out of the
  // description.
  int sphere = -1;
  FindIntersectionRecords(step, std::span(&sphereOperands, 1), std::span(&sphere, 1));
  const std::optional<LineOperand> line = ResolveLine(step, nullptr);
  if (!line) return step.Fail(engine::kMsgCouldNotFind);
  const int c = step.PointOperand(2);
  const int d = step.PointOperand(3);
  if (c < 0 || d < 0) return step.Fail(engine::kMsgCouldNotFind);
  const engine::FigureTables& t = step.tables();
  Point3 first, second;
  // The radius is the distance from centre c to d: centre at the origin and d at (0,3,4) gives
  // radius 5.
  kernel::KernelResult code = kernel::SegmentSphereIntersect3(
      line->p, line->q, t.xyz[c], kernel::Dist3(t.xyz[c], t.xyz[d]), first, second);
  // When there is no meeting, the kernel's kNoPoint code serves as the failure message itself.
  if (code == kernel::kNoPoint) return step.Fail(kernel::kNoPoint);
  const bool touching =
      code == kernel::kTouchBeforeA || code == kernel::kTouchOnSegment || code == kernel::kTouchBeyondB;
  // An axis is a whole line: it keeps both points.
  if (line->axis >= 0) code = touching ? kernel::kTouchOnSegment : kernel::kTwoOnSegment;
  // Traced: kTwoOnSegment keeps both points, kFirstBeforeSecondOn keeps only first,
  // kFirstOnSecondBeyond keeps only second, and a touching code keeps only first.
  const bool keepFirst = touching || code == kernel::kFirstBeforeSecondOn || code == kernel::kTwoOnSegment;
  const bool keepSecond = code == kernel::kFirstOnSecondBeyond || code == kernel::kTwoOnSegment;
  const std::uint16_t tag = LineTag(step, *line, c, d);
  // First is added before second, so first becomes the second newest point and second the newest.
  if (const int added = AddPointOrPlaceholder(step, keepFirst, first, tag); added != 0)
    return step.Fail(added);
  if (const int added = AddPointOrPlaceholder(step, keepSecond, second, tag); added != 0)
    return step.Fail(added);

  NameLineInText3(step, *line);
  // A touching line fills only the first slot, so only the second newest point is named in front
  // of the equals sign.
  if (touching) {
    // "E = AB intersect sphere CD"
    const auto items = std::to_array<std::int16_t>(
        {kSecondNewest, ' ', '=', ' ', kThirdText, ' ', kWord, kWordIntersect, engine::kTemplateEnd});
    step.Describe(out, items);
  } else {
    // "F,E = AB intersect sphere CD"
    const auto items = std::to_array<std::int16_t>({kNewest, ',', kSecondNewest, ' ', '=', ' ', kThirdText,
                                                    ' ', kWord, kWordIntersect, engine::kTemplateEnd});
    step.Describe(out, items);
  }
  // The sphere's description follows the template text, preceded by a space.
  AppendSurface(step, sphere, out);
  return 0;
}

int DoLineSurfaceIntersection(engine::StepEngine& engine, ModelTables& model, const ModelBox& box,
                              std::string* out) {
  SurfaceStep step(engine, model, {1, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  // Only a visible record of the disk, ellipse, hyperbola or parabola kind qualifies.
  const int region = VisibleRecord(
      step, {2, 2, 3, 5, 9},
      {kernel::kSurfaceDisk, kernel::kSurfaceEllipse, kernel::kSurfaceHyperbola, kernel::kSurfaceParabola});
  // Passing the box lets an axis stand for a segment that spans the model box.
  const std::optional<LineOperand> line = ResolveLine(step, &box);
  // A missing line, an unsuitable region or any of points 2 to 4 not existing all fail with the
  // same message.
  if (!line || region < 0 || !PointsExist(step, 2, 4)) return step.Fail(engine::kMsgCouldNotFind);
  const kernel::SurfaceRecord& s = step.solid().surfaces[static_cast<std::size_t>(region)];
  Point3 x;
  // A line that misses the region fails too, and no point is added.
  if (!kernel::IntersectLineSurface(s, step.tables().xyz, line->p, line->q, &x)) {
    return step.Fail(engine::kMsgCouldNotFind);
  }
  // The tag is the one shared by the line's points and point operand 2.
  if (step.AddPoint(x, LineTag(step, *line, step.PointOperand(2))) < 0)
    return step.Fail(engine::kMsgNoMoreRoom);

  NameLineInText3(step, *line);
  // "E = AB intersect disk (radius ...)"
  const auto items = std::to_array<std::int16_t>(
      {kNewest, ' ', '=', ' ', kThirdText, ' ', kWord, kWordIntersect, engine::kTemplateEnd});
  step.Describe(out, items);
  AppendSurface(step, region, out);
  return 0;
}

int DoLineSurfaceIntersections(engine::StepEngine& engine, ModelTables& model, const ModelBox& box,
                               std::string* out) {
  SurfaceStep step(engine, model, {2, 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  const int surface = VisibleRecord(
      step, {2, 2, 3, 5, 9}, {kernel::kSurfaceCylinder, kernel::kSurfaceFrustum, kernel::kSurfaceCone});
  const std::optional<LineOperand> line = ResolveLine(step, &box);
  if (!line || surface < 0 || !PointsExist(step, 2, 3)) return step.Fail(engine::kMsgCouldNotFind);
  const kernel::SurfaceRecord& s = step.solid().surfaces[static_cast<std::size_t>(surface)];
  std::int16_t mask = 0;
  kernel::RootPoints roots{};
  // Bit 1 of mask marks roots[0] as a real meeting and bit 2 marks roots[1]; for example, mask 2
  // adds a placeholder and then roots[1].
  if (!kernel::IntersectLineSurfaces(s, step.tables().xyz, line->p, line->q, &mask, &roots, nullptr)) {
    return step.Fail(engine::kMsgCouldNotFind);
  }
  const std::uint16_t tag = LineTag(step, *line, step.PointOperand(2));
  if (const int added = AddPointOrPlaceholder(step, (mask & 1) != 0, roots[0], tag); added != 0) {
    return step.Fail(added);
  }
  if (const int added = AddPointOrPlaceholder(step, (mask & 2) != 0, roots[1], tag); added != 0) {
    return step.Fail(added);
  }

  NameLineInText3(step, *line);
  // "EF = AB intersect cylinder (...)": a placeholder is not named.
  std::array<std::int16_t, 10> items{};
  std::size_t n = 0;
  const engine::FigureTables& t = step.tables();
  // The two newest slots are the ones this step just filled, and each is named only when exists
  // marks it.
  if (t.exists[static_cast<std::size_t>(t.last_point - 1)]) items[n++] = kSecondNewest;
  if (t.exists[static_cast<std::size_t>(t.last_point)]) items[n++] = kNewest;
  for (const std::int16_t item : {std::int16_t{' '}, std::int16_t{'='}, std::int16_t{' '}, kThirdText,
                                  std::int16_t{' '}, kWord, kWordIntersect, engine::kTemplateEnd}) {
    items[n++] = item;
  }
  step.Describe(out, items);
  AppendSurface(step, surface, out);
  return 0;
}

}  // namespace solid
