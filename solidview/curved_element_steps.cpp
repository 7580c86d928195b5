// The curved elements in the construction dialogs of the windows in space: the lists of spheres
// and circles, and the steps built from the rows chosen in them. Each builder checks the room its
// step needs before it builds it; a step that fails is not kept, gives back its points and takes
// back the curved-element numbers it took.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/random.h"
#include "kernel/vector3.h"
#include "platform/dialog.h"
#include "solidview/geom_q_win.h"

namespace solidview {

namespace {

constexpr int kTangentConeKind = 310;
constexpr int kCommonConeKind = 311;
constexpr int kParallelepipedKind = 312;
constexpr int kSphereSphereKind = 375;
constexpr int kSphereCylinderKind = 376;
constexpr int kSphereDiskKind = 388;
constexpr int kPointOnCircleKind = 404;
constexpr int kSoddySpheresKind = 427;

// Only list modes 2 (circles) and 3 (spheres) are handled here; other modes go straight to
// ElementTexts.
constexpr int kCircleModes = 2;
constexpr int kSphereMode = 3;
constexpr int kPlaneCircleMode = 0;
// A point farther from a sphere's centre than this share beyond its radius lies outside it.
constexpr kernel::Real kOutsideShare = static_cast<kernel::Real>(1e-9);

constexpr int kMsgMakeSelection = 15;
constexpr int kMsgOutOfLabels = 116;
constexpr int kMsgTooManyLines = 117;

// The pending step's operand 38 receives the first curved-element number the step will use.
constexpr std::size_t kNumberOperand = 38;
constexpr std::size_t kSoddyCountOperand = 8;
constexpr std::size_t kSoddyDrawnOperand = 37;
// Room a Soddy step reserves: 10 points and 2 curved elements, checked before the step is begun.
constexpr int kSoddyPoints = 10;
constexpr int kSoddySpheres = 2;
// Room a parallelepiped step reserves: 7 points and 6 faces.
constexpr int kParallelepipedPoints = 7;
constexpr int kParallelepipedFaces = 6;
constexpr int kFaceColourRole = 11;
// Length of the random offset JitterDirection adds before normalising.
constexpr kernel::Real kJitter = static_cast<kernel::Real>(0.05);

std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

// Disks, latitude circles and great circles make up the circle list; great-circle arcs are left
// out of it.
bool ListsCircle(const kernel::SurfaceRecord& r) {
  return r.kind == kernel::kSurfaceDisk || r.kind == kernel::kSurfaceLatitudeCircle ||
         r.kind == kernel::kSurfaceGreatCircle;
}

// Arcs count as great circles here, so a point-on-circle step refuses them along with whole great
// circles.
bool IsGreatCircle(const kernel::SurfaceRecord& r) {
  return r.kind == kernel::kSurfaceGreatCircle || r.kind == kernel::kSurfaceGreatCircleArc ||
         r.kind == kernel::kSurfaceGreatCircleArc2;
}

// Curved element i when it exists, else null.
const kernel::SurfaceRecord* Element(const engine::SolidTables& s, int i) {
  // Both last_surface and the vector's size are checked, so a last_surface beyond the table yields
  // null rather than an access out of range.
  if (i < 0 || i > s.last_surface || i >= static_cast<int>(s.surfaces.size())) return nullptr;
  const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(i)];
  return r.active != 0 ? &r : nullptr;
}

const kernel::SurfaceRecord* SphereElement(const engine::SolidTables& s, int i) {
  const kernel::SurfaceRecord* r = Element(s, i);
  return r != nullptr && r->kind == kernel::kSurfaceSphere ? r : nullptr;
}

// The element of a row of the last list shown; -1 for a row it did not have.
int RowElement(const std::vector<int>& map, int row) {
  // The maps hold the element numbers of the rows as CurvedElementLines last built them. A list
  // changed since may map a row to another element, which the kind checks in the builders then
  // refuse.
  return row >= 0 && row < static_cast<int>(map.size()) ? map[static_cast<std::size_t>(row)] : -1;
}

std::string Names(const engine::FigureTables& t, std::initializer_list<int> points) {
  std::string text;
  for (const int p : points) t.AppendPointName(text, p);
  return text;
}

// The step begun last runs numbered by the next curved-element number; the counter keeps as many
// numbers as the step made elements. The executor's result.
int RunNumberedStep(TGeomQWin& w) {
  // Example: counter 7, last_surface 10 before, a step that adds 2 elements: operand 38 gets 8 and
  // the counter ends at 9. A positive code leaves the counter at 7. The max keeps a step that
  // removed elements from lowering the counter.
  std::uint16_t& counter = w.solid().object_counter;
  const std::uint16_t before = counter;
  const int elements = w.solid().last_surface;
  w.history().pending()->operands[kNumberOperand] = Op(before + 1);
  const int code = w.RunNewStep();
  if (code <= 0) counter = static_cast<std::uint16_t>(before + std::max(0, w.solid().last_surface - elements));
  return code;
}

// Both tests count from the highest index in use: the n new points or elements must keep it within
// the table's limit.
bool PointsFit(const engine::FigureTables& t, int n) { return t.last_point + n <= engine::kLastPointLimit; }
bool ElementsFit(const engine::SolidTables& s, int n) { return s.last_surface + n <= engine::kSurfaceCapacity - 1; }

// A cylinder, cone or disk named by its first two points and its first measure: "(AB;0.5)".
std::string AxisAndRadiusText(const TGeomQWin& w, const kernel::SurfaceRecord& e) {
  // The whole text is cut to the field size, so a long name or number can lose the closing
  // parenthesis.
  return ("(" + Names(w.tables(), {e.points[0], e.points[1]}) + ";" + w.FormatNumber(e.param0) + ")")
      .substr(0, kernel::kConstructionTextFieldChars);
}

// A step where a sphere meets another element: its message shown, or the dialogs' lists refilled.
int ReportMeetStep(TGeomQWin& w, int code) {
  // A code of 0 or below counts as success, as it does for RunNumberedStep.
  if (code > 0) w.Msg(code);
  else w.RefreshDialogLists();
  return code;
}

}  // namespace

// --- Lists -------------------------------------------------------------------------------------

std::vector<std::string> TGeomQWin::CurvedElementLines(int mode) {
  // Plane circles win: when mode 0 has lines they are returned, and the sphere and circle maps
  // keep whatever they held before. The builders check last_circle for this case.
  if (mode != kCircleModes && mode != kSphereMode) return ElementTexts(mode);
  // A window that draws plane circles lists them, and its dialogs make plane steps of them.
  std::vector<std::string> lines = ElementTexts(kPlaneCircleMode);
  if (!lines.empty()) return lines;
  std::vector<int>& map = mode == kSphereMode ? sphereListMap : circleListMap;
  map = ListedCurvedElements(mode);
  // Each line is pushed in map order, so row k describes element map[k].
  for (const int j : map) lines.push_back(DescribeSurface(j));
  return lines;
}

std::vector<int> TGeomQWin::ListedCurvedElements(int mode) const {
  std::vector<int> listed;
  const engine::SolidTables& s = solid();
  // Only active elements are listed, in rising element order.
  for (int j = 0; j <= s.last_surface; ++j) {
    const kernel::SurfaceRecord* r = Element(s, j);
    if (r == nullptr) continue;
    if (mode == kSphereMode ? r->kind != kernel::kSurfaceSphere : !ListsCircle(*r)) continue;
    listed.push_back(j);
  }
  return listed;
}

bool TGeomQWin::ListsAnyCircle() const {
  return !ElementTexts(kPlaneCircleMode).empty() || !ListedCurvedElements(kCircleModes).empty();
}

// Appends to out without clearing it, at most n matches in rising order. Returns true only when
// all n were found. An n of 0 returns true with nothing added.
bool TGeomQWin::FindSurfacesOfKind(int n, int kind, std::vector<int>& out) const {
  const engine::SolidTables& s = solid();
  for (int j = 0; j <= s.last_surface && n > 0; ++j) {
    const kernel::SurfaceRecord* r = Element(s, j);
    if (r == nullptr || r->kind != kind) continue;
    out.push_back(j);
    --n;
  }
  return n == 0;
}

// --- Tangent cones ------------------------------------------------------------------------------

std::string TGeomQWin::TangentPointOffer(int row, int kind) const {
  const engine::FigureTables& t = tables();
  // Modes below the sphere mode keep the plane behaviour.
  if (kind < kSphereMode) return plane::TGeom11Win::TangentPointOffer(row, kind);
  std::string name;
  // Plane circles stand in the list instead of spheres: the newest point, as before.
  if (t.last_circle >= 0) {
    AppendPointName(name, t.last_point);
    return name;
  }
  // The radius is the distance from the centre, points[0], to points[1].
  const kernel::SurfaceRecord* r = SphereElement(solid(), RowElement(sphereListMap, row));
  if (r == nullptr || !t.PointExists(r->points[0]) || !t.PointExists(r->points[1])) return name;
  const kernel::Point3& centre = t.xyz[static_cast<std::size_t>(r->points[0])];
  const kernel::Real radius = kernel::Dist3(centre, t.xyz[static_cast<std::size_t>(r->points[1])]);
  // Searches from the newest point down and offers the first one outside the sphere by more than
  // the share. Example: radius 2 needs a distance above 2.000000002. The result is empty when no
  // sphere is chosen or no point lies outside.
  for (int p = t.last_point; p >= 0 && name.empty(); --p) {
    if (t.PointExists(p) && kernel::Dist3(centre, t.xyz[static_cast<std::size_t>(p)]) > radius * (1 + kOutsideShare)) {
      AppendPointName(name, p);
    }
  }
  return name;
}

int TGeomQWin::NewTangentStep(int row, std::string pointText, int mode) {
  if (mode < kSphereMode) return TGeom10Win::NewTangentStep(row, std::move(pointText), mode);
  if (tables().last_circle >= 0) return TGeom10Win::NewTangentStep(row, std::move(pointText), kPlaneCircleMode);
  const engine::FigureTables& t = tables();
  const int sphere = RowElement(sphereListMap, row);
  const kernel::SurfaceRecord* r = SphereElement(solid(), sphere);
  const int p = FindPointByName(pointText);
  int code = 0;
  // Each later test overwrites the code, so a missing row or a missing sphere or point is reported
  // in preference to lack of room.
  if (!PointsFit(t, 2)) code = kMsgOutOfLabels;
  if (!ElementsFit(solid(), 1)) code = kMsgTooManyLines;
  if (row < 0) {
    code = kMsgMakeSelection;
  } else if (r == nullptr || p < 0 || !t.PointExists(p)) {
    code = engine::kMsgCouldNotFind;
  }
  if (code == 0) {
    // Reached only with code 0, which requires r to be non-null.
    kernel::ConstructionRecord& step =
        history().BeginStep(kTangentConeKind, r->points[0], r->points[1], static_cast<std::int16_t>(p));
    step.parameters[0] = r->param1;
    code = RunNumberedStep(*this);
    if (code <= 0) {
      UpdateProjection(-1);
      RefreshDialogLists();
    }
  }
  if (code > 0) Msg(code);
  return code;
}

int TGeomQWin::NewCommonTangentStep(int row1, int row2, int flag, int kind) {
  if (kind != kCommonConeKind) return TGeom10Win::NewCommonTangentStep(row1, row2, flag, kind);
  const int sphere1 = RowElement(sphereListMap, row1);
  const int sphere2 = RowElement(sphereListMap, row2);
  const kernel::SurfaceRecord* a = SphereElement(solid(), sphere1);
  const kernel::SurfaceRecord* b = SphereElement(solid(), sphere2);
  int code = 0;
  // An else-if chain: the first failing test is reported. Two rows naming the same sphere give
  // nothing to do. The sphere1 >= 0 guard keeps two unknown rows from counting as the same sphere.
  if (row1 < 0 || row2 < 0) {
    code = kMsgMakeSelection;
  } else if (sphere1 >= 0 && sphere1 == sphere2) {
    code = engine::kMsgNothingToDo;
  } else if (!PointsFit(tables(), 4)) {
    code = kMsgOutOfLabels;
  } else if (!ElementsFit(solid(), 2)) {
    code = kMsgTooManyLines;
  } else if (a == nullptr || b == nullptr) {
    code = engine::kMsgCouldNotFind;
  }
  if (code == 0) {
    kernel::ConstructionRecord& step =
        history().BeginStep(kCommonConeKind, a->points[0], a->points[1], b->points[0], b->points[1]);
    step.flag = static_cast<std::uint8_t>(flag);
    code = RunNumberedStep(*this);
    if (code <= 0) {
      UpdateProjection(-1);
      RefreshDialogLists();
    }
  }
  if (code > 0) Msg(code);
  return code;
}

// --- Soddy spheres and points on circles --------------------------------------------------------

int TGeomQWin::ElementHook373(std::span<const int> rows) {
  // Room is checked before any row is looked up, so a full table is reported even when rows are
  // wrong. The caller receives the code and shows it.
  if (rows.size() != 4) return engine::kMsgInconsistentData;
  if (!PointsFit(tables(), kSoddyPoints) || !ElementsFit(solid(), kSoddySpheres)) return engine::kMsgNoMoreRoom;
  std::array<const kernel::SurfaceRecord*, 4> spheres{};
  for (std::size_t i = 0; i < 4; ++i) {
    spheres[i] = SphereElement(solid(), RowElement(sphereListMap, rows[i]));
    if (spheres[i] == nullptr) return engine::kMsgCouldNotFind;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kSoddySpheresKind);
  std::string names;
  for (std::size_t i = 0; i < 4; ++i) {
    // Operands 0 to 3 take the four centres and 4 to 7 the four second points. The text lists the
    // pairs comma-separated, for example "AB,CD,EF,GH".
    step.operands[i] = Op(spheres[i]->points[0]);
    step.operands[4 + i] = Op(spheres[i]->points[1]);
    if (i > 0) names += ",";
    names += Names(tables(), {spheres[i]->points[0], spheres[i]->points[1]});
  }
  step.operands[kSoddyCountOperand] = Op(kSoddyPoints);
  step.operands[kSoddyDrawnOperand] = 0;
  step.text[2] = names.substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunNumberedStep(*this);
  // Only a positive code is passed on; 0 or below returns 0.
  if (code > 0) return code;
  UpdateProjection(-1);
  RefreshDialogLists();
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

int TGeomQWin::ElementHook377(int row, std::string text) {
  int code = 0;
  const kernel::SurfaceRecord* circle = Element(solid(), RowElement(circleListMap, row));
  // Only room for one point is checked; no new curved element is reserved.
  if (!PointsFit(tables(), 1)) code = kMsgOutOfLabels;
  if (row < 0) {
    code = kMsgMakeSelection;
  } else if (circle == nullptr || !ListsCircle(*circle)) {
    code = engine::kMsgCouldNotFind;
  } else if (IsGreatCircle(*circle)) {
    code = engine::kMsgInconsistentData;
  }
  if (code == 0) {
    kernel::ConstructionRecord& step = history().BeginStep(kPointOnCircleKind, static_cast<std::int16_t>(circle->code / 100),
                                                           circle->points[0], circle->points[1], circle->points[2]);
    step.text[0] = text.substr(0, kernel::kConstructionTextFieldChars);
    step.parameters[0] = circle->param1;
    // Run without RunNumberedStep, so no curved-element number is set or counted.
    code = RunNewStep();
    if (code <= 0) {
      // The projection is updated for the newly made point, the last in the table.
      UpdateProjection(tables().last_point);
      wing.pictureValid = 0;
      Invalidate(false);
    }
  }
  if (code > 0) Msg(code);
  return code;
}

// --- Where a sphere meets another element -------------------------------------------------------

int TGeomQWin::NewSphereSphereStep(int sphere1, int sphere2) {
  // These builders take element numbers directly, not list rows. A missing or wrong-kind element
  // is reported before lack of room.
  const kernel::SurfaceRecord* a = SphereElement(solid(), sphere1);
  const kernel::SurfaceRecord* b = SphereElement(solid(), sphere2);
  int code = 0;
  if (a == nullptr || b == nullptr) {
    code = engine::kMsgCouldNotFind;
  } else if (!PointsFit(tables(), 2) || !ElementsFit(solid(), 1)) {
    code = engine::kMsgNoMoreRoom;
  } else {
    kernel::ConstructionRecord& step =
        history().BeginStep(kSphereSphereKind, a->points[0], a->points[1], b->points[0], b->points[1]);
    step.text[0] = Names(tables(), {a->points[0], a->points[1]});
    step.text[1] = Names(tables(), {b->points[0], b->points[1]});
    code = RunNumberedStep(*this);
  }
  return ReportMeetStep(*this, code);
}

int TGeomQWin::NewSphereCylinderStep(int sphere, int cylinder) {
  const kernel::SurfaceRecord* s = SphereElement(solid(), sphere);
  const kernel::SurfaceRecord* c = Element(solid(), cylinder);
  int code = 0;
  // Accepted only when the second element's kind number is no higher than the cone kind.
  if (s == nullptr || c == nullptr || c->kind > kernel::kSurfaceCone) {
    code = engine::kMsgCouldNotFind;
  } else if (!PointsFit(tables(), 1) || !ElementsFit(solid(), 1)) {
    code = engine::kMsgNoMoreRoom;
  } else {
    kernel::ConstructionRecord& step = history().BeginStep(kSphereCylinderKind, s->points[0], s->points[1],
                                                           c->points[0], c->points[1], c->points[2], c->points[3]);
    step.operands[6] = Op(c->kind);
    step.operands[7] = Op(s->code / 100);
    step.operands[8] = Op(c->code / 100);
    step.text[0] = Names(tables(), {s->points[0], s->points[1]});
    step.text[1] = AxisAndRadiusText(*this, *c);
    code = RunNumberedStep(*this);
  }
  return ReportMeetStep(*this, code);
}

int TGeomQWin::NewSphereDiskStep(int sphere, int disk) {
  const kernel::SurfaceRecord* s = SphereElement(solid(), sphere);
  const kernel::SurfaceRecord* d = Element(solid(), disk);
  int code = 0;
  // The second element must be exactly a disk. Three points of room are reserved, and the disk's
  // kind goes into operand 5.
  if (s == nullptr || d == nullptr || d->kind != kernel::kSurfaceDisk) {
    code = engine::kMsgCouldNotFind;
  } else if (!PointsFit(tables(), 3) || !ElementsFit(solid(), 1)) {
    code = engine::kMsgNoMoreRoom;
  } else {
    kernel::ConstructionRecord& step = history().BeginStep(kSphereDiskKind, s->points[0], s->points[1],
                                                           d->points[0], d->points[1], d->points[2], d->kind);
    step.parameters[0] = s->param1;
    step.operands[6] = Op(s->code / 100);
    step.operands[7] = Op(d->code / 100);
    step.text[0] = Names(tables(), {s->points[0], s->points[1]});
    step.text[1] = AxisAndRadiusText(*this, *d);
    code = RunNumberedStep(*this);
  }
  return ReportMeetStep(*this, code);
}

// --- The parallelepiped -------------------------------------------------------------------------

int TGeomQWin::NewParallelepipedStep(const std::string& corner, const std::array<std::string, 3>& factors,
                                     const std::array<std::string, 3>& vectors) {
  const engine::FigureTables& t = tables();
  const int origin = FindPointByName(corner);
  if (origin < 0 || !t.PointExists(origin)) return engine::kMsgCouldNotFind;
  std::array<std::uint16_t, 6> ends{};
  for (std::size_t k = 0; k < 3; ++k) {
    std::string text = vectors[k];
    std::array<std::uint16_t, 4> parsed{};
    // Example: "AB" parses to {A, B, group end} with last index 2. A single point, three points or
    // an empty text fails the test below.
    const int last = t.ParsePointList(text, parsed, 3);
    // Two points and the end of their group, nothing after them.
    if (last != 2 || parsed[0] == engine::kGroupEnd || parsed[1] == engine::kGroupEnd ||
        parsed[2] != engine::kGroupEnd) {
      return engine::kMsgCouldNotFind;
    }
    ends[2 * k] = parsed[0];
    ends[2 * k + 1] = parsed[1];
  }
  // All texts are checked and room is counted before the step is begun, so a refusal leaves the
  // history untouched.
  if (!PointsFit(t, kParallelepipedPoints) ||
      solid().last_face + kParallelepipedFaces > engine::kFaceCapacity - 1) {
    return engine::kMsgNoMoreRoom;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kParallelepipedKind);
  step.operands[0] = Op(origin);
  for (std::size_t k = 0; k < ends.size(); ++k) step.operands[1 + k] = ends[k];
  // Operand 7 takes colour role 11 of the pre-window settings; operands 1 to 6 hold the three
  // vectors' point pairs.
  step.operands[7] = preWin.roles[kFaceColourRole];
  for (std::size_t k = 0; k < 3; ++k) step.text[k] = factors[k].substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunNewStep();
  if (code <= 0) RefreshFaceDialog();
  // The code is returned for the caller to show; 0 or below becomes 0.
  return code > 0 ? code : 0;
}

// --- Unit rotations -----------------------------------------------------------------------------

void TGeomQWin::JitterDirection(kernel::Point3& v) {
  // phi runs from -π/2 to π/2 and lambda from 0 to 2π. Together they make a unit offset of
  // latitude phi and longitude lambda, scaled by 0.05. For a unit v, the direction turns by at
  // most about 0.05 radians before it is normalised again.
  const kernel::Real phi = (kernel::Pi / 2) * (2 * kernel::RandomBetween(0, 1) - 1);
  const kernel::Real lambda = kernel::TwoPi * kernel::RandomBetween(0, 1);
  v = v + kJitter * kernel::Point3{std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
  kernel::Normalize3(v);
}

}  // namespace solidview
