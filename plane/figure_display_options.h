#pragma once
// The display settings a 2-D figure file keeps beside its figure (files of
// kernel::kRevisionFileKeepsDisplayOptions on), so that a figure opens as its user left it:
//
//   flag byte 0    show units (Other > Measurements > Show units), 1 when on
//   flag byte 9    negative angles (Other > Measurements > Negative angles), 1 when on
//   flag byte 14   opaque labels, 1 when on
//   flag byte 23   1 when counterclockwise angles (Other > Measurements > CCL angles) are off
//   flag byte 28   1 when solid arrowheads (Other > Solid arrowheads) are off
//   display word 0 the dot mode (Ctrl+D), -1 to 4 as a signed word
//   display word 1 the bullet size (Edit > Labels > Bullet size) in pixels
//
// Show units, negative and counterclockwise angles take the places the spherical figure file
// keeps them in. A file of an earlier revision holds other bytes there (or nothing a program
// wrote): it leaves the window's settings as they are.

#include <cstdint>

#include "plane/plane_figure_file.h"
#include "plane/plane_settings.h"

namespace plane {

// The largest bullet size a file keeps: a larger one is kept as this.
inline constexpr int kLargestStoredBullet = 0x7FFF;

struct FigureDisplayOptions {
  bool solidArrowheads = false;
  bool showUnits = false;
  bool negativeAngles = true;
  bool counterclockwiseAngles = false;
  bool opaqueLabels = true;
  int dotMode = 0;
  int bulletSize = 3;

  friend bool operator==(const FigureDisplayOptions&, const FigureDisplayOptions&) = default;
};

// Writes the options into their places of the file.
void StoreDisplayOptions(const FigureDisplayOptions& options, PlaneFigureFile& file);

// The options of a file that keeps them, over `options`; false, with `options` as they were, for a
// file of an earlier revision. A dot mode outside -1 to 4 or a bullet size below 1 is no setting:
// that one stays as it was.
bool ReadDisplayOptions(const PlaneFigureFile& file, FigureDisplayOptions& options);

}  // namespace plane
