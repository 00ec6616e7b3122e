#pragma once

#include <QPointer>

#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/qt_form.h"

// The program's windows and their wiring: the main window, the Form the handlers work on, and the
// About window while it is open.
class MainWindow {
 public:
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Form1& Window() { return window_; }
  QtForm& Binding() { return form_; }
  // The About window, or null while none is open.
  Form2* About() const { return about_; }

  void Show() { window_.show(); }

 private:
  void OpenAbout();
  void Exit();

  Form1 window_;
  QtForm form_;
  QPointer<Form2> about_;
};
