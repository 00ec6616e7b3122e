#pragma once

#include <functional>
#include <optional>

#include <QDateTime>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "task/task_record.h"

class Form;
class QWidget;

// The task file the main window works on: opening one (the window starts afresh, then takes the
// file's inputs), saving the inputs into one, the title with the file's name and a mark while the
// inputs differ from the file, the files opened or saved while the program runs, the reset to the
// start-up values, and the question before unsaved changes would be lost. Without a task file the
// window behaves as it always has.
class TaskSession {
 public:
  TaskSession(QWidget& window, Form& form);

  // "Открыть задание…", and a file named on the command line, dropped, or chosen among the recent
  // ones or the lessons. A file that cannot be opened gives a message and changes nothing. Returns
  // whether the task was opened.
  bool Open(const QString& path);
  void OpenChosen();
  // "Сохранить задание": into the task's file, or as a new one when there is none or the task is
  // a lesson.
  bool Save();
  // "Сохранить задание как…": asks for the file and the comment.
  bool SaveAs();
  // "Сбросить к начальным значениям": the window as at start-up, with no task file; asks first
  // when inputs were changed.
  void Reset();
  // Whether the window may close now: asks "Сохранить изменения в задании?" when the task file
  // has unsaved changes.
  bool MayClose();
  // To be called whenever an input box, a radio button or a check box changes.
  void InputsChanged();

  const QString& Path() const { return path_; }  // empty while there is no task file
  // The folder of the lessons: a task opened from it is a lesson, which is never written over (a
  // save asks for a new file) and is left without the question about unsaved changes.
  void SetLessonFolder(const QString& folder);
  const QString& LessonFolder() const { return lessonFolder_; }
  bool IsLesson() const { return lesson_; }
  const QString& Comment() const { return comment_; }
  bool HasUnsavedChanges() const { return modified_; }
  // The task files opened or saved since the program started, the latest first.
  const QStringList& RecentFiles() const { return recent_; }
  static constexpr int kRecentCount = 8;

  // Called after the file, its comment, the mark or the recent files have changed.
  std::function<void()> changed;
  // The live model: its state while its window is open (saved with the task), and what opens it
  // with a task's state.
  std::function<std::optional<LiveModelState>()> liveModelState;
  std::function<void(const LiveModelState& state)> openLiveModel;

  // The dialogs; Qt's own by default, a test puts its answers here.
  std::function<QString(QWidget* parent, const QString& folder)> chooseFileToOpen;
  std::function<QString(QWidget* parent, const QString& proposedPath)> chooseFileToSave;
  // The comment to save with the task (nothing: the save is cancelled).
  std::function<std::optional<QString>(QWidget* parent, const QString& comment)> askComment;
  // QMessageBox::Save, Discard or Cancel.
  std::function<QMessageBox::StandardButton(QWidget* parent)> askToSaveChanges;
  // "Сохранить задание" into a file changed on disk since the task was opened or saved:
  // QMessageBox::Save (replace it), QMessageBox::SaveAll ("Сохранить как…") or Cancel.
  std::function<QMessageBox::StandardButton(QWidget* parent, const QString& path)>
      askToReplaceChanged;
  std::function<bool(QWidget* parent)> confirmReset;

 private:
  // Asks about unsaved changes to the task file, and saves them when told; false: stay.
  bool MayLeaveTask();
  // Reads the file and, when it is a task, starts afresh with its inputs.
  bool Load(const QString& path);
  // During a plotting run the boxes hold the run's intermediate values: no task is opened, saved
  // or reset then. Shows why and returns true when a run is in progress.
  bool RefusedDuringRun(const QString& action);
  bool Write(const QString& path, const QString& comment);
  bool InLessonFolder(const QString& path) const;
  // The task the window holds now: the Form's inputs and the live model's state while it is
  // open (a closed live model leaves the task's own as it was).
  TaskRecord Current(const QString& comment) const;
  // The window now holds exactly the task of the file at path.
  void Attach(const QString& path, const QString& comment);
  // The task's file is no longer the one the window opened or saved: another time or size.
  bool ChangedOnDisk() const;
  void Remember(const QString& path);
  void ShowState();

  QWidget& window_;
  Form& form_;
  QString path_;
  QString comment_;
  QString folder_;
  TaskRecord saved_;     // the inputs as the file holds them
  QDateTime savedTime_;  // the file's time and size when it was opened or saved
  qint64 savedSize_ = -1;
  bool modified_ = false;
  QStringList recent_;
  QString lessonFolder_;
  bool lesson_ = false;
  QString lessonTitle_;
};
