#pragma once
// Internal to platform/: texts put down from sprites on raster pictures. Qt blends a text's glyphs
// over the picture one after another, each glyph's pixels the text colour weighted by its coverage;
// a sprite keeps those shares glyph by glyph, drawn once by Qt onto a transparent layer. Blended
// over a picture by source-over, the arithmetic Qt blends gray-scale glyphs with, in the order Qt
// blends them (a pixel two glyphs share gets both shares in turn), a sprite writes the very pixels
// Qt draws the text with at that place, for a fraction of Qt's cost per text. Where glyphs are
// blended otherwise (sub-pixel glyphs, gamma-corrected blending, a font whose glyphs are images),
// the text's sprite differs from Qt's drawing of it when it is made, and Qt draws that text.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdint>
#include <memory>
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
  std::vector<Run> runs;              // the pixels a single glyph covers
  std::vector<std::uint32_t> pixels;  // premultiplied by the coverage
  // A pixel that two or more glyphs cover: its shares, shares[first] to shares[first + count - 1],
  // in the order the glyphs are drawn. Blended after the runs.
  struct Shared {
    int dx, dy;
    std::uint32_t first, count;
  };
  std::vector<Shared> shared;
  std::vector<std::uint32_t> shares;
  Rect box;  // of the runs and shared pixels, from the corner
  // Its pixels differ from Qt's drawing of the text in this colour and style, and Qt draws it.
  bool drawnByQt = false;
  // The pixels blended over one picture pixel, `paper`: the one most of the sprite's pixels fall
  // on the first time it is drawn. The texts of a picture mostly stand on its background, where
  // the blend is then known.
  std::optional<std::uint32_t> paper;
  std::vector<std::uint32_t> onPaper;        // for the runs' pixels
  std::vector<std::uint32_t> sharedOnPaper;  // for the shared pixels, all their shares blended
};

// The sprite of the text as Qt draws it with its top-left corner at a whole pixel; `extent` is
// the size of the text's box, which the glyphs may overhang. None for a text too large to keep,
// and for an underlined, overlined or struck-out font (Qt draws the lines).
std::optional<TextSprite> MakeTextSprite(const QFont& font, const QStaticText& text, SizeI extent, Color color,
                                         const TextLayerStyle& style);

// Blends the sprite over the target with the text's top-left corner at `at`, inside the clip
// rectangles (disjoint and inside the target); the first time, it takes its paper there.
void DrawTextSprite(const PixelTarget& target, std::span<const Rect> clips, TextSprite& sprite, PointI at);

// Whether the sprite writes what Qt writes when it draws the text in the colour and style: both
// drawn over a background of varied pixels and compared.
bool SpriteDrawsLikeQt(const QFont& font, const QStaticText& text, SizeI extent, Color color,
                       const TextLayerStyle& style, const TextSprite& sprite);

// The sprite that draws the text in the colour and style: the kept one where it serves them, else
// one made anew by `make`, compared with Qt's drawing of the text and kept. None where Qt is to
// draw the text (kept as a sprite drawn by Qt where the comparison failed). A sprite made anew
// replaces the kept one and leaves it as it was to those who share it (text stamps). Tests give
// another maker.
using TextSpriteMaker = std::optional<TextSprite> (*)(const QFont&, const QStaticText&, SizeI, Color,
                                                      const TextLayerStyle&);
TextSprite* SpriteToDraw(std::shared_ptr<TextSprite>& kept, const QFont& font, const QStaticText& text, SizeI extent,
                         Color color, const TextLayerStyle& style, TextSpriteMaker make = MakeTextSprite);

// Whether texts may be drawn from sprites (UseTextSpritesForTesting in text_sprite_switch.h).
bool TextSpritesInUse();

}  // namespace platform
