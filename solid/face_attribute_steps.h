#pragma once
// The steps that change the faces, curves and curved surfaces of a figure in space after they were
// built. Hiding clears a visible byte only: no record is removed, so the indices and object numbers
// that later steps use stay valid.
//
// A curve or surface is named by its object number; steps of older figures named it by its table
// index or by its kind and points, and are given the object number as they replay, so the figure
// saved again names it as the program does now. Texts 1 and 2 of a step keep at most 40
// characters; the descriptions are never cut to them.

#include <cstdint>
#include <string>

#include "engine/step_engine.h"
#include "solid/model_tables.h"

namespace solid {

// Kind 379: the curve or surface of operand 0 hidden. Message 2 when there is none.
int DoDeleteSurface(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 380: a face added to the model from its vertex list (flag set: operands 0 onward, their
// count in operand 39, the colour in operand 38, negative for nextFaceColour), or the visible face
// whose vertices text 1 lists hidden (flag clear). Text 1 is rewritten to the face's vertex names.
// Messages: 17 for a count outside 2 to 24, 2 when a listed vertex does not exist or no face has
// the listed vertices, 9 when that face is hidden already, 4 when the face table is full.
int DoAddDeleteFace(engine::StepEngine& engine, ModelTables& model, std::uint16_t nextFaceColour,
                    std::string* out);

// Kind 381: the visible face whose vertices text 1 lists ("ABC", or closed "ABCA") takes the colour
// of operand 1. The list goes into operands 2 onward with its count in operand 39, the face's index
// into operand 0; text 1 becomes the vertex names, text 2 the colour's rgb text. Message 2 when no
// face has those vertices.
int DoFaceColor(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kinds 382 and 385: the fill colour, or the tracing colour, of the curve or surface of operand 2
// becomes operand 1; operand 0 receives the record's index. Message 2 when there is none.
int DoFill(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoTracing(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 383: every face, hidden ones included, takes the colour of operand 0 (colour 1 when it is
// negative) and is made opaque. Kind 386: every face is made transparent.
int DoAllFacesWhite(engine::StepEngine& engine, ModelTables& model, std::string* out);
int DoAllFacesTransparent(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 384: the transparency of one curve or surface (flag set: its object number in operand 9) or
// of one face (flag clear: its vertices in operands 1 onward, their count in operand 39; a segment
// by its index in operand 0) toggled;
// operand 0 receives its index. Message 2, with nothing toggled, when there is none.
int DoOpaque(engine::StepEngine& engine, ModelTables& model, std::string* out);

// Kind 387: the visible face whose vertices are operands 1 onward (their count in operand 38)
// hidden and replaced by the polygon of its edges' midpoints and a triangle at each corner (flag
// clear), or by a fan of triangles about its centroid (flag set). With operand 39 negative a new
// point reuses an existing point where one stands already. Text 2 receives the names of the points.
// Messages: 2 when no face has those vertices, 4 when the tables have no room for the pieces.
int DoSubdivideFace(engine::StepEngine& engine, ModelTables& model, std::string* out);

}  // namespace solid
