// Edit > Import > Attach of a circle in the hyperbolic window: a copy that would be no circle in one
// of the two models is refused before anything is made, one that is a circle in both stands in
// both, and the copy names the centre it makes in its description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace imported_attachment {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using ImportedAttachment = IsolatedFolders;

constexpr int kNone = 0xFFFF;

// A hyperbolic target showing the disk or the half-plane with A and B at the given places of the
// disk, a source window with A(0, 0), B(1, 0) and the circle about A through B, attached by its
// AB onto the target's AB: the result of Attach.
int AttachCircleOnto(PlaneWindow& target, bool halfPlane, Point2 a, Point2 b) {
  if (halfPlane) target.ToggleHalfPlane();
  for (const Point2& p : {a, b}) {
    const Point2 at = engine_test::InModel(target.model(), p);
    target.FreePoint(at.x, at.y);
  }
  plane_test::LinkedWindow source(target.OpenSourceWindow());
  if (source == nullptr) return -1;
  plane_test::FreePointIn(*source, 0, 0);
  plane_test::FreePointIn(*source, 1, 0);
  // The pen of a step made by a command: colour 0, thickness 1, style 0, each kept one less.
  EXPECT_EQ(plane_test::StepIn(*source, 91, {0, 1, kNone, kNone, 0, kNone}), 0);
  platform::ScriptedResponder script;
  script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
  const int result = source->AttachImport(false);
  EXPECT_TRUE(script.Unexpected().empty());
  return result;
}

// Attached onto A(0, 0.5) and B(0.5, 0.5) of the disk the copy touches the rim at (0, 1), the point
// the half-plane puts at infinity: there it would be a straight line. The attachment is refused,
// made in either model, and the target keeps what it had. Onto B(0.3, 0.5) the copy is a circle
// of both models and stands, with its centre, in both.
TEST_F(ImportedAttachment, ACopyThatIsNoCircleInOneModelIsRefusedAndOneThatIsStandsInBoth) {
  struct Case {
    Point2 b;
    int result;
  };
  for (const bool halfPlane : {false, true}) {
    for (const Case& c : {Case{{0.5L, 0.5L}, engine::kMsgOutOfBounds}, Case{{0.3L, 0.5L}, 0}}) {
      SCOPED_TRACE(std::string(halfPlane ? "half-plane" : "disk") + (c.result == 0 ? ", inside" : ", touching"));
      PlaneWindow target(1);
      ASSERT_EQ(AttachCircleOnto(target, halfPlane, {0, 0.5L}, c.b), c.result);
      const engine::FigureTables& t = target.tables();
      if (c.result != 0) {
        EXPECT_EQ(target.history().steps.size(), 2u);
        EXPECT_EQ(t.last_point, 1);
        EXPECT_EQ(t.last_circle, -1);
        continue;
      }
      ASSERT_EQ(t.last_circle, 0);
      const int centre = t.circles[0].centre;
      for (const char* shown : {"switched", "switched back"}) {
        SCOPED_TRACE(shown);
        target.ToggleHalfPlane();
        EXPECT_TRUE(t.circles[0].exists);
        EXPECT_TRUE(t.PointExists(centre));
      }
    }
  }
}

// The copy of the circle names the point it makes, the centre it is drawn about, before its given
// points; one of a step made before the copy named its centre keeps the description it had.
TEST_F(ImportedAttachment, TheCopyOfACircleNamesTheCentreItMakes) {
  PlaneWindow target(1);
  ASSERT_EQ(AttachCircleOnto(target, false, {0, 0.3L}, {0.3L, 0.3L}), 0);
  ASSERT_EQ(target.history().steps.back().kind, 95);
  ASSERT_EQ(target.tables().last_point, 2);
  std::vector<std::string> described = target.stepEngine.StepDescriptions();
  ASSERT_EQ(described.size(), 4u);
  EXPECT_EQ(described[3].substr(0, 15), "C = circle AB (");
  target.history().LastStep().revision = kernel::kUnrevisedStep;
  described = target.stepEngine.StepDescriptions();
  EXPECT_EQ(described[3].substr(0, 14), "AB  = circle (");
}

}  // namespace imported_attachment
