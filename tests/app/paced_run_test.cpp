// "Темп показа": a run at the pace of a lesson takes its steps further apart in time and nothing
// else; "Остановить" ends it at once.
#include <chrono>

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/canvas/run_pace.h"
#include "window_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Chooses the pace as the user does, in the canvas's menu.
void ChoosePace(MainWindow& main, Pace pace) {
  auto* menu = main.Window().findChild<QMenu*>("PaceMenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->title(), "Темп показа");
  for (QAction* entry : menu->actions()) {
    if (entry->text() == pace_texts::Choice(pace)) entry->trigger();
  }
  ASSERT_EQ(main.WindowForm().Pacing().Chosen(), pace);
}

struct PacedCase {
  const char* name;
  std::initializer_list<Control> choices;  // options clicked and check boxes ticked first
  Control button;
};

void Prepare(MainWindow& main, const PacedCase& run) {
  for (Control choice : run.choices) {
    if (auto* option = qobject_cast<QRadioButton*>(main.Window().Widget(choice))) {
      option->click();
    } else {
      main.Window().Check(choice)->setChecked(true);
    }
  }
}

// The pace's time kept by the test: each wait passes at once and moves the clock on by the time
// it was to last, so a paced run is made at full speed and its length read off the clock.
class PaceClock {
 public:
  explicit PaceClock(RunPace& pace) {
    pace.now = [this] { return now_; };
    pace.waitFor = [this](RunPace::Clock::duration left) { now_ += left; };
  }
  double Seconds() const { return std::chrono::duration<double>(now_.time_since_epoch()).count(); }

 private:
  RunPace::Clock::time_point now_{};
};

// What the run leaves to be seen: every box's text and the canvas.
struct Seen {
  QStringList boxes;
  QImage canvas;
};

Seen SeenIn(MainWindow& main) {
  main.WindowForm().Flush();
  Seen seen;
  for (QLineEdit* box : main.Window().findChildren<QLineEdit*>()) {
    seen.boxes << box->objectName() + "=" + box->text();
  }
  seen.canvas = main.Window().Picture2()->Canvas().Image();
  return seen;
}

class PacedRunTest : public WindowTest {};

// With the start-up values each kind of run takes about 10 s at the lesson's pace: the rocket's
// runs to its burn-out at 180 s at 18 model seconds a second, the runs to Tk = 2000 s at 200, the
// sweeps by speed, 20 000 steps, at 2000 steps a second. Counted from the first step, which shows
// at once.
TEST_F(PacedRunTest, APacedRunEndsWithTheBoxesAndCanvasOfAnInstantOneAfterAbout10Seconds) {
  const PacedCase runs[] = {
      {"Euler on the rocket", {Control::Option23}, Control::Command3},
      {"Runge-Kutta on the spring", {Control::Option22, Control::Check3}, Control::Command3},
      {"sweep by T, t given", {Control::Option17}, Control::Command9},
      {"sweep by Vgo", {Control::Option7}, Control::Command9},
      {"sweep by Vsr", {Control::Option13}, Control::Command9},
      {"increments on the rocket", {}, Control::Command18},
      {"increments on the spring", {Control::Option22, Control::Check3}, Control::Command18},
      {"closed form on the rocket", {}, Control::Command10},
      {"closed form on the spring", {Control::Option22, Control::Check3}, Control::Command10},
  };
  for (const PacedCase& run : runs) {
    MainWindow instant, paced;
    for (MainWindow* main : {&instant, &paced}) {
      main->Show();
      Prepare(*main, run);
    }
    ChoosePace(paced, Pace::Lesson);
    const PaceClock clock(paced.WindowForm().Pacing());
    QTest::mouseClick(instant.Window().Button(run.button), Qt::LeftButton);
    QTest::mouseClick(paced.Window().Button(run.button), Qt::LeftButton);
    const Seen shown = SeenIn(paced), expected = SeenIn(instant);
    EXPECT_EQ(shown.boxes, expected.boxes) << run.name;
    EXPECT_TRUE(shown.canvas == expected.canvas) << run.name;
    EXPECT_NEAR(clock.Seconds(), 10.0, 0.05) << run.name;
    EXPECT_EQ(paced.WindowForm().RunMessages().size(), 0u) << run.name;
  }
  EXPECT_TRUE(messages_.Texts().isEmpty()) << qPrintable(messages_.Texts().join('\n'));
}

// The run of "численно методом" by Euler to Tk would take 10 s; "Остановить" ends it within a
// display frame of its click, also while the run waits for its next step.
TEST_F(PacedRunTest, StopEndsAPacedRunWithinOneDisplayFrame) {
  Window().Option(Control::Option23)->click();
  // Steps of 30 s, 0,15 s apart: the click comes while the run waits for its step at T = 120 s.
  Window().TextBox(Control::Text35)->setText("30");
  ChoosePace(*main_, Pace::Lesson);
  Clock::time_point stopped{};
  QTimer::singleShot(370, [&] {
    stopped = Clock::now();
    Click(Control::Command2);
  });
  const Clock::time_point start = Clock::now();
  Click(Control::Command3);
  const double afterStop = SecondsSince(stopped);
  EXPECT_LT(SecondsSince(start), 1.0);
  const double frame = 1.0 / Window().screen()->refreshRate();
  EXPECT_LT(afterStop, frame) << "frame: " << frame << " s";
  // It got as far as 0,37 s allow at 200 model seconds a second, and a step more.
  const double T = Form().Number(Control::Text32);
  EXPECT_GE(T, 90.0);
  EXPECT_LE(T, 180.0);
  EXPECT_TRUE(Window().Button(Control::Command3)->isEnabled());
}

}  // namespace
