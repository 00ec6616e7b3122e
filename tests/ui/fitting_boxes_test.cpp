// A box whose text does not fit shows it shortened while the user is not editing it; the text
// itself, what is copied and what the next step reads stay whole, and the whole text shows when
// the box has the focus and in its tooltip.
#include <QCheckBox>
#include <QClipboard>
#include <QHelpEvent>
#include <QRadioButton>
#include <QToolTip>

#include "ui/main_form/fitting_line_edit.h"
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

// A box holds up to 32 767 characters. What it paints of a text far longer than it shows is
// what it paints of the text's beginning, and the form it shows follows its width and font.
TEST_F(FittingBoxesTest, ALongTextPaintsAsItsBeginningAndItsFormFollowsTheBox) {
  FittingLineEdit& box = Box(Control::Text33);
  const auto show = [&](const QString& text) {
    Form().SetText(Control::Text33, text);
    Form().Flush();
  };
  // No form of this number fits (its exponent stays whole): it is painted from its beginning.
  show(QString(40, '7') + "E+5");
  const QImage beginning = Painted(box);
  show(QString(32760, '7') + "E+5");
  EXPECT_TRUE(Painted(box) == beginning);

  show(QStringLiteral("Выполнить расчет ").repeated(2000).left(32767));
  const QString narrow = box.ShownText();
  const QImage painted = Painted(box);
  EXPECT_TRUE(narrow.endsWith(QStringLiteral("…"))) << qPrintable(narrow);
  const QSize size = box.size();
  box.resize(3 * size.width(), size.height());
  EXPECT_GT(box.ShownText().size(), narrow.size());
  box.resize(size);
  EXPECT_EQ(box.ShownText(), narrow);
  EXPECT_TRUE(Painted(box) == painted);
  QFont larger = box.font();
  if (larger.pointSizeF() > 0) {
    larger.setPointSizeF(2 * larger.pointSizeF());
  } else {
    larger.setPixelSize(2 * larger.pixelSize());
  }
  box.setFont(larger);
  EXPECT_LT(box.ShownText().size(), narrow.size());
}

}  // namespace
