// Undo gives back everything a step changed beside its record (the fills of a transformation's
// images and its undo mark), Redo makes it again on the points as they stand, and a drag between
// them is no step: each sequence with Undo and Redo ends in the figure a fresh window makes from
// the net commands, points, labels, fills, marks and step texts alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/fill_trace_records.h"
#include "kernel/labels.h"
#include "kernel/line_circle_records.h"
#include "kernel/random.h"
#include "plane/drag_repaint_window.h"
#include "plane/fill_dlg.h"
#include "plane/object_dialogs.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "tests/support/point_drags.h"

namespace {
namespace undo_gives_back {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using UndoGivesBack = IsolatedFolders;

constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
constexpr int kCmdHalfPlane = 909;
constexpr int kCmdCircumcircle = 761;
constexpr int kCmdExcircle = 769;
constexpr int kCmdIncircle = 762;
constexpr int kCmdSwapLabels = 1112;
constexpr int kCmdRandomTriangle = 712;
constexpr int kSwapButton = 91;

using Action = std::function<void(PlaneWindow&)>;

// The window a sequence runs in: the Euclidean plane, or the hyperbolic plane shown in the disk or
// the upper half-plane.
enum Model { kEuclidean, kDisk, kHalfPlane };

// Six points A..F inside the unit disk, the triangle ABC, the segment DE, the circle about F
// through D, and the fills of ABC and of DEF.
void SmallFigure(PlaneWindow& w) {
  const Real xy[][2] = {{-0.5L, -0.3L}, {0.4L, -0.35L}, {0.05L, 0.5L}, {0.3L, 0.25L}, {-0.25L, 0.15L}, {0.5L, 0.1L}};
  for (const auto& p : xy) w.FreePoint(p[0], p[1]);
  for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}, {3, 4}}) ASSERT_EQ(w.Step(111, {a, b}), 0);
  ASSERT_EQ(w.Step(91, {5, 3}), 0);
  for (std::uint16_t first : {0, 3}) {
    kernel::FillRecord fill;
    kernel::InitFillRecord(fill);
    fill.mode = kernel::kFillPolygon;
    fill.word0 = first;
    fill.vertices = {};
    for (std::uint16_t k = 0; k < 3; ++k) fill.vertices[k] = static_cast<std::uint16_t>(first + k);
    fill.vertices[3] = kernel::kFillListEnd;
    w.fills.push_back(fill);
  }
}

void Command(PlaneWindow& w, int id) {
  platform::ScriptedResponder script;
  script.AcceptProposalsWhenUnscripted();
  ASSERT_TRUE(w.DispatchCommand(id));
  EXPECT_TRUE(script.Messages().empty());
}

// The commands of the sequences.
const Action kUndo = [](PlaneWindow& w) { ASSERT_TRUE(w.DispatchCommand(kCmdUndo)); };
const Action kRedo = [](PlaneWindow& w) { ASSERT_TRUE(w.DispatchCommand(kCmdRedo)); };
const Action kCircumcircle = [](PlaneWindow& w) { Command(w, kCmdCircumcircle); };
const Action kExcircle = [](PlaneWindow& w) { Command(w, kCmdExcircle); };
const Action kIncircle = [](PlaneWindow& w) { Command(w, kCmdIncircle); };
const Action kInvert = [](PlaneWindow& w) { ASSERT_EQ(w.InvertStep("FD", "A-E"), 0); };
const Action kTranslate = [](PlaneWindow& w) { ASSERT_EQ(w.TranslateStep("1", "AB", "A-F"), 0); };
const Action kSwap = [](PlaneWindow& w) {
  ASSERT_TRUE(w.DispatchCommand(kCmdSwapLabels));
  w.swapDialog()->PressButton(kSwapButton);
};

// A random triangle, the same in every window.
const Action kRandomTriangle = [](PlaneWindow& w) {
  kernel::SeedRandom(7);
  Command(w, kCmdRandomTriangle);
};
const Action kToggleModel = [](PlaneWindow& w) { ASSERT_TRUE(w.DispatchCommand(kCmdHalfPlane)); };

// Drags the point with the mouse, by Drag vertices, to the place `to`, on a view that does not
// depend on what the window did before (Undo and Redo fit the view to the figure).
void DragPointTo(PlaneWindow& w, int point, Point2 to) {
  w.SetView(0, w.model().HalfPlane ? 1 : 0, 2, 2, false);
  w.UpdateView();
  const Point2 a = w.tables().xy[point];
  ASSERT_TRUE(test_support::DragPoint(w, point, to));
  ASSERT_NE(w.tables().xy[point].x, a.x);
}

// The same, to a place a little off where the point is.
void DragPoint(PlaneWindow& w, int point) {
  const Point2 a = w.tables().xy[point];
  DragPointTo(w, point, w.model().HalfPlane ? Point2{a.x + 0.3L, a.y * 1.5L} : Point2{a.x + 0.2L, a.y + 0.1L});
}
const Action kDragA = [](PlaneWindow& w) { DragPoint(w, 0); };
// The circumcentre G is made from the others: dragging it moves the whole hyperbolic figure.
const Action kDragG = [](PlaneWindow& w) {
  ASSERT_LT(w.tables().attrs[6].tag, 0);
  DragPoint(w, 6);
};

// What a window holds of its figure, as text, with the coordinates to twelve digits.
std::string FigureText(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  std::string text;
  char buffer[96];
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.exists[i]) continue;
    std::string name;
    t.GetPointName(i, name);
    std::snprintf(buffer, sizeof buffer, "%d %s (%.12Lf, %.12Lf)\n", i, name.c_str(), t.xy[i].x, t.xy[i].y);
    text += buffer;
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    if (t.circles[c].exists) text += "circle about " + std::to_string(t.circles[c].centre) + "\n";
  }
  for (const kernel::FillRecord& fill : w.fills) {
    text += "fill " + std::to_string(fill.word0) + ":";
    for (int k = 0; k < 4; ++k) text += " " + std::to_string(fill.vertices[k]);
    text += "\n";
  }
  for (const engine::UndoMark& mark : w.history().marks) {
    text += "mark " + std::to_string(mark.kind) + "\n";
  }
  for (const kernel::ConstructionRecord& step : w.history().steps) {
    text += "step " + std::to_string(step.kind) + " " + step.text[0] + "|" + step.text[1] + "|" + step.text[2] + "\n";
  }
  return text;
}

TEST_F(UndoGivesBack, EachSequenceEndsInTheFigureOfItsNetCommands) {
  struct Case {
    const char* what;
    Model model;
    std::vector<Action> withUndo;
    std::vector<Action> net;
  };
  const std::vector<Case> cases{
      {"a redone circumcircle on a dragged vertex", kHalfPlane,
       {kCircumcircle, kIncircle, kUndo, kUndo, kDragA, kRedo}, {kCircumcircle, kDragA}},
      // The excircle of the triangle ABC of the hyperbolic plane has no centre.
      {"a redone excircle on a dragged vertex", kHalfPlane,
       {kCircumcircle, kExcircle, kUndo, kUndo, kDragA, kRedo, kRedo}, {kCircumcircle, kDragA, kExcircle}},
      {"the same in the plane", kEuclidean,
       {kCircumcircle, kExcircle, kUndo, kUndo, kDragA, kRedo, kRedo}, {kCircumcircle, kDragA, kExcircle}},
      {"an inversion's fills and mark go with it", kEuclidean, {kInvert, kUndo}, {}},
      {"and do not block an earlier translation's", kEuclidean, {kTranslate, kInvert, kUndo, kUndo}, {}},
      {"and come back with it", kEuclidean, {kTranslate, kInvert, kUndo, kUndo, kRedo, kRedo}, {kTranslate, kInvert}},
      {"and follow a dragged vertex", kEuclidean, {kInvert, kUndo, kDragA, kRedo}, {kDragA, kInvert}},
      {"a swap's texts after a drag", kEuclidean,
       {kCircumcircle, kSwap, kDragA, kUndo, kRedo}, {kCircumcircle, kSwap, kDragA}},
      {"the same in the half-plane", kHalfPlane,
       {kCircumcircle, kSwap, kDragA, kUndo, kRedo}, {kCircumcircle, kSwap, kDragA}},
      // The places Undo keeps for Redo (a random triangle's) move with the whole figure.
      {"a redone random triangle after the whole disk moved", kDisk,
       {kCircumcircle, kRandomTriangle, kUndo, kDragG, kRedo}, {kCircumcircle, kRandomTriangle, kDragG}},
      {"the same in the half-plane after the whole figure moved", kHalfPlane,
       {kCircumcircle, kRandomTriangle, kUndo, kDragG, kRedo}, {kCircumcircle, kRandomTriangle, kDragG}},
      {"a redone random triangle in the other model", kDisk,
       {kRandomTriangle, kUndo, kToggleModel, kRedo}, {kRandomTriangle, kToggleModel}},
      {"and back", kHalfPlane, {kRandomTriangle, kUndo, kToggleModel, kRedo}, {kRandomTriangle, kToggleModel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::uint8_t hyperbolic = c.model == kEuclidean ? 0 : 1;
    PlaneWindow undone(hyperbolic);
    PlaneWindow fresh(hyperbolic);
    for (PlaneWindow* w : {&undone, &fresh}) {
      SmallFigure(*w);
      if (c.model == kHalfPlane) {
        ASSERT_TRUE(w->DispatchCommand(kCmdHalfPlane));
      }
    }
    platform::ScriptedResponder script;
    for (const Action& act : c.withUndo) act(undone);
    for (const Action& act : c.net) act(fresh);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FigureText(undone), FigureText(fresh));
    for (PlaneWindow* w : {&undone, &fresh}) {
      w->fileMsg.modified = 0;
      w->Destroy();
    }
  }
}

// What the figure shows of its labels and texts: each point's label offset and every text placed
// on it.
std::string LabelsAndTexts(const PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  std::string text;
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.exists[i]) continue;
    const engine::PointNameRecord& name = t.names[i];
    text += std::to_string(i) + " offset " + std::to_string(name.dx) + " " + std::to_string(name.dy) + "\n";
  }
  for (const view::TextList* list : {&w.textItems.plain, &w.textItems.evaluated, &w.textItems.measurements}) {
    for (const view::TextItem& item : *list) text += "text \"" + item.text + "\"\n";
  }
  return text;
}

constexpr int kCmdLabelsHome = 927;
constexpr int kCmdLabelsOffset = 928;

const Action kLabelsHome = [](PlaneWindow& w) { Command(w, kCmdLabelsHome); };
const Action kLabelsOffset = [](PlaneWindow& w) { Command(w, kCmdLabelsOffset); };

Action PlaceText(std::string text) {
  return [text](PlaneWindow& w) { w.textItems.plain.push_back(plane_test::FigureText(text, 0.1L, 0.1L)); };
}
// Edit > Labels > Swap with the dialog's two texts: a swap of two points' labels, or a relabel
// when the second is a free label.
Action SwapOrRelabel(std::string first, std::string second) {
  return [first, second](PlaneWindow& w) {
    std::string t1 = first;
    std::string t2 = second;
    ASSERT_EQ(w.DoRelabelOrSwap(t1, t2), 0);
  };
}
// The user edits the first text after the step.
Action EditFirstText(std::string text) {
  return [text](PlaneWindow& w) { w.textItems.plain.at(0).text = text; };
}

// The figure saved and opened again in its window: what the file keeps of it.
const Action kSaveAndReopen = [](PlaneWindow& w) {
  const std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/reopened.kv2";
  ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
  ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
};

// Undo gives back the labels and texts as they were before the step, and Redo as they were after
// it: the texts a relabel or swap renamed are its own, and a command that moves every label moves
// those of the points Undo keeps for Redo too.
TEST_F(UndoGivesBack, LabelsAndTextsComeBackAsTheyWere) {
  struct Case {
    const char* what;
    std::vector<Model> models;
    std::vector<Action> withUndo;
    std::vector<Action> net;
  };
  const std::vector<Model> every{kEuclidean, kDisk, kHalfPlane};
  const std::vector<Case> cases{
      {"labels sent home while the circumcircle was undone", every,
       {kCircumcircle, kUndo, kLabelsHome, kRedo}, {kCircumcircle, kLabelsHome}},
      {"labels offset while it was undone", every,
       {kLabelsHome, kCircumcircle, kUndo, kLabelsOffset, kRedo}, {kLabelsHome, kCircumcircle, kLabelsOffset}},
      {"a swap undone", {kEuclidean}, {PlaceText("AB C"), SwapOrRelabel("A", "B"), kUndo}, {PlaceText("AB C")}},
      {"and redone", {kEuclidean},
       {PlaceText("AB C"), SwapOrRelabel("A", "B"), kUndo, kRedo}, {PlaceText("AB C"), SwapOrRelabel("A", "B")}},
      {"a relabel undone", {kEuclidean},
       {PlaceText("Quarter of ABC"), SwapOrRelabel("A", "Q"), kUndo}, {PlaceText("Quarter of ABC")}},
      {"a relabel onto a name a text holds, undone", {kEuclidean},
       {PlaceText("A Q"), SwapOrRelabel("A", "Q"), kUndo}, {PlaceText("A Q")}},
      {"and redone", {kEuclidean},
       {PlaceText("A Q"), SwapOrRelabel("A", "Q"), kUndo, kRedo}, {PlaceText("A Q"), SwapOrRelabel("A", "Q")}},
      // The file keeps the texts as the step left them, not as they were before it: the step
      // renames its labels in them back.
      {"a swap undone in the figure opened again", {kEuclidean},
       {PlaceText("AB C"), SwapOrRelabel("A", "B"), kSaveAndReopen, kUndo}, {PlaceText("AB C")}},
      {"a text the user edited after the swap keeps the edit", {kEuclidean},
       {PlaceText("AB C"), SwapOrRelabel("A", "B"), EditFirstText("BA CD"), kUndo}, {PlaceText("BA CD")}},
  };
  for (const Case& c : cases) {
    for (const Model model : c.models) {
      const char* window = model == kEuclidean ? " (plane)" : model == kDisk ? " (disk)" : " (half-plane)";
      SCOPED_TRACE(std::string(c.what) + window);
      const std::uint8_t hyperbolic = model == kEuclidean ? 0 : 1;
      PlaneWindow undone(hyperbolic);
      PlaneWindow fresh(hyperbolic);
      for (PlaneWindow* w : {&undone, &fresh}) {
        SmallFigure(*w);
        if (model == kHalfPlane) {
          ASSERT_TRUE(w->DispatchCommand(kCmdHalfPlane));
        }
      }
      platform::ScriptedResponder script;
      for (const Action& act : c.withUndo) act(undone);
      for (const Action& act : c.net) act(fresh);
      EXPECT_TRUE(script.Messages().empty());
      EXPECT_EQ(FigureText(undone), FigureText(fresh));
      EXPECT_EQ(LabelsAndTexts(undone), LabelsAndTexts(fresh));
      for (PlaneWindow* w : {&undone, &fresh}) {
        w->fileMsg.modified = 0;
        w->Destroy();
      }
    }
  }
}

// The fills Undo takes away are exactly those the undone step added, whatever the user did to the
// fill list in the fill dialog since (a fill deleted, one put at the head or at the end).
constexpr int kCmdFillRegions = 788;

plane::TFillDlg& FillsOf(PlaneWindow& w) {
  if (w.fillDialog() == nullptr || !w.fillDialog()->IsVisible()) {
    EXPECT_TRUE(w.DispatchCommand(kCmdFillRegions));
  }
  return *w.fillDialog();
}

Action MakeFill(std::string vertices, bool before) {
  return [vertices, before](PlaneWindow& w) {
    plane::TFillDlg& d = FillsOf(w);
    d.ListSelect(plane::kFillList, -1);
    d.CheckItem(plane::kFillBefore, before);
    d.CheckItem(plane::kFillAfter, !before);
    d.SetItemText(plane::kFillVertices, vertices);
    d.PressButton(plane::kFillMake);
  };
}

const Action kDeleteFirstFill = [](PlaneWindow& w) {
  plane::TFillDlg& d = FillsOf(w);
  d.ListSelect(plane::kFillList, 0);
  d.PressButton(plane::kFillDeleteOne);
};

const Action kTwoFreePoints = [](PlaneWindow& w) {
  w.FreePoint(0.7L, -0.6L);
  w.FreePoint(-0.7L, 0.6L);
};

struct FillCase {
  const char* what;
  std::vector<Action> withUndo;
  std::vector<Action> net;
};

// Each case's sequence with Undo ends in the figure of its net commands, both run on the small
// figure without its fills, in the window of the model.
void ExpectNetFigures(const std::vector<FillCase>& cases, Model model = kEuclidean) {
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow undone(model == kEuclidean ? 0 : 1);
    PlaneWindow fresh(model == kEuclidean ? 0 : 1);
    for (PlaneWindow* w : {&undone, &fresh}) {
      SmallFigure(*w);
      w->fills.clear();
      if (model == kHalfPlane) {
        ASSERT_TRUE(w->DispatchCommand(kCmdHalfPlane));
      }
    }
    platform::ScriptedResponder script;
    for (const Action& act : c.withUndo) act(undone);
    for (const Action& act : c.net) act(fresh);
    EXPECT_TRUE(script.Messages().empty());
    EXPECT_EQ(FigureText(undone), FigureText(fresh));
    for (PlaneWindow* w : {&undone, &fresh}) {
      w->fileMsg.modified = 0;
      w->Destroy();
    }
  }
}

TEST_F(UndoGivesBack, UndoTakesAwayTheFillsOfItsStepWhateverBecameOfTheFillList) {
  const Action kFillABC = MakeFill("ABC", false);
  const Action kFillDEF = MakeFill("DEF", false);
  ExpectNetFigures({
      {"a fill deleted before the Undo", {kFillABC, kFillDEF, kTranslate, kDeleteFirstFill, kUndo, kTwoFreePoints},
       {kFillABC, kFillDEF, kDeleteFirstFill, kTwoFreePoints}},
      {"a fill put at the head", {kFillABC, kFillDEF, kTranslate, MakeFill("ACE", true), kUndo},
       {kFillABC, kFillDEF, MakeFill("ACE", true)}},
      {"a fill put at the end", {kFillABC, kFillDEF, kTranslate, MakeFill("ACE", false), kUndo},
       {kFillABC, kFillDEF, MakeFill("ACE", false)}},
  });
}

// The fills a transformation made for its images come back with its Redo to the places they stood
// at, before the fills made after it: fill order is paint order.
TEST_F(UndoGivesBack, RedoPutsTheFillsOfItsStepBackToTheirPlaces) {
  constexpr int kCmdDuplicate = 95;
  constexpr int kCmdRotate = 752;
  const Action kFillABC = MakeFill("ABC", false);
  const Action kFillACE = MakeFill("ACE", false);
  // A duplicate is put at a random place, the same in every window.
  const Action kDuplicate = [](PlaneWindow& w) {
    kernel::SeedRandom(11);
    Command(w, kCmdDuplicate);
    const int points = w.tables().last_point;
    w.copyDialog()->PressButton(plane::kStepDlgAction);
    ASSERT_GT(w.tables().last_point, points);
  };
  const Action kRotate = [](PlaneWindow& w) { Command(w, kCmdRotate); };
  for (const Model model : {kEuclidean, kDisk, kHalfPlane}) {
    SCOPED_TRACE(model == kEuclidean ? "the plane" : model == kDisk ? "the disk" : "the half-plane");
    ExpectNetFigures({
        {"a translation", {kFillABC, kTranslate, kFillACE, kUndo, kRedo}, {kFillABC, kTranslate, kFillACE}},
        {"a duplicate", {kFillABC, kDuplicate, kFillACE, kUndo, kRedo}, {kFillABC, kDuplicate, kFillACE}},
        {"a rotation, undone twice", {kFillABC, kRotate, kFillACE, kTranslate, kUndo, kUndo, kRedo, kRedo},
         {kFillABC, kRotate, kFillACE, kTranslate}},
        // Deleted while the step was undone, the fill before its fills leaves no place to go back to.
        {"a translation, the fill before its fills deleted meanwhile",
         {kFillABC, kTranslate, kFillACE, kUndo, kDeleteFirstFill, kRedo},
         {kFillABC, kTranslate, kFillACE, kDeleteFirstFill}},
    }, model);
  }
  ExpectNetFigures({{"an inversion", {kFillABC, kInvert, kFillACE, kUndo, kRedo}, {kFillABC, kInvert, kFillACE}}});
}

// A figure read from its file undoes as the figure it was saved from: the fills a transformation
// added for its images go with its Undo, also where every image fell on a point of the figure, and
// a fill of the user's own that looks like such an image stays.
TEST_F(UndoGivesBack, AFigureReadFromItsFileUndoesAsTheFigureItWasSavedFrom) {
  struct Case {
    const char* what;
    std::vector<Action> made;
    int undos;
    // The user's fill DEB, the image of ABC by the translation along AD, made before ABC's.
    bool userImageFirst = false;
    bool fillCopy = true;
  };
  const Action kOntoThePoints = [](PlaneWindow& w) { ASSERT_EQ(w.TranslateStep("1", "AD", "ABC"), 0); };
  const Action kToNewPoints = [](PlaneWindow& w) { ASSERT_EQ(w.TranslateStep("1", "AB", "A-E"), 0); };
  const std::vector<Case> cases{
      {"every image on a point of the figure", {kOntoThePoints}, 1},
      {"the images new points", {kToNewPoints}, 1},
      {"the second of two undone", {kOntoThePoints, kToNewPoints}, 1},
      {"both undone", {kOntoThePoints, kToNewPoints}, 2},
      {"the user's image-like fill, Fill copy off", {kOntoThePoints}, 1, true, false},
      {"the user's image-like fill before the copy", {kOntoThePoints}, 1, true, true},
  };
  const std::string path = (folder_ / "figure.kv2").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow made(0);
    for (const Point2& p : {Point2{0, 0}, Point2{0, 1}, Point2{-1, 1}, Point2{1, 0}, Point2{1, 1}}) {
      made.FreePoint(p.x, p.y);
    }
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 2}, {2, 0}}) ASSERT_EQ(made.Step(111, {a, b}), 0);
    if (c.userImageFirst) made.fills.push_back(plane_test::TriangleFill(3, 4, 1));
    made.fills.push_back(plane_test::TriangleFill(0, 1, 2));
    made.transform.fillCopy = c.fillCopy ? 1 : 0;
    for (const Action& act : c.made) act(made);
    ASSERT_TRUE(plane_test::SaveFigureTo(made, path));
    PlaneWindow read(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(read, path), 0);
    for (int k = 0; k < c.undos; ++k) {
      ASSERT_TRUE(made.DispatchCommand(kCmdUndo));
      ASSERT_TRUE(read.DispatchCommand(kCmdUndo));
    }
    // The undo marks of the commands are the window's, not the file's.
    const auto withoutMarks = [](const PlaneWindow& w) {
      std::string text = FigureText(w);
      for (std::size_t at = text.find("mark "); at != std::string::npos; at = text.find("mark ", at)) {
        text.erase(at, text.find('\n', at) + 1 - at);
      }
      return text;
    };
    EXPECT_EQ(withoutMarks(read), withoutMarks(made));
    for (PlaneWindow* w : {&made, &read}) {
      w->fileMsg.modified = 0;
      w->Destroy();
    }
  }
}

// A fill the user made on the points of a step leaves with the step's Undo, so that the points
// made next do not take it over, and comes back to its place in the list with the Redo.
TEST_F(UndoGivesBack, AFillOnThePointsOfAStepLeavesAndComesBackWithIt) {
  const Action kFillABC = MakeFill("ABC", false);
  const Action kFillABG = MakeFill("ABG", false);
  const Action kPointG = [](PlaneWindow& w) { w.FreePoint(-0.1L, 0.4L); };
  ExpectNetFigures({
      {"undone, then two free points", {kPointG, kFillABG, kFillABC, kUndo, kTwoFreePoints},
       {kFillABC, kTwoFreePoints}},
      {"undone and redone", {kFillABC, kPointG, kFillABG, MakeFill("ACE", false), kUndo, kRedo},
       {kFillABC, kPointG, kFillABG, MakeFill("ACE", false)}},
      {"undone, a fill deleted, redone", {kPointG, kFillABC, kFillABG, kUndo, kDeleteFirstFill, kRedo},
       {kPointG, kFillABC, kFillABG, kDeleteFirstFill}},
  });
}

// The entries of a slot as text: its places, its name record and its attribute record (but the
// label, which each point made in the slot is given anew and a replay empties).
std::string SlotText(const engine::FigureTables& t, int i) {
  const auto k = static_cast<std::size_t>(i);
  const engine::PointNameRecord& n = t.names[k];
  const engine::PointAttrRecord& a = t.attrs[k];
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, "(%La, %La) (%La, %La, %La) name %u %u %d %d %d %d %d %d attr %d %d %d %d %d %La",
                t.xy[k].x, t.xy[k].y, t.xyz[k].x, t.xyz[k].y, t.xyz[k].z, n.shown, n.marker, n.left, n.top,
                n.width, n.height, n.dx, n.dy, a.tag, a.words[0], a.words[1], a.words[2], a.words[3], a.value);
  return buffer;
}

// The slots Undo frees are left as a fresh window has them, the last slot of the table too: a point
// made there and undone leaves its parameter to no later point.
TEST_F(UndoGivesBack, AnUndonePointInTheLastSlotLeavesNothingToTheSlotsFreedAfterIt) {
  PlaneWindow w(0);
  PlaneWindow fresh(0);
  w.FreePoint(0, 0);
  w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(91, {0, 1}), 0);
  const engine::FigureTables& t = w.tables();
  // Units > Grid of 50 x 50 points while they fit, then free points up to the slot before the last.
  while (t.last_point + 2500 < engine::kLastPointLimit) ASSERT_EQ(w.Step(66, {50, 50}, {"1", "1", "0"}), 0);
  while (t.last_point < engine::kLastPointLimit - 1) w.FreePoint(2, 2);
  platform::ScriptedResponder script;
  script.FillAndPress("SELCIRC", {}, 1);
  kernel::SeedRandom(3);
  ASSERT_TRUE(w.DispatchCommand(731));  // Point > Random point > on Circle
  ASSERT_EQ(t.last_point, engine::kLastPointLimit);
  ASSERT_NE(t.attrs[engine::kLastPointLimit].value, 0);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  EXPECT_EQ(SlotText(t, engine::kLastPointLimit), SlotText(fresh.tables(), engine::kLastPointLimit));
  w.FreePoint(2, 2);
  EXPECT_EQ(t.attrs[engine::kLastPointLimit].value, 0);
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  int differing = -1;
  for (int i = engine::kLastPointLimit; i > t.last_point; --i) {
    if (SlotText(t, i) != SlotText(fresh.tables(), i)) differing = i;
  }
  if (differing >= 0) {
    EXPECT_EQ(SlotText(t, differing), SlotText(fresh.tables(), differing)) << "slot " << differing;
  }
  EXPECT_TRUE(script.Unexpected().empty());
  for (PlaneWindow* v : {&w, &fresh}) {
    v->fileMsg.modified = 0;
    v->Destroy();
  }
}

// The point G where CA meets DE, and the images of A-G in the translation by AB.
const Action kCrossing = [](PlaneWindow& w) {
  std::string first = "CA", second = "DE";
  ASSERT_EQ(w.DoLineIntersection(first, second), 0);
  ASSERT_EQ(w.tables().last_point, 6);
  std::string name;
  w.tables().GetPointName(6, name);
  ASSERT_EQ(name, "G") << w.stepText;
};
const Action kTranslateCrossing = [](PlaneWindow& w) {
  ASSERT_EQ(w.TranslateStep("1", "AB", "A-G"), 0);
  ASSERT_GT(w.tables().last_point, 6) << w.stepText;
};
// D dragged: G moves along CA. E dragged then: DE no longer meets CA, G is not there.
const Action kDragD = [](PlaneWindow& w) {
  DragPoint(w, 3);
  ASSERT_TRUE(w.tables().exists[6]);
};
const Action kDragE = [](PlaneWindow& w) {
  DragPoint(w, 4);
  ASSERT_FALSE(w.tables().exists[6]);
};

// A point that is not there (the image of a point that is not there) holds a place that does not
// hang on the history: the drag that leaves it out gives it the origin, and so does a Redo that
// cannot make it again, not the place where Undo found it (which a window that never undid the
// step does not hold).
TEST_F(UndoGivesBack, APointThatIsNotThereHoldsNoPlaceOfTheHistory) {
  struct Case {
    const char* what;
    std::vector<Action> walked;
    std::vector<Action> net;
  };
  const std::vector<Case> cases{
      {"the images undone across the drags", {kCrossing, kTranslateCrossing, kUndo, kDragD, kDragE, kRedo},
       {kCrossing, kTranslateCrossing, kDragD, kDragE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow walked(0);
    PlaneWindow fresh(0);
    SmallFigure(walked);
    SmallFigure(fresh);
    for (const Action& act : c.walked) act(walked);
    for (const Action& act : c.net) act(fresh);
    if (HasFatalFailure()) return;
    const engine::FigureTables& a = walked.tables();
    const engine::FigureTables& b = fresh.tables();
    ASSERT_EQ(a.last_point, b.last_point);
    for (int i = 0; i <= a.last_point; ++i) {
      EXPECT_EQ(a.exists[i], b.exists[i]) << "point " << i;
      EXPECT_EQ(a.xy[i], b.xy[i]) << "point " << i << " at (" << static_cast<double>(a.xy[i].x) << ", "
                                  << static_cast<double>(a.xy[i].y) << ") for (" << static_cast<double>(b.xy[i].x)
                                  << ", " << static_cast<double>(b.xy[i].y) << ")";
    }
    for (PlaneWindow* w : {&walked, &fresh}) {
      w->fileMsg.modified = 0;
      w->Destroy();
    }
  }
}

// A transformation of a range of points makes an image of each point of the range that is there: a
// drag that brings back a point of the range gives it one image more than it had when it was made,
// which it gives up to keep the points after it where they are. That image must not take the
// place of the point made next: a free point stays where the user put it, and a kite, which is
// rebuilt about its own vertices as they stand, does not jump to another place.
TEST_F(UndoGivesBack, AnImageATransformationGivesUpTakesNoPlaceOfThePointsAfterIt) {
  constexpr int kCmdKite = 710;
  struct Case {
    const char* what;
    Model model;
    std::function<void(PlaneWindow&)> after;
  };
  const Action kFreePoint = [](PlaneWindow& w) { w.FreePoint(0.1L, -0.6L); };
  const Action kKite = [](PlaneWindow& w) {
    kernel::SeedRandom(5);
    Command(w, kCmdKite);
  };
  const std::vector<Case> cases{
      {"a free point in the plane", kEuclidean, kFreePoint},
      {"a kite in the half-plane", kHalfPlane, kKite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaneWindow w(c.model == kEuclidean ? 0 : 1);
    SmallFigure(w);
    if (c.model == kHalfPlane) {
      ASSERT_TRUE(w.DispatchCommand(kCmdHalfPlane));
    }
    kCrossing(w);
    if (HasFatalFailure()) return;
    const engine::FigureTables& t = w.tables();
    // E dragged onto the far side of CA: G is not there, and the translation has six images.
    const Point2 e = t.xy[4];
    const Point2 c0 = t.xy[2];
    DragPointTo(w, 4, c.model == kHalfPlane ? Point2{c0.x + 0.3L * (e.x - c0.x), e.y} : Point2{-0.05L, 0.25L});
    if (HasFatalFailure()) return;
    ASSERT_FALSE(t.exists[6]);
    ASSERT_EQ(w.TranslateStep("1", "AB", "A-G"), 0) << w.stepText;
    const int before = t.last_point;
    c.after(w);
    if (HasFatalFailure()) return;
    ASSERT_GT(t.last_point, before);
    std::vector<Point2> made(t.xy.begin() + before + 1, t.xy.begin() + t.last_point + 1);
    // E dragged back: G is there again.
    DragPointTo(w, 4, e);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(t.exists[6]);
    for (int i = before + 1; i <= t.last_point; ++i) {
      EXPECT_EQ(t.xy[i], made[static_cast<std::size_t>(i - before - 1)])
          << "point " << i << " at (" << static_cast<double>(t.xy[i].x) << ", " << static_cast<double>(t.xy[i].y) << ")";
    }
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}


// The entries of lines first..last and circles firstCircle..lastCircle as the drawing and the
// steps read them: the records, the drawn geodesics, the radii and the arc angles, to the bit.
std::string CurveEntriesText(const engine::FigureTables& t, int firstLine, int firstCircle) {
  std::string text;
  char buffer[160];
  for (int i = firstLine; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& l = t.lines[i];
    const kernel::HypCurveRecord& side = t.line_sides[i];
    text += "line " + std::to_string(i) + ":";
    for (int k = 0; k < l.points.count; ++k) text += " " + std::to_string(l.points.entries[k]);
    std::snprintf(buffer, sizeof buffer, " ext %d %d exists %d pen %d %d %d side %d %La %La %La %La %La %La\n",
                  l.extends_first, l.extends_second, l.exists, l.pen.colour, l.pen.width, l.pen.style, side.shape,
                  side.points[0].x, side.points[0].y, side.points[1].x, side.points[1].y, side.points[2].x,
                  side.points[2].y);
    text += buffer;
  }
  for (int i = firstCircle; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& c = t.circles[i];
    text += "circle " + std::to_string(i) + ": about " + std::to_string(c.centre) + " through";
    for (int k = 0; k < c.count; ++k) text += " " + std::to_string(c.points[k]);
    std::snprintf(buffer, sizeof buffer, " arc %La %d exists %d drawn %d pen %d %d %d radius %La\n",
                  c.arc_angle, c.full_circle, c.exists, c.drawn, c.pen.colour, c.pen.width, c.pen.style,
                  t.circle_radius[i]);
    text += buffer;
  }
  return text;
}

// The same for image lines and circles: G brought back gives the translation the image of the
// segment GF and of the circle about G, which it gives up; the segment and the circle made after
// it start from nothing those images left in their slots.
TEST_F(UndoGivesBack, ImageLinesAndCirclesATransformationGivesUpLeaveNothingToThoseAfterIt) {
  for (const Model model : {kEuclidean, kHalfPlane}) {
    SCOPED_TRACE(model == kEuclidean ? "the plane" : "the half-plane");
    PlaneWindow w(model == kEuclidean ? 0 : 1);
    SmallFigure(w);
    if (model == kHalfPlane) {
      ASSERT_TRUE(w.DispatchCommand(kCmdHalfPlane));
    }
    kCrossing(w);
    if (HasFatalFailure()) return;
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(w.Step(111, {6, 5}), 0) << w.stepText;
    ASSERT_EQ(w.Step(91, {6, 5}), 0) << w.stepText;
    // E dragged onto the far side of CA: G, GF and the circle about G are not there.
    const Point2 e = t.xy[4];
    const Point2 c0 = t.xy[2];
    DragPointTo(w, 4, model == kHalfPlane ? Point2{c0.x + 0.3L * (e.x - c0.x), e.y} : Point2{-0.05L, 0.25L});
    if (HasFatalFailure()) return;
    ASSERT_FALSE(t.exists[6]);
    ASSERT_EQ(w.TranslateStep("1", "AB", "A-G"), 0) << w.stepText;
    const int lines = t.last_line;
    const int circles = t.last_circle;
    ASSERT_EQ(w.Step(111, {0, 3}), 0) << w.stepText;
    ASSERT_EQ(w.Step(91, {0, 1}), 0) << w.stepText;
    const std::string made = CurveEntriesText(t, lines + 1, circles + 1);
    // E dragged back: G is there again.
    DragPointTo(w, 4, e);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(t.exists[6]);
    EXPECT_EQ(CurveEntriesText(t, lines + 1, circles + 1), made);
    w.fileMsg.modified = 0;
    w.Destroy();
  }
}

}  // namespace undo_gives_back
}  // namespace

