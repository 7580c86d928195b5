/*
 * The shared end of the transformation steps. A TransformTail is built before any point is added
 * and keeps the last point index; Select marks and saves the source points, and the step then
 * writes their images into the model. Finish checks the room (outside the history), copies the
 * selection with its faces and curves, settles the point count and writes the description, while
 * Fail only settles the point count. A successful run records its final point count in the step,
 * and a run in the history that finds a recorded count is brought back to it, whether it succeeds
 * or not.
 */
#include "solid/transform_tail.h"

#include <algorithm>
#include <vector>

#include "solid/curve_images.h"
#include "solid/equal_faces.h"
#include "solid/model_operations.h"
#include "solid/nearby_points.h"
#include "solid/plane_section.h"

namespace solid {

namespace {

// When operand 39 is none, an image that falls on an existing point takes that point.
constexpr std::size_t kReuseOperand = 39;
// The first object number of the curve copies.
constexpr std::size_t kFirstObjectOperand = 38;
constexpr std::int16_t kWordPreviousImages = 222;
// The transformations whose curve copies an older figure numbers from the counter (the magnified
// copy, 390, always kept its numbers; see NumbersCurvesAsItRuns).
constexpr std::uint16_t kFirstNumberedTransform = 443;
constexpr std::uint16_t kLastNumberedTransform = 446;

// Extra word 0: the last point index recorded by a successful run, or none.
std::uint16_t& RecordedLastPoint(kernel::ConstructionRecord& step) {
  return step.extra_words[0];
}

bool AllSelected(const engine::FigureTables& t, std::span<const std::uint16_t> points) {
  for (const std::uint16_t p : points) {
    // A vertex past the point capacity counts as unselected.
    if (p >= engine::kPointCapacity || !t.selected[p]) return false;
  }
  return true;
}

}  // namespace

TransformTail::TransformTail(engine::StepEngine& engine, ModelTables& model)
    : engine_(engine), model_(model), before_(engine.tables.last_point) {}

bool TransformTail::InHistory() const {
  return engine_.current()->sequence >= 0;
}

std::string TransformTail::SelectionText(const std::string& typed, bool previous) const {
  return previous ? engine_.words(kWordPreviousImages) : typed;
}

void TransformTail::SettlePointCount(int code) {
  kernel::ConstructionRecord& step = *engine_.current();
  const int last = engine_.tables.last_point;
  if (InHistory() && RecordedLastPoint(step) != kernel::kNoOperand) {
    // A run from the history is brought to the recorded count, so that later steps find their
    // points where they were. A failing new step goes back to the count it started with.
    engine_.AdjustTables(static_cast<std::int16_t>(RecordedLastPoint(step)) - last, 0, 0);
  } else if (code != 0) {
    engine_.AdjustTables(before_ - last, 0, 0);
  } else {
    RecordedLastPoint(step) = static_cast<std::uint16_t>(last);
  }
}

int TransformTail::Fail(int code) {
  SettlePointCount(code);
  return code;
}

bool TransformTail::ImagesFit() const {
  const engine::FigureTables& t = engine_.tables;
  const engine::SolidTables& s = engine_.solid;
  // The counts err on the large side: the lookups for standing points and equal faces are made
  // only when the plain count would overflow.
  const bool merge = engine_.current()->operands[kReuseOperand] == kernel::kNoOperand;

  // Points: one image per selected point, less those an existing point stands on when merging
  // (looked for only when a plain count does not fit).
  int selected = 0;
  for (int i = 0; i <= t.last_point; ++i) selected += t.selected[i] != 0 ? 1 : 0;
  std::vector<int> standing;
  int needed = selected;
  const auto findStanding = [&] {
    if (!standing.empty()) return;
    standing.assign(static_cast<std::size_t>(t.last_point + 1), -1);
    NearbyPoints nearby(t, model_.point_tolerance);
    needed = 0;
    for (int i = 0; i <= t.last_point; ++i) {
      if (!t.selected[i]) continue;
      standing[static_cast<std::size_t>(i)] = nearby.Find(model_.images[static_cast<std::size_t>(i)]);
      if (standing[static_cast<std::size_t>(i)] < 0) ++needed;
    }
  };
  // Example: with a last point of 990, 20 points selected and a limit of 1000, the plain count
  // fails; if 15 images stand on existing points, only 5 new points are needed and the images fit.
  if (t.last_point + needed > engine::kLastPointLimit) {
    if (!merge) return false;
    findStanding();
    if (t.last_point + needed > engine::kLastPointLimit) return false;
  }

  // Faces: a copy of every visible face on selected points, less those that merged images
  // already carry (looked for only when the plain count does not fit).
  int faces = 0;
  std::vector<int> copied;
  for (int f = 0; f <= s.last_face; ++f) {
    const kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(f)];
    if (!face.visible || face.count < 1 || face.count > kernel::kFaceVertexCapacity) continue;
    if (!AllSelected(t, std::span(face.vertices.data(), static_cast<std::size_t>(face.count)))) continue;
    copied.push_back(f);
    ++faces;
  }
  if (s.last_face + faces > engine::kFaceCapacity - 1) {
    if (!merge) return false;
    findStanding();
    faces = 0;
    const EqualFaces existing(s, s.last_face);
    for (const int f : copied) {
      kernel::FaceRecord image = s.faces[static_cast<std::size_t>(f)];
      bool onStanding = true;
      for (int k = 0; k < image.count && onStanding; ++k) {
        const std::size_t v = image.vertices[static_cast<std::size_t>(k)];
        const int target = v < standing.size() ? standing[v] : -1;
        onStanding = target >= 0;
        image.vertices[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(target);
      }
      // The vertex list is closed by repeating the first vertex after the last.
      image.vertices[static_cast<std::size_t>(image.count)] = image.vertices[0];
      // A face is counted unless every one of its vertices lands on a standing point and an equal
      // face already exists.
      if (!onStanding || existing.Find(image) < 0) ++faces;
    }
    if (s.last_face + faces > engine::kFaceCapacity - 1) return false;
  }

  // Curves and surfaces: a copy of every active one on selected points.
  int curves = 0;
  for (int k = 0; k <= s.last_surface; ++k) {
    if (GetCurve(t, s, model_, k, true).has_value()) ++curves;
  }
  return s.last_surface + curves <= engine::kSurfaceCapacity - 1;
}

void TransformTail::Select(const std::string& text, bool previous) {
  engine::FigureTables& t = engine_.tables;
  t.SelectPoints(previous ? std::string_view{} : std::string_view{text});
  SavePoints(t, model_);
}

int TransformTail::Finish(std::uint16_t tag, int shown, const std::string& text, std::string* out) {
  engine::FigureTables& t = engine_.tables;
  kernel::ConstructionRecord& step = *engine_.current();
  // Room is checked only on a run outside the history; a run from the history skips the check.
  if (!InHistory() && !ImagesFit()) return Fail(engine::kMsgNoMoreRoom);
  CopyOptions options;
  options.kind = step.kind;
  options.merge = step.operands[kReuseOperand] == kernel::kNoOperand;
  options.tag = tag;
  CopySelection(engine_, model_, options);
  // Only kinds 443 to 446, and only when NumbersCurvesAsItRuns holds, take their first curve
  // number from the object counter at this run; CountCurvesMade then accounts for the records
  // added.
  const bool fromCounter = step.kind >= kFirstNumberedTransform && step.kind <= kLastNumberedTransform &&
                           NumbersCurvesAsItRuns(engine_);
  if (fromCounter) step.operands[kFirstObjectOperand] = engine_.solid.object_counter;
  const int surfacesBefore = engine_.solid.last_surface;
  CopyCurvesToImages(engine_, model_, step.operands[kFirstObjectOperand], curveScale_);
  if (fromCounter) CountCurvesMade(engine_, surfacesBefore);
  SettlePointCount(0);
  // The image flags are copied into the saved selection, up to the shorter of the two tables.
  std::copy_n(model_.image_flag.begin(), std::min(model_.image_flag.size(), t.saved_selected.size()),
              t.saved_selected.begin());
  if (out == nullptr) return 0;

  // The points the step made first, then the images that fell on points already there, in the
  // order of their sources: the rule of every window's history.
  std::vector<int> images;
  // Only sources up to before_ are taken, so the points this step made are never treated as
  // sources.
  for (int i = 0; i <= before_; ++i) {
    if (t.selected[i]) images.push_back(model_.image_index[static_cast<std::size_t>(i)]);
  }
  const std::string names = t.StepPointNames(before_, images, static_cast<std::size_t>(std::max(shown, 0)));
  *out = names + " = " + text;
  return 0;
}

}  // namespace solid
