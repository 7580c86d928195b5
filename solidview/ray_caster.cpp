/*
 * Casts one ray per pixel from the observer through the view plane and keeps the nearest hit.
 * Candidates are visible opaque faces, tested first by screen box and outline and then by their
 * plane, and active opaque surfaces: spheres, the sides of cylinders, frusta and cones, and flat
 * disk and conic regions. A hit yields the element's colour and a shade percentage, ambient plus
 * diffuse times the absolute cosine between the surface normal and the ray. CastAllRays prunes
 * whole rows by screen boxes and by the row's plane against bounding balls, then single pixels by
 * line against ball. It fills a column-major buffer that ShadedColour and DitherLevel turn into
 * colours or grey levels.
 */
#include "solidview/ray_caster.h"

#include <algorithm>
#include <cmath>

#include "kernel/constants.h"
#include "kernel/frames3.h"
#include "kernel/line_surface3.h"
#include "kernel/vector3.h"

namespace solidview {

namespace {

using kernel::Point3;
using kernel::Real;

// Only hit parameters above this count, so points at or behind the eye are never taken.
constexpr Real kEpsilon = static_cast<Real>(1e-16);
// A whole sphere has its cut level at -1.
constexpr Real kWholeSphereLevel = -1 + kEpsilon;
// The bounding ball of an element is widened by this share before a row or a pixel is pruned by
// it, so rounding never prunes a ray that meets the element.
constexpr Real kBallMargin = static_cast<Real>(1e-6);

// The parameter of a miss and the starting nearest distance, so any real hit compares smaller.
const Real kNoHit = std::exp(static_cast<Real>(42));

// Null when the surface's point index is negative or past the point table; every caller treats
// that as a miss.
const Point3* DefiningPoint(const RayScene& scene, const kernel::SurfaceRecord& s, std::size_t k) {
  const int i = s.points[k];
  return i >= 0 && static_cast<std::size_t>(i) < scene.xyz.size() ? &scene.xyz[static_cast<std::size_t>(i)] : nullptr;
}

bool FaceTakesPart(const RayScene& scene, int face) {
  const kernel::FaceRecord& f = scene.faces[static_cast<std::size_t>(face)];
  return f.visible != 0 && f.transparent == 0;
}

bool InBox(const solid::FaceScreenBox& box, int x, int y) {
  return box.left <= x && x < box.right && box.top <= y && y < box.bottom;
}

bool SurfaceTakesPart(const kernel::SurfaceRecord& s) { return s.active != 0 && s.transparent == 0; }

// The ray is eye + t d with d not unit length. The centre is projected onto the line at parameter
// tc, and the half chord is divided by |d| to turn it into parameter units. Example: eye at the
// origin, d = (0,0,2), centre (0,0,10), r = 2 give tc = 5, h = 0, half = 1, t = 4, the point
// (0,0,8).
SurfaceHit SphereHit(const RayScene& scene, const kernel::SurfaceRecord& s, const Point3& d, Real k) {
  const SurfaceHit miss{kNoHit, 0};
  const Point3* c = DefiningPoint(scene, s, 0);
  if (c == nullptr) return miss;
  const Point3& eye = scene.frame.observer;
  const Real r = s.param0;
  Point3 foot;
  Real tc = 0;
  if (!kernel::ProjectOnLine3(*c, eye, eye + d, foot, tc)) return miss;
  const Real h = kernel::Dist3(*c, foot);
  // Tangent and grazing lines, within kEpsilon of the radius, count as misses.
  if (h + kEpsilon > r) return miss;
  const Real length = std::sqrt(kernel::Dot3(d, d));
  const Real half = std::sqrt(r * r - h * h) / length;
  Real t = tc - half;
  // A cut level of param1 at or above kWholeSphereLevel marks a cut sphere.
  if (!(s.param1 < kWholeSphereLevel)) {
    // The kept part of a cut sphere lies beyond the plane at height p r above the centre towards
    // the second point; the far point shows the inside through the opening.
    const Point3* b = DefiningPoint(scene, s, 1);
    if (b == nullptr) return miss;
    Point3 axis = *b - *c;
    if (!kernel::Normalize3(axis)) return miss;
    const Real level = s.param1 * r;
    // If the near point lies in the removed cap, the far point is tried, and the ray misses only
    // when both are cut away.
    if (!(kernel::Dot3(eye + t * d - *c, axis) > level)) {
      t = tc + half;
      if (!(kernel::Dot3(eye + t * d - *c, axis) > level)) return miss;
    }
  }
  const Point3 q = eye + t * d;
  // k already holds diffuse / |d|, so dividing by r leaves diffuse times the cosine at the unit
  // normal.
  return {t, scene.ambient + std::fabs(kernel::Dot3(q - *c, d)) * k / r};
}

// The plane passes through the first point with normal second minus first. t solves n·(eye + t d −
// c) = 0, and a ray parallel to the plane misses.
SurfaceHit FlatRegionHit(const RayScene& scene, const kernel::SurfaceRecord& s, const Point3& d, Real k) {
  const SurfaceHit miss{kNoHit, 0};
  const Point3* c = DefiningPoint(scene, s, 0);
  const Point3* b = DefiningPoint(scene, s, 1);
  if (c == nullptr || b == nullptr) return miss;
  const Point3& eye = scene.frame.observer;
  const Point3 n = *b - *c;
  const Real s0 = kernel::Dot3(n, d);
  if (std::fabs(s0) < kEpsilon) return miss;
  const Real t = kernel::Dot3(n, *c - eye) / s0;
  if (!kernel::PointInFlatRegion(s, scene.xyz, eye + t * d)) return miss;
  return {t, scene.ambient + std::fabs(s0) * k / std::sqrt(kernel::Dot3(n, n))};
}

// IntersectLineSurfaces reports its parameters in info[0..1] and shading factors in info[2..3]. A
// mask of 2 selects the second root, any other mask the first.
SurfaceHit SideHit(const RayScene& scene, const kernel::SurfaceRecord& s, const Point3& d, Real k) {
  const Point3& eye = scene.frame.observer;
  std::int16_t mask = 0;
  kernel::RootInfo info{};
  if (!kernel::IntersectLineSurfaces(s, scene.xyz, eye, eye + d, &mask, nullptr, &info)) return {kNoHit, 0};
  const int root = mask == 2 ? 1 : 0;
  return {info[static_cast<std::size_t>(root)], scene.ambient + info[static_cast<std::size_t>(2 + root)] * k};
}

// The ball that holds every point at which a ray can meet an element; none (false) for the conic
// regions, which may reach far.
struct Ball {
  Point3 centre;
  Real radius2 = 0;
};

// The side's bound measures height along w and radii across it, which holds only when u, v, w are
// orthonormal to within 1e-9.
bool UnitFrame(const kernel::SurfaceRecord& s) {
  const auto near = [](Real a, Real b) { return std::fabs(a - b) < static_cast<Real>(1e-9); };
  return near(kernel::Dot3(s.u, s.u), 1) && near(kernel::Dot3(s.v, s.v), 1) && near(kernel::Dot3(s.w, s.w), 1) &&
         near(kernel::Dot3(s.u, s.v), 0) && near(kernel::Dot3(s.u, s.w), 0) && near(kernel::Dot3(s.v, s.w), 0);
}

// For a side, the ball is centred halfway up the axis with the half-diagonal of height and the
// larger end radius. The far end radius is param0·(apex−height)/apex. Example: param0 = 1, apex =
// −1, height = 2 give 3, so r = 3. Infinite or non-finite sizes give no ball.
bool BoundingBall(const RayScene& scene, const kernel::SurfaceRecord& s, Ball& ball) {
  const Point3* c = DefiningPoint(scene, s, 0);
  if (c == nullptr) return false;
  Real radius = 0;
  switch (s.kind) {
    case kernel::kSurfaceCylinder:
    case kernel::kSurfaceFrustum:
    case kernel::kSurfaceCone: {
      // The side lies between the end planes and within the larger end radius of the axis.
      if (!UnitFrame(s)) return false;
      const Real height = s.param2;
      const Real apex = s.param3;
      Real r = std::fabs(s.param0);
      if (!(apex > kernel::HugeReal) && apex != 0) r = std::max(r, std::fabs(s.param0 * (apex - height) / apex));
      if (!std::isfinite(r) || !std::isfinite(height)) return false;
      ball.centre = *c + (height / 2) * s.w;
      radius = std::sqrt(height * height / 4 + r * r);
      break;
    }
    case kernel::kSurfaceSphere:
    case kernel::kSurfaceDisk: ball.centre = *c; radius = std::fabs(s.param0); break;
    default: return false;
  }
  if (!std::isfinite(radius)) return false;
  // Example: a radius of 1 becomes 1.000002.
  radius = radius * (1 + kBallMargin) + kBallMargin;
  ball.radius2 = radius * radius;
  return true;
}

// Whether the line from the eye along d passes within the ball.
bool LineMeetsBall(const Point3& eye, const Point3& d, const Ball& ball) {
  const Point3 w = ball.centre - eye;
  const Point3 c = kernel::Cross3(d, w);
  return kernel::Dot3(c, c) <= ball.radius2 * kernel::Dot3(d, d);
}

// Whether a ray of the plane through the eye with unit normal n can pass within the ball.
bool PlaneMeetsBall(const Point3& eye, const Point3& n, const Ball& ball) {
  const Real distance = kernel::Dot3(n, ball.centre - eye);
  return distance * distance <= ball.radius2;
}

// Replaces the result only for a nearer hit beyond kEpsilon. The shade is ambient plus
// |(a,b,c)·d|·k, truncated to 16 bits.
void TakeFace(const RayScene& scene, int face, const Point3& d, Real k, RayResult& result, Real& nearest) {
  const Real t = FaceRayParameter(scene, face, d);
  if (kEpsilon < t && t < nearest) {
    const kernel::PlaneRecord& p = scene.planes[static_cast<std::size_t>(face)];
    nearest = t;
    result.colour = static_cast<std::int16_t>(scene.faces[static_cast<std::size_t>(face)].colour);
    result.shade = static_cast<std::int16_t>(scene.ambient + std::fabs(p.a * d.x + p.b * d.y + p.c * d.z) * k);
  }
}

void TakeSurface(const RayScene& scene, int surface, const Point3& d, Real k, RayResult& result, Real& nearest) {
  const SurfaceHit hit = SurfaceRayHit(scene, surface, d, k);
  if (kEpsilon < hit.t && hit.t < nearest) {
    nearest = hit.t;
    result.colour = static_cast<std::int16_t>(scene.surfaces[static_cast<std::size_t>(surface)].colour);
    result.shade = static_cast<std::int16_t>(hit.shade);
  }
}

}  // namespace

// Lets callers compare FaceRayParameter and SurfaceRayHit results against the miss value.
Real RayNoHit() { return kNoHit; }

// The direction runs from the observer to the pixel's point on the view plane and is not
// normalised, so parameter 1 is that point.
PixelRayLine PixelRay(const RayScene& scene, int x, int y) {
  const kernel::Point2 uv = view::PixelToWorld(scene.mapping, {x, y});
  const Point3 p = kernel::ViewPlanePoint(scene.frame, uv);
  return {p, p - scene.frame.observer};
}

// Outlines of fewer than three points never contain the pixel. The stored outline is grown to at
// least n + 1 entries before the polygon test, which is given n.
bool PixelInFace(const RayScene& scene, int x, int y, int face) {
  const auto f = static_cast<std::size_t>(face);
  const std::int32_t n = scene.outlineCounts[f];
  if (n < 3) return false;
  std::vector<kernel::IntPoint2>& outline = scene.outlines[f];
  if (outline.size() < static_cast<std::size_t>(n) + 1) outline.resize(static_cast<std::size_t>(n) + 1);
  return kernel::PointInPolygonIntV(x, y, outline, n) != 0;
}

// Solves a(ex + t dx) + b(ey + t dy) + c(ez + t dz) + … = 0 for t, and gives kNoHit when the ray
// runs parallel to the plane.
Real FaceRayParameter(const RayScene& scene, int face, const Point3& d) {
  const kernel::PlaneRecord& p = scene.planes[static_cast<std::size_t>(face)];
  const Real s = p.a * d.x + p.b * d.y + p.c * d.z;
  if (std::fabs(s) < kEpsilon) return kNoHit;
  return -kernel::PlaneValue3(p, scene.frame.observer) / s;
}

SurfaceHit SurfaceRayHit(const RayScene& scene, int surface, const Point3& d, Real k) {
  const kernel::SurfaceRecord& s = scene.surfaces[static_cast<std::size_t>(surface)];
  switch (s.kind) {
    case kernel::kSurfaceCylinder:
    case kernel::kSurfaceFrustum:
    case kernel::kSurfaceCone: return SideHit(scene, s, d, k);
    case kernel::kSurfaceSphere: return SphereHit(scene, s, d, k);
    case kernel::kSurfaceDisk:
    case kernel::kSurfaceEllipse:
    case kernel::kSurfaceHyperbola:
    case kernel::kSurfaceParabola: return FlatRegionHit(scene, s, d, k);
    default: return {kNoHit, 0};
  }
}

// A pixel that meets nothing keeps the background colour at full shade 100.
RayResult CastRay(const RayScene& scene, int x, int y) {
  RayResult result{static_cast<std::int16_t>(scene.backgroundColour), 100};
  Real nearest = kNoHit;
  const PixelRayLine ray = PixelRay(scene, x, y);
  const Point3& d = ray.direction;
  const Real k = scene.diffuse / std::sqrt(kernel::Dot3(d, d));
  const int faces = static_cast<int>(scene.faces.size());
  for (int i = 0; i < faces; ++i) {
    if (!FaceTakesPart(scene, i)) continue;
    if (!InBox(scene.boxes[static_cast<std::size_t>(i)], x, y)) continue;
    if (!PixelInFace(scene, x, y, i)) continue;
    TakeFace(scene, i, d, k, result, nearest);
  }
  const int surfaces = static_cast<int>(scene.surfaces.size());
  for (int j = 0; j < surfaces; ++j) {
    if (!SurfaceTakesPart(scene.surfaces[static_cast<std::size_t>(j)])) continue;
    TakeSurface(scene, j, d, k, result, nearest);
  }
  return result;
}

// out holds width·height results column by column: pixel (i, j) sits at i·height + j. Surfaces and
// faces that take part are gathered once, and each row then narrows them further.
void CastAllRays(const RayScene& scene, std::vector<RayResult>& out) {
  const int width = std::max(scene.mapping.width, 0);
  const int height = std::max(scene.mapping.height, 0);
  out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), RayResult{});
  const int x0 = scene.mapping.offsetX;
  const int y0 = scene.mapping.offsetY;
  const Point3& eye = scene.frame.observer;

  // The elements that can be met at all, each with its bounding ball (or none).
  struct Candidate {
    int index;
    bool bounded;
    Ball ball;
  };
  std::vector<Candidate> surfaces;
  for (int j = 0; j < static_cast<int>(scene.surfaces.size()); ++j) {
    const kernel::SurfaceRecord& s = scene.surfaces[static_cast<std::size_t>(j)];
    if (!SurfaceTakesPart(s)) continue;
    Candidate c{j, false, {}};
    c.bounded = BoundingBall(scene, s, c.ball);
    surfaces.push_back(c);
  }
  std::vector<int> faces;
  std::vector<int> rowFaces;
  for (int i = 0; i < static_cast<int>(scene.faces.size()); ++i) {
    if (FaceTakesPart(scene, i) && scene.outlineCounts[static_cast<std::size_t>(i)] >= 3) faces.push_back(i);
  }
  std::vector<const Candidate*> rowSurfaces;

  // Only faces whose screen box spans this row are tried in it.
  for (int j = 0; j < height; ++j) {
    const int y = y0 + j;
    rowFaces.clear();
    for (const int i : faces) {
      const solid::FaceScreenBox& box = scene.boxes[static_cast<std::size_t>(i)];
      if (box.top <= y && y < box.bottom) rowFaces.push_back(i);
    }
    // Every ray of the row lies in the plane through the eye and the row's line of the view plane.
    const PixelRayLine left = PixelRay(scene, x0, y);
    // The right ray is kept at least one pixel from the left so a one-pixel-wide view still gives
    // two directions. If their cross product cannot be normalised, no surface is pruned by the row
    // plane.
    const PixelRayLine right = PixelRay(scene, x0 + std::max(width - 1, 1), y);
    Point3 normal = kernel::Cross3(left.direction, right.direction);
    const bool rowPlane = kernel::Normalize3(normal);
    rowSurfaces.clear();
    for (const Candidate& c : surfaces) {
      if (!c.bounded || !rowPlane || PlaneMeetsBall(eye, normal, c.ball)) rowSurfaces.push_back(&c);
    }
    // A row with no candidate is filled with background without casting any ray.
    if (rowFaces.empty() && rowSurfaces.empty()) {
      for (int i = 0; i < width; ++i) {
        out[static_cast<std::size_t>(i) * static_cast<std::size_t>(height) + static_cast<std::size_t>(j)] =
            RayResult{static_cast<std::int16_t>(scene.backgroundColour), 100};
      }
      continue;
    }
    for (int i = 0; i < width; ++i) {
      const int x = x0 + i;
      RayResult result{static_cast<std::int16_t>(scene.backgroundColour), 100};
      Real nearest = kNoHit;
      const PixelRayLine ray = PixelRay(scene, x, y);
      const Point3& d = ray.direction;
      const Real k = scene.diffuse / std::sqrt(kernel::Dot3(d, d));
      for (const int f : rowFaces) {
        const solid::FaceScreenBox& box = scene.boxes[static_cast<std::size_t>(f)];
        if (box.left <= x && x < box.right && PixelInFace(scene, x, y, f)) TakeFace(scene, f, d, k, result, nearest);
      }
      for (const Candidate* c : rowSurfaces) {
        // Unbounded surfaces, such as conic regions, are tried on every pixel of their row.
        if (c->bounded && !LineMeetsBall(eye, d, c->ball)) continue;
        TakeSurface(scene, c->index, d, k, result, nearest);
      }
      out[static_cast<std::size_t>(i) * static_cast<std::size_t>(height) + static_cast<std::size_t>(j)] = result;
    }
  }
}

// Example: shade 50 turns a channel of 200 into 100, and shades outside 0 to 100 are clamped
// first.
kernel::ColorRef ShadedColour(const RayResult& ray, kernel::ColorRef colour) {
  // Whole percentages scale exactly in integers: full shade keeps the colour as it is.
  const int shade = std::clamp<int>(ray.shade, 0, 100);
  const auto scale = [shade](int channel) { return (channel * shade / 100) & 0xFF; };
  return kernel::Rgb(scale(kernel::RedOf(colour)), scale(kernel::GreenOf(colour)), scale(kernel::BlueOf(colour)));
}

int DitherLevel(const RayResult& ray, int greyLevel) {
  // A tenth of the missing light, in whole steps: full shade gives the colour's own level, half
  // shade five levels darker.
  return greyLevel + (100 - std::clamp<int>(ray.shade, 0, 100)) / 10;
}

}  // namespace solidview
