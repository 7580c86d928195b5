// File > Open in the text windows that offer it: byte 0 picks the plain text window (even; the help
// and scratch windows of every figure window are such) or the paged window of a figure's history
// (odd), the rest is the file. The window takes the file's text up to its first NUL with CR LF line
// ends, cut at the text limit, and shows it; saved without an edit it writes that text (a character
// above 127 may become the program's own byte for the character shown) and a NUL, and that file,
// opened again and saved, gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "platform/scripted_responder.h"
#include "shell/page_win.h"

namespace {

// The text windows, children of a plane window as the figure windows make them, shown.
shell::TPreTextWin& TextWindowOf(int number) {
  static shell::TPreTextWin* windows[2] = {nullptr, nullptr};
  shell::TPreTextWin*& w = windows[number];
  if (w == nullptr) {
    plane::TGeom2Win& owner = kvfuzz::PlaneWindowOf(0);
    if (number == 0)
      w = new shell::TTextWin(&owner, "noname.txt", "noname.txt", "scratch", 4);
    else
      w = new shell::TPageWin(&owner, "history", "history.txt", "history", 4);
    w->Create();
    w->Show();
  }
  return *w;
}

// Whether saved is the text and a NUL, but for the characters above 127, which the screen may give
// back as other bytes for the same character.
bool SavedAsRead(const kernel::Bytes& saved, const std::string& text) {
  if (saved.size() != text.size() + 1 || saved.back() != 0) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto read = static_cast<std::uint8_t>(text[i]);
    if (saved[i] != read && (read < 0x80 || saved[i] < 0x80)) return false;
  }
  return true;
}

// Opens the file with File > Open; whether the window took it.
bool OpenWithCommand(shell::TPreTextWin& w, const std::string& path) {
  platform::ScriptedResponder script;
  script.ChooseFile(path);
  w.fileMsg.fileName.clear();
  w.DispatchCommand(shell::kCmdFileOpen);
  return w.fileMsg.fileName == path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  kvfuzz::DeliverPendingEvents();
  shell::TPreTextWin& w = TextWindowOf(data[0] % 2);
  const kernel::Bytes input = kvfuzz::ToBytes(data + 1, size - 1);
  const std::string path = kvfuzz::WriteScratchFile("input.txt", input);
  kvfuzz::Require(OpenWithCommand(w, path), "a text file is refused");
  const std::string raw(input.begin(), input.end());
  const std::string text = shell::TextWindowText(raw.substr(0, raw.find('\0')));
  kvfuzz::Require(w.preText.text == text, "the window holds another text than the file's");
  kvfuzz::Require(w.editor().Text() == std::string(w.ShownText()), "the window shows another text than it holds");
  const kernel::Bytes first = kvfuzz::SavedBytes(w, "again.txt");
  kvfuzz::Require(SavedAsRead(first, text), "the text saved without an edit is not the text read");
  kvfuzz::Require(OpenWithCommand(w, kvfuzz::ScratchPath("again.txt")), "a saved text file is refused");
  kvfuzz::Require(kvfuzz::SavedBytes(w, "again.txt") == first, "a text opened and saved again gives other bytes");
  return 0;
}
