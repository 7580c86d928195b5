#pragma once
// The windows the window targets open their inputs on, made once per process and shown headless,
// and the figures they hold before each input.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kernel/real.h"
#include "view/qel_win.h"
#include "plane/geom2_win.h"
#include "plane/graph_win.h"
#include "solidview/geom3_win.h"
#include "special/penrose_win.h"
#include "special/voronoi_win.h"
#include "sphere/geom_s_win.h"
#include "tests/support/point_drags.h"

namespace kvfuzz {

// The plane window of the plane (0 Euclidean, 1 hyperbolic), empty when first made.
plane::TGeom2Win& PlaneWindowOf(std::uint8_t hyperbolic);
special::TGeomVWin& VoronoiWindow();
// A Euclidean plane window of its own holding two measurements, so that it opens its measurement
// graph window; and that graph window, opened when the plane window has none open.
plane::TGeom2Win& GraphOwnerWindow();
plane::TGraphWin& GraphWindow();
// The kites-and-darts (0) or rhombs (1) window.
special::TPenrWin& PenroseWindowOf(std::uint8_t tilingKind);

// The window in space: a unit cube (points 0 to 7: the bottom square, then the top one above it,
// faces 0 to 5) and two attached pieces for the steps that read one (piece 1: the cube's eight
// corners; piece 2: a right triangle, its last entry unused).
solidview::TGeom3Win& SpaceWindow();
// The window in space back to the cube and its pieces, nothing else in its history; nothing drawn.
void ResetSpaceFigure(solidview::TGeom3Win& w);
// A step of the kind in space with the operands (counted from 0; -1 is none) and texts, run and
// appended whatever its result, as a file's history would hold it.
void AddSpaceStep(solidview::TGeom3Win& w, int kind, const std::vector<int>& operands,
                  const std::vector<std::string>& texts = {});

// The cube of the window in space (no pieces) saved once in the scratch folder; its path.
std::string SpaceBaseFile();

// The spherical window; once its sample figure is saved: four points, a segment, a great circle
// and a small circle.
sphere::TGeomSWin& BallWindow();
std::string BallBaseFile();

// The windows with a settings file of their own besides the plane's, by number (counted modulo
// their count): the window in space, the ball, the Voronoi, kites-and-darts and rhombs windows,
// the three tessellation windows, the guessing game and the RGB demonstration.
inline constexpr int kSettingsWindowCount = 10;
view::TQELWin& SettingsWindowOf(int number);

// The kinds of new window: the launcher's twelve (by app::WindowKind), then the measurement graph
// window of GraphOwnerWindow.
inline constexpr int kGraphWindowKind = 12;
inline constexpr int kNewWindowKinds = kGraphWindowKind + 1;
// A new window of the kind, made, set up and shown as the launcher makes it, reading its settings
// file whatever the launcher's choice for the kind; the graph window as its plane window opens it,
// owned by that window. A launcher kind's window is kept in `owned`.
view::TQELWin& ShowNewWindow(int kind, std::unique_ptr<view::TQELWin>& owned);
// The settings file of the kind's windows.
const std::string& NewWindowSettingsPath(int kind);

// A free point at (x, y), made as a command makes it; its index.
int AddFreePoint(plane::TGeomEWin& w, kernel::Real x, kernel::Real y);
// A step of the kind with the operands, texts and flag, made as a command makes it; the executor's
// result.
int AddStep(plane::TGeomEWin& w, int kind, const std::vector<int>& operands, const std::vector<std::string>& texts = {},
            std::uint8_t flag = 0);

// Drags point p to `to` as the mouse does (the tests drag the same way).
using test_support::DragPoint;

// Empties the window's figure and builds the small figure the seeds and the window targets start
// from: four free points, the lines through two pairs and their intersection.
void BuildSampleFigure(plane::TGeomEWin& w);
// The sample figure of each window saved once in the scratch folder; its path.
std::string PlaneBaseFile(std::uint8_t hyperbolic);
std::string VoronoiBaseFile();
std::string PenroseBaseFile(std::uint8_t tilingKind);

}  // namespace kvfuzz
