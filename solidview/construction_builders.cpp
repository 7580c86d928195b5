// The steps the construction dialogs of the window in space build: the great circle, meridian and
// circle of latitude of a sphere and a point on it by latitude and longitude, regular and random
// prisms and pyramids, antiprisms and polar polyhedra. Each checks
// the room the step needs every time it is asked, builds the step and runs it; a step that fails
// is not kept and gives back exactly what it took.
#include <array>
#include <string>
#include <string_view>

#include "engine/solid_tables.h"
#include "engine/typed_values.h"
#include "solidview/geom_r_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

// Step kinds handed to BeginStep by the builders below.
constexpr int kLatitudeCircleKind = 357;
constexpr int kMeridianKind = 358;
constexpr int kGreatCircleKind = 359;
constexpr int kLatLongPointKind = 370;
constexpr int kPrismKind = 303;
constexpr int kPyramidKind = 304;
constexpr int kAntiprismKind = 306;
constexpr int kRandomPrismKind = 307;
constexpr int kPolarKind = 309;
// The index into preWin.roles read by FaceColour. That colour goes into operand 3 of the prism,
// pyramid and antiprism steps, and into operand 7 of the polar step.
constexpr int kFaceColourRole = 11;
// The inclusive bounds that ReadSides enforces: 3 and 24 pass, 2 and 25 do not.
constexpr int kFewestSides = 3;
constexpr int kMostSides = 24;
// The operand slot of the pending step that receives the first serial number reserved by
// RunCurvedElementStep.
constexpr int kSerialOperand = 38;
// Choices of the dialogs.
constexpr int kByLateralEdge = 2;
constexpr int kBySlantHeight = 3;

// The conversion to a 16-bit unsigned value is modulo 65536, so Op(-1) gives 65535.
std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

// The sides of a prism, pyramid or antiprism: 0 with the count in n, or the message. A solid of
// fewer than 3 or more than 24 sides has no room, however far out its count lies.
int ReadSides(std::string_view text, int& n) {
  // A parse failure's message is returned unchanged, before any range test.
  if (const int code = ReadSideCount(text, n); code != 0) return code;
  if (n < kFewestSides || n > kMostSides) return engine::kMsgNoMoreRoom;
  return 0;
}

}  // namespace

std::uint16_t TGeomRWin::FaceColour() const { return preWin.roles[kFaceColourRole]; }

// A code of 0 or below counts as success and refreshes the face dialog. A positive code is
// returned with no refresh.
int TGeomRWin::RunUnitStep() {
  const int code = RunNewStep();
  if (code <= 0) RefreshFaceDialog();
  return code;
}

// This reserves a run of serial numbers. With the counter at 10 and serials 1, operand 38 gets 11
// and the counter becomes 11. If the step fails, the counter goes back to 10. On success the
// dialog lists, and with them the sphere and circle counts, are refreshed.
int TGeomRWin::RunCurvedElementStep(int serials) {
  std::uint16_t& serial = solid().object_counter;
  const std::uint16_t before = serial;
  // This must follow BeginStep, so that pending() is the step the caller just filled.
  history().pending()->operands[kSerialOperand] = Op(before + 1);
  serial = Op(before + serials);
  const int code = RunNewStep();
  if (code > 0) {
    serial = before;
    return code;
  }
  RefreshDialogLists();
  return code;
}

int TGeomRWin::DoGreatCircleThrough(std::string& centre, std::string& first, std::string& second, int choice) {
  // last_surface + 1 is the count of curved elements. The step is refused once that count reaches
  // engine::kSurfaceCapacity, because the new element needs one more slot.
  if (solid().last_surface + 1 > engine::kSurfaceCapacity - 1) return engine::kMsgNoMoreRoom;
  kernel::ConstructionRecord& step = history().BeginStep(kGreatCircleKind);
  step.operands[0] = Op(FindPointByName(centre));
  step.operands[1] = Op(FindPointByName(first));
  step.operands[2] = Op(FindPointByName(second));
  // Dialog choices start at 2 here, so choice 2 is stored as 0 and choice 3 as 1.
  step.operands[3] = Op(choice - 2);
  return RunCurvedElementStep();
}

int TGeomRWin::DoMeridianThrough(engine::DialogTexts& texts) {
  // The meridian makes a point of its own besides the curve.
  if (solid().last_surface + 1 > engine::kSurfaceCapacity - 1 || tables().last_point >= engine::kLastPointLimit) {
    return engine::kMsgNoMoreRoom;
  }
  // The room test comes before the text is read, so a full model reports no room even when the
  // text is also bad.
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {texts[3]})) return code;
  kernel::ConstructionRecord& step = history().BeginStep(kMeridianKind);
  step.operands[0] = Op(FindPointByName(texts[0]));
  // Operand 1 takes the third dialog text and operand 2 the second, not the order in which the
  // dialog lists them.
  step.operands[1] = Op(FindPointByName(texts[2]));
  step.operands[2] = Op(FindPointByName(texts[1]));
  if (const int code = StoreStepTexts(step, std::array<std::string, 1>{texts[3]}); code != 0) {
    // A text that cannot be stored ends the step with EndStep(true) before the code is returned.
    // The serial counter is untouched because RunCurvedElementStep has not run yet.
    EndStep(true);
    return code;
  }
  return RunCurvedElementStep();
}

int TGeomRWin::DoLatitude(std::string& centre, std::string& pole, std::string& latitude) {
  if (solid().last_surface + 1 > engine::kSurfaceCapacity - 1 || tables().last_point >= engine::kLastPointLimit) {
    return engine::kMsgNoMoreRoom;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {latitude})) return code;
  kernel::ConstructionRecord& step = history().BeginStep(kLatitudeCircleKind);
  step.operands[0] = Op(FindPointByName(centre));
  step.operands[1] = Op(FindPointByName(pole));
  if (const int code = StoreStepTexts(step, std::array<std::string, 1>{latitude}); code != 0) {
    EndStep(true);
    return code;
  }
  return RunCurvedElementStep();
}

int TGeomRWin::DoPointAtLatLong(engine::DialogTexts& texts) {
  engine::FigureTables& t = tables();
  // This step adds only a point, so it checks the point limit and not the room for surfaces.
  if (t.last_point >= engine::kLastPointLimit) return engine::kMsgNoMoreRoom;
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kSigned, {texts[3], texts[4]})) {
    return code;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kLatLongPointKind);
  step.operands[0] = Op(FindPointByName(texts[0]));
  step.operands[1] = Op(FindPointByName(texts[2]));
  step.operands[2] = Op(FindPointByName(texts[1]));
  if (const int code = StoreStepTexts(step, std::array<std::string, 2>{texts[3], texts[4]}); code != 0) {
    EndStep(true);
    return code;
  }
  // On success the picture is invalidated and repainted. Unlike the curved-element steps, this one
  // does not refresh the dialog lists.
  const int code = RunNewStep();
  if (code > 0) return code;
  wing.pictureValid = 0;
  Invalidate(false);
  return code;
}

int TGeomRWin::DoPrismPyramid(std::string& sides, std::string& length, std::string& height, int pyramid,
                              int choice) {
  int n = 0;
  if (const int code = ReadSides(sides, n); code != 0) return code;
  // A pyramid needs n + 1 points and n + 1 faces; a prism needs 2n points and n + 2 faces.
  // Example: n = 6 gives a prism 12 points and 8 faces, and a pyramid 7 and 7.
  const int points = pyramid != 0 ? n + 1 : 2 * n;
  const int faces = pyramid != 0 ? n + 1 : n + 2;
  // The point test allows last_point + points to equal kLastPointLimit exactly. The face test
  // refuses once the new last face would pass kFaceCapacity - 1.
  if (tables().last_point + points > engine::kLastPointLimit || solid().last_face + faces > engine::kFaceCapacity - 1) {
    return engine::kMsgNoMoreRoom;
  }
  // Length and height are checked only after the room test passes.
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {length, height})) {
    return code;
  }
  kernel::ConstructionRecord& step = history().BeginStep(pyramid != 0 ? kPyramidKind : kPrismKind);
  step.operands[0] = Op(n);
  step.operands[3] = FaceColour();
  if (pyramid != 0 && choice == kByLateralEdge) step.flag = 1;
  if (pyramid != 0 && choice == kBySlantHeight) step.operands[1] = 1;
  if (const int code = StoreStepTexts(step, std::array<std::string, 2>{length, height}); code != 0) {
    EndStep(true);
    return code;
  }
  return RunUnitStep();
}

int TGeomRWin::DoRandomPrismPyramid(std::string& sides, int choice, int pyramid) {
  int n = 0;
  if (const int code = ReadSides(sides, n); code != 0) return code;
  const int points = pyramid != 0 ? n + 1 : 2 * n;
  const int faces = pyramid != 0 ? n + 1 : n + 2;
  if (tables().last_point + points > engine::kLastPointLimit || solid().last_face + faces > engine::kFaceCapacity - 1) {
    return engine::kMsgNoMoreRoom;
  }
  // Random prisms and random pyramids share one step kind; the flag set below tells them apart.
  kernel::ConstructionRecord& step = history().BeginStep(kRandomPrismKind);
  step.operands[0] = Op(n);
  // Dialog choices start at 1 here, so choice 1 is stored as 0.
  step.operands[1] = Op(choice - 1);
  step.operands[3] = FaceColour();
  step.flag = pyramid != 0 ? 1 : 0;
  return RunUnitStep();
}

int TGeomRWin::DoAntiprism(std::string& sides, std::string& length, std::string& height) {
  int n = 0;
  if (const int code = ReadSides(sides, n); code != 0) return code;
  // An antiprism needs 2n points and 2n + 2 faces: n = 5 gives 10 points and 12 faces.
  if (tables().last_point + 2 * n > engine::kLastPointLimit || solid().last_face + 2 * n + 2 > engine::kFaceCapacity - 1) {
    return engine::kMsgNoMoreRoom;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {length, height})) {
    return code;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kAntiprismKind);
  step.operands[0] = Op(n);
  step.operands[3] = FaceColour();
  if (const int code = StoreStepTexts(step, std::array<std::string, 2>{length, height}); code != 0) {
    EndStep(true);
    return code;
  }
  return RunUnitStep();
}

int TGeomRWin::DoPolarPolyhedron(std::string& levels, std::string& sectors, std::string& radius, int /*choice*/) {
  int levelCount = 0;
  int sectorCount = 0;
  if (const int code = ReadCount(levels, levelCount); code != 0) return code;
  if (const int code = ReadCount(sectors, sectorCount); code != 0) return code;
  // The counts are widened to 64 bits so that m * n cannot overflow before the limit tests.
  // Example: 3 levels and 8 sectors give 24 faces and 8 * 2 + 2 = 18 points.
  const std::int64_t m = levelCount;
  const std::int64_t n = sectorCount;
  const std::int64_t faces = m * n;
  const std::int64_t points = n * (m - 1) + 2;
  engine::FigureTables& t = tables();
  // Fewer than 2 levels, fewer than 3 sectors, or too little room all give kMsgOutOfBounds here,
  // not the no-room message the other builders return.
  if (m < 2 || n < 3 || solid().last_face + faces > engine::kFaceCapacity - 1 ||
      t.last_point + points > engine::kLastPointLimit) {
    return engine::kMsgOutOfBounds;
  }
  if (const int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {radius})) return code;
  kernel::ConstructionRecord& step = history().BeginStep(kPolarKind);
  step.operands[0] = 1;
  step.operands[1] = Op(static_cast<int>(m));
  step.operands[2] = Op(static_cast<int>(n));
  step.operands[3] = 0;
  step.operands[4] = 1;
  // The point and face counts checked above travel in the step itself, narrowed by Op.
  step.operands[5] = Op(static_cast<int>(points));
  step.operands[6] = Op(static_cast<int>(faces));
  step.operands[7] = FaceColour();
  if (const int code = StoreStepTexts(step, std::array<std::string, 1>{radius}); code != 0) {
    EndStep(true);
    return code;
  }
  // Only a successful step repaints and refreshes the face dialog; a positive code is returned at
  // once.
  const int code = RunNewStep();
  if (code > 0) return code;
  wing.pictureValid = 0;
  Invalidate(false);
  RefreshFaceDialog();
  return code;
}

}  // namespace solidview
