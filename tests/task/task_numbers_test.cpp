#include "task/task_numbers.h"

#include <gtest/gtest.h>

#include "scoped_locale.h"

namespace {

// A box's text saved in one locale and shown in the other: the number is the same double, the
// decimal separator each user's own; a text that is no number stays as it was typed.
TEST(TaskNumbers, AFileKeepsNumbersWithAPointAndShowsThemInTheUsersSeparator) {
  struct Case {
    const char* comma;  // as typed and shown in a comma locale
    const char* file;   // as the file keeps it
    const char* point;  // as shown in a point locale
  };
  const Case cases[] = {
      {"1000", "1000", "1000"},
      {"0,5", "0.5", "0.5"},
      {"-0,1", "-0.1", "-0.1"},
      {"2000000", "2000000", "2000000"},
      {"1,5E-07", "1.5e-07", "1.5e-07"},
      // More digits than the window writes: kept to the last one that tells the double apart.
      {"0,30000000000000004", "0.30000000000000004", "0.30000000000000004"},
      {"0", "0", "0"},
  };
  const QLocale comma = ScopedLocale::Comma(), point = ScopedLocale::Point();
  for (const Case& c : cases) {
    EXPECT_EQ(BoxTextForFile(c.comma, comma), c.file) << c.comma;
    EXPECT_EQ(BoxTextForFile(c.point, point), c.file) << c.point;
    EXPECT_EQ(BoxTextFromFile(c.file, comma), c.comma) << c.file;
    EXPECT_EQ(BoxTextFromFile(c.file, point), c.point) << c.file;
  }
}

TEST(TaskNumbers, TextThatIsNoNumberIsKeptAsItIs) {
  const QLocale comma = ScopedLocale::Comma(), point = ScopedLocale::Point();
  for (const char* text : {"", "abc", "1 000", "1,000", "12 кг", "nan", "inf", "1e999"}) {
    EXPECT_EQ(BoxTextForFile(text, point), text) << text;
    EXPECT_EQ(BoxTextFromFile(text, point), text) << text;
  }
  // A group separator is no decimal separator: "1,000" in a point locale is no number there.
  EXPECT_EQ(BoxTextForFile("1\u00a0000", comma), "1\u00a0000");
}

}  // namespace
