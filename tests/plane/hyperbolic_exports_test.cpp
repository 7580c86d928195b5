// Exports of the hyperbolic disk as their real readers show them: the disk over the axes as on the
// screen, the metafile's bounds those of the drawing, hypercycles and horocycles in the line style
// every other picture gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../view/export_readers.h"
#include "kernel/vector2.h"
#include "plane_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "support/export_command.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"

namespace {

using plane_test::PlaneWindow;

// A segment (a geodesic arc), a hypercycle of its line and a horocycle in the disk.
struct HyperbolicFigure : PlaneWindow {
  HyperbolicFigure() : PlaneWindow(1, 401) {
    FreePoint(-0.4L, 0.1L);
    FreePoint(0.3L, 0.2L);
    EXPECT_EQ(Step(111, {0, 1, -1, 0, 0, 0}), 0);
    FreePoint(0.1L, -0.4L);
    std::string line = "BA";
    std::string point = "C";
    EXPECT_EQ(DoEquidistantCurve(line, point), 0);
    line = "AB";
    point = "A";
    EXPECT_EQ(DoHorocycleThrough(line, point), 0);
    EXPECT_EQ(tables().last_hypercycle, 0);
    EXPECT_EQ(tables().last_horocycle, 0);
  }
};

// The darkest dot of a rendered page within `reach` dots about the window pixel's place on it.
int DarkestAbout(const export_test::GreyPage& page, platform::PointI pixel, double scale, int reach) {
  int least = 255;
  const int px = static_cast<int>(pixel.x * scale);
  const int py = static_cast<int>(pixel.y * scale);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) least = std::min(least, page.At(px + dx, py + dy));
  return least;
}

class HyperbolicExports : public IsolatedFolders {
 protected:
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Export(PlaneWindow& w, int command, const std::string& name) { ExportByCommand(w, command, Path(name)); }
  // The page the export's real reader renders of it.
  export_test::GreyPage ExportedPage(PlaneWindow& w, int command, const std::string& name) {
    Export(w, command, name);
    return export_test::RenderedPage(Path(name));
  }
  std::string Text(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// The x axis runs through the disk's middle: on the screen the disk covers it and only its ends
// outside the disk show. Every export stacks them so.
TEST_F(HyperbolicExports, TheDiskCoversTheAxesInEveryExportAsOnTheScreen) {
  for (const char* tool : {"gs", "rsvg-convert", "emf2svg-conv", "convert"})
    ASSERT_TRUE(export_test::HaveTool(tool)) << tool << " is not installed; ./kv.sh test installs it";
  PlaneWindow w(1, 401);
  w.axes.axesShown = 1;
  w.UpdateView();
  platform::Bitmap screen(w.ClientWidth(), w.ClientHeight());
  w.wing.pictureValid = 0;
  w.PaintInto(*screen.CreateDC());
  // Points of the x axis inside the disk and beyond it, in the window's pixels.
  const int y = w.YToScreen(0);
  const int inside[] = {w.XToScreen(-0.6L), w.XToScreen(-0.3L), w.XToScreen(0.4L), w.XToScreen(0.7L)};
  const int outside = w.XToScreen((1 + w.mapping.box.xmax) / 2);
  const platform::Color axis = screen.GetPixel(outside, y).value_or(platform::kWhite);
  ASSERT_NE(axis, platform::kWhite) << "the axis shows beyond the disk";
  for (const int x : inside) ASSERT_EQ(screen.GetPixel(x, y), platform::kWhite) << x;

  Export(w, view::kCmdExportBMP, "disk.bmp");
  const std::optional<platform::Bitmap> bmp = platform::Bitmap::ReadBmpFile(Path("disk.bmp"));
  ASSERT_TRUE(bmp);
  for (const int x : inside) EXPECT_EQ(bmp->GetPixel(x, y), platform::kWhite) << "BMP " << x;
  EXPECT_EQ(bmp->GetPixel(outside, y), axis);

  for (const export_test::RenderedExport& e : export_test::kRenderedExports) {
    const std::string file = std::string("disk.") + e.extension;
    const export_test::GreyPage page = ExportedPage(w, e.command, file);
    ASSERT_GT(page.width, 0) << file;
    const double scale = static_cast<double>(page.width) / w.ClientWidth();
    // The darkest dot about each place (the readers may move a line by a pixel).
    const auto darkest = [&](int x) { return DarkestAbout(page, {x, y}, scale, 1); };
    for (const int x : inside) EXPECT_GT(darkest(x), 200) << file << " " << x;
    EXPECT_LT(darkest(outside), 128) << file;
  }
}

// The equidistant curve is an arc of more than a half turn of its carrying circle: every export,
// read by its real reader, draws it whole, through its point, as the screen does.
TEST_F(HyperbolicExports, EveryExportDrawsTheWholeEquidistantCurve) {
  for (const char* tool : {"gs", "rsvg-convert", "emf2svg-conv", "convert"})
    ASSERT_TRUE(export_test::HaveTool(tool)) << tool << " is not installed; ./kv.sh test installs it";
  // The base line runs near the rim, the curve's point lies across the disk from it.
  PlaneWindow w(1, 401);
  w.FreePoint(0.8L, 0.15L);
  w.FreePoint(0.8L, -0.15L);
  ASSERT_EQ(w.Step(111, {0, 1, -1, 0, 0, 0}), 0);
  w.FreePoint(-0.5L, 0.05L);
  std::string line = "AB";
  std::string point = "C";
  ASSERT_EQ(w.DoEquidistantCurve(line, point), 0);
  // The axes reach the window's edges: every page is the window's.
  w.axes.axesShown = 1;
  w.UpdateView();
  const kernel::HypCurveRecord& r = w.tables().hypercycles[0];
  ASSERT_EQ(r.shape, 0);
  const kernel::Point2 o = r.points[2];
  const kernel::Point2 u = r.points[0] - o;
  kernel::Real sweep = std::atan2(kernel::Cross2(u, r.points[1] - o), kernel::Dot2(u, r.points[1] - o));
  kernel::Point2 middle = u;
  kernel::Rotate2(middle, sweep / 2);
  const kernel::Real turn = 2 * std::numbers::pi_v<kernel::Real>;
  if (w.IsOutsideDomain(middle + o)) sweep = sweep > 0 ? sweep - turn : sweep + turn;
  ASSERT_GT(std::fabs(sweep), std::numbers::pi_v<kernel::Real>) << "the curve is a short arc on the screen";
  // Places along the curve, between its ends on the disk's rim.
  std::vector<platform::PointI> along;
  for (const double f : {0.15, 0.3, 0.45, 0.6, 0.75, 0.9}) {
    kernel::Point2 p = u;
    kernel::Rotate2(p, sweep * static_cast<kernel::Real>(f));
    platform::PointI pixel;
    ASSERT_TRUE(w.WorldToPixel(p + o, pixel));
    along.push_back(pixel);
  }
  platform::Bitmap screen(w.ClientWidth(), w.ClientHeight());
  w.wing.pictureValid = 0;
  w.PaintInto(*screen.CreateDC());
  for (const platform::PointI& p : along) {
    bool inked = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) inked = inked || screen.GetPixel(p.x + dx, p.y + dy) != platform::kWhite;
    ASSERT_TRUE(inked) << "screen " << p.x << ", " << p.y;
  }
  for (const export_test::RenderedExport& e : export_test::kRenderedExports) {
    const std::string file = std::string("curve.") + e.extension;
    const export_test::GreyPage page = ExportedPage(w, e.command, file);
    ASSERT_GT(page.width, 0) << file;
    const double scale = static_cast<double>(page.width) / w.ClientWidth();
    for (const platform::PointI& p : along) {
      EXPECT_LT(DarkestAbout(page, p, scale, 2), 160) << file << " " << p.x << ", " << p.y;
    }
  }
}

// The metafile of arcs of large circles declares the drawing's box (the disk's, the figure lies
// in it), not the box of the arcs' whole circles: a reader makes a page of the drawing's size.
TEST_F(HyperbolicExports, TheMetafileOfGeodesicArcsIsThePicturesSize) {
  ASSERT_TRUE(export_test::HaveTool("emf2svg-conv"))
      << "emf2svg-conv is not installed; ./kv.sh test installs it";
  HyperbolicFigure w;
  Export(w, view::kCmdExportMetafile, "arcs.emf");
  const export_test::ToolRun run =
      export_test::RunTool("emf2svg-conv -i '" + Path("arcs.emf") + "' -o '" + Path("arcs.svg") + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string svg = Text("arcs.svg");
  std::smatch m;
  const std::regex size(R"re(<svg[^>]*width="([0-9.]+)"[^>]*height="([0-9.]+)")re");
  ASSERT_TRUE(std::regex_search(svg, m, size)) << svg.substr(0, 400);
  const double disk = 2 / static_cast<double>(w.mapping.unitsPerPixelX);
  EXPECT_NEAR(std::stod(m[1]), disk, 3);
  EXPECT_NEAR(std::stod(m[2]), disk, 3);
}

// Hypercycles and horocycles are drawn solid on the screen and in the EPS, the bitmap and the
// metafile; the SVG draws them solid too.
TEST_F(HyperbolicExports, TheSvgDrawsHypercyclesAndHorocyclesSolid) {
  HyperbolicFigure w;
  Export(w, view::kCmdExportSVG, "curves.svg");
  const std::string svg = Text("curves.svg");
  export_test::ExpectSvgReadable(svg);
  EXPECT_EQ(svg.find("3,3,10,3,3,3"), std::string::npos) << svg;
}

}  // namespace
