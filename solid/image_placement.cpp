/*
 * Holds the helpers that carry point images by a similarity. MapPointsBySimilarity3D copies points
 * 0 to n into model.images and moves them, together with a private copy of triangle abc, in four
 * stages: it scales about a, translates a onto a', turns the image of b onto the ray a'b', and
 * finally turns about a'b' to bring c to the side of c'. ImagePointPlan then decides, for each
 * image, whether it reuses an existing point near it or takes the next point index and the next
 * free label.
 */
#include "solid/image_placement.h"

#include <algorithm>
#include <cmath>

#include "engine/selected_point_maps.h"
#include "kernel/axis_rotation3.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"

namespace solid {

namespace {

// Lengths and angles below this count as none.
constexpr Real kTiny = static_cast<Real>(1e-13);

// Applies a map to the images of the selected points 0..n and to the moving triangle.
class SimilarityImages {
 public:
  // The triangle is copied, so its moved corners can be read after each map without touching the
  // caller's abc.
  SimilarityImages(const engine::FigureTables& tables, ModelTables& model, int n,
                   const std::array<Point3, 3>& abc)
      : range_{std::span(model.images), tables.selected, 0, n}, triangle_(abc) {}

  template <typename Map>
  void Apply(Map map) {
    engine::ForEachTreated(range_, map);
    for (Point3& p : triangle_) map(p);
  }
  // The rotation by angle about the axis through the centre; nothing below kTiny.
  void Rotate(const Point3& centre, const Point3& axis, Real angle) {
    // The negated comparison also skips an angle that is NaN.
    if (!(angle > kTiny)) return;
    const kernel::Matrix3 m = kernel::AxisRotationMatrix3(axis, angle);
    Apply([&](Point3& p) { p = centre + kernel::ApplyMatrix3(m, p - centre); });
  }
  const Point3& corner(int k) const { return triangle_[static_cast<std::size_t>(k)]; }

 private:
  engine::BallPointRange range_;
  std::array<Point3, 3> triangle_;
};

}  // namespace

int MapPointsBySimilarity3D(const engine::FigureTables& tables, ModelTables& model,
                            const std::array<Point3, 3>& abc, const std::array<Point3, 3>& target, int n,
                            std::span<const Point3> points) {
  // n = -1 is accepted and copies nothing; otherwise n must index both model.images and points.
  if (n < -1 || n >= static_cast<int>(model.images.size()) || n >= static_cast<int>(points.size())) {
    return kMsgMismatch;
  }
  std::copy(points.begin(), points.begin() + n + 1, model.images.begin());
  const auto& [a, b, c] = abc;
  const auto& [a1, b1, c1] = target;
  const Real ab = kernel::Dist3(a, b);
  if (ab < kTiny) return kMsgMismatch;
  // k is the scale from |ab| to |a'b'|, and the other two sides must scale by k within
  // point_tolerance. For example, sides 3, 4, 5 mapped to 6, 8, 10 give k = 2.
  const Real k = kernel::Dist3(a1, b1) / ab;
  if (std::fabs(k * kernel::Dist3(b, c) - kernel::Dist3(b1, c1)) > model.point_tolerance ||
      std::fabs(k * kernel::Dist3(c, a) - kernel::Dist3(c1, a1)) > model.point_tolerance) {
    return engine::kMsgInconsistentData;
  }

  SimilarityImages images(tables, model, n, abc);
  const Point3 centre = a;  // named apart: some compilers cannot capture a structured binding
  // Scaling is skipped when k is within kTiny of 1.
  if (std::fabs(1 - k) > kTiny) images.Apply([&](Point3& p) { p = centre + k * (p - centre); });
  const Point3 shift = a1 - a;
  images.Apply([&](Point3& p) { p = p + shift; });

  // Turn the image of b onto the ray a'b'.
  Point3 axis;
  // The axis is the normal through a', the image of b and b', and the turn is the angle at a'
  // between that image and b'.
  kernel::PlaneNormal3(a1, images.corner(1), b1, axis, true);
  images.Rotate(a1, axis, kernel::AngleAt3(images.corner(1), a1, b1));

  // Turn about the line a'b' until the image of c lies in the half-plane of c'.
  Point3 footC;
  Point3 footTarget;
  Real t = 0;
  // t receives the line parameter of each foot and is not read afterwards.
  kernel::ProjectOnLine3(images.corner(2), a1, b1, footC, t);
  kernel::ProjectOnLine3(c1, a1, b1, footTarget, t);
  const Point3 from = images.corner(2) - footC;
  const Point3 to = c1 - footTarget;
  Point3 line = b1 - a1;
  // The axis is flipped when from × to points against a'b', so that the unsigned angle from
  // AngleBetween3 turns from toward to.
  if (kernel::Dot3(line, kernel::Cross3(from, to)) < 0) line = -line;
  images.Rotate(a1, line, kernel::AngleBetween3(from, to));
  return 0;
}

int ImagePointPlan(const engine::FigureTables& tables, const ModelTables& model, bool saveLabels, int m,
                   std::span<std::int16_t> index, std::span<std::int16_t> label) {
  // Scans label_map from the given index for the first negative entry, meaning an unused label,
  // and returns kPointCapacity when there is none.
  const auto nextFree = [&tables](int from) {
    while (from < engine::kPointCapacity && tables.label_map[static_cast<std::size_t>(from)] >= 0) ++from;
    return from;
  };
  int next = tables.last_point;
  int free = nextFree(0);
  // The loop is cut to the shorter span; for example, m = 10 with spans of length 8 plans entries
  // 0 to 7.
  const int through = std::min<int>(m, static_cast<int>(std::min(index.size(), label.size())) - 1);
  for (int i = 0; i <= through; ++i) {
    auto& at = index[static_cast<std::size_t>(i)];
    auto& name = label[static_cast<std::size_t>(i)];
    at = -1;
    name = -1;
    // With saveLabels, an image within point_tolerance of an existing point reuses that point's
    // index and keeps its label at -1.
    if (saveLabels && static_cast<std::size_t>(i) < model.images.size()) {
      at = static_cast<std::int16_t>(
          tables.FindPoint3DNear(model.images[static_cast<std::size_t>(i)], model.point_tolerance));
    }
    if (at >= 0) continue;
    // Room is checked before an index is taken; when it runs out, kPlanOutOfRoom is returned with
    // the spans only partly filled.
    if (next >= engine::kLastPointLimit || free >= engine::kPointCapacity) return kPlanOutOfRoom;
    at = static_cast<std::int16_t>(++next);
    name = static_cast<std::int16_t>(free);
    free = nextFree(free + 1);
  }
  // Returns the number of new points; for example, last_point 40 with three new images gives 3,
  // using indices 41 to 43.
  return next - tables.last_point;
}

}  // namespace solid
