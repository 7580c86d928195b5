// A 2-D figure file keeps the data window's field width apart from the width of the figure's own
// numbers, which follows the decimals.
#include <gtest/gtest.h>

#include "plane/plane_figure_file.h"
#include "plane_window.h"
#include "shell/data_win.h"
#include "support/isolated_folders.h"

namespace {

using PlaneDataFieldWidth = IsolatedFolders;

TEST_F(PlaneDataFieldWidth, TheDataWindowTakesTheStoredWidthAndTheFigureItsDecimalsPlusTwo) {
  plane_test::PlaneWindow writer(0);
  writer.qelWin.writeSettings = 0;
  plane::PlaneFigureFile file = writer.CollectFigureFile();
  file.header[plane::kHeaderDecimals] = 4;
  file.header[plane::kHeaderFieldWidth] = 77;

  plane_test::PlaneWindow reader(0);
  reader.qelWin.writeSettings = 0;
  reader.dataWindow();
  plane::PlaneFigureFile taken = file;
  reader.TakeFigureFile(taken);
  EXPECT_EQ(reader.FormatNumber(1.5L, false), "1.5000");
  EXPECT_EQ(reader.dataWindowIfMade()->numberFormat.fieldWidth, 77);
  EXPECT_EQ(reader.CollectFigureFile().header[plane::kHeaderFieldWidth], 77);

  // A window without a data window writes back the width the file brought.
  plane_test::PlaneWindow plain(0);
  plain.qelWin.writeSettings = 0;
  taken = file;
  plain.TakeFigureFile(taken);
  EXPECT_EQ(plain.numberFormat.fieldWidth, 6);
  EXPECT_EQ(plain.CollectFigureFile().header[plane::kHeaderFieldWidth], 77);
  // A data window made later takes it too, and the figure saved then still says it.
  EXPECT_EQ(plain.dataWindow()->numberFormat.fieldWidth, 77);
  EXPECT_EQ(plain.CollectFigureFile().header[plane::kHeaderFieldWidth], 77);
  reader.Destroy();
  plain.Destroy();
  writer.Destroy();
}

}  // namespace
