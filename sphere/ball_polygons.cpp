/*
 * Reserves the table entries that a new ball polygon's vertices take, then adds them through the
 * step engine. When asked, it rejoins the sides as a star polygon and gives each vertex its screen
 * pixel. Callers write the vertices into the span from NewBallVertices before calling
 * AddBallPolygon.
 */
#include "sphere/ball_polygons.h"

#include <numeric>

#include "engine/sphere_frames.h"
#include "engine/step_engine.h"
#include "kernel/line_circle_records.h"

namespace sphere {

std::span<kernel::Point3> NewBallVertices(engine::FigureTables& t, int n) {
  const int first = t.last_point + 1;
  // For example, with last_point 9 and n 3 the span covers entries 10 to 12.
  if (n < 1 || first + n > engine::kPointCapacity) return {};
  return {&t.xyz[static_cast<std::size_t>(first)], static_cast<std::size_t>(n)};
}

namespace {

// Turns the n sides from firstLine, made round the polygon of the points from first, into the star
// polygon that joins each vertex to the k-th after it: gcd(n, k) closed cycles of n / gcd sides.
void JoinEveryKthVertex(engine::FigureTables& t, int first, int firstLine, int n, int k) {
  // For n 6 and k 2: two cycles of three sides, 0→2→4→0 and 1→3→5→1, written over the sides
  // already made and keeping each side's pen.
  const int cycles = std::gcd(n, k);
  const int sides = n / cycles;
  for (int c = 0; c < cycles; ++c) {
    for (int j = 0; j < sides; ++j) {
      const auto line = static_cast<std::size_t>(firstLine + c * sides + j);
      const int a = first + (c + j * k) % n;
      const int b = first + (c + (j + 1) * k) % n;
      const kernel::LinePen pen = t.lines[line].pen;
      kernel::InitSegmentRecord(t.lines[line], static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), pen.colour,
                                pen.width, pen.style);
      if (t.sphere_frames.allocated()) {
        engine::FillLineFrame(t.xyz[static_cast<std::size_t>(a)], t.xyz[static_cast<std::size_t>(b)],
                              t.sphere_frames.lines[line]);
      }
    }
  }
}

}  // namespace

int AddBallPolygon(TGeomSWin& w, int n, std::uint16_t tag, int sideStep) {
  engine::StepEngine& e = w.stepEngine;
  engine::FigureTables& t = e.tables;
  const kernel::ConstructionRecord& step = *e.current();
  // Read before AddPolygon, which moves last_point and last_line past the new entries.
  const int first = t.last_point + 1;
  e.randomize_allowed = 1;
  e.SetLineStyle(step.operands[3], step.operands[4], step.operands[5]);
  const int firstLine = t.last_line + 1;
  if (const int code = e.AddPolygon(n, tag, 1); code != 0) return code;
  // A sideStep of 1, or of n or more, leaves the sides round the polygon.
  if (sideStep > 1 && sideStep < n) JoinEveryKthVertex(t, first, firstLine, n, sideStep);
  for (int i = first; i < first + n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    t.projected[k] = w.PointToScreen(t.xyz[k]);
  }
  return 0;
}

}  // namespace sphere
