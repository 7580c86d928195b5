// Temporary tracing (a trail of dots left by chosen points while the figure moves) and the sum of
// vectors given by pairs of points.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"
#include "platform/message_box.h"
#include "view/view_mapping.h"

namespace engine {

namespace {

constexpr int kStringMakeList = 105;
constexpr int kStringTraceVertices = 283;
constexpr int kStringListVectors = 651;
constexpr int kStringVectorSum = 652;
constexpr int kTraceTextSize = 120;
constexpr int kVectorTextSize = 40;
constexpr std::size_t kMostTrailPoints = 20;
constexpr int kMostVectorEntries = 99;
constexpr int kMsgCouldNotFindHere = 2;
constexpr int kMsgInconsistent = 6;
constexpr int kMsgMissing = 24;
constexpr int kKindVectorSum = 208;
constexpr int kDotStyle = 1;
// The trail has the animation colour (Anim > Color).
constexpr int kTrailColorRole = 12;

}  // namespace

// The list is rebuilt from the typed text: parsed indices outside 0..last_point are dropped, and
// at most kMostTrailPoints are kept, however many names parse.
void TGeom10Win::SetTrailPoints(std::string text) {
  trailPoints.clear();
  std::array<std::uint16_t, kMostTrailPoints + 1> parsed{};
  const int last = tables().ParsePointList(text, parsed, static_cast<int>(kMostTrailPoints));
  for (int k = 0; k <= last && trailPoints.size() < kMostTrailPoints; ++k) {
    const int i = parsed[static_cast<std::size_t>(k)];
    if (i >= 0 && i <= tables().last_point) trailPoints.push_back(static_cast<std::int16_t>(i));
  }
}

// The prompt starts from the current points' names. On OK the old trail is freed before the new
// points are set, so dots left by the previous points do not stay on screen.
void TGeom10Win::CmTemporaryTracing() {
  std::string text;
  for (std::int16_t i : trailPoints) tables().AppendPointName(text, i);
  if (AskValue(kStringMakeList, kStringTraceVertices, text, kTraceTextSize) != platform::IDOK) return;
  FreeTrail();
  SetModified();
  SetTrailPoints(text);
  SetupMenuChecks(false);
  wing.pictureValid = 0;
  Invalidate(false);
}

// Called after each replay. Adds one dot per trail point that exists, lies in the view and is
// seen, and stores its owner at the same index in trailOwners; the two vectors stay parallel.
void TGeom10Win::RecordTrailSample() {
  if (trailPoints.empty()) return;
  RefreshSight();
  for (std::int16_t i : trailPoints) {
    if (!tables().PointExists(i)) continue;
    const Point2& p = tables().xy[static_cast<std::size_t>(i)];
    if (!view::InView(mapping, p) || !PointSeen(i)) continue;
    trail.push_back(p);
    trailOwners.push_back(i);
  }
}

// Flags by index the dots whose owner no longer exists. It returns empty both when nothing
// vanished and when the parallel vectors differ in length, so the caller drops nothing in either
// case.
std::vector<std::uint8_t> TGeom10Win::VanishedTrailDots() const {
  if (trailOwners.size() != trail.size()) return {};
  std::vector<std::uint8_t> gone(trail.size());
  bool any = false;
  for (std::size_t k = 0; k < gone.size(); ++k) {
    gone[k] = tables().PointExists(trailOwners[k]) ? 0 : 1;
    any = any || gone[k] != 0;
  }
  if (!any) gone.clear();
  return gone;
}

// Compacts both vectors in place in one pass, keeping their order. kept counts the survivors, and
// both vectors are cut to that size.
void TGeom10Win::DropTrailOfVanishedPoints() {
  const std::vector<std::uint8_t> gone = VanishedTrailDots();
  if (gone.empty()) return;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < gone.size(); ++k) {
    if (gone[k] != 0) continue;
    trail[kept] = trail[k];
    trailOwners[kept] = trailOwners[k];
    ++kept;
  }
  trail.resize(kept);
  trailOwners.resize(kept);
}

void TGeom10Win::DrawMarkList(view::FigurePainter& painter) {
  if (trail.empty()) return;
  painter.Save();
  const view::InkColor ink = view::InkColor::Index(preWin.roles[kTrailColorRole]);
  painter.SetPen({ink, 1, view::kLineSolid});
  painter.SetBrush({true, ink, 0});
  // Drawn from the newest dot back to the oldest, each as a dot of the marker size; Save and
  // Restore hand the painter back with its own pen and brush.
  for (auto it = trail.rbegin(); it != trail.rend(); ++it) painter.Marker(*it, kDotStyle, labelDisplay.markerSize);
  painter.Restore();
}

// The default text is only an example of the form. The result is -1 on cancel, a message number
// (already shown) on failure, and 0 on success.
int TGeom10Win::CmVectorSum() {
  std::string text = "AB CD; E";
  if (AskValue(kStringListVectors, kStringVectorSum, text, kVectorTextSize) != platform::IDOK) return -1;
  const int result = VectorSum(text);
  if (result > 0) Msg(result);
  return result;
}

int TGeom10Win::VectorSum(const std::string& typed) {
  std::string upper = typed;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int error = 0;
  // A missing ';' is recorded but not reported at once: a count error found below replaces it.
  if (typed.find(';') == std::string::npos) error = kMsgCouldNotFindHere;
  std::string text = typed;
  std::array<std::uint16_t, kMostVectorEntries + 1> entries{};
  // n: the place of the last entry, the end of the base's group.
  const int n = tables().ParsePointList(text, entries, kMostVectorEntries);
  // The count must be at least 4 and one more than a multiple of 3. For example n = 7 gives k = 2
  // pairs, read from places 0,1 and 3,4, with the base at place 6.
  if (n < 4) error = kMsgMissing;
  else if (n % 3 != 1) error = kMsgInconsistent;
  if (error != 0) return error;
  const int k = (n - 1) / 3;
  std::vector<int> points;
  for (int i = 0; i < k; ++i) {
    points.push_back(entries[static_cast<std::size_t>(3 * i)]);
    points.push_back(entries[static_cast<std::size_t>(3 * i + 1)]);
  }
  points.push_back(entries[static_cast<std::size_t>(3 * k)]);
  for (int p : points)
    if (!tables().PointExists(p)) return kMsgInconsistent;
  // operands[0] holds the pair count, then the points follow in order with the base last; text[0]
  // keeps the upper-cased input cut to kVectorTextSize.
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kKindVectorSum));
  step.operands[0] = static_cast<std::uint16_t>(k);
  for (std::size_t i = 0; i < points.size(); ++i) step.operands[i + 1] = static_cast<std::uint16_t>(points[i]);
  step.text[0] = upper.substr(0, kVectorTextSize);
  const int result = RunNewStep();
  // The face dialog and measurements are refreshed only when the step ran. A negative result from
  // RunNewStep is returned as 0.
  if (result == 0) {
    RefreshFaceDialog();
    RecomputeMeasurements(tables().last_point);
  }
  return result > 0 ? result : 0;
}

// The text is split at commas into two parts, or three in 3D, and the last part takes all that
// follows. Each part is compiled and its x stored in turn; the first failure's message is
// returned, with earlier fields already written. In 2D out.z is left as it was.
int TGeom10Win::ParseVectorText(const std::string& text, Point3& out) {
  const std::size_t first = text.find(',');
  if (first == std::string::npos) return kMsgInconsistent;
  std::vector<std::string> parts{text.substr(0, first)};
  std::string rest = text.substr(first + 1);
  if (dimension() == 3) {
    const std::size_t second = rest.find(',');
    if (second == std::string::npos) return kMsgInconsistent;
    parts.push_back(rest.substr(0, second));
    rest = rest.substr(second + 1);
  }
  parts.push_back(rest);
  int result = 0;
  Real* fields[] = {&out.x, &out.y, &out.z};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ExprValue value;
    result = CompileExpression(parts[i], value);
    if (result > 0) return result;
    *fields[i] = value.x;
  }
  return 0;
}

}  // namespace engine
