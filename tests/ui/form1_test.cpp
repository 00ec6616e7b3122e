/*
 * Checks a newly built Form1: the texts and selections it starts with, and whether its controls
 * have room for their captions and keep clear of each other. Every test builds its own windows, so
 * a click in one cannot reach another. Expected values come from literal tables here and from
 * shared ones such as Form1Controls() and kFractionDefaults. The layout tests walk the widget tree
 * with findChildren instead of a list, so a control added to the form is measured without a change
 * here. Only the caption test shows its window.
 */
#include "ui/main_form/form1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "group_box_title.h"
#include "scoped_locale.h"
#include "ui/main_form/wrapping_radio_button.h"
#include "window_defaults.h"

namespace {

TEST(Form1, StartsWithItsCaptionDefaultsAndPlaceholders) {
  Form1 window;
  EXPECT_EQ(window.windowTitle(), "Velmor1");
  EXPECT_EQ(window.size(), QSize(707, 558));

  struct Text {
    Control box;
    const char* text;
  };
  // Nothing in this test sets a locale, so "0,5", "0,2" and "0,1" count on a decimal comma being
  // in force when the window is built.
  const Text texts[] = {
      {Control::Text1, "1000"}, {Control::Text11, "100"},  {Control::Text2, "200"},
      {Control::Text3, "310"},  {Control::Text4, "320"},   {Control::Text7, "1"},
      {Control::Text6, "0,5"},  {Control::Text51, "10"},   {Control::Text30, "100"},
      {Control::Text29, "10"},  {Control::Text26, "100"},  {Control::Text9, "1000"},
      {Control::Text20, "0"},   {Control::Text21, "0"},    {Control::Text43, "0"},
      {Control::Text31, "0,2"}, {Control::Text41, "0"},    {Control::Text42, "2000"},
      {Control::Text35, "0,1"}, {Control::Text36, "1000"}, {Control::Text5, ""},
      {Control::Text8, ""},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(window.TextBox(t.box)->text(), QString::fromUtf8(t.text))
        << ControlName(t.box).toStdString();
  }
  // These boxes start out holding their own control name, so the expected text is computed from
  // the identifier.
  for (Control box :
       {Control::Text24, Control::Text25, Control::Text27, Control::Text28, Control::Text14,
        Control::Text17, Control::Text15, Control::Text23, Control::Text10, Control::Text18,
        Control::Text38, Control::Text16, Control::Text12, Control::Text13, Control::Text19,
        Control::Text34, Control::Text22, Control::Text32, Control::Text39, Control::Text33}) {
    EXPECT_EQ(window.TextBox(box)->text(), ControlName(box));
  }

  struct Caption {
    Control label;
    const char* caption;
  };
  const Caption captions[] = {
      {Control::Label17, "Er1=(m1-mg)*V1^2/2"},
      {Control::Label18, "Er2=(m1-mg)*V2^2/2"},
      {Control::Label2, "Eg1=mg*V1^2/2"},
      {Control::Label8, "F=(m1-mg/2)*dV/t"},
      {Control::Label13, "Ir2=(m1-mg)*V2"},
      {Control::Label43, "Ig1=mg*V1"},
      {Control::Label25, "кпд%=dEr/(P*t+Eg1)"},
      {Control::Label28, "если развертка по T и задаем приращения t, то Tn=0, а V1=Vn"},
      {Control::Label71, "(V-Vn)/MV, см"},
  };
  for (const Caption& c : captions) {
    EXPECT_EQ(window.Label(c.label)->text(), QString::fromUtf8(c.caption));
  }
  // The comparison is exact: the doubled spaces here and in the next caption, and the trailing
  // space in the title of Frame2, are part of the expected text.
  EXPECT_EQ(window.Button(Control::Command5)->text(), "Очистить  рисунок");
  EXPECT_EQ(window.Option(Control::Option22)->text(), "a=mg1*Vgo*  cos(w*T)/m1");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame2")->title(), "задать ");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame9")->title(), "");
}

TEST(Form1, StartsWithOneButtonOfEachFrameSelectedAndNoCheckTicked) {
  Form1 window;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind == ControlKind::OptionButton) {
      // Checks both directions: a listed button must be on, and an option button missing from
      // kSelectedAtStart must be off.
      const bool on = std::find(std::begin(kSelectedAtStart), std::end(kSelectedAtStart),
                                *row.id) != std::end(kSelectedAtStart);
      EXPECT_EQ(window.Option(*row.id)->isChecked(), on) << row.name.toStdString();
      // Qt makes radio buttons exclusive among siblings of one parent, so a button parented to the
      // wrong widget would join the wrong group.
      EXPECT_EQ(window.Option(*row.id)->parentWidget(), window.Widget(*row.frame));
    }
    if (row.kind == ControlKind::CheckBox) {
      EXPECT_FALSE(window.Check(*row.id)->isChecked());
    }
  }
  // Radio buttons of one frame exclude each other; those of other frames are independent.
  window.Option(Control::Option9)->click();
  EXPECT_FALSE(window.Option(Control::Option3)->isChecked());
  EXPECT_TRUE(window.Option(Control::Option1)->isChecked());
}

TEST(Form1, TickLabelsStandBesideTheGrid) {
  Form1 window;
  QStringList left, bottom;
  // geometry() is relative to the parent, so the comparisons below are meaningful for labels that
  // share the canvas's parent.
  const QRect canvas = window.Widget(Control::Picture2)->geometry();
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    const QRect g = label->geometry();
    if (g.right() < canvas.left() && g.top() > canvas.top()) {
      // Nothing sorts the labels, so the joined string also pins the order in which findChildren
      // returns them.
      left << label->text();
    }
    // Label71 carries the caption "(V-Vn)/MV, см" and not a tick number, so it is left out by
    // name.
    if (g.top() > canvas.bottom() && label->objectName() != "Label71") {
      bottom << label->text();
    }
  }
  EXPECT_EQ(left.join(' '), "10 9 8 7 6 5 4 3 2 1");
  EXPECT_EQ(bottom.join(' '), "0 2 4 6 8 10 12 14 16 18 20");
}

// Every caption is readable whole: its text fits the control it stands in.
TEST(Form1, EveryCaptionFitsItsControl) {
  Form1 window;
  window.show();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const QFontMetrics fm(widget->font());
    const std::string name = widget->objectName().toStdString();
    // This cast has to come before the QAbstractButton one, which measures a caption as a single
    // line and would judge a wrapping button by its unwrapped width.
    if (auto* option = qobject_cast<WrappingRadioButton*>(widget)) {
      const QRect room = option->CaptionRect();
      // The height of 1000 leaves the wrapped text free to grow, so the result is the height it
      // really needs. The width is checked as well because a word too long to break can stick out
      // of the rectangle.
      const QRect needed = fm.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 1000)),
                                           WrappingRadioButton::kCaptionFlags, option->text());
      EXPECT_LE(needed.width(), room.width()) << name;
      EXPECT_LE(needed.height(), room.height()) << name;
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      if (qobject_cast<QPushButton*>(widget)) {
        // The 8 spare pixels leave room for the button's border: a caption 60 pixels wide needs a
        // button of at least 68.
        EXPECT_LE(fm.horizontalAdvance(button->text()) + 8, button->width()) << name;
        EXPECT_LE(fm.height() + 4, button->height()) << name;
      } else {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // The style says where the text goes once the indicator has taken its share, so the width
        // is compared with that rectangle and not with the whole button.
        const QRect room = button->style()->subElementRect(qobject_cast<QRadioButton*>(button)
                                                               ? QStyle::SE_RadioButtonContents
                                                               : QStyle::SE_CheckBoxContents,
                                                           &option, button);
        EXPECT_LE(fm.horizontalAdvance(button->text()), room.width()) << name;
        EXPECT_LE(fm.height(), button->height()) << name;
      }
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->wordWrap()) {
        // A wrapped label is bound by its height: the text is broken at the label's width, and the
        // lines that result must fit.
        const QRect needed =
            fm.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.height(), label->height()) << name;
      } else {
        EXPECT_LE(fm.horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_LE(fm.height(), label->height()) << name;
      }
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      // right() is the last pixel inside the rectangle, so in a frame 100 wide the title may reach
      // 99.
      const QRect title = GroupBoxTitleRect(*frame);
      EXPECT_LE(title.right(), frame->width() - 1) << name;
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_LE(fm.horizontalAdvance(box->text()) + 6, box->width()) << name;
      EXPECT_LE(fm.height() + 4, box->height()) << name;
    }
  }
}

TEST(Form1, NoTwoControlsOverlap) {
  Form1 window;
  std::vector<QWidget*> placed;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    // Parts of a control (unnamed, or named by Qt) are not controls.
    if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
    for (QWidget* other : placed) {
      // Positions under different parents have different origins and cannot be compared; a frame
      // and the controls inside it would also seem to collide.
      if (other->parentWidget() != widget->parentWidget()) continue;
      // Controls may touch: one covering x 0 to 9 and a neighbour starting at 10 do not intersect.
      EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
          << widget->objectName().toStdString() << " and " << other->objectName().toStdString();
    }
    placed.push_back(widget);
  }
}

TEST(Form1, FractionDefaultsFollowTheDecimalSeparator) {
  for (const FractionDefault& d : kFractionDefaults) {
    {
      // The locale is declared before the window, so it is in force while the constructor fills
      // the boxes and outlives the window. The braces end both before the other separator is
      // tried.
      ScopedLocale locale(ScopedLocale::Point());
      Form1 window;
      EXPECT_EQ(window.TextBox(d.box)->text(), d.point) << ControlName(d.box).toStdString();
    }
    {
      ScopedLocale locale(ScopedLocale::Comma());
      Form1 window;
      EXPECT_EQ(window.TextBox(d.box)->text(), d.comma) << ControlName(d.box).toStdString();
    }
  }
}

}  // namespace
