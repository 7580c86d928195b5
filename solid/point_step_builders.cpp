// The steps the construction dialogs and the slider dialog make in space: the foot of the
// perpendicular from a point to a line or a plane, the common perpendicular of two lines and a new
// movable point where another point stands. Each checks what was typed, builds the step and runs
// it; a step that fails is not kept and gives back its points.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "kernel/construction_record.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "resources/resource_library.h"
#include "solid/geom_ps_win.h"

namespace solid {

namespace {

constexpr int kFootToLineKind = 402;
constexpr int kFootToPlaneKind = 403;
constexpr int kCommonPerpendicularKind = 139;
constexpr int kMovablePointKind = 121;
constexpr int kMsgDuplicateLabel = 122;
constexpr int kStringPlane = 749;
constexpr int kStringAxis = 763;
constexpr int kMostListedPoints = 20;
constexpr int kLinePoints = 3;
constexpr std::size_t kTextChars = kernel::kConstructionTextFieldChars;
// Feet of a common perpendicular closer than this share of the lines' extent are one point.
constexpr kernel::Real kMeetingTolerance = static_cast<kernel::Real>(1e-9);

using kernel::Point3;
using kernel::Real;

std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// 1, 2 or 3 for "XX"/"XXX", "YY"/"YYY", "ZZ"/"ZZZ"; -1 for a list of points.
int AxisCode(const std::string& upper) {
  static constexpr std::array<const char*, 3> kDoubled{"XX", "YY", "ZZ"};
  static constexpr std::array<const char*, 3> kTripled{"XXX", "YYY", "ZZZ"};
  for (int k = 0; k < 3; ++k) {
    if (upper == kDoubled[static_cast<std::size_t>(k)] || upper == kTripled[static_cast<std::size_t>(k)]) return k + 1;
  }
  return -1;
}

// "x axis" for an axis; for a coordinate plane the other two letters: "yz plane".
std::string AxisOrPlaneName(int code, bool axis) {
  static constexpr std::array<const char*, 3> kAxes{"x", "y", "z"};
  static constexpr std::array<const char*, 3> kPlanes{"yz", "xz", "xy"};
  const auto k = static_cast<std::size_t>(code - 1);
  return axis ? std::string(kAxes[k]) + " " + resources::LoadString(kStringAxis)
              : std::string(kPlanes[k]) + " " + resources::LoadString(kStringPlane);
}

// The points of a typed list, without its closing group mark.
int ParseListed(const engine::FigureTables& t, std::string text, std::span<std::uint16_t> out, int most) {
  int count = t.ParsePointList(text, out, most) + 1;
  while (count > 0 && out[static_cast<std::size_t>(count - 1)] == engine::kGroupEnd) --count;
  return count;
}

// A typed line's text as the step keeps it: a closing separator dropped, 40 characters at most.
std::string StepLineText(std::string text) {
  if (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.pop_back();
  return text.substr(0, kTextChars);
}

// Where lines AB and CD meet: the common foot of their perpendicular when its two feet are one
// point; none for lines that are skew or parallel.
std::optional<Point3> MeetingPoint(const engine::FigureTables& t, int a, int b, int c, int d) {
  const Point3& pa = t.xyz[static_cast<std::size_t>(a)];
  const Point3& pb = t.xyz[static_cast<std::size_t>(b)];
  const Point3& pc = t.xyz[static_cast<std::size_t>(c)];
  const Point3& pd = t.xyz[static_cast<std::size_t>(d)];
  Point3 p;
  Point3 q;
  if (!kernel::CommonPerpendicularFeet3(pa, pb, pc, pd, p, q)) return std::nullopt;
  const Real scale = kernel::Dist3(pa, pb) + kernel::Dist3(pc, pd) + kernel::Dist3(pa, pc);
  if (kernel::Dist3(p, q) > kMeetingTolerance * scale) return std::nullopt;
  return p;
}

// The point standing at `at`: one of the lines' own points first, else any point of the figure;
// -1 when none does.
int PointAt(const engine::FigureTables& t, const Point3& at, const std::array<int, 4>& own) {
  const auto near = [&](int i) {
    const Point3& p = t.xyz[static_cast<std::size_t>(i)];
    return t.PointExists(i) && std::fabs(p.x - at.x) + std::fabs(p.y - at.y) + std::fabs(p.z - at.z) < kMeetingTolerance;
  };
  for (const int i : own) {
    if (near(i)) return i;
  }
  for (int i = 0; i <= t.last_point; ++i) {
    if (near(i)) return i;
  }
  return -1;
}

}  // namespace

int TGeomPSWin::DoAltitude3D(int mode, std::string& lineOrPlane, std::string& pointName) {
  const bool toLine = mode == 1;
  const int needed = toLine ? 2 : 3;
  const engine::FigureTables& t = tables();
  const int p = FindPointByName(pointName);
  if (p < 0 || !t.PointExists(p)) return engine::kMsgCouldNotFind;
  const std::string upper = UpperCase(lineOrPlane);
  const int code = AxisCode(upper);
  std::array<std::uint16_t, kMostListedPoints + 1> entries{};
  entries.fill(Op(p));
  int count = kLinePoints;
  if (code < 0) count = ParseListed(t, upper, entries, kMostListedPoints);
  if (count < needed || !t.AllPointsExist(needed, entries)) return engine::kMsgCouldNotFind;
  if (code < 0 && (entries[0] == entries[1] || (!toLine && (entries[1] == entries[2] || entries[2] == entries[0])))) {
    return kMsgDuplicateLabel;
  }
  kernel::ConstructionRecord& step = toLine ? history().BeginStep(kFootToLineKind)
                                            : history().BeginStep(kFootToPlaneKind);
  for (int k = 0; k < needed; ++k) step.operands[static_cast<std::size_t>(k)] = entries[static_cast<std::size_t>(k)];
  step.operands[static_cast<std::size_t>(needed)] = Op(p);
  step.operands[static_cast<std::size_t>(needed + 1)] = Op(code);
  step.text[2] = code < 0 ? upper.substr(0, kTextChars) : AxisOrPlaneName(code, toLine);
  const int result = RunNewStep();
  // A kept foot: its segment joins the open list of the linear elements.
  if (result <= 0) RefreshFaceDialog();
  return std::max(result, 0);
}

int TGeomPSWin::DoCommonPerpendicular(std::string& firstLine, std::string& secondLine) {
  const engine::FigureTables& t = tables();
  std::array<std::uint16_t, kLinePoints + 1> first{};
  std::array<std::uint16_t, kLinePoints + 1> second{};
  if (ParseListed(t, firstLine, first, kLinePoints) < 2 || ParseListed(t, secondLine, second, kLinePoints) < 2) {
    return engine::kMsgCouldNotFind;
  }
  if (first[0] == first[1] || second[0] == second[1]) return kMsgDuplicateLabel;
  // Lines that meet have no perpendicular between them: say where they meet, as the intersection
  // of two lines does, by the point standing there or else by its coordinates.
  if (const std::optional<Point3> meeting = MeetingPoint(t, first[0], first[1], second[0], second[1])) {
    const int at = PointAt(t, *meeting, std::array<int, 4>{first[0], first[1], second[0], second[1]});
    std::string name;
    if (at >= 0) {
      t.AppendPointName(name, at);
    } else {
      name = "(" + FormatNumber(meeting->x) + ", " + FormatNumber(meeting->y) + ", " + FormatNumber(meeting->z) + ")";
    }
    MsgNaming(engine::kMsgLinesMeetAt, name);
    return -1;
  }
  kernel::ConstructionRecord& step =
      history().BeginStep(kCommonPerpendicularKind, static_cast<std::int16_t>(first[0]),
                          static_cast<std::int16_t>(first[1]), static_cast<std::int16_t>(second[0]),
                          static_cast<std::int16_t>(second[1]));
  step.text[0] = StepLineText(firstLine);
  step.text[1] = StepLineText(secondLine);
  const int result = RunNewStep();
  // The perpendicular's segment joins the open list of the linear elements, as a foot's does.
  if (result <= 0) RefreshFaceDialog();
  return std::max(result, 0);
}

int TGeomPSWin::NewPointStep(int p) {
  engine::FigureTables& t = tables();
  if (t.last_point >= engine::kLastPointLimit || t.FindFreeLabel() < 0) {
    Msg(engine::kMsgNoMoreRoom);
    return 0;
  }
  if (!t.PointExists(p)) {
    Msg(engine::kMsgCouldNotFind);
    return 0;
  }
  const auto slot = static_cast<std::size_t>(t.last_point + 1);
  t.xyz[slot] = t.xyz[static_cast<std::size_t>(p)];
  t.names[slot].shown = 1;
  history().BeginStep(kMovablePointKind);
  RunNewStep();
  return 1;
}

}  // namespace solid
