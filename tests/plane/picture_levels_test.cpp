// The three cached levels of a plane window's picture: a changed picture is painted once, straight
// onto its target, and the same picture asked for again is drawn into the levels and kept; a paint
// draws again only the stale levels and those above them, the changes a user makes clear the right
// level, and what the window shows, straight or from the kept levels, on a bitmap or on the screen,
// after a whole or a partial invalidation, is the same picture.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/windows/markings.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/region.h"
#include "plane_window.h"
#include "view/qel_wing.h"

namespace picture_levels_test {

using Levels = std::array<int, 3>;  // background, figure picture, whole picture

// A plane window that counts how often each level is drawn.
class CountingWindow : public plane_test::PlaneWindow {
 public:
  explicit CountingWindow(std::uint8_t hyperbolicPlane) : PlaneWindow(hyperbolicPlane) {}

  void PaintBackgroundPicture(platform::DC& dc) override {
    ++drawn[0];
    PlaneWindow::PaintBackgroundPicture(dc);
  }
  void PaintFigure(view::FigurePainter& painter) override {
    ++drawn[1];
    PlaneWindow::PaintFigure(painter);
  }
  void PaintAll(view::FigurePainter& painter) override {
    ++drawn[2];
    PlaneWindow::PaintAll(painter);
  }

  // One paint into a bitmap of the client size: the levels it drew.
  Levels PaintOnce() {
    drawn = {};
    std::unique_ptr<platform::DC> dc = picture.CreateDC();
    PaintInto(*dc);
    return drawn;
  }
  // The picture of the last paint.
  platform::Bitmap picture{401, 401};
  Levels drawn{};
};

struct LevelCase {
  std::string change;
  std::function<void(CountingWindow&)> make;
  Levels redrawn;
};

TEST(PictureLevels, EachChangeRedrawsItsLevelAndTheOnesAboveOnly) {
  const std::vector<LevelCase> cases = {
      {"nothing", [](CountingWindow&) {}, {0, 0, 0}},
      {"figure flag cleared", [](CountingWindow& w) { w.wing.pictureValid = 0; }, {0, 1, 1}},
      {"whole picture cleared", [](CountingWindow& w) { w.InvalidateBuffer(shell::kWholeBitmap); }, {0, 0, 1}},
      {"background cleared", [](CountingWindow& w) { w.InvalidateBuffer(shell::kBackgroundBitmap); }, {1, 1, 1}},
      {"a new step", [](CountingWindow& w) { w.FreePoint(0.5, 0.5); }, {0, 1, 1}},
      {"the construction replayed", [](CountingWindow& w) { w.ReplayConstruction(false); }, {0, 1, 1}},
      {"a point moved and what follows it replayed",
       [](CountingWindow& w) {
         w.tables().xy[0].x += 0.25L;
         const std::uint16_t moved[] = {0};
         w.ReplayMovedPoints(moved);
       },
       {0, 1, 1}},
      {"texts hidden", [](CountingWindow& w) { w.CmToggleTexts(); }, {0, 0, 1}},
      {"zoomed in", [](CountingWindow& w) { w.DispatchCommand(view::kCmdZoomIn); }, {1, 1, 1}},
      {"background colour",
       [](CountingWindow& w) {
         w.preWin.roles[0] = 3;
         static_cast<shell::TPreWin&>(w).ColorChanged(0);  // the colour window tells its owner
       },
       {1, 1, 1}},
  };
  CountingWindow w(0);
  w.FreePoint(1, 1);
  EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
  EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1})) << "the same picture again: the levels are kept";
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.change);
    c.make(w);
    EXPECT_EQ(w.PaintOnce(), c.redrawn) << "painted straight over the highest level kept";
    EXPECT_EQ(w.PaintOnce(), c.redrawn) << "the same picture again: the levels painted are kept";
    EXPECT_EQ(w.PaintOnce(), (Levels{0, 0, 0})) << "every level is kept";
    EXPECT_EQ(w.preWin.bufferValid, (std::array<shell::LevelState, 3>{shell::kLevelKept, shell::kLevelKept, shell::kLevelKept}));
  }
}

TEST(PictureLevels, TheHyperbolicBackgroundIsDrawnAtEveryPaint) {
  CountingWindow w(1);
  w.FreePoint(0.2, 0.1);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
}

TEST(PictureLevels, AResizedWindowDrawsEveryLevelAtItsNewSize) {
  CountingWindow w(0);
  w.PaintOnce();
  w.SetClientSize(300, 250);
  platform::Application::ProcessPendingEvents();
  w.DeliverSize(w.ClientWidth(), w.ClientHeight());
  EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
  ASSERT_TRUE(w.preWin.buffers[shell::kWholeBitmap]);
  EXPECT_EQ(w.preWin.buffers[shell::kWholeBitmap]->width(), w.ClientWidth());
  EXPECT_EQ(w.preWin.buffers[shell::kWholeBitmap]->height(), w.ClientHeight());
}

// A figure with what lies under and over it: a filled triangle, a segment with a marking, a circle,
// a text, a measured length, the axes, a background bitmap and a background colour of its own.
void BuildRichFigure(CountingWindow& w) {
  const int a = w.FreePoint(-0.6L, -0.5L);
  const int b = w.FreePoint(0.5L, -0.4L);
  const int c = w.FreePoint(0.1L, 0.6L);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, -1}), 0);
  const int ab = w.tables().last_line;
  ASSERT_EQ(w.Step(91, {c, a, -1, 0, 0, -1}), 0);
  w.fills.push_back(plane_test::TriangleFill(a, b, c));
  const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
  w.markings.push_back(engine::MarkingOfFields({i16(a), i16(b), i16(ab), 2, 3}));
  w.textItems.plain.push_back(plane_test::FigureText("over the fill", -0.3L, 0.1L));
  w.AddTextItem("AB", -1, true);
  w.DispatchCommand(view::kCmdAxes);
  platform::Bitmap back(40, 30, platform::Color{40, 90, 200});
  w.preWin.backBitmap = back;
  w.preWin.roles[0] = 3;
  w.InvalidateBuffer(shell::kBackgroundBitmap);
}

int DifferingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.GetPixel(x, y) != b.GetPixel(x, y);
  }
  return differing;
}

// The picture from the kept levels: a clipped target takes no straight paint.
platform::Bitmap KeptPicture(CountingWindow& w) {
  platform::Bitmap kept(w.picture.width(), w.picture.height());
  const std::unique_ptr<platform::DC> dc = kept.CreateDC();
  dc->SelectClipRegion(platform::Region::FromRect({0, 0, kept.width(), kept.height()}));
  w.PaintInto(*dc);
  return kept;
}

constexpr std::array<shell::LevelState, 3> kAllShown{shell::kLevelShown, shell::kLevelShown, shell::kLevelShown};

// The picture painted straight onto the target is, pixel for pixel, the one the kept levels give,
// also when the straight paint starts from a kept level; a level shown and asked for again is kept:
// the figure under changed texts, the background under a changed figure. The hyperbolic background
// is never kept: every paint there is straight.
TEST(PictureLevels, TheCachedPictureIsThePictureDrawnAnew) {
  for (const std::uint8_t hyperbolic : {0, 1}) {
    SCOPED_TRACE(testing::Message() << "hyperbolic " << int{hyperbolic});
    const auto states = [hyperbolic](shell::LevelState background, shell::LevelState figure, shell::LevelState whole) {
      return hyperbolic ? kAllShown : std::array<shell::LevelState, 3>{background, figure, whole};
    };
    CountingWindow w(hyperbolic);
    BuildRichFigure(w);
    EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
    EXPECT_EQ(w.preWin.bufferValid, kAllShown) << "nothing is kept";
    const platform::Bitmap straight = w.picture;
    EXPECT_EQ(DifferingPixels(straight, KeptPicture(w)), 0);
    EXPECT_EQ(w.preWin.bufferValid[shell::kWholeBitmap], shell::kLevelKept);

    w.InvalidateBuffer(shell::kWholeBitmap);
    EXPECT_EQ(w.PaintOnce(), (Levels{hyperbolic, hyperbolic, 1})) << "the texts over the kept figure level";
    EXPECT_EQ(w.preWin.bufferValid, states(shell::kLevelKept, shell::kLevelKept, shell::kLevelShown));
    EXPECT_EQ(DifferingPixels(straight, w.picture), 0);

    w.InvalidateBuffer(shell::kBackgroundBitmap);
    EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
    w.InvalidateBuffer(shell::kWholeBitmap);
    EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
    EXPECT_EQ(w.preWin.bufferValid, states(shell::kLevelKept, shell::kLevelKept, shell::kLevelKept))
        << "new texts over the figure shown";
    EXPECT_EQ(DifferingPixels(straight, w.picture), 0);

    w.InvalidateBuffer(shell::kBackgroundBitmap);
    EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
    w.wing.pictureValid = 0;
    EXPECT_EQ(w.PaintOnce(), (Levels{1, 1, 1}));
    EXPECT_EQ(w.preWin.bufferValid, states(shell::kLevelKept, shell::kLevelShown, shell::kLevelShown))
        << "a new figure over the background shown";
    EXPECT_EQ(DifferingPixels(straight, w.picture), 0);
    w.wing.pictureValid = 0;
    EXPECT_EQ(w.PaintOnce(), (Levels{hyperbolic, 1, 1}));
    EXPECT_EQ(DifferingPixels(straight, w.picture), 0);
  }
}

// On the screen: a whole invalidation paints straight onto it, a partial one (clipped) from the
// kept levels, only within its area; each shows the picture the kept levels give.
TEST(PictureLevels, TheScreenShowsThePictureAfterAWholeAndAPartialInvalidation) {
  CountingWindow w(0);
  BuildRichFigure(w);
  const auto screen = [&w] {
    platform::Bitmap shown(w.ClientWidth(), w.ClientHeight());
    const std::unique_ptr<platform::DC> dc = w.GetDC();
    EXPECT_TRUE(shown.CopyFrom(*dc, {0, 0, shown.width(), shown.height()}));
    return shown;
  };
  w.Invalidate(false);
  w.UpdateNow();
  EXPECT_EQ(w.preWin.bufferValid, kAllShown) << "painted straight onto the screen";
  EXPECT_EQ(DifferingPixels(screen(), KeptPicture(w)), 0);

  w.FreePoint(0.4L, 0.3L);
  w.Invalidate(false);
  w.UpdateNow();
  EXPECT_EQ(w.preWin.bufferValid[shell::kWholeBitmap], shell::kLevelShown);
  const platform::Bitmap moved = screen();
  const platform::Rect scribbled{100, 100, 300, 300};
  w.GetDC()->FillRect(scribbled, platform::Brush::Solid(platform::kBlack));
  const platform::Rect area{150, 150, 260, 260};
  w.Invalidate(area, false);
  w.UpdateNow();
  EXPECT_EQ(w.preWin.bufferValid[shell::kWholeBitmap], shell::kLevelKept) << "a partial paint copies the kept picture";
  EXPECT_EQ(DifferingPixels(moved, KeptPicture(w)), 0);
  const platform::Bitmap shown = screen();
  const auto within = [](const platform::Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const bool black = within(scribbled, x, y) && !within(area, x, y);
      ASSERT_EQ(shown.GetPixel(x, y), black ? std::optional(platform::kBlack) : moved.GetPixel(x, y)) << x << ", " << y;
    }
  }
}

// A window that has no picture of its own for bitmap copies hands over its cached whole picture,
// drawing only the levels that are not kept; a copy of a changed picture is painted straight.
TEST(PictureLevels, ABitmapCopyOfTheLayerIsItsCachedPicture) {
  CountingWindow w(0);
  w.FreePoint(1, 1);
  w.PaintOnce();
  platform::Bitmap copy(w.picture.width(), w.picture.height());
  w.drawn = {};
  {
    std::unique_ptr<platform::DC> dc = copy.CreateDC();
    ASSERT_TRUE(w.::engine::TGeom10Win::PaintToBitmap(*dc));
  }
  EXPECT_EQ(w.drawn, (Levels{1, 1, 1})) << "the picture painted straight is asked for again: kept";
  for (int y = 0; y < copy.height(); ++y) {
    for (int x = 0; x < copy.width(); ++x) ASSERT_EQ(copy.GetPixel(x, y), w.picture.GetPixel(x, y)) << x << ", " << y;
  }
  w.FreePoint(-1, 1);
  w.drawn = {};
  {
    std::unique_ptr<platform::DC> dc = copy.CreateDC();
    w.::engine::TGeom10Win::PaintToBitmap(*dc);
  }
  EXPECT_EQ(w.drawn, (Levels{0, 1, 1}));
}

}  // namespace picture_levels_test
