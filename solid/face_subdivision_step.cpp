// A face cut into pieces: the polygon of its edges' midpoints with a triangle at each corner, or a
// fan of triangles about its centroid.
#include <array>
#include <span>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/face_surface_records.h"
#include "kernel/line_surface3.h"
#include "kernel/vector3.h"
#include "solid/counted_solid_operands.h"
#include "solid/face_attribute_steps.h"
#include "solid/face_attribute_texts.h"
#include "solid/model_projection.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

constexpr int kFaceOperand = 0;
constexpr int kFirstVertexOperand = 1;
constexpr int kCountOperand = 38;
constexpr int kReuseOperand = 39;
// Figures older than this name the face by its index.
constexpr int kFaceListsFileVersion = 16;
constexpr int kWordSubdivideFace = 761;
constexpr int kWordMidpoint = 762;
constexpr int kWordCentre = 171;

// The face the step names; -1 when there is none. An older step gets the face's vertices and count.
int NamedFace(const engine::StepEngine& engine, kernel::ConstructionRecord& step) {
  const engine::SolidTables& s = engine.solid;
  if (engine.fileVersion < kFaceListsFileVersion) {
    const int face = SignedOperand(step, kFaceOperand);
    if (face < 0 || face > s.last_face || !s.faces[static_cast<std::size_t>(face)].visible) return -1;
    const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(face)];
    for (int k = 0; k < f.count; ++k) {
      step.operands[static_cast<std::size_t>(kFirstVertexOperand + k)] =
          f.vertices[static_cast<std::size_t>(k)];
    }
    step.operands[kCountOperand] = static_cast<std::uint16_t>(f.count);
    return face;
  }
  const int n = SignedOperand(step, kCountOperand);
  if (n < 0 || n > kernel::kFaceVertexCapacity) return -1;
  const auto first = step.operands.begin() + kFirstVertexOperand;
  return engine::FindFaceByVertices(s, std::vector<std::uint16_t>(first, first + n), n);
}

// Places the step's new points: an existing point standing there already is reused when the step
// asks for it. The names of the points placed, in order; each is listed in model.side_points with
// the side it halves (or the face's first corner alone).
class PointPlacer {
 public:
  PointPlacer(SolidStep& step, ModelTables& model, std::uint16_t tag, bool reuse)
      : step_(step), model_(model), tag_(tag), reuse_(reuse) {
    model_.side_points.clear();
  }

  std::uint16_t Place(const Point3& p, int from, int to) {
    int i = reuse_ ? step_.tables().FindPoint3DNear(p, model_.point_tolerance) : -1;
    if (i < 0) i = step_.AddPoint(p, tag_);
    step_.tables().AppendPointName(names, i);
    model_.side_points.push_back(
        {static_cast<std::int16_t>(from), static_cast<std::int16_t>(to), static_cast<std::int16_t>(i)});
    return static_cast<std::uint16_t>(i);
  }

  std::string names;

 private:
  SolidStep& step_;
  ModelTables& model_;
  std::uint16_t tag_;
  bool reuse_;
};

}  // namespace

int DoSubdivideFace(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  const bool aboutCentre = record.flag != 0;
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  engine::FigureTables& t = step.tables();
  engine::SolidTables& s = step.solid();
  const int f = NamedFace(engine, record);
  const int n = f < 0 ? 0 : s.faces[static_cast<std::size_t>(f)].count;
  // A face whose corner was deleted since has nothing to place its pieces from.
  if (n < 3 || !t.AllPointsExist(n, s.faces[static_cast<std::size_t>(f)].vertices)) {
    return step.Fail(engine::kMsgCouldNotFind);
  }
  const int newPoints = aboutCentre ? 1 : n;
  const int newFaces = aboutCentre ? n : n + 1;
  if (t.last_point + newPoints > engine::kLastPointLimit ||
      s.last_face + newFaces > engine::kFaceCapacity - 1) {
    return step.Fail(engine::kMsgNoMoreRoom);
  }
  kernel::FaceRecord& hidden = s.faces[static_cast<std::size_t>(f)];
  hidden.visible = 0;
  const kernel::FaceRecord old = hidden;
  const auto corner = [&](int k) { return old.vertices[static_cast<std::size_t>(k % n)]; };
  const auto at = [&](int k) { return t.xyz[corner(k)]; };
  // Points are taken where they stand while Transf > Save labels was on when the step was made (no
  // operand); a step of an older figure holds 0 for that and places every point anew, as it did.
  PointPlacer placer(step, model, static_cast<std::uint16_t>(t.attrs[corner(0)].tag),
                     SignedOperand(record, kReuseOperand) < 0);
  if (aboutCentre) {
    // The fan keeps the look of the face it replaces.
    const std::uint16_t c = placer.Place(kernel::Centroid(old, t.xyz), corner(0), -1);
    for (int k = 0; k < n; ++k) {
      const std::array<std::uint16_t, 3> triangle{c, corner(k), corner(k + 1)};
      kernel::FaceRecord& piece = s.faces[static_cast<std::size_t>(step.AddFace(triangle, old.colour))];
      piece.style = old.style;
      piece.transparent = old.transparent;
    }
  } else {
    // The polygon of the midpoints is the old face over again; the corner triangles take only its
    // colour.
    const int middle = ++s.last_face;
    kernel::FaceRecord inner = old;
    for (int k = 0; k < n; ++k)
      inner.vertices[static_cast<std::size_t>(k)] =
          placer.Place(kernel::Midpoint3(at(k), at(k + 1)), corner(k), corner(k + 1));
    inner.vertices[static_cast<std::size_t>(n)] = inner.vertices[0];
    inner.visible = 1;
    s.faces[static_cast<std::size_t>(middle)] = inner;
    FacePlane(t, s, model, middle);
    for (int k = 0; k < n; ++k) {
      const std::uint16_t from = inner.vertices[static_cast<std::size_t>(k)];
      const std::uint16_t to = inner.vertices[static_cast<std::size_t>((k + 1) % n)];
      step.AddFace(std::array<std::uint16_t, 3>{from, to, corner(k + 1)}, old.colour);
    }
  }
  const std::string faceNames = VertexNames(t, std::span(old.vertices).first(static_cast<std::size_t>(n)));
  record.text[0] = FieldText(faceNames);
  record.text[1] = FieldText(placer.names);
  if (out != nullptr) {
    *out = engine.words(kWordSubdivideFace) + " " + faceNames + "; " +
           engine.words(aboutCentre ? kWordCentre : kWordMidpoint) + ": " + placer.names;
  }
  return 0;
}

}  // namespace solid
