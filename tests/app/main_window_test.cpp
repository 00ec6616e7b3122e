/*
 * Drives the real main window through the fixture and checks what a user would see after clicks:
 * formula captions, canvas pixels, the stop flag and the lifetime of the About window. Clicks go
 * in through the window's own buttons, while results are read from the window, the canvas or the
 * form's values. The last test needs no window: it runs a click handler on an in-memory form that
 * fails partway.
 */
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "app/run_click.h"
#include "common/memory_form.h"
#include "common/messages.h"
#include "increment/run_increment_calculation.h"
#include "window_fixture.h"

namespace {

using MainWindowTest = WindowTest;

// The order of the labels is part of the contract: the first six line up with kFuel and kFuelLess,
// and Label25 comes last because the tests append its caption separately.
QStringList FormulaCaptions(Form1& window) {
  QStringList captions;
  for (Control label : {Control::Label17, Control::Label18, Control::Label2, Control::Label8,
                        Control::Label13, Control::Label43, Control::Label25}) {
    captions << window.Label(label)->text();
  }
  return captions;
}

// Only six captions, since the seventh depends on a second group of options as well as on this
// one.
const QStringList kFuel = {"Er1=(m1-mg)*V1^2/2", "Er2=(m1-mg)*V2^2/2", "Eg1=mg*V1^2/2",
                           "F=(m1-mg/2)*dV/t",   "Ir2=(m1-mg)*V2",     "Ig1=mg*V1"};
const QStringList kFuelLess = {"Er1=m1*V1^2/2", "Er2=m1*V2^2/2", "Eg1=mg*0^2/2",
                               "F=m1*dV/t",     "Ir2=m1*V2",     "Ig1=mg*0"};

TEST_F(MainWindowTest, LoadDrawsTheGridAndStoresTheFifteenDigitE) {
  EXPECT_EQ(Form().Values().e, 2.71828182845905);
  // The stored constant is rounded to 15 digits, so it differs from exp(1), 2.718281828459045...,
  // by about 5e-15, which a double can still tell apart.
  EXPECT_NE(Form().Values().e, std::exp(1.0));
  EXPECT_EQ(Canvas().ColourAt(5, 5), QColor(200, 200, 200));
  EXPECT_EQ(Canvas().ColourAt(5.5, 5.5), QColor(255, 255, 255));
}

TEST_F(MainWindowTest, FormulaLabelsFollowClicks) {
  EXPECT_EQ(FormulaCaptions(Window()), kFuel + QStringList{"кпд%=dEr/(P*t+Eg1)"});

  Window().Option(Control::Option2)->click();
  EXPECT_EQ(FormulaCaptions(Window()), kFuelLess + QStringList{"кпд%=dEr/(P*t+Eg1)"});

  Window().Option(Control::Option12)->click();
  EXPECT_EQ(FormulaCaptions(Window()), kFuelLess + QStringList{"нет формулы"});

  // Option12 is still chosen here, so its caption changes from "нет формулы" to "по Циолковскому"
  // through Option1 alone.
  Window().Option(Control::Option1)->click();
  EXPECT_EQ(FormulaCaptions(Window()), kFuel + QStringList{"по Циолковскому"});

  Window().Option(Control::Option11)->click();
  EXPECT_EQ(FormulaCaptions(Window()), kFuel + QStringList{"кпд%=dEr/(P*t+Eg1)"});

  // Option11 is already chosen, so the second click must leave the captions as they are.
  Window().Option(Control::Option2)->click();
  Window().Option(Control::Option11)->click();
  EXPECT_EQ(FormulaCaptions(Window()), kFuelLess + QStringList{"кпд%=dEr/(P*t+Eg1)"});
}

TEST_F(MainWindowTest, FormulaLabelsFollowSelectionFromCode) {
  Form().Select(Control::Option2);
  Form().Select(Control::Option12);
  EXPECT_EQ(FormulaCaptions(Window()), kFuelLess + QStringList{"нет формулы"});
  Form().Select(Control::Option1);
  Form().Select(Control::Option11);
  EXPECT_EQ(FormulaCaptions(Window()), kFuel + QStringList{"кпд%=dEr/(P*t+Eg1)"});
}

TEST_F(MainWindowTest, AboutTwiceOpensOneWindow) {
  Click(Control::Command6);
  Form2* about = main_->About();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "About Velmor");
  Click(Control::Command6);
  EXPECT_EQ(main_->About(), about);
  // The same pointer from About() would not reveal a second window that main_ does not hold, so
  // the visible ones are counted too.
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == "Form2" && w->isVisible()) ++shown;
  EXPECT_EQ(shown, 1);
  // The main window stays usable meanwhile.
  Window().Option(Control::Option2)->click();
  EXPECT_TRUE(Window().Option(Control::Option2)->isChecked());
}

TEST_F(MainWindowTest, ClosingAboutDiscardsItAndAboutOpensAFreshOne) {
  Click(Control::Command6);
  // QPointer turns null when the window is destroyed, which may happen only once the event loop
  // runs, hence the wait below.
  QPointer<Form2> first = main_->About();
  QTest::mouseClick(first->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
  EXPECT_EQ(main_->About(), nullptr);
  Click(Control::Command6);
  EXPECT_NE(main_->About(), nullptr);
}

TEST_F(MainWindowTest, ExitClosesTheMainWindowAndThenAbout) {
  Click(Control::Command6);
  QPointer<Form2> about = main_->About();
  Click(Control::Command4);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return about.isNull(); }));
}

// Unlike Command4 in the test above, closing by the frame must not take About with it.
TEST_F(MainWindowTest, ClosingTheMainWindowThroughItsFrameLeavesAboutOpen) {
  Click(Control::Command6);
  Window().close();
  EXPECT_FALSE(Window().isVisible());
  ASSERT_NE(main_->About(), nullptr);
  EXPECT_TRUE(main_->About()->isVisible());
}

TEST_F(MainWindowTest, StopSetsTheFlagAndClearRedrawsTheGrid) {
  EXPECT_EQ(Form().Values().StopRequested, 0);
  Click(Control::Command2);
  EXPECT_EQ(Form().Values().StopRequested, 1);

  // A red point on a spot that is white at start-up, so the check after Command5 fails unless the
  // canvas was really cleared.
  Canvas().PlotPoint(5.5f, 5.5f, Rgb(255, 0, 0));
  Click(Control::Command5);
  EXPECT_EQ(Canvas().ColourAt(5.5, 5.5), QColor(255, 255, 255));
  EXPECT_EQ(Canvas().ColourAt(5, 5), QColor(200, 200, 200));
  EXPECT_EQ(Form().Values().StopRequested, 1);  // clearing leaves the flag alone
}

}  // namespace

// A click whose handler cannot get memory ends with "Ошибка решения" and lets nothing escape
// into the event loop: here "Выполнить расчет", which runs outside any plotting run's trap.
TEST(ClickTrap, MemoryThatCannotBeHadEndsTheClickWithASolutionError) {
  class StarvedForm : public MemoryForm {
   public:
    void SetNumber(Control box, double value) override {
      // Only the write to Text8 fails; writes to other boxes go through to MemoryForm.
      if (box == Control::Text8) throw std::bad_alloc();
      MemoryForm::SetNumber(box, value);
    }
  } form;
  EXPECT_NO_THROW(RunClick(form, RunIncrementCalculation));
  // Exactly one message is expected, so a run that never reached Text8 would fail here too.
  EXPECT_EQ(form.Messages(), std::vector<QString>{messages::SolutionError()});
}
