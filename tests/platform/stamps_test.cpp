// Stamps of texts and small ellipses put down what TextOut and Ellipse draw at the same place (over
// a picture of many colours, cut by its edges and by a clip region, with the same drawn box), and
// are refused, drawing nothing, wherever their pixels would differ: another text colour or raster
// op, a picture of another resolution, a target that keeps no pixels, sprites switched off.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/painter_dc.h"
#include "platform/painter_share.h"
#include "platform/region.h"
#include "platform/text_sprite_switch.h"
#include "support/test_colours.h"

namespace stamps_test {

using namespace platform;

constexpr int kWidth = 120;
constexpr int kHeight = 90;

Bitmap NoisePicture() {
  Bitmap bitmap(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t v = (static_cast<std::uint32_t>(x * 53 + y * 97) * 2654435761u) >> 8;
      // Every fourth row plain, as a background the texts mostly stand on.
      bitmap.SetPixel(x, y, y % 4 == 0 ? Color{250, 250, 250}
                                       : Color{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                               static_cast<std::uint8_t>(v >> 16)});
    }
  }
  return bitmap;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
  return true;
}

Region TwoRects() {
  const Rect rects[] = {{0, 0, 70, 50}, {80, 55, 120, 90}};
  return Region::FromRects(rects);
}

void LabelState(DC& dc, int height, Color colour) {
  FontSpec font;
  font.height = height;
  dc.SelectFont(font);
  dc.SetTextColor(colour);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextAlign(kAlignLeft | kAlignTop);
}

const PointI kPlaces[] = {{5, 5}, {40, 30}, {-4, 70}, {110, -3}, {60, 61}};

// Each text drawn twice with a stamp (the second drawing is from its sprite, and kept), then put
// down from the stamp at the places; against the texts drawn at the same places; with the drawn
// boxes of both.
TEST(Stamps, TextStampsPutDownWhatTheirTextsDraw) {
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "whole picture");
    for (const std::string text : {"A", "12", "B'", "Wq\""}) {
      SCOPED_TRACE(text);
      Bitmap byStamp = NoisePicture();
      Bitmap byText = NoisePicture();
      std::unique_ptr<DC> stampDc = byStamp.CreateDC();
      std::unique_ptr<DC> textDc = byText.CreateDC();
      TextStamp stamp;
      for (DC* dc : {stampDc.get(), textDc.get()}) {
        LabelState(*dc, -15, test_colours::kBlue);
        if (clipped) dc->SelectClipRegion(TwoRects());
        dc->TrackDrawnBox(true);
      }
      for (int i = 0; i < 2; ++i) {
        stampDc->TextOut({20, 20}, text, stamp);
        textDc->TextOut({20, 20}, text);
      }
      ASSERT_FALSE(stamp.Empty());
      for (const PointI at : kPlaces) {
        EXPECT_TRUE(stampDc->PutTextStamp(at, stamp));
        textDc->TextOut(at, text);
      }
      EXPECT_TRUE(SamePixels(byStamp, byText));
      EXPECT_EQ(stampDc->DrawnBox(), textDc->DrawnBox());
    }
  }
}

TEST(Stamps, TextStampsAreRefusedWhereTheirPixelsWouldDiffer) {
  Bitmap bitmap = NoisePicture();
  std::unique_ptr<DC> dc = bitmap.CreateDC();
  LabelState(*dc, -15, kBlack);
  TextStamp stamp;
  dc->TextOut({4, 4}, "P", stamp);
  EXPECT_TRUE(stamp.Empty());  // drawn by Qt the first time: no pictures yet
  dc->TextOut({4, 4}, "P", stamp);
  ASSERT_FALSE(stamp.Empty());
  const Bitmap before = bitmap;
  // Another text colour: refused, nothing drawn.
  dc->SetTextColor(test_colours::kRed);
  EXPECT_FALSE(dc->PutTextStamp({30, 30}, stamp));
  dc->SetTextColor(kBlack);
  // Sprites switched off: texts are Qt's.
  UseTextSpritesForTesting(false);
  EXPECT_FALSE(dc->PutTextStamp({30, 30}, stamp));
  UseTextSpritesForTesting(true);
  EXPECT_TRUE(SamePixels(bitmap, before));
  // A box filled behind the text, another alignment or a turned font keep no stamp.
  struct Change {
    const char* what;
    void (*apply)(DC&);
  };
  const Change changes[] = {
      {"opaque", [](DC& d) { d.SetBackgroundMode(BackgroundMode::Opaque); }},
      {"centred", [](DC& d) { d.SetTextAlign(kAlignCentre | kAlignTop); }},
      {"turned", [](DC& d) {
         FontSpec font = d.state().font;
         font.escapement = 900;
         d.SelectFont(font);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    DC::SavedState saved(*dc);
    change.apply(*dc);
    TextStamp kept;
    for (int i = 0; i < 3; ++i) dc->TextOut({50, 40}, "P", kept);
    EXPECT_TRUE(kept.Empty());
  }
  // A picture of another resolution draws its glyphs otherwise.
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(0xFFFFFFFFu);
  image.setDotsPerMeterX(2 * image.dotsPerMeterX());
  image.setDotsPerMeterY(2 * image.dotsPerMeterY());
  {
    PainterDC other(ShareImagePainter(image), true);
    LabelState(other, -15, kBlack);
    EXPECT_FALSE(other.PutTextStamp({10, 10}, stamp));
  }
  // A target that is not drawn pixel by pixel keeps nothing and takes nothing.
  QImage page(kWidth, kHeight, QImage::Format_RGB32);
  page.fill(0xFFFFFFFFu);
  {
    PainterDC vector(ShareImagePainter(page), false);
    LabelState(vector, -15, kBlack);
    EXPECT_FALSE(vector.PutTextStamp({10, 10}, stamp));
    TextStamp kept;
    for (int i = 0; i < 3; ++i) vector.TextOut({10, 10}, "P", kept);
    EXPECT_TRUE(kept.Empty());
  }
}

// A small disk (a point's marker) drawn twice with a stamp, then put down at the places, against
// the disks drawn there; a stamp is refused under another raster op.
TEST(Stamps, ShapeStampsPutDownWhatTheirEllipsesDraw) {
  Bitmap byStamp = NoisePicture();
  Bitmap byEllipse = NoisePicture();
  std::unique_ptr<DC> stampDc = byStamp.CreateDC();
  std::unique_ptr<DC> ellipseDc = byEllipse.CreateDC();
  ShapeStamp stamp;
  for (DC* dc : {stampDc.get(), ellipseDc.get()}) {
    dc->SelectPen({PenStyle::Solid, 1, test_colours::kRed});
    dc->SelectBrush(Brush::Solid(test_colours::kBlue));
    dc->SelectClipRegion(TwoRects());
    dc->TrackDrawnBox(true);
  }
  for (int i = 0; i < 2; ++i) {
    stampDc->Ellipse({10, 10, 17, 17}, stamp);
    ellipseDc->Ellipse({10, 10, 17, 17});
  }
  ASSERT_FALSE(stamp.Empty());
  for (const PointI at : kPlaces) {
    EXPECT_TRUE(stampDc->PutShapeStamp(at, stamp));
    ellipseDc->Ellipse({at.x, at.y, at.x + 7, at.y + 7});
  }
  EXPECT_TRUE(SamePixels(byStamp, byEllipse));
  EXPECT_EQ(stampDc->DrawnBox(), ellipseDc->DrawnBox());
  stampDc->SetRasterOp(RasterOp::Xor);
  EXPECT_FALSE(stampDc->PutShapeStamp({30, 30}, stamp));
  EXPECT_TRUE(SamePixels(byStamp, byEllipse));
}

}  // namespace stamps_test
