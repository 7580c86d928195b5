// The plane commands that build one step per group of a typed point list: Line > Extensions,
// Line > Angles > Bisect old and Point > Random point > on Segment.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/curve_tables.h"
#include "engine/line_suggestions.h"
#include "plane/geom_e_win.h"
#include "platform/message_box.h"
#include "resources/resource_library.h"
#include "shell/generic_dialogs.h"

namespace plane {

namespace {

// Step kinds given to BeginStep for the three commands.
constexpr int kExtensionKind = 112;
constexpr int kBisectorKind = 113;
constexpr int kRandomSegmentPointKind = 81;

// Resource string ids for the dialog titles and prompts.
constexpr int kStringMakeList = 105;
constexpr int kStringExtensions = 281;
constexpr int kStringBisectAngles = 282;
constexpr int kStringRandomPoint = 270;
constexpr int kStringOn = 202;
constexpr int kStringSegment = 189;
// Input sizes: the text and its end.
constexpr int kExtensionChars = 41;
constexpr int kBisectorChars = 40;
constexpr int kSegmentChars = 41;
// At most this many entries are parsed; the array keeps one extra slot beyond them.
constexpr int kListEntries = 99;


// Narrows an index or an offset to a step operand; -1 stays -1.
std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

// The points a text names, whatever separates them.
std::vector<int> ListedPoints(const engine::FigureTables& t, std::string text) {
  // Names are upper-cased before parsing, so lowercase typed names match too.
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  std::array<std::uint16_t, kListEntries + 1> list{};
  const int last = t.ParsePointList(text, list, kListEntries);
  std::vector<int> points;
  for (int k = 0; k <= last; ++k) {
    // Group ends are dropped, so the user's grouping is lost and points pair up purely by
    // position: "AB CD" gives A, B, C, D.
    if (list[static_cast<std::size_t>(k)] != engine::kGroupEnd) points.push_back(list[static_cast<std::size_t>(k)]);
  }
  return points;
}

// The place of point p in the line's list of points; -1 when it is not listed.
int PlaceOnLine(const kernel::SegmentRecord& line, int p) {
  // The count is clamped to 0 through kCurvePointLimit, so an out-of-range count never reads past
  // the list's limit.
  const int n = std::clamp<int>(line.points.count, 0, engine::kCurvePointLimit);
  for (int k = 0; k < n; ++k) {
    if (line.points.entries[static_cast<std::size_t>(k)] == p) return k;
  }
  return -1;
}

}  // namespace

int TGeomEWin::ToggleExtensions(std::string text) {
  const engine::FigureTables& t = tables();
  const std::vector<int> points = ListedPoints(t, std::move(text));
  if (points.size() < 2) return engine::kMsgCannotUnderstand;
  int code = 0;
  // Points are taken two at a time, and a lone last point is ignored. The loop stops at the first
  // error, and steps already run for earlier pairs stay.
  for (std::size_t k = 0; k + 1 < points.size() && code == 0; k += 2) {
    const int a = points[k];
    const int b = points[k + 1];
    if (!t.PointExists(a) || !t.PointExists(b)) {
      code = engine::kMsgCouldNotFind;
    } else if (a == b) {
      code = engine::kMsgDuplicateLabel;
    } else if (const int line = FindLineThrough(a, b); line < 0) {
      code = engine::kMsgNoSuchLine;
    } else {
      const kernel::SegmentRecord& record = t.lines[static_cast<std::size_t>(line)];
      // The first operand is B's place on the line minus A's place. With A at place 1 and B at
      // place 3 it is 2; with the order reversed it is -2.
      history().BeginStep(kExtensionKind, Op(PlaceOnLine(record, b) - PlaceOnLine(record, a)), Op(line));
      // Negative results of RunNewStep become 0, so only positive codes reach the caller as
      // failures.
      code = std::max(RunNewStep(), 0);
    }
  }
  // The picture is invalidated even when the first pair fails, after earlier pairs may have added
  // steps.
  wing.pictureValid = 0;
  Invalidate(false);
  return code;
}

int TGeomEWin::BisectOldAngles(std::string text) {
  const engine::FigureTables& t = tables();
  const std::vector<int> points = ListedPoints(t, std::move(text));
  if (points.size() < 3) return engine::kMsgCannotUnderstand;
  int code = 0;
  // Points are taken in threes, and one or two left over are ignored. A missing point ends the
  // loop before its step is begun.
  for (std::size_t k = 0; k + 2 < points.size() && code == 0; k += 3) {
    if (!t.PointExists(points[k]) || !t.PointExists(points[k + 1]) || !t.PointExists(points[k + 2])) {
      code = engine::kMsgCouldNotFind;
      break;
    }
    history().BeginStep(kBisectorKind, Op(points[k]), Op(points[k + 1]), Op(points[k + 2]));
    // Attributes are set after BeginStep and before RunNewStep runs the step.
    SetStepAttributes(3);
    code = std::max(RunNewStep(), 0);
  }
  wing.pictureValid = 0;
  RefreshDialogLists();
  return code;
}

int TGeomEWin::RandomPointOnSegment(std::string text) {
  const engine::FigureTables& t = tables();
  const std::vector<int> points = ListedPoints(t, std::move(text));
  if (points.size() < 2) return engine::kMsgCannotUnderstand;
  const int a = points[0];
  const int b = points[1];
  // Only the first two typed points are used. The line is looked up only when both points exist,
  // and any failure is reported as kMsgCouldNotFind.
  const int line = t.PointExists(a) && t.PointExists(b) ? FindLineThrough(a, b) : -1;
  if (line < 0) return engine::kMsgCouldNotFind;
  // A line whose list of points is full is refused before any step is begun.
  if (t.lines[static_cast<std::size_t>(line)].points.count >= engine::kCurvePointLimit) return engine::kMsgNoMoreRoom;
  history().BeginStep(kRandomSegmentPointKind, Op(a), Op(b), Op(line));
  const int code = RunNewStep();
  // Dialog lists are refreshed only when the step did not fail.
  if (code <= 0) RefreshDialogLists();
  return std::max(code, 0);
}

int TGeomEWin::CmExtensions() {
  std::string text;
  // Each command returns -1 on cancel, 0 on success, or the positive code it has just shown.
  if (AskValue(kStringMakeList, kStringExtensions, text, kExtensionChars) != platform::IDOK) return -1;
  const int code = ToggleExtensions(std::move(text));
  if (code > 0) Msg(code);
  return code;
}

int TGeomEWin::CmBisectOldAngles() {
  std::string text;
  if (AskValue(kStringMakeList, kStringBisectAngles, text, kBisectorChars) != platform::IDOK) return -1;
  const int code = BisectOldAngles(std::move(text));
  if (code > 0) Msg(code);
  return code;
}

int TGeomEWin::CmRandomPointOnSegment() {
  // The first segment of the figure, or nothing to offer.
  std::string text = engine::SuggestSegment(tables(), false);
  const std::string prompt = resources::LoadString(kStringRandomPoint) + " " + resources::LoadString(kStringOn) + " " +
                             resources::LoadString(kStringSegment);
  // The dialog edits text in place, starting from the suggested segment.
  shell::TInpDlg dialog(this, resources::LoadString(kStringMakeList), prompt, &text, kSegmentChars);
  if (dialog.Execute() != platform::IDOK) return -1;
  const int code = RandomPointOnSegment(std::move(text));
  if (code > 0) Msg(code);
  return code;
}

}  // namespace plane
