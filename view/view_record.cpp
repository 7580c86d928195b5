/*
 * Turns the live view (mapping plus axes settings) into a ViewRecord and back, and compares two
 * records. MakeViewRecord and ApplyViewRecord both use the unequal flag to choose what the four
 * extents mean: the view box, or centre and half extents. SameView compares the extents within a
 * tolerance and every other field exactly.
 */
#include "view/view_record.h"

#include <cmath>

#include "view/view_mapping.h"
#include "view/wing_settings.h"

namespace view {

ViewRecord MakeViewRecord(const ViewMapping& mapping, const AxesSettings& axes) {
  ViewRecord r;
  // With unequal scales the box is saved; otherwise centre and half extents. ApplyViewRecord reads
  // the extents by the same rule.
  if (mapping.unequal)
    r.extents = {mapping.box.xmin, mapping.box.xmax, mapping.box.ymin, mapping.box.ymax};
  else
    r.extents = {mapping.centre.x, mapping.centre.y, mapping.halfWidth, mapping.halfHeight};
  r.aspect = mapping.aspect;
  r.scaleNumbers = axes.scaleNumbers;
  r.gridKind = axes.gridKind;
  r.sectorCount = axes.sectorCount;
  r.tickLength = axes.tickLength;
  r.shortTickLength = axes.shortTickLength;
  r.axesKind = axes.axesKind;
  r.labelSuffix = axes.labelSuffix;
  r.unequal = mapping.unequal;
  r.latticeDots = axes.latticeDots;
  r.ticks = axes.ticks;
  r.showAxisNames = axes.showAxisNames;
  r.axesShown = axes.axesShown;
  r.arrows = axes.arrows;
  r.originLetter = axes.originLetter;
  r.xLabelsInAxisPass = axes.xLabelsInAxisPass;
  r.yLabelsInAxisPass = axes.yLabelsInAxisPass;
  r.gridSpacingX = axes.gridSpacingX;
  r.gridSpacingY = axes.gridSpacingY;
  r.xLabelPlaces = axes.xLabelPlaces;
  r.yLabelPlaces = axes.yLabelPlaces;
  r.xLabelFrequency = axes.xLabelFrequency;
  r.yLabelFrequency = axes.yLabelFrequency;
  r.xScalePi = axes.xScalePi;
  r.yScalePi = axes.yScalePi;
  return r;
}

void ApplyViewRecord(const ViewRecord& r, ViewMapping& mapping, AxesSettings& axes) {
  // Set first because it picks how the extents are read. Fields the chosen branch does not write
  // (the centre, or the box) keep their old values.
  mapping.unequal = r.unequal;
  if (mapping.unequal) {
    mapping.box = {r.extents[0], r.extents[1], r.extents[2], r.extents[3]};
  } else {
    mapping.centre = {r.extents[0], r.extents[1]};
    mapping.halfWidth = r.extents[2];
    mapping.halfHeight = r.extents[3];
  }
  mapping.aspect = r.aspect;
  axes.scaleNumbers = r.scaleNumbers;
  axes.gridKind = r.gridKind;
  axes.sectorCount = r.sectorCount;
  axes.tickLength = r.tickLength;
  axes.shortTickLength = r.shortTickLength;
  axes.axesKind = r.axesKind;
  axes.labelSuffix = r.labelSuffix;
  axes.latticeDots = r.latticeDots;
  axes.ticks = r.ticks;
  axes.showAxisNames = r.showAxisNames;
  axes.axesShown = r.axesShown;
  axes.arrows = r.arrows;
  axes.originLetter = r.originLetter;
  axes.xLabelsInAxisPass = r.xLabelsInAxisPass;
  axes.yLabelsInAxisPass = r.yLabelsInAxisPass;
  axes.gridSpacingX = r.gridSpacingX;
  axes.gridSpacingY = r.gridSpacingY;
  axes.xLabelPlaces = r.xLabelPlaces;
  axes.yLabelPlaces = r.yLabelPlaces;
  axes.xLabelFrequency = r.xLabelFrequency;
  axes.yLabelFrequency = r.yLabelFrequency;
  axes.xScalePi = r.xScalePi;
  axes.yScalePi = r.yScalePi;
}

bool SameView(const ViewRecord& a, const ViewRecord& b, kernel::Real tolerance) {
  for (std::size_t i = 0; i < a.extents.size(); ++i) {
    // The negated test also fails on a difference that is not a number. With tolerance 0.001,
    // extents 1.0 and 1.0005 pass, while 1.0 and 1.002 fail.
    if (!(std::fabs(a.extents[i] - b.extents[i]) <= tolerance)) return false;
  }
  // Copying b's extents into a copy of a lets the defaulted == check only the remaining fields.
  // Those, aspect and grid spacings included, must match exactly.
  ViewRecord settings = a;
  settings.extents = b.extents;
  return settings == b;
}

}  // namespace view
