// What the window in space reports on its solid: Other > Euler, the volume and surface-area
// dialogs, the measurements dialog, and the curve tools it opens in place of the plane's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cube_window.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "shell/child_windows.h"
#include "solidview/command_table.h"
#include "solidview/geom3_win.h"
#include "solidview/vol_surf_dlg.h"
#include "support/isolated_folders.h"

namespace {

using ReportWindowPtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;
using solidview::TVolSurfDlg;

class SolidReports : public cube_window::WindowTest {
 protected:
  static ReportWindowPtr EmptyReportWindow() {
    ReportWindowPtr w(new solidview::TGeom3Win(nullptr, "report.kv3"));
    w->qelWin.writeSettings = 0;
    w->Create();
    return w;
  }
  // The unit cube, its values shown with six decimals.
  static ReportWindowPtr ReportCube() {
    ReportWindowPtr w = cube_window::OpenUnitCube("report.kv3");
    if (w) {
      w->numberFormat.decimals = 6;
      w->numberFormat.fieldWidth = 8;
    }
    return w;
  }
};

std::string EulerText(int vertices, int edges, const std::string& faces) {
  return std::to_string(vertices) + " vertices\r\n" + std::to_string(edges) + " edges\r\n" + faces + "\r\n";
}

// The number after " = " in a caption or result line.
double ValueAfterEquals(const std::string& text) {
  const std::size_t at = text.find(" = ");
  return at == std::string::npos ? -1 : std::strtod(text.c_str() + at + 3, nullptr);
}

TEST_F(SolidReports, EulerDataCountsVerticesEdgesAndFaces) {
  ReportWindowPtr empty = EmptyReportWindow();
  EXPECT_EQ(empty->EulerDataText(), EulerText(0, 0, "0 faces"));

  // One triangle: its face in the singular. A free point is a vertex and nothing else; a segment
  // (a face of two vertices) is an edge but no face.
  ASSERT_EQ(empty->ImportPointsText("KV3FACES1 2 3\\ 0 0 0 1 0 0 0 1 0"), 0);
  EXPECT_EQ(empty->EulerDataText(), EulerText(3, 3, "1 face"));
  ASSERT_EQ(empty->ImportPointsText("5 5 5"), 0);
  EXPECT_EQ(empty->EulerDataText(), EulerText(4, 3, "1 face"));
  ASSERT_EQ(empty->NewFaceStep(std::vector<std::uint16_t>{0, 3}, "AD", -1), 0);
  EXPECT_EQ(empty->EulerDataText(), EulerText(4, 4, "1 face"));

  ReportWindowPtr cube = ReportCube();
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->EulerDataText(), EulerText(8, 12, "6 faces"));
  // A hidden face counts neither as a face nor for its edges; the others still hold all twelve.
  cube->solid().faces[0].visible = 0;
  EXPECT_EQ(cube->EulerDataText(), EulerText(8, 12, "5 faces"));

  // Other > Euler shows the counts in a box captioned "Euler data".
  cube->solid().faces[0].visible = 1;
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  cube->DispatchCommand(solidview::kCmdEuler);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].caption, "Euler data");
  EXPECT_EQ(script.shown()[0].text, EulerText(8, 12, "6 faces"));
}

TEST_F(SolidReports, VolumeAndSurfaceAreaOfTheSpannedSolid) {
  ReportWindowPtr w = ReportCube();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* points;
    bool volume;
    const char* word;
    double value;
  };
  // The right tetrahedron at A, the whole cube, and the cube again with points inside its hull
  // named twice over.
  for (const Case& c : {Case{"abda'", true, "volume", 1.0 / 6}, Case{"ABCDA'B'C'D'", true, "volume", 1},
                        Case{"ABCDA'B'C'D'", false, "surface area", 6}, Case{"abda'", false, "surface area", 1.5 + std::sqrt(3.0) / 2},
                        Case{"A'B'C'D'ABCDAB", true, "volume", 1}}) {
    SCOPED_TRACE(c.points);
    std::string text = c.points;
    ASSERT_TRUE(w->VolumeOrArea(text, c.volume));
    EXPECT_EQ(text.substr(0, text.find(" = ")), c.word);
    EXPECT_NEAR(ValueAfterEquals(text), c.value, 1e-6);
  }
  // Three points span no solid: false, and the text stays as typed, upper-cased.
  std::string three = "abd'";
  EXPECT_FALSE(w->VolumeOrArea(three, true));
  EXPECT_EQ(three, "ABD'");
  std::string flat = "abc";
  EXPECT_FALSE(w->VolumeOrArea(flat, false));
  EXPECT_EQ(flat, "ABC");
}

TEST_F(SolidReports, VolumeDialogsShowTheirValueInTheCaption) {
  ReportWindowPtr w = ReportCube();
  ASSERT_NE(w, nullptr);
  w->DispatchCommand(solidview::kCmdVolume);
  TVolSurfDlg* volume = w->volumeDialog(TVolSurfDlg::kVolume);
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->IsVisible());
  EXPECT_EQ(volume->Caption(), "volume");
  // The first four points are offered.
  EXPECT_EQ(volume->GetItemText(solidview::kVolSurfVertices), "ABCD");

  // Three vertices: "cannot understand", and the caption and the list stay.
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  volume->SetItemText(solidview::kVolSurfVertices, "abc");
  volume->PressButton(solidview::kVolSurfCalculate);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot understand"});
  EXPECT_EQ(volume->Caption(), "volume");
  EXPECT_EQ(volume->GetItemText(solidview::kVolSurfVertices), "abc");

  // Enter calculates too; the edit keeps what was typed.
  volume->SetItemText(solidview::kVolSurfVertices, "abda'");
  volume->PressKey(resources::kKeyEnter);
  EXPECT_EQ(volume->Caption().substr(0, 9), "volume = ");
  EXPECT_NEAR(ValueAfterEquals(volume->Caption()), 1.0 / 6, 1e-6);
  EXPECT_EQ(volume->GetItemText(solidview::kVolSurfVertices), "abda'");

  // Volume again is the same dialog as the user left it; Surface area is another one.
  volume->Hide();
  w->DispatchCommand(solidview::kCmdVolume);
  EXPECT_EQ(w->volumeDialog(TVolSurfDlg::kVolume), volume);
  EXPECT_TRUE(volume->IsVisible());
  EXPECT_EQ(volume->GetItemText(solidview::kVolSurfVertices), "abda'");
  w->DispatchCommand(solidview::kCmdSurfaceArea);
  TVolSurfDlg* area = w->volumeDialog(TVolSurfDlg::kSurfaceArea);
  ASSERT_NE(area, nullptr);
  EXPECT_NE(area, volume);
  EXPECT_EQ(area->Caption(), "surface area");
  area->SetItemText(solidview::kVolSurfVertices, "ABCDA'B'C'D'");
  ASSERT_TRUE(area->Calculate());
  EXPECT_EQ(area->Caption().substr(0, 15), "surface area = ");
  EXPECT_NEAR(ValueAfterEquals(area->Caption()), 6, 1e-6);
  EXPECT_NEAR(ValueAfterEquals(volume->Caption()), 1.0 / 6, 1e-6);

  // Clearing the figure hides them.
  w->HideToolDialogs();
  EXPECT_FALSE(volume->IsVisible());
  EXPECT_FALSE(area->IsVisible());
  EXPECT_TRUE(script.Unexpected().empty());
}

TEST_F(SolidReports, MeasurementsShowEveryLabelWhileOpen) {
  ReportWindowPtr w = ReportCube();
  ASSERT_NE(w, nullptr);
  w->labelDisplay.labelMode = 0;
  int modeWhileOpen = -1;
  platform::ScriptedResponder script;
  script.OnDialog("MEAS", [&](platform::Dialog&) { modeWhileOpen = w->labelDisplay.labelMode; });
  w->ShowMeasurements();
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(modeWhileOpen, 1);
  EXPECT_EQ(w->labelDisplay.labelMode, 0);
}

TEST_F(SolidReports, CurveToolsAreMadeOnceWithTheirTexts) {
  ReportWindowPtr w = ReportCube();
  ASSERT_NE(w, nullptr);
  constexpr int kLabel = 7;

  w->ShowDivideCirclesDialog();
  plane::TCurvPtDlg* onCircle = w->pointOnCircleDialog();
  ASSERT_NE(onCircle, nullptr);
  EXPECT_EQ(onCircle->Caption(), "point on circle");
  EXPECT_EQ(onCircle->GetItemText(kLabel), "coordinate (degrees)");
  EXPECT_EQ(onCircle->GetItemText(plane::kCandidateEdit), "120");
  EXPECT_EQ(onCircle->elementKind, 2);

  w->TangentsPointCircle();
  plane::TCurvPtDlg* fromPoint = w->tangentPointsDialog();
  ASSERT_NE(fromPoint, nullptr);
  EXPECT_NE(fromPoint, onCircle);
  EXPECT_EQ(fromPoint->Caption(), "tangent-point circles");
  EXPECT_EQ(fromPoint->GetItemText(kLabel), "from vertex");
  EXPECT_EQ(fromPoint->elementKind, 3);

  w->TangentsCircleCircle();
  plane::TCurvCurvDlg* twoSpheres = w->sphereTangentsDialog();
  ASSERT_NE(twoSpheres, nullptr);
  EXPECT_EQ(twoSpheres->Caption(), "tangent-point circles");
  EXPECT_EQ(twoSpheres->elementKind, 3);

  // Shown again, each is the same dialog with what the user left in it; the plane's own curve
  // tools are not made.
  onCircle->SetItemText(plane::kCandidateEdit, "45");
  onCircle->Hide();
  w->ShowDivideCirclesDialog();
  w->TangentsPointCircle();
  w->TangentsCircleCircle();
  EXPECT_EQ(w->pointOnCircleDialog(), onCircle);
  EXPECT_TRUE(onCircle->IsVisible());
  EXPECT_EQ(onCircle->GetItemText(plane::kCandidateEdit), "45");
  EXPECT_EQ(w->tangentPointsDialog(), fromPoint);
  EXPECT_EQ(w->sphereTangentsDialog(), twoSpheres);
  EXPECT_EQ(w->divideCirclesDialog(), nullptr);
  EXPECT_EQ(w->tangentDialog(), nullptr);
  EXPECT_EQ(w->commonTangentDialog(), nullptr);
}

}  // namespace
