// The Penrose tiling window as its user drives it: the start tile and its summary, attaching with
// the mouse, Undo and Redo with the modified flag, the colour modes and recolouring, recentring,
// the KIT file with everything around the tiling, and the export animated tile by tile.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "view/text_item.h"
#include "engine/view_update.h"
#include "kernel/byte_io.h"
#include "kernel/colour_values.h"
#include "kernel/file_bytes.h"
#include "kernel/vector2.h"
#include "platform/bitmap.h"
#include "platform/modal_responder.h"
#include "platform/scripted_responder.h"
#include "resources/resource_library.h"
#include "shell/col_win.h"
#include "shell/message_numbers.h"
#include "shell/msg_dlg.h"
#include "special/penrose_win.h"
#include "support/isolated_folders.h"
#include "support/source_paths.h"
#include "view/animation_lists.h"
#include "view/export_readers.h"
#include "view/eps_header.h"
#include "view/export_formats.h"
#include "view/export_settings_dlg.h"
#include "view/pictex_dlg.h"
#include "view/qel_wing.h"

using kernel::Point2;
using special::TPenrWin;

namespace {

constexpr int kAce = 2;
constexpr int kQueen = 5;
constexpr int kSingleKite = 10;

class PenroseWindow : public IsolatedFolders {
 protected:
  // A window of the mode, set up and shown at a fixed size.
  std::unique_ptr<TPenrWin> Open(std::uint8_t mode = 0) {
    auto w = std::make_unique<TPenrWin>(nullptr, mode == 0 ? "noname.kit" : "noname.rho", mode);
    w->qelWin.writeSettings = 0;
    w->fileMsg.version = 63;  // as the launcher gives its windows
    w->Create();
    w->SetClientSize(600, 500);
    w->UpdateClientArea();
    return w;
  }
  // Writes w's tiling to `path` as File > Save does for a named file.
  static bool SaveTo(TPenrWin& w, const std::string& path) {
    w.fileMsg.fileName = path;
    w.fileMsg.named = 1;
    return w.Save();
  }
  // Reads the file at `path` into w as File > Open does: 0, or the number of the message.
  static int LoadFrom(TPenrWin& w, const std::string& path) {
    w.fileMsg.fileName = path;
    return w.LoadFile();
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  static platform::PointI PixelOf(const TPenrWin& w, const Point2& p) { return {w.XToScreen(p.x), w.YToScreen(p.y)}; }
  // The pixel of the middle of an edge with one open side.
  static platform::PointI OpenEdgePixel(const TPenrWin& w) {
    for (const special::PenroseEdge& e : w.penrose.edges)
      if ((e.tile0 < 0) != (e.tile1 < 0))
        return PixelOf(w, kernel::Midpoint2(w.penrose.vertices[e.from], w.penrose.vertices[e.to]));
    ADD_FAILURE() << "no open edge";
    return {};
  }
  static void Click(TPenrWin& w, platform::PointI pixel, platform::MouseButton button) {
    platform::MouseEvent e;
    e.x = pixel.x;
    e.y = pixel.y;
    e.button = button;
    e.leftDown = button == platform::MouseButton::Left;
    e.rightDown = button == platform::MouseButton::Right;
    w.DeliverMouseDown(e);
  }
};

TEST_F(PenroseWindow, ANewWindowShowsOneRandomTileInViewWithItsSummary) {
  bool seen[2][2] = {};
  for (int i = 0; i < 12; ++i) {
    for (std::uint8_t mode : {0, 1}) {
      auto w = Open(mode);
      ASSERT_EQ(w->penrose.TileCount(), 1);
      const int type = w->penrose.tiles[0].type;
      seen[mode][type] = true;
      for (const Point2& v : w->penrose.vertices) EXPECT_TRUE(w->InView(v));
      const std::string first = type == 0 ? "1" : "0";
      const std::string second = type == 0 ? "0" : "1";
      EXPECT_EQ(w->DataText(), "kites: " + first + "\r\ndarts: " + second + "\r\n\r\ntiles: 1\r\nedges: 4\r\nvertices: 4");
      EXPECT_EQ(w->DataCaption(), mode == 0 ? "data [noname.kit]" : "data [noname.rho]");
      EXPECT_FALSE(w->QueryCommand(special::kCmdPenroseUndo).enabled);
      EXPECT_FALSE(w->QueryCommand(special::kCmdPenroseRedo).enabled);
      EXPECT_EQ(w->fileMsg.modified, 0);
      w->Destroy();
    }
  }
  // Both start tiles come up (a chance of 2 in 4096 of a false failure per mode is accepted).
  EXPECT_TRUE(seen[0][0] && seen[0][1] && seen[1][0] && seen[1][1]);
}

TEST_F(PenroseWindow, MouseAttachUndoRedoAndTheModifiedFlag) {
  auto w = Open();
  w->LoadPatch(kSingleKite);
  ASSERT_EQ(w->penrose.TileCount(), 1);
  // Left attaches a kite, right a dart; each marks the figure modified.
  Click(*w, OpenEdgePixel(*w), platform::MouseButton::Left);
  ASSERT_EQ(w->penrose.TileCount(), 2);
  EXPECT_EQ(w->penrose.tiles[1].type, 0);
  EXPECT_EQ(w->fileMsg.modified, 1);
  w->fileMsg.modified = 0;
  Click(*w, OpenEdgePixel(*w), platform::MouseButton::Right);
  ASSERT_GE(w->penrose.TileCount(), 3);
  EXPECT_EQ(w->penrose.tiles.back().type, 1);
  EXPECT_EQ(w->fileMsg.modified, 1);
  EXPECT_FALSE(w->QueryCommand(special::kCmdPenroseRedo).enabled);
  EXPECT_TRUE(w->QueryCommand(special::kCmdPenroseUndo).enabled);

  const int before = w->penrose.TileCount();
  w->DispatchCommand(special::kCmdPenroseUndo);
  EXPECT_EQ(w->penrose.TileCount(), 2);
  EXPECT_EQ(w->fileMsg.modified, 1);
  EXPECT_TRUE(w->QueryCommand(special::kCmdPenroseRedo).enabled);
  w->fileMsg.modified = 0;
  // Zoomed in on the first tile, Redo widens the view to show the tiles it brings back.
  const Point2 corner = w->penrose.vertices[static_cast<std::size_t>(w->penrose.tiles[0].c[0])];
  w->SetView(corner.x, corner.y, 0.2L, 0.2L, false);
  w->UpdateView();
  w->DispatchCommand(special::kCmdPenroseRedo);
  EXPECT_EQ(w->penrose.TileCount(), before);
  EXPECT_EQ(w->fileMsg.modified, 1);
  for (const Point2& v : w->penrose.vertices) EXPECT_TRUE(w->InView(v)) << v.x << "," << v.y;

  // A click away from every edge does nothing, nor marks anything.
  w->fileMsg.modified = 0;
  Click(*w, {2, 2}, platform::MouseButton::Left);
  EXPECT_EQ(w->penrose.TileCount(), before);
  EXPECT_EQ(w->fileMsg.modified, 0);

  // The view grows with the tiling: after each attach every vertex is in sight.
  platform::ScriptedResponder refusals;  // a side the rules refuse shows its message
  for (int k = 0; k < 8; ++k) {
    const int tiles = w->penrose.TileCount();
    Click(*w, OpenEdgePixel(*w), k % 2 ? platform::MouseButton::Left : platform::MouseButton::Right);
    if (w->penrose.TileCount() == tiles) continue;  // a side the rules refuse
    for (const Point2& v : w->penrose.vertices) EXPECT_TRUE(w->InView(v)) << k << ": " << v.x << "," << v.y;
  }

  // New asks to save the changed tiling, then starts again from one tile.
  refusals.OnDialog("YNCMBOX", [](platform::Dialog& d) { d.PressButton(shell::kNoButton); });
  w->DispatchCommand(view::kCmdNew);
  EXPECT_TRUE(refusals.Finished());
  EXPECT_EQ(w->penrose.TileCount(), 1);
  EXPECT_EQ(w->fileMsg.named, 0);
  EXPECT_EQ(w->fileMsg.modified, 0);
  w->Destroy();
}

TEST_F(PenroseWindow, ColourModesRecolouringAndRecentring) {
  auto w = Open();
  w->LoadPatch(kAce);
  // Grey and white tiles disable Recolor and leave its mouse mode.
  w->DispatchCommand(special::kCmdRecolorMode);
  EXPECT_EQ(w->mouseMode, special::kCmdRecolorMode);
  for (int mode : {special::kCmdGreyTiles, special::kCmdWhiteTiles}) {
    w->mouseMode = special::kCmdRecolorMode;
    w->DispatchCommand(mode);
    EXPECT_EQ(w->mouseMode, special::kCmdAttachMode);
    EXPECT_FALSE(w->QueryCommand(special::kCmdRecolorMode).enabled);
  }
  w->DispatchCommand(special::kCmdFullColor);
  EXPECT_TRUE(w->QueryCommand(special::kCmdRecolorMode).enabled);
  EXPECT_EQ(w->display.colorMode, special::kFullColor);

  // Recolouring gives the tile under the mouse the tile colour, in its record too.
  w->DispatchCommand(special::kCmdRecolorMode);
  w->preWin.roles[special::kTileRole] = 20;
  const auto& c = w->penrose.tiles[2].c;
  Point2 centre{0, 0};
  for (int k = 0; k < 4; ++k) centre = centre + w->penrose.vertices[c[k]] * 0.25L;
  Click(*w, PixelOf(*w, centre), platform::MouseButton::Left);
  EXPECT_EQ(w->penrose.tiles[2].color, 20);
  EXPECT_EQ(w->penrose.placements[w->penrose.tileRecord[2]].color, 20);
  EXPECT_EQ(w->fileMsg.modified, 1);
  // The same colour again changes nothing.
  w->fileMsg.modified = 0;
  Click(*w, PixelOf(*w, centre), platform::MouseButton::Left);
  EXPECT_EQ(w->fileMsg.modified, 0);

  // Right recentres on the mouse and marks the figure modified; Last window goes back.
  const Point2 old = w->mapping.centre;
  const Point2 clicked{w->XToWorld(100), w->YToWorld(120)};
  Click(*w, {100, 120}, platform::MouseButton::Right);
  EXPECT_NEAR(w->mapping.centre.x, clicked.x, 1e-9);
  EXPECT_NEAR(w->mapping.centre.y, clicked.y, 1e-9);
  EXPECT_EQ(w->fileMsg.modified, 1);
  w->LastView();
  EXPECT_NEAR(w->mapping.centre.x, old.x, 1e-9);
  w->Destroy();
}

// The two tile colours are named after the tiles of the window's tiling, and each opens the colour
// window on the colour of those tiles.
TEST_F(PenroseWindow, TheTileColourItemsNameTheTilesOfTheTiling) {
  const struct {
    std::uint8_t mode;
    const char* first;
    const char* second;
  } cases[] = {{0, "&Kite ...", "&Dart ..."}, {1, "&72-deg rhombus ...", "&36-deg rhombus ..."}};
  for (const auto& c : cases) {
    auto w = Open(c.mode);
    const resources::MenuItem* first = w->menu().Find(view::kCmdFirstColorRole + special::kKiteRole);
    const resources::MenuItem* second = w->menu().Find(view::kCmdFirstColorRole + special::kDartRole);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->text, c.first);
    EXPECT_EQ(second->text, c.second);
    w->DispatchCommand(view::kCmdFirstColorRole + special::kDartRole);
    ASSERT_TRUE(w->HasColorWindow());
    EXPECT_EQ(w->colorWindow()->currentIndex(), &w->preWin.roles[special::kDartRole]);
    w->Destroy();
  }
}

TEST_F(PenroseWindow, DisplaySwitchesAndTheirChecks) {
  auto w = Open();
  w->DispatchCommand(special::kCmdFirstFamily + 2);
  EXPECT_EQ(w->display.ammannFamily, (std::array<std::uint8_t, 5>{0, 0, 1, 0, 0}));
  w->DispatchCommand(special::kCmdAllFamilies);
  EXPECT_EQ(w->display.ammannFamily, (std::array<std::uint8_t, 5>{1, 1, 1, 1, 1}));
  w->DispatchCommand(special::kCmdNoFamilies);
  EXPECT_EQ(w->display.ammannFamily, (std::array<std::uint8_t, 5>{}));
  EXPECT_FALSE(*w->QueryCommand(special::kCmdSolidBars).checked == true && w->display.dottedBars);
  w->DispatchCommand(special::kCmdSolidBars);
  EXPECT_EQ(w->display.dottedBars, 0);
  w->DispatchCommand(special::kCmdForcedTiles);
  w->DispatchCommand(special::kCmdCompatibility);
  EXPECT_TRUE(w->penrose.forcedTiles);
  EXPECT_FALSE(w->penrose.compatibility);
  w->DispatchCommand(special::kCmdPictureMode);
  EXPECT_EQ(*w->QueryCommand(special::kCmdPictureMode).checked, true);
  EXPECT_EQ(*w->QueryCommand(special::kCmdAttachMode).checked, false);
  w->Destroy();
}

TEST_F(PenroseWindow, AllAndNoFamiliesSayThereIsNothingToDoWhenTheBarsAreSoAlready) {
  auto w = Open();
  const auto answer = [&w](int command) {
    platform::ScriptedResponder script;
    w->DispatchCommand(command);
    return script.Messages();
  };
  const std::vector<std::string> nothing{"nothing to do"};
  EXPECT_EQ(answer(special::kCmdNoFamilies), nothing);
  EXPECT_TRUE(answer(special::kCmdAllFamilies).empty());
  EXPECT_EQ(answer(special::kCmdAllFamilies), nothing);
  EXPECT_EQ(w->display.ammannFamily, (std::array<std::uint8_t, 5>{1, 1, 1, 1, 1}));
  w->Destroy();
}

TEST_F(PenroseWindow, WindowFitsTheViewToTheTilingOrSaysThereIsNothingToDo) {
  auto w = Open();
  w->LoadPatch(kQueen);
  const view::ViewMapping fitted = w->mapping;
  w->DispatchCommand(view::kCmdZoomIn);
  platform::ScriptedResponder script;
  w->DispatchCommand(special::kCmdFitWindow);
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(w->mapping.centre, fitted.centre);
  EXPECT_EQ(w->mapping.halfWidth, fitted.halfWidth);
  w->DispatchCommand(special::kCmdFitWindow);
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"nothing to do"});
  w->Destroy();
}

TEST_F(PenroseWindow, RotateAsksTheAngleAndFitsTheView) {
  auto w = Open();
  w->LoadPatch(kSingleKite);
  platform::ScriptedResponder script;
  std::string offered;
  script.OnDialog("ONEINPUT", [&offered](platform::Dialog& d) {
    offered = d.GetItemText(211);
    d.SetItemText(211, "-400");
    d.PressButton(platform::IDOK);
  });
  w->DispatchCommand(special::kCmdRotate);
  EXPECT_TRUE(script.Unexpected().empty());
  const int preset = std::stoi(offered);
  EXPECT_TRUE(preset >= 10 && preset <= 49) << offered;
  EXPECT_EQ(w->penrose.rotation, -40);
  for (const Point2& v : w->penrose.vertices) EXPECT_TRUE(w->InView(v));
  // The turned tiling is a change: closing asks to save it.
  EXPECT_EQ(w->fileMsg.modified, 1);
  script.OnDialog("YNCMBOX", [](platform::Dialog& d) { d.PressButton(platform::IDCANCEL); });
  EXPECT_FALSE(w->CheckModified());
  EXPECT_TRUE(script.Finished());
  w->fileMsg.modified = 0;
  w->RotateBy(0);
  EXPECT_EQ(w->fileMsg.modified, 0);
  w->Destroy();
}

TEST_F(PenroseWindow, AFileKeepsTheTilingItsActionsAndItsSettings) {
  const std::string path = Path("ace.kit");
  auto w = Open();
  w->LoadPatch(kAce);
  w->RotateBy(30);
  Click(*w, OpenEdgePixel(*w), platform::MouseButton::Left);
  const int tiles = w->penrose.TileCount();
  ASSERT_GT(tiles, 3);
  w->DispatchCommand(special::kCmdFirstFamily + 1);
  w->DispatchCommand(special::kCmdCurves);
  w->DispatchCommand(special::kCmdGreyTiles);
  view::TextItem text;
  text.text = "ace of tiles";
  text.x = 1.5L;
  text.y = -0.25L;
  w->textItems.plain.push_back(text);
  ASSERT_TRUE(SaveTo(*w, path));

  auto r = Open();
  ASSERT_EQ(LoadFrom(*r, path), 0);
  EXPECT_EQ(r->penrose.TileCount(), tiles);
  EXPECT_EQ(r->penrose.rotation, w->penrose.rotation);
  ASSERT_EQ(r->penrose.placements.size(), w->penrose.placements.size());
  for (std::size_t i = 0; i < r->penrose.placements.size(); ++i) {
    const auto& a = r->penrose.placements[i];
    const auto& b = w->penrose.placements[i];
    EXPECT_TRUE(a.edge == b.edge && a.side == b.side && a.type == b.type && a.color == b.color &&
                a.continued == b.continued)
        << i;
  }
  EXPECT_EQ(r->display.ammannFamily, w->display.ammannFamily);
  EXPECT_EQ(r->display.curves, 1);
  EXPECT_EQ(r->display.colorMode, special::kGreyTiles);
  EXPECT_NEAR(r->mapping.centre.x, w->mapping.centre.x, 1e-12);
  EXPECT_NEAR(r->mapping.halfWidth, w->mapping.halfWidth, 1e-12);
  ASSERT_EQ(r->textItems.plain.size(), 1u);
  EXPECT_EQ(r->textItems.plain[0].text, "ace of tiles");
  EXPECT_EQ(r->textItems.plain[0].x, 1.5L);
  // Undo removes the same action in both.
  w->Undo();
  r->Undo();
  EXPECT_EQ(r->penrose.TileCount(), w->penrose.TileCount());
  EXPECT_EQ(r->penrose.TileCount(), 3);

  // A later format version is refused and the open tiling stays.
  kernel::Bytes bytes = kernel::ReadFileBytes(path).value();
  bytes[4] = 2;
  const std::string later = Path("later.kit");
  ASSERT_TRUE(kernel::WriteFileAtomically(later, bytes));
  EXPECT_EQ(LoadFrom(*r, later), shell::kIncompatibleVersions);
  EXPECT_EQ(r->penrose.TileCount(), 3);
  EXPECT_EQ(r->penrose.rotation, w->penrose.rotation);
  // So is a file cut short.
  bytes[4] = 1;
  bytes.resize(bytes.size() - 40);
  ASSERT_TRUE(kernel::WriteFileAtomically(later, bytes));
  EXPECT_NE(r->LoadFile(), 0);
  EXPECT_EQ(r->penrose.TileCount(), 3);
  w->Destroy();
  r->Destroy();
}

TEST_F(PenroseWindow, TheSavedViewWidthComesBackToTheLastBit) {
  // The height follows the window's shape; the width read is the width saved, so a file opened and
  // saved again has the same bytes whatever the width.
  const std::string path = Path("view.kit");
  auto w = Open();
  auto r = Open();
  int differing = 0;
  for (const kernel::Real halfWidth : {1 + 1 / 7.0L, 2.5L, 3 + 3 / 7.0L}) {  // the first came back a bit wider
    w->SetView(0.25L, -0.5L, halfWidth, 0, false);
    ASSERT_TRUE(SaveTo(*w, path));
    const kernel::Bytes first = kernel::ReadFileBytes(path).value();
    ASSERT_EQ(LoadFrom(*r, path), 0);
    differing += r->mapping.halfWidth != halfWidth;
    ASSERT_TRUE(SaveTo(*r, path));
    differing += kernel::ReadFileBytes(path).value() != first;
  }
  EXPECT_EQ(differing, 0);
  w->Destroy();
  r->Destroy();
}

TEST_F(PenroseWindow, AViewNoWindowCanShowIsReplacedByOneThatFitsTheTiling) {
  // A damaged file whose view is centred 10^4926 away and 10^4930 wide: once it was taken, the
  // window's width overflowed and the file saved could not be opened again.
  auto w = Open();
  ASSERT_EQ(LoadFrom(*w, test_support::SourceRoot() + "/tests/special/data/untrusted/view-beyond-any-window.kit"), 0);
  ASSERT_GT(w->penrose.TileCount(), 0);
  EXPECT_TRUE(engine::WithinViewLimit(w->mapping.centre));
  EXPECT_TRUE(std::isfinite(w->mapping.halfWidth) && w->mapping.halfWidth > 0 && std::isfinite(w->mapping.halfHeight));
  EXPECT_TRUE(w->InView(w->penrose.vertices[0]));
  ASSERT_TRUE(SaveTo(*w, Path("fitted.kit")));
  auto r = Open();
  EXPECT_EQ(LoadFrom(*r, Path("fitted.kit")), 0);
  EXPECT_EQ(r->mapping.halfWidth, w->mapping.halfWidth);
  w->Destroy();
  r->Destroy();
}

TEST_F(PenroseWindow, AViewWhoseBoxHasNoWidthIsReplacedByOneThatFitsTheTiling) {
  // Centred 10^30 away and 0.8 wide: within the view limit, but the box's edges are one real at
  // that distance.
  const std::string path = Path("far.kit");
  auto w = Open();
  w->SetView(1e30L, 0, 0.8L, 0, false);
  ASSERT_TRUE(SaveTo(*w, path));
  auto r = Open();
  ASSERT_EQ(LoadFrom(*r, path), 0);
  ASSERT_GT(r->penrose.TileCount(), 0);
  EXPECT_LT(r->mapping.box.xmin, r->mapping.box.xmax);
  EXPECT_LT(r->mapping.box.ymin, r->mapping.box.ymax);
  EXPECT_TRUE(r->InView(r->penrose.vertices[0]));
  w->Destroy();
  r->Destroy();
}

TEST_F(PenroseWindow, ARefusedFileLeavesTheWindowAsItWas) {
  // Damaged tiling files: the texts, colours, fonts, pictures and tiling of the open window stay.
  for (const char* name : {"refused-kit-changes-texts-and-colours.kit", "fuzzer-found-damaged-picture-piece"}) {
    SCOPED_TRACE(name);
    auto w = Open();
    w->LoadPatch(kAce);
    view::TextItem text;
    text.text = "kept";
    w->textItems.plain.push_back(text);
    const auto colors = w->preWin.colors;
    const auto roles = w->preWin.roles;
    const auto fonts = w->fontWin.fonts;
    const auto fontColors = w->fontWin.colors;
    const int tiles = w->penrose.TileCount();
    EXPECT_NE(LoadFrom(*w, test_support::SourceRoot() + "/tests/special/data/untrusted/" + name), 0);
    ASSERT_EQ(w->textItems.plain.size(), 1u);
    EXPECT_EQ(w->textItems.plain[0].text, "kept");
    EXPECT_EQ(w->preWin.colors, colors);
    EXPECT_EQ(w->preWin.roles, roles);
    EXPECT_EQ(w->fontWin.fonts, fonts);
    EXPECT_EQ(w->fontWin.colors, fontColors);
    EXPECT_TRUE(w->pictures.empty());
    EXPECT_EQ(w->penrose.TileCount(), tiles);
    w->Destroy();
  }
}

// Every patch the Library menus offer saves and opens whole; a file whose placement list was
// damaged, so that some records place no tile, is refused ("inconsistent data") instead of opening
// as a fragment, and the open tiling stays.
TEST_F(PenroseWindow, LibraryTilingsOpenWholeAndADamagedPlacementListIsRefused) {
  constexpr int kStar = 1;
  const struct {
    std::uint8_t mode;
    std::vector<int> patches;
  } menus[] = {{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {1, {kStar, 10, 11}}};
  for (const auto& menu : menus) {
    for (const int patch : menu.patches) {
      SCOPED_TRACE(std::to_string(menu.mode) + " " + std::to_string(patch));
      const std::string path = Path(menu.mode == 0 ? "patch.kit" : "patch.rho");
      auto w = Open(menu.mode);
      ASSERT_TRUE(w->LoadPatch(patch));
      const int tiles = w->penrose.TileCount();
      ASSERT_EQ(tiles, w->penrose.lastPlacement + 1);
      ASSERT_TRUE(SaveTo(*w, path));
      auto r = Open(menu.mode);
      ASSERT_EQ(LoadFrom(*r, path), 0);
      EXPECT_EQ(r->penrose.TileCount(), tiles);
      if (patch == kStar) {
        // Forty bytes of the placement list turned over, after its first record.
        kernel::Bytes bytes = kernel::ReadFileBytes(path).value();
        kernel::ByteWriter head;
        w->WriteCommonBlock(head, 0);
        const std::size_t first = head.size() + 160 + 9;
        ASSERT_GE(bytes.size(), first + 40);
        for (std::size_t i = first; i < first + 40; ++i) bytes[i] = static_cast<std::uint8_t>(~bytes[i]);
        const std::string damaged = Path(menu.mode == 0 ? "damaged.kit" : "damaged.rho");
        ASSERT_TRUE(kernel::WriteFileAtomically(damaged, bytes));
        r->LoadPatch(11);
        EXPECT_EQ(LoadFrom(*r, damaged), shell::kInconsistentData);
        EXPECT_EQ(r->penrose.TileCount(), 1);
      }
      w->Destroy();
      r->Destroy();
    }
  }
}

// File > Library puts the patch on a clear figure: the texts, pictures and author data of the
// tiling it replaces go with it, once the user has said whether to save that.
TEST_F(PenroseWindow, ALibraryPatchReplacesTheWholeFigure) {
  auto w = Open();
  view::TextItem text;
  text.text = "a lonely kite";
  w->textItems.plain.push_back(text);
  w->pictures.push_back(view::PictureItem{});
  w->authorData.lines[shell::kAuthor] = "a teacher";
  w->fileMsg.modified = 1;
  platform::ScriptedResponder script;
  script.OnDialog("YNCMBOX", [](platform::Dialog& d) { d.PressButton(89); });  // save? no
  ASSERT_TRUE(w->DispatchCommand(special::kCmdFirstPatch + kAce));
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(w->penrose.TileCount(), 3);
  EXPECT_TRUE(w->textItems.plain.empty());
  EXPECT_TRUE(w->pictures.empty());
  EXPECT_TRUE(w->authorData.lines[shell::kAuthor].empty());
  EXPECT_EQ(w->fileMsg.modified, 0);
  for (const Point2& v : w->penrose.vertices) EXPECT_TRUE(w->InView(v));
  w->Destroy();
}

TEST_F(PenroseWindow, ASingleKiteFileHoldsOneRecord) {
  const std::string path = Path("kite.kit");
  auto w = Open();
  w->LoadPatch(kSingleKite);
  ASSERT_TRUE(SaveTo(*w, path));
  const kernel::Bytes bytes = kernel::ReadFileBytes(path).value();
  kernel::ByteWriter head;
  w->WriteCommonBlock(head, 0);
  const std::size_t at = head.size();
  ASSERT_GT(bytes.size(), at + 169);
  EXPECT_EQ(bytes[at + 4] | bytes[at + 5] << 8, 0);  // last placement index
  // The record: edge 0, side 0, type 0, colour 8, continued 0; then an empty text-item list.
  const kernel::Bytes record(bytes.begin() + at + 160, bytes.begin() + at + 171);
  EXPECT_EQ(record, (kernel::Bytes{0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0}));
  w->Destroy();
}

TEST_F(PenroseWindow, AnAnimatedSvgExportWritesOneFramePerTile) {
  auto w = Open();
  w->LoadPatch(kQueen);
  while (w->penrose.TileCount() > 12) w->Undo();
  ASSERT_EQ(w->penrose.TileCount(), 12);
  platform::ScriptedResponder script;
  script.ChooseFile(Path("grow.svg"));
  int offered = 0;
  script.OnDialog("SVG", [&offered](platform::Dialog& d) {
    offered = std::stoi(d.GetItemText(view::kSettingsFramesEdit));
    d.PressButton(view::kSettingsPagesCheck);
    d.SetItemText(view::kSettingsFramesEdit, "12");
    d.PressButton(platform::IDOK);
  });
  script.AnswerMessage(platform::IDOK);
  w->DispatchCommand(view::kCmdExportSVG);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_EQ(offered, 12);
  for (int n = 0; n < 12; ++n) {
    const std::string name = view::FrameFileName(Path("grow"), n, 12, "svg");
    std::ifstream in(name, std::ios::binary);
    ASSERT_TRUE(in) << name;
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    int polygons = 0;
    for (std::size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) ++polygons;
    EXPECT_EQ(polygons, n + 1) << name;
  }
  EXPECT_EQ(w->penrose.TileCount(), 12);
  w->Destroy();
}

// An animation asked for more frames than the tiling has tiles writes one frame per tile, each
// showing one tile more, in every format that animates the tiling.
TEST_F(PenroseWindow, AnAnimationHasNoMoreFramesThanTiles) {
  auto w = Open();
  w->LoadPatch(kQueen);
  while (w->penrose.TileCount() > 3) w->Undo();
  ASSERT_EQ(w->penrose.TileCount(), 3);
  struct Format {
    int command;
    const char* dialog;
    int pagesCheck;
    int framesEdit;
    const char* extension;
    const char* tileMark;  // what every tile's outline starts with
  };
  for (const Format& f : {Format{view::kCmdExportSVG, "SVG", view::kSettingsPagesCheck, view::kSettingsFramesEdit,
                                 "svg", "<polygon"},
                          Format{view::kCmdExportPiCTeX, "PICTEX", view::kTeXPagesCheck, view::kTeXFramesEdit, "tex",
                                 nullptr}}) {
    const std::string base = Path(std::string("grow_") + f.extension);
    platform::ScriptedResponder script;
    script.ChooseFile(base + "." + f.extension);
    script.OnDialog(f.dialog, [&f](platform::Dialog& d) {
      d.PressButton(f.pagesCheck);
      d.SetItemText(f.framesEdit, "5");
      d.PressButton(platform::IDOK);
    });
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(f.command);
    EXPECT_TRUE(script.Unexpected().empty()) << f.extension;
    std::vector<std::string> frames;
    for (int n = 0; n < 3; ++n) {
      std::ifstream in(view::FrameFileName(base, n, 3, f.extension), std::ios::binary);
      EXPECT_TRUE(in) << f.extension << " frame " << n;
      frames.push_back(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    for (int n = 3; n < 5; ++n)
      EXPECT_FALSE(std::filesystem::exists(view::FrameFileName(base, n, 5, f.extension))) << f.extension << n;
    EXPECT_NE(frames[0], frames[1]) << f.extension;
    EXPECT_NE(frames[1], frames[2]) << f.extension;
    if (f.tileMark) {
      for (int n = 0; n < 3; ++n) {
        int polygons = 0;
        for (std::size_t at = frames[n].find(f.tileMark); at != std::string::npos;
             at = frames[n].find(f.tileMark, at + 1))
          ++polygons;
        EXPECT_EQ(polygons, n + 1) << f.extension << " frame " << n;
      }
    }
  }
  EXPECT_EQ(w->penrose.TileCount(), 3);
  w->Destroy();
}

// A TeX picture shows the tiles by their edges alone, in every colour mode: no shaded tile, white
// tiles no darker than the others.
TEST_F(PenroseWindow, ATeXPictureHasNoTileFills) {
  auto w = Open();
  w->LoadPatch(kQueen);
  for (const int mode : {0, special::kCmdGreyTiles, special::kCmdWhiteTiles}) {
    if (mode != 0) w->DispatchCommand(mode);
    const std::string name = Path("tiles" + std::to_string(mode) + ".tex");
    platform::ScriptedResponder script;
    script.ChooseFile(name);
    script.OnDialog("PICTEX", [](platform::Dialog& d) { d.PressButton(platform::IDOK); });
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(view::kCmdExportPiCTeX);
    EXPECT_TRUE(script.Unexpected().empty()) << mode;
    std::ifstream in(name, std::ios::binary);
    const std::string tex((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* shading : {"\\setshadegrid", "\\hshade", "\\vshade"})
      EXPECT_EQ(tex.find(shading), std::string::npos) << mode << " " << shading;
    EXPECT_NE(tex.find("\\plot"), std::string::npos) << mode << ": the edges are drawn";
  }
  w->Destroy();
}

// The SVG and EPS pages are blank where the screen shows the window's background: each frame
// starts with a rectangle over the whole picture in the background colour, outlined in colour 0
// when pictures are framed.
TEST_F(PenroseWindow, SvgAndEpsFramesLieOnTheWindowsBackground) {
  auto w = Open();
  w->LoadPatch(kSingleKite);
  const kernel::ColorRef background = w->Color(w->preWin.roles[0]);
  const auto exported = [&](int command, const std::string& name) {
    platform::ScriptedResponder script;
    script.ChooseFile(Path(name));
    script.OnDialog("SVG", [](platform::Dialog& d) {
      d.SetItemText(view::kSettingsFramesEdit, "1");
      d.PressButton(platform::IDOK);
    });
    script.AnswerMessage(platform::IDOK);
    w->DispatchCommand(command);
    EXPECT_TRUE(script.Unexpected().empty()) << name;
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  for (const std::uint8_t framed : {0, 1}) {
    w->printFormat.frameImage = framed;
    const std::string hex = kernel::ColorToHex(background);
    const std::string stroke = framed ? kernel::ColorToHex(w->Color(0)) : hex;
    const std::string svg = exported(view::kCmdExportSVG, "tiles" + std::to_string(framed) + ".svg");
    const std::size_t body = svg.find("</title>\r\n");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(svg.substr(body + 10, svg.find("\r\n", body + 10) - body - 10),
              "<rect x=\"0\" y=\"0\" width=\"600\" height=\"500\" fill=\"" + hex + "\" stroke=\"" + stroke +
                  "\" stroke-width=\"1px\" />")
        << int{framed};
    export_test::ExpectSvgReadable(svg);
    const std::string eps = exported(view::kCmdExportEPS, "tiles" + std::to_string(framed) + ".eps");
    const std::size_t fill = eps.find(view::EpsColorText(background) + " setrgbcolor\r\nfill\r\n");
    ASSERT_NE(fill, std::string::npos) << int{framed};
    EXPECT_LT(fill, eps.find("% begin", 0)) << "under the tiles";
    EXPECT_EQ(eps.find("stroke", eps.rfind("newpath", fill)) < eps.find("newpath", fill), framed != 0) << int{framed};
  }
  w->Destroy();
}

TEST_F(PenroseWindow, TheScreenPictureShowsTheTilesOrOnlyTheBackground) {
  auto w = Open();
  w->LoadPatch(kSingleKite);
  const auto& c = w->penrose.tiles[0].c;
  Point2 centre{0, 0};
  for (int k = 0; k < 4; ++k) centre = centre + w->penrose.vertices[c[k]] * 0.25L;
  const platform::PointI pixel = PixelOf(*w, centre);
  const auto colourAt = [&]() {
    const platform::Bitmap picture = w->ClientPicture();
    return picture.GetPixel(pixel.x, pixel.y).value().ToColorRef();
  };
  EXPECT_EQ(colourAt(), w->Color(8));
  w->DispatchCommand(special::kCmdWhiteTiles);
  EXPECT_EQ(colourAt(), kernel::kWhiteRef);
  w->DispatchCommand(special::kCmdHideTiles);
  EXPECT_EQ(colourAt(), w->Color(w->preWin.roles[0]));
  w->Destroy();
}

// A tiling picture only shown (painted straight, its bitmap not drawn) is up to date but not in its
// bitmap: the next paint draws the bitmap instead of copying what it held before.
TEST_F(PenroseWindow, ATilingPictureOnlyShownIsDrawnBeforeItIsCopied) {
  auto w = Open();
  w->LoadPatch(kSingleKite);
  const auto& c = w->penrose.tiles[0].c;
  Point2 centre{0, 0};
  for (int k = 0; k < 4; ++k) centre = centre + w->penrose.vertices[c[k]] * 0.25L;
  const platform::PointI pixel = PixelOf(*w, centre);
  const auto colourAt = [&]() {
    platform::Bitmap picture(w->preWin.width, w->preWin.height);
    w->PaintInto(*picture.CreateDC());
    return picture.GetPixel(pixel.x, pixel.y).value().ToColorRef();
  };
  ASSERT_EQ(colourAt(), w->Color(8));
  w->preWin.colors[8] = kernel::Rgb(10, 200, 30);
  w->wing.pictureValid = 1;
  w->preWin.bufferValid[1] = shell::kLevelShown;
  EXPECT_EQ(colourAt(), kernel::Rgb(10, 200, 30));
  w->Destroy();
}

TEST_F(PenroseWindow, TheSwitchesComeBackFromTheSettingsFile) {
  {
    auto w = Open();
    w->qelWin.writeSettings = 1;
    w->DispatchCommand(special::kCmdFirstFamily + 4);
    w->DispatchCommand(special::kCmdCurves);
    w->DispatchCommand(special::kCmdForcedTiles);
    w->DispatchCommand(special::kCmdSolidBars);
    w->DispatchCommand(special::kCmdGreyTiles);
    w->DispatchCommand(special::kCmdTextMode);
    w->Destroy();
  }
  auto r = Open();
  EXPECT_EQ(r->display.ammannFamily, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 1}));
  EXPECT_EQ(r->display.curves, 1);
  EXPECT_EQ(r->display.dottedBars, 0);
  EXPECT_EQ(r->display.colorMode, special::kGreyTiles);
  EXPECT_TRUE(r->penrose.forcedTiles);
  EXPECT_EQ(r->mouseMode, special::kCmdTextMode);
  EXPECT_EQ(r->penrose.TileCount(), 1);
  r->Destroy();
}

// The printed tiling lies in its picture on the page (its tiles in grey without colour printing)
// and nothing of it spills past the picture's edges.
TEST_F(PenroseWindow, APrintedTilingStaysInsideItsPicture) {
  auto w = Open();
  w->LoadPatch(kQueen);
  w->printFormat.horizontalOffset = 1.5;
  w->printFormat.verticalOffset = 2;
  w->printFormat.width = 3;
  const std::string pdf = Path("tiles.pdf");
  platform::ScriptedResponder script;
  platform::PrintDialogAnswer answer;
  answer.pdfFile = pdf;
  script.ChoosePrinter(answer);
  w->DispatchCommand(view::kCmdPrint);
  EXPECT_TRUE(script.Unexpected().empty());
  const std::string page = Path("page");
  ASSERT_EQ(export_test::RunTool("pdftoppm -r 50 -gray -singlefile '" + pdf + "' '" + page + "'").status, 0);
  const kernel::Bytes pgm = kernel::ReadFileBytes(page + ".pgm").value();
  int width = 0, height = 0, maxValue = 0, offset = 0;
  const std::string head(pgm.begin(), pgm.begin() + 64);
  ASSERT_EQ(std::sscanf(head.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &offset), 3);
  ++offset;
  // The picture: 1.5 and 2 inches in, 3 inches wide, at 50 dots per inch.
  const int left = 75, top = 100, right = 225;
  int inked = 0, outside = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (pgm[offset + static_cast<std::size_t>(y) * width + x] > 250) continue;
      const bool in = x >= left - 1 && x <= right + 1 && y >= top - 1;
      (in ? inked : outside)++;
    }
  EXPECT_GT(inked, 3000);
  EXPECT_EQ(outside, 0);
  w->Destroy();
}

}  // namespace
