// Figures the program saved itself open again as they were saved: the same steps and the same
// points (bit for bit where this machine saved them), however often they are opened and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "plane/candidate_dialogs.h"
#include "plane/conic_inventories.h"
#include "plane/plane_figure_file.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"
#include "view/text_item.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace saved_figures {

using plane_test::PlaneWindow;
using SavedFigures = IsolatedFolders;

std::string SavedFixture(const std::string& name) {
  return test_support::SourceRoot() + "/tests/plane/data/saved/" + name;
}

// A figure as the comparisons see it: its steps as their file records, and its points.
struct Figure {
  kernel::Bytes steps;
  std::vector<kernel::Point2> points;
};

Figure FigureOf(const std::deque<kernel::ConstructionRecord>& steps, std::vector<kernel::Point2> points) {
  kernel::ByteWriter out;
  for (const kernel::ConstructionRecord& step : steps) kernel::WriteConstructionRecord(out, step);
  return {out.Take(), std::move(points)};
}

std::optional<plane::PlaneFigureFile> ReadFile(PlaneWindow& w, const std::string& path) {
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  kernel::ByteReader in(*bytes);
  plane::PlaneFigureFile file;
  if (plane::ReadPlaneFigureFile(in, w.qelWin.fileKind, 0, file) != 0) return std::nullopt;
  return file;
}

// What the file at path holds, read as the window reads it.
std::optional<Figure> FileFigure(PlaneWindow& w, const std::string& path) {
  std::optional<plane::PlaneFigureFile> file = ReadFile(w, path);
  if (!file) return std::nullopt;
  return FigureOf(file->history, file->points);
}

// What the window holds after opening it.
Figure WindowFigure(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  return FigureOf(w.history().steps, std::vector<kernel::Point2>(t.xy.begin(), t.xy.begin() + (t.last_point + 1)));
}

bool SameBits(kernel::Real a, kernel::Real b) { return std::memcmp(&a, &b, kernel::kRealBytes) == 0; }

// The same steps and the same points to the last bit: what this machine saved and reads back.
::testing::AssertionResult SameFigure(const Figure& a, const Figure& b) {
  if (a.steps != b.steps) return ::testing::AssertionFailure() << "the steps differ";
  if (a.points.size() != b.points.size()) return ::testing::AssertionFailure() << "the points differ in number";
  for (std::size_t i = 0; i < a.points.size(); ++i) {
    if (!SameBits(a.points[i].x, b.points[i].x) || !SameBits(a.points[i].y, b.points[i].y)) {
      return ::testing::AssertionFailure() << "point " << i << " differs";
    }
  }
  return ::testing::AssertionSuccess();
}

// A figure saved on another processor replays its points a few units of the last place away from
// where this one puts them (the long double functions differ in their last bits between processor
// models); near 0 that is all of a tiny value. The same steps, and points within rounding of the
// figure's size.
constexpr kernel::Real kRounding = 1e-12L;

::testing::AssertionResult SameFigureWithinRounding(const Figure& replayed, const Figure& stored) {
  if (replayed.steps != stored.steps) return ::testing::AssertionFailure() << "the steps differ";
  if (replayed.points.size() != stored.points.size()) {
    return ::testing::AssertionFailure() << "the points differ in number";
  }
  kernel::Real size = 1;
  for (const kernel::Point2& p : stored.points) {
    if (std::isfinite(p.x) && std::isfinite(p.y)) size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
  }
  const kernel::Real tolerance = kRounding * size;
  const auto close = [&](kernel::Real a, kernel::Real b) {
    return SameBits(a, b) || (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= tolerance;
  };
  for (std::size_t i = 0; i < stored.points.size(); ++i) {
    const kernel::Point2& a = replayed.points[i];
    const kernel::Point2& b = stored.points[i];
    if (!close(a.x, b.x) || !close(a.y, b.y)) {
      std::ostringstream out;
      out.precision(21);
      out << "point " << i << " replays at (" << a.x << ", " << a.y << "), stored (" << b.x << ", " << b.y
          << "), more than " << tolerance << " away";
      return ::testing::AssertionFailure() << out.str();
    }
  }
  return ::testing::AssertionSuccess();
}

// Opens the figure file at path in a fresh window: it holds what the file holds, within rounding
// where the file was written elsewhere, to the bit where this machine wrote it.
::testing::AssertionResult OpensAsStored(std::uint8_t hyperbolic, const std::string& path, bool writtenHere) {
  PlaneWindow w(hyperbolic);
  if (plane_test::ReadFigureFrom(w, path) != 0) return ::testing::AssertionFailure() << "not opened";
  const std::optional<Figure> held = FileFigure(w, path);
  if (!held) return ::testing::AssertionFailure() << "not read";
  return writtenHere ? SameFigure(WindowFigure(w), *held) : SameFigureWithinRounding(WindowFigure(w), *held);
}

// Figures saved once, each after one command on a small figure (the point in a triangle, a
// parallelogram, triangles from their data in the plane and the disk, an inversion, a copy, an
// array of circles and a line meeting a circle made in the half-plane, a line-circle step on a
// line through two points of a circumcircle, which holds a place for a point it could not make, a
// figure of twenty steps with measurements and a slider, points placed on segments, circles and
// curves by each placing step, saved before the steps listed them on their objects).
const char* const kSavedFixtures[] = {"plane-point-in-triangle.kv2", "disk-point-in-triangle.kvh",
                                      "halfplane-point-in-triangle.kvh", "plane-polygon-parallelogram.first-save.kv2",
                                      "plane-triangle-HL.first-save.kv2", "disk-triangle-SSS.first-save.kvh",
                                      "halfplane-invert.first-save.kvh", "plane20-base-figure.first-save.kv2",
                                      "halfplane-duplicate.kvh", "halfplane-array-of-circles-rectangular.kvh",
                                      "halfplane-intersection-line-circle.kvh",
                                      "halfplane-line-circle-on-circumcircle.first-save.kvh",
                                      "plane-points-on-objects.kv2", "disk-points-on-objects.kvh",
                                      "halfplane-points-on-objects.kvh"};

std::uint8_t HyperbolicFile(const std::string& name) { return name.ends_with(".kvh") ? 1 : 0; }

// Each saved figure opens holding what its file holds (written on another machine: within
// rounding); saved here and opened again it holds what it held to the bit, and the second save
// gives the bytes of the first. The figures made in the half-plane go round a second time shown in
// the half-plane before each save (File > Open puts them in the disk): the way there and back gives
// the disk's points to the bit, and the saves are the same bytes all the same.
TEST_F(SavedFigures, AFigureTheProgramSavedOpensAsItWasSaved) {
  for (const bool shownInHalfPlane : {false, true}) {
    for (const std::string name : kSavedFixtures) {
      if (shownInHalfPlane && !name.starts_with("halfplane-")) continue;
      SCOPED_TRACE(name + (shownInHalfPlane ? " shown in the half-plane" : ""));
      const std::uint8_t hyperbolic = HyperbolicFile(name);
      const std::string path = (folder_ / name).string();
      std::optional<kernel::Bytes> previous;
      std::string from = SavedFixture(name);
      for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(OpensAsStored(hyperbolic, from, round > 0));
        PlaneWindow w(hyperbolic);
        ASSERT_EQ(plane_test::ReadFigureFrom(w, from), 0);
        if (shownInHalfPlane) {
          const Figure disk = WindowFigure(w);
          w.ToggleHalfPlane();
          w.ToggleHalfPlane();
          EXPECT_TRUE(SameFigure(WindowFigure(w), disk)) << "back from the half-plane";
          w.ToggleHalfPlane();
        }
        w.wing.pictureValid = 0;
        w.UpdateNow();
        std::filesystem::remove(path);
        ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
        const std::optional<kernel::Bytes> saved = kernel::ReadFileBytes(path);
        if (previous) {
          EXPECT_TRUE(saved == previous);
        }
        previous = saved;
        from = path;
      }
    }
  }
}

// The same figures as another processor could have saved them: every stored point a few units of
// the last place away (those near 0 by 1e-19) still opens as stored; points moved 1e-9 apart do not.
TEST_F(SavedFigures, AFigureSavedOnAnotherProcessorOpensWithinRounding) {
  struct Case {
    const char* what;
    std::function<kernel::Real(kernel::Real, std::size_t)> move;  // a coordinate of point i
    bool opensAsStored;
  };
  const Case cases[] = {
      {"a few units of the last place",
       [](kernel::Real v, std::size_t) {
         if (std::fabs(v) < 1e-15L) return v + 1e-19L;
         for (int k = 0; k < 3; ++k) v = std::nextafter(v, std::numeric_limits<kernel::Real>::infinity());
         return v;
       },
       true},
      // Apart: a figure moved as a whole is what its steps make of its moved free points.
      {"1e-9 apart", [](kernel::Real v, std::size_t i) { return v + (i % 2 != 0 ? 1e-9L : -1e-9L); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string name : kSavedFixtures) {
      SCOPED_TRACE(name);
      const std::uint8_t hyperbolic = HyperbolicFile(name);
      PlaneWindow reader(hyperbolic);
      std::optional<plane::PlaneFigureFile> file = ReadFile(reader, SavedFixture(name));
      ASSERT_TRUE(file);
      for (std::size_t i = 0; i < file->points.size(); ++i) {
        file->points[i] = {c.move(file->points[i].x, i), c.move(file->points[i].y, i)};
      }
      kernel::ByteWriter out;
      ASSERT_TRUE(plane::WritePlaneFigureFile(out, reader.qelWin.fileKind, *file));
      const std::string path = (folder_ / name).string();
      ASSERT_TRUE(kernel::WriteFileAtomically(path, out.Take()));
      EXPECT_EQ(static_cast<bool>(OpensAsStored(hyperbolic, path, false)), c.opensAsStored);
    }
  }
}

view::TextList SavedMeasurements(PlaneWindow& w, const std::string& path) {
  const std::optional<plane::PlaneFigureFile> file = ReadFile(w, path);
  return file ? file->frameTexts : view::TextList{};
}

// Measurements the screen has not drawn as the file keeps them, saved before the window painted
// again: "AB" after the view moved, and the slider's "#" added below it with the slider open. The
// file holds the boxes the save's own paint draws them in, in the view it keeps, so the figure
// opened and saved again gives them back.
TEST_F(SavedFigures, AMeasurementIsSavedWithTheBoxItHasInTheViewTheFileKeeps) {
  constexpr int kCmdSliderHash = 691;
  const struct {
    const char* what;
    std::function<void(PlaneWindow&)> sinceThePaint;
  } cases[] = {
      {"the view moved",
       [](PlaneWindow& w) { w.SetView(w.mapping.centre.x - 4, w.mapping.centre.y + 1, w.mapping.halfWidth, 0, false); }},
      {"a measurement added",
       [](PlaneWindow& w) {
         w.AddTextItem("#", -1, true);
         EXPECT_TRUE(w.DispatchCommand(kCmdSliderHash));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string first = (folder_ / "first.kv2").string();
    const std::string second = (folder_ / "second.kv2").string();
    {
      PlaneWindow w(0);
      w.FreePoint(1, 2);
      w.FreePoint(3, 1);
      w.AddTextItem("AB", -1, true);
      w.wing.pictureValid = 0;
      w.UpdateNow();
      c.sinceThePaint(w);
      ASSERT_TRUE(plane_test::SaveFigureTo(w, first));
    }
    PlaneWindow r(0);
    ASSERT_EQ(plane_test::ReadFigureFrom(r, first), 0);
    r.wing.pictureValid = 0;
    r.UpdateNow();
    ASSERT_TRUE(plane_test::SaveFigureTo(r, second));
    const view::TextList a = SavedMeasurements(r, first);
    const view::TextList b = SavedMeasurements(r, second);
    ASSERT_FALSE(a.empty());
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(a[i].text);
      EXPECT_EQ(a[i].x2, b[i].x2);
      EXPECT_EQ(a[i].y2, b[i].y2);
    }
  }
}

// A figure shown in the half-plane opens in the disk: its labels are saved with the boxes the
// disk draws them in (none for a label it does not draw), so the figure opened and saved again
// gives the same bytes.
TEST_F(SavedFigures, LabelsShownInTheHalfPlaneAreSavedAsTheDiskDrawsThem) {
  const std::string path = (folder_ / "labels.kvh").string();
  {
    PlaneWindow w(1);
    w.ToggleHalfPlane();
    // A construction can leave a point outside the model (below the half-plane's edge), whose
    // label the half-plane draws and the disk does not.
    w.FreePoint(-0.5L, 0.6L);
    w.FreePoint(0.7L, -0.4L);
    for (int i : {0, 1}) w.tables().names[static_cast<std::size_t>(i)].shown = 1;
    w.wing.pictureValid = 0;
    w.UpdateNow();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.Destroy();
  }
  const std::optional<kernel::Bytes> saved = kernel::ReadFileBytes(path);
  PlaneWindow r(1);
  ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
  r.wing.pictureValid = 0;
  r.UpdateNow();
  std::filesystem::remove(path);
  ASSERT_TRUE(plane_test::SaveFigureTo(r, path));
  EXPECT_TRUE(kernel::ReadFileBytes(path) == saved);
  r.Destroy();
}

// A label a paint does not draw is saved as the figure alone decides, whether or not a paint drew
// it before: one the letters mode leaves out (all of them after Edit > Labels > Letters on/off,
// B's alone in the next mode, whose shown flag is off) with the box it is drawn in when lettered
// again, that of a point that no longer exists (B taken by Edit > Delete > Points) with none.
TEST_F(SavedFigures, ALabelNotDrawnIsSavedAsTheFigureAloneDecidesWhateverWasDrawnBefore) {
  constexpr int kCmdLettersOnOff = 823;
  constexpr int kCmdDeletePoints = 741;
  struct Case {
    const char* what;
    int letterPresses;
    bool deleted;
  };
  const Case cases[] = {{"letters off", 1, false}, {"letters of shown labels", 2, false}, {"B deleted", 0, true}};
  const std::string path = (folder_ / "hidden.kv2").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kernel::Bytes names[2];
    for (const bool paintedBefore : {false, true}) {
      PlaneWindow w(0);
      w.FreePoint(1, 2);
      w.FreePoint(3, 1);
      w.tables().names[1].shown = 0;
      if (paintedBefore) {
        w.Invalidate(false);
        w.UpdateNow();
      }
      for (int k = 0; k < c.letterPresses; ++k) ASSERT_TRUE(w.DispatchCommand(kCmdLettersOnOff));
      if (c.deleted) {
        platform::ScriptedResponder script;
        script.FillAndPress("ONEINPUT", {{211, "B"}}, platform::IDOK);
        ASSERT_TRUE(w.DispatchCommand(kCmdDeletePoints));
        ASSERT_FALSE(w.tables().PointExists(1));
      }
      std::filesystem::remove(path);
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      const std::optional<plane::PlaneFigureFile> saved = ReadFile(w, path);
      ASSERT_TRUE(saved);
      kernel::ByteWriter out;
      for (const engine::PointNameRecord& name : saved->names) engine::WritePointNameRecord(out, name);
      names[paintedBefore ? 1 : 0] = out.Take();
      const engine::PointNameRecord& kept = saved->names[1];
      if (c.deleted) {
        EXPECT_EQ(std::tie(kept.left, kept.top, kept.width, kept.height), std::make_tuple(0, 0, 0, 0));
      } else {
        // Lettered again, the label is drawn in the box its file keeps.
        w.labelDisplay.labelMode = 1;
        w.wing.pictureValid = 0;
        w.Invalidate(false);
        w.UpdateNow();
        const engine::PointNameRecord& drawn = w.tables().names[1];
        EXPECT_GT(drawn.width, 0);
        EXPECT_EQ(std::tie(kept.left, kept.top, kept.width, kept.height),
                  std::tie(drawn.left, drawn.top, drawn.width, drawn.height));
      }
      w.Destroy();
    }
    EXPECT_TRUE(names[0] == names[1]);
  }
}

// A line meeting a circle or a conic can be an axis, typed "XX" or "YY": the step names no point
// of the line. The figure opens as it was saved, and saved again gives the same bytes.
TEST_F(SavedFigures, AnAxisMeetingACircleOrAConicOpensAsSaved) {
  constexpr int kCmdLineCircle = 781;
  constexpr int kXAxisLine = -10;
  const std::string path = (folder_ / "axes.kv2").string();
  {
    PlaneWindow w(0);
    w.FreePoint(-0.15L, 0.5L);
    w.FreePoint(0.15L, 0.5L);
    w.FreePoint(0, 0.7L);
    ASSERT_EQ(w.TriangleCentres(131, "ABC", 0), 0);
    ASSERT_TRUE(w.DispatchCommand(kCmdLineCircle));
    platform::Dialog* dialog = w.lineCircleDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->SetItemText(plane::kCandidateEdit, "yy");
    platform::ScriptedResponder script;
    const std::size_t before = w.history().steps.size();
    dialog->PressKey(resources::kKeyEnter);
    EXPECT_TRUE(script.Messages().empty());
    ASSERT_EQ(w.history().steps.size(), before + 1);
    w.conics.equations.push_back(plane::MakeEquationRecord({"1", "0", "1", "0", "0", "0-4"}, 4));
    ASSERT_EQ(w.NewLineCurveIntersection(kXAxisLine, 0), 0);
    ASSERT_EQ(w.history().steps.size(), before + 2);
    w.wing.pictureValid = 0;
    w.UpdateNow();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.fileMsg.modified = 0;
    w.Destroy();
  }
  EXPECT_TRUE(OpensAsStored(0, path, true));
  const std::optional<kernel::Bytes> saved = kernel::ReadFileBytes(path);
  PlaneWindow r(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
  EXPECT_EQ(r.tables().last_point, 7);
  r.wing.pictureValid = 0;
  r.UpdateNow();
  std::filesystem::remove(path);
  ASSERT_TRUE(plane_test::SaveFigureTo(r, path));
  EXPECT_TRUE(kernel::ReadFileBytes(path) == saved);
  r.Destroy();
}

// A parallel or a perpendicular to an axis, or along a typed vector, names no line by its points:
// the figure opens as it was saved.
TEST_F(SavedFigures, AParallelToAnAxisOrAVectorOpensAsSaved) {
  const std::string path = (folder_ / "parallels.kv2").string();
  {
    PlaneWindow w(0);
    w.FreePoint(1, 1);
    for (const auto& [line, mode] : {std::pair<std::string, int>{"XX", 2}, {"YY", 3}, {"[1,2]", 2}}) {
      std::string lineText = line;
      std::string point = "A";
      ASSERT_EQ(w.DoParallelPerpendicular(lineText, point, mode), 0) << line;
    }
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.fileMsg.modified = 0;
    w.Destroy();
  }
  EXPECT_TRUE(OpensAsStored(0, path, true));
  PlaneWindow r(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
  EXPECT_EQ(r.history().steps.size(), 4u);
  EXPECT_EQ(r.tables().last_point, 3);
  r.Destroy();
}

// Transf > Save labels is the figure's: a figure saved with it off opens with it off, in a window
// where it was on; a figure that keeps it on, as every file that keeps no choice does, opens with
// it on in a window where it was off.
TEST_F(SavedFigures, TheSaveLabelsChoiceOpensAsItWasSaved) {
  constexpr int kCmdSaveLabels = 1158;
  const std::string path = (folder_ / "save-labels.kv2").string();
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "saved on" : "saved off");
    {
      PlaneWindow w(0);
      w.FreePoint(1, 1);
      if (!saved) {
        ASSERT_TRUE(w.DispatchCommand(kCmdSaveLabels));
      }
      ASSERT_EQ(w.history().save_labels != 0, saved);
      std::filesystem::remove(path);
      ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
      w.fileMsg.modified = 0;
      w.Destroy();
    }
    PlaneWindow r(0);
    if (saved) {
      ASSERT_TRUE(r.DispatchCommand(kCmdSaveLabels));
    }
    ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
    EXPECT_EQ(r.history().save_labels != 0, saved);
    EXPECT_EQ(r.menu().IsChecked(kCmdSaveLabels), saved);
    r.Destroy();
  }
}

}  // namespace saved_figures
