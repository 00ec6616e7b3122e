// The window "Живая модель" in the real program: where it opens from, what it starts with, its
// answers to a slider, the scene at the cursor, the main window touched only by the transfer,
// the keyboard and the pictures out.
#include "ui/live_model/live_model_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/comparison_controller.h"
#include "common/number_forms.h"
#include "common/numbers.h"
#include "study/form_snapshot.h"
#include "study/live_curve.h"
#include "task/task_json.h"
#include "ui/comparison/comparison_window.h"
#include "ui/comparison/series_style.h"
#include "ui/guide/guide_window.h"
#include "ui/live_model/cursor_table.h"
#include "ui/live_model/live_chart.h"
#include "ui/live_model/live_controls.h"
#include "ui/live_model/live_scene.h"
#include "ui/live_model/model_clock.h"
#include "ui/live_model/scene_painter.h"
#include "ui/live_model/slider_box.h"
#include "ui/shared/status_line.h"
#include "window_fixture.h"

namespace {

class LiveModelWindowTest : public WindowTest {
 protected:
  LiveModelWindow* Live() { return main_->LiveModel().Window(); }

  LiveModelWindow* OpenLive() {
    main_->LiveModel().Open();
    LiveModelWindow* live = Live();
    EXPECT_TRUE(live);
    if (live) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(live));
    }
    AwaitPicture();
    return live;
  }

  // Waits until the runs of the newest change have ended and their picture is shown.
  const LivePicture* AwaitPicture() {
    LiveRunner& runner = main_->LiveModel().Runner();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          const LivePicture* p = Live() ? Live()->Picture() : nullptr;
          return !runner.Busy() && p && p->generation == runner.Generation();
        },
        20000));
    return Live() ? Live()->Picture() : nullptr;
  }

  SliderBox* Value(LiveValue value) { return Live()->Controls()->Value(value); }

  // Types into the live model's box as a user would, then Enter.
  void TypeLive(LiveValue value, const QString& text) {
    QLineEdit* box = Value(value)->Box();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
};

// Ctrl+L, "Вид", the canvas's menu and the comparison window each open the one window.
TEST_F(LiveModelWindowTest, OpensFromEachOfItsPlaces) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Ctrl+L", [&] { QTest::keyClick(&Window(), Qt::Key_L, Qt::ControlModifier); }},
      {"Вид",
       [&] {
         for (QAction* action : main_->Menu().view->actions()) {
           if (action->text() == QStringLiteral("Живая модель…")) action->trigger();
         }
       }},
      {"меню рисунка",
       [&] {
         for (QAction* action : Window().Picture2()->actions()) {
           if (action->text() == QStringLiteral("Живая модель…")) action->trigger();
         }
       }},
      {"окно сравнения",
       [&] {
         main_->Comparison().Open();
         auto* button = main_->Comparison().Window()->findChild<QPushButton*>("OpenLiveModel");
         ASSERT_TRUE(button);
         QTest::mouseClick(button, Qt::LeftButton);
       }},
  };
  for (const auto& [what, open] : ways) {
    open();
    ASSERT_TRUE(Live()) << what;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Live())) << what;
    EXPECT_TRUE(Live()->isVisible()) << what;
    Live()->close();
    QApplication::processEvents();
    EXPECT_FALSE(Live()) << what;  // closed is gone
  }
}

// It starts from the main window's problem and values; its own changes stay its own until they
// are transferred, in one step that the task's changed mark shows and "Вернуть" takes back.
TEST_F(LiveModelWindowTest, StartsFromTheMainWindowAndChangesItOnlyByTheTransfer) {
  Window().Option(Control::Option22)->click();
  Type(Control::Text35, QStringLiteral("0,02"));
  Type(Control::Text36, QStringLiteral("800"));
  OpenLive();
  ASSERT_TRUE(Live());
  EXPECT_TRUE(Live()->Controls()->ProblemButton(LiveProblem::Spring)->isChecked());
  EXPECT_EQ(Value(LiveValue::h)->Box()->text(), QStringLiteral("0,02"));
  EXPECT_EQ(Value(LiveValue::C)->Box()->text(), QStringLiteral("800"));
  EXPECT_EQ(Value(LiveValue::Tk)->Box()->text(), QStringLiteral("2000"));

  TypeLive(LiveValue::Tk, QStringLiteral("20"));
  Value(LiveValue::h)->Slider()->setValue(Value(LiveValue::h)->Slider()->value() + 60);
  AwaitPicture();
  EXPECT_EQ(Shown(Control::Text42), QStringLiteral("2000"));
  EXPECT_EQ(Shown(Control::Text35), QStringLiteral("0,02"));
  EXPECT_FALSE(Window().isWindowModified());

  // A task file open: the transfer shows as its change, and is taken back whole.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.velmor1"));
  main_->Tasks().chooseFileToSave = [&](QWidget*, const QString&) { return path; };
  main_->Tasks().askComment = [](QWidget*, const QString&) { return QString(); };
  ASSERT_TRUE(main_->Tasks().SaveAs());
  ASSERT_FALSE(Window().isWindowModified());
  const QString liveH = Value(LiveValue::h)->Box()->text();
  QTest::mouseClick(Live()->TransferButton(), Qt::LeftButton);
  EXPECT_EQ(Shown(Control::Text42), QStringLiteral("20"));
  EXPECT_EQ(Shown(Control::Text35), liveH);
  EXPECT_TRUE(Window().Check(Control::Check3)->isChecked());
  EXPECT_TRUE(Window().isWindowModified());
  ASSERT_TRUE(Live()->UndoButton()->isEnabled());
  QTest::mouseClick(Live()->UndoButton(), Qt::LeftButton);
  EXPECT_EQ(Shown(Control::Text42), QStringLiteral("2000"));
  EXPECT_EQ(Shown(Control::Text35), QStringLiteral("0,02"));
  EXPECT_FALSE(Window().Check(Control::Check3)->isChecked());
  EXPECT_FALSE(Window().isWindowModified());
}

// A slider's move answers with the runs of its new value: the same picture as those values run
// alone, each curve on the chart named as its run ended.
TEST_F(LiveModelWindowTest, ASliderAnswersWithTheRunsOfItsValue) {
  Window().Option(Control::Option22)->click();
  Window().Check(Control::Check3)->click();
  Type(Control::Text42, QStringLiteral("100"));
  OpenLive();
  ASSERT_TRUE(Live());
  QSlider* h = Value(LiveValue::h)->Slider();
  h->setFocus();
  // From 0,1 a page down: a smaller step.
  QTest::keyClick(h, Qt::Key_PageDown);
  const double smaller = Value(LiveValue::h)->Value();
  EXPECT_LT(smaller, 0.1);
  EXPECT_EQ(Value(LiveValue::h)->Box()->text(), FormatNumber(smaller));
  const LivePicture* picture = AwaitPicture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->state.h, smaller);

  const std::atomic<bool> cancel{false};
  const LivePicture alone =
      RunLivePicture(picture->state, TakeSnapshot(main_->WindowForm()), cancel);
  ASSERT_EQ(picture->curves.size(), alone.curves.size());
  for (std::size_t i = 0; i < alone.curves.size(); ++i) {
    EXPECT_EQ(picture->curves[i].maxErrorS, alone.curves[i].maxErrorS);
    EXPECT_EQ(picture->curves[i].samples.size(), alone.curves[i].samples.size());
  }

  // Back to 0,1 by its box: Euler diverges over 100 s, and its curve says so.
  TypeLive(LiveValue::h, QStringLiteral("0,1"));
  AwaitPicture();
  QStringList names;
  for (QLineSeries* series : Live()->Chart()->Series()) names << series->name();
  EXPECT_EQ(names, QStringList({QStringLiteral("точное решение"),
                                QStringLiteral("Эйлер — расходится"), QStringLiteral("Рунге-Кутта"),
                                QStringLiteral("в приращениях — расходится")}));
  // A method unticked is not run.
  Live()->Controls()->Method(LiveMethod::Increments)->click();
  EXPECT_EQ(AwaitPicture()->curves.size(), 3u);
  // A text that is no step is refused and the step stays.
  TypeLive(LiveValue::h, QStringLiteral("abc"));
  EXPECT_EQ(Value(LiveValue::h)->Box()->text(), QStringLiteral("0,1"));
  EXPECT_TRUE(Live()->Status()->Said().contains(QStringLiteral("«abc»")));
}

// The scene at the time cursor: each body where its curve's sample says, the cursor's line
// where the time is on the chart, the table's values those of the samples.
TEST_F(LiveModelWindowTest, TheSceneAndTheTableAtTheCursorAreTheSamples) {
  Window().Option(Control::Option22)->click();
  Type(Control::Text42, QStringLiteral("20"));
  OpenLive();
  ASSERT_TRUE(Live());
  const LivePicture& picture = *Live()->Picture();
  ASSERT_EQ(picture.curves.size(), kLiveMethodCount);
  // Runge-Kutta stays within the closed form's reach; Euler's block runs out of the scene.
  const LiveCurve& rk = picture.curves[IndexOf(LiveMethod::RungeKutta)];
  for (std::size_t k : {std::size_t{1}, rk.samples.size() / 3, rk.samples.size() - 2}) {
    const LiveSample& sample = rk.samples[k];
    Live()->Clock()->SetTime(sample.T);
    EXPECT_EQ(Live()->Scene()->Time(), sample.T);
    const std::vector<ScenePlace> places =
        ScenePlaces(picture, Live()->Scene()->Reach(), sample.T, QRectF(Live()->Scene()->rect()));
    ASSERT_EQ(places.size(), kLiveMethodCount);
    const ScenePlace& place = places[IndexOf(LiveMethod::RungeKutta)];
    EXPECT_EQ(place.state.S, sample.S) << "T = " << sample.T;
    EXPECT_EQ(place.state.V, sample.V) << "T = " << sample.T;
    // The block stands S / reach of the reach's share of the row right of its rest.
    const QRectF row = place.row;
    ASSERT_FALSE(place.beyond) << "T = " << sample.T << " row " << row.width() << " S " << sample.S;
    EXPECT_NEAR(place.body.center().x(),
                row.left() + row.width() * kRestShare +
                    row.width() * kReachShare * sample.S / Live()->Scene()->Reach(),
                1e-9);
    QTableWidget* table = Live()->Table();
    const int rowOfRk = static_cast<int>(IndexOf(LiveMethod::RungeKutta));
    EXPECT_EQ(table->item(rowOfRk, 1)->text(), ShownNumberLocale().toString(sample.S, 'g', 6));
    EXPECT_EQ(table->item(rowOfRk, 2)->text(), ShownNumberLocale().toString(sample.V, 'g', 6));
  }
  // The cursor's line stands further right for a later time.
  Live()->Clock()->SetTime(5);
  const double at5 = Live()->Chart()->CursorX();
  Live()->Clock()->SetTime(15);
  EXPECT_GT(Live()->Chart()->CursorX(), at5 + 10);
}

// Play runs the time forward at its speed and stops at the end; Space plays and pauses; the
// keys of every window close it.
TEST_F(LiveModelWindowTest, PlaysByKeyboardAndClosesByEscape) {
  Window().Option(Control::Option22)->click();
  Type(Control::Text42, QStringLiteral("20"));
  OpenLive();
  ASSERT_TRUE(Live());
  ModelClock* clock = Live()->Clock();
  Live()->Scene()->setFocus();
  QTest::keyClick(Live()->Scene(), Qt::Key_Space);
  EXPECT_TRUE(clock->Playing());
  EXPECT_EQ(Live()->PlayButton()->text(), QStringLiteral("Пауза"));
  QTest::qWait(100);
  QTest::keyClick(Live()->Scene(), Qt::Key_Space);
  EXPECT_FALSE(clock->Playing());
  EXPECT_GT(clock->Time(), 0);
  // Ticks of the clock: at ×8, two seconds of the wall take 16 s of the motion.
  Live()->SpeedChoice()->setCurrentIndex(Live()->SpeedChoice()->findData(8.0));
  emit Live()->SpeedChoice()->activated(Live()->SpeedChoice()->currentIndex());
  clock->SetTime(0);
  clock->Advance(2);
  EXPECT_DOUBLE_EQ(clock->Time(), 16);
  clock->Play();
  clock->Advance(1);  // beyond the end: the motion stops there
  EXPECT_DOUBLE_EQ(clock->Time(), 20);
  EXPECT_FALSE(clock->Playing());
  EXPECT_EQ(Live()->State().speed, 8);
  // The chart's cursor by the keyboard.
  Live()->Chart()->setFocus();
  QTest::keyClick(Live()->Chart(), Qt::Key_Home);
  EXPECT_EQ(clock->Time(), 0);
  QTest::keyClick(Live()->Chart(), Qt::Key_Right);
  EXPECT_DOUBLE_EQ(clock->Time(), 0.2);

  // Every control a screen reader meets is named.
  for (QWidget* widget : Live()->findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) continue;
    const bool named = !widget->accessibleName().isEmpty() ||
                       (qobject_cast<QAbstractButton*>(widget) &&
                        !qobject_cast<QAbstractButton*>(widget)->text().isEmpty());
    EXPECT_TRUE(named) << widget->metaObject()->className() << " "
                       << qPrintable(widget->objectName());
  }
  EXPECT_FALSE(Live()->Scene()->accessibleDescription().isEmpty());

  QTest::keyClick(Live(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(Live());
}

// F1 and "?" open the guide at its section on the live model; the window stays open beside it.
TEST_F(LiveModelWindowTest, F1AndTheQuestionButtonOpenTheGuideAtTheLiveModel) {
  OpenLive();
  ASSERT_TRUE(Live());
  Live()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Live()));
  QTest::keyClick(Live()->Scene(), Qt::Key_F1);
  ASSERT_NE(main_->Guide(), nullptr);
  EXPECT_TRUE(main_->Guide()->isVisible());
  EXPECT_EQ(main_->Guide()->CurrentSection(), QStringLiteral("live-model"));
  main_->Guide()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(main_->Guide(), nullptr);

  Live()->findChild<QPushButton*>(QStringLiteral("LiveHelp"))->click();
  ASSERT_NE(main_->Guide(), nullptr);
  EXPECT_EQ(main_->Guide()->CurrentSection(), QStringLiteral("live-model"));
  EXPECT_TRUE(Live());
}

// The scene and the chart as PNG and SVG files.
TEST_F(LiveModelWindowTest, SavesTheSceneAndTheChart) {
  Window().Option(Control::Option22)->click();
  Type(Control::Text42, QStringLiteral("20"));
  OpenLive();
  ASSERT_TRUE(Live());
  QTemporaryDir dir;
  struct Case {
    bool scene;
    const char* name;
  };
  const Case cases[] = {
      {true, "scene.png"}, {true, "scene.svg"}, {false, "chart.png"}, {false, "chart.svg"}};
  for (const Case& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    Live()->choosePicturePath = [&](QWidget*, const QString&) { return path; };
    ASSERT_TRUE(Live()->SavePicture(c.scene)) << c.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    if (path.endsWith(QStringLiteral(".png"))) {
      const QImage image = QImage::fromData(bytes, "PNG");
      const QSize expected = (c.scene ? Live()->Scene()->size() : Live()->Chart()->size()) * 4;
      EXPECT_EQ(image.size(), expected) << c.name;
    } else {
      EXPECT_TRUE(bytes.contains("<svg")) << c.name;
    }
  }
}

// The task file keeps the live model while its window is open, and opens it with that state; a
// task saved without it holds no live model.
// The main window's boxes may hold what the live model cannot run (a power of "-0", a mass of
// 0): the window starts from its own values for them, and the task saved beside it opens again.
TEST_F(LiveModelWindowTest, ValuesItCannotRunStayItsOwnAndItsTaskOpensAgain) {
  Window().Option(Control::Option21)->click();
  Type(Control::Text11, QStringLiteral("-0"));
  Type(Control::Text1, QStringLiteral("0"));
  Type(Control::Text2, QStringLiteral("250"));
  OpenLive();
  ASSERT_TRUE(Live());
  EXPECT_EQ(Value(LiveValue::P)->Box()->text(), QStringLiteral("100"));
  EXPECT_EQ(Value(LiveValue::m1)->Box()->text(), QStringLiteral("1000"));
  EXPECT_EQ(Value(LiveValue::Vgo)->Box()->text(), QStringLiteral("250"));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.velmor1"));
  main_->Tasks().chooseFileToSave = [&](QWidget*, const QString&) { return path; };
  main_->Tasks().askComment = [](QWidget*, const QString&) { return QString(); };
  ASSERT_TRUE(main_->Tasks().SaveAs());
  const LiveModelState saved = Live()->State();
  Live()->close();
  QApplication::processEvents();
  ASSERT_TRUE(main_->Tasks().Open(path));
  ASSERT_TRUE(Live());
  EXPECT_EQ(Live()->State(), saved);
}

TEST_F(LiveModelWindowTest, TheTaskFileKeepsTheLiveModelWhileItIsOpen) {
  QTemporaryDir dir;
  const QString with = dir.filePath(QStringLiteral("with.velmor1"));
  const QString without = dir.filePath(QStringLiteral("without.velmor1"));
  QString path;
  main_->Tasks().chooseFileToSave = [&](QWidget*, const QString&) { return path; };
  main_->Tasks().askComment = [](QWidget*, const QString&) { return QString(); };
  const auto liveModelOf = [](const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return TaskFromJson(f.readAll(), QLocale()).task.liveModel;
  };

  Window().Option(Control::Option22)->click();
  OpenLive();
  ASSERT_TRUE(Live());
  TypeLive(LiveValue::Tk, QStringLiteral("30"));
  Live()->Controls()->Method(LiveMethod::Increments)->click();
  Live()->SpeedChoice()->setCurrentIndex(Live()->SpeedChoice()->findData(0.5));
  emit Live()->SpeedChoice()->activated(Live()->SpeedChoice()->currentIndex());
  const LiveModelState saved = Live()->State();
  path = with;
  ASSERT_TRUE(main_->Tasks().SaveAs());
  ASSERT_EQ(liveModelOf(with), saved);
  // A change of the live model is a change of the task.
  TypeLive(LiveValue::C, QStringLiteral("900"));
  EXPECT_TRUE(Window().isWindowModified());

  Live()->close();
  QApplication::processEvents();
  path = without;
  ASSERT_TRUE(main_->Tasks().SaveAs());
  EXPECT_FALSE(liveModelOf(without));

  // Opened again: the window comes up with the state the file keeps.
  ASSERT_TRUE(main_->Tasks().Open(with));
  ASSERT_TRUE(Live());
  EXPECT_EQ(Live()->State(), saved);
  EXPECT_EQ(AwaitPicture()->state, saved);
  EXPECT_FALSE(Window().isWindowModified());
}

}  // namespace
