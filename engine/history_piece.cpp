/*
 * Writes and reads a figure file's history piece: a 16-bit count, then each step's record. The
 * reader checks each step's operands and revision as it goes, stops at the first fault with its
 * code, and numbers the steps only once all are read.
 */
#include "engine/history_piece.h"

#include "engine/figure_tables.h"
#include "shell/message_numbers.h"

namespace engine {

void WriteHistory(kernel::ByteWriter& writer, const std::deque<kernel::ConstructionRecord>& steps) {
  writer.I16(static_cast<std::int16_t>(steps.size()));
  for (const kernel::ConstructionRecord& step : steps) kernel::WriteConstructionRecord(writer, step);
}

int ReadHistory(kernel::ByteReader& reader, std::deque<kernel::ConstructionRecord>& steps, std::uint16_t fileRevision,
                StepLayouts layouts) {
  // A file from a later program is refused before any byte of the piece is read.
  if (PastProgramRevision(fileRevision)) return shell::kIncompatibleVersions;
  const std::int16_t count = reader.I16();
  if (!reader.ok()) return kMsgInconsistentData;
  for (int k = 0; k < count; ++k) {
    std::optional<kernel::ConstructionRecord> step = kernel::ReadConstructionRecord(reader);
    if (!step) return kMsgInconsistentData;
    const int fits = CheckStepOperands(*step, layouts);
    if (fits != 0) return fits;
    // The step's link is never taken from the file.
    step->next = nullptr;
    // An unrevised file makes every step unrevised; otherwise a step may not pass this program's
    // revision or its own file's.
    if (fileRevision == kNoFileRevision) {
      step->revision = kernel::kUnrevisedStep;
    } else if (step->revision > kernel::kCurrentStepRevision) {
      return shell::kIncompatibleVersions;
    } else if (step->revision > fileRevision) {
      return kMsgInconsistentData;
    }
    steps.push_back(std::move(*step));
  }
  RenumberHistory(steps);
  return 0;
}

int HistoryReadResult(int code) {
  // For example, 1 or 6 both become 11.
  return code == 0 || code == shell::kIncompatibleVersions ? code : shell::kCannotOpenFile;
}

void RenumberHistory(std::deque<kernel::ConstructionRecord>& steps) {
  std::int16_t n = 0;
  for (kernel::ConstructionRecord& step : steps) step.sequence = n++;
}

}  // namespace engine
