// Units > Polyhedral and Units > Surface > Array of spheres of the window in space: boxes,
// tetrahedra, corners of regular polygons, random tetrahedra, the arrays of equal spheres and the
// pyramid of cubes asked for once; prisms, pyramids, antiprisms, random prisms and pyramids and
// polar polyhedra from dialogs that stay open; Transf > Last repeat and points placed along the
// perimeter of a face.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/solid_tables.h"
#include "engine/typed_values.h"
#include "kernel/perimeter_place.h"
#include "kernel/vector3.h"
#include "platform/modal_responder.h"
#include "shell/generic_dialogs.h"
#include "solid/transform_steps.h"
#include "solidview/geom_r_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kBoxKind = 301;
constexpr int kTetrahedronKind = 302;
constexpr int kVertexTypeKind = 305;
constexpr int kPolarKind = 309;
constexpr int kSphereArrayKind = 367;
constexpr int kCubePyramidKind = 371;
// These are the length caps on the texts of the asked-once dialogs. The typed values are checked
// separately against the step's field size.
constexpr int kBoxTextChars = 40;
constexpr int kTetrahedronTextChars = 20;
constexpr int kVertexTypeTextChars = 40;
constexpr int kArrayTextChars = 40;
// For the vertex-type step, operands 1 to n hold the face order. Operands 10 and 11 follow them,
// so n must stay below 10.
constexpr int kVertexTypePointsOperand = 10;
constexpr int kVertexTypeColourOperand = 11;
constexpr int kSerialOperand = 38;
// The transformations Last repeat runs again: normal translate, dilate, translate, rotate.
constexpr int kFirstRepeatedKind = 443;
constexpr int kLastRepeatedKind = 446;

// Truncates to the 16 bits of an operand.
std::uint16_t Op(std::int64_t value) { return static_cast<std::uint16_t>(value); }

// A text of the box: its length, and after a ";" the coordinate of the first corner on its axis.
int CheckBoxText(engine::StepEngine& engine, std::string_view text) {
  // A text longer than one step field is refused before anything is read.
  if (text.size() > kernel::kConstructionTextFieldChars) return engine::kMsgOutOfBounds;
  const std::size_t semicolon = text.find(';');
  kernel::Real value = 0;
  // "3.0;-1.5" is read as a length of 3.0 followed by a signed coordinate of -1.5. Without a ';'
  // only the length is read. A bad length returns its code before the part after the ';' is looked
  // at.
  if (const int code = engine::ReadTypedValue(engine, text.substr(0, semicolon), engine::TypedQuantity::kLength, value);
      code != 0 || semicolon == std::string_view::npos) {
    return code;
  }
  return engine::ReadTypedValue(engine, text.substr(semicolon + 1), engine::TypedQuantity::kSigned, value);
}

// Gives the dialog resource, the step kind its action makes, the step kind its undo takes back,
// and the texts it opens with.
struct UnitDialogSpec {
  const char* resource;
  int actionKind;
  int undoKind;
  engine::DialogTexts texts;
};

// The dialogs in the order of TGeomRWin::UnitDialog.
const std::array<UnitDialogSpec, 6> kUnitDialogs{{
    {"PRISM", 48, 303, {"7", "1.00", "2.00", "", ""}},
    {"PYRAM", 49, 304, {"7", "1.00", "2.00", "", ""}},
    {"RNDPRI", 50, 307, {"7", "", "", "", ""}},
    {"RNDPYR", 51, 307, {"7", "", "", "", ""}},
    {"ANTIP", 52, 306, {"7", "1.00", "2.00", "", ""}},
    {"SPHPOLY", 53, kPolarKind, {"12", "20", "1.0", "", ""}},
}};

// The levels and sectors the faceted sphere offers: the first pair, from the most, whose points and
// faces the tables have room for; both fields empty when even the fewest do not fit.
void OfferPolarCounts(const engine::FigureTables& t, const engine::SolidTables& s, engine::DialogTexts& texts) {
  // The 12 by 20 choice needs 240 faces and 20 × 11 + 2 = 222 points. The pairs are tried from the
  // largest down, and the first that fits both tables wins.
  static constexpr std::array<std::array<int, 2>, 5> kCounts{{{12, 20}, {6, 10}, {4, 8}, {3, 6}, {2, 3}}};
  for (const auto& [levels, sectors] : kCounts) {
    if (s.last_face + levels * sectors <= engine::kFaceCapacity - 1 &&
        t.last_point + sectors * (levels - 1) + 2 <= engine::kLastPointLimit) {
      texts[0] = std::to_string(levels);
      texts[1] = std::to_string(sectors);
      return;
    }
  }
  // Empty fields leave the user to type counts that the step will then judge.
  texts[0].clear();
  texts[1].clear();
}

}  // namespace

// --- Asked once ------------------------------------------------------------------------------

void TGeomRWin::CmBox() {
  // The room for 8 corners and 6 faces is checked before the dialog opens, so a full figure is
  // never asked for sizes.
  if (tables().last_point + 8 > engine::kLastPointLimit || solid().last_face + 6 > engine::kFaceCapacity - 1) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }
  std::string length = "3.0";
  std::string width = "2.0";
  std::string height = "6.0";
  shell::TGenDlg dialog(this, "BLOCK", kBoxTextChars, &length, &width, &height);
  if (dialog.Execute() != platform::IDOK) return;
  // Checks each text in turn and shows only the first error.
  for (const std::string* text : {&length, &width, &height}) {
    if (const int code = CheckBoxText(stepEngine, *text); code != 0) {
      Msg(code);
      return;
    }
  }
  kernel::ConstructionRecord& step = history().BeginStep(kBoxKind);
  // Operand 3 carries the colour for the new faces.
  step.operands[3] = FaceColour();
  step.text[0] = length.substr(0, kernel::kConstructionTextFieldChars);
  step.text[1] = width.substr(0, kernel::kConstructionTextFieldChars);
  step.text[2] = height.substr(0, kernel::kConstructionTextFieldChars);
  if (const int code = RunUnitStep(); code > 0) Msg(code);
}

void TGeomRWin::CmTetrahedron() {
  std::array<std::string, 6> edges;
  edges.fill("1.0");
  shell::TGenDlg dialog(this, "GENTET", kTetrahedronTextChars, &edges[0], &edges[1], &edges[2], &edges[3], &edges[4],
                        &edges[5]);
  if (dialog.Execute() != platform::IDOK) return;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength,
                                                 {edges[0], edges[1], edges[2], edges[3], edges[4], edges[5]})) {
    Msg(code);
    return;
  }
  // Six edges of "1.0" join into "1.0,1.0,1.0,1.0,1.0,1.0,", 24 characters. The trailing comma
  // counts against the limit on the whole step text.
  std::string joined;
  for (const std::string& e : edges) joined += e + ",";
  if (joined.size() > kernel::kConstructionTextChars) {
    Msg(engine::kMsgOutOfBounds);
    return;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kTetrahedronKind);
  step.operands[3] = FaceColour();
  // The joined text fills as many text fields as it needs.
  kernel::SplitConstructionText(step, joined);
  if (const int code = RunUnitStep(); code > 0) Msg(code);
}

void TGeomRWin::CmVertexType() {
  std::string faces = "5";
  std::array<std::string, 5> sides;
  sides.fill("3");
  std::string length = "1.00";
  shell::TGenDlg dialog(this, "ONEV", kVertexTypeTextChars, &faces, &sides[0], &sides[1], &sides[2], &sides[3],
                        &sides[4], &length);
  if (dialog.Execute() != platform::IDOK) return;
  int n = 0;
  // If the face count fails, the loop below does not run and that error is shown.
  int unread = ReadCount(faces, n);
  std::array<int, 5> counts{};
  // Only the faces that meet at the vertex need a count.
  for (int i = 0; i < n && i < static_cast<int>(counts.size()) && unread == 0; ++i) {
    unread = ReadCount(sides[static_cast<std::size_t>(i)], counts[static_cast<std::size_t>(i)]);
  }
  if (unread != 0) {
    Msg(unread);
    return;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {length}); code != 0) {
    Msg(code);
    return;
  }
  // The plan gives the face order, the number of new points and the radius used. Any objection
  // from it is shown before room is checked.
  const VertexTypePlan plan = PlanVertexType(n, counts);
  if (plan.code != 0) {
    Msg(plan.code);
    return;
  }
  // Room can only be checked here, because the point count comes from the plan.
  if (tables().last_point + plan.points > engine::kLastPointLimit || solid().last_face + n > engine::kFaceCapacity - 1) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kVertexTypeKind);
  step.operands[0] = Op(n);
  for (int k = 0; k < n; ++k) step.operands[static_cast<std::size_t>(1 + k)] = Op(plan.order[static_cast<std::size_t>(k)]);
  step.operands[kVertexTypePointsOperand] = Op(plan.points);
  step.operands[kVertexTypeColourOperand] = FaceColour();
  // The radius from the plan goes in as a number. The edge length stays as its text.
  step.parameters[0] = plan.radius;
  step.text[0] = length.substr(0, kernel::kConstructionTextFieldChars);
  if (const int code = RunUnitStep(); code > 0) Msg(code);
}

void TGeomRWin::CmRandomTetrahedron() {
  std::string sides = "3";
  // The random tetrahedron is the random prism and pyramid path, run with a side count of "3".
  if (const int code = DoRandomPrismPyramid(sides, 2, 1); code > 0) Msg(code);
}

// --- Arrays of spheres and the pyramid of cubes -------------------------------------------------

void TGeomRWin::BuildSphereArray(int variant) {
  std::string layers = "3";
  std::string radius = "1.00";
  shell::TGenDlg dialog(this, "SPHLATT", kArrayTextChars, &layers, &radius);
  if (dialog.Execute() != platform::IDOK) return;
  int n = 0;
  if (const int code = ReadCount(layers, n); code != 0) {
    Msg(code);
    return;
  }
  // Needs are worked out only for a count in range. Otherwise they stay empty, and
  // CheckSphereArray judges n.
  const LayeredNeeds needs = n < 0 || n > kMostLayers ? LayeredNeeds{} : SphereArrayNeeds(variant, n);
  const ModelRoom room{tables().last_point, solid().last_face, solid().last_surface};
  if (const int code = CheckSphereArray(n, needs, room); code != 0) {
    Msg(code);
    return;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {radius}); code != 0) {
    Msg(code);
    return;
  }
  // The variant is added to the base kind, so variant 0 gives kind 367.
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kSphereArrayKind + variant));
  step.operands[0] = Op(n);
  step.operands[1] = Op(needs.points);
  step.operands[2] = Op(needs.spheres);
  step.text[0] = radius.substr(0, kernel::kConstructionTextFieldChars);
  // The spheres take the next serial numbers, one each.
  std::uint16_t& serial = solid().object_counter;
  const std::uint16_t before = serial;
  step.operands[kSerialOperand] = Op(serial + 1);
  serial = Op(serial + needs.spheres);
  const int code = RunNewStep();
  if (code > 0) {
    // A failed step gives its reserved serials back.
    serial = before;
    Msg(code);
    return;
  }
  // This refresh comes only after a successful step.
  RefreshDialogLists();
}

void TGeomRWin::CmCubePyramid() {
  std::string layers = "3";
  std::string edge = "1.00";
  shell::TGenDlg dialog(this, "CUBEPYR", kArrayTextChars, &layers, &edge);
  if (dialog.Execute() != platform::IDOK) return;
  int n = 0;
  if (const int code = ReadCount(layers, n); code != 0) {
    Msg(code);
    return;
  }
  const LayeredNeeds needs = n < 0 || n > kMostLayers ? LayeredNeeds{} : CubePyramidNeeds(n);
  const ModelRoom room{tables().last_point, solid().last_face, solid().last_surface};
  if (const int code = CheckCubePyramid(n, needs, room); code != 0) {
    Msg(code);
    return;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {edge}); code != 0) {
    Msg(code);
    return;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kCubePyramidKind);
  step.operands[0] = Op(n);
  step.operands[1] = Op(needs.points);
  step.operands[2] = Op(needs.faces);
  step.operands[3] = FaceColour();
  step.text[0] = edge.substr(0, kernel::kConstructionTextFieldChars);
  if (const int code = RunUnitStep(); code > 0) Msg(code);
}

// --- The dialogs that stay open --------------------------------------------------------------

engine::TDoUndoDlg* TGeomRWin::ShowUnitDialog(UnitDialog which) {
  const auto k = static_cast<std::size_t>(which);
  std::unique_ptr<engine::TDoUndoDlg>& dialog = unitDialogs_[k];
  // Each dialog is made on first use. The spherical dialog's counts are offered from the room
  // available at that moment and are not updated on later showings.
  if (!dialog) {
    const UnitDialogSpec& spec = kUnitDialogs[k];
    engine::DialogTexts texts = spec.texts;
    if (which == UnitDialog::kSpherical) OfferPolarCounts(tables(), solid(), texts);
    dialog = std::make_unique<engine::TDoUndoDlg>(this, spec.resource, spec.actionKind, spec.undoKind,
                                                  engine::kDoUndoTextLimit, texts, 2);
  }
  // Solids are built again from the same texts: each press makes one more.
  if (which != UnitDialog::kSpherical) dialog->repeatAllowed = 1;
  dialog->Show();
  return dialog.get();
}

// --- Last repeat and points on faces -----------------------------------------------------------

void TGeomRWin::LastRepeat() {
  engine::StepHistory& h = history();
  // Only the four transformation kinds can be repeated. Any other last step, or an empty history,
  // is refused.
  if (h.steps.empty() || h.steps.back().kind < kFirstRepeatedKind || h.steps.back().kind > kLastRepeatedKind) {
    Msg(engine::kMsgNothingToDo);
    return;
  }
  // The last step is copied by value before BeginStep adds the new one.
  const kernel::ConstructionRecord last = h.steps.back();
  const std::uint16_t serialBefore = solid().object_counter;
  const int surfacesBefore = solid().last_surface;
  kernel::ConstructionRecord& step = h.BeginStep(last.kind);
  kernel::CopyConstruction(step, last);
  // The sequence is reset so that the copy counts as a new step.
  step.sequence = -1;
  // On the last step's images: a new step, which gets the current revision and its kind's marks
  // whatever the last step carried.
  step.flag = solid::kOnPreviousImages;
  // The serial operand takes the current counter, not the one the repeated step recorded, so the
  // new curves get fresh numbers.
  step.operands[kSerialOperand] = serialBefore;
  const int code = RunNewStep();
  if (code > 0) {
    Msg(code);
    return;
  }
  // The serial counter moves on by the curved elements the step made.
  solid().object_counter = Op(serialBefore + std::max(0, solid().last_surface - surfacesBefore));
  RefreshFaceDialog();
  RefreshDialogLists();
}

int TGeomRWin::PlaceFacePoint(int face, std::int16_t label, kernel::Real t) {
  const engine::SolidTables& s = solid();
  // An out-of-range face adds no point and still returns 0, and so does a face with no vertices.
  if (face < 0 || face > s.last_face) return 0;
  const kernel::FaceRecord& f = s.faces[static_cast<std::size_t>(face)];
  // The stored count is clamped to the vertex array so that a bad count cannot read past it.
  const int n = std::clamp<int>(f.count, 0, kernel::kFaceVertexCapacity);
  if (n < 1) return 0;
  const engine::FigureTables& tb = tables();
  std::vector<kernel::Point3> v(static_cast<std::size_t>(n) + 1);
  for (int k = 0; k < n; ++k) {
    const std::uint16_t i = f.vertices[static_cast<std::size_t>(k)];
    // An index outside the point table reads point 0 instead.
    v[static_cast<std::size_t>(k)] = tb.xyz[i < engine::kPointCapacity ? i : 0];
  }
  // Repeating the first vertex closes the loop, so side k runs from v[k] to v[k+1] for every k.
  v[static_cast<std::size_t>(n)] = v[0];
  std::vector<kernel::Real> lengths(static_cast<std::size_t>(n) + 1, 0);
  // lengths[k] is side k-1, and lengths[0] collects the perimeter. A unit square gives {4, 1, 1,
  // 1, 1}.
  for (int k = 1; k <= n; ++k) {
    const kernel::Point3& a = v[static_cast<std::size_t>(k - 1)];
    const kernel::Point3& b = v[static_cast<std::size_t>(k)];
    lengths[static_cast<std::size_t>(k)] = kernel::Dist3(a, b);
    lengths[0] += lengths[static_cast<std::size_t>(k)];
  }
  const kernel::PerimeterPlace place = kernel::PlaceOnPerimeter(lengths, n, t);
  const kernel::Point3& a = v[static_cast<std::size_t>(place.side)];
  const kernel::Point3& b = v[static_cast<std::size_t>(place.side + 1)];
  // The point is either the side's first vertex or lies the given fraction of the way along that
  // side.
  const kernel::Point3 p = place.atFirst ? a : a + place.fraction * (b - a);
  // A negative result from AddPoint3D means the point table is full. In that case no face is
  // recorded.
  if (stepEngine.AddPoint3D(p, 0, label) < 0) return engine::kMsgNoMoreRoom;
  // The new point, now the last one, records its face in attribute word 2.
  tables().attrs[static_cast<std::size_t>(tables().last_point)].words[2] = static_cast<std::int16_t>(face);
  return 0;
}

}  // namespace solidview
