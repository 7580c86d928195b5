#pragma once
// The copies made by a similarity of the model's coordinates: Units > Duplicate (kind 90) and the
// copy attached by the similarity carrying two points onto two others (kind 155). In a hyperbolic
// window the similarity is one of the disk's coordinates, the model a figure is kept in, whichever
// model the window shows, so that a copy is one figure in both models; an image of a point or of a
// circle that would leave the hyperbolic plane refuses the whole step. The image of a circle is the
// circle of the window through the images of its points; an image line lists only the images that
// lie on it as drawn. The map of each copy is declared in step_map.h.
//
// A magnified copy of kRevisionCopyStaysWhole is one unit, every point it makes in it, and in a
// hyperbolic window it stays whole: its similarity of the disk is no motion of the plane, and a
// motion of the copy (a drag of it) or of the whole figure (Edit > Center vertex, a drag of a fixed
// point) is no similarity, so once made it draws each circle of the window it copied about the
// centre point it made for it, where that point stands, from its first point, with the turn it
// keeps in that centre's parameter; a file keeps both.

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/step_kinds.h"
#include "engine/step_marks.h"
#include "kernel/construction_record.h"

namespace engine {
class StepEngine;
class FigureTables;
}

namespace plane {

struct MagnifiedCopyPlaces;
using MagnifiedCopies = std::map<int, MagnifiedCopyPlaces>;

// The flag bit kCopiesInStoredModel (engine/step_marks.h) of a step made by the rule above: a
// kind-90 or kind-155 copy, an inversion (kind 148) and an attached figure (kind 157) with it
// compute in a hyperbolic window in the disk's coordinates whichever model it shows, and refuse an
// image outside the hyperbolic plane. A step without it copies as it did when it was saved: in the
// coordinates of the model shown, each image circle about the image of its centre point, each image
// line listing every image of a point its source listed.
using engine::kCopiesInStoredModel;
using engine::CopiesInStoredModel;

// The flag bit kDrawsImageOfAttachedCircle (engine/step_marks.h) of a circle or arc of a figure
// attached from a source window (kind 95, besides engine::kCopiesAttachedObject and
// kCopiesInStoredModel) made in a hyperbolic window: it is the image of the source's circle under
// the similarity of the disk's coordinates in either model, so the images of the points placed on
// the source's circle lie on it. It is drawn about a centre of its own, the one point the step
// makes: the centre it is drawn about in the model shown, in the disk at the image of the source's
// centre (the similarity keeps the centres of circles of the disk's coordinates), in the half-plane
// where the disk's circle is drawn there. A step without it is drawn about the image of the centre
// in either model.
using engine::kDrawsImageOfAttachedCircle;
using engine::DrawsImageOfAttachedCircle;

// For such a step, whose circle is about point centre through point start (an arc turning by
// degrees; a whole circle when full): makes the point its circle is drawn about, as the rule above
// gives it, in drawnAbout; in the half-plane degrees becomes the arc's turn about that point.
// 0, or the message of the failure (no room, or an image that is no circle of the half-plane).
int PlaceAttachedCircleCentre(engine::StepEngine& e, int centre, int start, bool full, kernel::Real& degrees,
                              int& drawnAbout);

// The kind of a magnified copy (Units > Duplicate).
using engine::kMagnifiedCopyKind;

// Whether steps of the kind copy the figure's lines and circles by a similarity of the model's
// coordinates: the magnified and the attached copies.
bool CopiesBySimilarity(int kind);

// The magnified copies of the history of an earlier revision (or of a file without one) that
// compute in the disk's coordinates and keep their similarity (saved with it, or learned on their
// first run) take on the rule above, so that every motion carries them whole: each circle of the
// window they made keeps its turn in its centre's parameter, and the step takes
// kRevisionCopyStaysWhole. Whether any step changed; what it changes (the steps' revisions, the
// points' parameters, what the copies keep) is put back by a FigureState taken before, when the
// figure would not stay as it was.
// A figure read from a file goes through it once, after its first run (TGeomC1Win::MakeCopiesWhole);
// Edit > Center vertex again before its motion, for a copy that was left under its rule then.
bool MakeOlderCopiesWhole(engine::StepEngine& e, std::span<kernel::ConstructionRecord* const> steps);

}  // namespace plane
