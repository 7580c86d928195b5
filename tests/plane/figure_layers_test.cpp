// The layers of a plane figure stack alike on the screen, in the printed picture and in every
// export: the fills, then the tracings, then the axes with their grid, lattice dots and scale
// labels, then the lines and circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "../view/export_readers.h"
#include "plane_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "support/export_command.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"

namespace {

using kernel::Point2;
using plane_test::PlaneWindow;

// Yellow: lighter in grey than the black axes and the grey grid.
constexpr std::uint16_t kFillColour = 3;

// The triangle A (-3, -2), B (3, -2), C (0, 3) filled opaque over the axes, a rectangular grid and
// its lattice dots, seen on -5..5 both ways; the side AB is drawn.
struct FilledTriangleOverAxes : PlaneWindow {
  FilledTriangleOverAxes() : PlaneWindow(0, 401) {
    SetView(0, 0, 5, 5, false);
    UpdateView();
    const int a = FreePoint(-3, -2);
    const int b = FreePoint(3, -2);
    const int c = FreePoint(0, 3);
    EXPECT_EQ(Step(111, {a, b, -1, 0, 0, 0}), 0);
    kernel::FillRecord triangle = plane_test::TriangleFill(a, b, c);
    triangle.style = kFillColour;
    fills.push_back(triangle);
    axes.gridKind = 31;  // rectangular, all four quadrants
    axes.latticeDots = 1;
    DispatchCommand(view::kCmdAxes);
  }
  platform::PointI Pixel(const Point2& p) const {
    platform::PointI q;
    WorldToPixel(p, q);
    return q;
  }
};

class FigureLayers : public IsolatedFolders {
 protected:
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Export(PlaneWindow& w, int command, const std::string& name) { ExportByCommand(w, command, Path(name)); }
  std::string Text(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// Inside the fill: a place of the x axis between gridlines, one of a vertical gridline between the
// axis and a lattice dot, a lattice dot, and a place of the fill alone.
const Point2 kOnAxis{0.5L, 0};
const Point2 kOnGridline{1, 0.5L};
const Point2 kLatticeDot{1, 1};
const Point2 kFillAlone{-0.5L, -1.5L};

TEST_F(FigureLayers, TheAxesGridAndLatticeDotsLieOverAnOpaqueFillOnScreenAndOnPaper) {
  FilledTriangleOverAxes w;
  const platform::Color fill = platform::Color::FromColorRef(w.DrawColor(kFillColour));
  // Painted anew, and the same picture again from the kept levels; the BMP export draws the
  // printed picture.
  platform::Bitmap anew(w.ClientWidth(), w.ClientHeight());
  w.PaintInto(*anew.CreateDC());
  platform::Bitmap kept(w.ClientWidth(), w.ClientHeight());
  w.PaintInto(*kept.CreateDC());
  Export(w, view::kCmdExportBMP, "fill.bmp");
  const std::optional<platform::Bitmap> bmp = platform::Bitmap::ReadBmpFile(Path("fill.bmp"));
  ASSERT_TRUE(bmp);
  for (const platform::Bitmap* picture : std::initializer_list<const platform::Bitmap*>{&anew, &kept, &*bmp}) {
    const auto at = [&](const Point2& p) { return picture->GetPixel(w.Pixel(p).x, w.Pixel(p).y); };
    ASSERT_EQ(at(kFillAlone), fill);
    EXPECT_NE(at(kOnAxis), fill);
    EXPECT_NE(at(kOnGridline), fill);
    EXPECT_NE(at(kLatticeDot), fill);
    // The side AB still lies over the gridlines it crosses.
    EXPECT_EQ(at({1, -2}), at({-2.5L, -2}));
  }
}

// Every export read back by its real reader shows the axis inside the fill; the vector files
// write the fill before the axes and the axes before the lines.
TEST_F(FigureLayers, EveryExportDrawsTheAxesOverTheFill) {
  for (const char* tool : {"gs", "rsvg-convert", "emf2svg-conv", "convert"})
    ASSERT_TRUE(export_test::HaveTool(tool)) << tool << " is not installed; ./kv.sh test installs it";
  FilledTriangleOverAxes w;
  for (const export_test::RenderedExport& e : export_test::kRenderedExports) {
    const std::string file = std::string("fill.") + e.extension;
    Export(w, e.command, file);
    const export_test::GreyPage page = export_test::RenderedPage(Path(file));
    ASSERT_GT(page.width, 0) << file;
    const double scale = static_cast<double>(page.width) / w.ClientWidth();
    // The darkest dot about each place (the readers may move a line by a pixel).
    const auto darkest = [&](const Point2& p) {
      const platform::PointI q = w.Pixel(p);
      int least = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          least = std::min(least, page.At(static_cast<int>(q.x * scale) + dx, static_cast<int>(q.y * scale) + dy));
      return least;
    };
    const int fill = darkest(kFillAlone);
    EXPECT_LT(fill, 250) << file << ": the fill is drawn";
    EXPECT_LT(darkest(kOnAxis), fill - 100) << file;
  }
  for (const auto& [command, file, axis, fill, line] :
       {std::tuple{view::kCmdExportSVG, "order.svg", "<line x1=\"0\" y1=\"200\" x2=\"400\" y2=\"200\" stroke=\"#000000\"",
                   "<polygon", "<line x1=\"80\" y1=\"280\" x2=\"320\" y2=\"280\""},
        std::tuple{view::kCmdExportEPS, "order.eps", "% x axis begin", "% begin polygon fill", "60.000 90.000 moveto"},
        std::tuple{view::kCmdExportPiCTeX, "order.tex", "% x axis begin", "\\vshade",
                   "\\putrule from -3.00000 -2.00000 to 3.00000 -2.00000"}}) {
    Export(w, command, file);
    const std::string text = Text(file);
    const std::size_t axisAt = text.find(axis);
    ASSERT_NE(axisAt, std::string::npos) << file;
    EXPECT_LT(text.find(fill), axisAt) << file;
    EXPECT_NE(text.find(line, axisAt), std::string::npos) << file;
  }
}

}  // namespace
