#include "common/csv_rules.h"

#include <gtest/gtest.h>

#include "scoped_locale.h"

namespace {

// A text field is quoted, its quotes doubled, exactly where a spreadsheet would otherwise split it:
// at the locale's separator, a quote, or either half of a line break. The other locale's
// separator is plain text.
TEST(CsvRules, QuotesATextFieldWhereItWouldSplit) {
  struct Case {
    const char* text;
    bool comma;  // the comma locale (";" separates) or the point locale ("," separates)
    const char* field;
  };
  const Case cases[] = {
      {"выполнен", true, "выполнен"},
      {"a;b", true, "\"a;b\""},
      {"a,b", true, "a,b"},
      {"a,b", false, "\"a,b\""},
      {"a;b", false, "a;b"},
      {"say \"hi\"", true, "\"say \"\"hi\"\"\""},
      {"line\nbreak", false, "\"line\nbreak\""},
      {"carriage\rreturn", true, "\"carriage\rreturn\""},
      {"carriage\rreturn", false, "\"carriage\rreturn\""},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    const CsvRules rules(c.comma ? ScopedLocale::Comma() : ScopedLocale::Point());
    EXPECT_EQ(rules.Text(QString::fromUtf8(c.text)), QByteArray(c.field)) << c.text;
  }
}

// Each number in as few digits as read back to the same double, with the locale's mark, and the
// separator that goes with that mark.
TEST(CsvRules, WritesNumbersInFullWithTheLocalesMark) {
  struct Case {
    double value;
    bool comma;
    const char* number;
  };
  const Case cases[] = {
      {0.1, true, "0,1"},           {0.1, false, "0.1"}, {1.0 / 3, false, "0.3333333333333333"},
      {-2.5e-10, true, "-2,5e-10"}, {100, true, "100"},  {0, false, "0"},
  };
  for (const Case& c : cases) {
    const QLocale locale = c.comma ? ScopedLocale::Comma() : ScopedLocale::Point();
    const CsvRules rules(locale);
    EXPECT_EQ(rules.Number(c.value), QByteArray(c.number)) << c.value;
    EXPECT_EQ(locale.toDouble(QString::fromLatin1(rules.Number(c.value))), c.value) << c.value;
    EXPECT_EQ(rules.Separator(), c.comma ? ';' : ',');
  }
}

}  // namespace
