// The owners of the fills of a figure read from a file: the file keeps the fills a transformation
// added for the images of filled shapes among the user's own, so they are found again as the
// copies its command makes.
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kernel/byte_io.h"
#include "kernel/fill_trace_records.h"
#include "plane/geom11_win.h"

namespace plane {

namespace {

// A fill as bytes, but its sequence word, and its texts: two fills alike in these are copies.
std::string FillKey(const kernel::FillRecord& fill) {
  kernel::ByteWriter out;
  kernel::WriteFillRecord(out, fill);
  const kernel::Bytes& bytes = out.bytes();
  std::string key(bytes.begin() + 2, bytes.end());
  for (const std::string& text : fill.texts) key += '\0' + text;
  return key;
}

}  // namespace

void TGeom11Win::FindFillOwners() {
  history().GiveStepsIds();
  if (fills.empty()) return;
  // The fills without an owner, by key, in list order.
  std::unordered_map<std::string, std::vector<std::size_t>> unowned;
  for (std::size_t f = 0; f < fills.size(); ++f) {
    fills[f].owner = 0;
    unowned[FillKey(fills[f])].push_back(f);
  }
  std::vector<int>& image = transformImages.image_of;
  image.clear();
  // The copies of a step stand after those of the steps before it.
  std::size_t first = 0;
  PrepareStepEngine();
  stepEngine.ReplayConstruction(true, [&](const kernel::ConstructionRecord& step, const std::string&) {
    if (image.empty()) return;
    if (CopiesFills(step.kind)) {
      // The copies of the fills as the step's command made them, each after its source and after
      // the copy before it; a fill the step owns is no source.
      std::size_t after = first;
      for (std::size_t g = 0; g < fills.size(); ++g) {
        if (fills[g].owner == step.id) continue;
        const std::optional<kernel::FillRecord> copy = ImageFill(fills[g], image);
        if (!copy) continue;
        const auto match = unowned.find(FillKey(*copy));
        if (match == unowned.end()) continue;
        std::vector<std::size_t>& candidates = match->second;
        const auto found = std::find_if(candidates.begin(), candidates.end(),
                                        [&](std::size_t f) { return f > g && f >= after; });
        if (found == candidates.end()) continue;
        fills[*found].owner = step.id;
        after = *found + 1;
        candidates.erase(found);
      }
      first = after;
    }
    image.clear();
  });
}

}  // namespace plane
