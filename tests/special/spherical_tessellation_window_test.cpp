// The spherical tessellation window as its user drives it: the Tess commands and the dihedral
// dialog, the caption, a tessellation saved and opened again in the spherical window, the fill
// colour given to every triangle, a dragged vertex turning the whole figure rigidly, and the
// window's settings and menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/file_bytes.h"
#include "kernel/fill_trace_records.h"
#include "kernel/vector3.h"
#include "platform/application.h"
#include "platform/scripted_responder.h"
#include "shell/child_windows.h"
#include "special/spherical_tessellation_win.h"
#include "special_window.h"
#include "sphere/geom_sm_win.h"
#include "support/isolated_folders.h"
#include "support/mouse_drag.h"
#include "view/export_formats.h"
#include "view/export_readers.h"

using kernel::Point3;
using kernel::Real;
using special::TGeomWWin;

namespace {

struct TessellationWindow : TGeomWWin {
  TessellationWindow() : TGeomWWin(nullptr, "spherical tessellations") {}
  platform::PointI Pixel(const Point3& p) const {
    const engine::PixelPoint q = PointToScreen(p);
    return {q.x, q.y};
  }
  // Presses the left button on `from` and lets go at `to`, moving there on the way.
  void Drag(platform::PointI from, platform::PointI to) {
    test_support::DragMouse(*this, {from, {test_support::Halfway(from, to), to}, to});
  }
};

class SphericalTessellationWindow : public IsolatedFolders {
 protected:
  void SetUp() override {
    IsolatedFolders::SetUp();
    shell::ChildWindows().fill(0);
  }
  void TearDown() override {
    shell::ChildWindows().fill(0);
    IsolatedFolders::TearDown();
  }
  static std::unique_ptr<TessellationWindow> Open() {
    auto w = std::make_unique<TessellationWindow>();
    w->qelWin.writeSettings = 0;
    w->fileMsg.version = 63;
    w->Create();
    w->SetClientSize(400, 400);
    w->UpdateClientArea();
    w->Show();
    return w;
  }
  // Tess > (2,2,n) with the order typed and OK pressed; the messages shown.
  static std::vector<std::string> Dihedral(TGeomWWin& w, const std::string& order) {
    platform::ScriptedResponder script;
    script.FillAndPress("ONEINPUT", {{211, order}}, platform::IDOK).AnswerMessage(platform::IDOK);
    w.DispatchCommand(special::kCmdDihedralTessellation);
    EXPECT_TRUE(script.Unexpected().empty());
    return script.Messages();
  }
};

TEST_F(SphericalTessellationWindow, TessCommandsReplaceTheFigure) {
  auto w = Open();
  EXPECT_EQ(w->Caption(), "spherical tesselation");
  // The dialog: its caption and prompt, the order built last; Cancel changes nothing.
  {
    platform::ScriptedResponder script;
    script.OnDialog("ONEINPUT", [](platform::Dialog& d) {
      EXPECT_EQ(d.Caption(), "input");
      EXPECT_EQ(d.GetItemText(231), "dihedral [3...25]");
      EXPECT_EQ(d.GetItemText(211), "4");
      d.PressButton(platform::IDCANCEL);
    });
    EXPECT_EQ(w->BuildGroupStep(0), -1);
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(w->history().steps.empty());
  }
  struct Case {
    int command;
    const char* order;    // typed into the dialog of (2,2,n)
    const char* message;  // none: accepted
    const char* group;
    int points;
  };
  const Case cases[] = {
      {special::kCmdDihedralTessellation, "2", nullptr, "(2,2,2)", 6},
      {special::kCmdIcosahedralTessellation, "", nullptr, "(2,3,5)", 62},
      {special::kCmdDihedralTessellation, "26", "out of bounds", nullptr, 0},
      {special::kCmdDihedralTessellation, "1", "out of bounds", nullptr, 0},
      {special::kCmdDihedralTessellation, "2.5", "out of bounds", nullptr, 0},
      {special::kCmdDihedralTessellation, "n", "out of bounds", nullptr, 0},
      {special::kCmdDihedralTessellation, "25", nullptr, "(2,2,25)", 52},
      // The tiling shown, chosen again.
      {special::kCmdDihedralTessellation, "25", "nothing to do", nullptr, 0},
      {special::kCmdTetrahedralTessellation, "", nullptr, "(2,3,3)", 14},
      {special::kCmdOctahedralTessellation, "", nullptr, "(2,3,4)", 26},
      {special::kCmdOctahedralTessellation, "", "nothing to do", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + " " + c.order);
    const std::string caption = w->Caption();
    const int points = w->tables().last_point;
    const std::size_t fills = w->fills.size();
    std::vector<std::string> messages;
    if (c.command == special::kCmdDihedralTessellation) {
      messages = Dihedral(*w, c.order);
    } else {
      platform::ScriptedResponder script;
      ASSERT_TRUE(w->DispatchCommand(c.command));
      messages = script.Messages();
    }
    if (c.message != nullptr) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0], c.message);
      EXPECT_EQ(w->Caption(), caption);
      EXPECT_EQ(w->tables().last_point, points);
      EXPECT_EQ(w->fills.size(), fills);
      EXPECT_EQ(w->history().steps.size(), 1u);
      continue;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(w->Caption(), std::string("spherical tesselation") + c.group);
    ASSERT_EQ(w->history().steps.size(), 1u);
    const kernel::ConstructionRecord& step = w->history().steps.front();
    EXPECT_EQ(step.kind, 31);
    EXPECT_EQ(step.text[0], std::string("spherical tesselation") + c.group);
    EXPECT_EQ(step.operands[1], w->triple[0]);
    EXPECT_EQ(step.operands[2], w->triple[1]);
    EXPECT_EQ(step.operands[3], w->triple[2]);
    EXPECT_EQ(w->tables().last_point + 1, c.points);
  }
}

TEST_F(SphericalTessellationWindow, TheTessMenuChecksTheGroupShown) {
  auto w = Open();
  const auto checked = [&w] {
    std::vector<int> ids;
    for (const int id : {special::kCmdDihedralTessellation, special::kCmdTetrahedralTessellation,
                         special::kCmdOctahedralTessellation, special::kCmdIcosahedralTessellation}) {
      if (w->QueryCommand(id).checked.value_or(false)) ids.push_back(id);
    }
    return ids;
  };
  EXPECT_EQ(checked(), std::vector<int>{});
  ASSERT_TRUE(w->DispatchCommand(special::kCmdOctahedralTessellation));
  EXPECT_EQ(checked(), std::vector<int>{special::kCmdOctahedralTessellation});
  EXPECT_TRUE(Dihedral(*w, "5").empty());
  EXPECT_EQ(checked(), std::vector<int>{special::kCmdDihedralTessellation});
  // A refused order leaves the group shown.
  EXPECT_EQ(Dihedral(*w, "30"), std::vector<std::string>{"out of bounds"});
  EXPECT_EQ(checked(), std::vector<int>{special::kCmdDihedralTessellation});
  w->NewFigure();
  EXPECT_EQ(checked(), std::vector<int>{});
}

// Saved as a spherical figure and opened in the spherical window: the mirrors come back from the
// step and the fills from the file; saving again writes the same bytes.
TEST_F(SphericalTessellationWindow, ASavedTessellationOpensInTheSphericalWindow) {
  auto w = Open();
  ASSERT_EQ(w->Tessellate(3), 0);
  const std::string path = (folder_ / "icosahedral.kvs").string();
  w->fileMsg.fileName = path;
  w->fileMsg.named = 1;
  {
    platform::ScriptedResponder script;
    ASSERT_TRUE(w->Save());
  }
  const kernel::Bytes saved = *kernel::ReadFileBytes(path);

  auto* opened = new sphere::TGeomSMWin(nullptr, "noname.kvs");
  opened->qelWin.writeSettings = 0;
  opened->Create();
  opened->fileMsg.fileName = path;
  ASSERT_EQ(opened->LoadFile(), 0);
  const engine::FigureTables& a = w->tables();
  const engine::FigureTables& b = opened->tables();
  ASSERT_EQ(b.last_point, a.last_point);
  ASSERT_EQ(b.last_line, a.last_line);
  for (int i = 0; i <= a.last_line; ++i) {
    EXPECT_EQ(b.lines[i].points.count, a.lines[i].points.count);
    EXPECT_EQ(b.lines[i].points.entries, a.lines[i].points.entries);
    EXPECT_EQ(b.lines[i].extends_first, 1);
    EXPECT_EQ(b.sphere_frames.lines[i].framed, 1);
  }
  ASSERT_EQ(opened->fills.size(), w->fills.size());
  for (std::size_t k = 0; k < w->fills.size(); ++k) {
    EXPECT_EQ(opened->fills[k].vertices, w->fills[k].vertices);
    EXPECT_EQ(opened->fills[k].style, w->fills[k].style);
  }
  opened->fileMsg.named = 1;
  {
    platform::ScriptedResponder script;
    ASSERT_TRUE(opened->Save());
  }
  EXPECT_EQ(*kernel::ReadFileBytes(path), saved);
  opened->fileMsg.modified = 0;
  opened->Destroy();
  platform::Application::ProcessPendingEvents();
  delete opened;
}

// Saved, opened in a fresh tessellation window (whose letters start off) and saved again: the same
// bytes, also after Edit > Labels > Letters on/off lettered every vertex. A label the letters mode
// does not draw keeps the box it was last drawn in.
TEST_F(SphericalTessellationWindow, ASavedTessellationSavesAgainToTheSameBytesLetteredOrNot) {
  constexpr int kCmdLettersOnOff = 823;
  for (const bool lettered : {false, true}) {
    SCOPED_TRACE(lettered ? "lettered" : "plain");
    const std::string path = (folder_ / "octahedral.kvs").string();
    const auto save = [&path](TessellationWindow& w) {
      w.wing.pictureValid = 0;
      w.UpdateNow();
      w.fileMsg.fileName = path;
      w.fileMsg.named = 1;
      platform::ScriptedResponder script;
      EXPECT_TRUE(w.Save());
      return kernel::ReadFileBytes(path).value_or(kernel::Bytes{});
    };
    auto w = Open();
    ASSERT_EQ(w->Tessellate(2), 0);
    if (lettered) {
      ASSERT_TRUE(w->DispatchCommand(kCmdLettersOnOff));
    }
    const kernel::Bytes saved = save(*w);
    auto opened = Open();
    opened->fileMsg.fileName = path;
    ASSERT_EQ(opened->LoadFile(), 0);
    const kernel::Bytes again = save(*opened);
    const auto differ = std::mismatch(saved.begin(), saved.end(), again.begin(), again.end());
    EXPECT_TRUE(again == saved) << "saved again, differs at byte " << (differ.first - saved.begin());
  }
}

TEST_F(SphericalTessellationWindow, EveryFillTakesTheFillColour) {
  auto w = Open();
  const std::uint16_t start = w->preWin.roles[plane::kFillColorRole];
  EXPECT_GE(start, 4);
  EXPECT_LE(start, 10);
  ASSERT_EQ(w->Tessellate(2), 0);
  for (const kernel::FillRecord& f : w->fills) EXPECT_EQ(f.style, start);
  w->preWin.roles[plane::kFillColorRole] = static_cast<std::uint16_t>(start == 12 ? 13 : 12);
  w->ColorChanged(special::kFillColourChange);
  ASSERT_EQ(w->fills.size(), 24u);
  for (const kernel::FillRecord& f : w->fills) EXPECT_EQ(f.style, w->preWin.roles[plane::kFillColorRole]);
}

// Dragging a vertex turns the whole tessellation: the vertex follows the mouse and every distance
// between two vertices stays as it was; the mirrors lie on the turned vertices.
TEST_F(SphericalTessellationWindow, ADraggedVertexTurnsTheWholeFigure) {
  auto w = Open();
  ASSERT_EQ(w->Tessellate(3), 0);
  w->display.displayMode = solidview::kShowHiddenLines;
  const engine::FigureTables& t = w->tables();
  // The vertex nearest the observer's direction, dragged a little aside.
  int p = 0;
  for (int i = 1; i <= t.last_point; ++i) {
    if (kernel::Dot3(t.xyz[i], w->observer) > kernel::Dot3(t.xyz[p], w->observer)) p = i;
  }
  const std::vector<Point3> before(t.xyz.begin(), t.xyz.begin() + t.last_point + 1);
  const platform::PointI from = w->Pixel(t.xyz[p]);
  w->Drag(from, {from.x + 30, from.y + 20});
  ASSERT_EQ(t.last_point, 61);
  EXPECT_GT(kernel::Dist3(t.xyz[p], before[p]), 0.05L);
  Real worst = 0;
  for (int i = 0; i <= t.last_point; ++i) {
    for (int j = i + 1; j <= t.last_point; ++j) {
      worst =
          std::max(worst, std::fabs(kernel::Dist3(t.xyz[i], t.xyz[j]) - kernel::Dist3(before[i], before[j])));
    }
  }
  EXPECT_LT(worst, 1e-15L);
  for (int i = 0; i <= t.last_line; ++i) {
    const kernel::IndexList& listed = t.lines[i].points;
    const Point3& n = t.sphere_frames.lines[i].vectors[2];
    for (int k = 0; k < listed.count; ++k)
      EXPECT_LT(std::fabs(kernel::Dot3(t.xyz[listed.entries[k]], n)), 1e-15L);
  }
  for (int i = 0; i <= t.last_point; ++i) EXPECT_EQ(t.names[i].label, i);
}

TEST_F(SphericalTessellationWindow, SettingsMenuClosingAndExports) {
  auto w = Open();
  EXPECT_EQ(w->qelWin.currentTool, 122);
  EXPECT_EQ(w->dragLabel, 0);
  EXPECT_EQ(w->fill.hideLines, 1);
  EXPECT_EQ(w->labelDisplay.labelMode, 0);
  EXPECT_EQ(w->exports.animationMode, 0);
  EXPECT_EQ(w->qelWin.settingsFileName, "tess.ini");
  EXPECT_EQ(w->fileMsg.mainHelp, "STESSHELP");
  EXPECT_EQ(w->triple, (std::array<std::int16_t, 3>{2, 3, 4}));
  for (int id : {654, 655, 656, 657, 205, 877, 764, 823, 87}) {
    EXPECT_NE(w->menu().Find(id), nullptr) << id;
    EXPECT_TRUE(w->QueryCommand(id).enabled) << id;
  }
  // No files of its own, no Swap or Move color among the labels; Home and Offset.
  for (int id : {59, 57, 58, 1112, 909}) EXPECT_EQ(w->menu().Find(id), nullptr) << id;
  ExpectLabelsHomeAndOffset(*w);
  ASSERT_EQ(w->Tessellate(3), 0);
  EXPECT_TRUE(w->QueryCommand(788).enabled);
  // Letters on/off shows the vertices' letters.
  ASSERT_TRUE(w->DispatchCommand(823));
  EXPECT_EQ(w->labelDisplay.labelMode, 1);

  // An SVG export is one picture with the filled triangles.
  const std::filesystem::path path = folder_ / "tess235.svg";
  {
    platform::ScriptedResponder script;
    script.ChooseFile(path.string()).FillAndPress("SVG", {}, platform::IDOK).AnswerMessage(platform::IDOK);
    ASSERT_TRUE(w->DispatchCommand(view::kCmdExportSVG));
    EXPECT_TRUE(script.Unexpected().empty());
  }
  const kernel::Bytes bytes = kernel::ReadFileBytes(path.string()).value_or(kernel::Bytes{});
  const std::string svg(bytes.begin(), bytes.end());
  EXPECT_NE(svg.find("<polygon"), std::string::npos);
  export_test::ExpectSvgReadable(svg);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    files += entry.path().extension() == ".svg";
  EXPECT_EQ(files, 1);

  // Closing and File > New never ask to save.
  ASSERT_EQ(w->fileMsg.modified, 1);
  platform::ScriptedResponder script;
  ASSERT_TRUE(w->DispatchCommand(78));
  EXPECT_TRUE(w->history().steps.empty());
  EXPECT_EQ(w->Caption(), "spherical tesselation");
  ASSERT_EQ(w->Tessellate(1), 0);
  EXPECT_TRUE(w->Close());
  EXPECT_TRUE(script.shown().empty());
}

}  // namespace
