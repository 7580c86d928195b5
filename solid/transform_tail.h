#pragma once
// What every transformation step in space shares around the map of its images (dilation,
// translation, rotation, translation away from a plane, the magnified copy):
//
//   TransformTail tail(engine, model);
//   if (bad input) return tail.Fail(code);           // before any image: nothing left behind
//   tail.Select(text, previous);                      // the selection, its images saved
//   ... map the images of the selected points (model.images) ...
//   return tail.Finish(tag, shown, text, out);        // room, image points, faces, curves, names
//
// A step run for the first time records the last point index after it (the record's first spare
// word); a step run again always ends with the point table at that index, so later steps keep
// their indices whatever the images merged with this time. The images become the "previous
// images" a later transformation may act on.

#include <cstdint>
#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

class TransformTail {
 public:
  TransformTail(engine::StepEngine& engine, ModelTables& model);

  // A failure before any image: the point table back to before the step (first run) or to the
  // recorded index (run again). Returns code.
  int Fail(int code);

  // Selects the points of the text, or the previous images when previous is set, and copies all
  // coordinates to the images.
  void Select(const std::string& text, bool previous);

  // On a first run, first the room check: 4 ("no more room"), nothing made, when the point table
  // cannot take a new image of every selected point (with merging, of every one no existing point
  // stands on), or the face or surface table a copy of every face or curve on selected points.
  // Then the images made points (merged with existing points while operand 39 is none), the faces and
  // curves among the selected points copied onto them (object numbers from operand 38; from the
  // counter in a transformation of an older figure, see NumbersCurvesAsItRuns), the point count
  // settled and the images saved as the previous images. When out is given it gets the names of the
  // images (at most shown, then "..."), " = " and text. Returns 0 or 4.
  int Finish(std::uint16_t tag, int shown, const std::string& text, std::string* out);

  // The curves and surfaces copied by Finish keep their lengths (radii, heights) multiplied by
  // scale: the scale of a similarity that takes the selected points to their images.
  void ScaleCurves(Real scale) { curveScale_ = scale; }

  // Whether the step runs from the history rather than being built.
  bool InHistory() const;
  // The description of the selection: the typed text, or "previous images".
  std::string SelectionText(const std::string& typed, bool previous) const;

 private:
  void SettlePointCount(int code);
  bool ImagesFit() const;

  engine::StepEngine& engine_;
  ModelTables& model_;
  int before_ = -1;
  Real curveScale_ = 1;
};

}  // namespace solid
