/*
 * Keeps one live model window and the runner that computes for it, and moves values between that
 * window and the main window's Form. A change in the window goes through Run to the runner, whose
 * picture comes back by signal and is shown if the window is still there. A transfer first records
 * what the Form held, so that one undo can put it back. Making the window, transferring and
 * undoing are refused while the main window's run is in progress.
 */
#include "live_model_controller.h"

#include <QCoreApplication>

#include "common/form.h"
#include "study/form_snapshot.h"
#include "ui/dialogs/message_box.h"

namespace {

QString WaitForTheRun() {
  return QCoreApplication::translate("LiveModel", "Дождитесь конца расчета в главном окне.");
}

}  // namespace

LiveModelController::LiveModelController(Form& form, QWidget& mainWindow)
    : form_(form), mainWindow_(mainWindow) {
  // This class is no QObject, so the runner serves as the context of the connections. A picture
  // may arrive after the window was closed, hence the test of window_.
  QObject::connect(&runner_, &LiveRunner::Finished, &runner_,
                   [this](std::shared_ptr<const LivePicture> picture) {
                     if (window_) window_->ShowPicture(std::move(picture));
                   });
  QObject::connect(&runner_, &LiveRunner::BusyChanged, &runner_, [this](bool busy) {
    if (window_) window_->SetBusy(busy);
  });
}

// The window goes first, while the runner that its signals reach still exists.
LiveModelController::~LiveModelController() { delete window_; }

bool LiveModelController::Make() {
  if (window_) return true;
  // A run of the main window writes its boxes as it goes (the sweep writes m1 at every step).
  if (form_.RunInProgress()) {
    ShowMessageBox(&mainWindow_, WaitForTheRun(), MessageKind::Warning);
    return false;
  }
  runner_.SetBase(TakeSnapshot(form_));
  // A new window starts with no transfer to take back, even if the one before it made some.
  before_.reset();
  window_ = new LiveModelWindow();
  window_->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(window_, &LiveModelWindow::RunRequested, &runner_,
                   [this](const LiveModelState& state) { Run(state); });
  QObject::connect(window_, &LiveModelWindow::Edited, &runner_, [this] {
    if (edited) edited();
  });
  QObject::connect(window_, &LiveModelWindow::TransferRequested, &runner_,
                   [this](const LiveModelState& state) { Transfer(state); });
  QObject::connect(window_, &LiveModelWindow::UndoTransferRequested, &runner_,
                   [this] { UndoTransfer(); });
  QObject::connect(window_, &LiveModelWindow::HelpRequested, &runner_, [this] {
    if (showHelp) showHelp();
  });
  // Once the window is gone (not while it is being destroyed), the task no longer keeps its state.
  QObject::connect(window_, &QObject::destroyed, &runner_, [this] {
    QMetaObject::invokeMethod(
        &runner_,
        [this] {
          if (edited) edited();
        },
        Qt::QueuedConnection);
  });
  return true;
}

void LiveModelController::Open() {
  // Read before Make, which fills window_. A window already open keeps its own state and is only
  // brought to the front.
  const bool fresh = !window_;
  if (!Make()) return;
  if (fresh) {
    const LiveModelState state = LiveStateFromForm(form_);
    window_->SetState(state);
    Run(state);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void LiveModelController::OpenWith(const LiveModelState& state) {
  if (!Make()) return;
  window_->SetState(state);
  // Runs the state as the window reports it after taking it, so the curves belong to what its
  // controls hold.
  Run(window_->State());
  window_->show();
  window_->raise();
}

std::optional<LiveModelState> LiveModelController::State() const {
  if (!window_) return std::nullopt;
  return window_->State();
}

void LiveModelController::Run(const LiveModelState& state) { runner_.Request(state); }

void LiveModelController::Transfer(const LiveModelState& state) {
  if (form_.RunInProgress()) {
    ShowMessageBox(window_, WaitForTheRun(), MessageKind::Warning);
    return;
  }
  // Gathered whole before WriteLiveState changes the form. Only the boxes that this problem uses
  // are recorded.
  Before before;
  for (const LiveValueRange& range : LiveValuesOf(state.problem)) {
    before.texts[range.box] = form_.Text(range.box);
  }
  before.equation = form_.IsSelected(Control::Option21) ? Control::Option21 : Control::Option22;
  before.spring = form_.IsChecked(Control::Check3);
  WriteLiveState(state, form_);
  // A second transfer replaces the record of the first, so undo returns to the values just before
  // the latest one.
  before_ = std::move(before);
  window_->SetUndoAvailable(true);
  window_->Announce(QCoreApplication::translate(
      "LiveModel", "Значения перенесены в главное окно; «Вернуть главное окно» отменяет перенос."));
}

void LiveModelController::UndoTransfer() {
  if (!before_) return;
  if (form_.RunInProgress()) {
    ShowMessageBox(window_, WaitForTheRun(), MessageKind::Warning);
    return;
  }
  for (const auto& [box, text] : before_->texts) form_.SetText(box, text);
  form_.Select(before_->equation);
  form_.SetChecked(Control::Check3, before_->spring);
  // Cleared once used: a second undo finds nothing and returns at the top.
  before_.reset();
  if (window_) {
    window_->SetUndoAvailable(false);
    window_->Announce(
        QCoreApplication::translate("LiveModel", "В главном окне снова прежние значения."));
  }
}
