#include "careless_student.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "analysis/sample_store.h"
#include "common/control_table.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "sweep/sweep_trace.h"
#include "ui/canvas/canvas_image.h"
#include "ui/canvas/canvas_record.h"
#include "ui/canvas/picture_box.h"

namespace {

// How long a run may go on before the student presses "Остановить", and how long after that it
// may take to end.
constexpr qint64 kPatienceMilliseconds = 40;
constexpr qint64 kStopLimitMilliseconds = 5000;
// How long an action outside a run may take before the window is taken to wait on something the
// student cannot answer.
constexpr qint64 kActionLimitMilliseconds = 30000;

// The trace's bound while the student works, and how long a long sweep goes on: four times the
// steps that fill it, or a few seconds on a slow machine.
constexpr std::int64_t kLoweredTraceBound = std::int64_t{1} << 14;
constexpr long long kLongRunSteps = 8 * kLoweredTraceBound;
constexpr qint64 kLongRunMilliseconds = 8000;
// What a full trace takes (three doubles an entry), and what the rest of a run may add to the
// memory in use on top of it: the boxes' texts, the allocator's slack. The memory is counted from
// the step kWarmUpSteps on, once the window has painted (its first painting takes a few MB).
constexpr long long kWarmUpSteps = 1000;
constexpr long long kTraceBytes = kLoweredTraceBound * 3 * 8;
constexpr long long kOtherRunBytes = 1 << 20;
// The journal's samples of a run and the canvas's record of drawing are bounded too; lowered here
// alike, they fit in the same figure.
constexpr std::size_t kLoweredSampleBound = std::size_t{1} << 12;
constexpr std::size_t kLoweredRecordLimit = std::size_t{1} << 14;
constexpr long long kBoundedBytes = kTraceBytes + kLoweredSampleBound * sizeof(RunSample) +
                                    kLoweredRecordLimit * sizeof(CanvasOperation);

// Whether the resident memory tells what the program holds: AddressSanitizer keeps freed blocks in
// quarantine, so a run's memory grows there whatever the program frees.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMemoryCounts = false;
#else
constexpr bool kMemoryCounts = true;
#endif

// The memory the process has in use (resident), in bytes.
long long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

const char* const kOddTexts[] = {
    "",
    "   ",
    "abc",
    "1e400",
    "-1e400",
    "-0",
    "nan",
    "inf",
    "-inf",
    "1,5",
    "1.5",
    "0,1",
    "0.1",
    "1234567890123456789012345678901234567890",
    "0,000000000000000000000000000001",
    "Пуск",
    "ракета",
    "🚀",
    "1e-300",
    "1e300",
    "-1e300",
    "1e38",
    "3e38",
    "0",
    "-1",
    "2",
    "3",
    "0,3",
    "0.4",
    "-0,1",
    "32767",
    "32768",
    "-32769",
    "100000",
    "1E5",
    "  7  ",
    "1 000",
    "1\u00a0000",
    "+5",
    "--5",
    "5-",
    ",",
    ".",
    "e",
    "1e",
    "0x10",
};

std::vector<Control> ControlsOfKind(ControlKind kind) {
  std::vector<Control> found;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind == kind && row.id) found.push_back(*row.id);
  }
  return found;
}

bool IsRunButton(Control button) {
  for (Control run : kRunButtons) {
    if (run == button) return true;
  }
  return false;
}

QStringList KnownMessages() {
  return {messages::InputError(), messages::SolutionError(), messages::NoUniqueSolution(),
          messages::AnalyticTimeSweepNeedsTime(), messages::SpeedSweepNeedsSpeeds()};
}

}  // namespace

CarelessStudent::CarelessStudent(unsigned seed, long long actions)
    : random_(seed),
      others_(
          random_, [this](const QString& what) { Log(what); },
          [this](const QString& what) { Problem(what); }),
      actionsLeft_(actions) {
  topLevel_.setInterval(0);
  connect(&topLevel_, &QTimer::timeout, this, &CarelessStudent::ActAtTopLevel);
  duringRun_.setInterval(1);
  connect(&duringRun_, &QTimer::timeout, this, &CarelessStudent::ActDuringRun);
  answers_.setInterval(1);
  connect(&answers_, &QTimer::timeout, this, &CarelessStudent::AnswerMessage);
}

QStringList CarelessStudent::Run() {
  ScopedSweepTraceBound lowered(kLoweredTraceBound);
  ScopedSampleBound fewerSamples(kLoweredSampleBound);
  OpenWindow();
  topLevel_.start();
  duringRun_.start();
  answers_.start();
  loop_.exec();
  topLevel_.stop();
  duringRun_.stop();
  answers_.stop();
  main_.reset();
  return problems_;
}

int CarelessStudent::Pick(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

bool CarelessStudent::Chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

bool CarelessStudent::RunInProgress() const { return main_ && main_->WindowForm().RunInProgress(); }

void CarelessStudent::OpenWindow() {
  // Now and then the student sits at a machine with the point as decimal separator.
  QLocale::setDefault(Chance(0.7) ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c());
  main_ = std::make_unique<MainWindow>();
  main_->Window().Picture2()->Canvas().Record().SetLimit(kLoweredRecordLimit);
  others_.Prepare(*main_);
  main_->Show();
  ++windowsOpened_;
}

QString CarelessStudent::RandomText() {
  switch (Pick(3)) {
    case 0:
      return QString::fromUtf8(kOddTexts[Pick(std::size(kOddTexts))]);
    case 1:
      return FormatNumber(std::uniform_real_distribution<double>(-100, 3000)(random_));
    default:
      return QString::number(Pick(5000) - 100);
  }
}

void CarelessStudent::TypeSomething() {
  static const std::vector<Control> boxes = ControlsOfKind(ControlKind::TextBox);
  const Control target = boxes[Pick(static_cast<int>(boxes.size()))];
  QLineEdit* box = main_->Window().TextBox(target);
  const QString text = RandomText();
  Log(QStringLiteral("type \"%1\" into %2").arg(text, ControlName(target)));
  if (Chance(0.2)) {
    // Key by key, as typed: each key event carries its text (Cyrillic and emoji too).
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (int i = 0; i < text.size(); ++i) {
      const int length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      const QString key = text.mid(i, length);
      i += length - 1;
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
      QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
      QApplication::sendEvent(box, &press);
      QApplication::sendEvent(box, &release);
    }
  } else {
    box->setText(text);
  }
}

void CarelessStudent::ToggleSomething() {
  static const std::vector<Control> options = ControlsOfKind(ControlKind::OptionButton);
  static const std::vector<Control> checks = ControlsOfKind(ControlKind::CheckBox);
  const Control target = Chance(0.7) ? options[Pick(static_cast<int>(options.size()))]
                                     : checks[Pick(static_cast<int>(checks.size()))];
  Log(QStringLiteral("click %1").arg(ControlName(target)));
  static_cast<QAbstractButton*>(main_->Window().Widget(target))->click();
}

Control CarelessStudent::AnyButton() {
  static const std::vector<Control> buttons = ControlsOfKind(ControlKind::CommandButton);
  return buttons[Pick(static_cast<int>(buttons.size()))];
}

void CarelessStudent::ClickButton(Control button) {
  Log(QStringLiteral("press %1%2")
          .arg(ControlName(button), RunInProgress() ? QStringLiteral(" during a run") : QString()));
  QPushButton* push = main_->Window().Button(button);
  if (Chance(0.3)) {
    QTest::mouseClick(push, Qt::LeftButton);
  } else {
    push->click();
  }
}

void CarelessStudent::ActAtTopLevel() {
  ++heartbeat_;
  if (QApplication::activeModalWidget()) return;
  if (actionsLeft_ <= 0) {
    loop_.quit();
    return;
  }
  if (!main_) OpenWindow();
  --actionsLeft_;
  acting_ = true;
  actionClock_.start();

  const int action = longSweeps_ == 0 ? 0 : Pick(1000);  // at least one long sweep
  if (action < 4) {
    StartLongSweep();
  } else if (action < 24) {
    StartPowerlessRun();
  } else if (action < 300) {
    TypeSomething();
  } else if (action < 460) {
    ToggleSomething();
  } else if (action < 760) {
    const Control button = AnyButton();
    if (IsRunButton(button) && main_->Window().Button(button)->isEnabled()) {
      StartRun(button);
    } else {
      ClickButton(button);
    }
  } else if (action < 975) {
    others_.Act(*main_);
  } else if (action < 988) {
    Log(QStringLiteral("close About"));
    if (main_->About()) main_->About()->close();
  } else {
    const bool studying = main_->Comparison().Runner().Running();
    Log(QStringLiteral("close the main window%1")
            .arg(studying ? QStringLiteral(" during a study") : QString()));
    if (studying) others_.Count(QStringLiteral("main windows closed during a study"));
    main_->Window().close();
  }
  if (main_) others_.Watch(*main_);
  acting_ = false;

  if (main_ && !main_->Window().isVisible()) {
    // The window is closed (by "Выход" or its frame): a fresh one for the next action.
    main_.reset();
    QApplication::processEvents();
  }
}

void CarelessStudent::StartRun(Control button) {
  // Windows just opened are painted now, not in the run's first yields, where their first
  // painting would count as the run's memory.
  QApplication::processEvents();
  ++runsStarted_;
  runClock_.start();
  stopPressed_ = false;
  closedDuringRun_ = false;
  othersTookMemory_ = false;
  runBoxes_.clear();
  runStartYield_ = main_->WindowForm().YieldCount();
  runStartBytes_ = -1;
  ClickButton(button);
  longRun_ = false;
  if (RunInProgress()) Problem(QStringLiteral("a run outlived its click"));
}

// The increment calculation fails at every step of the run.
void CarelessStudent::StartPowerlessRun() {
  const QString power = Chance(0.5) ? QStringLiteral("0") : QStringLiteral("-0");
  Log(QStringLiteral("type \"%1\" into Text11").arg(power));
  main_->Window().TextBox(Control::Text11)->setText(power);
  StartRun(Chance(0.5) ? Control::Command9 : Control::Command18);
}

// The fuel-less rocket swept over time in steps of 0,0001 s to 200000 s: 2·10⁹ steps, which the
// student lets run far past the trace's bound.
void CarelessStudent::StartLongSweep() {
  Log(QStringLiteral("set up a long sweep by time"));
  main_->WindowForm().Pacing().Choose(Pace::Instant);  // its steps as fast as they come
  Form1& window = main_->Window();
  for (Control option :
       {Control::Option2, Control::Option11, Control::Option17, Control::Option19}) {
    window.Option(option)->click();
  }
  window.Check(Control::Check1)->setChecked(Chance(0.5));
  const std::pair<Control, QString> boxes[] = {
      {Control::Text1, QStringLiteral("1000")},    {Control::Text11, QStringLiteral("100")},
      {Control::Text2, QStringLiteral("2000")},    {Control::Text41, QStringLiteral("0")},
      {Control::Text42, QStringLiteral("200000")}, {Control::Text35, FormatNumber(0.0001)}};
  for (const auto& [box, text] : boxes) window.TextBox(box)->setText(text);
  longRun_ = true;
  ++longSweeps_;
  StartRun(Control::Command9);
}

void CarelessStudent::CheckMemory() {
  // A study on the workers takes memory of its own while the run goes on, and so does the large
  // view, which shows the canvas scaled once the record stops growing, and the live model, whose
  // runs go on beside and whose new pictures come in meanwhile.
  if (main_->Comparison().Runner().Running() || main_->Window().Picture2()->LargeViewWindow() ||
      main_->LiveModel().Window()) {
    othersTookMemory_ = true;
  }
  if (!kMemoryCounts || othersTookMemory_) return;
  if (main_->WindowForm().YieldCount() - runStartYield_ < kWarmUpSteps) return;
  if (runStartBytes_ < 0) runStartBytes_ = ResidentBytes();
  const long long grown = ResidentBytes() - runStartBytes_;
  if (grown > kBoundedBytes + kOtherRunBytes) {
    Problem(QStringLiteral("a run's memory grew by %1 bytes after %2 steps")
                .arg(grown)
                .arg(main_->WindowForm().YieldCount() - runStartYield_));
    runStartBytes_ += grown;  // one account per run is enough
  }
}

void CarelessStudent::ActDuringRun() {
  ++heartbeat_;
  if (!RunInProgress() || QApplication::activeModalWidget()) return;
  if (closedDuringRun_) {
    // The run ends at its next yield: if the window was closed inside a yield, at the end of that
    // one; if inside a message box between two yields, at the end of the next. The student acts
    // within those; a tick in any later yield means the run has gone on.
    if (main_->WindowForm().YieldCount() > closedAtYield_ + 1) {
      Problem(QStringLiteral("a run went on after its window was closed"));
      closedDuringRun_ = false;
    }
    return;
  }
  CheckMemory();
  const qint64 elapsed = runClock_.elapsed();
  if (longRun_ && !stopPressed_) {
    const long long steps = main_->WindowForm().YieldCount() - runStartYield_;
    if (steps < kLongRunSteps && elapsed < kLongRunMilliseconds) return;  // the student waits
    Log(QStringLiteral("after %1 steps of the long sweep, %2 ms").arg(steps).arg(elapsed));
  }
  if (stopPressed_ && elapsed > kStopLimitMilliseconds) {
    Problem(QStringLiteral("a run did not end after \"Остановить\""));
    NoteClosing();
    main_->Window().close();
    return;
  }
  if ((longRun_ || elapsed > kPatienceMilliseconds) && !stopPressed_) {
    stopPressed_ = true;
    runClock_.restart();
    ClickButton(Control::Command2);
    return;
  }
  if (!Chance(0.05)) return;  // mostly the student watches the curves grow

  const int action = Pick(100);
  if (action < 30) {
    TypeSomething();
  } else if (action < 45) {
    ToggleSomething();
  } else if (action < 75) {
    const Control button = AnyButton();
    if (button == Control::Command4) NoteClosing();
    clickingDuringRun_ = true;
    ClickButton(button);  // the run buttons are disabled: nothing may start inside a run
    clickingDuringRun_ = false;
  } else if (action < 96) {
    // Another window, a menu or a task file, inside the run's yield: its messages are its own.
    clickingDuringRun_ = true;
    othersTookMemory_ = true;
    others_.Act(*main_);
    clickingDuringRun_ = false;
    if (!main_->Window().isVisible()) NoteClosing();  // "Выход" in the menu
  } else {
    Log(QStringLiteral("close the main window during a run"));
    NoteClosing();
    // Closing asks about unsaved changes to the task, and each answer is the student's own.
    clickingDuringRun_ = true;
    main_->Window().close();
    clickingDuringRun_ = false;
  }
  // The question about unsaved changes to the task may keep the window open.
  if (closedDuringRun_ && main_->Window().isVisible()) closedDuringRun_ = false;
  others_.Watch(*main_);
}

void CarelessStudent::Log(const QString& what) {
  journal_ << what;
  if (journal_.size() > 40) journal_.removeFirst();
}

void CarelessStudent::Problem(const QString& what) {
  problems_ << what + QStringLiteral(", after:\n    ") + journal_.join(QStringLiteral("\n    "));
}

void CarelessStudent::NoteClosing() {
  closedDuringRun_ = true;
  closedAtYield_ = main_->WindowForm().YieldCount();
}

void CarelessStudent::AnswerMessage() {
  ++heartbeat_;
  if (acting_ && !RunInProgress() && actionClock_.elapsed() > kActionLimitMilliseconds) {
    std::fprintf(stderr, "an action has not returned for %lld ms, after:\n    %s\n",
                 actionClock_.elapsed(), qPrintable(journal_.join(QStringLiteral("\n    "))));
    std::abort();
  }
  if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    // A menu a button opened: the student takes one of its entries, or none.
    QList<QAction*> entries;
    for (QAction* entry : popup->actions()) {
      if (entry->isEnabled() && !entry->isSeparator() && !entry->menu()) entries << entry;
    }
    popup->close();
    if (!entries.isEmpty() && Chance(0.7)) {
      QAction* entry = entries[Pick(static_cast<int>(entries.size()))];
      Log(QStringLiteral("menu entry \"%1\"").arg(entry->text()));
      // Taken once this answer is over, so that a message it shows is answered too.
      QTimer::singleShot(0, entry, [entry] { entry->trigger(); });
    }
    return;
  }
  QWidget* modal = QApplication::activeModalWidget();
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (modal && !box && modal->isVisible()) {
    // A dialog the student cannot answer would wait for a user for good.
    Problem(QStringLiteral("a modal window \"%1\" (%2)")
                .arg(modal->windowTitle(), QString::fromLatin1(modal->metaObject()->className())));
    modal->close();
    return;
  }
  if (!box || !box->isVisible()) return;
  ++messagesAnswered_;
  Log(QStringLiteral("answer \"%1\"").arg(box->text()));
  if (box->windowTitle() != messages::Title()) {
    Problem(QStringLiteral("a message titled \"%1\"").arg(box->windowTitle()));
  }
  if (!KnownMessages().contains(box->text()) && !others_.Expected(box->text())) {
    Problem(QStringLiteral("an unknown message \"%1\"").arg(box->text()));
  }
  if (RunInProgress() && !clickingDuringRun_) {
    if (runBoxes_.count(box->text()) == 1) {  // told once a run
      Problem(QStringLiteral("a run showed \"%1\" again").arg(box->text()));
    }
    runBoxes_ << box->text();
  }
  // OK alone, and "Показать подробности…" beside it where the box has details.
  const qsizetype buttons = box->detailedText().isEmpty() ? 1 : 2;
  if (box->standardButtons() != QMessageBox::Ok || box->buttons().size() != buttons) {
    Problem(QStringLiteral("a message without its single OK button"));
  }
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}
