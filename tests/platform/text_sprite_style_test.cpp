// Texts drawn from sprites in a style other than the one their sprites were made in (the painter's
// render hints, the image's resolution) are drawn as Qt draws them in that style: a sprite serves
// only its own colour and style, and the probe that lets a font's texts be drawn from sprites is
// asked for each style. The probe tells from Qt a sprite maker that is wrong for some colours or
// for the symbols of program text.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <optional>

#include "platform/dc.h"
#include "platform/painter_dc.h"
#include "platform/painter_share.h"
#include "platform/text_sprite.h"
#include "platform/text_sprite_switch.h"

namespace text_sprite_style_test {

using namespace platform;

constexpr int kStyleWidth = 120;
constexpr int kStyleHeight = 60;

// "Ag2" drawn through a DC on a white image whose painter has the given text antialiasing.
QImage DrawnWithHints(bool antialiased, bool sprites) {
  UseTextSpritesForTesting(sprites);
  QImage image(kStyleWidth, kStyleHeight, QImage::Format_RGB32);
  image.fill(0xFFFFFFFFu);
  {
    std::shared_ptr<PainterShare> share = ShareImagePainter(image);
    share->painter->setRenderHint(QPainter::TextAntialiasing, antialiased);
    PainterDC dc(share, true);
    FontSpec font;
    font.height = -20;
    dc.SelectFont(font);
    dc.SetTextColor(Color{20, 40, 160});
    dc.SetTextAlign(kAlignLeft | kAlignTop);
    dc.TextOut({10, 10}, "Ag2");
  }
  UseTextSpritesForTesting(true);
  return image;
}

TEST(TextSpriteStyles, ATextDrawnAgainWithOtherRenderHintsIsDrawnAsQtDrawsItThen) {
  const QImage smooth = DrawnWithHints(true, true);
  EXPECT_EQ(smooth, DrawnWithHints(true, false));
  // The same font, text and colour: the sprite made with smooth glyphs does not serve where Qt
  // draws the glyphs otherwise (this Qt, offscreen, draws them alike).
  const QImage aliased = DrawnWithHints(false, true);
  EXPECT_EQ(aliased, DrawnWithHints(false, false));
  EXPECT_EQ(DrawnWithHints(true, true), smooth);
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
