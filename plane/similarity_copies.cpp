// Units > Duplicate (kind 90) and the attached copy (kind 155): the images of a selection by a
// similarity, of the disk's coordinates in a hyperbolic window whichever model it shows for a step
// marked kCopiesInStoredModel, of the coordinates shown for a step saved without the mark.
#include "plane/similarity_copies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/circle_places.h"
#include "engine/drawn_circles.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/magnified_copy_record.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "engine/step_frames.h"
#include "kernel/disk_motion.h"
#include "kernel/line_circle_records.h"
#include "kernel/moved_similarity.h"
#include "kernel/moved_similarity_fit.h"
#include "kernel/plane_primitives.h"
#include "kernel/random.h"
#include "kernel/similarity2.h"
#include "kernel/step_revisions.h"
#include "kernel/vector2.h"
#include "plane/geom_d_win.h"
#include "plane/older_attached_copies.h"
#include "plane/revision_one_rules.h"
#include "plane/step_map.h"
#include "plane/step_operands.h"
#include "plane/transform_images.h"

namespace plane {

namespace {

using kernel::Point2;
using kernel::Real;

constexpr std::int16_t kCopyWordWith = 161;
constexpr std::int16_t kCopyWordCopy = 197;
constexpr std::int16_t kCopyWordMagnified = 198;
constexpr std::int16_t kCopyWordAttach = 229;
constexpr std::size_t kCopyNamesShown = 12;
constexpr Real kCopySmallestLength = static_cast<Real>(1e-16);
// How many random places a duplicate tries before it gives up on fitting in the hyperbolic plane.
constexpr int kCopyPlacingAttempts = 32;
// A source point the similarity of a copy run again carries onto its image's place from this near
// where it stands (relative to the figure's size) is taken where it stands.
constexpr Real kCopySourceMovedFraction = static_cast<Real>(1e-12);

// The coordinates a copy's similarity acts on: the disk's in a hyperbolic window for a step marked
// kCopiesInStoredModel, else those the window holds.
const engine::GeometryModel& CopyCoordinates(const engine::StepEngine& e, const kernel::ConstructionRecord& step) {
  return CopiesInStoredModel(step) ? e.model : engine::kEuclideanPlane;
}

// The circle of the disk's coordinates circle c is drawn as, when it is a circle of the hyperbolic
// window; false for a circle of the drawing (which may leave the disk) or one not drawn.
bool DiskCircleOf(const engine::StepEngine& e, int c, Point2& centre, Real& radius) {
  const engine::GeometryModel& model = e.model;
  if (!engine::IsHyperbolicCircle(e.tables, model, c)) return false;
  if (!engine::DrawnCircleOf(e.tables, model, c, centre, radius)) return false;
  if (!model.HalfPlane) return true;
  std::array<Point2, 3> rim;
  for (std::size_t k = 0; k < rim.size(); ++k) {
    const Real turn = static_cast<Real>(k) * kFullTurn / 3;
    rim[k] = engine::DiskFromStored(model, centre + radius * Point2{std::cos(turn), std::sin(turn)});
  }
  if (!kernel::Circumcenter2(rim[0], rim[1], rim[2], centre)) return false;
  radius = kernel::Dist2(centre, rim[0]);
  return true;
}

// Whether the copy takes circle c of the window: one about a selected point that lists a selected
// point.
bool CopiesCircle(const engine::FigureTables& t, int c) {
  const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
  if (!circle.exists || circle.count < 1 || !t.selected[circle.centre]) return false;
  const auto listed = circle.points.begin();
  return std::any_of(listed, listed + std::clamp<int>(circle.count, 0, kernel::kCirclePointCapacity),
                     [&t](std::uint16_t p) { return p < t.selected.size() && t.selected[p] != 0; });
}

// The circle of the disk's coordinates about `centre` as it stood before the motions of the whole
// figure that `frame` keeps (a motion carries circles onto circles).
bool CircleIntoFrame(const engine::StepFrame& frame, Point2& centre, Real& radius) {
  if (!frame.moved) return true;
  std::array<Point2, 3> rim;
  for (std::size_t k = 0; k < rim.size(); ++k) {
    const Real turn = static_cast<Real>(k) * kFullTurn / 3;
    rim[k] = kernel::ApplyInverseDiskMotion(frame.motion, centre + radius * Point2{std::cos(turn), std::sin(turn)});
  }
  if (!kernel::Circumcenter2(rim[0], rim[1], rim[2], centre)) return false;
  radius = kernel::Dist2(centre, rim[0]);
  return true;
}

// Whether the copy by similarity s of the disk's coordinates of every circle of the hyperbolic
// window it takes stays inside the hyperbolic plane; s acts where the figure stood before the
// motions `frame` keeps, when it keeps any.
bool CopiesOfCirclesStayInPlane(const engine::StepEngine& e, const kernel::Similarity2& s,
                                const engine::StepFrame& frame = {}) {
  if (!e.model.Hyperbolic) return true;
  const engine::FigureTables& t = e.tables;
  const Real scale = std::sqrt(kernel::Dot2(s.ratio, s.ratio));
  for (int c = 0; c <= t.last_circle; ++c) {
    if (!CopiesCircle(t, c)) continue;
    Point2 centre;
    Real radius = 0;
    if (!DiskCircleOf(e, c, centre, radius) || !CircleIntoFrame(frame, centre, radius)) continue;
    const Point2 image = s(centre);
    if (std::sqrt(kernel::Dot2(image, image)) + scale * radius >= 1) return false;
  }
  return true;
}

// How many circles of the hyperbolic window the copy makes.
int CopiedCircleCount(const engine::StepEngine& e) {
  int count = 0;
  for (int c = 0; c <= e.tables.last_circle; ++c) count += CopiesCircle(e.tables, c) ? 1 : 0;
  return count;
}

// Whether the step is refused because its image of a circle would leave the hyperbolic plane
// (revision_one_rules.h tells the rule it was saved under).
bool CopyLeavesThePlane(const engine::StepEngine& e, const kernel::ConstructionRecord& step,
                        const engine::GeometryModel& coords, const kernel::Similarity2& s,
                        const engine::StepFrame& frame = {}) {
  if (!coords.Hyperbolic || CopiesOfCirclesStayInPlane(e, s, frame)) return false;
  return RefusesCopyLeavingThePlane(step, e.tables.last_circle, CopiedCircleCount(e));
}

// How the places of a duplicate were drawn: the turn of its ratio (the factor turned by it) and
// the centre it magnifies about, in the coordinates it copies in.
struct CopyDrawing {
  Real turn = 0;
  Point2 centre;
};

// Random places for a duplicate of the sources, factor times their size, turned at random when
// asked, about a random centre in the view, in the coordinates coords gives (the disk's in a
// hyperbolic window for a step marked kCopiesInStoredModel), where the places and the copies of
// the circles must lie inside the disk. False when no attempt fitted.
bool DrawCopyPlaces(const engine::StepEngine& e, const engine::GeometryModel& coords, const std::vector<int>& sources,
                    const std::function<Point2(int)>& diskOf, Real factor, bool turned, std::vector<Point2>& places,
                    CopyDrawing& drawing) {
  for (int attempt = 0; attempt < kCopyPlacingAttempts; ++attempt) {
    const Real turn = turned ? kernel::RandomBetween(0, 1) * kFullTurn : 0;
    const Point2 centre = engine::DiskFromStored(
        coords, {kernel::RandomBetween(e.view_centre.x - e.half_width, e.view_centre.x + e.half_width),
                 kernel::RandomBetween(e.view_centre.y - e.half_height, e.view_centre.y + e.half_height)});
    places.clear();
    bool inside = true;
    for (const int i : sources) {
      Point2 offset = factor * (diskOf(i) - centre);
      kernel::Rotate2(offset, turn);
      inside = inside && InHyperbolicPlane(coords, centre + offset);
      places.push_back(engine::StoredFromDisk(coords, centre + offset));
    }
    if (inside && coords.Hyperbolic) {
      const kernel::Similarity2 s{centre, centre, {factor * std::cos(turn), factor * std::sin(turn)}};
      inside = CopiesOfCirclesStayInPlane(e, s);
    }
    if (inside) {
      drawing = {turn, centre};
      return true;
    }
  }
  places.clear();
  return false;
}

std::string NameOfCopyPoint(const engine::FigureTables& t, int i) {
  std::string name;
  t.GetPointName(i, name);
  return name;
}

// The description of an attached copy of the points named by objects, carrying A onto C and B onto D.
std::string AttachedCopyText(engine::StepEngine& e, const TransformImages& images, const std::string& objects,
                             const std::array<int, 4>& abcd) {
  return ImageNames(e.tables, images, kCopyNamesShown) + " = " + e.words(kCopyWordAttach) + " " +
         e.words(kCopyWordCopy) + "(" + objects + ") " + e.words(kCopyWordWith) + " " +
         NameOfCopyPoint(e.tables, abcd[0]) + NameOfCopyPoint(e.tables, abcd[1]) + " ==> " +
         NameOfCopyPoint(e.tables, abcd[2]) + NameOfCopyPoint(e.tables, abcd[3]);
}

// A magnified copy that keeps the similarity it was made by, z -> ratio z + shift, as it made it
// (before kRevisionCopyKeepsItsMotion) holds it by kernel::kCopyKeepingItsSimilarity.
void WriteCopySimilarity(kernel::ConstructionRecord& step, const kernel::Similarity2& s) {
  const kernel::MagnifiedCopyLayout& layout = kernel::kCopyKeepingItsSimilarity;
  const Point2 shift = s(Point2{0, 0});
  step.parameters[static_cast<std::size_t>(layout.ratio)] = s.ratio.x;
  step.parameters[static_cast<std::size_t>(layout.ratio) + 1] = s.ratio.y;
  step.parameters[static_cast<std::size_t>(layout.shift)] = shift.x;
  step.parameters[static_cast<std::size_t>(layout.shift) + 1] = shift.y;
}

// Whether a magnified copy holds the similarity it was made by: one saved with it
// (revision_one_rules.h), and one saved without it once its first run here learned it.
bool HoldsCopySimilarity(const kernel::ConstructionRecord& step) {
  return SavedWithCopySimilarity(step) || engine::LearnedCopySimilarity(step);
}

// The similarity a magnified copy holds, by the layout of its revision (from
// kRevisionCopyKeepsItsMotion on, as the motions of the whole figure have carried it); none for a
// step that holds none.
std::optional<kernel::MovedSimilarity2> ReadCopySimilarity(const kernel::ConstructionRecord& step) {
  if (engine::HoldsCopyMotion(step)) {
    const kernel::MovedSimilarity2 m = engine::ReadCopyMotion(step);
    if (m.similarity.ratio.x == 0 && m.similarity.ratio.y == 0) return std::nullopt;
    return m;
  }
  if (!HoldsCopySimilarity(step)) return std::nullopt;
  const kernel::MagnifiedCopyLayout& layout = kernel::kCopyKeepingItsSimilarity;
  const auto pair = [&step](int first) {
    return Point2{step.parameters[static_cast<std::size_t>(first)],
                  step.parameters[static_cast<std::size_t>(first) + 1]};
  };
  const Point2 ratio = pair(layout.ratio);
  if (ratio.x == 0 && ratio.y == 0) return std::nullopt;
  kernel::MovedSimilarity2 m;
  m.similarity = {{0, 0}, pair(layout.shift), ratio};
  return m;
}

// The map of a copy by similarity s of the coordinates coords, carried by the motions of the whole
// figure, in the coordinates the window holds.
PlaneMap CopyMapAsShown(const engine::StepEngine& e, const engine::GeometryModel& coords,
                        const kernel::MovedSimilarity2& s) {
  if (!coords.Hyperbolic) return s.similarity;
  return [model = e.model, s](const Point2& z) {
    return engine::StoredFromDisk(model, kernel::ApplyMovedSimilarity(s, engine::DiskFromStored(model, z)));
  };
}

// The similarity of a copy that stays whole saved before kRevisionCopyKeepsItsMotion, carried by
// the motions of the whole figure the window saw since it kept it, from the places its frame keeps
// (MagnifiedCopyPlaces::frame): such a step keeps no motion of its own.
kernel::MovedSimilarity2 CarriedByCopyFrame(const engine::GeometryModel& model, const std::vector<Point2>& frame,
                                            const kernel::MovedSimilarity2& kept) {
  if (!model.Hyperbolic || frame.size() != 2) return kept;
  const engine::FramePlaces places{frame[0], frame[1]};
  if (places == engine::IdentityFramePlaces(model)) return kept;
  const std::optional<kernel::DiskMotion> motion = engine::MotionOfFramePlaces(model, places);
  return motion ? kernel::MovedSimilarityAfter(kept, *motion) : kept;
}

// The motion of the whole figure since a copy by similarity `made` of the disk's coordinates was
// made, found from its sources and the images the point table holds in their slots (a file's): none
// where the pairs tell none, or it is no motion. The centres of circles of the drawing only, which
// follow their circles' steps, are left out.
template <typename SlotOf, typename DiskOf>
std::optional<kernel::DiskMotion> MotionSinceCopied(const engine::FigureTables& t, const engine::GeometryModel& coords,
                                                    const kernel::Similarity2& made, const std::vector<int>& sources,
                                                    const SlotOf& slotOf, const DiskOf& diskOf) {
  constexpr Real kFitsWithin = static_cast<Real>(1e-12);
  std::vector<std::uint8_t> drawnAbout(t.xy.size(), 0);
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
    if (circle.exists && t.InDrawingPlane(c)) drawnAbout[circle.centre] = 1;
  }
  std::vector<std::pair<Point2, Point2>> pairs;
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const int slot = slotOf(k);
    // (The images' slots lie past the last point while the step runs, holding the places the file
    // holds; a slot the file held empty holds none, which the fit leaves out with the rest.)
    if (drawnAbout[static_cast<std::size_t>(sources[k])] != 0 || slot > engine::kLastPointLimit) continue;
    pairs.emplace_back(diskOf(sources[k]), engine::DiskFromStored(coords, t.xy[static_cast<std::size_t>(slot)]));
  }
  const std::optional<kernel::DiskMotion> motion = kernel::MotionCarryingSimilarity(made, pairs, kFitsWithin);
  if (!motion || (motion->u == Point2{1, 0} && motion->b == Point2{0, 0})) return std::nullopt;
  return motion;
}

// While a copy runs again, each source point stands where the similarity it was made by carries
// onto its image's place (its place when the copy was made, or where the images were dragged
// since), so that the copy's lines and circles are drawn through its images where they stay; the
// points are put back when it ends.
class SourcesAsCopied {
 public:
  SourcesAsCopied(engine::FigureTables& t, const engine::GeometryModel& coords, const kernel::MovedSimilarity2& s,
                  const std::vector<int>& sources, const std::vector<Point2>& moved)
      : t_(t) {
    const kernel::MovedSimilarity2 back = kernel::InverseOf(s);
    // The centre a circle of the drawing is drawn about is no point of the window: its image's
    // place, carried across a switch of models as a point, is not where the image of its circle is
    // drawn about, and it follows its circle's step instead.
    std::vector<std::uint8_t> drawnAbout(t.xy.size(), 0);
    if (coords.Hyperbolic) {
      for (int c = 0; c <= t.last_circle; ++c) {
        const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
        if (circle.exists && t.InDrawingPlane(c)) drawnAbout[circle.centre] = 1;
      }
    }
    for (const int i : sources) {
      if (drawnAbout[static_cast<std::size_t>(i)] != 0) continue;
      Point2& at = t.xy[static_cast<std::size_t>(i)];
      const Point2 copied =
          engine::StoredFromDisk(coords, kernel::ApplyMovedSimilarity(
                                             back, engine::DiskFromStored(coords, moved[static_cast<std::size_t>(i)])));
      if (kernel::Dist2(copied, at) <= kCopySourceMovedFraction * std::max<Real>(1, std::fabs(at.x) + std::fabs(at.y)))
        continue;
      kept_.emplace_back(i, at);
      at = copied;
    }
  }
  ~SourcesAsCopied() {
    for (const auto& [i, at] : kept_) t_.xy[static_cast<std::size_t>(i)] = at;
  }
  SourcesAsCopied(const SourcesAsCopied&) = delete;
  SourcesAsCopied& operator=(const SourcesAsCopied&) = delete;

  // The sources put back, with the places they stand at.
  const StandingSources& Standing() const { return kept_; }

 private:
  engine::FigureTables& t_;
  StandingSources kept_;
};

// The places and parameters of points from to last (the points a copy made besides its images), by
// slot.
KeptCopy PointsMadeBetween(const engine::FigureTables& t, int from, int last) {
  KeptCopy kept;
  kept.bySlot = true;
  kept.pointsFrom = from;
  for (int p = std::max(from, 0); p <= std::min(last, engine::kLastPointLimit); ++p) {
    kept.places.push_back(t.xy[static_cast<std::size_t>(p)]);
    kept.turns.push_back(t.attrs[static_cast<std::size_t>(p)].value);
  }
  return kept;
}

// Whether the circle's centre or a point it lists is one of the points.
bool CircleHangsOn(const kernel::CircleRecord& circle, std::span<const int> points) {
  const auto among = [&](int p) { return std::find(points.begin(), points.end(), p) != points.end(); };
  if (among(circle.centre)) return true;
  for (int k = 0; k < circle.count && k < kernel::kCirclePointCapacity; ++k) {
    if (among(circle.points[static_cast<std::size_t>(k)])) return true;
  }
  return false;
}

// The points a run of a copy that stays whole made from point `from` on for its copies of circles
// (images): kept.atSlot gives for each of them what the copy keeps for it, so that a motion of the
// copy after the run moves what it keeps for that circle. A run whose sources or gone points are
// other than the last run's gives those points other slots.
void NoteSlotsOfRun(const engine::FigureTables& t, const TransformImages& images, int from, KeptCopy& kept) {
  kept.pointsFrom = from;
  kept.atSlot.assign(static_cast<std::size_t>(std::max(t.last_point - from + 1, 0)), -1);
  for (int c = 0; c <= images.last_circle_before; ++c) {
    const int image = images.circle_image_of[static_cast<std::size_t>(c)];
    if (image < 0 || image > t.last_circle || t.circles[static_cast<std::size_t>(image)].exists == 0) continue;
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    const kernel::CircleRecord& copy = t.circles[static_cast<std::size_t>(image)];
    const auto noteAt = [&](int p, bool arcStart) {
      if (p < from || p > t.last_point || !t.PointExists(p)) return;
      const CopiedCirclePoint key{c, source.centre, source.points[0], arcStart};
      const auto at = std::lower_bound(kept.madeFor.begin(), kept.madeFor.end(), key);
      if (at == kept.madeFor.end() || *at != key) return;
      kept.atSlot[static_cast<std::size_t>(p - from)] = static_cast<int>(at - kept.madeFor.begin());
    };
    noteAt(copy.centre, false);
    noteAt(copy.points[0], true);
  }
}

// After a run of a copy that stays whole that drew its copies of circles (images), what it keeps
// of the points it made for them from point `from` on: for each circle copied on this run, its
// centre and the start of its arc where they are such points; for every other circle, what it kept
// before, unless the copy forgets the circles it does not draw (keepUndrawn false). A circle that
// hangs on a source in drawnByMap (whose image the run placed by the copy's map) keeps nothing: the
// copy draws it by the map on every run.
void KeepPointsMadeForCircles(const engine::FigureTables& t, const TransformImages& images, int from,
                              bool keepUndrawn, std::span<const int> drawnByMap, KeptCopy& kept) {
  if (!keepUndrawn) {
    kept.madeFor.clear();
    kept.places.clear();
    kept.turns.clear();
  }
  // The points this run made, in order.
  std::vector<std::pair<CopiedCirclePoint, int>> made;
  made.reserve(kept.madeFor.size());
  for (int c = 0; c <= images.last_circle_before; ++c) {
    const int image = images.circle_image_of[static_cast<std::size_t>(c)];
    if (image < 0 || image > t.last_circle || t.circles[static_cast<std::size_t>(image)].exists == 0) continue;
    const kernel::CircleRecord& source = t.circles[static_cast<std::size_t>(c)];
    if (!drawnByMap.empty() && CircleHangsOn(source, drawnByMap)) continue;
    const kernel::CircleRecord& copy = t.circles[static_cast<std::size_t>(image)];
    const auto madeAt = [&](int p, bool arcStart) {
      if (p >= from && t.PointExists(p)) made.push_back({{c, source.centre, source.points[0], arcStart}, p});
    };
    madeAt(copy.centre, false);
    madeAt(copy.points[0], true);
  }
  // Mostly the points it kept, in place; else those kept before for circles not drawn now join them.
  const bool same = kept.madeFor.size() == made.size() &&
                    std::equal(made.begin(), made.end(), kept.madeFor.begin(),
                               [](const auto& m, const CopiedCirclePoint& k) { return m.first == k; });
  if (!same) {
    KeptCopy merged;
    std::size_t j = 0;
    const auto keepBefore = [&](const CopiedCirclePoint* upTo) {
      for (; j < kept.madeFor.size() && (upTo == nullptr || kept.madeFor[j] <= *upTo); ++j) {
        if (upTo != nullptr && kept.madeFor[j] == *upTo) continue;
        merged.madeFor.push_back(kept.madeFor[j]);
        merged.places.push_back(kept.places[j]);
        merged.turns.push_back(kept.turns[j]);
      }
    };
    for (const auto& [key, p] : made) {
      keepBefore(&key);
      merged.madeFor.push_back(key);
      merged.places.emplace_back();
      merged.turns.emplace_back();
    }
    keepBefore(nullptr);
    kept = std::move(merged);
  }
  auto at = kept.madeFor.begin();
  for (const auto& [key, p] : made) {
    at = std::find(at, kept.madeFor.end(), key);
    const auto k = static_cast<std::size_t>(at - kept.madeFor.begin());
    kept.places[k] = t.xy[static_cast<std::size_t>(p)];
    kept.turns[k] = t.attrs[static_cast<std::size_t>(p)].value;
  }
  NoteSlotsOfRun(t, images, from, kept);
}

// After a run of a copy that stays whole that placed an image by its map, which keeps what it made
// for the circles it drew as it was: what it kept for a circle it did not draw on this run is
// forgotten.
void ForgetCirclesNotDrawn(const engine::FigureTables& t, const TransformImages& images, KeptCopy& kept) {
  const auto drawn = [&](int c) {
    if (c < 0 || c > images.last_circle_before) return false;
    const int image = images.circle_image_of[static_cast<std::size_t>(c)];
    return image >= 0 && image <= t.last_circle && t.circles[static_cast<std::size_t>(image)].exists != 0;
  };
  std::size_t j = 0;
  for (std::size_t k = 0; k < kept.madeFor.size(); ++k) {
    if (!drawn(kept.madeFor[k].circle)) continue;
    kept.madeFor[j] = kept.madeFor[k];
    kept.places[j] = kept.places[k];
    kept.turns[j] = kept.turns[k];
    ++j;
  }
  if (j == kept.madeFor.size()) return;
  kept.madeFor.resize(j);
  kept.places.resize(j);
  kept.turns.resize(j);
}

// What a figure shows: each point's place, each line's list, each circle's centre, list, turn and
// radius, as the last run left them.
struct FigureAsDrawn {
  explicit FigureAsDrawn(const engine::FigureTables& t)
      : lastPoint(t.last_point), lastLine(t.last_line), lastCircle(t.last_circle) {
    for (int i = 0; i <= t.last_point; ++i) {
      const auto k = static_cast<std::size_t>(i);
      exists.push_back(t.exists[k]);
      places.push_back(t.xy[k]);
    }
    for (int l = 0; l <= t.last_line; ++l) lines.push_back(t.lines[static_cast<std::size_t>(l)]);
    for (int c = 0; c <= t.last_circle; ++c) {
      circles.push_back(t.circles[static_cast<std::size_t>(c)]);
      radii.push_back(t.circle_radius[static_cast<std::size_t>(c)]);
    }
  }
  // Whether t shows the same figure, to the last digits a run may change.
  bool SameIn(const engine::FigureTables& t) const {
    if (t.last_point != lastPoint || t.last_line != lastLine || t.last_circle != lastCircle) return false;
    const auto near = [](Real a, Real b) { return std::fabs(a - b) <= kSameFigureFraction * std::max<Real>(1, std::fabs(a)); };
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (t.exists[k] != exists[k]) return false;
      if (exists[k] != 0 && !(near(places[k].x, t.xy[k].x) && near(places[k].y, t.xy[k].y))) return false;
    }
    for (std::size_t l = 0; l < lines.size(); ++l) {
      const kernel::SegmentRecord& now = t.lines[l];
      const kernel::SegmentRecord& was = lines[l];
      if (now.exists != was.exists) return false;
      if (was.exists == 0) continue;
      if (now.points.count != was.points.count ||
          !std::equal(was.points.entries.begin(), was.points.entries.begin() + std::clamp<int>(was.points.count, 0, kernel::kLinePointCapacity),
                      now.points.entries.begin())) {
        return false;
      }
    }
    for (std::size_t c = 0; c < circles.size(); ++c) {
      const kernel::CircleRecord& now = t.circles[c];
      const kernel::CircleRecord& was = circles[c];
      if (now.exists != was.exists) return false;
      if (was.exists == 0) continue;
      if (now.centre != was.centre || now.count != was.count || now.full_circle != was.full_circle ||
          !std::equal(was.points.begin(), was.points.begin() + std::clamp<int>(was.count, 0, kernel::kCirclePointCapacity),
                      now.points.begin()) ||
          !near(was.arc_angle, now.arc_angle) || !near(radii[c], t.circle_radius[c])) {
        return false;
      }
    }
    return true;
  }

 private:
  static constexpr Real kSameFigureFraction = static_cast<Real>(1e-12);
  int lastPoint;
  int lastLine;
  int lastCircle;
  std::vector<std::uint8_t> exists;
  std::vector<Point2> places;
  std::vector<kernel::SegmentRecord> lines;
  std::vector<kernel::CircleRecord> circles;
  std::vector<Real> radii;
};

}  // namespace

void TGeomC1Win::MakeCopiesWhole() {
  engine::StepEngine& e = stepEngine;
  if (!e.model.Hyperbolic) return;
  std::vector<kernel::ConstructionRecord*> steps;
  for (std::size_t k = 0; k < history().steps.size(); ++k) steps.push_back(&history().StepAt(k));
  const FigureState state =
      TakeFigureState(FigureState::kParameters | FigureState::kRevisions | FigureState::kTables);
  if (!MakeOlderCopiesWhole(e, steps)) return;
  // A copy that took on the rule runs as it runs on the first run of a file that holds it so, from
  // the places the tables keep, not from what it kept on its runs under the older rule: the figure
  // is then the one its file gives when it is opened again.
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (k < state.revisions.size() && steps[k]->revision != state.revisions[k]) {
      magnifiedCopyPlaces.erase(steps[k]->sequence >= 0 ? steps[k]->sequence : static_cast<int>(k));
    }
  }
  // Taken after the change, which touches only revisions and parameters.
  const FigureAsDrawn before(e.tables);
  ReplayConstruction(true);
  if (before.SameIn(e.tables)) return;
  PutFigureState(state);
  ReplayConstruction(true);
}

int PlaceAttachedCircleCentre(engine::StepEngine& e, int centre, int start, bool full, Real& degrees,
                              int& drawnAbout) {
  const engine::GeometryModel& model = e.model;
  // In the disk the image of the source's centre.
  Point2 at = e.tables.xy[static_cast<std::size_t>(centre)];
  if (model.HalfPlane) {
    const auto disk = [&](int p) { return engine::DiskFromStored(model, e.tables.xy[static_cast<std::size_t>(p)]); };
    // The circle of the disk's coordinates about the image of the source's centre, shown in the
    // half-plane.
    const PlaneMap shown = [&model](const Point2& p) { return engine::StoredFromDisk(model, p); };
    Real sweep = 0;
    if (!ImageOfDrawnArc(e, shown, disk(centre), disk(start), degrees * kRadiansPerDegree, full, at, sweep)) {
      return engine::kMsgOutOfBounds;
    }
    degrees = sweep * kDegreesPerRadian;
  }
  if (e.AddPoint(at, static_cast<std::uint16_t>(-1), -1) < 0) return engine::kMsgNoMoreRoom;
  drawnAbout = e.tables.last_point;
  return 0;
}

bool CopiesBySimilarity(int kind) {
  const engine::StepKindInfo& entry = engine::StepKindEntry(kind);
  return entry.map == engine::StepMapKind::kSimilarityOfModel && entry.copies_curves;
}

bool MakeOlderCopiesWhole(engine::StepEngine& e, std::span<kernel::ConstructionRecord* const> steps) {
  if (!e.model.Hyperbolic || e.ends.size() != steps.size()) return false;
  bool changed = false;
  engine::FigureTables& t = e.tables;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    kernel::ConstructionRecord& step = *steps[k];
    // A step of a file without the revision copies by rules a later one may change: it is taken
    // only where its figure stays as it was (MakeCopiesWhole, or the check of the motion).
    if (step.kind != kMagnifiedCopyKind || !CopiesInStoredModel(step) || !HoldsCopySimilarity(step) ||
        kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyStaysWhole)) {
      continue;
    }
    const int firstPoint = k == 0 ? 0 : e.ends[k - 1].points + 1;
    const int firstCircle = k == 0 ? 0 : e.ends[k - 1].circles + 1;
    for (int c = firstCircle; c <= e.ends[k].circles && c <= t.last_circle; ++c) {
      const kernel::CircleRecord& circle = t.circles[static_cast<std::size_t>(c)];
      if (circle.exists == 0 || circle.centre < firstPoint || circle.centre > e.ends[k].points) continue;
      t.attrs[circle.centre].value = circle.arc_angle;
    }
    step.revision = kernel::RevisionOf(kernel::kRevisionCopyStaysWhole);
    changed = true;
  }
  return changed;
}

namespace {

// The slots of one run of a magnified copy: the images of its sources and of the gone points its
// list names (each keeping its slot, empty), in the order of the points, from the first free slot.
struct CopySlots {
  std::vector<int> sources;
  std::vector<int> gone;
  int first = 0;

  int OfSource(std::size_t k) const {
    const auto before = std::lower_bound(gone.begin(), gone.end(), sources[k]) - gone.begin();
    return first + static_cast<int>(k) + static_cast<int>(before);
  }
  int OfGone(std::size_t j) const {
    const auto before = std::lower_bound(sources.begin(), sources.end(), gone[j]) - sources.begin();
    return first + static_cast<int>(j) + static_cast<int>(before);
  }
  int Count() const { return static_cast<int>(sources.size() + gone.size()); }
};

// Selects the sources the copy's list names and finds the slots of their images.
CopySlots SlotsOfCopy(engine::FigureTables& t, const kernel::ConstructionRecord& step) {
  CopySlots slots;
  t.SelectPoints(step.text[1]);
  slots.sources = SelectedPoints(t);
  // Under kRevisionCopyKeepsSlotsOfGoneSources the image of each point the list names that a drag
  // took away keeps its slot, empty.
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyKeepsSlotsOfGoneSources)) {
    slots.gone = GoneChosenPoints(t, step.text[1]);
  }
  slots.first = t.last_point + 1;
  return slots;
}

// Where the copy takes each source, in the disk's coordinates: the point a step made for its circle
// alone by that circle (kRevisionCopyTakesOwnCentreByItsCircle), every other where it stands. The
// centres are found once, when a run first asks: a copy run again mostly places its images as kept.
class SourcesInDisk {
 public:
  SourcesInDisk(const engine::StepEngine& e, const kernel::ConstructionRecord& step,
                const engine::GeometryModel& coords)
      : e_(e), step_(step), coords_(coords) {}

  Point2 operator()(int i) const {
    const auto toDisk = [this](const Point2& p) { return engine::DiskFromStored(coords_, p); };
    if (!ownCentres_) {
      ownCentres_ = kernel::StepRevisionHas(step_.revision, kernel::kRevisionCopyTakesOwnCentreByItsCircle) &&
                            CopiesInStoredModel(step_)
                        ? engine::OwnCentresOfDrawnCircles(e_.tables, e_.model, e_.tables.selected, toDisk)
                        : std::vector<std::pair<int, Point2>>{};
    }
    for (const auto& [centre, at] : *ownCentres_) {
      if (centre == i) return at;
    }
    return toDisk(e_.tables.xy[static_cast<std::size_t>(i)]);
  }

 private:
  const engine::StepEngine& e_;
  const kernel::ConstructionRecord& step_;
  const engine::GeometryModel& coords_;
  mutable std::optional<std::vector<std::pair<int, Point2>>> ownCentres_;
};

// The map a copy runs by: the similarity it keeps, carried by the motions of the whole figure since
// it kept it (an older copy that does not stay whole is drawn anew by its similarity).
struct CopyMap {
  kernel::MovedSimilarity2 map;
  // Whether the copy runs again by a similarity it keeps (not made now, nor learning one).
  bool again = false;
  // The motion of the whole figure a copy read from a file found on its first run.
  std::optional<kernel::DiskMotion> motionFound;
};

CopyMap MapOfCopy(const engine::StepEngine& e, const kernel::ConstructionRecord& step,
                  const engine::GeometryModel& coords, const MagnifiedCopyPlaces* entry,
                  const CopySlots& slots, const SourcesInDisk& diskOf) {
  CopyMap copy;
  if (!e.building) {
    if (const std::optional<kernel::MovedSimilarity2> kept = ReadCopySimilarity(step)) {
      copy.map = *kept;
      copy.again = true;
    }
  }
  const bool staysWholeUnmoved = kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyStaysWhole) &&
                                 !engine::HoldsCopyMotion(step);
  if (copy.again && entry != nullptr && staysWholeUnmoved) {
    copy.map = CarriedByCopyFrame(coords, entry->frame, copy.map);
  }
  // Such a copy read from a file, which keeps no motion, finds on its first run the motion of the
  // whole figure since it was made from its sources and the images the file keeps, which the same
  // motions carried: its map then goes on from where the window that saved it left it.
  if (copy.again && entry == nullptr && coords.Hyperbolic && staysWholeUnmoved) {
    copy.motionFound = MotionSinceCopied(
        e.tables, coords, copy.map.similarity, slots.sources,
        [&slots](std::size_t k) { return slots.OfSource(k); }, diskOf);
    if (copy.motionFound) copy.map = kernel::MovedSimilarityAfter(copy.map, *copy.motionFound);
  }
  return copy;
}

// Where a run of the copy puts the images of its sources (by source point), and how.
struct CopyImagePlaces {
  std::vector<Point2> at = std::vector<Point2>(engine::kPointCapacity);
  // Whether an image was placed by the copy's map for want of a kept place.
  bool placedByMap = false;
  // The sources of those that keep their place from now on (kRevisionCopyKeepsItsFollowers: all
  // but the followers).
  std::vector<int> placedToKeep;
  // The sources of the images placed as followers of their sources on this run.
  std::vector<int> followed;
};

// Places the images of the sources: 0, or the failure for an image outside the hyperbolic plane.
int PlaceCopyImages(engine::StepEngine& e, const kernel::ConstructionRecord& step,
                    const engine::GeometryModel& coords, const CopyMap& copy, MagnifiedCopyPlaces* entry,
                    const CopySlots& slots, const SourcesInDisk& diskOf, CopyImagePlaces& images) {
  const std::vector<int>& sources = slots.sources;
  const bool sameSources =
      entry != nullptr && entry->sources == sources && entry->images.size() == sources.size();
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const int source = sources[k];
    Point2& at = images.at[static_cast<std::size_t>(source)];
    const auto byMap = [&] {
      return engine::StoredFromDisk(coords, kernel::ApplyMovedSimilarity(copy.map, diskOf(source)));
    };
    if (engine::FollowsItsSource(step, static_cast<std::size_t>(slots.OfSource(k) - slots.first)) &&
        copy.again) {
      // An image that follows its source is where the copy's map puts the source as it stands now.
      at = byMap();
      images.placedByMap = true;
      images.followed.push_back(source);
    } else if (sameSources) {
      at = entry->images[k];
    } else if (const Point2* kept = entry != nullptr ? entry->ImageOf(source) : nullptr; kept != nullptr) {
      at = *kept;
    } else if (entry != nullptr && copy.again) {
      // An image the copy keeps no place for (its source was gone when the figure was read from a
      // file, or came since) is where the copy's map puts its source as it stands now, on every
      // run: the place it was made at is where the map put its source as it stood then, so the
      // image comes back there when its source does, whatever way the source took meanwhile. A step
      // that keeps its followers keeps the place from then on, as every window does that runs it.
      at = byMap();
      images.placedByMap = true;
      if (engine::HoldsCopyFollowers(step)) images.placedToKeep.push_back(source);
    } else {
      // A copy read from a file has no remembered places: its images stay where the point table
      // holds them.
      at = e.tables.xy[std::min(slots.OfSource(k), engine::kLastPointLimit)];
    }
    if (!InHyperbolicPlane(coords, engine::DiskFromStored(coords, at))) {
      return FailTransform(e, engine::kMsgOutOfBounds);
    }
  }
  return 0;
}

// The empty slot of the image of a gone source holds the place the image keeps (none at the
// origin), where a file saves it: a copy read from a file takes it from there, so that the image
// comes back there with its source, as in the window that saved it. An image that follows its
// source keeps no place.
std::vector<std::pair<int, Point2>> PlacesInEmptySlots(const engine::FigureTables& t,
                                                       const kernel::ConstructionRecord& step,
                                                       const CopySlots& slots) {
  std::vector<std::pair<int, Point2>> kept;
  for (std::size_t j = 0; j < slots.gone.size(); ++j) {
    if (engine::FollowsItsSource(step, static_cast<std::size_t>(slots.OfGone(j) - slots.first))) continue;
    const Point2& at = t.xy[static_cast<std::size_t>(std::min(slots.OfGone(j), engine::kLastPointLimit))];
    if (at.x != 0 || at.y != 0) kept.emplace_back(slots.gone[j], at);
  }
  return kept;
}

// The similarity the copy was made by: the one that carried the first two sources onto their
// places, kept by the step. A step saved without it learns it on its first run here and keeps it
// from then on, saved again too (in a hyperbolic window a copy without kCopiesInStoredModel acts
// on the coordinates of the model shown and is drawn anew after a switch, so learns none).
// From kRevisionCopyKeepsItsMotion on it is the one the places were drawn by. 0, or the failure of
// a copy that keeps its motion but holds no similarity.
int SimilarityOfCopy(engine::StepEngine& e, kernel::ConstructionRecord& step,
                     const engine::GeometryModel& coords, const CopyDrawing& drawing, const CopySlots& slots,
                     const SourcesInDisk& diskOf, const CopyImagePlaces& images, CopyMap& copy) {
  const std::vector<int>& sources = slots.sources;
  if (engine::HoldsCopyMotion(step)) {
    if (e.building) {
      // Drawn by the similarity as kept, to the bit, as every later run draws it.
      engine::WriteNewCopyMotion(step, drawing.turn, drawing.centre);
      copy.map = engine::ReadCopyMotion(step);
    } else if (!copy.again) {
      return FailTransform(e, engine::kMsgOutOfBounds);
    }
  } else if (!copy.again && !sources.empty()) {
    const auto in = [&](const Point2& p) { return engine::DiskFromStored(coords, p); };
    const int first = sources.front();
    const int second = sources[std::min<std::size_t>(1, sources.size() - 1)];
    copy.map.similarity = kernel::SimilarityCarrying(diskOf(first), in(images.at[first]), diskOf(second),
                                                     in(images.at[second]), kCopySmallestLength);
    if (!SavedWithCopySimilarity(step) && (CopiesInStoredModel(step) || !e.model.Hyperbolic)) {
      engine::SetMark(step, engine::StepMark::LearnedCopySimilarity);
    }
    if (HoldsCopySimilarity(step)) {
      // Drawn by the similarity as kept, to the bit, as every later run draws it.
      WriteCopySimilarity(step, copy.map.similarity);
      if (const std::optional<kernel::MovedSimilarity2> kept = ReadCopySimilarity(step)) copy.map = *kept;
    }
  }
  return 0;
}

// Makes the copy's images, lines and circles by its map: 0, or the failure.
int DrawCopy(engine::StepEngine& e, const kernel::ConstructionRecord& step,
             const engine::GeometryModel& coords, const CopyMap& copy, const MagnifiedCopyPlaces* entry,
             const CopySlots& slots, const CopyImagePlaces& images, const StepMap& map,
             TransformImages& transformImages, const kernel::LinePen* pen) {
  // A copy that stays whole, run again, draws its circles of the window as it made them (where
  // every motion of the copy took them), inside the plane as they are.
  const bool staysAsMade = copy.again && map.staysWhole;
  if (!staysAsMade) {
    // A copy run again is drawn from its sources as they were copied, and measured so: a source
    // circle a drag has grown since does not take the copy away.
    const std::vector<int> none;
    const bool asCopied =
        copy.again && kernel::StepRevisionHas(step.revision, kernel::kRevisionDuplicateMeasuredAsCopied);
    const SourcesAsCopied copied(e.tables, coords, copy.map, asCopied ? slots.sources : none, images.at);
    if (CopyLeavesThePlane(e, step, coords, copy.map.similarity))
      return FailTransform(e, engine::kMsgOutOfBounds);
  }
  // What it made besides its images for each circle it copied: kept beside the step from its first
  // run here on, read from the tables (a file's, by slot) before. A circle it has not drawn since
  // it was read (a source of it is gone) is drawn by its map.
  KeptCopy read;
  const KeptCopy* kept = nullptr;
  if (staysAsMade && entry != nullptr) {
    kept = &entry->others;
  } else if (staysAsMade) {
    read = PointsMadeBetween(e.tables, e.tables.last_point + 1 + slots.Count(),
                             static_cast<std::int16_t>(step.extra_words[0]));
    kept = &read;
  }
  const std::vector<int> none;
  const SourcesAsCopied copied(e.tables, coords, copy.map, copy.again ? slots.sources : none, images.at);
  return MakeImages(e, images.at, false, e.figure_counter, map, pen, transformImages, kept,
                    &copied.Standing());
}

// A slot of a copy that stays whole left empty holds no turn of a circle drawn there on another
// run: the copy keeps its turns beside the step, and an empty slot is written blank however it
// came to be.
void BlankEmptySlotsOfRun(engine::FigureTables& t, const TransformImages& transformImages) {
  for (int p = transformImages.last_point_before + 1; p <= t.last_point; ++p) {
    if (t.exists[static_cast<std::size_t>(p)] == 0)
      t.attrs[static_cast<std::size_t>(p)].value = t.blank_point.attr.value;
  }
}

// The places of the images a run keeps, in the order of their sources: those of its sources that
// do not follow them, and those the empty slots of gone sources keep.
void KeepImagesOfRun(const kernel::ConstructionRecord& step, const CopySlots& slots,
                     const CopyImagePlaces& images, const std::vector<std::pair<int, Point2>>& keptInSlots,
                     MagnifiedCopyPlaces& keep) {
  const std::vector<int>& sources = slots.sources;
  keep.sources.clear();
  keep.images.clear();
  auto inSlot = keptInSlots.begin();
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const int i = sources[k];
    for (; inSlot != keptInSlots.end() && inSlot->first < i; ++inSlot) {
      keep.sources.push_back(inSlot->first);
      keep.images.push_back(inSlot->second);
    }
    if (engine::FollowsItsSource(step, static_cast<std::size_t>(slots.OfSource(k) - slots.first))) continue;
    keep.sources.push_back(i);
    keep.images.push_back(images.at[static_cast<std::size_t>(i)]);
  }
  for (; inSlot != keptInSlots.end(); ++inSlot) {
    keep.sources.push_back(inSlot->first);
    keep.images.push_back(inSlot->second);
  }
}

// The frame of an older copy in a hyperbolic window, which keeps no motion in its step: the
// identity's places, carried by the motion a copy read from a file found on its first run.
void KeepFrameOfOlderCopy(const engine::GeometryModel& model, const CopyMap& copy,
                          MagnifiedCopyPlaces& places) {
  const engine::FramePlaces identity = engine::IdentityFramePlaces(model);
  places.frame.assign(identity.begin(), identity.end());
  if (!copy.motionFound) return;
  for (Point2& place : places.frame) {
    place = engine::StoredFromDisk(
        model, kernel::ApplyDiskMotion(*copy.motionFound, engine::DiskFromStored(model, place)));
  }
}

// After a run, what the copy keeps for its later runs (TGeomC1Win::magnifiedCopyPlaces): the places
// of its images, what it made for its circles, its frame, its last run's sources and slots; and the
// places its empty slots keep, written into them.
void KeepCopyPlaces(engine::StepEngine& e, const kernel::ConstructionRecord& step,
                    const engine::GeometryModel& coords, const CopyMap& copy, const CopySlots& slots,
                    const CopyImagePlaces& images, const std::vector<std::pair<int, Point2>>& keptInSlots,
                    const StepMap& map, const TransformImages& transformImages, bool entryBefore,
                    MagnifiedCopies& copies, int position) {
  const std::vector<int>& sources = slots.sources;
  // The first run of a copy read from a file keeps the images it has, as the window that made it
  // keeps those it drew: an image whose source was gone when the figure was saved has no place
  // kept, and follows its source by the copy's map when the source comes back.
  const bool firstRunRead = !entryBefore && !e.building && HoldsCopySimilarity(step);
  if (map.staysWhole) BlankEmptySlotsOfRun(e.tables, transformImages);
  if (map.staysWhole || firstRunRead) {
    // The images, kept from a run with every source there; from the first run of a copy read from a
    // file without them, the images it has. An image placed by the map is not kept: it goes on
    // following its source, as the copy's map takes it.
    const bool everySource = map.staysWhole && (e.building || transformImages.ended_as_recorded) &&
                             !images.placedByMap && slots.gone.empty();
    if (everySource || !entryBefore) KeepImagesOfRun(step, slots, images, keptInSlots, copies[position]);
  }
  const auto made = copies.find(position);
  if (made == copies.end()) return;
  MagnifiedCopyPlaces& places = made->second;
  // An image that followed its source on this run keeps no place of its own from an earlier run: a
  // file saved now holds it where it followed its source, and the window that opens the file keeps
  // none for it, as a follower.
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyForgetsWhatItsFileDoesNotHold)) {
    for (const int i : images.followed) {
      const auto at = std::find(places.sources.begin(), places.sources.end(), i);
      if (at == places.sources.end()) continue;
      places.images.erase(places.images.begin() + (at - places.sources.begin()));
      places.sources.erase(at);
    }
  }
  // An image placed by the map for want of a place, that is no follower, keeps it from now on.
  for (const int i : images.placedToKeep) {
    if (places.ImageOf(i) != nullptr) continue;
    places.sources.push_back(i);
    places.images.push_back(images.at[static_cast<std::size_t>(i)]);
  }
  // What it made for its circles, from every run that placed nothing by its map; a copy that forgets
  // the circles it does not draw keeps nothing for them, as a file saved now holds nothing for them.
  // A copy that keeps its circles beside its followers keeps them from every run, but for those that
  // hang on an image placed by the map, as a window that opens a file saved now keeps them on its
  // first run.
  const bool keepUndrawn = !kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyForgetsWhatItsFileDoesNotHold);
  const bool besideFollowers =
      kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyKeepsCirclesBesideItsFollowers);
  const int madeFrom = transformImages.last_point_before + 1 + slots.Count();
  if (map.staysWhole && (!images.placedByMap || besideFollowers)) {
    std::vector<int> drawnByMap = images.followed;
    drawnByMap.insert(drawnByMap.end(), images.placedToKeep.begin(), images.placedToKeep.end());
    KeepPointsMadeForCircles(e.tables, transformImages, madeFrom, keepUndrawn, drawnByMap, places.others);
  } else if (map.staysWhole) {
    if (!keepUndrawn) ForgetCirclesNotDrawn(e.tables, transformImages, places.others);
    NoteSlotsOfRun(e.tables, transformImages, madeFrom, places.others);
  }
  if (places.frame.empty() && coords.Hyperbolic && !engine::HoldsCopyMotion(step)) {
    KeepFrameOfOlderCopy(e.model, copy, places);
  }
  places.lastRun = sources;
  std::vector<int>& lastSlots = places.lastRunSlots;
  lastSlots.clear();
  std::merge(sources.begin(), sources.end(), slots.gone.begin(), slots.gone.end(),
             std::back_inserter(lastSlots));
  for (std::size_t j = 0; j < slots.gone.size(); ++j) {
    if (const Point2* at = places.ImageOf(slots.gone[j]);
        at != nullptr && slots.OfGone(j) <= e.tables.last_point) {
      e.tables.xy[static_cast<std::size_t>(slots.OfGone(j))] = *at;
      e.places_of_empty_slots.emplace_back(slots.OfGone(j), *at);
    }
  }
}

}  // namespace

int TGeomC1Win::DoKind90(std::string* out) {
  engine::StepEngine& e = stepEngine;
  kernel::ConstructionRecord& step = *e.current();
  const engine::GeometryModel& coords = CopyCoordinates(e, step);
  const kernel::MagnifiedCopyLayout& layout = kernel::MagnifiedCopyLayoutOf(step.revision);
  const CopySlots slots = SlotsOfCopy(e.tables, step);
  const int position = step.sequence >= 0 ? step.sequence : static_cast<int>(history().steps.size());
  const SourcesInDisk diskOf(e, step, coords);
  CopyDrawing drawing;
  if (e.building) {
    MagnifiedCopyPlaces& drawn = magnifiedCopyPlaces[position];
    drawn = {};
    drawn.sources = slots.sources;
    const bool turned = (step.flag & layout.turnedFlag) != 0;
    if (!DrawCopyPlaces(e, coords, slots.sources, std::cref(diskOf),
                        step.parameters[static_cast<std::size_t>(layout.factor)], turned, drawn.images,
                        drawing)) {
      magnifiedCopyPlaces.erase(position);
      return FailTransform(e, engine::kMsgOutOfBounds);
    }
  }
  const auto known = magnifiedCopyPlaces.find(position);
  MagnifiedCopyPlaces* const entry = known != magnifiedCopyPlaces.end() ? &known->second : nullptr;
  CopyMap copy = MapOfCopy(e, step, coords, entry, slots, diskOf);
  // Which images follow their sources, as the step keeps them (kRevisionCopyKeepsItsFollowers): a
  // new copy's are the images of the points gone now.
  if (e.building && engine::HoldsCopyFollowers(step)) {
    std::vector<std::size_t> followers;
    for (std::size_t j = 0; j < slots.gone.size(); ++j) {
      followers.push_back(static_cast<std::size_t>(slots.OfGone(j) - slots.first));
    }
    engine::WriteCopyFollowers(step, followers);
  }
  const std::vector<std::pair<int, Point2>> keptInSlots = entry == nullptr && !e.building
                                                              ? PlacesInEmptySlots(e.tables, step, slots)
                                                              : std::vector<std::pair<int, Point2>>{};
  CopyImagePlaces images;
  if (const int code = PlaceCopyImages(e, step, coords, copy, entry, slots, diskOf, images); code != 0)
    return code;
  ++e.figure_counter;
  if (const int code = SimilarityOfCopy(e, step, coords, drawing, slots, diskOf, images, copy); code != 0) {
    return code;
  }
  StepMap map = MapOfStep(step, e.model, CopyMapAsShown(e, coords, copy.map));
  map.goneSources = slots.gone;
  if (const int code =
          DrawCopy(e, step, coords, copy, entry, slots, images, map, transformImages, ImagePen());
      code != 0) {
    return code;
  }
  KeepCopyPlaces(e, step, coords, copy, slots, images, keptInSlots, map, transformImages, entry != nullptr,
                 magnifiedCopyPlaces, position);
  if (out == nullptr) return 0;
  *out = ImageNames(e.tables, transformImages, kCopyNamesShown) + " = " + e.words(kCopyWordCopy) + "(" +
         step.text[1] + ") " + e.words(kCopyWordMagnified) + " " + step.text[0];
  return 0;
}

int TGeomC2Win::DoKind155(std::string* out) {
  engine::StepEngine& e = stepEngine;
  const kernel::ConstructionRecord& step = *e.current();
  // A copy of an earlier file may have been saved under the shift and the turn.
  if (LearnsAttachMap(e, transformImages)) {
    return LearnAttachMap(e, transformImages, [this, out] { return DoKind155(out); });
  }
  std::array<int, 4> abcd{};
  if (const int code = ReadCarriedPairs(e, abcd); code != 0) return code;
  if (RunsByShiftAndTurn(e, transformImages)) {
    SelectTransformed(step.text[0], false);
    const int code = AttachByShiftAndTurn(e, abcd, Op(step, 39) < 0, ImagePen(), transformImages);
    if (code == 0 && out != nullptr) *out = AttachedCopyText(e, transformImages, step.text[0], abcd);
    return code;
  }
  const int a = abcd[0], b = abcd[1], c = abcd[2], d = abcd[3];
  const engine::GeometryModel& coords = CopyCoordinates(e, step);
  // The copy is made where the figure stood before the motions of the whole figure since the step
  // was made, and goes where they took it: no motion of the hyperbolic plane keeps the similarity.
  const engine::StepFrame frame = engine::FrameOf(e.model, step);
  const auto toDisk = [&](const Point2& p) { return engine::DiskFromStored(coords, engine::IntoFrame(e.model, frame, p)); };
  SelectTransformed(step.text[0], false);
  const std::vector<std::pair<int, Point2>> ownCentres =
      kernel::StepRevisionHas(step.revision, kernel::kRevisionCopyTakesOwnCentreByItsCircle) &&
              CopiesInStoredModel(step)
          ? engine::OwnCentresOfDrawnCircles(e.tables, e.model, e.tables.selected, toDisk)
          : std::vector<std::pair<int, Point2>>{};
  const auto in = [&](int p) {
    for (const auto& [centre, at] : ownCentres) {
      if (centre == p) return at;
    }
    return toDisk(e.tables.xy[static_cast<std::size_t>(p)]);
  };
  if (kernel::Dist2(in(a), in(b)) < kCopySmallestLength) return FailTransform(e, engine::kMsgOutOfBounds);
  // Carry A onto C and B onto D.
  const kernel::Similarity2 similarity = kernel::SimilarityCarrying(in(a), in(c), in(b), in(d), 0);
  for (int i = 0; i <= e.tables.last_point; ++i) {
    if (!e.tables.selected[static_cast<std::size_t>(i)]) continue;
    Point2& image = backupPoints[static_cast<std::size_t>(i)];
    if (!ModelSimilarityImage(coords, similarity, in(i), image)) return FailTransform(e, engine::kMsgOutOfBounds);
    image = engine::OutOfFrame(e.model, frame, image);
  }
  if (CopyLeavesThePlane(e, step, coords, similarity, frame)) {
    return FailTransform(e, engine::kMsgOutOfBounds);
  }
  PlaneMap at = CopyMapAsShown(e, coords, {similarity, {0, 0}});
  if (frame.moved) {
    at = [model = e.model, frame, shown = std::move(at)](const Point2& p) {
      return engine::OutOfFrame(model, frame, shown(engine::IntoFrame(model, frame, p)));
    };
  }
  StepMap map = MapOfStep(step, e.model, std::move(at));
  map.goneSources = GoneSourcesKeptBy(e.tables, step, step.text[0]);
  if (const int code = MakeImages(e, backupPoints, Op(step, 39) < 0, -1, map, ImagePen(), transformImages);
      code != 0) {
    return code;
  }
  if (out != nullptr) *out = AttachedCopyText(e, transformImages, step.text[0], abcd);
  return 0;
}

}  // namespace plane
