#pragma once
// The floor of a plane picture: the background, then every pixel of the figure's lines (Bresenham,
// from end to end as drawn) and of its circles' rims (midpoint circles) written straight into a
// plain buffer, each pixel tested against the picture's bounds; no markers, no labels.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/figure_tables.h"
#include "kernel/vector2.h"
#include "plane/geom2_win.h"

namespace bench {

class PicturePixels {
 public:
  PicturePixels(int width, int height) : width_(width), height_(height), buffer_(static_cast<std::size_t>(width) * height) {}

  void Paint(const plane::TGeom2Win& w) {
    const engine::FigureTables& t = w.tables();
    std::fill(buffer_.begin(), buffer_.end(), 0xC0C0C0u);
    for (int i = 0; i <= t.last_line; ++i) {
      const kernel::SegmentRecord& line = t.lines[i];
      platform::PointI a, b;
      w.WorldToPixel(t.xy[line.points.entries[0]], a);
      w.WorldToPixel(t.xy[line.points.entries[line.points.count - 1]], b);
      const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
      const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
      int err = dx + dy;
      while (a.x != b.x || a.y != b.y) {
        Put(a.x, a.y);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; a.x += sx; }
        if (e2 <= dx) { err += dx; a.y += sy; }
      }
    }
    for (int i = 0; i <= t.last_circle; ++i) {
      const kernel::CircleRecord& circle = t.circles[i];
      platform::PointI c;
      w.WorldToPixel(t.xy[circle.centre], c);
      const int r = static_cast<int>(kernel::Dist2(t.xy[circle.centre], t.xy[circle.points[0]]) * w.mapping.pixelsPerUnitX);
      int x = r, y = 0, err = 1 - r;
      while (x >= y) {
        Put(c.x + x, c.y + y); Put(c.x + y, c.y + x); Put(c.x - y, c.y + x); Put(c.x - x, c.y + y);
        Put(c.x - x, c.y - y); Put(c.x - y, c.y - x); Put(c.x + y, c.y - x); Put(c.x + x, c.y - y);
        ++y;
        if (err < 0) { err += 2 * y + 1; } else { --x; err += 2 * (y - x) + 1; }
      }
    }
  }
  const std::uint32_t* data() const { return buffer_.data(); }

 private:
  void Put(int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) buffer_[static_cast<std::size_t>(y) * width_ + x] = 0;
  }
  int width_;
  int height_;
  std::vector<std::uint32_t> buffer_;
};

}  // namespace bench
