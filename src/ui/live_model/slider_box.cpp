/*
 * Keeps one number in step between a slider and a text box. A move of the slider and a finished
 * edit of the box each store the new value, show it in the other part and emit Changed; a text
 * that cannot be taken is put back and emits Refused. SetValue shows a value in both without
 * emitting either signal, so a caller can load a state without setting off a reply. value_ is the
 * number that counts: the box shows it formatted, the slider only as one of its whole-number
 * positions.
 */
#include "slider_box.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include "common/numbers.h"
#include "slider_scale.h"

namespace {

// What each value is, for the tooltip and a screen reader.
QString Meaning(LiveValue value) {
  // With no default here, a compiler's switch warning can point at a value added to LiveValue
  // without its words.
  switch (value) {
    case LiveValue::h:
      return QCoreApplication::translate("LiveModel", "шаг по времени");
    case LiveValue::Tk:
      return QCoreApplication::translate("LiveModel", "время конца расчета");
    case LiveValue::C:
      return QCoreApplication::translate("LiveModel", "жесткость пружины");
    case LiveValue::m1:
      return QCoreApplication::translate("LiveModel", "масса");
    case LiveValue::w:
      return QCoreApplication::translate("LiveModel", "круговая частота силы");
    case LiveValue::Vn:
      return QCoreApplication::translate("LiveModel", "скорость при T = 0");
    case LiveValue::Vgo:
      return QCoreApplication::translate("LiveModel", "скорость истечения на стенде");
    case LiveValue::P:
      return QCoreApplication::translate("LiveModel", "мощность двигателя");
  }
  return QString();
}

}  // namespace

SliderBox::SliderBox(const LiveValueRange& range, QWidget* parent)
    : QWidget(parent),
      range_(range),
      label_(new QLabel(this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      box_(new QLineEdit(this)) {
  const QString symbol = QString::fromLatin1(range.symbol);
  const QString unit = QCoreApplication::translate("Form1", range.unit);
  const QString meaning = Meaning(range.value);
  setObjectName(QStringLiteral("Live_") + symbol);
  label_->setText(QStringLiteral("%1, %2").arg(symbol, unit));
  label_->setToolTip(meaning);
  label_->setBuddy(box_);
  slider_->setObjectName(QStringLiteral("LiveSlider_") + symbol);
  slider_->setRange(0, kSliderPositions);
  slider_->setSingleStep(1);
  slider_->setPageStep(kSliderPage);
  slider_->setAccessibleName(QStringLiteral("%1, %2").arg(symbol, meaning));
  // The last placeholder stays empty for a range that is not logarithmic.
  const QString ends = QCoreApplication::translate("LiveModel", "ползунок от %1 до %2 %3%4")
                           .arg(FormatNumber(range.lowest), FormatNumber(range.highest), unit,
                                range.logarithmic ? QCoreApplication::translate(
                                                        "LiveModel",
                                                        ", логарифмическая шкала: шаг ползунка "
                                                        "умножает значение")
                                                  : QString());
  slider_->setAccessibleDescription(ends);
  slider_->setToolTip(meaning + QStringLiteral(": ") + ends);
  box_->setObjectName(QStringLiteral("LiveBox_") + symbol);
  box_->setAccessibleName(QStringLiteral("%1, %2, %3").arg(symbol, meaning, unit));
  box_->setAccessibleDescription(
      QCoreApplication::translate("LiveModel",
                                  "число; Enter или переход к другому полю "
                                  "пересчитывает модель"));
  box_->setToolTip(meaning);
  box_->setMaximumWidth(box_->fontMetrics().horizontalAdvance(QStringLiteral("0,00000000")));

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_, 0, 0);
  layout->addWidget(box_, 0, 1, Qt::AlignRight);
  layout->addWidget(slider_, 1, 0, 1, 2);

  connect(slider_, &QSlider::valueChanged, this, [this](int position) {
    // SetValue is moving the slider. Going on would replace the exact value by the one its
    // whole-number position stands for, and emit Changed.
    if (showing_) return;
    value_ = ValueAtPosition(range_, position);
    box_->setText(FormatNumber(value_));
    emit Changed(value_);
  });
  connect(box_, &QLineEdit::editingFinished, this, [this] { TakeBox(); });
}

void SliderBox::SetValue(double value) {
  value_ = value;
  box_->setText(FormatNumber(value));
  showing_ = true;
  slider_->setValue(PositionOfValue(range_, value));
  showing_ = false;
}

bool SliderBox::Allowed(double value) const { return LiveValueAllowed(range_.value, value); }

void SliderBox::TakeBox() {
  const std::optional<double> typed = TryReadNumber(box_->text());
  // Only LiveValueAllowed limits a typed number; the slider's lowest and highest are not compared
  // with it here.
  if (!typed || !Allowed(*typed)) {
    // Read before the box is put back, since the message quotes what was typed.
    const QString text = box_->text();
    box_->setText(FormatNumber(value_));
    // Trying -1 tells whether this value may be negative; where it may not, the message adds that
    // the number must be above zero.
    emit Refused(QCoreApplication::translate("LiveModel", "%1: «%2» — не подходит, нужно число%3")
                     .arg(QString::fromLatin1(range_.symbol), text,
                          Allowed(-1) ? QString()
                                      : QCoreApplication::translate("LiveModel", " больше нуля")));
    return;
  }
  // editingFinished comes on Enter and again when the focus leaves the box, so an unchanged number
  // must not emit Changed a second time.
  if (*typed == value_) return;
  SetValue(*typed);
  emit Changed(value_);
}
