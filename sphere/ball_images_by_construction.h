#pragma once
// The chosen points whose images a turn or a reflection of the ball makes points already there by
// its construction alone, wherever a drag takes the figure: the centre of a turn and its antipode,
// the two points of a reflection's great circle, the points a line through both lists, and their
// antipodes. An antipode is known by construction where a meeting of two great circles that list a
// point made the other point of the pair.

#include <vector>

#include "engine/step_engine.h"
#include "plane/image_line_index.h"
#include "sphere/ball_antipode_index.h"

namespace sphere {

// What the runs keep from one to the next: the meetings of the history, and room for the points
// still to be followed to their antipodes, and the lines that list each point.
struct BallImagesMemory {
  BallAntipodeIndex antipodes;
  std::vector<int> pending;
  plane::ImageLineIndex lines;
};

// Fills image, for every point index, with the point its image is by the construction of the
// engine's current step (a turn, kind 146, or a reflection, kind 147, of the points made before
// it), -1 for none: a list as long as the point table. Its room and the memory's are kept, so a
// run of a drag allocates nothing once the first has run.
void BallImagesByConstruction(const engine::StepEngine& e, BallImagesMemory& memory, std::vector<int>& image);

}  // namespace sphere
