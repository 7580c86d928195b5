#pragma once
// The checks and numbers the polyhedral unit commands settle before a step is built: typed counts,
// the texts of a step (split over the three text fields when they are long), the corner of regular
// polygons at a vertex, and the sizes of the sphere arrays and the pyramid of cubes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/construction_record.h"
#include "kernel/real.h"

namespace solidview {

// A count typed into a field, read whole: 0 with the count in n, or 1 ("cannot understand") when
// the text is no whole number ("abc", "2.5", "7 sides"). Counts past an int read as its ends.
int ReadCount(std::string_view text, int& n);
// A number of sides: as ReadCount, but a whole number too long for an int lies far outside every
// range of sides and reads as the int's end on its side.
int ReadSideCount(std::string_view text, int& n);

// The marker of operand 8 for texts stored joined: 2006 for three texts, 2007 for two, 2008 for
// one; 0xFFFF when they stand in their own fields.
inline constexpr int kJoinedTextsOperand = 8;
inline constexpr std::uint16_t JoinedTextsMarker(std::size_t count) {
  return static_cast<std::uint16_t>(2009 - count);
}

// Stores the step's texts: each in its own field while all are shorter than 40 characters, else
// joined, each followed by ",", over the three fields with the marker in operand 8. 0, or 17 ("out
// of bounds") when the joined text would not fit the 120 characters of the fields; the record is
// then left as it was.
int StoreStepTexts(kernel::ConstructionRecord& step, std::span<const std::string> texts);

// The corner of regular polygons at one vertex (kind 305).
struct VertexTypePlan {
  int code = 0;                  // 0, 17 (a count out of bounds) or 6 (the polygons cannot close)
  std::array<int, 5> order{};    // the side counts from after the first largest one round to it
  int points = 0;                // the points the step makes
  kernel::Real radius = 0;       // the circumradius of the vertex figure for unit edges
};
VertexTypePlan PlanVertexType(int faces, const std::array<int, 5>& sides);

// The circumradius of the vertex figure of faces polygons (3 to 5) for unit edges.
kernel::Real VertexFigureRadius(int faces, const std::array<int, 5>& sides);

// The arrays of spheres and the pyramid of cubes take at most this many layers.
inline constexpr int kMostLayers = 100;

// What an array or a pyramid of cubes of so many layers needs, counted in 64 bits.
struct LayeredNeeds {
  std::int64_t points = 0;
  std::int64_t faces = 0;
  std::int64_t spheres = 0;
};
// variant 0 square pyramid, 1 triangular pyramid, 2 cube of spheres.
LayeredNeeds SphereArrayNeeds(int variant, int layers);
LayeredNeeds CubePyramidNeeds(int layers);

// The room left in the model, as last indices.
struct ModelRoom {
  int lastPoint = -1;
  int lastFace = -1;
  int lastSurface = -1;
};
// 0, or the message that refuses the array (9 for fewer than two layers, 20 for an array too large
// for the tables).
int CheckSphereArray(int layers, const LayeredNeeds& needs, const ModelRoom& room);
// 0, 9 for no layer, 20 for a pyramid too large for the tables.
int CheckCubePyramid(int layers, const LayeredNeeds& needs, const ModelRoom& room);

}  // namespace solidview
