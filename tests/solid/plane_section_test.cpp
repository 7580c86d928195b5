// Plane sections of a unit cube and of polygons on the plane, the cutting plane of the slicing
// steps, and the area of a section already made.

#include "solid/plane_section.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "curved_solid_fixture.h"
#include "solid/model_projection.h"

namespace {

using curved_test::ExpectClose3;
using kernel::Point3;
using kernel::Real;

class PlaneSectionTest : public curved_test::CurvedSolidFixture {
 protected:
  // The unit cube: points 0 to 3 at z = 0 counter-clockwise from the origin, 4 to 7 above them;
  // bottom, top and four side faces, every point selected.
  void Cube() {
    Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    for (const auto& face : std::vector<std::vector<std::uint16_t>>{
             {0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}) {
      AddFace(face);
    }
    SelectAll();
  }
  void AddFace(const std::vector<std::uint16_t>& vertices, bool visible = true) {
    engine::SolidTables& s = engine.solid;
    kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(++s.last_face)];
    kernel::InitFaceListFrom(f, static_cast<int>(vertices.size()), vertices);
    f.visible = visible ? 1 : 0;
    solid::FacePlane(engine.tables, engine.solid, model, s.last_face);
  }
  void SelectAll() {
    for (int i = 0; i <= LastPoint(); ++i) engine.tables.selected[i] = 1;
  }
  void Plane(Real a, Real b, Real c, Real d) {
    model.cutting_plane = {a, b, c, d};
    ASSERT_TRUE(kernel::NormalizePlane3(model.cutting_plane));
  }
  int Cut(bool reuse = false) { return solid::PlaneSection(engine, model).Run(reuse, 3, 0); }
  int LastFace() const { return engine.solid.last_face; }
  // The existing points among first to the last.
  std::vector<int> ShownFrom(int first) const {
    std::vector<int> shown;
    for (int i = first; i <= LastPoint(); ++i) {
      if (engine.tables.exists[i]) shown.push_back(i);
    }
    return shown;
  }
  Real LowestZ(const kernel::FaceRecord& face) const {
    Real low = 2;
    for (int k = 0; k < face.count; ++k) low = std::min(low, At(face.vertices[static_cast<std::size_t>(k)]).z);
    return low;
  }
  const kernel::FaceRecord& Face(int f) const { return engine.solid.faces[static_cast<std::size_t>(f)]; }
};

TEST_F(PlaneSectionTest, CubeCutThroughItsMiddleSplitsTheSideFacesAtFourCrossings) {
  Cube();
  Plane(0, 0, 1, 0.5);
  ASSERT_EQ(Cut(), 0);
  ASSERT_EQ(LastFace(), 10);
  const std::vector<int> crossings = ShownFrom(8);
  ASSERT_EQ(crossings.size(), 4u);
  for (const int c : crossings) {
    const Point3& p = At(c);
    EXPECT_EQ(p.z, 0.5L);
    EXPECT_TRUE((p.x == 0 || p.x == 1) && (p.y == 0 || p.y == 1)) << p.x << "," << p.y;
    EXPECT_GE(kernel::FaceListFind(Face(10), c), 0) << c;  // the cap closes the cut
  }
  EXPECT_EQ(Face(10).count, 4);
  // Each side face keeps its upper part in place and gains its lower part at the end; the new
  // parts keep the face's colour and both have plane values of one sign.
  for (int f = 2; f <= 9; ++f) {
    const kernel::FaceRecord& face = Face(f);
    ASSERT_EQ(face.count, 4) << f;
    Real low = 1;
    Real high = 0;
    for (int k = 0; k < 4; ++k) {
      low = std::min(low, At(face.vertices[static_cast<std::size_t>(k)]).z);
      high = std::max(high, At(face.vertices[static_cast<std::size_t>(k)]).z);
    }
    EXPECT_EQ(high - low, 0.5L) << f;
    EXPECT_EQ(low, f < 6 ? 0.5L : 0.0L) << f;
  }
}

TEST_F(PlaneSectionTest, PlanesAlongTheCubeCutWhatTheyCross) {
  struct Case {
    const char* name;
    std::array<Real, 4> plane;
    int result;
    int lastFace;
  };
  const Case cases[] = {
      {"plane of the top face", {0, 0, 1, 1}, 9, 5},
      {"through two opposite edges", {1, -1, 0, 0}, 0, 8},  // with the diagonal cap 0-2-6-4
      {"missing the cube", {0, 0, 1, 5}, 9, 5},
  };
  for (const Case& c : cases) {
    engine.history.ClearHistory();
    engine.ReplayThrough(-1, true);
    engine.solid.Clear();
    Cube();
    const std::vector<kernel::FaceRecord> before(engine.solid.faces.begin(), engine.solid.faces.begin() + 6);
    Plane(c.plane[0], c.plane[1], c.plane[2], c.plane[3]);
    EXPECT_EQ(Cut(), c.result) << c.name;
    EXPECT_EQ(LastFace(), c.lastFace) << c.name;
    EXPECT_TRUE(ShownFrom(8).empty()) << c.name << ": the reserved points stay hidden";
    if (c.result == 9) {
      for (int f = 0; f < 6; ++f) EXPECT_EQ(Face(f).vertices, before[static_cast<std::size_t>(f)].vertices);
    } else {
      // The diagonal plane halves bottom and top into triangles along 0-2 and 4-6.
      for (const int f : {0, 1, 6, 7}) EXPECT_EQ(Face(f).count, 3) << f;
      EXPECT_GE(kernel::FaceListFind(Face(0), 2), 0);
      EXPECT_GE(kernel::FaceListFind(Face(6), 2), 0);
    }
  }
}

TEST_F(PlaneSectionTest, ReuseTakesAnExistingPointAtACrossing) {
  Cube();
  Points({{0, 0, 0.5L}});  // point 8, on the edge 0-4
  Plane(0, 0, 1, 0.5);
  ASSERT_EQ(Cut(true), 0);
  EXPECT_EQ(ShownFrom(9).size(), 3u);  // the fourth crossing is point 8
  EXPECT_GE(kernel::FaceListFind(Face(2), 8), 0);
  EXPECT_GE(kernel::FaceListFind(Face(5), 8), 0);
}

TEST_F(PlaneSectionTest, FacesWithAnUnselectedVertexAreNeitherCutNorClosed) {
  Cube();
  engine.tables.selected[0] = 0;
  Plane(0, 0, 1, 0.5);
  ASSERT_EQ(Cut(), 0);
  EXPECT_EQ(LastFace(), 7);  // only the faces 1265 and 2376 are split
  EXPECT_EQ(LowestZ(Face(2)), 0);
  EXPECT_EQ(LowestZ(Face(3)), 0.5L);
  EXPECT_EQ(ShownFrom(8).size(), 3u);
}

TEST_F(PlaneSectionTest, SideTestsSeeSelectedVerticesOnTheSide) {
  Cube();
  Plane(0, 0, 1, 0.5);
  solid::ClassifyPoints(engine.tables, model);
  const auto onSide = [&](int f, int side) { return solid::FaceHasPointOnSide(engine.tables, engine.solid, model, f, side); };
  EXPECT_TRUE(onSide(1, 1));
  EXPECT_FALSE(onSide(1, -1));
  EXPECT_TRUE(onSide(2, -1));
  for (const int v : {4, 5, 6, 7}) engine.tables.selected[v] = 0;
  EXPECT_FALSE(onSide(1, 1));  // its vertices are not selected
  engine.solid.faces[1].visible = 0;
  EXPECT_TRUE(onSide(1, -1));  // a hidden face counts as on either side

  Points({{0, 0, 0}, {0, 0, 2}});
  engine.tables.selected[8] = 1;
  engine.tables.selected[9] = 1;
  solid::ClassifyPoints(engine.tables, model);
  engine::SolidTables& s = engine.solid;
  kernel::InitSurfaceRecord(s.surfaces[static_cast<std::size_t>(++s.last_surface)], kernel::kSurfaceSphere, 8, 9, 2, -1,
                            0, 0, -1, -1);
  EXPECT_TRUE(solid::CurveHasPointOnSide(engine.tables, engine.solid, model, 0, 1));
  engine.tables.selected[9] = 0;
  EXPECT_FALSE(solid::CurveHasPointOnSide(engine.tables, engine.solid, model, 0, 1));

  // Point 8 stands on A.
  EXPECT_FALSE(solid::PointDistinctFromSelection(engine.tables, "AB", 8));
  EXPECT_TRUE(solid::PointDistinctFromSelection(engine.tables, "BC", 8));
}

TEST_F(PlaneSectionTest, SegmentsAreSplitAtTheirCrossing) {
  Points({{0, 0, 0}, {0, 0, 2}});
  AddFace({0, 1});
  SelectAll();
  Plane(0, 0, 1, 0.5);
  ASSERT_EQ(Cut(), 0);
  ASSERT_EQ(LastFace(), 1);
  EXPECT_EQ(Face(0).count, 2);
  EXPECT_EQ(Face(1).count, 2);
  // The upper part stays in place: crossing to 1; the lower part runs from 0 to the crossing.
  const int crossing = Face(0).vertices[0];
  ExpectClose3(At(crossing), {0, 0, 0.5L});
  EXPECT_EQ(Face(0).vertices[1], 1);
  EXPECT_EQ(Face(1).vertices[0], 0);
  EXPECT_EQ(Face(1).vertices[1], crossing);
}

TEST_F(PlaneSectionTest, ACutTheFaceTableCannotTakeChangesNothing) {
  // The cube cut through its middle splits four faces and closes the cut with one more: with room
  // for five faces it is cut, with room for three it is refused before anything is written.
  for (const int room : {5, 3}) {
    engine.solid.Clear();
    engine.ReplayThrough(-1, true);
    engine.history.ClearHistory();
    Cube();
    while (LastFace() < engine::kFaceCapacity - 1 - room) AddFace({0, 1}, false);
    Plane(0, 0, 1, 0.5);
    const int faces = LastFace();
    const int points = LastPoint();
    if (room == 5) {
      EXPECT_EQ(Cut(), 0);
      EXPECT_EQ(LastFace(), engine::kFaceCapacity - 1);
      EXPECT_EQ(Face(LastFace()).count, 4);  // the cut closed
      continue;
    }
    EXPECT_EQ(Cut(), engine::kMsgNoMoreRoom);
    EXPECT_EQ(LastFace(), faces);
    EXPECT_EQ(LastPoint(), points);
    for (int f = 2; f <= 5; ++f) {
      EXPECT_EQ(Face(f).count, 4) << f;
      EXPECT_EQ(LowestZ(Face(f)), 0.0L) << f;
    }
  }
}

TEST_F(PlaneSectionTest, APartLongerThanAFaceHoldsLeavesTheFaceUncut) {
  // A 24-gon in the plane z = 0 with one corner cut off by x = 0.99: its other part would have 25
  // vertices.
  std::vector<Point3> corners;
  std::vector<std::uint16_t> polygon;
  for (int k = 0; k < 24; ++k) {
    corners.push_back({std::cos(kernel::TwoPi * k / 24), std::sin(kernel::TwoPi * k / 24), 0});
    polygon.push_back(static_cast<std::uint16_t>(k));
  }
  Points(corners);
  AddFace(polygon);
  SelectAll();
  Plane(1, 0, 0, 0.99L);
  EXPECT_EQ(Cut(), engine::kMsgNothingToDo);
  EXPECT_EQ(LastFace(), 0);
  EXPECT_EQ(Face(0).count, 24);
  EXPECT_TRUE(ShownFrom(24).empty());
  // A plane that leaves two corners on one side splits it.
  Plane(1, 0, 0, 0.9L);
  EXPECT_EQ(Cut(), 0);
  EXPECT_EQ(LastFace(), 1);
}

TEST_F(PlaneSectionTest, TooManyFacesOrReservedPointsChangeNothing) {
  // 800 separate triangles, each crossed by the plane: 800 more faces do not fit.
  ASSERT_TRUE(engine.tables.AddPoints(2400, 0, true, 0, 0));
  for (int i = 0; i <= LastPoint(); ++i) engine.tables.xyz[i] = {static_cast<Real>(i), static_cast<Real>(i % 3), 0};
  for (int t = 0; t < 2400; t += 3) {
    AddFace({static_cast<std::uint16_t>(t), static_cast<std::uint16_t>(t + 1), static_cast<std::uint16_t>(t + 2)});
  }
  SelectAll();
  Plane(0, 1, 0, 0.5);
  EXPECT_EQ(Cut(), engine::kMsgNoMoreRoom);
  EXPECT_EQ(LastPoint(), 2399);
  EXPECT_EQ(LastFace(), 799);
  for (int f = 0; f < 800; f += 111) EXPECT_EQ(Face(f).count, 3) << f;
  EXPECT_EQ(ShownFrom(0).size(), 2400u);

  // A cube with room for fewer than its 12 reserved points.
  engine.solid.Clear();
  engine.ReplayThrough(-1, true);
  engine.history.ClearHistory();
  Cube();
  ASSERT_TRUE(engine.tables.AddPoints(engine::kLastPointLimit - 5 - LastPoint(), 0, true, 0, 0));
  const int full = LastPoint();
  EXPECT_EQ(Cut(), engine::kMsgNoMoreRoom);
  EXPECT_EQ(LastPoint(), full);
  EXPECT_EQ(LastFace(), 5);
}

TEST_F(PlaneSectionTest, SectionPolygonsOfUpToTwentyFourPointsAreFound) {
  // Closed chains of segments on the plane z = 0: a regular n-gon of circumradius 1.
  for (const int n : {3, 24, 25}) {
    engine.solid.Clear();
    engine.ReplayThrough(-1, true);
    engine.history.ClearHistory();
    std::vector<Point3> corners;
    for (int k = 0; k < n; ++k) {
      const Real a = kernel::TwoPi * k / n;
      corners.push_back({std::cos(a), std::sin(a), 0});
    }
    Points(corners);
    for (int k = 0; k < n; ++k) AddFace({static_cast<std::uint16_t>(k), static_cast<std::uint16_t>((k + 1) % n)});
    Plane(0, 0, 1, 0);
    solid::PlaneSection section(engine, model);
    section.BuildEdgeList();
    solid::ClassifyPoints(engine.tables, model);
    Real area = -1;
    const bool found = section.BuildSectionFaces(&area);
    EXPECT_EQ(found, n <= 24) << n;
    const Real expected = n <= 24 ? n * std::sin(kernel::TwoPi / n) / 2 : 0;
    EXPECT_NEAR(area, expected, 1e-15) << n;
  }
}

TEST_F(PlaneSectionTest, SliceStepsGiveTheirPlaneAndDescription) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 0, 3}, {5, 5, 5}});
  struct Case {
    int kind;
    int flag;
    std::vector<int> operands;
    std::string text;  // joined over the three texts
    int result;
    std::array<Real, 4> plane;  // when the result is 0
    std::string description;
    std::string listed = {};  // the third text, after an equation in the first two
  };
  constexpr int kNone = curved_test::kNoOperand;
  const kernel::ConstructionRecord* const current = engine.history.current;
  const Case cases[] = {
      {448, 0, {}, "0,0,1,1,", 0, {0, 0, 1, 1}, "slice ; plane 0x + 0y + 1z = 1"},
      // As the dialog stores it: no comma after d, the listed points in the third text.
      {448, 0, {}, "0,0,1,0.5", 0, {0, 0, 1, 0.5}, "slice A-H; plane 0x + 0y + 1z = 0.5", "A-H"},
      {440, 0, {kNone, kNone, kNone, kNone, kNone, 5}, "0,0,2,-1", 0, {0, 0, 1, -0.5},
       "project A'B'; plane 0x + 0y + 2z = -1; from vertex F", "A'B'"},
      {448, 0, {}, "0,0,0,1,", engine::kMsgInconsistentData, {}, ""},
      {448, 0, {}, "0,0,(,1,", 123, {}, ""},  // the evaluator's "mismatch"
      {448, 1, {0, 1, 2}, "", 0, {0, 0, 1, 0}, "slice ; plane ABC"},
      {447, 1, {0, 1, 3}, "", 129, {}, ""},
      {447, 1, {0, 1, 40}, "", engine::kMsgCouldNotFind, {}, ""},
      {440, 1, {0, 2, 1}, "", 0, {0, 0, -1, 0}, "project ; plane ACB"},
      {441, 0, {4, 0, 4, kNone, kNone, 5}, "", 0, {0, 0, 1, 3}, "project ; plane through E perp to AE; from vertex F"},
      {452, 1, {0, 0, 1, 0, 4}, "", 0, {0, -1, 0, 0}, "reflect ; plane through A parallel to AB,AE"},
      {450, 0, {0, 3, 3}, "", 129, {}, ""},
  };
  for (const Case& c : cases) {
    const kernel::PlaneRecord old{9, 9, 9, 9};
    model.cutting_plane = old;
    kernel::ConstructionRecord step;
    kernel::InitConstruction(step, static_cast<kernel::StepKind>(c.kind), -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0);
    for (std::size_t k = 0; k < c.operands.size(); ++k) step.operands[k] = static_cast<std::uint16_t>(c.operands[k]);
    step.flag = static_cast<std::uint8_t>(c.flag);
    kernel::SplitConstructionText(step, c.text);
    if (!c.listed.empty()) step.text[2] = c.listed;
    std::string line;
    ASSERT_EQ(solid::SetCuttingPlane(engine, model, step, &line), c.result) << c.kind << " " << c.text;
    const kernel::PlaneRecord& p = model.cutting_plane;
    if (c.result != 0) {
      EXPECT_EQ(p.a, old.a);
      EXPECT_EQ(p.d, old.d);
      continue;
    }
    // The plane either way round.
    const Real sign = p.a * c.plane[0] + p.b * c.plane[1] + p.c * c.plane[2] < 0 ? -1 : 1;
    EXPECT_NEAR(sign * p.a, c.plane[0], 1e-18) << c.kind;
    EXPECT_NEAR(sign * p.b, c.plane[1], 1e-18) << c.kind;
    EXPECT_NEAR(sign * p.c, c.plane[2], 1e-18) << c.kind;
    EXPECT_NEAR(sign * p.d, c.plane[3], 1e-18) << c.kind;
    EXPECT_EQ(line, c.description);
  }
  EXPECT_EQ(engine.history.current, current);
}

TEST_F(PlaneSectionTest, SectionAreaMeasuresTheCutAlreadyMade) {
  Cube();
  Plane(0, 0, 1, 0.5);
  ASSERT_EQ(Cut(), 0);
  const std::vector<int> crossings = ShownFrom(8);
  ASSERT_EQ(crossings.size(), 4u);
  // A selection and a current step the measurement must leave alone.
  std::fill(engine.tables.selected.begin(), engine.tables.selected.end(), 0);
  engine.tables.selected[3] = 1;
  kernel::ConstructionRecord& pending = engine.history.BeginStep(448);
  const std::vector<std::uint8_t> selection = engine.tables.selected;
  const int faces = LastFace();
  const int points = LastPoint();

  std::vector<std::int16_t> list;
  for (int i = 0; i <= LastPoint(); ++i) list.push_back(static_cast<std::int16_t>(i));
  list.push_back(10000);
  Real area = -1;
  EXPECT_EQ(solid::SectionArea(engine, model, crossings[0], crossings[1], crossings[2], list, area), 0);
  EXPECT_NEAR(area, 1, 1e-18);
  EXPECT_EQ(engine.history.current, &pending);
  EXPECT_EQ(engine.tables.selected, selection);
  EXPECT_EQ(LastFace(), faces);
  EXPECT_EQ(LastPoint(), points);

  // A plane through the solid's inside, and one that finds no polygon.
  Points({{0, 0, 0.3L}, {1, 0, 0.3L}, {0, 1, 0.3L}});
  EXPECT_EQ(solid::SectionArea(engine, model, LastPoint() - 2, LastPoint() - 1, LastPoint(), list, area),
            engine::kMsgCouldNotFind);
  EXPECT_EQ(solid::SectionArea(engine, model, 0, 1, 6, std::span<const std::int16_t>(list).first(1), area),
            engine::kMsgCouldNotFind);
  EXPECT_EQ(solid::SectionArea(engine, model, 0, 1, 1, list, area), 129);
}

}  // namespace
