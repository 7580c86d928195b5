#pragma once
// The texts the face and surface attribute steps write: a step's text fields keep at most 40
// characters, their descriptions the whole text.

#include <cstdint>
#include <span>
#include <string>

#include "engine/figure_tables.h"
#include "kernel/construction_record.h"

namespace solid {

// The text cut to what a text field of a step holds.
inline std::string FieldText(const std::string& text) {
  return text.substr(0, kernel::kConstructionTextFieldChars);
}

// The names of the points joined: "ABC".
inline std::string VertexNames(const engine::FigureTables& t, std::span<const std::uint16_t> vertices) {
  std::string names;
  for (std::uint16_t v : vertices) t.AppendPointName(names, v);
  return names;
}

}  // namespace solid
