#pragma once
// The commands that make cylinders, frustums, cones, disks, spheres, hemispheres, segments of a
// sphere and the sphere in a cone, as data: one row per command, run by one routine
// (TGeomRWin::RunCurvedSurfaceCommand). A row says which dialog asks what, how its fields are
// filled first, which step it builds from the answers, the room the step needs and what follows a
// step that was kept.

#include <array>
#include <cstdint>

#include "engine/typed_values.h"
#include "solidview/command_table.h"

namespace solidview {

// The dialog a command asks its texts in: a template with edits 211 to 214, the same with check
// box 271 (the step's flag byte), or the one-value dialog with its caption string and the prompt
// "radius".
enum class CurvedDialog : std::uint8_t { kFields, kFieldsAndCheck, kOneValue };

// How a field is filled before the dialog opens: a fixed text, the name of the second-to-last or
// the last point, or, from the first cone of the model (points 0 and 1 and a radius of 1 when
// there is none), the centre of its base, its radius and its vertex.
enum class FieldFill : std::uint8_t { kUnused, kText, kSecondToLastPoint, kLastPoint, kConeCentre, kConeRadius, kConeVertex };

struct CurvedField {
  FieldFill fill = FieldFill::kUnused;
  const char* text = "";
};

// An operand of the step: a fixed value (-1 for none, which tells the executor to make the
// unit's own points), or the point named in a field.
struct CurvedOperand {
  bool fromField = false;
  int value = 0;
};

// What follows a step that was kept: the view updated to the figure, and with kMeasured the
// measurements evaluated again as well. (The lists of the dialogs are refreshed after either.)
enum class AfterStep : std::uint8_t { kUpdated, kMeasured };

struct CurvedSurfaceCommand {
  int command = 0;
  CurvedDialog dialog = CurvedDialog::kFields;
  const char* resource = "";  // the template, or nothing for the one-value dialog
  int captionString = 0;       // the one-value dialog's caption
  std::array<CurvedField, 4> fields{};
  int kind = 0;
  int operandCount = 0;
  std::array<CurvedOperand, 6> operands{};
  // The field that goes into each of the step's three texts, -1 for none.
  std::array<int, 3> texts{-1, -1, -1};
  // Built on points the figure has: refused with "could not find" when it has fewer than two.
  bool onTwoPoints = false;
  // The points the step makes, and its curved elements (each taking one serial number).
  int points = 0;
  int elements = 0;
  AfterStep after = AfterStep::kUpdated;
  // What each of the step's three texts holds: a length (a radius, or a segment's share of the
  // diameter) or, for the height and the second radius of a cylinder, frustum or cone, a number of
  // any sign, which the step itself refuses where it builds nothing (a height of no size, a
  // negative second radius).
  std::array<engine::TypedQuantity, 3> quantities{engine::TypedQuantity::kLength, engine::TypedQuantity::kLength,
                                                  engine::TypedQuantity::kLength};
};

namespace curved_table {

constexpr CurvedOperand Fixed(int v) { return {false, v}; }
constexpr CurvedOperand Field(int k) { return {true, k}; }
constexpr CurvedField Text(const char* t) { return {FieldFill::kText, t}; }
constexpr CurvedField kSecondToLast{FieldFill::kSecondToLastPoint, ""};
constexpr CurvedField kLast{FieldFill::kLastPoint, ""};
constexpr int kOneValuePrompt = 169;  // "radius"
// A radius, then a height and a second radius of any sign.
constexpr std::array<engine::TypedQuantity, 3> kRadiusHeightRadius{
    engine::TypedQuantity::kLength, engine::TypedQuantity::kSigned, engine::TypedQuantity::kSigned};

}  // namespace curved_table

inline constexpr int kCurvedSurfaceCommandCount = 12;

// clang-format off
inline constexpr std::array<CurvedSurfaceCommand, kCurvedSurfaceCommandCount> kCurvedSurfaceCommands{{
    // Units > Surface: a unit with points of its own.
    {kCmdUnitCylinder, CurvedDialog::kFields, "CYLI", 0, {curved_table::Text("1.00"), curved_table::Text("2.00")},
     351, 4, {curved_table::Fixed(0), curved_table::Fixed(-1), curved_table::Fixed(-1), curved_table::Fixed(4)},
     {0, 1, -1}, false, 4, 3, AfterStep::kUpdated, curved_table::kRadiusHeightRadius},
    {kCmdUnitFrustum, CurvedDialog::kFields, "FRUS", 0,
     {curved_table::Text("2.00"), curved_table::Text("3.00"), curved_table::Text("1.00")},
     351, 4, {curved_table::Fixed(1), curved_table::Fixed(-1), curved_table::Fixed(-1), curved_table::Fixed(4)},
     {0, 1, 2}, false, 4, 3, AfterStep::kUpdated, curved_table::kRadiusHeightRadius},
    {kCmdUnitCone, CurvedDialog::kFieldsAndCheck, "CONE", 0, {curved_table::Text("1.00"), curved_table::Text("2.00")},
     351, 4, {curved_table::Fixed(2), curved_table::Fixed(-1), curved_table::Fixed(-1), curved_table::Fixed(3)},
     {0, 1, -1}, false, 3, 2, AfterStep::kUpdated, curved_table::kRadiusHeightRadius},
    {kCmdUnitDisk, CurvedDialog::kOneValue, "", 725, {curved_table::Text("1.00")},
     360, 3, {curved_table::Fixed(-1), curved_table::Fixed(-1), curved_table::Fixed(3)},
     {0, -1, -1}, false, 3, 1, AfterStep::kUpdated},
    {kCmdUnitSphere, CurvedDialog::kOneValue, "", 726, {curved_table::Text("1.00")},
     361, 3, {curved_table::Fixed(-1), curved_table::Fixed(-1), curved_table::Fixed(2)},
     {0, -1, -1}, false, 2, 1, AfterStep::kUpdated},
    {kCmdHemisphere, CurvedDialog::kOneValue, "", 727, {curved_table::Text("1.0")},
     364, 0, {},
     {0, -1, -1}, false, 3, 2, AfterStep::kUpdated},
    // Curved: on points the figure has.
    {kCmdCylinder, CurvedDialog::kFields, "CYLIN", 0,
     {curved_table::kSecondToLast, curved_table::Text("3.00"), curved_table::kLast},
     351, 4, {curved_table::Fixed(0), curved_table::Field(0), curved_table::Field(2), curved_table::Fixed(2)},
     {1, -1, -1}, true, 2, 3, AfterStep::kMeasured},
    {kCmdFrustum, CurvedDialog::kFields, "FRUST", 0,
     {curved_table::kSecondToLast, curved_table::Text("1.00"), curved_table::kLast, curved_table::Text("2.00")},
     351, 4, {curved_table::Fixed(1), curved_table::Field(0), curved_table::Field(2), curved_table::Fixed(2)},
     {1, -1, 3}, true, 2, 3, AfterStep::kMeasured, curved_table::kRadiusHeightRadius},
    {kCmdCone, CurvedDialog::kFields, "CONEY", 0,
     {curved_table::kSecondToLast, curved_table::Text("2.00"), curved_table::kLast},
     351, 4, {curved_table::Fixed(2), curved_table::Field(0), curved_table::Field(2), curved_table::Fixed(1)},
     {1, -1, -1}, true, 1, 2, AfterStep::kMeasured},
    {kCmdDisk, CurvedDialog::kFields, "DISK", 0,
     {curved_table::kSecondToLast, curved_table::Text("1.00"), curved_table::kLast},
     360, 3, {curved_table::Field(0), curved_table::Field(2), curved_table::Fixed(1)},
     {1, -1, -1}, true, 1, 1, AfterStep::kUpdated},
    {kCmdSphereSegment, CurvedDialog::kFields, "SPHSEG", 0,
     {curved_table::kSecondToLast, curved_table::kLast, curved_table::Text("0.5")},
     365, 2, {curved_table::Field(0), curved_table::Field(1)},
     {2, -1, -1}, true, 2, 2, AfterStep::kMeasured},
    {kCmdInscribeInCone, CurvedDialog::kFields, "SPHCONE", 0,
     {CurvedField{FieldFill::kConeCentre, ""}, CurvedField{FieldFill::kConeRadius, ""},
      CurvedField{FieldFill::kConeVertex, ""}},
     352, 2, {curved_table::Field(0), curved_table::Field(2)},
     {1, -1, -1}, true, 3, 2, AfterStep::kMeasured},
}};
// clang-format on

// The row of a command, or null.
const CurvedSurfaceCommand* FindCurvedSurfaceCommand(int command);

}  // namespace solidview
