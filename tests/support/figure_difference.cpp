/*
 * Compares two figure tables and reports the first disagreement as text, or an empty string when
 * it finds none. FigureDifference walks the point slots first. It then lets CurveDifference
 * compare which lines and circles exist and what they list, and finally checks circle radii
 * against a tolerance widened by how far the defining points moved (Displacement).
 * RecordDifference compares serialized bytes instead: the construction steps, then each slot's
 * name and attribute records, then the places kept in empty slots. NearlyEqual is the tolerance
 * the comparisons share.
 */
#include "support/figure_difference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kernel/byte_io.h"
#include "kernel/line_circle_records.h"

namespace figure_difference {

using kernel::Point2;
using kernel::Real;

namespace {

// Gives an empty name for a slot without a point, so callers can name either figure's slot without
// checking first.
std::string PointName(const engine::FigureTables& t, int i) {
  std::string name;
  if (t.PointExists(i)) t.GetPointName(i, name);
  return name;
}

// The names of the listed points, one space apart; a slot left empty is passed over.
std::string ListedNames(const engine::FigureTables& t, const std::uint16_t* points, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (points[k] == kernel::kNoListedPoint) continue;
    if (!text.empty()) text += ' ';
    t.AppendPointName(text, points[k]);
  }
  return text;
}

// How far apart two places of one point stand in the model, for places a rounding apart: the
// distance formula loses such a small distance in its own rounding.
Real Displacement(const engine::GeometryModel& model, const Point2& p, const Point2& q) {
  // Near the disk's edge or the half-plane's axis, a small Euclidean gap stands for a much longer
  // hyperbolic one, and dividing by the scale undoes that. For example, a disk point at squared
  // radius 0.98 gives a scale of (1 - 0.98) / 2 = 0.01, so a gap of 1e-12 counts as 1e-10.
  const Real euclidean = std::hypot(p.x - q.x, p.y - q.y);
  if (!model.Hyperbolic) return euclidean;
  const Real scale =
      model.HalfPlane ? std::min(p.y, q.y) : (1 - std::max(p.x * p.x + p.y * p.y, q.x * q.x + q.y * q.y)) / 2;
  // A point on or past the boundary gives a scale of zero or less; the plain distance is then kept
  // rather than divided by it.
  return scale > 0 ? euclidean / scale : euclidean;
}

}  // namespace

std::string LineListing(const engine::FigureTables& t, int l) {
  // Indices past the figure's last line read as "none", so a figure with fewer lines still
  // compares against the other without reading past its table.
  if (l > t.last_line || t.lines[static_cast<std::size_t>(l)].exists == 0) return "none";
  const kernel::SegmentRecord& r = t.lines[static_cast<std::size_t>(l)];
  // The count is clamped to the record's capacity, so an out-of-range count neither reads past the
  // entries nor goes negative. A line through A and B that runs on past B reads "A B>".
  return std::string(r.extends_first ? "<" : "") +
         ListedNames(t, r.points.entries.data(), std::clamp<int>(r.points.count, 0, kernel::kLinePointCapacity)) +
         (r.extends_second ? ">" : "");
}

std::string CircleListing(const engine::FigureTables& t, int c) {
  if (c > t.last_circle || t.circles[static_cast<std::size_t>(c)].exists == 0) return "none";
  const kernel::CircleRecord& r = t.circles[static_cast<std::size_t>(c)];
  // The centre goes through ListedNames as a one-entry list, so an unset centre prints as an empty
  // name, as in "about : P Q".
  return "about " + ListedNames(t, &r.centre, 1) + ": " +
         ListedNames(t, r.points.data(), std::clamp<int>(r.count, 0, kernel::kCirclePointCapacity));
}

std::string CurveDifference(const engine::FigureTables& a, const engine::FigureTables& b) {
  // Runs to the larger last index of the two figures, so a line held by only one of them shows as
  // "none" on the other side. Lines are checked before circles, so a line difference is reported
  // first.
  for (int l = 0; l <= std::max(a.last_line, b.last_line); ++l) {
    if (LineListing(a, l) != LineListing(b, l)) {
      return "line " + std::to_string(l) + " lists " + LineListing(a, l) + " / " + LineListing(b, l);
    }
  }
  for (int c = 0; c <= std::max(a.last_circle, b.last_circle); ++c) {
    if (CircleListing(a, c) != CircleListing(b, c)) {
      return "circle " + std::to_string(c) + " " + CircleListing(a, c) + " / " + CircleListing(b, c);
    }
  }
  return {};
}

bool NearlyEqual(Real a, Real b) {
  // The tolerance is relative above magnitude 1 and absolute below it. For example, 1000 and
  // 1000.0000005 differ by 5e-7, which is under 1e-9 × 1000 = 1e-6, so they count as equal; 0 and
  // 2e-9 do not.
  const Real scale = std::max({Real{1}, std::fabs(a), std::fabs(b)});
  // Two NaNs count as equal; a NaN against a number never does, since every comparison with NaN is
  // false.
  return std::fabs(a - b) <= 1e-9L * scale || (std::isnan(a) && std::isnan(b));
}

std::string PlaceText(const Point2& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.12Lg, %.12Lg)", p.x, p.y);
  return text;
}

std::string FigureDifference(const engine::FigureTables& a, const engine::FigureTables& b,
                             const engine::GeometryModel& model) {
  for (int i = 0; i <= std::max(a.last_point, b.last_point); ++i) {
    const bool inA = a.PointExists(i);
    const bool inB = b.PointExists(i);
    const std::string name = inA ? PointName(a, i) : PointName(b, i);
    const std::string where = "point " + std::to_string(i) + " (" + name + ")";
    if (inA != inB) {
      return where + (inA ? " at " + PlaceText(a.xy[static_cast<std::size_t>(i)]) + " / missing"
                          : " missing / at " + PlaceText(b.xy[static_cast<std::size_t>(i)]));
    }
    // Slots empty in both figures are not compared here; RecordDifference checks what they keep.
    if (!inA) continue;
    if (PointName(a, i) != PointName(b, i)) return where + " is named " + PointName(a, i) + " / " + PointName(b, i);
    const Point2& p = a.xy[static_cast<std::size_t>(i)];
    const Point2& q = b.xy[static_cast<std::size_t>(i)];
    if (!NearlyEqual(p.x, q.x) || !NearlyEqual(p.y, q.y)) {
      return where + " at " + PlaceText(p) + " / " + PlaceText(q) + ", " +
             std::to_string(static_cast<double>(std::hypot(p.x - q.x, p.y - q.y))) + " apart";
    }
  }
  // Radii are compared only once both figures list the same circles with the same points, so the
  // record taken from `a` below describes `b`'s circle too.
  if (std::string curves = CurveDifference(a, b); !curves.empty()) return curves;
  for (int c = 0; c <= std::max(a.last_circle, b.last_circle); ++c) {
    const std::string listed = CircleListing(a, c);
    if (listed == "none") continue;
    const Real ra = a.circle_radius[static_cast<std::size_t>(c)];
    const Real rb = b.circle_radius[static_cast<std::size_t>(c)];
    if (NearlyEqual(ra, rb)) continue;
    // A radius measured from the centre to a point of the circle can differ by no more than those
    // two points stand apart in the two figures: near the edge of a hyperbolic model, where a
    // rounding of the places is a long way, so is the radius's.
    const kernel::CircleRecord& r = a.circles[static_cast<std::size_t>(c)];
    Real apart = 0;
    // Uses the centre and the first listed point; a circle with no listed points counts its centre
    // twice. A slot missing from either figure adds nothing.
    for (const std::uint16_t i : {r.centre, r.count > 0 ? r.points[0] : r.centre}) {
      if (i == kernel::kNoListedPoint || !a.PointExists(i) || !b.PointExists(i)) continue;
      apart += Displacement(model, a.xy[i], b.xy[i]);
    }
    // For example, a circle of radius 2 whose two points did not move at all allows a radius
    // difference of only 2e-9.
    if (std::fabs(ra - rb) > apart + 1e-9L * std::max({Real{1}, std::fabs(ra), std::fabs(rb)})) {
      char radii[64];
      std::snprintf(radii, sizeof radii, "%.12Lg / %.12Lg", ra, rb);
      return "circle " + std::to_string(c) + " " + listed + " of radius " + radii;
    }
  }
  return {};
}

std::string RecordDifference(const std::deque<kernel::ConstructionRecord>& a, const engine::FigureTables& s,
                             const std::deque<kernel::ConstructionRecord>& b, const engine::FigureTables& t,
                             bool exact) {
  // Steps are compared through the bytes WriteConstructionRecord gives, and the first differing
  // byte is reported. If one encoding is a prefix of the other, the offset is the shorter length.
  for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
    kernel::ByteWriter x;
    kernel::ByteWriter y;
    kernel::WriteConstructionRecord(x, a[k]);
    kernel::WriteConstructionRecord(y, b[k]);
    const kernel::Bytes first = x.Take();
    const kernel::Bytes second = y.Take();
    if (first == second) continue;
    const auto at = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first - first.begin();
    return "; step " + std::to_string(k) + " of kind " + std::to_string(a[k].kind) + " differs at its byte " +
           std::to_string(at);
  }
  if (a.size() != b.size()) return "; " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + " steps";
  for (int i = 0; i <= std::min<int>(s.last_point, t.last_point); ++i) {
    const auto k = static_cast<std::size_t>(i);
    kernel::ByteWriter x;
    kernel::ByteWriter y;
    engine::PointAttrRecord u = s.attrs[k];
    engine::PointAttrRecord v = t.attrs[k];
    // When not exact, a value within rounding is overwritten with the other's. The byte comparison
    // then ignores only that difference, while every other field must still match bit for bit.
    if (!exact && NearlyEqual(u.value, v.value)) u.value = v.value;
    engine::WritePointNameRecord(x, s.names[k]);
    engine::WritePointAttrRecord(x, u);
    engine::WritePointNameRecord(y, t.names[k]);
    engine::WritePointAttrRecord(y, v);
    if (x.Take() == y.Take()) continue;
    const auto record = [&](const engine::FigureTables& f) {
      const engine::PointNameRecord& n = f.names[k];
      const engine::PointAttrRecord& r = f.attrs[k];
      char text[200];
      // The value prints with 21 significant digits, so values differing only in low bits still
      // look different in the message.
      std::snprintf(text, sizeof text, "%s label %d shown %d box (%d, %d, %d, %d) tag %d words %d %d %d %d value %.21Lg",
                    f.exists[k] != 0 ? "exists" : "empty", n.label, n.shown, n.left, n.top, n.width, n.height, r.tag,
                    r.words[0], r.words[1], r.words[2], r.words[3], r.value);
      return std::string(text);
    };
    return "; point " + std::to_string(i) + " " + record(s) + " / " + record(t);
  }
  for (int i = 0; i <= std::min<int>(s.last_point, t.last_point); ++i) {
    const auto k = static_cast<std::size_t>(i);
    // An empty slot still keeps a place in the file. It is reported only when both figures leave
    // the slot empty and the places disagree.
    const bool same = exact ? s.xy[k] == t.xy[k] : NearlyEqual(s.xy[k].x, t.xy[k].x) && NearlyEqual(s.xy[k].y, t.xy[k].y);
    if (s.exists[k] == 0 && t.exists[k] == 0 && !same) {
      return "; the empty slot " + std::to_string(i) + " keeps " + PlaceText(s.xy[k]) + " / " + PlaceText(t.xy[k]);
    }
  }
  return {};
}

}  // namespace figure_difference
