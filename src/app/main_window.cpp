/*
 * Ties the main window to everything around it: the calculations behind its buttons, the journal,
 * the task files, and the windows for comparison, live model, guide and about. A click on a
 * plotting button sets the pace, describes the run for the picture's legend and then runs the
 * handler on the Form, while the recorder adds finished runs to the journal. Changes of the inputs
 * go to the tasks, which call back to refresh the menu. The constructor makes the shared actions
 * first, since the menu bar is built from them.
 */
#include "main_window.h"

#include <algorithm>
#include <iterator>
#include <new>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "increment/run_increment_calculation.h"
#include "journal/journal_csv.h"
#include "journal/samples_csv.h"
#include "motion/motion_clicks.h"
#include "motion/motion_selections.h"
#include "run_click.h"
#include "sweep/run_sweep.h"
#include "sweep/sweep_selections.h"
#include "task/lessons.h"
#include "task/task_controls.h"
#include "ui/canvas/pace_menu.h"
#include "ui/canvas/picture_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/out_of_memory.h"
#include "ui/shared/plain_text.h"
#include "window_handlers.h"

namespace {

// The run of the journal a plotting button starts.
RunButton RunButtonOf(Control button) {
  // The default covers Command9, the sweep.
  switch (button) {
    case Control::Command10:
      return RunButton::Analytic;
    case Control::Command3:
      return RunButton::Numerical;
    case Control::Command18:
      return RunButton::Increments;
    default:
      return RunButton::Sweep;
  }
}

}  // namespace

// Tells the pacing what the coming run covers, judged by the button and the choices on the form at
// the moment of the click. Command10 with the rocket equation gives ToBurnOut and with the other
// one ToEndTime, Command3 gives ToEndTime whatever the equation, and Command9 depends on the kind
// of sweep alone.
PacedRun MainWindow::PacedRunOf(Control button) const {
  const bool rocket = SelectedEquation(form_) == EquationKind::Rocket;
  switch (button) {
    case Control::Command9:
      if (SelectedSweepKind(form_) == SweepKind::Time) return PacedRun::ToBurnOut;
      return PacedRun::SpeedSweep;
    case Control::Command10:
    case Control::Command18:
      return rocket ? PacedRun::ToBurnOut : PacedRun::ToEndTime;
    default:
      return PacedRun::ToEndTime;
  }
}

MainWindow::MainWindow()
    : form_(window_),
      recorder_(form_, [this](RunRecord run) { journalModel_.Add(std::move(run)); }),
      tasks_(window_, form_),
      menu_(&window_) {
  // The runs report to the journal through the Form; nothing of what they show depends on it.
  form_.SetJournal(&recorder_);
  // Connects a button to its handler. The test for a plotting button is made at each click, so one
  // helper serves both the runs and plain actions such as stopping or clearing.
  const auto onClick = [this](Control button, void (*handler)(Form&)) {
    QObject::connect(
        window_.Button(button), &QPushButton::clicked, &window_, [this, button, handler] {
          const bool plots = std::find(std::begin(kRunButtons), std::end(kRunButtons), button) !=
                             std::end(kRunButtons);
          // Stop and clear leave the pacing and the legend's account of runs alone; a stop is
          // pressed while another click is still between Begin and End.
          if (!plots) {
            RunClick(form_, handler);
            return;
          }
          // Set before the run starts, as the handler called by RunClick is given only the form.
          form_.Pacing().NextRunIs(PacedRunOf(button));
          const CanvasRecord& record = window_.Picture2()->Canvas().Record();
          // The run is described before it starts, from the inputs as the user left them; a sweep
          // writes m1 into its box as it goes. End closes what Begin opened once the handler has
          // returned.
          pictureRuns_.Begin(DescribePictureRun(form_, RunButtonOf(button)), record);
          RunClick(form_, handler);
          pictureRuns_.End(record);
        });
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
      // A change of choice toggles two buttons, one off and one on; only the one switched on
      // refreshes the labels.
      if (on) ShowFormulaLabels(form_);
    });
  }

  // Counts the windows on screen at the moment of the call. One that exists but is hidden does not
  // count, and one never opened is passed over by the null tests.
  form_.countOpenWindows = [this] {
    const ComparisonWindow* comparison = comparison_.Window();
    return (window_.isVisible() ? 1 : 0) + (about_ && about_->isVisible() ? 1 : 0) +
           (journal_ && journal_->isVisible() ? 1 : 0) +
           (comparison && comparison->isVisible() ? 1 : 0) +
           (guide_ && guide_->isVisible() ? 1 : 0) +
           (live_.Window() && live_.Window()->isVisible() ? 1 : 0);
  };

  openJournal_ =
      new QAction(QCoreApplication::translate("MainWindow", "Журнал расчетов…"), &window_);
  openJournal_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  openJournal_->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(openJournal_, &QAction::triggered, &window_, [this] { OpenJournal(); });
  window_.addAction(openJournal_);
  saveLastRun_ =
      new QAction(QCoreApplication::translate("MainWindow", "Сохранить данные…"), &window_);
  QObject::connect(saveLastRun_, &QAction::triggered, &window_,
                   [this] { SaveRunData(LastRunWithSamples()); });
  window_.Picture2()->SetJournalEntries(openJournal_, saveLastRun_);
  // Asked for afresh each time, so the legend matches what the canvas holds then.
  window_.Picture2()->legendOfRuns = [this] {
    return pictureRuns_.Legend(window_.Picture2()->Canvas().Record());
  };
  // Ctrl+M: no text box of the window takes it (Ctrl+K deletes to the end of a line there).
  openComparison_ =
      new QAction(QCoreApplication::translate("MainWindow", "Сравнение методов…"), &window_);
  openComparison_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  openComparison_->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(openComparison_, &QAction::triggered, &window_, [this] { comparison_.Open(); });
  window_.addAction(openComparison_);
  window_.Picture2()->addAction(openComparison_);
  // Ctrl+L: the live model beside the main window.
  openLiveModel_ =
      new QAction(QCoreApplication::translate("MainWindow", "Живая модель…"), &window_);
  openLiveModel_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  openLiveModel_->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(openLiveModel_, &QAction::triggered, &window_, [this] { live_.Open(); });
  window_.addAction(openLiveModel_);
  window_.Picture2()->addAction(openLiveModel_);
  live_.showHelp = [this] { OpenGuide(QString::fromLatin1(guide_sections::kLiveModel)); };
  QObject::connect(&comparison_, &ComparisonController::LiveModelRequested, &window_,
                   [this] { live_.Open(); });
  // One menu serves both the canvas and "Вид", so a pace chosen in either shows in both. It has to
  // exist before BuildMenuBar adds it.
  pace_ = MakePaceMenu(form_.Pacing(), &window_);
  window_.Picture2()->SetPaceMenu(pace_);
  QObject::connect(&window_, &Form1::Closed, &window_,
                   [this] { window_.Picture2()->CloseLargeView(); });

  // Called after the actions and the pace menu are made, because it puts those same objects into
  // the menus.
  BuildMenuBar();
  WatchTasks();
  QObject::connect(&comparison_, &ComparisonController::HelpRequested, &window_,
                   [this](const QString& section) { OpenGuide(section); });
  // Last, with the handlers connected, so that a change Load makes in the controls is seen like
  // any other.
  Load(form_);
}

void MainWindow::BuildMenuBar() {
  QMenu* file = menu_.file;
  // Entries given this separator go above it in the order of the calls; "Выход" is added without
  // it and so lands below.
  QAction* end = menu_.beforeExit;
  AddEntry(
      file, QCoreApplication::translate("MainWindow", "Открыть задание…"),
      QKeySequence(Qt::CTRL | Qt::Key_O), [this] { tasks_.OpenChosen(); }, end);
  file->insertMenu(end, menu_.recentTasks);
  file->insertMenu(end, menu_.lessons);
  AddEntry(
      file, QCoreApplication::translate("MainWindow", "Сохранить задание"),
      QKeySequence(Qt::CTRL | Qt::Key_S), [this] { tasks_.Save(); }, end);
  AddEntry(
      file, QCoreApplication::translate("MainWindow", "Сохранить задание как…"),
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { tasks_.SaveAs(); }, end);
  AddEntry(
      file, QCoreApplication::translate("MainWindow", "Сбросить к начальным значениям"),
      QKeySequence(Qt::CTRL | Qt::Key_N), [this] { tasks_.Reset(); }, end);
  file->insertSeparator(end);
  // Every entry of the canvas's menu is here or under "Вид" too, for the keyboard.
  PictureBox* canvas = window_.Picture2();
  // These are the canvas's own actions, not copies, so their shortcuts and enabled state are the
  // same in both menus.
  file->insertActions(end, {canvas->SaveAction(), canvas->SaveBareAction(), canvas->CopyAction()});
  // The picture's print; the canvas's menu shows the same shortcut beside "Печать рисунка…".
  AddEntry(
      file, QCoreApplication::translate("MainWindow", "Печать…"), QKeySequence::Print,
      [this] { window_.Picture2()->PrintPicture(); }, end);
  file->insertSeparator(end);
  // The action that the canvas's menu already has, placed here a second time.
  file->insertAction(end, saveLastRun_);
  AddEntry(file, QCoreApplication::translate("MainWindow", "Выход"),
           QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { Exit(); });

  menu_.view->addAction(openJournal_);
  menu_.view->addAction(openComparison_);
  menu_.view->addAction(openLiveModel_);
  menu_.view->addAction(window_.Picture2()->LargeViewAction());
  menu_.view->addSeparator();
  menu_.view->addMenu(pace_);

  AddEntry(menu_.help, QCoreApplication::translate("MainWindow", "Руководство"), QKeySequence(),
           [this] { OpenGuide(QString::fromLatin1(guide_sections::kStart)); });
  AddEntry(menu_.help, QCoreApplication::translate("MainWindow", "О программе"),
           QKeySequence(Qt::Key_F1), [this] { OpenAbout(); });

  window_.SetMenuBar(menu_.bar);
  // Fills the recent files and the comment once at the start; later calls come from the tasks
  // through their changed callback.
  ShowTaskState();
  SetLessonFolder(LessonFolder(QCoreApplication::applicationDirPath()));
}

void MainWindow::SetLessonFolder(const QString& folder) {
  // The folder is set before the menu is rebuilt, since ShowLessons reads it back from the tasks.
  tasks_.SetLessonFolder(folder);
  ShowLessons();
}

void MainWindow::ShowLessons() {
  QMenu* menu = menu_.lessons;
  // The menu is built anew each time, so entries of the folder before do not stay.
  menu->clear();
  for (const Lesson& lesson : Lessons()) {
    const QString path = QDir(tasks_.LessonFolder()).filePath(QString::fromUtf8(lesson.file));
    // A lesson whose file is not in the folder gets no entry, so the menu may show fewer than
    // Lessons() lists.
    if (!QFileInfo(path).isFile()) continue;
    // A single ampersand would mark a shortcut letter; doubled, "A&B" is shown as written.
    QAction* entry =
        menu->addAction(LessonTitle(lesson).replace(QLatin1Char('&'), QStringLiteral("&&")));
    entry->setToolTip(LessonComment(lesson));
    QObject::connect(entry, &QAction::triggered, &window_, [this, path] { tasks_.Open(path); });
  }
  if (menu->isEmpty()) {
    QAction* none =
        menu->addAction(QCoreApplication::translate("MainWindow", "Уроки не найдены в папке %1")
                            .arg(QDir::toNativeSeparators(tasks_.LessonFolder()))
                            .replace(QLatin1Char('&'), QStringLiteral("&&")));
    // Without any lesson the menu still says which folder was searched, in an entry that cannot be
    // chosen.
    none->setEnabled(false);
  }
}

void MainWindow::WatchTasks() {
  // One function for every kind of input. Switching between two options calls it twice, as both
  // buttons are toggled, so InputsChanged must bear repeated calls.
  const auto inputChanged = [this] { tasks_.InputsChanged(); };
  const TaskControls& controls = TaskControlsOfForm1();
  for (Control box : controls.boxes) {
    QObject::connect(window_.TextBox(box), &QLineEdit::textChanged, &window_, inputChanged);
  }
  for (const TaskFrame& frame : controls.frames) {
    for (Control option : frame.options) {
      QObject::connect(window_.Option(option), &QRadioButton::toggled, &window_, inputChanged);
    }
  }
  for (Control check : controls.checks) {
    QObject::connect(window_.Check(check), &QCheckBox::toggled, &window_, inputChanged);
  }
  tasks_.changed = [this] { ShowTaskState(); };
  // The tasks reach the live model only through these two functions: one reads its state, empty
  // while its window is closed, the other opens the window with a state from a task.
  tasks_.liveModelState = [this] { return live_.State(); };
  tasks_.openLiveModel = [this](const LiveModelState& state) { live_.OpenWith(state); };
  // An edit in the live model counts as a change of the task, just like one in the main window's
  // boxes.
  live_.edited = inputChanged;
  window_.mayClose = [this] { return tasks_.MayClose(); };
  // Opened once the drop is over, so that a message does not hold up the dragging program.
  QObject::connect(
      &window_, &Form1::FileDropped, &window_, [this](const QString& path) { tasks_.Open(path); },
      Qt::QueuedConnection);
}

void MainWindow::ShowTaskState() {
  // Without a file the tasks may still hold a comment; it is shown only when a path goes with it.
  menu_.ShowComment(tasks_.Path().isEmpty() ? QString() : tasks_.Comment());
  QMenu* recent = menu_.recentTasks;
  recent->clear();
  int n = 0;
  for (const QString& path : tasks_.RecentFiles()) {
    const QString name = QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The first entry reads "&1 name", so the digit chooses it from the keyboard. The name is put
    // in last, so a percent sign in it is not taken for a place to fill.
    QAction* entry = recent->addAction(QStringLiteral("&%1 %2").arg(++n).arg(name));
    entry->setToolTip(ShownAsPlainText(QDir::toNativeSeparators(path)));
    QObject::connect(entry, &QAction::triggered, &window_, [this, path] { tasks_.Open(path); });
  }
  recent->setToolTipsVisible(true);
  recent->setEnabled(!tasks_.RecentFiles().isEmpty());
}

MainWindow::~MainWindow() {
  // Made without a parent, so no other widget deletes these windows; a null pointer is allowed
  // here.
  delete about_;
  delete journal_;
  delete guide_;
}

void MainWindow::OpenGuide(const QString& section) {
  // Made at the first call and used again after that, with only the section changing. It is shown
  // before it is told which section to go to.
  if (!guide_) guide_ = new GuideWindow();
  guide_->show();
  guide_->raise();
  guide_->activateWindow();
  guide_->ShowSection(section);
}

void MainWindow::OpenJournal() {
  // The connections are made only with a new window; opening one that is already there just brings
  // it forward and does not double them. The window is their context, so they end when it is
  // deleted on closing.
  if (!journal_) {
    journal_ = new JournalWindow(&journalModel_, &journalColumns_);
    journal_->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(journal_, &JournalWindow::ClearRequested, journal_,
                     [this] { journalModel_.Clear(); });
    QObject::connect(journal_, &JournalWindow::SaveRunRequested, journal_,
                     [this](int row) { SaveRunData(row); });
    QObject::connect(journal_, &JournalWindow::SaveJournalRequested, journal_,
                     [this] { SaveJournal(); });
    QObject::connect(journal_, &JournalWindow::ShowOnChartRequested, journal_,
                     [this](const QList<int>& rows) { comparison_.ShowJournalRows(rows); });
    QObject::connect(journal_, &JournalWindow::ComparisonRequested, journal_,
                     [this] { comparison_.Open(); });
    QObject::connect(journal_, &JournalWindow::HelpRequested, journal_,
                     [this] { OpenGuide(QString::fromLatin1(guide_sections::kJournal)); });
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

// Searches from the newest run back. Of five rows where only rows 1 and 3 have sample columns it
// gives 3; where none has them it gives the last row, 4, so that SaveRunData can name that run in
// its message. An empty journal gives -1.
int MainWindow::LastRunWithSamples() const {
  const auto& rows = runJournal_.Rows();
  for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
    if (!rows[static_cast<std::size_t>(row)].sampleColumns.isEmpty()) return row;
  }
  return static_cast<int>(rows.size()) - 1;
}

void MainWindow::SaveRunData(int row) {
  // Takes in the -1 that LastRunWithSamples gives for an empty journal: nothing is saved and
  // nothing is said.
  if (row < 0 || row >= journalModel_.rowCount()) return;
  const RunRecord& run = runJournal_.Rows()[static_cast<std::size_t>(row)];
  // The message and the file dialog belong to the window the user is working in, the journal if it
  // is active and the main window otherwise.
  QWidget* parent = journal_ && journal_->isActiveWindow() ? static_cast<QWidget*>(journal_)
                                                           : static_cast<QWidget*>(&window_);
  // Columns may be named while no sample was stored, so both are tested before a file is offered.
  if (run.sampleColumns.isEmpty() || run.samples.Samples().empty()) {
    ShowMessageBox(
        parent,
        QCoreApplication::translate("MainWindow", "У расчета № %1 нет сохраненных данных шагов")
            .arg(QString::number(run.number)),
        MessageKind::Information);
    return;
  }
  // The text of the file is built inside the function passed on, so running out of memory there is
  // met by RunWithMemoryFor, as it is for the saving itself.
  RunWithMemoryFor(parent, QCoreApplication::translate("Memory", "сохранения данных расчета"),
                   [&] { saver_.Save(parent, ProposedFileName(run), SamplesCsv(run)); });
}

void MainWindow::SaveJournal() {
  QWidget* parent = journal_ ? static_cast<QWidget*>(journal_) : static_cast<QWidget*>(&window_);
  // As with a run's data, the whole journal is turned into text inside the guarded call, since its
  // size grows with the number of runs.
  RunWithMemoryFor(parent, QCoreApplication::translate("Memory", "сохранения журнала"), [&] {
    saver_.Save(parent, ProposedJournalFileName(QDateTime::currentDateTime()),
                JournalCsv(journalModel_));
  });
}

void MainWindow::OpenAbout() {
  if (!about_) {
    about_ = new Form2();
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void MainWindow::Exit() {
  // The main window is asked first. If it refuses to close, by way of mayClose and the tasks, the
  // other windows stay open and the program goes on.
  if (!window_.close()) return;
  if (about_) about_->close();
  if (journal_) journal_->close();
  if (guide_) guide_->close();
  // The controllers own these two windows and give null while none is open.
  if (ComparisonWindow* comparison = comparison_.Window()) comparison->close();
  if (LiveModelWindow* live = live_.Window()) live->close();
}
