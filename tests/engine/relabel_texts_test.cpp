#include "engine/relabel_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RelabelTexts, ReplacesWholeLabelsOutsideKeywords) {
  const struct {
    const char* text;
    const char* old_label;
    const char* new_label;
    const char* expected;
  } cases[] = {
      {"[SEG](AB)", "A", "P", "[SEG](PB)"},
      {"[SEG](AB)+A", "S", "T", "[SEG](AB)+A"},          // inside the keyword
      {"[SEG](AB)+S", "S", "T", "[SEG](AB)+T"},
      {"A'+A_1+A1+A\"+A", "A", "P", "A'+A_1+A1+A\"+P"},  // other labels that start with A
      {"A_1+A_12", "A_1", "B_2", "B_2+A_12"},
      {"A+A", "A", "AA", "AA+AA"},                       // the search goes on behind the new text
      {"B", "A", "P", "B"},
      {"Euler line of EBC", "E", "A", "Euler line of ABC"},  // the capital of a word is no label
      {"aB Bc B", "B", "P", "aB Bc P"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_TRUE(engine::RelabelText(text, c.old_label, c.new_label)) << c.text;
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

TEST(RelabelTexts, TooLongTextsStayAsTheyAreAndAreCounted) {
  // (A run of small letters before a label would make it a word's capital.)
  const std::string fits = std::string(53, '.') + "A+A";       // 60 characters after
  const std::string overflows = std::string(54, '.') + "A+A";  // 61 characters after
  std::vector<std::string> texts = {fits, overflows, "A"};
  EXPECT_EQ(engine::RelabelTextItems(texts, "A", "A_1"), 1);
  EXPECT_EQ(texts[0], std::string(53, '.') + "A_1+A_1");
  EXPECT_EQ(texts[1], overflows);
  EXPECT_EQ(texts[2], "A_1");
}

// The two labels are exchanged in one pass: nothing a user typed is taken for either, and a
// replacement is never read again.
TEST(RelabelTexts, SwapExchangesWholeLabelsInOnePass) {
  const struct {
    const char* text;
    const char* first;
    const char* second;
    const char* expected;
  } cases[] = {
      {"AB C", "A", "B", "BA C"},
      {"A;;;B", "C", "D", "A;;;B"},
      {"C```D", "A", "B", "C```D"},
      {"A_1 A A_12 [SAB]", "A", "A_1", "A A_1 A_12 [SAB]"},
      {"Euler line of ABC", "A", "E", "Euler line of EBC"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> texts{c.text};
    EXPECT_EQ(engine::SwapLabelsInTextItems(texts, c.first, c.second), 0) << c.text;
    EXPECT_EQ(texts[0], c.expected) << c.text;
  }
  std::vector<std::string> texts{std::string(58, '.') + "A", "B_12 A"};
  EXPECT_EQ(engine::SwapLabelsInTextItems(texts, "A", "B_12"), 1);
  EXPECT_EQ(texts[0], std::string(58, '.') + "A");  // 61 characters: left as it was
  EXPECT_EQ(texts[1], "A B_12");
}

}  // namespace
