#pragma once
// A figure file saved without the revision word, opened and used as a user would: opened (and shown in
// the upper half-plane where it was made there), a free point dragged, the last step undone and
// redone, then saved and opened again. At each stage the figure is dumped
// (tests/support/figure_dump.h, with the path each trace of the window draws) and compared with the
// dump the program that saved the file wrote at the same stage, kept beside it as <file>.opened,
// .dragged, .undone and .redone (<file>.half-plane.opened and so on in the half-plane); the figure
// saved and opened again is the figure as it was saved, to the last bit.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry_model.h"
#include "kernel/fill_trace_records.h"
#include "kernel/real.h"
#include "plane_window.h"
#include "platform/bitmap.h"
#include "tests/support/figure_dump.h"
#include "view/dc_figure_painter.h"

namespace saved_figure_replay {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

constexpr int kCmdUndo = 98;
constexpr int kCmdRedo = 94;
// The kind of a trace that draws the path of its pen point.
constexpr int kTracePath = 1;

// Where a drag takes a point at `from`: a little way off in the plane and the disk, a little way
// up and across in the half-plane.
inline Point2 DragTarget(const engine::GeometryModel& model, Point2 from) {
  if (model.HalfPlane) return {from.x + static_cast<Real>(0.02), from.y * static_cast<Real>(1.05)};
  if (model.Hyperbolic) return {from.x + static_cast<Real>(0.02), from.y + static_cast<Real>(0.01)};
  return {from.x + static_cast<Real>(0.3), from.y + static_cast<Real>(0.2)};
}

// The path each trace of the window draws, one a line: where its pen point stands at each of its
// places (the origin where it does not exist). A trace of the whole figure draws no path.
inline std::string TracedPaths(PlaneWindow& w, figure_dump::Digits digits) {
  if (w.traces.empty()) return {};
  platform::Bitmap bitmap(w.ClientWidth(), w.ClientHeight());
  const std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  view::DcFigurePainter painter(*dc, w.mapping, w.DcRules());
  std::string out;
  for (std::size_t k = 0; k < w.traces.size(); ++k) {
    const kernel::TraceRecord record = w.traces[k];
    out += "R" + std::to_string(k);
    const int places = static_cast<std::int16_t>(record.word9) + 1;
    if (record.word2 == kTracePath && places > 1 && places <= static_cast<int>(w.tracePoints.size())) {
      w.DrawTracing(painter, record);
      for (int j = 0; j < places; ++j) {
        const kernel::Point2& p = w.tracePoints[static_cast<std::size_t>(j)];
        out += " " + figure_dump::Number(p.x, digits) + " " + figure_dump::Number(p.y, digits);
      }
    }
    out += "\n";
  }
  return out;
}

// The figure of the window as the tables and the texts placed on it hold it, and the paths its
// traces draw.
inline std::string DumpOf(PlaneWindow& w, figure_dump::Digits digits = figure_dump::Digits::kPrinted) {
  return figure_dump::Dump(w.tables(), w.textItems.plain, digits) + TracedPaths(w, digits);
}

// Runs the stages on the opened window w: `stage` is called with each stage's suffix after it
// (opened, point `dragged` dragged to where `target` takes it, the last step undone, redone).
inline void RunStages(PlaneWindow& w, int dragged, const std::function<Point2(const PlaneWindow&)>& target,
                      const std::function<void(const char*)>& stage) {
  stage(figure_dump::kStages[0]);
  plane_test::DragPoint(w, dragged, target(w));
  stage(figure_dump::kStages[1]);
  ASSERT_TRUE(w.DispatchCommand(kCmdUndo));
  stage(figure_dump::kStages[2]);
  ASSERT_TRUE(w.DispatchCommand(kCmdRedo));
  stage(figure_dump::kStages[3]);
}

// What to open, how to drag, and what else to check of a window opened from a file.
struct Replay {
  std::string path;       // the figure as its file keeps it; its dumps beside it
  std::uint8_t hyperbolic;
  std::function<int(const PlaneWindow&)> dragged;
  std::function<Point2(const PlaneWindow&)> target;
  // What else to check of the file as it opens.
  std::function<void(PlaneWindow&)> opened = [](PlaneWindow&) {};
  // Shown in the upper half-plane once opened (a file keeps its figure in the disk), its dumps
  // kept as <file>.half-plane.opened and so on; shown in the disk again before it is saved.
  bool halfPlane = false;
};

inline constexpr const char* kHalfPlaneDumps = ".half-plane";

// Opens the file, runs the stages comparing each with the dump kept beside it within rounding,
// saves the figure to `again` and opens it: the same figure to the last bit, and the same texts.
inline void ExpectReplaysAsSaved(const Replay& r, const std::string& again) {
  PlaneWindow w(r.hyperbolic);
  ASSERT_EQ(plane_test::ReadFigureFrom(w, r.path), 0);
  r.opened(w);
  if (r.halfPlane) w.ToggleHalfPlane();
  const int dragged = r.dragged(w);
  ASSERT_GE(dragged, 0);
  const std::string dumps = r.path + (r.halfPlane ? kHalfPlaneDumps : "");
  RunStages(w, dragged, r.target, [&](const char* stage) {
    EXPECT_TRUE(figure_dump::SameWithinRounding(figure_dump::ReadText(dumps + stage), DumpOf(w))) << stage;
  });
  if (r.halfPlane) w.ToggleHalfPlane();
  const std::string exact = DumpOf(w, figure_dump::Digits::kExact);
  ASSERT_TRUE(plane_test::SaveFigureTo(w, again));
  PlaneWindow opened(r.hyperbolic);
  ASSERT_EQ(plane_test::ReadFigureFrom(opened, again), 0);
  EXPECT_EQ(DumpOf(opened, figure_dump::Digits::kExact), exact) << "saved and opened again";
}

}  // namespace saved_figure_replay
