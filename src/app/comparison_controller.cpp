/*
 * Runs the comparison window: starts a study from the form's values, fills its table as runs end,
 * and shows curves of the study or of journal rows. Calculate hands the inputs to runner_, whose
 * signals and the progress timer lead back to the window, and Finished keeps the result in last_.
 * The window is deleted when closed, so code reached from the runner or the timer checks window_
 * first. Shown picks the study that the table, the curves and the saved file are taken from.
 */
#include "comparison_controller.h"

#include <QCoreApplication>

#include "common/failures.h"
#include "common/form.h"
#include "common/messages.h"
#include "comparison_views.h"
#include "memory_settings.h"
#include "study/study_csv.h"
#include "ui/comparison/curves_tab.h"
#include "ui/dialogs/file_saver.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/out_of_memory.h"

namespace {

// How often the progress bar follows the workers.
constexpr int kProgressMilliseconds = 50;

}  // namespace

ComparisonController::ComparisonController(Form& form, const JournalTableModel& journal,
                                           CsvFileSaver& saver)
    : form_(form), journal_(journal), saver_(saver) {
  progress_.setInterval(kProgressMilliseconds);
  // The runs that ended are shown with the progress, at most every 50 ms however many end.
  QObject::connect(&progress_, &QTimer::timeout, &runner_, [this] {
    // Without a window the flag stays set, so a window opened later gets the runs that ended
    // meanwhile at the next tick.
    if (!window_) return;
    window_->SetProgress(runner_.Progress());
    // The table is rebuilt only if a run ended since the last rebuild; while the runner has no
    // result yet, the flag waits.
    if (runsArrived_ && runner_.Current()) {
      runsArrived_ = false;
      window_->ShowConvergence(ConvergenceViewOf(*runner_.Current()));
    }
  });
  QObject::connect(&runner_, &StudyRunner::RunFinished, &runner_, [this] { runsArrived_ = true; });
  QObject::connect(&runner_, &StudyRunner::Finished, &runner_,
                   [this](std::shared_ptr<const StudyResult> result) { Finished(result); });
}

// The window is given no parent, so the controller has to delete it.
ComparisonController::~ComparisonController() { delete window_; }

void ComparisonController::Open() {
  // A window that is still open is only brought to the front, and its signals are not connected a
  // second time.
  if (!window_) {
    window_ = new ComparisonWindow();
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->SetHalvingsRange(kFewestHalvings, kMostHalvings, kDefaultHalvings);
    QObject::connect(window_, &ComparisonWindow::CalculateRequested, window_,
                     [this](int halvings) { Calculate(halvings); });
    QObject::connect(window_, &ComparisonWindow::CancelRequested, window_,
                     [this] { runner_.Cancel(); });
    QObject::connect(window_, &ComparisonWindow::SaveTableRequested, window_,
                     [this] { SaveTable(); });
    QObject::connect(window_, &ComparisonWindow::HelpRequested, this,
                     &ComparisonController::HelpRequested);
    QObject::connect(window_, &ComparisonWindow::LiveModelRequested, this,
                     &ComparisonController::LiveModelRequested);
    QObject::connect(window_, &ComparisonWindow::StudyCurvesRequested, window_, [this] {
      // There is nothing to draw before the first study, nor while a running one has no result
      // yet.
      if (!Shown() || !window_) return;
      RunWithMemoryFor(window_, CurvesOnTheChart(),
                       [this] { window_->ShowCurves(StudyCurves(*Shown())); });
    });
    // A window opened in the middle of a study takes up its state and the table so far; otherwise
    // it shows the last finished study.
    window_->SetRunning(runner_.Running());
    if (Shown()) window_->ShowConvergence(ConvergenceViewOf(*Shown()));
    // What the window's charts held is given back once it is gone.
    QObject::connect(window_, &QObject::destroyed, &runner_,
                     [] { QTimer::singleShot(0, [] { GiveBackFreeMemory(); }); });
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void ComparisonController::ShowJournalRows(const QList<int>& rows) {
  // Comes first, so that the messages below have a window to belong to.
  Open();
  if (rows.isEmpty()) {
    ShowMessageBox(
        window_,
        QCoreApplication::translate("Comparison", "Выберите в журнале расчеты, которые показать."),
        MessageKind::Information);
    return;
  }
  std::optional<CurveSource> curves;
  // False means the curves were not made, and the request ends here. If the work succeeds but
  // curves is still empty, the rows have no steps over T, which gets its own message.
  if (!RunWithMemoryFor(window_, CurvesOnTheChart(),
                        [&] { curves = JournalCurves(journal_, rows); })) {
    return;
  }
  if (!curves) {
    ShowMessageBox(window_,
                   QCoreApplication::translate(
                       "Comparison",
                       "У выбранных расчетов нет шагов по времени T: выберите в журнале "
                       "расчеты кнопок «аналитически», «численно методом», «в "
                       "приращениях» или развертки по T."),
                   MessageKind::Information);
    return;
  }
  window_->ShowCurves(std::move(*curves));
}

void ComparisonController::Calculate(int halvings) {
  if (runner_.Running()) return;
  // A run of the main window changes its boxes as it goes (the sweep writes m1 at every step).
  if (form_.RunInProgress()) {
    ShowMessageBox(
        window_,
        QCoreApplication::translate("Comparison", "Дождитесь конца расчета в главном окне."),
        MessageKind::Warning);
    return;
  }
  StudyInputs in;
  // The boxes are read before the runner starts, so a bad input leaves the last study and its
  // table as they were.
  try {
    in = ReadStudyInputs(form_, halvings);
  } catch (const Failure&) {
    ShowMessageBox(window_, messages::InputError(), MessageKind::Warning);
    return;
  }
  runner_.Start(std::move(in));
  if (window_) window_->SetRunning(true);
  // The table of the last study gives way to that of this one, which fills as its runs end.
  runsArrived_ = true;
  progress_.start();
}

const StudyResult* ComparisonController::Shown() const {
  // The result still belongs to runner_ or last_ and is replaced by later studies, so callers here
  // ask for it at each use and do not store the pointer.
  return runner_.Running() ? runner_.Current() : last_.get();
}

void ComparisonController::Finished(std::shared_ptr<const StudyResult> result) {
  // With the timer stopped and the flag cleared first, no later tick draws over the final table.
  progress_.stop();
  runsArrived_ = false;
  // Letting go of the previous study comes before free memory is given back, so that what it held
  // can be included.
  last_ = std::move(result);
  // The samples of the runs, but those their curves need, are freed.
  GiveBackFreeMemory();
  // The result is kept even without a window; Open shows it from last_.
  if (!window_) return;
  window_->SetRunning(false);
  // The last tick may have come before the last run ended, so the bar is filled here.
  window_->SetProgress(1);
  window_->ShowConvergence(ConvergenceViewOf(*last_));
  window_->Announce(StudyEndText(*last_));
}

void ComparisonController::SaveTable() {
  // During a study this lets through the table as far as it has come, not the one of the last
  // study.
  if (!Shown()) {
    ShowMessageBox(
        window_,
        QCoreApplication::translate("Comparison", "Таблицы еще нет: нажмите «Рассчитать»."),
        MessageKind::Information);
    return;
  }
  RunWithMemoryFor(window_, QCoreApplication::translate("Memory", "сохранения таблицы"), [this] {
    saver_.Save(window_, ProposedStudyFileName(), StudyCsv(Shown()->runs));
  });
}
