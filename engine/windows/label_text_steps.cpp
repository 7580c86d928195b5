// The steps that rename labels in the figure's texts (a relabel, a swap): the texts they renamed
// belong to them, so that Undo gives back each text as it was and Redo as the step left it. The
// texts are renamed and given to the step when it is committed, whichever path made it (a command,
// a macro, a game), and a step read from a figure file takes those naming its labels when it is
// first undone.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/relabel_steps.h"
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

bool TGeomWin::GiveStepItsTexts(const ConstructionRecord& step, bool readFromFile) {
  std::vector<std::string> now;
  ChangeFigureTexts([&](std::span<std::string> texts) {
    now.assign(texts.begin(), texts.end());
    return 0;
  });
  std::vector<std::string> renamed = now;
  int tooLong = 0;
  if (!RenameLabelsOfStep(step, tables(), renamed, readFromFile, tooLong)) return false;
  std::vector<TextChange> changes;
  for (std::size_t k = 0; k < now.size(); ++k) {
    if (now[k] == renamed[k]) continue;
    if (readFromFile) {
      changes.push_back({k, renamed[k], now[k]});
    } else {
      changes.push_back({k, now[k], renamed[k]});
    }
  }
  // A new step renames them now, so that the measurements the view brings up to date after it
  // already name the new labels; one read from a file renames them back with its Undo.
  if (!readFromFile) {
    ChangeTexts(*this, changes, false);
    textsTooLong_ = tooLong;
  }
  // The step owns what it renamed, even when that is nothing: a text made later is not its.
  history().AddSideEffect({[this, changes] { ChangeTexts(*this, changes, true); },
                           [this, changes] { ChangeTexts(*this, changes, false); }});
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
