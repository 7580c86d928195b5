#pragma once
// What the steps in space do with the model tables: read a typed vertex list into a face, find a
// curve or surface by its number or its points, move the images of the selected points, and copy
// the selected points to their images with the faces among them.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// The face of a typed vertex list ("ABC", at most 24 names): the number of its vertices, 0 when
// no vertex was named or a name is not that of an existing point. A closing repetition of the
// first vertex is dropped (ABCA is ABC), but a list of two names stays as it is (AA).
int ParseVertexList(const engine::FigureTables& tables, std::string_view text, kernel::FaceRecord& face);

// Adds d to the image of every selected point from 0 to last.
void TranslateImages(const engine::FigureTables& tables, ModelTables& model, const Point3& d, int last);
// Whether a move by d leaves the figure's points apart: the point tolerance of the model the
// images make (the points and the points moved by d) stays below half the distance of any two
// points that stand apart now (further than `tolerance`). A move far beyond the figure's size
// makes a tolerance that would take distinct points for one when the figure runs again.
bool MoveKeepsPointsApart(const engine::FigureTables& tables, const Point3& d, Real tolerance);

// A visible face with each vertex replaced by its image; nullopt when the face is hidden or a
// vertex is not selected or has no image.
std::optional<kernel::FaceRecord> GetFaceMapped(const engine::FigureTables& tables, const engine::SolidTables& solid,
                                                const ModelTables& model, int face);
// An active curve or surface with each point replaced by its image (a negative index, no point,
// stays); nullopt when it is hidden or a point is not selected, except its second point when `all`
// is false, which then stays.
std::optional<kernel::SurfaceRecord> GetCurve(const engine::FigureTables& tables, const engine::SolidTables& solid,
                                              const ModelTables& model, int surface, bool all);

// A step that copies faces keeps in this operand the colour its copies take, as Transf >
// Attribute copy had it when the step was made: none while each copy keeps its source's colour.
inline constexpr std::size_t kCopyColourOperand = 36;
// Whether steps of the kind copy faces: the magnified copy, the transformations, the projections
// and reflections in a plane, the attached copy.
bool CopiesFaces(int kind);

// A step that moves, copies or cuts points keeps in this operand the choice of Transf > Save
// labels as it was when the step was made: none when an image falling on an existing point is that
// point, 1 when every image is a new point.
inline constexpr std::size_t kSaveLabelsOperand = 39;
// Whether steps of the kind keep that choice: the translations, dilation and rotation, the
// projections and reflections in a plane, the sections and cuts by one, and the subdivision of a
// face.
bool KeepsSaveLabelsChoice(int kind);

// How CopySelection makes its points and faces.
struct CopyOptions {
  int kind = 0;                 // the step kind copying
  bool merge = false;           // an image on an existing point takes that point
  std::uint16_t tag = 0;        // the tag of the new points
  int hideFace = -1;            // a face to hide afterwards (a face moved rather than copied)
  bool attributeCopy = true;    // copied faces keep their colour; else they take faceColour
  std::uint16_t faceColour = 1;
};

// Copies the selected points to their images (ModelTables::images): each image gets the label of
// its source with one prime more when that is free, else the next subscript when free, else the
// first free label; with merge an existing point within the point tolerance is taken instead.
// Then every face of the figure whose vertices all have images is copied, unless an equal face
// (the same vertices in cyclic order) exists; the face table ends at index 1500. A copy takes the
// colour the copying step keeps in its kCopyColourOperand, when it keeps one. The magnified
// copy (kind 390) run again builds its new points where they stand.
void CopySelection(engine::StepEngine& engine, ModelTables& model, const CopyOptions& options);

}  // namespace solid
