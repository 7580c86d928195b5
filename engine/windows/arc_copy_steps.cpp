// The steps of the circle-and-arc dialog and of the duplication dialog, and the lists of circles
// and curves the dialogs offer.
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/step_kinds.h"
#include "engine/windows/geom10_win.h"
#include "kernel/construction_record.h"
#include "kernel/random.h"
#include "platform/dialog.h"
#include "resources/resource_library.h"

namespace engine {

namespace {

// Step kinds the arc dialog stores, one for each mode of CmArcDialogOk.
constexpr int kCircleThroughKind = 91;
constexpr int kCircleRadiusKind = 92;
constexpr int kArcBetweenKind = 93;
constexpr int kArcAngleKind = 94;
// The element lists' mode that lists the plane circles alone, in every window.
constexpr int kPlaneCircleRows = 0;

// Set in operands[8] when the typed text is split over the text fields.
constexpr std::uint16_t kJoinedTextMarker = 2008;
// Three text fields: the longest typed text a step here takes.
constexpr std::size_t kStoredTextChars = 3 * kernel::kConstructionTextFieldChars;
constexpr int kRandomAngleSteps = 10000;
constexpr int kCopyListEntries = 7878;
constexpr Real kSmallestFactor = static_cast<Real>(1e-16);
constexpr int kStringNotUsed = 162;
constexpr int kColorKind = 160;
// Colour steps keep their objects from operand 4 on, after the count, colour, style and thickness.
constexpr int kFirstAttributeObject = 4;

void UpperCase(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

std::int16_t Op(int value) { return static_cast<std::int16_t>(value); }

}  // namespace

// When a named point is missing or the text is too long, the message is shown and 0 is returned
// before any step begins. It returns 1 once the new step has run and the dialog lists are
// refreshed.
int TGeom10Win::CmArcDialogOk(int mode, const ArcDialogTexts& texts, bool flag) {
  const int centre = FindPointByName(texts.centre);
  int code = centre < 0 ? kMsgCouldNotFind : 0;
  int kind = kArcAngleKind;
  int second = -1;
  int third = -1;
  std::string typed;
  if (code == 0) {
    switch (mode) {
      // Mode 1 keeps the centre and a point; mode 2 a random second operand and the radius text;
      // mode 3 the centre, two points and the flag; any other mode a point and the angle text.
      case 1:
        kind = kCircleThroughKind;
        second = FindPointByName(texts.point);
        if (second < 0) code = kMsgCouldNotFind;
        break;
      case 2:
        kind = kCircleRadiusKind;
        second = kernel::Rand31() % kRandomAngleSteps;
        typed = texts.radius;
        break;
      case 3:
        kind = kArcBetweenKind;
        second = FindPointByName(texts.first);
        third = FindPointByName(texts.second);
        if (second < 0 || third < 0) code = kMsgCouldNotFind;
        break;
      default:
        second = FindPointByName(texts.first);
        if (second < 0) code = kMsgCouldNotFind;
        typed = texts.angle;
        break;
    }
  }
  // A text is stored whole or not at all.
  if (code == 0 && typed.size() > kStoredTextChars) code = kMsgTextsTooLong;
  if (code != 0) {
    Msg(code);
    return 0;
  }
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind), Op(centre), Op(second),
                                                         Op(third));
  SetStepAttributes(3);
  if (kind == kArcBetweenKind) step.flag = flag ? 1 : 0;
  UpperCase(typed);
  // A text of exactly one field's length is split too, since only shorter ones go in text[0].
  if (typed.size() < kernel::kConstructionTextFieldChars) {
    step.text[0] = typed;
  } else {
    kernel::SplitConstructionText(step, typed);
    step.operands[8] = kJoinedTextMarker;
  }
  code = RunNewStep();
  if (code > 0) {
    Msg(code);
    return 0;
  }
  RefreshDialogLists();
  return 1;
}

int TGeom10Win::NewListFactorStep(std::string listText, std::string factorText, bool flag) {
  UpperCase(listText);
  const std::string typedList = listText;
  std::vector<std::uint16_t> list(kCopyListEntries + 1);
  // The count is ParseSelectedPoints' answer plus one, so an answer of -1 gives 0 and is refused.
  // The count is also refused when it would carry last_point past kLastPointLimit.
  const int count = tables().ParseSelectedPoints(listText, list, kCopyListEntries) + 1;
  int code = 0;
  if (count <= 0) code = kMsgCannotUnderstand;
  else if (count + tables().last_point > kLastPointLimit) code = kMsgCouldNotFind;
  Real factor = 0;
  if (code == 0) {
    ExprValue value;
    std::string expression = factorText;
    // The compiler answers a number with 0 or minus its kind; only a positive answer is an error.
    if (CompileExpression(expression, value) > 0) {
      code = kMsgCannotUnderstand;
    } else {
      factor = value.x;
      // Written as a negated test, so a NaN factor fails as well as 0; a negative factor of
      // magnitude at least kSmallestFactor passes.
      if (!(std::fabs(factor) >= kSmallestFactor)) code = kMsgPositiveValue;
    }
  }
  if (code != 0) {
    Msg(code);
    // Unlike the arc dialog, the message code is shown and also returned.
    return code;
  }
  const int kind = dimension() > 2 ? kMagnifiedCopyInSpaceKind : kMagnifiedCopyKind;
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  step.flag = flag ? 1 : 0;
  step.text[1] = typedList.substr(0, kernel::kConstructionTextFieldChars);
  step.text[0] = factorText.substr(0, kernel::kConstructionTextFieldChars);
  step.parameters[0] = factor;
  step.operands[39] = 1;
  code = RunNewStep();
  if (code > 0) {
    Msg(code);
    return code;
  }
  Update(true);
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

int TGeom10Win::NewColorStep(bool lines, const std::string& text, const std::vector<int>& objects, int thickness,
                             int style, int colour) {
  const int n = static_cast<int>(objects.size());
  // For example, 3 objects fill operands 4 to 6; a list that would run past the last operand is
  // refused without a message.
  if (n < 1 || kFirstAttributeObject + n > kernel::kConstructionOperands) return kMsgCannotUnderstand;
  kernel::ConstructionRecord& step =
      history().BeginStep(kColorKind, Op(n), Op(colour), Op(style), Op(thickness));
  step.flag = lines ? 1 : 0;
  for (int k = 0; k < n; ++k) step.operands[static_cast<std::size_t>(kFirstAttributeObject + k)] = static_cast<std::uint16_t>(objects[static_cast<std::size_t>(k)]);
  step.text[0] = text.substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunNewStep();
  // The step's code is returned but not shown here; the picture is drawn again for 0 and below.
  if (code <= 0) {
    wing.pictureValid = 0;
    Invalidate(false);
  }
  return code > 0 ? code : 0;
}

std::vector<std::string> TGeom10Win::ElementTexts(int mode) const {
  std::vector<std::string> lines;
  // Mode 4 gives the circle rows followed by the curve texts of mode 1.
  if (mode == kPlaneCircleRows || mode == 4) {
    // Only the rows of the circles that changed since the last list are written again.
    const kernel::PackedRowsView circles = CircleListRows();
    lines.reserve(circles.size());
    for (std::size_t c = 0; c < circles.size(); ++c) lines.emplace_back(circles[c]);
  }
  if (mode == 1 || mode == 4) AppendCurveTexts(lines);
  return lines;
}

kernel::PackedRowsView TGeom10Win::CircleListRows() const {
  return circleRows_.Follow(stepEngine, resources::LoadString(kStringNotUsed));
}

bool TGeom10Win::ShowElementRows(platform::Dialog& dialog, shell::ListRows& rows, int mode) {
  // The plane circles alone are shown from the rows kept, as they stand.
  if (mode == kPlaneCircleRows) return rows.Show(dialog, CircleListRows());
  return rows.Show(dialog, ElementRows(mode));
}

}  // namespace engine
