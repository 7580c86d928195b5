// Linear > Perpendiculars > 3: Line to Line opens with two skew edges of the solid, which Enter
// joins by their common perpendicular.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "cube_window.h"
#include "engine/windows/do_undo_dlg.h"
#include "kernel/frames3.h"
#include "kernel/vector3.h"
#include "platform/scripted_responder.h"
#include "resources/resource_script.h"

namespace {

using LineToLineOffer = cube_window::WindowTest;

constexpr int kOfferLineToLine = 665;

TEST_F(LineToLineOffer, TheCubeOffersTwoSkewEdgesAndEnterJoinsThem) {
  cube_window::Ptr w = cube_window::OpenUnitCube("cube.kv3");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->DispatchCommand(kOfferLineToLine));
  engine::TDoUndoDlg* dialog = w->commonPerpendicularDialog();
  ASSERT_NE(dialog, nullptr);
  // Two edges that neither meet nor run parallel: a unit apart.
  std::array<int, 4> ends{};
  for (int k = 0; k < 2; ++k) {
    std::string text = dialog->GetItemText(engine::kDoUndoFirstEdit + k);
    std::array<std::uint16_t, 4> list{};
    w->tables().ParsePointList(text, list, 3);
    ASSERT_TRUE(w->tables().PointExists(list[0]) && w->tables().PointExists(list[1])) << text;
    ends[static_cast<std::size_t>(2 * k)] = list[0];
    ends[static_cast<std::size_t>(2 * k + 1)] = list[1];
  }
  const auto at = [&](int k) { return w->tables().xyz[static_cast<std::size_t>(ends[static_cast<std::size_t>(k)])]; };
  kernel::Point3 p;
  kernel::Point3 q;
  ASSERT_TRUE(kernel::CommonPerpendicularFeet3(at(0), at(1), at(2), at(3), p, q));
  EXPECT_NEAR(static_cast<double>(kernel::Dist3(p, q)), 1, 1e-12);

  const int before = w->tables().last_point;
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK);
  dialog->PressKey(resources::kKeyEnter);
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(w->tables().last_point, before + 2);
  EXPECT_EQ(w->history().steps.back().kind, 139);
  w->fileMsg.modified = 0;
}

// Lines that meet have no common perpendicular: the dialog says where they meet, by the point
// standing there or by its coordinates, and adds nothing.
TEST_F(LineToLineOffer, LinesThatMeetAreSaidToMeet) {
  cube_window::Ptr w = cube_window::OpenUnitCube("cube.kv3");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->DispatchCommand(kOfferLineToLine));
  engine::TDoUndoDlg* dialog = w->commonPerpendicularDialog();
  ASSERT_NE(dialog, nullptr);
  const int points = w->tables().last_point;
  const std::size_t steps = w->history().steps.size();
  platform::ScriptedResponder script;
  script.AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK).AnswerMessage(platform::IDOK);
  // Edges with a common vertex, the same the other way round, and the diagonals of the bottom face.
  for (const auto& [first, second] : std::array<std::array<const char*, 2>, 3>{{{"AB", "BC"}, {"BA", "A'A"}, {"AC", "BD"}}}) {
    dialog->SetItemText(engine::kDoUndoFirstEdit, first);
    dialog->SetItemText(engine::kDoUndoFirstEdit + 1, second);
    EXPECT_FALSE(dialog->Mark());
  }
  ASSERT_EQ(script.Messages().size(), 3U);
  EXPECT_EQ(script.Messages()[0], "lines meet at B");
  EXPECT_EQ(script.Messages()[1], "lines meet at A");
  EXPECT_TRUE(script.Messages()[2].starts_with("lines meet at (0.5")) << script.Messages()[2];
  EXPECT_EQ(w->tables().last_point, points);
  EXPECT_EQ(w->history().steps.size(), steps);
  w->fileMsg.modified = 0;
}

}  // namespace
