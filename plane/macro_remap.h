#pragma once
// Translating a step of a macro window into the window the macro is applied to: every point,
// line, circle, hypercycle, horocycle and surface the step names becomes the matching object of
// the target, and the labels in its texts become the target's names. Plain functions over the two
// figures' tables, so each rule can be checked without windows.

#include <cstdint>
#include <span>
#include <string>

#include "engine/expr_text_passes.h"
#include "engine/figure_tables.h"
#include "engine/solid_tables.h"
#include "engine/step_kinds.h"
#include "kernel/construction_record.h"

namespace plane {

// What a translation reads: the macro window's tables as they stand before the step, the
// target's tables, and the maps of the application.
struct MacroRemap {
  const engine::FigureTables& macro;
  const engine::FigureTables& target;
  // For each macro point, the target point that stands for it (-1 for none).
  std::span<const std::int16_t> pointMap;
  // For each macro surface number, the target's (-1 for none).
  std::span<const std::int16_t> surfaceMap;
  // The macro window's user functions, expanded in texts before the labels are translated.
  std::span<const engine::UserFunction> functions;
  int dimension = 2;
  // What the target has more than the macro window: points, lines (faces), circles (surfaces).
  int pointOffset = 0;
  int firstOffset = 0;
  int secondOffset = 0;
  // The target's attribute-copy flag and its current colour of the fill role (kind 380).
  bool attributeCopy = true;
  std::uint16_t fillColour = 0;
  // Whose operand layouts the steps follow: those of space in a window of space, else the plane's
  // (the ball's too).
  engine::StepLayouts layouts = engine::StepLayouts::kPlane;
  // The faces and curved elements of the two figures in space.
  const engine::SolidTables* macroSolid = nullptr;
  const engine::SolidTables* targetSolid = nullptr;
  // For each macro line (circle) a step of the application made, the target line (circle) the same
  // step made (-1 for none).
  std::span<const std::int16_t> lineMap = {};
  std::span<const std::int16_t> circleMap = {};
};

// The target point standing for macro point p; -1 when p is none or has no image.
int MapMacroPoint(const MacroRemap& r, int p);
// The target line that the step of the application which made macro line l made (a line the
// target had already through the same points is another line); for a line made before the
// application, the target line through the images of the first and last listed points of l. The
// axes stay themselves; -1 when there is none.
int MapMacroLine(const MacroRemap& r, int l);
// The target circle that the step of the application which made macro circle c made; for a circle
// made before the application, the target circle about the image of its centre through the image
// of its first listed point. -1 when there is none.
int MapMacroCircle(const MacroRemap& r, int c);
// The target circle that the step of the application which made macro circle c made, while it
// exists; -1 otherwise.
int MadeCircle(std::span<const std::int16_t> circleMap, const engine::FigureTables& target, int c);
// The same for macro line l.
int MadeLine(std::span<const std::int16_t> lineMap, const engine::FigureTables& target, int l);
// The first target hypercycle on the re-found base line through the image of the curve's point.
int MapMacroHypercycle(const MacroRemap& r, int h);
// The target horocycle whose three defining points are the images of the macro horocycle's.
int MapMacroHorocycle(const MacroRemap& r, int h);

// The target face whose vertices are the images of the vertices of macro face f, in any order;
// -1 when there is none.
int MapMacroFace(const MacroRemap& r, int f);
// The target's object number of the curved element the macro numbered s; -1 when the application
// has not made it.
int MapMacroSurface(const MacroRemap& r, int s);

// Rewrites the labels of one step text for the target: 0, 1 when a label has no image (or the
// text does not read as an expression), 17 when the result would not fit the 40 characters of a
// step text (the text then stays as it was). In a list of points a range ("A-D") stands for every
// point it passes over, and each of them is translated.
int TranslateStepText(std::string& text, const MacroRemap& r, bool pointList = false);

// Translates a copied macro step in place: its texts, its object counters, and its operands as
// its kind lays them out (each slot through the map of its object kind, the lists walked by
// their form), then what the layout cannot say (texts that name what the step makes, the
// parameter of a point placed on an object). 0, or the message of the first failure (1 when an object has no image).
int RemapStep(kernel::ConstructionRecord& step, const MacroRemap& r);

}  // namespace plane
