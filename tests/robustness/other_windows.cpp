/*
 * Carries out random actions on the windows around the main one, its menus and its task files, and
 * judges the messages that follow. Prepare() puts random answers in place of the dialogs and has
 * to run on a new main window before Act(), which makes one action and hands those answers on to
 * windows opened later. The actions note in members which files they removed and when they save an
 * undrawn picture, so that Expected() can tell a due message from a wrong one. Watch(), called
 * again and again, times cancelled studies.
 */
#include "other_windows.h"

#include <sys/stat.h>

#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include "app/main_window.h"
#include "ui/canvas/large_view.h"
#include "ui/canvas/picture_box.h"
#include "ui/guide/guide_window.h"
#include "ui/live_model/live_controls.h"
#include "ui/live_model/live_model_window.h"
#include "ui/live_model/model_clock.h"
#include "ui/live_model/slider_box.h"

namespace {

// How long a study may go on after "Отменить" (it answers within 50 ms; the sanitizers and a
// loaded machine make that slower).
constexpr qint64 kCancelLimitMilliseconds = 5000;

// Both places are filled in one arg() call, so a %1 or %2 inside the comment stays as it is. The
// comment goes into the JSON without escaping: quotes in it must bring their backslashes, as in
// the constructor's second task.
QByteArray TaskBytes(const QString& comment, const QString& steps) {
  return QStringLiteral(
             R"({"format": "velmor1-task", "version": 1, "comment": "%1",
                 "boxes": {"Text42": "%2", "Text35": "0.1"},
                 "options": {"Frame1": "Option2"}, "checks": {"Check3": true}})")
      .arg(comment, steps)
      .toUtf8();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A message the program shows, as a pattern: its %1, %2 … stand for any text.
QRegularExpression MessagePattern(const QString& message) {
  // Only the fixed parts are escaped, so a full stop or a bracket in them stands for itself. "№ %1
  // нет" becomes "№ ", then .*, then " нет". The anchors demand the whole message, and the dot
  // option lets a filled-in value hold line breaks.
  QStringList parts = message.split(QRegularExpression(QStringLiteral("%\\d")));
  for (QString& part : parts) part = QRegularExpression::escape(part);
  return QRegularExpression(
      QStringLiteral("^") + parts.join(QStringLiteral(".*")) + QStringLiteral("$"),
      QRegularExpression::DotMatchesEverythingOption);
}

QList<QAction*> EntriesOf(QMenu* menu) {
  QList<QAction*> entries;
  for (QAction* action : menu->actions()) {
    if (action->menu()) {
      entries << EntriesOf(action->menu());
    } else if (!action->isSeparator()) {
      entries << action;
    }
  }
  return entries;
}

}  // namespace

OtherWindows::OtherWindows(std::mt19937& random, std::function<void(const QString&)> log,
                           std::function<void(const QString&)> problem)
    : random_(random), log_(std::move(log)), problem_(std::move(problem)) {
  const QDir folder(folder_.path());
  // Never created here, so that a save into it fails.
  missingFolder_ = folder.filePath(QStringLiteral("нет такой папки"));
  const QString pipe = folder.filePath(QStringLiteral("канал.velmor1"));
  // Opening a pipe to read blocks until someone opens it to write, and nobody here does: code that
  // takes it for an ordinary file hangs, and the event loop with it.
  mkfifo(QFile::encodeName(pipe).constData(), 0600);
  // The order matters: goodTasks_[i] goes with goodBytes_[i], and ActOnTasks() takes [1] as the
  // task whose comment is HTML. The tag in the second name tries the same on texts that show the
  // path.
  goodTasks_ << folder.filePath(QStringLiteral("урок 1.velmor1"))
             << folder.filePath(QStringLiteral("<b>урок 2.velmor1"));
  // The second's comment, read as HTML, would have the window wait on the pipe.
  goodBytes_ << TaskBytes(QStringLiteral("Масса на пружине"), QStringLiteral("20"))
             << TaskBytes(QStringLiteral("<img src=\\\"%1\\\"> <b>жирный</b>").arg(pipe),
                          QStringLiteral("5"));
  for (qsizetype i = 0; i < goodTasks_.size(); ++i) WriteFile(goodTasks_[i], goodBytes_[i]);
  badFiles_ << folder.filePath(QStringLiteral("не задание.velmor1")) << pipe << folder.path()
            << folder.filePath(QStringLiteral("нет такого.velmor1"));
  WriteFile(badFiles_[0], "m1 = 1000");
}

int OtherWindows::Pick(int count) {
  // The distribution includes both ends, hence count - 1: Pick(3) gives 0, 1 or 2. A count of 0
  // would make an invalid range, so lists that may be empty are checked before the call.
  return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

bool OtherWindows::Chance(double probability) {
  return std::bernoulli_distribution(probability)(random_);
}

QString OtherWindows::FileToOpen() {
  if (Chance(0.1)) return QString();  // the dialog cancelled
  const QStringList all = goodTasks_ + badFiles_;
  return all[Pick(static_cast<int>(all.size()))];
}

QString OtherWindows::FileToSave(const QString& suffix) {
  if (Chance(0.1)) return QString();
  // The counter modulo 7 gives seven names per suffix, so later saves write over earlier files.
  // None of them is the name of a good task.
  const QString name = QStringLiteral("файл %1.%2").arg(++saves_ % 7).arg(suffix);
  return QDir(Chance(0.1) ? missingFolder_ : folder_.path()).filePath(name);
}

// Texts that may come at any time are matched as patterns. The others are tied to a path or a
// state this class has set up, so the same failure on a good file stays unexpected.
bool OtherWindows::Expected(const QString& message) const {
  static const QStringList anyTime = {
      QStringLiteral("Пока идет расчет, %1 нельзя: дождитесь его конца или нажмите «Остановить»."),
      QStringLiteral("У расчета № %1 нет сохраненных данных шагов"),
      QStringLiteral("Выберите в журнале расчеты, которые показать."),
      QStringLiteral("У выбранных расчетов нет шагов по времени T: выберите в журнале расчеты "
                     "кнопок «аналитически», «численно методом», «в приращениях» или развертки "
                     "по T."),
      QStringLiteral("Дождитесь конца расчета в главном окне."),
      QStringLiteral("Таблицы еще нет: нажмите «Рассчитать»."),
      // The canvas's record, which the student bounds lower, no longer holds the whole picture.
      QStringLiteral("рисунок слишком велик для векторного файла, сохраните его как PNG"),
  };
  for (const QString& text : anyTime) {
    if (MessagePattern(text).match(message).hasMatch()) return true;
  }
  // A file that is no task, and a save into a folder that is not there; any other file opens and
  // saves.
  for (const QString& bad : badFiles_) {
    // Compared by prefix, as the reason after the colon may differ; the path must be one of the
    // bad ones.
    if (message.startsWith(QStringLiteral("Не удалось открыть задание ") + bad + ": ")) return true;
  }
  // A task the colleague took away, opened again from the recent ones.
  for (const QString& gone : removed_) {
    if (message == QStringLiteral("Не удалось открыть задание ") + gone + ": такого файла нет") {
      return true;
    }
  }
  if (savingUndrawnScene_ &&
      MessagePattern(QStringLiteral("Не удалось сохранить рисунок в файл %1: рисунок не удалось "
                                    "нарисовать"))
          .match(message)
          .hasMatch()) {
    return true;
  }
  // The folder is a fixed part of the pattern, so a failed save into the folder above it, where
  // saves should work, does not match.
  return MessagePattern(QStringLiteral("Не удалось сохранить %1 в файл ") + missingFolder_ +
                        QStringLiteral("/%2: %3"))
      .match(message)
      .hasMatch();
}

// A real dialog would wait for a user, so these functions answer at once. They capture this
// object, which must therefore outlive the window: CarelessStudent declares others_ before main_,
// so main_ is destroyed first.
void OtherWindows::Prepare(MainWindow& main) {
  TaskSession& tasks = main.Tasks();
  tasks.chooseFileToOpen = [this](QWidget*, const QString&) { return FileToOpen(); };
  tasks.chooseFileToSave = [this](QWidget*, const QString&) {
    return FileToSave(QStringLiteral("velmor1"));
  };
  tasks.askComment = [this](QWidget*, const QString& comment) -> std::optional<QString> {
    if (Chance(0.1)) return std::nullopt;
    return Chance(0.5) ? comment : QStringLiteral("<i>комментарий</i> %1").arg(Pick(100));
  };
  tasks.askToSaveChanges = [this](QWidget*) {
    const QMessageBox::StandardButton answers[] = {QMessageBox::Save, QMessageBox::Discard,
                                                   QMessageBox::Cancel};
    return answers[Pick(3)];
  };
  tasks.confirmReset = [this](QWidget*) { return Chance(0.5); };
  tasks.askToReplaceChanged = [this](QWidget*, const QString&) {
    const QMessageBox::StandardButton answers[] = {QMessageBox::Save, QMessageBox::SaveAll,
                                                   QMessageBox::Cancel};
    return answers[Pick(3)];
  };
  main.CsvSaver().chooseFile = [this](QWidget*, const QString&) {
    return FileToSave(QStringLiteral("csv"));
  };
  PictureBox* picture = main.Window().Picture2();
  picture->choosePicturePath = [this](QWidget*, const QString&) {
    const char* const suffixes[] = {"png", "svg", "pdf"};
    return FileToSave(QString::fromLatin1(suffixes[Pick(3)]));
  };
  // Prints into a PDF file, so no printer is needed. pages() does the drawing and comes last,
  // because the format and the file name must be set before painting begins.
  picture->askToPrint = [this](QWidget*, QPrinter& printer, const PrintPages& pages) {
    const QString path = FileToSave(QStringLiteral("pdf"));
    if (path.isEmpty()) return;  // the print dialog cancelled
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    pages(printer);
  };
  PrepareOpened(main);
}

// The other windows may not exist yet when Prepare() runs, so they get their functions from the
// main window here, as soon as they are found. Act() calls this twice: before the action for a
// window that appeared since the last one, and after it for a window the action itself opened.
void OtherWindows::PrepareOpened(MainWindow& main) {
  if (JournalWindow* journal = main.JournalView()) {
    journal->askToPrint = main.Window().Picture2()->askToPrint;
  }
  if (ComparisonWindow* comparison = main.Comparison().Window()) {
    comparison->chooseChartPath = main.Window().Picture2()->choosePicturePath;
  }
  if (LiveModelWindow* live = main.LiveModel().Window()) {
    live->choosePicturePath = main.Window().Picture2()->choosePicturePath;
  }
}

void OtherWindows::Act(MainWindow& main) {
  PrepareOpened(main);
  // The bounds give the shares in 100: comparison 35, journal 17, tasks 16, menus 10, live model
  // 9, large view 8, pace 5. A pick of 60, say, is at least 52 and below 68, so it goes to the
  // tasks.
  const int kind = Pick(100);
  if (kind < 35) {
    ActOnComparison(main);
  } else if (kind < 52) {
    ActOnJournal(main);
  } else if (kind < 68) {
    ActOnTasks(main);
  } else if (kind < 78) {
    ActOnMenus(main);
  } else if (kind < 87) {
    ActOnLiveModel(main);
  } else if (kind < 95) {
    ActOnLargeView(main);
  } else {
    ActOnPace(main);
  }
  PrepareOpened(main);
}

// Has to be called often while a cancelled study winds down: the recorded wait lasts up to the
// call that finds the runner idle, so rare calls lengthen it. A study still running past the limit
// is reported once, then dropped, and does not enter the longest wait.
void OtherWindows::Watch(MainWindow& main) {
  if (!cancelPending_) return;
  const qint64 elapsed = cancelClock_.elapsed();
  if (!main.Comparison().Runner().Running()) {
    cancelPending_ = false;
    longestCancel_ = std::max(longestCancel_, static_cast<long long>(elapsed));
  } else if (elapsed > kCancelLimitMilliseconds) {
    problem_(QStringLiteral("a study went on %1 ms after \"Отменить\"").arg(elapsed));
    cancelPending_ = false;
  }
}

void OtherWindows::ActOnComparison(MainWindow& main) {
  ComparisonController& controller = main.Comparison();
  ComparisonWindow* window = controller.Window();
  if (!window || Chance(0.08)) {
    OpenWindow(
        QStringLiteral("comparison window"), [&] { controller.Open(); },
        [&]() -> QWidget* { return controller.Window(); });
    return;
  }
  QChartView* view = window->CurvesChartView();
  const QPoint centre = view->viewport()->rect().center();
  // Mostly the student studies, and cancels what takes long.
  const bool running = controller.Runner().Running();
  // In 35 of 100 cases the state decides: cancel when a study runs, start one when none does. The
  // other 65 fall evenly on 0 to 9, so without a running study the chance of starting one is 0.35
  // + 0.065 = 0.415.
  const int action = Chance(0.35) ? (running ? 1 : 0) : Pick(10);
  switch (action) {
    case 0: {
      const int halvings = 2 + Pick(11);
      log_(QStringLiteral("study with k = %1").arg(halvings));
      window->Halvings()->setValue(halvings);
      window->CalculateButton()->click();
      // The click may be refused, or the study may already be over, so only one found running is
      // counted.
      if (controller.Runner().Running()) Count(QStringLiteral("studies started"));
      break;
    }
    case 1:
      if (!window->CancelButton()->isEnabled()) break;
      log_(QStringLiteral("cancel the study"));
      window->CancelButton()->click();
      // A second press during the same wait leaves the clock alone; restarting it would hide from
      // Watch() the time already waited.
      if (!cancelPending_) cancelClock_.start();
      cancelPending_ = true;
      Count(QStringLiteral("studies cancelled"));
      break;
    case 2:
      PressAnyButton(*window, QStringLiteral("the comparison window"));
      break;
    case 3:
      if (window->Quantity()->count() == 0) break;
      log_(QStringLiteral("another quantity"));
      window->Quantity()->setCurrentIndex(Pick(window->Quantity()->count()));
      break;
    case 4: {
      log_(QStringLiteral("turn the wheel over the curves"));
      window->Tabs()->setCurrentIndex(1);
      // Sent straight to the viewport, the widget that receives the mouse in a scroll area. A
      // delta of 120 is one notch of an ordinary wheel.
      QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(),
                        QPoint(0, Chance(0.5) ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(view->viewport(), &wheel);
      Count(QStringLiteral("zooms"));
      break;
    }
    case 5: {
      log_(QStringLiteral("drag a rectangle over the curves"));
      window->Tabs()->setCurrentIndex(1);
      // The drag ends 20 to 99 pixels right of the centre and 20 to 79 below it, so it always
      // spans a rectangle and is never a mere click.
      const QPoint to = centre + QPoint(20 + Pick(80), 20 + Pick(60));
      QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centre);
      QTest::mouseMove(view->viewport(), to);
      QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
      Count(QStringLiteral("zooms"));
      break;
    }
    case 6:
      log_(QStringLiteral("the other tab"));
      // Swaps tabs 0 and 1; on a third tab, index 2, it would ask for -1.
      window->Tabs()->setCurrentIndex(1 - window->Tabs()->currentIndex());
      break;
    case 7:
      log_(QStringLiteral("close the comparison window%1")
               .arg(controller.Runner().Running() ? QStringLiteral(" during a study") : QString()));
      window->close();
      break;
    case 8: {
      QList<int> rows;
      for (int row = 0; row < main.JournalModel().rowCount(); ++row) {
        if (Chance(0.3)) rows << row;
      }
      log_(QStringLiteral("%1 journal rows on the chart").arg(rows.size()));
      controller.ShowJournalRows(rows);
      break;
    }
    default:
      log_(QStringLiteral("resize the comparison window"));
      window->resize(500 + Pick(700), 400 + Pick(500));
      break;
  }
}

// Takes a function for the window, not a pointer, because the window may only come into being
// inside open(). No window, or a hidden one, right after open() is a problem. The name also makes
// the key of the count: "journal window" is counted under "journal windows opened".
void OtherWindows::OpenWindow(const QString& name, const std::function<void()>& open,
                              const std::function<QWidget*()>& opened) {
  log_(QStringLiteral("open the %1").arg(name));
  open();
  Count(name + QStringLiteral("s opened"));
  if (!opened() || !opened()->isVisible())
    problem_(QStringLiteral("the %1 did not show").arg(name));
}

void OtherWindows::PressAnyButton(QWidget& window, const QString& name) {
  QList<QPushButton*> buttons;
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    // isVisibleTo() judges the button relative to the window, so one on a hidden tab is passed
    // over even though it is enabled.
    if (button->isEnabled() && button->isVisibleTo(&window)) buttons << button;
  }
  if (buttons.isEmpty()) return;
  QPushButton* button = buttons[Pick(static_cast<int>(buttons.size()))];
  log_(QStringLiteral("press %1 in %2").arg(button->objectName(), name));
  Count(QStringLiteral("buttons pressed in ") + name);
  // The click comes last: it may open a box or close the window, and if it does not return, the
  // log must already name the button.
  button->click();
}

void OtherWindows::ActOnLargeView(MainWindow& main) {
  PictureBox* picture = main.Window().Picture2();
  LargeView* view = picture->LargeViewWindow();
  if (!view || Chance(0.3)) {
    log_(QStringLiteral("\"Рисунок крупно\" (F11)"));
    // Only a trigger made with no view there has to leave a visible one, and the picture is asked
    // for it anew because the local pointer was read earlier. With a view already there the result
    // is not judged.
    const bool opening = !view;
    picture->LargeViewAction()->trigger();
    if (opening) {
      Count(QStringLiteral("large views opened"));
      if (!picture->LargeViewWindow() || !picture->LargeViewWindow()->isVisible()) {
        problem_(QStringLiteral("the large view did not show"));
      }
    }
  } else if (Chance(0.5)) {
    log_(QStringLiteral("Esc in the large view"));
    QTest::keyClick(view, Qt::Key_Escape);
  } else {
    log_(QStringLiteral("close the large view"));
    picture->CloseLargeView();
  }
}

void OtherWindows::ActOnPace(MainWindow& main) {
  auto* menu = main.Window().findChild<QMenu*>(QStringLiteral("PaceMenu"));
  // This menu is looked up in the main window itself, so its absence is a problem, unlike that of
  // a window not opened yet.
  if (!menu || menu->actions().isEmpty()) {
    problem_(QStringLiteral("no menu \"Темп показа\""));
    return;
  }
  QAction* entry = menu->actions()[Pick(static_cast<int>(menu->actions().size()))];
  log_(QStringLiteral("pace \"%1\"").arg(entry->text()));
  Count(QStringLiteral("paces chosen"));
  entry->trigger();
}

void OtherWindows::ActOnTasks(MainWindow& main) {
  TaskSession& tasks = main.Tasks();
  switch (Pick(9)) {
    case 0: {
      // A good task opens, unless a run goes on or the question about the changes stays.
      const QString path = goodTasks_[Pick(static_cast<int>(goodTasks_.size()))];
      log_(QStringLiteral("open the task %1").arg(path));
      // Read before Open(), during which the changes may be saved or discarded, and with them the
      // reason for a refusal would be lost.
      const bool stays = tasks.HasUnsavedChanges() || main.WindowForm().RunInProgress();
      Count(QStringLiteral("tasks opened"));
      if (!tasks.Open(path) && !stays) problem_(QStringLiteral("a good task did not open"));
      break;
    }
    case 1:
      log_(QStringLiteral("\"Открыть задание…\""));
      Count(QStringLiteral("tasks opened"));
      tasks.OpenChosen();
      break;
    case 2:
      log_(QStringLiteral("\"Сохранить задание\""));
      Count(QStringLiteral("tasks saved"));
      tasks.Save();
      break;
    case 3:
      log_(QStringLiteral("\"Сохранить задание как…\""));
      Count(QStringLiteral("tasks saved"));
      tasks.SaveAs();
      break;
    case 4:
      log_(QStringLiteral("\"Сбросить к начальным значениям\""));
      tasks.Reset();
      break;
    case 5: {
      const QList<QAction*> recent = main.Menu().recentTasks->actions();
      if (recent.isEmpty()) break;
      log_(QStringLiteral("a recent task"));
      recent[Pick(static_cast<int>(recent.size()))]->trigger();
      break;
    }
    case 6: {
      // Another program writes over the task's file, or takes it away; the tasks the student
      // opens stay tasks, their comments as they were.
      if (tasks.Path().isEmpty()) break;
      log_(QStringLiteral("the task's file changed on disk"));
      // Gives -1 for a task under any other path; only such a file may get new content or vanish.
      const qsizetype good = goodTasks_.indexOf(tasks.Path());
      if (good >= 0) {
        // JSON ignores trailing white space: one to eight newlines change the file's bytes but not
        // the task, which case 0 still expects to open.
        WriteFile(tasks.Path(), goodBytes_[good] + QByteArray(1 + Pick(8), '\n'));
      } else if (Chance(0.8)) {
        WriteFile(tasks.Path(), TaskBytes(QStringLiteral("другой"), QString::number(Pick(50))));
      } else {
        QFile::remove(tasks.Path());
        removed_ << tasks.Path();
      }
      break;
    }
    case 7: {
      const QString path = FileToOpen();
      if (path.isEmpty()) break;
      log_(QStringLiteral("drop %1 on the window").arg(path));
      // The events only point to this object, which can live on the stack because sendEvent()
      // delivers before it returns. The enter event goes first, as in a real drag.
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(path)});
      const QPoint at = main.Window().rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&main.Window(), &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&main.Window(), &drop);
      // The window opens a dropped file once the drop is over; opened here, its message is
      // this action's, not one a run showed.
      QCoreApplication::sendPostedEvents(&main.Window(), QEvent::MetaCall);
      Count(QStringLiteral("files dropped"));
      break;
    }
    default: {
      // The task of a colleague, whose comment is HTML, and the pointer resting on the comment.
      if (tasks.Path() != goodTasks_[1] && !tasks.HasUnsavedChanges()) {
        log_(QStringLiteral("open the task %1").arg(goodTasks_[1]));
        tasks.Open(goodTasks_[1]);
      }
      auto* comment = main.Window().findChild<QLabel*>(QStringLiteral("TaskComment"));
      if (!comment) break;
      log_(QStringLiteral("rest the pointer on the comment"));
      const QPoint at = comment->rect().center();
      // A tooltip normally waits for the pointer to rest; the event sent directly asks for it at
      // once. Were the comment of the second good task taken as HTML here, its image would be read
      // from the pipe and the window would hang.
      QHelpEvent help(QEvent::ToolTip, at, comment->mapToGlobal(at));
      QApplication::sendEvent(comment, &help);
      break;
    }
  }
}

void OtherWindows::ActOnMenus(MainWindow& main) {
  QList<QAction*> entries;
  for (QMenu* menu : {main.Menu().file, main.Menu().view, main.Menu().help}) {
    for (QAction* entry : EntriesOf(menu)) {
      // Triggering a disabled entry does nothing and would waste the action.
      if (entry->isEnabled()) entries << entry;
    }
  }
  if (entries.isEmpty()) return;
  QAction* entry = entries[Pick(static_cast<int>(entries.size()))];
  log_(QStringLiteral("menu entry \"%1\"").arg(entry->text()));
  Count(QStringLiteral("menu entries"));
  entry->trigger();
}

void OtherWindows::ActOnLiveModel(MainWindow& main) {
  LiveModelWindow* live = main.LiveModel().Window();
  // During a run of the main window its boxes hold the run's values: the live model is not made
  // from them, and says so.
  if (!live && main.WindowForm().RunInProgress()) {
    log_(QStringLiteral("open the live model during a run"));
    main.LiveModel().Open();
    if (main.LiveModel().Window()) problem_(QStringLiteral("the live model opened during a run"));
    return;
  }
  if (!live || Chance(0.08)) {
    OpenWindow(
        QStringLiteral("live model"), [&] { main.LiveModel().Open(); },
        [&]() -> QWidget* { return main.LiveModel().Window(); });
    return;
  }
  // The values depend on the problem shown, which case 4 switches, so the list is read anew for
  // each action.
  const std::span<const LiveValueRange> values = LiveValuesOf(live->State().problem);
  SliderBox* box = live->Controls()->Value(values[Pick(static_cast<int>(values.size()))].value);
  switch (Pick(9)) {
    case 0:
    case 1: {
      QSlider* slider = box->Slider();
      log_(QStringLiteral("drag the live model's slider %1").arg(box->objectName()));
      // Makes 1 to 20 jumps in a row. The + 1 lets the maximum be reached: a slider from 0 to 100
      // gets Pick(101), which is 0 to 100.
      for (int i = Pick(20); i >= 0; --i) {
        slider->setValue(slider->minimum() + Pick(slider->maximum() - slider->minimum() + 1));
      }
      break;
    }
    case 2: {
      // Among these are text that is no number, zero, a negative, a value whose square overflows a
      // double, decimal commas, spaces around a number and an empty text.
      const QString texts[] = {QStringLiteral("abc"),    QStringLiteral("0"),
                               QStringLiteral("-1"),     QStringLiteral("1e308"),
                               QStringLiteral("0,0001"), QStringLiteral("0,3"),
                               QStringLiteral("  12 "),  QString()};
      const QString& text = texts[Pick(static_cast<int>(std::size(texts)))];
      log_(QStringLiteral("type \"%1\" into the live model's %2").arg(text, box->objectName()));
      box->Box()->setText(text);
      // setText() does not send this signal, which Qt gives on Return or loss of focus, so it is
      // sent by hand.
      emit box->Box()->editingFinished();
      break;
    }
    case 3: {
      const LiveMethod method = kLiveMethods[Pick(static_cast<int>(kLiveMethodCount))];
      log_(QStringLiteral("the live model's method %1").arg(LiveMethodName(method)));
      live->Controls()->Method(method)->click();
      break;
    }
    case 4:
      log_(QStringLiteral("the live model's other problem"));
      live->Controls()
          ->ProblemButton(live->State().problem == LiveProblem::Spring ? LiveProblem::Rocket
                                                                       : LiveProblem::Spring)
          ->click();
      break;
    case 5:
      log_(QStringLiteral("play or pause the live model at another speed"));
      live->SpeedChoice()->setCurrentIndex(Pick(live->SpeedChoice()->count()));
      // Qt sends activated for a user's choice, not for setCurrentIndex(), so it is sent by hand
      // too.
      emit live->SpeedChoice()->activated(live->SpeedChoice()->currentIndex());
      live->Clock()->Toggle();
      break;
    case 6:
      log_(QStringLiteral("transfer the live model, or take it back"));
      (Chance(0.5) ? live->TransferButton() : live->UndoButton())->click();
      break;
    case 7: {
      const bool scene = Chance(0.5);
      log_(QStringLiteral("save a picture of the live model"));
      // Until its first runs end, the motion has nothing to draw, and its save says so.
      savingUndrawnScene_ = scene && !live->Picture();
      live->SavePicture(scene);
      // Cleared at once, so that Expected() accepts the message about an undrawn picture only
      // while this save goes on.
      savingUndrawnScene_ = false;
      break;
    }
    default:
      log_(QStringLiteral("close the live model"));
      live->close();
      break;
  }
}

void OtherWindows::ActOnJournal(MainWindow& main) {
  JournalWindow* journal = main.JournalView();
  if (!journal || Chance(0.08)) {
    OpenWindow(
        QStringLiteral("journal window"), [&] { main.OpenJournal(); },
        [&]() -> QWidget* { return main.JournalView(); });
    return;
  }
  QTableView* table = journal->Table();
  const int rows = table->model()->rowCount();
  switch (Pick(7)) {
    case 0:
      PressAnyButton(*journal, QStringLiteral("the journal"));
      break;
    case 1:
      if (rows == 0) break;
      log_(QStringLiteral("select journal rows"));
      // The loop below only adds rows, so the old selection has to go first. The new one may end
      // up empty, and a later copy then runs with nothing selected.
      table->clearSelection();
      for (int row = 0; row < rows; ++row) {
        if (Chance(0.3))
          table->selectionModel()->select(table->model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
      }
      break;
    case 2:
      log_(QStringLiteral("Ctrl+C in the journal"));
      journal->CopySelectedRows();
      break;
    case 3: {
      // The menu is the caller's to delete. That happens after the trigger, since its entries may
      // go with it.
      QMenu* columns = journal->ColumnMenu();
      const QList<QAction*> entries = columns->actions();
      if (!entries.isEmpty()) {
        QAction* entry = entries[Pick(static_cast<int>(entries.size()))];
        log_(QStringLiteral("column \"%1\"").arg(entry->text()));
        entry->trigger();
      }
      delete columns;
      break;
    }
    case 4:
      log_(QStringLiteral("sort the journal"));
      table->sortByColumn(Pick(table->model()->columnCount()),
                          Chance(0.5) ? Qt::AscendingOrder : Qt::DescendingOrder);
      break;
    case 5:
      // Closing needs a guide that exists; with none, or else half the time, the journal's section
      // is asked for, even when a guide is already there.
      if (main.Guide() && Chance(0.5)) {
        log_(QStringLiteral("close the guide"));
        main.Guide()->close();
      } else {
        log_(QStringLiteral("the journal's section of the guide (F1)"));
        journal->ShowHelp();
      }
      break;
    default:
      log_(QStringLiteral("close the journal"));
      journal->close();
      break;
  }
}
