// The texts of a figure beyond its labels: measurements in a PiCTeX picture, the name of the x
// axis, texts tied to points and the coordinates shown at the mouse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../view/export_readers.h"
#include "engine/windows/coordinate_tracking.h"
#include "plane_window.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/scripted_responder.h"
#include "support/isolated_folders.h"
#include "view/export_formats.h"
#include "view/figure_painter.h"
#include "view/meta_dlg.h"
#include "view/pictex_dlg.h"
#include "view/picture_item.h"
#include "view/picture_window.h"
#include "view/text_item_dlg.h"

namespace {

using kernel::Point2;
using kernel::Real;
using plane_test::PlaneWindow;
using platform::PointI;
using platform::ScriptedResponder;
using FigureTexts = IsolatedFolders;

constexpr int kModeCoordinates = 125;

// A window showing -5..5 both ways, 401 pixels square.
struct FixedView : PlaneWindow {
  FixedView() : PlaneWindow(0) {
    SetView(0, 0, 5, 5, false);
    UpdateView();
  }
  PointI Pixel(Real x, Real y) const {
    PointI p;
    WorldToPixel({x, y}, p);
    return p;
  }
};

// Records the texts drawn; with setsTexts it stands for a writer that places texts itself.
class TextRecorder : public view::FigurePainter {
 public:
  struct Drawn {
    std::string text;
    PointI anchor;
    Point2 point;
    int h = 0;
    int v = 0;
    view::TextStyle style;
  };
  TextRecorder(const view::ViewMapping& m, bool setsTexts) : FigurePainter(m), setsTexts_(setsTexts) {}
  std::vector<Drawn> texts;
  bool SetsTextsItself() const override { return setsTexts_; }

 protected:
  bool DoSegment(const Point2&, const Point2&, bool) override { return true; }
  void DoText(PointI anchor, std::string_view text, int h, int v, std::optional<kernel::ColorRef>) override {
    texts.push_back({std::string(text), anchor, {}, h, v, state().text});
  }
  void DoTextAtPoint(const Point2& p, std::string_view text, int h, int v) override {
    texts.push_back({std::string(text), {}, p, h, v, state().text});
  }
  platform::SizeI DoTextExtent(std::string_view text) override {
    return {static_cast<int>(text.size()) * 7, 12};
  }

 private:
  bool setsTexts_;
};

TEST_F(FigureTexts, AMeasurementGoesIntoPiCTeXAsOnePutFromItsCornerInMathMode) {
  FixedView w;
  w.FreePoint(1, 2);
  w.AddTextItem("1+1", 0, true);
  w.AddTextItem("2*3", 0, true);
  w.textItems.measurements[1].evalCode = 1000;  // shown by its value alone
  view::TextItem plain = w.InitTextItem({200, 300}, 0, view::kTextFontSlot);
  plain.text = "50% plain";
  w.TextToRelative(plain);
  w.textItems.plain.push_back(plain);
  w.UpdateNow();  // the paint measures the boxes

  ScriptedResponder script;
  script.ChooseFile((folder_ / "texts.tex").string());
  script.OnDialog("PICTEX", [](platform::Dialog& d) {
    d.PressButton(view::kTeXFirstFlavour + view::kTeXCompilable);
    d.PressButton(platform::IDOK);
  });
  script.AnswerMessage(platform::IDOK);
  ASSERT_TRUE(w.DispatchCommand(view::kCmdExportPiCTeX));
  EXPECT_TRUE(script.Unexpected().empty());
  std::ifstream in(folder_ / "texts.tex", std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  const std::string tex = read.str();

  const std::string value = w.GetItemText(w.textItems.measurements[1]);
  EXPECT_EQ(value.rfind("6.0", 0), 0u) << value;
  struct Case {
    std::size_t item;
    std::string shown;
  };
  const std::string sum = w.GetItemText(w.textItems.measurements[0]);
  EXPECT_EQ(sum.rfind("1+1 = 2.0", 0), 0u) << sum;
  for (const Case& c : {Case{0, sum}, Case{1, value}}) {
    view::TextItem corner = w.textItems.measurements[c.item];
    w.TextToAbsolute(corner);
    const std::regex put("\\\\put \\{\\$\\\\scriptstyle " +
                         std::regex_replace(c.shown, std::regex(R"([+*.])"), R"(\$&)") +
                         R"(\$\} \[lt\] at +(-?[0-9.]+) +(-?[0-9.]+)\r\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(tex, m, put)) << c.shown << "\n" << tex;
    EXPECT_NEAR(std::stod(m[1]), static_cast<double>(corner.x), 1e-4);
    EXPECT_NEAR(std::stod(m[2]), static_cast<double>(corner.y), 1e-4);
  }
  // A typed text keeps its place at the middle of its box.
  EXPECT_NE(tex.find("\\put {\\font\\sevenrm = cmr7 \\sevenrm 50\\% plain} at "), std::string::npos) << tex;
  EXPECT_EQ(tex.find("displaystyle"), std::string::npos) << tex;
}

// Runs an export command of the window into the file, answering its dialog (PiCTeX in the
// flavour); the file's text.
std::string ExportFile(PlaneWindow& w, int command, const std::filesystem::path& path,
                       int flavour = view::kTeXCompilable) {
  ScriptedResponder script;
  script.ChooseFile(path.string());
  if (command == view::kCmdExportPiCTeX) {
    script.OnDialog("PICTEX", [flavour](platform::Dialog& d) {
      d.PressButton(view::kTeXFirstFlavour + flavour);
      d.PressButton(platform::IDOK);
    });
  } else {
    script.OnDialog("SVG", [](platform::Dialog& d) { d.PressButton(platform::IDOK); });
  }
  script.AnswerMessage(platform::IDOK);
  EXPECT_TRUE(w.DispatchCommand(command));
  EXPECT_TRUE(script.Unexpected().empty());
  std::ifstream in(path, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  return read.str();
}

TEST_F(FigureTexts, ATracedMarkedAndMeasuredTriangleGoesIntoSvgAndPiCTeXThatTheirReadersAccept) {
  FixedView w;
  const int a = w.FreePoint(-3, -2);
  const int b = w.FreePoint(3, -2);
  const int c = w.FreePoint(-1, 3);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {b, c, -1, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(111, {c, a, -1, 0, 0, 0}), 0);
  ASSERT_EQ(w.Step(122, {}, {"4*#-2", "1"}), 0);
  const int d = w.tables().last_point;
  kernel::TraceRecord trace;
  kernel::InitTraceRecord(trace, 1, 1, 0, static_cast<std::uint16_t>(d), 0, 1, 40, 4, 0);
  w.traces.push_back(trace);
  ASSERT_EQ(w.AddMarking("AB", 1, 2), 0);
  ASSERT_EQ(w.AddMarking("AC", 1, 2), 0);
  ASSERT_EQ(w.AddMarking("BAC", 53, 1202), 0);
  w.AddTextItem("AB 50% & $", 0, true);
  w.UpdateNow();

  const std::string svg = ExportFile(w, view::kCmdExportSVG, folder_ / "figure.svg");
  export_test::ExpectSvgReadable(svg);
  EXPECT_NE(svg.find("AB 50% &amp; $"), std::string::npos) << svg;
  const std::string tex = ExportFile(w, view::kCmdExportPiCTeX, folder_ / "figure.tex");
  EXPECT_NE(tex.find("% begin tracing"), std::string::npos);
  EXPECT_NE(tex.find("\\put {$\\scriptstyle AB 50\\% \\& \\$"), std::string::npos) << tex;
  if (std::system("command -v tex >/dev/null 2>&1") != 0 ||
      std::system("kpsewhich pictex.tex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "TeX with the PiCTeX macros is not installed (Debian: texlive-pictures)";
  const std::string command =
      "cd '" + folder_.string() + "' && tex -interaction=nonstopmode -halt-on-error figure.tex </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// The runs of rows of the page that hold ink: first and last row of each.
std::vector<std::pair<int, int>> InkedRowRuns(const export_test::GreyPage& page) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < page.height; ++y) {
    bool inked = false;
    for (int x = 0; x < page.width && !inked; ++x) inked = page.At(x, y) < 255;
    if (!inked) continue;
    if (!runs.empty() && runs.back().second == y - 1)
      runs.back().second = y;
    else
      runs.emplace_back(y, y);
  }
  return runs;
}

// Five measurements, one below the other as the window places them, in a PiCTeX picture of the
// default width (8 cm) of a window 666 pixels wide, put into a LaTeX document: TeX sets them at
// the picture's scale, so each line's ink stands apart from the next, as on the screen.
TEST_F(FigureTexts, FiveMeasurementLinesInALaTeXDocumentStandApart) {
  for (const char* tool : {"latex", "dvips", "gs"})
    if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0)
      GTEST_SKIP() << tool << " is not installed (Debian: texlive-latex-base, ghostscript)";
  PlaneWindow w(0, 666);
  // The exports are offered for a figure with a history: a point made and deleted leaves no ink.
  ASSERT_EQ(w.Step(141, {w.FreePoint(0, 0)}), 0);
  for (int i = 0; i < 5; ++i) {
    w.AddTextItem("(2+" + std::to_string(i) + ")*(1+1)", 0, true);
    // Drawn as the command that measures draws it: the paint measures the box the next line goes
    // below.
    w.wing.pictureValid = 0;
    w.Invalidate(true);
    w.UpdateNow();
  }
  ExportFile(w, view::kCmdExportPiCTeX, folder_ / "lines.tex", view::kTeXInsertable);
  std::ofstream(folder_ / "doc.tex") << "\\documentclass{article}\n\\usepackage{pictex}\n\\pagestyle{empty}\n"
                                        "\\begin{document}\n\\input{lines}\n\\end{document}\n";
  const std::string in = "cd '" + folder_.string() + "' && ";
  const export_test::ToolRun latex =
      export_test::RunTool(in + "latex -interaction=nonstopmode -halt-on-error doc.tex </dev/null");
  ASSERT_EQ(latex.status, 0) << latex.output;
  const export_test::ToolRun ps = export_test::RunTool(in + "dvips -q -o doc.ps doc.dvi");
  ASSERT_EQ(ps.status, 0) << ps.output;
  const export_test::ToolRun page = export_test::RunTool(
      in + "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pgmraw -r300 -sOutputFile=doc.pgm doc.ps");
  ASSERT_EQ(page.status, 0) << page.output;
  const export_test::GreyPage pixels = export_test::ReadPgm((folder_ / "doc.pgm").string());
  ASSERT_GT(pixels.height, 0);
  // Nothing else is on the page: five runs of inked rows, apart from each other, are five lines
  // whose ink boxes do not meet (lines run into each other make fewer runs).
  EXPECT_EQ(InkedRowRuns(pixels).size(), 5u);
}

TEST_F(FigureTexts, TheAxisNameStandsAboveTheRightEndOfTheXAxisWhereverThatIs) {
  FixedView w;
  w.qelWin.currentTool = 0;
  const Real px = w.mapping.unitsPerPixelX;
  const Real py = w.mapping.unitsPerPixelY;
  const Point2 anchor{5 - 4 * px, w.axes.tickLength * py / 2 + 2 * py};

  TextRecorder screen(w.mapping, false);
  w.DrawAxisNameText(screen, "");
  EXPECT_TRUE(screen.texts.empty());
  w.DrawAxisNameText(screen, "AB");
  ASSERT_EQ(screen.texts.size(), 1u);
  EXPECT_EQ(screen.texts[0].text, "AB");
  EXPECT_EQ(screen.texts[0].anchor, w.Pixel(anchor.x, anchor.y));
  EXPECT_EQ(screen.texts[0].h, -1);  // ends at the anchor
  EXPECT_EQ(screen.texts[0].v, 1);   // stands on it
  EXPECT_EQ(screen.texts[0].style.color, view::InkColor::Index(w.preWin.roles[3]));
  EXPECT_EQ(screen.texts[0].style.pointSize, w.fontWin.pointSizes[2]);
  EXPECT_FALSE(screen.texts[0].style.formula);

  // The x axis far below the view: the name is still drawn, at its place off the picture.
  w.SetView(0, 100, 5, 5, false);
  w.UpdateView();
  TextRecorder off(w.mapping, false);
  w.DrawAxisNameText(off, "AB");
  ASSERT_EQ(off.texts.size(), 1u);
  EXPECT_GT(off.texts[0].anchor.y, w.mapping.height);

  // A writer that sets its texts itself gets the world point.
  TextRecorder writer(w.mapping, true);
  w.DrawAxisNameText(writer, "AB");
  ASSERT_EQ(writer.texts.size(), 1u);
  EXPECT_EQ(writer.texts[0].point.x, 5 - 4 * px);
  EXPECT_EQ(writer.texts[0].point.y, anchor.y);
  EXPECT_EQ(writer.texts[0].h, -1);
  EXPECT_EQ(writer.texts[0].v, 1);
}

TEST_F(FigureTexts, ATextCanBeTiedToAnExistingPointAndFollowsIt) {
  FixedView w;
  const int a = w.FreePoint(0, 0);
  const int b = w.FreePoint(2, 1);
  const int c = w.FreePoint(-2, -1);
  w.tables().exists[a] = 0;  // a point its construction no longer gives

  ScriptedResponder script;
  script.OnDialog("NEWTEXT", [&](platform::Dialog& d) {
    ASSERT_EQ(d.ListCount(view::kObjectList), 2);
    EXPECT_EQ(d.ListText(view::kObjectList, 0), "B");
    EXPECT_EQ(d.ListText(view::kObjectList, 1), "C");
    EXPECT_EQ(d.ListSelection(view::kObjectList), -1);
    d.SetItemText(view::kTextEdit, "near C");
    d.CheckItem(view::kTieFigureRadio, false);
    d.CheckItem(view::kTieOtherRadio, true);
    d.ListSelect(view::kObjectList, 1);
    d.PressButton(platform::IDOK);
  });
  w.EditText({100, 100});
  ASSERT_EQ(w.textItems.plain.size(), 1u);
  EXPECT_EQ(w.textItems.plain[0].tie, c);

  // It moves with C.
  view::TextItem before = w.textItems.plain[0];
  w.TextToAbsolute(before);
  w.tables().xy[c] = {-1, 1};
  view::TextItem after = w.textItems.plain[0];
  w.TextToAbsolute(after);
  EXPECT_EQ(after.x - before.x, 1);
  EXPECT_EQ(after.y - before.y, 2);

  // Edited again, the list shows its point chosen.
  script.OnDialog("NEWTEXT", [&](platform::Dialog& d) {
    EXPECT_EQ(d.ListSelection(view::kObjectList), 1);
    d.PressButton(platform::IDCANCEL);
  });
  const PointI at{w.XToScreen(after.x) + 2, w.YToScreen(after.y) + 2};
  w.EditText(at);
  EXPECT_TRUE(script.Unexpected().empty());
  (void)b;
}

TEST_F(FigureTexts, APastedPictureCanBeAnchoredToAPointAndFollowsIt) {
  FixedView w;
  w.FreePoint(2, 1);
  const int c = w.FreePoint(-2, -1);
  const std::optional<kernel::Bytes> metafile = w.MakeMetafile();
  ASSERT_TRUE(metafile);
  ASSERT_TRUE(platform::CopyMetafileToClipboard(*metafile));
  const PointI at = w.Pixel(-1, 2);
  w.PastePicture(at.x, at.y);
  ASSERT_EQ(w.pictures.size(), 1u);
  const Real x1 = w.pictures[0].x1;
  const Real y2 = w.pictures[0].y2;

  ScriptedResponder script;
  script.OnDialog("METADLG", [&](platform::Dialog& d) {
    EXPECT_TRUE(d.IsItemEnabled(view::kPictureAnchorCheck));
    EXPECT_FALSE(d.IsChecked(view::kPictureAnchorCheck));
    ASSERT_EQ(d.ListCount(view::kPictureObjectList), 2);
    EXPECT_EQ(d.ListText(view::kPictureObjectList, 0), "A");
    EXPECT_EQ(d.ListText(view::kPictureObjectList, 1), "B");
    d.CheckItem(view::kPictureAnchorCheck, true);
    d.ListSelect(view::kPictureObjectList, 1);
    d.PressButton(platform::IDOK);
  });
  w.PastePicture(at.x + 2, at.y + 2);
  ASSERT_EQ(w.pictures[0].tie, c);

  // It moves with B, keeping its size.
  w.tables().xy[c] = {-1, 1};
  view::PictureItem moved = w.pictures[0];
  w.PictureToAbsolute(moved);
  EXPECT_EQ(moved.x1 - x1, 1);
  EXPECT_EQ(moved.y2 - y2, 2);

  // Edited again, the dialog shows the anchor and its point.
  script.OnDialog("METADLG", [&](platform::Dialog& d) {
    EXPECT_TRUE(d.IsChecked(view::kPictureAnchorCheck));
    EXPECT_EQ(d.ListSelection(view::kPictureObjectList), 1);
    d.PressButton(platform::IDCANCEL);
  });
  w.PastePicture(w.XToScreen(moved.x1) + 2, w.YToScreen(moved.y2) + 2);
  EXPECT_TRUE(script.Unexpected().empty());
}

// A text or a picture tied to a point that does not exist (its line moved off the circle it met,
// or the step that made it undone) is drawn nowhere, goes into no export and cannot be picked, as
// the point's own label; with its point back it shows again.
TEST_F(FigureTexts, TextsAndPicturesTiedToAPointThatIsGoneAreNotDrawn) {
  const auto paint = [](FixedView& w) {
    platform::Bitmap picture(w.ClientWidth(), w.ClientHeight());
    for (int level = 0; level < shell::kBitmapLevels; ++level) w.InvalidateBuffer(level);
    w.wing.pictureValid = 0;
    w.PaintInto(*picture.CreateDC());
    return picture;
  };
  const auto same = [](const platform::Bitmap& a, const platform::Bitmap& b) {
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.GetPixel(x, y) != b.GetPixel(x, y)) return false;
      }
    }
    return true;
  };
  for (const bool picture : {false, true}) {
    for (const bool undone : {false, true}) {
      SCOPED_TRACE(std::string(picture ? "picture" : "text") + (undone ? ", undone" : ", moved off"));
      FixedView w;
      const int o = w.FreePoint(0, 0);
      const int p = w.FreePoint(2, 0);
      ASSERT_EQ(w.Step(91, {o, p}), 0);
      const int circle = w.tables().last_circle;
      const int a = w.FreePoint(-3, 1);
      const int b = w.FreePoint(3, 1);
      ASSERT_EQ(w.Step(116, {a, b}), 0);
      ASSERT_EQ(w.Step(104, {a, b, o, p, w.tables().last_line, circle, -1}), 0);
      const int g = b + 1;
      ASSERT_TRUE(w.tables().PointExists(g));
      // Up and right of G: anchored at the origin it would stand over the circle's top.
      const Point2 offset{0.5L, 2.5L};
      if (picture) {
        view::PictureItem item = *view::MakePicture(BlueMetafile(40, 40));
        item.tie = g;
        item.transparent = 0;
        item.x1 = offset.x;
        item.x2 = offset.x + 1;
        item.y1 = offset.y - 1;
        item.y2 = offset.y;
        w.pictures.push_back(std::move(item));
      } else {
        view::TextItem item = plane_test::FigureText("tied to G", offset.x, offset.y);
        item.tie = static_cast<std::int16_t>(g);
        item.transparent = 0;
        w.textItems.plain.push_back(item);
      }
      const platform::Bitmap withPoint = paint(w);

      if (undone) {
        ASSERT_TRUE(w.DispatchCommand(98));
      } else {
        w.tables().xy[a] = {-3, 3};
        w.tables().xy[b] = {3, 3};
        const std::uint16_t moved[] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
        w.ReplayMovedPoints(moved);
      }
      ASSERT_FALSE(w.tables().PointExists(g));
      const platform::Bitmap gone = paint(w);
      const PointI where = w.Pixel(offset.x + 0.1L, offset.y - 0.1L);
      EXPECT_FALSE(picture ? w.HitPicture(where).has_value() : w.HitText(where, w.textItems.plain).has_value());
      TextRecorder exported(w.mapping, true);
      w.DrawTexts(exported);
      EXPECT_TRUE(exported.texts.empty());

      // The same window without the tied item paints the same picture.
      const std::vector<view::PictureItem> pictures = w.pictures;
      const view::TextList texts = w.textItems.plain;
      w.pictures.clear();
      w.textItems.plain.clear();
      EXPECT_TRUE(same(gone, paint(w)));
      w.pictures = pictures;
      w.textItems.plain = texts;

      // With its point back it is drawn as before.
      if (undone) {
        ASSERT_TRUE(w.DispatchCommand(94));
      } else {
        w.tables().xy[a] = {-3, 1};
        w.tables().xy[b] = {3, 1};
        const std::uint16_t moved[] = {static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)};
        w.ReplayMovedPoints(moved);
      }
      ASSERT_TRUE(w.tables().PointExists(g));
      if (!undone) EXPECT_TRUE(same(withPoint, paint(w)));
      else EXPECT_FALSE(same(gone, paint(w)));
    }
  }
}

TEST(CoordinateText, StandsCentredAtTheMouseInsideTheWindow) {
  struct Case {
    PointI mouse;
    platform::SizeI text;
    PointI place;
  };
  const std::vector<Case> cases{
      {{200, 100}, {60, 12}, {170, 100}},  // centred, standing on the mouse
      {{390, 100}, {60, 12}, {336, 100}},  // ends 4 pixels inside the right edge
      {{10, 100}, {60, 12}, {4, 100}},     // starts 4 pixels inside the left edge
      {{200, 21}, {60, 12}, {170, 39}},    // too near the top: hangs below the mouse
      {{200, 22}, {60, 12}, {170, 22}},
      {{200, 100}, {500, 12}, {4, 100}},  // wider than the window: from the left
  };
  for (const Case& c : cases) {
    const PointI place = engine::CoordinateTextPlace(c.mouse, c.text, 400);
    EXPECT_EQ(place, c.place) << c.mouse.x << "," << c.mouse.y;
  }
}

// The pixels of the box that differ from the window's background.
int InkedPixels(PlaneWindow& w, const platform::Rect& box) {
  const std::unique_ptr<platform::DC> dc = w.GetDC();
  const platform::Color background = platform::Color::FromColorRef(w.Color(w.preWin.roles[0]));
  int count = 0;
  for (int y = box.top; y < box.bottom; ++y)
    for (int x = box.left; x < box.right; ++x)
      if (const auto c = dc->GetPixel({x, y}); c && !(*c == background)) ++count;
  return count;
}

TEST_F(FigureTexts, TheCoordinatesOfThePointUnderTheMouseShowWhileTheButtonIsHeld) {
  FixedView w;
  w.FreePoint(2, -3);
  w.qelWin.currentTool = kModeCoordinates;
  w.labelDisplay.labelMode = 0;
  w.UpdateNow();
  const std::string caption = w.Caption();
  const PointI at = w.Pixel(2, -3);
  // The text stands on the mouse, centred on it.
  const platform::Rect above{at.x - 30, at.y - 12, at.x + 30, at.y - 4};
  const int before = InkedPixels(w, above);

  int during = 0;
  ScriptedResponder script;
  script.OnLoop([&](platform::ModalLoop& loop) {
    during = InkedPixels(w, above);
    platform::MouseEvent e;
    e.x = at.x + 40;
    e.y = at.y;
    loop.FeedMouseMove(e);
    e.button = platform::MouseButton::Left;
    loop.FeedMouseUp(e);
  });
  platform::MouseEvent down;
  down.button = platform::MouseButton::Left;
  down.x = at.x + 3;  // within 5 pixels
  down.y = at.y - 2;
  w.DeliverMouseDown(down);
  EXPECT_TRUE(script.Unexpected().empty());
  EXPECT_GT(during, before + 20);
  EXPECT_EQ(w.Caption(), caption);
  w.UpdateNow();
  EXPECT_EQ(InkedPixels(w, above), before) << "the text goes when the button comes up";

  // Nowhere near a point: nothing happens (no loop runs).
  down.x = at.x + 8;
  w.DeliverMouseDown(down);
  EXPECT_TRUE(script.Unexpected().empty());
}

}  // namespace

namespace {

// The text Ghostscript reads from an EPS file, as UTF-8.
std::string EpsTextByGhostscript(const std::filesystem::path& eps) {
  const export_test::ToolRun run =
      export_test::RunTool("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- '" + eps.string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

TEST_F(FigureTexts, AnAngleWithUnitsShowsADegreeSignInEveryExport) {
  FixedView w;
  const int a = w.FreePoint(3, 0);
  const int b = w.FreePoint(0, 0);
  w.FreePoint(0, 3);
  ASSERT_EQ(w.Step(111, {a, b, -1, 0, 0, 0}), 0);
  w.compiler.settings.show_units = true;
  std::string expression = "<ABC";
  engine::ExprValue value;
  w.AddTextItem(expression, w.CompileExpression(expression, value), true);
  const std::string shown = w.GetItemText(w.textItems.measurements[0]);
  ASSERT_EQ(shown.back(), '\xF8') << shown;  // the program's degree sign
  // A text with an accent and the program's other symbols.
  view::TextItem plain = w.InitTextItem({20, 300}, 0, view::kTextFontSlot);
  plain.text = "Caf\xE9 \xE3r\xFD \xFB" "2";
  w.textItems.plain.push_back(plain);
  w.UpdateNow();

  const std::string svg = ExportFile(w, view::kCmdExportSVG, folder_ / "angle.svg");
  export_test::ExpectSvgReadable(svg);
  EXPECT_NE(svg.find("&lt;ABC = 90.00000&#176;"), std::string::npos) << svg;  // U+00B0 DEGREE SIGN
  EXPECT_EQ(svg.find("&#248;"), std::string::npos) << "an o with a stroke";
  EXPECT_NE(svg.find("Caf&#233; &#960;r&#178; &#8730;2"), std::string::npos) << svg;

  const std::string eps = ExportFile(w, view::kCmdExportEPS, folder_ / "angle.eps");
  EXPECT_NE(eps.find("/degree put"), std::string::npos) << eps;
  EXPECT_NE(eps.find("/Symbol findfont"), std::string::npos) << eps;
  export_test::ExpectGhostscriptAccepts(eps, w.ClientWidth(), w.ClientHeight());
  const std::string read = EpsTextByGhostscript(folder_ / "angle.eps");
  EXPECT_NE(read.find("\xC2\xB0"), std::string::npos) << read;  // the degree sign
  EXPECT_NE(read.find("Caf\xC3\xA9 \xCF\x80r\xC2\xB2 \xE2\x88\x9A" "2"), std::string::npos) << read;
  EXPECT_NE(eps.find("%%Creator: (Kavrine dynamic geometry)"), std::string::npos);

  const std::string tex = ExportFile(w, view::kCmdExportPiCTeX, folder_ / "angle.tex");
  EXPECT_NE(tex.find("\\hbox{$^\\circ$}"), std::string::npos) << tex;
  // Set in the picture's seven-point Roman font: its accent by that font's code, the symbols in
  // the math style of that size.
  EXPECT_NE(tex.find("Caf\\hbox{\\accent19 e} \\hbox{$\\scriptstyle \\pi$}r\\hbox{$\\scriptstyle ^2$} "
                     "\\hbox{$\\scriptstyle \\sqrt{}$}2"),
            std::string::npos)
      << tex;
  for (const char ch : tex) EXPECT_LT(static_cast<unsigned char>(ch), 128) << "a byte written as it is";
  if (std::system("command -v tex >/dev/null 2>&1") != 0 ||
      std::system("kpsewhich pictex.tex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "TeX with the PiCTeX macros is not installed (Debian: texlive-pictures)";
  const std::string command =
      "cd '" + folder_.string() + "' && tex -interaction=nonstopmode -halt-on-error angle.tex </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(FigureTexts, PiCTeXLabelsAreOneFormulaAtTheLabelsPlace) {
  FixedView w;
  // Free points with the labels given.
  const auto named = [&w](Real x, Real y, std::int16_t label) {
    w.tables().xy[w.tables().last_point + 1] = {x, y};
    w.history().BeginStep(121, label);
    EXPECT_EQ(w.RunNewStep(), 0);
    return w.tables().last_point;
  };
  named(3, 0, 52);                      // A_1
  named(-2, 1, 2626);                   // A'
  const int c = named(0, -4, 5252);     // A''
  w.tables().names[c].dx = -20;
  w.tables().names[c].dy = 4;
  w.UpdateNow();
  const std::string tex = ExportFile(w, view::kCmdExportPiCTeX, folder_ / "labels.tex");
  // 400 pixels over 10 units: the offsets of 10 pixels are 0.25 (and y is turned upwards). The
  // label font's 16 pixels are 7 points of the 8 cm picture.
  EXPECT_NE(tex.find("\\put {$\\scriptstyle A_{1}$} at 3.25000 -0.25000\r\n"), std::string::npos) << tex;
  EXPECT_NE(tex.find("\\put {$\\scriptstyle A'$} at -1.75000 0.75000\r\n"), std::string::npos) << tex;
  EXPECT_NE(tex.find("\\put {$\\scriptstyle A''$} at -0.50000 -4.10000\r\n"), std::string::npos) << tex;
  EXPECT_EQ(export_test::Count(tex, "\\put {$\\scriptstyle A"), 3) << "one put a label";
  if (std::system("command -v tex >/dev/null 2>&1") != 0 ||
      std::system("kpsewhich pictex.tex >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "TeX with the PiCTeX macros is not installed (Debian: texlive-pictures)";
  const std::string command =
      "cd '" + folder_.string() + "' && tex -interaction=nonstopmode -halt-on-error labels.tex </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
