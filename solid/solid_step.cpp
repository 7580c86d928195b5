/*
 * Shared machinery for construction steps in space. SolidStep marks where the point, face and
 * surface tables end when a step begins, checks there is room for what the step needs, and adds
 * points, faces and surfaces after that mark. On failure it rolls the tables back. Begin must run
 * first: it syncs the point count with the step's record and sets the marks that Fail and
 * first_point() use.
 */
#include "solid/solid_step.h"

#include <algorithm>

#include "kernel/text_utils.h"
#include "solid/model_projection.h"
#include "solid/new_point_look.h"

namespace solid {

namespace {

// Operand 8 tells how the step keeps its expressions: none (0xFFFF) for one per text, else the
// texts joined and ended by commas.
constexpr std::size_t kLongTextOperand = 8;

}  // namespace

void SyncPointCount(engine::StepEngine& engine) {
  kernel::ConstructionRecord* step = engine.current();
  if (step == nullptr) return;
  std::uint16_t& recorded = step->extra_words[0];
  // A step run again restores the point count held in extra word 0. For example, recorded 40 with
  // last point 37 adds 3. While building, the current last point is stored there instead.
  if (step->sequence >= 0) {
    AdjustTables(engine, static_cast<std::int16_t>(recorded) - engine.tables.last_point);
  } else {
    recorded = static_cast<std::uint16_t>(engine.tables.last_point);
  }
}

void AdjustTables(engine::StepEngine& engine, int delta) {
  // Only the point table is shifted; faces and surfaces stay as they are.
  engine.AdjustTables(delta, 0, 0);
}

bool LabelAvailable(const engine::FigureTables& tables, int label, int index) {
  if (label < 0 || label > engine::kLastPointLimit) return false;
  // A label is free when no point holds it, or when the point about to be added already holds it.
  return tables.label_map[label] < 0 || tables.label_map[label] == index;
}

SolidStep::SolidStep(engine::StepEngine& engine, ModelTables& model, SolidStepNeeds needs)
    : engine_(engine), model_(model), needs_(needs) {}

int SolidStep::Begin() {
  SyncPointCount(engine_);
  first_point_ = engine_.tables.last_point;
  first_face_ = engine_.solid.last_face;
  first_surface_ = engine_.solid.last_surface;
  // Each table must hold what the step needs past its current end.
  const bool fits = first_point_ + needs_.points <= engine::kLastPointLimit &&
                    first_face_ + needs_.faces <= engine::kFaceCapacity - 1 &&
                    first_surface_ + needs_.surfaces <= engine::kSurfaceCapacity - 1;
  return fits ? 0 : Fail(engine::kMsgNoMoreRoom);
}

int SolidStep::Fail(int code) {
  // Points return to the mark plus the needed count, so a step run again keeps needs_.points
  // placeholders and a step being built with no needs keeps none. For example, mark 20, needs 10
  // and last point 23 give +7. Faces and surfaces go straight back to the mark.
  AdjustTables(engine_, first_point_ + needs_.points - engine_.tables.last_point);
  engine_.solid.last_face = static_cast<std::int16_t>(first_face_);
  engine_.solid.last_surface = static_cast<std::int16_t>(first_surface_);
  return code;
}

int SolidStep::Evaluate(int k, Real& value) {
  // A text index outside the record is reported as not understood.
  if (k < 0 || k >= static_cast<int>(record().text.size())) return engine::kMsgCannotUnderstand;
  return engine_.Evaluate(record().text[static_cast<std::size_t>(k)], value);
}

std::vector<std::string> SolidStep::ExpressionTexts(int n) const {
  const kernel::ConstructionRecord& r = record();
  // With one text per expression, the first n texts are copied and any missing ones stay empty.
  // Otherwise the joined text is split at commas into n parts.
  if (r.operands[kLongTextOperand] == kernel::kNoOperand) {
    std::vector<std::string> texts(static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t k = 0; k < texts.size() && k < r.text.size(); ++k) texts[k] = r.text[k];
    return texts;
  }
  return kernel::SplitCommaList(kernel::JoinConstructionText(r), n);
}

std::uint16_t SolidStep::CommonTag(int a, int b, int c, int d) const {
  return static_cast<std::uint16_t>(engine_.tables.CommonPointTag(a, b, c, d));
}

std::uint16_t SolidStep::NewSolidTag() {
  return ++engine_.figure_counter;
}

int SolidStep::AddPoint(const Point3& p, std::uint16_t tag, int label) {
  engine::FigureTables& t = engine_.tables;
  const int index = t.last_point + 1;
  // An unavailable label is passed on as -1.
  const auto asked = static_cast<std::int16_t>(LabelAvailable(t, label, index) ? label : -1);
  if (engine_.AddPoint3D(p, tag, asked) < 0) return -1;
  return t.last_point;
}

int SolidStep::AddAnchor(const Point3& placed, std::uint16_t tag, int label) {
  const engine::FigureTables& t = engine_.tables;
  if (t.last_point >= engine::kLastPointLimit) return -1;
  // While building, the point goes where it is asked to. On a rerun it keeps the place already
  // stored at the next index.
  return AddPoint(building() ? placed : t.xyz[t.last_point + 1], tag, label);
}

void SolidStep::PlainNewPoints() {
  if (building()) GivePointsLook(engine_.tables, first_point(), kBarePoints);
}

int SolidStep::AddFace(std::span<const std::uint16_t> vertices, std::uint16_t colour) {
  engine::SolidTables& s = engine_.solid;
  const int n = static_cast<int>(vertices.size());
  // A face needs 2 to kFaceVertexCapacity vertices and a free record within both the capacity and
  // the table's size.
  if (n < 2 || n > kernel::kFaceVertexCapacity || s.last_face >= engine::kFaceCapacity - 1 ||
      s.last_face + 1 >= static_cast<int>(s.faces.size())) {
    return -1;
  }
  const int k = s.last_face + 1;
  kernel::FaceRecord& face = s.faces[static_cast<std::size_t>(k)];
  kernel::InitFaceListFrom(face, n, vertices);
  kernel::ResetFaceStyle(face, colour);
  s.last_face = static_cast<std::int16_t>(k);
  // The face's plane is computed only after last_face includes the new face.
  FacePlane(engine_.tables, s, model_, k);
  return k;
}

void SolidStep::Describe(std::string* out, std::span<const std::int16_t> items, const Real* numbers) {
  if (out != nullptr) engine_.ExpandTemplate(out, items, 0, numbers);
}

}  // namespace solid
