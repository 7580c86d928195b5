#include "engine/relabel_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Renames = std::vector<engine::LabelRename>;

Renames Relabel(const char* from, const char* to) { return {{from, to}}; }
Renames Swap(const char* first, const char* second) { return {{first, second}, {second, first}}; }

// The text renamed; the text unchanged when it would grow too long.
std::string Renamed(std::string text, const Renames& renames) {
  std::optional<std::uint16_t> mask;
  EXPECT_TRUE(engine::RenameLabelsMarking(text, renames, mask)) << text;
  return text;
}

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
  for (const auto& c : cases) EXPECT_EQ(Renamed(c.text, Relabel(c.old_label, c.new_label)), c.expected) << c.text;
}

TEST(RelabelTexts, TooLongTextsStayAsTheyAre) {
  // (A run of small letters before a label would make it a word's capital.)
  const std::string fits = std::string(53, '.') + "A+A";       // 60 characters after
  const std::string overflows = std::string(54, '.') + "A+A";  // 61 characters after
  EXPECT_EQ(Renamed(fits, Relabel("A", "A_1")), std::string(53, '.') + "A_1+A_1");
  std::string text = overflows;
  std::optional<std::uint16_t> mask;
  EXPECT_FALSE(engine::RenameLabelsMarking(text, Relabel("A", "A_1"), mask));
  EXPECT_EQ(text, overflows);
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
      {"B_12 A", "A", "B_12", "A B_12"},
  };
  for (const auto& c : cases) EXPECT_EQ(Renamed(c.text, Swap(c.first, c.second)), c.expected) << c.text;
  std::string text = std::string(58, '.') + "A";
  std::optional<std::uint16_t> mask;
  EXPECT_FALSE(engine::RenameLabelsMarking(text, Swap("A", "B_12"), mask));  // 61 characters
}

// The mask tells the labels a rename wrote from those the text had already, so that they alone
// are given back: the letters a user typed that read as the new label stay.
TEST(RelabelTexts, TheMaskGivesBackExactlyWhatTheRenameWrote) {
  const struct {
    const char* text;
    Renames renames;
    const char* renamed;
    std::optional<std::uint16_t> mask;  // none: the labels written cannot be told
  } cases[] = {
      {"BEAD and AE", Relabel("A", "E"), "BEED and EE", 0b0110},
      {"AB is a side", Swap("A", "B"), "BA is a side", 0b11},
      {"A+A", Relabel("A", "AA"), "AA+AA", 0b11},
      {"Euler line of EA", Relabel("A", "E"), "Euler line of EE", 0b10},
      {"A_1 A A_12", Swap("A", "A_1"), "A A_1 A_12", 0b11},
      {"EEEEEEEEEEEEEEEE A", Relabel("A", "E"), "EEEEEEEEEEEEEEEE E", std::nullopt},  // the 17th
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    std::optional<std::uint16_t> mask;
    ASSERT_TRUE(engine::RenameLabelsMarking(text, c.renames, mask));
    EXPECT_EQ(text, c.renamed);
    ASSERT_EQ(mask, c.mask);
    if (!mask) continue;
    ASSERT_TRUE(engine::UndoMarkedRenames(text, c.renames, *mask));
    EXPECT_EQ(text, c.text);
  }
  // A text with fewer of the labels than the mask names is not the one the rename left.
  std::string other = "E";
  EXPECT_FALSE(engine::UndoMarkedRenames(other, Relabel("A", "E"), 0b10));
  EXPECT_EQ(other, "E");
}

}  // namespace
