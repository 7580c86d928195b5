// Colour and opacity steps that later steps make useless, and the pairs of opacity toggles that
// undo each other, taken out of a history.
#include "solid/extra_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace extra_steps_test {

// One step of a test history: its kind, operand 0 (a face or element index, or a colour) and flag
// byte. A negative operand such as -1 is stored as 0xFFFF by the cast to the 16-bit operand.
struct HistoryEntry {
  int kind;
  int operand0 = 0;
  int flag = 0;
};

// Builds the steps in the given order, each numbered by its position, so the numbers show which
// steps were removed.
solid::StepList History(const std::vector<HistoryEntry>& specs) {
  solid::StepList steps;
  for (const HistoryEntry& s : specs) {
    kernel::ConstructionRecord& r = steps.emplace_back();
    // After emplace_back, size() - 1 is the new step's own index, so the first step gets 0.
    r.sequence = static_cast<std::int16_t>(steps.size() - 1);
    r.kind = static_cast<kernel::StepKind>(s.kind);
    r.operands[0] = static_cast<std::uint16_t>(s.operand0);
    r.flag = static_cast<std::uint8_t>(s.flag);
  }
  return steps;
}

// The sequence numbers of the steps left, as "0 2 3".
std::string Left(const solid::StepList& steps) {
  std::string text;
  // A space is put only between numbers, since the text is still empty before the first one.
  for (const kernel::ConstructionRecord& r : steps) text += (text.empty() ? "" : " ") + std::to_string(r.sequence);
  return text;
}

constexpr int kBox = 301;
constexpr int kFaceColour = 381;
constexpr int kFill = 382;
constexpr int kAllColour = 383;
constexpr int kToggle = 384;
constexpr int kPen = 385;
constexpr int kAllTransparent = 386;

TEST(ExtraSteps, LaterStepsSupersedeAndTogglePairsCancel) {
  struct Case {
    const char* what;
    std::vector<HistoryEntry> steps;
    int removed;
    const char* left;
  } cases[] = {
      {"same face colour twice", {{kBox}, {kFaceColour, -1}, {kFaceColour, -1}}, 1, "0 2"},
      {"face colours by index stay", {{kBox}, {kFaceColour, 2}, {kFaceColour, 2}}, 0, "0 1 2"},
      {"face colour, then every face", {{kBox}, {kFaceColour, -1}, {kAllColour, 1}}, 1, "0 2"},
      {"other face colours stay", {{kBox}, {kFaceColour, -1}, {kFaceColour, -2}}, 0, "0 1 2"},
      {"fill and pen of one element", {{kBox}, {kFill, -3}, {kPen, -3}, {kFill, -3}, {kPen, -3}}, 2, "0 3 4"},
      {"fill, then pen, of one element", {{kBox}, {kFill, -3}, {kPen, -3}}, 0, "0 1 2"},
      {"every face twice each", {{kBox}, {kAllColour, 4}, {kAllTransparent}, {kAllColour, 5}, {kAllTransparent}}, 2,
       "0 3 4"},
      {"toggles of one face apart", {{kBox}, {kToggle, 2}, {kFaceColour, 1}, {kToggle, 2}}, 2, "0 2"},
      {"toggles of two faces", {{kBox}, {kToggle, 2}, {kToggle, 3}}, 0, "0 1 2"},
      {"a face and an element of one index", {{kBox}, {kToggle, 2, 0}, {kToggle, 2, 1}}, 0, "0 1 2"},
      {"three toggles: the last stays", {{kBox}, {kToggle, 2}, {kToggle, 2}, {kToggle, 2}}, 2, "0 3"},
      {"face toggle, then every face transparent", {{kBox}, {kToggle, 2}, {kAllTransparent}}, 1, "0 2"},
      {"element toggle, then every face transparent", {{kBox}, {kToggle, 2, 1}, {kAllTransparent}}, 0, "0 1 2"},
      {"the first step stays", {{kAllColour, 1}, {kAllColour, 2}}, 0, "0 1"},
      {"the first step pairs with nothing", {{kToggle, 2}, {kToggle, 2}}, 0, "0 1"},
      // Every face made opaque in between: the second toggle decides.
      {"face toggles around every face one colour", {{kBox}, {kToggle, 2}, {kAllColour, 1}, {kToggle, 2}}, 0,
       "0 1 2 3"},
      {"element toggles around every face one colour", {{kBox}, {kToggle, 2, 1}, {kAllColour, 1}, {kToggle, 2, 1}}, 2,
       "0 2"},
  };
  for (const Case& c : cases) {
    solid::StepList steps = History(c.steps);
    // Both passes run, in this order, on the same list, and the sum is how many steps they took
    // out together.
    const int removed = solid::RemoveSupersededSteps(steps) + solid::RemoveTogglePairs(steps);
    EXPECT_EQ(removed, c.removed) << c.what;
    EXPECT_EQ(Left(steps), c.left) << c.what;
  }
}

// Step 1's face colour is overtaken by step 4 even with a toggle and a pen step between them; a
// pen step is not overtaken by a later face colour of the same operand, and an index past the end
// (9) gives false.
TEST(ExtraSteps, IsSupersededLooksAtAnyLaterStep) {
  const solid::StepList steps = History({{kBox}, {kFaceColour, -1}, {kToggle, 1}, {kPen, -1}, {kFaceColour, -1}});
  EXPECT_FALSE(solid::IsSupersededStep(steps, 0));
  EXPECT_TRUE(solid::IsSupersededStep(steps, 1));
  EXPECT_FALSE(solid::IsSupersededStep(steps, 3));
  EXPECT_FALSE(solid::IsSupersededStep(steps, 4));
  EXPECT_FALSE(solid::IsSupersededStep(steps, 9));
}

TEST(ExtraSteps, MarksMoveToTheLastKeptStepAtOrBeforeThem) {
  // Steps 2 and 4 of 0..5 taken out.
  solid::StepList steps = History({{kBox}, {kBox}, {kBox}, {kBox}, {kBox}, {kBox}});
  // Erasing index 4 before index 2 keeps index 2 pointing at the original step 2; the other order
  // would remove the step first numbered 5.
  steps.erase(steps.begin() + 4);
  steps.erase(steps.begin() + 2);
  // Each pair is an old mark and its expected new position. Steps 0, 1, 3 and 5 are left at
  // positions 0 to 3. So mark 4 falls back to step 3 at position 2, mark 2 falls back to step 1 at
  // position 1, and -1 stays -1.
  const int expected[][2] = {{-1, -1}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
  for (const auto& e : expected) EXPECT_EQ(solid::MarkAfterRemoval(steps, e[0]), e[1]) << e[0];
}

}  // namespace extra_steps_test
