#pragma once

#include <QGroupBox>
#include <QRect>
#include <QStyle>
#include <QStyleOptionGroupBox>

// Where the style puts a frame's title, in the frame's coordinates: the caption must end inside.
inline QRect GroupBoxTitleRect(const QGroupBox& frame) {
  QStyleOptionGroupBox option;
  option.initFrom(&frame);
  option.text = frame.title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       &frame);
}
