/*
 * Replays the steps that change faces after they are built: adding or hiding a face, colouring one
 * face or all faces, and toggling the transparency of a face, curve or surface. Each Do function
 * takes the engine's current record and opens a SolidStep, whose Begin must succeed before any
 * table is touched. It then finds the target from operands or text, changes the solid's face or
 * surface records, and rewrites the record's texts and operands so that a later save names the
 * target in its current form. Failures return through step.Fail; success returns 0 and fills out
 * when given.
 */
#include "solid/face_attribute_steps.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/face_surface_records.h"
#include "solid/counted_solid_operands.h"
#include "solid/face_attribute_texts.h"
#include "solid/face_list_texts.h"
#include "solid/model_operations.h"
#include "solid/named_surface.h"
#include "solid/solid_step.h"
#include "solid/surface_description.h"

namespace solid {

namespace {

// Operand slots of the record: the added face and the toggled face both keep their vertex count in
// slot 39, and the added face's colour sits just below, in 38.
constexpr int kAddedCountOperand = 39;
constexpr int kAddedColourOperand = 38;
constexpr int kColouredFaceOperand = 0;
constexpr int kFaceColourOperand = 1;
constexpr int kColouredListOperand = 2;
constexpr int kListCountOperand = 39;
constexpr int kToggledIndexOperand = 0;
constexpr int kToggledListOperand = 1;
constexpr int kAllFacesColourOperand = 0;
// Figures older than this name the face whose transparency a step toggles by its index.
constexpr int kFaceListsFileVersion = 16;

constexpr int kWordFace = 289;
constexpr int kWordSegment = 189;
constexpr int kWordColour = 146;
constexpr int kWordDelete = 754;
constexpr int kWordAdd = 755;
constexpr int kWordAllFacesWhite = 756;
constexpr int kWordAllFacesTransparent = 757;
constexpr int kWordTransparent = 759;
constexpr int kWordOpaque = 760;

std::uint16_t& Operand(kernel::ConstructionRecord& step, int k) {
  return step.operands[static_cast<std::size_t>(k)];
}

// The hidden face with exactly these vertices; -1 when none.
int FindHiddenFace(const engine::SolidTables& s, std::span<const std::uint16_t> vertices) {
  kernel::FaceRecord wanted;
  if (!kernel::InitFaceListFrom(wanted, static_cast<int>(vertices.size()), vertices)) return -1;
  // One byte per possible point, allocated once per call and shared by every comparison.
  std::vector<std::uint8_t> marks(engine::kPointCapacity, 0);
  for (int f = 0; f <= s.last_face; ++f) {
    const kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(f)];
    // Only hidden faces with the same count are compared, so a visible face with these vertices is
    // never returned.
    if (face.visible != 0 || face.count != wanted.count) continue;
    if (kernel::FaceListsSameSet(face, wanted, marks)) return f;
    // The marks are cleared again for the next face.
    for (int k = 0; k < face.count; ++k) {
      const std::uint16_t v = face.vertices[static_cast<std::size_t>(k)];
      if (v < marks.size()) marks[v] = 0;
    }
  }
  return -1;
}

// The vertices a typed list names ("ABC", or closed "ABCA"); empty when a name is no existing point.
std::vector<std::uint16_t> TypedVertices(const engine::FigureTables& t, const std::string& text) {
  kernel::FaceRecord face;
  // n is the number of vertices parsed; the rest of face.vertices is ignored.
  const int n = ParseVertexList(t, text, face);
  return {face.vertices.begin(), face.vertices.begin() + n};
}

// The count stored in operand k and the vertices in the operands from first; empty when the count
// is outside 0 to the room the operands leave.
std::vector<std::uint16_t> OperandVertices(const kernel::ConstructionRecord& step, int first, int k) {
  const int n = SignedOperand(step, k);
  // Example: first 1, k 39 and count 5 take operands 1 to 5; a count of 39 would reach slot 39
  // itself and gives an empty list.
  if (n < 0 || first + n > k || n > kernel::kFaceVertexCapacity) return {};
  return {step.operands.begin() + first, step.operands.begin() + first + n};
}

void StoreVertices(kernel::ConstructionRecord& step, int first, int k,
                   std::span<const std::uint16_t> vertices) {
  for (std::size_t j = 0; j < vertices.size(); ++j) Operand(step, first + static_cast<int>(j)) = vertices[j];
  // The count is written after the vertices, into slot k, so callers keep first plus the vertex
  // count at or below k.
  Operand(step, k) = static_cast<std::uint16_t>(vertices.size());
}

// What follows the vertex names in the text of a face step: " (" and the name of the figure the
// face was copied from; empty for a face made here.
std::string OriginSuffix(const std::string& text) {
  // Only the first " (" counts; the suffix keeps its leading space so it can follow the names
  // directly.
  const std::size_t at = text.find(" (");
  return at == std::string::npos ? std::string() : text.substr(at);
}

}  // namespace

int DoAddDeleteFace(engine::StepEngine& engine, ModelTables& model, std::uint16_t nextFaceColour,
                    std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  // The flag chooses between adding from operands (set) and hiding by the listed vertices (clear).
  const bool adding = record.flag != 0;
  SolidStep step(engine, model, {0, adding ? 1 : 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  engine::FigureTables& t = step.tables();
  engine::SolidTables& s = step.solid();
  std::vector<std::uint16_t> vertices;
  if (adding) {
    const int n = SignedOperand(record, kAddedCountOperand);
    // A count outside 2 to the face capacity fails before any operand is read as a vertex.
    if (n < 2 || n > kernel::kFaceVertexCapacity) return step.Fail(engine::kMsgOutOfBounds);
    vertices.assign(record.operands.begin(), record.operands.begin() + n);
    // The checks run range first, then distinct vertices, then existence, so only a list that
    // passes all three reaches AddFace.
    if (!EnoughDistinctVertices(vertices)) return step.Fail(engine::kMsgInconsistentData);
    if (!t.AllPointsExist(n, vertices)) return step.Fail(engine::kMsgCouldNotFind);
    const int colour = SignedOperand(record, kAddedColourOperand);
    // A negative colour operand takes the caller's next face colour; otherwise the colour stored
    // in the operand is used.
    const std::uint16_t chosen = colour < 0 ? nextFaceColour : FaceColourOperand(record, kAddedColourOperand);
    if (step.AddFace(vertices, chosen) < 0) return step.Fail(engine::kMsgNoMoreRoom);
  } else {
    vertices = TypedVertices(t, record.text[0]);
    const int n = static_cast<int>(vertices.size());
    // Fewer than two parsed vertices, an unknown name included, reports not found.
    if (n < 2) return step.Fail(engine::kMsgCouldNotFind);
    const int face = engine::FindFaceByVertices(s, vertices, n);
    if (face < 0) {
      // When no face is found but a hidden face has exactly these vertices, the message is nothing
      // to do rather than not found.
      return step.Fail(FindHiddenFace(s, vertices) >= 0 ? engine::kMsgNothingToDo : engine::kMsgCouldNotFind);
    }
    s.faces[static_cast<std::size_t>(face)].visible = 0;
  }
  const std::string names = VertexNames(t, vertices);
  // A face copied from another figure keeps that figure's name after its vertices; the names give
  // way when the text field cannot hold both.
  const std::string origin = adding ? OriginSuffix(record.text[0]) : std::string();
  // The names get the field's size less the suffix, never less than zero. Example: a 40-character
  // field and a 12-character suffix leave 28 characters for names.
  const std::size_t room = kernel::kConstructionTextFieldChars - std::min(origin.size(), kernel::kConstructionTextFieldChars);
  // FieldText still cuts the result when the suffix alone is longer than the field.
  record.text[0] = FieldText(names.substr(0, room) + origin);
  if (out != nullptr) {
    *out = engine.words(adding ? kWordAdd : kWordDelete) + " " +
           engine.words(vertices.size() >= 3 ? kWordFace : kWordSegment) + " " + names + origin;
  }
  return 0;
}

int DoFaceColor(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  const engine::FigureTables& t = step.tables();
  engine::SolidTables& s = step.solid();
  // Text 1 is parsed again on each replay; the operand list stored below is derived from it and
  // never read back here.
  const std::vector<std::uint16_t> vertices = TypedVertices(t, record.text[0]);
  const int n = static_cast<int>(vertices.size());
  int face = -1;
  std::string names;
  // With fewer than two vertices, names stays empty and face stays -1.
  if (n >= 2) {
    names = VertexNames(t, vertices);
    record.text[0] = FieldText(names);
    StoreVertices(record, kColouredListOperand, kListCountOperand, vertices);
    face = engine::FindFaceByVertices(s, vertices, n);
  }
  // Operand 0 is written before the failure check, so a failing step also stores the 16-bit form
  // of -1.
  Operand(record, kColouredFaceOperand) = static_cast<std::uint16_t>(face);
  if (face < 0) return step.Fail(engine::kMsgCouldNotFind);
  const std::uint16_t colour = FaceColourOperand(record, kFaceColourOperand);
  s.faces[static_cast<std::size_t>(face)].colour = colour;
  const std::string rgb = engine.RgbText(colour);
  record.text[1] = FieldText(rgb);
  if (out != nullptr)
    *out = engine.words(kWordFace) + " " + names + " " + engine.words(kWordColour) + " " + rgb;
  return 0;
}

int DoAllFacesWhite(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  const std::uint16_t colour = FaceColourOperand(step.record(), kAllFacesColourOperand);
  engine::SolidTables& s = step.solid();
  for (int f = 0; f <= s.last_face; ++f) {
    kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(f)];
    face.colour = colour;
    // Opacity is reset along with colour, so face opacity toggles made before this step no longer
    // decide what a face shows.
    face.transparent = 0;
  }
  if (out != nullptr) *out = engine.words(kWordAllFacesWhite);
  return 0;
}

int DoAllFacesTransparent(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  engine::SolidTables& s = step.solid();
  // The flag is set rather than toggled, so running the step twice changes nothing more.
  for (int f = 0; f <= s.last_face; ++f) s.faces[static_cast<std::size_t>(f)].transparent = 1;
  if (out != nullptr) *out = engine.words(kWordAllFacesTransparent);
  return 0;
}

int DoOpaque(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  SolidStep step(engine, model, {});
  if (const int code = step.Begin(); code != 0) return code;
  const engine::FigureTables& t = step.tables();
  engine::SolidTables& s = step.solid();
  std::uint8_t* target = nullptr;
  std::string named;
  int found = -1;
  // Flag set looks for a curve or surface through FindNamedSurface; flag clear looks for a face.
  if (record.flag != 0) {
    found = FindNamedSurface(engine, record, {.index = 0, .kind = 1, .number = 9, .byPointsFrom = 16});
    if (found >= 0) {
      target = &s.surfaces[static_cast<std::size_t>(found)].transparent;
      named = DescribeSurface(engine, found);
      // The text becomes the surface's current description, cut to the field.
      record.text[0] = FieldText(named);
    }
  } else {
    // Older figures store only the face index; its vertices are copied into operands 1 onward, so
    // from here on the step is replayed by its vertex list.
    if (engine.fileVersion < kFaceListsFileVersion) {
      const int face = SignedOperand(record, kToggledIndexOperand);
      // A stored index outside the face table fails before any vertex is read.
      if (face < 0 || face > s.last_face) return step.Fail(engine::kMsgCouldNotFind);
      const kernel::FaceRecord& old = s.faces[static_cast<std::size_t>(face)];
      StoreVertices(record, kToggledListOperand, kListCountOperand,
                    std::span(old.vertices).first(static_cast<std::size_t>(old.count)));
    }
    std::vector<std::uint16_t> vertices = OperandVertices(record, kToggledListOperand, kListCountOperand);
    // A closed list such as ABCA loses its repeated last vertex: that slot becomes kNoOperand and
    // the count drops from 4 to 3.
    if (vertices.size() > 2 && vertices.back() == vertices.front()) {
      Operand(record, kToggledListOperand + static_cast<int>(vertices.size()) - 1) = kernel::kNoOperand;
      vertices.pop_back();
      Operand(record, kListCountOperand) = static_cast<std::uint16_t>(vertices.size());
    }
    // Three or more vertices name a face by its list; two or fewer fall back to the index in
    // operand 0, which is how a segment is named.
    if (vertices.size() > 2) {
      found = engine::FindFaceByVertices(s, vertices, static_cast<int>(vertices.size()));
    } else {
      const int face = SignedOperand(record, kToggledIndexOperand);
      // The index is only range-checked; no visibility check is made here.
      found = face >= 0 && face <= s.last_face ? face : -1;
    }
    if (found >= 0) target = &s.faces[static_cast<std::size_t>(found)].transparent;
    // The names are written even when nothing is found, so the text keeps the vertices that were
    // sought.
    named = VertexNames(t, vertices);
    record.text[0] = FieldText(named);
  }
  // A step that finds nothing keeps its index: a segment is named by it.
  if (target == nullptr) return step.Fail(engine::kMsgCouldNotFind);
  // Operand 0 keeps the found index for face and surface alike; for a face found by its vertices,
  // this replaces the old index.
  Operand(record, kToggledIndexOperand) = static_cast<std::uint16_t>(found);
  *target = *target == 0 ? 1 : 0;
  // The message reports the new state, read after the toggle.
  if (out != nullptr) *out = engine.words(*target != 0 ? kWordTransparent : kWordOpaque) + " " + named;
  return 0;
}

}  // namespace solid
