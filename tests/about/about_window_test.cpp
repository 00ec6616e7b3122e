#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "ui/main_form/help_text.h"
#include "window_fixture.h"

namespace {

using AboutWindowTest = WindowTest;

// What the box shows, in the document's own line breaks.
QString InTheBox(const Form2& about) { return about.Text1()->toPlainText(); }

QString BuiltAsShown() { return BuildHelpText().replace(QStringLiteral("\r\n"), "\n"); }

// Typing changes only the box: the window keeps its text while open, and the next opening
// builds it afresh.
TEST_F(AboutWindowTest, TypedTextLastsUntilCloseAndReopeningRebuildsTheText) {
  Click(Control::Command6);
  QPointer<Form2> about = main_->About();
  ASSERT_NE(about, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  EXPECT_EQ(InTheBox(*about), BuiltAsShown());

  about->Text1()->setFocus();
  QTest::keyClick(about->Text1(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(about->Text1(), " typed by hand");
  QTest::keyClick(about->Text1(), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(about->Text1(), Qt::Key_Delete);
  const QString typed = InTheBox(*about);
  EXPECT_NE(typed, BuiltAsShown());
  EXPECT_TRUE(typed.endsWith("Velmor1 typed by hand"));
  EXPECT_EQ(about->HelpText(), BuildHelpText());

  // "About" again shows the same window without loading it again.
  Click(Control::Command6);
  EXPECT_EQ(main_->About(), about);
  EXPECT_EQ(InTheBox(*about), typed);

  QTest::mouseClick(about->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return about.isNull(); }));

  Click(Control::Command6);
  Form2* again = main_->About();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->isVisible());
  EXPECT_EQ(InTheBox(*again), BuiltAsShown());
  EXPECT_EQ(again->HelpText(), BuildHelpText());
}

}  // namespace
