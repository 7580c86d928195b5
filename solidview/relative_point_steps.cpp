// Point > 1, 2 and 3 relative coordinates: points at typed coordinates in the frame of two, three
// or four points (kind 401), from the relative-coordinates dialogs; and the two lines the common
// perpendicular dialog opens with.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/solid_tables.h"
#include "solidview/geom_r_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kRelativePointKind = 401;
constexpr int kListEntries = 99;
constexpr int kMsgCannotUnderstand = 1;
constexpr int kMsgCouldNotFind = 2;
constexpr int kMsgDuplicateLabel = 122;
// A pair of the list of segments and the separator after it.
constexpr int kPairStride = 3;

std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

int TGeomRWin::DoRelativePoint(int n, std::string& points, std::string& first, std::string& second,
                               std::string& third) {
  if (n < 1 || n > 3) return kMsgCannotUnderstand;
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
        return kMsgCouldNotFind;
      }
      if (a == b) return kMsgDuplicateLabel;
      cornerSets.push_back({a, b});
    }
    if (cornerSets.empty()) return kMsgCouldNotFind;
  } else {
    std::vector<int> corners;
    for (int k = 0; k < entries; ++k) {
      if (list[static_cast<std::size_t>(k)] != engine::kGroupEnd) corners.push_back(list[static_cast<std::size_t>(k)]);
    }
    if (static_cast<int>(corners.size()) != n + 1) return kMsgCannotUnderstand;
    for (const int p : corners) {
      if (!t.PointExists(p)) return kMsgCannotUnderstand;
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
  if (s.last_face < 1) return false;
  const auto edgeOf = [&](int face, std::string& text) {
    const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(face)];
    if (f.count < 2) return false;
    text.clear();
    return AppendPointName(text, f.vertices[0]) == 1 && AppendPointName(text, f.vertices[1]) == 1;
  };
  return edgeOf(0, first) && edgeOf(s.last_face, second);
}

}  // namespace solidview
