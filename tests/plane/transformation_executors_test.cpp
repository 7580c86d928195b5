// Translations, glide reflections, attached copies, inversions and magnified copies: where the
// images go, what they are called, what becomes of lines and circles, and what fails.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/fill_trace_records.h"
#include "kernel/labels.h"
#include "kernel/line_circle_records.h"
#include "kernel/vector2.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "plane_window.h"
#include "support/extended_expect.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using TransformSteps = IsolatedFolders;

#define EXPECT_POINT_NEAR(actual, expected, tolerance) \
  EXPECT_PRED_FORMAT3(::engine_test::Points2Close, actual, expected, tolerance)

constexpr int kUnusedOperand = 0xFFFF;
constexpr Real kTight = static_cast<Real>(1e-12);

std::string Name(PlaneWindow& w, int i) {
  std::string name;
  w.tables().GetPointName(i, name);
  return name;
}

TEST_F(TransformSteps, TranslationMovesPointsLinesAndCirclesAndWalksOn) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(2, 1);
  const int c = w.FreePoint(1, 1);
  const int d = w.FreePoint(3, 1);
  ASSERT_EQ(w.Step(111, {c, d, kUnusedOperand, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(91, {c, d, kUnusedOperand, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(145, {a, b, 0}, {"2", "CD"}), 0);
  const int c1 = d + 1;
  EXPECT_EQ(Name(w, c1), "C'");
  EXPECT_EQ(Name(w, c1 + 1), "D'");
  EXPECT_POINT_NEAR(w.tables().xy[c1], (Point2{5, 3}), kTight);
  EXPECT_POINT_NEAR(w.tables().xy[c1 + 1], (Point2{7, 3}), kTight);
  EXPECT_EQ(w.tables().last_line, 1);
  EXPECT_EQ(w.tables().lines[1].points.entries[0], c1);
  EXPECT_EQ(w.tables().last_circle, 1);
  EXPECT_EQ(w.tables().circles[1].centre, c1);
  EXPECT_EQ(w.stepText, "C'D' = translate  CD (2)*AB");

  // Again on the previous images: C'' and D''; C' then D' with a subscript once the primes are used.
  ASSERT_EQ(w.Step(145, {a, b, 0}, {"1", ""}, 1), 0);
  EXPECT_EQ(Name(w, c1 + 2), "C\"");
  EXPECT_POINT_NEAR(w.tables().xy[c1 + 2], (Point2{7, 4}), kTight);
  EXPECT_EQ(w.stepText, "C\"D\" = translate previous images (1)*AB");
  ASSERT_EQ(w.Step(145, {a, b, 1}, {"1", "CD", "1,2"}), 0);
  EXPECT_EQ(Name(w, c1 + 4), "C_0");
  EXPECT_POINT_NEAR(w.tables().xy[c1 + 4], (Point2{2, 3}), kTight);
  EXPECT_EQ(w.stepText, "C_0D_0 = translate  CD (1)*[1,2]");

  // Replaying gives every image the same index and place.
  const int last = w.tables().last_point;
  w.ReplayConstruction(false);
  EXPECT_EQ(w.tables().last_point, last);
  EXPECT_POINT_NEAR(w.tables().xy[c1 + 2], (Point2{7, 4}), kTight);
  EXPECT_EQ(Name(w, c1 + 4), "C_0");

  EXPECT_EQ(w.Step(145, {a, 99, 0}, {"1", "CD"}), engine::kMsgCouldNotFind);
  EXPECT_EQ(w.Step(145, {a, b, 0}, {"((", "CD"}), engine::kMsgCannotUnderstand);
  EXPECT_EQ(w.tables().last_point, last);
}

TEST_F(TransformSteps, AFailingStepOfTheHistoryKeepsTheLaterIndices) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  w.FreePoint(5, 5);
  ASSERT_EQ(w.Step(145, {a, b, 0}, {"1", "C"}), 0);
  const int after = w.FreePoint(7, 7);
  ASSERT_EQ(after, 4);
  w.history().StepAt(3).operands[1] = 99;  // the translation loses its vector
  w.ReplayConstruction(false);
  EXPECT_FALSE(w.tables().exists[3]);
  EXPECT_TRUE(w.tables().exists[after]);
  EXPECT_EQ(w.tables().xy[after], (Point2{7, 7}));
  EXPECT_EQ(w.tables().last_point, after);
}

// Images that fall on a point share it: one already in the figure, or one the same step made for
// an earlier source (a point on AB at A's place moves with A onto A's image).
TEST_F(TransformSteps, ImagesFallingOnAPointAreThatPoint) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  const int c = w.FreePoint(0, 2);
  ASSERT_EQ(w.Step(111, {a, b, kUnusedOperand, 0, 0, 0}), 0);
  w.tables().attrs[w.tables().last_point + 1].value = 0;
  ASSERT_EQ(w.Step(201, {a, b, 0}), 0);
  const int d = w.tables().last_point;
  ASSERT_EQ(w.tables().xy[d], w.tables().xy[a]);
  // By AC, A lands on C; D with it.
  ASSERT_EQ(w.Step(145, {a, c, 0}, {"1", "AD"}), 0);
  EXPECT_EQ(plane_test::LastExistingPoint(w.tables()), d);
  EXPECT_EQ(w.transformImages.image_of[a], c);
  EXPECT_EQ(w.transformImages.image_of[d], c);
  // The description names the point the images fell on.
  EXPECT_EQ(w.stepText, "C = translate  AD (1)*AC");
  // By BC, A and D land where no point was: one new point, named once.
  const int before = w.tables().last_point;
  ASSERT_EQ(w.Step(145, {b, c, 0}, {"1", "AD"}), 0);
  const int made = w.transformImages.image_of[a];
  ASSERT_GT(made, before);
  EXPECT_EQ(plane_test::LastExistingPoint(w.tables()), made);
  EXPECT_EQ(w.transformImages.image_of[d], made);
  EXPECT_EQ(w.stepText, "A' = translate  AD (1)*BC");
  EXPECT_POINT_NEAR(w.tables().xy[made], (Point2{-1, 2}), kTight);
  EXPECT_TRUE(w.tables().saved_selected[made]);
}

TEST_F(TransformSteps, GlideReflectionAndItsDegenerateAxis) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  const int p = w.FreePoint(0.5L, 2);
  ASSERT_EQ(w.Step(150, {a, b}, {"3", "C"}), 0);
  EXPECT_POINT_NEAR(w.tables().xy[p + 1], (Point2{3.5L, -2}), kTight);
  EXPECT_EQ(w.stepText, "C' = glide-reflect  C; axis = (3)*AB");

  // A = B: the axis has no direction, and nothing is added.
  const int last = w.tables().last_point;
  const std::size_t steps = w.history().steps.size();
  EXPECT_EQ(w.Step(150, {a, a}, {"1", "C"}), engine::kMsgCannotUnderstand);
  EXPECT_EQ(w.tables().last_point, last);
  EXPECT_EQ(w.history().steps.size(), steps);
}

TEST_F(TransformSteps, AttachedCopyCarriesABOntoCD) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  const int c = w.FreePoint(5, 5);
  const int d = w.FreePoint(5, 7);
  const int p = w.FreePoint(1, 1);
  ASSERT_EQ(w.Step(155, {a, b, c, d, 0}, {"E"}), 0);
  EXPECT_POINT_NEAR(w.tables().xy[p + 1], (Point2{3, 7}), kTight);
  EXPECT_EQ(w.stepText, "E' = attach copy(E) with AB ==> CD");

  EXPECT_EQ(w.Step(155, {a, a, c, d, 0}, {"E"}), engine::kMsgDuplicateLabel);
  const int b2 = w.FreePoint(0, 0);
  EXPECT_EQ(w.Step(155, {a, b2, c, d, 0}, {"E"}), engine::kMsgOutOfBounds);
  EXPECT_EQ(w.Step(155, {a, b, c, 99, 0}, {"E"}), engine::kMsgCouldNotFind);
}

TEST_F(TransformSteps, InversionLeavesTheCirclesAboutOAndTurnsLinesIntoCirclesThroughO) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int q = w.FreePoint(1, 0);
  const int onCircle = w.FreePoint(0.6L, 0.8L);
  const int l1 = w.FreePoint(2, -1);
  const int l2 = w.FreePoint(2, 1);
  const int r = w.FreePoint(2, 0);
  ASSERT_EQ(w.Step(116, {l1, l2, kUnusedOperand, 0, 0, 0}), 0);  // the line x = 2
  ASSERT_EQ(w.Step(111, {l1, l2, kUnusedOperand, 0, 0, 0}), 0);  // and its segment
  ASSERT_EQ(w.Step(91, {o, r, kUnusedOperand, 0, 0, 0}), 0);     // the circle of radius 2 about O
  const int lastLine = w.tables().last_line;
  const int lastCircle = w.tables().last_circle;

  // Text 2 lists O too: O is never inverted.
  ASSERT_EQ(w.Step(148, {o, q}, {"", "OCDEF"}), 0);
  EXPECT_EQ(w.history().steps.back().text[2], "");
  // C on the circle of inversion stays where it is: merged with itself, its slot left empty.
  // C's slot, D', E', F', and for the line and the segment the places of their images both as a
  // circle and as lines: three points each, the centre in a slot of its own and the second points
  // of the lines (of two rays at most).
  EXPECT_EQ(w.tables().last_point, r + 4 + 6);
  EXPECT_EQ(w.transformImages.image_of[onCircle], onCircle);
  EXPECT_FALSE(w.tables().exists[r + 1]);
  EXPECT_TRUE(w.tables().saved_selected[onCircle]);
  EXPECT_EQ(w.tables().xy[onCircle], (Point2{0.6L, 0.8L}));
  EXPECT_POINT_NEAR(w.tables().xy[r + 2], (Point2{0.4L, -0.2L}), kTight);
  EXPECT_POINT_NEAR(w.tables().xy[r + 4], (Point2{0.5L, 0}), kTight);

  // The line becomes the full circle through O of centre (1/4, 0), the segment an arc of it that
  // avoids O; the circle about O, whose centre is never inverted, has no image.
  ASSERT_EQ(w.tables().last_circle, lastCircle + 2);
  for (int l = lastLine + 1; l <= w.tables().last_line; ++l) EXPECT_FALSE(w.tables().lines[l].exists) << "line " << l;
  const kernel::CircleRecord& full = w.tables().circles[lastCircle + 1];
  EXPECT_POINT_NEAR(w.tables().xy[full.centre], (Point2{0.25L, 0}), kTight);
  EXPECT_EQ(full.points[0], o);
  EXPECT_TRUE(full.full_circle);
  const kernel::CircleRecord& arc = w.tables().circles[lastCircle + 2];
  EXPECT_FALSE(arc.full_circle);
  EXPECT_REAL_NEAR(std::fabs(arc.arc_angle), 2 * std::atan2(1.0L, 2.0L) * 180 / std::acos(-1.0L) * 2, 1e-9L);

  EXPECT_EQ(w.Step(148, {o, 99}, {"", "C"}), engine::kMsgCouldNotFind);
}

TEST_F(TransformSteps, InversionTurnsACircleThroughOIntoALine) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int q = w.FreePoint(2, 0);
  const int centre = w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(91, {centre, o, kUnusedOperand, 0, 0, 0}), 0);
  const int p = w.FreePoint(1, 1);
  kernel::CircleAppendPoint(w.tables().circles[0], static_cast<std::uint16_t>(p));
  ASSERT_EQ(w.Step(148, {o, q}, {"", "CD"}), 0);
  // Both images lie on the line x = 2, and the line runs on past both. It takes the first line
  // slot of the place the image keeps; the second, for two rays, stays empty.
  ASSERT_EQ(w.tables().last_line, 1);
  EXPECT_FALSE(w.tables().lines[1].exists);
  const kernel::SegmentRecord& line = w.tables().lines[0];
  for (int k = 0; k < line.points.count; ++k) EXPECT_REAL_NEAR(w.tables().xy[line.points.entries[k]].x, 2, kTight);
  EXPECT_TRUE(line.extends_first && line.extends_second);
}

// The image of an arc not through O is the arc from the image of its start to the image of its
// end through the image of its middle: not the source's angle about the image's centre.
TEST_F(TransformSteps, AnInvertedArcRunsThroughTheImagesOfItsStartMiddleAndEnd) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int q = w.FreePoint(0, 2);
  const int c = w.FreePoint(3, 0);
  const int d = w.FreePoint(4, 0);
  ASSERT_EQ(w.Step(94, {c, d, kUnusedOperand, 0, 0, 0}, {"-90"}), 0);  // clockwise to E(3, -1)
  ASSERT_EQ(w.Step(148, {o, q}, {"", "CDE"}), 0);
  const kernel::CircleRecord& arc = w.tables().circles[w.tables().last_circle];
  EXPECT_POINT_NEAR(w.tables().xy[arc.centre], (Point2{1.5L, 0}), kTight);
  EXPECT_POINT_NEAR(w.tables().xy[arc.points[0]], (Point2{1, 0}), kTight);  // D'
  EXPECT_REAL_NEAR(arc.arc_angle, std::atan2(0.4L, 0.3L) * 180 / std::acos(-1.0L), 1e-9L);
  const auto inverted = [](Point2 p) { return (4 / kernel::Dot2(p, p)) * p; };
  const int made = w.tables().last_circle;
  EXPECT_TRUE(w.PointOnCircleArc(made, inverted({3 + std::sqrt(0.5L), -std::sqrt(0.5L)})));
  EXPECT_FALSE(w.PointOnCircleArc(made, inverted({2, 0})));
  EXPECT_FALSE(w.PointOnCircleArc(made, inverted({3, 1})));
}

// An arc through O becomes the two rays of the image line out from the images of its ends: the
// part of the line between them is the image of the rest of the circle.
TEST_F(TransformSteps, AnInvertedArcThroughOIsTwoRaysOutFromTheImagesOfItsEnds) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int q = w.FreePoint(0, 2);
  const int c = w.FreePoint(1, 0);
  const int d = w.FreePoint(1, 1);
  ASSERT_EQ(w.Step(94, {c, d, kUnusedOperand, 0, 0, 0}, {"180"}), 0);  // through O to E(1, -1)
  const int lines = w.tables().last_line;
  ASSERT_EQ(w.Step(148, {o, q}, {"", "CDE"}), 0);
  ASSERT_EQ(w.tables().last_line, lines + 2);
  const Point2 ends[] = {{2, 2}, {2, -2}};  // D', E'
  for (int k = 0; k < 2; ++k) {
    const kernel::SegmentRecord& ray = w.tables().lines[lines + 1 + k];
    EXPECT_POINT_NEAR(w.tables().xy[ray.points.entries[0]], ends[k], kTight);
    EXPECT_TRUE(ray.extends_first && !ray.extends_second);
    EXPECT_TRUE(w.OnDrawnLinePart(lines + 1 + k, {2, k == 0 ? 5.0L : -5.0L}));
    EXPECT_FALSE(w.OnDrawnLinePart(lines + 1 + k, {2, k == 0 ? -5.0L : 5.0L}));
    EXPECT_FALSE(w.OnDrawnLinePart(lines + 1 + k, {2, 0}));
  }
}

// A circle whose centre and a point listed on it are moved is copied with the images of its moved
// listed points, and its fill goes with it; so does the fill of an inverted circle.
TEST_F(TransformSteps, ACircleWithItsCentreMovedIsCopiedWithItsFill) {
  PlaneWindow w(0);
  const int a = w.FreePoint(2, 0);
  const int b = w.FreePoint(0, 2);
  const int c = w.FreePoint(-2, 0);
  ASSERT_EQ(w.Step(131, {a, b, c, -1, 0, 0, 0}), 0);  // the circumcircle, centre D, listing A
  const int e = w.FreePoint(3, 3);
  kernel::FillRecord fill;
  kernel::InitFillRecord(fill);
  fill.mode = kernel::kFillInsideCircle;
  fill.circle = 0;
  w.fills.push_back(fill);
  ASSERT_EQ(w.Step(146, {e}, {"90", "1", "AD"}), 0);
  ASSERT_EQ(w.tables().last_circle, 1);
  const kernel::CircleRecord& rotated = w.tables().circles[1];
  EXPECT_POINT_NEAR(w.tables().xy[rotated.centre], (Point2{6, 0}), kTight);
  EXPECT_POINT_NEAR(w.tables().xy[rotated.points[0]], (Point2{6, 2}), kTight);  // A'
  ASSERT_EQ(w.fills.size(), 2u);
  EXPECT_EQ(w.fills[1].circle, 1);

  const int o = w.FreePoint(0, -5);
  const int q = w.FreePoint(0, -2);
  ASSERT_EQ(w.Step(148, {o, q}, {"", "AD"}), 0);
  ASSERT_EQ(w.tables().last_circle, 2);
  ASSERT_EQ(w.fills.size(), 3u);
  EXPECT_EQ(w.fills[2].circle, 2);
}

TEST_F(TransformSteps, MagnifiedCopyStaysWhereItWasDrawn) {
  PlaneWindow w(0);
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(1, 0);
  ASSERT_EQ(w.Step(111, {a, b, kUnusedOperand, 0, 0, 0}), 0);
  ASSERT_EQ(plane_test::DuplicateStep(w, "AB", "3", true), 0);
  ASSERT_EQ(w.tables().last_point, 3);
  EXPECT_REAL_NEAR(kernel::Dist2(w.tables().xy[2], w.tables().xy[3]), 3, 1e-12L);
  EXPECT_EQ(w.tables().last_line, 1);
  EXPECT_GE(w.tables().attrs[2].tag, 1);
  const Point2 placed = w.tables().xy[2];
  w.ReplayConstruction(false);
  EXPECT_EQ(w.tables().xy[2], placed);
  EXPECT_EQ(w.tables().last_point, 3);
}

TEST_F(TransformSteps, TheInvertedSegmentIsDrawnAsTheArcAwayFromO) {
  PlaneWindow w(0);
  const int o = w.FreePoint(0, 0);
  const int q = w.FreePoint(3, 0);
  const int l1 = w.FreePoint(4, -3);
  const int l2 = w.FreePoint(4, 3);
  // Colour 0 (black), stored one less.
  ASSERT_EQ(w.Step(111, {l1, l2, kUnusedOperand, kUnusedOperand, 1, 0}), 0);
  ASSERT_EQ(w.Step(148, {o, q}, {"", "CD"}), 0);
  platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
  w.PaintInto(*picture.CreateDC());
  const auto darkAt = [&](Point2 p) {
    platform::PointI at;
    w.WorldToPixel(p, at);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const std::optional<platform::Color> c = picture.GetPixel(at.x + dx, at.y + dy);
        if (c && c->r + c->g + c->b < 3 * 128) return true;
      }
    }
    return false;
  };
  // The arc of the circle about (9/8, 0) from the image of C to that of D through (9/4, 0), not
  // the part by O.
  EXPECT_TRUE(darkAt({2.25L, 0}));
  EXPECT_FALSE(darkAt({1.125L, 1.125L}));
  EXPECT_FALSE(darkAt({1.125L, -1.125L}));
}

class HyperbolicTransformSteps : public IsolatedFolders, public ::testing::WithParamInterface<engine::GeometryModel> {};

TEST_P(HyperbolicTransformSteps, TranslationAndGlideAreIsometries) {
  PlaneWindow w(1);
  w.stepEngine.model = GetParam();
  const engine::GeometryModel& m = w.stepEngine.model;
  auto point = [&](Point2 disk) {
    const Point2 p = engine_test::InModel(m, disk);
    return w.FreePoint(p.x, p.y);
  };
  const int a = point({-0.2L, 0.1L});
  const int b = point({0.3L, 0.2L});
  const int c = point({0.1L, -0.4L});
  // The image of A is B: the image merges with B, and C' keeps its distance from it.
  ASSERT_EQ(w.Step(145, {a, b, 0}, {"", "AC"}), 0);
  EXPECT_EQ(w.transformImages.image_of[a], b);
  const int translated = w.transformImages.image_of[c];
  ASSERT_EQ(plane_test::LastExistingPoint(w.tables()), translated);
  ASSERT_GT(translated, c);
  const Real ac = engine::HyperbolicDistance(m, w.tables().xy[a], w.tables().xy[c]);
  EXPECT_REAL_NEAR(engine::HyperbolicDistance(m, w.tables().xy[b], w.tables().xy[translated]), ac, 1e-10L);
  EXPECT_EQ(w.stepText, "C'B = translate  AC; axis AB");

  // The glide takes A to B as well (B lies on its axis), and C to the other side of AB.
  ASSERT_EQ(w.Step(150, {a, b}, {"", "AC"}), 0);
  EXPECT_EQ(w.transformImages.image_of[a], b);
  const int glided = w.transformImages.image_of[c];
  ASSERT_EQ(plane_test::LastExistingPoint(w.tables()), glided);
  ASSERT_GT(glided, translated);
  EXPECT_REAL_NEAR(engine::HyperbolicDistance(m, w.tables().xy[b], w.tables().xy[glided]), ac, 1e-10L);
  EXPECT_GT(engine::HyperbolicDistance(m, w.tables().xy[translated], w.tables().xy[glided]), 1e-3L);
}

// An attached copy is the Euclidean similarity of the disk's coordinates carrying AB onto CD,
// whichever model the window shows.
TEST_P(HyperbolicTransformSteps, AnAttachedCopyIsTheEuclideanSimilarity) {
  PlaneWindow w(1);
  if (GetParam().HalfPlane) w.ToggleHalfPlane();
  const engine::GeometryModel& m = w.stepEngine.model;
  std::vector<Point2> at;
  for (const Point2 disk : {Point2{-0.3L, 0.1L}, Point2{0.1L, 0.2L}, Point2{0.2L, -0.3L}, Point2{0.3L, 0.1L},
                            Point2{0, 0}}) {
    at.push_back(disk);
    const Point2 p = engine_test::InModel(m, disk);
    w.FreePoint(p.x, p.y);
  }
  ASSERT_EQ(w.Step(155, {0, 1, 2, 3, 0}, {"E"}), 0);
  // (E - A) (D - C) / (B - A) as complex numbers, from C.
  const Point2 u = at[4] - at[0];
  const Point2 v = at[3] - at[2];
  const Point2 ab = at[1] - at[0];
  const Point2 uv{u.x * v.x - u.y * v.y, u.x * v.y + u.y * v.x};
  const Real n = kernel::Dot2(ab, ab);
  const Point2 expected = at[2] + Point2{(uv.x * ab.x + uv.y * ab.y) / n, (uv.y * ab.x - uv.x * ab.y) / n};
  EXPECT_POINT_NEAR(engine::DiskFromStored(m, w.tables().xy[5]), expected, kTight);
}

INSTANTIATE_TEST_SUITE_P(BothModels, HyperbolicTransformSteps,
                         ::testing::Values(engine::kPoincareDisk, engine::kUpperHalfPlane), engine_test::ModelName);

}  // namespace
