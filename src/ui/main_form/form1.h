#pragma once

#include <array>
#include <functional>
#include <vector>

#include <QWidget>

#include "common/controls.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class PictureBox;
struct ControlDefinition;

// The main window, built from the control table. Every control's objectName is its name on the
// window. The controls keep their places on a page of the window's designed size. Where the
// screen holds the whole window, it has that fixed size and looks exactly as designed; where the
// screen is smaller, it opens as large as the screen allows, with scroll bars that reach every
// control, and may be resized up to the whole page. A file dropped anywhere on it is announced by
// FileDropped.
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

  // Puts the menu bar across the top of the window: the window grows by the bar's height and
  // the page of controls moves down by it, so that no control moves against another.
  void SetMenuBar(QMenuBar* bar);
  QMenuBar* MenuBar() const { return menuBar_; }
  // The page the controls stand on, and the scroll area that shows it.
  QWidget* Page() const { return page_; }
  QScrollArea* PageScroll() const { return scroll_; }
  // The window's size with the whole page in view: the page and the menu bar.
  QSize WholeSize() const;

  // Asked when the window is about to close; false keeps it open. Unset, it always closes.
  std::function<bool()> mayClose;

 signals:
  // The window was closed, through its frame or by code.
  void Closed();
  // A local file was dropped on the window (the first one, when there were several).
  void FileDropped(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  // The text boxes take drops of text themselves; a dropped file goes to the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Names for screen readers, and Tab in reading order.
  void SetUpKeyboardAndScreenReaders(const std::vector<ControlDefinition>& rows);

  // The whole window where the screen holds it, else as much as it holds, with scroll bars.
  void FitToScreen();
  void LayOut();

  std::array<QWidget*, kControlCount> widgets_{};
  QScrollArea* scroll_ = nullptr;
  QWidget* page_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  int barHeight_ = 0;
};
