// The two models of the hyperbolic window: View > Upper half-plane carries every point, whatever
// step made it, and keeps every measurement; a figure saved in either model opens as the same
// figure in a window showing either; Point > Coordinates takes only points of the model shown, and
// Line-Line refuses a line met with itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/hyperbolic_primitives.h"
#include "engine/selected_point_maps.h"
#include "engine/windows/dialog_actions.h"
#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "kernel/random.h"
#include "plane/plane_figure_file.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/scripted_responder.h"
#include "plane/reg_poly_dlg.h"
#include "plane_window.h"
#include "shell/pre_text_win.h"
#include "support/extended_expect.h"
#include "support/hyperbolic_test_support.h"
#include "support/isolated_folders.h"
#include "view/qel_wing.h"
#include "view/settings_files.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;

using HyperbolicModels = IsolatedFolders;

constexpr int kActionLineLine = 9;
constexpr int kActionCoordinates = 13;

// Point > Coordinates as its dialog's "mark" gives the texts: whether a point was made.
bool TypedPoint(PlaneWindow& w, const std::string& x, const std::string& y) {
  engine::DialogTexts texts{x, y, "", "", ""};
  return w.DoDialogAction(kActionCoordinates, texts, 1, 0) != 0;
}

std::string PointName(PlaneWindow& w, int i) {
  std::string name;
  w.tables().AppendPointName(name, i);
  return name;
}

// A figure built in the disk and what is measured on it.
struct Figure {
  const char* name;
  std::function<void(PlaneWindow&)> build;
  // Expressions of the point names (the points' indices in braces: "{0}{1}").
  std::vector<std::string> measures;
};

void Segments(PlaneWindow& w, const std::vector<std::pair<int, int>>& pairs) {
  for (auto [a, b] : pairs) ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
}

const std::vector<Figure>& Figures() {
  static const std::vector<Figure> figures{
      {"typed points and the centres of their triangle",
       [](PlaneWindow& w) {
         ASSERT_TRUE(TypedPoint(w, "0.5", "0.2"));
         ASSERT_TRUE(TypedPoint(w, "-0.3", "0.5"));
         ASSERT_TRUE(TypedPoint(w, "-0.2", "-0.5"));
         Segments(w, {{0, 1}, {1, 2}, {2, 0}});
         for (int kind : {107, 128, 125}) ASSERT_EQ(w.Step(kind, {0, 1, 2}), 0) << kind;
       },
       {"{0}{1}", "{0}{1}{2}", "<{1}{0}{2}", "{0}{3}", "{1}{4}", "{2}{5}"}},
      {"clicked points, a segment and a regular pentagon",
       [](PlaneWindow& w) {
         w.FreePoint(-0.4L, 0.1L);
         w.FreePoint(0.35L, -0.3L);
         Segments(w, {{0, 1}});
         platform::ScriptedResponder script;
         script.OnDialog("HREGPOLY", [](platform::Dialog& d) {
           d.PressButton(plane::kRegPolyAngleRadio);
           d.SetItemText(211, "5");
           d.SetItemText(213, "90");
           d.PressButton(platform::IDOK);
         });
         ASSERT_TRUE(w.DispatchCommand(876));
         ASSERT_EQ(w.tables().last_point, 6);
       },
       {"{0}{1}", "{2}{3}", "{2}{3}{4}{5}{6}", "<{2}{3}{4}", "{0}{4}"}},
      {"points on lines and circles, intersections",
       [](PlaneWindow& w) {
         w.FreePoint(-0.5L, -0.2L);
         w.FreePoint(0.6L, 0.1L);
         ASSERT_TRUE(TypedPoint(w, "0.1", "0.6"));
         ASSERT_TRUE(TypedPoint(w, "0.05", "-0.7"));
         Segments(w, {{0, 1}, {2, 3}});
         ASSERT_EQ(w.Step(91, {0, 2, -1, 0, 0, 0}), 0);  // a circle about the first point
         ASSERT_EQ(w.Step(103, {0, 1, 2, 3, 0, 1}), 0);
         w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
         ASSERT_EQ(w.Step(201, {2, 3, 1}), 0);
         w.tables().attrs[w.tables().last_point + 1].value = 0.25L;
         ASSERT_EQ(w.Step(202, {0, 2, 0}), 0);
         ASSERT_EQ(w.tables().last_point, 6);
       },
       {"{0}{4}", "{4}{1}", "{2}{5}", "{0}{6}", "{4}{5}{6}", "<{5}{4}{6}"}},
  };
  return figures;
}

std::string Expand(PlaneWindow& w, const std::string& measure) {
  std::string text;
  for (std::size_t k = 0; k < measure.size(); ++k) {
    if (measure[k] != '{') {
      text += measure[k];
      continue;
    }
    const std::size_t close = measure.find('}', k);
    text += PointName(w, std::stoi(measure.substr(k + 1, close - k - 1)));
    k = close;
  }
  return text;
}

std::vector<Real> Measures(PlaneWindow& w, const Figure& figure) {
  std::vector<Real> values;
  for (const std::string& measure : figure.measures) {
    std::string text = Expand(w, measure);
    engine::ExprValue value;
    EXPECT_LE(w.CompileExpression(text, value), 0) << measure;
    values.push_back(value.x);
  }
  return values;
}

// Every point of the figure in disk coordinates; nullopt for a point that does not exist.
std::vector<std::optional<Point2>> DiskPoints(PlaneWindow& w) {
  std::vector<std::optional<Point2>> points;
  const engine::FigureTables& t = w.tables();
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.exists[i]) {
      points.emplace_back();
      continue;
    }
    Point2 p = t.xy[i];
    if (w.halfPlane) engine::HalfPlaneToDisk(p);
    points.emplace_back(p);
  }
  return points;
}

struct Shown {
  std::vector<std::optional<Point2>> points;
  std::vector<Real> measures;
};

Shown Show(PlaneWindow& w, const Figure& figure) { return {DiskPoints(w), Measures(w, figure)}; }

void ExpectSameFigure(const Shown& actual, const Shown& expected, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(actual.points.size(), expected.points.size());
  for (std::size_t i = 0; i < expected.points.size(); ++i) {
    ASSERT_EQ(actual.points[i].has_value(), expected.points[i].has_value()) << "point " << i;
    if (expected.points[i]) {
      EXPECT_POINT2_NEAR(*actual.points[i], *expected.points[i], 1e-12L) << "point " << i;
    }
  }
  ASSERT_EQ(actual.measures.size(), expected.measures.size());
  for (std::size_t k = 0; k < expected.measures.size(); ++k) {
    EXPECT_REAL_NEAR(actual.measures[k], expected.measures[k], 1e-11L) << "measure " << k;
  }
}

// The file's bytes with the common block of a new figure (the common block holds the window's
// place on the screen).
kernel::Bytes FigureBytes(const std::string& path) {
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
  if (!bytes) return {};
  kernel::ByteReader in(*bytes);
  plane::PlaneFigureFile file;
  EXPECT_EQ(plane::ReadPlaneFigureFile(in, view::kHyperbolicFileKind, 0, file), 0);
  file.common = {};
  kernel::ByteWriter out;
  EXPECT_TRUE(plane::WritePlaneFigureFile(out, view::kHyperbolicFileKind, file));
  return out.Take();
}

void ExpectSameBytes(const kernel::Bytes& actual, const kernel::Bytes& expected) {
  if (actual == expected) return;
  const auto at = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first - actual.begin();
  ADD_FAILURE() << "the files differ from byte " << at << " of " << actual.size() << " and " << expected.size();
}

TEST_F(HyperbolicModels, TheModelSwitchCarriesEveryPointAndKeepsEveryMeasure) {
  for (const Figure& figure : Figures()) {
    SCOPED_TRACE(figure.name);
    PlaneWindow w(1);
    figure.build(w);
    if (HasFatalFailure()) return;
    const Shown disk = Show(w, figure);
    w.ToggleHalfPlane();
    ExpectSameFigure(Show(w, figure), disk, "in the half-plane");
    for (int i = 0; i <= w.tables().last_point; ++i) {
      if (w.tables().exists[i]) {
        EXPECT_FALSE(w.IsOutsideDomain(w.tables().xy[i])) << i;
      }
    }
    w.ToggleHalfPlane();
    ExpectSameFigure(Show(w, figure), disk, "back in the disk");
  }
}

// A triangle's excircle that is a hypercycle, a point on AB, the equidistant curve of AB through
// I, a point K on the excircle, and where the segment AI crosses the excircle (L), joined to B.
// Where A stands
// decides whether the disk carries AI on a straight line or on a circle, while the half-plane
// always carries it on a circle.
Figure ExcircleCrossing(Point2 a) {
  return {"an excircle crossed by a segment",
          [a](PlaneWindow& w) {
            w.FreePoint(a.x, a.y);
            w.FreePoint(0.2219L, 0.00166L);
            w.FreePoint(0, 0.76L);
            Segments(w, {{0, 1}, {1, 2}, {2, 0}});
            ASSERT_EQ(w.Step(134, {0, 1, 2, 0, 1, 2, 0, 0, 0}), 0);
            ASSERT_EQ(w.tables().last_hypercycle, 0);
            w.FreePoint(0.377L, 0.078L);
            w.FreePoint(0.682L, 0.688L);
            w.tables().attrs[w.tables().last_point + 1].value = 0.55L;
            ASSERT_EQ(w.Step(201, {0, 1, 0}), 0);
            std::string lineText = "AB";
            std::string pointText = "I";
            ASSERT_EQ(w.DoEquidistantCurve(lineText, pointText), 0);
            w.tables().attrs[w.tables().last_point + 1].value = 0.3L;
            ASSERT_EQ(w.Step(207, {0}), 0);
            Segments(w, {{0, 8}});
            ASSERT_EQ(w.NewCurveIntersection(171, w.tables().last_line, 0), 0);
            ASSERT_EQ(w.tables().last_point, 12);
            // One of the step's two places holds L; the crossing beyond I keeps the other.
            const int l = w.tables().PointExists(11) ? 11 : 12;
            ASSERT_TRUE(w.tables().PointExists(l));
            Segments(w, {{l, 1}});
          },
          {"{0}{1}{8}", "{8}{10}", "{9}{10}"}};
}

std::vector<bool> LinesThatExist(PlaneWindow& w) {
  std::vector<bool> lines;
  for (int i = 0; i <= w.tables().last_line; ++i) lines.push_back(w.tables().lines[i].exists != 0);
  return lines;
}

TEST_F(HyperbolicModels, ACrossingOfAHypercycleKeepsItsPlaceInBothModels) {
  for (const Point2 a : {Point2{0, 0}, Point2{0, 0.00166L}, Point2{-0.002L, 0}, Point2{0.002L, 0.004L}}) {
    SCOPED_TRACE(testing::Message() << "A at (" << static_cast<double>(a.x) << ", "
                                    << static_cast<double>(a.y) << ")");
    const Figure figure = ExcircleCrossing(a);
    PlaneWindow w(1);
    figure.build(w);
    if (HasFatalFailure()) return;
    const Shown disk = Show(w, figure);
    const std::vector<bool> lines = LinesThatExist(w);
    ASSERT_EQ(std::count(lines.begin(), lines.end(), true), static_cast<long>(lines.size()));
    w.ToggleHalfPlane();
    ExpectSameFigure(Show(w, figure), disk, "in the half-plane");
    EXPECT_EQ(LinesThatExist(w), lines) << "in the half-plane";
    w.ToggleHalfPlane();
    ExpectSameFigure(Show(w, figure), disk, "back in the disk");
    EXPECT_EQ(LinesThatExist(w), lines) << "back in the disk";
    w.Destroy();
  }
}

TEST_F(HyperbolicModels, ATypedPointGoesWhereTheCayleyMapTakesIt) {
  PlaneWindow w(1);
  ASSERT_TRUE(TypedPoint(w, "0.5", "0.2"));
  w.ToggleHalfPlane();
  EXPECT_POINT2_NEAR(w.tables().xy[0], (Point2{1.12360L, 0.79775L}), 5e-6L);
  // Typed in the half-plane, the numbers are the half-plane's and the disk takes the point across.
  ASSERT_TRUE(TypedPoint(w, "1.1236", "0.79775"));
  EXPECT_POINT2_NEAR(w.tables().xy[1], w.tables().xy[0], 5e-6L);
  w.ToggleHalfPlane();
  EXPECT_POINT2_NEAR(w.tables().xy[0], (Point2{0.5L, 0.2L}), 1e-18L);
  EXPECT_POINT2_NEAR(w.tables().xy[1], (Point2{0.5L, 0.2L}), 5e-6L);
}

TEST_F(HyperbolicModels, AFigureSavedInEitherModelOpensAsTheSameFigureInEither) {
  int n = 0;
  for (const Figure& figure : Figures()) {
    for (const std::uint8_t savedIn : {0, 1}) {
      for (const std::uint8_t openedIn : {0, 1}) {
        SCOPED_TRACE(std::string(figure.name) + (savedIn ? ", saved in the half-plane" : ", saved in the disk") +
                     (openedIn ? ", opened in a half-plane window" : ", opened in a disk window"));
        const std::string path = (folder_ / ("f" + std::to_string(++n) + ".kvh")).string();
        Shown saved;
        {
          PlaneWindow w(1);
          figure.build(w);
          if (HasFatalFailure()) return;
          saved = Show(w, figure);
          if (savedIn) w.ToggleHalfPlane();
          const std::vector<Point2> before(w.tables().xy.begin(), w.tables().xy.begin() + w.tables().last_point + 1);
          const view::ViewMapping view = w.mapping;
          ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
          // Saving leaves the figure shown as it was.
          EXPECT_EQ(w.halfPlane, savedIn);
          EXPECT_EQ(std::vector<Point2>(w.tables().xy.begin(), w.tables().xy.begin() + w.tables().last_point + 1),
                    before);
          EXPECT_EQ(w.mapping.centre, view.centre);
          EXPECT_EQ(w.mapping.halfWidth, view.halfWidth);
          w.Destroy();
        }
        PlaneWindow r(1);
        if (openedIn) r.ToggleHalfPlane();
        ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
        ExpectSameFigure(Show(r, figure), saved, "opened");
        // Saved again under its name: the same bytes.
        const kernel::Bytes first = FigureBytes(path);
        ASSERT_TRUE(plane_test::SaveFigureTo(r, path));
        ExpectSameBytes(FigureBytes(path), first);
        r.Destroy();
      }
    }
  }
}

// The view a figure saved in the half-plane opens in shows the disk as it was shown before the
// switch.
TEST_F(HyperbolicModels, AFigureSavedInTheHalfPlaneOpensInTheDiskViewItLeft) {
  const std::string path = (folder_ / "view.kvh").string();
  view::ViewMapping diskView;
  {
    PlaneWindow w(1);
    w.FreePoint(0.2L, 0.3L);
    w.SetView(0.1L, 0.2L, 0.5L, 0, false);
    diskView = w.mapping;
    w.ToggleHalfPlane();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.Destroy();
  }
  PlaneWindow r(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
  EXPECT_EQ(r.halfPlane, 0);
  EXPECT_EQ(r.mapping.centre, diskView.centre);
  EXPECT_EQ(r.mapping.halfWidth, diskView.halfWidth);
  EXPECT_POINT2_NEAR(r.tables().xy[0], (Point2{0.2L, 0.3L}), 1e-18L);
  r.Destroy();
}

// A hyperbolic window opened on a figure file, as the launcher opens one.
struct WindowOpenedOn : plane::TGeom2Win {
  explicit WindowOpenedOn(const std::string& path) : TGeom2Win(nullptr, "opened", 1) {
    fileMsg.startupFileName = path;
    qelWin.writeSettings = 0;
    Create();
    Show();
    platform::Application::ProcessPendingEvents();
    DeliverSize(ClientWidth(), ClientHeight());
  }
};

kernel::Bytes PictureOf(plane::TGeomEWin& w) {
  platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
  w.wing.pictureValid = 0;
  w.PaintInto(*picture.CreateDC());
  return picture.ToBmp();
}

void ExpectSameView(plane::TGeomEWin& actual, plane::TGeomEWin& expected) {
  EXPECT_EQ(actual.halfPlane, expected.halfPlane);
  EXPECT_EQ(actual.mapping.centre, expected.mapping.centre);
  EXPECT_EQ(actual.mapping.halfWidth, expected.mapping.halfWidth);
  EXPECT_EQ(actual.mapping.halfHeight, expected.mapping.halfHeight);
  EXPECT_EQ(actual.mapping.unequal, expected.mapping.unequal);
  EXPECT_TRUE(PictureOf(actual) == PictureOf(expected)) << "the pictures differ";
}

// A figure saved zoomed out opens in a new window in the view it was saved in: in the disk, the
// same mapping and the same picture; saved in the half-plane, it opens in the disk as the window
// saved from shows the disk, and View > Upper half-plane then shows the half-plane as it was saved.
TEST_F(HyperbolicModels, AFigureOpensInANewWindowInTheViewsItWasSavedIn) {
  for (const std::uint8_t savedIn : {0, 1}) {
    SCOPED_TRACE(savedIn ? "saved in the half-plane" : "saved in the disk");
    const std::string path = (folder_ / (savedIn ? "half.kvh" : "disk.kvh")).string();
    PlaneWindow w(1);
    Figures()[0].build(w);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(w.DispatchCommand(view::kCmdZoomOut));
    if (savedIn) {
      w.ToggleHalfPlane();
      ASSERT_TRUE(w.DispatchCommand(view::kCmdZoomOut));
      ASSERT_TRUE(w.DispatchCommand(view::kCmdZoomOut));
    }
    const view::ViewMapping saved = w.mapping;
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    EXPECT_EQ(w.mapping.centre, saved.centre);
    EXPECT_EQ(w.mapping.halfWidth, saved.halfWidth);
    WindowOpenedOn r(path);
    ASSERT_EQ(r.tables().last_point, w.tables().last_point);
    ASSERT_EQ(r.ClientWidth(), w.ClientWidth());
    ASSERT_EQ(r.ClientHeight(), w.ClientHeight());
    if (savedIn) {
      w.ToggleHalfPlane();
      ExpectSameView(r, w);
      w.ToggleHalfPlane();
      r.ToggleHalfPlane();
    }
    ExpectSameView(r, w);
    r.Destroy();
    w.Destroy();
  }
}

// A file that keeps no view opens showing the whole disk, however the window was
// zoomed, and the half-plane shows itself whole too.
TEST_F(HyperbolicModels, AFileWithoutAViewOpensInTheModelsOwnViews) {
  const std::string path = (folder_ / "old.kvh").string();
  {
    PlaneWindow w(1);
    Figures()[0].build(w);
    if (HasFatalFailure()) return;
    w.ToggleHalfPlane();
    ASSERT_TRUE(w.DispatchCommand(view::kCmdZoomOut));
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.Destroy();
  }
  const kernel::Bytes bytes = kernel::ReadFileBytes(path).value();
  kernel::ByteReader in(bytes);
  plane::PlaneFigureFile file;
  ASSERT_EQ(plane::ReadPlaneFigureFile(in, view::kHyperbolicFileKind, 0, file), 0);
  for (const int k : {plane::kRealViewCentreX, plane::kRealViewCentreY, plane::kRealViewHalfWidth,
                      plane::kRealViewHalfHeight, plane::kRealHalfPlaneCentreX, plane::kRealHalfPlaneCentreY,
                      plane::kRealHalfPlaneHalfWidth, plane::kRealHalfPlaneHalfHeight})
    file.reals[static_cast<std::size_t>(k)] = 0;
  kernel::ByteWriter out;
  ASSERT_TRUE(plane::WritePlaneFigureFile(out, view::kHyperbolicFileKind, file));
  ASSERT_TRUE(kernel::WriteFileAtomically(path, out.bytes()));

  // A square window shows the models' views as they are.
  PlaneWindow r(1);
  ASSERT_TRUE(r.DispatchCommand(view::kCmdZoomOut));
  ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
  ASSERT_EQ(r.ClientWidth(), r.ClientHeight());
  EXPECT_EQ(r.mapping.centre, plane::kDiskView.centre);
  EXPECT_EQ(r.mapping.halfWidth, plane::kDiskView.halfWidth);
  r.ToggleHalfPlane();
  EXPECT_EQ(r.mapping.centre, plane::kHalfPlaneView.centre);
  EXPECT_EQ(r.mapping.halfWidth, plane::kHalfPlaneView.halfWidth);
  r.Destroy();
}

TEST_F(HyperbolicModels, PointCoordinatesRefusesAPointOutsideTheModel) {
  struct Case {
    std::uint8_t halfPlane;
    const char* x;
    const char* y;
    bool made;
  };
  const std::vector<Case> cases{
      {0, "5", "0", false},        {0, "1", "0", false},      {0, "0", "-1", false},
      {0, "0.6", "0.8", false},    {0, "0.5", "0.2", true},   {0, "0", "0.999", true},
      {1, "0", "0", false},        {1, "1", "-1", false},     {1, "3", "0", false},
      {1, "1.1236", "0.79775", true}, {1, "-7", "0.001", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.halfPlane ? "half-plane " : "disk ") + c.x + ", " + c.y);
    PlaneWindow w(1);
    if (c.halfPlane) w.ToggleHalfPlane();
    w.FreePoint(0.1L, 0.2L + c.halfPlane);
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    EXPECT_EQ(TypedPoint(w, c.x, c.y), c.made);
    EXPECT_EQ(w.tables().last_point, c.made ? 1 : 0);
    EXPECT_EQ(w.history().steps.size(), c.made ? 2u : 1u);
    EXPECT_EQ(script.Messages(), c.made ? std::vector<std::string>{} : std::vector<std::string>{"out of bounds"});
  }
}

// The coordinate editor of a point takes the numbers in the model shown and keeps them there.
TEST_F(HyperbolicModels, TheCoordinateEditorTakesNumbersOfTheModelShown) {
  PlaneWindow w(1);
  w.ToggleHalfPlane();
  const int p = w.FreePoint(0.5L, 1);
  const Point2 before = w.tables().xy[p];
  {
    platform::ScriptedResponder script;
    script.FillAndPress("XYEDIT", {{211, "1"}, {212, "-1"}}, platform::IDOK);
    EXPECT_EQ(w.EditCoordinates(p), 17);  // out of bounds: nothing changes
    EXPECT_EQ(w.history().steps.back().kind, 121);
    EXPECT_EQ(w.tables().xy[p], before);
  }
  {
    platform::ScriptedResponder script;
    script.FillAndPress("XYEDIT", {{211, "0.5"}, {212, "2"}}, platform::IDOK);
    ASSERT_EQ(w.EditCoordinates(p), 0);
  }
  EXPECT_EQ(w.history().steps.back().kind, 122);
  EXPECT_POINT2_NEAR(w.tables().xy[p], (Point2{0.5L, 2}), 1e-18L);
  w.ToggleHalfPlane();
  Point2 expected{0.5L, 2};
  engine::HalfPlaneToDisk(expected);
  EXPECT_POINT2_NEAR(w.tables().xy[p], expected, 1e-18L);
}

TEST_F(HyperbolicModels, LineLineRefusesALineMetWithItself) {
  for (const std::uint8_t hyperbolic : {0, 1}) {
    SCOPED_TRACE(hyperbolic ? "hyperbolic" : "Euclidean");
    PlaneWindow w(hyperbolic);
    const Real s = hyperbolic ? 0.2L : 1;
    w.FreePoint(0, 0);
    w.FreePoint(2 * s, s);
    w.FreePoint(-s, 2 * s);
    w.FreePoint(4 * s, 2 * s);  // on AB
    ASSERT_EQ(w.SegmentsLinesRays(111, "AB/AC"), 0);
    ASSERT_EQ(w.SegmentsLinesRays(111, "BD"), 0);
    struct Case {
      const char* first;
      const char* second;
    };
    // The same segment twice, and a segment with the segment that continues it on the same line.
    for (const Case& c : std::vector<Case>{{"AB", "AB"}, {"AB", "BA"}, {"AB", "BD"}}) {
      SCOPED_TRACE(std::string(c.first) + " " + c.second);
      const int points = w.tables().last_point;
      const std::size_t steps = w.history().steps.size();
      platform::ScriptedResponder script;
      script.AnswerMessage(platform::IDOK);
      engine::DialogTexts texts{c.first, c.second, "", "", ""};
      EXPECT_EQ(w.DoDialogAction(kActionLineLine, texts, 1, 0), 0);
      EXPECT_EQ(w.tables().last_point, points);
      EXPECT_EQ(w.history().steps.size(), steps);
      EXPECT_EQ(script.Messages(), std::vector<std::string>{"coincident lines"});
    }
    // Two sides from A meet at A, which is named rather than made again.
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    engine::DialogTexts texts{"AB", "AC", "", "", ""};
    EXPECT_EQ(w.DoDialogAction(kActionLineLine, texts, 1, 0), 0);
    EXPECT_EQ(script.Messages(), std::vector<std::string>{"lines meet at A"});
    w.Destroy();
  }
}

}  // namespace

namespace {

// Figures built while the half-plane is shown, by steps that place points by the model's own
// coordinates: a magnified copy (Units > Duplicate), a rectangular array of circles, and the
// meeting of a line and a circle.
struct HalfPlaneFigure {
  const char* name;
  std::function<void(PlaneWindow&)> build;
};

const std::vector<HalfPlaneFigure>& HalfPlaneFigures() {
  static const std::vector<HalfPlaneFigure> figures{
      {"a magnified copy",
       [](PlaneWindow& w) {
         w.FreePoint(-0.4L, 1.1L);
         w.FreePoint(0.3L, 0.8L);
         w.FreePoint(0.1L, 1.6L);
         w.NewListFactorStep("ABC", "0.5", false);
         ASSERT_EQ(w.tables().last_point, 5);
       }},
      {"a rectangular array of circles",
       [](PlaneWindow& w) { ASSERT_EQ(w.Step(167, {2, 2, 8, 4, 0, 0, 0}, {"0.1"}), 0); }},
      {"a line meeting a circle",
       [](PlaneWindow& w) {
         w.FreePoint(-0.6L, 1.0L);
         w.FreePoint(0.7L, 1.2L);
         w.FreePoint(0.1L, 1.1L);
         w.FreePoint(0.1L, 1.5L);
         Segments(w, {{0, 1}});
         ASSERT_EQ(w.Step(91, {2, 3, -1, 0, 0, 0}), 0);
         ASSERT_EQ(w.Step(104, {0, 1, 2, 3, 0, 0, -1}), 0);
         ASSERT_EQ(w.tables().last_point, 5);
       }},
      {"a line through a point of a circle, meeting it once more",
       [](PlaneWindow& w) {
         // The circle about the disk's centre through A = (-0.6, 0) and B = (0, -0.6) of the disk;
         // the whole line through A and a point between A and B on the geodesic AB (the half circle
         // about (-17/32, 0) through (0, 1/4)) meets it at A and once more, at B.
         w.FreePoint(0, 1);
         w.FreePoint(-15.0L / 17, 8.0L / 17);
         const Real x = -0.3L;
         w.FreePoint(x, std::sqrt(353.0L / 1024 - (x + 17.0L / 32) * (x + 17.0L / 32)));
         ASSERT_EQ(w.Step(116, {1, 2, -1, 0, 0, 0}), 0);
         ASSERT_EQ(w.Step(91, {0, 1, -1, 0, 0, 0}), 0);
         ASSERT_EQ(w.Step(104, {1, 2, 0, 1, 0, 0, 1}), 0);
         ASSERT_EQ(w.tables().last_point, 4);
         EXPECT_FALSE(w.tables().exists[3]);
         EXPECT_POINT2_NEAR(w.tables().xy[4], (Point2{0, 0.25L}), 1e-15L);
       }},
  };
  return figures;
}

std::vector<Point2> HalfPlanePoints(PlaneWindow& w) {
  return {w.tables().xy.begin(), w.tables().xy.begin() + w.tables().last_point + 1};
}

void ExpectNear(const std::vector<Point2>& actual, const std::vector<Point2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_POINT2_NEAR(actual[i], expected[i], 1e-12L) << "point " << i;
}

}  // namespace

// Made in the half-plane, these steps keep their points through the switch to the disk and back,
// and through a save and an opening (in the disk) shown in the half-plane again.
TEST_F(HyperbolicModels, StepsMadeInTheHalfPlaneKeepTheirPointsThroughTheSwitchAndTheFile) {
  int n = 0;
  for (const HalfPlaneFigure& figure : HalfPlaneFigures()) {
    SCOPED_TRACE(figure.name);
    const std::string path = (folder_ / ("h" + std::to_string(++n) + ".kvh")).string();
    std::vector<Point2> made;
    {
      PlaneWindow w(1);
      w.ToggleHalfPlane();
      figure.build(w);
      if (HasFatalFailure()) return;
      made = HalfPlanePoints(w);
      w.ToggleHalfPlane();
      w.ToggleHalfPlane();
      ExpectNear(HalfPlanePoints(w), made);
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      w.Destroy();
    }
    PlaneWindow r(1);
    ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
    r.ToggleHalfPlane();
    ExpectNear(HalfPlanePoints(r), made);
    r.Destroy();
  }
}

namespace {

// Three free points of the disk and the segment AB.
void DiskPointsAndSegmentAB(PlaneWindow& w) {
  w.FreePoint(0.3L, 0.4L);
  w.FreePoint(0.3L, -0.2L);
  w.FreePoint(-0.5L, 0.1L);
  ASSERT_EQ(w.Step(111, {0, 1, -1, 0, 0, 0}), 0);
}

// Units > Random > Triangle with the random numbers of the seed.
void DiskRandomTriangle(PlaneWindow& w) {
  kernel::SeedRandom(11);
  ASSERT_TRUE(w.DispatchCommand(712));
  ASSERT_EQ(w.tables().last_point, 5);
}

// Edit > Center vertex, answered with the text.
void CentreVertexAnswered(PlaneWindow& w, const std::string& text) {
  platform::ScriptedResponder script;
  script.FillAndPress("ONEINPUT", {{211, text}}, platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(759));
  EXPECT_TRUE(script.Unexpected().empty());
}

}  // namespace

// View > Upper half-plane and back: the open lists of points and circles (with the axes shown,
// their coordinates) show the model shown at once, as a list opened afresh there does.
TEST_F(HyperbolicModels, TheOpenListsFollowTheModelSwitch) {
  using Kind = engine::TGeom10Win::ListKind;
  struct List {
    const char* name;
    int command;
    Kind kind;
  };
  for (const List list : {List{"points", 811, Kind::kPoints}, List{"circles", 787, Kind::kCircles}}) {
    SCOPED_TRACE(list.name);
    PlaneWindow w(1);
    DiskPointsAndSegmentAB(w);
    ASSERT_EQ(w.Step(91, {0, 2, -1, 0, 0, 0}), 0);
    w.axes.axesShown = 1;  // the lists then give coordinates
    ASSERT_TRUE(w.DispatchCommand(list.command));
    shell::TTextWin* window = w.ListWindow(list.kind);
    ASSERT_TRUE(w.ListOpen(list.kind));
    const std::string inDisk = window->preText.text;
    for (const bool halfPlane : {true, false}) {
      ASSERT_TRUE(w.DispatchCommand(909));
      ASSERT_EQ(w.halfPlane != 0, halfPlane);
      const std::string shown = window->preText.text;
      ASSERT_TRUE(w.DispatchCommand(list.command));
      EXPECT_EQ(shown, window->preText.text);
      EXPECT_EQ(shown == inDisk, !halfPlane) << shown << "\n--\n" << inDisk;
    }
    w.Destroy();
  }
}

// A motion of the whole figure made while a step is undone takes the points that step keeps for
// Redo along: the step comes back where the motion took the rest of the figure, as in a window
// that made it before the motion.
TEST_F(HyperbolicModels, AStepRedoneAfterAMotionOfTheWholeFigureStandsWhereTheMotionTookIt) {
  struct Motion {
    const char* name;
    std::function<void(PlaneWindow&)> move;
  };
  const Motion motions[] = {
      {"Center vertex A", [](PlaneWindow& w) { CentreVertexAnswered(w, "A"); }},
      {"Center vertex A, B on the x axis", [](PlaneWindow& w) { CentreVertexAnswered(w, "AB"); }},
      {"Upper half-plane", [](PlaneWindow& w) { w.ToggleHalfPlane(); }},
      {"Upper half-plane and back", [](PlaneWindow& w) {
         w.ToggleHalfPlane();
         w.ToggleHalfPlane();
       }},
  };
  for (const Motion& motion : motions) {
    SCOPED_TRACE(motion.name);
    PlaneWindow walked(1);
    DiskPointsAndSegmentAB(walked);
    DiskRandomTriangle(walked);
    ASSERT_EQ(walked.UndoRedo(0, true), 1);
    motion.move(walked);
    ASSERT_EQ(walked.UndoRedo(-1, true), 1);

    PlaneWindow fresh(1);
    DiskPointsAndSegmentAB(fresh);
    DiskRandomTriangle(fresh);
    motion.move(fresh);
    if (HasFatalFailure()) return;

    const engine::FigureTables& a = walked.tables();
    const engine::FigureTables& b = fresh.tables();
    ASSERT_EQ(a.last_point, b.last_point);
    for (int i = 0; i <= a.last_point; ++i) {
      ASSERT_EQ(a.exists[i], b.exists[i]) << "point " << i;
      EXPECT_EQ(a.xy[i], b.xy[i]) << "point " << i << " at (" << static_cast<double>(a.xy[i].x) << ", "
                                  << static_cast<double>(a.xy[i].y) << ") for (" << static_cast<double>(b.xy[i].x)
                                  << ", " << static_cast<double>(b.xy[i].y) << ")";
    }
    walked.Destroy();
    fresh.Destroy();
  }
}

// Units > Duplicate keeps the places of its images for every later run: Edit > Center vertex takes
// them along with the rest of the figure, whether the copy stands or waits undone for Redo.
TEST_F(HyperbolicModels, CenterVertexTakesTheImagesOfADuplicateAlong) {
  struct Sequence {
    const char* name;
    bool undone;  // the copy is undone before the motion and redone after it
  };
  for (const Sequence sequence : {Sequence{"copy standing", false}, Sequence{"copy undone", true}}) {
    SCOPED_TRACE(sequence.name);
    PlaneWindow w(1);
    DiskPointsAndSegmentAB(w);
    kernel::SeedRandom(5);
    ASSERT_EQ(w.NewListFactorStep("A-C", "0.5", false), 0);
    engine::FigureTables& t = w.tables();
    ASSERT_EQ(t.last_point, 5);
    std::vector<Point2> before(t.xy.begin(), t.xy.begin() + 6);
    if (sequence.undone) {
      ASSERT_EQ(w.UndoRedo(0, true), 1);
    }
    CentreVertexAnswered(w, "B");
    if (sequence.undone) {
      ASSERT_EQ(w.UndoRedo(-1, true), 1);
    }
    ASSERT_EQ(t.last_point, 5);
    // The motion takes B to the centre: every point goes where it takes that point.
    const Point2 from = before[1];
    for (Point2& p : before) {
      if (p.x == from.x && p.y == from.y) {
        p = {0, 0};
      } else {
        engine::DiskTranslate(from, {0, 0}, {std::span<Point2>(&p, 1), {}, 0, 0});
      }
    }
    for (int i = 0; i <= 5; ++i) EXPECT_POINT2_NEAR(t.xy[i], before[static_cast<std::size_t>(i)], 1e-15L) << "point " << i;
    w.Destroy();
  }
}

// Edit > Center vertex moves the whole figure by one motion, the points at typed coordinates with
// the rest (a point at typed coordinates undone meanwhile comes back where the motion took it);
// where a point cannot follow (its coordinates are an expression), nothing moves and the window
// says so.
TEST_F(HyperbolicModels, CenterVertexMovesTheWholeFigureOrNothing) {
  for (const bool expression : {false, true}) {
    SCOPED_TRACE(expression ? "a point at an expression" : "points at numbers");
    PlaneWindow w(1);
    ASSERT_TRUE(TypedPoint(w, "0.3", "0.4"));
    ASSERT_TRUE(TypedPoint(w, "0.3", "-0.2"));
    Segments(w, {{0, 1}});
    kernel::SeedRandom(11);
    ASSERT_TRUE(w.DispatchCommand(712));  // Units > Random > Triangle
    ASSERT_TRUE(TypedPoint(w, "-0.5", expression ? "0.05*2" : "0.1"));
    engine::FigureTables& t = w.tables();
    ASSERT_EQ(t.last_point, 5);
    std::vector<Point2> expected(t.xy.begin(), t.xy.begin() + 6);
    const std::vector<Point2> before = expected;
    ASSERT_EQ(w.UndoRedo(0, true), 1);

    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, "B"}}, platform::IDOK);
    if (expression) script.AnswerMessage(platform::IDOK);
    ASSERT_TRUE(w.DispatchCommand(759));
    EXPECT_EQ(script.Messages(), expression ? std::vector<std::string>{"nothing to do"} : std::vector<std::string>{});
    ASSERT_EQ(w.UndoRedo(-1, true), 1);
    w.ReplayConstruction(true);

    if (!expression) {
      const Point2 from = before[1];
      for (Point2& p : expected) {
        if (p.x == from.x && p.y == from.y) {
          p = {0, 0};
        } else {
          engine::DiskTranslate(from, {0, 0}, {std::span<Point2>(&p, 1), {}, 0, 0});
        }
      }
    }
    for (int i = 0; i <= 5; ++i) {
      EXPECT_POINT2_NEAR(t.xy[i], expected[static_cast<std::size_t>(i)], 1e-15L) << "point " << i;
    }
    if (expression) {
      EXPECT_EQ(w.history().steps.back().text[1], "0.05*2");
    }
    w.Destroy();
  }
}

// Every kind of point follows the motion of Edit > Center vertex: the vertex goes to the centre and
// each measure of the figure stays.
TEST_F(HyperbolicModels, CenterVertexKeepsTheMeasuresOfEveryFigure) {
  for (const Figure& figure : Figures()) {
    SCOPED_TRACE(figure.name);
    PlaneWindow w(1);
    figure.build(w);
    if (HasFatalFailure()) return;
    const std::vector<Real> before = Measures(w, figure);
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, PointName(w, 1)}}, platform::IDOK);
    ASSERT_TRUE(w.DispatchCommand(759));
    EXPECT_EQ(script.Messages(), std::vector<std::string>{});
    EXPECT_POINT2_NEAR(w.tables().xy[1], (Point2{0, 0}), 1e-15L);
    const std::vector<Real> after = Measures(w, figure);
    for (std::size_t k = 0; k < before.size(); ++k) {
      EXPECT_NEAR(static_cast<double>(after[k]), static_cast<double>(before[k]), 1e-9) << figure.measures[k];
    }
    w.Destroy();
  }
}
