#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QPointer>

#include "common/controls.h"
#include "common/live_model_state.h"
#include "study/live_runner.h"
#include "ui/live_model/live_model_window.h"

class Form;
class QWidget;

// The window "Живая модель" and the runs behind it: it opens with the main window's problem and
// values, and every change of its controls runs the methods on the runner's workers, the newest
// change cancelling the older. It changes the main window only by "Перенести в главное окно",
// one step that "Вернуть главное окно" takes back.
class LiveModelController {
 public:
  // mainWindow: where a message about the main window shows.
  LiveModelController(Form& form, QWidget& mainWindow);
  ~LiveModelController();
  LiveModelController(const LiveModelController&) = delete;
  LiveModelController& operator=(const LiveModelController&) = delete;

  // Shows the window; made anew with the main window's values if it was closed.
  void Open();
  // Shows the window with the state given (a task's), made anew or not.
  void OpenWith(const LiveModelState& state);
  // The window's state while it is open.
  std::optional<LiveModelState> State() const;

  // What F1 and "?" do, and what follows every change of the window's state.
  std::function<void()> showHelp;
  std::function<void()> edited;

  LiveModelWindow* Window() const { return window_; }
  LiveRunner& Runner() { return runner_; }

 private:
  // Makes the window where there is none, over the main window's boxes as they are now; false
  // while a run of the main window changes them.
  bool Make();
  void Run(const LiveModelState& state);
  void Transfer(const LiveModelState& state);
  void UndoTransfer();

  Form& form_;
  QWidget& mainWindow_;
  LiveRunner runner_;
  QPointer<LiveModelWindow> window_;
  // What the main window held before the last transfer: the boxes' texts, the equation and "+C=".
  struct Before {
    std::map<Control, QString> texts;
    Control equation;
    bool spring;
  };
  std::optional<Before> before_;
};
