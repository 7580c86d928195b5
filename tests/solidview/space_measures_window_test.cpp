// Expressions typed in the 3-D window measure the solid in space, SLICE included.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/equation_text.h"
#include "platform/application.h"
#include "shell/child_windows.h"
#include "solid/plane_section.h"
#include "solidview/geom3_win.h"
#include "solidview/solid_window_opening.h"
#include "cube_window.h"
#include "support/isolated_folders.h"

namespace {

using MeasuredCubePtr = std::unique_ptr<solidview::TGeom3Win, cube_window::Closing>;

// Each test opens its own unit cube window through CubeWindow, and the window closes through
// cube_window::Closing when the pointer goes out of scope.
class SpaceMeasuresWindow : public cube_window::WindowTest {
 protected:
  // The unit cube: A to D at the bottom, A' to D' above them.
  static MeasuredCubePtr CubeWindow() {
    return cube_window::OpenUnitCube("measured.kv3");
  }
  // Returns the window's code for the kind of term compiled. The cases below expect -1 for AC', -2
  // for AA'B'B, -3 for angles and -4 for a point, with the measure in value.x.
  static int Compile(solidview::TGeom3Win& w, std::string text, engine::ExprValue& value) {
    return w.CompileExpression(text, value);
  }
};

TEST_F(SpaceMeasuresWindow, TermsOfTheCubeAreMeasuredInSpace) {
  MeasuredCubePtr w = CubeWindow();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* text;
    int code;
    double value;
  };
  const double pi = std::numbers::pi;
  // AC' is the space diagonal, so sqrt(3). [SVOL](AB) with AB = 1 gives 4π/3. D lies in the plane
  // ABC, so ABC|D is 0.
  for (const Case& c : std::vector<Case>{{"AC'", -1, std::sqrt(3.0)},
                                         {"AA'B'B", -2, 1},
                                         {"<ABC", -3, 90},
                                         {"AA'|A'B'C'", -3, 90},
                                         {"ABC|BCC'", -5, 90},
                                         {"[SVOL](AB)", -6, 4 * pi / 3},
                                         {"[Z](C')", 0, 1},
                                         {"ABC|D", 1, 0}}) {
    SCOPED_TRACE(c.text);
    engine::ExprValue value;
    ASSERT_EQ(Compile(*w, c.text, value), c.code);
    EXPECT_NEAR(static_cast<double>(value.x), c.value, 1e-12);
  }
  engine::ExprValue point;
  // A point gives its coordinates in x, y and z rather than one measure.
  ASSERT_EQ(Compile(*w, "C'", point), -4);
  EXPECT_EQ(point.x, 1);
  EXPECT_EQ(point.y, 1);
  EXPECT_EQ(point.z, 1);
  std::string shown;
  engine::FormatEquation(w->compiler, "AB", shown);
  EXPECT_NE(shown.find('1'), std::string::npos) << shown;
}

// The cube's points are selected so the section cuts them. The plane along z halves the cube, and
// the points made after the cube's last are the crossings.
TEST_F(SpaceMeasuresWindow, SliceMeasuresTheCubeHalvedBySection) {
  MeasuredCubePtr w = CubeWindow();
  ASSERT_NE(w, nullptr);
  engine::FigureTables& t = w->tables();
  const int cubeLast = t.last_point;
  for (int i = 0; i <= cubeLast; ++i) t.selected[i] = 1;
  w->modelTables.cutting_plane = {0, 0, 1, 0.5L};
  ASSERT_EQ(solid::PlaneSection(w->stepEngine, w->modelTables).Run(false, 3, 0), 0);
  std::string crossings;
  for (int i = cubeLast + 1; i <= t.last_point; ++i) {
    if (!t.exists[i]) continue;
    std::string name;
    t.GetPointName(i, name);
    crossings += name;
  }
  ASSERT_GE(crossings.size(), 4u);
  // The selection is cleared first so the last check shows that SLICE selects nothing.
  std::fill(t.selected.begin(), t.selected.end(), 0);
  const std::string list = "ABCDA'B'C'D'" + crossings;
  engine::ExprValue value;
  // Three crossings name the section's plane, and the list names every point. The square section
  // of the unit cube has area 1.
  ASSERT_EQ(Compile(*w, "[SLICE](" + crossings.substr(0, 3) + "," + list + ")", value), -2) << crossings;
  EXPECT_NEAR(static_cast<double>(value.x), 1, 1e-15);
  EXPECT_EQ(std::count(t.selected.begin(), t.selected.end(), 1), 0);
}

}  // namespace
