#pragma once
// What the solids built from a side count and typed lengths (boxes, tetrahedra, prisms, pyramids,
// antiprisms, random prisms, regular polygons in space) read from their step and share while they
// build: the count, the face colour, the centre point, the typed lengths, and runs of points and
// faces on the frame of the steps in space.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/construction_record.h"
#include "kernel/real.h"
#include "solid/solid_step.h"

namespace solid {

// The side counts a face can hold.
inline constexpr int kFewestSides = 3;
inline constexpr int kMostSides = 24;

// Lengths shorter than this make no solid.
inline constexpr Real kShortestLength = static_cast<Real>(1e-16);

// The value of operand k as the step stores it, read as a signed word (0xFFFF, none, is -1).
int SignedOperand(const kernel::ConstructionRecord& record, int k);

// Begin() of a step whose counts follow from the side count n: 17 ("out of bounds") with the
// placeholders of the step, as far as they fit, when n is outside 3 to 24.
int BeginWithSideCount(SolidStep& step, int n);

// Begin() of a step whose point count the command stored (operand value stored) and whose counts
// make made.points points and made.faces faces: 17 ("out of bounds") when the counts are outside
// their bounds or what they make does not fit the room left, 6 ("inconsistent data") when the
// stored count is not the one they make; either with the stored count's placeholders, as far as
// they fit. The step must have been made with the needs {stored, made.faces, 0}.
struct MadeCounts {
  bool inBounds = false;
  int points = 0;
  int faces = 0;
};
int BeginWithStoredCounts(SolidStep& step, const MadeCounts& made, int stored);

// The face colour in operand k: a negative value means colour 1, one above 60 is taken as 60.
std::uint16_t FaceColourOperand(const kernel::ConstructionRecord& record, int k);

// The centre point in operand k: -1 when none is given, kMissingCentre when the index names no
// existing point.
inline constexpr int kMissingCentre = -2;
int CentreOperand(const engine::FigureTables& tables, const kernel::ConstructionRecord& record, int k);

// A typed length: 0, or 1 ("cannot understand") when the text gives no finite number.
int EvaluateLength(engine::StepEngine& engine, const std::string& text, Real& value);

// The edge and height texts: texts 1 and 2, or, when operand 8 is 0 or more, the first two
// comma-ended fields of the joined texts.
bool CommaTextLayout(const kernel::ConstructionRecord& record);
std::array<std::string, 2> EdgeAndHeightTexts(const kernel::ConstructionRecord& record);

// Adds the points in order with the tag; false when the table is full.
bool AddPointRun(SolidStep& step, std::span<const Point3> points, std::uint16_t tag);
// The face of count consecutive points from first.
void AddRangeFace(SolidStep& step, int first, int count, std::uint16_t colour);
// The face of the listed points.
void AddListFace(SolidStep& step, std::initializer_list<int> vertices, std::uint16_t colour);

// A description being put together item by item (see StepEngine::ExpandTemplate).
class DescriptionItems {
 public:
  // The names of the count newest points, at most shown of them, then "..." when there are more.
  DescriptionItems& Names(int count, int shown = 12);
  DescriptionItems& Word(int id);                  // a word of the string table
  DescriptionItems& Chars(std::string_view text);  // punctuation and blanks
  DescriptionItems& Number(int n);                 // n written as a whole number
  DescriptionItems& Item(std::int16_t code);       // any other item without arguments
  DescriptionItems& Item(std::int16_t code, std::int16_t argument);
  std::span<const std::int16_t> Ended();

 private:
  std::vector<std::int16_t> items_;
};

}  // namespace solid
