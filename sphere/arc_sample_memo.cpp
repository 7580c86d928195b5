#include "sphere/arc_sample_memo.h"

namespace sphere {

namespace {

bool Same(const kernel::Point3& a, const kernel::Point3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool SameFrame(const kernel::ViewFrame& a, const kernel::ViewFrame& b) {
  return Same(a.observer, b.observer) && Same(a.centre, b.centre) && Same(a.sight, b.sight) && a.rxy2 == b.rxy2 &&
         a.rxy == b.rxy && a.r == b.r && a.kx == b.kx && a.ky == b.ky && a.kinv == b.kinv && Same(a.u, b.u) &&
         Same(a.v, b.v);
}

bool SameView(const ArcView& a, const ArcView& b) {
  return SameFrame(a.frame, b.frame) && Same(a.observer, b.observer) && a.box.xmin == b.box.xmin &&
         a.box.xmax == b.box.xmax && a.box.ymin == b.box.ymin && a.box.ymax == b.box.ymax &&
         a.displayMode == b.displayMode && a.pixelsPerUnitX == b.pixelsPerUnitX &&
         a.pixelsPerUnitY == b.pixelsPerUnitY && a.width == b.width && a.height == b.height &&
         a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

bool SameArc(const ArcInputs& a, const ArcInputs& b) {
  return a.n == b.n && a.pixels == b.pixels && a.t0 == b.t0 && a.t1 == b.t1 && Same(a.M, b.M) && Same(a.U, b.U) &&
         Same(a.V, b.V);
}

}  // namespace

void ArcSampleMemo::BeginPass(const ArcView& view) {
  if (!viewKnown_ || !SameView(view, view_)) {
    places_.clear();
    view_ = view;
    viewKnown_ = true;
  }
  next_ = 0;
}

std::pair<ArcSamples*, bool> ArcSampleMemo::Next(const ArcInputs& arc) {
  if (next_ == places_.size()) places_.emplace_back();
  Place& place = places_[next_++];
  if (SameArc(place.arc, arc)) return {&place.samples, true};
  place.arc = arc;
  place.samples.Clear();
  return {&place.samples, false};
}

void ArcSampleMemo::Clear() {
  places_ = {};
  viewKnown_ = false;
  next_ = 0;
}

}  // namespace sphere
