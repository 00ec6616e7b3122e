#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "common/controls.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class PictureBox;
struct ControlDefinition;

// The main window, built from the control table. Every control's objectName is its name on the
// window. The window has a fixed size: the controls keep their places.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);

  QWidget* Widget(Control control) const { return widgets_[Index(control)]; }
  QLineEdit* TextBox(Control box) const;
  QLabel* Label(Control label) const;
  QRadioButton* Option(Control option) const;
  QCheckBox* Check(Control check) const;
  QPushButton* Button(Control button) const;
  PictureBox* Picture2() const;

 signals:
  // The window was closed, through its frame or by code.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Names for screen readers, and Tab in reading order.
  void SetUpKeyboardAndScreenReaders(const std::vector<ControlDefinition>& rows);

  std::array<QWidget*, kControlCount> widgets_{};
};
