/*
 * Reads numbers through the window's expression compiler, and lets a caller rewrite the texts of
 * all figure text items in place. ChangeFigureTexts copies every text out in plain, evaluated,
 * measurement order and hands the flat span to the callback. It then writes the texts back by the
 * same walk.
 */
#include "engine/windows/func_win.h"

#include <array>
#include <vector>

namespace engine {

TFuncWin::TFuncWin(platform::FrameWindow* parent, std::string_view title) : TFillWin(parent, title) {}

int TFuncWin::ParseNumber(std::string_view text, Real& value) {
  // The compiler takes a mutable string, so the view is copied and the caller's text is left as it
  // was.
  std::string copy(text);
  return compiler.ParseNumber(copy, value);
}

namespace {

// The lists of the texts placed on a figure, in the order the figure's texts are taken in.
template <typename Items>
auto FigureTextLists(Items& items) {
  return std::array{&items.plain, &items.evaluated, &items.measurements};
}

}  // namespace

int TFuncWin::ChangeFigureTexts(const std::function<int(std::span<std::string>)>& change) {
  std::vector<std::string> texts;
  for (const view::TextList* list : FigureTextLists(textItems)) {
    for (const view::TextItem& item : *list) texts.push_back(item.text);
  }
  const int result = change(texts);
  // Write-back walks the lists in the gathering order, so entry k returns to the item it came
  // from; the lists must keep their sizes while change runs.
  std::size_t k = 0;
  for (view::TextList* list : FigureTextLists(textItems)) {
    for (view::TextItem& item : *list) item.text = std::move(texts[k++]);
  }
  return result;
}

std::array<std::size_t, 3> TFuncWin::FigureTextListSizes() const {
  std::array<std::size_t, 3> sizes{};
  const auto lists = FigureTextLists(textItems);
  for (std::size_t k = 0; k < lists.size(); ++k) sizes[k] = lists[k]->size();
  return sizes;
}

// True when the model is hyperbolic or spherical.
bool TFuncWin::InNonEuclideanModel() const { return model().Hyperbolic || model().Spherical; }

}  // namespace engine
