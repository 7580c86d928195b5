#pragma once
// Internal to platform/: texts put down from sprites on raster pictures. A laid-out text is drawn
// once by Qt onto a transparent layer; its sprite keeps the pixels the glyphs cover, each the text
// colour weighted by the glyph's coverage. Blended over a picture by source-over, the arithmetic
// Qt blends gray-scale glyphs with, a sprite writes the very pixels Qt draws the text with at that
// place, for a fraction of Qt's cost per text. Where a font's glyphs are blended otherwise (sub-pixel
// glyphs, gamma-corrected blending), SpritesDrawLikeQt says so and its texts are left to Qt.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/drawing_types.h"
#include "platform/raster_lines.h"

namespace platform {

// How Qt draws the texts of a picture: its render hints and the resolution of its image (dots per
// metre, and device pixels per logical pixel). A sprite serves only the style it was made in.
struct TextLayerStyle {
  QPainter::RenderHints hints;
  int dotsPerMeterX = 0;
  int dotsPerMeterY = 0;
  qreal devicePixelRatio = 1;
  friend bool operator==(const TextLayerStyle&, const TextLayerStyle&) = default;
};

struct TextSprite {
  // A row of covered pixels from (dx, dy), the text's top-left corner being (0, 0): `count`
  // pixels from pixels[first].
  struct Run {
    int dx, dy;
    std::uint32_t first, count;
  };
  Color color;           // of the text it was made from
  TextLayerStyle style;  // that it was made in
  // Whether it draws the text in this colour and style.
  bool Serves(Color c, const TextLayerStyle& s) const { return color == c && style == s; }
  std::vector<Run> runs;
  std::vector<std::uint32_t> pixels;  // premultiplied by the coverage
  Rect box;                           // of the runs, from the corner
  // The pixels blended over one picture pixel, `paper`: the one under the sprite's first pixel
  // the first time it is drawn. The texts of a picture mostly stand on its background, where
  // the blend is then known.
  std::optional<std::uint32_t> paper;
  std::vector<std::uint32_t> onPaper;
};

// The sprite of the text as Qt draws it with its top-left corner at a whole pixel; `extent` is
// the size of the text's box, which the glyphs may overhang. None for a text too large to keep.
std::optional<TextSprite> MakeTextSprite(const QFont& font, const QStaticText& text, SizeI extent, Color color,
                                         const TextLayerStyle& style);

// Blends the sprite over the target with the text's top-left corner at `at`, inside the clip
// rectangles (disjoint and inside the target); the first time, it takes its paper there.
void DrawTextSprite(const PixelTarget& target, std::span<const Rect> clips, TextSprite& sprite, PointI at);

// Whether the font's sprites write what Qt writes in the style: probe texts (letters, digits,
// accents and the symbols of program text) in several colours drawn both ways over a varied
// background, one of them clipped. `make` makes the sprites (tests give it another maker).
using TextSpriteMaker = std::optional<TextSprite> (*)(const QFont&, const QStaticText&, SizeI, Color,
                                                      const TextLayerStyle&);
bool SpritesDrawLikeQt(const QFont& font, const TextLayerStyle& style, TextSpriteMaker make = MakeTextSprite);

// The sprite that draws the text in the colour and style: the kept one where it serves them, else
// one made anew and kept. None where Qt is to draw the text.
TextSprite* SpriteToDraw(std::optional<TextSprite>& kept, const QFont& font, const QStaticText& text, SizeI extent,
                         Color color, const TextLayerStyle& style);

// Whether texts may be drawn from sprites (UseTextSpritesForTesting in text_sprite_switch.h).
bool TextSpritesInUse();

}  // namespace platform
