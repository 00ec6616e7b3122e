#pragma once

#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "study/study_runner.h"
#include "ui/comparison/comparison_window.h"

class CsvFileSaver;
class Form;
class JournalTableModel;

// The window "Сравнение методов" and the work behind it: the convergence study of the problem the
// main window's Form holds, run beside the window, and the curves of the study's runs or of rows
// of the journal. The window lives while it is open; a study goes on while it is closed and is
// shown when it is opened again.
class ComparisonController : public QObject {
  Q_OBJECT

 public:
  ComparisonController(Form& form, const JournalTableModel& journal, CsvFileSaver& saver);
  ~ComparisonController();
  ComparisonController(const ComparisonController&) = delete;
  ComparisonController& operator=(const ComparisonController&) = delete;

  // Shows the window, made anew if it was closed.
  void Open();
  // The journal's rows given (model rows) on the tab "Кривые".
  void ShowJournalRows(const QList<int>& rows);

  // The window, or null while none is open.
  ComparisonWindow* Window() const { return window_; }
  StudyRunner& Runner() { return runner_; }
  // The last study finished, or null.
  const StudyResult* LastStudy() const { return last_.get(); }

 signals:
  // The window's F1 and "?": the guide at the section given.
  void HelpRequested(const QString& section);
  // The window's "Живая модель…" (or Ctrl+L there).
  void LiveModelRequested();

 private:
  void Calculate(int halvings);
  void Finished(std::shared_ptr<const StudyResult> result);
  // The study the window shows: the one under way, or the last one finished.
  const StudyResult* Shown() const;
  void SaveTable();

  Form& form_;
  const JournalTableModel& journal_;
  CsvFileSaver& saver_;
  StudyRunner runner_;
  QTimer progress_;
  QPointer<ComparisonWindow> window_;
  std::shared_ptr<const StudyResult> last_;
  bool runsArrived_ = false;  // runs ended that the window does not show yet
};
