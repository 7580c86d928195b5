// The tables of the regular star solids and the miscellany: each solid's name, kind, vertex count
// and faces as listed; every face flat; the convex rhombic dodecahedron a unit-edge hull; the star
// solids, the compounds and the other closed surfaces closed, turned outward and of Euler
// characteristic 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kernel/convex_hull3.h"
#include "kernel/vector3.h"
#include "resources/resource_library.h"
#include "solid/library_constants.h"
#include "solid/library_polyhedron.h"
#include "solid/library_solid_tables.h"

using kernel::Point3;
using kernel::Real;

namespace {

// What a table's surface is: a convex solid, a closed surface whose faces cross (its visible
// surface), or faces through the inside of the solid.
enum class StarSurface { kConvex, kClosed, kInterior };

struct StarFaceKind {
  int count;
  int size;
};

struct StarSolidCase {
  int code;
  int stepKind;
  const char* name;
  int vertices;
  std::vector<StarFaceKind> faces;  // by size, as listed
  bool chiral;
  StarSurface surface;
};

void PrintTo(const StarSolidCase& c, std::ostream* out) {
  *out << c.name;
}

struct StarPolyhedron {
  std::vector<Point3> points;
  std::vector<std::vector<int>> faces;  // 0-based
};

StarPolyhedron ReadStarPolyhedron(const solid::LibrarySolid& s) {
  StarPolyhedron out;
  const int n = s.faceTable[0];
  const int f = s.faceTable[1];
  EXPECT_GE(s.vertexTable.size(), static_cast<std::size_t>(1 + 3 * n));
  for (int i = 0; i < n && s.vertexTable.size() >= static_cast<std::size_t>(4 + 3 * i); ++i) {
    const auto w = s.vertexTable.subspan(static_cast<std::size_t>(1 + 3 * i), 3);
    for (const std::int16_t word : w) EXPECT_LT(std::abs(word), solid::kLibraryConstantCount);
    out.points.push_back(
        {solid::LibraryTableValue(w[0]), solid::LibraryTableValue(w[1]), solid::LibraryTableValue(w[2])});
  }
  std::size_t at = 2;
  for (int j = 0; j < f && at < s.faceTable.size(); ++j) {
    const int k = s.faceTable[at++];
    EXPECT_GE(k, 3);
    EXPECT_LE(k, 24);
    std::vector<int> face;
    for (int v = 0; v < k && at < s.faceTable.size(); ++v) {
      const int number = s.faceTable[at++];
      EXPECT_GE(number, 1);
      EXPECT_LE(number, n);
      face.push_back(number - 1);
    }
    EXPECT_EQ(std::set<int>(face.begin(), face.end()).size(), face.size()) << "face " << j;
    out.faces.push_back(face);
  }
  EXPECT_EQ(at, s.faceTable.size()) << "words after the last face";
  return out;
}

// The face's normal by the right-hand rule over its walk (the sum of the corner cross products).
Point3 StarFaceNormal(const StarPolyhedron& p, const std::vector<int>& face) {
  Point3 normal;
  for (std::size_t i = 0; i < face.size(); ++i) {
    normal = normal + kernel::Cross3(p.points[static_cast<std::size_t>(face[i])],
                                     p.points[static_cast<std::size_t>(face[(i + 1) % face.size()])]);
  }
  return normal;
}

class StarSolidTables : public testing::TestWithParam<StarSolidCase> {};

TEST_P(StarSolidTables, HoldTheListedSolid) {
  const StarSolidCase& c = GetParam();
  const solid::LibrarySolid* s = solid::FindLibrarySolid(c.code);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->code, c.code);
  EXPECT_EQ(s->stepKind, c.stepKind);
  EXPECT_EQ(s->chiral, c.chiral);
  EXPECT_EQ(resources::LoadString(c.code), c.name);
  EXPECT_EQ(solid::IsConvexLibraryCode(c.stepKind), c.surface == StarSurface::kConvex);
  const StarPolyhedron p = ReadStarPolyhedron(*s);
  ASSERT_EQ(static_cast<int>(p.points.size()), c.vertices);

  std::vector<StarFaceKind> kinds;
  for (const auto& face : p.faces) {
    const int size = static_cast<int>(face.size());
    if (kinds.empty() || kinds.back().size != size) kinds.push_back({0, size});
    ++kinds.back().count;
  }
  ASSERT_EQ(kinds.size(), c.faces.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(kinds[i].count, c.faces[i].count) << "kind " << i;
    EXPECT_EQ(kinds[i].size, c.faces[i].size) << "kind " << i;
  }

  // Every face flat, its first corner turning the way the whole face does (the face's plane is
  // taken from its first three vertices).
  for (std::size_t j = 0; j < p.faces.size(); ++j) {
    const auto& face = p.faces[j];
    Point3 normal = StarFaceNormal(p, face);
    ASSERT_TRUE(kernel::Normalize3(normal)) << "face " << j;
    const Real offset = kernel::Dot3(normal, p.points[static_cast<std::size_t>(face[0])]);
    for (const int v : face) {
      EXPECT_NEAR(kernel::Dot3(normal, p.points[static_cast<std::size_t>(v)]), offset, 1e-13L)
          << "face " << j;
    }
    const Point3& a = p.points[static_cast<std::size_t>(face[0])];
    const Point3& b = p.points[static_cast<std::size_t>(face[1])];
    const Point3& d = p.points[static_cast<std::size_t>(face[2])];
    EXPECT_GT(kernel::Dot3(kernel::Cross3(b - a, d - b), normal), 1e-6L) << "face " << j;
  }
  if (c.surface == StarSurface::kInterior) return;

  // A closed surface: every edge walked once each way, every vertex on a face, V - E + F = 2; the
  // faces turned away from the centre, as the star-shaped visible surfaces are.
  std::map<std::pair<int, int>, int> walks;
  for (const auto& face : p.faces) {
    for (std::size_t i = 0; i < face.size(); ++i) ++walks[{face[i], face[(i + 1) % face.size()]}];
    Point3 centre;
    for (const int v : face) centre = centre + p.points[static_cast<std::size_t>(v)];
    EXPECT_GT(kernel::Dot3(StarFaceNormal(p, face), centre), 0);
  }
  std::set<int> used;
  for (const auto& [edge, count] : walks) {
    EXPECT_EQ(count, 1) << edge.first + 1 << "-" << edge.second + 1;
    EXPECT_EQ(walks.count({edge.second, edge.first}), 1u) << edge.first + 1 << "-" << edge.second + 1;
    used.insert(edge.first);
  }
  EXPECT_EQ(static_cast<int>(used.size()), c.vertices) << "a vertex on no face";
  EXPECT_EQ(c.vertices - static_cast<int>(walks.size()) / 2 + static_cast<int>(p.faces.size()), 2);
  if (c.surface != StarSurface::kConvex) return;

  // The convex solid: unit edges, the faces those of the hull, the placement beyond every vertex.
  for (const auto& face : p.faces) {
    for (std::size_t i = 0; i < face.size(); ++i) {
      EXPECT_NEAR(kernel::Dist3(p.points[static_cast<std::size_t>(face[i])],
                                p.points[static_cast<std::size_t>(face[(i + 1) % face.size()])]),
                  1.0L, 1e-15L);
    }
  }
  const kernel::ConvexHull3 hull = kernel::ConvexHull3D(p.points);
  ASSERT_EQ(hull.status, kernel::HullStatus::kComplete);
  std::set<std::set<int>> hullFaces;
  for (const kernel::HullFace& face : hull.faces)
    hullFaces.insert({face.vertices.begin(), face.vertices.end()});
  EXPECT_EQ(hullFaces.size(), p.faces.size());
  for (const auto& face : p.faces) EXPECT_TRUE(hullFaces.count({face.begin(), face.end()}));
  Real farthest = 0;
  for (const Point3& q : p.points) farthest = std::max(farthest, kernel::Dist3(q, {}));
  EXPECT_GE(solid::LibraryTableValue(s->vertexTable[0]), farthest);
}

INSTANTIATE_TEST_SUITE_P(
    StarsAndMiscellany, StarSolidTables,
    testing::Values(
        StarSolidCase{1018, 335, "great dodecahedron", 32, {{60, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1019, 336, "great icosahedron", 92, {{180, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1020, 337, "great stellated dodecahedron", 32, {{60, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1021, 338, "small stellated dodecahedron", 32, {{60, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1114, 339, "stella octangula", 14, {{24, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1115, 322, "rhombic dodecahedron", 14, {{12, 4}}, false, StarSurface::kConvex},
        StarSolidCase{1116, 346, "triakis icosahedron", 32, {{60, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1117, 347, "stellated cuboctahedron", 26, {{48, 3}}, false, StarSurface::kClosed},
        StarSolidCase{1118, 348, "heptahedron", 7, {{16, 3}}, false, StarSurface::kInterior},
        StarSolidCase{1119, 349, "octahemioctahedron", 13, {{32, 3}}, false, StarSurface::kInterior},
        StarSolidCase{
            1120, 350, "small cubicuboctahedron", 32, {{32, 3}, {30, 4}}, false, StarSurface::kInterior},
        StarSolidCase{1121,
                      593,
                      "great cubicuboctahedron",
                      96,
                      {{32, 3}, {24, 5}, {6, 16}},
                      false,
                      StarSurface::kClosed},
        StarSolidCase{1122, 594, "cubohemioctahedron", 13, {{24, 3}, {6, 4}}, false, StarSurface::kInterior},
        StarSolidCase{1123, 595, "five-octahedron compound", 62, {{120, 3}}, false, StarSurface::kClosed},
        StarSolidCase{
            1124, 596, "small rhombihexahedron", 32, {{24, 3}, {42, 4}}, false, StarSurface::kInterior},
        StarSolidCase{1125, 597, "small icosihemidodecahedron", 31, {{80, 3}}, false, StarSurface::kInterior},
        StarSolidCase{
            1126, 597, "small dodecahemidodecahedron", 31, {{60, 3}, {12, 5}}, false, StarSurface::kInterior},
        StarSolidCase{1127,
                      598,
                      "small ditrigonal icosidodecahedron",
                      80,
                      {{60, 3}, {12, 10}},
                      false,
                      StarSurface::kClosed},
        StarSolidCase{1128, 599, "five-tetrahedron compound", 92, {{60, 5}}, true, StarSurface::kClosed}),
    [](const testing::TestParamInfo<StarSolidCase>& param) {
      std::string name = param.param.name;
      for (char& ch : name) {
        if (ch == ' ' || ch == '-') ch = '_';
      }
      return name;
    });

// The colour runs of every solid here stop at its last face, and the two hemipolyhedra colour their
// six central decagons apart (ten fan triangles each) and the rest alike.
TEST(StarSolidTables, ColourRunsStopAtTheLastFace) {
  for (int code = 1018; code <= 1128; code = code == 1021 ? 1114 : code + 1) {
    const solid::LibrarySolid* s = solid::FindLibrarySolid(code);
    ASSERT_NE(s, nullptr) << code;
    int covered = 0;
    std::size_t i = 0;
    for (; i + 1 < s->colorRuns.size() && s->colorRuns[i] > 0; i += 2) {
      covered += s->colorRuns[i];
      EXPECT_GE(s->colorRuns[i + 1], 1) << code;
      EXPECT_LE(s->colorRuns[i + 1], 24) << code;
    }
    EXPECT_LE(covered, s->faceTable[1]) << code;
    if (!s->colorRuns.empty()) {
      EXPECT_LE(s->colorRuns[i], 0) << code;
    }
  }
  EXPECT_TRUE(solid::FindLibrarySolid(1115)->colorRuns.empty());
  for (const int code : {1125, 1126}) {
    const auto runs = solid::FindLibrarySolid(code)->colorRuns;
    const std::vector<std::int16_t> decagons(runs.begin(), runs.begin() + 12);
    EXPECT_EQ(decagons, (std::vector<std::int16_t>{10, 1, 10, 5, 10, 6, 10, 8, 10, 15, 10, 24}));
    EXPECT_EQ(runs[13], 7);
  }
}

}  // namespace
