// A figure of 2000 points and 1500 triangles attached from a source window onto three points of
// its target (Edit > Import > Attach, the anchors typed). Timed: the similarity, the plan of the
// new points, the piece, the point step, one step per face, their first runs, the replay of the
// target's whole history and the view following it; and, apart, Import Undo of it. The floor
// writes the same points and faces straight into the target's tables and lets the view follow
// once. Counters give the target's points, faces and steps afterwards. The attachment is timed
// again onto targets whose Edit > Linear elements was opened (and left open, or closed): its list
// follows the figure once, when the whole figure is in, so the goal is at most 1.2 times the
// attachment onto a target whose list was never opened.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kernel/face_surface_records.h"
#include "platform/scripted_responder.h"
#include "bench_application.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solidview/face_dlg.h"
#include "solidview/geom3_win.h"

namespace {

constexpr int kPoints = 2000;
constexpr int kFaces = 1500;
constexpr int kWidth = 800, kHeight = 600;
constexpr int kTargetPoints = 3;

// Source point i: the first three a unit corner (labelled A, B, C), the others on a helix above.
kernel::Point3 Vertex(int i) {
  if (i == 1) return {1, 0, 0};
  if (i == 2) return {0, 1, 0};
  const double a = 0.05 * i;
  return {i == 0 ? 0 : 0.5 + 0.4 * std::cos(a), i == 0 ? 0 : 0.5 + 0.4 * std::sin(a), i == 0 ? 0 : 0.001 * i};
}

std::array<std::uint16_t, 3> Triangle(int f) {
  return {static_cast<std::uint16_t>(f % kPoints), static_cast<std::uint16_t>((f + 7) % kPoints),
          static_cast<std::uint16_t>((f + 31) % kPoints)};
}

struct Windows {
  solidview::TGeom3Win* target = nullptr;
  solidview::TGeomRWin* source = nullptr;
};

// Which target: one whose face list was never opened, one whose list is open, one whose list was
// opened and closed.
enum class FaceList { kNeverOpened, kOpen, kClosed };

// The target window, holding the three points A(0,0,1), B(1,0,1) and C(0,1,1) only (a face more
// and the source's 1500 would not fit), and its source window holding the figure, written into its
// tables.
Windows MakePair() {
  Windows w;
  w.target = new solidview::TGeom3Win(nullptr, "target.kv3");
  w.target->qelWin.writeSettings = 0;
  w.target->Create();
  w.target->SetClientSize(kWidth, kHeight);
  platform::Application::ProcessPendingEvents();
  w.target->DeliverSize(w.target->ClientWidth(), w.target->ClientHeight());
  w.target->ImportPointsText("0 0 1\r\n1 0 1\r\n0 1 1\r\n");
  w.source = static_cast<solidview::TGeomRWin*>(w.target->OpenSourceWindow());
  w.source->fileMsg.fileName = "helix.kv3";
  engine::FigureTables& t = w.source->tables();
  for (int i = 0; i < kPoints; ++i) {
    t.xyz[static_cast<std::size_t>(i)] = Vertex(i);
    t.exists[static_cast<std::size_t>(i)] = 1;
    t.label_map[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    t.names[static_cast<std::size_t>(i)].label = static_cast<std::uint16_t>(i);
  }
  t.last_point = kPoints - 1;
  engine::SolidTables& s = w.source->solid();
  for (int f = 0; f < kFaces; ++f) kernel::InitFaceListFrom(s.faces[static_cast<std::size_t>(f)], 3, Triangle(f));
  s.last_face = kFaces - 1;
  return w;
}

Windows& Pair(FaceList list = FaceList::kNeverOpened) {
  static std::array<Windows, 3> pairs = [] {
    bench::EnsureApplication();
    shell::ChildWindows().fill(0);
    std::array<Windows, 3> made{MakePair(), MakePair(), MakePair()};
    made[static_cast<std::size_t>(FaceList::kOpen)].target->CmLinearElements();
    made[static_cast<std::size_t>(FaceList::kClosed)].target->CmLinearElements()->PressButton(2);
    platform::Application::ProcessPendingEvents();
    return made;
  }();
  return pairs[static_cast<std::size_t>(list)];
}

void Counters(benchmark::State& state, solidview::TGeom3Win& w, int result) {
  state.counters["points"] = w.tables().last_point + 1;
  state.counters["faces"] = w.solid().last_face + 1;
  state.counters["steps"] = static_cast<double>(w.history().steps.size());
  state.counters["result"] = result;
}

void TimeAttachments(benchmark::State& state, Windows& w) {
  int result = 0;
  for (auto _ : state) {
    platform::ScriptedResponder script;
    script.FillAndPress("TWOINPUT", {{211, "ABC"}, {212, "ABC"}}, platform::IDOK);
    result = w.source->AttachImport(false);
    state.PauseTiming();
    Counters(state, *w.target, result);
    w.source->UndoAttach();
    state.ResumeTiming();
  }
}

void BM_AttachFigureWithStepsAndReplay(benchmark::State& state) { TimeAttachments(state, Pair()); }
BENCHMARK(BM_AttachFigureWithStepsAndReplay)->Unit(benchmark::kMillisecond);

void BM_AttachWithFaceListOpen(benchmark::State& state) { TimeAttachments(state, Pair(FaceList::kOpen)); }
BENCHMARK(BM_AttachWithFaceListOpen)->Unit(benchmark::kMillisecond);

void BM_AttachWithFaceListOpenedAndClosed(benchmark::State& state) {
  TimeAttachments(state, Pair(FaceList::kClosed));
}
BENCHMARK(BM_AttachWithFaceListOpenedAndClosed)->Unit(benchmark::kMillisecond);

// Import Undo of the same attachment: its 1501 steps and its piece taken back, the figure built once.
void BM_UndoTheAttachment(benchmark::State& state) {
  Windows& w = Pair();
  int result = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      platform::ScriptedResponder script;
      script.FillAndPress("TWOINPUT", {{211, "ABC"}, {212, "ABC"}}, platform::IDOK);
      w.source->AttachImport(false);
    }
    state.ResumeTiming();
    result = w.source->UndoAttach();
  }
  Counters(state, *w.target, result);
}
BENCHMARK(BM_UndoTheAttachment)->Unit(benchmark::kMillisecond);

// The floor: the same points and faces written into the target's tables after the target's, the
// view following once.
void BM_FloorWriteTheTablesDirectly(benchmark::State& state) {
  Windows& w = Pair();
  engine::FigureTables& t = w.target->tables();
  engine::SolidTables& s = w.target->solid();
  for (auto _ : state) {
    for (int i = 0; i < kPoints; ++i) {
      const kernel::Point3 p = Vertex(i);
      t.xyz[static_cast<std::size_t>(kTargetPoints + i)] = {p.x, p.y, p.z + 1};
      t.exists[static_cast<std::size_t>(kTargetPoints + i)] = 1;
    }
    t.last_point = kTargetPoints + kPoints - 1;
    for (int f = 0; f < kFaces; ++f) {
      std::array<std::uint16_t, 3> v = Triangle(f);
      for (std::uint16_t& i : v) i = static_cast<std::uint16_t>(i + kTargetPoints);
      kernel::InitFaceListFrom(s.faces[static_cast<std::size_t>(f)], 3, v);
    }
    s.last_face = kFaces - 1;
    w.target->wing.pictureValid = 0;
    w.target->Update(false);
    state.PauseTiming();
    Counters(state, *w.target, 0);
    w.target->ReplayConstruction(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FloorWriteTheTablesDirectly)->Unit(benchmark::kMillisecond);

}  // namespace
