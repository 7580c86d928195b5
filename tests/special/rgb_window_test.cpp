// The RGB demonstration as its user drives it: the figure it builds, the colour the mix shows on
// screen, the RGB values dialog placing C and the brightness, refused entries, and drags that
// stop where C would leave the triangle.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/windows/slide_dlg.h"
#include "kernel/labels.h"
#include "kernel/vector2.h"
#include "view/figure_painter.h"
#include "view/text_item.h"
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/modal_loop.h"
#include "platform/modeless_dialogs.h"
#include "platform/scripted_responder.h"
#include "special/rgb_win.h"
#include "special_window.h"
#include "support/isolated_folders.h"

using kernel::Point2;
using kernel::Real;
using special::TRGBWin;

namespace {

// The texts a labels pass writes.
class RgbTextRecorder : public view::FigurePainter {
 public:
  explicit RgbTextRecorder(const view::ViewMapping& m) : FigurePainter(m) {}
  std::vector<std::string> texts;

 protected:
  bool DoSegment(const Point2&, const Point2&, bool) override { return true; }
  void DoArc(const Point2&, const Point2&, Real) override {}
  void DoRegion(std::span<const Point2>, std::string_view, bool) override {}
  void DoFlaggedPolyline(std::span<const Point2>, std::span<const std::uint8_t>, int) override {}
  void DoText(platform::PointI, std::string_view text, int, int, std::optional<kernel::ColorRef>) override {
    texts.emplace_back(text);
  }
  platform::SizeI DoTextExtent(std::string_view) override { return {10, 10}; }
};

class RgbWindow : public IsolatedFolders {
 protected:
  std::unique_ptr<TRGBWin> Open() {
    // The launcher names a new window as an untitled figure.
    auto w = OpenAsLauncherWould<TRGBWin>("noname1");
    w->UpdateClientArea();
    return w;
  }
  static std::string Label(const TRGBWin& w, int i) {
    std::string letter, subscript;
    kernel::IndexToLabel(w.tables().names[static_cast<std::size_t>(i)].label, letter, subscript);
    return letter + subscript;
  }
  // Types the three numbers into the values dialog and presses apply: the dialog's answer.
  static int Enter(TRGBWin& w, const char* r, const char* g, const char* b) {
    special::TRGBDlg& d = *w.rgbDialog();
    d.SetItemText(special::kRgbRedEdit, r);
    d.SetItemText(special::kRgbGreenEdit, g);
    d.SetItemText(special::kRgbBlueEdit, b);
    return d.Apply();
  }
  static kernel::ColorRef PixelColour(TRGBWin& w, const Point2& p) {
    const platform::Bitmap picture = w.ClientPicture();
    return picture.GetPixel(w.XToScreen(p.x), w.YToScreen(p.y)).value().ToColorRef();
  }
};

TEST_F(RgbWindow, TheFigureIsTheTriangleRGBWithCInsideAndTheSwatch) {
  auto w = Open();
  const engine::FigureTables& t = w->tables();
  ASSERT_GE(t.last_point, 7);
  EXPECT_EQ(Label(*w, TRGBWin::kR), "R");
  EXPECT_EQ(Label(*w, TRGBWin::kG), "G");
  EXPECT_EQ(Label(*w, TRGBWin::kB), "B");
  EXPECT_EQ(Label(*w, TRGBWin::kC), "C");
  EXPECT_EQ(t.xy[TRGBWin::kG], (Point2{4.3L, -3.5L}));
  EXPECT_EQ(t.xy[TRGBWin::kSwatch + 2], (Point2{-1, 3}));
  EXPECT_EQ(w->textItems.measurements.size(), 3u);
  // They stand in the view, reading C's weights.
  for (view::TextItem item : w->textItems.measurements) {
    w->TextToAbsolute(item);
    EXPECT_TRUE(w->InView({item.x, item.y})) << item.text;
  }
  EXPECT_EQ(w->ToolbarMode(), 122);
  // No point shows its label: the weights speak of R, G, B and C.
  RgbTextRecorder labels(w->mapping);
  w->DrawLabels(labels, -1);
  EXPECT_TRUE(labels.texts.empty()) << labels.texts.front();
  // The slider starts at two thirds: the largest channel of the mix is 170.
  special::RgbMix mix;
  ASSERT_TRUE(w->Mix(mix));
  EXPECT_EQ(std::max({mix.red, mix.green, mix.blue}), 170);
  ASSERT_NE(w->rgbDialog(), nullptr);
  EXPECT_TRUE(w->rgbDialog()->IsVisible());
  ASSERT_NE(w->sliderDialog(0), nullptr);
  EXPECT_EQ(w->sliderDialog(0)->Caption(), "RGB brightness");
  EXPECT_TRUE(w->CheckModified());
}

TEST_F(RgbWindow, TheTwoDialogsOpenSideBySide) {
  auto w = Open();
  const platform::Dialog& slider = *w->sliderDialog(0);
  const platform::Dialog& values = *w->rgbDialog();
  ASSERT_GT(platform::DialogFrameWidth(slider), 0);
  EXPECT_EQ(values.Y(), slider.Y());
  const bool right = values.X() >= slider.X() + platform::DialogFrameWidth(slider);
  const bool left = values.X() + platform::DialogFrameWidth(values) <= slider.X();
  EXPECT_TRUE(right || left) << values.X() << " " << slider.X();
}

TEST_F(RgbWindow, RgbValuesBringsItsDialogForwardFromTheWindow) {
  auto w = Open();
  w->Show();
  w->BringToFront();
  platform::Application::ProcessPendingEvents();
  ASSERT_TRUE(w->rgbDialog()->IsVisible());
  ASSERT_EQ(platform::Application::ActiveWindowCaption(), w->Caption());
  w->DispatchCommand(special::kCmdRgbValues);
  platform::Application::ProcessPendingEvents();
  EXPECT_EQ(platform::Application::ActiveWindowCaption(), w->rgbDialog()->Caption());
}

TEST_F(RgbWindow, TypedValuesPlaceCAndSetTheBrightness) {
  auto w = Open();
  const engine::FigureTables& t = w->tables();
  const Point2 r = t.xy[TRGBWin::kR], g = t.xy[TRGBWin::kG], b = t.xy[TRGBWin::kB];

  ASSERT_EQ(Enter(*w, "255", "0", "0"), 0);
  EXPECT_NEAR(static_cast<double>(kernel::Dist2(t.xy[TRGBWin::kC], r)), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(w->BrightnessFraction()), 1, 1e-6);

  ASSERT_EQ(Enter(*w, "128", "128", "128"), 0);
  const Point2 centroid{(r.x + g.x + b.x) / 3, (r.y + g.y + b.y) / 3};
  EXPECT_NEAR(static_cast<double>(kernel::Dist2(t.xy[TRGBWin::kC], centroid)), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(w->BrightnessFraction()), 128.0 / 255, 1e-6);
  special::RgbMix mix;
  ASSERT_TRUE(w->Mix(mix));
  EXPECT_EQ(mix.red, 128);
  EXPECT_EQ(mix.green, 128);
  EXPECT_EQ(mix.blue, 128);
  // The swatch on screen is that grey, the part opposite R pure red.
  EXPECT_EQ(PixelColour(*w, {-2.5L, 1.5L}), mix.Color());
  EXPECT_EQ(PixelColour(*w, (g + b + t.xy[TRGBWin::kC]) * (Real{1} / 3)), 255u);
  EXPECT_EQ(w->rgbDialog()->GetItemText(special::kRgbRedEdit), "128");

  // Beyond 255 C still goes to R, the brightness stays.
  ASSERT_EQ(Enter(*w, "300", "0", "0"), 0);
  EXPECT_NEAR(static_cast<double>(kernel::Dist2(t.xy[TRGBWin::kC], r)), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>(w->BrightnessFraction()), 128.0 / 255, 1e-6);
}

TEST_F(RgbWindow, LettersNegativeOrAllZeroEntriesAreOutOfBoundsAndMoveNothing) {
  auto w = Open();
  const Point2 c = w->tables().xy[TRGBWin::kC];
  const Real brightness = w->BrightnessFraction();
  for (const auto& entry : {std::array<const char*, 3>{"-1", "20", "30"}, {"0", "0", "0"}, {"0.2", "0", "0.4"},
                            {"abc", "20", "30"}, {"20", "30", "12x"}, {"20", "", "30"}, {"inf", "1", "1"}}) {
    platform::ScriptedResponder script;
    script.AnswerMessage(platform::IDOK);
    EXPECT_EQ(Enter(*w, entry[0], entry[1], entry[2]), 17) << entry[0] << " " << entry[1] << " " << entry[2];
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(w->tables().xy[TRGBWin::kC], c);
    EXPECT_EQ(w->BrightnessFraction(), brightness);
  }
}

TEST_F(RgbWindow, DragsStopWhereCWouldLeaveTheTriangle) {
  auto w = Open();
  struct Case {
    int point;
    Point2 to;
    bool refused;
  };
  const Case cases[] = {
      {TRGBWin::kC, {1.5L, -1}, false},    // inside
      {TRGBWin::kC, {1.5L, -3.5L}, true},  // on the side RG
      {TRGBWin::kC, {9, 9}, true},         // outside
      {TRGBWin::kB, {3, 6}, false},        // the triangle grows
      {TRGBWin::kB, {3, -3.4L}, true},     // C would fall outside
      {TRGBWin::kR, {-3, -3.5L}, false},
      {TRGBWin::kSwatch, {50, 50}, false},  // the swatch goes anywhere
  };
  for (const Case& c : cases) EXPECT_EQ(w->RefusesDragTo(c.to, c.point), c.refused) << c.point;
}

TEST_F(RgbWindow, TheBrightnessSliderKeepsTheHue) {
  auto w = Open();
  special::RgbMix before;
  ASSERT_TRUE(w->Mix(before));
  w->SetBrightness(1);
  special::RgbMix bright;
  ASSERT_TRUE(w->Mix(bright));
  EXPECT_EQ(std::max({bright.red, bright.green, bright.blue}), 255);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(static_cast<double>(bright.weights[k] * 2 / 3), static_cast<double>(before.weights[k]), 1e-12);
  EXPECT_EQ(PixelColour(*w, {-2.5L, 1.5L}), bright.Color());
}

// The short brightness panel has no "close" (Escape and the title bar hide it) but, in the place of
// "reverse", the button that runs the brightness to and fro.
TEST_F(RgbWindow, TheBrightnessPanelsButtonRunsTheBrightness) {
  constexpr int kPassTimer = 477;
  auto w = Open();
  engine::TSlideDlg& panel = *w->sliderDialog(0);
  EXPECT_FALSE(panel.HasItem(2));
  ASSERT_TRUE(panel.HasItem(engine::kSliderBrightnessRun));
  EXPECT_TRUE(panel.IsItemEnabled(engine::kSliderBrightnessRun));
  const Real before = w->BrightnessFraction();
  const std::string caption = w->Caption();
  bool running = false;
  platform::ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    running = w->sliders.animating;
    for (int i = 0; i < 3; ++i) loop.FeedTimer(kPassTimer);
    loop.FeedKey({'Q', 0, "Q"});
  });
  panel.PressButton(engine::kSliderBrightnessRun);
  EXPECT_TRUE(script.Finished());
  EXPECT_TRUE(running);
  EXPECT_NE(w->BrightnessFraction(), before);
  // The window has no file to name after the run.
  EXPECT_EQ(w->Caption(), caption);
  EXPECT_TRUE(panel.IsVisible());
  panel.PressKey(resources::kKeyEscape);
  EXPECT_FALSE(panel.IsVisible());
}

}  // namespace
