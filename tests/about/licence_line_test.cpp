#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include "ui/main_form/form2.h"

namespace {

// Under the help text the program line names the licence on a line of its own: whole at the
// program's font, not wrapped into the line above it, and inside the label.
TEST(LicenceLine, StandsWholeOnItsOwnLineUnderTheProgramLine) {
  Form2 window;
  window.show();
  const QLabel* program = window.findChild<QLabel*>("Label1");
  ASSERT_NE(program, nullptr);
  EXPECT_GE(program->y(), window.Text1()->geometry().bottom());

  const QStringList lines = program->text().split('\n');
  ASSERT_EQ(lines.size(), 2) << program->text().toStdString();
  EXPECT_TRUE(lines[0].startsWith("Velmor1"));
  EXPECT_TRUE(lines[1].contains("GNU GPL"));
  EXPECT_TRUE(lines[1].contains("GPL-3.0-or-later"));

  const QFontMetrics fm(program->font());
  for (const QString& line : lines) {
    EXPECT_LE(fm.horizontalAdvance(line), program->width()) << line.toStdString();
  }
  const QRect needed =
      fm.boundingRect(QRect(0, 0, program->width(), 1000), Qt::TextWordWrap, program->text());
  EXPECT_EQ(needed.height(), 2 * fm.lineSpacing()) << "a line wrapped";
  EXPECT_LE(needed.height(), program->height());
}

}  // namespace
