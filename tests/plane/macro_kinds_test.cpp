// A macro re-creates each kind of step as the command makes it: the construction built in a macro
// window on given points and applied to points of a target comes out as the same command run
// directly on those points, in the plane, the disk and the half-plane; an applied step that
// cannot run in the target refuses the application with its message.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "kernel/vector2.h"
#include "plane/mac_win.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"

namespace macro_kinds_test {

using kernel::Point2;
using kernel::Real;
using plane_test::FreePointIn;
using plane_test::PlaneWindow;
using plane_test::StepIn;
using platform::ScriptedResponder;

constexpr int kOfferHalfPlane = 909;
constexpr int kSegment = 111;
constexpr int kCircle = 91;

enum Model { kPlane = 1, kDisk = 2, kHalfPlane = 4, kAll = 7, kHyperbolic = 6 };

// A construction on the given points g of a window, made by its commands: 0 or the message.
using Build = std::function<int(plane::TGeomEWin& w, const std::vector<int>& g)>;

// The parameters of the points the macro window's clicks placed, for the same steps in the target.
std::deque<Real> clickedParameters;

std::string Name(const plane::TGeomEWin& w, int p) {
  std::string name;
  w.tables().AppendPointName(name, p);
  return name;
}

int CircleStep(plane::TGeomEWin& w, int centre, int through) {
  return StepIn(w, kCircle, {centre, through, -1, 0, 0, 0});
}

int SegmentStep(plane::TGeomEWin& w, int a, int b) { return StepIn(w, kSegment, {a, b, -1, 0, 0, 0}); }

struct Case {
  const char* what;
  int models;
  std::vector<Point2> given;  // in the target; the macro's are moved off these
  Build build;
  bool saveLabelsOff = false;  // Transf > Save labels off in both windows
};

// The given points for most cases: inside the disk and above the half-plane's boundary.
const std::vector<Point2> kQuad{{-0.3L, 0.4L}, {-0.2L, 0.42L}, {0.3L, 0.45L}, {0.32L, 0.56L}};

class MacroKindsTest : public IsolatedFolders {
 protected:
  static std::unique_ptr<PlaneWindow> Window(Model model) {
    auto w = std::make_unique<PlaneWindow>(model == kPlane ? 0 : 1);
    if (model == kHalfPlane) {
      EXPECT_TRUE(w->DispatchCommand(kOfferHalfPlane));
    }
    return w;
  }
  // A few points, a segment and a circle, so that the images stand at other indices than in the
  // macro window.
  static void TargetFigure(plane::TGeomEWin& w) {
    const int a = FreePointIn(w, -0.6L, 0.15L);
    const int b = FreePointIn(w, -0.5L, 0.8L);
    EXPECT_EQ(SegmentStep(w, a, b), 0);
    EXPECT_EQ(CircleStep(w, a, b), 0);
  }

  // What a comparison reads of the target: the kinds of the steps after its own figure, and its
  // objects.
  struct Result {
    explicit Result(const plane::TGeomEWin& w, std::size_t from) {
      const auto& steps = w.history().steps;
      for (std::size_t k = from; k < steps.size(); ++k) kinds.push_back(steps[k].kind);
      const engine::FigureTables& t = w.tables();
      ends = {t.last_point, t.last_line, t.last_circle, t.last_hypercycle, t.last_horocycle};
      for (int i = 0; i <= t.last_point; ++i) {
        exists.push_back(t.PointExists(i));
        at.push_back(t.xy[i]);
      }
      for (int i = 0; i <= t.last_line; ++i) exists.push_back(t.lines[i].exists != 0);
      for (int i = 0; i <= t.last_circle; ++i) {
        exists.push_back(t.circles[i].exists != 0);
        radii.push_back(t.circle_radius[i]);
      }
    }
    std::vector<int> kinds;
    std::array<int, 5> ends{};
    std::vector<bool> exists;
    std::vector<Point2> at;
    std::vector<Real> radii;
  };

  static void ExpectSame(const Result& applied, const Result& direct) {
    EXPECT_EQ(applied.kinds, direct.kinds);
    EXPECT_EQ(applied.ends, direct.ends);
    EXPECT_EQ(applied.exists, direct.exists);
    if (applied.at.size() != direct.at.size() || applied.radii.size() != direct.radii.size()) return;
    for (std::size_t i = 0; i < direct.at.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(applied.at[i].x), static_cast<double>(direct.at[i].x), 1e-9) << "point " << i;
      EXPECT_NEAR(static_cast<double>(applied.at[i].y), static_cast<double>(direct.at[i].y), 1e-9) << "point " << i;
    }
    for (std::size_t i = 0; i < direct.radii.size(); ++i) {
      EXPECT_NEAR(static_cast<double>(applied.radii[i]), static_cast<double>(direct.radii[i]), 1e-9) << "circle " << i;
    }
  }

  void CheckCase(const Case& c, PlaneWindow& target, plane::TGeomEWin& macro) {
    // The target's given points for this case, after its own figure.
    std::vector<int> given;
    for (const Point2& p : c.given) given.push_back(FreePointIn(target, p.x, p.y));
    const std::size_t from = target.history().steps.size();

    macro.ClearFigure();
    clickedParameters.clear();
    for (const Point2 p : {Point2{0.7L, 0.2L}, Point2{0.6L, 0.7L}, Point2{-0.7L, 0.6L}}) FreePointIn(macro, p.x, p.y);
    std::vector<int> mg;
    for (const Point2& p : c.given) mg.push_back(FreePointIn(macro, 0.92L * p.x + 0.03L, 0.9L * p.y + 0.05L));
    const auto first = static_cast<std::int16_t>(macro.history().steps.size());
    ASSERT_EQ(c.build(macro, mg), 0) << "in the macro window";
    const auto last = static_cast<std::int16_t>(macro.history().steps.size() - 1);
    macro.macroInputs.assign(mg.begin(), mg.end());
    macro.macroInputs.push_back(-1);
    macro.macroCaption = "macro";
    macro.SetMacroStepRange({first, last});

    // An applied step takes the target's choice, as a command run there does.
    target.history().save_labels = c.saveLabelsOff ? 0 : 1;
    std::string names;
    for (const int p : given) names += Name(target, p);
    ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, names}}, platform::IDOK);
    ASSERT_EQ(macro.ApplyCommand(false, false), 0);
    EXPECT_TRUE(script.Unexpected().empty());
    const Result applied(target, from);
    ASSERT_EQ(macro.UndoMacro(), 0);

    ASSERT_EQ(c.build(target, given), 0) << "the command itself";
    ExpectSame(applied, Result(target, from));
    target.history().save_labels = 1;
  }

  // Each case built in the macro window (three points before the given ones that are not given),
  // applied to the target's given points and taken back, then the same commands run directly in
  // the target and taken back: the two must agree.
  void CheckAll(const std::vector<Case>& cases, Model model) {
    auto target = Window(model);
    TargetFigure(*target);
    plane_test::LinkedWindow macro(target->OpenMacroWindow());
    ASSERT_NE(macro, nullptr);
    for (const Case& c : cases) {
      if ((c.models & model) == 0) continue;
      SCOPED_TRACE(std::string(c.what) + (model == kPlane ? " (plane)" : model == kDisk ? " (disk)" : " (half-plane)"));
      const std::size_t base = target->history().steps.size();
      const std::uint32_t baseId = target->history().LastStepId();
      CheckCase(c, *target, *macro);
      // The target goes back to its own figure for the next case.
      target->DropStepsAfter(baseId);
      macro->applyMarks.clear();
      ASSERT_EQ(target->history().steps.size(), base);
    }
    macro->fileMsg.modified = 0;
    target->fileMsg.modified = 0;
  }
};

// A point placed on an object by a click. In the macro window a click at fraction u along the
// segment or circle (in the Euclidean plane, where the place is plain to compute), or else the step
// with its parameter waiting in the next point's attributes, as a figure from an older file has
// it; in the target the step the click makes, with the parameter the macro window's point has.
int PlaceOn(plane::TGeomEWin& w, int kind, std::vector<int> ops, Real u) {
  engine::FigureTables& t = w.tables();
  if (!w.macroWindow) {
    if (clickedParameters.empty()) return 1;
    kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
    // Where a click leaves it, and in the step.
    t.attrs[t.last_point + 1].value = clickedParameters.front();
    engine::CarryParameter(step, clickedParameters.front());
    clickedParameters.pop_front();
    return w.RunNewStep();
  }
  const int before = t.last_point;
  if (!w.model().Hyperbolic && (kind == 201 || kind == 202)) {
    const Point2 a = t.xy[ops[0]];
    const Point2 b = t.xy[ops[1]];
    const Point2 at = kind == 201 ? a + u * (b - a) : a + Point2{a.y - b.y, b.x - a.x};
    if (const int e = w.PointOnObjectAtMouse(at)) return e;
  } else {
    t.attrs[t.last_point + 1].value = u;
    if (const int e = StepIn(w, kind, ops)) return e;
  }
  if (t.last_point != before + 1) return 1;
  clickedParameters.push_back(t.attrs[t.last_point].value);
  return 0;
}

int CommonPerpendicular(plane::TGeomEWin& w, const std::vector<int>& g) {
  if (const int e = SegmentStep(w, g[0], g[1])) return e;
  if (const int e = SegmentStep(w, g[2], g[3])) return e;
  std::string first = Name(w, g[0]) + Name(w, g[1]);
  std::string second = Name(w, g[2]) + Name(w, g[3]);
  return w.DoCommonPerpendicular(first, second);
}

TEST_F(MacroKindsTest, EachKindComesOutAsTheCommandRunDirectly) {
  const std::vector<Case> cases{
      {"136 tangent at a point of a circle", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         return w.NewTangentStep(w.tables().last_circle, Name(w, g[1]), 0);
       }},
      {"137 common tangents of two circles", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         if (const int e = CircleStep(w, g[2], g[3])) return e;
         return w.NewCommonTangentStep(w.tables().last_circle - 1, w.tables().last_circle, 0, 137);
       }},
      {"95 arc by centre, start and third point", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         kernel::ConstructionRecord& s = w.history().BeginStep(95, g[0], g[1], g[2]);
         s.parameters[0] = 120;
         return w.RunNewStep();
       }},
      {"118 arc orthogonal to a circle", kPlane,
       {{0, 0}, {2, 0}, {0.3L, 0.5L}, {-0.4L, 0.6L}},
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         return w.NewOrthogonalArcStep(w.tables().last_circle, Name(w, g[2]) + Name(w, g[3]));
       }},
      {"119 hyperbolic parallel", kHyperbolic, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = SegmentStep(w, g[0], g[1])) return e;
         std::string line = Name(w, g[0]) + Name(w, g[1]);
         std::string point = Name(w, g[2]);
         return w.DoParallelNonEuclidean(line, point);
       }},
      {"204 point on a polygon", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         std::string vertices = Name(w, g[0]) + Name(w, g[1]) + Name(w, g[3]) + Name(w, g[2]);
         std::string parameter = "1.3";
         return w.DoPointOnPolygon(vertices, parameter, 2);
       }},
      {"106 point in a triangle", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         std::string points = Name(w, g[0]) + Name(w, g[2]) + Name(w, g[3]);
         std::string s = "0.2";
         std::string t = "0.3";
         std::string unused;
         return w.DoRelativePoint(2, points, s, t, unused);
       }},
      {"149 regular polygon on a side no line joins", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         std::string sides = "5";
         std::string chain = Name(w, g[0]) + Name(w, g[1]);
         return w.DoAttachRegular(sides, chain);
       }},
      {"201 point on a segment by a click", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = SegmentStep(w, g[0], g[1])) return e;
         return PlaceOn(w, 201, {g[0], g[1], w.tables().last_line}, 0.3L);
       }},
      {"202 point on a circle by a click", kAll, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         return PlaceOn(w, 202, {g[0], g[1], w.tables().last_circle}, 0.25L);
       }},
      // Two of the circles about a triangle's vertices that touch each other, and a common tangent
      // of the two: they touch in every model and however the macro window's points are moved.
      {"127 Soddy circles of two circles and a line", kAll,
       {{-0.3L, 0.3L}, {0.2L, 0.25L}, {-0.05L, 0.6L}},
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = StepIn(w, 133, {g[0], g[1], g[2], -1, 0, 0, 0})) return e;
         const int first = w.tables().last_circle - 2;
         if (const int e = w.NewCommonTangentStep(first, first + 1, 0, 137)) return e;
         const kernel::IndexList& tangent = w.tables().lines[w.tables().last_line].points;
         return w.NewSoddyLineStep(first, first + 1, Name(w, tangent.entries[0]) + Name(w, tangent.entries[1]));
       }},
      {"139 common perpendicular of two lines", kPlane | kDisk,
       {{-0.5L, 0.3L}, {-0.4L, 0.6L}, {0.4L, 0.3L}, {0.5L, 0.6L}}, CommonPerpendicular},
      // Lines of the half-plane that stay apart: two small half-circles.
      {"139 common perpendicular of two lines", kHalfPlane,
       {{-0.6L, 0.2L}, {-0.4L, 0.2L}, {0.4L, 0.2L}, {0.6L, 0.2L}}, CommonPerpendicular},
      {"177 horocycle meets hypercycle, 207 and 209 points on them", kHyperbolic,
       {{-0.6L, 0.5L}, {0.6L, 0.5L}, {0, 0.2L}, {0.1L, 0.1L}, {0.1L, 0.35L}},
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = SegmentStep(w, g[0], g[1])) return e;
         std::string line = Name(w, g[0]) + Name(w, g[1]);
         std::string point = Name(w, g[2]);
         // A hypercycle through D first, so that the curves met have other indices.
         std::string other = Name(w, g[3]);
         if (const int e = w.DoEquidistantCurve(line, other)) return e;
         if (const int e = w.DoEquidistantCurve(line, point)) return e;
         if (const int e = StepIn(w, 116, {g[3], g[4], -1, 0, 0, 0})) return e;
         line = Name(w, g[4]) + Name(w, g[3]);
         point = Name(w, g[4]);
         if (const int e = w.DoHorocycleThrough(line, point)) return e;
         const engine::FigureTables& t = w.tables();
         if (const int e = w.NewHypercycleHorocycleIntersection(t.last_horocycle, t.last_hypercycle)) return e;
         if (const int e = PlaceOn(w, 207, {t.last_hypercycle}, 0.3L)) return e;
         return PlaceOn(w, 209, {t.last_horocycle}, 0.6L);
       }},
      {"210, 211 tangents from a point to a conic; its centre", kPlane,
       {{-0.3L, 0.4L}, {0.3L, 0.4L}, {0, 0.7L}, {0, 0.1L}, {0.25L, 0.6L}, {0, 0.9L}},
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         if (const int e = StepIn(w, 210, {5, 0, g[5], g[0], g[1], g[2], g[3], g[4], 0, 0, 0})) return e;
         return w.NewConicFeatureStepFromPoints(0, 1, 0, std::array<int, 5>{g[0], g[1], g[2], g[3], g[4]});
       }},
      {"212 asymptotes of a hyperbola by its foci", kPlane, kQuad,
       [](plane::TGeomEWin& w, const std::vector<int>& g) { return w.NewAsymptotesStep(g[0], g[2], -1, 0, "2"); }},
      // With "Save labels" off the copy's points stay points of their own, and the copy of the
      // side carried onto the link a segment joins is left out, as the command leaves it out.
      {"155 attached copy onto a link a segment joins", kAll,
       {{-0.3L, 0.4L}, {-0.2L, 0.42L}, {-0.25L, 0.5L}, {0.3L, 0.45L}, {0.32L, 0.56L}},
       [](plane::TGeomEWin& w, const std::vector<int>& g) {
         w.history().save_labels = 0;
         if (const int e = SegmentStep(w, g[0], g[1])) return e;
         if (const int e = SegmentStep(w, g[3], g[4])) return e;
         std::string figure = Name(w, g[0]) + Name(w, g[1]) + Name(w, g[2]);
         std::string chain = Name(w, g[3]) + Name(w, g[4]);
         return w.DoAttachFigure(figure, chain, nullptr, 1);
       },
       true},
  };
  for (const Model model : {kPlane, kDisk, kHalfPlane}) CheckAll(cases, model);
}

}  // namespace macro_kinds_test
