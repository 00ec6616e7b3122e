// The lessons shipped with the program: each opens from "Файл → Уроки", and doing what its comment
// says shows what the comment promises (orders in their bands, endings, the peak). A lesson is
// never written over, and the build puts the lessons where the program finds them.
#include "task/lessons.h"

#include <functional>
#include <map>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/comparison_views.h"
#include "task/task_json.h"
#include "ui/live_model/live_controls.h"
#include "ui/live_model/live_model_window.h"
#include "ui/live_model/slider_box.h"
#include "window_fixture.h"

namespace {

// Plays a user at a real main window: each lesson is opened from the menu, its case in Follow()
// presses the controls through LessonDriver, and the results are read back from the journal, the
// text boxes or the live picture. Runs are addressed by their journal row, so the order of actions
// in a case fixes the row numbers it checks. Lessons() drives the tests, and a lesson must agree
// in three places: its file, its entry in that list and its case in Follow(). The saving test
// works on copies, so the shipped files are not at stake.
const QString kSourceLessons = QStringLiteral(VELMOR_LESSONS_SOURCE);

// A user at the window, as a lesson's comment asks: buttons, options, the step, the journal read.
class LessonDriver {
 public:
  // The window is borrowed, not owned, so a driver must not outlive it. The lesson loop replaces
  // main_ on every pass and makes a new driver after that.
  explicit LessonDriver(MainWindow& main) : main_(main) {}

  MainWindow& Main() { return main_; }
  void Click(Control button) { QTest::mouseClick(main_.Window().Button(button), Qt::LeftButton); }
  void Select(Control option) { main_.Window().Option(option)->click(); }
  // Selecting all first makes the typed keys replace the old step; otherwise they would be added
  // to it. No Return is sent, since the click on a run button follows.
  void Step(const char* h) {
    QLineEdit* box = main_.Window().TextBox(Control::Text35);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(h));
  }
  // The method and the step have to be set before Command3, which starts the run. Each call is
  // counted by the cases as one new journal row.
  void Numerical(Control method, const char* h) {
    Select(method);
    Step(h);
    Click(Control::Command3);
  }
  // Starts the run by increments, which has its own button and so leaves the selected method
  // option as it was.
  void Increments(const char* h) {
    Step(h);
    Click(Control::Command18);
  }

  // Rows count from 1, as in the failure messages: row 1 is element 0. The number is not checked
  // here, and 0 would become the largest std::size_t, so a case may ask only for rows it has
  // already produced.
  const RunRecord& Row(int number) const {
    return main_.RunJournal().Rows()[static_cast<std::size_t>(number - 1)];
  }
  // Reads the text through the table model, so a check sees what the user sees, not the stored
  // number.
  QString Cell(int number, int column) const {
    return main_.JournalModel().index(number - 1, column).data().toString();
  }
  // The order p the journal shows in the row, as a number.
  double ShownOrder(int number) const {
    bool ok = false;
    // The text is parsed with the default locale, which has to accept the journal's decimal sign.
    // Text that is no number gives 0 and a failure here, and 0 is also outside every band the
    // cases use.
    const double p = QLocale().toDouble(Cell(number, JournalTableModel::Order), &ok);
    EXPECT_TRUE(ok) << "row " << number << ": "
                    << Cell(number, JournalTableModel::Order).toStdString();
    return p;
  }
  // Looks the value up by the name shown with it, units included. ADD_FAILURE is used because a
  // fatal assertion cannot return from a function with a result; the 0 only lets the case go on.
  double FinalValue(int number, const QString& name) const {
    for (const auto& [shown, value] : Row(number).finalValues) {
      if (shown == name) return value;
    }
    ADD_FAILURE() << "row " << number << " has no " << name.toStdString();
    return 0;
  }
  void ExpectEnding(int number, const char* ending) const {
    EXPECT_EQ(Row(number).ending, QString::fromUtf8(ending)) << "row " << number;
  }
  // The live model's picture once its runs for the step typed into its box h have ended.
  const LivePicture& LiveAtStep(const char* h) {
    LiveModelWindow* live = main_.LiveModel().Window();
    // The live window has to exist already; the case that uses this asserts it first.
    QLineEdit* box = live->Controls()->Value(LiveValue::h)->Box();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(h));
    // Return hands over the typed step before the wait begins. Step() needs none because a button
    // click follows it.
    QTest::keyClick(box, Qt::Key_Return);
    return AwaitLive();
  }
  const LivePicture& AwaitLive() {
    const LiveRunner& runner = main_.LiveModel().Runner();
    LiveModelWindow* live = main_.LiveModel().Window();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // A picture of the previous step may still be there while new runs are on their way.
          // Only one whose generation equals the runner's belongs to the step just typed, so an
          // idle runner and some picture are not enough.
          return !runner.Busy() && live->Picture() &&
                 live->Picture()->generation == runner.Generation();
        },
        20000));
    return *live->Picture();
  }
  // Whether the method's curve diverges in the live model's picture.
  static bool Diverges(const LivePicture& picture, LiveMethod method) {
    for (const LiveCurve& curve : picture.curves) {
      // Every ending other than this exact text counts as not diverging. A method without a curve
      // is reported as a failure, so that false is not mistaken for a stable run.
      if (curve.method == method) return curve.ending == QStringLiteral("расходится");
    }
    ADD_FAILURE() << "no curve of " << LiveMethodName(method).toStdString();
    return false;
  }

  // What a box shows, as a number.
  double Number(Control box) {
    // The flush has to come before the read: the number is taken from the text in the box, so
    // anything the form still held back would be missed. Text that does not parse reads as 0.
    main_.WindowForm().Flush();
    return QLocale().toDouble(main_.Window().TextBox(box)->text());
  }

 private:
  MainWindow& main_;
};

// Points the window at the lessons in the source tree, so the cases run on the files as written;
// that the built copies have the same bytes is checked separately. The base SetUp must run first,
// because main_ is used right after it.
class LessonTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    main_->SetLessonFolder(kSourceLessons);
  }

  // Opens the lesson as a user does: its entry in "Файл → Уроки".
  void OpenFromTheMenu(const Lesson& lesson) {
    for (QAction* entry : main_->Menu().lessons->actions()) {
      // Entries are matched by title and the first match wins, so titles have to differ. If none
      // matches, the test fails and the window keeps the task it had.
      if (entry->text() == LessonTitle(lesson)) {
        entry->trigger();
        return;
      }
    }
    ADD_FAILURE() << "no entry for " << lesson.file;
  }
};

// Both ends belong to the band. A NaN fails both checks, since every ordered comparison with it is
// false.
void ExpectWithin(double value, double low, double high, const char* what) {
  EXPECT_GE(value, low) << what;
  EXPECT_LE(value, high) << what;
}

// Each lesson by its file: what its comment says to do, then what it promises.
const std::map<QString, std::function<void(LessonDriver&)>>& Follow() {
  // Built once, on the first call, and the same map is returned afterwards. The lesson test relies
  // on this when it compares the result of find() with end() from another call.
  static const std::map<QString, std::function<void(LessonDriver&)>> follow = {
      {"euler-runge-kutta-spring.velmor1",
       [](LessonDriver& t) {
         // Three steps for each method give rows 1 to 3 for Euler and 4 to 6 for Runge-Kutta. Each
         // step is half the one before, so an error of order p shrinks about 2^p times: 2 for
         // Euler, 16 for Runge-Kutta.
         for (Control method : {Control::Option23, Control::Option24}) {
           for (const char* h : {"0,1", "0,05", "0,025"}) t.Numerical(method, h);
         }
         for (int row : {2, 3}) ExpectWithin(t.ShownOrder(row), 0.95, 1.1, "Euler");
         for (int row : {5, 6}) ExpectWithin(t.ShownOrder(row), 3.9, 4.1, "Runge-Kutta");
       }},
      {"rocket-to-burn-out.velmor1",
       [](LessonDriver& t) {
         for (Control method : {Control::Option23, Control::Option24}) {
           for (const char* h : {"0,1", "0,05"}) t.Numerical(method, h);
         }
         // The increments come last and take rows 5 and 6, after Euler in 1 and 2 and Runge-Kutta
         // in 3 and 4.
         for (const char* h : {"0,1", "0,05"}) t.Increments(h);
         for (int row = 1; row <= 6; ++row) t.ExpectEnding(row, "выполнен");
         ExpectWithin(t.ShownOrder(2), 0.95, 1.05, "Euler");
         // Here the journal shows words in place of an order, so the cell is compared as text;
         // ShownOrder would report a failure.
         EXPECT_EQ(t.Cell(4, JournalTableModel::Order), QStringLiteral("≈ округление"));
         ExpectWithin(t.ShownOrder(6), 1.95, 2.05, "increments");
       }},
      {"spring-energy.velmor1",
       [](LessonDriver& t) {
         // The exact solution is run first to become row 1, then Euler and Runge-Kutta.
         // JournalCurves takes indices from 0, so {0, 1, 2} are these three rows, and the series
         // are read in the same order.
         t.Click(Control::Command10);
         for (Control method : {Control::Option23, Control::Option24}) t.Numerical(method, "0,1");
         const std::optional<CurveSource> curves =
             JournalCurves(t.Main().JournalModel(), {0, 1, 2});
         ASSERT_TRUE(curves);
         const int energy =
             static_cast<int>(curves->quantities.indexOf(QuantityName(CurveQuantity::Energy)));
         // indexOf gives -1 for a missing quantity, which must not reach plot(). The assertion
         // ends only this lambda, not the whole test.
         ASSERT_GE(energy, 0);
         const CurvePlot plot = curves->plot(energy);
         ASSERT_EQ(plot.series.size(), 3u);
         const double exact = plot.series[0].points.back().y();
         const double euler = plot.series[1].points.back().y();
         const double rungeKutta = plot.series[2].points.back().y();
         // The energies are compared at the last points, and this pins the end of the exact curve
         // to 20. With h = 0,1 that is 200 steps for Euler's error to build up.
         EXPECT_NEAR(plot.series[0].points.back().x(), 20, 1e-9);
         EXPECT_NEAR(rungeKutta / exact, 1, 1e-3);
         ExpectWithin(euler / exact, 3.5, 4.2, "Euler's energy: nearly four times the exact one");
       }},
      {"four-approaches.velmor1",
       [](LessonDriver& t) {
         const struct {
           Control option;
           double t;
         } approaches[] = {{Control::Option3, 80},
                           {Control::Option4, 80},
                           {Control::Option8, 80},
                           {Control::Option9, 72.7},
                           {Control::Option12, 78.7}};
         for (const auto& a : approaches) {
           t.Select(a.option);
           t.Click(Control::Command1);
           // The tolerance is half of the last digit given: 72.7 accepts 72.65 to 72.75.
           EXPECT_NEAR(t.Number(Control::Text7), a.t, 0.05) << ControlName(a.option).toStdString();
         }
       }},
      {"sweep-by-vgo.velmor1",
       [](LessonDriver& t) {
         t.Click(Control::Command9);
         t.ExpectEnding(1, "выполнен");
         // Compared exactly, with no tolerance, so the speed at the maximum has to come out as 315
         // itself.
         EXPECT_EQ(t.FinalValue(1, QStringLiteral("V при КПДmax, м/с")), 315);
         ExpectWithin(t.FinalValue(1, QStringLiteral("КПДmax, %")), 99.98, 100, "КПДmax");
       }},
      {"sweep-by-time.velmor1",
       [](LessonDriver& t) {
         t.Click(Control::Command9);
         t.ExpectEnding(1, "топливо выгорело при T = 180,1 с");
         EXPECT_NEAR(t.FinalValue(1, QStringLiteral("V, м/с")), 461, 1);
         // The second sweep differs only in the selected option and goes to row 2; row 1 keeps the
         // first sweep, whose errors are checked below.
         t.Select(Control::Option12);
         t.Click(Control::Command9);
         t.ExpectEnding(2, "топливо выгорело при T = 180 с");
         EXPECT_NEAR(t.FinalValue(2, QStringLiteral("V, м/с")), 460.5, 0.1);
         // The points of the increments lie on the closed form's curves: far closer than a pixel.
         ASSERT_TRUE(t.Row(1).HasErrors());
         EXPECT_LT(t.Row(1).errors.maxErrorV, 1e-3);
         EXPECT_LT(t.Row(1).errors.maxErrorS, 1e-2);
       }},
      {"diverging-method.velmor1",
       [](LessonDriver& t) {
         // At the same step 0,1 Euler and the increments diverge while Runge-Kutta completes;
         // Euler at a tenth of that step, row 4, completes too. The four runs must stay in this
         // order to match the rows.
         t.Numerical(Control::Option23, "0,1");
         t.Numerical(Control::Option24, "0,1");
         t.Increments("0,1");
         t.Numerical(Control::Option23, "0,01");
         t.ExpectEnding(1, "расходится");
         t.ExpectEnding(2, "выполнен");
         t.ExpectEnding(3, "расходится");
         t.ExpectEnding(4, "выполнен");
       }},
      {"step-and-stability.velmor1",
       [](LessonDriver& t) {
         ASSERT_TRUE(t.Main().LiveModel().Window());
         // Nothing is typed before this wait: opening the lesson has to bring up the live window
         // and start its runs.
         const LivePicture& start = t.AwaitLive();
         EXPECT_EQ(start.state.h, 0.01);
         EXPECT_EQ(start.endTime, 100);
         EXPECT_FALSE(LessonDriver::Diverges(start, LiveMethod::Euler));
         EXPECT_FALSE(LessonDriver::Diverges(t.LiveAtStep("0,02"), LiveMethod::Euler));
         // Euler holds at 0,02 and diverges at 0,025, so its limit lies between them, while
         // Runge-Kutta still holds at 0,2, ten times the step Euler managed.
         EXPECT_TRUE(LessonDriver::Diverges(t.LiveAtStep("0,025"), LiveMethod::Euler));
         EXPECT_FALSE(LessonDriver::Diverges(t.LiveAtStep("0,2"), LiveMethod::RungeKutta));
       }},
  };
  return follow;
}

TEST_F(LessonTest, EachLessonShowsWhatItsCommentPromises) {
  for (const Lesson& lesson : Lessons()) {
    SCOPED_TRACE(lesson.file);
    // A new window for each lesson starts with an empty journal, so every case can count its rows
    // from 1. It also loses the folder given in SetUp, which is why that is set again below.
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    main_->SetLessonFolder(kSourceLessons);
    OpenFromTheMenu(lesson);
    ASSERT_TRUE(main_->Tasks().IsLesson());
    EXPECT_EQ(main_->Tasks().Comment(), LessonComment(lesson));
    EXPECT_TRUE(Window().windowTitle().contains(LessonTitle(lesson)));
    const auto follow = Follow().find(QString::fromUtf8(lesson.file));
    // A lesson added to the list without a case fails here instead of passing unchecked.
    ASSERT_NE(follow, Follow().end()) << "a lesson without its case here";
    LessonDriver user(*main_);
    follow->second(user);
    EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join(" | ").toStdString();
  }
}

// The files, the program's list and this test agree; each file's comment is the list's; the
// build copied every lesson to where the program it built looks.
TEST(Lessons, TheFilesTheListAndTheBuildAgree) {
  QStringList listed;
  for (const Lesson& lesson : Lessons()) {
    const QString file = QString::fromUtf8(lesson.file);
    listed << file;
    QFile source(QDir(kSourceLessons).filePath(file));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << lesson.file;
    const QByteArray bytes = source.readAll();
    const TaskReading reading = TaskFromJson(bytes, QLocale());
    ASSERT_TRUE(reading.Read()) << lesson.file << ": " << reading.failure.toStdString();
    // A misspelt name in a lesson file would still let it be read, so unknown names are checked
    // separately.
    EXPECT_TRUE(reading.unknownNames.isEmpty()) << lesson.file;
    EXPECT_EQ(reading.task.comment, QString::fromUtf8(lesson.comment)) << lesson.file;
    QFile built(QDir(LessonFolder(QStringLiteral(VELMOR1_PROGRAM_FOLDER))).filePath(file));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly)) << built.fileName().toStdString();
    EXPECT_EQ(built.readAll(), bytes) << lesson.file;
  }
  QStringList files = QDir(kSourceLessons).entryList({QStringLiteral("*.velmor1")}, QDir::Files);
  files.sort();
  // Both lists are sorted because the program's order is its own. Duplicates stay in, so a lesson
  // listed twice fails the comparison as well.
  listed.sort();
  EXPECT_EQ(files, listed);
  // Comparing the counts catches a case left behind for a removed lesson; the opposite, a lesson
  // without a case, is caught by the lesson test.
  EXPECT_EQ(static_cast<std::size_t>(listed.size()), Follow().size());
}

// "Сохранить задание" on a lesson asks for a new file, in the user's folder, and a lesson's file
// chosen in the dialog is refused: the lesson stays byte for byte.
TEST_F(LessonTest, ALessonIsNeverWrittenOver) {
  QTemporaryDir copies;
  for (const Lesson& each : Lessons()) {
    const QString file = QString::fromUtf8(each.file);
    ASSERT_TRUE(QFile::copy(QDir(kSourceLessons).filePath(file), copies.filePath(file)));
  }
  const Lesson& lesson = Lessons().front();
  const QString path = copies.filePath(QString::fromUtf8(lesson.file));
  QFile original(path);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray before = original.readAll();
  // Closed here and opened again after the refused save, so the second read starts at the
  // beginning and sees what is on disk then.
  original.close();
  main_->SetLessonFolder(copies.path());
  OpenFromTheMenu(lesson);
  Type(Control::Text42, "30");
  EXPECT_TRUE(main_->Tasks().HasUnsavedChanges());

  QString proposed;
  // Captured by reference, so assigning a new path later changes what the same dialog handler
  // answers at the next save.
  QString answer = path;
  main_->Tasks().chooseFileToSave = [&](QWidget*, const QString& offered) {
    proposed = offered;
    return answer;
  };
  main_->Tasks().askComment = [](QWidget*, const QString& comment) { return comment; };
  EXPECT_FALSE(main_->Tasks().Save());
  // The offer keeps the lesson's file name but must lie in another folder, so accepting it
  // unchanged would not touch the lesson.
  EXPECT_NE(QFileInfo(proposed).absolutePath(), QFileInfo(path).absolutePath())
      << proposed.toStdString();
  EXPECT_EQ(QFileInfo(proposed).fileName(), QString::fromUtf8(lesson.file));
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].icon, QMessageBox::Warning);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), before);
  original.close();

  // Saved under a new name it becomes the user's task; opening another lesson asks nothing.
  QTemporaryDir mine;
  answer = mine.filePath("my lesson.velmor1");
  EXPECT_TRUE(main_->Tasks().Save());
  EXPECT_FALSE(main_->Tasks().IsLesson());
  EXPECT_EQ(main_->Tasks().Path(), answer);
  OpenFromTheMenu(lesson);
  Type(Control::Text42, "40");
  // The lesson has been edited again, so there are changes to lose. The handler counts any
  // question, and the count must stay 0 because edits to a lesson are dropped without asking.
  int questions = 0;
  main_->Tasks().askToSaveChanges = [&](QWidget*) {
    ++questions;
    return QMessageBox::Cancel;
  };
  OpenFromTheMenu(Lessons()[1]);
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(main_->Tasks().Path().endsWith(QString::fromUtf8(Lessons()[1].file)));
}

// Without lessons beside the program, the menu says where it looked.
TEST_F(LessonTest, NoLessonsFoundIsSaid) {
  QTemporaryDir empty;
  // The folder changes while the window is already open, so the menu has to follow it. Only the
  // start of the text is compared, as the rest depends on the temporary folder.
  main_->SetLessonFolder(empty.path());
  const QList<QAction*> entries = main_->Menu().lessons->actions();
  ASSERT_EQ(entries.size(), 1);
  EXPECT_FALSE(entries[0]->isEnabled());
  EXPECT_TRUE(entries[0]->text().startsWith(QStringLiteral("Уроки не найдены")));
}

}  // namespace
