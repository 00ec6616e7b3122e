#pragma once

#include <QString>
#include <QWidget>

#include "common/live_model_state.h"

class QLabel;
class QLineEdit;
class QSlider;

// One value of the live model: its name, a slider over its range and a box with the value in
// the user's locale. Moving the slider writes the box; a number typed into the box (Enter or
// leaving it) moves the slider, also beyond its ends, where the slider stays at the end. A text
// that is no number the value can take is refused: the box shows the value again and Refused
// says why.
class SliderBox : public QWidget {
  Q_OBJECT

 public:
  SliderBox(const LiveValueRange& range, QWidget* parent = nullptr);

  double Value() const { return value_; }
  // Shows the value without telling of a change.
  void SetValue(double value);
  const LiveValueRange& Range() const { return range_; }

  QSlider* Slider() const { return slider_; }
  QLineEdit* Box() const { return box_; }
  QLabel* Label() const { return label_; }

 signals:
  void Changed(double value);
  void Refused(const QString& why);

 private:
  void TakeBox();
  bool Allowed(double value) const;

  LiveValueRange range_;
  QLabel* label_;
  QSlider* slider_;
  QLineEdit* box_;
  double value_ = 0;
  bool showing_ = false;  // the slider is being set from code
};
