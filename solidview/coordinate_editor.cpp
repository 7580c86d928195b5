// The editor of a point typed by its coordinates: the step that made it keeps its place in the
// history and takes the new texts, and the figure is made again from them.
#include <array>
#include <string>
#include <vector>

#include "kernel/construction_record.h"
#include "kernel/text_utils.h"
#include "plane/moving_objects.h"
#include "platform/dialog.h"
#include "platform/modal_responder.h"
#include "resources/resource_library.h"
#include "shell/generic_dialogs.h"
#include "solidview/geom_q_win.h"
#include "solidview/polyhedral_unit_rules.h"

namespace solidview {

namespace {

constexpr int kPointXYZKind = 422;
constexpr int kMsgCannotEditThis = 18;
constexpr int kStringCoordinatesOf = 737;
constexpr int kCoordinateChars = 40;

// The dialog under the caption "coordinates of" and the point's name.
class CoordinateDialog : public shell::TGenDlg {
 public:
  CoordinateDialog(platform::FrameWindow* parent, std::string caption, std::array<std::string, 3>& texts)
      : TGenDlg(parent, "XYZEDIT", kCoordinateChars, &texts[0], &texts[1], &texts[2]),
        caption_(std::move(caption)) {}

 protected:
  void SetupWindow() override {
    TGenDlg::SetupWindow();
    SetCaption(caption_);
  }

 private:
  std::string caption_;
};

std::array<std::string, 3> CoordinateTexts(const kernel::ConstructionRecord& step) {
  const std::uint16_t joined = step.operands[kJoinedTextsOperand];
  if (joined == kernel::kNoOperand) return {step.text[0], step.text[1], step.text[2]};
  const std::vector<std::string> fields = kernel::SplitCommaList(kernel::JoinConstructionText(step), 3);
  return {fields[0], fields[1], fields[2]};
}

}  // namespace

int TGeomQWin::EditCoordinates(int i) {
  engine::FigureTables& t = tables();
  if (!t.PointExists(i) || t.attrs[static_cast<std::size_t>(i)].tag >= 1) return kMsgCannotEditThis;
  if (stepEngine.ends.size() != history().steps.size()) ReplayConstruction(true);
  const int pos = plane::StepOfPoint(stepEngine.ends, i);
  if (pos < 0) return kMsgCannotEditThis;
  kernel::ConstructionRecord& step = history().StepAt(static_cast<std::size_t>(pos));
  if (step.kind != kPointXYZKind || stepEngine.ends[static_cast<std::size_t>(pos)].points != i) {
    return kMsgCannotEditThis;
  }
  std::array<std::string, 3> texts = CoordinateTexts(step);
  std::string name;
  AppendPointName(name, i);
  CoordinateDialog dialog(this, resources::LoadString(kStringCoordinatesOf) + " " + name, texts);
  if (dialog.Execute() != platform::IDOK) return 0;
  // An empty field or a text that is no number leaves the step as it was.
  bool accepted = !texts[0].empty() && !texts[1].empty() && !texts[2].empty();
  for (const std::string& text : texts) {
    kernel::Real value = 0;
    if (accepted && stepEngine.Evaluate(text, value) != 0) accepted = false;
  }
  bool replaced = false;
  if (accepted) {
    kernel::ConstructionRecord edited = step;
    edited.operands[kJoinedTextsOperand] = kernel::kNoOperand;
    edited.text = {};
    if (StoreStepTexts(edited, texts) == 0) {
      edited.operands[0] = kernel::kNoOperand;
      step = edited;
      replaced = true;
      SetModified();
    }
  }
  ReplayConstruction(true);
  // As after a move by the sliders, the model's box follows the point; what stood still keeps its
  // pixels.
  if (replaced && !model().Spherical) MeasureModelKeepingView();
  wing.pictureValid = 0;
  Invalidate(false);
  return 0;
}

}  // namespace solidview
