#include "qt_form.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/control_table.h"
#include "common/failures.h"
#include "common/messages.h"
#include "ui/canvas/picture_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/main_form/form1.h"
#include "ui/shared/frame_interval.h"

QtForm::QtForm(Form1& window) : window_(window), frameMilliseconds_(FrameMilliseconds()) {
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.id) continue;
    if (row.kind == ControlKind::OptionButton || row.kind == ControlKind::CheckBox) {
      const auto* button = static_cast<const QAbstractButton*>(window_.Widget(*row.id));
      checkables_.emplace_back(*row.id, button);
      // Connected before any handler of the window's: they read the states afresh.
      connect(button, &QAbstractButton::toggled, this, [this] { checkedStale_ = true; });
    }
    if (row.kind != ControlKind::TextBox) continue;
    const Control box = *row.id;
    QLineEdit* edit = window_.TextBox(box);
    texts_.SetText(box, edit->text());
    // Whatever changes the widget's text other than our own push (typing, pasting, undo) is the
    // user's, and wins over a pending push.
    connect(edit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
      if (pushing_) return;
      texts_.SetText(box, text);
      pending_[Index(box)] = false;
    });
  }
  flushTimer_.setSingleShot(true);
  flushTimer_.setTimerType(Qt::PreciseTimer);
  connect(&flushTimer_, &QTimer::timeout, this, &QtForm::Flush);
  window_.Picture2()->Canvas().changed = [this] { ScheduleFlush(); };
  connect(&window_, &Form1::Closed, this, [this] { windowClosed_ = true; });
  sinceFlush_.start();
  // A paced run's progress is the time it shows in Tsum.
  pace_.modelTime = [this]() -> std::optional<double> {
    try {
      return texts_.Number(Control::Text32);
    } catch (const Failure&) {
      return std::nullopt;
    }
  };
  pace_.interrupted = [this] { return windowClosed_ || values_.StopRequested == 1; };
}

const QString& QtForm::Text(Control box) const { return texts_.Text(box); }

void QtForm::SetText(Control box, const QString& text) {
  if (texts_.SetText(box, text)) MarkPending(box);
}

void QtForm::SetNumber(Control box, double value) {
  if (texts_.SetNumber(box, value)) MarkPending(box);
}

double QtForm::Number(Control box) const { return texts_.Number(box); }

void QtForm::MarkPending(Control box) {
  pending_[Index(box)] = true;
  ScheduleFlush();
}

void QtForm::SetCaption(Control label, const QString& caption) {
  window_.Label(label)->setText(caption);
}

void QtForm::ReadCheckedStates() const {
  for (const auto& [control, button] : checkables_) checked_[Index(control)] = button->isChecked();
  checkedStale_ = false;
}

bool QtForm::IsSelected(Control option) const {
  if (checkedStale_) ReadCheckedStates();
  return checked_[Index(option)];
}

void QtForm::Select(Control option) { window_.Option(option)->setChecked(true); }

bool QtForm::IsChecked(Control check) const {
  if (checkedStale_) ReadCheckedStates();
  return checked_[Index(check)];
}

void QtForm::SetChecked(Control check, bool checked) { window_.Check(check)->setChecked(checked); }

Canvas& QtForm::Picture2() { return window_.Picture2()->Canvas(); }

void QtForm::DisplayMessage(const QString& text) {
  // What arrived before the message is handled first: the modal box would drop the clicks meant
  // for the main window.
  HandleEvents();
  Flush();
  // A calculation that failed is an error; the other messages ask for other input.
  ShowMessageBox(&window_, text,
                 text == messages::SolutionError() ? MessageKind::Error : MessageKind::Warning);
}

int QtForm::ProcessWindowEvents() {
  ++yields_;
  if (!lastEvents_ || YieldTime() - *lastEvents_ >= kEventInterval) {
    ++eventPasses_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastEvents_ = FreshTime();
  }
  if (pace_.Active()) pace_.Wait();
  if (windowClosed_) throw WindowClosed{};
  return countOpenWindows ? countOpenWindows() : (window_.isVisible() ? 1 : 0);
}

void QtForm::HandleEvents() {
  if (windowClosed_) return;
  // A click handled here is the user's, not the run's own code.
  const HandlingEvents handling(*this);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  lastEvents_ = FreshTime();
}

void QtForm::RunInProgressChanged(bool inProgress) {
  if (inProgress) {
    pace_.RunBegins();
    SetRunButtonsEnabled(false);
    lastEvents_.reset();  // the first step is shown, and what came with the click handled, at once
    return;
  }
  pace_.RunEnds();
  // The clicks that arrived during the run's last millisecond still find the run buttons
  // disabled, as they were when they were made.
  HandleEvents();
  SetRunButtonsEnabled(true);
}

void QtForm::SetRunButtonsEnabled(bool enabled) {
  // The buttons take the state at once; their look follows with the next push to the screen,
  // as the boxes and the canvas do, rather than in the run's first yield.
  for (Control button : kRunButtons) {
    QPushButton* run = window_.Button(button);
    run->setUpdatesEnabled(false);
    run->setEnabled(enabled);
  }
  ScheduleFlush();
}

void QtForm::ScheduleFlush() {
  if (flushScheduled_) return;
  flushScheduled_ = true;
  const qint64 wait = frameMilliseconds_ - sinceFlush_.elapsed();
  flushTimer_.start(static_cast<int>(std::clamp<qint64>(wait, 0, frameMilliseconds_)));
}

void QtForm::Flush() {
  flushTimer_.stop();
  flushScheduled_ = false;
  pushing_ = true;
  for (int i = 0; i < kControlCount; ++i) {
    if (!pending_[i]) continue;
    pending_[i] = false;
    QLineEdit* edit = window_.TextBox(static_cast<Control>(i));
    edit->setText(texts_.Text(static_cast<Control>(i)));
    edit->setCursorPosition(0);
  }
  pushing_ = false;
  for (Control button : kRunButtons) {
    QPushButton* run = window_.Button(button);
    if (!run->updatesEnabled()) run->setUpdatesEnabled(true);
  }
  window_.Picture2()->Present();
  sinceFlush_.restart();
}
