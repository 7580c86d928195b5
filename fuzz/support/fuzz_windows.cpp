/*
 * Makes the windows the fuzz targets run on, once per process, and the base figures they start
 * from. MadeOnce keeps each window in a static pointer that is filled on the first call, and
 * ShowHeadless shows it at a fixed client size; the windows are never deleted. The window in space
 * is opened from a cube hand-over, and its steps and attached pieces are captured in SpaceBase so
 * that ResetSpaceFigure can restore them before each input. Each base-file function builds its
 * figure, saves it through SavedBytes and caches the scratch path in a static string, so later
 * calls skip the build.
 */
#include "fuzz/support/fuzz_windows.h"

#include <deque>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/window_files.h"
#include "kernel/construction_record.h"
#include "app/launcher_kinds.h"
#include "app/launcher_windows.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "platform/settings_folder.h"
#include "shell/child_windows.h"
#include "solidview/solid_window_opening.h"
#include "special/guess_win.h"
#include "special/hyperbolic_tessellation_win.h"
#include "special/rgb_win.h"
#include "special/spherical_tessellation_win.h"
#include "special/tessellation_win.h"
#include "sphere/geom_sm_win.h"
#include "view/settings_files.h"
#include "view/text_item.h"

namespace kvfuzz {
namespace {

// Windows that live until the process ends: the fuzzer never ends it in an orderly way.
template <class Window>
void ShowHeadless(Window& w) {
  w.qelWin.writeSettings = 0;
  w.fileMsg.version = 63;  // as the launcher gives its windows
  w.Create();
  w.Show();
  // Pending events are processed before DeliverSize, so ClientWidth and ClientHeight report the
  // 401 by 401 size the platform applied, and the window then sizes itself to that size.
  w.SetClientSize(401, 401);
  platform::Application::ProcessPendingEvents();
  w.DeliverSize(w.ClientWidth(), w.ClientHeight());
}

// The window kept in `slot`, made by `make` and shown headless on the first call.
template <class Window, class Make>
Window& MadeOnce(Window*& slot, Make make) {
  // StartApplication runs on every call, so the application exists before `make` runs; `make` runs
  // only while the slot is still null.
  StartApplication();
  if (slot == nullptr) {
    slot = make();
    ShowHeadless(*slot);
  }
  return *slot;
}

}  // namespace

plane::TGeom2Win& PlaneWindowOf(std::uint8_t hyperbolic) {
  // Any nonzero byte picks slot 1; for example, 5 gives the hyperbolic window, the same one that 1
  // gives.
  static plane::TGeom2Win* windows[2] = {nullptr, nullptr};
  return MadeOnce(windows[hyperbolic != 0],
                  [&] { return new plane::TGeom2Win(nullptr, "plane", hyperbolic != 0 ? 1 : 0); });
}

special::TGeomVWin& VoronoiWindow() {
  static special::TGeomVWin* w = nullptr;
  return MadeOnce(w, [] { return new special::TGeomVWin(nullptr, "voronoi"); });
}

plane::TGeom2Win& GraphOwnerWindow() {
  static plane::TGeom2Win* w = nullptr;
  MadeOnce(w, [] {
    auto* made = new plane::TGeom2Win(nullptr, "graphs", 0);
    made->readSettings = 0;
    return made;
  });
  // This is checked on every call, not only when the window is made, so the two measurement items
  // are added again whenever fewer than two remain.
  if (w->textItems.measurements.size() < 2) {
    w->AddTextItem("#", -1, true);
    w->AddTextItem("[sqrt](#)", -1, true);
  }
  return *w;
}

plane::TGraphWin& GraphWindow() {
  plane::TGeom2Win& owner = GraphOwnerWindow();
  // The graph window is opened only when the owner has none; if it fails to open, the run ends
  // through Require.
  if (owner.graphWindow() == nullptr) Require(owner.OpenGraphWindow() == 0, "the graph window does not open");
  return *owner.graphWindow();
}

special::TPenrWin& PenroseWindowOf(std::uint8_t tilingKind) {
  static special::TPenrWin* windows[2] = {nullptr, nullptr};
  return MadeOnce(windows[tilingKind != 0], [&] {
    return new special::TPenrWin(nullptr, tilingKind != 0 ? "noname.rho" : "noname.kit", tilingKind != 0 ? 1 : 0);
  });
}

namespace {

// The cube's own history steps and attached piece lists, captured once when the window in space is
// made; ResetSpaceFigure copies them back.
struct SpaceBase {
  std::deque<kernel::ConstructionRecord> steps;
  std::vector<engine::ImportedPointList3> pieces;
};

SpaceBase& SpaceBaseFigure() {
  static SpaceBase base;
  return base;
}

// Each point gets a name whose label counts up from 20; three points, for example, get labels 20,
// 21 and 22.
engine::ImportedPointList3 Piece(const std::vector<kernel::Point3>& points) {
  engine::ImportedPointList3 piece;
  piece.points = points;
  piece.names.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) piece.names[i].label = static_cast<std::uint16_t>(20 + i);
  return piece;
}

}  // namespace

solidview::TGeom3Win& SpaceWindow() {
  StartApplication();
  static solidview::TGeom3Win* w = nullptr;
  if (w == nullptr) {
    plane::SolidHandOver cube;
    cube.prism = true;
    cube.base = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    cube.labels = {0, 1, 2, 3};
    cube.altitude = 1;
    // A prism over the unit square with altitude 1 is the unit cube, and the returned window is
    // used as a TGeom3Win.
    w = static_cast<solidview::TGeom3Win*>(solidview::OpenSolidWindow(nullptr, "space", shell::FindFreeSlot(), cube));
    Require(w != nullptr, "the window in space does not open");
    w->qelWin.writeSettings = 0;
    w->SetClientSize(401, 401);
    platform::Application::ProcessPendingEvents();
    w->DeliverSize(w->ClientWidth(), w->ClientHeight());
    SpaceBase& base = SpaceBaseFigure();
    // These steps are copied after the window has built the cube, so the history holds only the
    // cube's steps.
    base.steps = w->history().steps;
    std::vector<kernel::Point3> corners;
    // The first eight points of the tables are read as the cube's corners.
    for (int i = 0; i < 8; ++i) corners.push_back(w->tables().xyz[static_cast<std::size_t>(i)]);
    // Piece 0 is left empty, piece 1 holds the corners and piece 2 holds four points; the fourth
    // point's label is then set to 0xFFFF.
    base.pieces = {engine::ImportedPointList3{}, Piece(corners), Piece({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {5, 5, 5}})};
    base.pieces[2].names[3].label = 0xFFFF;
  }
  return *w;
}

void ResetSpaceFigure(solidview::TGeom3Win& w) {
  const SpaceBase& base = SpaceBaseFigure();
  // The figure is cleared first and then given back the cube's steps and the pieces; nothing is
  // replayed here, so nothing is drawn until the caller replays.
  w.ClearFigure();
  w.history().ReplaceSteps(base.steps);
  w.modelTables.point_lists = base.pieces;
}

void AddSpaceStep(solidview::TGeom3Win& w, int kind, const std::vector<int>& operands,
                  const std::vector<std::string>& texts) {
  // Each operand is stored as uint16, so -1 becomes 0xFFFF. At most three texts are copied, and
  // the step is run through RunBlockStep, whose result is not checked.
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t i = 0; i < operands.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(operands[i]);
  for (std::size_t i = 0; i < texts.size() && i < 3; ++i) step.text[i] = texts[i];
  w.RunBlockStep();
}

int AddFreePoint(plane::TGeomEWin& w, kernel::Real x, kernel::Real y) {
  // The coordinates go into the slot just past last_point before the step runs, so kind 121 finds
  // them there under a free label. The function returns last_point after the run.
  w.tables().xy[w.tables().last_point + 1] = {x, y};
  w.history().BeginStep(121, static_cast<std::int16_t>(w.tables().FindFreeLabel()));
  w.RunNewStep();
  return w.tables().last_point;
}

int AddStep(plane::TGeomEWin& w, int kind, const std::vector<int>& operands, const std::vector<std::string>& texts,
            std::uint8_t flag) {
  kernel::ConstructionRecord& step = w.history().BeginStep(static_cast<kernel::StepKind>(kind));
  for (std::size_t i = 0; i < operands.size(); ++i) step.operands[i] = static_cast<std::uint16_t>(operands[i]);
  for (std::size_t i = 0; i < texts.size() && i < 3; ++i) step.text[i] = texts[i];
  step.flag = flag;
  return w.RunNewStep();
}

void BuildSampleFigure(plane::TGeomEWin& w) {
  w.ClearFigure();
  const bool hyperbolic = w.hyperbolic != 0;
  // The hyperbolic points are scaled into the unit disk: (-0.4, -0.2), (0.4, 0.2), (-0.2, 0.4) and
  // (0.2, -0.4) each have a radius of about 0.447.
  const kernel::Real s = hyperbolic ? 0.2L : 1;
  AddFreePoint(w, -2 * s, -1 * s);
  AddFreePoint(w, 2 * s, 1 * s);
  AddFreePoint(w, -1 * s, 2 * s);
  AddFreePoint(w, 1 * s, -2 * s);
  AddStep(w, 111, {0, 1, -1, 0, 0, 0});
  AddStep(w, 111, {2, 3, -1, 0, 0, 0});
  AddStep(w, 103, {0, 1, 2, 3, 0, 1});
}

namespace {

template <class Window, class Build>
std::string BaseFile(Window& w, const std::string& name, Build build) {
  // The figure is built and then saved under the scratch name; the path returned is the one
  // SavedBytes wrote to.
  build(w);
  const kernel::Bytes bytes = SavedBytes(w, name);
  Require(!bytes.empty(), "the sample figure does not save");
  return ScratchPath(name);
}

}  // namespace

std::string SpaceBaseFile() {
  static std::string path;
  if (path.empty())
    path = BaseFile(SpaceWindow(), "base.kv3", [](solidview::TGeom3Win& w) {
      ResetSpaceFigure(w);
      // The pieces are cleared, so the base file holds only the cube; the figure is replayed
      // before it is saved.
      w.modelTables.point_lists.clear();
      w.ReplayConstruction(true);
    });
  return path;
}

sphere::TGeomSWin& BallWindow() {
  static sphere::TGeomSMWin* w = nullptr;
  return MadeOnce(w, [] { return new sphere::TGeomSMWin(nullptr, "ball.kvs"); });
}

namespace {

void AddBallPoint(sphere::TGeomSWin& w, kernel::Point3 p) {
  // The point is normalized onto the unit sphere; (6, 8, 5), for example, has length √125 ≈ 11.18
  // and becomes about (0.537, 0.716, 0.447).
  kernel::Normalize3(p);
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
  w.history().BeginStep(121);
  w.RunNewStep();
}

void AddBallStep(sphere::TGeomSWin& w, int kind, int a, int b) {
  w.history().BeginStep(static_cast<kernel::StepKind>(kind), static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
  w.SetStepAttributes(3);
  w.RunNewStep();
}

}  // namespace

std::string BallBaseFile() {
  static std::string path;
  if (path.empty())
    path = BaseFile(BallWindow(), "base.kvs", [](sphere::TGeomSWin& w) {
      w.ClearFigure();
      // Points 0 to 3, made in this order, are the ones the three steps below name.
      for (const kernel::Point3 p : {kernel::Point3{6, 8, 5}, {8, 6, 5}, {-1, 2, 7}, {3, -1, 0.5L}}) AddBallPoint(w, p);
      AddBallStep(w, 111, 0, 1);  // segment AB
      AddBallStep(w, 116, 1, 2);  // the great circle through B and C
      AddBallStep(w, 91, 2, 3);   // the circle about C through D
    });
  return path;
}

view::TQELWin& SettingsWindowOf(int number) {
  // The modulo is taken twice so that negative numbers also land in 0 to 9; for example, -1 gives
  // -1 % 10 = -1, then 9, the RGB demo.
  const int n = ((number % kSettingsWindowCount) + kSettingsWindowCount) % kSettingsWindowCount;
  switch (n) {
    case 0: return SpaceWindow();
    case 1: return BallWindow();
    case 2: return VoronoiWindow();
    case 3: return PenroseWindowOf(0);
    case 4: return PenroseWindowOf(1);
    default: break;
  }
  // Numbers 0 to 4 return from their own accessors above, so only slots 5 to 9 of this array are
  // ever filled.
  static view::TQELWin* windows[kSettingsWindowCount] = {};
  return MadeOnce(windows[n], [n]() -> view::TQELWin* {
    switch (n) {
      case 5: return new special::TGeomTWin(nullptr, "tessellation");
      case 6: return new special::TGeomUWin(nullptr, "hyperbolic tessellation");
      case 7: return new special::TGeomWWin(nullptr, "spherical tessellation");
      case 8: return new special::TGeomGWin(nullptr, "guess");
      default: return new special::TRGBWin(nullptr, "RGB demo");
    }
  });
}

view::TQELWin& ShowNewWindow(int kind, std::unique_ptr<view::TQELWin>& owned) {
  StartApplication();
  // For the graph kind, OpenGraphWindow is called on every call, whereas GraphWindow opens the
  // graph window only when none is open.
  if (kind == kGraphWindowKind) {
    plane::TGeom2Win& owner = GraphOwnerWindow();
    Require(owner.OpenGraphWindow() == 0, "the graph window does not open");
    return *owner.graphWindow();
  }
  const app::WindowKindInfo& info = app::InfoOf(static_cast<app::WindowKind>(kind));
  // The window is named "noname1" plus the kind's untitled extension. Notebook is set only when
  // the kind's info does not leave it to the window's default.
  owned.reset(app::ConstructWindow(info.kind, nullptr, "noname1" + std::string(info.untitledExtension)));
  owned->fileMsg.version = 63;  // as the launcher gives its windows
  if (info.notebook != app::NotebookChoice::WindowDefault)
    owned->notebook = info.notebook == app::NotebookChoice::Yes ? 1 : 0;
  // Settings reading is turned on before Create, whatever the launcher would choose for this kind.
  owned->readSettings = 1;
  owned->Create();
  owned->Show();
  return *owned;
}

const std::string& NewWindowSettingsPath(int kind) {
  static std::string paths[kNewWindowKinds];
  // One cached path per kind. A window other than the graph window is constructed only to ask for
  // its settings path, and unique_ptr destroys it at the end of the scope.
  std::string& path = paths[kind];
  if (path.empty()) {
    StartApplication();
    if (kind == kGraphWindowKind) {
      path = platform::SettingsFolder() + view::kGraphSettingsFile;
    } else {
      const std::unique_ptr<view::TQELWin> w(app::ConstructWindow(static_cast<app::WindowKind>(kind), nullptr, "kind"));
      path = w->SettingsPath();
    }
  }
  return path;
}

std::string PlaneBaseFile(std::uint8_t hyperbolic) {
  static std::string paths[2];
  // One cached path per geometry, indexed the same way as the window slots.
  std::string& path = paths[hyperbolic != 0];
  if (path.empty())
    path = BaseFile(PlaneWindowOf(hyperbolic), hyperbolic != 0 ? "base.kvh" : "base.kv2",
                    [](plane::TGeom2Win& w) { BuildSampleFigure(w); });
  return path;
}

std::string VoronoiBaseFile() {
  static std::string path;
  if (path.empty())
    path = BaseFile(VoronoiWindow(), "base.vor", [](special::TGeomVWin& w) {
      w.ClearFigure();
      AddFreePoint(w, -1, -1);
      AddFreePoint(w, 1, 0.5L);
      AddFreePoint(w, 0, 1.5L);
    });
  return path;
}

std::string PenroseBaseFile(std::uint8_t tilingKind) {
  static std::string paths[2];
  std::string& path = paths[tilingKind != 0];
  if (path.empty())
    path = BaseFile(PenroseWindowOf(tilingKind), tilingKind != 0 ? "base.rho" : "base.kit", [tilingKind](special::TPenrWin& w) {
      // A patch of the window's own Library menu: the ace is no rhomb tiling.
      w.LoadPatch(tilingKind != 0 ? 1 : 2);
      // The base file also carries one plain text item, at (0.5, 0.25).
      view::TextItem text;
      text.text = "sample";
      text.x = 0.5L;
      text.y = 0.25L;
      w.textItems.plain.push_back(text);
    });
  return path;
}

}  // namespace kvfuzz
