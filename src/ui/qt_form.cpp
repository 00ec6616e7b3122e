#include "qt_form.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "common/control_table.h"
#include "common/failures.h"
#include "form1.h"
#include "message_box.h"
#include "picture_box.h"

namespace {

int FrameMilliseconds() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen ? screen->refreshRate() : 60.0;
  const double hertz = std::clamp(std::isfinite(rate) ? rate : 60.0, 20.0, 240.0);
  return static_cast<int>(std::lround(1000.0 / hertz));
}

}  // namespace

QtForm::QtForm(Form1& window) : window_(window), frameMilliseconds_(FrameMilliseconds()) {
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind != ControlKind::TextBox || !row.id) continue;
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

bool QtForm::IsSelected(Control option) const { return window_.Option(option)->isChecked(); }

void QtForm::Select(Control option) { window_.Option(option)->setChecked(true); }

bool QtForm::IsChecked(Control check) const { return window_.Check(check)->isChecked(); }

void QtForm::SetChecked(Control check, bool checked) { window_.Check(check)->setChecked(checked); }

Canvas& QtForm::Picture2() { return window_.Picture2()->Canvas(); }

void QtForm::DisplayMessage(const QString& text) {
  // What arrived before the message is handled first: the modal box would drop the clicks meant
  // for the main window.
  HandleEvents();
  Flush();
  ShowMessageBox(&window_, text);
}

int QtForm::ProcessWindowEvents() {
  ++yields_;
  if (!lastEvents_ || now() - *lastEvents_ >= kEventInterval) {
    ++eventPasses_;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastEvents_ = now();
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
  lastEvents_ = now();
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
  for (Control button : kRunButtons) window_.Button(button)->setEnabled(enabled);
}

void QtForm::ScheduleFlush() {
  if (flushTimer_.isActive()) return;
  const qint64 wait = frameMilliseconds_ - sinceFlush_.elapsed();
  flushTimer_.start(static_cast<int>(std::clamp<qint64>(wait, 0, frameMilliseconds_)));
}

void QtForm::Flush() {
  flushTimer_.stop();
  pushing_ = true;
  for (int i = 0; i < kControlCount; ++i) {
    if (!pending_[i]) continue;
    pending_[i] = false;
    QLineEdit* edit = window_.TextBox(static_cast<Control>(i));
    edit->setText(texts_.Text(static_cast<Control>(i)));
    edit->setCursorPosition(0);
  }
  pushing_ = false;
  window_.Picture2()->Present();
  sinceFlush_.restart();
}
