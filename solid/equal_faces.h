#pragma once
// Finding the face a copied face would repeat, for copies of many faces at once: the visible faces
// are indexed by their vertex count and lowest vertex, so a look-up compares only the faces that
// could be equal. It answers as engine::FindEqualFace does: the lowest index of a visible face with
// the same vertices in the same cyclic order.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/solid_tables.h"

namespace solid {

class EqualFaces {
 public:
  // The visible faces 0 to last as they are now.
  EqualFaces(const engine::SolidTables& solid, int last);

  // The lowest index of an indexed face equal to face, or -1.
  int Find(const kernel::FaceRecord& face) const;

 private:
  const engine::SolidTables& solid_;
  std::unordered_map<std::uint64_t, std::vector<int>> faces_;
};

}  // namespace solid
