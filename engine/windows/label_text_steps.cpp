// The steps that rename labels in the figure's texts (a relabel, a swap): the texts they renamed
// belong to them, so that Undo gives back each text as it was and Redo as the step left it. The
// texts are renamed and given to the step when it is committed, whichever path made it (a command,
// a macro, a game), and the step notes them in its record; a step read from a figure file takes
// the texts its record names when it is first undone.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/relabel_steps.h"
#include "engine/windows/geom_win.h"

namespace engine {

namespace {

// Puts `to` in place of each changed text that still reads `from`: a text the user edited since,
// or one no longer there, is not the step's any more.
void ChangeTexts(TGeomWin& window, const std::vector<TextRename>& changes, bool undo) {
  window.ChangeFigureTexts([&](std::span<std::string> texts) {
    for (const TextRename& change : changes) {
      if (change.place >= texts.size()) continue;
      std::string& text = texts[change.place];
      if (text == (undo ? change.after : change.before)) text = undo ? change.before : change.after;
    }
    return 0;
  });
  window.TextPictureChanged();
}

// The figure's texts as they read now.
std::vector<std::string> FigureTexts(TGeomWin& window) {
  std::vector<std::string> now;
  window.ChangeFigureTexts([&](std::span<std::string> texts) {
    now.assign(texts.begin(), texts.end());
    return 0;
  });
  return now;
}

// The step owns what it renamed, even when that is nothing: a text made later is not its.
void GiveStepTextChanges(TGeomWin& window, const std::vector<TextRename>& changes) {
  window.history().AddSideEffect({[&window, changes] { ChangeTexts(window, changes, true); },
                                  [&window, changes] { ChangeTexts(window, changes, false); }});
}

}  // namespace

bool TGeomWin::GiveNewStepItsTexts(ConstructionRecord& step) {
  const std::optional<StepLabelRenames> renames = LabelRenamesOfStep(step, tables());
  if (!renames) return false;
  const std::vector<std::string> now = FigureTexts(*this);
  int tooLong = 0;
  const std::vector<TextRename> changes = RenameStepLabels(*renames, now, tooLong);
  KeepRenamedTexts(step, *renames, changes, {now, FigureTextListSizes()});
  // Renamed now, so that the measurements the view brings up to date after the step already name
  // the new labels.
  ChangeTexts(*this, changes, false);
  textsTooLong_ = tooLong;
  GiveStepTextChanges(*this, changes);
  return true;
}

bool TGeomWin::GiveReadStepItsTexts(const ConstructionRecord& step) {
  const std::optional<StepLabelRenames> renames = LabelRenamesOfStep(step, tables());
  if (!renames) return false;
  const std::vector<std::string> now = FigureTexts(*this);
  GiveStepTextChanges(*this, TextsRenamedByReadStep(step, *renames, {now, FigureTextListSizes()}));
  return true;
}

int TGeomWin::RunLabelTextStep(const std::function<int()>& begin) {
  const int code = begin();
  if (history().pending() == nullptr) return code;
  textsTooLong_ = 0;
  const std::size_t steps = history().steps.size();
  const int result = RunNewStep();
  if (history().steps.size() == steps) return result;
  return textsTooLong_ > 0 ? kMsgTextsTooLong : code;
}

}  // namespace engine
