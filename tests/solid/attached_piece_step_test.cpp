// The points of an attached figure made again from the piece the window keeps: placed by the
// similarity of three piece entries and three points, labelled from the piece, and always ending
// at the point count the step recorded.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/step_dependencies.h"
#include "engine/step_kinds.h"
#include "solid/attached_piece_step.h"
#include "solid_step_fixture.h"

namespace attached_piece_step_test {

using kernel::Point3;

constexpr int kCopyKind = 457;
constexpr std::uint16_t kNoLabel = 0xFFFF;

void ExpectAt(const Point3& p, const Point3& q) {
  EXPECT_NEAR(p.x, q.x, 1e-15L);
  EXPECT_NEAR(p.y, q.y, 1e-15L);
  EXPECT_NEAR(p.z, q.z, 1e-15L);
}

std::string CopyWord(int id) { return id == 197 ? "copy" : solid_test::SolidWord(id); }

class PieceExecutors : public solid_test::SolidExecutors {
 public:
  explicit PieceExecutors(solid::ModelTables& model) : SolidExecutors(model), model_(model) {}
  int DoCopy(std::string* out) override { return solid::DoCopyAttachedPiece(*engine(), model_, out); }

 private:
  solid::ModelTables& model_;
};

// The prism over the square A(0,0,0) B(2,0,0) C(2,2,0) D(0,2,0), 3 high (points 0 to 7); piece 1 a
// unit corner: entries 0 to 2 on the axes' unit points from the origin, 3 one above the origin,
// 4 an empty entry, 5 at (1, 1, 0); its labels 20 to 25.
class AttachedPiece : public solid_test::SolidStepFixture {
 protected:
  AttachedPiece() {
    engine.LoadWords(&CopyWord);
    engine.SetExecutors(&pieceExecutors);
    EXPECT_EQ(HandOverSquare(true), 0);
    engine::ImportedPointList3 piece;
    piece.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {9, 9, 9}, {1, 1, 0}};
    piece.names.resize(piece.points.size());
    for (std::size_t i = 0; i < piece.names.size(); ++i) piece.names[i].label = static_cast<std::uint16_t>(20 + i);
    piece.names[4].label = kNoLabel;
    piece.names[5].shown = 0;
    model.point_lists = {{}, piece};
  }

  // The piece's entries 0, 1, 2 onto A, B, D: five points.
  kernel::ConstructionRecord& Copy(int piece = 1, int made = 5) {
    kernel::ConstructionRecord& step = engine.history.BeginStep(kCopyKind, 0, 1, 2, 0, 1, 3);
    step.operands[6] = 5;
    step.operands[8] = static_cast<std::uint16_t>(made);
    step.operands[9] = static_cast<std::uint16_t>(piece);
    step.text[0] = "corner.kv3";
    return step;
  }
  const Point3& Xyz(int i) const { return engine.tables.xyz[static_cast<std::size_t>(i)]; }

  PieceExecutors pieceExecutors{model};
};

TEST_F(AttachedPiece, ThePiecesLabelledEntriesBecomePointsOnTheTriangle) {
  engine.tables.selected[1] = 1;
  Copy();
  std::string text;
  ASSERT_EQ(engine.ExecuteNewStep(&text), 0);
  ASSERT_EQ(engine.tables.last_point, 12);
  ExpectAt(Xyz(8), {0, 0, 0});
  ExpectAt(Xyz(9), {2, 0, 0});
  ExpectAt(Xyz(10), {0, 2, 0});
  ExpectAt(Xyz(11), {0, 0, 2});
  ExpectAt(Xyz(12), {2, 2, 0});  // the empty entry 4 is skipped
  EXPECT_EQ(Name(8), "U");
  EXPECT_EQ(Name(12), "Z");
  EXPECT_EQ(engine.tables.names[12].shown, 0);  // the rest of the record comes along
  EXPECT_EQ(engine.tables.attrs[12].tag, -1);  // no tag
  EXPECT_EQ(text, "UVWXZ = copy corner.kv3");
  // The window's selection stays as it was.
  EXPECT_EQ(engine.tables.selected[1], 1);
  EXPECT_EQ(engine.tables.selected[2], 0);

  // Run again onto the top face, the points follow with their labels.
  kernel::ConstructionRecord& step = engine.history.LastStep();
  step.operands[3] = 4;
  step.operands[4] = 5;
  step.operands[5] = 7;
  engine.ReplayConstruction(true);
  ASSERT_EQ(engine.tables.last_point, 12);
  ExpectAt(Xyz(11), {0, 0, 5});
  ExpectAt(Xyz(12), {2, 2, 3});
  EXPECT_EQ(Name(12), "Z");
}

TEST_F(AttachedPiece, TheStepEndsAtItsRecordedCountWhateverThePieceHolds) {
  struct Case {
    const char* what;
    int piece;
    int made;
    std::vector<std::pair<int, int>> operands;  // changed after Copy
    int result;
    int existing;  // points made that exist
  };
  const std::vector<Case> cases = {
      {"no piece 2", 2, 5, {}, engine::kMsgCouldNotFind, 0},
      {"list 0 is no piece", 0, 5, {}, engine::kMsgCouldNotFind, 0},
      {"an anchor past the last entry", 1, 5, {{6, 1}}, engine::kMsgCouldNotFind, 0},
      {"a target that is no point", 1, 5, {{5, 40}}, engine::kMsgCouldNotFind, 0},
      {"triangles that are not similar", 1, 5, {{5, 2}}, engine::kMsgInconsistentData, 0},
      {"a last entry past the piece is its own last", 1, 5, {{6, 300}}, 0, 5},
      {"fewer recorded than labelled", 1, 3, {}, 0, 3},
      {"more recorded than labelled", 1, 7, {}, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(engine.tables.last_point, 7);
    kernel::ConstructionRecord& step = Copy(c.piece, c.made);
    for (const auto& [k, v] : c.operands) step.operands[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(v);
    EXPECT_EQ(engine.ExecuteNewStep(nullptr), c.result);
    if (c.result == 0) {
      EXPECT_EQ(engine.tables.last_point, 7 + c.made);
      int existing = 0;
      for (int i = 8; i <= engine.tables.last_point; ++i) existing += engine.tables.exists[static_cast<std::size_t>(i)];
      EXPECT_EQ(existing, c.existing);
      engine.history.EraseStep(engine.history.steps.size() - 1);
      engine.ReplayConstruction(true);
    }
    EXPECT_EQ(engine.tables.last_point, 7);
  }

  // Run again from the history, a failing step keeps its place for the later steps.
  Copy(1, 5);
  ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
  model.point_lists.pop_back();
  engine.ReplayConstruction(true);
  EXPECT_EQ(engine.tables.last_point, 12);
  EXPECT_EQ(engine.tables.exists[8], 0);
}

TEST_F(AttachedPiece, ItRunsAgainForItsTargetPointsAndNotForTheRestOfTheFigure) {
  Copy();
  ASSERT_EQ(engine.ExecuteNewStep(nullptr), 0);
  EXPECT_EQ(engine::CheckStepOperands(engine.history.steps.back()), 0);
  kernel::ConstructionRecord bad = engine.history.steps.back();
  bad.operands[4] = 9000;
  EXPECT_EQ(engine::CheckStepOperands(bad), engine::kMsgCannotUnderstand);

  // Four free points and the copy onto the first, second and fourth of them.
  engine::StepHistory history;
  std::deque<kernel::ConstructionRecord> steps;
  for (int i = 0; i < 4; ++i) {
    kernel::ConstructionRecord point;
    point.kind = 121;
    point.operands[0] = static_cast<std::uint16_t>(i);
    steps.push_back(point);
  }
  kernel::ConstructionRecord copy = engine.history.steps.back();
  copy.operands[5] = 3;
  steps.push_back(copy);
  history.ReplaceSteps(std::move(steps));
  std::vector<engine::StepEnds> ends(5);
  for (int i = 0; i < 4; ++i) ends[static_cast<std::size_t>(i)].points = static_cast<std::int16_t>(i);
  ends[4].points = 8;
  engine::DownstreamFinder finder;
  const std::vector<std::uint16_t> third{2};
  const std::vector<std::uint16_t> fourth{3};
  EXPECT_EQ(finder.Find(history, ends, third), std::vector<int>{});
  EXPECT_EQ(finder.Find(history, ends, fourth), std::vector<int>{4});
}

}  // namespace attached_piece_step_test
