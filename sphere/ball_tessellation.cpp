// The tessellation of the ball by a triangle group as the figure's first step (kind 31): its
// vertices named A, B, C... in order, its mirrors drawn as whole great circles, and every second
// triangle filled. The points are placed when the step is new and kept where they stand on every
// later execution (a drag turns them all); the mirrors are laid over them again each time, and the
// fills made at the first execution stay in the figure and its file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/step_contract.h"
#include "engine/step_engine.h"
#include "kernel/construction_record.h"
#include "kernel/fill_trace_records.h"
#include "sphere/ball_steps.h"
#include "sphere/spherical_group_tables.h"

namespace sphere {

namespace {

constexpr int kFamilyOperand = 0;
constexpr int kOrderOperand = 3;
constexpr int kLastPointOperand = 4;
constexpr int kLastLineOperand = 5;
// The mirrors: colour 0, thickness 1, style 0.
constexpr kernel::LinePen kMirrorPen{0, 1, 0};
constexpr int kNoTag = -1;

}  // namespace

int TGeomSWin::DoSphericalTessellation(std::string* out) {
  engine::StepEngine& e = stepEngine;
  engine::FigureTables& t = e.tables;
  kernel::ConstructionRecord& step = *e.current();
  const int family = static_cast<std::int16_t>(step.operands[kFamilyOperand]);
  const int order = static_cast<std::int16_t>(step.operands[kOrderOperand]);
  // The step names the points from 0 up and takes the first lines: only the first step can.
  if (t.last_point >= 0 || t.last_line >= 0) return engine::FailStep(e, {}, engine::kMsgInconsistentData);
  if (family == 0 && (order < kernel::kFirstDihedralOrder || order > kernel::kLastDihedralOrder)) {
    return engine::FailStep(e, {}, engine::kMsgOutOfBounds);
  }
  const kernel::SphericalTessellation tiling = BuildTriangleGroupTessellation(family, order);
  const int points = static_cast<int>(tiling.vertices.size());
  for (int i = 0; i < points; ++i) {
    // A step made again keeps the points where they stand.
    const kernel::Point3 p =
        e.building ? tiling.vertices[static_cast<std::size_t>(i)] : t.xyz[static_cast<std::size_t>(i)];
    AddBallPoint(*this, p, kNoTag);
    // Named A, B, C... in index order, whatever they were called since.
    engine::PointNameRecord& name = t.names[static_cast<std::size_t>(i)];
    if (name.label != i && t.label_map[name.label] == i) t.label_map[name.label] = -1;
    name.label = static_cast<std::uint16_t>(i);
    t.label_map[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    t.exists[static_cast<std::size_t>(i)] = 1;
    if (e.building) {
      name.shown = 0;
      name.marker = 0;
    }
  }
  for (const std::vector<std::uint16_t>& mirror : tiling.mirrors) {
    const int line = AddBallLine(*this, mirror.front(), mirror.back(), kMirrorPen, true);
    kernel::IndexList& listed = t.lines[static_cast<std::size_t>(line)].points;
    listed.count = static_cast<std::int16_t>(mirror.size());
    std::copy(mirror.begin(), mirror.end(), listed.entries.begin());
  }
  if (e.building) {
    // Each new fill goes to the head of the list.
    for (const std::array<std::uint16_t, 3>& triangle : tiling.triangles) {
      kernel::FillRecord face;
      kernel::InitFillRecord(face);
      face.mode = kernel::kFillPolygon;
      face.style = preWin.roles[plane::kFillColorRole];
      std::copy(triangle.begin(), triangle.end(), face.vertices.begin());
      face.vertices[triangle.size()] = kernel::kFillListEnd;
      face.owner = kNewStepFill;  // the step's: they go with its Undo
      fills.insert(fills.begin(), face);
    }
    step.operands[kLastPointOperand] = static_cast<std::uint16_t>(t.last_point);
    step.operands[kLastLineOperand] = static_cast<std::uint16_t>(t.last_line);
  }
  static constexpr std::array<std::int16_t, 13> kItems{
      'A', 'B', 'C', '.', '.', '.', 4, 3, ' ', '=', ' ', 1, engine::kTemplateEnd};
  e.ExpandTemplate(out, kItems);
  return 0;
}

}  // namespace sphere
