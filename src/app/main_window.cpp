#include "main_window.h"

#include <new>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "click_trap.h"
#include "increment/run_increment_calculation.h"
#include "journal/samples_csv.h"
#include "motion/motion_clicks.h"
#include "shell_handlers.h"
#include "sweep/run_sweep.h"
#include "ui/message_box.h"
#include "ui/picture_box.h"

MainWindow::MainWindow()
    : form_(window_), recorder_(form_, [this](RunRecord run) { runs_.Add(std::move(run)); }) {
  // The runs report to the journal through the Form; nothing of what they show depends on it.
  form_.SetJournal(&recorder_);
  const auto onClick = [this](Control button, void (*handler)(Form&)) {
    QObject::connect(window_.Button(button), &QPushButton::clicked, &window_,
                     [this, handler] { RunClick(form_, handler); });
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
    const ComparisonWindow* comparison = comparison_.Window();
    return (window_.isVisible() ? 1 : 0) + (about_ && about_->isVisible() ? 1 : 0) +
           (journal_ && journal_->isVisible() ? 1 : 0) +
           (comparison && comparison->isVisible() ? 1 : 0);
  };

  openJournal_ = new QAction(QStringLiteral("Журнал расчетов…"), &window_);
  openJournal_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  openJournal_->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(openJournal_, &QAction::triggered, &window_, [this] { OpenJournal(); });
  window_.addAction(openJournal_);
  saveLastRun_ = new QAction(QStringLiteral("Сохранить данные…"), &window_);
  QObject::connect(saveLastRun_, &QAction::triggered, &window_,
                   [this] { SaveRunData(LastRunWithSamples()); });
  window_.Picture2()->SetJournalEntries(openJournal_, saveLastRun_);
  // Ctrl+M: no text box of the window takes it (Ctrl+K deletes to the end of a line there).
  auto* openComparison = new QAction(QStringLiteral("Сравнение методов…"), &window_);
  openComparison->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  openComparison->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(openComparison, &QAction::triggered, &window_, [this] { comparison_.Open(); });
  window_.addAction(openComparison);
  window_.Picture2()->addAction(openComparison);

  Load(form_);
}

MainWindow::~MainWindow() {
  delete about_;
  delete journal_;
}

void MainWindow::OpenJournal() {
  if (!journal_) {
    journal_ = new JournalWindow(&runs_);
    journal_->setAttribute(Qt::WA_DeleteOnClose);
    journal_->clear = [this] { runs_.Clear(); };
    journal_->save = [this](int row) { SaveRunData(row); };
    journal_->showOnChart = [this](const QList<int>& rows) { comparison_.ShowJournalRows(rows); };
    journal_->openComparison = [this] { comparison_.Open(); };
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

int MainWindow::LastRunWithSamples() const {
  const auto& rows = runs_.Runs().Rows();
  for (int row = static_cast<int>(rows.size()) - 1; row >= 0; --row) {
    if (!rows[static_cast<std::size_t>(row)].sampleColumns.isEmpty()) return row;
  }
  return static_cast<int>(rows.size()) - 1;
}

void MainWindow::SaveRunData(int row) {
  if (row < 0 || row >= runs_.rowCount()) return;
  const RunRecord& run = runs_.Runs().Rows()[static_cast<std::size_t>(row)];
  QWidget* parent = journal_ && journal_->isActiveWindow() ? static_cast<QWidget*>(journal_)
                                                           : static_cast<QWidget*>(&window_);
  if (run.sampleColumns.isEmpty() || run.samples.Samples().empty()) {
    ShowMessageBox(parent, QStringLiteral("У расчета № ") + QString::number(run.number) +
                               QStringLiteral(" нет сохраненных данных шагов"));
    return;
  }
  saver_.Save(parent, ProposedFileName(run), SamplesCsv(run));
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
  window_.close();
  if (about_) about_->close();
  if (journal_) journal_->close();
  if (ComparisonWindow* comparison = comparison_.Window()) comparison->close();
}
