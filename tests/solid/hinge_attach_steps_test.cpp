// The polygon hinged on an edge at a dihedral angle and the copy attached by the similarity of two
// triangles, as steps of the history: where their points go, their faces, their refusals and how a
// failed step keeps the indices of the steps after it.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "curved_solid_fixture.h"
#include "kernel/vector3.h"
#include "solid/attach_copy_step.h"
#include "solid/hinged_polygon_step.h"
#include "solid/model_projection.h"

namespace {

using curved_test::ExpectClose3;
using curved_test::kNoOperand;
using kernel::Point3;
using kernel::Real;

class HingeAttachExecutors : public curved_test::CurvedSolidExecutors {
 public:
  explicit HingeAttachExecutors(solid::ModelTables& model) : CurvedSolidExecutors(model), model_(model) {}
  int DoAttach(std::string* out) override { return solid::DoAttachCopy(*engine(), model_, out); }
  int DoKind456(std::string* out) override { return solid::DoHingedPolygon(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
};

constexpr int kAttachCopyKind = 455;
constexpr int kHingedPolygonKind = 456;
constexpr int kCopyShape = 1000;
constexpr int kReferenceOperand = 11;
constexpr Real kDegree = kernel::Pi / 180;

class HingeAttachTest : public curved_test::CurvedSolidFixture {
 protected:
  HingeAttachTest() { engine.SetExecutors(&hingeSteps); }

  // A step of the kind with the operands given as {slot, value} (every other one none) and texts.
  int Build(int kind, std::vector<std::pair<int, int>> operands, std::vector<std::string> texts,
            std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (const auto& [k, v] : operands) step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    for (std::size_t k = 0; k < texts.size(); ++k) step.text[k] = texts[k];
    return engine.ExecuteNewStep(out);
  }
  // The polygon of n vertices (or a copy of the reference points) hinged on AB of ABC (points a to
  // a + 2) at the angle text.
  int Hinge(int n, const std::string& angle, std::vector<int> reference = {}, std::string* out = nullptr,
            int a = 0) {
    std::vector<std::pair<int, int>> operands{{0, a}, {1, a + 1}, {2, a + 2}, {4, 3}};
    operands.push_back({3, reference.empty() ? n : n + kCopyShape});
    for (std::size_t k = 0; k < reference.size(); ++k)
      operands.push_back({kReferenceOperand + static_cast<int>(k), reference[k]});
    return Build(kHingedPolygonKind, operands, {angle}, out);
  }
  void AddFace(std::vector<std::uint16_t> vertices) {
    engine::SolidTables& s = engine.solid;
    kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(++s.last_face)];
    kernel::InitFaceListFrom(f, static_cast<int>(vertices.size()), vertices);
    solid::FacePlane(engine.tables, engine.solid, model, s.last_face);
  }
  // The regular tetrahedron ABCD on the triangle ABC at z = 0, D above it, with its four faces.
  void Tetrahedron() {
    const Real h = std::sqrt(Real{3}) / 2;
    Points({{0, 0, 0}, {1, 0, 0}, {0.5L, h, 0}, {0.5L, h / 3, std::sqrt(Real{2} / 3)}});
    for (const auto& f : std::vector<std::vector<std::uint16_t>>{{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}}) AddFace(f);
  }
  int VisibleFaces() const {
    int n = 0;
    for (int f = 0; f <= engine.solid.last_face; ++f) n += engine.solid.faces[static_cast<std::size_t>(f)].visible;
    return n;
  }
  const kernel::FaceRecord& LastFace() const {
    return engine.solid.faces[static_cast<std::size_t>(engine.solid.last_face)];
  }
  std::size_t Steps() const { return engine.history.steps.size(); }

  HingeAttachExecutors hingeSteps{model};
};

// The angle between the half-plane of C and the half-plane of P along the line AB.
Real DihedralAt(const Point3& a, const Point3& b, const Point3& c, const Point3& p) {
  Point3 u = b - a;
  kernel::Normalize3(u);
  const auto across = [&](const Point3& q) { return (q - a) - kernel::Dot3(q - a, u) * u; };
  return kernel::AngleBetween3(across(c), across(p));
}

TEST_F(HingeAttachTest, HingedSquareMakesTheTypedAngleWithTheTriangle) {
  // The normal (B - A) x (C - A) points up: 90 degrees stands the square above AB, 180 lays it in
  // the plane of ABC away from C.
  const Real r = std::sqrt(Real{2});
  const struct {
    const char* angle;
    Real degrees;
    Point3 aboveA;  // the square's vertex next to A
  } cases[] = {{"90", 90, {0, 0, 2}}, {"180", 180, {0, -2, 0}}, {"45", 45, {0, r, r}}, {"-90", 90, {0, 0, -2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const int a = LastPoint() + 1;
    Points({{0, 0, 0}, {2, 0, 0}, {0.5L, 3, 0}});
    ASSERT_EQ(Hinge(4, c.angle, {}, nullptr, a), 0);
    ASSERT_EQ(LastPoint(), a + 4);
    for (const int p : {a + 3, a + 4}) {
      EXPECT_NEAR(DihedralAt(At(a), At(a + 1), At(a + 2), At(p)), c.degrees * kDegree, 1e-12L);
    }
    ExpectClose3(At(a + 4), c.aboveA, 1e-12L);
    // A square of side |AB|: B, then the vertex next to B, then the one next to A.
    ExpectClose3(At(a + 3) - At(a + 1), At(a + 4) - At(a), 1e-12L);
    const kernel::FaceRecord& face = LastFace();
    EXPECT_EQ((std::vector<int>{face.count, face.vertices[0], face.vertices[1], face.vertices[2], face.vertices[3]}),
              (std::vector<int>{4, a, a + 1, a + 3, a + 4}));
    EXPECT_EQ(face.colour, 3);
  }
}

TEST_F(HingeAttachTest, RegularPolygonHasEqualSidesInOnePlaneAndDescribesItself) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  std::string out;
  ASSERT_EQ(Hinge(7, "60", {}, &out), 0);
  ASSERT_EQ(LastPoint(), 7);
  const kernel::FaceRecord& face = LastFace();
  ASSERT_EQ(face.count, 7);
  const Point3 normal = kernel::Cross3(At(1) - At(0), At(face.vertices[6]) - At(0));
  for (int k = 0; k < 7; ++k) {
    const Point3& p = At(face.vertices[static_cast<std::size_t>(k)]);
    EXPECT_NEAR(kernel::Dist3(p, At(face.vertices[static_cast<std::size_t>(k + 1)])), 1, 1e-12L) << k;
    EXPECT_NEAR(kernel::Dot3(p - At(0), normal), 0, 1e-12L) << k;
  }
  EXPECT_EQ(out, "AB" + Name(3) + Name(4) + Name(5) + Name(6) + Name(7) + "|ABC = 60");
  // Built on free points, the polygon's points are constructed ones.
  EXPECT_EQ(engine.tables.attrs[3].tag, -1);
}

TEST_F(HingeAttachTest, CopiedPolygonIsSimilarToItsReferenceConcaveOrNot) {
  // An L whose first edge runs along its notch, so that two vertices lie across the line of the
  // first edge, and a 2 by 1 rectangle, in other planes than ABC.
  Points({{0, 0, 0}, {3, 0, 0}, {0, 1, 0}});
  const std::vector<std::vector<Point3>> references{
      {{0, 1, 1}, {0, 2, 1}, {0, 2, 2}, {0, 0, 2}, {0, 0, 0}, {0, 1, 0}},
      {{1, 1, 1}, {1, 3, 1}, {1, 3, 2}, {1, 1, 2}},
  };
  for (const auto& polygon : references) {
    const int first = LastPoint() + 1;
    Points(polygon);
    std::vector<int> reference;
    for (std::size_t k = 0; k < polygon.size(); ++k) reference.push_back(first + static_cast<int>(k));
    const int n = static_cast<int>(polygon.size());
    ASSERT_EQ(Hinge(n, "100", reference), 0);
    const kernel::FaceRecord& face = LastFace();
    ASSERT_EQ(face.count, n);
    const Real scale = 3 / kernel::Dist3(polygon[0], polygon[1]);
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        EXPECT_NEAR(kernel::Dist3(At(face.vertices[static_cast<std::size_t>(i)]),
                                  At(face.vertices[static_cast<std::size_t>(j)])),
                    scale * kernel::Dist3(polygon[static_cast<std::size_t>(i)], polygon[static_cast<std::size_t>(j)]),
                    1e-12L)
            << i << ", " << j;
      }
    }
    EXPECT_NEAR(DihedralAt(At(0), At(1), At(2), At(face.vertices[2])), 100 * kDegree, 1e-12L);
  }
}

TEST_F(HingeAttachTest, RefusalsComeBeforeAnyPointAndLeavePlaceholders) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {5, 5, 5}, {6, 5, 5}});
  const int last = LastPoint();
  const int faces = engine.solid.last_face;
  const struct {
    int n;
    std::vector<int> reference;
    const char* angle;
    int result;
    int placeholders;
  } cases[] = {
      {2, {}, "90", engine::kMsgOutOfBounds, 0},
      {25, {}, "90", engine::kMsgOutOfBounds, 0},
      {3, {3, 4, 5}, "90", 127, 1},                        // the reference's first edge has no length
      {3, {0, 1, 99}, "90", engine::kMsgCouldNotFind, 1},  // a reference point that is not there
      {3, {0, 1, 1}, "90", 129, 1},                        // a reference without a plane
      {4, {}, "ninety", engine::kMsgCannotUnderstand, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    ASSERT_EQ(Hinge(c.n, c.angle, c.reference), c.result);
    // Dropped as a new step, it leaves nothing; run from the history it keeps n - 2 points.
    EXPECT_EQ(LastPoint(), last);
    EXPECT_EQ(engine.solid.last_face, faces);
    engine.history.BeginStep(kHingedPolygonKind);
    kernel::ConstructionRecord& step = *engine.history.pending();
    const std::vector<std::pair<int, int>> ops{{0, 0}, {1, 1}, {2, 2}, {3, c.reference.empty() ? c.n : c.n + kCopyShape}};
    for (const auto& [k, v] : ops) step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    for (std::size_t k = 0; k < c.reference.size(); ++k)
      step.operands[kReferenceOperand + k] = static_cast<std::uint16_t>(c.reference[k]);
    step.text[0] = c.angle;
    engine.history.current = &step;
    EXPECT_EQ(engine.RedoStep(nullptr), c.result);
    engine.history.current = nullptr;
    EXPECT_EQ(LastPoint(), last + c.placeholders);
    for (int p = last + 1; p <= LastPoint(); ++p) EXPECT_FALSE(engine.tables.PointExists(p));
    EXPECT_EQ(engine.solid.last_face, faces);
    engine.history.EndStep(true);
    solid::AdjustTables(engine, last - LastPoint());
  }
  // A full point table: nothing is placed.
  solid::AdjustTables(engine, engine::kLastPointLimit - 1 - LastPoint());
  EXPECT_EQ(Hinge(4, "90"), engine::kMsgNoMoreRoom);
  EXPECT_EQ(LastPoint(), engine::kLastPointLimit - 1);
  EXPECT_EQ(engine.solid.last_face, faces);
  EXPECT_EQ(Hinge(3, "90"), 0);
}

TEST_F(HingeAttachTest, FailedHingeKeepsTheIndicesOfLaterSteps) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  ASSERT_EQ(Hinge(5, "90"), 0);
  Points({{7, 7, 7}});
  ASSERT_EQ(LastPoint(), 6);
  // C moved onto AB: the hinge fails when the figure is run again, and the later point stays 6.
  engine.tables.xyz[2] = {3, 0, 0};
  engine.history.StepAt(2).parameters = {3, 0, 0};
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 6);
  for (const int p : {3, 4, 5}) EXPECT_FALSE(engine.tables.PointExists(p));
  ExpectClose3(At(6), {7, 7, 7});
  EXPECT_EQ(engine.solid.last_face, -1);
}

TEST_F(HingeAttachTest, AttachingOntoTheSameTrianglePutsEveryImageOnItsOriginal) {
  Tetrahedron();
  // Merging, every image is the point it falls on: nothing new.
  ASSERT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}}, {"ABCD"}), 0);
  EXPECT_EQ(LastPoint(), 3);
  EXPECT_EQ(engine.solid.last_face, 3);
  // Without merging, a new tetrahedron on the old one's points.
  ASSERT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {39, 1}}, {"ABCD"}), 0);
  ASSERT_EQ(LastPoint(), 7);
  for (int p = 0; p < 4; ++p) ExpectClose3(At(4 + p), At(p), 1e-12L);
  EXPECT_EQ(engine.solid.last_face, 7);
}

TEST_F(HingeAttachTest, CopyGluedOnAFaceTakesItsVerticesAndHidesTheSharedFace) {
  Tetrahedron();
  std::string out;
  // ABC onto ACB: the copy of D lands on the other side of ABC, the mirror image of D.
  ASSERT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 2}, {5, 1}, {6, 0}}, {"ABCD"}, &out), 0);
  ASSERT_EQ(LastPoint(), 4);
  ExpectClose3(At(4), {At(3).x, At(3).y, -At(3).z}, 1e-12L);
  EXPECT_EQ(out, Name(4) + "ACB = attach ABCD  ACB  ABC");
  // Three new side faces; ABC and the copy's face on it both hidden.
  EXPECT_EQ(engine.solid.last_face, 7);
  EXPECT_EQ(VisibleFaces(), 6);
  EXPECT_EQ(engine.solid.faces[0].visible, 0);
  EXPECT_NE(engine.tables.attrs[4].tag, engine.tables.attrs[3].tag);
  // A copy onto its own original glues nothing on: ABC stays although its removal was asked for.
  ASSERT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}, {6, 1}}, {"ABCD"}), 0);
  EXPECT_EQ(engine.solid.faces[1].visible, 1);
  // Kept: the shared face stays, and the copy's face on it too.
  ASSERT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 3}, {3, 0}, {4, 3}, {5, 1}}, {"ABCD"}), 0);
  EXPECT_EQ(engine.solid.faces[1].visible, 1);
}

TEST_F(HingeAttachTest, AttachRefusesMissingPointsAndTrianglesThatAreNotSimilar) {
  Tetrahedron();
  Points({{5, 0, 0}, {7, 0, 0}, {5, 1, 0}});
  const std::size_t steps = Steps();
  EXPECT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 99}}, {"ABCD"}), engine::kMsgCouldNotFind);
  EXPECT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}, {"ABCD"}), engine::kMsgInconsistentData);
  EXPECT_EQ(Steps(), steps);
  EXPECT_EQ(LastPoint(), 6);
  EXPECT_EQ(engine.solid.last_face, 3);
}

TEST_F(HingeAttachTest, FailedAttachKeepsTheIndicesOfLaterSteps) {
  Tetrahedron();
  const Real h = std::sqrt(Real{3}) / 2;
  Points({{5, 0, 0}, {6, 0, 0}, {5.5L, h, 0}});
  ASSERT_EQ(Build(kAttachCopyKind, {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}, {"ABCD"}), 0);
  ASSERT_EQ(LastPoint(), 7);
  Points({{9, 9, 9}});
  // The target triangle stretched: no longer similar, the attach fails and the later point stays 8.
  engine.history.StepAt(6).parameters[1] = 4;
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 8);
  EXPECT_FALSE(engine.tables.PointExists(7));
  ExpectClose3(At(8), {9, 9, 9});
}

}  // namespace
