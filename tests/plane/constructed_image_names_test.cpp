// The empty slot a transformation keeps for an image its construction makes a point already there
// (the centre of a turn, a point on the axis of a reflection or on the circle of inversion, A of a
// translation along AB) holds the name it shows, so that the points named after it are named alike
// by the window that made the figure and by one that opened its file while the step could not run.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "kernel/construction_record.h"
#include "kernel/step_revisions.h"
#include "plane/transform_images.h"
#include "plane_window.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace constructed_image_names {

using kernel::Point2;
using plane_test::PlaneWindow;

using ConstructedImageNames = IsolatedFolders;

constexpr int kNone = 0xFFFF;

enum class Window { kPlane, kDisk, kHalfPlane };

const char* WindowName(Window window) {
  return window == Window::kPlane ? "plane" : window == Window::kDisk ? "disk" : "half-plane";
}

// A window of the kind, in the half-plane when asked.
void Show(PlaneWindow& w, Window window) {
  if (window == Window::kHalfPlane) w.ToggleHalfPlane();
}

std::string Label(PlaneWindow& w, int p) {
  std::string name;
  w.tables().GetPointName(p, name);
  return name;
}

std::vector<std::string> Labels(PlaneWindow& w) {
  std::vector<std::string> labels;
  for (int i = 0; i <= w.tables().last_point; ++i) labels.push_back(Label(w, i));
  return labels;
}

// A point given in the disk's coordinates, placed where the window's model has it.
int Place(PlaneWindow& w, Point2 at) {
  const Point2 p = engine_test::InModel(w.model(), at);
  return w.FreePoint(p.x, p.y);
}

constexpr kernel::StepRevision kBefore =
    static_cast<kernel::StepRevision>(kernel::RevisionOf(kernel::kRevisionImagesByConstructionHoldTheirNames) - 1);

// The last step made again as a step of the revision: its first run, which records where it ends,
// under that revision.
void MadeAt(PlaneWindow& w, kernel::StepRevision revision) {
  if (revision == kernel::kCurrentStepRevision) return;
  kernel::ConstructionRecord& step = w.history().StepAt(w.history().steps.size() - 1);
  step.revision = revision;
  step.extra_words.fill(kernel::kNoOperand);
  w.stepEngine.ReplayConstruction(true);
}

// A(-0.4, 0), B(0.4, 0), C(-0.1, -0.2), D(0.2, 0.2), and E where the segments AB and CD meet.
struct Figure {
  int a = -1, b = -1, c = -1, d = -1, e = -1;
};

Figure Make(PlaneWindow& w) {
  Figure f;
  f.a = Place(w, {-0.4L, 0});
  f.b = Place(w, {0.4L, 0});
  f.c = Place(w, {-0.1L, -0.2L});
  f.d = Place(w, {0.2L, 0.2L});
  EXPECT_EQ(w.Step(111, {f.a, f.b, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(111, {f.c, f.d, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(103, {f.a, f.b, f.c, f.d, 0, 1}), 0);
  f.e = w.tables().last_point;
  return f;
}

// Each transformation of A to E whose construction makes the image of one chosen point that
// point: the slot kept for that image shows its name and holds it (no later point takes it); a
// step of the revision before showed it only.
TEST_F(ConstructedImageNames, TheSlotOfAnImageByConstructionHoldsItsName) {
  struct Case {
    const char* what;
    std::function<int(PlaneWindow&, const Figure&)> make;
    // The chosen point whose image its construction makes a point there, and the name its slot shows.
    int source;
    const char* shown;
  };
  const Case cases[] = {
      {"a turn about E", [](PlaneWindow& w, const Figure& f) { return w.Step(146, {f.e}, {"90", "1", "A-E"}); }, 4,
       "E'"},
      {"a reflection in AB", [](PlaneWindow& w, const Figure& f) { return w.Step(147, {f.a, f.b}, {"", "A-E"}); }, 0,
       "A'"},
      {"a translation along AB",
       [](PlaneWindow& w, const Figure& f) { return w.Step(145, {f.a, f.b, kNone}, {"1", "A-E"}); }, 0, "A'"},
      {"an inversion in the circle about E through C",
       [](PlaneWindow& w, const Figure&) { return w.InvertStep("EC", "A-D"); }, 2, "C'"},
  };
  for (const Window window : {Window::kPlane, Window::kDisk, Window::kHalfPlane}) {
    for (const Case& c : cases) {
      for (const kernel::StepRevision revision : {kernel::kCurrentStepRevision, kBefore}) {
        SCOPED_TRACE(std::string(WindowName(window)) + ", " + c.what +
                     (revision == kBefore ? ", the revision before" : ""));
        PlaneWindow w(window == Window::kPlane ? 0 : 1);
        Show(w, window);
        const Figure f = Make(w);
        const int before = w.tables().last_point;
        ASSERT_EQ(c.make(w, f), 0);
        MadeAt(w, revision);
        const engine::FigureTables& t = w.tables();
        EXPECT_EQ(w.transformImages.image_of[static_cast<std::size_t>(c.source)],
                  c.source == f.a && std::string(c.what).find("translation") != std::string::npos ? f.b : c.source);
        // The chosen points from A on each take a slot, in order.
        const int slot = before + 1 + (c.source - f.a);
        ASSERT_FALSE(t.PointExists(slot));
        EXPECT_EQ(Label(w, slot), c.shown);
        const int label = t.names[static_cast<std::size_t>(slot)].label;
        EXPECT_EQ(t.label_map[static_cast<std::size_t>(label)] == slot, revision == kernel::kCurrentStepRevision);
        w.fileMsg.modified = 0;
      }
    }
  }
}

// The turn of A to E about E, then E taken away by a drag of D (CD no longer meets AB), so that
// the turn cannot run; the figure saved and opened in a second window. A translation of C and E
// along AB, made in both, names the image of E alike: E' is the turn's, shown by its empty slot.
// A figure whose turn is of the revision before opens with the names it was saved with.
TEST_F(ConstructedImageNames, AWindowThatOpensTheFigureNamesTheImagesAfterATurnThatCannotRunAlike) {
  for (const Window window : {Window::kPlane, Window::kDisk, Window::kHalfPlane}) {
    for (const kernel::StepRevision revision : {kernel::kCurrentStepRevision, kBefore}) {
      SCOPED_TRACE(std::string(WindowName(window)) + (revision == kBefore ? ", the revision before" : ""));
      PlaneWindow made(window == Window::kPlane ? 0 : 1);
      Show(made, window);
      const Figure f = Make(made);
      ASSERT_EQ(made.Step(146, {f.e}, {"180", "1", "A-E"}), 0);
      MadeAt(made, revision);
      plane_test::DragPoint(made, f.d, engine_test::InModel(made.model(), {0.2L, -0.2L}));
      ASSERT_FALSE(made.tables().PointExists(f.e));
      if (revision == kBefore) {
        // Made on in the window of the figure, then saved: it opens as it was.
        ASSERT_EQ(made.Step(145, {f.a, f.b, kNone}, {"1", "CE"}), 0);
      }
      const std::string file = (folder_ / (window == Window::kPlane ? "turn.kv2" : "turn.kvh")).string();
      ASSERT_TRUE(plane_test::SaveFigureTo(made, file));
      PlaneWindow opened(window == Window::kPlane ? 0 : 1);
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
      Show(opened, window);
      if (revision == kernel::kCurrentStepRevision) {
        for (PlaneWindow* w : {&made, &opened}) ASSERT_EQ(w->Step(145, {f.a, f.b, kNone}, {"1", "CE"}), 0);
        EXPECT_EQ(Label(made, made.tables().last_point), "E_0");
      }
      EXPECT_EQ(Labels(opened), Labels(made));
      // E back: both windows still agree.
      for (PlaneWindow* w : {&made, &opened}) plane_test::DragPoint(*w, f.d, engine_test::InModel(w->model(), {0.2L, 0.2L}));
      ASSERT_TRUE(made.tables().PointExists(f.e));
      EXPECT_EQ(Labels(opened), Labels(made));
      made.fileMsg.modified = 0;
      opened.fileMsg.modified = 0;
    }
  }
}

}  // namespace constructed_image_names
