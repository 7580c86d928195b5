// Other > Bounce and the path of the ball: the command that sets it and its drawing.
#include <cmath>
#include <algorithm>
#include <cctype>
#include <string>

#include "kernel/conic_construction.h"
#include "kernel/vector2.h"
#include "platform/message_box.h"
#include "plane/conic_inventories.h"
#include "plane/geom_e_win.h"
#include "shell/generic_dialogs.h"

namespace plane {

namespace {

constexpr int kMsgCannotUnderstand = 1;
constexpr int kMsgPositiveValue = 14;
constexpr int kBounceTextChars = 40;
// The number of impacts offered before one was set.
constexpr int kOfferedImpacts = 10;
constexpr std::uint16_t kPointEnd = 0x8000;

}  // namespace

// Fills the BNCE dialog with the current path's two points, or else the figure's first two points,
// and with an impact count. Choice 2 hides the path. Any other choice checks the typed points and
// count, stores them in bounce, marks the figure modified and forces a redraw.
void TGeomEWin::Bounce() {
  const engine::FigureTables& t = tables();
  // The path set last while both its points stand, else the first two points of the figure.
  std::string points;
  if (bounce.start != bounce.aim && t.PointExists(bounce.start) && t.PointExists(bounce.aim)) {
    t.AppendPointName(points, bounce.start);
    t.AppendPointName(points, bounce.aim);
  } else {
    t.ListPointNames(points, 2);
  }
  // A stored count below 1 means no path was set yet, so the dialog offers 10 impacts.
  std::string impacts = std::to_string(bounce.impacts >= 1 ? bounce.impacts : kOfferedImpacts);
  int choice = 2;
  shell::TRadBtDlg dialog(this, "BNCE", &choice, kBounceTextChars, &points, &impacts);
  if (dialog.Execute() != platform::IDOK) return;
  // The figure counts as modified only if a shown path is hidden, but the picture is redrawn
  // either way.
  if (choice == 2) {
    if (bounce.shown) {
      bounce.shown = 0;
      SetModified();
    }
    wing.pictureValid = 0;
    Invalidate(false);
    return;
  }
  // Point names are upper-cased before parsing, so "ab" is read as "AB".
  for (char& c : points) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::uint16_t> list(4, 0);
  const int last = t.ParsePointList(points, list, 3);
  if (last < 1 || !t.PointExists(list[0]) || !t.PointExists(list[1])) {
    Msg(kMsgCannotUnderstand);
    return;
  }
  if (list[0] == list[1]) {
    Msg(engine::kMsgDuplicateLabel);
    return;
  }
  kernel::Real count = 0;
  if (ParseNumber(impacts, count) != 0) {
    Msg(kMsgCannotUnderstand);
    return;
  }
  // The negated test also rejects a NaN count, which would fail count >= 1.
  if (!(count >= 1)) {
    Msg(kMsgPositiveValue);
    return;
  }
  bounce.start = static_cast<std::int16_t>(list[0]);
  bounce.aim = static_cast<std::int16_t>(list[1]);
  // The count is floored and capped to fit the 16-bit field, so 2.7 is stored as 2 and 1e6 as
  // 32767.
  bounce.impacts = static_cast<std::int16_t>(std::min<kernel::Real>(std::floor(count), 32767));
  bounce.shown = 1;
  SetModified();
  wing.pictureValid = 0;
  Invalidate(false);
}

// The line and circle wall arrays are sized to the tables and indexed by element number. Deleted
// or degenerate elements keep a default entry, so the numbers in run.startWall still match their
// walls.
kernel::BounceWalls TGeomEWin::CollectBounceWalls() {
  const engine::FigureTables& t = tables();
  kernel::BounceWalls walls;
  walls.lines.resize(static_cast<std::size_t>(t.last_line + 1));
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[i];
    // A line needs two listed points to place it. Its wall runs from the first listed point to the
    // last.
    if (!line.exists || line.points.count < 2) continue;
    const int first = line.points.entries[0];
    const int last = line.points.entries[line.points.count - 1];
    if (!t.PointExists(first) || !t.PointExists(last)) continue;
    // As drawn: the first extension byte carries the line on past its last point, the second
    // past its first.
    walls.lines[static_cast<std::size_t>(i)] = {true, t.xy[first], t.xy[last], line.extends_second != 0,
                                                line.extends_first != 0};
  }
  walls.circles.resize(static_cast<std::size_t>(t.last_circle + 1));
  for (int i = 0; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& circle = t.circles[i];
    // A circle wall is its centre and its first listed point, whose distance gives the radius.
    if (!circle.exists || circle.count < 1 || !t.PointExists(circle.centre) || !t.PointExists(circle.points[0])) continue;
    walls.circles[static_cast<std::size_t>(i)] = {true, t.xy[circle.centre], t.xy[circle.points[0]]};
  }
  // Each definition pushes exactly one wall, left as a default wall when a defining point is gone,
  // so the wall list follows the definitions in order.
  const auto addConics = [&](const std::vector<ConicDefinition>& list, std::vector<kernel::BounceConicWall>& out) {
    for (const ConicDefinition& node : list) {
      const ConicDefinitionFields f = ReadDefinition(node);
      kernel::BounceConicWall wall;
      if (t.PointExists(f.points[0]) && t.PointExists(f.points[1]) && t.PointExists(f.points[2])) {
        const kernel::Point2 a = t.xy[f.points[0]];
        const kernel::Point2 b = t.xy[f.points[1]];
        const kernel::Point2 c = t.xy[f.points[2]];
        kernel::Real e = f.value;
        // A conic by its foci and a point has the eccentricity of its present shape.
        if (f.code == 0 || f.code == 2) {
          kernel::ConicAxes shape;
          kernel::Real found = 0;
          if (kernel::ConicFromFociPoint({a, b, c}, f.code == 0, shape, found)) e = found;
          else if (kernel::Dist2(a, b) < kernel::NullTolerance) e = 0;
        }
        wall = kernel::ConicBounceWall(f.code, a, b, c, e);
      }
      out.push_back(wall);
    }
  };
  addConics(conics.threePoint, walls.threePointConics);
  addConics(conics.twoFoci, walls.twoFociConics);
  return walls;
}

// Leaves points empty and returns 0 when the path is hidden or either of its points is gone. The
// tolerance is a hundredth of a pixel in world units, and the reach is the view box's width plus
// its height, so a 10 by 6 box gives a reach of 16.
int TGeomEWin::ComputeBouncePath(std::vector<kernel::Point2>& points) {
  points.clear();
  const engine::FigureTables& t = tables();
  if (!bounce.shown || !t.PointExists(bounce.start) || !t.PointExists(bounce.aim)) return 0;
  kernel::BounceRun run;
  run.start = t.xy[bounce.start];
  run.aim = t.xy[bounce.aim];
  run.maxBounces = bounce.impacts;
  const view::ViewMapping& m = mapping;
  run.tolerance = static_cast<kernel::Real>(0.01) * m.unitsPerPixelX;
  run.reach = (m.box.xmax - m.box.xmin) + (m.box.ymax - m.box.ymin);
  // The wall the ball starts on: a line that lists the start point, or (overriding) a circle.
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::SegmentRecord& line = t.lines[i];
    if (!line.exists) continue;
    for (int k = 0; k < line.points.count; ++k) {
      if (line.points.entries[k] == bounce.start) run.startWall = {0, i};
    }
  }
  for (int i = 0; i <= t.last_circle; ++i) {
    const kernel::CircleRecord& circle = t.circles[i];
    if (!circle.exists) continue;
    // The scan is also bounded by kCirclePointCapacity, so a count larger than the array is never
    // followed.
    for (int k = 0; k < circle.count && k < kernel::kCirclePointCapacity; ++k) {
      if (circle.points[k] == bounce.start) run.startWall = {1, i};
    }
  }
  return kernel::ComputeBouncePath(CollectBounceWalls(), run, points);
}

// Draws nothing unless at least one point came back. The pen takes the colour of the bounce role,
// and Save and Restore keep it from reaching later drawing.
void TGeomEWin::DrawBouncePath(view::FigurePainter& painter) {
  std::vector<kernel::Point2> points;
  if (ComputeBouncePath(points) < 1) return;
  painter.Save();
  painter.SetPen({view::InkColor::Index(preWin.roles[kBounceColorRole]), 1, view::kLineSolid});
  for (std::size_t i = 0; i + 1 < points.size(); ++i) painter.Segment(points[i], points[i + 1], true);
  painter.Restore();
}

}  // namespace plane
