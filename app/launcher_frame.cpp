/*
 * Runs the program's main frame. SetupWindow restores the stored placement and options, creates
 * the hidden service window and the tips box, and starts a zero-delay timer whose single tick runs
 * AfterFirstShow. Menu commands, files handed over by a second start and dropped files all end in
 * OpenWindow; the last two go through OpenByExtension, which picks the kind by the file's
 * extension. OpenWindow fills each new window from the kind table and the current options before
 * creating it. OnDestroy writes the settings back and releases the listener, tips and service
 * window before the base class tears down.
 */
#include "app/launcher_frame.h"

#include <cstdio>
#include <cstdlib>

#include "app/about_dlg.h"
#include "shell/child_windows.h"
#include "app/launcher_tips.h"
#include "app/launcher_windows.h"
#include "shell/file_msg_win.h"
#include "shell/message_numbers.h"
#include "app/startup_file.h"
#include "kernel/file_bytes.h"
#include "kernel/file_names.h"
#include "kernel/random.h"
#include "platform/instance_channel.h"
#include "resources/resource_library.h"
#include "platform/settings_folder.h"
#include "platform/window_state.h"
#include "view/qel_win.h"

namespace app {

namespace {

constexpr int kFirstShowTimer = 1;
constexpr int kUntitledString = 29;
constexpr const char* kTipsFile = "kv.tip";

void TraceOpened(const WindowKindInfo& info, std::string_view title, std::string_view file) {
  const char* trace = std::getenv("KV_TRACE_WINDOWS");
  if (!trace || !*trace) return;
  // The string_views need not end in a null, so each is printed with an explicit length through
  // %.*s; the flush makes each line visible as soon as the window opens.
  std::fprintf(stderr, "kavrine: opened %.*s window \"%.*s\" file \"%.*s\"\n", static_cast<int>(info.name.size()),
               info.name.data(), static_cast<int>(title.size()), title.data(), static_cast<int>(file.size()),
               file.data());
  std::fflush(stderr);
}

}  // namespace

TGeomFrame::TGeomFrame(platform::FrameWindow* parent, std::string_view title) : FrameWindow(parent, title) {
  SetBackgroundColor(64, 128, 128);
  // A random first position; SetupWindow replaces it with the stored placement when the settings
  // file can be read.
  const std::int32_t y = 20 + kernel::Rand31() % 40;
  const std::int32_t x = 100 + kernel::Rand31() % 200;
  kernel::SetWinRect(data.settings.placement, x, y, 200, 120, 0);
  data.winDirPath = platform::SettingsFolder();
}

TGeomFrame::~TGeomFrame() = default;

std::string TGeomFrame::SettingsPath() const { return data.winDirPath + kLauncherSettingsFile; }

void TGeomFrame::SetupWindow() {
  FrameWindow::SetupWindow();
  SetMenu("GEOMMENU");
  // From now on a second start of the program hands its file over to this one.
  listener_ = std::make_unique<platform::InstanceListener>([this](const std::string& name) { ReceiveHandOff(name); });
  SetAccelerators("GEOMMENU");
  SetIcon(resources::LoadString(shell::kProgramIconString, shell::kIconNameChars));

  // Stays 0 unless the stored placement says the window was zoomed; AfterFirstShow acts on it
  // once.
  data.startMaximized = 0;
  if (const std::optional<LauncherSettings> stored = ReadLauncherSettings(SettingsPath())) {
    data.settings = *stored;
    data.startMaximized = stored->placement.zoomed;
  }
  const platform::WindowRect screen = ScreenRect();
  // The stored rectangle is kept within the current screen size before the frame is moved there.
  KeepOnScreen(data.settings.placement, screen.width, screen.height);
  const kernel::WinPlacement& p = data.settings.placement;
  MoveTo({p.x, p.y, p.width, p.height});
  RefreshCheckMarks();
  AcceptDroppedFiles(true);

  serviceWindow_ = std::make_unique<view::TQELWin>(nullptr, "name.ext");
  serviceWindow_->fileMsg.version = kLaunchedWindowVersion;
  serviceWindow_->Create();
  serviceWindow_->Hide();

  // The tips box sits relative to the frame: a frame at 120,40 puts it at 170,120.
  data.tipsPosition = {p.x + 50, p.y + 80};
  tips_ = CreateLauncherTips(this, &data.tipsPosition, data.winDirPath + kTipsFile);

  // A zero delay defers AfterFirstShow until the message loop runs, after the frame is on screen.
  SetTimer(kFirstShowTimer, 0);
}

void TGeomFrame::OnTimer(int id) {
  if (id != kFirstShowTimer) return;
  // Killed at once so AfterFirstShow runs only once.
  KillTimer(kFirstShowTimer);
  AfterFirstShow();
}

void TGeomFrame::AfterFirstShow() {
  if (data.startMaximized) {
    data.startMaximized = 0;
    ShowMaximized();
  }
  if (!StartupFileName().empty()) {
    // The name is moved out and the stored one cleared, so the command-line file is opened only
    // once.
    const std::string name = std::move(StartupFileName());
    StartupFileName().clear();
    OpenByExtension(name);
  }
  // The tips show only on this first call and only if the box was not closed.
  if (data.firstPaint && tips_ && !tips_->closed) tips_->Show();
  data.firstPaint = 0;
}

void TGeomFrame::RefreshCheckMarks() {
  menu().Check(kCmdUseDefaults, data.settings.useDefaults != 0);
  menu().Check(kCmdOpenLast, data.settings.openLast != 0);
  MenuChanged();
}

bool TGeomFrame::OnCommand(int id) {
  // Kind commands come from the kind table and are tried before the fixed commands.
  if (const std::optional<WindowKind> kind = KindForCommand(id)) {
    OpenWindow(*kind, {});
    return true;
  }
  LauncherSettings& s = data.settings;
  switch (id) {
    case kCmdOpenLast:
      // Open last and Use defaults exclude each other: turning either on clears the other.
      s.openLast = s.openLast ? 0 : 1;
      if (s.useDefaults) s.useDefaults = 0;
      RefreshCheckMarks();
      return true;
    case kCmdUseDefaults:
      s.useDefaults = s.useDefaults ? 0 : 1;
      if (s.openLast) s.openLast = 0;
      RefreshCheckMarks();
      return true;
    case kCmdExit:
      Close();
      return true;
    case kCmdHelp:
      serviceWindow_->ShowHelp("PROGHELP", "");
      return true;
    case kCmdTips:
      tips_->Show();
      tips_->closed = 0;
      tips_->NextTip();
      return true;
    case kCmdAbout:
      About(*serviceWindow_);
      return true;
    default:
      return FrameWindow::OnCommand(id);
  }
}

view::TQELWin* TGeomFrame::OpenWindow(WindowKind kind, std::string_view fileName) {
  const WindowKindInfo& info = InfoOf(kind);
  // A free slot is checked first, but it is marked used only after ConstructWindow succeeds.
  const int slot = shell::FindFreeSlot();
  if (slot < 0) {
    serviceWindow_->Msg(shell::kNoMoreRoom);
    return nullptr;
  }
  // Only kinds with an untitled extension advance the counter; the others reuse the current number
  // in their title.
  if (!info.untitledExtension.empty()) ++data.untitledCounter;
  std::string title = resources::LoadString(kUntitledString, 50) + std::to_string(data.untitledCounter);
  title += info.untitledExtension;

  view::TQELWin* window = ConstructWindow(kind, this, title);
  if (!window) return nullptr;
  shell::ChildWindows()[slot] = 1;
  window->slotIndex = slot;
  window->fileMsg.version = kLaunchedWindowVersion;
  // WindowDefault leaves the window's own notebook setting alone.
  if (info.notebook != NotebookChoice::WindowDefault) window->notebook = info.notebook == NotebookChoice::Yes ? 1 : 0;
  window->fileMsg.openLast = info.launcherOpenLast ? data.settings.openLast : 0;
  // Stored settings are read only by UnlessDefaults kinds, and only while Use defaults is off.
  window->readSettings =
      info.readSettings == SettingsChoice::UnlessDefaults && !data.settings.useDefaults ? 1 : 0;
  window->fileMsg.startupFileName = info.takesFile ? std::string(fileName) : std::string();
  TraceOpened(info, title, window->fileMsg.startupFileName);
  window->Create();
  // Create sets startupFileFailed when the given file could not be read.
  if (window->qelWin.startupFileFailed) {
    // Opened only to hold a file that could not be read: the window has said so and goes again.
    window->Destroy();
    return nullptr;
  }
  window->Show();
  return window;
}

void TGeomFrame::OpenByExtension(std::string_view name) {
  const std::optional<std::string> extension = LastExtension3(name);
  const std::optional<WindowKind> kind = extension ? KindForExtension(*extension) : std::nullopt;
  // The frame comes to the front even for an unsupported file, so the message shows over it.
  BringToFront();
  if (!kind) {
    serviceWindow_->Msg(shell::kKindNotSupported, kernel::FileNamePartText(name, false));
    return;
  }
  OpenWindow(*kind, name);
}

void TGeomFrame::ReceiveHandOff(const std::string& name) {
  if (IsMinimized()) Restore();
  BringToFront();
  // A name of one character or less only brings the frame forward.
  if (name.size() > 1) OpenByExtension(name);
}

void TGeomFrame::OnFilesDropped(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) OpenByExtension(path);
}

void TGeomFrame::OnDestroy() {
  LauncherSettings stored = data.settings;
  const platform::WindowRect normal = platform::NormalPlacement(*this);
  // The normal rectangle is stored with the maximized flag, so the next start restores that size
  // and then maximizes in AfterFirstShow.
  kernel::SetWinRect(stored.placement, normal.x, normal.y, normal.width, normal.height, IsMaximized() ? 1 : 0);
  WriteLauncherSettings(SettingsPath(), stored);
  // Dropped first so that no hand-off can call ReceiveHandOff while the frame is being destroyed.
  listener_.reset();
  tips_.reset();
  if (serviceWindow_) serviceWindow_->Destroy();
  FrameWindow::OnDestroy();
}

}  // namespace app
