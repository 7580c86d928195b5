// The copies made by a similarity of the model's coordinates (Units > Duplicate, the attached copy,
// Edit > Import > Attach) and by an inversion in the hyperbolic window: every point listed on an
// image lies on it as drawn, the image of a point placed on a circle or arc lies on the image
// circle, the copy is one figure whichever model is shown (computed in the disk, carried across by
// a switch of model, saved and opened again), a copy that would leave the hyperbolic plane is
// refused, and a copy saved without the revision word opens as it was saved. Also the place of a point on
// an arc of the drawing across a switch of model.
#include "plane/similarity_copies.h"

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

constexpr int kNone = 0xFFFF;
constexpr Real kOnTolerance = static_cast<Real>(1e-9);
constexpr Real kSamePlace = static_cast<Real>(1e-9);

enum class Source { kSegment, kCircle, kArc, kPlacedPoint };
enum class Path { kDuplicate, kAttachCopy, kInversion, kImportAttach };

const char* NameOf(Source s) {
  constexpr const char* kNames[] = {"segment", "circle", "arc", "placed point"};
  return kNames[static_cast<int>(s)];
}
const char* NameOf(Path p) {
  constexpr const char* kNames[] = {"duplicate", "attached copy", "inversion", "imported attachment"};
  return kNames[static_cast<int>(p)];
}

int PointAt(plane::TGeomEWin& w, Point2 disk) {
  const Point2 p = engine_test::InModel(w.model(), disk);
  return plane_test::FreePointIn(w, p.x, p.y);
}

// The source with a point placed on it (right-clicked onto it); the objects text names all but,
// for a placed point alone, the points of the segment it lies on.
std::string MakeSource(plane::TGeomEWin& w, Source s, int& placed) {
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
int ImportAttach(PlaneWindow& target, Source source, const std::string& onto, int& placedImage,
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
  const auto attached = std::find_if(steps.rbegin(), steps.rend(), [](const auto& s) { return s.kind == 157; });
  placedImage = attached == steps.rend() ? -1 : static_cast<std::int16_t>(attached->extra_words[0]);
  EXPECT_TRUE(script.Unexpected().empty());
  return result;
}

// The copy by the path; the index of the image of the placed point, or -1 when refused.
int Copy(PlaneWindow& w, Path path, Source source, const std::vector<int>& anchors, int& placedImage) {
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
    case Path::kDuplicate: result = plane_test::DuplicateStep(w, objects, "0.5"); break;
    case Path::kAttachCopy: result = w.Step(155, {anchors[0], anchors[1], anchors[2], anchors[3], 0}, {objects}); break;
    case Path::kInversion: result = w.Step(148, {anchors[0], anchors[1]}, {"", objects}); break;
    case Path::kImportAttach: break;
  }
  placedImage = result == 0 ? w.transformImages.image_of[placed] : -1;
  return result;
}

// The step of the kind last made.
const kernel::ConstructionRecord& LastOfKind(PlaneWindow& w, int kind) {
  const auto& steps = w.history().steps;
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (it->kind == kind) return *it;
  }
  return steps.back();
}

int KindOf(Path path) {
  constexpr int kKinds[] = {90, 155, 148, 157};
  return kKinds[static_cast<int>(path)];
}

// Whether p lies on line l as drawn (the geodesic through its first and last listed points) and on
// its drawn part.
bool OnLine(PlaneWindow& w, int l, const Point2& p) {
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
bool OnRim(PlaneWindow& w, int c, const Point2& p) {
  Point2 centre;
  Real radius = 0;
  if (!engine::DrawnCircleOf(w.tables(), w.model(), c, centre, radius)) return false;
  return std::fabs(kernel::Dist2(p, centre) - radius) < kOnTolerance;
}

// Whether p lies on circle c as drawn and on its arc (not at an end, where rounding decides).
bool OnCircle(PlaneWindow& w, int c, const Point2& p) {
  return OnRim(w, c, p) && w.PointOnCircleArc(c, p);
}

// Every point listed on a line or circle past the given ends lies on it as drawn; the image of the
// placed point is listed on an image circle and lies on its arc.
void ExpectImagesOnCopies(PlaneWindow& w, int lines, int circles, int placedImage, bool placedOnCircle) {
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

std::vector<Point2> InDisk(PlaneWindow& w) {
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
void ExpectInDiskAt(PlaneWindow& w, const std::vector<Point2>& made, int lastSame = engine::kLastPointLimit) {
  const std::vector<Point2> now = InDisk(w);
  ASSERT_EQ(now.size(), made.size());
  for (std::size_t i = 0; i < made.size() && static_cast<int>(i) <= lastSame; ++i)
    EXPECT_POINT2_NEAR(now[i], made[i], kSamePlace) << "point " << i;
}

// Duplicate, the attached copy, the inversion and Edit > Import > Attach of a segment, a circle
// and an arc, each with a point placed on it, and of a placed point alone, made in the disk or the
// half-plane: the images lie on the copies as drawn and as listed, and switched into the other
// model and back the figure is the same.
TEST_F(SimilarityCopies, EveryImagePointLiesOnTheCopyInEitherModelAndAcrossASwitch) {
  for (const bool halfPlane : {false, true}) {
    for (const Path path : {Path::kDuplicate, Path::kAttachCopy, Path::kInversion, Path::kImportAttach}) {
      for (const Source source : {Source::kSegment, Source::kCircle, Source::kArc, Source::kPlacedPoint}) {
        SCOPED_TRACE(std::string(NameOf(path)) + " of a " + NameOf(source) + " in the " +
                     (halfPlane ? "half-plane" : "disk"));
        PlaneWindow w(1);
        if (halfPlane) w.ToggleHalfPlane();
        const std::vector<int> anchors{PointAt(w, {-0.5L, -0.45L}), PointAt(w, {-0.2L, -0.5L}),
                                       PointAt(w, {-0.4L, -0.35L}), PointAt(w, {-0.25L, -0.4L})};
        // The copies are the objects past the source's (its line or circle 0, made in the window
        // unless it was attached from a source window).
        const bool curved = source == Source::kCircle || source == Source::kArc;
        const bool sourceHere = path != Path::kImportAttach;
        const int linesBefore = sourceHere && !curved ? 0 : -1;
        const int circlesBefore = sourceHere && curved ? 0 : -1;
        int image = -1;
        ASSERT_EQ(Copy(w, path, source, anchors, image), 0);
        EXPECT_NE(LastOfKind(w, KindOf(path)).flag & plane::kCopiesInStoredModel, 0);
        if (path == Path::kImportAttach && curved) {
          EXPECT_NE(LastOfKind(w, 95).flag & plane::kDrawsImageOfAttachedCircle, 0);
        }
        ASSERT_GE(image, 0);
        ASSERT_TRUE(w.tables().PointExists(image));
        // The image of a point placed on a circle or arc lies on the image circle, as does that of a
        // point placed on a segment the inversion carries onto an arc.
        const auto placedOnImageCircle = [&] {
          if (source == Source::kPlacedPoint) return false;
          return source != Source::kSegment || path == Path::kInversion;
        };
        ExpectImagesOnCopies(w, linesBefore, circlesBefore, image, placedOnImageCircle());
        const std::vector<Point2> made = InDisk(w);
        for (const Point2& p : made) EXPECT_LT(kernel::Dot2(p, p), 1);
        for (int round = 0; round < 2; ++round) {
          SCOPED_TRACE(round == 0 ? "switched" : "switched back");
          w.ToggleHalfPlane();
          // The copies of the circles of an attached figure make the centres they are drawn about
          // after its points.
          ExpectInDiskAt(w, made, path == Path::kImportAttach ? image : engine::kLastPointLimit);
          ExpectImagesOnCopies(w, linesBefore, circlesBefore, image, placedOnImageCircle());
        }
      }
    }
  }
}

// Every copy of a circle of an attached figure is, in the disk's coordinates, the circle about the
// image of its source's centre through the image of its first point, whichever model w shows.
void ExpectAttachedCirclesAreTheDisksImages(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  int copies = 0;
  for (const kernel::ConstructionRecord& step : w.history().steps) {
    if (step.kind != 95) continue;
    const int c = ++copies - 1;
    ASSERT_LE(c, t.last_circle);
    Point2 centre;
    Real radius = 0;
    ASSERT_TRUE(engine::DrawnCircleOf(t, w.model(), c, centre, radius)) << "circle " << c;
    const Point2 about = engine::DiskFromStored(w.model(), t.xy[step.operands[0]]);
    const Point2 through = engine::DiskFromStored(w.model(), t.xy[step.operands[1]]);
    for (const Real turn : {0.5L, 2.0L, 4.0L}) {
      const Point2 rim = engine::DiskFromStored(w.model(), centre + radius * Point2{std::cos(turn), std::sin(turn)});
      EXPECT_NEAR(kernel::Dist2(rim, about), kernel::Dist2(through, about), kOnTolerance) << "circle " << c;
    }
  }
}

// Edit > Import > Attach of a circle and of an arc, each with a point placed on it, in the
// half-plane: the copy is the disk's image of the source's circle, with the image of the placed
// point listed on it and lying on it as drawn, after a drag of a point it was attached to, Undo
// and Redo, and in a figure saved there and opened again, in either model; the fill of the
// source's circle fills the copy, and the tangent at the image of the placed point stands in
// either model.
TEST_F(SimilarityCopies, AnAttachedCircleInTheHalfPlaneStaysTheImageAcrossADragUndoRedoAndAFile) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  for (const Source source : {Source::kCircle, Source::kArc}) {
    SCOPED_TRACE(NameOf(source));
    PlaneWindow w(1);
    w.ToggleHalfPlane();
    PointAt(w, {-0.4L, -0.35L});
    const int b = PointAt(w, {-0.25L, -0.4L});
    int image = -1;
    ASSERT_EQ(ImportAttach(w, source, "AB", image, true), 0);
    const engine::FigureTables& t = w.tables();
    // The fill of the source's circle fills its copy.
    ASSERT_EQ(w.fills.size(), 1u);
    EXPECT_EQ(w.fills[0].mode, kernel::kFillInsideCircle);
    EXPECT_EQ(w.fills[0].circle, 0);
    const auto expectImages = [&](const char* when) {
      SCOPED_TRACE(when);
      ExpectAttachedCirclesAreTheDisksImages(w);
      ExpectImagesOnCopies(w, -1, -1, image, true);
    };
    expectImages("made");
    plane_test::DragPoint(w, b, engine_test::InModel(w.model(), {-0.2L, -0.3L}));
    ASSERT_NE(engine::DiskFromStored(w.model(), t.xy[b]).y, static_cast<Real>(-0.4L));
    expectImages("dragged");
    const int circles = t.last_circle;
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_LT(t.last_circle, circles);
    ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
    ASSERT_EQ(t.last_circle, circles);
    expectImages("redone");
    // The tangent at the image of the placed point stands in either model.
    ASSERT_EQ(w.Step(136, {t.circles[0].centre, image, 0}), 0);
    const int tangent = t.last_line;
    for (const char* shown : {"disk", "half-plane"}) {
      SCOPED_TRACE(shown);
      w.ToggleHalfPlane();
      ASSERT_EQ(t.last_line, tangent);
      EXPECT_TRUE(t.lines[tangent].exists);
      EXPECT_TRUE(t.PointExists(t.lines[tangent].points.entries[1]));
      expectImages("switched");
    }
    const std::string path = (folder_ / "attached.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    for (const char* shown : {"opened", "switched", "switched back"}) {
      SCOPED_TRACE(shown);
      if (shown[0] == 's') opened.ToggleHalfPlane();
      ExpectAttachedCirclesAreTheDisksImages(opened);
      ExpectImagesOnCopies(opened, -1, -1, image, true);
    }
  }
}

// z times w and z over w, as complex numbers.
Point2 Times(const Point2& z, const Point2& w) {
  return {z.x * w.x - z.y * w.y, z.x * w.y + z.y * w.x};
}
Point2 Over(const Point2& z, const Point2& w) {
  const Real d = w.x * w.x + w.y * w.y;
  return {(z.x * w.x + z.y * w.y) / d, (z.y * w.x - z.x * w.y) / d};
}

// A window showing the half-plane with A(0, 1), B(0, 2), C(1, 1) and D(2, 1): their indices.
std::array<int, 4> FourPointsInTheHalfPlane(PlaneWindow& w) {
  w.ToggleHalfPlane();
  return {w.FreePoint(0, 1), w.FreePoint(0, 2), w.FreePoint(1, 1), w.FreePoint(2, 1)};
}

// Units > Polygon > Attach > Figure in the half-plane: the copy is the one the disk makes, and the
// same after a switch; a copy whose image would leave the plane is refused with nothing drawn.
TEST_F(SimilarityCopies, AnAttachedCopyInTheHalfPlaneIsTheDisksCopy) {
  PlaneWindow w(1);
  const auto [a, b, c, d] = FourPointsInTheHalfPlane(w);
  const int e = w.FreePoint(1.2L, 1.3L);
  ASSERT_EQ(w.SegmentsLinesRays(111, "ABCDA"), 0);
  const engine::FigureTables& t = w.tables();
  const int points = t.last_point;
  const int lines = t.last_line;
  // In the disk D' lies outside the unit circle: (z - i) / (1 - iz) puts A, B, C, D at 0, i/3,
  // (2 + i)/5 and (1 + i)/2, and the copy of D at 1 + i/2.
  EXPECT_EQ(w.Step(155, {a, b, c, d, 0}, {"ABCD"}), engine::kMsgOutOfBounds);
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.last_line, lines);
  // Onto CE: the similarity of the disk carrying A to C and B to E.
  ASSERT_EQ(w.Step(155, {a, b, c, e, 0}, {"ABCD"}), 0);
  const auto disk = [&](int i) { return engine::DiskFromStored(w.model(), t.xy[i]); };
  const Point2 ratio = Over(disk(e) - disk(c), disk(b) - disk(a));
  for (const int i : {a, b, c, d}) {
    const int image = w.transformImages.image_of[i];
    ASSERT_GE(image, 0);
    EXPECT_GT(t.xy[image].y, 0);
    EXPECT_POINT2_NEAR(disk(image), disk(c) + Times(ratio, disk(i) - disk(a)), kSamePlace);
  }
  const std::vector<Point2> made = InDisk(w);
  w.ToggleHalfPlane();
  const std::vector<Point2> now = InDisk(w);
  ASSERT_EQ(now.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_POINT2_NEAR(now[i], made[i], kSamePlace);
}

// The circle about C through D inverted in the circle about A through B in the half-plane: the
// inversion of the disk's coordinates, whichever model is shown, so its images are the same
// points after a switch into the disk and back and after the figure is saved and opened again (the
// circle passes through A, so its image is no circle of the plane, and its slot stays empty); a
// point whose image would leave the plane is refused, with nothing drawn.
TEST_F(SimilarityCopies, AnInversionInTheHalfPlaneIsTheDisksAndStaysSoAcrossASwitchAndAFile) {
  PlaneWindow w(1);
  const auto [a, b, c, d] = FourPointsInTheHalfPlane(w);
  ASSERT_EQ(w.Step(91, {c, d, kNone, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(148, {a, b}, {"", "CD"}), 0);
  EXPECT_NE(w.history().steps.back().flag & plane::kCopiesInStoredModel, 0);
  const engine::FigureTables& t = w.tables();
  const auto disk = [&](int i) { return engine::DiskFromStored(w.model(), t.xy[i]); };
  // (z - i) / (1 - iz) puts A, B, C, D at 0, i/3, (2 + i)/5 and (1 + i)/2: inverted in the circle
  // of radius 1/3 about 0, C and D go to (2 + i)/9 and (1 + i)/9.
  EXPECT_POINT2_NEAR(disk(w.transformImages.image_of[c]), Point2(2.0L / 9, 1.0L / 9), kSamePlace);
  EXPECT_POINT2_NEAR(disk(w.transformImages.image_of[d]), Point2(1.0L / 9, 1.0L / 9), kSamePlace);
  // The image circle keeps its slot, empty while it is no circle of the plane.
  ASSERT_EQ(t.last_circle, 1);
  EXPECT_EQ(t.circles[1].exists, 0);
  const std::vector<Point2> made = InDisk(w);
  for (const char* shown : {"disk", "half-plane"}) {
    SCOPED_TRACE(shown);
    w.ToggleHalfPlane();
    ExpectInDiskAt(w, made);
  }
  const std::string path = (folder_ / "inverted.kvh").string();
  ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
  PlaneWindow opened(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
  ExpectInDiskAt(opened, made);
  // A point next to A goes far outside the disk.
  const int e = w.FreePoint(0.01L, 1.02L);
  const int points = t.last_point;
  const int circles = t.last_circle;
  std::string name;
  t.AppendPointName(name, e);
  EXPECT_EQ(w.Step(148, {a, b}, {"", name}), engine::kMsgOutOfBounds);
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.last_circle, circles);
}

// Edit > Import > Attach in the half-plane carries the source's figure by the similarity of the
// disk's coordinates; one whose image would leave the plane is refused before anything is made.
TEST_F(SimilarityCopies, AnImportedAttachmentLeavingThePlaneIsRefused) {
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    PlaneWindow target(1);
    if (halfPlane) target.ToggleHalfPlane();
    PointAt(target, {0, 0});
    PointAt(target, {0, 1.0L / 3});
    plane_test::LinkedWindow source(target.OpenSourceWindow());
    ASSERT_NE(source, nullptr);
    plane_test::FreePointIn(*source, 0, 0);
    plane_test::FreePointIn(*source, 1, 0);
    plane_test::FreePointIn(*source, 3.5L, 0);
    const std::size_t steps = target.history().steps.size();
    platform::ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "AB"}, {212, "AB"}}, platform::IDOK);
    // The third point goes to 3.5 i / 3 of the disk.
    EXPECT_EQ(source->AttachImport(false), engine::kMsgOutOfBounds);
    EXPECT_EQ(target.history().steps.size(), steps);
    EXPECT_EQ(target.tables().last_point, 1);
  }
}

// A point on a circle and a point on the arc at right angles to it keep their places when the
// window switches to the half-plane and back.
TEST_F(SimilarityCopies, PointsOnAnArcOfTheDrawingKeepTheirPlacesAcrossASwitch) {
  PlaneWindow w(1);
  const int a = w.FreePoint(0.3L, 0);
  const int b = w.FreePoint(0.3L, 0.4L);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int circle = w.tables().last_circle;
  const int u = w.FreePoint(0.25L, 0.1L);
  const int v = w.FreePoint(0.4L, -0.1L);
  ASSERT_EQ(w.Step(118, {circle, u, v}), 0);
  const int arc = w.tables().last_circle;
  const kernel::CircleRecord made = w.tables().circles[arc];
  w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
  ASSERT_EQ(w.Step(202, {made.centre, made.points[0], arc}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0.2L;
  ASSERT_EQ(w.Step(202, {a, b, circle}), 0);
  const std::vector<Point2> before = InDisk(w);
  for (const char* shown : {"half-plane", "disk"}) {
    SCOPED_TRACE(shown);
    w.ToggleHalfPlane();
    const std::vector<Point2> now = InDisk(w);
    ASSERT_EQ(now.size(), before.size());
    // The arc's own centre is the Euclidean centre it is drawn about in the model shown.
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (static_cast<int>(i) != made.centre) {
        EXPECT_POINT2_NEAR(now[i], before[i], kSamePlace) << "point " << i;
      }
    }
    const int onArc = w.tables().last_point - 1;
    EXPECT_TRUE(OnCircle(w, arc, w.tables().xy[onArc]));
  }
  // Back in the disk to the bit.
  for (int i = 0; i <= w.tables().last_point; ++i) EXPECT_EQ(w.tables().xy[i], before[static_cast<std::size_t>(i)]);
}

// A duplicate saved without the revision word (a circle and a segment, a point placed on each)
// opens as it was saved and stays so when the figure is made again: its copy of the circle goes
// about the image of the centre, as the step was made.
TEST_F(SimilarityCopies, AnUnrevisedDuplicateOpensAsSaved) {
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(
                w, test_support::SourceRoot() + "/tests/plane/data/previous/disk-duplicate.kvh"),
            0);
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(w.history().steps.back().kind, 90);
  EXPECT_EQ(w.history().steps.back().flag & plane::kCopiesInStoredModel, 0);
  const int points = t.last_point;
  const int lines = t.last_line;
  const int circles = t.last_circle;
  const std::vector<Point2> opened(t.xy.begin(), t.xy.begin() + points + 1);
  ASSERT_EQ(circles, 1);
  // The copy of the circle about A is about A', the first image.
  EXPECT_EQ(t.circles[1].centre, 4);
  w.ReplayConstruction(true);
  EXPECT_EQ(t.last_point, points);
  EXPECT_EQ(t.last_line, lines);
  EXPECT_EQ(t.last_circle, circles);
  EXPECT_EQ(t.circles[1].centre, 4);
  for (int i = 0; i <= points; ++i)
    EXPECT_POINT2_NEAR(t.xy[i], opened[static_cast<std::size_t>(i)], kSamePlace);
}

// An inversion and an Edit > Import > Attach saved before steps kept the disk's coordinates (with no
// mark, and with the marks of copying through chosen points and of listing placed points), in the
// disk and in the half-plane: the file opens as it was saved, and shown in the half-plane the step
// makes its images as it did when saved, in the half-plane's coordinates.
struct EarlierStep {
  const char* file;
  int kind;
  bool listsOnCopies;  // an attachment whose copies list the source's placed points
};

// The images of an earlier step in the coordinates of the model w shows. The inversion of C (2) and
// D (3) in the circle about A (0) through B (1) was made in the half-plane, where C lies on that
// circle and is its own image: the step recorded one new point, which the disk makes C' and the
// half-plane D'. The attachment: the source's C and D (2 and 3 in the target) by the similarity
// carrying the source's A and B onto the target's A and B.
std::vector<std::pair<int, Point2>> ImagesByTheEarlierRule(PlaneWindow& w, int kind) {
  const engine::FigureTables& t = w.tables();
  const Point2 a = t.xy[0];
  const Point2 b = t.xy[1];
  if (kind == 148) {
    const Point2 p = t.xy[w.model().HalfPlane ? 3 : 2];
    const Real power = kernel::Dot2(b - a, b - a);
    return {{4, a + (power / kernel::Dot2(p - a, p - a)) * (p - a)}};
  }
  // The source's points C, D: on the circle about (0, 0) through (1, 0) at share 0.3, and (-1, -1).
  const Real turn = static_cast<Real>(0.6L) * std::acos(static_cast<Real>(-1));
  return {{2, a + Times(b - a, {std::cos(turn), std::sin(turn)})}, {3, a + Times(b - a, {-1, -1})}};
}

TEST_F(SimilarityCopies, AnUnrevisedInversionOrImportedAttachmentOpensAsSaved) {
  const EarlierStep files[] = {
      {"halfplane-invert-circle-unmarked.kvh", 148, false},
      {"disk-import-attach-unmarked.kvh", 157, false},
      {"halfplane-import-attach-unmarked.kvh", 157, false},
      {"halfplane-invert-circle-copying-chosen-points.kvh", 148, false},
      {"disk-import-attach-listing-placed-points.kvh", 157, true},
      {"halfplane-import-attach-listing-placed-points.kvh", 157, true},
  };
  for (const EarlierStep& f : files) {
    SCOPED_TRACE(f.file);
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/" + f.file), 0);
    const engine::FigureTables& t = w.tables();
    EXPECT_EQ(LastOfKind(w, f.kind).kind, f.kind);
    EXPECT_EQ(LastOfKind(w, f.kind).flag & plane::kCopiesInStoredModel, 0);
    const int points = t.last_point;
    const std::vector<Point2> opened(t.xy.begin(), t.xy.begin() + points + 1);
    w.ReplayConstruction(true);
    ASSERT_EQ(t.last_point, points);
    for (int i = 0; i <= points; ++i) EXPECT_POINT2_NEAR(t.xy[i], opened[static_cast<std::size_t>(i)], kSamePlace);
    // Saved from the disk, where the earlier rule and the rule of now agree.
    for (const auto& [p, at] : ImagesByTheEarlierRule(w, f.kind)) EXPECT_POINT2_NEAR(t.xy[p], at, kSamePlace);
    // In the half-plane, in its coordinates, as the step was saved making them there.
    w.ToggleHalfPlane();
    ASSERT_EQ(t.last_point, points);
    for (const auto& [p, at] : ImagesByTheEarlierRule(w, f.kind)) EXPECT_POINT2_NEAR(t.xy[p], at, kSamePlace);
    if (f.kind == 157) {
      // The copy of the circle about A' lists C' in both models where the saved step listed it.
      ASSERT_GE(t.last_circle, 0);
      EXPECT_EQ(kernel::CirclePointFind(t.circles[0], 2) > 0, f.listsOnCopies);
    }
    w.ToggleHalfPlane();
    for (int i = 0; i <= points; ++i) EXPECT_POINT2_NEAR(t.xy[i], opened[static_cast<std::size_t>(i)], kSamePlace);
  }
}

// A figure as the program that saved it dumped it: each point (whether it exists, where), each
// circle (whether it exists, its centre, arc angle and list), each line (its list).
struct DumpedFigure {
  struct DumpedPoint {
    bool exists;
    Point2 at;
  };
  struct DumpedCurve {
    bool exists;
    int centre;
    Real angle;
    std::vector<int> listed;
  };
  std::vector<DumpedPoint> points;
  std::vector<DumpedCurve> circles;
  std::vector<DumpedCurve> lines;
};

DumpedFigure ReadDump(const std::string& path) {
  DumpedFigure dump;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);  // the title and the last indices
  while (std::getline(in, line)) {
    std::istringstream words(line);
    char what = 0;
    int index = 0;
    int exists = 0;
    words >> what >> index >> exists;
    if (what == 'p') {
      long double x = 0;
      long double y = 0;
      words >> x >> y;
      dump.points.push_back({exists != 0, {static_cast<Real>(x), static_cast<Real>(y)}});
      continue;
    }
    DumpedFigure::DumpedCurve curve{exists != 0, -1, 0, {}};
    if (what == 'c') {
      long double angle = 0;
      words >> curve.centre >> angle;
      curve.angle = static_cast<Real>(angle);
    }
    int count = 0;
    words >> count;
    curve.listed.resize(static_cast<std::size_t>(count));
    for (int& p : curve.listed) words >> p;
    (what == 'c' ? dump.circles : dump.lines).push_back(curve);
  }
  return dump;
}

// Every point, circle and line of w as the dump has it (the places within rounding).
void ExpectAsDumped(PlaneWindow& w, const DumpedFigure& dump) {
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(t.last_point + 1, static_cast<int>(dump.points.size()));
  ASSERT_EQ(t.last_circle + 1, static_cast<int>(dump.circles.size()));
  ASSERT_EQ(t.last_line + 1, static_cast<int>(dump.lines.size()));
  for (int i = 0; i <= t.last_point; ++i) {
    ASSERT_EQ(t.exists[i] != 0, dump.points[i].exists) << "point " << i;
    EXPECT_POINT2_NEAR(t.xy[i], dump.points[i].at, kSamePlace) << "point " << i;
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    const kernel::CircleRecord& circle = t.circles[c];
    EXPECT_EQ(circle.exists != 0, dump.circles[c].exists) << "circle " << c;
    EXPECT_EQ(circle.centre, dump.circles[c].centre) << "circle " << c;
    EXPECT_NEAR(circle.arc_angle, dump.circles[c].angle, kSamePlace) << "circle " << c;
    EXPECT_EQ(std::vector<int>(circle.points.begin(), circle.points.begin() + circle.count), dump.circles[c].listed)
        << "circle " << c;
  }
  for (int l = 0; l <= t.last_line; ++l) {
    const kernel::IndexList& list = t.lines[l].points;
    EXPECT_EQ(std::vector<int>(list.entries.begin(), list.entries.begin() + list.count), dump.lines[l].listed)
        << "line " << l;
  }
}

// Edit > Import > Attach of a circle, an arc and a segment with points placed on them, saved
// without the revision word before the copies of circles were the images in the half-plane, in the
// disk and in the half-plane: the file opens as it was saved (in the disk), made again and switched
// into the half-plane and back it stays as saved, each copy about the image of its centre
// and, in the half-plane, listing only the images on it as drawn.
TEST_F(SimilarityCopies, AnUnrevisedImportedAttachmentOpensAsSaved) {
  for (const char* file : {"disk-import-attach-circle-about-image-of-centre.kvh", "halfplane-import-attach-circle-about-image-of-centre.kvh"}) {
    SCOPED_TRACE(file);
    const std::string path = test_support::SourceRoot() + "/tests/plane/data/previous/" + file;
    const DumpedFigure opened = ReadDump(path + ".opened");
    const DumpedFigure switched = ReadDump(path + ".switched");
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, path), 0);
    for (const kernel::ConstructionRecord& step : w.history().steps) {
      if (step.kind != 95) continue;
      EXPECT_NE(step.flag & plane::kCopiesInStoredModel, 0);
      EXPECT_EQ(step.flag & plane::kDrawsImageOfAttachedCircle, 0);
    }
    ExpectAsDumped(w, opened);
    w.ReplayConstruction(true);
    ExpectAsDumped(w, opened);
    w.ToggleHalfPlane();
    ExpectAsDumped(w, switched);
    w.ToggleHalfPlane();
    ExpectAsDumped(w, opened);
  }
}

// The copying paths of a table, each of a source with a point placed on it (a circle, an arc, a
// segment) or of that point alone, in the plane, the disk and the half-plane, through the phases a
// figure goes through: made, a source point dragged, Undo and Redo, a switch of model and back, and
// the figure saved and opened. At every phase every point listed on a copy lies on it as drawn; an
// attached copy and a rotation keep each image at the true image of its source, a duplicate keeps
// its images where they were (the copy run again stays where it was, whole: its circle too).
enum class CopyPath { kDuplicateTurned, kAttachCopy, kRotate, kRotateAndDilate };

const char* NameOf(CopyPath p) {
  constexpr const char* kNames[] = {"turned duplicate", "attached copy", "rotation", "rotation with dilation"};
  return kNames[static_cast<int>(p)];
}

// The copy by the path of the objects named; anchors are A, B, C, D of the attached copy, A the
// centre of the rotation.
int CopyBy(PlaneWindow& w, CopyPath path, const std::vector<int>& anchors, const std::string& objects) {
  switch (path) {
    case CopyPath::kDuplicateTurned: return plane_test::DuplicateStep(w, objects, "0.5", true);
    case CopyPath::kAttachCopy:
      return w.Step(155, {anchors[0], anchors[1], anchors[2], anchors[3], kNone}, {objects});
    case CopyPath::kRotate: return w.Step(146, {anchors[0]}, {"30", "1", objects});
    case CopyPath::kRotateAndDilate: return w.Step(146, {anchors[0]}, {"30", "0.5", objects});
  }
  return -1;
}

// Where the path carries point p of the window now (in the coordinates shown).
Point2 TrueImage(PlaneWindow& w, CopyPath path, const std::vector<int>& anchors, const Point2& p) {
  const engine::FigureTables& t = w.tables();
  const auto disk = [&](const Point2& q) { return engine::DiskFromStored(w.model(), q); };
  if (path == CopyPath::kAttachCopy) {
    const kernel::Similarity2 s = kernel::SimilarityCarrying(disk(t.xy[anchors[0]]), disk(t.xy[anchors[2]]),
                                                             disk(t.xy[anchors[1]]), disk(t.xy[anchors[3]]), 0);
    return engine::StoredFromDisk(w.model(), s(disk(p)));
  }
  const Real factor = path == CopyPath::kRotate ? 1 : static_cast<Real>(0.5L);
  const Real angle = 30 * std::acos(static_cast<Real>(-1)) / 180;
  const Point2& centre = t.xy[anchors[0]];
  if (w.model().Hyperbolic) return engine::RotateDilatePoint(w.model(), centre, p, angle, factor);
  Point2 d = factor * (p - centre);
  kernel::Rotate2(d, angle);
  return centre + d;
}

TEST_F(SimilarityCopies, EveryCopyStaysWholeAndTrueThroughADragUndoRedoASwitchAndAFile) {
  constexpr int kCmdUndo = 98;
  constexpr int kCmdRedo = 94;
  const std::vector<std::pair<int, const char*>> windows{{0, "plane"}, {1, "disk"}, {2, "half-plane"}};
  for (const auto& [window, windowName] : windows) {
    for (const CopyPath path :
         {CopyPath::kDuplicateTurned, CopyPath::kAttachCopy, CopyPath::kRotate, CopyPath::kRotateAndDilate}) {
      for (const Source source : {Source::kCircle, Source::kArc, Source::kSegment, Source::kPlacedPoint}) {
        SCOPED_TRACE(std::string(NameOf(path)) + " of a " + NameOf(source) + " in the " + windowName);
        // The duplicate's random places alike whichever tests ran before.
        kernel::SeedRandom(1);
        PlaneWindow w(window == 0 ? 0 : 1);
        if (window == 2) w.ToggleHalfPlane();
        const std::vector<int> anchors{PointAt(w, {-0.5L, -0.45L}), PointAt(w, {-0.2L, -0.5L}),
                                       PointAt(w, {-0.4L, -0.35L}), PointAt(w, {-0.25L, -0.4L})};
        const int firstSourcePoint = w.tables().last_point + 1;
        int placed = -1;
        const std::string objects = MakeSource(w, source, placed);
        const int lines = w.tables().last_line;
        const int circles = w.tables().last_circle;
        const int pointsBefore = w.tables().last_point;
        ASSERT_EQ(CopyBy(w, path, anchors, objects), 0);
        const std::vector<int> imageOf = w.transformImages.image_of;
        const int placedImage = imageOf[placed];
        ASSERT_GE(placedImage, 0);
        // A turn with a change of scale is no motion of a hyperbolic window: the image of the placed
        // point does not lie on the circle drawn about the image of the centre, which does not
        // list it.
        const bool onCircle = (source == Source::kCircle || source == Source::kArc) &&
                              !(path == CopyPath::kRotateAndDilate && window != 0);
        // The points the copy made, where they were made.
        std::vector<Point2> made;
        for (int i = pointsBefore + 1; i <= w.tables().last_point; ++i) made.push_back(w.tables().xy[i]);
        const auto expectCopy = [&](PlaneWindow& v, const char* phase) {
          SCOPED_TRACE(phase);
          ExpectImagesOnCopies(v, lines, circles, placedImage, onCircle);
          const engine::FigureTables& t = v.tables();
          for (int i = 0; i <= pointsBefore; ++i) {
            const int image = imageOf[i];
            if (image < 0 || !t.PointExists(i)) continue;
            ASSERT_TRUE(t.PointExists(image)) << "the image of point " << i;
            if (path == CopyPath::kDuplicateTurned) {
              EXPECT_POINT2_NEAR(engine::DiskFromStored(v.model(), t.xy[image]),
                                 engine::DiskFromStored(w.model(), made[image - pointsBefore - 1]), kSamePlace)
                  << "the image of point " << i << " left its place";
            } else {
              EXPECT_POINT2_NEAR(t.xy[image], TrueImage(v, path, anchors, t.xy[i]), kSamePlace)
                  << "the image of point " << i;
            }
          }
        };
        expectCopy(w, "made");
        // A point of the source dragged (the second it was made from).
        const int dragged = firstSourcePoint + 1;
        const Point2 from = engine::DiskFromStored(w.model(), w.tables().xy[dragged]);
        plane_test::DragPoint(w, dragged, engine_test::InModel(w.model(), from + Point2{0.03L, 0.02L}));
        ASSERT_GT(kernel::Dist2(engine::DiskFromStored(w.model(), w.tables().xy[dragged]), from), 0.01L);
        expectCopy(w, "dragged");
        ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
        ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
        expectCopy(w, "undone and redone");
        if (window != 0) {
          w.ToggleHalfPlane();
          ExpectImagesOnCopies(w, lines, circles, placedImage, onCircle);
          w.ToggleHalfPlane();
          expectCopy(w, "switched and back");
        }
        const std::string file = (folder_ / "copy.kvh").string();
        ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
        PlaneWindow opened(window == 0 ? 0 : 1);
        ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
        expectCopy(opened, "opened");
        const Point2 at = engine::DiskFromStored(opened.model(), opened.tables().xy[dragged]);
        plane_test::DragPoint(opened, dragged, engine_test::InModel(opened.model(), at + Point2{-0.02L, 0.03L}));
        expectCopy(opened, "opened and dragged");
      }
    }
  }
}

// In the disk and the half-plane, the circle (or an arc of 100 degrees) about A(0, 0) through
// B(0.15, 0) duplicated at two and a half times its size, turned; then B dragged to (0.45, 0). The
// source circle would now not fit in the disk at that size, but the duplicate stays where it was
// made, drawn from its sources as they were copied: it stays whole, its points and its circle, every
// listed point on its rim, also once saved and opened again.
TEST_F(SimilarityCopies, ADuplicateStaysWholeWhenItsSourceGrowsPastWhatTheDiskHolds) {
  for (const bool halfPlane : {false, true}) {
    for (const bool arc : {false, true}) {
      SCOPED_TRACE(std::string(halfPlane ? "half-plane, " : "disk, ") + (arc ? "arc" : "circle"));
      kernel::SeedRandom(1);
      PlaneWindow w(1);
      if (halfPlane) w.ToggleHalfPlane();
      const int a = PointAt(w, {0, 0});
      const int b = PointAt(w, {0.15L, 0});
      if (arc) {
        ASSERT_EQ(w.Step(94, {a, b, kNone, 0, 0, 0}, {"100"}), 0);
      } else {
        ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
      }
      const int sources = w.tables().last_point;
      std::string objects;
      for (int i = 0; i <= sources; ++i) w.tables().AppendPointName(objects, i);
      ASSERT_EQ(plane_test::DuplicateStep(w, objects, "2.5", true), 0);
      const engine::FigureTables& t = w.tables();
      ASSERT_EQ(t.last_circle, 1);
      const int made = t.last_point;
      std::vector<Point2> places;
      for (int i = sources + 1; i <= made; ++i) places.push_back(engine::DiskFromStored(w.model(), t.xy[i]));
      const auto expectWhole = [&](PlaneWindow& v, const char* phase) {
        SCOPED_TRACE(phase);
        const engine::FigureTables& u = v.tables();
        ASSERT_EQ(u.last_point, made);
        ASSERT_EQ(u.last_circle, 1);
        EXPECT_TRUE(u.circles[1].exists) << "the copy of the circle is gone";
        for (int i = sources + 1; i <= made; ++i) {
          ASSERT_TRUE(u.PointExists(i)) << "point " << i << " of the copy is gone";
          EXPECT_POINT2_NEAR(engine::DiskFromStored(v.model(), u.xy[i]), places[i - sources - 1], kSamePlace)
              << "point " << i << " of the copy left its place";
        }
        ExpectImagesOnCopies(v, -1, 0, -1, false);
      };
      plane_test::DragPoint(w, b, engine_test::InModel(w.model(), {0.45L, 0}));
      ASSERT_NEAR(engine::DiskFromStored(w.model(), t.xy[b]).x, 0.45L, 0.01L);
      expectWhole(w, "dragged");
      const std::string file = (folder_ / "grown.kvh").string();
      ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
      PlaneWindow opened(1);
      ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
      expectWhole(opened, "opened");
    }
  }
}

// What a motion of the hyperbolic plane keeps of the points from `first` on and of the circles
// past `circles`: the distance between every two of the points, each circle's radius and turn.
struct Shape {
  std::vector<Real> apart;
  std::vector<Real> radii;
  std::vector<Real> turns;
};

Shape ShapeFrom(const PlaneWindow& w, int first, int circles, int last = -1, int lastCircle = -1) {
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

void ExpectSameShape(const Shape& was, const Shape& now) {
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
std::vector<std::string> CentreVertex(PlaneWindow& w, int vertex, int turned = -1) {
  std::string names;
  w.tables().AppendPointName(names, vertex);
  if (turned >= 0) w.tables().AppendPointName(names, turned);
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, names}}, platform::IDOK);
  script.AnswerMessage(platform::IDOK);
  EXPECT_TRUE(w.DispatchCommand(759));
  return script.Messages();
}

// A circle (or an arc of 100 degrees) with a point placed on it, duplicated at half its size and
// turned: every motion of the copy or of the whole figure carries the copy's circle with its
// points, the copy keeping its shape and every listed point on it. Edit > Center vertex on a point
// of the source; on a point of the copy, turning the next onto the axis; twice, across a save and
// open; while the copy is undone, then redone; in the half-plane, centred in the disk and shown
// back; a drag of the copy, in both models.
TEST_F(SimilarityCopies, ADuplicatedCircleGoesWithEveryMotionOfItsCopy) {
  enum class Motion { kCentreOnSource, kCentreOnCopyTurned, kCentreTwiceAcrossAFile, kCentreWhileUndone, kDragOfTheCopy };
  const char* const kMotionNames[] = {"centred on the source", "centred on the copy, turned",
                                      "centred twice across a file", "centred while the copy is undone",
                                      "the copy dragged"};
  for (const bool halfPlane : {false, true}) {
    for (const Source source : {Source::kCircle, Source::kArc}) {
      for (const Motion motion : {Motion::kCentreOnSource, Motion::kCentreOnCopyTurned, Motion::kCentreTwiceAcrossAFile,
                                  Motion::kCentreWhileUndone, Motion::kDragOfTheCopy}) {
        if (halfPlane && motion != Motion::kCentreOnSource && motion != Motion::kDragOfTheCopy) continue;
        SCOPED_TRACE(std::string(halfPlane ? "half-plane, " : "disk, ") + NameOf(source) + ", " +
                     kMotionNames[static_cast<int>(motion)]);
        kernel::SeedRandom(1);
        PlaneWindow w(1);
        if (halfPlane) w.ToggleHalfPlane();
        int placed = -1;
        const std::string objects = MakeSource(w, source, placed);
        const int sources = w.tables().last_point;
        const int circles = w.tables().last_circle;
        ASSERT_EQ(plane_test::DuplicateStep(w, objects, "0.5", true), 0);
        const int placedImage = w.transformImages.image_of[placed];
        const int first = sources + 1;
        const Shape made = ShapeFrom(w, first, circles);
        const auto inDisk = [](const PlaneWindow& v, int p) { return engine::DiskFromStored(v.model(), v.tables().xy[p]); };
        PlaneWindow opened(1);
        PlaneWindow* moved = &w;
        switch (motion) {
          case Motion::kCentreOnSource:
            if (halfPlane) w.ToggleHalfPlane();
            EXPECT_EQ(CentreVertex(w, 0), std::vector<std::string>{});
            EXPECT_POINT2_NEAR(inDisk(w, 0), Point2{}, kSamePlace);
            if (halfPlane) w.ToggleHalfPlane();
            break;
          case Motion::kCentreOnCopyTurned:
            EXPECT_EQ(CentreVertex(w, first, first + 1), std::vector<std::string>{});
            EXPECT_POINT2_NEAR(inDisk(w, first), Point2{}, kSamePlace);
            EXPECT_NEAR(inDisk(w, first + 1).y, 0, kSamePlace);
            break;
          case Motion::kCentreTwiceAcrossAFile: {
            EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
            const std::string file = (folder_ / "centred.kvh").string();
            ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
            ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
            ExpectSameShape(made, ShapeFrom(opened, first, circles));
            EXPECT_EQ(CentreVertex(opened, first + 1), std::vector<std::string>{});
            EXPECT_POINT2_NEAR(inDisk(opened, first + 1), Point2{}, kSamePlace);
            moved = &opened;
            break;
          }
          case Motion::kCentreWhileUndone:
            ASSERT_EQ(w.UndoRedo(0, true), 1);
            EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
            ASSERT_EQ(w.UndoRedo(-1, true), 1);
            EXPECT_POINT2_NEAR(inDisk(w, 1), Point2{}, kSamePlace);
            break;
          case Motion::kDragOfTheCopy: {
            const Point2 from = inDisk(w, first);
            plane_test::DragPoint(w, first, engine_test::InModel(w.model(), from + Point2{-0.2L, 0.1L}));
            ASSERT_GT(kernel::Dist2(inDisk(w, first), from), 0.1L);
            break;
          }
        }
        ExpectSameShape(made, ShapeFrom(*moved, first, circles));
        ExpectImagesOnCopies(*moved, -1, circles, placedImage, true);
        moved->fileMsg.modified = 0;
        w.fileMsg.modified = 0;
      }
    }
  }
}

// A duplicate keeps in its step the map it copies by as the motions of the whole figure carried it:
// after Edit > Center vertex it is the motion after the similarity it was made by after the motion
// taken back; a switch of model there and back leaves it to the bit; Center vertex while the copy
// is undone carries it as well, and Redo brings it back so; a file keeps it to the bit. Made in
// either model (centred in the disk).
TEST_F(SimilarityCopies, ADuplicateKeepsItsMapAsTheMotionsCarriedIt) {
  const auto inDisk = [](const PlaneWindow& v, int p) { return engine::DiskFromStored(v.model(), v.tables().xy[p]); };
  // The motion Center vertex makes: the one without a turn that takes a to the disk's centre.
  const auto taking = [](Point2 a) {
    return [a](Point2 z) {
      engine::DiskTranslate(a, {0, 0}, {std::span<Point2>(&z, 1), {}, 0, 0});
      return z;
    };
  };
  const auto back = [](Point2 a) {
    return [a](Point2 z) {
      engine::DiskTranslate({0, 0}, a, {std::span<Point2>(&z, 1), {}, 0, 0});
      return z;
    };
  };
  const Point2 samples[] = {{0, 0}, {0.4L, -0.1L}, {-0.3L, 0.55L}};
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    kernel::SeedRandom(1);
    PlaneWindow w(1);
    if (halfPlane) w.ToggleHalfPlane();
    int placed = -1;
    const std::string objects = MakeSource(w, Source::kCircle, placed);
    ASSERT_EQ(plane_test::DuplicateStep(w, objects, "0.5", true), 0);
    ASSERT_TRUE(engine::HoldsCopyMotion(LastOfKind(w, 90)));
    const kernel::MovedSimilarity2 made = engine::ReadCopyMotion(LastOfKind(w, 90));
    EXPECT_EQ(made.centre, Point2{});
    const auto centre = [&](int vertex) {
      if (halfPlane) w.ToggleHalfPlane();
      EXPECT_EQ(CentreVertex(w, vertex), std::vector<std::string>{});
      if (halfPlane) w.ToggleHalfPlane();
    };
    const Point2 a = inDisk(w, 0);
    centre(0);
    const Point2 b = inDisk(w, 1);
    const auto expectCarried = [&](const kernel::ConstructionRecord& step, bool twice) {
      const kernel::MovedSimilarity2 kept = engine::ReadCopyMotion(step);
      for (const Point2& z : samples) {
        Point2 expected = back(a)(twice ? back(b)(z) : z);
        expected = taking(a)(made.similarity(expected));
        if (twice) expected = taking(b)(expected);
        EXPECT_LT(kernel::Dist2(kernel::ApplyMovedSimilarity(kept, z), expected), kSamePlace);
      }
    };
    expectCarried(LastOfKind(w, 90), false);
    const std::array<Real, 6> centred = LastOfKind(w, 90).parameters;
    w.ToggleHalfPlane();
    w.ToggleHalfPlane();
    EXPECT_EQ(LastOfKind(w, 90).parameters, centred);
    ASSERT_EQ(w.UndoRedo(0, true), 1);
    ASSERT_EQ(w.history().redo.size(), 1u);
    centre(1);
    expectCarried(w.history().redo.back().step, true);
    ASSERT_EQ(w.UndoRedo(-1, true), 1);
    expectCarried(LastOfKind(w, 90), true);
    const std::string file = (folder_ / "centred.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    EXPECT_EQ(LastOfKind(opened, 90).parameters, LastOfKind(w, 90).parameters);
    opened.fileMsg.modified = 0;
    w.fileMsg.modified = 0;
  }
}

// A duplicate of a circle or an arc saved when a copy drew its circles by its similarity at every
// run (kept in the step, or found again at every run and learned when opened): opened, it is drawn
// as saved and is a copy that stays whole (the step carries the later revision); Edit > Center
// vertex takes it along whole, also once saved and opened again.
TEST_F(SimilarityCopies, CenterVertexTakesAnEarlierDuplicateAlongWhole) {
  struct Saved {
    const char* file;
    bool onItsCircle;  // every point the copy lists on its circle lies on it as saved
  };
  for (const auto& [file, onItsCircle] :
       {Saved{"disk-duplicate-of-circle-keeping-its-similarity.kvh", true},
        Saved{"disk-duplicate-of-arc-keeping-its-similarity.kvh", true},
        Saved{"disk-duplicate-circle-dragged-kept-similarity.kvh", true},
        Saved{"disk-duplicate-circle-dragged-similarity-computed-each-run.kvh", false}}) {
    SCOPED_TRACE(file);
    PlaneWindow w(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/" + file), 0);
    const auto& steps = w.history().steps;
    const auto copy = std::find_if(steps.begin(), steps.end(), [](const auto& step) { return step.kind == 90; });
    ASSERT_NE(copy, steps.end());
    EXPECT_EQ(copy->revision, kernel::RevisionOf(kernel::kRevisionCopyStaysWhole));
    EXPECT_FALSE(w.fileMsg.modified);
    const int position = static_cast<int>(copy - steps.begin());
    const int first = w.stepEngine.ends[static_cast<std::size_t>(position - 1)].points + 1;
    const int circles = w.stepEngine.ends[static_cast<std::size_t>(position - 1)].circles;
    const Shape saved = ShapeFrom(w, first, circles);
    EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
    EXPECT_POINT2_NEAR(w.tables().xy[1], Point2{}, kSamePlace);
    ExpectSameShape(saved, ShapeFrom(w, first, circles));
    if (onItsCircle) ExpectImagesOnCopies(w, -1, circles, -1, false);
    const std::string path = (folder_ / "centred.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, path), 0);
    EXPECT_EQ(CentreVertex(opened, first), std::vector<std::string>{});
    ExpectSameShape(saved, ShapeFrom(opened, first, circles));
    if (onItsCircle) ExpectImagesOnCopies(opened, -1, circles, -1, false);
    opened.fileMsg.modified = 0;
    w.fileMsg.modified = 0;
  }
}

// A circle about A through B with C placed on it, duplicated at half its size and turned, saved
// without the revision word (shown in the disk, and in the half-plane): opened, the copy is one that stays
// whole, drawn as saved, and every motion carries it whole with every point it made: a drag of the
// centre its circle is drawn about, a drag of a point of the copy, a drag of the meeting of two
// segments made after it (which takes the whole figure along), Edit > Center vertex B, and Edit >
// Center vertex B while the copy is undone, then redone.
TEST_F(SimilarityCopies, AnUnrevisedDuplicateGoesWholeWithEveryMotion) {
  enum class Motion { kDragOfItsCentre, kDragOfItsPoint, kDragOfAMeetingMadeAfter, kCentred, kCentredWhileUndone };
  const char* const kMotionNames[] = {"its circle's centre dragged", "a point of it dragged",
                                      "a meeting made after it dragged", "centred on B", "centred on B while undone"};
  for (const char* file : {"disk-duplicate-of-circle-without-revision.kvh", "halfplane-duplicate-of-circle-without-revision.kvh"}) {
    for (const Motion motion : {Motion::kDragOfItsCentre, Motion::kDragOfItsPoint, Motion::kDragOfAMeetingMadeAfter,
                                Motion::kCentred, Motion::kCentredWhileUndone}) {
      SCOPED_TRACE(std::string(file) + ", " + kMotionNames[static_cast<int>(motion)]);
      PlaneWindow w(1);
      ASSERT_EQ(plane_test::ReadFigureFrom(w, test_support::SourceRoot() + "/tests/plane/data/previous/" + file), 0);
      // A file keeps its figure in the disk; the one saved while the half-plane was shown is shown
      // there again.
      const bool halfPlane = std::string(file).starts_with("halfplane");
      if (halfPlane) w.ToggleHalfPlane();
      const auto& steps = w.history().steps;
      ASSERT_EQ(steps.back().kind, 90);
      const auto position = steps.size() - 1;
      const engine::FigureTables& t = w.tables();
      const int first = w.stepEngine.ends[position - 1].points + 1;
      const int circles = w.stepEngine.ends[position - 1].circles;
      const int last = t.last_point;
      ASSERT_EQ(t.last_circle, circles + 1);
      EXPECT_EQ(steps.back().revision, kernel::RevisionOf(kernel::kRevisionCopyStaysWhole));
      EXPECT_FALSE(w.fileMsg.modified);
      const Shape saved = ShapeFrom(w, first, circles);
      const auto inDisk = [&w, &t](int p) { return engine::DiskFromStored(w.model(), t.xy[p]); };
      const auto dragBy = [&](int p, const Point2& by) {
        const Point2 from = inDisk(p);
        plane_test::DragPoint(w, p, engine_test::InModel(w.model(), from + by));
        EXPECT_GT(kernel::Dist2(inDisk(p), from), 0.01L) << "point " << p << " was not dragged";
      };
      const auto centre = [&] {
        if (halfPlane) w.ToggleHalfPlane();
        EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{});
        EXPECT_POINT2_NEAR(inDisk(1), Point2{}, kSamePlace);
        if (halfPlane) w.ToggleHalfPlane();
      };
      switch (motion) {
        case Motion::kDragOfItsCentre: dragBy(t.circles[circles + 1].centre, {-0.05L, 0.03L}); break;
        case Motion::kDragOfItsPoint: dragBy(first + 1, {0.05L, -0.04L}); break;
        case Motion::kDragOfAMeetingMadeAfter: {
          const int p = PointAt(w, {-0.3L, -0.3L});
          const int q = PointAt(w, {0.3L, 0.3L});
          const int r = PointAt(w, {-0.3L, 0.3L});
          const int s = PointAt(w, {0.3L, -0.3L});
          ASSERT_EQ(w.Step(111, {p, q, kNone, 0, 0, 0}), 0);
          ASSERT_EQ(w.Step(111, {r, s, kNone, 0, 0, 0}), 0);
          ASSERT_EQ(w.Step(103, {p, q, r, s, t.last_line - 1, t.last_line}), 0);
          dragBy(t.last_point, {0.1L, 0.05L});
          break;
        }
        case Motion::kCentred: centre(); break;
        case Motion::kCentredWhileUndone:
          ASSERT_EQ(w.UndoRedo(0, true), 1);
          centre();
          ASSERT_EQ(w.UndoRedo(-1, true), 1);
          EXPECT_POINT2_NEAR(inDisk(1), Point2{}, kSamePlace);
          break;
      }
      for (int i = first; i <= last; ++i) EXPECT_TRUE(t.PointExists(i)) << "point " << i << " of the copy";
      ASSERT_TRUE(t.circles[circles + 1].exists) << "the copy's circle";
      ExpectSameShape(saved, ShapeFrom(w, first, circles, last, circles + 1));
      ExpectImagesOnCopies(w, -1, circles, -1, false);
      w.fileMsg.modified = 0;
    }
  }
}

// The same for an arc copied without its start, which such a copy drew from the image of its end
// and a copy that stays whole cannot draw so: Edit > Center vertex says "nothing to do" and leaves
// the figure as it was, the copy's rules and every point with it.
TEST_F(SimilarityCopies, CenterVertexLeavesAnEarlierArcCopiedFromItsEndAsItWas) {
  PlaneWindow w(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(
                w, test_support::SourceRoot() + "/tests/plane/data/previous/disk-duplicate-of-arc-from-its-end-keeping-its-similarity.kvh"),
            0);
  const engine::FigureTables before = w.tables();
  EXPECT_EQ(CentreVertex(w, 1), std::vector<std::string>{"cannot move with the figure: D"});
  EXPECT_EQ(w.history().steps.back().revision,
            kernel::RevisionOf(kernel::kRevisionDuplicateKeepsItsSimilarity));
  const engine::FigureTables& t = w.tables();
  ASSERT_EQ(t.last_point, before.last_point);
  ASSERT_EQ(t.last_circle, before.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_EQ(t.xy[i], before.xy[i]) << "point " << i;
    EXPECT_EQ(t.attrs[i].value, before.attrs[i].value) << "point " << i;
  }
  EXPECT_TRUE(t.circles[1].exists);
  EXPECT_EQ(t.circles[1].arc_angle, before.circles[1].arc_angle);
  w.fileMsg.modified = 0;
}

// In the disk: a circle about A through B and a circle about G, the meeting of segments CD and
// EF, through A, duplicated at half their size, turned. A drag of E up by 0.3 takes the segments
// apart, so that G and the copy of its circle are gone. With pointAfterMeeting, a point H made
// after G is copied too.
struct CopyOfACircleAboutAMeeting {
  int a = 0;
  int e = 0;
  int g = 0;
  int circles = 0;  // the last circle before the copy
};
CopyOfACircleAboutAMeeting MakeCopyOfACircleAboutAMeeting(PlaneWindow& w, bool pointAfterMeeting = false) {
  CopyOfACircleAboutAMeeting made;
  kernel::SeedRandom(1);
  const int a = PointAt(w, {0, 0});
  const int b = PointAt(w, {0.2L, 0});
  EXPECT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const int c = PointAt(w, {-0.3L, 0.3L});
  const int d = PointAt(w, {0.3L, 0.3L});
  const int e = PointAt(w, {0, 0.1L});
  const int f = PointAt(w, {0, 0.5L});
  EXPECT_EQ(w.Step(111, {c, d, kNone, 0, 0, 0}), 0);
  const int cd = w.tables().last_line;
  EXPECT_EQ(w.Step(111, {e, f, kNone, 0, 0, 0}), 0);
  EXPECT_EQ(w.Step(103, {c, d, e, f, cd, w.tables().last_line}), 0);
  const int g = w.tables().last_point;
  EXPECT_EQ(w.Step(91, {g, a, kNone, 0, 0, 0}), 0);
  made = {a, e, g, w.tables().last_circle};
  if (pointAfterMeeting) PointAt(w, {0.25L, -0.2L});
  std::string names;
  for (int i = 0; i <= w.tables().last_point; ++i) w.tables().AppendPointName(names, i);
  EXPECT_EQ(plane_test::DuplicateStep(w, names, "0.5", true), 0);
  return made;
}

// The copy above, dragged apart and back: it comes back as it was, also after Edit > Center
// vertex moved it and across a save and open.
TEST_F(SimilarityCopies, ADuplicateComesBackWholeAfterASourceWasGone) {
  for (const bool centred : {false, true}) {
    for (const bool reopened : {false, true}) {
      SCOPED_TRACE(std::string(centred ? "centred, " : "") + (reopened ? "opened again" : "as made"));
      PlaneWindow w(1);
      const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w);
      ASSERT_FALSE(HasFailure());
      if (centred) {
        EXPECT_EQ(CentreVertex(w, a), std::vector<std::string>{});
      }
      PlaneWindow opened(1);
      PlaneWindow& v = reopened ? opened : w;
      if (reopened) {
        const std::string file = (folder_ / "copy.kvh").string();
        ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
        ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
      }
      const engine::FigureTables& t = v.tables();
      const Shape made = ShapeFrom(v, g + 1, circles);
      const std::vector<Point2> places(t.xy.begin(), t.xy.begin() + t.last_point + 1);
      const Point2 at = engine::DiskFromStored(v.model(), t.xy[e]);
      plane_test::DragPoint(v, e, engine_test::InModel(v.model(), at + Point2{0, 0.3L}));
      ASSERT_FALSE(t.PointExists(g));
      plane_test::DragPoint(v, e, engine_test::InModel(v.model(), at));
      ASSERT_TRUE(t.PointExists(g));
      ExpectSameShape(made, ShapeFrom(v, g + 1, circles));
      for (int i = g + 1; i <= t.last_point; ++i) EXPECT_POINT2_NEAR(t.xy[i], places[i], kSamePlace) << "point " << i;
      ExpectImagesOnCopies(v, -1, circles, -1, false);
      w.fileMsg.modified = 0;
      opened.fileMsg.modified = 0;
    }
  }
}

// Every point of v as in w: there or not, and where.
void ExpectSamePoints(const PlaneWindow& w, const PlaneWindow& v) {
  const engine::FigureTables& t = w.tables();
  const engine::FigureTables& u = v.tables();
  ASSERT_EQ(u.last_point, t.last_point);
  ASSERT_EQ(u.last_circle, t.last_circle);
  for (int i = 0; i <= t.last_point; ++i) {
    ASSERT_EQ(u.PointExists(i), t.PointExists(i)) << "point " << i;
    if (t.PointExists(i)) {
      EXPECT_POINT2_NEAR(u.xy[i], t.xy[i], kSamePlace) << "point " << i;
    }
  }
  for (int c = 0; c <= t.last_circle; ++c) {
    ASSERT_EQ(u.circles[c].exists, t.circles[c].exists) << "circle " << c;
    if (t.circles[c].exists) {
      EXPECT_EQ(u.circles[c].centre, t.circles[c].centre) << "circle " << c;
      EXPECT_NEAR(u.circles[c].arc_angle, t.circles[c].arc_angle, 1e-9L) << "circle " << c;
    }
  }
}

// The copy above saved while the meeting is gone (the copy holding empty slots), also after Edit >
// Center vertex moved it, and opened in a fresh window: it opens as saved, and the drag that brings
// the meeting back brings the copy back as in the window that saved it.
TEST_F(SimilarityCopies, ACopySavedWhileASourceWasGoneComesBackAsInItsWindow) {
  for (const bool centred : {false, true}) {
    SCOPED_TRACE(centred ? "centred" : "as made");
    PlaneWindow w(1);
    const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w);
    ASSERT_FALSE(HasFailure());
    if (centred) {
      EXPECT_EQ(CentreVertex(w, a), std::vector<std::string>{});
    }
    const engine::FigureTables& t = w.tables();
    const Point2 at = engine::DiskFromStored(w.model(), t.xy[e]);
    plane_test::DragPoint(w, e, engine_test::InModel(w.model(), at + Point2{0, 0.3L}));
    ASSERT_FALSE(t.PointExists(g));
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    ExpectSamePoints(w, opened);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, e, engine_test::InModel(v->model(), at));
    ASSERT_TRUE(t.PointExists(g));
    ExpectSamePoints(w, opened);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The copy above saved while the meeting is gone (in a plane window: a copy of a circle about O
// through P, segment CD and G, where they meet, taken away by a drag of D into the circle), and
// opened in a fresh window; then in both windows the dragged point goes back by way of a place
// where G is elsewhere (as a drag by the mouse passes through), so that G is back before the point
// is. The copy of G (a slot the file holds empty) comes back where the window that saved it has
// it, on the way already, and so does the rest of the copy.
TEST_F(SimilarityCopies, ASlotSavedEmptyComesBackAsInItsWindowWhateverWayTheDragTakes) {
  for (const int model : {0, 1, 2}) {
    SCOPED_TRACE(model == 0 ? "plane" : model == 1 ? "disk" : "half-plane");
    PlaneWindow w(model == 0 ? 0 : 1);
    if (model == 2) w.ToggleHalfPlane();
    int dragged = -1;
    int g = -1;
    int circles = -1;
    Point2 at;
    Point2 apart;
    Point2 between;
    if (model == 0) {
      kernel::SeedRandom(1);
      const int o = w.FreePoint(0, 0);
      const int p = w.FreePoint(2, 0);
      const int c = w.FreePoint(1, 1);
      dragged = w.FreePoint(1, 3);
      ASSERT_EQ(w.Step(91, {o, p, kNone, 0, 0, 0}), 0);
      circles = w.tables().last_circle;
      ASSERT_EQ(w.Step(111, {c, dragged, kNone, 0, 0, 0}), 0);
      ASSERT_EQ(w.Step(104, {c, dragged, o, p, w.tables().last_line, circles, -1}), 0);
      g = w.tables().exists[dragged + 1] != 0 ? dragged + 1 : dragged + 2;
      // D on a pixel, where a drag can take it back to.
      plane_test::DragPoint(w, dragged, w.tables().xy[dragged]);
      std::string names;
      for (int i = 0; i <= w.tables().last_point; ++i) {
        if (w.tables().PointExists(i)) w.tables().AppendPointName(names, i);
      }
      ASSERT_EQ(plane_test::DuplicateStep(w, names, "0.5", true), 0);
      at = w.tables().xy[dragged];
      apart = at + Point2{0, -1.5L};
      between = at + Point2{-0.5L, 0};
    } else {
      const CopyOfACircleAboutAMeeting made = MakeCopyOfACircleAboutAMeeting(w);
      dragged = made.e;
      g = made.g;
      circles = made.circles;
      at = engine::DiskFromStored(w.model(), w.tables().xy[dragged]);
      apart = engine_test::InModel(w.model(), at + Point2{0, 0.3L});
      between = engine_test::InModel(w.model(), at + Point2{0.1L, 0.1L});
      at = engine_test::InModel(w.model(), at);
    }
    const engine::FigureTables& t = w.tables();
    plane_test::DragPoint(w, dragged, apart);
    ASSERT_FALSE(t.PointExists(g));
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    // A figure opens in the disk.
    PlaneWindow opened(model == 0 ? 0 : 1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    if (model == 2) opened.ToggleHalfPlane();
    for (PlaneWindow* v : {&w, &opened}) {
      plane_test::DragPoint(*v, dragged, between);
      ASSERT_TRUE(v->tables().PointExists(g));
    }
    // On the way the copy of G stands where the window that saved it keeps it, on the copies.
    const int gImage = w.transformImages.image_of[g];
    ASSERT_GE(gImage, 0);
    ASSERT_TRUE(opened.tables().PointExists(gImage));
    EXPECT_POINT2_NEAR(opened.tables().xy[gImage], t.xy[gImage], kSamePlace);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, dragged, at);
    ExpectSamePoints(w, opened);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The copy above with a point H made after the meeting G and copied with it, in the disk and the
// half-plane: while a drag keeps G away, every point of the copy still there stands in its slot,
// under its name, where it stood (the image of G leaves its own slot empty); saved so and opened
// again, the figure is as saved, and the drag back brings the copy back as in the window that
// saved it.
TEST_F(SimilarityCopies, APointCopiedAfterAGoneSourceKeepsItsSlotAndName) {
  for (const bool halfPlane : {false, true}) {
    SCOPED_TRACE(halfPlane ? "half-plane" : "disk");
    PlaneWindow w(1);
    if (halfPlane) w.ToggleHalfPlane();
    const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w, true);
    ASSERT_FALSE(HasFailure());
    const engine::FigureTables& t = w.tables();
    const auto nameOf = [&t](int i) {
      std::string name;
      t.GetPointName(i, name);
      return name;
    };
    std::vector<std::pair<std::string, Point2>> made;
    for (int i = g + 1; i <= t.last_point; ++i) made.emplace_back(t.PointExists(i) ? nameOf(i) : "", t.xy[i]);
    const Point2 at = engine::DiskFromStored(w.model(), t.xy[e]);
    plane_test::DragPoint(w, e, engine_test::InModel(w.model(), at + Point2{0, 0.3L}));
    ASSERT_FALSE(t.PointExists(g));
    ASSERT_EQ(t.last_point, g + static_cast<int>(made.size()));
    for (int i = g + 1; i <= t.last_point; ++i) {
      if (!t.PointExists(i)) continue;
      const auto& [name, place] = made[static_cast<std::size_t>(i - g - 1)];
      EXPECT_EQ(nameOf(i), name) << "point " << i;
      EXPECT_POINT2_NEAR(t.xy[i], place, kSamePlace) << "point " << i;
    }
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    PlaneWindow opened(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(opened, file), 0);
    if (halfPlane) opened.ToggleHalfPlane();
    ExpectSamePoints(w, opened);
    for (PlaneWindow* v : {&w, &opened}) plane_test::DragPoint(*v, e, engine_test::InModel(v->model(), at));
    ASSERT_TRUE(t.PointExists(g));
    for (int i = g + 1; i <= t.last_point; ++i) {
      const auto& [name, place] = made[static_cast<std::size_t>(i - g - 1)];
      ASSERT_EQ(t.PointExists(i), !name.empty()) << "point " << i;
      if (!name.empty()) {
        EXPECT_EQ(nameOf(i), name) << "point " << i;
        EXPECT_POINT2_NEAR(t.xy[i], place, kSamePlace) << "point " << i;
      }
    }
    ExpectSamePoints(w, opened);
    ExpectImagesOnCopies(opened, -1, circles, -1, false);
    w.fileMsg.modified = 0;
    opened.fileMsg.modified = 0;
  }
}

// The copy above with the meeting taken away by a drag, standing through the drag or undone before
// it and redone after: the slots of the copy left empty (the copy of G's circle, its centre and its
// start) are blank, as a slot no point took, and both figures save the same bytes.
TEST_F(SimilarityCopies, ACopysEmptiedSlotsAreWrittenBlankWhateverEmptiedThem) {
  std::array<std::string, 2> saved;
  for (const bool undone : {false, true}) {
    SCOPED_TRACE(undone ? "undone across the drag" : "standing");
    PlaneWindow w(1);
    const auto [a, e, g, circles] = MakeCopyOfACircleAboutAMeeting(w);
    ASSERT_FALSE(HasFailure());
    const engine::FigureTables& t = w.tables();
    if (undone) {
      ASSERT_EQ(w.UndoRedo(0, true), 1);
    }
    const Point2 at = engine::DiskFromStored(w.model(), t.xy[e]);
    plane_test::DragPoint(w, e, engine_test::InModel(w.model(), at + Point2{0, 0.3L}));
    if (undone) {
      ASSERT_EQ(w.UndoRedo(-1, true), 1);
    }
    ASSERT_FALSE(t.PointExists(g));
    int empty = 0;
    const engine::PointAttrRecord& blank = t.blank_point.attr;
    for (int i = g + 1; i <= t.last_point; ++i) {
      if (t.exists[i] != 0) continue;
      ++empty;
      EXPECT_EQ(t.attrs[i].tag, blank.tag) << "point " << i;
      EXPECT_EQ(t.attrs[i].value, blank.value) << "point " << i;
    }
    EXPECT_GE(empty, 2);
    const std::string file = (folder_ / "copy.kvh").string();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, file));
    std::ifstream in(file, std::ios::binary);
    saved[undone ? 1 : 0].assign(std::istreambuf_iterator<char>(in), {});
    w.fileMsg.modified = 0;
  }
  // The files' common blocks hold where each window stood on the screen.
  ASSERT_EQ(saved[0].size(), saved[1].size());
  ASSERT_GT(saved[0].size(), view::kCommonBlockBytes);
  std::vector<std::size_t> differ;
  for (std::size_t k = view::kCommonBlockBytes; k < saved[0].size(); ++k) {
    if (saved[0][k] != saved[1][k]) differ.push_back(k);
  }
  EXPECT_TRUE(differ.empty()) << differ.size() << " bytes differ, the first at " << differ.front();
}

// A(0, 0), B(1, 0), C(0, 1), D(2, 1), E(3, 2) (a tenth of it in the disk and the half-plane): the
// attached copy of E from AB onto CD, and E turned about A, follow E when it is dragged, though
// the typed list "E" reads like a number's exponent.
TEST_F(SimilarityCopies, CopiesOfAPointNamedEFollowItsDrag) {
  for (const int window : {0, 1, 2}) {
    SCOPED_TRACE(window == 0 ? "plane" : window == 1 ? "disk" : "half-plane");
    PlaneWindow w(window == 0 ? 0 : 1);
    if (window == 2) w.ToggleHalfPlane();
    const Real scale = window == 0 ? 1 : static_cast<Real>(0.1L);
    const auto at = [&](Real x, Real y) { return engine_test::InModel(w.model(), {scale * x, scale * y}); };
    std::vector<int> anchors;
    for (const Point2& p : {Point2{0, 0}, Point2{1, 0}, Point2{0, 1}, Point2{2, 1}}) {
      anchors.push_back(PointAt(w, scale * p));
    }
    const int e = PointAt(w, {scale * 3, scale * 2});
    ASSERT_EQ(CopyBy(w, CopyPath::kAttachCopy, anchors, "E"), 0);
    const int attached = w.transformImages.image_of[e];
    ASSERT_EQ(CopyBy(w, CopyPath::kRotate, anchors, "E"), 0);
    const int turned = w.transformImages.image_of[e];
    ASSERT_GE(attached, 0);
    ASSERT_GE(turned, 0);
    if (window == 0) {
      EXPECT_POINT2_NEAR(w.tables().xy[attached], Point2(6, 5), kSamePlace);
    }
    plane_test::DragPoint(w, e, at(3.5L, 2.5L));
    const engine::FigureTables& t = w.tables();
    ASSERT_GT(kernel::Dist2(t.xy[e], at(3, 2)), scale / 4);
    EXPECT_POINT2_NEAR(t.xy[attached], TrueImage(w, CopyPath::kAttachCopy, anchors, t.xy[e]), kSamePlace);
    EXPECT_POINT2_NEAR(t.xy[turned], TrueImage(w, CopyPath::kRotate, anchors, t.xy[e]), kSamePlace);
  }
}

// In the disk, the circle about A(0, 0) through B(0.8, 0) duplicated at its size, again and again
// after Undo: each time the copy is made whole, its circle with it, or refused as a whole ("out of
// bounds") with nothing made; never a copy of the points without the circle.
TEST_F(SimilarityCopies, ADuplicateWhoseCircleWouldLeaveTheDiskIsRefusedWhole) {
  constexpr int kCmdUndo = 98;
  PlaneWindow w(1);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(0.8L, 0);
  ASSERT_EQ(w.Step(91, {a, b, kNone, 0, 0, 0}), 0);
  const engine::FigureTables& t = w.tables();
  int made = 0;
  int refused = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const std::size_t steps = w.history().steps.size();
    const int result = plane_test::DuplicateStep(w, "AB", "1", round % 2 == 1);
    if (result != 0) {
      EXPECT_EQ(result, engine::kMsgOutOfBounds);
      EXPECT_EQ(w.history().steps.size(), steps);
      EXPECT_EQ(t.last_point, b);
      EXPECT_EQ(t.last_circle, 0);
      ++refused;
      continue;
    }
    ++made;
    ASSERT_EQ(t.last_circle, 1) << "the copy of the circle is missing";
    EXPECT_TRUE(t.circles[1].exists);
    EXPECT_EQ(t.circles[1].points[0], w.transformImages.image_of[b]);
    ExpectImagesOnCopies(w, -1, 0, -1, false);
    ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
    ASSERT_EQ(t.last_point, b);
  }
  EXPECT_GT(made + refused, 0);
}

// A turn with a change of scale in the disk, of a segment with a point placed on it: the copy of
// the segment drawn through the images of its ends does not list the image of the placed point,
// which lies off it; a step saved before (without the revision) lists it as it did.
TEST_F(SimilarityCopies, ADilationInTheDiskListsOnlyWhatLiesOnItsCopies) {
  for (const kernel::StepRevision revision : {kernel::kCurrentStepRevision, kernel::kUnrevisedStep}) {
    SCOPED_TRACE(revision);
    PlaneWindow w(1);
    const int g = PointAt(w, {-0.5L, 0.4L});
    int placed = -1;
    const std::string objects = MakeSource(w, Source::kSegment, placed);
    kernel::ConstructionRecord& step = w.history().BeginStep(146);
    step.operands[0] = static_cast<std::uint16_t>(g);
    step.text[0] = "30";
    step.text[1] = "0.5";
    step.text[2] = objects;
    ASSERT_EQ(w.RunNewStep(), 0);
    // Opened from a file saved before: the step as it was saved, run again.
    w.history().StepAt(w.history().steps.size() - 1).revision = revision;
    w.ReplayConstruction(true);
    const engine::FigureTables& t = w.tables();
    ASSERT_EQ(t.last_line, 1);
    const int image = w.transformImages.image_of[placed];
    ASSERT_GE(image, 0);
    EXPECT_FALSE(OnLine(w, 1, t.xy[image]));
    EXPECT_EQ(kernel::IndexListFind(t.lines[1].points, static_cast<std::uint16_t>(image)) >= 0,
              revision == kernel::kUnrevisedStep);
  }
}

}  // namespace similarity_copies
