// Filled areas in the metafiles of the window kinds whose pictures start with a white fill (the
// ball, the disk of the hyperbolic tessellations, a white solid), as a reader that is not ours
// renders them: emf2svg-conv to SVG, rsvg-convert to PNG, ImageMagick for the pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kernel/file_bytes.h"
#include "platform/clipboard.h"
#include "solidview/cube_window.h"
#include "solidview/solid_display_options.h"
#include "special/hyperbolic_tessellation_win.h"
#include "special/special_window.h"
#include "sphere/ball_window.h"
#include "view/export_readers.h"
#include "view/qel_winm.h"

namespace {

using export_test::HaveTool;
using export_test::RunTool;

constexpr int kWhiteIndex = 1;

class MetafileFills : public cube_window::WindowTest {
 protected:
  // The window's picture copied to the clipboard, rendered by the outside readers; the mean
  // brightness (0 black or nothing drawn, 1 white) of the 41 x 41 pixels about the picture's centre.
  double CentreBrightness(view::TQELWing& w, const std::string& name) {
    if (!w.DispatchCommand(view::kCmdCopyToClipboard)) return -1;
    const std::optional<kernel::Bytes> emf = platform::ClipboardMetafile();
    if (!emf) return -1;
    const std::string base = (folder_ / name).string();
    if (!kernel::WriteFileAtomically(base + ".emf", *emf)) return -1;
    const export_test::ToolRun svg = RunTool("emf2svg-conv -i '" + base + ".emf' -o '" + base + ".svg'");
    EXPECT_EQ(svg.status, 0) << svg.output;
    const export_test::ToolRun png = RunTool("rsvg-convert '" + base + ".svg' -o '" + base + ".png'");
    EXPECT_EQ(png.status, 0) << png.output;
    // Where nothing was drawn the picture is transparent, and counts as black.
    const export_test::ToolRun mean =
        RunTool("convert '" + base + ".png' -background black -alpha remove -gravity center -crop 41x41+0+0 "
                "-colorspace gray -format '%[fx:mean]' info:");
    EXPECT_EQ(mean.status, 0) << mean.output;
    return std::atof(mean.output.c_str());
  }
};

TEST_F(MetafileFills, TheBallTheHyperbolicDiskAndAWhiteSolidAreWhiteInAnotherReader) {
  for (const char* tool : {"emf2svg-conv", "rsvg-convert", "convert"})
    ASSERT_TRUE(HaveTool(tool)) << tool << " is not installed; ./kv.sh test installs it";

  ball_window::Ball ball = ball_window::NewBall();
  EXPECT_GT(CentreBrightness(*ball, "ball"), 0.9);

  auto disk = OpenAsLauncherWould<special::TGeomUWin>("hyperbolic tessellations");
  disk->SetClientSize(400, 300);
  disk->UpdateClientArea();
  EXPECT_GT(CentreBrightness(*disk, "disk"), 0.9);
  disk->Destroy();

  cube_window::Ptr cube = cube_window::OpenUnitCube("cube");
  ASSERT_TRUE(cube);
  cube->display.displayMode = solidview::kPainted;
  for (kernel::FaceRecord& face : cube->solid().faces) face.colour = kWhiteIndex;
  EXPECT_GT(CentreBrightness(*cube, "cube"), 0.9);
}

}  // namespace
