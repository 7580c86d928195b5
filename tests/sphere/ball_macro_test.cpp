// A macro of the ball re-creates each kind of step as the command makes it: built in a macro
// window on given points and applied to points of the ball, it comes out as the same command run
// directly on those points.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/step_contract.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "ball_window.h"
#include "support/isolated_folders.h"

namespace ball_macro_test {

using kernel::Point3;
using kernel::Real;
using platform::ScriptedResponder;

// The parameters of the points the macro window's clicks placed, for the same steps in the target.
std::deque<Real> clickedParameters;

int Free(sphere::TGeomSWin& w, const Point3& p) {
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = UnitOf(p);
  w.history().BeginStep(121);
  EXPECT_EQ(w.RunNewStep(), 0);
  return t.last_point;
}

std::string Name(const sphere::TGeomSWin& w, int p) {
  std::string name;
  w.tables().AppendPointName(name, p);
  return name;
}

int Step(sphere::TGeomSWin& w, int kind, std::vector<int> ops) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t i = 0; i < ops.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(ops[i]);
  return w.RunNewStep();
}

int CircleStep(sphere::TGeomSWin& w, int centre, int through) { return Step(w, 91, {centre, through, -1, 0, 0, 0}); }

// A point placed on the arc AB (kind 201) or on the circle about A through B (kind 202) by a click:
// in the macro window the click itself, at fraction u of the arc or a quarter turn round the
// circle; in the target the step the click makes, with the parameter the macro window's click gave.
int ClickOn(sphere::TGeomSWin& w, int kind, int a, int b, Real u) {
  engine::FigureTables& t = w.tables();
  if (!w.macroWindow) {
    if (clickedParameters.empty()) return 1;
    const int object = kind == 201 ? t.last_line : t.last_circle;
    kernel::ConstructionRecord& step =
        w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a),
                              static_cast<std::int16_t>(b), static_cast<std::int16_t>(object));
    // Where a click leaves it, and in the step.
    t.attrs[static_cast<std::size_t>(t.last_point + 1)].value = clickedParameters.front();
    engine::CarryParameter(step, clickedParameters.front());
    clickedParameters.pop_front();
    return w.RunNewStep();
  }
  const Point3 A = t.xyz[static_cast<std::size_t>(a)];
  const Point3 B = t.xyz[static_cast<std::size_t>(b)];
  // A quarter turn of B about A.
  const Point3 at = kind == 201 ? UnitOf(A + u * (B - A)) : kernel::Cross3(A, B) + kernel::Dot3(A, B) * A;
  const int before = t.last_point;
  if (const int e = w.PlaceClickedPoint(at)) return e;
  if (t.last_point != before + 1) return 1;
  clickedParameters.push_back(t.attrs[static_cast<std::size_t>(t.last_point)].value);
  return 0;
}

// What a comparison reads of the ball: the kinds of the steps from `from` on, and its objects.
struct Figure {
  Figure(const sphere::TGeomSWin& w, std::size_t from) {
    const auto& steps = w.history().steps;
    for (std::size_t k = from; k < steps.size(); ++k) kinds.push_back(steps[k].kind);
    const engine::FigureTables& t = w.tables();
    ends = {t.last_point, t.last_line, t.last_circle};
    for (int i = 0; i <= t.last_point; ++i) {
      exists.push_back(t.PointExists(i));
      at.push_back(t.xyz[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i <= t.last_line; ++i) exists.push_back(t.lines[static_cast<std::size_t>(i)].exists != 0);
    for (int i = 0; i <= t.last_circle; ++i) exists.push_back(t.circles[static_cast<std::size_t>(i)].exists != 0);
  }
  std::vector<int> kinds;
  std::array<int, 3> ends{};
  std::vector<bool> exists;
  std::vector<Point3> at;
};

using Build = std::function<int(sphere::TGeomSWin& w, const std::vector<int>& g)>;

struct Case {
  const char* what;
  Build build;
};

using Ball = ball_window::Ball;
using MacroWindow = ball_window::Ptr<sphere::TGeomSWin>;

class BallMacroTest : public IsolatedFolders {};

TEST_F(BallMacroTest, EachKindComesOutAsTheCommandRunDirectly) {
  const std::vector<Case> cases{
      {"136 tangent at a point of a circle",
       [](sphere::TGeomSWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         return w.NewTangentStep(w.tables().last_circle, Name(w, g[1]), 0);
       }},
      {"137 common tangents of two circles",
       [](sphere::TGeomSWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         if (const int e = CircleStep(w, g[2], g[3])) return e;
         return w.NewCommonTangentStep(w.tables().last_circle - 1, w.tables().last_circle, 0, 137);
       }},
      {"149 regular polygon on a side",
       [](sphere::TGeomSWin& w, const std::vector<int>& g) {
         std::string sides = "5";
         std::string chain = Name(w, g[0]) + Name(w, g[1]);
         return w.DoAttachRegular(sides, chain);
       }},
      {"170 polar triangle",
       [](sphere::TGeomSWin& w, const std::vector<int>& g) {
         return w.TriangleCentres(170, Name(w, g[0]) + Name(w, g[2]) + Name(w, g[3]), 0);
       }},
      {"201 point on an arc by a click",
       [](sphere::TGeomSWin& w, const std::vector<int>& g) {
         if (const int e = Step(w, 111, {g[0], g[2], -1, 0, 0, 0})) return e;
         return ClickOn(w, 201, g[0], g[2], 0.3L);
       }},
      {"202 point on a circle by a click",
       [](sphere::TGeomSWin& w, const std::vector<int>& g) {
         if (const int e = CircleStep(w, g[0], g[1])) return e;
         return ClickOn(w, 202, g[0], g[1], 0);
       }},
  };
  // The target's own figure first, so that the images stand at other indices than in the macro.
  Ball target = ball_window::NewBall("target");
  const int a = Free(*target, {0, 0, 1});
  const int b = Free(*target, {0, 1, 0.2L});
  ASSERT_EQ(Step(*target, 111, {a, b, -1, 0, 0, 0}), 0);
  ASSERT_EQ(CircleStep(*target, b, a), 0);
  MacroWindow macro(dynamic_cast<sphere::TGeomSWin*>(target->OpenMacroWindow()));
  ASSERT_NE(macro, nullptr);
  const std::vector<Point3> given{{0.8L, 0.1L, 0.5L}, {0.75L, 0.25L, 0.5L}, {0.2L, 0.7L, 0.6L}, {0.3L, 0.6L, 0.75L}};

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t base = target->history().steps.size();
    const std::uint32_t baseId = target->history().LastStepId();
    // Each case on its own: a failed one leaves the next its own target.
    [&] {
      std::vector<int> tg;
      for (const Point3& p : given) tg.push_back(Free(*target, p));
      const std::size_t from = target->history().steps.size();

      macro->ClearFigure();
      clickedParameters.clear();
      Free(*macro, {-0.6L, 0.2L, 0.7L});
      std::vector<int> mg;
      for (const Point3& p : given) mg.push_back(Free(*macro, {p.y, p.x, p.z + 0.1L}));
      const auto first = static_cast<std::int16_t>(macro->history().steps.size());
      ASSERT_EQ(c.build(*macro, mg), 0) << "in the macro window";
      const auto last = static_cast<std::int16_t>(macro->history().steps.size() - 1);
      macro->macroInputs.assign(mg.begin(), mg.end());
      macro->macroInputs.push_back(-1);
      macro->macroCaption = "macro";
      macro->SetMacroStepRange({first, last});

      std::string names;
      for (const int p : tg) names += Name(*target, p);
      ScriptedResponder script;
      script.FillAndPress("ONEINPUT", {{211, names}}, platform::IDOK);
      ASSERT_EQ(macro->ApplyCommand(false, false), 0);
      EXPECT_TRUE(script.Unexpected().empty());
      const Figure applied(*target, from);
      ASSERT_EQ(macro->UndoMacro(), 0);
      ASSERT_EQ(c.build(*target, tg), 0) << "the command itself";
      const Figure direct(*target, from);
      EXPECT_EQ(applied.kinds, direct.kinds);
      EXPECT_EQ(applied.ends, direct.ends);
      EXPECT_EQ(applied.exists, direct.exists);
      for (std::size_t i = 0; i < direct.at.size() && i < applied.at.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(applied.at[i].x), static_cast<double>(direct.at[i].x), 1e-9) << "point " << i;
        EXPECT_NEAR(static_cast<double>(applied.at[i].y), static_cast<double>(direct.at[i].y), 1e-9) << "point " << i;
        EXPECT_NEAR(static_cast<double>(applied.at[i].z), static_cast<double>(direct.at[i].z), 1e-9) << "point " << i;
      }
    }();
    macro->applyMarks.clear();
    target->DropStepsAfter(baseId);
    ASSERT_EQ(target->history().steps.size(), base);
  }
  macro->fileMsg.modified = 0;
}

}  // namespace ball_macro_test
