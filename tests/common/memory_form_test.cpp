/*
 * Checks MemoryForm, which keeps the boxes' texts, the selected options and the ticked check boxes
 * without a window. Numbers go in through WriteBox and come back through ReadBox, while Text and
 * SetText deal in the same boxes as text, so the tests mix the two ways and expect the last write
 * to count.
 */
#include "common/memory_form.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "common/numbers.h"
#include "scoped_locale.h"
#include "window_defaults.h"

namespace {

TEST(MemoryForm, StartsWithTheWindowsDefaultsAndSelections) {
  MemoryForm form;
  EXPECT_EQ(form.Text(Control::Text1), "1000");
  // The expected text is made by FormatNumber because the separator depends on the locale the test
  // runs in.
  EXPECT_EQ(form.Text(Control::Text35), FormatNumber(0.1));
  EXPECT_EQ(form.Text(Control::Text24), "Text24");
  EXPECT_EQ(form.Text(Control::Text5), "");
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind == ControlKind::OptionButton) {
      // Checks both directions: the listed options are on and every other option is off.
      const bool on = std::find(std::begin(kSelectedAtStart), std::end(kSelectedAtStart),
                                *row.id) != std::end(kSelectedAtStart);
      EXPECT_EQ(form.IsSelected(*row.id), on) << row.name.toStdString();
    }
    if (row.kind == ControlKind::CheckBox) {
      EXPECT_FALSE(form.IsChecked(*row.id)) << row.name.toStdString();
    }
  }
}

TEST(MemoryForm, SelectingAnOptionClearsOnlyTheOthersOfItsFrame) {
  MemoryForm form;
  form.SetChecked(Control::Check1, true);  // Check1 shares Frame5 with the sweep options
  form.Select(Control::Option7);
  EXPECT_TRUE(form.IsSelected(Control::Option7));
  EXPECT_FALSE(form.IsSelected(Control::Option19));
  EXPECT_FALSE(form.IsSelected(Control::Option13));
  EXPECT_TRUE(form.IsChecked(Control::Check1));
  EXPECT_TRUE(form.IsSelected(Control::Option1));  // another frame is untouched
}

// A number written into a box is kept as the number; its text, made when it is read, is the
// general number format of the locale, and reading the box back gives the number of that text.
TEST(MemoryForm, WrittenNumbersReadAsTheirTexts) {
  const double cases[] = {0.1 + 0.2, 1.0 / 3, 2.0 / 3 * 1e-300, -0.0, 123456789012345678.0, 2.5e-5,
                          -7.0,      1e21,    4.9e-324};
  for (const QLocale& locale : {ScopedLocale::Comma(), ScopedLocale::Point()}) {
    ScopedLocale pinned(locale);
    for (double x : cases) {
      // A new form for each number, so that the first ReadBox comes before any text was asked for,
      // and the last one after.
      MemoryForm form;
      WriteBox(form, Control::Text24, x);
      // The text has 15 significant digits, so 0.1 + 0.2, stored as 0.30000000000000004, is
      // written as 0.3 and must read back as 0.3, not as the stored double.
      const double fromText = ReadNumber(FormatNumber(x));
      EXPECT_EQ(ReadBox(form, Control::Text24), fromText) << x;
      EXPECT_EQ(form.Text(Control::Text24), FormatNumber(x)) << x;
      EXPECT_EQ(ReadBox(form, Control::Text24), fromText) << x << " read again";
    }
  }
}

TEST(MemoryForm, ATextWrittenAfterANumberReplacesIt) {
  // The comma locale is needed for "12,5" below to read as 12.5.
  ScopedLocale pinned(ScopedLocale::Comma());
  MemoryForm form;
  WriteBox(form, Control::Text3, 0.1 + 0.2);
  EXPECT_DOUBLE_EQ(ReadBox(form, Control::Text3), 0.3);
  form.SetText(Control::Text3, "12,5");
  EXPECT_EQ(ReadBox(form, Control::Text3), 12.5);
  form.SetText(Control::Text3, "x");
  // A text that is no number can be stored; it fails only when read as a number.
  EXPECT_THROW(ReadBox(form, Control::Text3), InputFailure);
  WriteBox(form, Control::Text3, 7.0);
  EXPECT_EQ(form.Text(Control::Text3), "7");
  // Two WriteBox and two SetText calls make four; the reads, the failed one included, add nothing.
  EXPECT_EQ(form.SetTextCount(), 4) << "numbers count as writes";
}

}  // namespace
