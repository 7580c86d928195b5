// Figures the program saved itself open again as they were saved: the same steps and the same
// points, bit for bit, however often they are opened and saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kernel/byte_io.h"
#include "kernel/file_bytes.h"
#include "plane/plane_figure_file.h"
#include "view/text_item.h"
#include "plane_window.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"

namespace {

using plane_test::PlaneWindow;
using SavedFigures = IsolatedFolders;

std::string SavedFixture(const std::string& name) {
  return test_support::SourceRoot() + "/tests/plane/data/saved/" + name;
}

// The steps as their file records and the points' coordinates, as bytes.
kernel::Bytes FigureBytes(const std::deque<kernel::ConstructionRecord>& steps, const std::vector<kernel::Point2>& points) {
  kernel::ByteWriter out;
  for (const kernel::ConstructionRecord& step : steps) kernel::WriteConstructionRecord(out, step);
  for (const kernel::Point2& p : points) out.Point(p);
  return out.Take();
}

// What the file at path holds, read as the window reads it.
kernel::Bytes FileFigure(PlaneWindow& w, const std::string& path) {
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
  if (!bytes) return {};
  kernel::ByteReader in(*bytes);
  plane::PlaneFigureFile file;
  if (plane::ReadPlaneFigureFile(in, w.qelWin.fileKind, 0, file) != 0) return {};
  return FigureBytes(file.history, file.points);
}

// What the window holds after opening it.
kernel::Bytes WindowFigure(PlaneWindow& w) {
  const engine::FigureTables& t = w.tables();
  const std::vector<kernel::Point2> points(t.xy.begin(), t.xy.begin() + (t.last_point + 1));
  return FigureBytes(w.history().steps, points);
}

// Figures saved once, each after one command on a small figure (the point in a triangle, a
// parallelogram, triangles from their data in the plane and the disk, an inversion, a copy, an
// array of circles and a line meeting a circle made in the half-plane, a figure of twenty steps
// with measurements and a slider): each opens, holds what its file holds, and saved and opened
// again, still does; the second save gives the bytes of the first.
TEST_F(SavedFigures, AFigureTheProgramSavedOpensAsItWasSaved) {
  for (const std::string name : {"plane-point-in-triangle.kv2", "disk-point-in-triangle.kvh",
                                 "halfplane-point-in-triangle.kvh", "plane-polygon-parallelogram.first-save.kv2",
                                 "plane-triangle-HL.first-save.kv2", "disk-triangle-SSS.first-save.kvh",
                                 "halfplane-invert.first-save.kvh", "plane20-base-figure.first-save.kv2",
                                 "halfplane-duplicate.kvh", "halfplane-array-of-circles-rectangular.kvh",
                                 "halfplane-intersection-line-circle.kvh",
                                 "halfplane-line-circle-on-circumcircle.first-save.kvh"}) {
    SCOPED_TRACE(name);
    const std::uint8_t hyperbolic = name.ends_with(".kvh") ? 1 : 0;
    const std::string path = (folder_ / name).string();
    std::optional<kernel::Bytes> previous;
    std::string from = SavedFixture(name);
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      PlaneWindow w(hyperbolic);
      if (plane_test::ReadFigureFrom(w, from) != 0) {
        ADD_FAILURE() << "not opened";
        break;
      }
      const kernel::Bytes held = FileFigure(w, from);
      ASSERT_FALSE(held.empty());
      EXPECT_TRUE(WindowFigure(w) == held);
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

}  // namespace

namespace {

view::TextList SavedMeasurements(PlaneWindow& w, const std::string& path) {
  const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
  if (!bytes) return {};
  kernel::ByteReader in(*bytes);
  plane::PlaneFigureFile file;
  if (plane::ReadPlaneFigureFile(in, w.qelWin.fileKind, 0, file) != 0) return {};
  return file.frameTexts;
}

}  // namespace

// A measurement drawn, then the view moved and the figure saved before the window painted again:
// the file holds the edges the measurement has in the view it keeps, so the figure opened and
// saved again gives them back.
TEST_F(SavedFigures, AMeasurementSavesTheEdgesOfTheViewTheFileKeeps) {
  const std::string first = (folder_ / "first.kv2").string();
  const std::string second = (folder_ / "second.kv2").string();
  {
    PlaneWindow w(0);
    w.FreePoint(1, 2);
    w.FreePoint(3, 1);
    w.AddTextItem("AB", -1, true);
    w.wing.pictureValid = 0;
    w.UpdateNow();
    w.SetView(w.mapping.centre.x - 4, w.mapping.centre.y + 1, w.mapping.halfWidth, 0, false);
    ASSERT_TRUE(plane_test::SaveFigureTo(w, first));
  }
  PlaneWindow r(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(r, first), 0);
  r.wing.pictureValid = 0;
  r.UpdateNow();
  ASSERT_TRUE(plane_test::SaveFigureTo(r, second));
  const view::TextList a = SavedMeasurements(r, first);
  const view::TextList b = SavedMeasurements(r, second);
  ASSERT_EQ(a.size(), 1u);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(a[0].x2, b[0].x2);
  EXPECT_EQ(a[0].y2, b[0].y2);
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
  ASSERT_TRUE(plane_test::SaveFigureTo(r, path));
  EXPECT_TRUE(kernel::ReadFileBytes(path) == saved);
  r.Destroy();
}
