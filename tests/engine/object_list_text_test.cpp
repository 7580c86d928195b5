// The texts of the object lists: line equations and the table text that collects pasted text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/figure_tables.h"
#include "engine/object_list_text.h"
#include "kernel/number_text.h"

namespace {

using engine::Point2;

TEST(ObjectListText, LineEquations) {
  struct Case {
    Point2 a, b;
    int decimals;
    std::string text;
  };
  const std::vector<Case> cases{
      {{0, 1}, {1, 3}, 0, "y - 2x = 1"},       {{0, 3}, {1, 5}, 2, "y - 2.00x = 3.00"},
      {{0, 4}, {1, 3}, 0, "y + x = 4"},        {{0, 4}, {2, 6}, 0, "y - x = 4"},
      {{-2, 0}, {-2, 5}, 0, "x = -2"},         {{0, 2}, {5, 2}, 1, "y - 0.0x = 2.0"},
      {{1, 0}, {0, 1.5L}, 1, "y + 1.5x = 1.5"},
  };
  for (const Case& c : cases) {
    const auto format = [&](engine::Real x) { return kernel::FormatLD(x, 0, c.decimals); };
    // Slope m and intercept c print as "y - mx = c", with a negative slope shown as "+". A slope
    // of 1 drops its coefficient, a vertical line prints "x = c", and a horizontal line keeps "-
    // 0.0x". For example, (1,0) and (0,1.5) give slope -1.5, hence "y + 1.5x = 1.5".
    EXPECT_EQ(engine::LineEquationText(c.a, c.b, format), c.text);
  }
}

TEST(ObjectListText, APointNamesItsUnitOnlyWhenItBelongsToOne) {
  engine::FigureTables t;
  // Tags 0 and 2 name a unit, while -1 leaves C without one. Lines are numbered from 1 and end in
  // CRLF.
  const std::vector<int> units{0, 2, -1};
  for (std::size_t i = 0; i < units.size(); ++i) {
    const int p = ++t.last_point;
    t.exists[p] = 1;
    t.names[p].label = static_cast<std::uint16_t>(i);
    t.label_map[i] = static_cast<std::int16_t>(p);
    t.attrs[p].tag = static_cast<std::int16_t>(units[i]);
  }
  const auto format = [](engine::Real x) { return kernel::FormatLD(x, 0, 1); };
  EXPECT_EQ(engine::PointsListText(t, false, false, format, "unit").text, "1. A (unit 0)\r\n2. B (unit 2)\r\n3. C\r\n");
}

TEST(ObjectListText, PastedTextGoesOnALineOfItsOwn) {
  // Pasted text goes after CRLF unless the table is empty or already ends in CRLF. A lone CR
  // counts as no line end, so nothing is added after it.
  EXPECT_EQ(engine::AppendedTableText("", "1 2"), "1 2");
  EXPECT_EQ(engine::AppendedTableText("1 2", "1 2"), "1 2\r\n1 2");
  EXPECT_EQ(engine::AppendedTableText("1 2\r\n", "3"), "1 2\r\n3");
  EXPECT_EQ(engine::AppendedTableText("1 2\r", "3"), "1 2\r3");
}

TEST(ObjectListText, NumbersOfAPastedText) {
  // Only signed decimal numbers are kept, in order. Letters and the signs = , ; are skipped, and a
  // text without numbers gives an empty list.
  EXPECT_EQ(engine::PastedNumbers("1 2 3 4 5"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(engine::PastedNumbers("x = -1.5, y = 2;"), (std::vector<std::string>{"-1.5", "2"}));
  EXPECT_TRUE(engine::PastedNumbers("no numbers").empty());
}

}  // namespace
