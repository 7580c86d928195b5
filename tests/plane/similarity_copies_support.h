#pragma once
// What the tests of the copies by a similarity share: a window with isolated folders, the sources a
// copy is made of (with a point placed on each), the paths that copy them, and the checks that every
// point listed on a copy lies on it and that a motion keeps the shape of a copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "engine/circle_places.h"
#include "engine/hyperbolic_primitives.h"
#include "engine/magnified_copy_record.h"
#include "engine/selected_point_maps.h"
#include "engine/step_contract.h"
#include "engine/step_frames.h"
#include "kernel/line_circle_records.h"
#include "kernel/moved_similarity.h"
#include "kernel/random.h"
#include "kernel/similarity2.h"
#include "kernel/vector2.h"
#include "plane/similarity_copies.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/common_block.h"

namespace similarity_copies {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using SimilarityCopies = IsolatedFolders;

inline constexpr int kNone = 0xFFFF;
inline constexpr Real kOnTolerance = static_cast<Real>(1e-9);
inline constexpr Real kSamePlace = static_cast<Real>(1e-9);

enum class Source { kSegment, kCircle, kArc, kPlacedPoint };
enum class Path { kDuplicate, kAttachCopy, kInversion, kImportAttach };

inline const char* NameOf(Source s) {
  constexpr const char* kNames[] = {"segment", "circle", "arc", "placed point"};
  return kNames[static_cast<int>(s)];
}

inline const char* NameOf(Path p) {
  constexpr const char* kNames[] = {"duplicate", "attached copy", "inversion", "imported attachment"};
  return kNames[static_cast<int>(p)];
}

inline int PointAt(plane::TGeomEWin& w, Point2 disk) {
  const Point2 p = engine_test::InModel(w.model(), disk);
  return plane_test::FreePointIn(w, p.x, p.y);
}

// The source with a point placed on it (right-clicked onto it); the objects text names all but,
// for a placed point alone, the points of the segment it lies on.
inline std::string MakeSource(plane::TGeomEWin& w, Source s, int& placed) {
  std::string names;
  const auto name = [&](int p) { w.tables().AppendPointName(names, p); };
  const auto step = [&](int kind, std::vector<int> ops, std::vector<std::string> texts = {}) {
    return plane_test::StepIn(w, kind, std::move(ops), std::move(texts));
  };
  switch (s) {
    case Source::kSegment:
    case Source::kPlacedPoint: {
      const int a = PointAt(w, {0.1L, 0.3L});
      const int b = PointAt(w, {0.6L, 0.1L});
      EXPECT_EQ(step(111, {a, b, kNone, 0, 0, 0}), 0);
      w.tables().attrs[w.tables().last_point + 1].value = 0.4L;
      EXPECT_EQ(step(201, {a, b, w.tables().last_line}), 0);
      if (s == Source::kSegment) {
        name(a);
        name(b);
      }
      break;
    }
    case Source::kCircle: {
      const int a = PointAt(w, {0.45L, 0.05L});
      const int b = PointAt(w, {0.8L, 0.05L});
      EXPECT_EQ(step(91, {a, b, kNone, 0, 0, 0}), 0);
      w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
      EXPECT_EQ(step(202, {a, b, w.tables().last_circle}), 0);
      name(a);
      name(b);
      break;
    }
    case Source::kArc: {
      const int c = PointAt(w, {0.15L, 0.25L});
      const int a = PointAt(w, {0.45L, 0.25L});
      EXPECT_EQ(step(94, {c, a, kNone, 0, 0, 0}, {"100"}), 0);
      const int end = w.tables().last_point;
      w.tables().attrs[w.tables().last_point + 1].value = 0.6L;
      EXPECT_EQ(step(202, {c, a, w.tables().last_circle}), 0);
      name(c);
      name(a);
      name(end);
      break;
    }
  }
  placed = w.tables().last_point;
  name(placed);
  return names;
}

// The whole figure of a source window (source) carried by Edit > Import > Attach onto the target's
// points named `onto`, its first two points onto them; with fillCircle, the inside of the source's
// circle filled.
inline int ImportAttach(PlaneWindow& target, Source source, const std::string& onto, int& placedImage,
                        bool fillCircle = false) {
  plane_test::LinkedWindow from(target.OpenSourceWindow());
  if (from == nullptr) return -1;
  from->SetView(-1, -1, 2, 2, false);
  from->UpdateView();
  int placed = -1;
  MakeSource(*from, source, placed);
  if (fillCircle) from->fills.push_back(plane_test::CircleFill(0));
  platform::ScriptedResponder script;
  std::string given;
  from->tables().AppendPointName(given, 0);
  from->tables().AppendPointName(given, 1);
  script.FillAndPress("TWOINPUT", {{211, given}, {212, onto}}, platform::IDOK);
  const int result = from->AttachImport(false);
  // The first two points fall on the points they are carried onto; the placed point, made last,
  // is the last point of the attached figure (the copies of its circles make theirs after it).
  const auto& steps = target.history().steps;
  const auto attached =
      std::find_if(steps.rbegin(), steps.rend(), [](const auto& s) { return s.kind == 157; });
  placedImage = attached == steps.rend() ? -1 : static_cast<std::int16_t>(attached->extra_words[0]);
  EXPECT_TRUE(script.Unexpected().empty());
  return result;
}

// The copy by the path; the index of the image of the placed point, or -1 when refused.
inline int Copy(PlaneWindow& w, Path path, Source source, const std::vector<int>& anchors, int& placedImage) {
  if (path == Path::kImportAttach) {
    std::string onto;
    w.tables().AppendPointName(onto, anchors[2]);
    w.tables().AppendPointName(onto, anchors[3]);
    return ImportAttach(w, source, onto, placedImage);
  }
  int placed = -1;
  const std::string objects = MakeSource(w, source, placed);
  int result = 0;
  switch (path) {
    case Path::kDuplicate:
      result = plane_test::DuplicateStep(w, objects, "0.5");
      break;
    case Path::kAttachCopy:
      result = w.Step(155, {anchors[0], anchors[1], anchors[2], anchors[3], 0}, {objects});
      break;
    case Path::kInversion:
      result = w.Step(148, {anchors[0], anchors[1]}, {"", objects});
      break;
    case Path::kImportAttach:
      break;
  }
  placedImage = result == 0 ? w.transformImages.image_of[placed] : -1;
  return result;
}

// The step of the kind last made.
inline const kernel::ConstructionRecord& LastOfKind(PlaneWindow& w, int kind) {
  const auto& steps = w.history().steps;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (it->kind == kind) return *it;
  }
  return steps.back();
}

inline int KindOf(Path path) {
  constexpr int kKinds[] = {90, 155, 148, 157};
  return kKinds[static_cast<int>(path)];
}

// Whether p lies on line l as drawn (the geodesic through its first and last listed points) and on
// its drawn part.
inline bool OnLine(PlaneWindow& w, int l, const Point2& p) {
  const engine::FigureTables& t = w.tables();
  const kernel::SegmentRecord& line = t.lines[l];
  const Point2& a = t.xy[line.points.entries[0]];
  const Point2& b = t.xy[line.points.entries[line.points.count - 1]];
  engine::GeodesicEnds ends;
  bool straight = true;
  if (w.model().Hyperbolic) engine::Geodesic(w.model(), a, b, ends, straight);
  const Real off = straight ? std::fabs(kernel::Cross2(b - a, p - a)) / kernel::Dist2(a, b)
                            : std::fabs(kernel::Dist2(p, ends[2]) - kernel::Dist2(a, ends[2]));
  return off < kOnTolerance && w.OnDrawnLinePart(l, p);
}

// Whether p lies on the rim of circle c as drawn.
inline bool OnRim(PlaneWindow& w, int c, const Point2& p) {
  Point2 centre;
  Real radius = 0;
  if (!engine::DrawnCircleOf(w.tables(), w.model(), c, centre, radius)) return false;
  return std::fabs(kernel::Dist2(p, centre) - radius) < kOnTolerance;
}

// Whether p lies on circle c as drawn and on its arc (not at an end, where rounding decides).
inline bool OnCircle(PlaneWindow& w, int c, const Point2& p) {
  return OnRim(w, c, p) && w.PointOnCircleArc(c, p);
}

// Every point listed on a line or circle past the given ends lies on it as drawn; the image of the
// placed point is listed on an image circle and lies on its arc.
inline void ExpectImagesOnCopies(PlaneWindow& w, int lines, int circles, int placedImage,
                                 bool placedOnCircle) {
  const engine::FigureTables& t = w.tables();
  for (int l = lines + 1; l <= t.last_line; ++l) {
    const kernel::SegmentRecord& line = t.lines[l];
    for (int k = 0; k < line.points.count; ++k) {
      const int p = line.points.entries[k];
      EXPECT_TRUE(OnLine(w, l, t.xy[p])) << "point " << p << " listed on line " << l;
    }
  }
  bool found = false;
  for (int c = circles + 1; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[c];
    for (int k = 0; k < circle.count; ++k) {
      const int p = circle.points[k];
      EXPECT_TRUE(OnRim(w, c, t.xy[p])) << "point " << p << " listed on circle " << c;
      if (p == placedImage) {
        found = true;
        EXPECT_TRUE(OnCircle(w, c, t.xy[p])) << "the image of the placed point, off the arc of circle " << c;
      }
    }
  }
  if (placedOnCircle) {
    EXPECT_TRUE(found) << "the image of the placed point is on no image circle";
  }
}

inline std::vector<Point2> InDisk(PlaneWindow& w) {
  std::vector<Point2> points;
  // An empty slot (kept for an image that fell on a point) has no place.
  for (int i = 0; i <= w.tables().last_point; ++i) {
    const bool exists = w.tables().exists[static_cast<std::size_t>(i)] != 0;
    points.push_back(exists ? engine::DiskFromStored(w.model(), w.tables().xy[i]) : Point2{});
  }
  return points;
}

// Every point of w where `made` has it, in the disk's coordinates; past point lastSame only as
// many points (the centres circles of the drawing are drawn about in the model shown).
inline void ExpectInDiskAt(PlaneWindow& w, const std::vector<Point2>& made,
                           int lastSame = engine::kLastPointLimit) {
  const std::vector<Point2> now = InDisk(w);
  ASSERT_EQ(now.size(), made.size());
  for (std::size_t i = 0; i < made.size() && static_cast<int>(i) <= lastSame; ++i)
    EXPECT_POINT2_NEAR(now[i], made[i], kSamePlace) << "point " << i;
}

// z times w, as complex numbers.
inline Point2 Times(const Point2& z, const Point2& w) {
  return {z.x * w.x - z.y * w.y, z.x * w.y + z.y * w.x};
}

// What a motion of the hyperbolic plane keeps of the points from `first` on and of the circles
// past `circles`: the distance between every two of the points, each circle's radius and turn.
struct Shape {
  std::vector<Real> apart;
  std::vector<Real> radii;
  std::vector<Real> turns;
};

inline Shape ShapeFrom(const PlaneWindow& w, int first, int circles, int last = -1, int lastCircle = -1) {
  const engine::FigureTables& t = w.tables();
  if (last < 0) last = t.last_point;
  if (lastCircle < 0) lastCircle = t.last_circle;
  Shape shape;
  for (int i = first; i <= last; ++i) {
    for (int j = i + 1; j <= last; ++j) shape.apart.push_back(engine::Distance(w.model(), t.xy[i], t.xy[j]));
  }
  for (int c = circles + 1; c <= lastCircle; ++c) {
    shape.radii.push_back(t.circle_radius[c]);
    shape.turns.push_back(t.circles[c].arc_angle);
  }
  return shape;
}

inline void ExpectSameShape(const Shape& was, const Shape& now) {
  const auto expectNear = [](const std::vector<Real>& a, const std::vector<Real>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t k = 0; k < a.size(); ++k) {
      EXPECT_NEAR(b[k], a[k], 1e-11L * std::max<Real>(1, std::fabs(a[k]))) << what << " " << k;
    }
  };
  expectNear(was.apart, now.apart, "distance");
  expectNear(was.radii, now.radii, "radius");
  expectNear(was.turns, now.turns, "turn");
}

// Edit > Center vertex (in the disk) answered with the names of a vertex and a point to turn onto
// the axis; the messages it showed.
inline std::vector<std::string> CentreVertex(PlaneWindow& w, int vertex, int turned = -1) {
  std::string names;
  w.tables().AppendPointName(names, vertex);
  if (turned >= 0) w.tables().AppendPointName(names, turned);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, names}}, platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  EXPECT_TRUE(w.DispatchCommand(759));
  return script.Messages();
}

}  // namespace similarity_copies
