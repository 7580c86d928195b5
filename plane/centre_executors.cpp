// The centres of a triangle and of a point list: circumcentre and circumcircle, incentre, Fermat
// point, the nine-point circle, a point by affine coordinates in a triangle and the centroids.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/hyperbolic_constructions.h"
#include "engine/hyperbolic_fermat_point.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/step_frames.h"
#include "kernel/line_intersection2.h"
#include "kernel/plane_primitives.h"
#include "kernel/text_utils.h"
#include "kernel/vector2.h"
#include "plane/geom_c2_win.h"
#include "plane/step_objects.h"
#include "plane/triangle_centre_step.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

// The code DoNinePointCircle passes on when the three feet of the altitudes in the plane lie on
// one line and have no circumcentre.
constexpr int kMsgCollinearPoints = 129;
// Closes every item template given to ExpandTemplate below.
constexpr std::int16_t kEnd = engine::kTemplateEnd;

// Word numbers: DoPointInTriangle looks them up with e.words, and the templates place them after
// an item 5.
constexpr int kWordOn = 202;
constexpr int kWordTriangle = 204;
constexpr int kWordAt = 179;
constexpr int kWordCircumcenter = 212;
constexpr int kWordIncenter = 213;
constexpr int kWordNinePointCircle = 696;
constexpr int kWordFermatPoint = 780;
constexpr int kWordPointCentroid = 781;
constexpr int kWordPolygonCentroid = 783;

// The circumcentre of the three points in the window's geometry: 0, 2 when a hyperbolic triangle
// has none, 129 for collinear points of the plane.
int CircumcentreOf(const engine::GeometryModel& model, const std::array<Point2, 3>& p, Point2& centre) {
  if (model.Hyperbolic)
    return engine::Circumcentre(model, p[0], p[1], p[2], centre) ? 0 : engine::kMsgCouldNotFind;
  return kernel::Circumcenter2(p[0], p[1], p[2], centre) ? 0 : kMsgCollinearPoints;
}

// The centre is the first of the four points IncircleOf fills; any nonzero code from IncircleOf is
// returned as it is, and centre is then left untouched.
int IncentreOf(const engine::GeometryModel& model, const std::array<Point2, 3>& p, Point2& centre) {
  std::array<Point2, 4> incircle{};
  if (const int code = IncircleOf(model, p, false, incircle); code != 0) return code;
  centre = incircle[0];
  return 0;
}

// The vertex whose angle exceeds 120 degrees, or -1.
int WideVertex(const std::array<Point2, 3>& p) {
  // s[i] is the squared length of the side from p[i] to p[i+1], so vertex i lies between
  // s[(i+2)%3] and s[i] and faces s[(i+1)%3].
  std::array<Real, 3> s{};
  for (int i = 0; i < 3; ++i) {
    const Point2 side = p[(i + 1) % 3] - p[i];
    s[i] = kernel::Dot2(side, side);
  }
  for (int i = 0; i < 3; ++i) {
    // Twice the product of the two sides at vertex i times the cosine of its angle.
    const Real d = s[(i + 2) % 3] + s[i] - s[(i + 1) % 3];
    // The angle exceeds 120 degrees when its cosine is below -1/2, that is when d is negative and
    // d squared exceeds the product of the two squared sides; for (0,0), (1,0), (-1,1) the squares
    // are 1, 5, 2, d at vertex 0 is 2+1-5 = -2, and 4 > 2 returns 0 (135 degrees), while an exact
    // 120 degrees fails the strict test.
    if (d < 0 && d * d > s[i] * s[(i + 2) % 3]) return i;
  }
  return -1;
}

// The Fermat point: in a hyperbolic window 2 when it is not found; in the plane the code of the
// line intersection when the lines from the vertices to the apexes of the outer equilateral
// triangles do not meet.
int FermatPointOf(const engine::GeometryModel& model, const std::array<Point2, 3>& p, Point2& out) {
  if (model.Hyperbolic) return engine::FermatPoint(model, p, out) ? 0 : engine::kMsgCouldNotFind;
  // A vertex of more than 120 degrees is itself the Fermat point, and the construction by apexes
  // below would not give it.
  if (const int wide = WideVertex(p); wide >= 0) {
    out = p[wide];
    return 0;
  }
  const Point2 e0 = p[1] - p[0];
  const Point2 e2 = p[0] - p[2];
  Real k = kernel::Pi / 3;
  // The sign of the turn follows the orientation of the triangle, so the apexes fall on the outer
  // side whichever way the vertices run.
  if (kernel::Cross2(e0, e2) < 0) k = -k;
  Point2 turned0 = e0;
  kernel::Rotate2(turned0, k);
  Point2 turned2 = e2;
  kernel::Rotate2(turned2, -k);
  // a1 is the apex on side p0p1 and a2 the apex on side p2p0, each joined below to the vertex
  // opposite its side.
  const Point2 a1 = p[0] + turned0;
  const Point2 a2 = p[0] - turned2;
  return kernel::IntersectLines2Point(p[1], a2, p[2], a1, out);
}

}  // namespace

// The circumcentre, incentre and Fermat point share TriangleCentreStep and differ only in the word
// of the description and the function that places the point.
int TGeomC2Win::DoCircumcenter(std::string* out) {
  return TriangleCentreStep(stepEngine, out, kWordCircumcenter, CircumcentreOf);
}

int TGeomC2Win::DoCircumcenter131(std::string* out) {
  engine::StepEngine& e = stepEngine;
  StepVertices triangle;
  int centre = -1;
  // Creates one point and one circle; on failure AddTriangleCentre's code is returned as it is.
  if (const int code = AddTriangleCentre(e, {1, 0, 1}, CircumcentreOf, triangle, centre); code != 0)
    return code;
  // The circle about the new centre passes through the first vertex of the triangle.
  AddFullCircle(e, centre, {triangle.v[0]}, PenFromOperands(*e.current(), 4));
  if (out != nullptr) {
    static constexpr std::array<std::int16_t, 13> kItems{9,   ' ', '=', ' ', 5,   kWordCircumcenter, '(', 1,
                                                         ')', ' ', 30,  4,   kEnd};
    e.ExpandTemplate(out, kItems);
  }
  return 0;
}

int TGeomC2Win::DoIncenter(std::string* out) {
  return TriangleCentreStep(stepEngine, out, kWordIncenter, IncentreOf);
}

int TGeomC2Win::DoFermatPoint(std::string* out) {
  return TriangleCentreStep(stepEngine, out, kWordFermatPoint, FermatPointOf);
}

int TGeomC2Win::DoNinePointCircle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  // Three feet and the centre, with no lines, and one circle; every failure below hands the same
  // counts to FailStep.
  const engine::StepCreates creates{4, 0, 1};
  StepVertices triangle;
  if (const int code = BeginTriangle(e, creates, triangle); code != 0) return code;
  std::array<int, 3> sides{};
  // The side lines are needed because each foot is recorded as a point on its side.
  if (const int code = SideLines(e.tables, step, sides); code != 0) return engine::FailStep(e, creates, code);
  const std::array<Point2, 3>& p = triangle.p;
  std::array<Point2, 3> feet{};
  for (int i = 0; i < 3; ++i) {
    // Foot i drops from vertex i onto the line through the other two; one missing foot fails the
    // whole step.
    if (!FootInModel(e.model, p[i], p[(i + 1) % 3], p[(i + 2) % 3], feet[i])) {
      return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
    }
  }
  Point2 centre;
  // The nine-point circle is the circumcircle of the feet, so feet on one line fail the step with
  // CircumcentreOf's code.
  if (const int code = CircumcentreOf(e.model, feet, centre); code != 0)
    return engine::FailStep(e, creates, code);

  // The feet come first, each on its side, then the centre of the circle through them.
  const std::array<int, 3> footIndex = AddPointsOnLines(e, feet, sides, triangle.tag);
  const int c = AddTaggedPoint(e, centre, triangle.tag);
  AddFullCircle(e, c, {footIndex[0], footIndex[1], footIndex[2]}, PenFromOperands(step, 6));
  if (out != nullptr) {
    static constexpr std::array<std::int16_t, 16> kItems{
        9, 8, 7, 16, ' ', '=', ' ', 5, kWordNinePointCircle, '(', 1, ')', ' ', 30, 6, kEnd};
    e.ExpandTemplate(out, kItems);
  }
  return 0;
}

int TGeomC2Win::DoPointInTriangle(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0)
    return engine::FailStep(e, creates, code);
  const std::array<int, 3> v{step.operands[1], step.operands[2], step.operands[3]};
  for (const int i : v) {
    if (!e.tables.PointExists(i)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  std::string sText;
  std::string tText;
  // With operand 8 absent or negative as a 16-bit value, the two numbers come from the two text
  // fields; otherwise the joined text is split at a comma into two fields.
  if (step.operands[8] == kernel::kNoOperand || static_cast<std::int16_t>(step.operands[8]) < 0) {
    sText = step.text[0];
    tText = step.text[1];
  } else {
    const std::vector<std::string> fields = kernel::SplitCommaList(kernel::JoinConstructionText(step), 2);
    sText = fields[0];
    tText = fields[1];
  }
  Real s = 0;
  Real t = 0;
  if (e.Evaluate(sText, s) != 0 || e.Evaluate(tText, t) != 0) {
    return engine::FailStep(e, creates, engine::kMsgCannotUnderstand);
  }
  // The shares are of the model's coordinates where the triangle stood before the motions of the
  // whole figure since the step was made; the point goes where they took it.
  const engine::StepFrame frame = engine::PlacingFrameOf(e.model, step);
  const auto at = [&](int i) { return engine::IntoFrame(e.model, frame, e.tables.xy[static_cast<std::size_t>(i)]); };
  const Point2 a = at(v[0]);
  // The point is a + s(b - a) + t(c - a): s = 0.5 and t = 0 give the midpoint of the first side,
  // and s = t = 1/3 give the centroid of the frame's triangle.
  const Point2 point = engine::OutOfFrame(e.model, frame, a + s * (at(v[1]) - a) + t * (at(v[2]) - a));
  // The new point takes the tag common to the three vertices.
  AddTaggedPoint(e, point, e.tables.CommonPointTag(v[0], v[1], v[2]));
  if (out != nullptr) {
    std::string& text = *out;
    text.clear();
    e.tables.AppendPointName(text, e.tables.last_point);
    text += " " + e.words(kWordOn) + " " + e.words(kWordTriangle) + " ";
    for (const int i : v) e.tables.AppendPointName(text, i);
    text += " " + e.words(kWordAt) + " (" + sText + "," + tText + ")";
  }
  return 0;
}

int TGeomC2Win::DoCentroid(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const engine::StepCreates creates{1};
  if (const int code = engine::CheckRoom(e.tables, creates); code != 0)
    return engine::FailStep(e, creates, code);
  std::vector<std::uint16_t>& scratch = e.tables.scratch;
  const int lastEntry = e.tables.ParsePointList(step.text[1], scratch, engine::kPointCapacity);
  std::vector<int> listed;
  for (int k = 0; k <= lastEntry; ++k) {
    // The group-end markers of the parsed list are dropped, so only point numbers count toward the
    // three needed.
    if (scratch[k] != engine::kGroupEnd) listed.push_back(scratch[k]);
  }
  const int type = step.operands[0] == kernel::kNoOperand ? 0 : step.operands[0];
  // A hyperbolic window takes only type 0 with exactly three points; the plane takes any type with
  // at least three.
  const bool supported = e.model.Hyperbolic ? type == 0 && listed.size() == 3 : listed.size() >= 3;
  if (!supported) return engine::FailStep(e, creates, engine::kMsgNothingToDo);
  for (const int i : listed) {
    if (!e.tables.PointExists(i)) return engine::FailStep(e, creates, engine::kMsgCouldNotFind);
  }
  // The tag is kept only when every listed point has the same tag and it is at least 1; otherwise
  // it becomes -1.
  int tag = e.tables.attrs[listed[0]].tag;
  for (const int i : listed) {
    if (e.tables.attrs[i].tag != tag) tag = -1;
  }
  if (tag < 1) tag = -1;

  std::vector<Point2> points;
  for (const int i : listed) points.push_back(e.tables.xy[i]);
  Point2 centroid{0, 0};
  if (type == 0 && e.model.Hyperbolic) {
    centroid = engine::Centroid(e.model, points[0], points[1], points[2]);
  } else if (type == 0) {
    for (const Point2& q : points) centroid = centroid + q;
    // Type 0 in the plane is the mean of the points: (0,0), (2,0), (0,2) and (2,2) give (1,1).
    centroid = (static_cast<Real>(1) / static_cast<Real>(points.size())) * centroid;
  } else if (type == 2) {
    // Type 2 asks for the centroid of the polygon the points bound rather than the mean of the
    // vertices.
    centroid = kernel::PolygonCentroid2(points);
  }
  AddTaggedPoint(e, centroid, tag);
  if (out != nullptr) {
    // The description names the polygon centroid for type 2 and the point centroid otherwise.
    const std::int16_t word = type == 2 ? kWordPolygonCentroid : kWordPointCentroid;
    const std::array<std::int16_t, 10> items{9, ' ', '=', ' ', 5, word, '(', 2, ')', kEnd};
    e.ExpandTemplate(out, items);
  }
  return 0;
}

}  // namespace plane
