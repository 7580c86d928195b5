// The spherical window repainted whole after the observer turned one rotation step: a figure of
// 500 objects (200 points, 100 segments and 100 great circles, 100 circles) drawn off-screen with
// the ball, every arc flagged visible or hidden point by point; and the (2,3,5) tessellation of the
// sphere with its 180 sides and every other one of its 120 triangles filled, many of them cut at
// the horizon as the ball turns; against a floor that copies a picture of the same size.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "bench_application.h"
#include "kernel/ball_horizon.h"
#include "kernel/vector3.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "sphere/geom_sm_win.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kPoints = 200;

class BenchBall : public sphere::TGeomSMWin {
 public:
  BenchBall() : TGeomSMWin(nullptr, "bench") {}
  using TGeomSMWin::PaintPicture;
};

BenchBall& Ball() {
  static BenchBall* ball = [] {
    bench::EnsureApplication();
    auto* w = new BenchBall;
    w->Create();
    w->SetClientSize(kWidth, kHeight);
    w->Show();
    engine::FigureTables& t = w->tables();
    for (int i = 0; i < kPoints; ++i) {
      const kernel::Real a = 0.7L * i;
      const kernel::Real z = -1 + 2 * (i + 0.5L) / kPoints;
      kernel::Point3 p{std::cos(a) * std::sqrt(1 - z * z), std::sin(a) * std::sqrt(1 - z * z), z};
      t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
      w->history().BeginStep(121);
      w->RunNewStep();
    }
    for (int i = 0; i < kPoints; ++i) {
      w->history().BeginStep(i % 2 == 0 ? 111 : 116, static_cast<std::int16_t>(i),
                             static_cast<std::int16_t>((i + 7) % kPoints));
      w->SetStepAttributes(3);
      w->RunNewStep();
    }
    for (int i = 0; i < kPoints / 2; ++i) {
      w->history().BeginStep(91, static_cast<std::int16_t>(2 * i), static_cast<std::int16_t>((2 * i + 3) % kPoints));
      w->SetStepAttributes(3);
      w->RunNewStep();
    }
    return w;
  }();
  return *ball;
}

// A point of the sphere made by a free-point step: its index.
int AddPoint(BenchBall& w, kernel::Point3 p) {
  kernel::Normalize3(p);
  engine::FigureTables& t = w.tables();
  t.xyz[static_cast<std::size_t>(t.last_point + 1)] = p;
  w.history().BeginStep(121);
  w.RunNewStep();
  return t.last_point;
}

// The (2,3,5) tessellation: the icosahedron's 12 vertices, 20 face centres and 30 edge middles on
// the sphere, the 120 triangles each of a vertex, an edge middle and a face centre, their sides as
// segments, and the 60 triangles of one orientation filled.
BenchBall& TessellatedBall() {
  static BenchBall* ball = [] {
    bench::EnsureApplication();
    auto* w = new BenchBall;
    w->Create();
    w->SetClientSize(kWidth, kHeight);
    w->Show();
    const kernel::Real g = (1 + std::sqrt(5.0L)) / 2;
    std::vector<kernel::Point3> v;
    for (const kernel::Real a : {-1.0L, 1.0L}) {
      for (const kernel::Real b : {-g, g}) {
        v.push_back({0, a, b});
        v.push_back({a, b, 0});
        v.push_back({b, 0, a});
      }
    }
    std::vector<int> vertex;
    for (const kernel::Point3& p : v) vertex.push_back(AddPoint(*w, p));
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int i, int j) {
      const std::pair<int, int> key{std::min(i, j), std::max(i, j)};
      const auto found = middles.find(key);
      if (found != middles.end()) return found->second;
      const int m = AddPoint(*w, v[static_cast<std::size_t>(i)] + v[static_cast<std::size_t>(j)]);
      middles.emplace(key, m);
      return m;
    };
    const auto segment = [&](int a, int b) {
      w->history().BeginStep(111, static_cast<std::int16_t>(a), static_cast<std::int16_t>(b));
      w->SetStepAttributes(3);
      w->RunNewStep();
    };
    const auto fill = [&](int a, int b, int c) {
      kernel::FillRecord record;
      kernel::InitFillRecord(record);
      record.mode = kernel::kFillPolygon;
      record.vertices[0] = static_cast<std::uint16_t>(a);
      record.vertices[1] = static_cast<std::uint16_t>(b);
      record.vertices[2] = static_cast<std::uint16_t>(c);
      record.vertices[3] = kernel::kFillListEnd;
      record.style = 4;
      w->fills.push_back(record);
    };
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = i + 1; j < n; ++j) {
        for (std::size_t k = j + 1; k < n; ++k) {
          // A face: three vertices at the edge length 2 from each other, taken counter-clockwise.
          const auto edge = [&](std::size_t a, std::size_t b) {
            return std::fabs(kernel::Dist3(v[a], v[b]) - 2) < 1e-9L;
          };
          if (!edge(i, j) || !edge(j, k) || !edge(i, k)) continue;
          std::array<int, 3> f{static_cast<int>(i), static_cast<int>(j), static_cast<int>(k)};
          if (kernel::Det3(v[i], v[j], v[k]) < 0) std::swap(f[1], f[2]);
          const int centre = AddPoint(*w, v[i] + v[j] + v[k]);
          for (int e = 0; e < 3; ++e) {
            const int p = f[static_cast<std::size_t>(e)];
            const int q = f[static_cast<std::size_t>((e + 1) % 3)];
            const int m = middle(p, q);
            segment(vertex[static_cast<std::size_t>(p)], m);
            segment(centre, m);
            segment(centre, vertex[static_cast<std::size_t>(p)]);
            fill(centre, vertex[static_cast<std::size_t>(p)], m);
          }
        }
      }
    }
    return w;
  }();
  return *ball;
}

void BM_TurnAndRepaintTheTessellatedBall(benchmark::State& state) {
  BenchBall& w = TessellatedBall();
  platform::Bitmap target(kWidth, kHeight);
  for (auto _ : state) {
    w.TurnObserver(1);
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    w.PaintPicture(*dc);
  }
  // How many fills the last view cuts at the horizon, and how much of the picture they cover.
  int crossing = 0;
  for (const kernel::FillRecord& f : w.fills) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) seen += kernel::FacesObserver(w.tables().xyz[f.vertices[static_cast<std::size_t>(k)]], w.observer);
    crossing += seen == 1 || seen == 2 ? 1 : 0;
  }
  const platform::Color fillColour = platform::Color::FromColorRef(w.DrawColor(4));
  int filled = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) filled += target.GetPixel(x, y) == fillColour ? 1 : 0;
  }
  state.counters["fills"] = static_cast<double>(w.fills.size());
  state.counters["crossing"] = crossing;
  state.counters["filledPixels"] = filled;
}
BENCHMARK(BM_TurnAndRepaintTheTessellatedBall)->Unit(benchmark::kMillisecond);

void BM_TurnAndRepaintTheBall(benchmark::State& state) {
  BenchBall& w = Ball();
  platform::Bitmap target(kWidth, kHeight);
  for (auto _ : state) {
    w.TurnObserver(1);
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    w.PaintPicture(*dc);
  }
}
BENCHMARK(BM_TurnAndRepaintTheBall)->Unit(benchmark::kMillisecond);

void BM_BlitFloor(benchmark::State& state) {
  bench::EnsureApplication();
  platform::Bitmap target(kWidth, kHeight);
  platform::Bitmap picture(kWidth, kHeight, platform::Color{0, 0, 255});
  for (auto _ : state) {
    const std::unique_ptr<platform::DC> dc = target.CreateDC();
    dc->DrawBitmap({0, 0, kWidth, kHeight}, picture, {0, 0}, platform::RasterOp::Copy);
  }
}
BENCHMARK(BM_BlitFloor)->Unit(benchmark::kMillisecond);

}  // namespace
