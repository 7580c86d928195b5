// Line > Angles > Bisect old on the ball: the bisectors of typed angles ABC (kind 113), three
// points to an angle.
#include <algorithm>
#include <array>
#include <string>

#include "engine/step_engine.h"
#include "platform/message_box.h"
#include "sphere/geom_s_win.h"

namespace sphere {

namespace {

constexpr int kBisectorKind = 113;
constexpr int kStringMakeList = 105;
constexpr int kStringBisectAngles = 282;
constexpr int kBisectorChars = 40;
constexpr int kListEntries = 99;

}  // namespace

// Upper-cases ASCII letters, parses the point list and drops group ends; with fewer than three
// points it fails before any step runs. The points are taken in threes, and each triple A, B, C
// becomes one kind-113 step with attributes 3.
int TGeomSWin::BisectAngles(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  const engine::FigureTables& t = tables();
  std::array<std::uint16_t, kListEntries + 1> list{};
  const int last = t.ParsePointList(text, list, kListEntries);
  std::vector<int> points;
  for (int k = 0; k <= last; ++k) {
    if (list[static_cast<std::size_t>(k)] != engine::kGroupEnd) points.push_back(list[static_cast<std::size_t>(k)]);
  }
  if (points.size() < 3) return engine::kMsgCannotUnderstand;
  int code = 0;
  // One or two leftover points are ignored: with seven points, k=0 and k=3 run, and k=6 stops
  // because 8<7 is false. The loop stops at the first positive code, while a negative result
  // counts as 0.
  for (std::size_t k = 0; k + 2 < points.size() && code == 0; k += 3) {
    if (!t.PointExists(points[k]) || !t.PointExists(points[k + 1]) || !t.PointExists(points[k + 2])) {
      return engine::kMsgCouldNotFind;
    }
    history().BeginStep(kBisectorKind, static_cast<std::int16_t>(points[k]), static_cast<std::int16_t>(points[k + 1]),
                        static_cast<std::int16_t>(points[k + 2]));
    SetStepAttributes(3);
    code = std::max(RunNewStep(), 0);
  }
  // Reached once the loop ends, including after a positive code.
  wing.pictureValid = 0;
  RefreshDialogLists();
  return code;
}

int TGeomSWin::CmBisectAngles() {
  std::string text;
  if (AskValue(kStringMakeList, kStringBisectAngles, text, kBisectorChars) != platform::IDOK) return -1;
  const int code = BisectAngles(std::move(text));
  // Neither -1 (cancel) nor 0 raises a message.
  if (code > 0) Msg(code);
  return code;
}

}  // namespace sphere
