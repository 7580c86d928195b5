// The replay of hostile steps on the ball, as a figure file's history holds them, after the steps
// of a ball holding four points, a segment, a great circle and a small circle. Input: 278-byte step
// records. The replay and a paint must end, and end soundly, whatever the steps.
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
  const kernel::Bytes input = kvfuzz::ToBytes(data, size);
  sphere::TGeomSWin& w = kvfuzz::BallWindow();
  kvfuzz::DeliverPendingEvents();
  kvfuzz::Require(kvfuzz::OpenBase(w, kvfuzz::BallBaseFile()), "the base figure does not open");
  platform::ScriptedResponder script;
  kernel::ByteReader in(input);
  std::deque<kernel::ConstructionRecord> steps;
  while (const auto record = kernel::ReadConstructionRecord(in)) steps.push_back(*record);
  w.history().ReplaceSteps(std::move(steps));
  w.ReplayConstruction(true);
  kvfuzz::PaintNow(w);
  return 0;
}
