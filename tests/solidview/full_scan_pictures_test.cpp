// The pictures of a library solid, a pyramid of cubes, two grids of crossing prisms, two rows of
// prisms seen end-on and the curved solids, in every display mode and from several sides, are
// pixel for pixel the ones painted when the hidden-point test asks every face and curved element
// at every point; so is the scene of an EPS frame, and so is the answer for points all about a
// pile of faces. And the shortlist of what can hide a segment weighs only the faces the occluder grid
// has where the segment is seen; an edge pass tests each vertex once; the grid tells a pixel
// outside the client area, where no face hides anything, and spans each face's outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kernel/constants.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solid/edge_list.h"
#include "solid/poly_lib_dlg.h"
#include "solidview/geom3_win.h"
#include "solidview/sight_shortlist.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/dc_figure_painter.h"
#include "view/eps_painter.h"
#include "view/export_output.h"

namespace {

using kernel::Point3;
using kernel::Real;

constexpr int kFullScanClassics = 859;
constexpr int kFullScanArchimedean = 252;
constexpr int kFullScanSoccerBall = 6;
constexpr int kFullScanPyramidOfCubes = 659;

// A window whose hidden-point test can ask every face and then every curved element in index
// order, each at the point lifted towards the observer, instead of the few that the occluder grid
// and the shortlists pick.
class FullScanWindow : public solidview::TGeom3Win {
 public:
  FullScanWindow() : TGeom3Win(nullptr, "fullscan.kv3") {}
  bool IsPointVisible(const Point3& p) const override {
    if (asked != nullptr) asked->push_back(p);
    if (!fullScan) return TGeom3Win::IsPointVisible(p);
    if (display.displayMode == solidview::kShowHiddenLines) return true;
    Point3 lift = observer - p;
    kernel::ScaleTo3(lift, 10 * modelEpsilon);
    const Point3 q = p + lift;
    const engine::PixelPoint pixel = PointToScreen(q);
    for (int i = 0; i <= solid().last_face; ++i) {
      if (FaceHidesPoint(i, q, pixel.x, pixel.y)) return false;
    }
    for (int i = 0; i <= solid().last_surface; ++i) {
      if (SurfaceHidesPoint(i, q)) return false;
    }
    return true;
  }
  bool fullScan = false;
  // Where set, every point the test is asked about.
  std::vector<Point3>* asked = nullptr;
};

struct CloseFullScanWindow {
  void operator()(FullScanWindow* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;  // a window without a parent is its opener's to delete
  }
};

int DifferingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  int differ = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differ += a.GetPixel(x, y) != b.GetPixel(x, y) ? 1 : 0;
  }
  return differ;
}

int InkedPixels(const platform::Bitmap& a) {
  int inked = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) inked += a.GetPixel(x, y) != platform::kWhite ? 1 : 0;
  }
  return inked;
}

class FullScanPictures : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    w.reset(new FullScanWindow);
    w->qelWin.writeSettings = 0;
    w->Create();
    w->Show();
    w->SetClientSize(320, 240);
    platform::Application::ProcessPendingEvents();
    w->DeliverSize(w->ClientWidth(), w->ClientHeight());
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }

  void BuildPyramidOfCubes(int layers) {
    platform::ScriptedResponder script;
    script.FillAndPress("CUBEPYR", {{211, std::to_string(layers)}}, platform::IDOK);
    ASSERT_TRUE(w->DispatchCommand(kFullScanPyramidOfCubes));
    ASSERT_EQ(w->solid().last_face, 5 * layers * layers);
  }

  // The truncated icosahedron of the library: three edges at every vertex.
  void BuildSoccerBall() {
    ASSERT_TRUE(w->DispatchCommand(kFullScanClassics));
    solid::TPolyLibDlg* dlg = w->polyLibDialog();
    ASSERT_NE(dlg, nullptr);
    dlg->PressButton(kFullScanArchimedean);
    dlg->SelectSolid(kFullScanSoccerBall);
    dlg->PressButton(solid::kPolyLibBuild);
    ASSERT_EQ(w->solid().last_face, 31);
  }

  // Two rows of upright triangular prisms of edge and height 1, `each` in a row 1.5 apart along z
  // and the rows 1.2 apart, built by their steps: each centred on a point in the frame of three
  // free points.
  void BuildPrismRows(int each) {
    w->ClearFigure();
    const auto step = [&](int kind, std::initializer_list<int> operands, std::initializer_list<std::string> texts) {
      kernel::ConstructionRecord& record = w->history().BeginStep(static_cast<kernel::StepKind>(kind));
      int k = 0;
      for (const int v : operands) record.operands[static_cast<std::size_t>(k++)] = static_cast<std::uint16_t>(v);
      k = 0;
      for (const std::string& text : texts) record.text[static_cast<std::size_t>(k++)] = text;
      return w->RunNewStep();
    };
    const int a = w->tables().last_point + 1;
    ASSERT_LE(step(422, {1}, {"0", "0", "0"}), 0);
    ASSERT_LE(step(422, {1}, {"0", "0", "1.5"}), 0);
    ASSERT_LE(step(422, {1}, {"1.2", "0", "0"}), 0);
    for (int row = 0; row < 2; ++row) {
      for (int k = 0; k < each; ++k) {
        ASSERT_LE(row == 0 ? step(401, {1, a, a + 1}, {std::to_string(k)})
                           : step(401, {2, a, a + 1, a + 2}, {std::to_string(k), "1"}),
                  0);
        const int centre = w->tables().last_point;
        ASSERT_LE(step(303, {3, 0, centre, 2 + k % 12}, {"1", "1"}), 0);
      }
    }
    ASSERT_EQ(w->solid().last_face, 2 * 5 * each - 1);
    w->Update(false);
  }
  // The view of the rows from the observer, a view `halfWidth` wide about the middle of the rows.
  void LookAtRows(const Point3& from, Real halfWidth) {
    w->viewCentre = {0.6L, 0, 20};
    w->observer = from;
    ASSERT_TRUE(w->ComputeViewFromObserver());
    w->mapping.centre = {0, 0};
    w->mapping.halfWidth = halfWidth;
    view::FitViewToClient(w->mapping);
    w->UpdateProjection(-1);
  }

  platform::Bitmap Paint() {
    platform::Bitmap bitmap(w->mapping.width, w->mapping.height);
    std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
    view::DcFigurePainter painter(*dc, w->mapping, view::DcPaintRules{});
    w->PaintFigure(painter);
    return bitmap;
  }
  std::string EpsScene() {
    view::StringOutput eps;
    {
      view::EpsPainter painter(eps, w->mapping, view::VectorExportSettings{});
      w->DrawScene(painter);
    }
    return eps.text();
  }
  // The observer turned about the vertical through the view centre and raised or lowered.
  void Look(Real turn, Real rise) {
    const Point3 d = w->observer - w->viewCentre;
    const Point3 turned{d.x * std::cos(turn) - d.y * std::sin(turn), d.x * std::sin(turn) + d.y * std::cos(turn),
                        d.z + rise * std::sqrt(kernel::Dot3(d, d))};
    w->observer = w->viewCentre + turned;
    w->ComputeViewFromObserver();
  }

  // From three sides, in every display mode with outlines on: the same pixels and the same EPS
  // scene with the full scan as without.
  void ExpectTheFullScanPictures() {
    ASSERT_FALSE(w->history().steps.empty());
    w->display.outlinesOn = 1;
    for (const auto& [turn, rise] : {std::pair<Real, Real>{0, 0}, {2, 0.4L}, {4, -0.3L}}) {
      Look(turn, rise);
      for (int mode = solidview::kPainted; mode <= solidview::kPaintedAndDotted; ++mode) {
        w->display.displayMode = static_cast<std::uint16_t>(mode);
        w->fullScan = false;
        const platform::Bitmap quick = Paint();
        const std::string quickScene = EpsScene();
        EXPECT_TRUE(w->occluders.built);
        w->fullScan = true;
        const platform::Bitmap everything = Paint();
        const std::string everythingScene = EpsScene();
        EXPECT_EQ(DifferingPixels(quick, everything), 0) << "turn " << turn << ", mode " << mode;
        EXPECT_GT(InkedPixels(everything), 500) << "turn " << turn << ", mode " << mode;
        EXPECT_TRUE(quickScene == everythingScene) << "turn " << turn << ", mode " << mode;
      }
    }
  }

  std::unique_ptr<FullScanWindow, CloseFullScanWindow> w;
};

TEST_F(FullScanPictures, ALibrarySolid) {
  BuildSoccerBall();
  ExpectTheFullScanPictures();
}

TEST_F(FullScanPictures, APyramidOfCubes) {
  BuildPyramidOfCubes(6);
  ExpectTheFullScanPictures();
}

TEST_F(FullScanPictures, TwoGridsOfPrismsPassingThroughEachOther) {
  // Triangular prisms along x, and a little higher prisms along y crossing them; pasted as faces.
  std::string faces;
  std::string points;
  int first = 1;
  for (int grid = 0; grid < 2; ++grid) {
    for (int k = 0; k < 12; ++k) {
      const Real x = 2 * (k % 4) + (grid == 0 ? 0 : 0.5L);
      const Real y = 2 * (k / 4) + (grid == 0 ? 0 : 0.5L);
      const Real z = grid == 0 ? 0 : 0.3L;
      const Point3 at{x, y, z};
      const Point3 length = grid == 0 ? Point3{1.6L, 0, 0} : Point3{0, 1.6L, 0};
      const Point3 side = grid == 0 ? Point3{0, 0.8L, 0} : Point3{0.8L, 0, 0};
      const Point3 end[3] = {at, at + side, at + 0.5L * side + Point3{0, 0, 0.7L}};
      for (const Point3& far : {Point3{}, length}) {
        for (const Point3& p : end) {
          const Point3 q = p + far;
          points += " " + std::to_string(static_cast<double>(q.x)) + " " + std::to_string(static_cast<double>(q.y)) +
                    " " + std::to_string(static_cast<double>(q.z));
        }
      }
      const auto v = [&](int i) { return std::to_string(first + i); };
      faces += v(0) + " " + v(2) + " " + v(1) + "\\" + v(3) + " " + v(4) + " " + v(5) + "\\";
      faces += v(0) + " " + v(1) + " " + v(4) + " " + v(3) + "\\" + v(1) + " " + v(2) + " " + v(5) + " " + v(4) + "\\";
      faces += v(2) + " " + v(0) + " " + v(3) + " " + v(5) + "\\";
      first += 6;
    }
  }
  ASSERT_EQ(w->ImportPointsText("KV3FACES" + faces + points), 0);
  ASSERT_EQ(w->solid().last_face, 119);
  w->Update(false);
  ExpectTheFullScanPictures();
}

TEST_F(FullScanPictures, RowsOfPrismsSeenEndOnPileUpInOneKnot) {
  BuildPrismRows(30);
  LookAtRows({0.9L, 0.2L, 120}, 4);
  ExpectTheFullScanPictures();
}

// Whether each point is seen, asked of the grid and of every face, for points of the prisms, on
// their faces' planes, along the sight lines to them and all around: the faces of a cell walked
// nearest first, the walk ended where what is left cannot reach in front of the point, answer
// as asking every face does; so do they for an observer in the plane of some faces, one seeing
// the knot from below, and one looking across the rows, and with the knot a few pixels across.
TEST_F(FullScanPictures, ThePointsTheWalkOfAPileLeavesOutAreSeenAsEveryFaceSeesThem) {
  BuildPrismRows(30);
  // Row 1's side faces through its first two vertices (angles 0 and 120 degrees about the axis)
  // lie in the plane through (r, 0) and (-r / 2, r sqrt(3) / 2), r the circumradius.
  const Real r = 1 / std::sqrt(Real{3});
  const Point3 v0{r, 0, 0};
  const Point3 v1{-r / 2, r * std::sqrt(Real{3}) / 2, 0};
  const Point3 inPlane = v0 + 3 * (v1 - v0) + Point3{0, 0, 90};
  const Point3 observers[] = {{0.9L, 0.2L, 120}, inPlane, {0.7L, -0.3L, -60}, {40, 25, 30}};
  const engine::FigureTables& t = w->tables();
  unsigned seed = 7;
  const auto random = [&seed](Real low, Real high) {
    seed = seed * 1103515245u + 12345u;
    return low + (high - low) * static_cast<Real>((seed >> 8) & 0xFFFF) / 65535;
  };
  // Close enough for the prisms to fill tens of pixels, and so far that the far ones fill a few.
  for (const auto& [from, halfWidth] : {std::pair<Point3, Real>{observers[0], 4}, {observers[1], 4},
                                        {observers[2], 4}, {observers[3], 4}, {observers[0], 30},
                                        {observers[2], 30}}) {
    LookAtRows(from, halfWidth);
    w->display.displayMode = solidview::kPainted;
    w->display.outlinesOn = 1;
    w->fullScan = false;
    Paint();
    ASSERT_TRUE(w->occluders.built);
    std::vector<Point3> points;
    for (int i = 0; i <= t.last_point; ++i) {
      if (!t.exists[i]) continue;
      const Point3 p = t.xyz[static_cast<std::size_t>(i)];
      points.push_back(p);
      for (const Real f : {0.1L, 0.5L, 0.93L, 0.999L}) points.push_back(p + f * (from - p));
      points.push_back(p + Point3{0.3L, -0.2L, 0.1L});
    }
    for (int k = 0; k < 3000; ++k) points.push_back({random(-1, 2.2L), random(-1, 1.2L), random(-1, 47)});
    int seen = 0;
    int hidden = 0;
    for (const Point3& p : points) {
      w->fullScan = false;
      const bool quick = w->IsPointVisible(p);
      w->fullScan = true;
      const bool everything = w->IsPointVisible(p);
      ASSERT_EQ(quick, everything) << "observer " << static_cast<double>(from.x) << "," << static_cast<double>(from.y)
                                   << "," << static_cast<double>(from.z) << ", point " << static_cast<double>(p.x)
                                   << "," << static_cast<double>(p.y) << "," << static_cast<double>(p.z);
      (everything ? seen : hidden) += 1;
    }
    EXPECT_GT(seen, 300);
    EXPECT_GT(hidden, 100);
  }
}

TEST_F(FullScanPictures, TheCurvedSolids) {
  w->fileMsg.fileName = test_support::SourceRoot() + "/tests/solidview/data/curved_solids.kv3";
  ASSERT_EQ(w->LoadFile(), 0);
  ASSERT_GE(w->solid().last_surface, 0);
  ExpectTheFullScanPictures();
}

TEST_F(FullScanPictures, TheShortlistOfAnEdgeWeighsOnlyTheFacesSeenAroundIt) {
  w->SetClientSize(800, 600);
  platform::Application::ProcessPendingEvents();
  w->DeliverSize(w->ClientWidth(), w->ClientHeight());
  BuildPyramidOfCubes(10);
  w->display.displayMode = solidview::kPainted;
  w->DrawAllFaces();
  ASSERT_TRUE(w->occluders.built);
  solid::EdgeListScratch scratch;
  const int last = solid::BuildEdgeList(w->solid(), w->modelTables, scratch);
  ASSERT_GT(last, 300);
  const engine::FigureTables& t = w->tables();
  const int faces = w->solid().last_face + 1;
  solidview::SightShortlist list;
  int weighedMost = 0;
  long weighedAll = 0;
  int shortlists = 0;
  for (int e = 0; e <= last; e += 7) {
    const solid::EdgeRecord& edge = w->modelTables.edges[static_cast<std::size_t>(e)];
    const Point3 a = t.xyz[edge.a];
    const Point3 b = t.xyz[edge.b];
    const Point3 centre = kernel::Midpoint3(a, b);
    const Real radius = kernel::Dist3(a, b) / 2 + 10 * w->modelEpsilon;
    solidview::OccluderCells cells;
    ASSERT_TRUE(solidview::SphereCells(w->occluders, w->frame, w->mapping, centre, radius, cells));
    solidview::ShortlistOccluders(w->occluders, w->solid(), w->modelTables.face_planes, w->observer, centre, radius,
                                  &cells, solidview::kManySightPoints, list);
    ASSERT_TRUE(list.active);
    int weighed = 0;
    for (int f = 0; f < faces; ++f) weighed += list.faceWeighed[static_cast<std::size_t>(f)] == list.mark ? 1 : 0;
    weighedMost = std::max(weighedMost, weighed);
    weighedAll += weighed;
    ++shortlists;
    // Every face that hides a point of the edge is on the list.
    for (int k = 0; k <= 8; ++k) {
      const Point3 p = a + (static_cast<Real>(k) / 8) * (b - a);
      Point3 lift = w->observer - p;
      kernel::ScaleTo3(lift, 10 * w->modelEpsilon);
      const Point3 q = p + lift;
      const engine::PixelPoint pixel = w->PointToScreen(q);
      for (int f = 0; f < faces; ++f) {
        if (w->FaceHidesPoint(f, q, pixel.x, pixel.y)) {
          EXPECT_TRUE(list.MayHideFace(f)) << "edge " << e << ", face " << f;
        }
      }
    }
  }
  EXPECT_LT(weighedMost, faces / 4);
  EXPECT_LT(weighedAll / shortlists, faces / 10) << weighedMost;
}

TEST_F(FullScanPictures, AnEdgePassTestsEachVertexOnceHoweverManyEdgesMeetThere) {
  BuildSoccerBall();
  w->display.outlinesOn = 1;
  const engine::FigureTables& t = w->tables();
  for (const int mode : {solidview::kPainted, solidview::kDotHiddenLines}) {
    for (const int convexity : {0, 1}) {
      w->display.displayMode = static_cast<std::uint16_t>(mode);
      w->convexityAssumed = static_cast<std::uint8_t>(convexity);
      // The window's own repaint first, so that none comes while the pass polls the keys.
      platform::Application::ProcessPendingEvents();
      w->DrawAllFaces();
      platform::Bitmap bitmap(w->mapping.width, w->mapping.height);
      std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
      view::DcFigurePainter painter(*dc, w->mapping, view::DcPaintRules{});
      std::vector<Point3> asked;
      w->asked = &asked;
      if (mode == solidview::kPainted) w->DrawEdgesHiddenDotted(painter);
      else w->DrawEdgesHidden(painter);
      w->asked = nullptr;
      int tested = 0;
      for (int i = 0; i <= t.last_point; ++i) {
        const Point3& v = t.xyz[static_cast<std::size_t>(i)];
        const auto times = std::count_if(asked.begin(), asked.end(),
                                         [&](const Point3& p) { return p.x == v.x && p.y == v.y && p.z == v.z; });
        EXPECT_LE(times, 1) << "mode " << mode << ", convexity " << convexity << ", point " << i;
        tested += times > 0 ? 1 : 0;
      }
      EXPECT_GT(tested, 30) << "mode " << mode << ", convexity " << convexity;
    }
  }
}

TEST_F(FullScanPictures, TheGridKnowsAPixelOutsideTheClientAreaAndTheSpanOfEachFace) {
  BuildPyramidOfCubes(3);
  w->DrawAllFaces();
  const solidview::OccluderGrid& grid = w->occluders;
  const int width = w->mapping.width;
  const int height = w->mapping.height;
  // Outside the client area no face covers a pixel; a grid made for another view knows nothing.
  EXPECT_EQ(solidview::OccluderCell(grid, w->observer, w->mapping, 0, 0), 0);
  for (const auto& [x, y] : {std::pair{-1, 5}, {5, -1}, {width, 5}, {5, height}}) {
    EXPECT_EQ(solidview::OccluderCell(grid, w->observer, w->mapping, x, y), solidview::kPixelOutsideClient) << x << "," << y;
  }
  const Point3 elsewhere = w->observer + Point3{1, 0, 0};
  EXPECT_EQ(solidview::OccluderCell(grid, elsewhere, w->mapping, 5, 5), -1);
  // Each corner of a face's outline lies in its span, and within the client area the face is
  // listed in the corner's cell.
  for (int f = 0; f <= w->solid().last_face; ++f) {
    const auto k = static_cast<std::size_t>(f);
    for (int c = 0; c < w->faceOutlines.counts[k]; ++c) {
      const kernel::IntPoint2& p = w->faceOutlines.pixels[k][static_cast<std::size_t>(c)];
      EXPECT_TRUE(grid.faceSpans[k].Holds(p.x, p.y)) << "face " << f;
      const int cell = solidview::OccluderCell(grid, w->observer, w->mapping, p.x, p.y);
      if (cell < 0) continue;
      const std::vector<std::int16_t>& listed = grid.faces[static_cast<std::size_t>(cell)];
      EXPECT_NE(std::find(listed.begin(), listed.end(), f), listed.end()) << "face " << f;
    }
  }
}

}  // namespace
