// The colour commands of the figure windows: each window kind offers its colours where its menu
// puts them, and a colour chosen in the colour window is the colour of what the item names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "plane/geom_e_win.h"
#include "plane_window.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "resources/resource_library.h"
#include "shell/col_win.h"
#include "support/isolated_folders.h"
#include "view/qel_win.h"

namespace {

using plane_test::PlaneWindow;

constexpr int kLabels = 1;
constexpr int kMove = 2;
constexpr int kAxes = 3;
constexpr int kGridlines = 10;
constexpr int kBounce = 11;
constexpr int kAnimation = 12;
constexpr int kMeasurements = 13;
constexpr int kSphere = 14;

// The item's texts from the menu bar down, without mnemonics: "Edit > Labels > Color...".
bool FindPath(const std::vector<resources::MenuItem>& items, int id, std::string& path) {
  for (const resources::MenuItem& item : items) {
    std::string text;
    for (char c : item.text.substr(0, item.text.find('\t')))
      if (c != '&') text += c;
    if (item.kind == resources::MenuItem::Kind::Command && item.id == id) {
      path += text;
      return true;
    }
    if (item.kind != resources::MenuItem::Kind::Popup) continue;
    std::string below = path + text + " > ";
    if (FindPath(item.children, id, below)) {
      path = below;
      return true;
    }
  }
  return false;
}

std::string MenuPathOf(const char* menu, int role) {
  std::string path;
  return FindPath(resources::LoadMenu(menu).items, view::kCmdFirstColorRole + role, path) ? path : std::string();
}

TEST(ColourCommands, EachWindowKindOffersItsColoursWhereItsMenuPutsThem) {
  const struct {
    const char* menu;
    int role;
    const char* path;  // empty: the window kind has no such colour
  } cases[] = {
      {"GEO2MENU", kLabels, "Edit > Labels > Color..."},
      {"GEO2MENU", kMove, "Edit > Labels > Move color ..."},
      {"GEO2MENU", kAxes, "View > Axes > Color ..."},
      {"GEO2MENU", kGridlines, "View > Gridlines > Color ..."},
      {"GEO2MENU", kBounce, "Other > Colors > Bounce ..."},
      {"GEO2MENU", kAnimation, "Anim > Color ..."},
      {"GEO2MENU", kMeasurements, "Other > Colors > Measurements ..."},
      {"GEO2MENU", kSphere, ""},
      {"GEOHMENU", kLabels, "Edit > Labels > Color..."},
      {"GEOHMENU", kMove, "Edit > Labels > Move color ..."},
      {"GEOHMENU", kAxes, "View > Axes > Color ..."},
      {"GEOHMENU", kGridlines, "Other > Colors > Interior ..."},
      {"GEOHMENU", kBounce, ""},
      {"GEOHMENU", kAnimation, "Anim > Color ..."},
      {"GEOHMENU", kMeasurements, "Other > Colors > Measurements ..."},
      {"GEO3MENU", kLabels, "View > Labels > Color ..."},
      {"GEO3MENU", kMove, ""},
      {"GEO3MENU", kAxes, "View > Axes > Color ..."},
      {"GEO3MENU", kGridlines, ""},
      {"GEO3MENU", kBounce, "Other > Colors > Next face ..."},
      {"GEO3MENU", kAnimation, "Anim > Color ..."},
      {"GEO3MENU", kMeasurements, "Other > Colors > Measurements ..."},
      {"GEOSMENU", kLabels, "View > Labels > Color ..."},
      {"GEOSMENU", kMove, ""},
      {"GEOSMENU", kAxes, "View > Axes > Color ..."},
      {"GEOSMENU", kBounce, "Other > Colors > Terminator ..."},
      {"GEOSMENU", kAnimation, "Anim > Color ..."},
      {"GEOSMENU", kMeasurements, "Other > Colors > Measurements ..."},
      {"GEOSMENU", kSphere, "Other > Colors > Sphere ..."},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuPathOf(c.menu, c.role), c.path) << c.menu << " " << c.role;
}

platform::Bitmap Picture(PlaneWindow& w) {
  platform::Bitmap bitmap(w.ClientWidth(), w.ClientHeight());
  std::unique_ptr<platform::DC> dc = bitmap.CreateDC();
  w.PaintInto(*dc);
  return bitmap;
}

// The pixels near the colour (texts are drawn smoothed).
int PixelsOf(const platform::Bitmap& b, kernel::ColorRef colour) {
  const platform::Color c = platform::Color::FromColorRef(colour);
  int n = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const std::optional<platform::Color> p = b.GetPixel(x, y);
      if (p && std::abs(p->r - c.r) + std::abs(p->g - c.g) + std::abs(p->b - c.b) < 60) ++n;
    }
  return n;
}

// Runs the colour command of the role and picks the palette's colour index 1 to 6 in its first
// row, as a user clicks it.
void ChooseColour(PlaneWindow& w, int role, int index) {
  w.DispatchCommand(view::kCmdFirstColorRole + role);
  ASSERT_TRUE(w.HasColorWindow());
  ASSERT_EQ(w.colorWindow()->currentIndex(), &w.preWin.roles[static_cast<std::size_t>(role)]);
  w.wing.pictureValid = 1;
  w.colorWindow()->Pick(index, 1);
  EXPECT_EQ(w.preWin.roles[static_cast<std::size_t>(role)], index);
  // The picture is drawn again.
  EXPECT_EQ(w.wing.pictureValid, 0);
}

TEST(ColourCommands, LabelsMeasurementsAndTheTrailTakeTheColourChosen) {
  PlaneWindow w(0);
  w.SetView(0, 0, 5, 5, false);
  w.UpdateView();
  w.FreePoint(1, 1);
  w.AddTextItem("1+1", 0, true);
  const kernel::ColorRef red = w.Color(4);
  const kernel::ColorRef blue = w.Color(6);
  // A new window draws its labels, measurements and trail black.
  EXPECT_EQ(w.textItems.measurements[0].color, w.Color(0));
  const int redBefore = PixelsOf(Picture(w), red);

  ChooseColour(w, kLabels, 4);
  EXPECT_GT(PixelsOf(Picture(w), red), redBefore);

  ChooseColour(w, kMeasurements, 6);
  EXPECT_EQ(w.textItems.measurements[0].color, blue);
  w.AddTextItem("2+2", 0, true);
  EXPECT_EQ(w.textItems.measurements[1].color, blue);

  const kernel::ColorRef magenta = w.Color(2);
  const int before = PixelsOf(Picture(w), magenta);
  w.trail.push_back({-2, -2});
  ChooseColour(w, kAnimation, 2);
  EXPECT_GT(PixelsOf(Picture(w), magenta), before);

  // The bounce path and the gridlines have colours of their own.
  EXPECT_EQ(w.preWin.roles[kBounce], 0);
  ChooseColour(w, kBounce, 5);
  ChooseColour(w, kGridlines, 3);
  w.colorWindow()->Hide();
  w.Destroy();
}

using MoveColour = IsolatedFolders;

// Edit > Labels > Move color chooses the colour of a dragged point's label. The figure keeps it
// with its other colours; a new colour of the labels gives it one that stands out from them again.
TEST_F(MoveColour, TheMoveColourChosenIsKeptUntilTheLabelsTakeANewColour) {
  const std::string path = (folder_ / "move.kv2").string();
  {
    PlaneWindow w(0);
    w.FreePoint(1, 1);
    EXPECT_EQ(w.preWin.roles[kMove], 5);
    w.DispatchCommand(view::kCmdFirstColorRole + kMove);
    ASSERT_TRUE(w.HasColorWindow());
    ASSERT_EQ(w.colorWindow()->currentIndex(), &w.preWin.roles[kMove]);
    w.colorWindow()->Pick(6, 1);
    EXPECT_EQ(w.preWin.roles[kMove], 6);
    EXPECT_EQ(w.preWin.roles[kLabels], 0);
    w.colorWindow()->Hide();
    ASSERT_TRUE(plane_test::SaveFigureTo(w, path));
    w.Destroy();
  }
  PlaneWindow r(0);
  ASSERT_EQ(plane_test::ReadFigureFrom(r, path), 0);
  EXPECT_EQ(r.preWin.roles[kMove], 6);
  ChooseColour(r, kLabels, 5);
  EXPECT_EQ(r.preWin.roles[kMove], 4);
  r.colorWindow()->Hide();
  r.fileMsg.modified = 0;
  r.Destroy();
}

}  // namespace
