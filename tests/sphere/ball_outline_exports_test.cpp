// The ball's outline in every export, where the window shows the ball's rim: the EPS, SVG and
// metafile rendered by their real readers, the bitmap read back, each compared with the window's
// own picture; the PiCTeX picture's circle of the ball's radius.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../view/export_readers.h"
#include "ball_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "shell/child_windows.h"
#include "support/export_command.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"
#include "view/pictex_dlg.h"

namespace {

using kernel::Real;

// The ball's rim in a picture: its pixels, and the centre and radius of the box they fill.
struct Rim {
  std::vector<std::pair<double, double>> pixels;
  double cx = 0, cy = 0, radius = 0;
};

Rim RimOf(std::vector<std::pair<double, double>> pixels) {
  Rim rim;
  rim.pixels = std::move(pixels);
  if (rim.pixels.empty()) return rim;
  double left = rim.pixels[0].first, right = left, top = rim.pixels[0].second, bottom = top;
  for (const auto& [x, y] : rim.pixels) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  rim.cx = (left + right) / 2;
  rim.cy = (top + bottom) / 2;
  rim.radius = (right - left + bottom - top) / 4;
  return rim;
}

// The window's picture: the ball's pixels that touch the background.
Rim ScreenRim(const platform::Bitmap& picture, platform::Color ball) {
  std::vector<std::pair<double, double>> pixels;
  for (int y = 1; y + 1 < picture.height(); ++y) {
    for (int x = 1; x + 1 < picture.width(); ++x) {
      if (picture.GetPixel(x, y) != ball) continue;
      const bool edge = picture.GetPixel(x - 1, y) != ball || picture.GetPixel(x + 1, y) != ball ||
                        picture.GetPixel(x, y - 1) != ball || picture.GetPixel(x, y + 1) != ball;
      if (edge) pixels.emplace_back(x, y);
    }
  }
  return RimOf(std::move(pixels));
}

// A page a reader rendered on white, its pixels scaled by the factor: its dark pixels.
Rim PageRim(const export_test::GreyPage& page, double scale) {
  std::vector<std::pair<double, double>> pixels;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.At(x, y) < 128) pixels.emplace_back((x + 0.5) * scale - 0.5, (y + 0.5) * scale - 0.5);
  return RimOf(std::move(pixels));
}

// The export's rim is the window's: a circle (every pixel near its radius) all round (in each of
// sixteen sectors), of the window's radius and, on a page of the window's size, its centre.
void ExpectSameRim(const Rim& exported, const Rim& screen, bool placed, const std::string& format) {
  SCOPED_TRACE(format);
  ASSERT_GT(screen.pixels.size(), 100u);
  ASSERT_FALSE(exported.pixels.empty()) << "no outline";
  std::vector<int> sectors(16, 0);
  for (const auto& [x, y] : exported.pixels) {
    EXPECT_NEAR(std::hypot(x - exported.cx, y - exported.cy), exported.radius, 2.5) << x << ", " << y;
    const double turn = std::atan2(y - exported.cy, x - exported.cx) / (2 * std::acos(-1.0)) + 0.5;
    ++sectors[std::min(15, static_cast<int>(turn * 16))];
  }
  for (std::size_t s = 0; s < sectors.size(); ++s) EXPECT_GT(sectors[s], 0) << "sector " << s;
  if (placed) {
    EXPECT_NEAR(exported.cx, screen.cx, 1.5);
    EXPECT_NEAR(exported.cy, screen.cy, 1.5);
  }
  EXPECT_NEAR(exported.radius, screen.radius, 1.5);
}

class BallOutlineExports : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Export(sphere::TGeomSWin& w, int command, const std::string& name) { ExportByCommand(w, command, Path(name)); }
};

TEST_F(BallOutlineExports, EveryExportOutlinesTheBallWhereTheWindowShowsItsRim) {
  for (const char* tool : {"gs", "rsvg-convert", "emf2svg-conv", "convert"})
    ASSERT_TRUE(export_test::HaveTool(tool)) << tool << " is not installed; ./kv.sh test installs it";
  ball_window::Ball w = ball_window::NewBall();
  w->SetClientSize(401, 361);
  platform::Application::ProcessPendingEvents();
  platform::Bitmap picture(w->ClientWidth(), w->ClientHeight());
  w->wing.pictureValid = 0;
  w->PaintInto(*picture.CreateDC());
  const platform::Color white =
      platform::Color::FromColorRef(w->Color(w->preWin.roles[sphere::kBallColorRole]));
  const Rim screen = ScreenRim(picture, white);
  const int width = w->ClientWidth();

  for (const export_test::RenderedExport& e : export_test::kRenderedExports) {
    const std::string file = std::string("ball.") + e.extension;
    Export(*w, e.command, file);
    const export_test::GreyPage page = export_test::RenderedPage(Path(file));
    ASSERT_GT(page.width, 0) << file;
    // The metafile's page is the drawing's box (the ball's), in the window's pixels.
    const bool metafile = e.command == view::kCmdExportMetafile;
    ExpectSameRim(PageRim(page, metafile ? 1.0 : static_cast<double>(width) / page.width), screen, !metafile,
                  file);
  }

  // The bitmap is painted over the window's background, as the window is.
  Export(*w, view::kCmdExportBMP, "ball.bmp");
  const std::optional<platform::Bitmap> bmp = platform::Bitmap::ReadBmpFile(Path("ball.bmp"));
  ASSERT_TRUE(bmp);
  ExpectSameRim(ScreenRim(*bmp, white), screen, true, "BMP");

  // PiCTeX: one circle about the ball's centre through its rim, in picture units (the view's).
  Export(*w, view::kCmdExportPiCTeX, "ball.tex");
  std::ifstream in(folder_ / "ball.tex", std::ios::binary);
  const std::string tex((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::smatch m;
  const std::regex circle(
      R"(\\circulararc +360\.0+ degrees from +(-?[0-9.]+) +(-?[0-9.]+) +center at +(-?[0-9.]+) +(-?[0-9.]+))");
  ASSERT_TRUE(std::regex_search(tex, m, circle)) << tex;
  const double unitsPerPixel = static_cast<double>(w->mapping.unitsPerPixelX);
  const double cx = (std::stod(m[3]) - static_cast<double>(w->mapping.box.xmin)) / unitsPerPixel;
  const double cy = (static_cast<double>(w->mapping.box.ymax) - std::stod(m[4])) / unitsPerPixel;
  const double r =
      std::hypot(std::stod(m[1]) - std::stod(m[3]), std::stod(m[2]) - std::stod(m[4])) / unitsPerPixel;
  EXPECT_NEAR(cx, screen.cx, 1.5);
  EXPECT_NEAR(cy, screen.cy, 1.5);
  EXPECT_NEAR(r, screen.radius, 1.5);
}

}  // namespace
