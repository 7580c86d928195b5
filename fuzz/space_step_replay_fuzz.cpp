// The replay of hostile steps in space, as a figure file's history holds them, on the unit cube of
// a window in space that keeps two attached pieces. Input: byte 0 picks the display mode (its value
// modulo 5), then 278-byte step records follow the cube's own steps. The replay and a paint must
// end, and end soundly, whatever the steps.
#include <cstddef>
#include <deque>
#include <cstdint>

#include "fuzz/support/fuzz_support.h"
#include "fuzz/support/fuzz_windows.h"
#include "fuzz/support/window_files.h"
#include "kernel/byte_io.h"
#include "kernel/construction_record.h"
#include "platform/scripted_responder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const kernel::Bytes input = kvfuzz::ToBytes(data, size);
  kernel::ByteReader in(input);
  const auto mode = static_cast<std::uint16_t>(in.U8() % 5);
  solidview::TGeom3Win& w = kvfuzz::SpaceWindow();
  kvfuzz::DeliverPendingEvents();
  platform::ScriptedResponder script;
  kvfuzz::ResetSpaceFigure(w);
  std::deque<kernel::ConstructionRecord> steps;
  while (const auto record = kernel::ReadConstructionRecord(in)) steps.push_back(*record);
  w.history().ReplaceSteps(std::move(steps));
  w.display.displayMode = mode;
  w.ReplayConstruction(true);
  w.Update(true);
  kvfuzz::PaintNow(w);
  return 0;
}
