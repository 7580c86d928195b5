// The tables of the library's 92-solid catalogue: each code has its kind, name, vertex count and
// faces; each solid is its convex solid at edge 1 (every face flat and a facet of the hull, every
// edge 1, a closed surface); it fits in the box of its placement radius; its colour runs colour
// whole kinds of faces; related solids read one table; and the chiral ones build their mirror
// images.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/expr_compiler.h"
#include "engine/step_engine.h"
#include "engine/step_kinds.h"
#include "kernel/convex_hull3.h"
#include "kernel/vector3.h"
#include "resources/resource_library.h"
#include "solid/library_constants.h"
#include "solid/library_polyhedron.h"
#include "solid/library_solid_tables.h"
#include "solid/model_tables.h"
#include "support/fake_expression_context.h"

namespace {

using kernel::Point3;
using kernel::Real;

// A catalogue entry as listed: J, kind, name, vertex count and face counts by size.
struct CatalogueEntry {
  int j;
  int kind;
  const char* name;
  int vertices;
  std::map<int, int> faces;  // face size -> count
};

void PrintTo(const CatalogueEntry& e, std::ostream* out) { *out << "J" << e.j << " " << e.name; }

const std::vector<CatalogueEntry>& CatalogueEntries() {
  static const std::vector<CatalogueEntry> entries = {
      {1, 501, "square pyramid", 5, {{3, 4}, {4, 1}}},
      {2, 502, "pentagonal pyramid", 6, {{3, 5}, {5, 1}}},
      {3, 503, "triangular cupola", 9, {{3, 4}, {4, 3}, {6, 1}}},
      {4, 504, "square cupola", 12, {{3, 4}, {4, 5}, {8, 1}}},
      {5, 505, "pentagonal cupola", 15, {{3, 5}, {4, 5}, {5, 1}, {10, 1}}},
      {6, 506, "pentagonal rotunda", 20, {{3, 10}, {5, 6}, {10, 1}}},
      {7, 507, "elongated triangular pyramid", 7, {{3, 4}, {4, 3}}},
      {8, 508, "elongated square pyramid", 9, {{3, 4}, {4, 5}}},
      {9, 509, "elongated pentagonal pyramid", 11, {{3, 5}, {4, 5}, {5, 1}}},
      {10, 510, "gyroelongated square pyramid", 9, {{3, 12}, {4, 1}}},
      {11, 511, "gyroelongated pentagonal pyramid", 11, {{3, 15}, {5, 1}}},
      {12, 342, "triangular dipyramid", 5, {{3, 6}}},
      {13, 343, "pentagonal dipyramid", 7, {{3, 10}}},
      {14, 514, "elongated triangular dipyramid", 8, {{3, 6}, {4, 3}}},
      {15, 515, "elongated square dipyramid", 10, {{3, 8}, {4, 4}}},
      {16, 516, "elongated pentagonal dipyramid", 12, {{3, 10}, {4, 5}}},
      {17, 344, "gyroelongated square dipyramid", 10, {{3, 16}}},
      {18, 518, "elongated triangular cupola", 15, {{3, 4}, {4, 9}, {6, 1}}},
      {19, 519, "elongated square cupola", 20, {{3, 4}, {4, 13}, {8, 1}}},
      {20, 520, "elongated pentagonal cupola", 25, {{3, 5}, {4, 15}, {5, 1}, {10, 1}}},
      {21, 521, "elongated pentagonal rotunda", 30, {{3, 10}, {4, 10}, {5, 6}, {10, 1}}},
      {22, 522, "gyroelongated triangular cupola", 15, {{3, 16}, {4, 3}, {6, 1}}},
      {23, 523, "gyroelongated square cupola", 20, {{3, 20}, {4, 5}, {8, 1}}},
      {24, 524, "gyroelongated pentagonal cupola", 25, {{3, 25}, {4, 5}, {5, 1}, {10, 1}}},
      {25, 525, "gyroelongated pentagonal rotunda", 30, {{3, 30}, {5, 6}, {10, 1}}},
      {26, 526, "gyrobifastigium", 8, {{3, 4}, {4, 4}}},
      {27, 527, "triangular orthobicupola", 12, {{3, 8}, {4, 6}}},
      {28, 528, "square orthobicupola", 16, {{3, 8}, {4, 10}}},
      {29, 529, "square gyrobicupola", 16, {{3, 8}, {4, 10}}},
      {30, 530, "pentagonal orthobicupola", 20, {{3, 10}, {4, 10}, {5, 2}}},
      {31, 531, "pentagonal gyrobicupola", 20, {{3, 10}, {4, 10}, {5, 2}}},
      {32, 532, "pentagonal orthocupolarotunda", 25, {{3, 15}, {4, 5}, {5, 7}}},
      {33, 533, "pentagonal gyrocupolarotunda", 25, {{3, 15}, {4, 5}, {5, 7}}},
      {34, 534, "pentagonal orthobirotunda", 30, {{3, 20}, {5, 12}}},
      {35, 535, "elongated triangular orthobicupola", 18, {{3, 8}, {4, 12}}},
      {36, 536, "elongated triangular gyrobicupola", 18, {{3, 8}, {4, 12}}},
      {37, 537, "elongated square gyrobicupola", 24, {{3, 8}, {4, 18}}},
      {38, 538, "elongated pentagonal orthobicupola", 30, {{3, 10}, {4, 20}, {5, 2}}},
      {39, 539, "elongated pentagonal gyrobicupola", 30, {{3, 10}, {4, 20}, {5, 2}}},
      {40, 540, "elongated pentagonal orthocupolarotunda", 35, {{3, 15}, {4, 15}, {5, 7}}},
      {41, 541, "elongated pentagonal gyrocupolarotunda", 35, {{3, 15}, {4, 15}, {5, 7}}},
      {42, 542, "elongated pentagonal orthobirotunda", 40, {{3, 20}, {4, 10}, {5, 12}}},
      {43, 543, "elongated pentagonal gyrobirotunda", 40, {{3, 20}, {4, 10}, {5, 12}}},
      {44, 544, "gyroelongated triangular bicupola", 18, {{3, 20}, {4, 6}}},
      {45, 545, "gyroelongated square bicupola", 24, {{3, 24}, {4, 10}}},
      {46, 546, "gyroelongated pentagonal bicupola", 30, {{3, 30}, {4, 10}, {5, 2}}},
      {47, 547, "gyroelongated pentagonal cupolarotunda", 35, {{3, 35}, {4, 5}, {5, 7}}},
      {48, 548, "gyroelongated pentagonal birotunda", 40, {{3, 40}, {5, 12}}},
      {49, 549, "augmented triangular prism", 7, {{3, 6}, {4, 2}}},
      {50, 550, "biaugmented triangular prism", 8, {{3, 10}, {4, 1}}},
      {51, 341, "triaugmented triangular prism", 9, {{3, 14}}},
      {52, 552, "augmented pentagonal prism", 11, {{3, 4}, {4, 4}, {5, 2}}},
      {53, 553, "biaugmented pentagonal prism", 12, {{3, 8}, {4, 3}, {5, 2}}},
      {54, 554, "augmented hexagonal prism", 13, {{3, 4}, {4, 5}, {6, 2}}},
      {55, 555, "parabiaugmented hexagonal prism", 14, {{3, 8}, {4, 4}, {6, 2}}},
      {56, 556, "metabiaugmented hexagonal prism", 14, {{3, 8}, {4, 4}, {6, 2}}},
      {57, 557, "triaugmented hexagonal prism", 15, {{3, 12}, {4, 3}, {6, 2}}},
      {58, 558, "augmented dodecahedron", 21, {{3, 5}, {5, 11}}},
      {59, 559, "parabiaugmented dodecahedron", 22, {{3, 10}, {5, 10}}},
      {60, 560, "metabiaugmented dodecahedron", 22, {{3, 10}, {5, 10}}},
      {61, 561, "triaugmented dodecahedron", 23, {{3, 15}, {5, 9}}},
      {62, 562, "metabidiminished icosahedron", 10, {{3, 10}, {5, 2}}},
      {63, 345, "tridiminished icosahedron", 9, {{3, 5}, {5, 3}}},
      {64, 564, "augmented tridiminished icosahedron", 10, {{3, 7}, {5, 3}}},
      {65, 565, "augmented truncated tetrahedron", 15, {{3, 8}, {4, 3}, {6, 3}}},
      {66, 566, "augmented truncated cube", 28, {{3, 12}, {4, 5}, {8, 5}}},
      {67, 567, "biaugmented truncated cube", 32, {{3, 16}, {4, 10}, {8, 4}}},
      {68, 568, "augmented truncated dodecahedron", 65, {{3, 25}, {4, 5}, {5, 1}, {10, 11}}},
      {69, 569, "parabiaugmented truncated dodecahedron", 70, {{3, 30}, {4, 10}, {5, 2}, {10, 10}}},
      {70, 570, "metabiaugmented truncated dodecahedron", 70, {{3, 30}, {4, 10}, {5, 2}, {10, 10}}},
      {71, 571, "triaugmented truncated dodecahedron", 75, {{3, 35}, {4, 15}, {5, 3}, {10, 9}}},
      {72, 572, "gyrate rhombicosidodecahedron", 60, {{3, 20}, {4, 30}, {5, 12}}},
      {73, 573, "parabigyrate rhombicosidodecahedron", 60, {{3, 20}, {4, 30}, {5, 12}}},
      {74, 574, "metabigyrate rhombicosidodecahedron", 60, {{3, 20}, {4, 30}, {5, 12}}},
      {75, 575, "trigyrate rhombicosidodecahedron", 60, {{3, 20}, {4, 30}, {5, 12}}},
      {76, 576, "diminished rhombicosidodecahedron", 55, {{3, 15}, {4, 25}, {5, 11}, {10, 1}}},
      {77, 577, "paragyrate diminished rhombicosidodecahedron", 55, {{3, 15}, {4, 25}, {5, 11}, {10, 1}}},
      {78, 578, "metagyrate diminished rhombicosidodecahedron", 55, {{3, 15}, {4, 25}, {5, 11}, {10, 1}}},
      {79, 579, "bigyrate diminished rhombicosidodecahedron", 55, {{3, 15}, {4, 25}, {5, 11}, {10, 1}}},
      {80, 580, "parabidiminished rhombicosidodecahedron", 50, {{3, 10}, {4, 20}, {5, 10}, {10, 2}}},
      {81, 581, "metabidiminished rhombicosidodecahedron", 50, {{3, 10}, {4, 20}, {5, 10}, {10, 2}}},
      {82, 582, "gyrate bidiminished rhombicosidodecahedron", 50, {{3, 10}, {4, 20}, {5, 10}, {10, 2}}},
      {83, 583, "tridiminished rhombicosidodecahedron", 45, {{3, 5}, {4, 15}, {5, 9}, {10, 3}}},
      {84, 340, "snub disphenoid", 8, {{3, 12}}},
      {85, 585, "snub square antiprism", 16, {{3, 24}, {4, 2}}},
      {86, 586, "sphenocorona", 10, {{3, 12}, {4, 2}}},
      {87, 587, "augmented sphenocorona", 11, {{3, 16}, {4, 1}}},
      {88, 588, "sphenomegacorona", 12, {{3, 16}, {4, 2}}},
      {89, 589, "hebesphenomegacorona", 14, {{3, 18}, {4, 3}}},
      {90, 590, "disphenocingulum", 16, {{3, 20}, {4, 4}}},
      {91, 591, "bilunabirotunda", 14, {{3, 8}, {4, 2}, {5, 4}}},
      {92, 592, "triangular hebesphenorotunda", 18, {{3, 13}, {4, 3}, {5, 3}, {6, 1}}},
  };
  return entries;
}

// A catalogue solid read from its tables: its vertices and its faces as 0-based vertex numbers.
struct CatalogueSolid {
  std::vector<Point3> points;
  std::vector<std::vector<std::uint16_t>> faces;
};

// Reads the tables as the builder does; a word outside the tables fails the test.
CatalogueSolid ReadCatalogueSolid(const solid::LibrarySolid& s) {
  CatalogueSolid out;
  const auto& words = s.faceTable;
  if (words.size() < 2 || s.vertexTable.size() < 1 + 3 * static_cast<std::size_t>(std::max<int>(words[0], 0))) {
    ADD_FAILURE() << "tables too short";
    return out;
  }
  for (int i = 0; i < words[0]; ++i) {
    const auto w = s.vertexTable.subspan(1 + 3 * static_cast<std::size_t>(i), 3);
    for (const std::int16_t word : w) EXPECT_LT(std::abs(word), solid::kLibraryConstantCount);
    out.points.push_back(
        {solid::LibraryTableValue(w[0]), solid::LibraryTableValue(w[1]), solid::LibraryTableValue(w[2])});
  }
  std::size_t at = 2;
  for (int j = 0; j < words[1] && at < words.size(); ++j) {
    const int k = words[at++];
    std::vector<std::uint16_t> face;
    for (int v = 0; v < k && at < words.size(); ++v) {
      EXPECT_GE(words[at], 1);
      EXPECT_LE(words[at], words[0]);
      face.push_back(static_cast<std::uint16_t>(words[at++] - 1));
    }
    out.faces.push_back(face);
  }
  EXPECT_EQ(out.faces.size(), static_cast<std::size_t>(words[1]));
  EXPECT_EQ(at, words.size()) << "words after the last face";
  return out;
}

std::vector<std::uint16_t> CatalogueCycle(std::vector<std::uint16_t> cycle) {
  std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
  return cycle;
}

class CatalogueTables : public testing::TestWithParam<CatalogueEntry> {};

TEST_P(CatalogueTables, HoldTheListedConvexSolidAtUnitEdge) {
  const CatalogueEntry& e = GetParam();
  const int code = 1021 + e.j;
  const solid::LibrarySolid* s = solid::FindLibrarySolid(code);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->code, code);
  EXPECT_EQ(s->stepKind, e.kind);
  EXPECT_EQ(engine::LibrarySolidCode(e.kind, 0), code) << "the step kind runs another solid";
  EXPECT_EQ(resources::LoadString(code, 255), e.name);
  EXPECT_EQ(s->chiral, e.j >= 44 && e.j <= 48);
  const CatalogueSolid poly = ReadCatalogueSolid(*s);
  ASSERT_EQ(static_cast<int>(poly.points.size()), e.vertices);
  std::map<int, int> sizes;
  for (const auto& face : poly.faces) ++sizes[static_cast<int>(face.size())];
  EXPECT_EQ(sizes, e.faces);

  // Every face flat, every edge 1, every edge walked once each way: a closed surface turned one
  // way, with V - E + F = 2.
  std::map<std::pair<int, int>, int> walks;
  for (std::size_t j = 0; j < poly.faces.size(); ++j) {
    const auto& face = poly.faces[j];
    Point3 normal;
    for (std::size_t i = 0; i < face.size(); ++i) {
      const Point3& a = poly.points[face[i]];
      const Point3& b = poly.points[face[(i + 1) % face.size()]];
      EXPECT_NEAR(kernel::Dist3(a, b), 1.0L, 1e-15L) << "face " << j + 1;
      normal = normal + kernel::Cross3(a, b);
      ++walks[{face[i], face[(i + 1) % face.size()]}];
    }
    ASSERT_TRUE(kernel::Normalize3(normal));
    const Real offset = kernel::Dot3(normal, poly.points[face[0]]);
    for (const std::uint16_t v : face) {
      EXPECT_NEAR(kernel::Dot3(normal, poly.points[v]), offset, 1e-13L) << "face " << j + 1;
    }
  }
  for (const auto& [edge, count] : walks) {
    EXPECT_EQ(count, 1) << edge.first + 1 << "-" << edge.second + 1;
    EXPECT_EQ(walks.count({edge.second, edge.first}), 1u) << edge.first + 1 << "-" << edge.second + 1;
  }
  const int edges = static_cast<int>(walks.size()) / 2;
  EXPECT_EQ(e.vertices - edges + static_cast<int>(poly.faces.size()), 2);

  // The faces are the facets of the hull, counter-clockwise from outside.
  const kernel::ConvexHull3 hull = kernel::ConvexHull3D(poly.points);
  ASSERT_EQ(hull.status, kernel::HullStatus::kComplete);
  std::set<std::vector<std::uint16_t>> facets;
  for (const kernel::HullFace& f : hull.faces) facets.insert(CatalogueCycle(f.vertices));
  EXPECT_EQ(facets.size(), poly.faces.size());
  for (std::size_t j = 0; j < poly.faces.size(); ++j) {
    EXPECT_TRUE(facets.count(CatalogueCycle(poly.faces[j]))) << "face " << j + 1;
  }

  // The box of the placement radius about the table's origin holds the solid, so a solid placed
  // beside the model does not reach into it; for a table centred on its centroid the radius is at
  // least the circumradius.
  const Real placement = solid::LibraryTableValue(s->vertexTable[0]);
  Real farthest = 0;
  for (const Point3& p : poly.points) farthest = std::max(farthest, kernel::Dist3(p, {}));
  EXPECT_GE(placement, farthest * (1 - 1e-15L));

  // One run per kind of face, by size, in the colours every library solid gives that kind.
  const std::map<std::size_t, int> colourOfSize = {{3, 3}, {4, 6}, {5, 4}, {6, 1}, {8, 5}, {10, 8}};
  std::size_t face = 0;
  std::size_t i = 0;
  for (; i + 1 < s->colorRuns.size() && s->colorRuns[i] > 0; i += 2) {
    const std::size_t size = poly.faces[face].size();
    EXPECT_EQ(s->colorRuns[i + 1], colourOfSize.at(size)) << "run " << i / 2;
    EXPECT_EQ(s->colorRuns[i], sizes[static_cast<int>(size)]) << "run " << i / 2;
    face += static_cast<std::size_t>(s->colorRuns[i]);
    ASSERT_LE(face, poly.faces.size());
    for (std::size_t k = face - static_cast<std::size_t>(s->colorRuns[i]); k < face; ++k) {
      EXPECT_EQ(poly.faces[k].size(), size);
    }
  }
  EXPECT_EQ(face, poly.faces.size());
  ASSERT_LT(i, s->colorRuns.size());
  EXPECT_LE(s->colorRuns[i], 0);
}

INSTANTIATE_TEST_SUITE_P(J01ToJ92, CatalogueTables, testing::ValuesIn(CatalogueEntries()),
                         [](const testing::TestParamInfo<CatalogueEntry>& param) {
                           return "J" + std::to_string(param.param.j);
                         });

// Solids that read the first vertices of one table: a cap diminished is the last vertices left
// out.
TEST(CatalogueTables, RelatedSolidsReadTheFirstVerticesOfOneTable) {
  auto table = [](int code) { return solid::FindLibrarySolid(code)->vertexTable.data(); };
  const struct {
    int code;
    int base;
  } shared[] = {
      {1023, 1004},  // pentagonal pyramid: the icosahedron's first 6
      {1032, 1004},  // gyroelongated pentagonal pyramid: its first 11
      {1025, 1017},  // square cupola: the rhombicuboctahedron's first 12
      {1040, 1017},  // elongated square cupola: its first 20
      {1027, 1006},  // pentagonal rotunda: the icosidodecahedron's first 20
      {1097, 1008},  // diminished rhombicosidodecahedron: the first 55, 50 and 45
      {1102, 1008},
      {1104, 1008},
      {1080, 1079},  // the augmented dodecahedra: the dodecahedron's 20 and their apexes
      {1082, 1081},
      {1098, 1094},  // the gyrate and diminished rhombicosidodecahedra: the gyrate caps come last
      {1101, 1094},
      {1099, 1095},
      {1100, 1096},
      {1103, 1096},
      {1090, 1089},  // the augmented truncated dodecahedra: base solid, then the cupolas
      {1092, 1091},
  };
  for (const auto& s : shared) EXPECT_EQ(table(s.code), table(s.base)) << s.code;
  // The dodecahedron's vertices open the augmented dodecahedra's table.
  const auto dodecahedron = solid::FindLibrarySolid(1003)->vertexTable;
  const auto augmented = solid::FindLibrarySolid(1082)->vertexTable;
  EXPECT_TRUE(std::equal(dodecahedron.begin() + 1, dodecahedron.end(), augmented.begin() + 1));
}

// The directions, seen from above, of the triangles standing on the solid's middle: of the
// horizontal triangle edges whose third corner lies above them, those at the highest such height
// (above = true), or of those whose third corner lies below, those at the lowest height. The upper
// and lower halves of an ortho solid put their triangles in the same directions, a gyro solid's
// halves are turned apart.
std::set<long> TriangleFeet(const CatalogueSolid& poly, bool above) {
  std::map<long, std::set<long>> byHeight;
  for (const auto& face : poly.faces) {
    if (face.size() != 3) continue;
    for (std::size_t i = 0; i < 3; ++i) {
      const Point3& a = poly.points[face[i]];
      const Point3& b = poly.points[face[(i + 1) % 3]];
      const Point3& c = poly.points[face[(i + 2) % 3]];
      if (std::fabs(a.z - b.z) > 1e-12L || std::fabs(c.z - a.z) < 1e-12L || (c.z > a.z) != above) continue;
      const long angle = std::lround(std::atan2(a.y + b.y, a.x + b.x) * 180000 / kernel::Pi);
      byHeight[std::lround(a.z * 1e6L)].insert(angle < 0 ? angle + 360000 : angle);
    }
  }
  if (byHeight.empty()) return {};
  return above ? byHeight.rbegin()->second : byHeight.begin()->second;
}

// Whether the vertices are their own images through their centroid.
bool CentrallySymmetric(const std::vector<Point3>& points) {
  Point3 sum;
  for (const Point3& p : points) sum = sum + p;
  const Point3 twice = (static_cast<Real>(2) / points.size()) * sum;
  return std::all_of(points.begin(), points.end(), [&](const Point3& p) {
    return std::any_of(points.begin(), points.end(),
                       [&](const Point3& q) { return kernel::Dist3(p + q, twice) < 1e-12L; });
  });
}

// Solids of equal counts told apart: the ortho and gyro forms by how their halves stand, the para
// and meta forms by the symmetry through the centre that only the para forms keep.
TEST(CatalogueTables, OrthoAndGyroParaAndMetaFormsAreNotSwapped) {
  const struct {
    int j;
    bool ortho;
  } halves[] = {{27, true},  {28, true},  {29, false}, {30, true},  {31, false}, {32, true},  {33, false},
                {34, true},  {35, true},  {36, false}, {37, false}, {38, true},  {39, false}, {40, true},
                {41, false}, {42, true},  {43, false}};
  for (const auto& h : halves) {
    const CatalogueSolid poly = ReadCatalogueSolid(*solid::FindLibrarySolid(1021 + h.j));
    const std::set<long> up = TriangleFeet(poly, true);
    const std::set<long> down = TriangleFeet(poly, false);
    ASSERT_FALSE(up.empty()) << "J" << h.j;
    std::vector<long> shared;
    std::set_intersection(up.begin(), up.end(), down.begin(), down.end(), std::back_inserter(shared));
    if (h.ortho) {
      EXPECT_EQ(up, down) << "J" << h.j;
    } else {
      EXPECT_TRUE(shared.empty()) << "J" << h.j;
    }
  }
  const struct {
    int j;
    bool para;
  } pairs[] = {{55, true}, {56, false}, {59, true}, {60, false}, {69, true},
               {70, false}, {73, true}, {74, false}, {80, true}, {81, false}};
  for (const auto& p : pairs) {
    EXPECT_EQ(CentrallySymmetric(ReadCatalogueSolid(*solid::FindLibrarySolid(1021 + p.j)).points), p.para)
        << "J" << p.j;
  }
}

class CatalogueExecutors : public engine::StepExecutors {
 public:
  explicit CatalogueExecutors(solid::ModelTables& model) : model_(model) {}
  int DoLibraryPolyhedron(int code, std::string* out) override {
    return solid::LibraryPolyhedronStep(*engine(), model_, code, {{-1, -1, -1}, {1, 1, 1}, {}, {25, 32, 18}}, out);
  }

 private:
  solid::ModelTables& model_;
};

// Catalogue solids built as steps in an empty figure: at the table's own coordinates, or their
// negations for the mirror image of a chiral solid.
class CatalogueSteps : public ::testing::Test {
 protected:
  CatalogueSteps() {
    engine.SetExecutors(&executors);
    engine.compiler = &compiler;
    engine.solid.Allocate();
    model.Allocate();
  }

  // The points of the solid of the kind built alone with the flag byte.
  std::vector<Point3> BuildAlone(int kind, int flag) {
    engine.history.ClearHistory();
    engine.tables.ResetForReplay();
    engine.RestoreEnds({});
    kernel::ConstructionRecord& step = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
    step.operands[1] = solid::kNewFormatMarker;
    step.flag = static_cast<std::uint8_t>(flag);
    step.text[0] = "1";
    EXPECT_EQ(engine.ExecuteNewStep(nullptr), 0);
    return {engine.tables.xyz.begin(), engine.tables.xyz.begin() + engine.tables.last_point + 1};
  }

  engine_test::FakeExpressionContext context;
  engine::ExpressionCompiler compiler{context};
  engine::StepEngine engine;
  solid::ModelTables model;
  CatalogueExecutors executors{model};
};

TEST_F(CatalogueSteps, OnlyTheChiralSolidsTurnIntoTheirMirrorImages) {
  for (const int kind : {501, 543, 544, 545, 546, 547, 548, 549, 592}) {
    const std::vector<Point3> plain = BuildAlone(kind, 0);
    const std::vector<Point3> flagged = BuildAlone(kind, 1);
    ASSERT_EQ(plain.size(), flagged.size());
    const bool chiral = kind >= 544 && kind <= 548;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const Point3 expected = chiral ? static_cast<Real>(-1) * plain[i] : plain[i];
      EXPECT_NEAR(kernel::Dist3(flagged[i], expected), 0.0L, 1e-18L) << kind << " vertex " << i + 1;
    }
  }
  // The built solid is the table's, with every face in place.
  const std::vector<Point3> hebesphenorotunda = BuildAlone(592, 0);
  EXPECT_EQ(hebesphenorotunda.size(), 18u);
  EXPECT_EQ(engine.solid.last_face + 1, 20);
}

}  // namespace
