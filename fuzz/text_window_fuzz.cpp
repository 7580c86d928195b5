// File > Open in the text windows that offer it: byte 0 picks the plain text window (even; the help
// and scratch windows of every figure window are such) or the paged window of a figure's history
// (odd), the rest is the file. The window takes the file's text up to its first NUL with CR LF line
// ends, cut at the text limit, and shows it (a character above 127 may come back from the screen as
// the program's own byte for the character shown); saved without an edit it writes that text and a
// NUL, and that file, opened again and saved, gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// Whether two texts are the same but for characters above 127: the screen gives back the program's
// own byte for a character that two bytes stand for (a degree sign, say).
bool SameAsShown(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<std::uint8_t>(a[i]);
    const auto y = static_cast<std::uint8_t>(b[i]);
    if (x != y && (x < 0x80 || y < 0x80)) return false;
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
  kvfuzz::Require(SameAsShown(w.editor().Text(), w.ShownText()), "the window shows another text than it holds");
  const kernel::Bytes first = kvfuzz::SavedBytes(w, "again.txt");
  kvfuzz::Require(!first.empty() && first.back() == 0 &&
                      SameAsShown(std::string_view(reinterpret_cast<const char*>(first.data()), first.size() - 1), text),
                  "the text saved without an edit is not the text read");
  kvfuzz::Require(OpenWithCommand(w, kvfuzz::ScratchPath("again.txt")), "a saved text file is refused");
  kvfuzz::Require(kvfuzz::SavedBytes(w, "again.txt") == first, "a text opened and saved again gives other bytes");
  return 0;
}
