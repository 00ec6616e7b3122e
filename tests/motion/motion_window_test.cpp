// The three solution buttons in the real window.
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "motion/analytic_solution.h"
#include "start_up_problem.h"
#include "window_fixture.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kAxis(1, 0, 0);
const QColor kGrid(200, 200, 200);

class MotionWindowTest : public WindowTest {
 protected:
  // Option22 or Option21, the spring, and the end time, as a user sets them.
  void Choose(EquationKind equation, bool spring, const char* Tk) {
    Window()
        .Option(equation == EquationKind::ForcedMass ? Control::Option22 : Control::Option21)
        ->click();
    if (Window().Check(Control::Check3)->isChecked() != spring) {
      Window().Check(Control::Check3)->click();
    }
    Type(Control::Text42, QString::fromUtf8(Tk));
  }
  // Scales that put the speed of the first step of 0.1 s mid-square: x = 12.5 and V / MV near
  // 2.5 units.
  void SpeedScales() {
    Type(Control::Text51, "0,008");
    Type(Control::Text30, "0,04");
  }
  QStringList Messages() const { return messages_.Texts(); }

  QColor PixelColour(QPoint p) { return Canvas().Image().pixelColor(p); }
  // The colour stands at the pixel of (x, y) or at one of its eight neighbours.
  bool ColourNear(double x, double y, const QColor& colour) {
    const QPoint centre = Canvas().PixelOf(x, y);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (PixelColour(centre + QPoint(dx, dy)) == colour) return true;
      }
    }
    return false;
  }
  int CountPixels(const QColor& colour) {
    int n = 0;
    const QImage& image = Canvas().Image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }
};

TEST_F(MotionWindowTest, EachButtonShowsTheMassFlowAndTheGridStepButTheNumericalOne) {
  struct Case {
    Control button;
    const char* text7;
  };
  const Case cases[] = {
      {Control::Command10, "0,1"}, {Control::Command3, "1"}, {Control::Command18, "0,1"}};
  Choose(EquationKind::ForcedMass, false, "0,2");
  for (const Case& c : cases) {
    Type(Control::Text5, "");
    Type(Control::Text7, "1");
    Click(c.button);
    EXPECT_EQ(Shown(Control::Text5), "5") << qPrintable(ControlName(c.button));
    EXPECT_EQ(Shown(Control::Text7), c.text7) << qPrintable(ControlName(c.button));
    EXPECT_EQ(Shown(Control::Text32), "0,2") << qPrintable(ControlName(c.button));
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MotionWindowTest, EveryButtonShowsTheSameMassFlow) {
  // 2·P / Vgo² with the square as the product: a general power rounds Vgo² one unit low here.
  struct Case {
    Control button;
    Control option;  // clicked before the button
  };
  const Case cases[] = {
      {Control::Command1, Control::Option11},
      // In increments the increment calculation writes the box last, in closed form the sweep.
      {Control::Command9, Control::Option11},
      {Control::Command9, Control::Option12},
      {Control::Command10, Control::Option21},
      {Control::Command3, Control::Option21},
      {Control::Command18, Control::Option22},
      // Last: for the rocket it switches the sweep's options.
      {Control::Command18, Control::Option21},
  };
  Type(Control::Text11, "654");
  Type(Control::Text2, "1555,23");
  Type(Control::Text42, "0,2");
  Window().Option(Control::Option17)->click();
  for (const Case& c : cases) {
    Window().Option(c.option)->click();
    Type(Control::Text5, "");
    Click(c.button);
    EXPECT_EQ(Shown(Control::Text5), "0,540777350670048")
        << qPrintable(ControlName(c.button)) << " after " << qPrintable(ControlName(c.option));
  }
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MotionWindowTest, ForcedMassDrawsTheAxisAndLiftsTheCurvesByFive) {
  SpeedScales();
  const double V = 0.1 / 0.04;  // near enough for a pixel; the exact place is checked below
  Choose(EquationKind::Rocket, false, "0,1");
  Click(Control::Command10);
  EXPECT_EQ(Canvas().ColourAt(12.3, 5), kGrid);  // no axis for the rocket
  EXPECT_EQ(Canvas().ColourAt(12.5, V), kRed);

  Click(Control::Command5);
  Choose(EquationKind::ForcedMass, false, "0,1");
  Click(Control::Command10);
  EXPECT_EQ(Canvas().ColourAt(0.5, 5), kAxis);
  EXPECT_EQ(Canvas().ColourAt(12.3, 5), kAxis);
  EXPECT_EQ(Canvas().ColourAt(24.5, 5), kAxis);
  EXPECT_EQ(Canvas().ColourAt(12.5, V), kWhite);
  EXPECT_EQ(Canvas().ColourAt(12.5, V + 5), kRed);
}

TEST_F(MotionWindowTest, EachMethodMarksItsSampleWithItsOwnShape) {
  SpeedScales();
  Choose(EquationKind::ForcedMass, false, "0,1");
  const MotionProblem problem = StartUpProblem(EquationKind::ForcedMass, false, 0.1);
  // One step each; the speeds of the three methods differ by less than a pixel here.
  const double x = 12.5;
  const double y =
      ComputeAnalyticSample(problem, EquationKind::ForcedMass, false, 0.1).V.Value() / 0.04 + 5;

  Click(Control::Command10);
  EXPECT_EQ(Canvas().ColourAt(x, y), kRed) << "a point";
  EXPECT_EQ(CountPixels(kRed), 1);

  const auto outline = [&](const char* shape) {
    EXPECT_EQ(Canvas().ColourAt(x, y), kWhite) << shape << ": hollow";
    EXPECT_TRUE(ColourNear(x - 0.1, y, kRed)) << shape << ": left";
    EXPECT_TRUE(ColourNear(x + 0.1, y, kRed)) << shape << ": right";
    EXPECT_TRUE(ColourNear(x, y - 0.1, kRed)) << shape << ": bottom";
    EXPECT_TRUE(ColourNear(x, y + 0.1, kRed)) << shape << ": top";
    EXPECT_FALSE(ColourNear(x + 0.25, y, kRed)) << shape << ": no wider";
  };
  Click(Control::Command5);
  Click(Control::Command3);
  outline("square");
  EXPECT_EQ(Canvas().ColourAt(x + 0.1, y + 0.1), kRed) << "square: a corner";

  Click(Control::Command5);
  Click(Control::Command18);
  outline("circle");
  EXPECT_NE(Canvas().ColourAt(x + 0.1, y + 0.1), kRed) << "circle: no corner";
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(MotionWindowTest,
       StiffnessBoxIsAlwaysReadByTheClosedFormButByTheNumericalOnlyWithTheSpring) {
  Choose(EquationKind::ForcedMass, false, "0,2");
  Type(Control::Text36, "abc");
  Click(Control::Command10);
  ASSERT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(messages_.Messages()[0].title, "Velmor1");
  EXPECT_EQ(messages_.Messages()[0].text, "Введите правильно данные");
  EXPECT_EQ(Shown(Control::Text5), "");
  EXPECT_EQ(Shown(Control::Text32), "Text32");

  Click(Control::Command3);
  EXPECT_EQ(Messages().size(), 1);
  EXPECT_EQ(Shown(Control::Text5), "5");

  Window().Check(Control::Check3)->click();
  Type(Control::Text5, "");
  Click(Control::Command3);
  EXPECT_EQ(Messages(), QStringList({"Введите правильно данные", "Введите правильно данные"}));
  EXPECT_EQ(Shown(Control::Text5), "");
}

TEST_F(MotionWindowTest, GridStepOfZeroIsAnInputErrorAndOfTwoSecondsASolutionError) {
  Choose(EquationKind::ForcedMass, false, "1");
  Type(Control::Text35, "0");
  Click(Control::Command10);
  EXPECT_EQ(Messages(), QStringList({"Введите правильно данные"}));
  EXPECT_EQ(Shown(Control::Text5), "");

  Type(Control::Text35, "2");
  Click(Control::Command10);
  EXPECT_EQ(Messages(), QStringList({"Введите правильно данные", "Ошибка решения"}));
  EXPECT_EQ(Shown(Control::Text5), "5");
  EXPECT_EQ(Shown(Control::Text7), "1");
}

TEST_F(MotionWindowTest, ResonantSpringFailsBeforeTheFirstPoint) {
  Choose(EquationKind::ForcedMass, true, "1");
  Type(Control::Text36, "250");  // w²·m1
  Click(Control::Command10);
  EXPECT_EQ(Messages(), QStringList({"Ошибка решения"}));
  EXPECT_EQ(Shown(Control::Text7), "0,1");
  EXPECT_EQ(Shown(Control::Text32), "Text32");
  EXPECT_EQ(Canvas().ColourAt(12.3, 5), kAxis);
  EXPECT_EQ(CountPixels(kRed), 0);
  // The other methods have no singularity there.
  Click(Control::Command3);
  Click(Control::Command18);
  EXPECT_EQ(Messages().size(), 1);
  EXPECT_EQ(Shown(Control::Text32), "1");
}

TEST_F(MotionWindowTest, StopDuringARunEndsItAfterOneMoreStep) {
  struct Case {
    Control button;
    EquationKind equation;
    const char* Tk;
    bool yieldsAfterTheStop;  // the numerical solution leaves at the stop test, before its yield
  };
  const Case cases[] = {
      // The sweep by time in increments with the time increment given, to 2000 s.
      {Control::Command9, EquationKind::Rocket, "2000", true},
      {Control::Command10, EquationKind::ForcedMass, "1", true},
      {Control::Command3, EquationKind::ForcedMass, "1", false},
      {Control::Command18, EquationKind::ForcedMass, "1", true},
  };
  const Control runButtons[] = {Control::Command9, Control::Command10, Control::Command3,
                                Control::Command18};
  Window().Option(Control::Option17)->click();
  for (const Case& c : cases) {
    const std::string name = qPrintable(ControlName(c.button));
    Choose(c.equation, true, c.Tk);
    const long long before = Form().YieldCount();
    long long pressedInYield = 0;
    bool runButtonsEnabled = true;
    QTimer::singleShot(0, &Window(), [&] {
      pressedInYield = Form().YieldCount() - before;
      runButtonsEnabled = false;
      for (Control run : runButtons) runButtonsEnabled |= Window().Button(run)->isEnabled();
      Click(Control::Command2);
    });
    Click(c.button);
    ASSERT_GE(pressedInYield, 1) << name;
    EXPECT_FALSE(runButtonsEnabled) << name;
    for (Control run : runButtons) EXPECT_TRUE(Window().Button(run)->isEnabled()) << name;
    EXPECT_EQ(Shown(Control::Text32), FormatNumber((pressedInYield + 1) / 10.0)) << name;
    const long long yields = c.yieldsAfterTheStop ? pressedInYield + 1 : pressedInYield;
    EXPECT_EQ(Form().YieldCount() - before, yields) << name;
    EXPECT_EQ(Shown(Control::Text3), "310") << name << ": the sweep's restore still runs";
    EXPECT_TRUE(Messages().isEmpty()) << name;
  }
  // The flag stays raised until the next run clears it; that run goes to its end.
  EXPECT_EQ(Form().Values().StopRequested, 1);
  Click(Control::Command10);
  EXPECT_EQ(Shown(Control::Text32), "1");
}

TEST_F(MotionWindowTest, ClosingTheWindowEndsTheRunAtItsNextYield) {
  for (Control button : {Control::Command10, Control::Command3, Control::Command18}) {
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    Choose(EquationKind::ForcedMass, false, "2000");
    QTimer::singleShot(0, &Window(), [&] { Window().close(); });
    Window().Button(button)->click();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_LE(Form().YieldCount(), 2) << qPrintable(ControlName(button));
    EXPECT_TRUE(Messages().isEmpty());
  }
}

// "в приращениях" with the rocket equation: it switches the part-one options to the fuel
// rocket's time sweep in increments with the time increment given, without F(s) and V(s), as
// clicks would (the formula labels follow), and runs the sweep.
TEST_F(MotionWindowTest, RocketInIncrementsSwitchesToTheFuelRocketsTimeSweep) {
  struct Case {
    const char* name;
    std::vector<Control> options;  // clicked before the button
    bool plotAgainstDistance;
    const char* text29;
    std::vector<Control> switched;  // in the order they are selected; none for an input error
  };
  const Case cases[] = {
      {"from the fuel-less closed form by Vgo",
       {Control::Option2, Control::Option12, Control::Option16, Control::Option7},
       true,
       "10",
       {Control::Option1, Control::Option11, Control::Option17, Control::Option19}},
      {"from the start-up selections", {}, false, "10", {Control::Option17}},
      // A box the button reads stops it before anything is switched.
      {"an invalid box", {Control::Option2, Control::Option7}, true, "", {}},
  };
  const Control sweepOptions[] = {Control::Option1, Control::Option11, Control::Option17,
                                  Control::Option19};
  for (const Case& c : cases) {
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    for (Control option : c.options) Window().Option(option)->click();
    if (c.plotAgainstDistance) Window().Check(Control::Check1)->click();
    // The sweep to 1 s with 0,08 s and 0,2 m/s a unit: its steps stand 1,25 units apart.
    Type(Control::Text42, "1");
    Type(Control::Text51, "0,08");
    Type(Control::Text30, "0,2");
    Type(Control::Text7, "1");
    Type(Control::Text29, QString::fromUtf8(c.text29));
    std::vector<Control> selected;
    for (Control option : sweepOptions) {
      QObject::connect(Window().Option(option), &QRadioButton::toggled, [&, option](bool on) {
        if (on) selected.push_back(option);
      });
    }
    const long long before = Form().YieldCount();
    Click(Control::Command18);
    EXPECT_EQ(selected, c.switched) << c.name;
    EXPECT_TRUE(Window().Button(Control::Command9)->isEnabled()) << c.name;
    if (c.switched.empty()) {
      EXPECT_EQ(Messages(), QStringList({"Введите правильно данные"})) << c.name;
      EXPECT_EQ(Window().Check(Control::Check1)->isChecked(), c.plotAgainstDistance) << c.name;
      EXPECT_EQ(Form().YieldCount(), before) << c.name;
      continue;
    }
    for (Control option : sweepOptions) {
      EXPECT_TRUE(Window().Option(option)->isChecked())
          << c.name << ", " << qPrintable(ControlName(option));
    }
    EXPECT_FALSE(Window().Check(Control::Check1)->isChecked()) << c.name;
    EXPECT_EQ(Window().Label(Control::Label17)->text(), "Er1=(m1-mg)*V1^2/2") << c.name;
    EXPECT_EQ(Window().Label(Control::Label25)->text(), "кпд%=dEr/(P*t+Eg1)") << c.name;

    // The sweep has run: ten steps of 0,1 s, its points drawn, its inputs restored.
    EXPECT_TRUE(Messages().isEmpty()) << c.name;
    EXPECT_EQ(Form().YieldCount() - before, 10) << c.name;
    EXPECT_EQ(Shown(Control::Text7), "0,1") << c.name;
    EXPECT_EQ(Shown(Control::Text32), "1") << c.name;
    EXPECT_EQ(Shown(Control::Text3), "310") << c.name;
    const double V = ReadNumber(Shown(Control::Text39));
    EXPECT_NEAR(V, 1.0025, 1e-4) << c.name;
    // Points, not the forced mass's hollow circles.
    EXPECT_EQ(Canvas().ColourAt(12.5, V / 0.2), kRed) << c.name;
    EXPECT_EQ(Canvas().ColourAt(1.25, 0.1000250 / 0.2), kRed) << c.name;
  }
}

}  // namespace
