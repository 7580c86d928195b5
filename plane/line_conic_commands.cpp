// The conic lists as the candidate dialogs show them, and the intersection of a line with a conic
// chosen there (Point > Intersection > Line-Conic).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/conic_equation_records.h"
#include "kernel/construction_record.h"
#include "plane/conic_inventories.h"
#include "plane/geom_c2_win.h"
#include "resources/resource_library.h"

namespace plane {

namespace {

// The kind of step BeginStep opens for a line-conic intersection.
constexpr int kLineConicKind = 100;
// Resource string put before the five-point and equation conics in the lists.
constexpr int kStringConic = 260;
// The conic forms of a line-conic step (operand 7) for the five-point and equation lists; a
// definition record's code is its own form.
constexpr int kFormFivePoints = 5;
constexpr int kFormEquation = 6;
// Operands 2 to 6 hold the conic's points, 7 its form and 8 the line.
constexpr int kFirstConicOperand = 2;
constexpr int kFormOperand = 7;
constexpr int kLineOperand = 8;

// Narrowing through int16 keeps negatives as their 16-bit pattern, so -1 is stored as 0xFFFF.
std::uint16_t Op(int value) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(value)); }

}  // namespace

void TGeomC2Win::AppendCurveTexts(std::vector<std::string>& lines) const {
  const engine::FigureTables& t = tables();
  // The lists come in this order: two-foci, three-point, five-point, then equations.
  for (const auto* list : {&conics.twoFoci, &conics.threePoint}) {
    for (const ConicDefinition& record : *list) {
      const ConicDefinitionFields f = ReadDefinition(record);
      std::string text;
      stepEngine.ConicDefinitionText(text, f.points[0], f.points[1], f.points[2], f.text, f.code, f.colour);
      lines.push_back(std::move(text));
    }
  }
  const std::string conic = resources::LoadString(kStringConic);
  for (const kernel::ConicRecord& record : conics.fivePoint) {
    std::string text = conic + "(";
    for (const std::uint16_t p : record.point_slots) t.AppendPointName(text, p);
    lines.push_back(text + ")");
  }
  for (const kernel::EquationRecord& record : conics.equations) {
    std::string text = conic + " ";
    kernel::FormatConicEquation(text, record.coefficient_texts);
    lines.push_back(std::move(text));
  }
}

// Returns 0 on success or the message number of the failure.
int TGeomC2Win::NewLineCurveIntersection(int line, int curve) {
  const engine::FigureTables& t = tables();
  const ConicInventories::Entry entry = conics.EntryAt(curve);
  if (!entry.Found()) return engine::kMsgCouldNotFind;
  // With a negative `line` both stay -1 and the step is begun without line points.
  int a = -1;
  int b = -1;
  if (line >= 0) {
    if (line > t.last_line || !t.lines[static_cast<std::size_t>(line)].exists) return engine::kMsgCouldNotFind;
    const kernel::IndexList& points = t.lines[static_cast<std::size_t>(line)].points;
    if (points.count < 2) return engine::kMsgCouldNotFind;
    a = points.entries[0];
    // `a` is the line's first point and `b` the last among its first kCurvePointLimit; with 7
    // points and a limit of 5, b is entries[4].
    b = points.entries[static_cast<std::size_t>(std::min<int>(points.count, engine::kCurvePointLimit) - 1)];
  }

  kernel::ConstructionRecord& step = history().BeginStep(kLineConicKind, Op(a), Op(b));
  step.operands[kLineOperand] = Op(line);
  if (entry.definition) {
    const ConicDefinitionFields f = ReadDefinition(*entry.definition);
    // The step names the focus first; a record by focus and directrix holds the directrix first.
    const std::array<int, 3> points = f.code == kDefinitionEccentricity
                                          ? std::array<int, 3>{f.points[2], f.points[0], f.points[1]}
                                          : f.points;
    // A two-foci record fills two point operands; every other definition fills three.
    const int count = f.code == kDefinitionTwoFoci ? 2 : 3;
    for (int i = 0; i < count; ++i) step.operands[static_cast<std::size_t>(kFirstConicOperand + i)] = Op(points[i]);
    step.operands[kFormOperand] = f.code;
    // The definition text is cut to the size of one text field.
    step.text[0] = f.text.substr(0, kernel::kConstructionTextFieldChars);
  } else if (entry.conic) {
    for (int i = 0; i < 5; ++i) {
      step.operands[static_cast<std::size_t>(kFirstConicOperand + i)] = entry.conic->point_slots[i];
    }
    step.operands[kFormOperand] = kFormFivePoints;
  } else {
    step.operands[kFormOperand] = kFormEquation;
    // The equation text is spread over the step's text fields.
    kernel::SplitConstructionText(step, StepEquationText(*entry.equation));
  }
  const int code = RunNewStep();
  // The dialog lists are refreshed unless the step failed with a message; a negative code is
  // returned as 0.
  if (code <= 0) RefreshDialogLists();
  return code > 0 ? code : 0;
}

}  // namespace plane
