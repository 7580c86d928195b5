#include "platform/text_sprite.h"

#include <QFontMetrics>
#include <algorithm>
#include <optional>

#include "platform/text_sprite_switch.h"

namespace platform {
namespace {

// Texts larger than this are drawn by Qt: a sprite would cost more to make than it saves.
constexpr int kSpriteWidthLimit = 2048;
constexpr int kSpriteHeightLimit = 256;

bool spritesInUse = true;

// Each channel of x times a / 255, rounded as Qt rounds it.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return x | t;
}

// A premultiplied pixel over another (an opaque one takes its place: ByteMul(x, 0) is 0).
void SourceOver(std::uint32_t& pixel, std::uint32_t argb) { pixel = argb + ByteMul(pixel, 255 - (argb >> 24)); }

void SetExactHints(QPainter& painter, const TextLayerStyle& style) {
  painter.setRenderHints(~style.hints, false);
  painter.setRenderHints(style.hints, true);
}

QImage LayerImage(SizeI size, QImage::Format format, const TextLayerStyle& style) {
  QImage image(size.width, size.height, format);
  if (image.isNull()) return image;
  if (style.dotsPerMeterX > 0) image.setDotsPerMeterX(style.dotsPerMeterX);
  if (style.dotsPerMeterY > 0) image.setDotsPerMeterY(style.dotsPerMeterY);
  return image;
}

void DrawWithQt(QImage& image, const QFont& font, const QStaticText& text, Color color, int at,
                const TextLayerStyle& style) {
  QPainter painter(&image);
  SetExactHints(painter, style);
  painter.setFont(font);
  painter.setPen(QColor(color.r, color.g, color.b));
  painter.drawStaticText(QPoint(at, at), text);
}

bool Fits(SizeI extent) { return extent.width <= kSpriteWidthLimit && extent.height <= kSpriteHeightLimit; }

// Glyphs may reach past the text's box (slanted letters, accents): a margin of the box's height
// on every side holds them.
int Margin(SizeI extent) { return extent.height + 2; }

}  // namespace

void UseTextSpritesForTesting(bool on) { spritesInUse = on; }

bool TextSpritesInUse() { return spritesInUse; }

std::optional<TextSprite> MakeTextSprite(const QFont& font, const QStaticText& text, SizeI extent, Color color,
                                         const TextLayerStyle& style) {
  if (!Fits(extent)) return std::nullopt;
  const int margin = Margin(extent);
  QImage layer = LayerImage({extent.width + 2 * margin, extent.height + 2 * margin},
                            QImage::Format_ARGB32_Premultiplied, style);
  if (layer.isNull()) return std::nullopt;
  layer.fill(0);
  DrawWithQt(layer, font, text, color, margin, style);
  TextSprite sprite;
  sprite.color = color;
  sprite.style = style;
  for (int y = 0; y < layer.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(layer.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      if (row[x] == 0) continue;
      const int start = x;
      const auto first = static_cast<std::uint32_t>(sprite.pixels.size());
      for (; x < layer.width() && row[x] != 0; ++x) sprite.pixels.push_back(row[x]);
      const Rect run{start - margin, y - margin, x - margin, y - margin + 1};
      sprite.box = sprite.runs.empty() ? run : Unite(sprite.box, run);
      sprite.runs.push_back({run.left, run.top, first, static_cast<std::uint32_t>(x - start)});
    }
  }
  return sprite;
}

void DrawTextSprite(const PixelTarget& target, std::span<const Rect> clips, TextSprite& sprite, PointI at) {
  if (!sprite.paper && !sprite.runs.empty()) {
    const TextSprite::Run& run = sprite.runs.front();
    const int x = at.x + run.dx, y = at.y + run.dy;
    if (x >= 0 && y >= 0 && x < target.width && y < target.height) {
      const std::uint32_t paper = target.pixels[std::ptrdiff_t{y} * target.stride + x];
      sprite.onPaper.assign(sprite.pixels.size(), paper);
      for (std::size_t i = 0; i < sprite.pixels.size(); ++i) SourceOver(sprite.onPaper[i], sprite.pixels[i]);
      sprite.paper = paper;
    }
  }
  const bool hasPaper = sprite.paper.has_value();
  const std::uint32_t paper = sprite.paper.value_or(0);
  const Rect box{at.x + sprite.box.left, at.y + sprite.box.top, at.x + sprite.box.right, at.y + sprite.box.bottom};
  for (const Rect& clip : clips) {
    const Rect area = Intersect(box, clip);
    if (area.IsEmpty()) continue;
    const bool whole = area == box;
    for (const TextSprite::Run& run : sprite.runs) {
      const int y = at.y + run.dy;
      int left = at.x + run.dx;
      int right = left + static_cast<int>(run.count);
      std::uint32_t first = run.first;
      if (!whole) {
        if (y < area.top || y >= area.bottom) continue;
        first += static_cast<std::uint32_t>(std::max(0, area.left - left));
        left = std::max(left, area.left);
        right = std::min(right, area.right);
      }
      std::uint32_t* to = target.pixels + std::ptrdiff_t{y} * target.stride;
      const std::uint32_t* from = sprite.pixels.data() + first;
      if (!hasPaper) {
        for (int x = left; x < right; ++x) SourceOver(to[x], *from++);
        continue;
      }
      const std::uint32_t* onPaper = sprite.onPaper.data() + first;
      for (int x = left; x < right; ++x, ++from, ++onPaper) {
        if (to[x] == paper) {
          to[x] = *onPaper;
        } else {
          SourceOver(to[x], *from);
        }
      }
    }
  }
}

bool SpritesDrawLikeQt(const QFont& font, const TextLayerStyle& style, TextSpriteMaker make) {
  // Letters with descenders and overhangs, digits, accents, and the symbols program text shows
  // (pi, Phi, the degree sign, the radical and the superscript two), which may come from another
  // font; each in a colour of its own.
  struct Probe {
    const char16_t* text;
    Color color;
    bool clipped;
  };
  const Probe probes[] = {
      {u"Mg2'", {48, 112, 176}, false},  {u"Wjf_7", {0, 0, 0}, false},
      {u"\u00c9\u00e9\u00e7", {230, 40, 20}, false}, {u"\u03c0\u03a6\u00b0\u221a\u00b2", {20, 150, 60}, false},
      {u"Qy(1)", {250, 250, 250}, true},
  };
  QImage probe = LayerImage({1, 1}, QImage::Format_RGB32, style);
  const QFontMetrics metrics(font, &probe);
  for (const Probe& p : probes) {
    QStaticText text(QString::fromUtf16(p.text));
    text.setTextFormat(Qt::PlainText);
    const SizeI extent{metrics.horizontalAdvance(text.text()), metrics.height()};
    if (!Fits(extent)) return false;
    const int margin = Margin(extent);
    // Mid-grey, dark and light pixels side by side under the glyphs' edges.
    QImage byQt = LayerImage({extent.width + 2 * margin, extent.height + 2 * margin}, QImage::Format_RGB32, style);
    if (byQt.isNull()) return false;
    for (int y = 0; y < byQt.height(); ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(byQt.scanLine(y));
      for (int x = 0; x < byQt.width(); ++x) {
        row[x] = 0xFF000000u | ((static_cast<std::uint32_t>(x * 53 + y * 97) * 2654435761u) >> 8);
      }
    }
    QImage bySprite = byQt.copy();
    // A clipped probe keeps the middle of the text's box, cutting its glyphs.
    const Rect whole{0, 0, bySprite.width(), bySprite.height()};
    const Rect middle{margin + extent.width / 4, margin + extent.height / 3, margin + 3 * extent.width / 4,
                      margin + extent.height};
    const Rect clip = p.clipped ? middle : whole;
    {
      QPainter painter(&byQt);
      SetExactHints(painter, style);
      if (p.clipped) painter.setClipRect(QRect(clip.left, clip.top, clip.Width(), clip.Height()));
      painter.setFont(font);
      painter.setPen(QColor(p.color.r, p.color.g, p.color.b));
      painter.drawStaticText(QPoint(margin, margin), text);
    }
    std::optional<TextSprite> sprite = make(font, text, extent, p.color, style);
    if (!sprite) return false;
    PixelTarget target;
    target.pixels = reinterpret_cast<std::uint32_t*>(bySprite.bits());
    target.stride = bySprite.bytesPerLine() / 4;
    target.width = bySprite.width();
    target.height = bySprite.height();
    const Rect clips[] = {clip};
    DrawTextSprite(target, clips, *sprite, {margin, margin});
    for (int y = 0; y < byQt.height(); ++y) {
      const auto* a = reinterpret_cast<const std::uint32_t*>(byQt.constScanLine(y));
      const auto* b = reinterpret_cast<const std::uint32_t*>(bySprite.constScanLine(y));
      for (int x = 0; x < byQt.width(); ++x) {
        if ((a[x] & 0xFFFFFFu) != (b[x] & 0xFFFFFFu)) return false;
      }
    }
  }
  return true;
}

TextSprite* SpriteToDraw(std::optional<TextSprite>& kept, const QFont& font, const QStaticText& text, SizeI extent,
                         Color color, const TextLayerStyle& style) {
  if (!kept || !kept->Serves(color, style)) kept = MakeTextSprite(font, text, extent, color, style);
  return kept ? &*kept : nullptr;
}

}  // namespace platform
