#pragma once
// Plane sections of the solid in space, over the model data alone (no window): the cutting plane
// of a slicing step, the side of every point, the faces of the selected solid split where the
// plane crosses them with the crossing points placed on their edges, polygons of points on the
// plane joined by edges, and the curved elements cut by the same plane (surface_sections.h).
//
//   if (const int code = SetCuttingPlane(engine, model, step, out)) return code;
//   engine.tables.SelectPoints(step.text[2]);
//   PlaneSection(engine, model).Run(reuse, labelOption, objectStart);
//
// The side of each point (+1 above, -1 below, 0 on the plane) is kept in model.image_index.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/step_engine.h"
#include "kernel/construction_record.h"
#include "solid/edge_list.h"
#include "solid/model_tables.h"

namespace solid {

// The slicing kinds whose plane may be given by a point and a normal or by a point and two
// directions; the others give it by an equation or by three points.
bool IsNormalFormSliceKind(int kind);

// The plane of the step into model.cutting_plane (unit normal) and, when out is given, the step's
// one-line description. The plane comes from the kind and the flag byte: through operand 0 with
// the normal operand 2 - operand 1, or parallel to operands 1 2 and 3 4 (normal-form kinds);
// through operands 0, 1, 2, or the equation a x + b y + c z = d of the four comma-ended fields of
// the texts (other kinds). 0, or 2 (a point missing), 6 (the equation's normal is null), 129
// (collinear points or a null normal), or the evaluator's message for a field it refuses; the
// plane stays as it was on failure.
int SetCuttingPlane(engine::StepEngine& engine, ModelTables& model, const kernel::ConstructionRecord& step,
                    std::string* out);

// The side of points 0 to the last point (existing or not) against the cutting plane.
void ClassifyPoints(const engine::FigureTables& tables, ModelTables& model);

// Half the length of the sum of the cross products of the face's consecutive vertices.
Real FaceArea(const engine::FigureTables& tables, const kernel::FaceRecord& face);

// 1 when the face is hidden or one of its selected vertices lies strictly on the side s (+1 or
// -1) as last classified; else 0.
bool FaceHasPointOnSide(const engine::FigureTables& tables, const engine::SolidTables& solid,
                        const ModelTables& model, int face, int side);
// The same for a curve or surface and its defining points.
bool CurveHasPointOnSide(const engine::FigureTables& tables, const engine::SolidTables& solid,
                         const ModelTables& model, int surface, int side);
// Selects the points of the text; false when a selected point lies within taxicab distance 1e-13
// of point i (or is i), else true.
bool PointDistinctFromSelection(engine::FigureTables& tables, std::string_view text, int i);
// The coordinates of points 0 to the last into the image positions.
void SavePoints(const engine::FigureTables& tables, ModelTables& model);

// What a cut of the faces found.
struct FaceCut {
  bool cut = false;  // a face was crossed or split
  int splits = 0;    // faces split (in a test pass, that would be)
  int code = 0;      // 4 when the face table filled up during the pass
};

// One section pass over the model: the edge list and its index, the reserved points, the split
// faces and the section polygons.
class PlaneSection {
 public:
  PlaneSection(engine::StepEngine& engine, ModelTables& model) : engine_(engine), model_(model) {}

  // The edge list of the visible faces, indexed by vertex pair; its last index (-1 for none).
  int BuildEdgeList();
  // The edge {a, b} in either order, -1 when there is none.
  int FindEdge(int a, int b) const;

  // A hidden point for every edge of the selected solid (in the edge's third word, 0xFFFF for
  // the others) and for each section a selected curved element can make. The label option: below
  // 0 label shown and marker 2, 0 shown and marker 0, 1 hidden and marker 2, 2 hidden and marker
  // 0, 3 and above the defaults.
  void ReserveSectionPoints(int labelOption);
  // How many points ReserveSectionPoints makes.
  int ReservedPointCount() const;
  // 0 when the tables have room for what the section can make: the reserved points, a face for
  // each face the plane splits, and a face or curved record for each curved element it cuts;
  // else 4 ("no more room"). Builds the edge list and classifies the points. (The faces closing
  // the cut are added while the table has room.)
  int CheckRoom();

  // Splits every face of the selected solid (visible, all vertices selected) that the plane
  // crosses: the part on or above the plane stays in place, the part on or below is appended;
  // crossing points take the points reserved for their edges, or with reuse an existing point
  // there, and are listed in model.side_points with the ends of their edges. With testOnly nothing
  // is written, and the faces that would be split are counted. A part that would pass 24 vertices
  // leaves its face uncut. A pass that fills the face table stops there (Run checks the room
  // first).
  FaceCut CutFaces(bool testOnly, bool reuse);
  // Chains of points on the plane joined by edges, from the lowest index, into faces (area null)
  // or into the sum of their areas. A chain of more than 23 links is dropped. True when a polygon
  // was found.
  bool BuildSectionFaces(Real* area);

  // The whole section by the cutting plane of the selected solid: 0; 9 when the model has no
  // face and no curved element, or nothing was cut; 4, with nothing changed, when what the
  // section makes does not fit (CheckRoom).
  int Run(bool reuse, int labelOption, int objectStart);

 private:
  static std::uint32_t Key(int a, int b);

  engine::StepEngine& engine_;
  ModelTables& model_;
  EdgeListScratch scratch_;
  std::unordered_map<std::uint32_t, int> edgeIndex_;
};

// The area of the section of the solid of the listed points (entries of 10000 and above are
// skipped) by the plane through points i, j, k, as an earlier slicing step left it: 0 and the
// area; 2 when the plane cuts a face of the solid or joins no section polygon; the plane's code
// when it has none. The current step, the history and the selection are left as they were.
int SectionArea(engine::StepEngine& engine, ModelTables& model, int i, int j, int k,
                std::span<const std::int16_t> list, Real& area);

}  // namespace solid
