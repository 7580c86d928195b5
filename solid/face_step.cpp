/*
 * Adds a face or hides one, chosen by the step's flag. Adding reads the vertex count and points
 * from the operands and hands them to SolidStep::AddFace. Hiding parses text 1 into a point list
 * and looks the face up among the visible ones, using FindHiddenFace only to pick the message.
 * Both paths rewrite text 1 to the vertex names and describe the step through step.Describe.
 */
#include "solid/face_step.h"

#include <array>
#include <vector>

#include "kernel/face_surface_records.h"
#include "solid/counted_solid_operands.h"
#include "solid/solid_step.h"

namespace solid {

namespace {

constexpr int kVertexCountOperand = 39;
constexpr int kColourOperand = 38;
constexpr std::int16_t kWordFace = 289;
constexpr std::int16_t kWordSegment = 189;
constexpr std::int16_t kWordDelete = 754;
constexpr std::int16_t kWordAdd = 755;
constexpr int kMostVertices = kernel::kFaceVertexCapacity;

// The names of the vertices joined, as a step text holds them.
std::string VertexNames(const engine::FigureTables& t, std::span<const std::uint16_t> vertices) {
  std::string names;
  for (std::uint16_t v : vertices) t.AppendPointName(names, v);
  return names.substr(0, kernel::kConstructionTextFieldChars);
}

// The hidden face with exactly these vertices; -1 when none.
int FindHiddenFace(const engine::SolidTables& s, std::span<const std::uint16_t> vertices) {
  kernel::FaceRecord wanted;
  if (!kernel::InitFaceListFrom(wanted, static_cast<int>(vertices.size()), vertices)) return -1;
  std::vector<std::uint8_t> marks(engine::kPointCapacity, 0);
  // Only hidden faces with as many vertices as the list are compared; the marks vector, one entry
  // per point, is shared across the comparisons.
  for (int f = 0; f <= s.last_face; ++f) {
    const kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(f)];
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

}  // namespace

int DoAddDeleteFace(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& record = *engine.current();
  const bool adding = record.flag != 0;
  SolidStep step(engine, model, {0, adding ? 1 : 0, 0});
  if (const int code = step.Begin(); code != 0) return code;
  engine::FigureTables& t = step.tables();
  engine::SolidTables& s = step.solid();
  std::vector<std::uint16_t> vertices;
  if (adding) {
    const int n = SignedOperand(record, kVertexCountOperand);
    // Example: a count of 1 or 25 in operand 39 fails before any vertex operand is read.
    if (n < 2 || n > kMostVertices) return step.Fail(engine::kMsgCouldNotFind);
    for (int k = 0; k < n; ++k) {
      const std::uint16_t v = record.operands[static_cast<std::size_t>(k)];
      if (!t.PointExists(v)) return step.Fail(engine::kMsgCouldNotFind);
      vertices.push_back(v);
    }
    if (step.AddFace(vertices, FaceColourOperand(record, kColourOperand)) < 0) {
      return step.Fail(engine::kMsgNoMoreRoom);
    }
  } else {
    std::string text = record.text[0];
    std::array<std::uint16_t, kMostVertices + 2> list{};
    // ParsePointList's result plus one is taken as the number of entries; trailing group-end
    // markers are then dropped so they do not count as vertices.
    int n = t.ParsePointList(text, list, kMostVertices + 1) + 1;
    while (n > 0 && list[static_cast<std::size_t>(n - 1)] == engine::kGroupEnd) --n;
    if (n < 2) return step.Fail(engine::kMsgCouldNotFind);
    vertices.assign(list.begin(), list.begin() + n);
    const int face = engine::FindFaceByVertices(s, vertices, n);
    if (face < 0) {
      // A list that matches only a face already hidden gives the nothing-to-do message instead of
      // the could-not-find one.
      return step.Fail(FindHiddenFace(s, vertices) >= 0 ? engine::kMsgNothingToDo : engine::kMsgCouldNotFind);
    }
    s.faces[static_cast<std::size_t>(face)].visible = 0;
  }
  // The names are cut to the width of a step's text field, so a long vertex list is stored
  // truncated.
  record.text[0] = VertexNames(t, vertices);
  const std::array<std::int16_t, 7> description{
      5, adding ? kWordAdd : kWordDelete, ' ', 5, vertices.size() >= 3 ? kWordFace : kWordSegment, ' ', 1};
  step.Describe(out, description);
  return 0;
}

}  // namespace solid
