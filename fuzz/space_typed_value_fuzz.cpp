// A number typed into a field of a dialog of the window in space, the rest of the input (as long
// as a field takes), into the dialog byte 0 picks: dilate, translate, move along a plane's normal,
// the normal of a plane, rotate, a prism, an antiprism, a polar polyhedron, a circle of latitude, a
// point at a latitude and longitude, a point from coordinates. Each runs over the unit cube. A
// value the step takes leaves a figure that paints, saves, and opened again saves the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/windows/dialog_actions.h"
#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "kernel/construction_record.h"
#include "platform/scripted_responder.h"

namespace {

constexpr int kDialogs = 11;

int TypeInto(solidview::TGeom3Win& w, int dialog, std::string text) {
  std::string a = "A", b = "B", sides = "5", one = "1", levels = "3", sectors = "6";
  switch (dialog) {
    case 0: return w.DilateStep("ABCD", "A", text);
    case 1: return w.TranslateStep3(text, "AB", "ABCD");
    case 2: return w.NormalTranslateStep("ABC", text, "ABCD");
    case 3: return w.PlaneNormalStep("ABC", text, 1);
    case 4: return w.RotateStep("ABCD", text, "AB", 1);
    case 5: return w.DoPrismPyramid(sides, text, one, 0, 0);
    case 6: return w.DoAntiprism(sides, one, text);
    case 7: return w.DoPolarPolyhedron(levels, sectors, text, 0);
    case 8: return w.DoLatitude(a, b, text);
    case 9: {
      engine::DialogTexts texts{"A", "B", "C", text, "30"};
      return w.DoPointAtLatLong(texts);
    }
    default: {
      engine::DialogTexts texts{"0.5", text, "0.25", "", ""};
      return w.DoPointFromCoordinates3D(texts, 2);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t length = std::min(size - 1, kernel::kConstructionTextFieldChars);
  const std::string text(reinterpret_cast<const char*>(data + 1), length);
  solidview::TGeom3Win& w = kvfuzz::SpaceWindow();
  kvfuzz::DeliverPendingEvents();
  kvfuzz::ResetSpaceFigure(w);
  w.ReplayConstruction(true);
  int code = 0;
  {
    platform::ScriptedResponder script;  // a question or message is answered as cancelled
    code = TypeInto(w, data[0] % kDialogs, text);
  }
  if (code != 0) return 0;
  kvfuzz::PaintNow(w);
  const kernel::Bytes first = kvfuzz::SavedBytes(w, "typed.kv3");
  kvfuzz::Require(!first.empty(), "a figure with a typed value does not save");
  w.fileMsg.fileName = kvfuzz::ScratchPath("typed.kv3");
  {
    platform::ScriptedResponder script;
    kvfuzz::Require(w.LoadFile() == 0, "a saved figure does not open again");
  }
  kvfuzz::PaintNow(w);
  kvfuzz::Require(kvfuzz::SavedBytes(w, "typed.kv3") == first, "a figure opened and saved again gives other bytes");
  return 0;
}
