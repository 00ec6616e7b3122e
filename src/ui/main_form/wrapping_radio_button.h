#pragma once

#include <QRadioButton>

// A radio button whose caption wraps at blanks onto as many lines as its width needs. The
// caption itself (text()) stays exactly as given.
class WrappingRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

  // Where the caption is drawn, in the button's coordinates.
  QRect CaptionRect() const;
  // The flags the caption is drawn with.
  static constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};
