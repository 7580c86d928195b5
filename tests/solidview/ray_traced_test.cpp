// The ray-traced picture: what a ray sees of faces, curved elements and cut spheres, its shades and
// dithering, the whole picture against the ray of every pixel, and the pass in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "kernel/colour_values.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "solidview/geom3_win.h"
#include "solidview/ray_caster.h"
#include "solidview/solid_window_opening.h"
#include "support/isolated_folders.h"
#include "view/dc_figure_painter.h"
#include "view/export_formats.h"
#include "view/export_output.h"
#include "view/pictex_painter.h"

namespace {

using kernel::Point3;
using kernel::Real;
using solidview::RayResult;

constexpr std::int16_t kBackground = 1;

// A scene built by hand: an observer looking at the origin, an 11 x 11 pixel view of half width
// 5 (pixel (5, 5) shows the centre), and faces given by their corners in space.
struct HandScene {
  std::vector<Point3> xyz;
  std::vector<kernel::FaceRecord> faces;
  std::vector<kernel::PlaneRecord> planes;
  std::vector<std::vector<kernel::IntPoint2>> outlines;
  std::vector<std::int32_t> counts;
  std::vector<solid::FaceScreenBox> boxes;
  std::vector<kernel::SurfaceRecord> surfaces;
  solidview::RayScene scene;

  HandScene(const Point3& observer, Real halfWidth, int pixels = 11) {
    kernel::ComputeViewFrame(observer, {0, 0, 0}, scene.frame);
    scene.mapping.width = scene.mapping.height = pixels;
    scene.mapping.centre = {0, 0};
    scene.mapping.halfWidth = scene.mapping.halfHeight = halfWidth;
    view::FitViewToClient(scene.mapping);
    xyz.reserve(64);
    faces.reserve(8);
    surfaces.reserve(8);
  }
  int Point(const Point3& p) {
    xyz.push_back(p);
    return static_cast<int>(xyz.size()) - 1;
  }
  void Face(const std::vector<Point3>& corners, std::uint16_t colour) {
    kernel::FaceRecord f;
    std::vector<std::uint16_t> indices;
    std::vector<kernel::IntPoint2> outline;
    solid::FaceScreenBox box{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const Point3& c : corners) {
      indices.push_back(static_cast<std::uint16_t>(Point(c)));
      platform::PointI pixel;
      view::WorldToPixel(scene.mapping, kernel::ProjectToView(scene.frame, c), pixel);
      outline.push_back({pixel.x, pixel.y});
      box = {std::min(box.left, pixel.x), std::min(box.top, pixel.y), std::max(box.right, pixel.x),
             std::max(box.bottom, pixel.y)};
    }
    kernel::InitFaceListFrom(f, static_cast<int>(indices.size()), indices);
    f.colour = colour;
    kernel::PlaneRecord plane;
    kernel::PlaneThroughPoints3(corners[0], corners[1], corners[2], plane);
    faces.push_back(f);
    planes.push_back(plane);
    counts.push_back(static_cast<std::int32_t>(outline.size()));
    outline.emplace_back();
    outlines.push_back(outline);
    boxes.push_back(box);
  }
  kernel::SurfaceRecord& Surface(int kind, const Point3& a, const Point3& b, Real p0, Real p1, Real p2, Real p3,
                                 std::uint16_t colour) {
    const int ia = Point(a);
    const int ib = Point(b);
    kernel::SurfaceRecord r;
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), static_cast<std::int16_t>(ia),
                              static_cast<std::int16_t>(ib), p0, p1, p2, p3, -1, -1);
    kernel::UpdateSurfaceFrame(r, xyz);
    r.colour = colour;
    surfaces.push_back(r);
    return surfaces.back();
  }
  const solidview::RayScene& Scene() {
    scene.faces = faces;
    scene.planes = planes;
    scene.outlines = outlines;
    scene.outlineCounts = counts;
    scene.boxes = boxes;
    scene.surfaces = surfaces;
    scene.xyz = xyz;
    scene.backgroundColour = kBackground;
    return scene;
  }
  RayResult At(int x, int y) { return solidview::CastRay(Scene(), x, y); }
};

// A square of side 2s in the plane x = at, facing the observer on the x axis.
std::vector<Point3> SquareAcross(Real at, Real s) { return {{at, -s, -s}, {at, s, -s}, {at, s, s}, {at, -s, s}}; }

TEST(RayCaster, AFaceMetHeadOnIsFullyLitAndTowardsGrazingFallsTowardsHalfButNeverBelow) {
  HandScene head({10, 0, 0}, 5);
  head.Face(SquareAcross(0, 4), 7);
  EXPECT_EQ(head.At(5, 5), (RayResult{7, 100}));
  // A face turned nearly edge-on to the rays: the shade falls from the middle out but stays at
  // 50 or more.
  HandScene tilted({10, 0, 0}, 5, 41);
  tilted.Face({{-4, -0.2L, -4}, {4, 0.2L, -4}, {4, 0.2L, 4}, {-4, -0.2L, 4}}, 7);
  int previous = 101;
  int hits = 0;
  for (int x = 20; x < 41; ++x) {
    const RayResult r = tilted.At(x, 20);
    if (r.colour != 7) continue;
    ++hits;
    EXPECT_GE(r.shade, 50);
    EXPECT_LT(r.shade, 60);
    EXPECT_LE(r.shade, previous);
    previous = r.shade;
  }
  EXPECT_GT(hits, 0);
}

TEST(RayCaster, AFaceOrADiskWhosePlaneHoldsTheEyeIsNeverHit) {
  HandScene face({0, -10, 0}, 5);
  face.Face(SquareAcross(0, 4), 7);
  HandScene disk({0, -10, 0}, 5);
  disk.Surface(kernel::kSurfaceDisk, {0, 0, 0}, {1, 0, 0}, 4, 1, 0, 0, 8);
  for (int x = 0; x < 11; ++x) {
    for (int y = 0; y < 11; ++y) {
      EXPECT_EQ(face.At(x, y), (RayResult{kBackground, 100})) << x << "," << y;
      EXPECT_EQ(disk.At(x, y), (RayResult{kBackground, 100})) << x << "," << y;
    }
  }
}

TEST(RayCaster, OnEqualDistancesTheLowerFaceAndThenAFaceKeepThePixel) {
  HandScene faces({10, 0, 0}, 5);
  faces.Face(SquareAcross(0, 4), 7);
  faces.Face(SquareAcross(0, 4), 9);
  EXPECT_EQ(faces.At(4, 6).colour, 7);
  std::swap(faces.faces[0].colour, faces.faces[1].colour);
  EXPECT_EQ(faces.At(4, 6).colour, 9);

  // A disk in the face's plane: the face keeps the pixel; a little nearer, the disk takes it.
  HandScene flat({10, 0, 0}, 5);
  flat.Face(SquareAcross(0, 4), 7);
  flat.Surface(kernel::kSurfaceDisk, {0, 0, 0}, {1, 0, 0}, 3, 1, 0, 0, 8);
  EXPECT_EQ(flat.At(4, 6).colour, 7);
  flat.xyz[static_cast<std::size_t>(flat.surfaces[0].points[0])].x = 0.001L;
  flat.xyz[static_cast<std::size_t>(flat.surfaces[0].points[1])].x = 1.001L;
  EXPECT_EQ(flat.At(4, 6).colour, 8);
  // Behind the eye nothing counts.
  flat.xyz[static_cast<std::size_t>(flat.surfaces[0].points[0])].x = 11;
  flat.xyz[static_cast<std::size_t>(flat.surfaces[0].points[1])].x = 12;
  EXPECT_EQ(flat.At(4, 6).colour, 7);
}

// A sphere of radius r at the origin cut by the plane at height p r along the pole direction, a
// face of colour 5 behind it; the observer at 10 r on the x axis.
HandScene CutSphere(Real r, const Point3& pole, Real p) {
  HandScene s({10 * r, 0, 0}, 5 * r, 21);
  s.Face(SquareAcross(-3 * r, 4 * r), 5);
  s.Surface(kernel::kSurfaceSphere, {0, 0, 0}, r * pole, r, p, 0, 0, 6);
  return s;
}

std::vector<RayResult> Picture(HandScene& s) {
  std::vector<RayResult> out;
  solidview::CastAllRays(s.Scene(), out);
  return out;
}

TEST(RayCaster, ACutSphereShowsItsInsideThroughTheOpeningOrWhatLiesBehind) {
  // Opening towards the observer: the centre pixel sees the far side from inside, fully lit.
  HandScene open = CutSphere(2, {-1, 0, 0}, 0);
  EXPECT_EQ(open.At(10, 10), (RayResult{6, 100}));
  // The whole sphere shows its near side there; a cap off to the side leaves the face behind.
  HandScene whole = CutSphere(2, {-1, 0, 0}, -1);
  EXPECT_EQ(whole.At(10, 10), (RayResult{6, 100}));
  HandScene cap = CutSphere(2, {0, 1, 0}, 0.5L);
  // Pixel columns run along the pole here: the kept cap lies right of the middle, the near point
  // of column 11 is cut away while its far point is kept.
  EXPECT_EQ(cap.At(10, 10).colour, 5);
  EXPECT_EQ(cap.At(8, 10).colour, 5);
  EXPECT_EQ(cap.At(10, 14).colour, 5);
  EXPECT_EQ(cap.At(11, 10).colour, 6);
  EXPECT_EQ(cap.At(12, 10).colour, 6);
  // The cut lies at p r: the same scene at radius 1 and 2 gives the same picture.
  for (const auto& [pole, p] : std::vector<std::pair<Point3, Real>>{{{-1, 0, 0}, 0}, {{0, 1, 0}, 0.5L}, {{-1, 1, 0}, 0.3L}}) {
    HandScene one = CutSphere(1, pole, p);
    HandScene two = CutSphere(2, pole, p);
    const std::vector<RayResult> a = Picture(one);
    EXPECT_EQ(a, Picture(two));
    EXPECT_NE(std::count(a.begin(), a.end(), RayResult{kBackground, 100}), static_cast<long>(a.size()));
  }
}

TEST(RayCaster, ShadesScaleTheColourAndSetTheDitherLevel) {
  const kernel::ColorRef colour = kernel::Rgb(200, 101, 7);
  EXPECT_EQ(solidview::ShadedColour({3, 100}, colour), colour);
  EXPECT_EQ(solidview::ShadedColour({3, 50}, colour), kernel::Rgb(100, 50, 3));
  EXPECT_EQ(solidview::ShadedColour({3, 75}, colour), kernel::Rgb(150, 75, 5));
  for (const int g : {0, 12, 64}) {
    EXPECT_EQ(solidview::DitherLevel({3, 100}, g), g);
    EXPECT_EQ(solidview::DitherLevel({3, 50}, g), g + 5);
  }
}

struct CloseRayWindow {
  void operator()(solidview::TGeom3Win* w) const {
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};

class RayTracedWindow : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    plane::SolidHandOver cube;
    cube.prism = true;
    cube.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    cube.labels = {0, 1, 2, 3};
    cube.altitude = 1;
    w.reset(static_cast<solidview::TGeom3Win*>(
        solidview::OpenSolidWindow(nullptr, "rays.kv3", shell::FindFreeSlot(), cube)));
    ASSERT_NE(w, nullptr);
    w->qelWin.writeSettings = 0;
  }
  void TearDown() override {
    w.reset();
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
  int AddPoint(const Point3& p) {
    engine::FigureTables& t = w->tables();
    const int i = ++t.last_point;
    t.xyz[static_cast<std::size_t>(i)] = p;
    t.exists[static_cast<std::size_t>(i)] = 1;
    return i;
  }
  void AddSurface(int kind, const Point3& a, const Point3& b, Real p0, Real p1, Real p2, Real p3,
                  std::uint16_t colour) {
    engine::SolidTables& s = w->solid();
    kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(++s.last_surface)];
    kernel::InitSurfaceRecord(r, static_cast<std::int16_t>(kind), static_cast<std::int16_t>(AddPoint(a)),
                              static_cast<std::int16_t>(AddPoint(b)), p0, p1, p2, p3, -1, -1);
    kernel::UpdateSurfaceFrame(r, w->tables().xyz);
    r.colour = colour;
  }
  // The view of a picture of the given size from the observer, the faces' outlines drawn.
  void Look(int width, int height, const Point3& observer) {
    w->SetClientSize(width, height);
    platform::Application::ProcessPendingEvents();
    w->DeliverSize(w->ClientWidth(), w->ClientHeight());
    w->ComputeModelBox();
    w->observer = observer;
    w->FitViewToModel();
    // A client area is at least 40 high: a lower picture is the view cut to its rows.
    w->mapping.height = height;
    view::FitViewToClient(w->mapping);
    w->UpdateProjection(-1);
    w->DrawAllFaces();
  }

  std::unique_ptr<solidview::TGeom3Win, CloseRayWindow> w;
};

TEST_F(RayTracedWindow, TheWholePictureEqualsTheRayOfEveryPixelAndReachesTheDevice) {
  engine::SolidTables& s = w->solid();
  for (int f = 0; f <= s.last_face; ++f) s.faces[static_cast<std::size_t>(f)].colour = static_cast<std::uint16_t>(2 + f);
  AddSurface(kernel::kSurfaceSphere, {1, 0.5L, 0.5L}, {1, 0.5L, 1.1L}, 0.6L, -1, 0, 0, 20);
  AddSurface(kernel::kSurfaceCone, {0.5L, 1.6L, 0}, {0.5L, 1.6L, 1}, 0.4L, 0, 1, 1, 21);
  AddSurface(kernel::kSurfaceDisk, {1.6L, -0.5L, 0.3L}, {1.6L, -0.5L, 1.3L}, 0.35L, 1, 0, 0, 22);
  Look(40, 30, {5, 3, 2.5L});
  const solidview::RayScene scene = w->CurrentRayScene();
  std::vector<RayResult> picture;
  solidview::CastAllRays(scene, picture);
  ASSERT_EQ(picture.size(), 40u * 30u);
  std::set<int> colours;
  // The faces of the cube seen: how many pixels each takes, and its shades.
  std::map<int, int> facePixels;
  std::map<int, std::set<int>> faceShades;
  for (int i = 0; i < 40; ++i) {
    for (int j = 0; j < 30; ++j) {
      const RayResult expected = solidview::CastRay(scene, i, j);
      ASSERT_EQ(picture[static_cast<std::size_t>(i * 30 + j)], expected) << i << "," << j;
      colours.insert(expected.colour);
      if (expected.colour >= 2 && expected.colour < 8) {
        ++facePixels[expected.colour];
        faceShades[expected.colour].insert(expected.shade);
      }
    }
  }
  for (const int c : {20, 21, 22, static_cast<int>(w->preWin.roles[0])}) EXPECT_TRUE(colours.contains(c)) << c;
  // The three faces of the cube turned to the observer are seen, in different shades.
  EXPECT_GE(facePixels.size(), 3u);
  std::set<int> shades;
  for (const auto& [colour, seen] : faceShades) shades.insert(seen.begin(), seen.end());
  EXPECT_GE(shades.size(), 3u);

  platform::Bitmap bitmap(40, 30, platform::kBlack);
  {
    const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
    view::DcFigurePainter painter(*dc, w->mapping, w->DcRules());
    w->RayTraceView(painter);
  }
  for (const auto& [i, j] : std::vector<std::pair<int, int>>{{0, 0}, {20, 15}, {11, 7}, {30, 22}, {39, 29}}) {
    const RayResult ray = solidview::CastRay(scene, i, j);
    EXPECT_EQ(bitmap.GetPixel(i, j), platform::Color::FromColorRef(solidview::ShadedColour(ray, w->Color(ray.colour))))
        << i << "," << j;
  }
}

// File > Export graphics > BMP in Ray-traced: the file holds the picture the window shows.
TEST_F(RayTracedWindow, TheBitmapExportWritesThePictureTheWindowShows) {
  w->display.displayMode = solidview::kRayTraced;
  Look(120, 90, {5, 3, 2.5L});
  w->wing.pictureValid = 0;
  platform::Bitmap screen(w->ClientWidth(), w->ClientHeight());
  w->PaintInto(*screen.CreateDC());

  const std::string path = (folder_ / "rays.bmp").string();
  platform::ScriptedResponder script;
  script.ChooseFile(path).FillAndPress("SVG", {}, platform::IDOK).AnswerMessage(platform::IDOK);
  w->DispatchCommand(view::kCmdExportBMP);
  for (const std::string& unexpected : script.Unexpected()) ADD_FAILURE() << unexpected;
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"BMP file saved"});
  const std::optional<platform::Bitmap> bmp = platform::Bitmap::ReadBmpFile(path);
  ASSERT_TRUE(bmp);
  ASSERT_EQ(bmp->width(), screen.width());
  ASSERT_EQ(bmp->height(), screen.height());
  std::set<std::uint32_t> colours;
  int differing = 0;
  for (int i = 0; i < screen.width(); ++i) {
    for (int j = 0; j < screen.height(); ++j) {
      const platform::Color c = *bmp->GetPixel(i, j);
      colours.insert(std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b);
      if (c != screen.GetPixel(i, j)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
  // The background and the shades of the three faces turned to the observer at least.
  EXPECT_GE(colours.size(), 4u);
}

TEST_F(RayTracedWindow, NothingToShowPaintsNothingAndAPiCTeXFileGetsEdgesAndShading) {
  w->solid().last_face = -1;
  Look(20, 20, {5, 3, 2.5L});
  platform::Bitmap bitmap(20, 20, platform::kBlack);
  {
    const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
    view::DcFigurePainter painter(*dc, w->mapping, w->DcRules());
    w->RayTraceView(painter);
  }
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 20; ++j) ASSERT_EQ(bitmap.GetPixel(i, j), platform::kBlack);
  }

  // The cube in a PiCTeX file: its edges and its faces shaded, no pixels.
  w->solid().last_face = 5;
  for (kernel::FaceRecord& face : w->solid().faces) face.colour = 5;
  Look(20, 20, {5, 3, 2.5L});
  w->ComputePointVisibility();
  w->exports.running = view::ExportKind::PiCTeX;
  view::StringOutput tex;
  {
    view::PiCTeXPainter painter(w->mapping, tex, view::PiCTeXPicture{});
    w->RayTraceView(painter);
  }
  w->exports.running = view::ExportKind::None;
  EXPECT_NE(tex.text().find("shade"), std::string::npos) << tex.text();
  EXPECT_TRUE(tex.text().find("\\plot") != std::string::npos || tex.text().find("\\putrule") != std::string::npos);
}

}  // namespace
