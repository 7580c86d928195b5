#pragma once
// The sampled arcs of one paint of the objects a drag moves, kept for the next paint of them. A
// drag frame first measures where the moving objects go, then paints them, and nothing moves in
// between, so the second paint draws the samples the first one took. The arcs come in
// the same order in both paints; an arc's place answers with what it holds only for the very
// inputs it was sampled from, in a view that has not changed meanwhile.

#include <cstdint>
#include <utility>
#include <vector>

#include "kernel/central_projection.h"
#include "kernel/plain_records.h"
#include "kernel/real.h"
#include "platform/drawing_types.h"

namespace sphere {

// What the samples of an arc depend on besides the arc: the projection, the observer its sides
// are told from, the box of the view, its pixels and the display mode. The memo keys on these and
// on the arc's inputs field by field: a field added to either takes part by itself.
struct ArcView {
  kernel::ViewFrame frame;
  kernel::Point3 observer;
  kernel::Box2 box;
  int displayMode = 0;
  kernel::Real pixelsPerUnitX = 0;
  kernel::Real pixelsPerUnitY = 0;
  int width = 0;
  int height = 0;
  int offsetX = 0;
  int offsetY = 0;
  friend bool operator==(const ArcView&, const ArcView&) = default;
};

// The arc M + U cos t + V sin t from t0 to t1 in n steps, sampled as view points or as pixels.
struct ArcInputs {
  kernel::Point3 M;
  kernel::Point3 U;
  kernel::Point3 V;
  kernel::Real t0 = 0;
  kernel::Real t1 = 0;
  int n = 0;
  bool pixels = false;
  friend bool operator==(const ArcInputs&, const ArcInputs&) = default;
};

// The samples of an arc: as view points, whether each is seen; or, asked for pixels, the pixels
// of the seen points, run after run of two or more points seen one after the other, and where
// each run ends. None for an arc wholly behind the ball.
struct ArcSamples {
  std::vector<kernel::Point2> points;
  std::vector<std::uint8_t> flags;
  std::vector<platform::PointI> pixels;
  std::vector<std::size_t> runEnds;
  void Clear() {
    points.clear();
    flags.clear();
    pixels.clear();
    runEnds.clear();
  }
};

class ArcSampleMemo {
 public:
  // A new paint in the view: the arcs are asked again from the first; a changed view forgets them.
  void BeginPass(const ArcView& view);
  // The place of the paint's next arc (n is never 0), and whether it holds that arc's samples;
  // when it does not, it is emptied and given to the arc, for the caller to fill.
  std::pair<ArcSamples*, bool> Next(const ArcInputs& arc);
  // Forgets every arc and frees their samples.
  void Clear();

 private:
  struct Place {
    ArcInputs arc;
    ArcSamples samples;
  };
  ArcView view_;
  bool viewKnown_ = false;
  std::vector<Place> places_;
  std::size_t next_ = 0;
};

}  // namespace sphere
