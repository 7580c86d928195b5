// The steps that hide, add, colour, fill and trace faces, curves and surfaces, toggle their
// transparency and cut faces into pieces; older figures whose steps named their records by index.
#include "solid/face_attribute_steps.h"

#include <gtest/gtest.h>

#include "kernel/vector3.h"
#include "sphere_step_fixture.h"

namespace face_attribute_steps_test {

using sphere_test::ExpectNear3;
using sphere_test::Point3;
using sphere_test::Real;

constexpr int kSphere = 361;
constexpr int kDeleteSurface = 379;
constexpr int kAddDeleteFace = 380;
constexpr int kFaceColour = 381;
constexpr int kFill = 382;
constexpr int kAllWhite = 383;
constexpr int kOpaque = 384;
constexpr int kTracing = 385;
constexpr int kAllTransparent = 386;
constexpr int kSubdivide = 387;
constexpr int kNone = 0xFFFF;
constexpr std::uint16_t kNextFaceColour = 7;
constexpr Real kWholeSphere = -1;

class AttributeExecutors : public sphere_test::SphereExecutors {
 public:
  explicit AttributeExecutors(solid::ModelTables& model) : SphereExecutors(model), model_(model) {}

  int DoDeleteSurface(std::string* out) override { return solid::DoDeleteSurface(*engine(), model_, out); }
  int DoAddDeleteFace(std::string* out) override {
    return solid::DoAddDeleteFace(*engine(), model_, kNextFaceColour, out);
  }
  int DoFaceColor(std::string* out) override { return solid::DoFaceColor(*engine(), model_, out); }
  int DoFill(std::string* out) override { return solid::DoFill(*engine(), model_, out); }
  int DoAllFacesWhite(std::string* out) override { return solid::DoAllFacesWhite(*engine(), model_, out); }
  int DoOpaque(std::string* out) override { return solid::DoOpaque(*engine(), model_, out); }
  int DoTracing(std::string* out) override { return solid::DoTracing(*engine(), model_, out); }
  int DoAllFacesTransparent(std::string* out) override {
    return solid::DoAllFacesTransparent(*engine(), model_, out);
  }
  int DoSubdivideFace(std::string* out) override { return solid::DoSubdivideFace(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
};

class AttributeSteps : public sphere_test::SphereStepFixture {
 protected:
  AttributeSteps() { engine.SetExecutors(&attributeExecutors); }

  // A new step of the kind: the operands from 0 (the others none), the flag, text 1; its result and
  // its description.
  int Run(int kind, const std::vector<int>& operands, int flag = 0, const std::string& text = {},
          std::string* out = nullptr) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.flag = static_cast<std::uint8_t>(flag);
    step.text[0] = text;
    return engine.ExecuteNewStep(out);
  }
  // A face added from its vertices, in colour 3.
  void Face(const std::vector<int>& vertices) {
    std::vector<int> operands(40, kNone);
    for (std::size_t k = 0; k < vertices.size(); ++k) operands[k] = vertices[k];
    operands[38] = 3;
    operands[39] = static_cast<int>(vertices.size());
    ASSERT_EQ(Run(kAddDeleteFace, operands, 1), 0);
  }
  // A step of a figure of the given version read from a file: appended as it is and the figure
  // replayed as that version, then as the program's own. The step as it stands then.
  const kernel::ConstructionRecord& Kept(int version, int kind, const std::vector<int>& operands,
                                         int flag = 0) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    step.parameters[1] = kWholeSphere;  // tells a sphere named by its points from a hemisphere
    for (std::size_t k = 0; k < operands.size(); ++k)
      step.operands[k] = static_cast<std::uint16_t>(operands[k]);
    step.flag = static_cast<std::uint8_t>(flag);
    step.extra_words[0] = static_cast<std::uint16_t>(engine.tables.last_point);
    engine.history.AppendStep();
    engine.fileVersion = version;
    engine.ReplayConstruction(true);
    engine.fileVersion = engine::kOwnFileVersion;
    return engine.history.steps.back();
  }
  std::string LastText() { return engine.StepDescriptions().back(); }
  const kernel::FaceRecord& FaceAt(int f) const { return engine.solid.faces[static_cast<std::size_t>(f)]; }
  kernel::FaceRecord& FaceAt(int f) { return engine.solid.faces[static_cast<std::size_t>(f)]; }
  kernel::SurfaceRecord& SurfaceAt(int i) { return engine.solid.surfaces[static_cast<std::size_t>(i)]; }
  int LastFace() const { return engine.solid.last_face; }
  int LastPoint() const { return engine.tables.last_point; }
  const kernel::ConstructionRecord& LastStep() const { return engine.history.steps.back(); }

  // Two unit squares side by side in z = 0: ABCD and BEFC.
  void TwoSquares() {
    Points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}});
    Face({0, 1, 2, 3});
    Face({1, 4, 5, 2});
  }

  AttributeExecutors attributeExecutors{model};
};

TEST_F(AttributeSteps, FacesAreAddedFromTheirVerticesAndHiddenByTheirLabelsOnce) {
  Points({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
  std::string text;
  ASSERT_EQ(Run(kAddDeleteFace, {0, 1, 2}, 1, "", &text), engine::kMsgOutOfBounds);  // no count
  std::vector<int> triangle(40, kNone);
  triangle[0] = 0, triangle[1] = 1, triangle[2] = 2, triangle[39] = 3;
  ASSERT_EQ(Run(kAddDeleteFace, triangle, 1, "", &text), 0);
  EXPECT_EQ(text, "add face ABC");
  EXPECT_EQ(LastStep().text[0], "ABC");
  EXPECT_EQ(FaceAt(0).colour, kNextFaceColour);  // no colour given
  EXPECT_EQ(FaceAt(0).count, 3);
  std::vector<int> segment(40, kNone);
  segment[0] = 0, segment[1] = 3, segment[38] = 99, segment[39] = 2;
  ASSERT_EQ(Run(kAddDeleteFace, segment, 1, "", &text), 0);
  EXPECT_EQ(text, "add segment AD");
  EXPECT_EQ(FaceAt(1).colour, 60);

  struct Refused {
    int vertex0;
    int count;
    int message;
  };
  for (const Refused& r : {Refused{0, 1, 17}, Refused{0, 25, 17}, Refused{9, 3, 2}}) {
    std::vector<int> operands = triangle;
    operands[0] = r.vertex0;
    operands[39] = r.count;
    EXPECT_EQ(Run(kAddDeleteFace, operands, 1), r.message) << r.count;
  }
  EXPECT_EQ(LastFace(), 1);

  // Hidden by its closed label list: the first time only.
  EXPECT_EQ(Run(kAddDeleteFace, {}, 0, "c a b c", &text), 0);
  EXPECT_EQ(text, "delete face CAB");
  EXPECT_EQ(LastStep().text[0], "CAB");
  EXPECT_EQ(FaceAt(0).visible, 0);
  EXPECT_EQ(Run(kAddDeleteFace, {}, 0, "ABC"), engine::kMsgNothingToDo);
  EXPECT_EQ(Run(kAddDeleteFace, {}, 0, "ABD"), engine::kMsgCouldNotFind);
  EXPECT_EQ(Run(kAddDeleteFace, {}, 0, "AQ"), engine::kMsgCouldNotFind);
  EXPECT_EQ(Run(kAddDeleteFace, {}, 0, "DA", &text), 0);
  EXPECT_EQ(text, "delete segment DA");
  EXPECT_EQ(LastFace(), 1);  // records stay
}

TEST_F(AttributeSteps, AFaceIsColouredByItsClosedLabelList) {
  TwoSquares();
  std::string text;
  ASSERT_EQ(Run(kFaceColour, {kNone, 12}, 0, "BEFCB", &text), 0);
  const kernel::ConstructionRecord& step = LastStep();
  EXPECT_EQ(step.text[0], "BEFC");
  EXPECT_EQ(step.text[1], engine.RgbText(12));
  EXPECT_EQ(text, "face BEFC color " + engine.RgbText(12));
  EXPECT_EQ(step.operands[0], 1);
  EXPECT_EQ(step.operands[39], 4);
  EXPECT_EQ(step.operands[2], 1);
  EXPECT_EQ(FaceAt(1).colour, 12);
  EXPECT_EQ(FaceAt(0).colour, 3);
  // The face is found again from the operands' list as the figure replays.
  FaceAt(1).colour = 0;
  engine.ReplayConstruction(true);
  EXPECT_EQ(FaceAt(1).colour, 12);

  for (const char* list : {"ABE", "ABC", "A", ""})
    EXPECT_EQ(Run(kFaceColour, {kNone, 5}, 0, list), 2) << list;
}

TEST_F(AttributeSteps, AllFacesWhiteAndAllFacesTransparentReachHiddenFaces) {
  TwoSquares();
  ASSERT_EQ(Run(kAddDeleteFace, {}, 0, "ABCD"), 0);
  FaceAt(1).transparent = 1;
  std::string text;
  ASSERT_EQ(Run(kAllWhite, {kNone}, 0, "", &text), 0);
  EXPECT_EQ(text, "all faces white");
  for (int f : {0, 1}) {
    EXPECT_EQ(FaceAt(f).colour, 1);
    EXPECT_EQ(FaceAt(f).transparent, 0);
  }
  ASSERT_EQ(Run(kAllTransparent, {}, 0, "", &text), 0);
  EXPECT_EQ(text, "all faces transparent");
  EXPECT_EQ(FaceAt(0).transparent, 1);
  EXPECT_EQ(FaceAt(1).transparent, 1);
  ASSERT_EQ(Run(kAllWhite, {9}), 0);
  EXPECT_EQ(FaceAt(0).colour, 9);
  EXPECT_EQ(FaceAt(1).transparent, 0);
}

class SurfaceAttributeSteps : public AttributeSteps {
 protected:
  // Points A to D and two spheres, AB (number 1) and CD (number 2).
  SurfaceAttributeSteps() {
    Points({{0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {5, 0, 2}});
    EXPECT_EQ(Step(kSphere, {0, 1, 0}, {}, nullptr, 1), 0);
    EXPECT_EQ(Step(kSphere, {2, 3, 0}, {}, nullptr, 2), 0);
  }
};

TEST_F(SurfaceAttributeSteps, FillAndTracingColourTheRecordOfTheirNumber) {
  std::string text;
  ASSERT_EQ(Run(kFill, {kNone, 14, 2}, 0, "", &text), 0);
  EXPECT_EQ(SurfaceAt(1).colour, 14);
  EXPECT_EQ(SurfaceAt(0).colour, 1);
  EXPECT_EQ(LastStep().operands[0], 1);
  EXPECT_EQ(text, "sphere CD fill " + engine.RgbText(14));
  ASSERT_EQ(Run(kTracing, {kNone, 61, 1}, 0, "", &text), 0);
  EXPECT_EQ(SurfaceAt(0).style.a, 60);
  EXPECT_EQ(text, "sphere AB tracing " + engine.RgbText(60));
  EXPECT_EQ(Run(kFill, {kNone, 14, 5}), engine::kMsgCouldNotFind);
  EXPECT_EQ(Run(kTracing, {kNone, 14, 5}), engine::kMsgCouldNotFind);
}

TEST_F(SurfaceAttributeSteps, OlderStepsFindTheirRecordByIndexAndAreRewrittenToItsNumber) {
  // Version 15 names the record of fill and tracing by its index in operand 0.
  EXPECT_EQ(Kept(15, kFill, {1, 20, kNone}).operands[2], 2);
  EXPECT_EQ(SurfaceAt(1).colour, 20);
  EXPECT_EQ(Kept(15, kTracing, {0, 21, kNone}).operands[2], 1);
  EXPECT_EQ(SurfaceAt(0).style.a, 21);
  // Version 20 names it by kind and points; tracing keeps them until version 35.
  EXPECT_EQ(Kept(20, kFill, {kNone, 22, kernel::kSurfaceSphere, 0, 1}).operands[2], 1);
  EXPECT_EQ(SurfaceAt(0).colour, 22);
  EXPECT_EQ(Kept(30, kTracing, {kNone, 23, kernel::kSurfaceSphere, 2, 3}).operands[2], 2);
  EXPECT_EQ(SurfaceAt(1).style.a, 23);
  // Hiding: below 14 by index, then by kind and points in operand 0 onward.
  EXPECT_EQ(Kept(13, kDeleteSurface, {1}).operands[0], 2);
  EXPECT_EQ(SurfaceAt(1).active, 0);
  // Transparency: below 16 by index, then by kind in operand 1; the number goes into operand 9.
  EXPECT_EQ(Kept(15, kOpaque, {0}, 1).operands[9], 1);
  EXPECT_EQ(SurfaceAt(0).transparent, 1);

  // As the program's own version the steps find the same records by their numbers.
  for (int i : {0, 1}) SurfaceAt(i) = {};
  engine.ReplayConstruction(true);
  EXPECT_EQ(SurfaceAt(0).colour, 22);
  EXPECT_EQ(SurfaceAt(0).style.a, 21);
  EXPECT_EQ(SurfaceAt(1).colour, 20);
  EXPECT_EQ(SurfaceAt(1).style.a, 23);
  EXPECT_EQ(SurfaceAt(1).active, 0);
  EXPECT_EQ(SurfaceAt(0).transparent, 1);
  // An index beyond the table finds nothing.
  Kept(13, kDeleteSurface, {5});
  EXPECT_EQ(engine.history.steps.back().operands[0], 5);
}

TEST_F(SurfaceAttributeSteps, HidingASurfaceKeepsItsRecordAndNumber) {
  std::string text;
  ASSERT_EQ(Run(kDeleteSurface, {1}, 0, "", &text), 0);
  EXPECT_EQ(text, "delete sphere AB");
  EXPECT_EQ(SurfaceAt(0).active, 0);
  EXPECT_EQ(engine.solid.last_surface, 1);
  EXPECT_EQ(SurfaceAt(0).code / 100, 1);
  EXPECT_EQ(Run(kDeleteSurface, {9}), engine::kMsgCouldNotFind);
}

TEST_F(SurfaceAttributeSteps, TransparentTwiceRestoresASurfaceOrAFace) {
  std::vector<int> bySurface(10, kNone);
  bySurface[9] = 2;
  std::string text;
  ASSERT_EQ(Run(kOpaque, bySurface, 1, "", &text), 0);
  EXPECT_EQ(text, "transparent sphere CD");
  EXPECT_EQ(SurfaceAt(1).transparent, 1);
  EXPECT_EQ(LastStep().text[0], "sphere CD");
  EXPECT_EQ(LastStep().operands[0], 1);
  ASSERT_EQ(Run(kOpaque, bySurface, 1, "", &text), 0);
  EXPECT_EQ(text, "opaque sphere CD");
  EXPECT_EQ(SurfaceAt(1).transparent, 0);
  bySurface[9] = 7;
  EXPECT_EQ(Run(kOpaque, bySurface, 1), engine::kMsgCouldNotFind);
  EXPECT_EQ(SurfaceAt(0).transparent, 0);
  EXPECT_EQ(SurfaceAt(1).transparent, 0);

  // A face by its closed vertex list, which loses its closing vertex.
  Face({0, 1, 2});
  std::vector<int> byFace(40, kNone);
  byFace[1] = 1, byFace[2] = 2, byFace[3] = 0, byFace[4] = 1, byFace[39] = 4;
  ASSERT_EQ(Run(kOpaque, byFace, 0, "", &text), 0);
  EXPECT_EQ(text, "transparent BCA");
  EXPECT_EQ(FaceAt(0).transparent, 1);
  EXPECT_EQ(LastStep().operands[39], 3);
  EXPECT_EQ(LastStep().operands[4], kNone);
  byFace[3] = 3;
  EXPECT_EQ(Run(kOpaque, byFace, 0), engine::kMsgCouldNotFind);
  EXPECT_EQ(FaceAt(0).transparent, 1);
  // A segment is named by its index.
  Face({0, 3});
  std::vector<int> bySegment(40, kNone);
  bySegment[0] = 1, bySegment[1] = 0, bySegment[2] = 3, bySegment[39] = 2;
  ASSERT_EQ(Run(kOpaque, bySegment, 0, "", &text), 0);
  EXPECT_EQ(text, "transparent AD");
  EXPECT_EQ(FaceAt(1).transparent, 1);
}

TEST_F(AttributeSteps, ALongSurfaceLineStaysWithinTheTextButWholeInTheDescription) {
  Points({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
  kernel::SurfaceRecord& s = SurfaceAt(++engine.solid.last_surface);
  kernel::InitSurfaceRecord(s, kernel::kSurfaceCylinderSphereCurve, 0, 1, 20000000000, 10000000000, 0, 0, 2,
                            3);
  kernel::SetCodeHundreds(s, 4);
  std::vector<int> operands(10, kNone);
  operands[9] = 4;
  std::string text;
  ASSERT_EQ(Run(kOpaque, operands, 1, "", &text), 0);
  const std::string line = "cylinder (CD, radius 10000000000.00) intersect sphere (A, radius 20000000000.00)";
  EXPECT_EQ(text, "transparent " + line);
  EXPECT_EQ(LastStep().text[0], line.substr(0, 40));
}

class SubdivisionSteps : public AttributeSteps {
 protected:
  // Subdivides the face of the vertices; its result.
  int Subdivide(const std::vector<int>& vertices, bool aboutCentre, bool reuse, std::string* out = nullptr) {
    std::vector<int> operands(40, kNone);
    for (std::size_t k = 0; k < vertices.size(); ++k) operands[k + 1] = vertices[k];
    operands[38] = static_cast<int>(vertices.size());
    operands[39] = reuse ? -1 : 0;
    return Run(kSubdivide, operands, aboutCentre ? 1 : 0, "", out);
  }
};

TEST_F(SubdivisionSteps, ASquareByMidpointsAndItsNeighbourReusingTheSharedMidpoint) {
  TwoSquares();
  FaceAt(0).transparent = 1;
  FaceAt(0).style.a = 3;
  std::string text;
  ASSERT_EQ(Subdivide({0, 1, 2, 3}, false, false, &text), 0);
  EXPECT_EQ(text, "subdivide face ABCD; midpoint: GHIJ");
  EXPECT_EQ(LastStep().text[1], "GHIJ");
  EXPECT_EQ(FaceAt(0).visible, 0);
  ASSERT_EQ(LastFace(), 6);
  ASSERT_EQ(LastPoint(), 9);
  ExpectNear3(At(6), {0.5L, 0, 0});
  ExpectNear3(At(7), {1, 0.5L, 0});
  const kernel::FaceRecord& inner = FaceAt(2);
  EXPECT_EQ(inner.count, 4);
  EXPECT_EQ(inner.visible, 1);
  EXPECT_EQ((std::vector<int>(inner.vertices.begin(), inner.vertices.begin() + 5)),
            (std::vector<int>{6, 7, 8, 9, 6}));
  // The corner triangle at B: the midpoints of AB and BC, then B.
  EXPECT_EQ((std::vector<int>(FaceAt(3).vertices.begin(), FaceAt(3).vertices.begin() + 3)),
            (std::vector<int>{6, 7, 1}));
  // The midpoints' square is the old face over again; the corner triangles take only its colour.
  for (int f = 2; f <= 6; ++f) {
    EXPECT_EQ(FaceAt(f).colour, 3) << f;
    EXPECT_EQ(FaceAt(f).count, f == 2 ? 4 : 3) << f;
    EXPECT_EQ(FaceAt(f).transparent, f == 2 ? 1 : 0) << f;
    EXPECT_EQ(FaceAt(f).style.a, f == 2 ? 3 : 0) << f;
  }
  // The neighbour shares the edge BC: its midpoint is taken again, three points are new.
  ASSERT_EQ(Subdivide({1, 4, 5, 2}, false, true, &text), 0);
  EXPECT_EQ(LastPoint(), 12);
  EXPECT_EQ(text, "subdivide face BEFC; midpoint: KLMH");
  EXPECT_EQ(FaceAt(7).vertices[3], 7);
  EXPECT_EQ(LastFace(), 11);

  // The same after a replay: the points where they were.
  engine.ReplayConstruction(true);
  EXPECT_EQ(LastPoint(), 12);
  EXPECT_EQ(LastFace(), 11);
  EXPECT_EQ(FaceAt(0).visible, 0);
  EXPECT_EQ(FaceAt(1).visible, 0);
}

TEST_F(SubdivisionSteps, APentagonAboutItsCentreAndAFaceThatIsNotThere) {
  Points({{1, 0, 0}, {0.3L, 0.95L, 0}, {-0.8L, 0.6L, 0}, {-0.8L, -0.6L, 0}, {0.3L, -0.95L, 0}});
  Face({0, 1, 2, 3, 4});
  FaceAt(0).transparent = 1;
  std::string text;
  ASSERT_EQ(Subdivide({4, 3, 2, 1, 0}, true, false, &text), 0);
  EXPECT_EQ(text, "subdivide face ABCDE; center: F");
  EXPECT_EQ(LastPoint(), 5);
  ExpectNear3(At(5), {0, 0, 0});
  EXPECT_EQ(LastFace(), 5);
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(FaceAt(f).vertices[0], 5);
    EXPECT_EQ(FaceAt(f).transparent, 1);
  }

  // The pentagon is hidden now: nothing to subdivide, nothing changes.
  EXPECT_EQ(Subdivide({0, 1, 2, 3, 4}, true, false), engine::kMsgCouldNotFind);
  EXPECT_EQ(Subdivide({0, 2, 5}, false, false), engine::kMsgCouldNotFind);
  // A triangle of the fan whose corner B is gone.
  engine.tables.exists[1] = 0;
  EXPECT_EQ(Subdivide({5, 0, 1}, false, false), engine::kMsgCouldNotFind);
  engine.tables.exists[1] = 1;
  EXPECT_EQ(LastPoint(), 5);
  EXPECT_EQ(LastFace(), 5);
}

TEST_F(SubdivisionSteps, AnOlderStepNamesTheFaceByItsIndex) {
  TwoSquares();
  const kernel::ConstructionRecord& step = Kept(15, kSubdivide, {1, kNone, kNone, kNone, kNone}, 1);
  EXPECT_EQ(step.operands[38], 4);
  EXPECT_EQ((std::vector<int>(step.operands.begin() + 1, step.operands.begin() + 5)),
            (std::vector<int>{1, 4, 5, 2}));
  EXPECT_EQ(FaceAt(1).visible, 0);
  EXPECT_EQ(LastFace(), 5);
  ExpectNear3(At(6), {1.5L, 0.5L, 0});
}

}  // namespace face_attribute_steps_test
