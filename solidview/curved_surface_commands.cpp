// Units > Surface (cylinder, frustum, cone, disk, sphere, hemisphere) and Curved (cylinder,
// frustum, cone, disk, segment of a sphere, sphere inscribed in a cone) of the window in space:
// every command is a row of kCurvedSurfaceCommands run by one routine.
#include <algorithm>
#include <array>
#include <string>

#include "engine/solid_tables.h"
#include "engine/typed_values.h"
#include "kernel/face_surface_records.h"
#include "platform/modal_responder.h"
#include "shell/generic_dialogs.h"
#include "solidview/geom_r_win.h"

namespace solidview {

namespace {

// The buffers of the dialogs: 40 characters, as a step's text holds.
constexpr int kFieldChars = 40;
constexpr int kOneValueBuffer = kFieldChars + 1;

std::uint16_t Op(int value) { return static_cast<std::uint16_t>(value); }

// The first cone of the model that is not hidden, or null.
const kernel::SurfaceRecord* FirstCone(const engine::SolidTables& s) {
  for (int j = 0; j <= s.last_surface; ++j) {
    const kernel::SurfaceRecord& r = s.surfaces[static_cast<std::size_t>(j)];
    if (r.active != 0 && r.kind == kernel::kSurfaceCone) return &r;
  }
  return nullptr;
}

}  // namespace

const CurvedSurfaceCommand* FindCurvedSurfaceCommand(int command) {
  const auto* row = std::find_if(kCurvedSurfaceCommands.begin(), kCurvedSurfaceCommands.end(),
                                 [command](const CurvedSurfaceCommand& r) { return r.command == command; });
  return row == kCurvedSurfaceCommands.end() ? nullptr : row;
}

std::array<std::string, 4> TGeomRWin::CurvedSurfaceDefaults(const CurvedSurfaceCommand& row) const {
  const engine::FigureTables& t = tables();
  const kernel::SurfaceRecord* cone = FirstCone(solid());
  std::array<std::string, 4> texts;
  for (std::size_t k = 0; k < texts.size(); ++k) {
    std::string& text = texts[k];
    switch (row.fields[k].fill) {
      case FieldFill::kUnused: break;
      case FieldFill::kText: text = row.fields[k].text; break;
      case FieldFill::kSecondToLastPoint: t.GetPointName(t.last_point - 1, text); break;
      case FieldFill::kLastPoint: t.GetPointName(t.last_point, text); break;
      case FieldFill::kConeCentre: t.GetPointName(cone != nullptr ? cone->points[0] : 0, text); break;
      case FieldFill::kConeVertex: t.GetPointName(cone != nullptr ? cone->points[1] : 1, text); break;
      case FieldFill::kConeRadius: text = FormatNumber(cone != nullptr ? cone->param0 : 1, false); break;
    }
  }
  return texts;
}

void TGeomRWin::RunCurvedSurfaceCommand(const CurvedSurfaceCommand& row) {
  // The room the step needs, before any dialog opens.
  if (row.onTwoPoints && tables().last_point < 1) {
    Msg(engine::kMsgCouldNotFind);
    return;
  }
  if (tables().last_point + row.points > engine::kLastPointLimit ||
      solid().last_surface + row.elements > engine::kSurfaceCapacity - 1) {
    Msg(engine::kMsgNoMoreRoom);
    return;
  }

  std::array<std::string, 4> texts = CurvedSurfaceDefaults(row);
  // The edits of the fields the row uses.
  std::array<std::string*, 4> edits{};
  for (std::size_t k = 0; k < edits.size(); ++k) {
    if (row.fields[k].fill != FieldFill::kUnused) edits[k] = &texts[k];
  }
  std::uint8_t flag = 0;
  int answer = 0;
  switch (row.dialog) {
    case CurvedDialog::kFields: {
      shell::TGenDlg dialog(this, row.resource, kFieldChars, edits[0], edits[1], edits[2], edits[3]);
      answer = dialog.Execute();
      break;
    }
    case CurvedDialog::kFieldsAndCheck: {
      shell::TGenBoolDlg dialog(this, row.resource, &flag, nullptr, kFieldChars, edits[0], edits[1], edits[2],
                                edits[3]);
      answer = dialog.Execute();
      break;
    }
    case CurvedDialog::kOneValue:
      answer = AskValue(row.captionString, curved_table::kOneValuePrompt, texts[0], kOneValueBuffer);
      break;
  }
  if (answer != platform::IDOK) return;
  // Each number is read as what it is to the step (a radius, a height, a height's share of the
  // diameter).
  for (std::size_t i = 0; i < row.texts.size(); ++i) {
    if (row.texts[i] < 0) continue;
    const std::string& text = texts[static_cast<std::size_t>(row.texts[i])];
    if (const int code = engine::CheckTypedValues(stepEngine, row.quantities[i], {text})) {
      Msg(code);
      return;
    }
  }

  kernel::ConstructionRecord& step = history().BeginStep(static_cast<kernel::StepKind>(row.kind));
  for (int k = 0; k < row.operandCount; ++k) {
    const CurvedOperand& operand = row.operands[static_cast<std::size_t>(k)];
    step.operands[static_cast<std::size_t>(k)] =
        operand.fromField ? Op(FindPointByName(texts[static_cast<std::size_t>(operand.value)])) : Op(operand.value);
  }
  step.flag = flag;
  for (std::size_t i = 0; i < row.texts.size(); ++i) {
    if (row.texts[i] >= 0) {
      step.text[i] = texts[static_cast<std::size_t>(row.texts[i])].substr(0, kernel::kConstructionTextFieldChars);
    }
  }
  // A step that fails takes its placeholder points and serial numbers back with it.
  if (const int code = RunCurvedElementStep(row.elements); code > 0) {
    Msg(code);
    return;
  }
  if (row.after == AfterStep::kMeasured) RecomputeMeasurements(-1);
}

}  // namespace solidview
