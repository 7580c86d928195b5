/*
 * Exercises the picture window TPreWin: its colour table with out-of-range indices, the off-screen
 * bitmaps kept per level and blitted to the screen, the tracking and lower limit of its client
 * size, and the background bitmap that can be opened from a file, pasted from the clipboard and
 * offered for saving beside the figure file. Windows are put on screen with ShowSized, whose event
 * processing lets the requested size take effect before any size is read. File tests work in a
 * fixture folder made per process, and dialogs and messages are answered in order by a
 * ScriptedResponder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/pre_win.h"
#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "platform/window_state.h"

using namespace shell;
using platform::ScriptedResponder;

namespace {

// The folder name carries the process id so runs at the same time do not share files; TearDown
// removes it through an error_code so a failed removal does not throw.
class PreWinTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("kv_prewin_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Path(const char* name) const { return (folder_ / name).string(); }
  std::filesystem::path folder_;
};

// Turns a kernel colour into the platform colour that bitmap pixels are compared with.
platform::Color Rgb(kernel::ColorRef c) { return platform::Color::FromColorRef(c); }

// A window whose figure file is one byte.
class SavingWindow : public TPreWin {
 public:
  using TPreWin::TPreWin;
  // Writes one byte, then reports `writes`, so a test can make the figure save fail by setting it
  // to false.
  bool WriteData() override {
    OutFile()->U8(1);
    return writes;
  }
  bool writes = true;
};

// Puts the window on the (off-)screen with that client size.
void ShowSized(TPreWin& window, int width, int height) {
  window.Create();
  window.Show();
  window.SetClientSize(width, height);
  // Pending events are processed so the window system has applied the size before the caller reads
  // it.
  platform::Application::ProcessPendingEvents();
}

}  // namespace

// Indices 0 to 60 pick entries of the colour table, while 61 and -1 fall back to entry 0, which is
// set to a distinct colour here to tell the fallback apart; GreyColor falls back the same way.
TEST(PreWin, ColoursOutsideTheTableAreEntryZero) {
  TPreWin window(nullptr, "w");
  window.preWin.colors[0] = kernel::Rgb(1, 2, 3);
  EXPECT_EQ(window.Color(0), kernel::Rgb(1, 2, 3));
  EXPECT_EQ(window.Color(61), kernel::Rgb(1, 2, 3));
  EXPECT_EQ(window.Color(-1), kernel::Rgb(1, 2, 3));
  EXPECT_EQ(window.Color(60), kernel::Rgb(20, 100, 20));
  EXPECT_EQ(window.Color(1), kernel::Rgb(255, 255, 255));
  EXPECT_EQ(window.GreyColor(61), window.GreyColor(0));
  EXPECT_EQ(window.GreyColor(-7), window.GreyColor(0));
  EXPECT_EQ(window.GreyColor(1), kernel::Rgb(255, 255, 255));
  EXPECT_EQ(window.GreyColor(4), kernel::Rgb(202, 202, 202));
  // ResetColors restores the whole default table after an entry has been zeroed.
  window.preWin.colors[4] = 0;
  window.ResetColors();
  EXPECT_EQ(window.preWin.colors, kernel::DefaultColorTable());
}

// With no background bitmap, buffer 0 is filled with the default colour of role 0 down to its
// bottom-right pixel (29, 19), and that colour is recorded as the background actually shown.
TEST(PreWin, ANewWindowPaintsTheDefaultBackgroundWithoutAPicture) {
  TPreWin window(nullptr, "w");
  ShowSized(window, 30, 20);
  window.UpdateClientSize();
  window.RebuildBitmaps(0);
  ASSERT_TRUE(window.preWin.buffers[0]);
  const kernel::ColorRef background = kernel::DefaultColorTable()[window.preWin.roles[0]];
  EXPECT_EQ(window.preWin.buffers[0]->GetPixel(29, 19), Rgb(background));
  EXPECT_EQ(window.preWin.actualBackground, background);
  EXPECT_FALSE(window.preWin.backBitmap);
}

TEST(PreWin, OffScreenBitmapsHoldTheBackgroundAndBlitToTheWindow) {
  TPreWin window(nullptr, "w");
  ShowSized(window, 120, 80);
  EXPECT_TRUE(window.UpdateClientSize());  // forced the first time
  EXPECT_FALSE(window.UpdateClientSize());
  EXPECT_EQ(window.preWin.width, 120);
  EXPECT_EQ(window.preWin.height, 80);
  // The eighths are the client size divided by 8: 120 / 8 = 15 and 80 / 8 = 10.
  EXPECT_EQ(window.preWin.eighthWidth, 15);
  EXPECT_EQ(window.preWin.eighthHeight, 10);
  // Before any bitmap is built, the client region is empty or stops short of the bottom-right
  // corner.
  EXPECT_TRUE(window.preWin.clientRegion.IsEmpty() || !window.preWin.clientRegion.Contains({119, 79}));

  window.preWin.roles[0] = 6;  // blue background
  // Building up to level 2 creates a client-sized buffer for every level, each marked stale.
  window.RebuildBitmaps(2);
  for (int i = 0; i < kBitmapLevels; ++i) {
    ASSERT_TRUE(window.preWin.buffers[i]) << i;
    EXPECT_EQ(window.preWin.buffers[i]->width(), 120);
    EXPECT_EQ(window.preWin.bufferValid[i], kLevelStale);
  }
  // The last bitmap made holds the background.
  EXPECT_EQ(window.preWin.buffers[2]->GetPixel(60, 40), Rgb(kernel::Rgb(0, 0, 255)));
  EXPECT_EQ(window.preWin.actualBackground, kernel::Rgb(0, 0, 255));
  // After the rebuild the client region covers the 120 by 80 area: (118, 78) lies inside it and
  // (130, 40), past the width, does not.
  EXPECT_TRUE(window.preWin.clientRegion.Contains({118, 78}));
  EXPECT_FALSE(window.preWin.clientRegion.Contains({130, 40}));

  platform::Bitmap screen(120, 80, platform::kWhite);
  {
    auto dc = screen.CreateDC();
    // A level past the last, 5 here, is still blitted, filling the white target to its corner with
    // the blue background.
    window.BlitBuffer(5, *dc);
  }
  EXPECT_EQ(screen.GetPixel(119, 79), Rgb(kernel::Rgb(0, 0, 255)));

  window.preWin.bufferValid = {kLevelKept, kLevelKept, kLevelKept};
  // A negative level marks nothing, a level past the last marks the last one (index 2), and level
  // 0 marks only itself.
  window.InvalidateBuffer(-1);
  EXPECT_EQ(window.preWin.bufferValid, (std::array<LevelState, 3>{kLevelKept, kLevelKept, kLevelKept}));
  window.InvalidateBuffer(7);
  EXPECT_EQ(window.preWin.bufferValid, (std::array<LevelState, 3>{kLevelKept, kLevelKept, kLevelStale}));
  window.InvalidateBuffer(0);
  EXPECT_EQ(window.preWin.bufferValid, (std::array<LevelState, 3>{kLevelStale, kLevelKept, kLevelStale}));
}

TEST(PreWin, ASmallBackgroundBitmapLeavesTheRestInTheBackgroundColour) {
  TPreWin window(nullptr, "w");
  ShowSized(window, 40, 40);
  window.ReadClientSize();
  // A 10 by 10 red bitmap sits at the top left of a 40 by 40 client; (5, 5) lies inside it and
  // (20, 20) in the rest, which gets the default grey background instead of a stretched bitmap.
  window.preWin.backBitmap.emplace(10, 10, platform::Color{200, 0, 0});
  platform::Bitmap target(40, 40, platform::kBlack);
  {
    auto dc = target.CreateDC();
    window.PaintInto(*dc);
  }
  EXPECT_EQ(target.GetPixel(5, 5), (platform::Color{200, 0, 0}));
  EXPECT_EQ(target.GetPixel(20, 20), Rgb(kernel::Rgb(192, 192, 192)));
  // The background the screen showed is read back where the bitmap lies.
  EXPECT_EQ(window.preWin.actualBackground, kernel::Rgb(192, 192, 192));
}

TEST(PreWin, TrackedSizeChangesMarkTheDocument) {
  TPreWin window(nullptr, "w");
  // With trackSize on, a size change can mark the document modified; the first, forced update at
  // width 90 does not.
  window.preWin.trackSize = 1;
  ShowSized(window, 90, 200);
  window.UpdateClientSize();
  EXPECT_EQ(window.fileMsg.modified, 0);  // narrower than 101
  ShowSized(window, 150, 200);
  // Widening to 150 counts as a change and marks the document.
  EXPECT_TRUE(window.UpdateClientSize());
  EXPECT_EQ(window.fileMsg.modified, 1);
}

TEST(PreWin, AClientAreaDraggedTooLowSpringsBackToForty) {
  TPreWin window(nullptr, "w");
  ShowSized(window, 200, 100);
  window.preWin.bufferValid = {kLevelKept, kLevelKept, kLevelKept};
  window.preWin.bitmapLevel = 1;
  window.SetClientSize(200, 10);
  platform::Application::ProcessPendingEvents();
  // The window is handed the too-low height of 10 and raises it again, keeping the width of 200.
  window.DeliverSize(200, 10);
  platform::Application::ProcessPendingEvents();
  // (The window system may keep a window higher than that anyway.)
  EXPECT_GE(window.ClientHeight(), kMinimumClientHeight);
  EXPECT_LT(window.ClientHeight(), 100);
  EXPECT_EQ(window.ClientWidth(), 200);
  // Only level 1, the current bitmapLevel, is marked stale by the resize.
  EXPECT_EQ(window.preWin.bufferValid, (std::array<LevelState, 3>{kLevelKept, kLevelStale, kLevelKept}));
}

// While the user drags an edge the window manager sizes the window and takes no size the window
// sets: it is told the least client height, so the edge stops there.
TEST(PreWin, TheWindowManagerIsToldTheLeastClientHeight) {
  TPreWin window(nullptr, "w");
  ShowSized(window, 200, 100);
  EXPECT_EQ(platform::MinimumClientHeightShown(window), kMinimumClientHeight);
}

TEST(PreWin, DefaultBitmapNames) {
  struct Case {
    const char* path;
    std::optional<std::string> name;
  };
  // The extension after the last dot of the file name is replaced by "1.bmp" and the folder is
  // kept; a name with no dot, or an empty path, gives no name.
  const Case cases[] = {
      {"tri.kv2", "tri1.bmp"},
      {"/home/me/figs/tri.kv2", "/home/me/figs/tri1.bmp"},
      {"a.b.kv3", "a.b1.bmp"},
      {"noextension", std::nullopt},
      {"/home/me/.config/figure", std::nullopt},  // a dot in a folder is no extension
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TPreWin::DefaultBitmapName(c.path), c.name) << c.path;
}

TEST_F(PreWinTest, OpeningABackgroundBitmap) {
  TPreWin window(nullptr, "w");
  window.Create();
  ScriptedResponder script;
  // A missing file, a file that is no bitmap, then a good one.
  ASSERT_TRUE(kernel::WriteFileAtomically(Path("junk.bmp"), kernel::Bytes{'B', 'M', 1, 2, 3}));
  ASSERT_TRUE(platform::Bitmap(30, 20, platform::Color{0, 128, 0}).WriteBmpFile(Path("good.bmp")));
  // The four commands below use these answers in order: the missing file and its message, the junk
  // file and its message, a cancelled choice, then the good bitmap.
  script.ChooseFile(Path("missing.bmp"))
      .AnswerMessage(platform::IDOK)
      .ChooseFile(Path("junk.bmp"))
      .AnswerMessage(platform::IDOK)
      .ChooseFile(std::nullopt)
      .ChooseFile(Path("good.bmp"));
  window.DispatchCommand(kCmdOpenBackBitmap);
  window.DispatchCommand(kCmdOpenBackBitmap);
  // Neither failure leaves a bitmap, so the remove command stays disabled.
  EXPECT_FALSE(window.preWin.backBitmap);
  EXPECT_FALSE(window.QueryCommand(kCmdRemoveBackBitmap).enabled);
  window.DispatchCommand(kCmdOpenBackBitmap);  // cancelled
  // The junk file's name is kept after its load failed, and the cancelled choice leaves it
  // unchanged.
  EXPECT_EQ(window.preWin.backBitmapName, Path("junk.bmp"));
  window.DispatchCommand(kCmdOpenBackBitmap);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"could not find", "cannot open file"}));
  // The first file dialog gets the bitmap filter as its caption.
  EXPECT_EQ(script.shown()[0].caption, "Bitmap files|*.bmp");
  ASSERT_TRUE(window.preWin.backBitmap);
  EXPECT_EQ(window.preWin.backWidth, 30);
  EXPECT_EQ(window.preWin.backHeight, 20);
  EXPECT_EQ(window.preWin.backFromFile, 1);
  EXPECT_TRUE(window.QueryCommand(kCmdRemoveBackBitmap).enabled);

  // A bad file later keeps the bitmap there is.
  window.preWin.backBitmapName = Path("missing.bmp");
  // A failed load by name returns 2 and leaves the bitmap already loaded in place.
  EXPECT_EQ(window.LoadBackBitmap(), 2);
  EXPECT_TRUE(window.preWin.backBitmap);

  // Removing clears both the bitmap and the mark that it came from a file.
  window.DispatchCommand(kCmdRemoveBackBitmap);
  EXPECT_FALSE(window.preWin.backBitmap);
  EXPECT_EQ(window.preWin.backFromFile, 0);
}

TEST_F(PreWinTest, PastingABackgroundBitmap) {
  TPreWin window(nullptr, "w");
  window.Create();
  // A 4 by 4 bitmap marked as coming from a file is the starting background.
  window.preWin.backBitmap.emplace(4, 4, platform::kWhite);
  window.preWin.backFromFile = 1;
  ScriptedResponder script;
  // Two messages are expected: one for the text-only clipboard and one for the oversized image.
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);

  // Nothing to paste: the message, and the old background stays.
  platform::CopyTextToClipboard("no picture");
  EXPECT_FALSE(window.QueryCommand(kCmdPasteBackBitmap).enabled);
  // PasteBackBitmap is called directly because the command is disabled while the clipboard holds
  // only text.
  window.PasteBackBitmap();
  ASSERT_TRUE(window.preWin.backBitmap);
  EXPECT_EQ(window.preWin.backBitmap->width(), 4);
  EXPECT_EQ(window.preWin.backFromFile, 1);

  platform::CopyImageToClipboard(platform::Bitmap(12, 7, platform::Color{1, 2, 3}));
  EXPECT_TRUE(window.QueryCommand(kCmdPasteBackBitmap).enabled);
  window.DispatchCommand(kCmdPasteBackBitmap);
  ASSERT_TRUE(window.preWin.backBitmap);
  EXPECT_EQ(window.preWin.backWidth, 12);
  EXPECT_EQ(window.preWin.backHeight, 7);
  // A pasted bitmap is not marked as from a file, which the next test shows makes it a candidate
  // for saving.
  EXPECT_EQ(window.preWin.backFromFile, 0);

  // Wider than the screen: a warning, and the bitmap stays in use.
  const int wide = platform::FrameWindow::ScreenRect().width + 1;
  platform::CopyImageToClipboard(platform::Bitmap(wide, 2, platform::Color{1, 2, 3}));
  window.DispatchCommand(kCmdPasteBackBitmap);
  EXPECT_EQ(window.preWin.backWidth, wide);
  EXPECT_EQ(script.Messages(), (std::vector<std::string>{"no graphics on clipboard", "too large"}));
}

TEST_F(PreWinTest, APastedBitmapIsOfferedForSavingBesideTheFigure) {
  // SavingWindow writes a one-byte figure, so Save can succeed without real content.
  SavingWindow window(nullptr, "w");
  window.Create();
  window.fileMsg.fileName = Path("tri.kv2");
  window.fileMsg.named = 1;
  window.preWin.backBitmap.emplace(6, 5, platform::Color{9, 8, 7});
  window.preWin.backFromFile = 0;
  ScriptedResponder script;
  std::string question;
  // The two YNMBOX handlers are used in order by the two saves, the first answering no and the
  // second yes; item 231 holds the question text.
  script.OnDialog("YNMBOX", [&question](platform::Dialog& d) {
    question = d.GetItemText(231);
    d.PressButton(89);  // no
  });
  script.OnDialog("YNMBOX", [&question](platform::Dialog& d) {
    question = d.GetItemText(231);
    d.PressButton(88);  // yes
  });
  window.fileMsg.hideExtension = 1;
  EXPECT_TRUE(window.Save());
  EXPECT_TRUE(std::filesystem::exists(Path("tri.kv2")));
  // With hideExtension set, the question names the bitmap without ".bmp"; answering no writes no
  // file.
  EXPECT_EQ(question, "save bitmap as tri1?");
  EXPECT_FALSE(std::filesystem::exists(Path("tri1.bmp")));
  window.fileMsg.hideExtension = 0;
  EXPECT_TRUE(window.Save());
  EXPECT_EQ(question, "save bitmap as tri1.bmp?");
  EXPECT_TRUE(script.Finished());
  // Answering yes writes the bitmap beside the figure and records its path as the background's
  // name.
  EXPECT_EQ(window.preWin.backBitmapName, Path("tri1.bmp"));
  const std::optional<platform::Bitmap> saved = platform::Bitmap::ReadBmpFile(Path("tri1.bmp"));
  ASSERT_TRUE(saved);
  // The saved copy keeps the pasted colour at its bottom-right pixel (5, 4).
  EXPECT_EQ(saved->GetPixel(5, 4), (platform::Color{9, 8, 7}));

  // Never for a bitmap from a file, nor for a figure file without a dot, nor after a failed save.
  window.preWin.backFromFile = 1;
  window.OfferToSaveBackBitmap();
  window.preWin.backFromFile = 0;
  window.fileMsg.fileName = Path("figure");
  window.OfferToSaveBackBitmap();
  // Neither offer above showed a dialog: only the two questions from the saves are counted.
  EXPECT_EQ(script.shown().size(), 2u);
  window.fileMsg.fileName = Path("tri.kv2");
  // With WriteData reporting failure, the save shows "cannot save file" and, since Unexpected
  // stays empty, asks no bitmap question.
  window.writes = false;
  script.AnswerMessage(platform::IDOK);
  EXPECT_FALSE(window.Save());
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot save file"});
  EXPECT_TRUE(script.Unexpected().empty());
}
