// Short Latin labels on a 1000 x 800 raster in the faces labels are set in, at a label's size:
// 20 000 labels of a letter and one or two digits drawn from their kept sprites, against the same
// labels drawn by Qt in the same run ("xQt", the sprites' time as a multiple of Qt's). Their
// glyphs share pixels with their neighbours in some of the labels, which the sprites blend as Qt
// does.

#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "floor_ratio.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/text_sprite_switch.h"

namespace {

using namespace platform;

constexpr int kWidth = 1000, kHeight = 800;
constexpr int kLabels = 20000;
constexpr const char* kFaces[] = {"Arial", "Times New Roman", "DejaVu Sans"};

std::string LatinLabel(int i) {
  std::string text{static_cast<char>('A' + i % 26)};
  text += std::to_string(1 + i / 26 % 24);
  return text;
}

// The labels and where they stand: a fixed pseudo-random spread, the same in every run.
struct Labels {
  std::vector<std::string> texts;
  std::vector<PointI> at;
};
const Labels& TheLabels() {
  static const Labels labels = [] {
    Labels l;
    std::uint32_t state = 777;
    const auto next = [&](int below) {
      state = state * 1103515245u + 12345u;
      return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int i = 0; i < kLabels; ++i) {
      l.texts.push_back(LatinLabel(i));
      l.at.push_back({2 + next(kWidth - 30), 2 + next(kHeight - 20)});
    }
    return l;
  }();
  return labels;
}

std::string FloorName(int face) { return std::string("Qt labels ") + kFaces[face]; }

// Draws the labels in the face at 13 pixels, by sprites or by Qt, once per iteration.
template <class Run>
void DrawLabels(benchmark::State& state, bool sprites, Run run) {
  bench::EnsureApplication();
  const int face = static_cast<int>(state.range(0));
  Bitmap picture(kWidth, kHeight);
  std::unique_ptr<DC> dc = picture.CreateDC();
  FontSpec font;
  font.face = kFaces[face];
  font.height = -13;
  dc->SelectFont(font);
  dc->SetTextColor(Color{0, 0, 160});
  dc->SetBackgroundMode(BackgroundMode::Transparent);
  const Labels& labels = TheLabels();
  UseTextSpritesForTesting(sprites);
  run(state, FloorName(face), [&] {
    for (std::size_t i = 0; i < labels.texts.size(); ++i) dc->TextOut(labels.at[i], labels.texts[i]);
  });
  UseTextSpritesForTesting(true);
  state.SetLabel(std::string(kFaces[face]) + (sprites ? ", from sprites" : ", by Qt"));
}

void BM_LatinLabelsByQt(benchmark::State& state) {
  DrawLabels(state, false,
             [](benchmark::State& s, const std::string& name, auto body) { bench::RunFloor(s, name, body); });
}

void BM_LatinLabelsFromSprites(benchmark::State& state) {
  DrawLabels(state, true, [](benchmark::State& s, const std::string& name, auto body) {
    s.counters["ms"] = 1e3 * bench::TimeIterations(s, body);
    bench::CompareWith(s, name, "xQt");
  });
}

BENCHMARK(BM_LatinLabelsByQt)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LatinLabelsFromSprites)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
