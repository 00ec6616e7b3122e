// The boxes' texts as a Form keeps them: a number written is kept as the number and its text made
// when asked for, and a box always reads as what was written last, text or number.
#include "common/box_texts.h"

#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "common/numbers.h"

namespace {

using Write = std::variant<const char*, double>;  // SetText or SetNumber

TEST(BoxTexts, ABoxReadsAsWhatWasWrittenLast) {
  struct Case {
    const char* name;
    std::vector<Write> writes;
    bool lastChanged;  // what the last write returned
    QString text;
  };
  const Case cases[] = {
      {"a text again after a number, its text not made", {"7", 5.0, "7"}, true, "7"},
      {"a number again after a text", {5.0, "7", 5.0}, true, "5"},
      {"the same text twice", {"7", "7"}, false, "7"},
      {"the same number twice", {0.1 + 0.2, 0.1 + 0.2}, false, FormatNumber(0.1 + 0.2)},
      {"the text of the number written as a text", {5.0, "5"}, true, "5"},
      {"another number", {"7", 5.0, 6.0}, true, "6"},
  };
  for (const Case& c : cases) {
    BoxTexts boxes;
    bool changed = false;
    for (const Write& write : c.writes) {
      if (const char* const* text = std::get_if<const char*>(&write)) {
        changed = boxes.SetText(Control::Text24, QString::fromUtf8(*text));
      } else {
        changed = boxes.SetNumber(Control::Text24, std::get<double>(write));
      }
    }
    EXPECT_EQ(changed, c.lastChanged) << c.name;
    EXPECT_EQ(boxes.Text(Control::Text24), c.text) << c.name;
    EXPECT_EQ(boxes.Number(Control::Text24), ReadNumber(c.text)) << c.name;
  }
}

// The text made for a number read once does not stand in for a text written later.
TEST(BoxTexts, ATextWrittenAfterANumberWasShownWins) {
  BoxTexts boxes;
  boxes.SetText(Control::Text24, QStringLiteral("7"));
  boxes.SetNumber(Control::Text24, 5);
  EXPECT_EQ(boxes.Text(Control::Text24), QStringLiteral("5"));
  EXPECT_TRUE(boxes.SetText(Control::Text24, QStringLiteral("7")));
  EXPECT_EQ(boxes.Text(Control::Text24), QStringLiteral("7"));
  EXPECT_EQ(boxes.Number(Control::Text24), 7);
}

}  // namespace
