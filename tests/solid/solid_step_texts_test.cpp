// What every step in space reads the same way: its expressions, one per text or joined by commas
// when they were too long for a text, and the tag its new points share with their defining points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/step_engine.h"
#include "kernel/construction_record.h"
#include "solid/solid_step.h"

namespace solid_step_texts_test {

TEST(SolidStepTexts, ExpressionsComeFromTheTextsOrFromTheirJoinedCommaFields) {
  engine::StepEngine engine;
  solid::ModelTables model;
  kernel::ConstructionRecord& record = engine.history.BeginStep(static_cast<kernel::StepKind>(422));
  record.text = {"1+2", "x", "sqrt(2)"};
  solid::SolidStep step(engine, model, {});
  EXPECT_EQ(step.ExpressionTexts(3), (std::vector<std::string>{"1+2", "x", "sqrt(2)"}));

  const std::string longFirst(38, '1');
  kernel::SplitConstructionText(record, longFirst + ",2*3,4,");
  record.operands[8] = 2006;
  EXPECT_EQ(step.ExpressionTexts(3), (std::vector<std::string>{longFirst, "2*3", "4"}));
  // A field without its comma is empty, and so is every one after it.
  kernel::SplitConstructionText(record, "5,6");
  EXPECT_EQ(step.ExpressionTexts(3), (std::vector<std::string>{"5", "", ""}));
}

TEST(SolidStepTexts, NewPointsShareTheTagOfTheirPointsOnlyWhenItIsAUnit) {
  engine::StepEngine engine;
  solid::ModelTables model;
  engine.history.BeginStep(static_cast<kernel::StepKind>(422));
  const std::vector<std::int16_t> tags{2, 2, 2, 0, 0, 3};
  for (std::size_t i = 0; i < tags.size(); ++i) engine.tables.attrs[i].tag = tags[i];
  const solid::SolidStep step(engine, model, {});
  EXPECT_EQ(step.CommonTag(0, 1, 2), 2);
  EXPECT_EQ(step.CommonTag(0, 1, 5), 0xFFFF);
  EXPECT_EQ(step.CommonTag(3, 4), 0xFFFF);
  EXPECT_EQ(step.CommonTag(0, -1), 0xFFFF);
}

}  // namespace solid_step_texts_test
