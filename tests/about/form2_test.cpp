/*
 * Tests the About window by building a fresh Form2 in each test and reading its child widgets,
 * found by object name. Geometry, captions and text are read without showing the window; the
 * scrolling and font-fit tests show it first and wait until it is exposed. The expected help text
 * comes from BuildHelpText, so a change of its wording alone does not break the line-by-line
 * comparison.
 */
#include "ui/main_form/form2.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "ui/main_form/help_text.h"
#include "ui/shared/application_look.h"

namespace {

// Gives null when the window has no label of that name; the tests dereference the result
// unchecked, so a renamed label crashes them.
QLabel* Label(const Form2& window, const char* name) {
  return window.findChild<QLabel*>(QString::fromLatin1(name));
}

TEST(Form2, HoldsItsControlsAtTheirPlaces) {
  Form2 window;
  EXPECT_EQ(window.objectName(), "Form2");
  EXPECT_EQ(window.windowTitle(), "About Velmor");
  EXPECT_EQ(window.size(), QSize(423, 273));

  struct Place {
    const char* name;
    QRect pixels;
  };
  // Each rectangle is x, y, width, height inside the window: Command1 ends at 336 + 81 = 417 of
  // 423 across and 248 + 20 = 268 of 273 down.
  const Place places[] = {
      {"Text1", {0, 0, 421, 225}},
      {"Label2", {0, 226, 417, 17}},
      {"Label1", {8, 242, 321, 27}},
      {"Command1", {336, 248, 81, 20}},
  };
  for (const Place& p : places) {
    const QWidget* control = window.findChild<QWidget*>(QString::fromLatin1(p.name));
    // Stops the test here, because the next line dereferences the pointer.
    ASSERT_NE(control, nullptr) << p.name;
    EXPECT_EQ(control->geometry(), p.pixels) << p.name;
  }
  EXPECT_EQ(window.Text1(), window.findChild<QPlainTextEdit*>("Text1"));
  EXPECT_FALSE(window.Text1()->isReadOnly());
  EXPECT_EQ(window.Text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(window.findChild<QPushButton*>("Command1")->text(), "Закрыть");
}

TEST(Form2, DistributionLineIsNineBlanksTheSentenceAndSevenBlanks) {
  Form2 window;
  const QString line = Label(window, "Label2")->text();
  EXPECT_EQ(line.size(), 82);
  EXPECT_EQ(line.left(9), QString(9, ' '));
  EXPECT_EQ(line.right(7), QString(7, ' '));
  // The 66 characters are what the blanks leave: 82 - 9 - 7. A non-blank at both ends proves that
  // the counts of blanks are exact, not just minimums.
  const QString sentence = line.mid(9, 66);
  EXPECT_NE(sentence.front(), ' ');
  EXPECT_NE(sentence.back(), ' ');
}

// The box shows the built text with each CR LF as one line break: no stray glyph, no lost or
// doubled line.
TEST(Form2, TextBoxShowsTheBuiltTextLineForLine) {
  Form2 window;
  const QString built = BuildHelpText();
  EXPECT_EQ(window.HelpText(), built);

  const QStringList lines = built.split(QStringLiteral("\r\n"));
  const QTextDocument* document = window.Text1()->document();
  // A plain text document keeps one block per line, so the counts must match; stopping on a
  // mismatch also keeps lines[row] in range below.
  ASSERT_EQ(document->blockCount(), lines.size());
  int row = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next(), ++row) {
    EXPECT_EQ(block.text(), lines[row]) << "line " << row;
  }
}

TEST(Form2, HelpTextScrollsFromTheTop) {
  Form2 window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QScrollBar* bar = window.Text1()->verticalScrollBar();
  EXPECT_TRUE(bar->isVisible());
  // A maximum above zero means the text is longer than the box, without which a value of 0 would
  // prove nothing.
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(window.Text1()->textCursor().position(), 0);
}

// The captions are whole at the program's font: the distribution line with all its blanks in one
// line, the program line in its two lines, the button's caption inside its frame.
TEST(Form2, CaptionsFitTheirControlsAtTheProgramFont) {
  Form2 window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  const QLabel* distribution = Label(window, "Label2");
  // QFontInfo tells the family really in use, while font() would only repeat the one asked for,
  // even if it were not installed.
  EXPECT_EQ(QFontInfo(distribution->font()).family(), "DejaVu Sans Condensed");
  EXPECT_EQ(distribution->font().pixelSize(), kFontPixelSize);
  const QFontMetrics fm(distribution->font());
  EXPECT_LE(fm.horizontalAdvance(distribution->text()), distribution->width());
  EXPECT_LE(fm.height(), distribution->height());

  const QLabel* program = Label(window, "Label1");
  ASSERT_TRUE(program->wordWrap());
  // The height of 1000 is only ample space for wrapping; the height the text really takes is
  // compared with the label's below.
  const QRect needed =
      fm.boundingRect(QRect(0, 0, program->width(), 1000), Qt::TextWordWrap, program->text());
  EXPECT_LE(needed.width(), program->width());
  EXPECT_LE(needed.height(), program->height());

  const QPushButton* close = window.findChild<QPushButton*>("Command1");
  // The 8 pixels across and 4 down are room kept for the button's frame around its caption.
  EXPECT_LE(fm.horizontalAdvance(close->text()) + 8, close->width());
  EXPECT_LE(fm.height() + 4, close->height());
}

// The window names no person and gives no address: it says what the program is and where its
// guide is.
TEST(Form2, ProgramLineSaysWhatTheProgramIsAndGivesNoAddress) {
  Form2 window;
  const QString program = Label(window, "Label1")->text();
  EXPECT_TRUE(program.contains("Velmor1"));
  EXPECT_TRUE(program.contains("«Справка → Руководство»"));
  for (const QString& text : {program, Label(window, "Label2")->text(), window.HelpText()}) {
    EXPECT_FALSE(text.contains('@'));
    EXPECT_FALSE(text.contains("http", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("www", Qt::CaseInsensitive));
  }
}

}  // namespace
