// Point > on Segment: division points at a typed ratio of segments named by their two points.
#include <array>
#include <cstdint>
#include <string>

#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"

namespace engine {

namespace {

constexpr int kDivisionPointKind = 101;
constexpr int kListEntries = 99;
// Operand 8 of a step whose ratio was spread over its three texts.
constexpr std::uint16_t kJoinedRatio = 2008;
constexpr int kMsgNoSuchSegment = 135;

std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

int TGeom10Win::NewDivisionPoints(std::string& points, const std::string& ratio) {
  FigureTables& t = tables();
  std::array<std::uint16_t, kListEntries + 1> list{};
  const int entries = t.ParsePointList(points, list, kListEntries) + 1;
  if (entries < 2) return kMsgCannotUnderstand;
  // The pairs AB of "AB/CD/...".
  for (int k = 0; k + 1 < entries; k += 3) {
    const int a = list[static_cast<std::size_t>(k)];
    const int b = list[static_cast<std::size_t>(k + 1)];
    if (!t.PointExists(a) || !t.PointExists(b)) return kMsgCouldNotFind;
    if (a == b) return kMsgDuplicateLabel;
    const int line = FindLineThrough(a, b);
    if (line < 0) return kMsgNoSuchSegment;
    kernel::ConstructionRecord& step = history().BeginStep(kDivisionPointKind, Op(a), Op(b), Op(line));
    if (ratio.size() < kernel::kConstructionTextFieldChars) {
      step.text[0] = ratio;
    } else {
      kernel::SplitConstructionText(step, ratio);
      step.operands[8] = kJoinedRatio;
    }
    const int code = RunNewStep();
    if (code > 0) return code;
    RecomputeMeasurements(t.last_point);
    t.names[static_cast<std::size_t>(t.last_point)].shown = 1;
  }
  wing.pictureValid = 0;
  return 0;
}

}  // namespace engine
