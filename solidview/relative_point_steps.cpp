// Point > 1, 2 and 3 relative coordinates: points at typed coordinates in the frame of two, three
// or four points (kind 401), from the relative-coordinates dialogs; and the two lines the common
// perpendicular dialog opens with.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "solidview/geom_r_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kRelativePointKind = 401;
constexpr int kListEntries = 99;
// A pair of the list of segments and the separator after it.
constexpr int kPairStride = 3;
// The edges Line to Line looks through for two it can join, and how far apart (relative to their
// size) two edges must pass to count as skew.
constexpr std::size_t kOfferedEdges = 400;
constexpr kernel::Real kSkewTolerance = 1e-9L;

std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

int TGeomRWin::DoRelativePoint(int n, std::string& points, std::string& first, std::string& second,
                               std::string& third) {
  if (n < 1 || n > 3) return engine::kMsgCannotUnderstand;
  engine::FigureTables& t = tables();
  std::array<std::uint16_t, kListEntries + 1> list{};
  const int entries = t.ParsePointList(points, list, kListEntries) + 1;
  const std::array<std::string, 3> coordinates{first, second, third};
  const std::span<const std::string> texts(coordinates.data(), static_cast<std::size_t>(n));
  // The corners of each frame: n + 1 points.
  std::vector<std::vector<int>> cornerSets;
  if (n == 1) {
    for (int k = 0; k + 1 < entries; k += kPairStride) {
      const int a = list[static_cast<std::size_t>(k)];
      const int b = list[static_cast<std::size_t>(k + 1)];
      if (a == engine::kGroupEnd || b == engine::kGroupEnd || !t.PointExists(a) || !t.PointExists(b)) {
        return engine::kMsgCouldNotFind;
      }
      if (a == b) return engine::kMsgDuplicateLabel;
      cornerSets.push_back({a, b});
    }
    if (cornerSets.empty()) return engine::kMsgCouldNotFind;
  } else {
    std::vector<int> corners;
    for (int k = 0; k < entries; ++k) {
      if (list[static_cast<std::size_t>(k)] != engine::kGroupEnd) corners.push_back(list[static_cast<std::size_t>(k)]);
    }
    if (static_cast<int>(corners.size()) != n + 1) return engine::kMsgCannotUnderstand;
    for (const int p : corners) {
      if (!t.PointExists(p)) return engine::kMsgCannotUnderstand;
    }
    cornerSets.push_back(corners);
  }
  for (const std::vector<int>& corners : cornerSets) {
    if (t.last_point >= engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
    kernel::ConstructionRecord& step = history().BeginStep(kRelativePointKind, Op(n));
    for (std::size_t i = 0; i < corners.size(); ++i) step.operands[i + 1] = static_cast<std::uint16_t>(corners[i]);
    if (const int code = StoreStepTexts(step, texts); code != 0) {
      EndStep(true);
      return code;
    }
    const int code = RunNewStep();
    if (code > 0) return code;
    RecomputeMeasurements(t.last_point);
    t.names[static_cast<std::size_t>(t.last_point)].shown = 1;
  }
  UpdateProjection(-1);
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

bool TGeomRWin::SuggestCommonPerpendicularLines(std::string& first, std::string& second) const {
  const engine::SolidTables& s = solid();
  first.clear();
  second.clear();
  if (s.last_face < 1) return false;
  const engine::FigureTables& t = tables();
  // The edges of the shown faces in face order, each pair of points once.
  std::vector<std::array<int, 2>> edges;
  for (int i = 0; i <= s.last_face && edges.size() < kOfferedEdges; ++i) {
    const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(i)];
    if (f.visible == 0 || f.count < 2 || f.count > kernel::kFaceVertexCapacity) continue;
    const int sides = f.count == 2 ? 1 : f.count;
    for (int k = 0; k < sides; ++k) {
      const int a = f.vertices[static_cast<std::size_t>(k)];
      const int b = f.vertices[static_cast<std::size_t>((k + 1) % f.count)];
      if (a == b || !t.PointExists(a) || !t.PointExists(b)) continue;
      const auto same = [&](const std::array<int, 2>& e) { return (e[0] == a && e[1] == b) || (e[0] == b && e[1] == a); };
      if (std::none_of(edges.begin(), edges.end(), same)) edges.push_back({a, b});
    }
  }
  // The first two skew edges: lines that neither meet nor run parallel have one common
  // perpendicular of some length.
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const kernel::Point3& a = t.xyz[static_cast<std::size_t>(edges[i][0])];
      const kernel::Point3& b = t.xyz[static_cast<std::size_t>(edges[i][1])];
      const kernel::Point3& c = t.xyz[static_cast<std::size_t>(edges[j][0])];
      const kernel::Point3& d = t.xyz[static_cast<std::size_t>(edges[j][1])];
      kernel::Point3 p;
      kernel::Point3 q;
      if (!kernel::CommonPerpendicularFeet3(a, b, c, d, p, q)) continue;
      const kernel::Real scale = kernel::Dist3(a, b) + kernel::Dist3(c, d) + kernel::Dist3(a, c);
      if (kernel::Dist3(p, q) <= kSkewTolerance * scale) continue;
      AppendPointName(first, edges[i][0]);
      AppendPointName(first, edges[i][1]);
      AppendPointName(second, edges[j][0]);
      AppendPointName(second, edges[j][1]);
      return true;
    }
  }
  return true;
}

}  // namespace solidview
