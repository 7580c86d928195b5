#include "view/export_sequence.h"

#include <optional>

#include "kernel/file_names.h"
#include "platform/file_dialogs.h"
#include "platform/key_poll.h"
#include "platform/modal_loop.h"
#include "resources/resource_library.h"
#include "shell/file_dialog_start.h"
#include "shell/message_numbers.h"
#include "view/qel_wing.h"

namespace view {

namespace {

constexpr int kUntitledExportString = 29;  // "noname", what an export kind starts with

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The running state names the export for as long as it lives.
class RunningExport {
 public:
  RunningExport(ExportSettings& exports, ExportKind kind) : exports_(exports) { exports_.running = kind; }
  ~RunningExport() { exports_.running = ExportKind::None; }
  RunningExport(const RunningExport&) = delete;
  RunningExport& operator=(const RunningExport&) = delete;

 private:
  ExportSettings& exports_;
};

// Writes one frame file; false when the user refused to overwrite it or it could not be written
// whole (an old file of that name then stays as it was).
bool WriteFrame(TQELWing& window, ExportFormat& format, const ExportRun& run, int frame) {
  const std::string name = FrameFileName(run.basePath, frame, run.frames, format.Extension());
  if (!window.ConfirmOverwrite(name)) return false;
  FileOutput output(name);
  if (!output.IsOpen()) return false;
  std::unique_ptr<ExportPainter> painter = format.MakePainter(window, run, frame, output);
  if (!painter) return false;
  painter->BeginPicture();
  bool drawn = false;
  {
    RunningExport running(window.exports, format.Kind());
    const ExportFrame at{format.Kind(), frame, run.frames};
    window.PrepareExportFrame(at);
    drawn = window.ExportPicture(*painter, at);
  }
  painter->EndPicture();
  painter.reset();
  return drawn && output.Commit();
}

// The caption status "press Q to quit".
constexpr int kQuitStatus = 1;

// Whether a key press waiting for the window asks to stop: Q or one of its accelerator keys.
bool QuitPressed(TQELWing& window) {
  while (const std::optional<platform::PolledKey> key = platform::TakePendingKey(&window)) {
    if (key->accelerator || key->key.key == 'Q') return true;
  }
  return false;
}

// The name chosen for the figure's last export of this kind while the figure keeps the name it had
// then; otherwise the figure's own name (without its extension) in the folder its dialogs start in:
// beside its file, or for an unnamed figure where the last file was written, else at home.
std::string ProposedExportBase(const TQELWing& window, ExportKind kind) {
  const std::string untitled = resources::LoadString(kUntitledExportString);
  const int k = KindIndex(kind);
  const std::string& remembered = window.exports.basePaths[k];
  const std::string& figure = window.fileMsg.fileName;
  if (!remembered.empty() && remembered != untitled && window.exports.baseFigures[k] == figure) return remembered;
  std::string name = kernel::FileNamePart(figure, true);
  if (name.empty()) name = untitled;
  return shell::FileDialogFolder(figure, window.fileMsg.named != 0) + "/" + name;
}

}  // namespace

std::optional<std::string> ExportBaseName(std::string_view chosen, std::string_view extension) {
  const std::size_t tail = extension.size() + 1;
  const std::string name = kernel::FileNamePart(chosen, false);
  if (name.size() <= tail) return std::nullopt;
  const std::string_view end = chosen.substr(chosen.size() - tail);
  if (end[0] != '.') return std::nullopt;
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (Lower(end[i + 1]) != Lower(extension[i])) return std::nullopt;
  return std::string(chosen.substr(0, chosen.size() - tail));
}

bool RunExport(TQELWing& window, ExportFormat& format) {
  const ExportKind kind = format.Kind();
  std::string& remembered = window.exports.basePaths[KindIndex(kind)];
  const std::string extension = format.Extension();
  if (!window.ExportAvailable(kind)) return false;

  platform::FileDialogRequest request;
  request.filters = format.Filters();
  request.initialPath = ProposedExportBase(window, kind) + "." + extension;
  request.defaultExtension = extension;
  const std::optional<std::string> chosen = platform::GetSaveFileName(&window, request);
  if (!chosen) return false;
  const std::optional<std::string> base = ExportBaseName(*chosen, extension);
  remembered = base ? *base : *chosen;
  window.exports.baseFigures[KindIndex(kind)] = window.fileMsg.fileName;
  if (!base) return false;
  window.ExportFileChosen(kind);

  ExportRun run{*base, 1};
  if (!format.AskOptions(window, run)) return false;
  if (run.frames < 1) run.frames = 1;
  if (!window.PrepareExport(kind)) return false;

  // An animation shows "press Q to quit" and stops after the frame during which Q (or an
  // accelerator key) was pressed; the frames written stay, without a list.
  const bool animated = run.frames > 1;
  if (animated) window.CaptionStatus(kQuitStatus);
  bool written = true;
  bool stopped = false;
  {
    // The window holds the keyboard and the mouse while the frames are written: only Q acts.
    std::optional<platform::KeyboardAndMouseHeld> held;
    if (animated) held.emplace(window);
    for (int frame = 0; frame < run.frames && written && !stopped; ++frame) {
      written = WriteFrame(window, format, run, frame);
      if (animated && frame + 1 < run.frames) stopped = QuitPressed(window);
    }
  }
  window.FinishExport(kind);
  if (written && !stopped && animated && format.List() != AnimationList::None &&
      !WriteAnimationList(run.basePath, run.frames, format.List()))
    window.Msg(shell::kCannotSaveFile, AnimationListPath(run.basePath, format.List()));

  window.UpdateCaption(false);
  if (!written) {
    window.Msg(shell::kCannotSaveFile);
    return false;
  }
  shell::RememberWrittenFile(run.basePath);
  std::string shown = run.basePath;
  window.ShowSavedMessage(format.SavedStringId(), shown);
  return true;
}

}  // namespace view
