/*
 * Copies FigureDisplayOptions to and from fixed flag bytes and display words of a PlaneFigureFile.
 * Reading takes place only for files whose header revision includes the display-options revision.
 * The dot mode and bullet size are stored as signed words and are checked on reading.
 */
#include "plane/figure_display_options.h"

#include <algorithm>

#include "kernel/construction_record.h"

namespace plane {

namespace {

constexpr int kFlagShowUnits = 0;
constexpr int kFlagNegativeAngles = 9;
constexpr int kFlagOpaqueLabels = 14;
constexpr int kFlagNoCounterclockwiseAngles = 23;
constexpr int kFlagNoSolidArrowheads = 28;
constexpr int kDisplayDotMode = 0;
constexpr int kDisplayBulletSize = 1;

std::uint8_t Byte(bool on) { return on ? 1 : 0; }

}  // namespace

void StoreDisplayOptions(const FigureDisplayOptions& options, PlaneFigureFile& file) {
  auto& f = file.flags;
  f[kFlagShowUnits] = Byte(options.showUnits);
  f[kFlagNegativeAngles] = Byte(options.negativeAngles);
  f[kFlagOpaqueLabels] = Byte(options.opaqueLabels);
  // Stored inverted: a zero byte means counterclockwise angles are on. The arrowhead flag below
  // works the same way.
  f[kFlagNoCounterclockwiseAngles] = Byte(!options.counterclockwiseAngles);
  f[kFlagNoSolidArrowheads] = Byte(!options.solidArrowheads);
  // A dot mode of -1 is written as 0xFFFF and comes back as -1 through the int16 cast on reading.
  file.display[kDisplayDotMode] = static_cast<std::uint16_t>(static_cast<std::int16_t>(options.dotMode));
  // A bullet size of 40000 is stored as 32767, and a negative one as 0.
  file.display[kDisplayBulletSize] = static_cast<std::uint16_t>(std::clamp(options.bulletSize, 0, kLargestStoredBullet));
}

bool ReadDisplayOptions(const PlaneFigureFile& file, FigureDisplayOptions& options) {
  if (!kernel::StepRevisionHas(file.header[kHeaderRevision], kernel::kRevisionFileKeepsDisplayOptions))
    return false;
  const auto& f = file.flags;
  options.showUnits = f[kFlagShowUnits] != 0;
  options.negativeAngles = f[kFlagNegativeAngles] != 0;
  options.opaqueLabels = f[kFlagOpaqueLabels] != 0;
  options.counterclockwiseAngles = f[kFlagNoCounterclockwiseAngles] == 0;
  options.solidArrowheads = f[kFlagNoSolidArrowheads] == 0;
  const int dotMode = static_cast<std::int16_t>(file.display[kDisplayDotMode]);
  if (dotMode >= kLowestDotMode && dotMode <= kHighestDotMode) options.dotMode = dotMode;
  const int bullet = static_cast<std::int16_t>(file.display[kDisplayBulletSize]);
  // A stored 0 (also what a negative size was clamped to) leaves the current bullet size.
  if (bullet >= 1) options.bulletSize = bullet;
  return true;
}

}  // namespace plane
