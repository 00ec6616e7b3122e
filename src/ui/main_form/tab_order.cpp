#include "tab_order.h"

#include <QRadioButton>

namespace {

const Control kReadingOrder[] = {
    // Physical inputs.
    Control::Text1, Control::Text11, Control::Text2, Control::Text3, Control::Text4, Control::Text7,
    Control::Text5, Control::Text8, Control::Text6,
    // Scales and minima of the plot, the drag coefficient.
    Control::Text51, Control::Text30, Control::Text29, Control::Text26, Control::Text9,
    Control::Text20, Control::Text21, Control::Text43, Control::Check2, Control::Text31,
    // Energy column.
    Control::Text24, Control::Text25, Control::Text27, Control::Text28, Control::Text14,
    Control::Text17, Control::Text15, Control::Text23, Control::Text10,
    // Force and impulse column.
    Control::Text18, Control::Text38, Control::Text16, Control::Text13, Control::Text12,
    Control::Text19, Control::Text34, Control::Text22, Control::Text32, Control::Text39,
    Control::Text33,
    // Option frames and the button of one increment.
    Control::Option1, Control::Option2, Control::Option11, Control::Option12, Control::Option16,
    Control::Option17, Control::Option3, Control::Option4, Control::Option8, Control::Option9,
    Control::Command1,
    // Sweep row.
    Control::Option7, Control::Option13, Control::Option19, Control::Check1, Control::Command9,
    Control::Text41, Control::Text42, Control::Text35,
    // The canvas below the sweep row, left of the second part.
    Control::Picture2,
    // Second part and the buttons under it.
    Control::Option21, Control::Option22, Control::Check3, Control::Text36, Control::Command10,
    Control::Command18, Control::Command3, Control::Option23, Control::Option24, Control::Command2,
    Control::Command5, Control::Command6, Control::Command4};

}  // namespace

std::span<const Control> Form1ReadingOrder() { return kReadingOrder; }

void KeepTabStopAtSelection(QWidget* frame) {
  const QList<QRadioButton*> buttons =
      frame->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
  const auto place = [buttons] {
    for (QRadioButton* button : buttons) {
      button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  for (QRadioButton* button : buttons) {
    QObject::connect(button, &QAbstractButton::toggled, frame, place);
  }
  place();
}
