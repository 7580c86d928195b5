#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/launcher_frame.h"
#include "app/startup_file.h"
#include "engine/windows/geom_win.h"
#include "kernel/file_bytes.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "shell/file_msg_win.h"
#include "support/isolated_folders.h"

namespace {

// The launcher, keeping the last window it opened.
class KeepingFrame : public app::TGeomFrame {
 public:
  KeepingFrame() : TGeomFrame(nullptr, "Kavrine") {}
  view::TQELWin* OpenWindow(app::WindowKind kind, std::string_view fileName) override {
    last = TGeomFrame::OpenWindow(kind, fileName);
    return last;
  }
  view::TQELWin* last = nullptr;
};

class FigureReopen : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
    app::StartupFileName().clear();
    frame_ = std::make_unique<KeepingFrame>();
    frame_->Create();
    frame_->Show();
  }
  void TearDown() override {
    frame_->Destroy();
    frame_.reset();
    platform::Application::ProcessPendingEvents();
    IsolatedFolders::TearDown();
  }

  static void SaveAs(view::TQELWin& window, const std::string& path) {
    platform::ScriptedResponder script;
    script.ChooseFile(path);
    ASSERT_TRUE(window.DispatchCommand(shell::kCmdFileSaveAs));
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(script.Unexpected().empty());
  }

  std::unique_ptr<KeepingFrame> frame_;
};

struct Seen {
  platform::WindowRect placement;
  int clientWidth = 0, clientHeight = 0;
  std::vector<std::pair<kernel::Real, kernel::Real>> texts;
  // Where the first measurement stands in the client area.
  platform::PointI firstPixel;
  // The whole picture, as the window paints it, and the view it shows.
  platform::Bitmap picture;
  view::ViewMapping mapping;
};

// The pixels in which two pictures differ (all of them when their sizes do).
int DifferingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differing += a.GetPixel(x, y) != b.GetPixel(x, y);
  return differing;
}

Seen Look(engine::TGeomWin& w) {
  platform::Application::ProcessPendingEvents();
  w.UpdateNow();
  Seen seen{
      w.Placement(), w.ClientWidth(), w.ClientHeight(), {}, {}, {w.ClientWidth(), w.ClientHeight()}, {}};
  w.wing.pictureValid = 0;
  w.PaintInto(*seen.picture.CreateDC());
  seen.mapping = w.mapping;
  for (const view::TextItem& item : w.textItems.measurements) seen.texts.emplace_back(item.x, item.y);
  view::TextItem first = w.textItems.measurements.front();
  w.TextToAbsolute(first);
  w.WorldToPixel({first.x, first.y}, seen.firstPixel);
  return seen;
}

}  // namespace

// A figure saved from a window of a size a new window does not have, then opened by the launcher
// into a new window (as the command line, a hand-off or a cold start do), comes back at its size
// with its measurements where they stood, and saves to the same bytes.
TEST_F(FigureReopen, ANewWindowTakesTheStoredSizeAndKeepsTheMeasurementsInPlace) {
  const struct {
    app::WindowKind kind;
    const char* name;
  } kinds[] = {{app::WindowKind::Plane, "plane.kv2"},
               {app::WindowKind::Spherical, "ball.kvs"},
               {app::WindowKind::Solid, "space.kv3"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string path = (folder_ / k.name).string();
    auto* w = dynamic_cast<engine::TGeomWin*>(frame_->OpenWindow(k.kind, ""));
    ASSERT_NE(w, nullptr);
    w->MoveTo({40, 60, 530, 410});
    platform::Application::ProcessPendingEvents();
    // File > Save As is offered for a figure with a history: the plane gets a triangle (Ctrl+T).
    if (k.kind == app::WindowKind::Plane) {
      ASSERT_TRUE(w->DispatchCommand(712));
    }
    w->AddTextItem("2+3", -1, true);
    w->AddTextItem("7", -1, true);
    // Drawn once, as the user sees them before saving (drawing measures the texts' boxes).
    w->wing.pictureValid = 0;
    w->Invalidate(true);
    const Seen saved = Look(*w);
    SaveAs(*w, path);
    const std::optional<kernel::Bytes> bytes = kernel::ReadFileBytes(path);
    ASSERT_TRUE(bytes);
    w->Destroy();
    platform::Application::ProcessPendingEvents();

    auto* again = dynamic_cast<engine::TGeomWin*>(frame_->OpenWindow(k.kind, path));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->fileMsg.fileName, path);
    const Seen opened = Look(*again);
    EXPECT_EQ(opened.placement.width, saved.placement.width);
    EXPECT_EQ(opened.placement.height, saved.placement.height);
    EXPECT_EQ(opened.clientWidth, saved.clientWidth);
    EXPECT_EQ(opened.clientHeight, saved.clientHeight);
    EXPECT_EQ(opened.texts, saved.texts);
    EXPECT_EQ(opened.firstPixel, saved.firstPixel);
    EXPECT_GE(opened.firstPixel.y, 0);
    // The view is the one written: the picture is the same to the pixel.
    EXPECT_EQ(opened.mapping.centre.x, saved.mapping.centre.x);
    EXPECT_EQ(opened.mapping.centre.y, saved.mapping.centre.y);
    EXPECT_EQ(opened.mapping.halfWidth, saved.mapping.halfWidth);
    EXPECT_EQ(DifferingPixels(opened.picture, saved.picture), 0);

    // Saved again, the file is the same.
    std::filesystem::remove(path);
    SaveAs(*again, path);
    EXPECT_EQ(kernel::ReadFileBytes(path), bytes);
    again->Destroy();
    platform::Application::ProcessPendingEvents();
  }
}
