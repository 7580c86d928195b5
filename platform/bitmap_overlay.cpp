#include "platform/bitmap_overlay.h"

#include <QImage>

#include <algorithm>

#include "platform/bitmap_qt.h"

namespace platform {

namespace {

// How much a drawing covers a pixel: on white and on black it differs by what shows through.
std::uint8_t Coverage(QRgb white, QRgb black) {
  int through = 0;
  for (const int shift : {16, 8, 0}) through += std::max(0, static_cast<int>((white >> shift) & 0xFF) - static_cast<int>((black >> shift) & 0xFF));
  return static_cast<std::uint8_t>(255 - std::min(255, (through + 1) / 3));
}

// One channel of the drawing over what is under it: the colour on white, less the white that the
// uncovered part showed, plus what is under that part.
int Blend(int onWhite, int coverage, int under) {
  return std::clamp(onWhite - ((255 - coverage) * (255 - under) + 127) / 255, 0, 255);
}

}  // namespace

std::vector<std::uint8_t> DrawnPixels(const Bitmap& onWhite, const Bitmap& onBlack) {
  const QImage& white = BitmapImage(onWhite);
  const QImage& black = BitmapImage(onBlack);
  if (white.size() != black.size() || white.isNull()) return {};
  const int w = white.width();
  const int h = white.height();
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  std::size_t i = 0;
  for (int y = 0; y < h; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(white.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(black.constScanLine(y));
    for (int x = 0; x < w; ++x, ++i) coverage[i] = Coverage(a[x], b[x]);
  }
  return coverage;
}

bool OverlayPixels(Bitmap& target, const Bitmap& onWhite, std::span<const std::uint8_t> coverage) {
  const QImage& from = BitmapImage(onWhite);
  QImage& to = BitmapImage(target);
  if (from.size() != to.size() || from.isNull()) return false;
  const int w = from.width();
  const int h = from.height();
  if (coverage.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return false;
  std::size_t i = 0;
  for (int y = 0; y < h; ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(from.constScanLine(y));
    auto* b = reinterpret_cast<QRgb*>(to.scanLine(y));
    for (int x = 0; x < w; ++x, ++i) {
      const int c = coverage[i];
      if (c == 0) continue;
      if (c == 255) {
        b[x] = a[x];
        continue;
      }
      b[x] = qRgb(Blend(qRed(a[x]), c, qRed(b[x])), Blend(qGreen(a[x]), c, qGreen(b[x])), Blend(qBlue(a[x]), c, qBlue(b[x])));
    }
  }
  return true;
}

}  // namespace platform
