// Task files in the real main window: saved in one locale and opened in the other, bad files that
// change nothing, opening from a drop, the reset, the title's mark and the question on closing.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "scoped_locale.h"
#include "task/task_controls.h"
#include "window_fixture.h"

namespace {

// Everything the window shows that a task or a run can change.
struct WindowState {
  std::map<Control, QString> texts;  // every box, results included, and every caption
  std::map<Control, bool> on;        // radio buttons and check boxes
  QImage canvas;
  QString title;
  bool modified = false;
  bool operator==(const WindowState&) const = default;
};

WindowState StateOf(MainWindow& main) {
  main.WindowForm().Flush();
  Form1& window = main.Window();
  WindowState shown;
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.id) continue;
    if (row.kind == ControlKind::TextBox) shown.texts[*row.id] = window.TextBox(*row.id)->text();
    if (row.kind == ControlKind::Label) shown.texts[*row.id] = window.Label(*row.id)->text();
    if (row.kind == ControlKind::OptionButton)
      shown.on[*row.id] = window.Option(*row.id)->isChecked();
    if (row.kind == ControlKind::CheckBox) shown.on[*row.id] = window.Check(*row.id)->isChecked();
  }
  shown.canvas = window.Picture2()->Canvas().Image();
  shown.title = window.windowTitle();
  shown.modified = window.isWindowModified();
  return shown;
}

// Every input away from its start-up value: a fraction in each box (written in the locale now
// set), the last radio button of every frame, every check box ticked.
void ChangeEveryInput(Form1& window) {
  const TaskControls& controls = TaskControlsOfForm1();
  double value = 0.25;
  for (Control box : controls.boxes) {
    window.TextBox(box)->setText(QLocale().toString(value, 'g', 15));
    value += 7.5;
  }
  for (const TaskFrame& frame : controls.frames) window.Option(frame.options.back())->click();
  for (Control check : controls.checks) window.Check(check)->click();
}

class TaskWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    AnswerDialogs(*main_);
  }

  // The dialogs answer with the file and comment the test chose.
  void AnswerDialogs(MainWindow& main) {
    main.Tasks().chooseFileToSave = [this](QWidget*, const QString&) { return saveAs_; };
    main.Tasks().chooseFileToOpen = [this](QWidget*, const QString&) { return saveAs_; };
    main.Tasks().askComment = [this](QWidget*, const QString&) { return comment_; };
    main.Tasks().askToSaveChanges = [this](QWidget*) {
      ++questions_;
      return answer_;
    };
    main.Tasks().confirmReset = [this](QWidget*) {
      ++questions_;
      return answer_ == QMessageBox::Discard;
    };
  }

  // A task that leaves every input as it is, padded with blanks to the size given.
  static QByteArray TaskOfSize(qsizetype size) {
    QByteArray task = R"({"format": "velmor1-task", "version": 1})";
    task += QByteArray(size - task.size(), ' ');
    return task;
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder_;
  QString saveAs_;
  std::optional<QString> comment_ = QStringLiteral("");
  QMessageBox::StandardButton answer_ = QMessageBox::Cancel;
  int questions_ = 0;
};

// The teacher saves in a comma locale, the student opens in a point locale, and the other way:
// every input comes back, each number in the reader's separator.
TEST_F(TaskWindowTest, EveryInputSavedInOneLocaleOpensInTheOther) {
  const QLocale comma = ScopedLocale::Comma(), point = ScopedLocale::Point();
  for (const auto& [teacher, student] : {std::pair{comma, point}, std::pair{point, comma}}) {
    saveAs_ = folder_.filePath(teacher == comma ? "ru.velmor1" : "c.velmor1");
    comment_ = QStringLiteral("Масса на пружине, шаг 0,05");
    WindowState prepared;
    {
      ScopedLocale locale(teacher);
      MainWindow main;
      AnswerDialogs(main);
      ChangeEveryInput(main.Window());
      main.Window().TextBox(Control::Text42)->setText("до конца");  // text, not a number
      prepared = StateOf(main);
      ASSERT_TRUE(main.Tasks().Save());  // no file yet: asks for one
    }
    ScopedLocale locale(student);
    MainWindow main;
    AnswerDialogs(main);
    ASSERT_TRUE(main.Tasks().Open(saveAs_));
    const WindowState opened = StateOf(main);
    for (Control box : TaskControlsOfForm1().boxes) {
      QString expected = prepared.texts.at(box);
      if (box != Control::Text42) {
        expected.replace(teacher.decimalPoint(), student.decimalPoint());
      }
      EXPECT_EQ(opened.texts.at(box), expected) << ControlName(box).toStdString();
    }
    EXPECT_EQ(opened.on, prepared.on);
    EXPECT_EQ(opened.title, QFileInfo(saveAs_).fileName() + "[*] — Velmor1");
    EXPECT_FALSE(opened.modified);
    const auto* commentLabel = main.Window().findChild<QLabel*>("TaskComment");
    ASSERT_NE(commentLabel, nullptr);
    EXPECT_EQ(commentLabel->text(), *comment_);
  }
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join('\n').toStdString();
}

// A file that is no task this program can open gives its message and leaves every box, selection,
// caption and pixel of the window as it was.
TEST_F(TaskWindowTest, ABadFileGivesItsMessageAndChangesNothing) {
  Window().Option(Control::Option2)->click();
  Type(Control::Text1, "1500");
  Click(Control::Command1);   // results in the boxes
  Click(Control::Command10);  // points on the canvas
  const WindowState before = StateOf(*main_);

  struct Case {
    const char* name;
    QByteArray bytes;  // written to the file; none: the path is used as it stands
    QString path;
    const char* reason;
  };
  // A file whose status tells less than it holds, as a file that grows after its status was
  // read: the environment of a process, which the system lists as a regular file of 0 bytes.
  QProcess grown;
  QProcessEnvironment environment;
  for (int i = 0; i < 9; ++i) environment.insert(QString("PAD%1").arg(i), QString(120000, 'x'));
  grown.setProcessEnvironment(environment);
  grown.start("sleep", {"60"});
  ASSERT_TRUE(grown.waitForStarted());
  const QString environ = QString("/proc/%1/environ").arg(grown.processId());
  ASSERT_EQ(QFileInfo(environ).size(), 0);
  const Case cases[] = {
      {"not-json.velmor1", "m1 = 1000", {}, "это не текст JSON"},
      {"other.velmor1", R"({"format": "other", "version": 1})", {}, "это не задание Velmor1"},
      {"newer.velmor1",
       R"({"format": "velmor1-task", "version": 3})",
       {},
       "задание сохранено более новой версией программы"},
      {"wrong-type.velmor1",
       R"({"format": "velmor1-task", "version": 1, "boxes": {"Text3": "1", "Text1": 2000}})",
       {},
       "текст поля m1 (Text1) — не строка"},
      {"large.velmor1", TaskOfSize(1024 * 1024 + 1), {}, "файл больше 1 МБ"},
      {"grown", {}, environ, "файл больше 1 МБ"},
      {"missing", {}, folder_.filePath("missing.velmor1"), "такого файла нет"},
      {"folder", {}, folder_.path(), "это папка, а не файл"},
      // A file that opens but whose reading fails (as a damaged disk would).
      {"unreadable", {}, "/proc/self/mem", "файл не читается"},
  };
  for (const Case& c : cases) {
    const QString path = c.bytes.isEmpty() ? c.path : Write(c.name, c.bytes);
    const std::size_t shownBefore = messages_.Messages().size();
    EXPECT_FALSE(main_->Tasks().Open(path)) << c.name;
    ASSERT_EQ(messages_.Messages().size(), shownBefore + 1) << c.name;
    const QString message = messages_.Messages().back().text;
    EXPECT_TRUE(message.startsWith("Не удалось открыть задание " +
                                   QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) +
                                   ": "))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
    EXPECT_TRUE(StateOf(*main_) == before) << c.name;
  }
  EXPECT_TRUE(main_->Tasks().RecentFiles().isEmpty());
  grown.kill();
  grown.waitForFinished();
}

// The largest file taken for a task: one mebibyte.
TEST_F(TaskWindowTest, AFileOfOneMebibyteOpens) {
  EXPECT_TRUE(main_->Tasks().Open(Write("padded.velmor1", TaskOfSize(1024 * 1024))));
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join('\n').toStdString();
}

// Opening starts afresh as the program does (results, canvas, window-level values), then takes
// what the file holds; what it lacks keeps the start-up value, and names the window does not
// have are skipped and counted.
TEST_F(TaskWindowTest, OpeningStartsAfreshThenTakesTheFile) {
  const WindowState startUp = StateOf(*main_);
  Type(Control::Text35, "0,5");
  Click(Control::Command1);
  Click(Control::Command10);
  Form().Values().k = 3;
  const QString path = Write("spring.velmor1", R"({"format": "velmor1-task", "version": 1,
      "comment": "Пружина", "boxes": {"Text36": "250.5", "Text99": "1"},
      "options": {"Frame1": "Option2", "Frame6": "Option12"}, "checks": {"Check3": true}})");
  ASSERT_TRUE(main_->Tasks().Open(path));

  WindowState expected = startUp;
  expected.texts[Control::Text36] = "250,5";
  expected.on[Control::Option1] = false;
  expected.on[Control::Option2] = true;
  expected.on[Control::Option11] = false;
  expected.on[Control::Option12] = true;
  expected.on[Control::Check3] = true;
  // The formula labels as the file's options make them.
  for (const auto& [label, caption] :
       {std::pair{Control::Label17, "Er1=m1*V1^2/2"}, std::pair{Control::Label18, "Er2=m1*V2^2/2"},
        std::pair{Control::Label2, "Eg1=mg*0^2/2"}, std::pair{Control::Label8, "F=m1*dV/t"},
        std::pair{Control::Label13, "Ir2=m1*V2"}, std::pair{Control::Label43, "Ig1=mg*0"},
        std::pair{Control::Label25, "нет формулы"}}) {
    expected.texts[label] = QString::fromUtf8(caption);
  }
  const WindowState opened = StateOf(*main_);
  for (const auto& [control, text] : expected.texts) {
    EXPECT_EQ(opened.texts.at(control), text) << ControlName(control).toStdString();
  }
  EXPECT_EQ(opened.on, expected.on);
  EXPECT_TRUE(opened.canvas == startUp.canvas) << "the canvas was not cleared";
  EXPECT_EQ(opened.title, "spring.velmor1[*] — Velmor1");
  EXPECT_EQ(Form().Values().k, 0);
  EXPECT_EQ(Form().Values().e, 2.71828182845905);
  EXPECT_EQ(messages_.Texts(),
            QStringList({"Задание " + QDir::toNativeSeparators(path) +
                         " открыто, но в окне нет полей, групп и флажков с такими именами, и они "
                         "пропущены (1): Text99"}));
  EXPECT_EQ(main_->Tasks().RecentFiles(), QStringList({path}));
}

// A file dropped anywhere on the window opens, also on a text box, which otherwise takes
// dropped text.
TEST_F(TaskWindowTest, AFileDroppedOnTheWindowOrABoxOpens) {
  answer_ = QMessageBox::Discard;  // the second drop leaves the changes to the first file
  const QString path = Write(
      "dropped.velmor1", R"({"format": "velmor1-task", "version": 1, "boxes": {"Text1": "750"}})");
  for (QWidget* target : {static_cast<QWidget*>(&Window()),
                          static_cast<QWidget*>(Window().TextBox(Control::Text2))}) {
    Type(Control::Text1, "1");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shown(Control::Text1) == "750"; }))
        << target->objectName().toStdString();
    EXPECT_EQ(Shown(Control::Text2), "200") << "the path was dropped into the box as text";
  }
  // Text without a file is the box's, as before.
  QMimeData text;
  text.setText("42");
  QDragEnterEvent enter({5, 5}, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window().TextBox(Control::Text2), &enter);
  QDropEvent drop({5, 5}, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Window().TextBox(Control::Text2), &drop);
  QApplication::processEvents();
  EXPECT_TRUE(Shown(Control::Text2).contains("42"));
  EXPECT_EQ(Shown(Control::Text1), "750");
}

// "Сбросить к начальным значениям" asks only when an input was changed, and then gives the
// window as at start-up, with no task file.
TEST_F(TaskWindowTest, ResetAsksWhenInputsWereChangedAndStartsAfresh) {
  const WindowState startUp = StateOf(*main_);
  Click(Control::Command3);  // results and a drawing, but no input changed
  main_->Tasks().Reset();
  EXPECT_EQ(questions_, 0);
  EXPECT_TRUE(StateOf(*main_) == startUp);

  ChangeEveryInput(Window());
  Click(Control::Command10);
  const WindowState changed = StateOf(*main_);
  answer_ = QMessageBox::Cancel;  // "Отмена"
  main_->Tasks().Reset();
  EXPECT_EQ(questions_, 1);
  EXPECT_TRUE(StateOf(*main_) == changed);
  answer_ = QMessageBox::Discard;  // "Сбросить"
  main_->Tasks().Reset();
  EXPECT_EQ(questions_, 2);
  EXPECT_TRUE(StateOf(*main_) == startUp);

  // With a task file open, the reset also leaves the file.
  const QString path = Write("t.velmor1", R"({"format": "velmor1-task", "version": 1})");
  ASSERT_TRUE(main_->Tasks().Open(path));
  main_->Tasks().Reset();
  EXPECT_TRUE(main_->Tasks().Path().isEmpty());
  EXPECT_EQ(Window().windowTitle(), "Velmor1");
}

// The title's mark follows whether the inputs differ from the file, a run's results do not set
// it, and closing asks about unsaved changes only then.
TEST_F(TaskWindowTest, TheMarkFollowsTheInputsAndClosingAsksOnlyWithUnsavedChanges) {
  saveAs_ = folder_.filePath("lesson.velmor1");
  ASSERT_TRUE(main_->Tasks().SaveAs());
  EXPECT_EQ(Window().windowTitle(), "lesson.velmor1[*] — Velmor1");
  Click(Control::Command3);
  Form().Flush();
  EXPECT_FALSE(Window().isWindowModified()) << "a run's results are no change to the task";
  // The analytic solution writes its time step into the box of t, an input.
  Click(Control::Command10);
  Form().Flush();
  EXPECT_TRUE(Window().isWindowModified());
  Type(Control::Text7, "1");
  Type(Control::Text1, "900");
  EXPECT_TRUE(Window().isWindowModified());
  Type(Control::Text1, "1000");
  EXPECT_FALSE(Window().isWindowModified());
  Window().Option(Control::Option23)->click();
  EXPECT_TRUE(Window().isWindowModified());

  answer_ = QMessageBox::Cancel;
  Click(Control::Command6);
  Click(Control::Command4);  // "Выход"
  EXPECT_EQ(questions_, 1);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(main_->About()->isVisible()) << "Выход went on after Отмена";

  answer_ = QMessageBox::Save;
  EXPECT_TRUE(Window().close());
  EXPECT_EQ(questions_, 2);
  EXPECT_FALSE(Window().isVisible());
  QFile saved(saveAs_);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains(R"("Frame9": "Option23")"));
}

TEST_F(TaskWindowTest, WithoutATaskFileClosingAsksNothing) {
  ChangeEveryInput(Window());
  EXPECT_EQ(Window().windowTitle(), "Velmor1");
  EXPECT_FALSE(Window().isWindowModified());
  Click(Control::Command4);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(questions_, 0);
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

// The question itself, as the user sees it: its three answers; Escape is "Отмена".
TEST_F(TaskWindowTest, TheQuestionOnClosingHasItsThreeAnswers) {
  saveAs_ = folder_.filePath("q.velmor1");
  ASSERT_TRUE(main_->Tasks().SaveAs());
  // A window of its own, with Qt's own question.
  MainWindow main;
  ASSERT_TRUE(main.Tasks().Open(saveAs_));
  main.Show();
  main.Window().TextBox(Control::Text1)->setText("900");
  QStringList answers;
  messages_.onMessage = [&](const MessageCatcher::Message&) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    for (QAbstractButton* button : box->buttons()) answers << button->text();
  };
  EXPECT_FALSE(main.Window().close());
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text, "Сохранить изменения в задании?");
  EXPECT_EQ(messages_.Messages()[0].title, "Velmor1");
  answers.sort();
  EXPECT_EQ(answers, QStringList({"Не сохранять", "Отмена", "Сохранить"}));
  EXPECT_TRUE(main.Window().isVisible());
}

// A save that fails says so, leaves the older file as it was and the window on its task.
TEST_F(TaskWindowTest, AFailedSaveSaysSoAndKeepsTheOlderFile) {
  saveAs_ = folder_.filePath("kept.velmor1");
  ASSERT_TRUE(main_->Tasks().SaveAs());
  QFile file(saveAs_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray older = file.readAll();
  file.close();
  Type(Control::Text1, "900");

  saveAs_ = folder_.filePath("no such folder/new.velmor1");
  EXPECT_FALSE(main_->Tasks().SaveAs());
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_TRUE(messages_.Messages()[0].text.startsWith("Не удалось сохранить задание в файл " +
                                                      QDir::toNativeSeparators(saveAs_) + ": "))
      << messages_.Messages()[0].text.toStdString();
  EXPECT_EQ(QFileInfo(main_->Tasks().Path()).fileName(), "kept.velmor1");
  EXPECT_TRUE(Window().isWindowModified());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), older);
}

// While a plotting run goes on its boxes hold the run's values: no task is opened, saved or
// reset then, and the user is told why.
TEST_F(TaskWindowTest, NoTaskIsOpenedSavedOrResetDuringARun) {
  const QString path = Write("t.velmor1", R"({"format": "velmor1-task", "version": 1,
      "boxes": {"Text1": "5"}})");
  saveAs_ = folder_.filePath("during.velmor1");
  Type(Control::Text1, "900");
  const WindowState before = StateOf(*main_);
  Form().BeginRun();
  EXPECT_FALSE(main_->Tasks().Open(path));
  EXPECT_FALSE(main_->Tasks().Save());
  main_->Tasks().Reset();
  Form().EndRun();
  EXPECT_TRUE(StateOf(*main_) == before);
  EXPECT_FALSE(QFileInfo::exists(saveAs_));
  ASSERT_EQ(messages_.Messages().size(), 3u);
  EXPECT_EQ(messages_.Messages()[0].text,
            "Пока идет расчет, открыть задание нельзя: дождитесь его конца или нажмите "
            "«Остановить».");
}

// A task of 20 000 names the window does not have: the message names the first and how many
// more, fits the screen, and holds them all in its details.
TEST_F(TaskWindowTest, ManyUnknownNamesGiveAMessageThatFitsTheScreen) {
  QJsonObject boxes;
  QStringList names;
  for (int i = 1; i <= 20000; ++i) {
    names << QStringLiteral("Box%1").arg(i, 5, 10, QLatin1Char('0'));
    boxes.insert(names.back(), "1");
  }
  const QString path = Write("many.velmor1", QJsonDocument(QJsonObject{
                                                               {"format", "velmor1-task"},
                                                               {"version", 1},
                                                               {"boxes", boxes},
                                                           })
                                                 .toJson());
  QString details;
  QSize size;
  QRect screen;
  messages_.onMessage = [&](const MessageCatcher::Message&) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    details = box->detailedText();
    size = box->frameGeometry().size();
    screen = box->screen()->availableGeometry();
  };
  ASSERT_TRUE(main_->Tasks().Open(path));
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].text.toStdString(),
            ("Задание " + QDir::toNativeSeparators(path) +
             " открыто, но в окне нет полей, групп и флажков с такими именами, и они пропущены "
             "(20000): " +
             names.mid(0, 20).join(", ") + " и еще 19980")
                .toStdString());
  EXPECT_EQ(details, names.join('\n'));
  EXPECT_LE(size.height(), screen.height());
  EXPECT_LE(size.width(), screen.width());
}

// "Сохранить задание" into a file that was changed on disk after the window opened or saved it
// (another time or another size) asks first: replace it, save as another file, or leave it.
TEST_F(TaskWindowTest, SavingIntoAFileChangedOnDiskAsksFirst) {
  const QString shared = folder_.filePath("shared.velmor1");
  saveAs_ = shared;
  ASSERT_TRUE(main_->Tasks().SaveAs());
  Type(Control::Text1, "900");
  int asked = 0;
  QMessageBox::StandardButton answer = QMessageBox::Cancel;
  main_->Tasks().askToReplaceChanged = [&](QWidget*, const QString& path) {
    ++asked;
    EXPECT_EQ(path, shared);
    return answer;
  };
  const QByteArray colleagues = R"({"format": "velmor1-task", "version": 1, "comment": "мой"})";
  const auto changeOnDisk = [&](const QByteArray& bytes, const QDateTime& time) {
    QFile file(shared);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
  };
  const auto onDisk = [&] {
    QFile file(shared);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };

  // Not changed: saved without a question.
  ASSERT_TRUE(main_->Tasks().Save());
  EXPECT_EQ(asked, 0);
  const QDateTime saved = QFileInfo(shared).lastModified();
  const QByteArray ours = onDisk();

  // Another size at the same time, and the same size at another time: asked each time.
  struct Case {
    QByteArray bytes;
    QDateTime time;
  };
  const Case cases[] = {{colleagues, saved}, {QByteArray(ours.size(), ' '), saved.addSecs(-60)}};
  for (const Case& c : cases) {
    changeOnDisk(c.bytes, c.time);
    asked = 0;
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(main_->Tasks().Save());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(onDisk(), c.bytes) << "left as the other program wrote it";
    answer = QMessageBox::Save;  // "Заменить"
    EXPECT_TRUE(main_->Tasks().Save());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(onDisk(), ours);
    EXPECT_FALSE(Window().isWindowModified());
  }
  // "Сохранить как…": the other file, the changed one left as it is.
  changeOnDisk(colleagues, saved);
  answer = QMessageBox::SaveAll;
  saveAs_ = folder_.filePath("mine.velmor1");
  EXPECT_TRUE(main_->Tasks().Save());
  EXPECT_EQ(main_->Tasks().Path(), saveAs_);
  EXPECT_EQ(onDisk(), colleagues);
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join('\n').toStdString();
}

}  // namespace
