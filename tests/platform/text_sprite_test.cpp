// Texts drawn on raster pictures from their sprites write the very pixels Qt draws them with: texts
// in several fonts, colours and alignments, over a picture of many colours and over a plain one
// crossed by lines, some cut by its edges or by a clip region, each drawn twice (the second time
// from the kept sprite) and in a second colour, against the same texts all drawn by Qt; among
// them texts whose neighbouring glyphs share pixels, in the faces and sizes of labels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/region.h"
#include "platform/text_sprite_switch.h"
#include "support/test_colours.h"

namespace text_sprite_test {

using namespace platform;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

void PaintPattern(Bitmap& bitmap) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      bitmap.SetPixel(x, y, Color{static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(y * 53 + x),
                                  static_cast<std::uint8_t>((x ^ y) * 29)});
}

// Unrelated neighbours: every blend of a glyph's edge meets many picture values.
void PaintNoise(Bitmap& bitmap) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t v = (static_cast<std::uint32_t>(x * 53 + y * 97) * 2654435761u) >> 8;
      bitmap.SetPixel(x, y,
                      Color{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                            static_cast<std::uint8_t>(v >> 16)});
    }
  }
}

FontSpec Font(int height, int weight = 400, bool italic = false) {
  FontSpec font;
  font.height = height;
  font.weight = weight;
  font.italic = italic;
  return font;
}

void DrawTexts(DC& dc) {
  struct Case {
    FontSpec font;
    Color colour;
    TextAlign align;
    PointI at;
    std::string text;
  };
  FontSpec symbol = Font(-14);
  symbol.symbolCharset = true;
  const Case cases[] = {
      {Font(-16), kBlack, kAlignLeft | kAlignTop, {4, 4}, "A"},
      {Font(-10), kBlack, kAlignLeft | kAlignTop, {14, 12}, "12"},
      {Font(-16), test_colours::kRed, kAlignLeft | kAlignTop, {30, 6}, "Ag'"},
      {Font(-20, 700, true), test_colours::kBlue, kAlignCentre | kAlignBaseline, {80, 40}, "Wjf"},
      {Font(-12), kWhite, kAlignRight | kAlignBottom, {150, 60}, "M_2"},
      {symbol, test_colours::kDarkGreen, kAlignLeft | kAlignTop, {10, 70}, "pab"},
      // Cut by the picture's edges.
      {Font(-18), test_colours::kGrey, kAlignLeft | kAlignTop, {-6, -7}, "Qy"},
      {Font(-18), kBlack, kAlignLeft | kAlignTop, {148, 108}, "Ky"},
  };
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      dc.SelectFont(c.font);
      dc.SetTextColor(c.colour);
      dc.SetTextAlign(c.align);
      dc.TextOut(c.at, c.text);
    }
    // Glyphs that share pixels with their neighbours, in the faces labels are set in, at the
    // sizes of labels; with letters and digits that share none, and symbols.
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.SetTextColor(Color{48, 112, 176});
    int row = 0;
    for (const char* face : {"DejaVu Sans", "Arial", "Times New Roman"}) {
      for (int size = 11; size <= 16; ++size, ++row) {
        FontSpec font = Font(-size);
        font.face = face;
        dc.SelectFont(font);
        dc.TextOut({2 + row % 3 * 52, row / 3 * 20}, "rtffj AB");
        dc.TextOut({30 + row % 3 * 52, 8 + row / 3 * 20}, "P12");
      }
    }
  }
  // A text put down again in another colour, and texts cut by a clip region.
  dc.SelectFont(Font(-16));
  dc.SetTextColor(test_colours::kYellow);
  dc.SetTextAlign(kAlignLeft | kAlignTop);
  dc.TextOut({40, 90}, "A");
  const Rect clip[] = {{20, 30, 90, 56}, {100, 80, 130, 110}};
  dc.SelectClipRegion(Region::FromRects(clip));
  dc.SetTextColor(kBlack);
  dc.TextOut({24, 25}, "Ag'");
  dc.TextOut({84, 50}, "12");
  dc.TextOut({95, 85}, "Wjf");
  dc.TextOut({96, 96}, "Wjf");
  dc.ClearClipRegion();
  // An opaque text fills its box first.
  dc.SetBackgroundMode(BackgroundMode::Opaque);
  dc.SetBackgroundColor(test_colours::kYellow);
  dc.TextOut({60, 100}, "A1");
}

// A plain picture crossed by lines of other colours, as a figure's background is: a sprite finds
// its paper under most of its pixels, and other colours under some.
void PaintPlainWithLines(Bitmap& bitmap) {
  bitmap.Fill(Color{230, 240, 250});
  for (int i = 3; i < kWidth; i += 13) {
    for (int y = 0; y < kHeight; ++y) bitmap.SetPixel(i, y, test_colours::kGreen);
    if (i < kHeight) {
      for (int x = 0; x < kWidth; ++x) bitmap.SetPixel(x, i, test_colours::kRed);
    }
  }
}

Bitmap Drawn(bool sprites, void (*background)(Bitmap&)) {
  UseTextSpritesForTesting(sprites);
  Bitmap bitmap(kWidth, kHeight);
  background(bitmap);
  DrawTexts(*bitmap.CreateDC());
  UseTextSpritesForTesting(true);
  return bitmap;
}

TEST(TextSprites, TextsDrawThePixelsQtDrawsThemWith) {
  for (void (*background)(Bitmap&) : {PaintPattern, PaintNoise, PaintPlainWithLines}) {
    const Bitmap bySprites = Drawn(true, background);
    const Bitmap byQt = Drawn(false, background);
    Bitmap plain(kWidth, kHeight);
    background(plain);
    int written = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(bySprites.GetPixel(x, y), byQt.GetPixel(x, y)) << "at " << x << "," << y;
        written += byQt.GetPixel(x, y) != plain.GetPixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_GT(written, 500);
  }
}

}  // namespace text_sprite_test
