/*
 * Indexes the visible faces by a key made from vertex count and lowest vertex, then answers a
 * look-up by testing only the faces with that key for the same cyclic vertex order. The object
 * holds a reference to the solid's tables, so those tables must outlive it. Find reads visibility
 * again, so a face hidden after construction is not returned.
 */
#include "solid/equal_faces.h"

#include <algorithm>

namespace solid {

namespace {

bool Countable(const kernel::FaceRecord& face) {
  return face.count >= 0 && face.count <= kernel::kFaceVertexCapacity;
}

std::uint64_t KeyOf(const kernel::FaceRecord& face) {
  const auto first = face.vertices.begin();
  // Example: count 3 with vertices 7, 2, 5 gives (3 << 32) | 2; a face with no vertices takes
  // lowest 0.
  const std::uint16_t lowest = face.count > 0 ? *std::min_element(first, first + face.count) : 0;
  return (static_cast<std::uint64_t>(face.count) << 32) | lowest;
}

// The same vertices in the same cyclic order.
bool SameCycle(const kernel::FaceRecord& a, const kernel::FaceRecord& b) {
  const int n = a.count;
  if (n != b.count) return false;
  // Tries each rotation of b, but never the reversed order, so ABC equals BCA but not CBA.
  for (int shift = 0; shift < n; ++shift) {
    bool equal = true;
    for (int k = 0; k < n && equal; ++k) {
      equal =
          a.vertices[static_cast<std::size_t>(k)] == b.vertices[static_cast<std::size_t>((k + shift) % n)];
    }
    if (equal) return true;
  }
  return false;
}

}  // namespace

EqualFaces::EqualFaces(const engine::SolidTables& solid, int last) : solid_(solid) {
  // last is clamped to the end of the table; a negative last indexes nothing.
  const int end = std::min(last, static_cast<int>(solid.faces.size()) - 1);
  for (int f = 0; f <= end; ++f) {
    const kernel::FaceRecord& face = solid.faces[static_cast<std::size_t>(f)];
    // Indices are pushed in ascending order, so the first match in Find is the lowest index.
    if (face.visible && Countable(face)) faces_[KeyOf(face)].push_back(f);
  }
}

int EqualFaces::Find(const kernel::FaceRecord& face) const {
  if (!Countable(face)) return -1;
  const auto candidates = faces_.find(KeyOf(face));
  if (candidates == faces_.end()) return -1;
  for (const int f : candidates->second) {
    const kernel::FaceRecord& candidate = solid_.faces[static_cast<std::size_t>(f)];
    if (candidate.visible && SameCycle(candidate, face)) return f;
  }
  return -1;
}

}  // namespace solid
