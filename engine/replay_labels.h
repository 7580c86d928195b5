#pragma once
// The labels a partial replay gives: a step run again by a drag finds the label map as a whole
// replay leaves it before that step (the labels of the points made before it, no others), so its
// images, placeholders and new points take the labels a whole replay gives them. The labels of
// the points after the first step run are taken out of the map and put back as the replay passes
// the steps that made them; a step that gives its points other labels than they had tells the
// replay to run the whole history instead, since every later label may move with them.

#include <cstdint>
#include <vector>

#include "engine/figure_tables.h"

namespace engine {

class ReplayLabels {
 public:
  // Takes the labels of points after..through out of the label map, keeping them.
  void Hide(FigureTables& t, int after, int through);
  // Puts back the kept labels of the points up to `through` not yet put back.
  void ShowThrough(FigureTables& t, int through);
  // Whether the points first..last carry the labels they had when hidden.
  bool Kept(const FigureTables& t, int first, int last) const;

 private:
  std::vector<std::uint16_t> labels_;  // per point index: its label when hidden
  std::vector<std::uint8_t> hidden_;   // per point index: its label was taken out of the map
  int shown_ = -1;                     // the points up to here are back in the map
  int last_ = -1;                      // the last point hidden
};

}  // namespace engine
