// The arcs of the lines and circles of the ball. A point is sampled, projected and flagged as the
// arcs of space are (TGeomQWin::ArcPolyline), but on a raster device, when the display mode
// draws only what faces the observer, the points surely behind the ball are told apart from
// their product with the observer, taken for the whole arc, and go unprojected: no segment of
// theirs is drawn. An arc wholly behind the ball is not walked at all. The arcs of the objects a
// drag moves are kept from one paint of them to the next (ArcSampleMemo). Where the pen joins
// segments exactly, the seen points are sampled as pixels, run by run, and drawn as such. The
// cosines and sines of the walks are kept from one paint to the next (ArcTrigMemo).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <tuple>

#include "kernel/arc_sides.h"
#include "kernel/frame_projection.h"
#include "kernel/rotation_walk.h"
#include "kernel/vector3.h"
#include "platform/vector_upper_state.h"
#include "sphere/geom_s_win.h"
#include "view/view_pixels.h"

namespace sphere {

namespace {

// The hidden-line rule that draws only the segments between visible points.
constexpr int kVisibleOnly = -1;

}  // namespace

void TGeomSWin::DrawSideArc(view::FigurePainter& painter, const kernel::Point3& M, const kernel::Point3& U,
                            const kernel::Point3& V, kernel::Real t0, kernel::Real t1, int n,
                            const view::LinePen& pen, bool quick) {
  const bool leavesHidden = HiddenLineRule() == kVisibleOnly && display.displayMode != solidview::kShowHiddenLines;
  if (!quick || !leavesHidden || fillPass != 0 || forceVisible != 0) {
    DrawArc(painter, M, U, V, t0, t1, n, pen, pen.color);
    return;
  }
  if (n == 0) return;
  // Where the pen joins segments exactly, the runs of seen points go to the painter as pixels.
  view::LinePen drawn = pen;
  drawn.width = std::max(drawn.width, 1);
  const bool pixels = painter.JoinsSegmentsExactly(drawn);
  // The moving objects of a drag are painted twice in a row: the second paint draws what the
  // first one sampled.
  ArcSamples* samples = &sideArc_;
  bool sampled = false;
  if (drawLayer == plane::DrawLayer::kMoving) {
    std::tie(samples, sampled) = arcMemo_.Next({M, U, V, t0, t1, n, pixels});
  } else {
    sideArc_.Clear();
  }
  if (!sampled) SampleSideArc(M, U, V, t0, t1, n, pixels, *samples);
  // Nothing of an arc wholly behind the ball is drawn, nor of one whose runs are all single points.
  if (pixels ? samples->runEnds.empty() : samples->flags.empty()) return;
  painter.Save();
  if (pixels) {
    painter.SetPen(drawn);
    const std::span<const platform::PointI> all(samples->pixels);
    std::size_t from = 0;
    for (const std::size_t end : samples->runEnds) {
      painter.PixelPolyline(all.subspan(from, end - from));
      from = end;
    }
  } else {
    DrawPolyline(painter, samples->points, samples->flags, pen);
  }
  painter.Restore();
}

void TGeomSWin::SampleSideArc(const kernel::Point3& M, const kernel::Point3& U, const kernel::Point3& V,
                              kernel::Real t0, kernel::Real t1, int n, bool pixels, ArcSamples& out) {
  const int steps = std::abs(n);
  const kernel::Real dt = steps == 0 ? 0 : (t1 - t0) / steps;
  const kernel::Real step = n > 0 ? dt : -dt;
  // Every arc takes its place in the memo, hidden or not, so that a turn of the observer finds
  // each arc at its place again.
  ArcTrig& trig = arcTrig_.Next(n > 0 ? t0 : t1, step, n > 0 ? t1 : t0);
  const kernel::ArcSides sides = kernel::MeasureArcSides(M, U, V, observer);
  // An arc whose first point, its cosine and sine already at hand, faces the observer beyond the
  // margin is not surely hidden: only the others are measured whole.
  const kernel::WalkStart* known = trig.KnownStart();
  const bool startSeen = known != nullptr && kernel::ArcPointSide(sides, known->cosFirst, known->sinFirst) >= 0;
  if (!startSeen && kernel::ArcSurelyHidden(sides, trig.Ends())) return;
  // The side and the view point of each point of the walk are taken in double as the walk goes,
  // beside its chain of products.
  const kernel::ArcPointSideTest sideOf(sides);
  const kernel::FrameProjection projection = kernel::ProjectFrame(frame, M, U, V);
  const auto end = static_cast<std::size_t>(steps);
  walkSides_.resize(end + 1);
  walkView_.Resize(end + 1);
  const auto takePoint = [&](std::size_t i, kernel::Real cosine, kernel::Real sine) {
    const auto c = static_cast<double>(cosine), s = static_cast<double>(sine);
    walkSides_[i] = sideOf(c, s);
    kernel::ProjectFramePointAt(projection, c, s, walkView_, i);
  };
  const kernel::WalkStart& start = trig.Start();
  platform::ClearVectorUpperState();
  const kernel::WalkPoint walkEnd = kernel::WalkRotations(start, end + 1, takePoint);
  // The walk ends on the exact end, unless the walk's own end, a hair from it, is surely hidden.
  kernel::WalkPoint exactEnd = walkEnd;
  const bool endsExactly = kernel::ArcPointSide(sides, walkEnd.cosine, walkEnd.sine) >= 0;
  if (endsExactly) {
    trig.End(exactEnd.cosine, exactEnd.sine);
    takePoint(end, exactEnd.cosine, exactEnd.sine);
  }
  // A point too near the horizon or the observer's plane for the quick answers is tested or
  // projected on its own, from the walk's very cosine and sine. Few arcs have one, so the walk is
  // taken again, keeping them, when the first of them asks.
  std::vector<kernel::Real>& cosines = walkCosines_;
  std::vector<kernel::Real>& sines = walkSines_;
  bool walkKept = false;
  const auto pointAt = [&](std::size_t i) {
    if (!walkKept) {
      cosines.resize(end + 1);
      sines.resize(end + 1);
      kernel::WalkRotations(start, end + 1, [&](std::size_t k, kernel::Real cosine, kernel::Real sine) {
        cosines[k] = cosine;
        sines[k] = sine;
      });
      cosines[end] = exactEnd.cosine;
      sines[end] = exactEnd.sine;
      walkKept = true;
    }
    return M + cosines[i] * U + sines[i] * V;
  };
  // The view box as the doubles a view point in double lies within exactly when it lies in it.
  const kernel::Box2& box = mapping.box;
  const kernel::DoubleBox inView = kernel::ToDoubleBox(box);
  std::vector<kernel::Point2>& points = out.points;
  std::vector<std::uint8_t>& flags = out.flags;
  if (pixels) {
    out.pixels.reserve(end + 1);
  } else {
    points.reserve(end + 1);
    flags.reserve(end + 1);
  }
  const view::ViewPixels pixelOf(mapping);
  // Of the points behind the ball, which draw nothing and only part the seen ones, one stands for
  // each run; a run of pixels ends at a point not seen, and a single seen point draws nothing.
  bool parted = false;
  std::size_t runStart = 0;
  const auto endRun = [&] {
    if (out.pixels.size() - runStart >= 2) {
      out.runEnds.push_back(out.pixels.size());
    } else {
      out.pixels.resize(runStart);
    }
    runStart = out.pixels.size();
  };
  for (std::size_t i = 0; i <= end; ++i) {
    const int side = walkSides_[i];
    if (side < 0) {
      if (pixels) {
        endRun();
      } else if (!parted) {
        points.push_back(points.empty() ? kernel::Point2{} : points.back());
        flags.push_back(0);
        parted = true;
      }
      continue;
    }
    parted = false;
    const double x = walkView_.x[i];
    const double y = walkView_.y[i];
    bool seen = false;
    // A point too near the observer's plane for the frame's quotients is projected on its own.
    std::optional<kernel::Point2> own;
    if (std::fabs(walkView_.divisor[i]) < kernel::kFrameProjectionFloor) {
      const kernel::Point3 p = pointAt(i);
      own = ProjectToView(p);
      seen = kernel::InBox2(*own, box) && (side > 0 || IsVisible(p));
    } else {
      seen = inView.Contains(x, y) && (side > 0 || IsVisible(pointAt(i)));
    }
    if (!pixels) {
      points.push_back(own ? *own : kernel::Point2{x, y});
      flags.push_back(seen ? 1 : 0);
    } else if (seen) {
      out.pixels.push_back(own ? pixelOf(*own) : pixelOf(x, y));
    } else {
      endRun();
    }
  }
  if (pixels) endRun();
}

}  // namespace sphere
