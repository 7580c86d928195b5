#include "platform/raster_ellipses.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/direct_ellipse_switch.h"

namespace platform {
namespace {

bool directEllipses = true;

// A point (x, y): both halves of a curve's arithmetic done at once, each lane rounded as the same
// operation on one double would be.
using Pair = double __attribute__((vector_size(16)));

// A cubic from its end back to its start: its chords are stepped from the start.
struct Cubic {
  Pair end, endControl, startControl, start;
};

// The ends of a chord a stroke caps: an ellipse is closed and has no caps of its own, but a turn
// back along an axis caps the chord where it turns.
constexpr int kCapBegin = 1;
constexpr int kCapEnd = 2;
// The direction a chord was stepped in; a chord stepped against the one before it is capped.
constexpr int kTopToBottom = 1;
constexpr int kBottomToTop = 2;
constexpr int kLeftToRight = 4;
constexpr int kRightToLeft = 8;
constexpr int kVerticalMask = 3;
constexpr int kHorizontalMask = 12;
// A cubic is halved at most this many times.
constexpr int kSubdivisions = 6;
// Qt's control-point distance of a quarter ellipse.
constexpr double kKappa = 0.5522847498;

int ToF26Dot6(double v) { return static_cast<int>(v * 64.); }

// x / y in 16.16 fixed point.
int FixedDiv(int x, int y) {
  if (std::abs(x) > 0x7fff) return static_cast<int>(static_cast<long long>(x) * (1 << 16) / y);
  return x * (1 << 16) / y;
}

// Moves the ends of a capped chord out by half a pixel along its major axis.
void CapAdjust(int caps, int& from, int& to, int& minor, int minorStep) {
  if (caps & kCapBegin) {
    from -= 32;
    minor -= minorStep >> 1;
  }
  if (caps & kCapEnd) to += 32;
}

// The halves of a cubic, from its start to its middle and from its middle to its end, halved as
// Qt halves it.
struct Halves {
  Cubic endHalf, startHalf;
};
Halves Split(const Cubic& c) {
  const Pair half = {.5, .5};
  const Pair a = (c.end + c.endControl) * half;
  const Pair b = (c.start + c.startControl) * half;
  const Pair controls = (c.endControl + c.startControl) * half;
  const Pair a2 = (a + controls) * half;
  const Pair b2 = (b + controls) * half;
  const Pair middle = (a2 + b2) * half;
  return {{c.end, a, a2, middle}, {middle, b2, b, c.start}};
}

// Whether the cubic is flat to Qt's measure: both its control points within a quarter of a pixel
// or so of the chord from its start to its end.
bool Flat(const Cubic& c) {
  const Pair d = c.start - c.end;
  const double len = .25 * (std::fabs(d[0]) + std::fabs(d[1]));
  const Pair toStartControl = c.end - c.startControl;
  const Pair toEndControl = c.end - c.endControl;
  return !(std::fabs(d[0] * toStartControl[1] - d[1] * toStartControl[0]) >= len ||
           std::fabs(d[0] * toEndControl[1] - d[1] * toEndControl[0]) >= len);
}

class OutlineWalker {
 public:
  OutlineWalker(const PixelTarget& target, std::span<const Rect> clips, std::uint32_t color)
      : target_(target), clips_(clips), color_(color | 0xFF000000u) {
    // Chords are cut one pixel outside the target, whatever the clip, as Qt cuts them.
    xmin_ = -1;
    ymin_ = -1;
    xmax_ = target.width + 1;
    ymax_ = target.height + 1;
  }

  void Ellipse(double x, double y, double w, double h) {
    const double w2 = w / 2, w2k = w2 * kKappa, h2 = h / 2, h2k = h2 * kKappa;
    // From 3 o'clock through 6, 9 and 12 back to 3, in screen coordinates.
    const Pair p[13] = {{x + w, y + h2},           {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h},
                        {x + w2, y + h},           {x + w2 - w2k, y + h}, {x, y + h2 + h2k},
                        {x, y + h2},               {x, y + h2 - h2k},     {x + w2 - w2k, y},
                        {x + w2, y},               {x + w2 + w2k, y},     {x + w, y + h2 - h2k},
                        {x + w, y + h2}};
    // The path is closed: its first chord joins its last, whose end the stroke knows first.
    LastPointOf(p[11][0], p[11][1], p[12][0], p[12][1]);
    for (int i = 0; i < 12; i += 3) Subdivide({p[i + 3], p[i + 2], p[i + 1], p[i]}, kSubdivisions, false);
  }

 private:
  struct PixelAt {
    int x = INT_MIN, y = INT_MIN;
  };

  void Put(int x, int y) {
    for (const Rect& c : clips_) {
      if (c.Contains(x, y)) {
        target_.pixels[std::ptrdiff_t{y} * target_.stride + x] = color_;
        return;
      }
    }
  }

  // The pixels of a chord, one per step along its longer axis from major up to end.
  template <class PutPixel>
  static void Walk(bool vertical, int major, int end, int minor, int step, PutPixel put) {
    do {
      put(Along(vertical, major, minor >> 16));
      minor += step;
    } while (++major < end);
  }

  // Whether one clip rectangle holds both pixels, and so the box they span.
  bool OneClipHolds(PixelAt a, PixelAt b) const {
    for (const Rect& c : clips_)
      if (c.Contains(a.x, a.y) && c.Contains(b.x, b.y)) return true;
    return false;
  }

  // Whether every point of the curve lies a pixel beyond one side of the cutting rectangle: each
  // of its chords is then rejected whole. Sets `inside` when every point lies within a pixel of
  // it: the halves of the curve, which lie in the box of its points, are then never beyond it.
  bool Outside(const Cubic& c, bool& inside) const {
    double left = c.end[0], right = c.end[0], top = c.end[1], bottom = c.end[1];
    for (const Pair& p : {c.endControl, c.startControl, c.start}) {
      left = std::min(left, p[0]);
      right = std::max(right, p[0]);
      top = std::min(top, p[1]);
      bottom = std::max(bottom, p[1]);
    }
    inside = left >= xmin_ - 1 && right <= xmax_ + 1 && top >= ymin_ - 1 && bottom <= ymax_ + 1;
    return right < xmin_ - 1 || left > xmax_ + 1 || bottom < ymin_ - 1 || top > ymax_ + 1;
  }

  void Subdivide(const Cubic& c, int level, bool inside) {
    if (!inside && Outside(c, inside)) {
      last_.x = INT_MIN;  // what rejecting its chords leaves
      return;
    }
    if (level && !Flat(c)) {
      const Halves halves = Split(c);
      Subdivide(halves.startHalf, level - 1, inside);
      Subdivide(halves.endHalf, level - 1, inside);
      return;
    }
    Chord(c.start[0], c.start[1], c.end[0], c.end[1]);
  }

  // Cuts the chord to the rectangle one pixel outside the target, across x, then across y; true
  // when nothing is left. A chord cut at its end, or rejected, leaves no last pixel to join the
  // next one to.
  bool Cut(double& x1, double& y1, double& x2, double& y2) {
    return CutAcross(x1, y1, x2, y2, xmin_, xmax_) || CutAcross(y1, x1, y2, x2, ymin_, ymax_);
  }
  // Cuts the chord from (u1, v1) to (u2, v2) to lo <= u <= hi.
  bool CutAcross(double& u1, double& v1, double& u2, double& v2, double lo, double hi) {
    if (u1 < lo) {
      if (u2 <= lo) return Rejected();
      v1 += (v2 - v1) / (u2 - u1) * (lo - u1);
      u1 = lo;
    } else if (u1 > hi) {
      if (u2 >= hi) return Rejected();
      v1 += (v2 - v1) / (u2 - u1) * (hi - u1);
      u1 = hi;
    }
    if (u2 < lo) {
      last_.x = INT_MIN;
      v2 += (v2 - v1) / (u2 - u1) * (lo - u2);
      u2 = lo;
    } else if (u2 > hi) {
      last_.x = INT_MIN;
      v2 += (v2 - v1) / (u2 - u1) * (hi - u2);
      u2 = hi;
    }
    return false;
  }
  bool Rejected() {
    last_.x = INT_MIN;
    return true;
  }

  // The last pixel and direction of a chord, drawing nothing.
  void LastPointOf(double rx1, double ry1, double rx2, double ry2) {
    if (Cut(rx1, ry1, rx2, ry2)) return;
    int x1 = ToF26Dot6(rx1), y1 = ToF26Dot6(ry1), x2 = ToF26Dot6(rx2), y2 = ToF26Dot6(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const bool vertical = dx < dy;
    if (!vertical && dx == 0) return;
    int major1 = vertical ? y1 : x1, major2 = vertical ? y2 : x2;
    int minor1 = vertical ? x1 : y1, minor2 = vertical ? x2 : y2;
    const bool swapped = major1 > major2;
    if (swapped) {
      std::swap(major1, major2);
      std::swap(minor1, minor2);
    }
    const int step = FixedDiv(minor2 - minor1, major2 - major1);
    int minor = minor1 * (1 << 10);
    const int first = (major1 + 32) >> 6, end = (major2 + 32) >> 6;
    if (first == end) return;
    minor += ((first * (1 << 6)) + (step > 0 ? 32 : 0) - major1) * step >> 6;
    const PixelAt at = swapped ? Along(vertical, first, minor >> 16) : Along(vertical, end - 1, (minor + (end - first - 1) * step) >> 16);
    last_ = at;
    lastDir_ = vertical ? (swapped ? kBottomToTop : kTopToBottom) : (swapped ? kRightToLeft : kLeftToRight);
    lastAxisAligned_ = std::abs(step) < (1 << 14);
  }

  static PixelAt Along(bool vertical, int major, int minor) {
    return vertical ? PixelAt{minor, major} : PixelAt{major, minor};
  }

  // Steps along the chord's longer axis, one pixel per step, joining it to the chord before.
  void Chord(double rx1, double ry1, double rx2, double ry2) {
    if (Cut(rx1, ry1, rx2, ry2)) return;
    int x1 = ToF26Dot6(rx1), y1 = ToF26Dot6(ry1), x2 = ToF26Dot6(rx2), y2 = ToF26Dot6(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    PixelAt last = last_;
    const bool vertical = dx < dy;
    if (!vertical && dx == 0) return;
    int major1 = vertical ? y1 : x1, major2 = vertical ? y2 : x2;
    int minor1 = vertical ? x1 : y1, minor2 = vertical ? x2 : y2;
    int dir = vertical ? kTopToBottom : kLeftToRight;
    const bool swapped = major1 > major2;
    if (swapped) {
      std::swap(major1, major2);
      std::swap(minor1, minor2);
      dir = vertical ? kBottomToTop : kRightToLeft;
    }
    const int step = FixedDiv(minor2 - minor1, major2 - major1);
    int minor = minor1 * (1 << 10);
    int caps = 0;
    if ((lastDir_ ^ (vertical ? kVerticalMask : kHorizontalMask)) == dir) caps = swapped ? kCapEnd : kCapBegin;
    CapAdjust(caps, major1, major2, minor, step);
    int major = (major1 + 32) >> 6, end = (major2 + 32) >> 6;
    if (major != end) {
      minor += ((major * (1 << 6)) + (step > 0 ? 32 : 0) - major1) * step >> 6;
      PixelAt first = Along(vertical, major, minor >> 16);
      last = Along(vertical, end - 1, (minor + (end - major - 1) * step) >> 16);
      if (swapped) std::swap(first, last);
      const bool axisAligned = std::abs(step) < (1 << 14);
      if (last_.x > INT_MIN) {
        const int gapX = std::abs(last_.x - first.x), gapY = std::abs(last_.y - first.y);
        if (first.x == last_.x && first.y == last_.y) {
          // The chord before drew this pixel.
          if (swapped) {
            --end;
          } else {
            ++major;
            minor += step;
          }
        } else if (lastDir_ != dir && (((axisAligned && lastAxisAligned_) && last_.x != first.x && last_.y != first.y) ||
                                       gapX > 1 || gapY > 1)) {
          // A pixel would be missing at the turn.
          if (swapped) {
            ++end;
          } else {
            --major;
            minor -= step;
          }
        } else if (lastDir_ == dir && gapX <= 1 && gapY > 1) {
          minor += step >> 1;
          const int lastMinor = swapped ? minor >> 16 : (minor + (end - major - 1) * step) >> 16;
          (vertical ? last.x : last.y) = lastMinor;
        }
      }
      lastDir_ = dir;
      lastAxisAligned_ = axisAligned;
      const PixelAt from = Along(vertical, major, minor >> 16);
      const PixelAt to = Along(vertical, end - 1, (minor + (end - major - 1) * step) >> 16);
      if (OneClipHolds(from, to)) {
        // The pixels of a chord lie in the box of its ends: no pixel needs its own clip test.
        std::uint32_t* const pixels = target_.pixels;
        const std::ptrdiff_t stride = target_.stride;
        const std::uint32_t color = color_;
        Walk(vertical, major, end, minor, step,
             [pixels, stride, color](PixelAt at) { pixels[std::ptrdiff_t{at.y} * stride + at.x] = color; });
      } else {
        Walk(vertical, major, end, minor, step, [this](PixelAt at) { Put(at.x, at.y); });
      }
    }
    last_ = last;
  }

  const PixelTarget& target_;
  std::span<const Rect> clips_;
  std::uint32_t color_;
  double xmin_, ymin_, xmax_, ymax_;
  PixelAt last_;
  int lastDir_ = 0;
  bool lastAxisAligned_ = false;
};

}  // namespace

void DrawThinEllipse(const PixelTarget& target, std::span<const Rect> clips, const Rect& box, std::uint32_t color) {
  OutlineWalker walker(target, clips, color);
  walker.Ellipse(box.left + 0.5, box.top + 0.5, box.Width() - 1, box.Height() - 1);
}

void UseDirectEllipsesForTesting(bool on) { directEllipses = on; }

bool DirectEllipsesInUse() { return directEllipses; }

}  // namespace platform
