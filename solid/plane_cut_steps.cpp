#include "solid/plane_cut_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/solid_tables.h"
#include "kernel/vector3.h"
#include "solid/curve_images.h"
#include "solid/image_maps.h"
#include "solid/model_operations.h"
#include "solid/plane_section.h"

namespace solid {

namespace {

constexpr std::uint16_t kConstructedTag = 0xFFFF;
constexpr Real kOnPlaneTolerance = static_cast<Real>(1e-13);
constexpr int kMaxNamedImages = 5;

// Template codes and words of the removal's description.
constexpr std::int16_t kThirdText = 3;
constexpr std::int16_t kWord = 5;
constexpr std::int16_t kOperandName0 = 10;
constexpr std::int16_t kWordRemoveFrom = 775;
constexpr std::int16_t kWordSameSideAs = 776;

std::uint16_t& RecordedLastPoint(kernel::ConstructionRecord& step) {
  return step.extra_words[0];
}

bool InHistory(const kernel::ConstructionRecord& step) {
  return step.sequence >= 0;
}

// The point table of a step that makes a varying number of points, brought to where it stood
// when the step was first run (run again) or to before the step (a first run that failed), and
// the recorded index written after a first run that succeeded.
void SettlePointCount(engine::StepEngine& engine, int before, int code) {
  kernel::ConstructionRecord& step = *engine.current();
  const int last = engine.tables.last_point;
  if (InHistory(step)) {
    engine.AdjustTables(static_cast<std::int16_t>(RecordedLastPoint(step)) - last, 0, 0);
  } else if (code != 0) {
    engine.AdjustTables(before - last, 0, 0);
  } else {
    RecordedLastPoint(step) = static_cast<std::uint16_t>(last);
  }
}

int PointOperand(const engine::FigureTables& tables, const kernel::ConstructionRecord& step, int k) {
  const int i = step.operands[static_cast<std::size_t>(k)];
  return i != kernel::kNoOperand && i <= tables.last_point && tables.exists[i] ? i : -1;
}

// The images of the selected points copied to new points (or to existing points there while the
// step has no reuse marker), with the faces among them.
void MakeImages(engine::StepEngine& engine, ModelTables& model, int kind) {
  CopyOptions options;
  options.kind = kind;
  options.merge = engine.current()->operands[39] == kernel::kNoOperand;
  options.tag = kConstructedTag;
  CopySelection(engine, model, options);
}

// "A'B'C' = ": the points the step made past the last one before it (`last`), then the images of
// the selected points that fell on points already there, in the order of their sources (at most
// five names, then "...").
std::string ImageNames(const engine::FigureTables& tables, const ModelTables& model, int last) {
  std::vector<int> images;
  for (int i = 0; i <= last; ++i) {
    const std::uint16_t image = static_cast<std::uint16_t>(model.image_index[static_cast<std::size_t>(i)]);
    if (tables.selected[i] && image != kNoImage) images.push_back(image);
  }
  return tables.StepPointNames(last, images, kMaxNamedImages) + " = ";
}

}  // namespace

int DoProjectOnPlane(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  const int before = t.last_point;
  std::string plane;
  int code = SetCuttingPlane(engine, model, step, out != nullptr ? &plane : nullptr);
  const bool central = step.operands[5] != kernel::kNoOperand;
  const int vertex = central ? PointOperand(t, step, 5) : -1;
  if (code == 0 && central && vertex < 0) code = engine::kMsgCouldNotFind;
  if (code == 0 && central &&
      std::fabs(kernel::PlaneValue3(model.cutting_plane, t.xyz[vertex])) < kOnPlaneTolerance) {
    code = kMsgCoplanarPoints;
  }
  if (code == 0) {
    t.SelectPoints(step.text[2]);
    SavePoints(t, model);
    if (central) {
      ProjectImagesCentral(t, model, t.xyz[vertex]);
    } else {
      ProjectImagesOnPlane(t, model, false);
    }
    MakeImages(engine, model, step.kind);
    if (!central) ProjectCurvesToPlane(engine, model, step.operands[37], kConstructedTag);
    if (out != nullptr) *out = ImageNames(t, model, before) + plane;
  }
  SettlePointCount(engine, before, code);
  return code;
}

int DoReflectInPlane(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  const int before = t.last_point;
  const int surfacesBefore = engine.solid.last_surface;
  if (NumbersCurvesAsItRuns(engine)) step.operands[38] = engine.solid.object_counter;
  if (step.kind == 447 && engine.fileVersion < kReflectionFormFileVersion) step.flag = 1;
  const int code = SetCuttingPlane(engine, model, step, out);
  if (code == 0) {
    t.SelectPoints(step.text[2]);
    SavePoints(t, model);
    ProjectImagesOnPlane(t, model, true);
    MakeImages(engine, model, step.kind);
    CopyCurvesToImages(engine, model, step.operands[38]);
    CountCurvesMade(engine, surfacesBefore);
  }
  SettlePointCount(engine, before, code);
  return code;
}

int DoSliceByPlane(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  const int before = t.last_point;
  int code = SetCuttingPlane(engine, model, step, out);
  if (code == 0) {
    t.SelectPoints(step.text[2]);
    constexpr int kDefaultLabels = 3;
    const int labels = engine.building != 0 ? static_cast<std::int16_t>(step.operands[38]) : kDefaultLabels;
    const bool reuse = step.operands[39] == kernel::kNoOperand;
    const int surfacesBefore = engine.solid.last_surface;
    if (NumbersCurvesAsItRuns(engine)) step.operands[37] = engine.solid.object_counter;
    // A section without room changes nothing: a new step is refused, and a step run again keeps
    // its points, hidden, for the steps after it.
    const int cut = PlaneSection(engine, model).Run(reuse, labels, step.operands[37]);
    if (cut == engine::kMsgNoMoreRoom && !InHistory(step)) code = cut;
    CountCurvesMade(engine, surfacesBefore);
  }
  SettlePointCount(engine, before, code);
  return code;
}

int DoRemoveSide(engine::StepEngine& engine, ModelTables& model, std::string* out) {
  kernel::ConstructionRecord& step = *engine.current();
  engine::FigureTables& t = engine.tables;
  if (const int code = SetCuttingPlane(engine, model, step, nullptr)) return code;
  const int referenceOperand = step.kind == 451 ? 5 : 3;
  const int reference = PointOperand(t, step, referenceOperand);
  if (reference < 0) return engine::kMsgCouldNotFind;
  const Real value = kernel::PlaneValue3(model.cutting_plane, t.xyz[reference]);
  if (std::fabs(value) < model.model_tolerance) return kMsgCoplanarPoints;
  const int side = value > 0 ? 1 : -1;

  t.SelectPoints(step.text[2]);
  ClassifyPoints(t, model);
  engine::SolidTables& s = engine.solid;
  for (int f = 0; f <= s.last_face; ++f) {
    kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(f)];
    if (face.visible && FaceHasPointOnSide(t, s, model, f, side)) face.visible = 0;
  }
  for (int k = 0; k <= s.last_surface; ++k) {
    kernel::SurfaceRecord& surface = s.surfaces[static_cast<std::size_t>(k)];
    if (surface.active && CurveHasPointOnSide(t, s, model, k, side)) surface.active = 0;
  }
  for (int i = 0; i <= t.last_point; ++i) {
    if (!t.selected[i] || !t.exists[i] || model.image_index[static_cast<std::size_t>(i)] * side <= 0)
      continue;
    t.exists[i] = 0;
    if (t.label_map[t.names[i].label] == i) t.FreeLabel(t.names[i].label);
  }
  if (out != nullptr) {
    const std::array<std::int16_t, 12> items{kWord,
                                             kWordRemoveFrom,
                                             ' ',
                                             kThirdText,
                                             ' ',
                                             kWord,
                                             kWordSameSideAs,
                                             ' ',
                                             static_cast<std::int16_t>(kOperandName0 + referenceOperand),
                                             engine::kTemplateEnd};
    engine.ExpandTemplate(out, items);
  }
  return 0;
}

}  // namespace solid
