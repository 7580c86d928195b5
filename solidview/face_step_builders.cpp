// The steps the face, curved-element and sphere editors and the colour commands of the window in
// space build: a sphere by centre and radius or north pole, a face cut into pieces, a curve or
// surface hidden, the transparency of a face or surface toggled, every face made transparent or
// given one colour. Each runs its step and keeps it only when the step succeeded; a failure is
// shown and gives back what the step took.
#include <string>

#include "engine/solid_tables.h"
#include "engine/typed_values.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

constexpr int kSphereKind = 361;
constexpr int kDeleteSurfaceKind = 379;
constexpr int kAllFacesColourKind = 383;
constexpr int kOpacityKind = 384;
constexpr int kAllFacesTransparentKind = 386;
constexpr int kSubdivideKind = 387;
constexpr int kSphereModeOperand = 2;
constexpr int kSubdivideCountOperand = 38;
constexpr int kOpacityCountOperand = 39;
constexpr int kOpacitySurfaceOperand = 9;
// Written to the pole operand when the sphere has no pole point.
constexpr std::uint16_t kNone = 0xFFFF;

// Narrows an index or count to the 16-bit operand width.
std::uint16_t Op(int value) {
  return static_cast<std::uint16_t>(value);
}

}  // namespace

// Runs the step last begun with BeginStep. A positive code is shown and returned. Zero or a
// negative code counts as success: the projection is recomputed, the picture marked stale, the
// window invalidated, and 0 returned.
int TGeomRWin::RunEditorStep() {
  const int code = RunNewStep();
  if (code > 0) {
    Msg(code);
    return code;
  }
  UpdateProjection(-1);
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

// Checks run in order and the first failure is shown: centre found, surface room, point room when
// there is no pole point, then the radius as a length.
int TGeomRWin::NewSphereStep(const std::string& centre, const std::string& radiusText,
                             const std::string& poleLabel, bool byRadius) {
  const int c = FindPointByName(centre);
  int code = 0;
  if (c < 0) {
    code = engine::kMsgCouldNotFind;
  } else if (solid().last_surface + 1 > engine::kSurfaceCapacity - 1) {
    code = engine::kMsgNoMoreRoom;
  }
  // With byRadius the pole is -1, as it is when the pole name matches no point; both give mode 1
  // below.
  const int pole = byRadius ? -1 : FindPointByName(poleLabel);
  // A sphere without a pole point needs one more point. For example, last_point equal to
  // kLastPointLimit is refused here.
  if (code == 0 && pole < 0 && tables().last_point + 1 > engine::kLastPointLimit)
    code = engine::kMsgNoMoreRoom;
  if (code == 0 && byRadius) code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {radiusText});
  if (code != 0) {
    Msg(code);
    return code;
  }
  kernel::ConstructionRecord& step = history().BeginStep(kSphereKind);
  step.operands[0] = Op(c);
  step.operands[1] = pole < 0 ? kNone : Op(pole);
  step.operands[kSphereModeOperand] = Op(pole < 0 ? 1 : 0);
  step.text[0] = radiusText.substr(0, kernel::kConstructionTextFieldChars);
  // Goes through the curved-element runner rather than RunEditorStep, with the same follow-up.
  code = RunCurvedElementStep();
  if (code > 0) {
    Msg(code);
    return code;
  }
  UpdateProjection(-1);
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

// Operand 0 is the face, 1..count its vertices, 38 the count. For example, a triangle ABC gives
// operands 1 to 3 and operand 38 = 3, with text "ABC" truncated to the field width.
int TGeomRWin::NewSubdivideFaceStep(int face, bool central) {
  if (face < 0 || face > solid().last_face) return engine::kMsgCouldNotFind;
  const kernel::FaceRecord& f = solid().faces[static_cast<std::size_t>(face)];
  kernel::ConstructionRecord& step = history().BeginStep(kSubdivideKind);
  step.operands[0] = Op(face);
  std::string names;
  for (int k = 0; k < f.count; ++k) {
    step.operands[static_cast<std::size_t>(1 + k)] = f.vertices[static_cast<std::size_t>(k)];
    AppendPointName(names, f.vertices[static_cast<std::size_t>(k)]);
  }
  step.operands[kSubdivideCountOperand] = Op(f.count);
  step.flag = central ? 1 : 0;
  step.text[0] = names.substr(0, kernel::kConstructionTextFieldChars);
  return RunEditorStep();
}

bool TGeomRWin::NewDeleteSurfaceStep(int j) {
  if (j < 0 || j > solid().last_surface) return false;
  kernel::ConstructionRecord& step = history().BeginStep(kDeleteSurfaceKind);
  // The surface code is divided by 100 as an integer: code 1234 gives 12.
  step.operands[0] = Op(solid().surfaces[static_cast<std::size_t>(j)].code / 100);
  return RunEditorStep() == 0;
}

// The flag tells a surface from a face. A surface carries its code/100 in operand 9; a face
// carries its vertices in 1..count and the count in operand 39.
int TGeomRWin::NewOpacityStep(bool isSurface, int i) {
  if (i < 0 || i > (isSurface ? solid().last_surface : solid().last_face)) return engine::kMsgCouldNotFind;
  kernel::ConstructionRecord& step = history().BeginStep(kOpacityKind);
  step.operands[0] = Op(i);
  step.flag = isSurface ? 1 : 0;
  if (isSurface) {
    step.operands[kOpacitySurfaceOperand] = Op(solid().surfaces[static_cast<std::size_t>(i)].code / 100);
  } else {
    const kernel::FaceRecord& f = solid().faces[static_cast<std::size_t>(i)];
    for (int k = 0; k < f.count; ++k) {
      step.operands[static_cast<std::size_t>(1 + k)] = f.vertices[static_cast<std::size_t>(k)];
    }
    step.operands[kOpacityCountOperand] = Op(f.count);
  }
  return RunEditorStep();
}

void TGeomRWin::CmTransparentFacesAll() {
  // The results are dropped because RunEditorStep already shows any failure.
  history().BeginStep(kAllFacesTransparentKind);
  RunEditorStep();
}

void TGeomRWin::CmAllFacesColor() {
  kernel::ConstructionRecord& step = history().BeginStep(kAllFacesColourKind);
  step.operands[0] = FaceColour();
  RunEditorStep();
}

}  // namespace solidview
