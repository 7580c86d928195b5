// A typed number is built as shown or refused with a word: the equation dialogs never split a
// coefficient into others, the Highlights sizes and the Duplicate factor answer a text they cannot
// read, and the thickness commands ask for a positive value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/construction_record.h"
#include "plane/conic_dialogs.h"
#include "plane/conic_inventories.h"
#include "plane_window.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"

namespace typed_numbers_test {
namespace {

using plane_test::PlaneWindow;
using TypedNumbers = IsolatedFolders;

constexpr int kCmdLineEquation = 831;
constexpr int kCmdConicEquation = 844;
constexpr int kDraw = 91;
constexpr int kTickLength = 846;
constexpr int kArcRadius = 847;
constexpr int kBracketLength = 848;
constexpr int kArrowLength = 849;
constexpr int kAxisScreenThickness = 100;
constexpr int kAxisPrintedThickness = 101;
constexpr int kGridScreenThickness = 150;
constexpr int kGridPrintedThickness = 151;

enum class Field {
  kLineA,         // Line > Equation, a of ax + by = c
  kLineM,         // Line > Equation, m of y = k + m(x - h)
  kConicA,        // Units > Conics > Equation, the coefficient of xx
  kDuplicate,     // Units > Duplicate, the magnification of A
  kOneValue,      // a command that asks one value: the row's command
};

struct Typing {
  const char* what;
  Field field;
  int command;  // for kOneValue
  std::uint8_t hyperbolic;
  const char* text;
  const char* message;  // "" when taken
};

const std::vector<Typing> kTypings{
    {"line, plane", Field::kLineA, 0, 0, "1,5", "cannot understand"},
    {"line, plane", Field::kLineA, 0, 0, "1+", "cannot understand"},
    {"line, plane", Field::kLineA, 0, 0, "[SQRT](2)", ""},
    {"line, plane", Field::kLineA, 0, 0, "#", ""},
    {"line, point-slope form", Field::kLineM, 0, 0, "2,5", "cannot understand"},
    {"line, disk", Field::kLineA, 0, 1, "0,5", "cannot understand"},
    {"line, disk", Field::kLineA, 0, 1, "0.5", ""},
    {"conic", Field::kConicA, 0, 0, "40,5", "cannot understand"},
    {"conic", Field::kConicA, 0, 0, "40*", "cannot understand"},
    {"conic", Field::kConicA, 0, 0, "40", ""},
    {"duplicate", Field::kDuplicate, 0, 0, "[SQRT](2)", ""},
    {"duplicate", Field::kDuplicate, 0, 0, "2^0.5", ""},
    {"duplicate", Field::kDuplicate, 0, 0, "two", "cannot understand"},
    {"duplicate", Field::kDuplicate, 0, 0, "0", "positive value?"},
    {"tick length", Field::kOneValue, kTickLength, 0, "long", "cannot understand"},
    {"tick length", Field::kOneValue, kTickLength, 0, "0.1", ""},  // out of range: let go
    {"tick length", Field::kOneValue, kTickLength, 0, "2", ""},
    {"arc radius", Field::kOneValue, kArcRadius, 0, "?x", "cannot understand"},
    {"bracket length", Field::kOneValue, kBracketLength, 0, "1,5", "cannot understand"},
    {"arrow length", Field::kOneValue, kArrowLength, 0, "", "cannot understand"},
    {"axis screen thickness", Field::kOneValue, kAxisScreenThickness, 0, "-1", "positive value?"},
    {"axis printed thickness", Field::kOneValue, kAxisPrintedThickness, 0, "-1", "positive value?"},
    {"grid screen thickness", Field::kOneValue, kGridScreenThickness, 0, "-1", "positive value?"},
    {"grid printed thickness", Field::kOneValue, kGridPrintedThickness, 0, "-1", "positive value?"},
    {"axis screen thickness", Field::kOneValue, kAxisScreenThickness, 0, "3", ""},
};

// Types the text into the field (a one-value command's text is scripted) and presses what builds:
// the steps and conics added.
std::size_t Type(PlaneWindow& w, const Typing& t) {
  const std::size_t before = w.history().steps.size() + w.conics.equations.size();
  switch (t.field) {
    case Field::kLineA:
    case Field::kLineM: {
      EXPECT_TRUE(w.DispatchCommand(kCmdLineEquation));
      plane::TEqnLnDlg* d = w.lineEquationDialog.get();
      if (t.field == Field::kLineM) d->PressButton(252);
      d->SetItemText(t.field == Field::kLineM ? 214 : 211, t.text);
      d->PressButton(kDraw);
      break;
    }
    case Field::kConicA: {
      EXPECT_TRUE(w.DispatchCommand(kCmdConicEquation));
      plane::TConicEDlg* d = w.conicEquationDialog.get();
      d->SetItemText(211, t.text);
      d->PressButton(kDraw);
      break;
    }
    case Field::kDuplicate: w.NewListFactorStep("A", t.text, false); break;
    case Field::kOneValue: EXPECT_TRUE(w.DispatchCommand(t.command)); break;
  }
  return w.history().steps.size() + w.conics.equations.size() - before;
}

TEST_F(TypedNumbers, ATypedNumberIsBuiltAsShownOrRefusedWithAWord) {
  for (const Typing& t : kTypings) {
    SCOPED_TRACE(std::string(t.what) + ": \"" + t.text + "\"");
    PlaneWindow w(t.hyperbolic);
    w.ToggleAxes();  // the equation dialogs need the axes
    w.FreePoint(0.25L, 0.25L);
    const std::size_t steps = w.history().steps.size();
    const bool refused = *t.message != '\0';
    platform::ScriptedResponder script;
    if (t.field == Field::kOneValue) script.FillAndPress("ONEINPUT", {{211, t.text}}, platform::IDOK);
    if (refused) script.AnswerMessage(platform::IDOK);
    const std::size_t added = Type(w, t);
    EXPECT_EQ(script.Messages(), refused ? std::vector<std::string>{t.message} : std::vector<std::string>{});
    // A refusal stores nothing; a line or duplicate taken is one step, a conic one entry.
    const bool builds = t.field != Field::kOneValue;
    EXPECT_EQ(added, refused || !builds ? 0u : 1u);
    if (refused) {
      EXPECT_EQ(w.history().steps.size(), steps);
    }
  }
}

// A line step holds the coefficients shown, one per field.
TEST_F(TypedNumbers, TheLineStepHoldsTheFieldsAsTyped) {
  PlaneWindow w(0);
  w.ToggleAxes();
  ASSERT_TRUE(w.DispatchCommand(kCmdLineEquation));
  plane::TEqnLnDlg* d = w.lineEquationDialog.get();
  d->SetItemText(211, "[SQRT](2)");
  d->PressButton(kDraw);
  ASSERT_EQ(w.history().steps.size(), 1u);
  EXPECT_EQ(kernel::JoinConstructionText(w.history().steps.back()), "[SQRT](2),4.0,12.0,1.0,");
}

// A conic stored with a comma in a coefficient (as an older file may hold it) still lists, but
// builds no step from other coefficients.
TEST_F(TypedNumbers, AStoredConicWithACommaBuildsNoFeature) {
  PlaneWindow w(0);
  w.ToggleAxes();
  ASSERT_TRUE(w.DispatchCommand(kCmdConicEquation));
  plane::TConicEDlg* d = w.conicEquationDialog.get();
  d->PressButton(kDraw);
  ASSERT_EQ(w.conics.equations.size(), 1u);
  w.conics.equations.front().coefficient_texts[0] = "40,5";
  d->FillList();
  d->ListSelect(293, 0);
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  d->PressButton(911);  // "center"
  EXPECT_EQ(script.Messages(), std::vector<std::string>{"cannot understand"});
  EXPECT_TRUE(w.history().steps.empty());
}

}  // namespace
}  // namespace typed_numbers_test
