// The names a step's description opens with: the points the step produced, those it made and
// those of its images that fell on points already there.
#include <algorithm>
#include <vector>

#include "engine/figure_tables.h"

namespace engine {

void FigureTables::AppendStepPointNames(std::string& text, int k, std::span<const int> images, std::size_t m) const {
  std::size_t written = 0;
  bool leftOut = false;
  const auto name = [&](int i) {
    if (written == m) {
      leftOut = true;
      return;
    }
    AppendPointName(text, i);
    ++written;
  };
  for (int i = std::max(k + 1, 0); i <= last_point && !leftOut; ++i) {
    if (exists[static_cast<std::size_t>(i)]) name(i);
  }
  // An image that fell on a point made before the step is that point: named once, however many
  // sources it is the image of.
  std::vector<int> named;
  for (const int image : images) {
    if (leftOut) break;
    if (image > k || !PointExists(image) || std::find(named.begin(), named.end(), image) != named.end()) continue;
    named.push_back(image);
    name(image);
  }
  if (leftOut) text += "...";
}

std::string FigureTables::StepPointNames(int k, std::span<const int> images, std::size_t m) const {
  std::string text;
  AppendStepPointNames(text, k, images, m);
  return text;
}

void FigureTables::AppendStepPointNames(std::string& text, int k, int m) {
  std::vector<int> images;
  for (int i = 0; i <= last_point; ++i) {
    if (selected[static_cast<std::size_t>(i)]) images.push_back(order[static_cast<std::size_t>(i)]);
  }
  AppendStepPointNames(text, k, images, static_cast<std::size_t>(std::max(m, 0)));
}

}  // namespace engine
