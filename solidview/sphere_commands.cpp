// The sphere commands of the window in space: a point by latitude and longitude, a meridian, a
// circle of latitude and a great circle in dialogs that stay open on the first sphere; the
// circumspheres and inspheres of the tetrahedra of a typed list; the two spheres that touch a cone
// and a plane cutting it.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/solid_tables.h"
#include "engine/typed_values.h"
#include "kernel/cone_spheres3.h"
#include "kernel/face_surface_records.h"
#include "kernel/vector3.h"
#include "platform/modal_responder.h"
#include "shell/generic_dialogs.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kCircumsphereKind = 363;
constexpr int kInsphereKind = 366;
constexpr int kDandelinKind = 353;
constexpr int kCircumsphereCaption = 723;
constexpr int kInsphereCaption = 724;
constexpr int kMakeAListPrompt = 105;
// The list is asked in at most 39 characters and read into at most 99 entries.
constexpr int kListBuffer = 40;
constexpr int kListEntries = 99;
constexpr int kDandelinChars = 40;
// A circumsphere keeps room for two points, an insphere makes five; one sphere each.
constexpr int kCircumspherePoints = 2;
constexpr int kInspherePoints = 5;
constexpr int kDandelinPoints = 4;
constexpr int kDandelinSpheres = 2;
constexpr int kPlanePoints = 3;
// The points among which the Dandelin dialog looks for a plane that cuts the cone.
constexpr std::size_t kOfferedPlanePoints = 24;
// Points closer than this share of the first two points' distance to the line or plane of those
// before them are taken to lie on it.
constexpr kernel::Real kFlatShare = static_cast<kernel::Real>(1e-9);

std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

struct SphereDialogSpec {
  const char* resource;
  int actionKind;
  int undoKind;
};

// The dialogs in the order of TGeomRWin::SphereDialog.
constexpr std::array<SphereDialogSpec, 4> kSphereDialogs{{
    {"LATLONG", 47, 370},
    {"MERI", 45, 358},
    {"LATI", 46, 357},
    {"GREAT", 44, 359},
}};

// The first curved element of the kind that is not hidden, or null.
const kernel::SurfaceRecord* FirstOfKind(const engine::SolidTables& s, int kind) {
  for (int j = 0; j <= s.last_surface; ++j) {
    const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(j)];
    if (r.active != 0 && r.kind == kind) return &r;
  }
  return nullptr;
}

// The groups of a parsed point list (each ended by the group marker), in order.
std::vector<std::vector<std::uint16_t>> Groups(const std::vector<std::uint16_t>& entries, int last) {
  std::vector<std::vector<std::uint16_t>> groups(1);
  for (int k = 0; k <= last; ++k) {
    const std::uint16_t e = entries[static_cast<std::size_t>(k)];
    if (e == engine::kGroupEnd) {
      if (!groups.back().empty()) groups.emplace_back();
    } else {
      groups.back().push_back(e);
    }
  }
  if (groups.back().empty()) groups.pop_back();
  return groups;
}

// The first four points of the figure, in order, that bound a tetrahedron (no three on a line,
// not all four in a plane), run together; empty when it has none.
std::string FirstTetrahedron(const engine::FigureTables& t) {
  std::vector<int> chosen;
  kernel::Real scale = 0;
  for (int i = 0; i <= t.last_point && chosen.size() < 4; ++i) {
    if (!t.PointExists(i)) continue;
    const kernel::Point3& p = t.xyz[static_cast<std::size_t>(i)];
    const auto at = [&](std::size_t k) { return t.xyz[static_cast<std::size_t>(chosen[k])]; };
    bool takes = true;
    switch (chosen.size()) {
      case 0: break;
      case 1: scale = kernel::Dist3(at(0), p); takes = scale > 0; break;
      case 2: takes = kernel::Dist3(kernel::Cross3(at(1) - at(0), p - at(0)), {}) > kFlatShare * scale * scale; break;
      default: {
        const kernel::Real volume = kernel::Dot3(kernel::Cross3(at(1) - at(0), at(2) - at(0)), p - at(0));
        takes = std::fabs(volume) > kFlatShare * scale * scale * scale;
      }
    }
    if (takes) chosen.push_back(i);
  }
  std::string names;
  if (chosen.size() == 4) {
    for (const int i : chosen) t.AppendPointName(names, i);
  }
  return names;
}

// The names of the first three points, in order, whose plane cuts the cone of base centre m, apex
// v and base radius r where a sphere inside the cone touches it; empty when none does.
std::string DandelinPlane(const engine::FigureTables& t, int m, int v, kernel::Real r) {
  std::vector<int> points;
  for (int i = 0; i <= t.last_point && points.size() < kOfferedPlanePoints; ++i) {
    if (t.PointExists(i)) points.push_back(i);
  }
  if (!t.PointExists(m) || !t.PointExists(v)) return {};
  const auto at = [&](int i) { return t.xyz[static_cast<std::size_t>(i)]; };
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      for (std::size_t k = j + 1; k < points.size(); ++k) {
        kernel::DandelinSphere3 found;
        if (kernel::SolveDandelinSphere(at(m), at(v), r, at(points[i]), at(points[j]), at(points[k]), false, found) != 0) {
          continue;
        }
        std::string names;
        for (const int p : {points[i], points[j], points[k]}) t.AppendPointName(names, p);
        return names;
      }
    }
  }
  return {};
}

// The list of tetrahedra asked under the caption, the first tetrahedron of the figure proposed;
// false when the figure has fewer than four points or the dialog was cancelled.
bool AskTetrahedraList(TGeomRWin& w, int caption, std::string& list) {
  if (w.tables().last_point < 3) return false;
  list = FirstTetrahedron(w.tables());
  return w.AskValue(caption, kMakeAListPrompt, list, kListBuffer) == platform::IDOK;
}

}  // namespace

// --- The dialogs that stay open --------------------------------------------------------------

engine::TDoUndoDlg* TGeomRWin::ShowSphereDialog(SphereDialog which) {
  const auto k = static_cast<std::size_t>(which);
  std::unique_ptr<engine::TDoUndoDlg>& dialog = sphereDialogs_[k];
  if (!dialog) {
    const engine::FigureTables& t = tables();
    // The centre and the pole of the first sphere, else the last point and the one before it.
    int centre = t.last_point;
    int pole = t.last_point - 1;
    if (const kernel::SurfaceRecord* sphere = FirstOfKind(solid(), kernel::kSurfaceSphere)) {
      centre = sphere->points[0];
      pole = sphere->points[1];
    }
    std::string c, n, zero;
    t.GetPointName(centre, c);
    t.GetPointName(pole, n);
    t.GetPointName(0, zero);
    engine::DialogTexts texts;
    switch (which) {
      case SphereDialog::kLatLong: texts = {c, n, zero, "45.0", "30.0"}; break;
      case SphereDialog::kMeridian: texts = {c, n, zero, "30.0", ""}; break;
      case SphereDialog::kLatitude: texts = {c, n, "45.0", "", ""}; break;
      default: {
        // A great circle: the centre and two points on the sphere are the last three points.
        std::string last, second, third;
        t.GetPointName(t.last_point, last);
        t.GetPointName(t.last_point - 1, second);
        t.GetPointName(t.last_point - 2, third);
        texts = {last, second, third, "", ""};
        break;
      }
    }
    const SphereDialogSpec& spec = kSphereDialogs[k];
    dialog = std::make_unique<engine::TDoUndoDlg>(this, spec.resource, spec.actionKind, spec.undoKind,
                                                  engine::kDoUndoTextLimit, texts);
  }
  dialog->Show();
  return dialog.get();
}

// --- Spheres of tetrahedra ---------------------------------------------------------------------

void TGeomRWin::CmCircumsphere() {
  std::string list;
  if (AskTetrahedraList(*this, kCircumsphereCaption, list)) SpheresOfTetrahedra(list, false);
}

void TGeomRWin::CmInsphere() {
  std::string list;
  if (AskTetrahedraList(*this, kInsphereCaption, list)) SpheresOfTetrahedra(list, true);
}

void TGeomRWin::SpheresOfTetrahedra(std::string list, bool inscribed) {
  engine::FigureTables& t = tables();
  std::vector<std::uint16_t> entries(kListEntries + 1, engine::kGroupEnd);
  const int last = t.ParsePointList(list, entries, kListEntries);
  if (last < 3) {
    Msg(engine::kMsgCannotUnderstand);
    return;
  }
  const int points = inscribed ? kInspherePoints : kCircumspherePoints;
  bool made = false;
  bool tried = false;
  for (const std::vector<std::uint16_t>& group : Groups(entries, last)) {
    if (group.size() != 4 || !t.AllPointsExist(4, group)) continue;
    tried = true;
    if (t.last_point + points > engine::kLastPointLimit || solid().last_surface + 1 > engine::kSurfaceCapacity - 1) {
      Msg(engine::kMsgNoMoreRoom);
      break;
    }
    kernel::ConstructionRecord& step = history().BeginStep(inscribed ? kInsphereKind : kCircumsphereKind);
    for (std::size_t k = 0; k < 4; ++k) step.operands[k] = group[k];
    if (const int code = RunCurvedElementStep(); code > 0) {
      Msg(code);
      break;
    }
    made = true;
    if (!inscribed) RecomputeMeasurements(t.last_point);
  }
  // A list without a single group of four existing points is not understood.
  if (!tried) Msg(engine::kMsgCannotUnderstand);
  if (inscribed && made) RecomputeMeasurements(-1);
}

// --- The spheres of a cone cut by a plane --------------------------------------------------------

void TGeomRWin::CmDandelin() {
  const engine::FigureTables& t = tables();
  if (t.last_point + kDandelinPoints > engine::kLastPointLimit ||
      solid().last_surface + kDandelinSpheres > engine::kSurfaceCapacity - 1) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }
  // The first cone and a plane of three points that cuts it where a sphere touches both; the
  // fields stay empty for what the figure does not have.
  std::string plane, vertex, radius, centre;
  if (const kernel::SurfaceRecord* cone = FirstOfKind(solid(), kernel::kSurfaceCone)) {
    t.GetPointName(cone->points[0], centre);
    t.GetPointName(cone->points[1], vertex);
    radius = FormatNumber(cone->param0, false);
    plane = DandelinPlane(t, cone->points[0], cone->points[1], cone->param0);
  }
  std::uint8_t below = 0;
  shell::TGenBoolDlg dialog(this, "DANDELIN", &below, nullptr, kDandelinChars, &plane, &vertex, &radius, &centre);
  if (dialog.Execute() != platform::IDOK) return;

  const int m = FindPointByName(centre);
  const int v = FindPointByName(vertex);
  std::array<std::uint16_t, kPlanePoints + 1> through{};
  const int last = tables().ParsePointList(plane, through, kPlanePoints);
  if (last < kPlanePoints - 1 || !tables().AllPointsExist(kPlanePoints, through)) {
    Msg(engine::kMsgCouldNotFind);
    return;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {radius})) {
    Msg(code);
    return;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kDandelinKind);
  step.operands[0] = Op(m);
  step.operands[1] = Op(v);
  for (std::size_t k = 0; k < kPlanePoints; ++k) step.operands[2 + k] = through[k];
  step.flag = below;
  step.text[0] = radius.substr(0, kernel::kConstructionTextFieldChars);
  if (const int code = RunCurvedElementStep(kDandelinSpheres); code > 0) {
    Msg(code);
    return;
  }
  RecomputeMeasurements(-1);
}

}  // namespace solidview
