#pragma once

#include <QPointer>

#include "comparison_controller.h"
#include "journal/journal_recorder.h"
#include "journal/journal_table_model.h"
#include "live_model_controller.h"
#include "main_menu.h"
#include "picture_runs.h"
#include "task_session.h"
#include "ui/dialogs/file_saver.h"
#include "ui/guide/guide_window.h"
#include "ui/journal_window/journal_window.h"
#include "ui/main_form/form1.h"
#include "ui/main_form/form2.h"
#include "ui/main_form/qt_form.h"

class QAction;
class QMenu;

// The program's windows and their wiring: the main window, the Form the handlers work on, the
// About window while it is open, and the journal of runs with its window.
class MainWindow {
 public:
  MainWindow();
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  Form1& Window() { return window_; }
  // The Form the handlers work on: the window through its Qt binding.
  QtForm& WindowForm() { return form_; }
  // The About window, or null while none is open.
  Form2* About() const { return about_; }
  // "Справка → Руководство", F1 in the journal and the comparison window: the guide at the
  // section given (guide_sections), and the guide window while it is open.
  void OpenGuide(const QString& section);
  GuideWindow* Guide() const { return guide_; }
  // The journal of the runs clicked since start, its window (null while none is open) and the
  // saver of its CSV files (a run's samples, the journal, the study's table).
  Journal& RunJournal() { return runJournal_; }
  JournalTableModel& JournalModel() { return journalModel_; }
  JournalWindow* JournalView() const { return journal_; }
  CsvFileSaver& CsvSaver() { return saver_; }

  // For the canvas's context menu: "Сохранить данные…" for the last run.
  QAction* SaveLastRunAction() const { return saveLastRun_; }
  // "Сравнение методов…" (Ctrl+M): the main window's, the journal's and the canvas's menu's.
  ComparisonController& Comparison() { return comparison_; }
  // "Живая модель…" (Ctrl+L): the main window's, the canvas's menu's and the comparison window's.
  LiveModelController& LiveModel() { return live_; }

  void OpenJournal();
  // Asks for a file and writes the samples of the run in the journal's row given.
  void SaveRunData(int row);
  // Asks for a file and writes the whole journal there.
  void SaveJournal();
  // The newest run that keeps samples (a plotting run), or the newest run.
  int LastRunWithSamples() const;

  // The task file the window works on, and the menu bar.
  TaskSession& Tasks() { return tasks_; }
  MainMenu& Menu() { return menu_; }
  // Where "Файл → Уроки" finds the lessons: beside the program, or where a test puts them.
  void SetLessonFolder(const QString& folder);

  void Show() { window_.show(); }

 private:
  // What kind of run the button starts with the selections as they are, for its pace.
  PacedRun PacedRunOf(Control button) const;
  void OpenAbout();
  // "Выход": closes the main window and then the others, unless the user keeps it open.
  void Exit();
  void BuildMenuBar();
  // The title's mark follows every change of an input; a file dropped on the window is opened.
  void WatchTasks();
  void ShowTaskState();
  // "Уроки": an entry for each lesson the folder holds, in the course's order.
  void ShowLessons();

  Form1 window_;
  QtForm form_;
  Journal runJournal_;
  JournalTableModel journalModel_{runJournal_};  // the window's view of it
  JournalRecorder recorder_;
  PictureRuns pictureRuns_;  // what the runs drew, for the legend of the canvas's pictures
  CsvFileSaver saver_;
  ComparisonController comparison_{form_, journalModel_, saver_};
  LiveModelController live_{form_, window_};
  QPointer<Form2> about_;
  QPointer<GuideWindow> guide_;
  QPointer<JournalWindow> journal_;
  QList<bool> journalColumns_;  // the columns the journal window shows, while the program runs
  QAction* openComparison_ = nullptr;
  QAction* openJournal_ = nullptr;
  QAction* openLiveModel_ = nullptr;
  QAction* saveLastRun_ = nullptr;
  QMenu* pace_ = nullptr;  // "Темп показа", in the canvas's menu and under "Вид"
  TaskSession tasks_;
  MainMenu menu_;
};
