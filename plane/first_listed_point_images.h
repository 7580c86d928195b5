#pragma once
// The image circles of a transformation step saved under the rule that copied a circle only when
// its first listed point was chosen (kCirclesOfFirstListedPoints): the circles about chosen
// centres whose first listed point has an image, about the image of the centre; an inversion's
// image of a circle through its centre is the line through the images of the circle's points.

#include "kernel/line_circle_records.h"
#include "plane/transform_images.h"

namespace plane {

// The image of every circle made before the step whose centre and first listed point have images:
// about the image of the centre, from the image of the first point, listing the images of its other
// points, its arc run the other way by a map that turns the plane over (a reflection, a glide
// reflection). The images take the source's pen, or the given one.
void AddImageCirclesOfFirstListedPoints(engine::StepEngine& e, TransformImages& images, int lastCircleBefore,
                                        const kernel::LinePen* pen);

// The images under the inversion in the circle about point o (map) of the circles made before the
// step that are about o or a chosen point and whose first listed point has an image (or that list
// o after it): a circle through o gives the line through the images of its points (a second point
// made for it when it has one image), continued both ways for a whole circle; any other a circle
// about a new point at its centre (about o for a circle about o), its arc run the other way.
void InvertCirclesOfFirstListedPoints(engine::StepEngine& e, int o, TransformImages& images, int lastCircleBefore,
                                      const PlaneMap& map, const kernel::LinePen* pen);

}  // namespace plane
