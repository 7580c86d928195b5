#include "sphere/ball_polygons.h"

#include "engine/step_engine.h"

namespace sphere {

std::span<kernel::Point3> NewBallVertices(engine::FigureTables& t, int n) {
  const int first = t.last_point + 1;
  if (n < 1 || first + n > engine::kPointCapacity) return {};
  return {&t.xyz[static_cast<std::size_t>(first)], static_cast<std::size_t>(n)};
}

int AddBallPolygon(TGeomSWin& w, int n, std::uint16_t tag) {
  engine::StepEngine& e = w.stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  const int first = t.last_point + 1;
  e.randomize_allowed = 1;
  e.SetLineStyle(step.operands[3], step.operands[4], step.operands[5]);
  if (const int code = e.AddPolygon(n, tag, 1); code != 0) return code;
  for (int i = first; i < first + n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    t.projected[k] = w.PointToScreen(t.xyz[k]);
  }
  return 0;
}

}  // namespace sphere
