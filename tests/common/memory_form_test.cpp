#include "common/memory_form.h"

#include <gtest/gtest.h>

#include "common/numbers.h"

namespace {

TEST(MemoryForm, StartsWithTheWindowsDefaultsAndSelections) {
  MemoryForm form;
  EXPECT_EQ(form.Text(Control::Text1), "1000");
  EXPECT_EQ(form.Text(Control::Text35), FormatNumber(0.1));
  EXPECT_EQ(form.Text(Control::Text24), "Text24");
  EXPECT_EQ(form.Text(Control::Text5), "");
  for (Control on : {Control::Option1, Control::Option11, Control::Option16, Control::Option3,
                     Control::Option19, Control::Option21, Control::Option24}) {
    EXPECT_TRUE(form.IsSelected(on)) << ControlName(on).toStdString();
  }
  for (Control check : {Control::Check1, Control::Check2, Control::Check3}) {
    EXPECT_FALSE(form.IsChecked(check));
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

}  // namespace
