// Filled regions on the ball, checked pixel by pixel: the fills are drawn off-screen as the window
// draws them, and every pixel is compared with what the ball shows there: the point of the sphere
// under the pixel, in front of the horizon, inside the spherical polygon or sector. Pixels on the
// edge of the expected region (a neighbour would be judged otherwise) may go either way. Then the
// fill dialog of the ball, the fill mix modes and the EPS and SVG exports of a filled figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "sphere/geom_sm_win.h"
#include "ball_trig.h"
#include "support/isolated_folders.h"
#include "view/dc_figure_painter.h"
#include "view/export_formats.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr Real kFillDegree = kernel::Pi / 180;
constexpr std::uint16_t kFillColour = 4;
constexpr int kCmdFillRegions = 788;

struct FillBall : sphere::TGeomSMWin {
  FillBall() : TGeomSMWin(nullptr, "ball") {}

  // The observer's direction and two directions across it.
  Point3 u, e1, e2;
  void TakeFrame() {
    u = ball_trig::UnitOf(observer);
    e1 = ball_trig::UnitOf(kernel::Cross3(Point3{0, 0, 1}, u));
    e2 = kernel::Cross3(u, e1);
  }
  // The point of the sphere `theta` degrees from the observer's direction, towards `phi` degrees
  // round it.
  Point3 At(Real theta, Real phi) const {
    return std::cos(theta * kFillDegree) * u +
           std::sin(theta * kFillDegree) * (std::cos(phi * kFillDegree) * e1 + std::sin(phi * kFillDegree) * e2);
  }
  // How far from the observer's direction the horizon lies, in degrees.
  Real HorizonDegrees() const { return std::acos(1 / std::sqrt(kernel::Dot3(observer, observer))) / kFillDegree; }

  int Point(const Point3& p) {
    tables().xyz[static_cast<std::size_t>(tables().last_point + 1)] = ball_trig::UnitOf(p);
    history().BeginStep(121);
    EXPECT_EQ(RunNewStep(), 0);
    return tables().last_point;
  }
  int Step(int kind, int a, int b, const char* text = "") {
    kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind),
                                                           static_cast<std::int16_t>(a), static_cast<std::int16_t>(b), -1);
    SetStepAttributes(3);
    step.text[0] = text;
    EXPECT_EQ(RunNewStep(), 0);
    return tables().last_circle;
  }
  void FillPolygon(const std::vector<int>& points) {
    kernel::FillRecord record;
    kernel::InitFillRecord(record);
    record.mode = kernel::kFillPolygon;
    std::size_t k = 0;
    for (const int p : points) record.vertices[k++] = static_cast<std::uint16_t>(p);
    record.vertices[k] = kernel::kFillListEnd;
    record.style = kFillColour;
    fills.push_back(record);
  }
  void FillCircle(int circle) {
    kernel::FillRecord record;
    kernel::InitFillRecord(record);
    record.mode = kernel::kFillInsideCircle;
    record.circle = static_cast<std::int16_t>(circle);
    record.style = kFillColour;
    fills.push_back(record);
  }

  // The fills alone, drawn as the window draws them, on white.
  platform::Bitmap Fills() {
    platform::Bitmap bitmap(mapping.width, mapping.height);
    {
      std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
      view::DcFigurePainter painter(*dc, mapping, DcRules());
      DrawFillsXor(painter);
    }
    return bitmap;
  }
  bool Enabled(int id) {
    platform::CommandState state{id, true, {}};
    EnableCommand(state);
    return state.enabled;
  }
  // The sphere's point under a pixel that the observer sees, if any.
  bool SeenAt(platform::PointI pixel, Point3& p) const {
    return SightLineHit(pixel, p) && kernel::FacesObserver(p, observer);
  }
};

struct ClosingFillBall {
  void operator()(FillBall* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};
using FillBallPtr = std::unique_ptr<FillBall, ClosingFillBall>;

FillBallPtr OpenFillBall() {
  FillBallPtr w(new FillBall);
  w->Create();
  w->Show();
  w->TakeFrame();
  return w;
}

// Inside the convex spherical polygon (vertices in either order): on the inner side of every edge,
// the side the polygon's own vertices take.
std::function<bool(const Point3&)> InConvexPolygon(std::vector<Point3> v) {
  const Real turn = kernel::Det3(v[0], v[1], v[2]);
  return [v, turn](const Point3& p) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (kernel::Det3(v[i], v[(i + 1) % v.size()], p) * turn < 0) return false;
    }
    return true;
  };
}

// Inside the sector of the circle about pole k through s, turning counter-clockwise by degrees
// (the cap for 360).
std::function<bool(const Point3&)> InSector(const Point3& k, const Point3& s, Real degrees) {
  return [=](const Point3& p) {
    if (kernel::Dot3(k, p) < kernel::Dot3(k, s)) return false;
    if (degrees >= 360) return true;
    const Point3 x = s - kernel::Dot3(k, s) * k;
    const Point3 y = kernel::Cross3(k, x);
    Real t = std::atan2(kernel::Dot3(p, y), kernel::Dot3(p, x));
    if (t < 0) t += 2 * kernel::Pi;
    return t <= degrees * kFillDegree;
  };
}

// How far (in pixels) a pixel may lie from the edge of the expected region and still go either
// way: the outline's points are rounded to pixels, and the picture and the test may take a pixel's
// corner and its centre for it.
constexpr int kEdge = 2;

struct PixelVerdict {
  int expected = 0;  // pixels the region covers
  int wrong = 0;     // pixels judged otherwise, off the region's edge
};

// Every pixel of the picture against the oracle.
PixelVerdict Judge(FillBall& w, const std::function<bool(const Point3&)>& inside) {
  const platform::Bitmap picture = w.Fills();
  const int width = w.mapping.width;
  const int height = w.mapping.height;
  std::vector<std::uint8_t> want(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Point3 p;
      want[static_cast<std::size_t>(y * width + x)] = w.SeenAt({x, y}, p) && inside(p) ? 1 : 0;
    }
  }
  PixelVerdict v;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t expected = want[static_cast<std::size_t>(y * width + x)];
      v.expected += expected;
      const bool filled = picture.GetPixel(x, y) != platform::kWhite;
      if (filled == (expected != 0)) continue;
      bool edge = false;
      for (int dy = -kEdge; dy <= kEdge; ++dy) {
        for (int dx = -kEdge; dx <= kEdge; ++dx) {
          const int xx = std::clamp(x + dx, 0, width - 1);
          const int yy = std::clamp(y + dy, 0, height - 1);
          edge = edge || want[static_cast<std::size_t>(yy * width + xx)] != expected;
        }
      }
      if (!edge) ++v.wrong;
    }
  }
  return v;
}

class BallFills : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
};

TEST_F(BallFills, TrianglesFillWhatTheObserverSeesOfThem) {
  struct Case {
    const char* name;
    Real theta[3];
    Real phi[3];
    bool seen;
  };
  FillBallPtr probe = OpenFillBall();
  const Real h = probe->HorizonDegrees();
  probe.reset();
  const Case cases[] = {
      {"in front", {30, 30, 30}, {0, 120, 240}, true},
      {"crossing the horizon", {60, 60, 125}, {0, 120, 240}, true},
      {"behind the ball", {150, 150, 150}, {0, 120, 240}, false},
      // Every vertex just behind the horizon, every edge's middle in front.
      {"vertices just behind", {h + 2, h + 2, h + 2}, {0, 120, 240}, true},
      {"one edge's middle alone seen", {86, 86, 140}, {-89, 89, 180}, true},
      {"two vertices behind", {70, 100, 100}, {0, 140, 220}, true},
  };
  for (const Case& c : cases) {
    FillBallPtr w = OpenFillBall();
    std::vector<Point3> v;
    std::vector<int> points;
    for (int k = 0; k < 3; ++k) {
      v.push_back(w->At(c.theta[k], c.phi[k]));
      points.push_back(w->Point(v.back()));
    }
    w->FillPolygon(points);
    const PixelVerdict verdict = Judge(*w, InConvexPolygon(v));
    EXPECT_EQ(verdict.wrong, 0) << c.name;
    if (c.seen) EXPECT_GT(verdict.expected, 200) << c.name;
    else EXPECT_EQ(verdict.expected, 0) << c.name;
  }
}

TEST_F(BallFills, AHugeTriangleWithAVertexBehindTheBallFillsTheRightSide) {
  FillBallPtr w = OpenFillBall();
  // An equilateral triangle about a centre tilted 30 degrees from the observer, its vertices 88
  // degrees from that centre: angles near 173 degrees, one vertex behind the ball, and the region
  // holding more than half of the horizon.
  const Point3 k = w->At(30, 180);
  const Point3 f1 = kernel::Cross3(k, w->e2);
  const Point3 f2 = kernel::Cross3(k, f1);
  std::vector<Point3> v;
  std::vector<int> points;
  for (int i = 0; i < 3; ++i) {
    const Real psi = 120 * i * kFillDegree;
    v.push_back(std::cos(88 * kFillDegree) * k + std::sin(88 * kFillDegree) * (std::cos(psi) * f1 + std::sin(psi) * f2));
    points.push_back(w->Point(v.back()));
  }
  for (int i = 0; i < 3; ++i) {
    const Point3& a = v[static_cast<std::size_t>(i)];
    const Point3 b = v[static_cast<std::size_t>((i + 1) % 3)] - kernel::Dot3(a, v[static_cast<std::size_t>((i + 1) % 3)]) * a;
    const Point3 c = v[static_cast<std::size_t>((i + 2) % 3)] - kernel::Dot3(a, v[static_cast<std::size_t>((i + 2) % 3)]) * a;
    EXPECT_GT(kernel::AngleBetween3(b, c), 170 * kFillDegree);
  }
  int behind = 0;
  for (const Point3& p : v) behind += kernel::FacesObserver(p, w->observer) ? 0 : 1;
  EXPECT_EQ(behind, 1);
  w->FillPolygon(points);
  const PixelVerdict verdict = Judge(*w, InConvexPolygon(v));
  EXPECT_EQ(verdict.wrong, 0);
  EXPECT_GT(verdict.expected, 1000);
}

TEST_F(BallFills, AListClosedOnItsFirstPointFillsTheSame) {
  FillBallPtr w = OpenFillBall();
  const std::vector<Point3> v{w->At(60, 0), w->At(60, 120), w->At(125, 240)};
  const int a = w->Point(v[0]);
  const int b = w->Point(v[1]);
  const int c = w->Point(v[2]);
  w->FillPolygon({a, b, c});
  const platform::Bitmap open = w->Fills();
  w->fills[0].vertices[3] = static_cast<std::uint16_t>(a);
  w->fills[0].vertices[4] = kernel::kFillListEnd;
  const platform::Bitmap closed = w->Fills();
  for (int y = 0; y < w->mapping.height; ++y) {
    for (int x = 0; x < w->mapping.width; ++x) ASSERT_EQ(open.GetPixel(x, y), closed.GetPixel(x, y)) << x << "," << y;
  }
  // A fill naming a point that does not exist draws nothing.
  w->fills[0].vertices[1] = 300;
  EXPECT_EQ(Judge(*w, [](const Point3&) { return false; }).wrong, 0);
}

TEST_F(BallFills, SectorsAndCapsFillTheirSeenPart) {
  struct Case {
    const char* name;
    Real centreTheta;
    Real radius;  // degrees
    const char* angle;  // the arc's typed angle; empty for a whole circle
  };
  const Case cases[] = {
      {"90-degree arc across the horizon", 60, 40, "90"},
      {"300-degree arc across the horizon", 60, 40, "300"},
      {"200-degree arc", 20, 50, "200"},
      {"clockwise arc", 50, 45, "-120"},
      {"cap facing the observer", 0, 50, ""},
      {"cap turned away", 180, 50, ""},
      {"cap half turned", 85, 40, ""},
      {"cap holding the whole seen half", 0, 120, ""},
  };
  for (const Case& c : cases) {
    FillBallPtr w = OpenFillBall();
    const Point3 k = w->At(c.centreTheta, 90);
    const Point3 s = std::cos(c.radius * kFillDegree) * k + std::sin(c.radius * kFillDegree) * w->e1;
    const int centre = w->Point(k);
    const int start = w->Point(s);
    const Real degrees = c.angle[0] == 0 ? 360 : std::stod(c.angle);
    const int circle = c.angle[0] == 0 ? w->Step(91, centre, start) : w->Step(94, centre, start, c.angle);
    w->FillCircle(circle);
    // A clockwise arc covers the sector from its far end counter-clockwise.
    const Point3 from = degrees >= 0 ? s : w->tables().xyz[static_cast<std::size_t>(w->tables().last_point)];
    const PixelVerdict verdict = Judge(*w, InSector(k, from, std::fabs(degrees)));
    EXPECT_EQ(verdict.wrong, 0) << c.name;
    if (c.centreTheta < 180) EXPECT_GT(verdict.expected, 200) << c.name;
    else EXPECT_EQ(verdict.expected, 0) << c.name;
  }
}

TEST_F(BallFills, FillsFollowTheObserverAndTheirPoints) {
  FillBallPtr w = OpenFillBall();
  const std::vector<int> points{w->Point(w->At(40, 0)), w->Point(w->At(40, 120)), w->Point(w->At(40, 240))};
  w->FillPolygon(points);
  const int centre = w->Point(w->At(50, 60));
  const int circle = w->Step(91, centre, w->Point(w->At(80, 60)));
  w->FillCircle(circle);
  const auto region = [&](const Point3& p) {
    const engine::FigureTables& t = w->tables();
    std::vector<Point3> v;
    for (const int i : points) v.push_back(t.xyz[static_cast<std::size_t>(i)]);
    return InConvexPolygon(v)(p) ||
           InSector(t.xyz[static_cast<std::size_t>(centre)], t.xyz[static_cast<std::size_t>(centre + 1)], 360)(p);
  };
  for (int turn = 0; turn < 4; ++turn) {
    for (int k = 0; k < 6; ++k) w->TurnObserver(1);
    EXPECT_EQ(Judge(*w, region).wrong, 0) << "turn " << turn;
  }
  // A vertex moved: the fill goes with it.
  ASSERT_EQ(w->MovePointXYZ(points[0], w->At(100, 10)), 0);
  EXPECT_EQ(Judge(*w, region).wrong, 0);
}

// --- The fill dialog and the exports -----------------------------------------------------------

TEST_F(BallFills, TheFillDialogFillsPolygonsAndCirclesOfTheBall) {
  FillBallPtr w = OpenFillBall();
  const int a = w->Point(w->At(30, 0));
  const int b = w->Point(w->At(30, 120));
  w->Point(w->At(30, 240));
  EXPECT_FALSE(w->Enabled(kCmdFillRegions));  // nothing to fill yet
  const int circle = w->Step(91, a, b);
  EXPECT_TRUE(w->Enabled(kCmdFillRegions));

  ASSERT_TRUE(w->DispatchCommand(kCmdFillRegions));
  plane::TFillDlg& d = *w->fillDialog();
  EXPECT_EQ(d.ListCount(plane::kFillCurves), 1);  // the circle; the ball has no conics
  d.SetItemText(plane::kFillVertices, "ABC");
  d.PressButton(plane::kFillMake);
  d.CheckItem(plane::kFillPolygonChoice, false);
  d.CheckItem(plane::kFillCurveChoice, true);
  d.PressButton(plane::kFillMake);
  ASSERT_EQ(w->fills.size(), 2u);
  EXPECT_EQ(w->fills[0].mode, kernel::kFillPolygon);
  EXPECT_EQ(w->fills[1].mode, kernel::kFillInsideCircle);
  EXPECT_EQ(w->fills[1].circle, circle);
  EXPECT_EQ(d.ListCount(plane::kFillList), 2);

  // The mix modes of the plane windows.
  ASSERT_TRUE(w->DispatchCommand(engine::kCmdFillXor));
  EXPECT_EQ(w->fillMixMode, engine::kCmdFillXor);
  // Clearing the figure empties the dialog's list.
  w->ClearFigure();
  EXPECT_EQ(d.ListCount(plane::kFillList), 0);
}

// The open fill dialog follows the ball's steps, Undo and Redo: a fill on the point a step made
// leaves the list with the step and comes back with it, and a circle made or undone joins or leaves
// the curve list.
TEST_F(BallFills, TheOpenFillListFollowsStepsUndoAndRedo) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  FillBallPtr w = OpenFillBall();
  const int a = w->Point(w->At(30, 0));
  const int b = w->Point(w->At(30, 120));
  w->Step(91, a, b);
  ASSERT_TRUE(w->DispatchCommand(kCmdFillRegions));
  plane::TFillDlg& d = *w->fillDialog();
  w->Point(w->At(30, 240));
  w->Step(91, b, a);
  d.SetItemText(plane::kFillVertices, "ABC");
  d.PressButton(plane::kFillMake);
  const auto expect = [&](std::size_t fills, int curves) {
    ASSERT_EQ(w->fills.size(), fills);
    EXPECT_EQ(d.ListCount(plane::kFillList), static_cast<int>(fills));
    EXPECT_EQ(d.ListCount(plane::kFillCurves), curves);
  };
  expect(1, 2);
  ASSERT_TRUE(w->DispatchCommand(kCmdUndo));  // the second circle
  expect(1, 1);
  ASSERT_TRUE(w->DispatchCommand(kCmdUndo));  // C, and the fill on it
  expect(0, 1);
  ASSERT_TRUE(w->DispatchCommand(kCmdRedo));
  expect(1, 1);
  ASSERT_TRUE(w->DispatchCommand(kCmdRedo));
  expect(1, 2);
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int Count(const std::string& text, const std::string& word) {
  int n = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

TEST_F(BallFills, TheExportsCarryTheFills) {
  FillBallPtr w = OpenFillBall();
  const std::vector<int> points{w->Point(w->At(60, 0)), w->Point(w->At(60, 120)), w->Point(w->At(125, 240))};
  w->FillPolygon(points);
  const int circle = w->Step(94, w->Point(w->At(20, 90)), w->Point(w->At(50, 90)), "90");
  w->FillCircle(circle);
  struct Export {
    int command;
    const char* file;
  };
  for (const Export e : {Export{view::kCmdExportEPS, "ball.eps"}, Export{view::kCmdExportSVG, "ball.svg"}}) {
    platform::ScriptedResponder script;
    script.ChooseFile((folder_ / e.file).string());
    // Both formats ask their settings in the dialog of one template.
    script.OnDialog("SVG", [](platform::Dialog& dialog) { dialog.PressButton(platform::IDOK); });
    script.AnswerMessage(platform::IDOK);
    ASSERT_TRUE(w->DispatchCommand(e.command)) << e.file;
    EXPECT_TRUE(script.Unexpected().empty()) << e.file;
  }
  // Each fill once, over the ball.
  const std::string eps = ReadText(folder_ / "ball.eps");
  EXPECT_EQ(Count(eps, "% begin polygon fill"), 1);
  EXPECT_EQ(Count(eps, "% begin sector fill"), 1);
  EXPECT_LT(eps.find("% begin ball fill"), eps.find("% begin polygon fill"));
  const std::string svg = ReadText(folder_ / "ball.svg");
  EXPECT_EQ(Count(svg, "<polygon"), 3);  // the ball and each fill
}

}  // namespace
