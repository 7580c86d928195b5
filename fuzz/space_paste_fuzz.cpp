// Text pasted as points and faces (Point > Paste coordinates) into the window in space holding the
// unit cube and into the ball holding its sample figure: whatever the text, each figure then
// paints, saves and opens again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "platform/scripted_responder.h"

namespace {

template <class Window>
void PasteInto(Window& w, const std::string& basePath, const std::string& text, const std::string& extension) {
  kvfuzz::DeliverPendingEvents();
  kvfuzz::Require(kvfuzz::OpenBase(w, basePath), "the base figure does not open");
  {
    platform::ScriptedResponder script;
    w.ImportPointsText(text);
  }
  kvfuzz::PaintNow(w);
  const kernel::Bytes first = kvfuzz::SavedBytes(w, "pasted" + extension);
  kvfuzz::Require(!first.empty(), "a figure with pasted text does not save");
  kvfuzz::Require(kvfuzz::OpenBase(w, kvfuzz::ScratchPath("pasted" + extension)), "a figure with pasted text does not open");
  kvfuzz::Require(kvfuzz::SavedBytes(w, "pasted" + extension) == first, "a figure with pasted text saves to other bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = data == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(data), size);
  PasteInto(kvfuzz::SpaceWindow(), kvfuzz::SpaceBaseFile(), text, ".kv3");
  PasteInto(kvfuzz::BallWindow(), kvfuzz::BallBaseFile(), text, ".kvs");
  return 0;
}
