// The steps that rename labels in the figure's texts (a relabel, a swap): the texts they renamed
// belong to them, so that Undo gives back each text as it was and Redo as the step left it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/windows/geom_win.h"

namespace engine {

namespace {

// A text the step changed, by its place among the figure's texts (ChangeFigureTexts order).
struct TextChange {
  std::size_t place = 0;
  std::string before;
  std::string after;
};

// Puts `to` in place of each changed text that still reads `from`: a text the user edited since,
// or one no longer there, is not the step's any more.
void ChangeTexts(TGeomWin& window, const std::vector<TextChange>& changes, bool undo) {
  window.ChangeFigureTexts([&](std::span<std::string> texts) {
    for (const TextChange& change : changes) {
      if (change.place >= texts.size()) continue;
      std::string& text = texts[change.place];
      if (text == (undo ? change.after : change.before)) text = undo ? change.before : change.after;
    }
    return 0;
  });
  window.TextPictureChanged();
}

}  // namespace

int TGeomWin::RunLabelTextStep(const std::function<int(std::span<std::string>)>& begin) {
  std::vector<std::string> before;
  ChangeFigureTexts([&](std::span<std::string> texts) {
    before.assign(texts.begin(), texts.end());
    return 0;
  });
  std::vector<std::string> after = before;
  const int code = begin(after);
  if (history().pending() == nullptr) return code;
  std::vector<TextChange> changes;
  for (std::size_t k = 0; k < before.size(); ++k) {
    if (before[k] != after[k]) changes.push_back({k, before[k], after[k]});
  }
  // The texts read the new names when the step is made, so the measurements it brings up to date
  // already name them.
  ChangeTexts(*this, changes, false);
  const std::size_t steps = history().steps.size();
  const int result = RunNewStep();
  if (history().steps.size() == steps) {
    ChangeTexts(*this, changes, true);
    return result;
  }
  // The step owns what it renamed, even when that is nothing: a text made later is not its.
  history().AddSideEffect({[this, changes] { ChangeTexts(*this, changes, true); },
                           [this, changes] { ChangeTexts(*this, changes, false); }});
  return code;
}

}  // namespace engine
