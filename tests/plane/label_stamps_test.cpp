// The point labels and markers a repaint puts down from their stamps are those drawn afresh: after
// each change a label or marker depends on (its text by a relabel, a swap or an undo, the label
// font, its size and style, the label colour, the point hidden and shown again, its offset, the
// marker style, colour and size), the picture painted with the stamps kept before the change is
// the one painted with every text drawn by Qt.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/labels.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/text_sprite_switch.h"
#include "plane_window.h"
#include "support/isolated_folders.h"

namespace label_stamps_test {

using plane_test::PlaneWindow;

using LabelStamps = IsolatedFolders;

platform::Bitmap RepaintOf(PlaneWindow& w) {
  w.InvalidateBuffer(shell::kBackgroundBitmap);
  platform::Bitmap bitmap(w.ClientWidth(), w.ClientHeight());
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  w.PaintInto(*dc);
  return bitmap;
}

// The first pixel where the pictures differ, "" where none does.
std::string FirstDifference(const platform::Bitmap& a, const platform::Bitmap& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
  return "";
}

TEST_F(LabelStamps, LabelsAndMarkersFromStampsFollowEveryChangeTheyDependOn) {
  PlaneWindow w(0);
  w.SetSquareView({0, 0}, 5);
  engine::FigureTables& t = w.tables();
  // Labels with and without subscripts and primes.
  const int labels[] = {0, 1, 2, 26 * 3 + 3, kernel::kLabelsPerPrime + 4, 26 * 12 + 5, 2 * kernel::kLabelsPerPrime + 6};
  std::vector<int> points;
  for (const int label : labels) {
    points.push_back(w.FreePoint(-4 + 1.2L * static_cast<kernel::Real>(points.size()), 0.5L * (points.size() % 3)));
    t.names[points.back()].label = static_cast<std::uint16_t>(label);
  }
  w.labelDisplay.labelMode = 1;
  const auto labelOf = [&](int p) {
    std::string name;
    kernel::FormatLabel(t.names[p].label, name);
    return name;
  };
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"relabel",
       [&] {
         std::string first = labelOf(points[1]);
         std::string second = "Q7";
         ASSERT_EQ(w.DoRelabelOrSwap(first, second), 0);
       }},
      {"swap",
       [&] {
         std::string first = labelOf(points[0]);
         std::string second = labelOf(points[3]);
         ASSERT_EQ(w.DoRelabelOrSwap(first, second), 0);
       }},
      {"undo", [&] { ASSERT_EQ(w.UndoRedo(0, true), 1); }},
      {"redo", [&] { ASSERT_EQ(w.UndoRedo(-1, true), 1); }},
      {"font size", [&] { w.fontWin.fonts[0].height = -21; }},
      {"bold", [&] { w.fontWin.fonts[0].weight = 700; }},
      {"italic", [&] { w.fontWin.fonts[0].italic = 1; }},
      {"face", [&] { w.fontWin.fonts[0].faceName = "DejaVu Serif"; }},
      {"label colour", [&] { w.preWin.roles[engine::TGeomWin::kLabelColorRole] = 4; }},
      {"hidden", [&] { t.second_flag[points[2]] = 0; }},
      {"shown", [&] { t.second_flag[points[2]] = 1; }},
      {"offset", [&] { t.names[points[4]].dx += 9; }},
      {"marker style", [&] { w.labelDisplay.globalMarker = 2; }},
      {"marker colour", [&] { w.labelDisplay.secondMarkerColor = 9; }},
      {"marker size", [&] { w.labelDisplay.markerSize = 5; }},
      {"point's own markers", [&] { w.labelDisplay.globalMarker = 0; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    // Two paints: the second puts every label down from the pictures the first kept.
    RepaintOf(w);
    RepaintOf(w);
    change.apply();
    const platform::Bitmap stamped = RepaintOf(w);
    platform::UseTextSpritesForTesting(false);
    const platform::Bitmap fresh = RepaintOf(w);
    platform::UseTextSpritesForTesting(true);
    EXPECT_EQ(FirstDifference(stamped, fresh), "");
  }
}

}  // namespace label_stamps_test
