// The tessellations of the sphere by the triangle groups, checked with vectors and angles computed
// here: the counts of vertices, mirrors and filled triangles; unit vertices on their mirrors; the
// filled triangles with the group's angles, sharing no side and covering half the sphere; the
// (2,3,3) group as the program has always kept it; the tables pinned by a golden file; and the
// step of kind 31 on the ball: its names, its mirrors laid again on every execution, its refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ball_trig.h"
#include "kernel/spherical_tessellation.h"
#include "platform/application.h"
#include "sphere/geom_sm_win.h"
#include "sphere/spherical_group_tables.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace {

using kernel::Point3;
using kernel::Real;
using kernel::SphericalTessellation;

constexpr Real kGroupPi = 3.14159265358979323846264338327950288L;

struct GroupCase {
  int family;
  int n;
  int vertices;
  int mirrors;
  int filled;
  std::array<int, 3> orders;  // the triangle's angles are pi over these
};

const GroupCase kGroups[] = {
    {0, 2, 6, 3, 4, {2, 2, 2}},      {0, 3, 8, 4, 6, {2, 2, 3}},   {0, 7, 16, 8, 14, {2, 2, 7}},
    {0, 25, 52, 26, 50, {2, 2, 25}}, {1, 0, 14, 6, 12, {2, 3, 3}}, {2, 0, 26, 9, 24, {2, 3, 4}},
    {3, 0, 62, 15, 60, {2, 3, 5}},
};

std::string GroupName(const GroupCase& c) {
  return "(" + std::to_string(c.orders[0]) + "," + std::to_string(c.orders[1]) + "," +
         std::to_string(c.orders[2]) + ")";
}

Point3 Normal(const Point3& a, const Point3& b) {
  return ball_trig::UnitOf(kernel::Cross3(a, b));
}

// The checks every tessellation passes.
void ExpectTessellationGeometry(const SphericalTessellation& t, const std::array<int, 3>& orders) {
  for (const Point3& v : t.vertices) EXPECT_NEAR(static_cast<double>(kernel::Dot3(v, v) - 1), 0, 1e-15);
  std::set<std::pair<int, int>> mirrorPairs;
  for (const std::vector<std::uint16_t>& m : t.mirrors) {
    ASSERT_GE(m.size(), 2u);
    ASSERT_LE(m.size(), 50u);
    const Point3& first = t.vertices[m.front()];
    const Point3& last = t.vertices[m.back()];
    // Neither equal nor antipodal: the two span the mirror's plane.
    ASSERT_LT(std::fabs(kernel::Dot3(first, last)), 1 - 1e-9L);
    const Point3 n = Normal(first, last);
    for (std::size_t k = 0; k < t.vertices.size(); ++k) {
      const bool listed = std::find(m.begin(), m.end(), k) != m.end();
      const Real off = std::fabs(kernel::Dot3(t.vertices[k], n));
      // Every listed vertex in the plane, every other one off it.
      if (listed) {
        EXPECT_LT(off, 1e-15L) << k;
      } else {
        EXPECT_GT(off, 1e-6L) << k;
      }
    }
    // Listed in order along the circle: their angles about the pole from the first vertex run one
    // way round.
    const Point3 across = kernel::Cross3(n, first);
    std::vector<Real> turn;
    for (std::size_t k = 1; k < m.size(); ++k) {
      const Point3& v = t.vertices[m[k]];
      Real a = std::atan2(kernel::Dot3(v, across), kernel::Dot3(v, first));
      if (a < 0) a += 2 * kGroupPi;
      turn.push_back(a);
    }
    if (turn.front() > kGroupPi) {
      for (Real& a : turn) a = 2 * kGroupPi - a;
    }
    EXPECT_TRUE(std::is_sorted(turn.begin(), turn.end()) &&
                std::adjacent_find(turn.begin(), turn.end()) == turn.end());
    for (std::size_t k = 0; k < m.size(); ++k) {
      const int a = m[k];
      const int b = m[(k + 1) % m.size()];
      mirrorPairs.insert({std::min(a, b), std::max(a, b)});
    }
  }
  std::array<Real, 3> expected{kGroupPi / orders[0], kGroupPi / orders[1], kGroupPi / orders[2]};
  std::sort(expected.begin(), expected.end());
  std::set<std::pair<int, int>> sides;
  Real excess = 0;
  for (const std::array<std::uint16_t, 3>& f : t.triangles) {
    const Point3& a = t.vertices[f[0]];
    const Point3& b = t.vertices[f[1]];
    const Point3& c = t.vertices[f[2]];
    std::array<Real, 3> angles{ball_trig::AngleAt(c, a, b), ball_trig::AngleAt(a, b, c),
                               ball_trig::AngleAt(b, c, a)};
    excess += angles[0] + angles[1] + angles[2] - kGroupPi;
    std::sort(angles.begin(), angles.end());
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(static_cast<double>(angles[k] - expected[k]), 0, 1e-13) << f[0] << f[1] << f[2];
    for (int k = 0; k < 3; ++k) {
      const int p = f[k];
      const int q = f[(k + 1) % 3];
      // No two filled triangles share a side, and every side runs along a mirror.
      EXPECT_TRUE(sides.insert({std::min(p, q), std::max(p, q)}).second) << p << "-" << q;
      EXPECT_TRUE(mirrorPairs.count({std::min(p, q), std::max(p, q)}) == 1) << p << "-" << q;
    }
  }
  // The filled half of the sphere.
  EXPECT_NEAR(static_cast<double>(excess - 2 * kGroupPi), 0, 1e-12);
}

TEST(TriangleGroupTessellations, CountsAndGeometryOfEveryFamily) {
  for (const GroupCase& c : kGroups) {
    SCOPED_TRACE(GroupName(c));
    const SphericalTessellation t = sphere::BuildTriangleGroupTessellation(c.family, c.n);
    EXPECT_EQ(static_cast<int>(t.vertices.size()), c.vertices);
    EXPECT_EQ(static_cast<int>(t.mirrors.size()), c.mirrors);
    EXPECT_EQ(static_cast<int>(t.triangles.size()), c.filled);
    ExpectTessellationGeometry(t, c.orders);
  }
  // (2,2,2): the octahedron's vertices.
  const SphericalTessellation octahedron = sphere::BuildTriangleGroupTessellation(0, 2);
  for (const Point3& v : octahedron.vertices) {
    EXPECT_NEAR(static_cast<double>(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z)), 1, 1e-16);
  }
  for (const std::array<int, 2>& none : {std::array<int, 2>{0, 1}, {0, 26}, {0, -3}, {4, 5}, {-1, 5}}) {
    EXPECT_TRUE(sphere::BuildTriangleGroupTessellation(none[0], none[1]).vertices.empty());
  }
}

// The (2,3,3) group as it has always been kept: its vertices as the constants they stand for
// (0, 1, sqrt(1/2), sqrt(1/3), 1/3, sqrt(1/6), sqrt(8)/3, sqrt(2/3), sqrt(2)/3), its mirrors
// and its faces.
TEST(TriangleGroupTessellations, TheTetrahedralGroupIsTheOneFiguresKeep) {
  const std::map<int, Real> value{{0, 0},
                                  {23, 1},
                                  {22, std::sqrt(0.5L)},
                                  {7, std::sqrt(1.0L / 3)},
                                  {276, 1.0L / 3},
                                  {277, std::sqrt(1.0L / 6)},
                                  {278, std::sqrt(8.0L) / 3},
                                  {18, std::sqrt(2.0L / 3)},
                                  {34, std::sqrt(2.0L) / 3}};
  const int codes[14][3] = {{0, 0, 23},     {278, 0, -276}, {-34, 18, -276}, {-34, -18, -276}, {0, 0, -23},
                            {-278, 0, 276}, {34, -18, 276}, {34, 18, 276},   {18, 0, 7},       {-277, 22, 7},
                            {-277, -22, 7}, {-18, 0, -7},   {277, -22, -7},  {277, 22, -7}};
  const std::vector<std::vector<std::uint16_t>> mirrors{{0, 5, 11, 4, 1, 8}, {0, 7, 13, 4, 3, 10},
                                                        {0, 9, 2, 4, 12, 6}, {1, 7, 9, 5, 3, 12},
                                                        {6, 8, 7, 2, 11, 3}, {5, 10, 6, 1, 13, 2}};
  const std::vector<std::array<std::uint16_t, 3>> faces{{7, 1, 13}, {7, 0, 8},  {7, 2, 9},  {6, 1, 8},
                                                        {6, 3, 12}, {6, 0, 10}, {5, 0, 9},  {5, 2, 11},
                                                        {5, 3, 10}, {4, 3, 11}, {4, 2, 13}, {4, 1, 12}};
  const SphericalTessellation t = sphere::BuildTriangleGroupTessellation(1, 0);
  ASSERT_EQ(t.vertices.size(), 14u);
  for (int i = 0; i < 14; ++i) {
    const Real got[3] = {t.vertices[i].x, t.vertices[i].y, t.vertices[i].z};
    for (int k = 0; k < 3; ++k) {
      const int c = codes[i][k];
      const Real want = c < 0 ? -value.at(-c) : value.at(c);
      EXPECT_NEAR(static_cast<double>(got[k] - want), 0, 1e-18) << "vertex " << i << ", coordinate " << k;
    }
  }
  EXPECT_EQ(t.mirrors, mirrors);
  EXPECT_EQ(t.triangles, faces);
}

// Figures keep their fills by vertex index: the tables never change order.
TEST(TriangleGroupTessellations, TheTablesMatchTheirGoldenFile) {
  std::ifstream in(test_support::SourceRoot() + "/tests/sphere/data/spherical_group_tables.txt");
  ASSERT_TRUE(in.good());
  std::vector<std::vector<int>> golden;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line.substr(line.find(':') + 1));
    golden.emplace_back();
    for (int w = 0; words >> w;) golden.back().push_back(w);
  }
  ASSERT_EQ(golden.size(), 9u);
  for (int family = 1; family <= 3; ++family) {
    SCOPED_TRACE(family);
    const sphere::SphericalGroupTables* tables = sphere::TabledTriangleGroup(family);
    ASSERT_NE(tables, nullptr);
    const auto& g = golden;
    const std::size_t at = static_cast<std::size_t>(3 * (family - 1));
    EXPECT_EQ(std::vector<int>(tables->header.begin(), tables->header.end()), g[at]);
    EXPECT_EQ(std::vector<int>(tables->vertices.begin(), tables->vertices.end()), g[at + 1]);
    EXPECT_EQ(std::vector<int>(tables->mirrors.begin(), tables->mirrors.end()), g[at + 2]);
  }
  EXPECT_EQ(sphere::TabledTriangleGroup(0), nullptr);
  EXPECT_EQ(sphere::TabledTriangleGroup(4), nullptr);
}

// --- The step on the ball ---------------------------------------------------------------------

struct TessellationBall : sphere::TGeomSMWin {
  TessellationBall() : TGeomSMWin(nullptr, "ball") {}
  int Tessellation(int family, int n) {
    history().BeginStep(31, static_cast<std::int16_t>(family), 2, 3, static_cast<std::int16_t>(n), -1, -1);
    return RunNewStep();
  }
};

struct ClosingTessellationBall {
  void operator()(TessellationBall* w) const {
    w->fileMsg.modified = 0;
    w->Destroy();
    platform::Application::ProcessPendingEvents();
    delete w;
  }
};
using TessellationBallPtr = std::unique_ptr<TessellationBall, ClosingTessellationBall>;

TessellationBallPtr OpenTessellationBall() {
  TessellationBallPtr w(new TessellationBall);
  w->qelWin.writeSettings = 0;
  w->Create();
  return w;
}

class BallTessellationStep : public IsolatedFolders {};

TEST_F(BallTessellationStep, BuildsTheFamilysFigureAndRecordsItsEnds) {
  for (const GroupCase& c : kGroups) {
    SCOPED_TRACE(GroupName(c));
    TessellationBallPtr w = OpenTessellationBall();
    w->preWin.roles[plane::kFillColorRole] = 7;
    ASSERT_EQ(w->Tessellation(c.family, c.n), 0);
    const engine::FigureTables& t = w->tables();
    ASSERT_EQ(t.last_point + 1, c.vertices);
    ASSERT_EQ(t.last_line + 1, c.mirrors);
    ASSERT_EQ(static_cast<int>(w->fills.size()), c.filled);
    const kernel::ConstructionRecord& step = w->history().steps.back();
    EXPECT_EQ(static_cast<std::int16_t>(step.operands[4]), t.last_point);
    EXPECT_EQ(static_cast<std::int16_t>(step.operands[5]), t.last_line);
    const SphericalTessellation expected = sphere::BuildTriangleGroupTessellation(c.family, c.n);
    for (int i = 0; i <= t.last_point; ++i) {
      EXPECT_EQ(t.names[i].label, i);
      EXPECT_EQ(t.names[i].shown, 0);
      EXPECT_EQ(t.attrs[i].tag, -1);
      EXPECT_LT(kernel::Dist3(t.xyz[i], expected.vertices[i]), 1e-18L);
    }
    for (int i = 0; i <= t.last_line; ++i) {
      const kernel::SegmentRecord& line = t.lines[i];
      EXPECT_EQ(line.extends_first, 1);
      EXPECT_EQ(line.extends_second, 1);
      EXPECT_EQ(std::vector<std::uint16_t>(line.points.entries.begin(),
                                           line.points.entries.begin() + line.points.count),
                expected.mirrors[i]);
    }
    // The fills in the fill colour, the last triangle at the head of the list.
    for (std::size_t k = 0; k < w->fills.size(); ++k) {
      const kernel::FillRecord& f = w->fills[k];
      const auto& v = expected.triangles[expected.triangles.size() - 1 - k];
      EXPECT_EQ(f.mode, kernel::kFillPolygon);
      EXPECT_EQ(f.style, 7);
      EXPECT_EQ((std::array<std::uint16_t, 4>{f.vertices[0], f.vertices[1], f.vertices[2], f.vertices[3]}),
                (std::array<std::uint16_t, 4>{v[0], v[1], v[2], kernel::kFillListEnd}));
    }
  }
}

// A replay puts the names A, B, C... back on the points whatever they were called, and lays the
// mirrors again from the points as they stand; the fills made once stay as they are.
TEST_F(BallTessellationStep, EveryExecutionRestoresNamesAndLaysTheMirrorsAgain) {
  TessellationBallPtr w = OpenTessellationBall();
  ASSERT_EQ(w->Tessellation(3, 0), 0);
  engine::FigureTables& t = w->tables();
  // Other names, and mirrors and frames spoilt as a file without lines would leave them.
  std::swap(t.names[0].label, t.names[5].label);
  t.label_map[0] = 5;
  t.label_map[5] = 0;
  t.names[3].label = 700;
  t.label_map[700] = 3;
  t.label_map[3] = -1;
  for (int i = 0; i <= t.last_line; ++i) t.lines[i] = kernel::SegmentRecord{};
  const std::vector<kernel::FillRecord> fills = w->fills;
  const Real turn = 0.3L;
  for (int i = 0; i <= t.last_point; ++i) {
    const Point3 p = t.xyz[i];
    t.xyz[i] = {std::cos(turn) * p.x - std::sin(turn) * p.y, std::sin(turn) * p.x + std::cos(turn) * p.y,
                p.z};
  }
  w->ReplayConstruction(true);
  ASSERT_EQ(t.last_point, 61);
  ASSERT_EQ(t.last_line, 14);
  for (int i = 0; i <= t.last_point; ++i) {
    EXPECT_EQ(t.names[i].label, i);
    EXPECT_EQ(t.label_map[i], i);
    EXPECT_EQ(t.exists[i], 1);
  }
  EXPECT_EQ(t.label_map[700], -1);
  std::string name;
  t.GetPointName(0, name);
  EXPECT_EQ(name, "A");
  t.GetPointName(5, name);
  EXPECT_EQ(name, "F");
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::IndexList& listed = t.lines[i].points;
    ASSERT_EQ(listed.count, 12);
    const Point3 n = Normal(t.xyz[listed.entries[0]], t.xyz[listed.entries[listed.count - 1]]);
    for (int k = 0; k < listed.count; ++k)
      EXPECT_LT(std::fabs(kernel::Dot3(t.xyz[listed.entries[k]], n)), 1e-15L);
    // The frame spans the plane of the turned points.
    const engine::SphereSideRecord& frame = t.sphere_frames.lines[i];
    EXPECT_LT(std::fabs(kernel::Dot3(frame.vectors[0], n)) + std::fabs(kernel::Dot3(frame.vectors[1], n)),
              1e-15L);
  }
  ASSERT_EQ(w->fills.size(), fills.size());
  for (std::size_t k = 0; k < fills.size(); ++k) EXPECT_EQ(w->fills[k].vertices, fills[k].vertices);
}

TEST_F(BallTessellationStep, RefusalsBuildNothing) {
  struct Case {
    int family;
    int n;
    int code;
  };
  // Orders beyond the line's point list, and families that are not there.
  for (const Case c : {Case{0, 26, 17}, Case{0, 1, 17}, Case{0, -2, 17}, Case{4, 5, 0}, Case{-1, 5, 0}}) {
    SCOPED_TRACE(std::to_string(c.family) + " " + std::to_string(c.n));
    TessellationBallPtr w = OpenTessellationBall();
    EXPECT_EQ(w->Tessellation(c.family, c.n), c.code);
    EXPECT_EQ(w->tables().last_point, -1);
    EXPECT_EQ(w->tables().last_line, -1);
    EXPECT_TRUE(w->fills.empty());
    if (c.code == 0) {
      // The step stays, recording that it made nothing.
      ASSERT_EQ(w->history().steps.size(), 1u);
      EXPECT_EQ(w->history().steps[0].operands[4], 0xFFFF);
      EXPECT_EQ(w->history().steps[0].operands[5], 0xFFFF);
    }
  }
  // Only as the figure's first step: it names points from 0 up.
  TessellationBallPtr w = OpenTessellationBall();
  w->tables().xyz[0] = {0, 0, 1};
  w->history().BeginStep(121);
  ASSERT_EQ(w->RunNewStep(), 0);
  EXPECT_EQ(w->Tessellation(2, 0), 6);
  EXPECT_EQ(w->tables().last_point, 0);
  EXPECT_EQ(w->tables().last_line, -1);
  EXPECT_TRUE(w->fills.empty());
}

}  // namespace
