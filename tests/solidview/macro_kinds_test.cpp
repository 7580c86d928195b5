// Every kind of step in space, made in a macro window on its given points and applied to points of
// a target, comes out in the target as the same command run there directly on those points: the
// same points (within rounding), faces, curved elements and colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cube_window.h"
#include "engine/windows/macro_def_dlg.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "solidview/command_table.h"
#include "solidview/surface_intersection_dlg.h"

namespace macro_kinds_test {

using kernel::Point3;
using kernel::Real;
using solidview::TGeom3Win;
using Given = std::vector<int>;

constexpr int kSquareColour = 7;
constexpr int kApplyText = 211;

struct DeleteLinked {
  void operator()(plane::TMacWin* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using MacroWindow = std::unique_ptr<plane::TMacWin, DeleteLinked>;

std::string Name(const TGeom3Win& w, int i) {
  std::string name;
  w.tables().AppendPointName(name, i);
  return name;
}

std::string Names(const TGeom3Win& w, const Given& g, std::initializer_list<int> which) {
  std::string names;
  for (const int k : which) names += Name(w, g[static_cast<std::size_t>(k)]);
  return names;
}

// Point > Coordinates: a point computed from its three typed coordinates.
int TypedPoint(TGeom3Win& w, const Point3& p) {
  kernel::ConstructionRecord& step = w.history().BeginStep(422);
  std::ostringstream x, y, z;
  x.precision(21);
  y.precision(21);
  z.precision(21);
  x << p.x;
  y << p.y;
  z << p.z;
  step.text = {x.str(), y.str(), z.str()};
  return w.RunNewStep();
}

// A command whose dialog is answered with the texts.
int Dialogued(TGeom3Win& w, int command, const std::string& dialog, std::map<int, std::string> texts) {
  platform::ScriptedResponder script;
  script.FillAndPress(dialog, std::move(texts), platform::IDOK);
  const std::size_t before = w.history().steps.size();
  w.DispatchCommand(command);
  EXPECT_TRUE(script.Messages().empty()) << command;
  return w.history().steps.size() > before ? 0 : 1;
}

// The sphere about point c through point p, by the curved-elements editor.
int Sphere(TGeom3Win& w, int c, int p) { return w.NewSphereStep(Name(w, c), "", Name(w, p), false); }

int Face(TGeom3Win& w, const Given& g, std::initializer_list<int> which) {
  std::vector<std::uint16_t> vertices;
  for (const int k : which) vertices.push_back(static_cast<std::uint16_t>(g[static_cast<std::size_t>(k)]));
  return w.NewFaceStep(vertices, "", kSquareColour);
}

struct KindCase {
  const char* name;
  std::vector<Point3> given;
  std::function<int(TGeom3Win&, const Given&)> command;
};

// Two mutually touching unit spheres on each edge of a tetrahedron of edge 2.
const Real kS = 1 / std::sqrt(Real{2});
const std::vector<Point3> kTouchingSpheres{{kS, kS, kS},     {kS, -kS, -kS},     {-kS, kS, -kS},     {-kS, -kS, kS},
                                           {kS, kS, kS + 1}, {kS, -kS, -kS + 1}, {-kS, kS, -kS + 1}, {-kS, -kS, kS + 1}};

// A unit cube beside the target's, ABCD below and EFGH above, made of six faces on its corners.
const std::vector<Point3> kFacedCube{{3, 0, 0}, {4, 0, 0}, {4, 1, 0}, {3, 1, 0}, {3, 0, 1}, {4, 0, 1}, {4, 1, 1}, {3, 1, 1}};
int FacedCube(TGeom3Win& w, const Given& g) {
  for (const std::initializer_list<int> face : {std::initializer_list<int>{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                                 {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
    if (const int code = Face(w, g, face)) return code;
  }
  return 0;
}

const std::vector<KindCase>& Cases() {
  static const std::vector<KindCase> cases{
      {"parallelepiped", {{0, 0, 3}, {1, 0, 3}, {0, 1, 3}, {0.2L, 0.1L, 4}},
       [](TGeom3Win& w, const Given& g) {
         return w.NewParallelepipedStep(Name(w, g[0]), {"1", "2", "0.5"},
                                        {Names(w, g, {0, 1}), Names(w, g, {0, 2}), Names(w, g, {0, 3})});
       }},
      {"projection from a point", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1.5L}, {0.2L, 0.3L, 3}, {1, 1, 2}, {2, 0.5L, 2}},
       [](TGeom3Win& w, const Given& g) { return w.MapByVertexPlane(Names(w, g, {4, 5}), Names(w, g, {0, 1, 2}), 440, g[3]); }},
      {"dilation", {{0.5L, 0.5L, 1}, {1, 2, 3}, {-1, 0.5L, 2}},
       [](TGeom3Win& w, const Given& g) { return w.DilateStep(Names(w, g, {1, 2}), Name(w, g[0]), "2"); }},
      {"mirror in a plane through a point perpendicular to a line",
       {{0, 0, 1}, {0, 0, 0}, {1, 1, 1}, {2, 0, 1}, {0, 3, -1}},
       [](TGeom3Win& w, const Given& g) {
         return w.MapByLinePlane(Names(w, g, {3, 4}), Name(w, g[0]), Names(w, g, {1, 2}), "", false, 452, -1);
       }},
      {"dihedral polygon", {{0, 0, 1}, {1, 0, 1}, {0.3L, 1, 1.2L}},
       [](TGeom3Win& w, const Given& g) {
         std::string edges = "4";
         std::string triangle = Names(w, g, {0, 1, 2});
         std::string angle = "60";
         return w.DoHinge(edges, triangle, angle);
       }},
      {"fill colour of a curved element", {{0, 0, 0}, {0, 0, 1.5L}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Sphere(w, g[0], g[1])) return code;
         const kernel::SurfaceRecord& sphere = w.solid().surfaces[static_cast<std::size_t>(w.solid().last_surface)];
         kernel::ConstructionRecord& step = w.history().BeginStep(382);
         step.operands[0] = static_cast<std::uint16_t>(w.solid().last_surface);
         step.operands[1] = 5;
         step.operands[2] = static_cast<std::uint16_t>(sphere.code / 100);
         return std::max(w.RunNewStep(), 0);
       }},
      {"point on a circle of latitude", {{0, 0, 0}, {0, 0, 2}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Sphere(w, g[0], g[1])) return code;
         std::string centre = Name(w, g[0]);
         std::string pole = Name(w, g[1]);
         std::string latitude = "30";
         if (const int code = w.DoLatitude(centre, pole, latitude); code > 0) return code;
         const kernel::SurfaceRecord& circle = w.solid().surfaces[static_cast<std::size_t>(w.solid().last_surface)];
         kernel::ConstructionRecord& step =
             w.history().BeginStep(404, static_cast<std::int16_t>(circle.code / 100), circle.points[0],
                                   circle.points[1], circle.points[2]);
         step.text[0] = "45";
         step.parameters[0] = circle.param1;
         return std::max(w.RunNewStep(), 0);
       }},
      {"sphere meets disk", {{0, 0, 0}, {0, 0, 1}, {0.2L, 0, 0.5L}, {0.2L, 0, 1.5L}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Sphere(w, g[0], g[1])) return code;
         const int sphere = w.solid().last_surface;
         if (const int code = Dialogued(w, solidview::kCmdDisk, "DISK",
                                        {{211, Name(w, g[2])}, {212, "1.00"}, {213, Name(w, g[3])}})) {
           return code;
         }
         return w.NewSphereDiskStep(sphere, sphere + 1);
       }},
      {"Soddy spheres", kTouchingSpheres,
       [](TGeom3Win& w, const Given& g) {
         std::string names;
         for (int k = 0; k < 4; ++k) {
           if (const int code = Sphere(w, g[k], g[4 + k])) return code;
           names += (k > 0 ? "," : "") + Names(w, g, {k, 4 + k});
         }
         kernel::ConstructionRecord& step = w.history().BeginStep(427);
         for (int k = 0; k < 8; ++k) step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(g[k]);
         step.operands[8] = 10;
         step.operands[37] = 0;
         step.text[2] = names;
         // Numbered as the command numbers it: from the counter, which moves on by the spheres made.
         const std::uint16_t before = w.solid().object_counter;
         const int elements = w.solid().last_surface;
         step.operands[38] = static_cast<std::uint16_t>(before + 1);
         const int code = w.RunNewStep();
         w.solid().object_counter = static_cast<std::uint16_t>(before + w.solid().last_surface - elements);
         return std::max(code, 0);
       }},
      {"attached copy glued on a face",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3L, 0.3L, 1}, {2, 0, 0}, {4, 0, 0}, {2, 2, 0}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Face(w, g, {0, 1, 2})) return code;
         if (const int code = Face(w, g, {4, 5, 6})) return code;
         std::string vertices = Names(w, g, {0, 1, 2, 3});
         std::string match = Names(w, g, {0, 1, 2});
         std::string onto = Names(w, g, {4, 5, 6});
         return w.DoAttachCopy(vertices, match, onto, 0);
       }},
      {"sphere by radius", {{1, 2, 3}},
       [](TGeom3Win& w, const Given& g) { return w.NewSphereStep(Name(w, g[0]), "1.5", "", true); }},
      {"sphere unit", {{1, 2, 3}},
       [](TGeom3Win& w, const Given&) { return Dialogued(w, solidview::kCmdUnitSphere, "ONEINPUT", {{211, "1.25"}}); }},
      {"disk unit", {{1, 2, 3}},
       [](TGeom3Win& w, const Given&) { return Dialogued(w, solidview::kCmdUnitDisk, "ONEINPUT", {{211, "0.75"}}); }},
      {"cylinder unit", {{1, 2, 3}},
       [](TGeom3Win& w, const Given&) {
         return Dialogued(w, solidview::kCmdUnitCylinder, "CYLI", {{211, "1.00"}, {212, "2.00"}});
       }},
      {"foot on the z axis", {{1, 2, 3}},
       [](TGeom3Win& w, const Given& g) {
         std::string axis = "ZZ";
         std::string point = Name(w, g[0]);
         return w.DoAltitude3D(1, axis, point);
       }},
      {"foot on a coordinate plane", {{1, 2, 3}},
       [](TGeom3Win& w, const Given& g) {
         std::string plane = "YYY";
         std::string point = Name(w, g[0]);
         return w.DoAltitude3D(2, plane, point);
       }},
      {"rotation about the z axis", {{1, 2, 3}, {-1, 0.5L, 2}},
       [](TGeom3Win& w, const Given& g) { return w.RotateStep(Names(w, g, {0, 1}), "90", "ZZ", 1); }},
      {"mirror in a plane typed as an equation", {{1, 2, 3}, {-1, 0.5L, 2}},
       [](TGeom3Win& w, const Given& g) { return w.MapByEquation(Names(w, g, {0, 1}), "0", "0", "1", "1", 447, -1); }},
      {"section by three points discarding a side",
       {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = w.NewParallelepipedStep(Name(w, g[0]), {"1", "1", "1"},
                                                      {Names(w, g, {0, 1}), Names(w, g, {0, 2}), Names(w, g, {0, 3})})) {
           return code;
         }
         std::string solid = Name(w, g[0]);
         for (int i = w.tables().last_point - 6; i <= w.tables().last_point; ++i) solid += Name(w, i);
         return w.SliceByVertexPlane(solid, Names(w, g, {4, 5, 6}), Name(w, g[1]), true, 0);
       }},
      {"section by a point and a line discarding a side",
       {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, {1, 0, 0}, {0, 0, 0.5L}, {3, 0, 0.5L}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = w.NewParallelepipedStep(Name(w, g[0]), {"1", "1", "1"},
                                                      {Names(w, g, {0, 1}), Names(w, g, {0, 2}), Names(w, g, {0, 3})})) {
           return code;
         }
         std::string solid = Name(w, g[0]);
         for (int i = w.tables().last_point - 6; i <= w.tables().last_point; ++i) solid += Name(w, i);
         return w.SliceByLinePlane(solid, Name(w, g[4]), Names(w, g, {5, 6}), "", Name(w, g[1]), true, 0, false);
       }},
      {"face subdivision", {{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {0, 1, 1}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Face(w, g, {0, 1, 2, 3})) return code;
         return w.NewSubdivideFaceStep(w.solid().last_face, false);
       }},
      {"transparency of a curved element", {{1, 2, 3}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = w.NewSphereStep(Name(w, g[0]), "0.5", "", true)) return code;
         return w.NewOpacityStep(true, w.solid().last_surface);
       }},
      {"section through three corners of a cube made of faces, discarding the side of a corner", kFacedCube,
       [](TGeom3Win& w, const Given& g) {
         if (const int code = FacedCube(w, g)) return code;
         return w.SliceByVertexPlane(Names(w, g, {0, 1, 2, 3, 4, 5, 6, 7}), Names(w, g, {1, 3, 4}), Name(w, g[0]), true, 0);
       }},
      {"section through a corner of a cube made of faces perpendicular to an edge, discarding a side", kFacedCube,
       [](TGeom3Win& w, const Given& g) {
         if (const int code = FacedCube(w, g)) return code;
         return w.SliceByLinePlane(Names(w, g, {0, 1, 2, 3, 4, 5, 6, 7}), Name(w, g[1]), Names(w, g, {0, 1}), "",
                                   Name(w, g[0]), true, 0, false);
       }},
      {"z axis typed as the segment meeting a sphere", {{0, 0, 0.3L}, {0.6L, 0, 1.1L}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Sphere(w, g[0], g[1])) return code;
         solidview::TSegIntDlg* d = w.ShowSegmentIntersectionDialog();
         d->SetItemText(solidview::kInterSegment, "ZZ");
         d->ListSelect(solidview::kInterList, w.solid().last_surface);
         platform::ScriptedResponder script;
         script.AnswerMessage(platform::IDOK);
         return d->Mark();
       }},
      {"library n-prism about a point", {{2, 3, 1}},
       [](TGeom3Win& w, const Given& g) { return w.BuildLibraryPolyhedronEx(303, "1", 5, 2, g[0]); }},
      {"library n-antiprism about a point", {{2, 3, 1}},
       [](TGeom3Win& w, const Given& g) { return w.BuildLibraryPolyhedronEx(306, "1", 5, 2, g[0]); }},
      {"library solid about a point", {{2, 3, 1}},
       [](TGeom3Win& w, const Given& g) { return w.BuildLibraryPolyhedron(316, "1", 2, false, g[0]); }},
      {"faceted sphere", {{2, 3, 1}},
       [](TGeom3Win& w, const Given&) {
         std::string levels = "3", sectors = "4", radius = "1";
         return w.DoPolarPolyhedron(levels, sectors, radius, 1);
       }},
      {"point by coordinates", {{2, 3, 1}},
       [](TGeom3Win& w, const Given&) {
         engine::DialogTexts texts{"1", "2", "4", "", ""};
         return w.DoPointFromCoordinates3D(texts, 2);
       }},
      {"point at a latitude and longitude", {{0, 0, 0}, {0, 0, 2}, {2, 0, 0}},
       [](TGeom3Win& w, const Given& g) {
         engine::DialogTexts texts{Name(w, g[0]), Name(w, g[1]), Name(w, g[2]), "30", "60"};
         return w.DoPointAtLatLong(texts);
       }},
      {"face colour", {{0, 0, 1}, {2, 0, 1}, {1, 2, 1}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = Face(w, g, {0, 1, 2})) return code;
         const int face = w.solid().last_face;
         kernel::ConstructionRecord& step = w.history().BeginStep(381);
         step.operands[0] = static_cast<std::uint16_t>(face);
         step.operands[1] = 9;
         for (int k = 0; k < 3; ++k) step.operands[static_cast<std::size_t>(2 + k)] = static_cast<std::uint16_t>(g[k]);
         step.operands[39] = 3;
         step.text[0] = Names(w, g, {0, 1, 2});
         step.text[1] = w.RgbText(9);
         return std::max(w.RunNewStep(), 0);
       }},
  };
  return cases;
}

// What the comparison reads of a figure.
std::string FirstDifference(const TGeom3Win& a, const TGeom3Win& b) {
  std::ostringstream d;
  const engine::FigureTables& s = a.tables();
  const engine::FigureTables& t = b.tables();
  if (s.last_point != t.last_point) return "last point " + std::to_string(s.last_point) + " " + std::to_string(t.last_point);
  for (int i = 0; i <= s.last_point; ++i) {
    const Point3 &p = s.xyz[static_cast<std::size_t>(i)], &q = t.xyz[static_cast<std::size_t>(i)];
    if (s.exists[i] != t.exists[i]) return "existence of point " + std::to_string(i);
    if (s.exists[i] && kernel::Dist3(p, q) > 1e-12L) {
      d << "point " << i << " at " << p.x << "," << p.y << "," << p.z << " not " << q.x << "," << q.y << "," << q.z;
      return d.str();
    }
    // A point shows its label and marker as the step that made it shows them, however it was made.
    const engine::PointNameRecord &m = s.names[static_cast<std::size_t>(i)], &n = t.names[static_cast<std::size_t>(i)];
    if (s.exists[i] && (m.shown != n.shown || m.marker != n.marker)) {
      d << "point " << i << " label shown " << int{m.shown} << " marker " << m.marker << " not " << int{n.shown}
        << " marker " << n.marker;
      return d.str();
    }
  }
  const engine::SolidTables& f = a.solid();
  const engine::SolidTables& g = b.solid();
  if (f.last_face != g.last_face) return "last face " + std::to_string(f.last_face) + " " + std::to_string(g.last_face);
  for (int i = 0; i <= f.last_face; ++i) {
    const kernel::FaceRecord &x = f.faces[static_cast<std::size_t>(i)], &y = g.faces[static_cast<std::size_t>(i)];
    if (x.count != y.count || x.vertices != y.vertices || x.visible != y.visible || x.colour != y.colour ||
        x.transparent != y.transparent) {
      return "face " + std::to_string(i);
    }
  }
  if (f.last_surface != g.last_surface) {
    return "last curved element " + std::to_string(f.last_surface) + " " + std::to_string(g.last_surface);
  }
  for (int i = 0; i <= f.last_surface; ++i) {
    const kernel::SurfaceRecord &x = f.surfaces[static_cast<std::size_t>(i)], &y = g.surfaces[static_cast<std::size_t>(i)];
    const bool same = x.kind == y.kind && x.points == y.points && x.code == y.code && x.active == y.active &&
                      x.colour == y.colour && x.transparent == y.transparent && x.style.a == y.style.a &&
                      std::fabs(x.param0 - y.param0) < 1e-12L && std::fabs(x.param1 - y.param1) < 1e-12L;
    if (!same) {
      d << "curved element " << i << ": kind " << x.kind << " " << y.kind << ", number " << x.code / 100 << " "
        << y.code / 100 << ", points " << x.points[0] << "," << x.points[1] << " " << y.points[0] << "," << y.points[1]
        << ", colour " << x.colour << " " << y.colour << ", radius " << x.param0 << " " << y.param0;
      return d.str();
    }
  }
  if (f.object_counter != g.object_counter) {
    return "object counter " + std::to_string(f.object_counter) + " " + std::to_string(g.object_counter);
  }
  if (a.history().steps.size() != b.history().steps.size()) return "step count";
  return "";
}

class MacroKinds : public cube_window::WindowTest {
 protected:
  // The unit cube, a sphere on two of its corners and a point beside it, then the given points:
  // the objects of the macro's figure all come after objects of the target's own.
  static cube_window::Ptr Target(const std::vector<Point3>& given) {
    cube_window::Ptr w = cube_window::OpenUnitCube("target.kv3");
    EXPECT_EQ(Sphere(*w, 0, 6), 0);
    EXPECT_EQ(TypedPoint(*w, {5, 5, 5}), 0);
    for (const Point3& p : given) EXPECT_EQ(TypedPoint(*w, p), 0);
    return w;
  }

  static Given LastPoints(const TGeom3Win& w, std::size_t n) {
    Given g;
    for (std::size_t k = 0; k < n; ++k) g.push_back(w.tables().last_point + 1 - static_cast<int>(n - k));
    return g;
  }

  // Edit > Macro > Define over the steps from first to last, the first n points given.
  static void Define(plane::TMacWin& macro, int first, int last, int n) {
    std::string given;
    for (int k = 0; k < n; ++k) {
      if (k > 0) given += ",";
      macro.tables().AppendPointName(given, k);
    }
    platform::ScriptedResponder script;
    script.OnDialog("MACDEF", [&](platform::Dialog& d) {
      d.ListSelect(engine::kMacroSteps, first);
      d.PressButton(engine::kMacroStart);
      d.ListSelect(engine::kMacroSteps, last);
      d.PressButton(engine::kMacroStop);
      d.SetItemText(engine::kMacroVariables, given);
      d.SetItemText(engine::kMacroReturns, given);
      d.PressButton(platform::IDOK);
    });
    ASSERT_TRUE(macro.DispatchCommand(1121));
    ASSERT_TRUE(script.Messages().empty());
  }

  // The case run directly in one target and built in a macro window applied to another: the two
  // targets must agree. A case that fails ends here, and the next one runs.
  static void CheckKind(const KindCase& c) { CheckApplied(c, c.command, {}); }

  // The macro of the case applied to the target's given points in the order listed (all in
  // order when none is listed) must make what the direct command makes on them.
  static void CheckApplied(const KindCase& c, const std::function<int(TGeom3Win&, const Given&)>& direct_command,
                           const std::vector<int>& order) {
    const std::size_t n = c.given.size();
    cube_window::Ptr direct = Target(c.given);
    ASSERT_EQ(direct_command(*direct, LastPoints(*direct, n)), 0);

    cube_window::Ptr target = Target(c.given);
    MacroWindow macro(target->OpenMacroWindow());
    ASSERT_TRUE(macro);
    auto& m = static_cast<TGeom3Win&>(*macro);
    for (const Point3& p : c.given) ASSERT_EQ(TypedPoint(m, p), 0);
    const int first = static_cast<int>(m.history().steps.size());
    ASSERT_EQ(c.command(m, LastPoints(m, n)), 0);
    Define(*macro, first, static_cast<int>(m.history().steps.size()) - 1, static_cast<int>(n));

    std::map<int, std::string> onto;
    if (!order.empty()) {
      const Given points = LastPoints(*target, n);
      for (const int k : order) onto[kApplyText] += Name(*target, points[static_cast<std::size_t>(k)]);
    }
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", onto, platform::IDOK).AnswerMessage(platform::IDOK);
    EXPECT_EQ(macro->ApplyCommand(false, false), 0);
    EXPECT_TRUE(script.Messages().empty()) << (script.Messages().empty() ? "" : script.Messages().front());
    EXPECT_EQ(FirstDifference(*target, *direct), "");
    for (const std::string& description : target->stepEngine.StepDescriptions()) {
      EXPECT_NE(description, "impossible step");
    }
  }
};

TEST_F(MacroKinds, EachKindAppliedInSpaceMakesWhatTheCommandMakesOnTheTargetPoints) {
  for (const KindCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    CheckKind(c);
  }
}

// Where a step of the macro cannot run on the target's points, the application is refused with
// the message the command gives there, and the target is left as it was.
TEST_F(MacroKinds, AStepThatCannotRunInTheTargetRefusesTheApplicationAndChangesNothing) {
  const KindCase& soddy = *std::find_if(Cases().begin(), Cases().end(),
                                        [](const KindCase& c) { return std::string(c.name) == "Soddy spheres"; });
  // The fourth sphere no longer touches the others.
  std::vector<Point3> apart = soddy.given;
  apart[7] = apart[3] + Point3{0, 0, 0.5L};
  cube_window::Ptr direct = Target(apart);
  EXPECT_EQ(soddy.command(*direct, LastPoints(*direct, apart.size())), engine::kMsgInconsistentData);

  cube_window::Ptr target = Target(apart);
  MacroWindow macro(target->OpenMacroWindow());
  ASSERT_TRUE(macro);
  auto& m = static_cast<TGeom3Win&>(*macro);
  for (const Point3& p : soddy.given) ASSERT_EQ(TypedPoint(m, p), 0);
  const int first = static_cast<int>(m.history().steps.size());
  ASSERT_EQ(soddy.command(m, LastPoints(m, soddy.given.size())), 0);
  Define(*macro, first, static_cast<int>(m.history().steps.size()) - 1, static_cast<int>(soddy.given.size()));

  const std::size_t steps = target->history().steps.size();
  const int points = target->tables().last_point;
  const int elements = target->solid().last_surface;
  const std::uint16_t counter = target->solid().object_counter;
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {}, platform::IDOK).AnswerMessage(platform::IDOK);
  EXPECT_EQ(macro->ApplyCommand(false, false), engine::kMsgInconsistentData);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"inconsistent data"}));
  EXPECT_EQ(target->history().steps.size(), steps);
  EXPECT_EQ(target->tables().last_point, points);
  EXPECT_EQ(target->solid().last_surface, elements);
  EXPECT_EQ(target->solid().object_counter, counter);
  EXPECT_TRUE(macro->applyMarks.empty());
}

// A range in a step's text ("A-C") stands for every point it passes over: applied onto points
// whose images are not consecutive labels, each of them is moved, as typed directly.
TEST_F(MacroKinds, ARangeInAStepTextStandsForEachPointItPassesOver) {
  struct RangeCase {
    KindCase macro;
    std::vector<int> order;
    std::function<int(TGeom3Win&, const Given&)> direct;
  };
  const auto range = [](TGeom3Win& w, const Given& g, int from, int to) { return Name(w, g[from]) + "-" + Name(w, g[to]); };
  const std::vector<RangeCase> cases{
      {{"dilation of a range", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
        [range](TGeom3Win& w, const Given& g) { return w.DilateStep(range(w, g, 0, 2), Name(w, g[0]), "0.5"); }},
       {0, 2, 1},
       [](TGeom3Win& w, const Given& g) { return w.DilateStep(Names(w, g, {0, 1, 2}), Name(w, g[0]), "0.5"); }},
      {{"reflection of a range in a plane", {{1, 0, 0.5L}, {0, 1, 0.3L}, {-1, 0, 0.2L}, {0, -1, 0.4L}, {0, 0, 2}, {1, 0, 2}, {0, 1, 2}},
        [range](TGeom3Win& w, const Given& g) {
          return w.MapByVertexPlane(range(w, g, 0, 3), Names(w, g, {4, 5, 6}), 447, -1);
        }},
       {2, 1, 3, 0, 4, 5, 6},
       [](TGeom3Win& w, const Given& g) { return w.MapByVertexPlane(Names(w, g, {0, 1, 2, 3}), Names(w, g, {4, 5, 6}), 447, -1); }},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.macro.name);
    CheckApplied(c.macro, c.direct, c.order);
  }
}

// A reflection, dilation or subdivision keeps the choice of Transf > Save labels the window has
// when the step is made, whichever path made it: applied by a macro built with the other choice, an
// image or midpoint falling on a point of the target is that point, as the command typed there
// makes it.
TEST_F(MacroKinds, AnImageOrMidpointTakesTheTargetsSaveLabelsChoiceWhenTheMacroMakesIt) {
  const std::vector<KindCase> cases{
      {"a subdivision whose midpoint falls on a given point, then a sphere about that midpoint",
       {{3, 0, 1}, {5, 0, 1}, {5, 2, 1}, {3, 2, 1}, {4, 0, 1}},
       [](TGeom3Win& w, const Given& g) {
         w.history().save_labels = w.macroWindow != 0 ? 0 : 1;
         if (const int code = Face(w, g, {0, 1, 2, 3})) return code;
         if (const int code = w.NewSubdivideFaceStep(w.solid().last_face, false)) return code;
         // The polygon of the midpoints comes before the four corner triangles; its first corner
         // halves the first side.
         const int middle = w.solid().faces[static_cast<std::size_t>(w.solid().last_face - 4)].vertices[0];
         if (w.history().save_labels != 0) {
           EXPECT_EQ(middle, g[4]) << "Save labels on takes the point standing there";
         }
         return w.NewSphereStep(Name(w, middle), "", Name(w, g[2]), false);
       }},
      {"a reflection whose image falls on a given point",
       {{5, -3, 1}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}, {5, -3, -1}},
       [](TGeom3Win& w, const Given& g) {
         w.history().save_labels = w.macroWindow != 0 ? 0 : 1;
         return w.MapByVertexPlane(Name(w, g[0]), Names(w, g, {1, 2, 3}), 447, -1);
       }},
      {"a dilation whose image falls on a given point",
       {{5, -3, 1}, {5, -3, 0}, {5, -3, 2}},
       [](TGeom3Win& w, const Given& g) {
         w.history().save_labels = w.macroWindow != 0 ? 0 : 1;
         return w.DilateStep(Name(w, g[0]), Name(w, g[1]), "2");
       }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    CheckKind(c);
  }
}

// The name of the point standing at p, made there or found there.
std::string At(const TGeom3Win& w, const Point3& p) { return Name(w, w.tables().FindPoint3DNear(p, 1e-9L)); }

// A box from the first given point along the directions to the next three, 1 by the width by 2,
// as a list of its eight corners.
std::string Box(TGeom3Win& w, const Given& g, const std::string& width, int& code) {
  code = w.NewParallelepipedStep(Name(w, g[0]), {"1", width, "2"},
                                 {Names(w, g, {0, 1}), Names(w, g, {0, 2}), Names(w, g, {0, 3})});
  std::string corners = Name(w, g[0]);
  for (int i = w.tables().last_point - 6; i <= w.tables().last_point; ++i) corners += Name(w, i);
  return corners;
}

// A step whose point lands in the target on a point already there takes that point instead of
// making one, where the macro window made a new one: the steps after it still name the points
// they name in the macro window.
TEST_F(MacroKinds, AStepThatReusesATargetPointLeavesLaterStepsOnTheirPoints) {
  // The target has the unit cube, a point at (5, 5, 5) and a sphere on the cube's corners A and G.
  const std::vector<KindCase> cases{
      {"a cut whose point on an edge falls on a corner of the cube, then a dilation onto a point it made",
       {{0.5L, 0, 0}, {1.5L, 0, 0}, {0.5L, 1, 0}, {0.5L, 0, 1}, {1, -1, 3}, {1, 3, -1}, {1, 3, 3}, {1, 4, 0},
        {1, 3, 0}},
       [](TGeom3Win& w, const Given& g) {
         int code = 0;
         const std::string box = Box(w, g, "2", code);
         if (code != 0) return code;
         // The plane x = 1 meets the box's edges at (1, 0, 0), the target's B, and three points more.
         if (const int cut = w.SliceByVertexPlane(box, Names(w, g, {4, 5, 6}), Name(w, g[1]), true, 0)) return cut;
         if (const int dilated = w.DilateStep(Name(w, g[8]), Name(w, g[7]), "2")) return dilated;
         return w.NewSphereStep(At(w, {1, 0, 0}), "", At(w, {1, 2, 0}), false);
       }},
      {"a section perpendicular to a line whose points fall on two corners of the cube",
       {{0.5L, 0, 0}, {1.5L, 0, 0}, {0.5L, 1, 0}, {0.5L, 0, 1}, {1, 5, 5}, {0, 5, 5}, {2, 5, 5}},
       [](TGeom3Win& w, const Given& g) {
         int code = 0;
         const std::string box = Box(w, g, "1", code);
         if (code != 0) return code;
         // The plane x = 1 meets the box at the target's B and C, (1, 1, 2) and (1, 0, 2).
         if (const int cut = w.SliceByLinePlane(box, Name(w, g[4]), Names(w, g, {5, 6}), "", "", false, 0, false)) {
           return cut;
         }
         if (const int sphere = w.NewSphereStep(At(w, {1, 1, 0}), "", At(w, {1, 0, 2}), false)) return sphere;
         return w.NewSphereStep(At(w, {1, 0, 0}), "", At(w, {1, 1, 2}), false);
       }},
      {"an attached copy's fourth corner on a corner of the cube",
       {{3, 3, 0}, {4, 3, 0}, {3, 4, 0}, {3.5L, 3.5L, 2}, {0.5L, 0.5L, -1}, {1.5L, 0.5L, -1}, {0.5L, 1.5L, -1}},
       [](TGeom3Win& w, const Given& g) {
         std::string vertices = Names(w, g, {0, 1, 2, 3});
         std::string match = Names(w, g, {0, 1, 2});
         std::string onto = Names(w, g, {4, 5, 6});
         if (const int code = w.DoAttachCopy(vertices, match, onto, 0)) return code;
         // The copy of the fourth corner stands at (1, 1, 1), made there or found there.
         return w.NewSphereStep(Name(w, w.tables().FindPoint3DNear({1, 1, 1}, 1e-9L)), "", Name(w, g[4]), false);
       }},
      {"a dilation's image on a corner of the cube", {{0, 0, -1}, {0, 0, -0.5L}},
       [](TGeom3Win& w, const Given& g) {
         if (const int code = w.DilateStep(Name(w, g[1]), Name(w, g[0]), "2")) return code;
         // The image stands at the origin, made there or found there.
         return w.NewSphereStep(Name(w, w.tables().FindPoint3DNear({0, 0, 0}, 1e-9L)), "", Name(w, g[1]), false);
       }},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    CheckKind(c);
  }
}

}  // namespace macro_kinds_test

