// Texts drawn from sprites in a style other than the one their sprites were made in (the painter's
// render hints, the image's resolution) are drawn as Qt draws them in that style: a sprite serves
// only its own colour and style. A text whose sprite differs from Qt's drawing of it (a maker
// wrong for some colours or for the symbols of program text) is drawn by Qt, the font's other
// texts from sprites.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/text_sprite.h"

namespace text_sprite_style_test {

using namespace platform;

// The sprite on the whole image with the text's corner at `at`.
void PutSprite(QImage& image, TextSprite& sprite, PointI at) {
  PixelTarget target;
  target.pixels = reinterpret_cast<std::uint32_t*>(image.bits());
  target.stride = image.bytesPerLine() / 4;
  target.width = image.width();
  target.height = image.height();
  const Rect clips[] = {{0, 0, image.width(), image.height()}};
  DrawTextSprite(target, clips, sprite, at);
}

// A text in a font sized in points, "Ag2" at (10, 10) on a white image of the resolution: by Qt,
// or from the sprite that `kept` gives for the style (Qt draws the glyphs twice as large at twice
// the dots per metre).
QImage DrawnAt(int dotsPerMeter, std::shared_ptr<TextSprite>* kept) {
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
  PutSprite(image, *sprite, {10, 10});
  return image;
}

TEST(TextSpriteStyles, ATextDrawnAgainAtAnotherResolutionIsDrawnAsQtDrawsItThere) {
  ASSERT_NE(DrawnAt(3780, nullptr), DrawnAt(7560, nullptr));
  // One text's kept sprite, asked for at one resolution, then another, then the first again.
  std::shared_ptr<TextSprite> kept;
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

// A label stands by its point, often with a line or a marker under its first pixels: the sprite
// still takes the picture's background for its paper, under most of its pixels.
TEST(TextSpriteStyles, ASpriteTakesForItsPaperThePixelMostOfItLiesOn) {
  QFont font;
  font.setPixelSize(16);
  QStaticText text(QStringLiteral("Mg"));
  const TextLayerStyle style{QPainter::TextAntialiasing, 3780, 3780, 1};
  std::optional<TextSprite> sprite = MakeTextSprite(font, text, {30, 20}, Color{10, 20, 30}, style);
  ASSERT_TRUE(sprite.has_value());
  ASSERT_FALSE(sprite->runs.empty());
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(0xFFE0F0FFu);
  const PointI at{10, 10};
  const TextSprite::Run& first = sprite->runs.front();
  for (int x = 0; x < image.width(); ++x) image.setPixel(x, at.y + first.dy, 0xFF000000u);
  PutSprite(image, *sprite, at);
  ASSERT_TRUE(sprite->paper.has_value());
  EXPECT_EQ(*sprite->paper, 0xFFE0F0FFu);
}

// A sprite's runs are blended several pixels at a time where they can, the pixels two glyphs share
// one by one: the same pixels over the same picture give the same result either way, for every
// coverage over every picture value.
TEST(TextSpriteStyles, PixelsBlendedInRunsAreThoseBlendedOneByOne) {
  constexpr int kSide = 256;
  TextSprite inRuns, oneByOne;
  for (int y = 0; y < kSide; ++y) {
    inRuns.runs.push_back({0, y, static_cast<std::uint32_t>(inRuns.pixels.size()), kSide});
    for (int x = 0; x < kSide; ++x) {
      // Premultiplied: alpha y, each colour at most y.
      const auto a = static_cast<std::uint32_t>(y);
      const std::uint32_t argb = a << 24 | (a * x / 255) << 16 | (a * (255 - x) / 255) << 8 | (a * ((x * 7) & 255) / 255);
      inRuns.pixels.push_back(argb);
      oneByOne.shared.push_back({x, y, static_cast<std::uint32_t>(oneByOne.shares.size()), 1});
      oneByOne.shares.push_back(argb);
    }
  }
  inRuns.box = oneByOne.box = {0, 0, kSide, kSide};
  QImage picture(kSide, kSide, QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      picture.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(255 - x) << 8 |
                                 static_cast<std::uint32_t>((x + y) & 255));
  QImage byRuns = picture, byPixels = picture;
  PutSprite(byRuns, inRuns, {0, 0});
  PutSprite(byPixels, oneByOne, {0, 0});
  EXPECT_NE(byRuns, picture);
  EXPECT_EQ(byRuns, byPixels);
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

int makerCalls = 0;
std::optional<TextSprite> CountedMakerOffForSymbols(const QFont& font, const QStaticText& text, SizeI extent,
                                                    Color color, const TextLayerStyle& style) {
  ++makerCalls;
  return MakerOffForSymbols(font, text, extent, color, style);
}

// The text at (6, 6) on a picture of many colours: from the sprite SpriteToDraw gives, or by Qt
// where it gives none (or always, with `make` null); whether a sprite drew it.
QImage TextOnPattern(const QFont& font, const QString& string, Color colour, TextSpriteMaker make,
                     std::shared_ptr<TextSprite>& kept, bool& bySprite) {
  QImage image(90, 40, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      row[x] = 0xFF000000u | ((static_cast<std::uint32_t>(x * 71 + y * 13) * 40503u) & 0xFFFFFFu);
  }
  QStaticText text(string);
  text.setTextFormat(Qt::PlainText);
  const TextLayerStyle style{QPainter::TextAntialiasing, image.dotsPerMeterX(), image.dotsPerMeterY(), 1};
  const QFontMetrics metrics(font, &image);
  TextSprite* sprite =
      make == nullptr ? nullptr
                      : SpriteToDraw(kept, font, text, {metrics.horizontalAdvance(string), metrics.height()},
                                     colour, style, make);
  bySprite = sprite != nullptr;
  if (sprite != nullptr) {
    PutSprite(image, *sprite, {6, 6});
    return image;
  }
  QPainter painter(&image);
  painter.setRenderHints(~style.hints, false);
  painter.setRenderHints(style.hints, true);
  painter.setFont(font);
  painter.setPen(QColor(colour.r, colour.g, colour.b));
  painter.drawStaticText(QPoint(6, 6), text);
  return image;
}

// Each text's sprite is compared with Qt's drawing of that text when it is made: of one font's
// texts those a maker gets wrong, and those only, are drawn by Qt, and every picture is Qt's.
TEST(TextSpriteStyles, TextsWhoseSpritesDifferFromQtAreDrawnByQtAndTheOthersFromSprites) {
  QFont font;
  font.setPixelSize(16);
  struct Case {
    const char16_t* text;
    Color colour;
    TextSpriteMaker make;
    bool bySprite;
  };
  const Case cases[] = {
      {u"Mg2", {20, 40, 160}, MakerOffForSymbols, true},
      {u"\u03c0\u00b0\u221a", {20, 40, 160}, MakerOffForSymbols, false},
      {u"Wjf", {48, 112, 176}, MakerInOneColour, true},
      {u"Wjf", {200, 30, 30}, MakerInOneColour, false},
      {u"\u03c0\u00b0\u221a", {20, 40, 160}, MakeTextSprite, true},
  };
  for (const Case& c : cases) {
    const QString string = QString::fromUtf16(c.text);
    SCOPED_TRACE(string.toStdString());
    std::shared_ptr<TextSprite> kept;
    bool bySprite = false;
    bool byQt = false;
    const QImage drawn = TextOnPattern(font, string, c.colour, c.make, kept, bySprite);
    EXPECT_EQ(drawn, TextOnPattern(font, string, c.colour, nullptr, kept, byQt));
    EXPECT_EQ(bySprite, c.bySprite);
  }
  // A text left to Qt is remembered so: it is not made again the next time.
  std::shared_ptr<TextSprite> kept;
  bool bySprite = true;
  makerCalls = 0;
  for (int i = 0; i < 3; ++i)
    TextOnPattern(font, QStringLiteral("\u03c0\u00b0"), {0, 0, 0}, CountedMakerOffForSymbols, kept, bySprite);
  EXPECT_FALSE(bySprite);
  EXPECT_EQ(makerCalls, 1);
}

}  // namespace text_sprite_style_test
