/*
 * Checks how the two windows serve a user who reads hints, listens to a screen reader or moves by
 * Tab. Form1Controls is the table the main window is held to: tests walk its rows and look up the
 * live widget by object name. The fixture tests drive a shown window through Window(), and TabTest
 * also makes it active, because focus can be read only there. TabChainFrom records a Tab walk,
 * which is compared with kPlannedChain or with a copy edited for other option choices.
 */
#include <set>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "ui/main_form/control_hints.h"
#include "ui/main_form/form1.h"
#include "ui/main_form/form2.h"
#include "window_fixture.h"

namespace {

// The controls a user points at or moves to: the window's own named children, not the parts Qt
// builds inside them (viewports, scroll bars).
QList<QWidget*> NamedControls(QWidget& window) {
  QList<QWidget*> controls;
  // findChildren searches the whole tree, so controls nested inside frames are found too.
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) controls << widget;
  }
  return controls;
}

QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  // A widget without an accessible interface gives an empty name, so the caller's check fails
  // instead of dereferencing null.
  return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST(Hints, EveryControlOfBothWindowsHasOne) {
  Form1 main;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind == ControlKind::Label) continue;  // captions and units explain themselves
    QWidget* control = main.findChild<QWidget*>(row.name);
    // Fatal, unlike the checks below it, because they dereference the control.
    ASSERT_NE(control, nullptr) << row.name.toStdString();
    EXPECT_FALSE(control->toolTip().trimmed().isEmpty()) << row.name.toStdString();
    // A screen reader says the hint as the control's description, without the tooltip's markup.
    const QString description =
        QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty()) << row.name.toStdString();
    EXPECT_FALSE(description.contains('<')) << row.name.toStdString();
  }
  Form2 about;
  const QList<QWidget*> controls = NamedControls(about);
  // An empty list would let the loop below pass with nothing checked.
  EXPECT_FALSE(controls.isEmpty());
  for (QWidget* control : controls) {
    EXPECT_FALSE(control->toolTip().trimmed().isEmpty()) << control->objectName().toStdString();
  }
}

TEST(Hints, NameOnlyControlsThatExist) {
  std::set<QString> names;
  std::set<QString> labels;
  // Both sets are filled before anything is checked, so a row may name a label that stands later
  // in the table.
  for (const ControlDefinition& row : Form1Controls()) {
    names.insert(row.name);
    if (row.kind == ControlKind::Label) labels.insert(row.name);
  }
  for (const ControlHint& hint : Form1Hints()) {
    EXPECT_TRUE(names.count(QString::fromUtf8(hint.name))) << hint.name;
  }
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.label.isEmpty()) {
      // The name has to belong to a row of kind Label; naming some other existing control is not
      // enough.
      EXPECT_TRUE(labels.count(row.label)) << row.name.toStdString();
    }
  }
  // For this window the hints are looked up among the live widgets, where findChild returns null
  // for an unknown name.
  Form2 about;
  for (const ControlHint& hint : Form2Hints()) {
    EXPECT_NE(about.findChild<QWidget*>(QString::fromUtf8(hint.name)), nullptr) << hint.name;
  }
}

TEST(Access, LabelsThatNameBoxesKeepTheirCaptions) {
  Form1 window;
  int buddies = 0;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind != ControlKind::Label) continue;
    const QLabel* label = window.findChild<QLabel*>(row.name);
    EXPECT_EQ(label->text(), row.text) << row.name.toStdString();
    if (label->buddy()) {
      ++buddies;
      // QLabel with a buddy takes '&' as a shortcut mark and does not draw it. The comparison
      // above cannot notice, since text() returns the string as it was set.
      EXPECT_FALSE(row.text.contains('&')) << row.name.toStdString();
    }
  }
  // With no buddies at all, the '&' check would never have run.
  EXPECT_GT(buddies, 0);
}

using AccessTest = WindowTest;

TEST_F(AccessTest, EveryFocusableControlHasAName) {
  for (QWidget* control : NamedControls(Window())) {
    if (control->focusPolicy() == Qt::NoFocus) continue;
    EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty())
        << control->objectName().toStdString();
  }
  // The canvas is checked by itself, whatever its focus policy, and needs a description as well as
  // a name.
  QWidget* canvas = Window().Widget(Control::Picture2);
  EXPECT_FALSE(AccessibleName(canvas).isEmpty());
  EXPECT_FALSE(
      QAccessible::queryAccessibleInterface(canvas)->text(QAccessible::Description).isEmpty());

  Form2 about;
  for (QWidget* control : NamedControls(about)) {
    if (control->focusPolicy() == Qt::NoFocus) continue;
    EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty())
        << control->objectName().toStdString();
  }
}

TEST_F(AccessTest, ABoxIsNamedByItsLabelAndUnit) {
  struct Case {
    Control box;
    const char* name;
  };
  // Where a unit belongs to the box it follows the caption after a comma, as in "m1, кг";
  // otherwise the caption stands alone, as in "Ssum".
  const Case cases[] = {
      {Control::Text1, "m1, кг"},
      {Control::Text11, "P, кВт"},
      {Control::Text6, "w, рад/с"},
      {Control::Text5, "mg1, кг/с"},
      {Control::Text51, "MT, с/см"},
      {Control::Text43, "F(min)="},
      {Control::Text31, "k, Н·с/м"},
      {Control::Text36, "C, Н/м"},
      {Control::Text42, "до Vk, Tk"},
      {Control::Text24, "Er1=(m1-mg)*V1^2/2"},
      {Control::Text10, "кпд%=dEr/(P*t+Eg1)"},
      {Control::Text33, "Ssum"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AccessibleName(Window().Widget(c.box)), QString::fromUtf8(c.name))
        << ControlName(c.box).toStdString();
  }
  // A formula label goes on naming its box when the options change its caption.
  Window().Option(Control::Option2)->click();
  Window().Option(Control::Option12)->click();
  // The loop above has already read this name as "Er1=(m1-mg)*V1^2/2", so a name kept from the
  // first query would fail here.
  EXPECT_EQ(AccessibleName(Window().Widget(Control::Text24)), "Er1=m1*V1^2/2");
  EXPECT_EQ(AccessibleName(Window().Widget(Control::Text10)), "нет формулы");
}

class TabTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Window().activateWindow();
    // Activation is asynchronous, and until it is done focusWidget() may be null. A fatal failure
    // here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  // The names Tab visits from the box, until it comes back to it.
  QStringList TabChainFrom(Control start) {
    QWidget* first = Window().Widget(start);
    first->setFocus(Qt::TabFocusReason);
    QStringList chain;
    // The limit ends a walk caught in a ring that misses the start, such as Text1, A, B, A, B; the
    // planned chain has 40 names.
    for (QWidget* focus = first; chain.size() < 200;) {
      // Recorded before the key is pressed, so the start comes first and the return to it is not
      // added again.
      chain << focus->objectName();
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget();
      if (focus == nullptr || focus == first) break;
    }
    return chain;
  }
};

// Reading order: the physical inputs, the scales, the option frames (one stop per frame, at its
// selected button), the sweep row, the canvas, the second part; the result boxes are passed by.
const QStringList kPlannedChain = {
    "Text1",    "Text11",   "Text2",    "Text3",    "Text4",     "Text7",     "Text6",
    "Text51",   "Text30",   "Text29",   "Text26",   "Text9",     "Text20",    "Text21",
    "Text43",   "Check2",   "Text31",   "Option1",  "Option11",  "Option16",  "Option3",
    "Command1", "Option19", "Check1",   "Command9", "Text41",    "Text42",    "Text35",
    "Picture2", "Option21", "Check3",   "Text36",   "Command10", "Command18", "Command3",
    "Option24", "Command2", "Command5", "Command6", "Command4"};

TEST_F(TabTest, VisitsTheWindowInReadingOrderAndComesBack) {
  const QStringList chain = TabChainFrom(Control::Text1);
  EXPECT_EQ(chain, kPlannedChain);
  // The walk also ends when the focus is lost, and the list alone does not tell that from a full
  // round.
  EXPECT_EQ(QApplication::focusWidget(), Window().Widget(Control::Text1));

  // Every input box once; no result box.
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind != ControlKind::TextBox) continue;
    // Counting, rather than asking whether the name is present, also catches a box visited twice.
    EXPECT_EQ(chain.count(row.name), row.output ? 0 : 1) << row.name.toStdString();
  }
}

TEST_F(TabTest, StopsAtTheButtonSelectedInEachFrame) {
  struct Case {
    Control select;
    Control replaces;  // the button selected before, whose stop it takes
  };
  const Case cases[] = {
      {Control::Option2, Control::Option1},
      {Control::Option9, Control::Option3},
      {Control::Option23, Control::Option24},
  };
  for (const Case& c : cases) Window().Option(c.select)->click();
  Form().Select(Control::Option17);  // as the sweep command does from code

  QStringList expected = kPlannedChain;
  // Each name is swapped in place: Option1 at index 17 becomes Option2, and the stops around it
  // keep their positions.
  for (const Case& c : cases)
    expected.replace(expected.indexOf(ControlName(c.replaces)), ControlName(c.select));
  expected.replace(expected.indexOf("Option16"), "Option17");
  EXPECT_EQ(TabChainFrom(Control::Text1), expected);
}

TEST_F(TabTest, ArrowKeysChooseWithinAFrame) {
  QWidget* impulse = Window().Widget(Control::Option3);
  impulse->setFocus(Qt::TabFocusReason);
  // Arrow keys move both the focus and the check mark within a group of radio buttons, hence the
  // two checks that follow.
  QTest::keyClick(impulse, Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), Window().Widget(Control::Option4));
  EXPECT_TRUE(Window().Option(Control::Option4)->isChecked());
  // Tab now stops at the new choice, once.
  const QStringList chain = TabChainFrom(Control::Text1);
  EXPECT_EQ(chain.count("Option4"), 1);
  EXPECT_EQ(chain.count("Option3"), 0);
}

TEST_F(TabTest, ResultBoxesStaySelectableWithTheMouse) {
  QLineEdit* result = Window().TextBox(Control::Text24);
  // A double click gives the box the focus and selects the word under the pointer, although Tab
  // passes the box by.
  QTest::mouseDClick(result, Qt::LeftButton, {}, result->rect().center());
  EXPECT_EQ(QApplication::focusWidget(), result);
  EXPECT_TRUE(result->hasSelectedText());
  EXPECT_FALSE(result->isReadOnly());
}

}  // namespace
