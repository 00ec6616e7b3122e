/*
 * Paints a radio button in two parts: the style draws the indicator, and the caption is drawn as
 * word-wrapped text in the width left beside it. The text and the focus frame both take their
 * place from CaptionRect, so they stay together.
 */
#include "wrapping_radio_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

QRect WrappingRadioButton::CaptionRect() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
  // QRect::right() is the last pixel inside, hence the + 1: an indicator over 0..12 with spacing 6
  // starts the caption at 19, leaving 81 of a width of 100.
  return QRect(indicator.right() + 1 + spacing, 0, width() - indicator.right() - 1 - spacing,
               height());
}

void WrappingRadioButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  option.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
  style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(CaptionRect(), kCaptionFlags, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = painter.boundingRect(CaptionRect(), kCaptionFlags, text());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

bool WrappingRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
