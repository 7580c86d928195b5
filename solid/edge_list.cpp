/*
 * Builds the model's edge list by walking the sides of each visible face and keeping only the
 * first side for each unordered vertex pair. The scratch vectors form one chain per lower vertex:
 * lastFrom holds the newest side from that vertex, previous links back through older sides from
 * it, and highs holds each side's other end. Slots already in model.edges are overwritten before
 * any are appended, and nothing here shrinks the vector.
 */
#include "solid/edge_list.h"

#include <algorithm>

namespace solid {

int BuildEdgeList(const engine::SolidTables& solid, ModelTables& model, EdgeListScratch& scratch) {
  // Clearing all three stops the chains from pointing at sides of an earlier build; the vectors
  // keep their capacity.
  scratch.highs.clear();
  scratch.previous.clear();
  scratch.lastFrom.clear();
  // Face by face, a side is new when no side found before it joins the same two vertices; it is
  // compared only with the sides from its lower vertex.
  const auto faces = solid.Faces();
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const kernel::FaceRecord& face = faces[f];
    if (!face.visible || face.count < 2) continue;
    // Only the first kFaceVertexCapacity vertices are read, however large count is.
    const int count = std::min<int>(face.count, kernel::kFaceVertexCapacity);
    for (int k = 0; k < count; ++k) {
      const std::uint16_t a = face.vertices[static_cast<std::size_t>(k)];
      // The last side closes the loop: with count 3, k = 2 pairs vertex 2 with vertex 0.
      const std::uint16_t b = face.vertices[static_cast<std::size_t>(k + 1 < count ? k + 1 : 0)];
      // A repeated vertex gives a side of no length, which is no edge.
      if (a == b) continue;
      const std::uint16_t low = std::min(a, b);
      const std::uint16_t high = std::max(a, b);
      // lastFrom grows on demand with new slots set to -1, so its size follows the largest lower
      // vertex seen.
      if (scratch.lastFrom.size() <= low) scratch.lastFrom.resize(static_cast<std::size_t>(low) + 1, -1);
      std::int32_t side = scratch.lastFrom[low];
      // Walks the chain of sides from low until one ends at high; -1 ends the chain.
      while (side >= 0 && scratch.highs[static_cast<std::size_t>(side)] != high) {
        side = scratch.previous[static_cast<std::size_t>(side)];
      }
      if (side >= 0) continue;
      const auto found = static_cast<std::int32_t>(scratch.highs.size());
      const EdgeRecord edge{low, high, kNoImage, static_cast<std::int16_t>(f)};
      if (static_cast<std::size_t>(found) < model.edges.size()) {
        model.edges[static_cast<std::size_t>(found)] = edge;
      } else {
        model.edges.push_back(edge);
      }
      scratch.highs.push_back(high);
      scratch.previous.push_back(scratch.lastFrom[low]);
      scratch.lastFrom[low] = found;
    }
  }
  // With no sides this is -1.
  model.last_edge = static_cast<std::int32_t>(scratch.highs.size()) - 1;
  return model.last_edge;
}

}  // namespace solid
