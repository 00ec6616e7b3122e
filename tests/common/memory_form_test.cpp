#include "common/memory_form.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "common/numbers.h"
#include "window_defaults.h"

namespace {

TEST(MemoryForm, StartsWithTheWindowsDefaultsAndSelections) {
  MemoryForm form;
  EXPECT_EQ(form.Text(Control::Text1), "1000");
  EXPECT_EQ(form.Text(Control::Text35), FormatNumber(0.1));
  EXPECT_EQ(form.Text(Control::Text24), "Text24");
  EXPECT_EQ(form.Text(Control::Text5), "");
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind == ControlKind::OptionButton) {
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

}  // namespace
