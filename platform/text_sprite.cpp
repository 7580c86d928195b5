#include "platform/text_sprite.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/text_sprite_switch.h"

namespace platform {
namespace {

// Texts larger than this are drawn by Qt: a sprite would cost more to make than it saves.
constexpr int kSpriteWidthLimit = 2048;
constexpr int kSpriteHeightLimit = 256;

bool spritesInUse = true;

// Each channel of x times a / 255, rounded as Qt rounds it. This and SourceOver run for every
// glyph pixel that does not fall on the picture's paper: inlined.
[[gnu::always_inline]] inline std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
  std::uint32_t t = (x & 0xFF00FFu) * a;
  t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
  x = ((x >> 8) & 0xFF00FFu) * a;
  x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
  return x | t;
}

// A premultiplied pixel over another (an opaque one takes its place: ByteMul(x, 0) is 0).
[[gnu::always_inline]] inline void SourceOver(std::uint32_t& pixel, std::uint32_t argb) {
  pixel = argb + ByteMul(pixel, 255 - (argb >> 24));
}

#if defined(__SSE2__)
// SourceOver on four pixels at once, channel by channel the same arithmetic.
[[gnu::always_inline]] inline void SourceOverFour(std::uint32_t* pixels, const std::uint32_t* argb) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(argb));
  const __m128i picture = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
  // 255 - alpha in both halves of each pixel's 32 bits, then in all four 16-bit channels.
  __m128i keep = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(source, 24));
  keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
  const auto scaled = [&](__m128i channels, __m128i by) {
    __m128i t = _mm_mullo_epi16(channels, by);
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(0x80));
    return _mm_srli_epi16(t, 8);
  };
  const __m128i low = scaled(_mm_unpacklo_epi8(picture, zero), _mm_unpacklo_epi32(keep, keep));
  const __m128i high = scaled(_mm_unpackhi_epi8(picture, zero), _mm_unpackhi_epi32(keep, keep));
  const __m128i blended = _mm_add_epi32(source, _mm_packus_epi16(low, high));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), blended);
}
#endif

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
  if (!Fits(extent) || font.underline() || font.overline() || font.strikeOut()) return std::nullopt;
  const int margin = Margin(extent);
  QImage layer = LayerImage({extent.width + 2 * margin, extent.height + 2 * margin},
                            QImage::Format_ARGB32_Premultiplied, style);
  if (layer.isNull()) return std::nullopt;
  layer.fill(0);
  const int width = layer.width();
  const int height = layer.height();
  // The glyphs as Qt lays the text out, drawn one by one at the places it draws them; each
  // glyph's pixels are taken off the layer before the next is drawn.
  QTextLayout layout(text.text(), font, &layer);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return std::nullopt;
  line.setPosition(QPointF(0, 0));
  struct Share {
    int at;  // y * width + x on the layer
    std::uint32_t argb;
  };
  std::vector<Share> shares;
  {
    QPainter painter(&layer);
    SetExactHints(painter, style);
    painter.setPen(QColor(color.r, color.g, color.b));
    auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(layer.constBits()));
    const std::ptrdiff_t stride = layer.bytesPerLine() / 4;
    const QRect whole(0, 0, width, height);
    for (const QGlyphRun& run : layout.glyphRuns()) {
      const QRawFont raw = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g) {
        QGlyphRun one;
        one.setRawFont(raw);
        one.setGlyphIndexes({glyphs[g]});
        one.setPositions({positions[g]});
        painter.drawGlyphRun(QPointF(margin, margin), one);
        // The glyph's outline box, widened for its smoothed edges.
        const QRect area = raw.boundingRect(glyphs[g])
                               .translated(positions[g] + QPointF(margin, margin))
                               .toAlignedRect()
                               .adjusted(-2, -2, 2, 2)
                               .intersected(whole);
        for (int y = area.top(); y <= area.bottom(); ++y) {
          std::uint32_t* row = bits + y * stride;
          for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] == 0) continue;
            shares.push_back({y * width + x, row[x]});
            row[x] = 0;
          }
        }
      }
    }
  }
  // Pixel by pixel, each pixel's shares in the order they were drawn.
  std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.at < b.at; });
  TextSprite sprite;
  sprite.color = color;
  sprite.style = style;
  const auto widen = [&](const Rect& r) {
    sprite.box = sprite.runs.empty() && sprite.shared.empty() ? r : Unite(sprite.box, r);
  };
  for (std::size_t i = 0; i < shares.size();) {
    std::size_t next = i + 1;
    while (next < shares.size() && shares[next].at == shares[i].at) ++next;
    const int x = shares[i].at % width - margin;
    const int y = shares[i].at / width - margin;
    if (next - i > 1) {
      widen({x, y, x + 1, y + 1});
      sprite.shared.push_back(
          {x, y, static_cast<std::uint32_t>(sprite.shares.size()), static_cast<std::uint32_t>(next - i)});
      for (std::size_t k = i; k < next; ++k) sprite.shares.push_back(shares[k].argb);
    } else {
      // A pixel right of the last run's end on its row lengthens it.
      TextSprite::Run* last = sprite.runs.empty() ? nullptr : &sprite.runs.back();
      if (last != nullptr && last->dy == y && last->dx + static_cast<int>(last->count) == x &&
          last->first + last->count == sprite.pixels.size()) {
        ++last->count;
      } else {
        sprite.runs.push_back({x, y, static_cast<std::uint32_t>(sprite.pixels.size()), 1});
      }
      sprite.pixels.push_back(shares[i].argb);
      widen({x, y, x + 1, y + 1});
    }
    i = next;
  }
  return sprite;
}

namespace {

// The picture pixel most of the sprite's pixels fall on when its corner is at `at` (found by
// majority vote over those inside the target); none when none is.
std::optional<std::uint32_t> PaperUnder(const PixelTarget& target, const TextSprite& sprite, PointI at) {
  std::uint32_t candidate = 0;
  std::size_t lead = 0;
  bool any = false;
  for (const TextSprite::Run& run : sprite.runs) {
    const int y = at.y + run.dy;
    if (y < 0 || y >= target.height) continue;
    const std::uint32_t* row = target.pixels + std::ptrdiff_t{y} * target.stride;
    const int left = std::max(0, at.x + run.dx);
    const int right = std::min(target.width, at.x + run.dx + static_cast<int>(run.count));
    for (int x = left; x < right; ++x) {
      any = true;
      if (lead == 0) {
        candidate = row[x];
        lead = 1;
      } else {
        lead += row[x] == candidate ? 1 : -1;
      }
    }
  }
  if (!any) return std::nullopt;
  return candidate;
}

}  // namespace

void DrawTextSprite(const PixelTarget& target, std::span<const Rect> clips, TextSprite& sprite, PointI at) {
  // The pixels blended over the paper are kept: texts mostly stand on the picture's background,
  // which the sprite takes for its paper where it first stands.
  if (!sprite.paper) {
    if (const std::optional<std::uint32_t> paper = PaperUnder(target, sprite, at)) {
      sprite.onPaper.assign(sprite.pixels.size(), *paper);
      for (std::size_t i = 0; i < sprite.pixels.size(); ++i) SourceOver(sprite.onPaper[i], sprite.pixels[i]);
      sprite.sharedOnPaper.assign(sprite.shared.size(), *paper);
      for (std::size_t i = 0; i < sprite.shared.size(); ++i) {
        const TextSprite::Shared& s = sprite.shared[i];
        for (std::uint32_t k = 0; k < s.count; ++k) SourceOver(sprite.sharedOnPaper[i], sprite.shares[s.first + k]);
      }
      sprite.paper = paper;
    }
  }
  const bool hasPaper = sprite.paper.has_value();
  const std::uint32_t paper = sprite.paper.value_or(0);
  const Rect box{at.x + sprite.box.left, at.y + sprite.box.top, at.x + sprite.box.right, at.y + sprite.box.bottom};
  for (const Rect& clip : clips) {
    const Rect area = Intersect(box, clip);
    if (area.IsEmpty()) continue;
    // The rows the sprite covers are asked for all at once: a label's rows lie far apart in a
    // large picture, and each would otherwise wait for the one before.
    for (int y = area.top; y < area.bottom; ++y) {
      const std::uint32_t* row = target.pixels + std::ptrdiff_t{y} * target.stride;
      __builtin_prefetch(row + area.left, 1);
      __builtin_prefetch(row + area.right - 1, 1);
    }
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
#if defined(__SSE2__)
      // Four pixels at a time blend faster than they are told apart from the paper.
      for (; left + 4 <= right; left += 4, from += 4, first += 4) SourceOverFour(to + left, from);
#endif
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
    for (std::size_t i = 0; i < sprite.shared.size(); ++i) {
      const TextSprite::Shared& s = sprite.shared[i];
      const int x = at.x + s.dx, y = at.y + s.dy;
      if (!area.Contains(x, y)) continue;
      std::uint32_t& to = target.pixels[std::ptrdiff_t{y} * target.stride + x];
      if (hasPaper && to == paper) {
        to = sprite.sharedOnPaper[i];
        continue;
      }
      for (std::uint32_t k = 0; k < s.count; ++k) SourceOver(to, sprite.shares[s.first + k]);
    }
  }
}

bool SpriteDrawsLikeQt(const QFont& font, const QStaticText& text, SizeI extent, Color color,
                       const TextLayerStyle& style, const TextSprite& sprite) {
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
  DrawWithQt(byQt, font, text, color, margin, style);
  TextSprite fresh = sprite;  // takes no paper of this background
  fresh.paper.reset();
  PixelTarget target;
  target.pixels = reinterpret_cast<std::uint32_t*>(bySprite.bits());
  target.stride = bySprite.bytesPerLine() / 4;
  target.width = bySprite.width();
  target.height = bySprite.height();
  const Rect clips[] = {{0, 0, target.width, target.height}};
  DrawTextSprite(target, clips, fresh, {margin, margin});
  for (int y = 0; y < byQt.height(); ++y) {
    const auto* a = reinterpret_cast<const std::uint32_t*>(byQt.constScanLine(y));
    const auto* b = reinterpret_cast<const std::uint32_t*>(bySprite.constScanLine(y));
    for (int x = 0; x < byQt.width(); ++x) {
      if ((a[x] & 0xFFFFFFu) != (b[x] & 0xFFFFFFu)) return false;
    }
  }
  return true;
}

TextSprite* SpriteToDraw(std::shared_ptr<TextSprite>& kept, const QFont& font, const QStaticText& text, SizeI extent,
                         Color color, const TextLayerStyle& style, TextSpriteMaker make) {
  if (!kept || !kept->Serves(color, style)) {
    std::optional<TextSprite> made = make(font, text, extent, color, style);
    if (made && !SpriteDrawsLikeQt(font, text, extent, color, style, *made)) {
      TextSprite byQt;
      byQt.color = color;
      byQt.style = style;
      byQt.drawnByQt = true;
      made = std::move(byQt);
    }
    kept = made ? std::make_shared<TextSprite>(std::move(*made)) : nullptr;
  }
  return kept && !kept->drawnByQt ? &*kept : nullptr;
}

}  // namespace platform
