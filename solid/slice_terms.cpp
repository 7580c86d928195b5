#include "solid/slice_terms.h"

#include <array>
#include <cstdint>
#include <vector>

#include "solid/plane_section.h"

namespace solid {

namespace {

namespace code = engine::code;

constexpr int kMalformed = 1;
constexpr int kTooManyVertices = 17;
// The tokens after SLICE of the shortest call: "(", three points, ",", four vertices, ")".
constexpr int kShortestCall = 10;
constexpr int kMinVertices = 4;

// The existing point a token names, -1 when it is no label or names none.
int PointOf(const engine::ExprTokenArray& tokens, int i, const engine::FigureTables& tables) {
  const std::uint16_t c = tokens.CodeAt(i);
  if (c < code::kLabelBase) return -1;
  const std::size_t label = c - code::kLabelBase;
  if (label >= tables.label_map.size()) return -1;
  const int point = tables.label_map[label];
  return point >= 0 && tables.PointExists(point) ? point : -1;
}

// The area of the call at token k into that token, its operands removed; 0 or the failure's code.
int ResolveSlice(engine::ExprTokenArray& tokens, int k, engine::StepEngine& engine, ModelTables& model) {
  const engine::FigureTables& tables = engine.tables;
  if (tokens.size() - 1 - k < kShortestCall || tokens[k + 1].code != '(' || tokens[k + 5].code != ',')
    return kMalformed;
  std::array<int, 3> plane{};
  for (int i = 0; i < 3; ++i) {
    plane[static_cast<std::size_t>(i)] = PointOf(tokens, k + 2 + i, tables);
    if (plane[static_cast<std::size_t>(i)] < 0) return engine::kMsgCouldNotFind;
  }
  std::vector<std::int16_t> vertices;
  int q = k + 6;
  for (; q < tokens.size() && tokens[q].code != ')'; ++q) {
    const int p = PointOf(tokens, q, tables);
    if (p < 0) return engine::kMsgCouldNotFind;
    if (static_cast<int>(vertices.size()) == kMaxSliceVertices) return kTooManyVertices;
    vertices.push_back(static_cast<std::int16_t>(p));
  }
  if (q == tokens.size() || static_cast<int>(vertices.size()) < kMinVertices) return kMalformed;

  // The measurement borrows the cutting plane; a slicing step run later sets its own, but the
  // model is left as the last step made it.
  const kernel::PlaneRecord cuttingPlane = model.cutting_plane;
  Real area = 0;
  const int result = SectionArea(engine, model, plane[0], plane[1], plane[2], vertices, area);
  model.cutting_plane = cuttingPlane;
  if (result != 0) return result;
  tokens[k] = engine::MakeValueToken({area, 0, 0}, engine::ValueKind::kArea);
  tokens.Erase(k + 1, q + 1);
  return 0;
}

}  // namespace

int ResolveSliceTerms(engine::ExprTokenArray& tokens, engine::StepEngine& engine, ModelTables& model) {
  for (int k = 0; k < tokens.size(); ++k) {
    if (tokens[k].code != code::kSlice) continue;
    if (const int result = ResolveSlice(tokens, k, engine, model)) return result;
  }
  return 0;
}

}  // namespace solid
