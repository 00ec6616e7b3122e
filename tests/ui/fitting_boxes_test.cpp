// A box whose text does not fit shows it shortened while the user is not editing it; the text
// itself, what is copied and what the next step reads stay whole, and the whole text shows when
// the box has the focus and in its tooltip.
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QRadioButton>
#include <QToolTip>

#include "ui/fitting_line_edit.h"
#include "window_fixture.h"

namespace {

class FittingBoxesTest : public WindowTest {
 protected:
  FittingLineEdit& Box(Control box) {
    auto* edit = dynamic_cast<FittingLineEdit*>(Window().TextBox(box));
    EXPECT_NE(edit, nullptr);
    return *edit;
  }
  // The box as the screen shows it.
  static QImage Painted(QWidget& box) { return box.grab().toImage(); }
};

TEST_F(FittingBoxesTest, ARunsLongNumbersShowTheirSizeAndStayWhole) {
  // The mass on the spring, driven by the cosine force, in increments: the sums run to 10²¹.
  Window().Option(Control::Option22)->click();
  Window().Check(Control::Check3)->click();
  Click(Control::Command18);
  ASSERT_TRUE(messages_.Messages().empty());
  struct Case {
    Control box;
    const char* whole;  // as the run wrote it
    const char* start;  // what the shortened form begins with
    const char* end;    // and ends with
  };
  const Case cases[] = {
      {Control::Text33, "-2,48630700496399E+21", "-2,486", "…E+21"},
      {Control::Text39, "4,00207163103172E+21", "4,002", "…E+21"},
  };
  for (const Case& c : cases) {
    FittingLineEdit& box = Box(c.box);
    const QString whole = QString::fromUtf8(c.whole);
    EXPECT_EQ(Shown(c.box), whole);
    EXPECT_EQ(box.text(), whole);
    EXPECT_FALSE(box.TextFits());
    const QString shown = box.ShownText();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.start))) << qPrintable(shown);
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8(c.end))) << qPrintable(shown);
    // What the box paints is that form, where the box would paint it as its text.
    const QImage cut = Painted(box);
    {
      const QSignalBlocker quiet(box);  // not the user's typing
      box.setText(shown);
      EXPECT_TRUE(box.TextFits()) << qPrintable(shown);
      EXPECT_TRUE(Painted(box) == cut) << qPrintable(shown);
      box.setText(whole);
    }
    // The hint, and the whole value on a line of its own.
    const QString tip = box.ToolTipText();
    EXPECT_TRUE(tip.startsWith(box.toolTip())) << qPrintable(tip);
    EXPECT_TRUE(tip.endsWith(QStringLiteral("<p>") + whole + QStringLiteral("</p>")))
        << qPrintable(tip);
    EXPECT_FALSE(box.toolTip().contains(whole));
  }
  // The next run starts from the whole values.
  EXPECT_EQ(Form().Text(Control::Text33), QString::fromUtf8(cases[0].whole));
}

TEST_F(FittingBoxesTest, WithTheFocusTheWholeTextShowsAndIsCopied) {
  FittingLineEdit& box = Box(Control::Text33);
  const QString whole = QStringLiteral("-2,48630700496399E+21");
  Form().SetText(Control::Text33, whole);
  Form().Flush();
  const QImage cut = Painted(box);
  QApplication::setActiveWindow(&Window());
  box.setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }));
  EXPECT_FALSE(Painted(box) == cut);
  box.selectAll();
  box.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), whole);
  // Leaving the box without typing leaves its text as it was, shown short again.
  Window().TextBox(Control::Text1)->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !box.hasFocus(); }));
  EXPECT_EQ(box.text(), whole);
  EXPECT_EQ(Form().Text(Control::Text33), whole);
  EXPECT_TRUE(Painted(box) == cut);
}

TEST_F(FittingBoxesTest, ATextThatFitsShowsAsItIsWithTheHintAlone) {
  FittingLineEdit& box = Box(Control::Text32);
  Form().SetText(Control::Text32, QStringLiteral("2000"));
  Form().Flush();
  EXPECT_TRUE(box.TextFits());
  EXPECT_EQ(box.ShownText(), QStringLiteral("2000"));
  EXPECT_EQ(box.ToolTipText(), box.toolTip());
  // The tooltip the user gets when the text does not fit.
  Form().SetText(Control::Text32, QStringLiteral("123456789012345678901234567890"));
  Form().Flush();
  QHelpEvent help(QEvent::ToolTip, box.rect().center(), box.mapToGlobal(box.rect().center()));
  QApplication::sendEvent(&box, &help);
  EXPECT_EQ(QToolTip::text(), box.ToolTipText());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("123456789012345678901234567890")));
  QToolTip::hideText();
}

}  // namespace
