#include "solid/attach_copy_step.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "kernel/construction_record.h"
#include "kernel/vector3.h"
#include "solid/image_placement.h"
#include "solid/transform_tail.h"

namespace solid {

namespace {

constexpr std::size_t kGluedFaceOperand = 6;
constexpr int kNamesShown = 12;
constexpr std::int16_t kWordAttach = 229;

// Whether two faces have the same vertices, in whatever order.
bool SameVertexSet(const kernel::FaceRecord& f, const kernel::FaceRecord& g) {
  if (f.count != g.count || f.count < 1 || f.count > kernel::kFaceVertexCapacity) return false;
  const auto begin = g.vertices.begin();
  const auto end = begin + g.count;
  return std::all_of(f.vertices.begin(), f.vertices.begin() + f.count,
                     [&](std::uint16_t v) { return std::find(begin, end, v) != end; });
}

// The face the copy is glued to hidden, and with it the copy's faces (those after firstCopied) on
// the same vertices.
void HideGluedFaces(engine::SolidTables& s, int glued, int firstCopied) {
  if (glued < 0 || glued > s.last_face) return;
  kernel::FaceRecord& target = s.faces[static_cast<std::size_t>(glued)];
  for (int f = std::max(firstCopied, 0); f <= s.last_face; ++f) {
    kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(f)];
    if (f != glued && face.visible != 0 && SameVertexSet(face, target)) face.visible = 0;
  }
  target.visible = 0;
}

}  // namespace

int DoAttachCopy(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  const kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  TransformTail tail(engine, model);
  std::array<int, 6> corners{};
  for (std::size_t k = 0; k < corners.size(); ++k) {
    corners[k] = step.operands[k];
    if (!t.PointExists(corners[k])) return tail.Fail(engine::kMsgCouldNotFind);
  }
  const auto at = [&t, &corners](std::size_t k) { return t.xyz[static_cast<std::size_t>(corners[k])]; };
  tail.Select(step.text[0], false);
  const int code = MapPointsBySimilarity3D(t, model, {at(0), at(1), at(2)}, {at(3), at(4), at(5)}, t.last_point,
                                           std::span<const Point3>(t.xyz));
  if (code > 0) return tail.Fail(code);
  // The copies of curves and curved surfaces are their images, as large as the similarity makes
  // them; a step made before kRevisionAttachCopyScalesCurves copies them at their own sizes.
  if (kernel::StepRevisionHas(step.revision, kernel::kRevisionAttachCopyScalesCurves)) {
    tail.ScaleCurves(kernel::Dist3(at(3), at(4)) / kernel::Dist3(at(0), at(1)));
  }

  const int facesBefore = engine.solid.last_face;
  const auto tag = static_cast<std::uint16_t>(++engine.figure_counter);
  std::string names[2];
  for (std::size_t k = 0; k < 6; ++k) t.AppendPointName(names[k / 3], corners[k]);
  const std::string text = engine.words(kWordAttach) + " " + step.text[0] + "  " + names[1] + "  " + names[0];
  if (const int finished = tail.Finish(tag, kNamesShown, text, out); finished != 0) {
    --engine.figure_counter;
    return finished;
  }
  // A copy that fell wholly on the figure's own faces glues nothing on: the face stays.
  const int glued = step.operands[kGluedFaceOperand];
  if (step.operands[kGluedFaceOperand] != kernel::kNoOperand && engine.solid.last_face > facesBefore) {
    HideGluedFaces(engine.solid, glued, facesBefore + 1);
  }
  return 0;
}

}  // namespace solid
