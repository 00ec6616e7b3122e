#include "main_window.h"

#include <QPushButton>
#include <QRadioButton>

#include "increment/run_increment_calculation.h"
#include "motion/motion_clicks.h"
#include "shell_handlers.h"
#include "sweep/run_sweep.h"

MainWindow::MainWindow() : form_(window_) {
  const auto onClick = [this](Control button, void (*handler)(Form&)) {
    QObject::connect(window_.Button(button), &QPushButton::clicked, &window_,
                     [this, handler] { handler(form_); });
  };
  onClick(Control::Command1, RunIncrementCalculation);
  onClick(Control::Command9, RunSweep);
  onClick(Control::Command10, SolveAnalytically);
  onClick(Control::Command3, SolveNumerically);
  onClick(Control::Command18, SolveInIncrements);
  onClick(Control::Command2, RequestStop);
  onClick(Control::Command5, ClearPicture);
  QObject::connect(window_.Button(Control::Command6), &QPushButton::clicked, &window_,
                   [this] { OpenAbout(); });
  QObject::connect(window_.Button(Control::Command4), &QPushButton::clicked, &window_,
                   [this] { Exit(); });

  // The formula labels follow the rocket kind and solution kind however the selection changes.
  for (Control option :
       {Control::Option1, Control::Option2, Control::Option11, Control::Option12}) {
    QObject::connect(window_.Option(option), &QRadioButton::toggled, &window_, [this](bool on) {
      if (on) ShowFormulaLabels(form_);
    });
  }

  form_.countOpenWindows = [this] {
    return (window_.isVisible() ? 1 : 0) + (about_ && about_->isVisible() ? 1 : 0);
  };

  Load(form_);
}

MainWindow::~MainWindow() { delete about_; }

void MainWindow::OpenAbout() {
  if (!about_) {
    about_ = new Form2();
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void MainWindow::Exit() {
  window_.close();
  if (about_) about_->close();
}
