/*
 * Turns a construction step into the model's cutting plane and cuts the selected solid by it.
 * PlaneOfStep reads the plane from an equation or from point operands, SetCuttingPlane stores it
 * and can describe it, and ClassifyPoints writes each point's side, +1, -1 or 0, into
 * model.image_index, which the side tests and the section share. PlaneSection::Run needs its calls
 * in order: CheckRoom builds the edge list and refuses a cut that would not fit,
 * ReserveSectionPoints adds hidden points for every crossable edge, CutFaces places the crossings
 * it uses and splits faces, and BuildSectionFaces walks the on-plane edges into section polygons.
 * SectionArea reuses that walk to measure a section without changing any face.
 */
#include "solid/plane_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kernel/polygon_measures3.h"
#include "kernel/text_utils.h"
#include "kernel/vector3.h"
#include "solid/model_projection.h"
#include "solid/surface_sections.h"

namespace solid {

namespace {

// Returned whenever the point operands exist but PlaneThroughPoints3 or NormalizePlane3 makes no
// plane from them.
constexpr int kMsgCollinearPoints = 129;
// Side codes kept in model.image_index; CutFaces sees a crossing as a difference of 2 between two
// codes, and BuildSectionFaces overwrites a walked point's code with kAbove to mark it used.
constexpr std::int16_t kAbove = 1;
constexpr std::int16_t kBelow = -1;
constexpr std::int16_t kOnPlane = 0;
// A walked chain stops growing once it holds 24 points (the test is size > 23 before each push),
// and such a chain gives no polygon.
constexpr int kMaxSectionLinks = 23;

// Template codes and string-table words of the descriptions.
constexpr std::int16_t kThirdText = 3;
constexpr std::int16_t kWord = 5;
constexpr std::int16_t kOperandName0 = 10;
constexpr std::int16_t kWordSlice = 774;
constexpr std::int16_t kWordProject = 872;
constexpr std::int16_t kWordReflect = 225;
constexpr std::int16_t kWordPlane = 749;
constexpr std::int16_t kWordThrough = 168;
constexpr std::int16_t kWordPerpTo = 210;
constexpr std::int16_t kWordParallelTo = 209;
constexpr std::int16_t kWordFromVertex = 257;

bool IsPointIndex(const engine::FigureTables& tables, int i) { return i >= 0 && i <= tables.last_point; }

// The operand as a point index, -1 when it names no existing point.
int OperandPoint(const engine::FigureTables& tables, const kernel::ConstructionRecord& step, int k) {
  const int i = step.operands[static_cast<std::size_t>(k)];
  return i != kernel::kNoOperand && IsPointIndex(tables, i) && tables.exists[i] ? i : -1;
}

// Kinds 448 to 451 all fall through to the slice word.
std::int16_t FirstWord(int kind) {
  if (kind == 440 || kind == 441) return kWordProject;
  if (kind == 447 || kind == 452) return kWordReflect;
  return kWordSlice;
}

enum class PlaneForm { kEquation, kThreePoints, kNormal, kTwoDirections };

// Normal-form kinds (441, 450 to 452) read the flag as two parallel lines versus a point and a
// perpendicular line; the others as three points versus an equation.
PlaneForm FormOf(const kernel::ConstructionRecord& step) {
  if (IsNormalFormSliceKind(step.kind)) return step.flag ? PlaneForm::kTwoDirections : PlaneForm::kNormal;
  return step.flag ? PlaneForm::kThreePoints : PlaneForm::kEquation;
}

// The texts of a, b, c and d of an equation step. The equation fills the first two texts (the
// third lists the points acted on) as the dialog joined them, with no comma after d.
std::vector<std::string> EquationFields(const kernel::ConstructionRecord& step) {
  // Each text is cut at its first NUL or at the field width, whichever comes first; a trailing
  // comma is added when missing so the split yields d as a fourth field. Example: "1,0," and "0,2"
  // join to "1,0,0,2," and give 1, 0, 0, 2.
  std::string equation;
  for (const std::string& text : {step.text[0], step.text[1]}) {
    equation += text.substr(0, std::min(text.find('\0'), kernel::kConstructionTextFieldChars));
  }
  if (equation.empty() || equation.back() != ',') equation.push_back(',');
  return kernel::SplitCommaList(equation, 4);
}

// The plane of the step: 0 and the plane, or the failure's code.
int PlaneOfStep(engine::StepEngine& engine, const kernel::ConstructionRecord& step, kernel::PlaneRecord& plane) {
  const PlaneForm form = FormOf(step);
  if (form == PlaneForm::kEquation) {
    const std::vector<std::string> fields = EquationFields(step);
    std::array<Real, 4> value{};
    int code = 0;
    // All four fields are evaluated even after a failure, so the code of the last failing field is
    // the one returned.
    for (std::size_t k = 0; k < 4; ++k) {
      if (const int result = engine.Evaluate(fields[k], value[k]); result > 0) code = result;
    }
    if (code != 0) return code;
    plane = {value[0], value[1], value[2], value[3]};
    // A plane NormalizePlane3 refuses is reported as inconsistent data, not as collinear points.
    return kernel::NormalizePlane3(plane) ? 0 : engine::kMsgInconsistentData;
  }
  const engine::FigureTables& t = engine.tables;
  // Two directions need five points: the plane passes through operand 0 and is spanned by operand
  // 2 minus 1 and operand 4 minus 3.
  const int count = form == PlaneForm::kTwoDirections ? 5 : 3;
  std::array<int, 5> p{};
  bool missing = false;
  for (int k = 0; k < count; ++k) {
    p[static_cast<std::size_t>(k)] = OperandPoint(t, step, k);
    missing = missing || p[static_cast<std::size_t>(k)] < 0;
  }
  if (missing) return engine::kMsgCouldNotFind;
  const auto at = [&](int k) { return t.xyz[p[static_cast<std::size_t>(k)]]; };
  bool made = false;
  if (form == PlaneForm::kThreePoints) {
    made = kernel::PlaneThroughPoints3(at(0), at(1), at(2), plane);
  } else if (form == PlaneForm::kTwoDirections) {
    // Example: p0 = (0,0,0) with directions (1,0,0) and (0,1,0) gives the points (0,0,0), (1,0,0),
    // (0,1,0), the plane z = 0.
    made = kernel::PlaneThroughPoints3(at(0), at(0) + (at(2) - at(1)), at(0) + (at(4) - at(3)), plane);
  } else {
    // The normal is operand 2 minus operand 1 and the constant its dot product with operand 0, so
    // the plane passes through operand 0: p0 = (0,0,5), n = (0,0,2) give 2z = 10.
    const Point3 n = at(2) - at(1);
    kernel::PlaneRecord normal{n.x, n.y, n.z, kernel::Dot3(n, at(0))};
    made = kernel::NormalizePlane3(normal);
    if (made) plane = normal;
  }
  return made ? 0 : kMsgCollinearPoints;
}

void DescribePlane(engine::StepEngine& engine, const kernel::ConstructionRecord& step, std::string* out) {
  // The kind's verb, the points of the third text, then the word for plane; the form's own words
  // follow.
  std::vector<std::int16_t> items{kWord, FirstWord(step.kind), ' ', kThirdText, ';', ' ', kWord, kWordPlane, ' '};
  // The equation reads its four fields as the plane does, so it goes in as text.
  std::string equation;
  switch (FormOf(step)) {
    case PlaneForm::kEquation: {
      const std::vector<std::string> c = EquationFields(step);
      // Fields 1, 0, 0, 2 read "1x + 0y + 0z = 2"; the string is appended after the items'
      // expansion and before the tail's.
      equation = c[0] + "x + " + c[1] + "y + " + c[2] + "z = " + c[3];
      break;
    }
    case PlaneForm::kThreePoints: items.insert(items.end(), {kOperandName0, kOperandName0 + 1, kOperandName0 + 2}); break;
    case PlaneForm::kNormal:
      items.insert(items.end(), {kWord, kWordThrough, ' ', kOperandName0, ' ', kWord, kWordPerpTo, ' ',
                                 kOperandName0 + 1, kOperandName0 + 2});
      break;
    case PlaneForm::kTwoDirections:
      items.insert(items.end(), {kWord, kWordThrough, ' ', kOperandName0, ' ', kWord, kWordParallelTo, ' ',
                                 kOperandName0 + 1, kOperandName0 + 2, ',', kOperandName0 + 3, kOperandName0 + 4});
      break;
  }
  items.push_back(engine::kTemplateEnd);
  std::vector<std::int16_t> tail;
  // Only a projection from a vertex names operand 5; every other description ends after the plane.
  if ((step.kind == 440 || step.kind == 441) && step.operands[5] != kernel::kNoOperand) {
    tail = {';', ' ', kWord, kWordFromVertex, ' ', kOperandName0 + 5};
  }
  tail.push_back(engine::kTemplateEnd);
  // The expansion reads the operands and texts of the current step: the one described, for now.
  kernel::ConstructionRecord* const current = engine.history.current;
  // The previous current step is put back right after both expansions, so the caller's step is
  // unchanged.
  engine.history.current = const_cast<kernel::ConstructionRecord*>(&step);
  std::string after;
  engine.ExpandTemplate(out, items);
  engine.ExpandTemplate(&after, tail);
  engine.history.current = current;
  if (out != nullptr) *out += equation + after;
}

// The side codes share their slots with image_index, which the side tests below read directly.
std::int16_t& SideOf(ModelTables& model, int i) { return model.image_index[static_cast<std::size_t>(i)]; }

// One unselected or out-of-range vertex keeps the whole face out of the cut, as does a hidden face
// or a count outside 1 to capacity.
bool FaceTakesPart(const engine::FigureTables& tables, const kernel::FaceRecord& face) {
  if (!face.visible || face.count < 1 || face.count > kernel::kFaceVertexCapacity) return false;
  for (int k = 0; k < face.count; ++k) {
    const int v = face.vertices[static_cast<std::size_t>(k)];
    if (!IsPointIndex(tables, v) || !tables.selected[v]) return false;
  }
  return true;
}

// A face part being built: its vertices, or overflowing when it would pass the face's room.
struct FacePart {
  std::array<std::uint16_t, kernel::kFaceVertexCapacity> vertices{};
  int count = 0;
  bool overflow = false;
  // Once full, later vertices are dropped and only the flag remains, which makes CutFaces leave
  // the face as it was.
  void Add(int v) {
    if (count == kernel::kFaceVertexCapacity) {
      overflow = true;
      return;
    }
    vertices[static_cast<std::size_t>(count++)] = static_cast<std::uint16_t>(v);
  }
};

// A reserved point to be placed where the plane crosses an edge.
struct Crossing {
  int point = 0;
  Point3 at;
  // The common tag of the edge's two ends, or -1 when they differ.
  std::int16_t tag = -1;
};

}  // namespace

bool IsNormalFormSliceKind(int kind) { return kind == 441 || (kind >= 450 && kind <= 452); }

int SetCuttingPlane(engine::StepEngine& engine, ModelTables& model, const kernel::ConstructionRecord& step,
                    std::string* out) {
  // model.cutting_plane changes only on success; a failing step leaves the previous plane in
  // place.
  kernel::PlaneRecord plane;
  if (const int code = PlaneOfStep(engine, step, plane)) return code;
  model.cutting_plane = plane;
  if (out != nullptr) DescribePlane(engine, step, out);
  return 0;
}

void ClassifyPoints(const engine::FigureTables& tables, ModelTables& model) {
  const Real tolerance = model.model_tolerance;
  // Every index up to last_point is classified, existing or not; with tolerance t, a value in [-t,
  // t] counts as on the plane.
  for (int i = 0; i <= tables.last_point; ++i) {
    const Real v = kernel::PlaneValue3(model.cutting_plane, tables.xyz[i]);
    SideOf(model, i) = v > tolerance ? kAbove : (v < -tolerance ? kBelow : kOnPlane);
  }
}

Real FaceArea(const engine::FigureTables& tables, const kernel::FaceRecord& face) {
  // The count is clamped into 0 to capacity; fewer than three corners have no area, and the
  // polyline gets the last corner's index, n - 1.
  const int n = std::clamp<int>(face.count, 0, kernel::kFaceVertexCapacity);
  if (n < 3) return 0;
  std::array<Point3, kernel::kFaceVertexCapacity + 1> corners{};
  for (int k = 0; k < n; ++k) corners[static_cast<std::size_t>(k)] = tables.xyz[face.vertices[static_cast<std::size_t>(k)]];
  return kernel::ClosedPolyline3(corners, n - 1).area;
}

bool FaceHasPointOnSide(const engine::FigureTables& tables, const engine::SolidTables& solid,
                        const ModelTables& model, int face, int side) {
  const kernel::FaceRecord& f = solid.faces[static_cast<std::size_t>(face)];
  // A hidden face answers true without looking at its vertices.
  if (!f.visible) return true;
  const int n = std::clamp<int>(f.count, 0, kernel::kFaceVertexCapacity);
  for (int k = 0; k < n; ++k) {
    const int v = f.vertices[static_cast<std::size_t>(k)];
    // Unselected or out-of-range vertices are skipped; the product is positive only when the
    // stored code has the sign of side, so on-plane vertices never count.
    if (IsPointIndex(tables, v) && tables.selected[v] && model.image_index[v] * side > 0) return true;
  }
  return false;
}

bool CurveHasPointOnSide(const engine::FigureTables& tables, const engine::SolidTables& solid,
                         const ModelTables& model, int surface, int side) {
  const kernel::SurfaceRecord& s = solid.surfaces[static_cast<std::size_t>(surface)];
  if (!s.active) return true;
  // At most four defining points are looked at, as in ReserveSectionPoints.
  const int n = std::clamp<int>(s.point_count, 0, 4);
  for (int k = 0; k < n; ++k) {
    const int v = s.points[static_cast<std::size_t>(k)];
    if (IsPointIndex(tables, v) && tables.selected[v] && model.image_index[v] * side > 0) return true;
  }
  return false;
}

bool PointDistinctFromSelection(engine::FigureTables& tables, std::string_view text, int i) {
  // The selection is left as the text sets it. An index out of range is distinct; a point that is
  // itself selected lies at distance 0 from itself and so is reported as not distinct.
  tables.SelectPoints(text);
  if (!IsPointIndex(tables, i)) return true;
  for (int k = 0; k <= tables.last_point; ++k) {
    if (tables.selected[k] && kernel::TaxiDist3(tables.xyz[k], tables.xyz[i]) < static_cast<Real>(1e-13)) {
      return false;
    }
  }
  return true;
}

void SavePoints(const engine::FigureTables& tables, ModelTables& model) {
  for (int i = 0; i <= tables.last_point; ++i) model.images[static_cast<std::size_t>(i)] = tables.xyz[i];
}

std::uint32_t PlaneSection::Key(int a, int b) {
  // The smaller index goes in the high half so both orders give one key: Key(7, 3) = Key(3, 7) = 3
  // << 16 | 7 = 196615.
  const auto low = static_cast<std::uint32_t>(std::min(a, b));
  const auto high = static_cast<std::uint32_t>(std::max(a, b));
  return low << 16 | high;
}

int PlaneSection::BuildEdgeList() {
  // The index is rebuilt from empty after each edge list, so no key points at a stale edge; when
  // two edges join the same pair, emplace keeps the first.
  const int last = solid::BuildEdgeList(engine_.solid, model_, scratch_);
  edgeIndex_.clear();
  edgeIndex_.reserve(static_cast<std::size_t>(last + 1));
  for (int e = 0; e <= last; ++e) {
    const EdgeRecord& edge = model_.edges[static_cast<std::size_t>(e)];
    edgeIndex_.emplace(Key(edge.a, edge.b), e);
  }
  return last;
}

int PlaneSection::FindEdge(int a, int b) const {
  // Either order of the two ends finds the edge; a negative end finds none.
  if (a < 0 || b < 0) return -1;
  const auto found = edgeIndex_.find(Key(a, b));
  return found == edgeIndex_.end() ? -1 : found->second;
}

int PlaneSection::ReservedPointCount() const {
  const engine::FigureTables& t = engine_.tables;
  int count = 0;
  // One point per edge with both ends selected, plus each taking-part curved element's full
  // section_point_count; ReserveSectionPoints caps the latter at four, so this is never less than
  // it reserves.
  for (int e = 0; e <= model_.last_edge; ++e) {
    const EdgeRecord& edge = model_.edges[static_cast<std::size_t>(e)];
    if (IsPointIndex(t, edge.a) && IsPointIndex(t, edge.b) && t.selected[edge.a] && t.selected[edge.b]) ++count;
  }
  for (int s = 0; s <= engine_.solid.last_surface; ++s) {
    if (CurveTakesPart(t, engine_.solid.surfaces[static_cast<std::size_t>(s)])) {
      count += engine_.solid.surfaces[static_cast<std::size_t>(s)].section_point_count;
    }
  }
  return count;
}

int PlaneSection::CheckRoom() {
  const engine::FigureTables& t = engine_.tables;
  const engine::SolidTables& s = engine_.solid;
  // The edge list must come first, since both the point count and the trial cut read it; the trial
  // cut also rewrites every side code.
  BuildEdgeList();
  // Example with a limit of 1000: 990 points and 12 reserved give 1002, refused before anything is
  // added.
  if (t.last_point + ReservedPointCount() > engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  const CurvedRoom curved = CurvedSectionRoom(t, s);
  // Each split adds one face; the trial cut counts splits without placing or splitting anything.
  const int faces = CutFaces(true, false).splits + curved.faces;
  if (s.last_face + faces > engine::kFaceCapacity - 1) return engine::kMsgNoMoreRoom;
  if (s.last_surface + curved.surfaces > engine::kSurfaceCapacity - 1) return engine::kMsgNoMoreRoom;
  return 0;
}

void PlaneSection::ReserveSectionPoints(int labelOption) {
  engine::FigureTables& t = engine_.tables;
  const auto reserve = [&]() -> std::uint16_t {
    // Each reserved point starts at the origin and is hidden at once; CutFaces later places and
    // shows those a crossing uses. A failed add yields kNoImage.
    const int label = engine_.AddPoint3D({0, 0, 0}, 0xFFFF, -1);
    if (label < 0) return kNoImage;
    const int i = t.last_point;
    t.exists[i] = 0;
    engine::PointNameRecord& name = t.names[static_cast<std::size_t>(i)];
    // Options below 3 set the label: -1 shown with marker 2, 0 shown without marker, 1 hidden with
    // marker 2, 2 hidden without; 3 and above keep what AddPoint3D gave.
    if (labelOption < 3) {
      name.shown = labelOption <= 0 ? 1 : 0;
      name.marker = (labelOption < 0 || labelOption == 1) ? 2 : 0;
    }
    return static_cast<std::uint16_t>(i);
  };
  for (int e = 0; e <= model_.last_edge; ++e) {
    EdgeRecord& edge = model_.edges[static_cast<std::size_t>(e)];
    const bool inSolid = IsPointIndex(t, edge.a) && IsPointIndex(t, edge.b) && t.selected[edge.a] && t.selected[edge.b];
    // Edges outside the selected solid get kNoImage, which CutFaces treats as an edge left uncut.
    edge.section_point = inSolid ? reserve() : kNoImage;
  }
  for (int s = 0; s <= engine_.solid.last_surface; ++s) {
    if (!CurveTakesPart(t, engine_.solid.surfaces[static_cast<std::size_t>(s)])) continue;
    kernel::SurfaceRecord& record = engine_.solid.surfaces[static_cast<std::size_t>(s)];
    const int n = std::min<int>(record.section_point_count, 4);
    for (int k = 0; k < n; ++k) record.section_points[static_cast<std::size_t>(k)] = reserve();
  }
}

FaceCut PlaneSection::CutFaces(bool testOnly, bool reuse) {
  engine::FigureTables& t = engine_.tables;
  engine::SolidTables& solid = engine_.solid;
  // Classifies up to last_point, which Run has set back to the points from before the reservation.
  ClassifyPoints(t, model_);
  // Only a real cut clears the crossing records; a trial leaves the previous list.
  if (!testOnly) model_.side_points.clear();
  FaceCut result;
  const int lastFace = solid.last_face;
  for (int f = 0; f <= lastFace; ++f) {
    // A copy, because the face's slot is overwritten by its upper part; lastFace bounds the loop
    // so appended lower parts are not visited.
    const kernel::FaceRecord face = solid.faces[static_cast<std::size_t>(f)];
    if (!FaceTakesPart(t, face)) continue;
    FacePart above;
    FacePart below;
    int onPlane = 0;
    bool crossed = false;
    std::array<Crossing, kernel::kFaceVertexCapacity> placed{};
    int placing = 0;
    for (int k = 0; k < face.count; ++k) {
      const int v = face.vertices[static_cast<std::size_t>(k)];
      const int w = face.vertices[static_cast<std::size_t>(k + 1)];
      const int side = SideOf(model_, v);
      if (side >= 0) above.Add(v);
      if (side <= 0) below.Add(v);
      if (side == 0) ++onPlane;
      // A segment has one side, met once.
      const bool secondWay = face.count == 2 && k == 1;
      // Only an above-below pair differs by 2; a pair on one side, or with an end on the plane, is
      // passed over.
      if (side == 0 || secondWay || std::abs(side - SideOf(model_, w)) <= 1) continue;
      Point3 x;
      Real param = 0;
      if (kernel::IntersectSegmentPlane3(model_.cutting_plane, t.xyz[v], t.xyz[w], model_.model_tolerance, x,
                                         param) != kernel::kMeetsInside) {
        continue;
      }
      crossed = true;
      if (testOnly) {  // the parts are only counted
        // v stands in for the crossing point so the part sizes, and so the split count, match a
        // real cut.
        above.Add(v);
        below.Add(v);
        continue;
      }
      // FindEdge ignores direction, so both faces sharing an edge get the same reserved point,
      // each placing it at the same crossing.
      const int edge = FindEdge(v, w);
      int c = edge < 0 ? kNoImage : model_.edges[static_cast<std::size_t>(edge)].section_point;
      // With reuse, an existing point within point_tolerance of the crossing is used instead and
      // the reserved one stays hidden.
      const int near = reuse ? t.FindPoint3DNear(x, model_.point_tolerance) : -1;
      if (near >= 0) {
        c = near;
      } else if (c != kNoImage) {
        const std::int16_t tagV = t.attrs[static_cast<std::size_t>(v)].tag;
        const std::int16_t tagW = t.attrs[static_cast<std::size_t>(w)].tag;
        // Placement waits until the face's parts are known not to overflow.
        placed[static_cast<std::size_t>(placing++)] = {c, x, tagV == tagW ? tagV : static_cast<std::int16_t>(-1)};
      } else {
        continue;  // an edge of no reserved point: left uncut
      }
      model_.side_points.push_back(
          {static_cast<std::int16_t>(v), static_cast<std::int16_t>(w), static_cast<std::int16_t>(c)});
      above.Add(c);
      below.Add(c);
    }
    // A part too long for a face leaves the face as it was, its crossings unplaced.
    if (above.overflow || below.overflow) continue;
    // crossed is set even where no crossing point was found, so a face with an unreserved crossed
    // edge still counts as cut.
    result.cut = result.cut || crossed;
    const bool segment = face.count == 2;
    // A polygon splits when both parts have over two vertices and fewer than three lie on the
    // plane: a square with sides +, +, -, - gives v1 v2 c1 c2 and c1 v3 v4 c2, while a face lying
    // in the plane is not split.
    const bool split = segment ? above.count == 2 && below.count == 2
                               : above.count > 2 && below.count > 2 && onPlane < 3;
    if (split) {
      result.cut = true;
      ++result.splits;
    }
    if (testOnly) continue;
    // Faces split earlier in this call keep their splits when the room runs out.
    if (split && solid.last_face >= engine::kFaceCapacity - 1) {
      result.code = engine::kMsgNoMoreRoom;
      return result;
    }
    for (int k = 0; k < placing; ++k) {
      const Crossing& p = placed[static_cast<std::size_t>(k)];
      t.xyz[p.point] = p.at;
      t.exists[p.point] = 1;
      t.attrs[static_cast<std::size_t>(p.point)].tag = p.tag;
      // Marked on the plane so BuildSectionFaces can walk through it; classification never covered
      // the reserved indices.
      SideOf(model_, p.point) = kOnPlane;
    }
    if (!split) continue;
    // The upper part keeps slot f and the lower part is appended; both get the original's
    // visibility, colour, style and transparency after InitFaceListFrom, and each its own plane
    // from FacePlane.
    kernel::FaceRecord upper = face;
    kernel::FaceRecord lower = face;
    kernel::InitFaceListFrom(upper, above.count, above.vertices);
    kernel::InitFaceListFrom(lower, below.count, below.vertices);
    for (kernel::FaceRecord* part : {&upper, &lower}) {
      part->visible = face.visible;
      part->colour = face.colour;
      part->style = face.style;
      part->transparent = face.transparent;
    }
    solid.faces[static_cast<std::size_t>(f)] = upper;
    FacePlane(t, solid, model_, f);
    const int added = ++solid.last_face;
    solid.faces[static_cast<std::size_t>(added)] = lower;
    FacePlane(t, solid, model_, added);
  }
  return result;
}

bool PlaneSection::BuildSectionFaces(Real* area) {
  engine::FigureTables& t = engine_.tables;
  engine::SolidTables& solid = engine_.solid;
  if (area != nullptr) *area = 0;
  // The edges between points on the plane, each point's neighbours in ascending order.
  std::unordered_map<int, std::vector<int>> joined;
  for (int e = 0; e <= model_.last_edge; ++e) {
    const EdgeRecord& edge = model_.edges[static_cast<std::size_t>(e)];
    if (!IsPointIndex(t, edge.a) || !IsPointIndex(t, edge.b)) continue;
    if (SideOf(model_, edge.a) != kOnPlane || SideOf(model_, edge.b) != kOnPlane) continue;
    joined[edge.a].push_back(edge.b);
    joined[edge.b].push_back(edge.a);
  }
  for (auto& [point, neighbours] : joined) std::sort(neighbours.begin(), neighbours.end());
  // The first unused neighbour in ascending order; a walked point carries kAbove and is skipped.
  const auto next = [&](int current) {
    const auto found = joined.find(current);
    if (found == joined.end()) return -1;
    for (const int q : found->second) {
      if (SideOf(model_, q) == kOnPlane) return q;
    }
    return -1;
  };

  bool found = false;
  for (int start = 0; start <= t.last_point; ++start) {
    if (SideOf(model_, start) != kOnPlane) continue;
    // Marking the start used stops the walk from returning to it, and the walk consumes the side
    // codes. Example: points 10, 11, 12, 13 joined in a ring: from 10 the walk takes 11 (not 13),
    // then 12, then 13, and stops.
    SideOf(model_, start) = kAbove;
    std::vector<std::uint16_t> chain{static_cast<std::uint16_t>(start)};
    bool tooLong = false;
    for (int current = next(start); current >= 0; current = next(current)) {
      SideOf(model_, current) = kAbove;
      if (static_cast<int>(chain.size()) > kMaxSectionLinks) {
        tooLong = true;  // the rest of the chain is marked used, and dropped with it
        continue;
      }
      chain.push_back(static_cast<std::uint16_t>(current));
    }
    if (tooLong || chain.size() < 3) continue;
    // A chain that does not come back to its start bounds no polygon (the section stays open
    // where a face was left uncut).
    const std::vector<int>& last = joined[chain.back()];
    // In the example 13 is joined to 10, so the chain closes into a four-point polygon.
    if (!std::binary_search(last.begin(), last.end(), start)) continue;
    found = true;
    kernel::FaceRecord polygon;
    kernel::InitFaceListFrom(polygon, static_cast<int>(chain.size()), chain);
    kernel::ResetFaceStyle(polygon, 1);
    // Area mode sums the polygons and adds no face; build mode adds each with its style reset,
    // skipping it once the face table is full while still reporting found.
    if (area != nullptr) {
      *area += FaceArea(t, polygon);
    } else if (solid.last_face < engine::kFaceCapacity - 1) {
      const int added = ++solid.last_face;
      solid.faces[static_cast<std::size_t>(added)] = polygon;
      FacePlane(t, solid, model_, added);
    }
  }
  return found;
}

int PlaneSection::Run(bool reuse, int labelOption, int objectStart) {
  engine::FigureTables& t = engine_.tables;
  // Nothing to cut when there are neither faces nor curved elements.
  if (engine_.solid.last_face < 0 && engine_.solid.last_surface < 0) return engine::kMsgNothingToDo;
  if (const int code = CheckRoom()) return code;
  const std::int16_t before = t.last_point;
  ReserveSectionPoints(labelOption);
  const std::int16_t reserved = t.last_point;
  t.last_point = before;  // the sides and the coincidence search see the points there were
  const FaceCut cut = CutFaces(false, reuse);
  // Reserved points the cut did not place stay in the table, hidden.
  t.last_point = reserved;
  // A cut that ran out of face room returns before the curved elements are cut.
  if (cut.code != 0) return cut.code;
  // Curved elements are cut even when no face was; their failure is returned only after the
  // section faces are built.
  const CurvedCut curved = SectionCurvedElements(engine_, model_, objectStart);
  if (cut.cut) {
    // The section polygons follow the edges the split faces have now.
    BuildEdgeList();
    BuildSectionFaces(nullptr);
  }
  if (curved.code != 0) return curved.code;
  // A plane that meets nothing gives kMsgNothingToDo.
  return cut.cut || curved.made ? 0 : engine::kMsgNothingToDo;
}

int SectionArea(engine::StepEngine& engine, ModelTables& model, int i, int j, int k,
                std::span<const std::int16_t> list, Real& area) {
  kernel::ConstructionRecord plane;
  // A temporary step of kind 448 through points i, j and k; flag 1 selects the three-point form.
  kernel::InitConstruction(plane, 448, static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                           static_cast<std::int16_t>(k), -1, -1, -1, 0, 0, 0, 0, 0, 0);
  plane.flag = 1;
  if (const int code = SetCuttingPlane(engine, model, plane, nullptr)) return code;
  engine::FigureTables& t = engine.tables;
  // The selection is replaced by the listed points that exist and restored at the end; the side
  // codes and the cutting plane keep what the measurement set.
  const std::vector<std::uint8_t> selection = t.selected;
  std::fill(t.selected.begin(), t.selected.end(), 0);
  for (const std::int16_t p : list) {
    // Indices are kept below both 10000 and the point capacity.
    if (p >= 0 && p < 10000 && p < engine::kPointCapacity) t.selected[p] = t.exists[p];
  }
  PlaneSection section(engine, model);
  section.BuildEdgeList();
  Real sum = 0;
  int code = 0;
  // If the trial cut finds any edge crossed, the area is refused.
  if (section.CutFaces(true, false).cut) {
    code = engine::kMsgCouldNotFind;
  } else {
    ClassifyPoints(t, model);
    // The area is the sum over every closed on-plane chain; finding none fails, with area still
    // set to 0.
    if (!section.BuildSectionFaces(&sum)) code = engine::kMsgCouldNotFind;
  }
  t.selected = selection;
  area = sum;
  return code;
}

}  // namespace solid
