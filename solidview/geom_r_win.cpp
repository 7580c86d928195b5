/*
 * Builds solids as new steps of the window's construction history: a prism or pyramid over a
 * polygon handed over from a plane window, and polyhedra from the library, either fixed or with n
 * sides. Each build first checks its input and the model's room. It then fills the record that
 * history().BeginStep returns and runs it through RunNewStep. When the result is 0 or below, the
 * face dialog list is refreshed.
 */
#include "solidview/geom_r_win.h"

#include <algorithm>
#include <cmath>

#include "engine/step_engine.h"
#include "engine/step_kinds.h"
#include "engine/typed_values.h"
#include "solid/library_polyhedron.h"
#include "solid/poly_lib_dlg.h"
#include "solidview/curv_dlg.h"
#include "solidview/face_dlg.h"

namespace solidview {

namespace {
constexpr int kPrismPyramidFromPlaneKind = 300;
// In the n-sided build, this kind selects the prism face count (n + 2); any other kind is counted
// as an antiprism (2n + 2).
constexpr int kNPrismKind = 303;
}  // namespace

TGeomRWin::TGeomRWin(platform::FrameWindow* parent, std::string_view title) : TGeomQWin(parent, title, false) {
  fresh_ = CollectSettings();
}

TGeomRWin::~TGeomRWin() = default;

int TGeomRWin::BuildSolidFromPolygon(const plane::SolidHandOver& handOver) {
  // The count is the smallest of the points, the labels and the face capacity, so extra entries
  // are dropped; for example, 5 points with 4 labels give n = 4.
  const std::size_t n =
      std::min({handOver.base.size(), handOver.labels.size(), static_cast<std::size_t>(kernel::kFaceVertexCapacity)});
  engine::FigureTables& t = tables();
  // The base points go into the first n table slots at height 0.
  for (std::size_t i = 0; i < n; ++i) t.xyz[i] = {handOver.base[i].x, handOver.base[i].y, 0};
  kernel::ConstructionRecord& step = history().BeginStep(kPrismPyramidFromPlaneKind);
  // Operand 0 holds the count, and the labels follow in operands 1 to n.
  step.operands[0] = static_cast<std::uint16_t>(n);
  for (std::size_t i = 0; i < n; ++i) step.operands[1 + i] = handOver.labels[i];
  step.flag = handOver.prism ? 1 : 0;
  step.parameters[0] = handOver.dx;
  step.parameters[1] = handOver.dy;
  step.parameters[2] = handOver.altitude;
  const int code = RunNewStep();
  if (code <= 0) RefreshFaceDialog();
  // The figure is marked modified whatever code the step returned.
  SetModified();
  return code;
}

solid::TPolyLibDlg* TGeomRWin::CmClassics() {
  // The dialog is created once and kept; later calls only show it again.
  if (!polyLibDialog_) polyLibDialog_ = std::make_unique<solid::TPolyLibDlg>(this);
  polyLibDialog_->Show();
  return polyLibDialog_.get();
}

int TGeomRWin::CheckLibraryEdge(const std::string& edge, int shortMessage) {
  int code = engine::CheckTypedValues(stepEngine, engine::TypedQuantity::kLength, {edge});
  // The generic positive-value refusal is replaced by the caller's own message; other messages
  // pass through unchanged.
  if (code == engine::kMsgPositiveValue) code = shortMessage;
  if (code != 0) Msg(code);
  return code;
}

int TGeomRWin::CheckModelRoom(int points, int faces) {
  // Point capacity is bounded by kLastPointLimit, while faces must stay at least one below
  // kFaceCapacity.
  if (tables().last_point + points <= engine::kLastPointLimit && solid().last_face + faces <= engine::kFaceCapacity - 1) {
    return 0;
  }
  Msg(engine::kMsgNoMoreRoom);
  return engine::kMsgNoMoreRoom;
}

int TGeomRWin::RunLibraryStep() {
  const int code = RunNewStep();
  if (code > 0) Msg(code);
  return code;
}

int TGeomRWin::BuildLibraryPolyhedron(int kind, const std::string& edge, int colour, bool mirror, int centre) {
  const solid::LibrarySolid* s = solid::FindLibrarySolid(engine::LibrarySolidCode(kind, mirror ? 1 : 0));
  // Room is checked only when the library entry exists and its table holds at least two values,
  // the point count and then the face count.
  if (s != nullptr && s->faceTable.size() >= 2) {
    if (const int code = CheckModelRoom(s->faceTable[0], s->faceTable[1]); code != 0) return code;
  }
  // The step of a library solid calls an edge of 0 or below out of bounds.
  if (const int code = CheckLibraryEdge(edge, engine::kMsgOutOfBounds); code != 0) return code;
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  // A negative centre is stored as kNoOperand.
  step.operands[0] = centre < 0 ? kernel::kNoOperand : static_cast<std::uint16_t>(centre);
  step.operands[1] = solid::kNewFormatMarker;
  step.flag = mirror ? 1 : 0;
  step.parameters[5] = colour + 1;
  step.text[0] = edge.substr(0, kernel::kConstructionTextFieldChars);
  const int code = RunLibraryStep();
  // A failed step returns here without refreshing; RunLibraryStep has already shown its message.
  if (code > 0) return code;
  RefreshFaceDialog();
  return code;
}

int TGeomRWin::BuildLibraryPolyhedronEx(int kind, const std::string& edge, int n, int colour, int centre) {
  // Fewer than three sides returns 0 with no step and no message.
  if (n < 3) return 0;
  // The n-prism has two n-gons and n squares, the n-antiprism two n-gons and 2n triangles.
  if (const int code = CheckModelRoom(2 * n, kind == kNPrismKind ? n + 2 : 2 * n + 2); code != 0) return code;
  if (const int code = CheckLibraryEdge(edge, engine::kMsgPositiveValue); code != 0) return code;
  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(kind));
  step.operands[0] = static_cast<std::uint16_t>(n);
  step.operands[1] = 1;
  step.operands[2] = centre < 0 ? kernel::kNoOperand : static_cast<std::uint16_t>(centre);
  step.operands[3] = static_cast<std::uint16_t>(colour);
  step.text[0] = edge.substr(0, kernel::kConstructionTextFieldChars);
  // The edge text is stored in both text fields.
  step.text[1] = step.text[0];
  // The height of the antiprism of unit edge.
  const kernel::Real c = std::cos(kernel::Pi / (2 * n));
  // For n = 3, c = cos(π/6) ≈ 0.866, c² = 0.75, and √(1 − 1/3) ≈ 0.816. This is stored for every
  // kind, prisms included.
  step.parameters[0] = std::sqrt(1 - 1 / (4 * c * c));
  const int code = RunLibraryStep();
  if (code <= 0) RefreshFaceDialog();
  return code;
}

}  // namespace solidview
