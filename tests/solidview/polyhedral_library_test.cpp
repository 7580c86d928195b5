// Units > Polyhedral > Classics: the polyhedral-library dialog of a 3-D window lists the solids by
// family, shows the mirror and n fields where they apply, builds through the window (refusing a
// missing centre, an n out of bounds, a full model and a failing edge without adding anything),
// colours every face alike on request and takes back what it built.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solid/library_catalogue.h"
#include "solid/library_polyhedron.h"
#include "solid/poly_lib_dlg.h"
#include "solidview/geom3_win.h"
#include "support/isolated_folders.h"

namespace {

constexpr int kClassics = 859;

// A 3-D window that keeps the n-prism and n-antiprism steps it is asked to run.
class LibraryWindow : public solidview::TGeom3Win {
 public:
  LibraryWindow() : TGeom3Win(nullptr, "library") {}
  int DoArchimedeanPrism(std::string* out) override {
    if (recordPrisms) prisms.push_back(*stepEngine.current());
    return recordPrisms ? 0 : TGeom3Win::DoArchimedeanPrism(out);
  }
  bool recordPrisms = false;
  std::vector<kernel::ConstructionRecord> prisms;
};

struct CloseLibraryWindow {
  void operator()(LibraryWindow* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};

class PolyhedralLibrary : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w.reset(new LibraryWindow);
    w->Create();
    w->Show();
    ASSERT_TRUE(w->DispatchCommand(kClassics));
    dlg = w->polyLibDialog();
    ASSERT_NE(dlg, nullptr);
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  std::size_t Steps() const { return w->history().steps.size(); }

  std::unique_ptr<LibraryWindow, CloseLibraryWindow> w;
  solid::TPolyLibDlg* dlg = nullptr;
};

TEST_F(PolyhedralLibrary, TheFamiliesListTheirSolidsAndTheFieldsFollowTheSelection) {
  EXPECT_TRUE(dlg->IsVisible());
  EXPECT_EQ(dlg->Caption(), "polyhedral library");
  EXPECT_EQ(dlg->GetItemText(solid::kPolyLibEdge), "1.00");
  EXPECT_EQ(dlg->GetItemText(solid::kPolyLibN), "7");
  ASSERT_EQ(dlg->ListCount(solid::kPolyLibList), 5);
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 0), "regular tetrahedron");
  // Every family can be chosen.
  for (int id : {252, 253, 254, 255}) EXPECT_TRUE(dlg->IsItemEnabled(id)) << id;

  dlg->PressButton(252);
  EXPECT_EQ(dlg->family(), solid::kArchimedean);
  ASSERT_EQ(dlg->ListCount(solid::kPolyLibList), 15);
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 0), "cuboctahedron");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 6), "truncated icosahedron (soccer ball)");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 13), "n-prism");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 14), "n-antiprism");
  EXPECT_FALSE(dlg->IsItemShown(solid::kPolyLibMirror));
  dlg->SelectSolid(9);  // snub cuboctahedron
  EXPECT_TRUE(dlg->IsItemShown(solid::kPolyLibMirror));
  EXPECT_FALSE(dlg->IsItemShown(solid::kPolyLibN));
  dlg->SelectSolid(14);
  EXPECT_FALSE(dlg->IsItemShown(solid::kPolyLibMirror));
  EXPECT_TRUE(dlg->IsItemShown(solid::kPolyLibN));
  EXPECT_TRUE(dlg->IsItemShown(solid::kPolyLibNLabel));
  dlg->SelectSolid(0);  // cuboctahedron: a ticked mirror box is ignored
  dlg->CheckItem(solid::kPolyLibMirror, true);
  EXPECT_FALSE(dlg->IsItemShown(solid::kPolyLibMirror));
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(w->history().steps[0].kind, 324);
  EXPECT_EQ(w->history().steps[0].flag, 0);

  // Close hides the dialog; Classics shows the same one again, as it was left.
  dlg->PressButton(2);
  EXPECT_FALSE(dlg->IsVisible());
  ASSERT_TRUE(w->DispatchCommand(kClassics));
  EXPECT_EQ(w->polyLibDialog(), dlg);
  EXPECT_TRUE(dlg->IsVisible());
  EXPECT_EQ(dlg->family(), solid::kArchimedean);
}

TEST_F(PolyhedralLibrary, TheListShowsTheSolidsInTheWindowsListFont) {
  constexpr int kListFontSlot = 6;  // the window's font of tables and lists
  EXPECT_EQ(dlg->ItemFontFace(solid::kPolyLibList), w->SlotFont(kListFontSlot).face);
  // A family chosen later lists its solids in the list font as it stands then.
  w->fontWin.fonts[kListFontSlot].faceName = "Courier New";
  dlg->PressButton(254);
  EXPECT_EQ(dlg->ItemFontFace(solid::kPolyLibList), "Courier New");
}

TEST_F(PolyhedralLibrary, ASolidOfTheLibraryHasNeitherLabelsNorMarkersOfItsOwn) {
  constexpr int kLibraryEditUndo = 98;
  constexpr int kLibraryEditRedo = 94;
  const auto expectPlain = [this](int first, int last) {
    for (int i = first; i <= last; ++i) {
      const engine::PointNameRecord& name = w->tables().names[static_cast<std::size_t>(i)];
      EXPECT_EQ(name.shown, 0) << i;
      EXPECT_EQ(name.marker, 0) << i;
    }
  };
  dlg->PressButton(solid::kPolyLibBuild);  // the regular tetrahedron
  ASSERT_EQ(w->tables().last_point, 3);
  expectPlain(0, 3);
  // The n-antiprism too.
  dlg->PressButton(252);
  dlg->SelectSolid(14);
  dlg->SetItemText(solid::kPolyLibN, "5");
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(w->tables().last_point, 13);
  expectPlain(4, 13);
  // Taken back and made again, the solid comes back as it was built.
  ASSERT_TRUE(w->DispatchCommand(kLibraryEditUndo));
  ASSERT_EQ(w->tables().last_point, 3);
  ASSERT_TRUE(w->DispatchCommand(kLibraryEditRedo));
  ASSERT_EQ(w->tables().last_point, 13);
  expectPlain(4, 13);
}

TEST_F(PolyhedralLibrary, BuildMakesTheStepAndUndoTakesBackOnlyWhatItMayUndo) {
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 1u);
  const kernel::ConstructionRecord& first = w->history().steps[0];
  EXPECT_EQ(first.kind, 316);
  EXPECT_EQ(first.operands[0], kernel::kNoOperand);
  EXPECT_EQ(first.operands[1], solid::kNewFormatMarker);
  EXPECT_EQ(first.text[0], "1.00");
  EXPECT_EQ(first.parameters[5], 0);
  EXPECT_EQ(w->tables().last_point, 3);
  EXPECT_EQ(w->solid().last_face, 3);
  // The figure's first step cannot be taken back.
  EXPECT_FALSE(dlg->CeUndo());
  EXPECT_FALSE(dlg->IsItemEnabled(solid::kPolyLibUndo));

  // A cube on the tetrahedron's last vertex, all faces in the dialog's colour.
  dlg->SelectSolid(1);
  dlg->SetItemText(solid::kPolyLibCentre, "D");
  dlg->CheckItem(solid::kPolyLibUseCentre, true);
  dlg->CheckItem(solid::kPolyLibAllFacesSame, true);
  dlg->colour = 5;
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(w->history().steps[1].operands[0], 3);
  EXPECT_EQ(w->history().steps[1].parameters[5], 6);
  EXPECT_EQ(w->tables().last_point, 11);
  for (int k = 4; k <= 9; ++k) EXPECT_EQ(w->solid().faces[static_cast<std::size_t>(k)].colour, 5) << k;
  EXPECT_TRUE(dlg->IsItemEnabled(solid::kPolyLibUndo));
  dlg->PressButton(solid::kPolyLibUndo);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_EQ(w->tables().last_point, 3);
  EXPECT_FALSE(dlg->IsItemEnabled(solid::kPolyLibUndo));
}

TEST_F(PolyhedralLibrary, ASolidBuiltBesideTheModelKeepsClearOfTheCurvedSolidsInIt) {
  constexpr int kCmdCone = 631;
  constexpr int kCmdUndo = 98;
  // A cone of radius 2 and height 1 on the origin: its points are the apex, the base centre and
  // one rim point, so its base reaches well beyond them.
  {
    platform::ScriptedResponder script;
    script.FillAndPress("CONE", {{211, "2"}, {212, "1"}}, platform::IDOK).AnswerMessage(platform::IDOK);
    w->DispatchCommand(kCmdCone);
    ASSERT_TRUE(script.Messages().empty());
  }
  ASSERT_EQ(w->solid().last_surface, 1);
  // Builds the library solid at the position beside the model; whether it stays clear of the
  // square (lo, lo) to (lo + 4, lo + 4) around the cone's base in x or in y. Undone again.
  const auto builtClear = [&](int position, kernel::Real lo) {
    const int before = w->tables().last_point;
    dlg->SelectSolid(position);
    dlg->PressButton(solid::kPolyLibBuild);
    EXPECT_GT(w->tables().last_point, before);
    kernel::Point3 a = w->tables().xyz[static_cast<std::size_t>(before + 1)];
    kernel::Point3 b = a;
    for (int i = before + 1; i <= w->tables().last_point; ++i) {
      a = kernel::Min3(a, w->tables().xyz[static_cast<std::size_t>(i)]);
      b = kernel::Max3(b, w->tables().xyz[static_cast<std::size_t>(i)]);
    }
    w->DispatchCommand(kCmdUndo);
    EXPECT_EQ(w->tables().last_point, before);
    return a.x >= lo + 4 || b.x <= lo || a.y >= lo + 4 || b.y <= lo;
  };
  // Seen from every side, the cube (whose table starts at a corner) goes beside the cone's base.
  for (const kernel::Point3 observer : {kernel::Point3{6, 5, 4}, kernel::Point3{-6, 5, 4}, kernel::Point3{6, -5, 4},
                                        kernel::Point3{-6, -5, 4}}) {
    w->observer = observer;
    w->Update(true);
    EXPECT_TRUE(builtClear(1, -2)) << observer.x << " " << observer.y;
  }
  // The cone moved without a refit (a drag): the octahedron goes beside it where it is now.
  w->observer = {6, 5, 4};
  w->Update(true);
  ASSERT_EQ(w->MovePointXYZ(0, {3, 3, 0}), 0);
  ASSERT_EQ(w->tables().xyz[2].x, 5);  // the rim point went with it
  EXPECT_TRUE(builtClear(2, 1));
}

TEST_F(PolyhedralLibrary, RefusedBuildsShowTheirMessageAndAddNothing) {
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 1u);
  const struct {
    int family;
    int position;
    const char* edge;
    const char* centre;  // null: "center" not ticked
    const char* n;
    const char* message;
  } cases[] = {
      {0, 1, "0", nullptr, "7", "out of bounds"},
      {0, 1, "-1", nullptr, "7", "out of bounds"},
      {0, 1, "edge", nullptr, "7", "cannot understand"},
      {0, 1, "1", "Q", "7", "could not find"},
      {0, 1, "1", "", "7", "could not find"},
      {1, 13, "1", nullptr, "2", "out of bounds"},
      {1, 14, "1", nullptr, "25", "out of bounds"},
      {1, 13, "0", nullptr, "7", "positive value?"},
      {1, 14, "x", nullptr, "7", "cannot understand"},
      // Numbers are read whole: an exponent or a fraction is not understood.
      {0, 1, "2e300", nullptr, "7", "cannot understand"},
      {0, 1, "2e1000", nullptr, "7", "cannot understand"},
      {1, 13, "1", nullptr, "7.5", "cannot understand"},
      {1, 14, "1", nullptr, "seven", "cannot understand"},
      // An edge the figure cannot hold.
      {0, 1, "10^13", nullptr, "7", "out of bounds"},
      {1, 13, "10^13", nullptr, "7", "out of bounds"},
  };
  for (const auto& c : cases) {
    dlg->PressButton(251 + c.family);
    dlg->SelectSolid(c.position);
    dlg->SetItemText(solid::kPolyLibEdge, c.edge);
    dlg->SetItemText(solid::kPolyLibN, c.n);
    dlg->CheckItem(solid::kPolyLibUseCentre, c.centre != nullptr);
    dlg->SetItemText(solid::kPolyLibCentre, c.centre != nullptr ? c.centre : "A");
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    dlg->PressButton(solid::kPolyLibBuild);
    EXPECT_EQ(script.Messages(), (std::vector<std::string>{c.message})) << c.edge << " " << c.n;
    EXPECT_EQ(Steps(), 1u) << c.edge << " " << c.n;
    EXPECT_EQ(w->tables().last_point, 3) << c.edge << " " << c.n;
  }
  // n is read only for the n-prism and n-antiprism.
  dlg->PressButton(251);
  dlg->SelectSolid(2);
  dlg->SetItemText(solid::kPolyLibEdge, "1");
  dlg->SetItemText(solid::kPolyLibN, "2");
  dlg->CheckItem(solid::kPolyLibUseCentre, false);
  dlg->PressButton(solid::kPolyLibBuild);
  EXPECT_EQ(Steps(), 2u);

  // Room first: a model that cannot take six more faces gets message 4 before anything is added.
  w->solid().last_face = static_cast<std::int16_t>(engine::kFaceCapacity - 6);
  dlg->SelectSolid(1);
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  dlg->PressButton(solid::kPolyLibBuild);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"no more room"}));
  EXPECT_EQ(Steps(), 2u);
}

TEST_F(PolyhedralLibrary, TheSevenPrismAndSevenAntiprismHaveEveryEdgeOne) {
  dlg->PressButton(252);
  const struct {
    int position;
    int faces;
    const char* solid;
  } cases[] = {{13, 9, "7-prism"}, {14, 16, "7-antiprism"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solid);
    const int firstPoint = w->tables().last_point + 1;
    const int firstFace = w->solid().last_face + 1;
    dlg->SelectSolid(c.position);
    dlg->SetItemText(solid::kPolyLibEdge, "1");
    dlg->PressButton(solid::kPolyLibBuild);
    ASSERT_EQ(w->tables().last_point - firstPoint + 1, 14);
    ASSERT_EQ(w->solid().last_face - firstFace + 1, c.faces);
    for (int k = firstFace; k <= w->solid().last_face; ++k) {
      const kernel::FaceRecord& f = w->solid().faces[static_cast<std::size_t>(k)];
      for (int v = 0; v < f.count; ++v) {
        const kernel::Point3 a = w->tables().xyz[f.vertices[static_cast<std::size_t>(v)]];
        const kernel::Point3 b = w->tables().xyz[f.vertices[static_cast<std::size_t>(v + 1)]];
        const kernel::Real length = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
        EXPECT_NEAR(length, 1, 1e-14L) << k << " " << v;
      }
    }
    const std::vector<std::string> lines = w->stepEngine.StepDescriptions();
    const std::string expected = std::string("= ") + c.solid + "; edge length 1 (Archimedean)";
    EXPECT_NE(lines.back().find(expected), std::string::npos) << lines.back();
  }
}

TEST_F(PolyhedralLibrary, TheNAntiprismAndTheMirrorImageGoIntoTheStep) {
  w->recordPrisms = true;
  dlg->PressButton(252);
  dlg->SelectSolid(14);
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(w->prisms.size(), 1u);
  const kernel::ConstructionRecord& step = w->prisms[0];
  EXPECT_EQ(step.kind, 306);
  EXPECT_EQ(step.operands[0], 7);
  EXPECT_EQ(step.operands[1], 1);
  EXPECT_EQ(step.operands[2], kernel::kNoOperand);
  EXPECT_EQ(step.text[0], "1.00");
  EXPECT_EQ(step.text[1], "1.00");
  const kernel::Real c = std::cos(kernel::Pi / 14);
  EXPECT_NEAR(step.parameters[0], std::sqrt(1 - 1 / (4 * c * c)), 1e-18L);

  dlg->SelectSolid(9);
  dlg->CheckItem(solid::kPolyLibMirror, true);
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(w->history().steps[1].kind, 326);
  EXPECT_EQ(w->history().steps[1].flag, 1);
}

TEST_F(PolyhedralLibrary, TheCatalogueListsJ01ToJ92AndOffersTheMirrorOfItsChiralSolids) {
  platform::ScriptedResponder script;
  dlg->PressButton(254);
  EXPECT_EQ(dlg->family(), solid::kJohnson);
  ASSERT_EQ(dlg->ListCount(solid::kPolyLibList), 92);
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 0), "J01 square pyramid");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 9), "J10 gyroelongated square pyramid");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 91), "J92 triangular hebesphenorotunda");
  for (int p = 42; p <= 48; ++p) {
    dlg->SelectSolid(p);
    EXPECT_EQ(dlg->IsItemShown(solid::kPolyLibMirror), p >= 43 && p <= 47) << "J" << p + 1;
  }

  dlg->SelectSolid(0);
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(w->history().steps[0].kind, 501);
  EXPECT_EQ(w->tables().last_point + 1, 5);

  dlg->SelectSolid(45);  // J46 gyroelongated pentagonal bicupola, mirrored
  dlg->CheckItem(solid::kPolyLibMirror, true);
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 2u);
  EXPECT_EQ(w->history().steps[1].kind, 546);
  EXPECT_EQ(w->history().steps[1].flag, 1);

  dlg->SelectSolid(91);  // J92: a ticked mirror box is ignored
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 3u);
  EXPECT_EQ(w->history().steps[2].kind, 592);
  EXPECT_EQ(w->history().steps[2].flag, 0);
  EXPECT_EQ(w->tables().last_point + 1, 5 + 30 + 18);
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(PolyhedralLibrary, TheStarSolidsAndTheMiscellanyBuildTheirKinds) {
  dlg->PressButton(253);
  ASSERT_EQ(dlg->ListCount(solid::kPolyLibList), 4);
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 0), "great dodecahedron");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 3), "small stellated dodecahedron");
  // A solid that is not convex turns "Convexity assumed" off.
  ASSERT_EQ(w->convexityAssumed, 1);
  dlg->PressButton(solid::kPolyLibBuild);
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(w->history().steps[0].kind, 335);
  EXPECT_EQ(w->tables().last_point, 31);
  EXPECT_EQ(w->solid().last_face, 59);
  EXPECT_EQ(w->convexityAssumed, 0);

  dlg->PressButton(255);
  ASSERT_EQ(dlg->ListCount(solid::kPolyLibList), 15);
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 0), "stella octangula");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 11), "small icosihemidodecahedron");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 12), "small dodecahemidodecahedron");
  EXPECT_EQ(dlg->ListText(solid::kPolyLibList, 14), "five-tetrahedron compound");
  // Items 12 and 13 are both the hemipolyhedron kind, told apart by the flag byte; "mirror image"
  // is not theirs, and a ticked box does not reach their steps.
  dlg->CheckItem(solid::kPolyLibMirror, true);
  const struct {
    int position;
    int flag;
    int faces;
  } hemipolyhedra[] = {{11, 1, 80}, {12, 0, 72}};
  for (const auto& h : hemipolyhedra) {
    dlg->SelectSolid(h.position);
    EXPECT_FALSE(dlg->IsItemShown(solid::kPolyLibMirror));
    const int lastFace = w->solid().last_face;
    dlg->PressButton(solid::kPolyLibBuild);
    const kernel::ConstructionRecord& step = w->history().steps.back();
    EXPECT_EQ(step.kind, 597);
    EXPECT_EQ(step.flag, h.flag);
    EXPECT_EQ(w->solid().last_face - lastFace, h.faces);
  }
  // The five-tetrahedron compound comes in two mirror images.
  dlg->SelectSolid(14);
  EXPECT_TRUE(dlg->IsItemShown(solid::kPolyLibMirror));
  dlg->PressButton(solid::kPolyLibBuild);
  EXPECT_EQ(w->history().steps.back().kind, 599);
  EXPECT_EQ(w->history().steps.back().flag, 1);
  EXPECT_EQ(Steps(), 4u);
}

}  // namespace
