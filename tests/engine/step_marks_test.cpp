// The marks each kind declares: written once on a step a command makes, in the windows they name,
// with the current revision; kept as they stand by a copy of a step, marked or not.
#include "engine/step_marks.h"

#include <gtest/gtest.h>

#include "step_engine_fixture.h"

namespace {

using engine::StepMark;
using engine_test::StepFixture;

struct Window {
  const char* name;
  engine::GeometryModel model;
  int dimension;
  std::uint8_t bit;
};

constexpr Window kWindows[] = {
    {"plane", engine::kEuclideanPlane, 2, engine::kEuclideanWindow},
    {"disk", engine::kPoincareDisk, 2, engine::kHyperbolicWindow},
    {"half-plane", engine::kUpperHalfPlane, 2, engine::kHyperbolicWindow},
    {"ball", {false, false, true}, 3, engine::kBallWindow},
    {"space", {}, 3, engine::kSpaceWindow},
};

class StepMarks : public StepFixture {
 protected:
  // Runs the begun step as a step of a block, kept whatever its executor answers; the step kept.
  kernel::ConstructionRecord RunKept() {
    engine.ExecuteNewStep(nullptr, nullptr, engine::StepEngine::NewStepKept::kWhateverTheResult);
    return engine.history.steps.back();
  }
};

TEST_F(StepMarks, ACommandsStepGetsItsKindsMarksOnceAndACopyKeepsWhatItsSourceCarries) {
  for (const engine::StepMarkEntry& mark : engine::StepMarkTable()) {
    if (mark.writer != engine::MarkWriter::kWhenMade) continue;
    for (const std::uint16_t kind : mark.kinds) {
      if (kind == 0) break;
      for (const Window& window : kWindows) {
        SCOPED_TRACE(std::string(mark.meaning) + ", kind " + std::to_string(kind) + ", " + window.name);
        engine.model = window.model;
        engine.dimension = window.dimension;
        ASSERT_EQ(engine::MarkWindowOf(window.model, window.dimension), window.bit);
        // Made by a command, even from the record of an older step (Last repeat copies one).
        kernel::ConstructionRecord& begun = engine.history.BeginStep(static_cast<kernel::StepKind>(kind));
        begun.revision = kernel::kUnrevisedStep;
        const kernel::ConstructionRecord made = RunKept();
        const bool written = (mark.windows & window.bit) != 0;
        EXPECT_EQ(engine::HasMark(made, mark.mark), written);
        EXPECT_EQ(made.revision, kernel::kCurrentStepRevision);
        // Written again, nothing changes.
        kernel::ConstructionRecord twice = made;
        engine::WriteNewStepMarks(twice, window.bit);
        EXPECT_EQ(twice.flag, made.flag);
        EXPECT_EQ(twice.operands, made.operands);

        // Copied (a macro's copy): the marked step stays marked, an older unmarked one unmarked.
        engine.history.BeginCopiedStep(made);
        const kernel::ConstructionRecord copy = RunKept();
        EXPECT_EQ(engine::HasMark(copy, mark.mark), written);
        EXPECT_EQ(copy.revision, kernel::kCurrentStepRevision);
        kernel::ConstructionRecord older;
        older.kind = static_cast<kernel::StepKind>(kind);
        older.revision = kernel::kUnrevisedStep;
        engine.history.BeginCopiedStep(older);
        const kernel::ConstructionRecord olderCopy = RunKept();
        EXPECT_FALSE(engine::HasMark(olderCopy, mark.mark));
        EXPECT_EQ(olderCopy.revision, kernel::kUnrevisedStep);
        EXPECT_EQ(olderCopy.flag, 0);
      }
    }
  }
}

// A mark lives where its entry says and only for the kinds it names: a flag bit or value, or an
// operand holding its value; another kind with the same bits carries no such mark.
TEST(StepMarkTable, EachMarkIsReadWhereItIsWrittenAndOnlyOnItsKinds) {
  for (const engine::StepMarkEntry& mark : engine::StepMarkTable()) {
    SCOPED_TRACE(mark.meaning);
    for (const std::uint16_t kind : mark.kinds) {
      if (kind == 0) break;
      kernel::ConstructionRecord step;
      step.kind = kind;
      EXPECT_FALSE(engine::HasMark(step, mark.mark));
      engine::SetMark(step, mark.mark);
      EXPECT_TRUE(engine::HasMark(step, mark.mark));
      if (mark.place == engine::MarkPlace::kOperandValue) {
        EXPECT_EQ(step.operands[mark.slot], mark.value);
      } else {
        EXPECT_EQ(step.flag, mark.value);
      }
      step.kind = 121;  // a free point carries no mark
      EXPECT_FALSE(engine::HasMark(step, mark.mark));
    }
  }
}

}  // namespace
