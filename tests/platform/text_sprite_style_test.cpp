// Texts drawn from sprites in a style other than the one their sprites were made in (the painter's
// render hints, the image's resolution) are drawn as Qt draws them in that style: a sprite serves
// only its own colour and style, and the probe that lets a font's texts be drawn from sprites is
// asked for each style. The probe tells from Qt a sprite maker that is wrong for some colours or
// for the symbols of program text.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdint>
#include <optional>

#include "platform/text_sprite.h"

namespace text_sprite_style_test {

using namespace platform;

// A text in a font sized in points, "Ag2" at (10, 10) on a white image of the resolution: by Qt,
// or from the sprite that `kept` gives for the style (Qt draws the glyphs twice as large at twice
// the dots per metre).
QImage DrawnAt(int dotsPerMeter, std::optional<TextSprite>* kept) {
  QImage image(120, 80, QImage::Format_RGB32);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(0xFFFFFFFFu);
  QFont font;
  font.setPointSize(10);
  QStaticText text(QStringLiteral("Ag2"));
  text.setTextFormat(Qt::PlainText);
  const Color colour{20, 40, 160};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const TextLayerStyle style{painter.renderHints(), dotsPerMeter, dotsPerMeter, 1};
  if (kept == nullptr) {
    painter.setFont(font);
    painter.setPen(QColor(colour.r, colour.g, colour.b));
    painter.drawStaticText(QPoint(10, 10), text);
    return image;
  }
  painter.end();
  const QFontMetrics metrics(font, &image);
  TextSprite* sprite = SpriteToDraw(*kept, font, text, {metrics.horizontalAdvance(text.text()), metrics.height()},
                                    colour, style);
  EXPECT_NE(sprite, nullptr) << dotsPerMeter;
  if (sprite == nullptr) return {};
  PixelTarget target;
  target.pixels = reinterpret_cast<std::uint32_t*>(image.bits());
  target.stride = image.bytesPerLine() / 4;
  target.width = image.width();
  target.height = image.height();
  const Rect clips[] = {{0, 0, image.width(), image.height()}};
  DrawTextSprite(target, clips, *sprite, {10, 10});
  return image;
}

TEST(TextSpriteStyles, ATextDrawnAgainAtAnotherResolutionIsDrawnAsQtDrawsItThere) {
  ASSERT_NE(DrawnAt(3780, nullptr), DrawnAt(7560, nullptr));
  // One text's kept sprite, asked for at one resolution, then another, then the first again.
  std::optional<TextSprite> kept;
  for (const int dotsPerMeter : {3780, 7560, 3780}) {
    EXPECT_EQ(DrawnAt(dotsPerMeter, &kept), DrawnAt(dotsPerMeter, nullptr)) << dotsPerMeter;
  }
}

TEST(TextSpriteStyles, ASpriteServesOnlyItsOwnColourAndStyle) {
  QFont font;
  font.setPixelSize(16);
  QStaticText text(QStringLiteral("Mg"));
  const TextLayerStyle style{QPainter::TextAntialiasing, 3780, 3780, 1};
  const Color colour{10, 20, 30};
  const std::optional<TextSprite> sprite = MakeTextSprite(font, text, {30, 20}, colour, style);
  ASSERT_TRUE(sprite.has_value());
  EXPECT_TRUE(sprite->Serves(colour, style));
  EXPECT_FALSE(sprite->Serves(Color{10, 20, 31}, style));
  TextLayerStyle other = style;
  other.hints = QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
  EXPECT_FALSE(sprite->Serves(colour, other));
  other = style;
  other.dotsPerMeterX = 3779;
  EXPECT_FALSE(sprite->Serves(colour, other));
  other = style;
  other.dotsPerMeterY = 7560;
  EXPECT_FALSE(sprite->Serves(colour, other));
  other = style;
  other.devicePixelRatio = 2;
  EXPECT_FALSE(sprite->Serves(colour, other));
}

// Makers right except in one respect, as a Qt might draw otherwise than the one sprites were
// written for.
std::optional<TextSprite> MakerInOneColour(const QFont& font, const QStaticText& text, SizeI extent, Color,
                                           const TextLayerStyle& style) {
  return MakeTextSprite(font, text, extent, Color{48, 112, 176}, style);
}
std::optional<TextSprite> MakerOffForSymbols(const QFont& font, const QStaticText& text, SizeI extent, Color color,
                                             const TextLayerStyle& style) {
  std::optional<TextSprite> sprite = MakeTextSprite(font, text, extent, color, style);
  bool symbols = false;
  for (const QChar c : text.text()) symbols = symbols || c.unicode() > 0xFF;
  if (sprite && symbols) {
    for (TextSprite::Run& run : sprite->runs) ++run.dx;
  }
  return sprite;
}

TEST(TextSpriteStyles, TheProbeTellsAMakerWrongForSomeColoursOrSymbolsFromQt) {
  QFont font;
  font.setPixelSize(16);
  const TextLayerStyle style{QPainter::TextAntialiasing, 0, 0, 1};
  EXPECT_TRUE(SpritesDrawLikeQt(font, style));
  EXPECT_FALSE(SpritesDrawLikeQt(font, style, MakerInOneColour));
  EXPECT_FALSE(SpritesDrawLikeQt(font, style, MakerOffForSymbols));
}

}  // namespace text_sprite_style_test
