/*
 * Ties the window's inputs to one task file: opens, saves and resets it, and asks before changes
 * are lost. Open and OpenChosen pass the run check and MayLeaveTask before Load; Save and SaveAs
 * end in Write. Load and Write both finish in Attach, which notes the path, the file's size and
 * time, and a snapshot of the form in saved_. InputsChanged compares the form with that snapshot
 * to set the modified mark. Questions to the user go through function members that the constructor
 * fills with the dialogs below.
 */
#include "task_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QPushButton>
#include <QStandardPaths>

#include "common/form.h"
#include "common/messages.h"
#include "start_afresh.h"
#include "task/lessons.h"
#include "task/task_controls.h"
#include "task/task_file.h"
#include "task/task_form.h"
#include "ui/dialogs/file_saver.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/out_of_memory.h"

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString FileFilter() {
  return QCoreApplication::translate("Task", "Задания Velmor1 (*.%1);;Все файлы (*)")
      .arg(QLatin1String(kTaskFileSuffix));
}

QString AskFileToOpen(QWidget* parent, const QString& folder) {
  return QFileDialog::getOpenFileName(
      parent, QCoreApplication::translate("Task", "Открыть задание"), folder, FileFilter());
}

// The open dialog's filter text is split so that both dialogs offer the same two choices. A
// translation has to keep the ";;", since filters[1] is read from the split.
QString AskFileToSave(QWidget* parent, const QString& proposedPath) {
  const QStringList filters = FileFilter().split(QStringLiteral(";;"));
  return AskSavePath(parent, QCoreApplication::translate("Task", "Сохранить задание"),
                     {{filters[0], QLatin1String(kTaskFileSuffix)}, {filters[1], QString()}},
                     proposedPath);
}

// Nothing means the dialog was cancelled, an empty string means an empty comment was accepted;
// SaveAs stops only for the first.
std::optional<QString> AskComment(QWidget* parent, const QString& comment) {
  bool ok = false;
  const QString text = QInputDialog::getText(
      parent, QCoreApplication::translate("Task", "Сохранить задание"),
      QCoreApplication::translate("Task",
                                  "Комментарий к заданию (его видно, когда задание открыто):"),
      QLineEdit::Normal, comment, &ok);
  if (!ok) return std::nullopt;
  return text;
}

QMessageBox::StandardButton AskToSaveChanges(QWidget* parent) {
  QMessageBox box(QMessageBox::Question, messages::Title(),
                  QCoreApplication::translate("Task", "Сохранить изменения в задании?"),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Task", "Сохранить"));
  box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Task", "Не сохранять"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Task", "Отмена"));
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Qt has no standard "Save as" button, so SaveAll stands in for it, and Save() reads it that way.
// Cancel is the default, so pressing Enter does not overwrite the other change.
QMessageBox::StandardButton AskToReplaceChanged(QWidget* parent, const QString& path) {
  QMessageBox box(QMessageBox::Question, messages::Title(),
                  QCoreApplication::translate(
                      "Task",
                      "Файл %1 изменился после того, как задание было открыто или сохранено "
                      "здесь. Заменить его заданием из окна?")
                      .arg(Shown(path)),
                  QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Cancel, parent);
  // The text holds a path, and characters in it that look like markup would otherwise be able to
  // turn the message into rich text.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Task", "Заменить"));
  box.button(QMessageBox::SaveAll)->setText(QCoreApplication::translate("Task", "Сохранить как…"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Task", "Отмена"));
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool ConfirmReset(QWidget* parent) {
  QMessageBox box(
      QMessageBox::Question, messages::Title(),
      QCoreApplication::translate("Task",
                                  "Вернуть все поля и переключатели к начальным значениям? "
                                  "Введенные данные и рисунок пропадут."),
      QMessageBox::Reset | QMessageBox::Cancel, parent);
  box.button(QMessageBox::Reset)->setText(QCoreApplication::translate("Task", "Сбросить"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Task", "Отмена"));
  box.setDefaultButton(QMessageBox::Cancel);
  box.setEscapeButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Reset;
}

}  // namespace

// The window and the form are used by later calls, so both must outlive the session; MainWindow
// declares them before its TaskSession for this.
TaskSession::TaskSession(QWidget& window, Form& form)
    : chooseFileToOpen(AskFileToOpen),
      chooseFileToSave(AskFileToSave),
      askComment(AskComment),
      askToSaveChanges(AskToSaveChanges),
      askToReplaceChanged(AskToReplaceChanged),
      confirmReset(ConfirmReset),
      window_(window),
      form_(form),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

// The run check comes first, so during a run the user is not asked about saving changes for an
// opening that is refused anyway.
bool TaskSession::Open(const QString& path) {
  if (RefusedDuringRun(QCoreApplication::translate("Task", "открыть задание")) || !MayLeaveTask())
    return false;
  return Load(path);
}

// Changes are asked about before the file dialog. Answering "Не сохранять" alters nothing by
// itself, so cancelling the file dialog afterwards leaves the task and its modified mark as they
// were.
void TaskSession::OpenChosen() {
  if (RefusedDuringRun(QCoreApplication::translate("Task", "открыть задание")) || !MayLeaveTask())
    return;
  const QString path = chooseFileToOpen(&window_, folder_);
  if (!path.isEmpty()) Load(path);
}

// The callers have already checked for a run and asked about changes. The file is read completely
// before the form is touched, so a failed reading leaves the window and the current task as they
// were.
bool TaskSession::Load(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  TaskReading reading;
  if (!RunWithMemoryFor(&window_, QCoreApplication::translate("Memory", "открытия задания"),
                        [&] { reading = ReadTaskFile(absolute, QLocale()); })) {
    return false;
  }
  if (!reading.Read()) {
    ShowMessageBox(&window_,
                   QCoreApplication::translate("Task", "Не удалось открыть задание %1: %2")
                       .arg(Shown(absolute), reading.failure),
                   MessageKind::Error);
    return false;
  }
  // Starting afresh first keeps values of the earlier task from staying in controls the file says
  // nothing about.
  StartAfresh(form_);
  ApplyTask(form_, reading.task);
  // The live model is opened before Attach, because Attach takes its state into the snapshot that
  // later changes are measured against.
  if (reading.task.liveModel && openLiveModel) openLiveModel(*reading.task.liveModel);
  Attach(absolute, reading.task.comment);
  // Unknown names do not undo the opening: the task is attached by now and this is only a warning.
  // The full list goes into the details when there are more names than the message itself holds.
  if (!reading.unknownNames.isEmpty()) {
    const QStringList& names = reading.unknownNames;
    ShowMessageBox(&window_,
                   QCoreApplication::translate("Task",
                                               "Задание %1 открыто, но в окне нет полей, групп и "
                                               "флажков с такими именами, и они пропущены (%2): %3")
                       .arg(Shown(absolute), QString::number(names.size()), ListForMessage(names)),
                   MessageKind::Warning,
                   names.size() > kItemsInMessage ? names.join(QLatin1Char('\n')) : QString());
  }
  return true;
}

// A task without a file and a lesson both need a new place, so they go to SaveAs. Otherwise the
// file is overwritten, after a question if someone else changed it; "Заменить" leaves the switch
// and goes on to Write.
bool TaskSession::Save() {
  if (path_.isEmpty() || lesson_) return SaveAs();
  if (RefusedDuringRun(QCoreApplication::translate("Task", "сохранить задание"))) return false;
  if (ChangedOnDisk()) {
    switch (askToReplaceChanged(&window_, path_)) {
      case QMessageBox::Save:
        break;
      case QMessageBox::SaveAll:
        return SaveAs();
      default:
        return false;
    }
  }
  return Write(path_, comment_);
}

bool TaskSession::ChangedOnDisk() const {
  const QFileInfo now(path_);
  // A file that is gone holds nothing to lose.
  if (!now.exists()) return false;
  // Either difference is enough: a file still 900 bytes long but with another modification time
  // counts as changed. Attach renews both values after each successful write, so the session's own
  // saving does not raise the question.
  return now.size() != savedSize_ || now.lastModified() != savedTime_;
}

// Cancelling either the file dialog or the comment dialog saves nothing and returns false, which
// also stops whatever was waiting for the save in MayLeaveTask.
bool TaskSession::SaveAs() {
  if (RefusedDuringRun(QCoreApplication::translate("Task", "сохранить задание"))) return false;
  // A lesson is saved as a task of the user's own, in the user's folder.
  const QString proposed =
      path_.isEmpty() ? QDir(folder_).filePath(QCoreApplication::translate("Task", "задание.%1")
                                                   .arg(QLatin1String(kTaskFileSuffix)))
      : lesson_       ? QDir(folder_).filePath(QFileInfo(path_).fileName())
                      : path_;
  const QString path = chooseFileToSave(&window_, proposed);
  if (path.isEmpty()) return false;
  const std::optional<QString> comment = askComment(&window_, comment_);
  if (!comment) return false;
  return Write(QFileInfo(path).absoluteFilePath(), *comment);
}

// Both ways of saving meet here, so the run check is made again after the dialogs, and a lesson
// folder picked by hand is refused too. Attach comes only after a successful write: a failure
// leaves the path, the snapshot and the modified mark untouched.
bool TaskSession::Write(const QString& path, const QString& comment) {
  if (RefusedDuringRun(QCoreApplication::translate("Task", "сохранить задание"))) return false;
  if (InLessonFolder(path)) {
    ShowMessageBox(&window_,
                   QCoreApplication::translate("Task",
                                               "Уроки программы не перезаписываются: сохраните "
                                               "задание в другую папку."),
                   MessageKind::Warning);
    return false;
  }
  TaskRecord task = TaskFromForm(form_, comment);
  if (liveModelState) task.liveModel = liveModelState();
  const QByteArray bytes = TaskToJson(task, QLocale());
  if (const std::optional<QString> reason = WriteWholeFile(path, bytes)) {
    ShowMessageBox(
        &window_,
        SaveFailedMessage(QCoreApplication::translate("Saving", "задание"), path, *reason),
        MessageKind::Error);
    return false;
  }
  Attach(path, comment);
  return true;
}

// A modified task gets the question about saving. A task not marked modified can still differ from
// the start-up values, for example an untitled one with typed data, and then gets the plainer
// confirmation. A form already at its start-up values is reset without a question.
void TaskSession::Reset() {
  if (RefusedDuringRun(QCoreApplication::translate("Task", "сбросить значения"))) return;
  if (modified_) {
    if (!MayLeaveTask()) return;
  } else if (TaskFromForm(form_) != StartUpTask() && !confirmReset(&window_)) {
    return;
  }
  StartAfresh(form_);
  // These are cleared after StartAfresh, so a modified mark set by its changes to the inputs goes
  // as well. The old snapshot may stay: InputsChanged does not read it while path_ is empty.
  path_.clear();
  comment_.clear();
  modified_ = false;
  lesson_ = false;
  ShowState();
}

bool TaskSession::MayClose() { return MayLeaveTask(); }

bool TaskSession::MayLeaveTask() {
  // A lesson stays as it is on disk: leaving it loses nothing the user saved.
  if (!modified_ || lesson_) return true;
  switch (askToSaveChanges(&window_)) {
    case QMessageBox::Save:
      // Save returns false when the user cancels one of its dialogs or the writing fails, and the
      // task is then not left.
      return Save();
    case QMessageBox::Discard:
      return true;
    default:
      return false;
  }
}

// True means refused, with the message already shown, so callers simply return. The action is an
// infinitive phrase set into the sentence, as in "Пока идет расчет, открыть задание нельзя".
bool TaskSession::RefusedDuringRun(const QString& action) {
  if (!form_.RunInProgress()) return false;
  ShowMessageBox(&window_,
                 QCoreApplication::translate("Task",
                                             "Пока идет расчет, %1 нельзя: дождитесь его конца "
                                             "или нажмите «Остановить».")
                     .arg(action),
                 MessageKind::Warning);
  return true;
}

// The mark comes from a comparison, not from the fact of a change: a box altered from 5 to 6 and
// back to 5 clears it again. Without a file there is nothing to compare with, and an unchanged
// result leaves the title alone.
void TaskSession::InputsChanged() {
  if (path_.isEmpty()) return;
  const bool modified = Current(comment_) != saved_;
  if (modified == modified_) return;
  modified_ = modified;
  ShowState();
}

// The form must already hold the file's task, and the file must be on disk, since the snapshot and
// the size and time are taken from them here.
void TaskSession::Attach(const QString& path, const QString& comment) {
  const QFileInfo file(path);
  savedTime_ = file.lastModified();
  savedSize_ = file.size();
  path_ = path;
  comment_ = comment;
  lesson_ = InLessonFolder(path);
  // For a lesson this is only the fallback, used when its file name matches no entry of Lessons().
  lessonTitle_ = QFileInfo(path).completeBaseName();
  if (lesson_) {
    // A lesson of the program speaks the language of the interface.
    for (const Lesson& lesson : Lessons()) {
      if (QFileInfo(path).fileName() != QString::fromUtf8(lesson.file)) continue;
      lessonTitle_ = LessonTitle(lesson);
      comment_ = LessonComment(lesson);
    }
  } else {
    // Only the user's own files move the folder, so saving a lesson proposes the user's folder and
    // not the lessons' one.
    folder_ = QFileInfo(path).absolutePath();
  }
  // Taken after the lesson's comment is settled, because the comment is part of the record
  // InputsChanged compares.
  saved_ = TaskFromForm(form_, comment_);
  if (liveModelState) saved_.liveModel = liveModelState();
  modified_ = false;
  Remember(path);
  ShowState();
}

// When liveModelState gives nothing, the snapshot's own live model stands, so a missing live state
// does not count as a change.
TaskRecord TaskSession::Current(const QString& comment) const {
  TaskRecord task = TaskFromForm(form_, comment);
  task.liveModel = saved_.liveModel;
  if (liveModelState) {
    if (std::optional<LiveModelState> live = liveModelState()) task.liveModel = live;
  }
  return task;
}

// The path is made absolute now, so a later change of the working directory does not move it. An
// empty folder switches the lesson check off.
void TaskSession::SetLessonFolder(const QString& folder) {
  lessonFolder_ = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
}

// Only files directly in the folder count, not those in its subfolders. The canonical paths catch
// a folder reached through a link; they are empty for a folder that does not exist, and without
// the test two missing folders would compare equal. The folder is resolved rather than the file,
// so this works for a file not yet written.
bool TaskSession::InLessonFolder(const QString& path) const {
  if (lessonFolder_.isEmpty()) return false;
  const QFileInfo file(path);
  const QFileInfo folder(lessonFolder_);
  const QString in = file.absolutePath();
  return in == folder.absoluteFilePath() ||
         (!folder.canonicalFilePath().isEmpty() &&
          QFileInfo(in).canonicalFilePath() == folder.canonicalFilePath());
}

// A path already listed moves to the front instead of appearing twice: opening c with a, b, c
// listed gives c, a, b. The oldest go once there are more than kRecentCount.
void TaskSession::Remember(const QString& path) {
  recent_.removeAll(path);
  recent_.prepend(path);
  while (recent_.size() > kRecentCount) recent_.removeLast();
}

void TaskSession::ShowState() {
  const QString shown = lesson_ ? QCoreApplication::translate("Task", "Урок «%1»").arg(lessonTitle_)
                                : QFileInfo(path_).fileName();
  // Qt shows its modified mark at the "[*]", so the title needs it for setWindowModified to have
  // an effect.
  window_.setWindowTitle(path_.isEmpty()
                             ? messages::Title()
                             : QStringLiteral("%1[*] — %2").arg(shown, messages::Title()));
  window_.setWindowModified(modified_);
  if (changed) changed();
}
