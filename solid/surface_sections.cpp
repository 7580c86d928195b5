#include "solid/surface_sections.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "kernel/circle_plane3.h"
#include "kernel/constants.h"
#include "kernel/conics3.h"
#include "kernel/frames3.h"
#include "kernel/number_text.h"
#include "kernel/surface_frames.h"
#include "kernel/vector3.h"

namespace solid {

namespace {

using kernel::SurfaceRecord;

constexpr Real kAngleTolerance = static_cast<Real>(1e-13);
constexpr std::uint16_t kUnplaced = 0xFFFF;

// The running state of one pass: the tables written and the object numbers handed out.
struct CurvedPass {
  engine::StepEngine& engine;
  const ModelTables& model;
  int objectNumber = 0;
  int code = 0;

  engine::FigureTables& tables() { return engine.tables; }
  engine::SolidTables& solid() { return engine.solid; }
  Point3 Normal() const { return {model.cutting_plane.a, model.cutting_plane.b, model.cutting_plane.c}; }
  const Point3& At(int i) { return engine.tables.xyz[static_cast<std::size_t>(i)]; }

  // Reserved point k of the record placed at x with the tag of the record's first point; shown or
  // left hidden.
  void Place(const SurfaceRecord& record, int k, const Point3& x, bool shown) {
    const int i = record.section_points[static_cast<std::size_t>(k)];
    engine::FigureTables& t = tables();
    t.xyz[i] = x;
    t.exists[i] = shown ? 1 : 0;
    t.attrs[static_cast<std::size_t>(i)].tag = t.attrs[static_cast<std::size_t>(record.points[0])].tag;
  }

  // A segment face between two reserved points, visible as the record is; false when the table is
  // full.
  bool AddChord(const SurfaceRecord& record) {
    engine::SolidTables& s = solid();
    if (s.last_face >= engine::kFaceCapacity - 1) {
      code = engine::kMsgNoMoreRoom;
      return false;
    }
    kernel::FaceRecord face;
    const std::array<std::uint16_t, 2> ends{record.section_points[0], record.section_points[1]};
    kernel::InitFaceListFrom(face, 2, ends);
    face.visible = record.active;
    s.faces[static_cast<std::size_t>(++s.last_face)] = face;
    return true;
  }

  // The record appended with the next object number and its frame; false when the table is full.
  bool AddRecord(SurfaceRecord record) {
    engine::SolidTables& s = solid();
    if (s.last_surface >= engine::kSurfaceCapacity - 1) {
      code = engine::kMsgNoMoreRoom;
      return false;
    }
    kernel::SetCodeHundreds(record, ++objectNumber);
    kernel::UpdateSurfaceFrame(record, std::span<const Point3>(tables().xyz));
    s.surfaces[static_cast<std::size_t>(++s.last_surface)] = record;
    return true;
  }
};

bool Reserved(const SurfaceRecord& record, int n) {
  if (record.section_point_count < n) return false;
  for (int k = 0; k < n; ++k) {
    if (record.section_points[static_cast<std::size_t>(k)] == kUnplaced) return false;
  }
  return true;
}

bool SectionSphere(CurvedPass& pass, const SurfaceRecord& sphere) {
  if (!Reserved(sphere, 3)) return false;
  const Point3 c = pass.At(sphere.points[0]);
  const Real r = sphere.param0;
  const Real d = kernel::PlaneValue3(pass.model.cutting_plane, c);
  if (r < std::fabs(d) + kAngleTolerance) return false;
  const Point3 n = pass.Normal();
  const Real rho = std::sqrt(r * r - d * d);
  const Point3 centre = c - d * n;
  Point3 across;
  Point3 unused;
  kernel::OrthoBasis3(n, across, unused, false);
  kernel::ScaleTo3(across, rho);
  pass.Place(sphere, 0, centre, true);
  pass.Place(sphere, 1, centre + n, true);
  pass.Place(sphere, 2, centre + across, true);
  SurfaceRecord circle;
  const auto& s = sphere.section_points;
  kernel::InitSurfaceRecord(circle, kernel::kSurfaceCircle2, static_cast<std::int16_t>(s[0]),
                            static_cast<std::int16_t>(s[1]), rho, 1, 0, 0, static_cast<std::int16_t>(s[2]), -1);
  return pass.AddRecord(circle);
}

bool SectionDisk(CurvedPass& pass, const SurfaceRecord& disk) {
  if (!Reserved(disk, 2)) return false;
  std::array<Point3, 2> ends;
  const kernel::CirclePlaneCode code =
      kernel::CirclePlanePoints(pass.model.cutting_plane, disk.w, pass.At(disk.points[0]), disk.param0, ends);
  if (code >= kernel::kCirclePlaneParallel) return false;
  pass.Place(disk, 0, ends[0], true);
  pass.Place(disk, 1, ends[1], true);
  return pass.AddChord(disk);
}

bool SectionConic(CurvedPass& pass, const SurfaceRecord& conic) {
  if (!Reserved(conic, 2)) return false;
  const kernel::PlaneRecord& plane = pass.model.cutting_plane;
  const Point3 c = pass.At(conic.points[0]);
  std::array<Point3, 2> ends;
  std::array<bool, 2> inside{};
  if (ConicFrameFlag(conic) == kConicNoFrame) {
    kernel::CurveAngles angles{};
    const bool met = conic.kind == kernel::kSurfaceParabola
                         ? kernel::CurveParameterAngle3(c, conic.u, conic.v, pass.Normal(), plane.d, angles)
                         : kernel::ArcParameterAngles3(c, conic.u, conic.v, pass.Normal(), plane.d, angles,
                                                       conic.kind == kernel::kSurfaceEllipse);
    if (!met) return false;
    for (std::size_t k = 0; k < 2; ++k) {
      inside[k] = ConicPointAt(conic, c, angles[k], ends[k]) && ConicRangeHolds(conic, angles[k]);
    }
  } else {
    std::array<Point3, 4> q;
    CurveFramePoints(pass.tables(), conic, q);
    for (std::size_t k = 0; k < 2; ++k) {
      Real t = 0;
      const kernel::SegmentPlaneCode meets = kernel::IntersectSegmentPlane3(plane, q[2 * k], q[2 * k + 1],
                                                                            pass.model.model_tolerance, ends[k], t);
      inside[k] = meets == kernel::kMeetsAtP || meets == kernel::kMeetsInside || meets == kernel::kMeetsAtQ;
    }
  }
  for (int k = 0; k < 2; ++k) pass.Place(conic, k, ends[static_cast<std::size_t>(k)], inside[static_cast<std::size_t>(k)]);
  return inside[0] && inside[1] && pass.AddChord(conic);
}

// --- cylinders, frustums and cones ------------------------------------------------------------

// The surface of revolution about the axis from base to top, radius r0 at the base and r1 at the
// top, varying linearly between.
struct Revolution {
  Point3 base;
  Point3 axis;  // unit, base to top
  Real height = 0;
  Real r0 = 0;
  Real r1 = 0;

  Real Level(const Point3& x) const { return kernel::Dot3(x - base, axis); }
  Real RadiusAt(Real s) const { return r0 + (r1 - r0) * s / height; }
  // r(s)^2 minus the squared distance of x from the axis: 0 on the surface.
  Real Excess(const Point3& x) const {
    const Real s = Level(x);
    const Point3 off = x - base - s * axis;
    const Real r = RadiusAt(s);
    return r * r - kernel::Dot3(off, off);
  }
};

// The range of angles over which a conic's coordinate q along its first axis stays in [lo, hi].
// The coordinate of angle t is cos t (ellipse), 1 / cos t (hyperbola) or 2 cos t / (1 + cos t)
// (parabola). A piece about t = 0 runs from 2 pi - m to 2 pi + m; two pieces mirrored about the
// first axis are held as the one with angles in 0..pi (mirrored: true).
struct ConicRange {
  Real start = 0;
  Real end = kernel::TwoPi;
  bool mirrored = false;
};

Real AngleOfCoordinate(int kind, Real q) {
  Real c = q;
  if (kind == kernel::kSurfaceHyperbola) c = 1 / q;
  if (kind == kernel::kSurfaceParabola) c = q / (2 - q);
  return std::acos(std::clamp<Real>(c, -1, 1));
}

bool RangeOfCoordinate(int kind, Real lo, Real hi, ConicRange& range) {
  // The angles 0..pi of the piece on the side of positive sines: q(t) falls from 1 to -1
  // (ellipse) or to minus infinity (parabola); on a hyperbola it rises from 1 to infinity over
  // 0..pi/2 (the branch through the first vertex) and from minus infinity to -1 over pi/2..pi.
  const bool hyperbola = kind == kernel::kSurfaceHyperbola;
  const bool firstBranch = !hyperbola || hi >= 1;
  Real reachLo = -kernel::HugeReal;
  Real reachHi = 1;
  if (kind == kernel::kSurfaceEllipse) reachLo = -1;
  if (hyperbola) {
    reachLo = firstBranch ? 1 : -kernel::HugeReal;
    reachHi = firstBranch ? kernel::HugeReal : -1;
  }
  const Real a = std::max(lo, reachLo);
  const Real b = std::min(hi, reachHi);
  if (a > b) return false;
  // Whether the piece runs from the angle 0 and up to pi.
  bool fromZero = b >= 1;
  bool toPi = kind == kernel::kSurfaceEllipse && a <= -1;
  Real first = AngleOfCoordinate(kind, b);
  Real last = AngleOfCoordinate(kind, a);
  if (hyperbola) {
    fromZero = firstBranch && a <= 1;
    toPi = !firstBranch && b >= -1;
    std::swap(first, last);
  }
  if (fromZero) first = 0;
  if (toPi) last = kernel::Pi;
  if (fromZero && toPi) {
    range = {0, kernel::TwoPi, false};
  } else if (fromZero) {
    range = {kernel::TwoPi - last, kernel::TwoPi + last, false};
  } else if (toPi) {
    range = {first, kernel::TwoPi - first, false};
  } else {
    range = {first, last, true};
  }
  return true;
}

bool SectionCylinderConeFrustum(CurvedPass& pass, const SurfaceRecord& solid) {
  if (!Reserved(solid, 4)) return false;
  const kernel::PlaneRecord& plane = pass.model.cutting_plane;
  const Real eps = pass.model.model_tolerance;
  const Point3 p0 = pass.At(solid.points[0]);
  const Point3 p1 = pass.At(solid.points[1]);
  Revolution body{p0, p1 - p0, kernel::Dist3(p0, p1), solid.param0, solid.param1};
  if (!kernel::Normalize3(body.axis)) return false;

  // 1. The end circles.
  std::array<Point3, 2> chord0;
  std::array<Point3, 2> chord1;
  const auto crossings = [](kernel::CirclePlaneCode code) {
    return code == kernel::kCircleCrossesPlane ? 2 : code == kernel::kCircleTouchesPlane ? 1 : 0;
  };
  const int c0 = crossings(kernel::CirclePlanePoints(plane, solid.w, p0, body.r0, chord0));
  const int c1 = crossings(kernel::CirclePlanePoints(plane, solid.w, p1, body.r1, chord1));

  // 2. The generators in the plane through the axis and the normal.
  Point3 n = pass.Normal();
  if (kernel::Dot3(n, p1 - p0) < 0) n = -n;
  Point3 slope = kernel::Dot3(n, solid.u) * solid.u + kernel::Dot3(n, solid.v) * solid.v;
  if (kernel::Dot3(slope, slope) < kAngleTolerance * kAngleTolerance || !kernel::Normalize3(slope)) slope = solid.v;
  Point3 up;
  Point3 down;
  Real t = 0;
  const kernel::SegmentPlaneCode s1 =
      kernel::IntersectSegmentPlane3(plane, p0 + body.r0 * slope, p1 + body.r1 * slope, eps, up, t);
  const kernel::SegmentPlaneCode s2 =
      kernel::IntersectSegmentPlane3(plane, p0 - body.r0 * slope, p1 - body.r1 * slope, eps, down, t);

  // 3. The kind of the section.
  const Real opening = std::atan(std::fabs(body.r0 - body.r1) / body.height);
  const Real sum = kernel::AngleBetween3(n, body.axis) + opening;
  const bool parallel = s1 == kernel::kParallelOff || s2 == kernel::kParallelOff ||
                        s1 == kernel::kLiesInPlane || s2 == kernel::kLiesInPlane;
  std::int16_t kind = kernel::kSurfaceEllipse;
  if (std::fabs(sum - kernel::Pi / 2) < kAngleTolerance && parallel) {
    kind = kernel::kSurfaceParabola;
  } else if (sum >= kernel::Pi / 2) {
    kind = kernel::kSurfaceHyperbola;
  }

  // 4. Planes that miss the part between the end planes.
  const auto before = [](kernel::SegmentPlaneCode s) { return s == kernel::kMeetsBeforeP || s == kernel::kMeetsAtP; };
  const auto beyond = [](kernel::SegmentPlaneCode s) { return s == kernel::kMeetsAtQ || s == kernel::kMeetsBeyondQ; };
  if (c0 < 2 && c1 < 2 && ((before(s1) && before(s2)) || (beyond(s1) && beyond(s2)))) return false;
  if (kind == kernel::kSurfaceParabola && c0 + c1 < 2) return false;
  if (kind == kernel::kSurfaceHyperbola && c0 < 2 && c1 < 2) return false;

  SurfaceRecord conic;
  const auto& s = solid.section_points;
  kernel::InitSurfaceRecord(conic, kind, static_cast<std::int16_t>(s[0]), static_cast<std::int16_t>(s[1]), 0,
                            kernel::TwoPi, 0, 0, static_cast<std::int16_t>(s[2]), static_cast<std::int16_t>(s[3]));
  conic.segment_count = 101;
  std::uint16_t wrap = 1;
  std::uint16_t frame = kConicNoFrame;
  Point3 centre;
  Point3 first;   // S2 - S0
  Point3 second;  // S3 - S0

  // 6. A cylinder cut along its axis, and a cone or frustum cut through its apex: a four-sided
  // frame between the end chords.
  const bool cylinder = solid.kind == kernel::kSurfaceCylinder;
  const bool throughApex =
      !cylinder && std::fabs(kernel::PlaneValue3(plane, p0 + solid.param3 * body.axis)) < kAngleTolerance;
  if (c0 > 0 && c1 > 0 && ((cylinder && kind == kernel::kSurfaceParabola) || throughApex)) {
    const Point3 m0 = kernel::Midpoint3(chord0[0], chord0[1]);
    const Point3 m1 = kernel::Midpoint3(chord1[0], chord1[1]);
    const Real half0 = kernel::Dist3(chord0[0], chord0[1]) / 2;
    const Real half1 = kernel::Dist3(chord1[0], chord1[1]) / 2;
    Point3 across = half0 >= half1 ? chord0[1] - chord0[0] : chord1[1] - chord1[0];
    if (!kernel::Normalize3(across)) across = kernel::Cross3(n, body.axis);
    kernel::Normalize3(across);
    if (kernel::Dot3(chord1[1] - chord1[0], across) < 0 && half1 > half0) across = -across;
    if (cylinder) {
      frame = kConicCylinderFrame;
      wrap = static_cast<std::uint16_t>(c1);
      centre = kernel::Midpoint3(m0, m1);
      first = m1 - m0;
      conic.param0 = kernel::Dist3(m0, m1) / 2;
      conic.param1 = half0;
    } else {
      frame = kConicApexFrame;
      if (kind == kernel::kSurfaceHyperbola) wrap = 2;
      // The end at the first point is C + b, that at the second C - param2 u + param3 v.
      centre = m0;
      first = m0 - m1;
      conic.param0 = 0;
      conic.param1 = half0;
      conic.param2 = kernel::Dist3(m0, m1);
      conic.param3 = half1;
    }
    if (!kernel::Normalize3(first)) first = body.axis;
    second = across;
  } else {
    // 7. The conic through the generator crossings, narrowed to the part between the end planes.
    Real lo = 0;
    Real hi = 0;
    if (kind == kernel::kSurfaceParabola) {
      const Point3 vertex = s1 == kernel::kParallelOff || s1 == kernel::kLiesInPlane ? down : up;
      Point3 along = body.axis - kernel::Dot3(body.axis, n) * n;
      if (!kernel::Normalize3(along)) return false;
      if (body.Excess(vertex + along) < 0) along = -along;
      const Real focal = body.Excess(vertex + along) / 4;
      if (!(focal > kernel::NullTolerance)) return false;
      centre = vertex + focal * along;
      first = vertex - centre;
      second = focal * kernel::Cross3(n, along);
    } else {
      centre = kernel::Midpoint3(up, down);
      first = up - centre;
      Point3 across = kernel::Cross3(n, first);
      const Real b2 = std::fabs(body.Excess(centre));
      if (!kernel::ScaleTo3(across, std::sqrt(b2))) return false;
      second = across;
    }
    const Real along = kernel::Dot3(first, body.axis);
    const Real level = body.Level(centre);
    if (std::fabs(along) < kernel::NullTolerance) {
      if (level < -eps || level > body.height + eps) return false;
      lo = -kernel::HugeReal;
      hi = kernel::HugeReal;
    } else {
      lo = (0 - level) / along;
      hi = (body.height - level) / along;
      if (lo > hi) std::swap(lo, hi);
    }
    ConicRange range;
    if (!RangeOfCoordinate(kind, lo, hi, range)) return false;
    conic.param0 = range.start;
    conic.param1 = range.end;
    if (range.mirrored) wrap = 2;
    const Real turns = kind == kernel::kSurfaceEllipse ? (range.end - range.start) / kernel::TwoPi
                                                       : range.end - range.start;
    conic.segment_count = static_cast<std::uint16_t>(std::max(10, kernel::RoundLD(101 * turns)));
  }

  // 8. The points, then the record.
  pass.Place(solid, 0, centre, true);
  pass.Place(solid, 1, centre + n, true);
  pass.Place(solid, 2, centre + first, true);
  pass.Place(solid, 3, centre + second, true);
  engine::PointNameRecord& normalPoint = pass.tables().names[s[1]];
  normalPoint.shown = 0;
  normalPoint.marker = 0;
  conic.section_point_count = 2;
  conic.section_points[2] = static_cast<std::uint16_t>(c0);
  conic.section_points[3] = static_cast<std::uint16_t>(c1);
  SetConicFrameFlag(conic, frame);
  SetConicWrapDirection(conic, wrap);
  return pass.AddRecord(conic);
}

// What the section of a record adds.
enum class SectionPart { kNothing, kRecord, kChord };
SectionPart SectionPartOf(const SurfaceRecord& record) {
  if (record.kind >= kernel::kSurfaceCylinder && record.kind <= kernel::kSurfaceSphere) {
    return SectionPart::kRecord;
  }
  if (record.kind == kernel::kSurfaceDisk || kernel::IsConicKind(record)) return SectionPart::kChord;
  return SectionPart::kNothing;
}

}  // namespace

std::uint16_t ConicFrameFlag(const kernel::SurfaceRecord& record) { return record.sectionMark; }
void SetConicFrameFlag(kernel::SurfaceRecord& record, std::uint16_t flag) { record.sectionMark = flag; }
std::uint16_t ConicWrapDirection(const kernel::SurfaceRecord& record) { return record.drawMode; }
void SetConicWrapDirection(kernel::SurfaceRecord& record, std::uint16_t direction) { record.drawMode = direction; }

bool CurveTakesPart(const engine::FigureTables& tables, const SurfaceRecord& record) {
  if (!record.active) return false;
  for (const std::int16_t p : record.points) {
    if (p < 0) continue;
    if (p > tables.last_point || !tables.exists[p] || !tables.selected[p]) return false;
  }
  return true;
}


bool ConicPointAt(const kernel::SurfaceRecord& record, const Point3& c, Real t, Point3& out) {
  const Real cosine = std::cos(t);
  const Real sine = std::sin(t);
  switch (record.kind) {
    case kernel::kSurfaceEllipse: kernel::PointInFrame3(c, record.u, record.v, cosine, sine, out); return true;
    case kernel::kSurfaceHyperbola:
      if (std::fabs(cosine) < kernel::NullTolerance) return false;
      kernel::PointInFrameRational3(c, record.u, record.v, cosine, sine, out);
      return true;
    case kernel::kSurfaceParabola: return kernel::ParabolaPointInFrame3(c, record.u, record.v, cosine, sine, out);
    default: return false;
  }
}

bool ConicRangeHolds(const kernel::SurfaceRecord& record, Real t) {
  const auto within = [&](Real x) {
    if (x >= record.param0 && x <= record.param1) return true;
    const Real shifted = ConicWrapDirection(record) == 1 ? x + kernel::TwoPi : x - kernel::TwoPi;
    return shifted >= record.param0 && shifted <= record.param1;
  };
  if (within(t)) return true;
  // Two pieces mirrored about the first axis: the second runs over the negated angles.
  return ConicWrapDirection(record) == 2 && ConicFrameFlag(record) == kConicNoFrame && within(kernel::TwoPi - t);
}

void CurveFramePoints(const engine::FigureTables& tables, const kernel::SurfaceRecord& record,
                      std::array<Point3, 4>& q) {
  q = kernel::ConicFrameCorners(record, tables.xyz[static_cast<std::size_t>(record.points[0])]);
}

CurvedRoom CurvedSectionRoom(const engine::FigureTables& tables, const engine::SolidTables& solid) {
  CurvedRoom room;
  for (const SurfaceRecord& record : solid.Surfaces()) {
    if (!CurveTakesPart(tables, record)) continue;
    const SectionPart part = SectionPartOf(record);
    room.surfaces += part == SectionPart::kRecord ? 1 : 0;
    room.faces += part == SectionPart::kChord ? 1 : 0;
  }
  return room;
}

CurvedCut SectionCurvedElements(engine::StepEngine& engine, const ModelTables& model, int objectStart) {
  CurvedPass pass{engine, model, objectStart};
  CurvedCut result;
  const int last = engine.solid.last_surface;
  for (int i = 0; i <= last && pass.code == 0; ++i) {
    const SurfaceRecord record = engine.solid.surfaces[static_cast<std::size_t>(i)];
    if (!CurveTakesPart(engine.tables, record)) continue;
    bool made = false;
    if (record.kind >= kernel::kSurfaceCylinder && record.kind <= kernel::kSurfaceCone) {
      made = SectionCylinderConeFrustum(pass, record);
    } else if (record.kind == kernel::kSurfaceSphere) {
      made = SectionSphere(pass, record);
    } else if (record.kind == kernel::kSurfaceDisk) {
      made = SectionDisk(pass, record);
    } else if (kernel::IsConicKind(record)) {
      made = SectionConic(pass, record);
    }
    result.made = result.made || made;
  }
  result.code = pass.code;
  return result;
}

}  // namespace solid
