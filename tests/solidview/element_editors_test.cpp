// Edit > Linear elements and Edit > Curved elements of the window in space: what the dialogs list,
// the steps their buttons make and take back, and the colours they give through the colour window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "shell/col_win.h"
#include "solidview/command_table.h"
#include "solidview/curv_dlg.h"
#include "solidview/face_dlg.h"
#include "solidview/solid_display_options.h"
#include "solidview/view_commands.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"

namespace element_editors_test {

using solidview::TCurvDlg;
using solidview::TFaceDlg;

class ElementEditors : public cube_window::WindowTest {
 protected:
  static cube_window::Ptr Cube() { return cube_window::OpenUnitCube("editors.kv3"); }
  static std::size_t Steps(solidview::TGeom3Win& w) { return w.history().steps.size(); }
  static int LastKind(solidview::TGeom3Win& w) { return w.history().steps.back().kind; }
  // The face dialog opened by its menu command.
  static TFaceDlg* Faces(solidview::TGeom3Win& w) {
    EXPECT_TRUE(w.DispatchCommand(solidview::kCmdLinearElements));
    return w.faceDialog();
  }
  static TCurvDlg* Curves(solidview::TGeom3Win& w) {
    EXPECT_TRUE(w.DispatchCommand(solidview::kCmdCurvedElements));
    return w.curvDialog();
  }
  // Types the text into the list's own edit and presses the button.
  static void Type(TFaceDlg& d, const std::string& text, int button) {
    d.SetItemText(solidview::kFaceDlgList, text);
    d.PressButton(button);
  }
  // A sphere of radius r about the named point.
  static void Sphere(solidview::TGeom3Win& w, const std::string& centre, const std::string& r) {
    ASSERT_EQ(w.NewSphereStep(centre, r, "", true), 0);
  }
};

// --- The linear elements -------------------------------------------------------------------------

TEST(FaceEntryText, NumbersAsWideAsTheLargestWithThreeDigitsAtLeast) {
  struct Case {
    int face, lastFace;
    bool numbered;
    const char* expected;
  } cases[] = {
      {7, 5, true, "007.  ABC"},        {7, 7, false, "ABC"},
      {123, 300, true, "123.  ABC"},    {7, 1500, true, "0007.  ABC"},
      {1234, 1500, true, "1234.  ABC"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(solidview::FaceEntryText(c.face, c.lastFace, c.numbered, "ABC"), c.expected);
}

TEST_F(ElementEditors, TheFaceListNamesEveryShownFaceAndSortHidesTheNumbers) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsVisible());
  ASSERT_EQ(d->ListCount(solidview::kFaceDlgList), 6);
  for (int i = 0; i < 6; ++i) {
    const std::string entry = d->ListText(solidview::kFaceDlgList, i);
    EXPECT_EQ(entry.substr(0, 6), "00" + std::to_string(i) + ".  ") << entry;
    // Each entry, number and all, names its own face.
    d->SelectEntry(i);
    EXPECT_EQ(d->selectedFace(), i) << entry;
  }
  d->PressButton(solidview::kFaceDlgSort);
  EXPECT_FALSE(d->numbered());
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) names.push_back(d->ListText(solidview::kFaceDlgList, i));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << names[0];
  EXPECT_EQ(names[0].find('.'), std::string::npos);
  EXPECT_GE(d->selectedFace(), 0);
}

TEST_F(ElementEditors, TypedTextsNameAFaceOnlyByItsCyclicSequence) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  d->SelectEntry(0);
  const int face = d->selectedFace();
  ASSERT_EQ(face, 0);
  std::string names;
  const kernel::FaceRecord& f = w->solid().faces[0];
  for (int k = 0; k < f.count; ++k) w->AppendPointName(names, f.vertices[static_cast<std::size_t>(k)]);
  const std::string rotated = names.substr(1) + names.substr(0, 1);
  const std::string reversed(names.rbegin(), names.rend());
  struct Case {
    std::string text;
    int expected;
  } cases[] = {
      {names, 0},
      {" " + rotated, 0},                                  // blanks go, any starting vertex
      {"000.  " + names, 0},                               // as listed
      {std::string(names).append(names.substr(0, 1)), 0},  // closed
      {"~" + names, -1},                                   // marked
      {"A", -1},                                           // too short
      {reversed, -1},                                      // the other way round
      {"AB", -1},                                          // no such segment
      {"AXY", -1},                                         // no such points
  };
  for (const Case& c : cases) {
    d->SetItemText(solidview::kFaceDlgList, c.text);
    EXPECT_EQ(d->FindTypedFace(), c.expected) << c.text;
  }
}

TEST_F(ElementEditors, AddMakesSegmentsAndFacesOnceAndUndoTakesThemBack) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  const std::size_t steps = Steps(*w);
  Type(*d, "ac", solidview::kFaceDlgAdd);
  ASSERT_EQ(Steps(*w), steps + 1);
  EXPECT_EQ(LastKind(*w), 380);
  ASSERT_EQ(w->solid().last_face, 6);
  EXPECT_EQ(w->solid().faces[6].count, 2);
  EXPECT_EQ(d->selectedFace(), 6);
  EXPECT_EQ(d->ListText(solidview::kFaceDlgList, d->ListSelection(solidview::kFaceDlgList)), "006.  AC");
  // A segment takes no colour.
  EXPECT_FALSE(d->IsItemEnabled(solidview::kFaceDlgColor));
  d->SelectEntry(0);
  EXPECT_TRUE(d->IsItemEnabled(solidview::kFaceDlgColor));

  {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
    Type(*d, "CA", solidview::kFaceDlgAdd);  // the same segment
    Type(*d, "A", solidview::kFaceDlgAdd);   // one vertex
    Type(*d, "AQ", solidview::kFaceDlgAdd);  // no such point
    EXPECT_EQ(script.Messages(), (std::vector<std::string>(3, "nothing to do")));
  }
  EXPECT_EQ(Steps(*w), steps + 1);

  Type(*d, "ABC'", solidview::kFaceDlgAdd);
  EXPECT_EQ(w->solid().last_face, 7);
  {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    Type(*d, "C'AB", solidview::kFaceDlgAdd);
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do"}));
  }
  EXPECT_EQ(d->undoKinds(), (std::vector<std::uint16_t>{380, 380}));
  d->PressButton(solidview::kFaceDlgUndo);
  d->PressButton(solidview::kFaceDlgUndo);
  EXPECT_EQ(Steps(*w), steps);
  EXPECT_EQ(w->solid().last_face, 5);
  EXPECT_TRUE(d->undoKinds().empty());
  // Nothing left to take back: the cube stays.
  d->PressButton(solidview::kFaceDlgUndo);
  EXPECT_EQ(Steps(*w), steps);
}

TEST_F(ElementEditors, UndoLeavesAStepItDidNotMakeAlone) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  Type(*d, "AC", solidview::kFaceDlgAdd);
  w->CmAllFacesColor();
  const std::size_t steps = Steps(*w);
  d->PressButton(solidview::kFaceDlgUndo);
  EXPECT_EQ(Steps(*w), steps);
  EXPECT_EQ(LastKind(*w), 383);
  // The dialog's own step is still there to take back once it is the last again.
  EXPECT_EQ(d->undoKinds().size(), 1u);
  w->UndoRedo(0, true);
  d->PressButton(solidview::kFaceDlgUndo);
  EXPECT_EQ(Steps(*w), steps - 2);
  EXPECT_EQ(w->solid().last_face, 5);
}

TEST_F(ElementEditors, AFullFaceTableRefusesAddAndSubdivision) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  const std::size_t steps = Steps(*w);
  d->SelectEntry(0);
  const std::string square = d->ListText(solidview::kFaceDlgList, 0);
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  // Room for three more faces: not for the four pieces about the centre, nor five at the midpoints.
  w->solid().last_face = 1497;
  Type(*d, square, solidview::kFaceDlgCentral);
  Type(*d, square, solidview::kFaceDlgMidpoint);
  w->solid().last_face = 1500;
  Type(*d, "AC", solidview::kFaceDlgAdd);
  w->solid().last_face = 5;
  EXPECT_EQ(script.Messages(), (std::vector<std::string>(3, "no more room")));
  EXPECT_EQ(Steps(*w), steps);
}

TEST_F(ElementEditors, DeleteHidesTheFaceAndChoosesTheOneAfterIt) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  d->SelectEntry(2);
  d->PressButton(solidview::kFaceDlgDelete);
  EXPECT_EQ(LastKind(*w), 380);
  EXPECT_EQ(w->history().steps.back().flag, 0);
  EXPECT_EQ(w->solid().faces[2].visible, 0);
  ASSERT_EQ(d->ListCount(solidview::kFaceDlgList), 5);
  EXPECT_EQ(d->selectedFace(), 3);
  {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    Type(*d, "~ABCD", solidview::kFaceDlgDelete);
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do"}));
  }
  // The last entry gone: the first one follows.
  d->SelectEntry(4);
  ASSERT_EQ(d->selectedFace(), 5);
  d->PressButton(solidview::kFaceDlgDelete);
  EXPECT_EQ(d->ListSelection(solidview::kFaceDlgList), 0);
  d->PressButton(solidview::kFaceDlgUndo);
  EXPECT_EQ(w->solid().faces[5].visible, 1);
}

TEST_F(ElementEditors, SubdivisionCutsASquareIntoItsMidpointSquareAndCornersOrAFan) {
  for (const bool central : {false, true}) {
    cube_window::Ptr w = Cube();
    TFaceDlg* d = Faces(*w);
    const int points = w->tables().last_point;
    d->SelectEntry(0);
    d->PressButton(central ? solidview::kFaceDlgCentral : solidview::kFaceDlgMidpoint);
    EXPECT_EQ(LastKind(*w), 387);
    EXPECT_EQ(w->solid().faces[0].visible, 0);
    EXPECT_EQ(w->tables().last_point, points + (central ? 1 : 4));
    ASSERT_EQ(w->solid().last_face, central ? 9 : 10);
    std::vector<int> counts;
    for (int f = 6; f <= w->solid().last_face; ++f)
      counts.push_back(w->solid().faces[static_cast<std::size_t>(f)].count);
    EXPECT_EQ(counts, central ? std::vector<int>(4, 3) : (std::vector<int>{4, 3, 3, 3, 3}));
    EXPECT_EQ(d->ListCount(solidview::kFaceDlgList), central ? 9 : 10);
    EXPECT_EQ(d->undoKinds(), (std::vector<std::uint16_t>{387}));
    d->PressButton(solidview::kFaceDlgUndo);
    EXPECT_EQ(w->solid().last_face, 5);
    EXPECT_EQ(w->tables().last_point, points);
  }
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  Type(*d, "AC", solidview::kFaceDlgAdd);
  const std::size_t steps = Steps(*w);
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  Type(*d, "AC", solidview::kFaceDlgCentral);  // a segment has no inside
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"nothing to do"}));
  EXPECT_EQ(Steps(*w), steps);
}

TEST_F(ElementEditors, ColourAndTransparencyOfTheChosenFaceAreSteps) {
  cube_window::Ptr w = Cube();
  TFaceDlg* d = Faces(*w);
  d->SelectEntry(1);
  EXPECT_EQ(w->HighlightedFace(), 1);
  d->PressButton(solidview::kFaceDlgColor);
  shell::TColWin* colours = w->colorWindow();
  ASSERT_TRUE(w->HasColorWindow());
  EXPECT_EQ(colours->currentIndex(), &d->colour);
  colours->Pick(3, 1);  // colour 3
  EXPECT_EQ(LastKind(*w), 381);
  EXPECT_EQ(w->solid().faces[1].colour, 3);
  EXPECT_EQ(w->history().steps.back().text[1], w->RgbText(3));
  // The colour window follows the next face chosen.
  d->SelectEntry(2);
  EXPECT_EQ(d->colour, w->solid().faces[2].colour);
  // Closed, it comes back with the next face the user chooses, not with one a button chooses.
  colours->Hide();
  d->SelectEntry(4);
  EXPECT_TRUE(w->HasColorWindow());
  colours->Hide();
  d->PressButton(solidview::kFaceDlgDelete);
  EXPECT_EQ(d->selectedFace(), 5);
  EXPECT_FALSE(w->HasColorWindow());
  d->SelectEntry(2);

  d->PressButton(solidview::kFaceDlgTransparent);
  EXPECT_EQ(LastKind(*w), 384);
  EXPECT_EQ(w->solid().faces[2].transparent, 1);
  EXPECT_EQ(d->undoKinds(), (std::vector<std::uint16_t>{380, 384}));
  d->PressButton(solidview::kFaceDlgUndo);
  EXPECT_EQ(w->solid().faces[2].transparent, 0);

  // Closed, the dialog neither highlights nor takes colours.
  d->PressButton(2);
  EXPECT_FALSE(d->IsVisible());
  EXPECT_EQ(w->HighlightedFace(), -1);
  const std::size_t steps = Steps(*w);
  d->colour = 5;
  w->ColorChanged(4);
  EXPECT_EQ(Steps(*w), steps);
  // Opened again, it is the same dialog.
  EXPECT_EQ(Faces(*w), d);
  EXPECT_TRUE(d->IsVisible());
}

TEST_F(ElementEditors, LabelsGoRoundTheThreeLettersModes) {
  cube_window::Ptr w = Cube();
  Sphere(*w, "A", "1");
  TFaceDlg* faces = Faces(*w);
  TCurvDlg* curves = Curves(*w);
  const int mode = w->labelDisplay.labelMode;
  std::vector<int> seen;
  for (int k = 0; k < 3; ++k) {
    faces->PressButton(solidview::kFaceDlgLabels);
    seen.push_back(w->labelDisplay.labelMode);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(w->labelDisplay.labelMode, mode);
  for (int k = 0; k < 3; ++k) curves->PressButton(solidview::kCurvDlgLabels);
  EXPECT_EQ(w->labelDisplay.labelMode, mode);
}

// --- The curved elements -------------------------------------------------------------------------

TEST_F(ElementEditors, TheCurvesListMarksHiddenElementsAndDeleteLooksBackForAShownOne) {
  cube_window::Ptr w = Cube();
  Sphere(*w, "A", "1");
  TCurvDlg* d = Curves(*w);
  ASSERT_EQ(d->ListCount(solidview::kCurvDlgList), 1);
  EXPECT_EQ(d->selectedElement(), 0);
  EXPECT_EQ(w->highlightedElement, 0);
  const std::size_t steps = Steps(*w);
  // The only element shown: the search goes round to where it started.
  d->PressButton(solidview::kCurvDlgDelete);
  EXPECT_EQ(LastKind(*w), 379);
  EXPECT_EQ(w->solid().surfaces[0].active, 0);
  EXPECT_EQ(d->selectedElement(), 0);
  EXPECT_EQ(d->ListText(solidview::kCurvDlgList, 0).rfind("not used: ", 0), 0u);
  EXPECT_EQ(w->highlightedElement, -1);
  EXPECT_FALSE(d->IsItemEnabled(solidview::kCurvDlgDelete));
  EXPECT_TRUE(d->IsItemEnabled(solidview::kCurvDlgUndelete));

  // Undelete takes the deletion out of the history.
  d->PressButton(solidview::kCurvDlgUndelete);
  EXPECT_EQ(Steps(*w), steps);
  EXPECT_EQ(w->solid().surfaces[0].active, 1);
  EXPECT_EQ(d->ListText(solidview::kCurvDlgList, 0).find("not used"), std::string::npos);

  // With three spheres, deleting the third chooses the first shown before it.
  Sphere(*w, "B", "1");
  Sphere(*w, "C", "1");
  w->RefreshDialogLists();
  d->SelectEntry(1);
  d->PressButton(solidview::kCurvDlgDelete);
  d->SelectEntry(2);
  d->PressButton(solidview::kCurvDlgDelete);
  EXPECT_EQ(d->selectedElement(), 0);
  EXPECT_EQ(w->highlightedElement, 0);
}

TEST_F(ElementEditors, UndeleteFindsOnlyTheElementsOwnDeletionStep) {
  cube_window::Ptr w = Cube();
  Sphere(*w, "A", "1");
  Sphere(*w, "B", "1");
  Sphere(*w, "C", "1");
  TCurvDlg* d = Curves(*w);
  for (const int i : {0, 1}) {
    d->SelectEntry(i);
    d->PressButton(solidview::kCurvDlgDelete);
  }
  const std::size_t steps = Steps(*w);
  // Hidden by no step of the history: nothing to take back.
  w->solid().surfaces[2].active = 0;
  w->RefreshDialogLists();
  d->SelectEntry(2);
  d->PressButton(solidview::kCurvDlgUndelete);
  EXPECT_EQ(Steps(*w), steps);
  EXPECT_EQ(w->solid().surfaces[2].active, 0);
  // The second sphere's deletion goes, the first's is passed over and stays.
  d->SelectEntry(1);
  d->PressButton(solidview::kCurvDlgUndelete);
  EXPECT_EQ(Steps(*w), steps - 1);
  EXPECT_EQ(w->solid().surfaces[1].active, 1);
  EXPECT_EQ(w->solid().surfaces[0].active, 0);
  const auto& h = w->history().steps;
  for (std::size_t k = 0; k < h.size(); ++k) EXPECT_EQ(h[k].sequence, static_cast<int>(k));
  // The figure made again from its history agrees.
  w->RecomputeAndRepaint();
  EXPECT_EQ(w->solid().surfaces[1].active, 1);
  EXPECT_EQ(w->solid().surfaces[0].active, 0);
}

TEST_F(ElementEditors, TransparentTwiceAddsTheStepAndTakesItOutAgain) {
  cube_window::Ptr w = Cube();
  Sphere(*w, "A", "1");
  Sphere(*w, "B", "1");
  TCurvDlg* d = Curves(*w);
  const std::size_t steps = Steps(*w);
  d->SelectEntry(0);
  d->PressButton(solidview::kCurvDlgTransparent);
  ASSERT_EQ(Steps(*w), steps + 1);
  EXPECT_EQ(LastKind(*w), 384);
  EXPECT_EQ(w->solid().surfaces[0].transparent, 1);
  // A later step, so that the one taken out is not the last.
  d->SelectEntry(1);
  d->PressButton(solidview::kCurvDlgDelete);
  d->SelectEntry(0);
  d->PressButton(solidview::kCurvDlgTransparent);
  EXPECT_EQ(Steps(*w), steps + 1);
  EXPECT_EQ(LastKind(*w), 379);
  EXPECT_EQ(w->solid().surfaces[0].transparent, 0);
  const auto& h = w->history().steps;
  for (std::size_t k = 0; k < h.size(); ++k) EXPECT_EQ(h[k].sequence, static_cast<int>(k));
}

TEST_F(ElementEditors, FillAndPenColoursAreStepsAndFillWaitsForAPaintedMode) {
  cube_window::Ptr w = Cube();
  Sphere(*w, "A", "1");
  TCurvDlg* d = Curves(*w);
  for (int mode = 0; mode < 5; ++mode) {
    w->display.displayMode = static_cast<std::uint16_t>(mode);
    d->SelectEntry(0);
    EXPECT_EQ(d->IsItemEnabled(solidview::kCurvDlgFillColor), mode != 1 && mode != 2) << mode;
    EXPECT_TRUE(d->IsItemEnabled(solidview::kCurvDlgPenColor)) << mode;
  }
  w->display.displayMode = solidview::kPainted;
  d->SelectEntry(0);
  shell::TColWin* colours = w->colorWindow();
  d->PressButton(solidview::kCurvDlgFillColor);
  ASSERT_EQ(colours->currentIndex(), &d->fillColour);
  colours->Pick(2, 1);
  EXPECT_EQ(LastKind(*w), 382);
  EXPECT_EQ(w->solid().surfaces[0].colour, 2);
  d->PressButton(solidview::kCurvDlgPenColor);
  ASSERT_EQ(colours->currentIndex(), &d->penColour);
  colours->Pick(4, 1);
  EXPECT_EQ(LastKind(*w), 385);
  EXPECT_EQ(w->solid().surfaces[0].style.a, 4);
  // Closed, the dialog takes no colours and marks nothing.
  d->PressButton(2);
  EXPECT_FALSE(w->HasColorWindow());
  EXPECT_EQ(w->highlightedElement, -1);
  const std::size_t steps = Steps(*w);
  w->ColorChanged(5);
  w->ColorChanged(6);
  EXPECT_EQ(Steps(*w), steps);
}

// Both lists follow every step, Undo and Redo of the figure, wherever the step was made: open or
// put away, a dialog shows the faces and curved elements the model has.
TEST_F(ElementEditors, EveryElementListFollowsEachStepUndoAndRedo) {
  constexpr int kDeleteAllFaces = 1160, kUndo = 98, kRedo = 94;
  for (const bool open : {true, false}) {
    cube_window::Ptr w = Cube();
    Sphere(*w, "A", "1");
    TFaceDlg* faces = Faces(*w);
    TCurvDlg* curves = Curves(*w);
    if (!open) {
      faces->PressButton(2);
      curves->PressButton(2);
    }
    struct Change {
      const char* what;
      std::function<void(solidview::TGeom3Win&)> make;
      int faces, curves;
    } changes[] = {
        {"delete all faces", [&](solidview::TGeom3Win& window) { window.DispatchCommand(kDeleteAllFaces); }, 0, 1},
        {"undo", [&](solidview::TGeom3Win& window) { window.DispatchCommand(kUndo); }, 6, 1},
        {"redo", [&](solidview::TGeom3Win& window) { window.DispatchCommand(kRedo); }, 0, 1},
        {"a sphere", [](solidview::TGeom3Win& window) { ASSERT_EQ(window.NewSphereStep("B", "1", "", true), 0); }, 0, 2},
        {"undo", [&](solidview::TGeom3Win& window) { window.DispatchCommand(kUndo); }, 0, 1},
    };
    for (const Change& c : changes) {
      c.make(*w);
      EXPECT_EQ(faces->ListCount(solidview::kFaceDlgList), c.faces) << c.what << (open ? "" : ", put away");
      EXPECT_EQ(curves->ListCount(solidview::kCurvDlgList), c.curves) << c.what << (open ? "" : ", put away");
    }
  }
}

// The face list is filled once by a command that changed the faces it shows, and not at all by
// one that left them as they were.
TEST_F(ElementEditors, TheFaceListIsFilledOncePerCommandThatChangesItsFaces) {
  constexpr int kDeleteAllFaces = 1160, kUndo = 98, kRedo = 94;
  cube_window::Ptr w = Cube();
  TFaceDlg* faces = Faces(*w);
  ASSERT_NE(faces, nullptr);
  struct Command {
    const char* what;
    std::function<void()> run;
    int fills;
  } commands[] = {
      {"a sphere", [&] { Sphere(*w, "A", "1"); }, 0},
      {"delete all faces", [&] { w->DispatchCommand(kDeleteAllFaces); }, 1},
      {"undo", [&] { w->DispatchCommand(kUndo); }, 1},
      {"redo", [&] { w->DispatchCommand(kRedo); }, 1},
      {"undo", [&] { w->DispatchCommand(kUndo); }, 1},
      {"undo of the sphere", [&] { w->DispatchCommand(kUndo); }, 0},
  };
  for (const Command& c : commands) {
    const int before = faces->fills();
    c.run();
    EXPECT_EQ(faces->fills() - before, c.fills) << c.what;
  }
  EXPECT_EQ(faces->ListCount(solidview::kFaceDlgList), 6);
}

// The element the curves dialog has chosen is marked while the dialog is open, and only then:
// however the dialog was put away, later steps and display changes that refill its list mark
// nothing, and opened again it marks its choice once more.
TEST_F(ElementEditors, TheCurvesHighlightBelongsToTheOpenDialogOnly) {
  cube_window::Ptr w = Cube();
  Sphere(*w, "A", "1");
  struct PutAway {
    const char* how;
    void (*put)(solidview::TGeom3Win&, TCurvDlg&);
  } ways[] = {
      {"close", [](solidview::TGeom3Win&, TCurvDlg& d) { d.PressButton(2); }},
      {"tool dialogs hidden", [](solidview::TGeom3Win& window, TCurvDlg&) { window.HideToolDialogs(); }},
  };
  for (const PutAway& way : ways) {
    TCurvDlg* d = Curves(*w);
    d->SelectEntry(0);
    ASSERT_EQ(w->highlightedElement, 0) << way.how;
    way.put(*w, *d);
    EXPECT_EQ(w->highlightedElement, -1) << way.how;
    std::string centre = "A", pole = "B", latitude = "45.0";
    ASSERT_EQ(w->DoLatitude(centre, pole, latitude), 0);
    EXPECT_EQ(w->highlightedElement, -1) << way.how << ", then a circle of latitude";
    EXPECT_TRUE(w->DispatchCommand(solidview::kCmdDotHiddenLines));
    EXPECT_TRUE(w->DispatchCommand(solidview::kCmdPainted));
    EXPECT_EQ(w->highlightedElement, -1) << way.how << ", then a display change";
    ASSERT_EQ(Curves(*w), d);
    EXPECT_EQ(w->highlightedElement, d->selectedElement()) << way.how << ", then opened again";
    d->PressButton(2);
  }
}

// The face the face dialog has chosen is highlighted on the screen only: an SVG file shows the
// figure as it is.
TEST_F(ElementEditors, AnExportLeavesOutTheChosenFacesHighlight) {
  cube_window::Ptr w = Cube();
  const std::filesystem::path path = folder_ / "faces.svg";
  const auto exported = [&] {
    std::filesystem::remove(path);
    platform::ScriptedResponder script;
    script.ChooseFile(path.string()).FillAndPress("SVG", {}, platform::IDOK).AnswerMessage(platform::IDOK);
    EXPECT_TRUE(w->DispatchCommand(view::kCmdExportSVG));
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string plain = exported();
  TFaceDlg* d = Faces(*w);
  ASSERT_NE(d, nullptr);
  d->SelectEntry(1);
  ASSERT_EQ(w->HighlightedFace(), 1);
  const std::string chosen = exported();
  EXPECT_FALSE(plain.empty());
  EXPECT_TRUE(chosen == plain) << "the SVG file shows the chosen face's highlight";
}

}  // namespace element_editors_test
