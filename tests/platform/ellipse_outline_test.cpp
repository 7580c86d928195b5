// The outlines of large hollow ellipses in a solid thin pen are written straight into a bitmap's
// pixels; they must be the very pixels Qt draws for them, whatever their size and shape, wherever
// they lie against the bitmap, and inside any clip. Every other ellipse is still Qt's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/direct_ellipse_switch.h"
#include "platform/raster_ellipses.h"
#include "platform/region.h"
#include "support/test_colours.h"

using namespace platform;
using test_colours::kGrey;

namespace {

constexpr int kOutlineWidth = 320;
constexpr int kOutlineHeight = 200;
constexpr std::size_t kFixedOutlineBoxes = 8;
constexpr std::size_t kOutlinesPerPicture = 4;

struct OutlineCase {
  Pen pen;
  Brush brush = Brush::Hollow();
  RasterOp op = RasterOp::Copy;
  std::optional<Region> clip;
};

// The boxes: circles and ellipses from the smallest drawn directly to thousands of pixels,
// inside the bitmap, across its edges and corners, around it and beside it.
std::vector<Rect> OutlineBoxes() {
  std::vector<Rect> boxes = {
      {10, 10, 10 + kDirectEllipseMinimum, 10 + kDirectEllipseMinimum},
      {40, 20, 240, 180},
      {-50, -40, 150, 160},
      {200, 100, 500, 400},
      {-2000, -2000, 2320, 2200},
      {-3000, 60, 5000, 140},
      {100, -700, 200, 900},
      {400, 20, 600, 180},
  };
  EXPECT_EQ(boxes.size(), kFixedOutlineBoxes);
  std::uint32_t seed = 12345;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
  };
  for (int i = 0; i < 300; ++i) {
    const int w = kDirectEllipseMinimum + next(i % 3 == 0 ? 6000 : 500);
    const int h = i % 4 == 0 ? kDirectEllipseMinimum + next(600) : w;
    const int left = next(kOutlineWidth + 2 * w) - w - 4;
    const int top = next(kOutlineHeight + 2 * h) - h - 4;
    boxes.push_back({left, top, left + w, top + h});
  }
  return boxes;
}

// The boxes drawn one after another, each in a colour of its own.
Bitmap DrawOutlines(const OutlineCase& c, std::span<const Rect> boxes, bool direct) {
  UseDirectEllipsesForTesting(direct);
  Bitmap bitmap(kOutlineWidth, kOutlineHeight);
  bitmap.Fill(kWhite);
  {
    const std::unique_ptr<DC> dc = bitmap.CreateDC();
    if (c.clip) dc->SelectClipRegion(*c.clip);
    dc->SelectBrush(c.brush);
    dc->SetRasterOp(c.op);
    Pen pen = c.pen;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      pen.color.g = static_cast<std::uint8_t>(40 * i);
      dc->SelectPen(pen);
      dc->Ellipse(boxes[i]);
    }
  }
  UseDirectEllipsesForTesting(true);
  return bitmap;
}

TEST(DirectEllipses, LargeOutlinesArePixelForPixelWhatQtDraws) {
  // The probe agrees on this Qt: the outlines below are drawn directly.
  ASSERT_TRUE(DirectEllipsesDrawLikeQt());
  const std::vector<Rect> boxes = OutlineBoxes();
  const Rect bands[] = {{0, 10, 200, 60}, {150, 120, 320, 200}};
  const Region twoBands = Region::FromRects(bands);
  const Pen thin{PenStyle::Solid, 1, kBlack};
  const Brush hollow = Brush::Hollow();
  const OutlineCase cases[] = {
      {thin, hollow, RasterOp::Copy, std::nullopt},
      {Pen{PenStyle::Solid, 0, Color{30, 120, 220}}, hollow, RasterOp::Copy, std::nullopt},
      {thin, hollow, RasterOp::Copy, twoBands},
      // Not drawn directly: a dashed or wide pen, a fill, XOR.
      {Pen{PenStyle::Dash, 1, kBlack}, hollow, RasterOp::Copy, std::nullopt},
      {Pen{PenStyle::Solid, 3, kBlack}, hollow, RasterOp::Copy, std::nullopt},
      {thin, Brush::Solid(kGrey), RasterOp::Copy, std::nullopt},
      {thin, hollow, RasterOp::Xor, std::nullopt},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    // A few boxes at a time, so that little of one outline can hide another's difference; the
    // ellipses drawn by Qt either way only show that they are told apart.
    const std::size_t count = k < 3 ? boxes.size() : kFixedOutlineBoxes;
    for (std::size_t i = 0; i < count; i += kOutlinesPerPicture) {
      const std::span<const Rect> some(boxes.data() + i, std::min(kOutlinesPerPicture, count - i));
      const Bitmap direct = DrawOutlines(cases[k], some, true);
      const Bitmap byQt = DrawOutlines(cases[k], some, false);
      if (direct.ToBmp() == byQt.ToBmp()) continue;
      int differing = 0;
      for (int y = 0; y < kOutlineHeight; ++y)
        for (int x = 0; x < kOutlineWidth; ++x) differing += direct.GetPixel(x, y) != byQt.GetPixel(x, y);
      FAIL() << differing << " pixels differ: case " << k << ", boxes from " << i;
    }
  }
}

// Drawers that are right except in one respect each, as a Qt might draw otherwise than the one
// the direct outlines were written for: the probe tells every one of them from Qt.
void OutlineIgnoringClips(const PixelTarget& target, std::span<const Rect>, const Rect& box, std::uint32_t color) {
  const Rect all[] = {{0, 0, target.width, target.height}};
  DrawThinEllipse(target, all, box, color);
}
void OutlineAlwaysBlack(const PixelTarget& target, std::span<const Rect> clips, const Rect& box, std::uint32_t) {
  DrawThinEllipse(target, clips, box, 0);
}
void OutlineMissingFlatOnes(const PixelTarget& target, std::span<const Rect> clips, const Rect& box,
                            std::uint32_t color) {
  if (box.Width() > 2 * box.Height()) return;
  DrawThinEllipse(target, clips, box, color);
}
void OutlineMissingTallOnes(const PixelTarget& target, std::span<const Rect> clips, const Rect& box,
                            std::uint32_t color) {
  if (box.Height() > 2 * box.Width()) return;
  DrawThinEllipse(target, clips, box, color);
}

TEST(DirectEllipses, TheProbeTellsADrawerWrongInOneRespectFromQt) {
  EXPECT_TRUE(OutlinesDrawLikeQt(DrawThinEllipse));
  EXPECT_FALSE(OutlinesDrawLikeQt(OutlineIgnoringClips));
  EXPECT_FALSE(OutlinesDrawLikeQt(OutlineAlwaysBlack));
  EXPECT_FALSE(OutlinesDrawLikeQt(OutlineMissingFlatOnes));
  EXPECT_FALSE(OutlinesDrawLikeQt(OutlineMissingTallOnes));
}

}  // namespace
