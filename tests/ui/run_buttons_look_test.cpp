// The run buttons take their state the moment a run begins or ends; the screen shows it with the
// next frame, as it shows the boxes and the canvas, and shows it again when the run is over.
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/main_form/form1.h"
#include "ui/main_form/qt_form.h"

namespace {

// The button as the screen shows it.
QImage OnScreen(Form1& window, Control button) {
  const QPushButton* shown = window.Button(button);
  const QRect area(shown->mapTo(&window, QPoint(0, 0)), shown->size());
  return window.screen()->grabWindow(window.winId()).toImage().copy(area);
}

TEST(RunButtonsLook, DisabledOnTheScreenByTheNextFrameAndEnabledAgainAfterTheRun) {
  Form1 window;
  QtForm form(window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  const QImage enabled = OnScreen(window, Control::Command9);
  {
    RunGuard run(form);
    form.Yield();
    EXPECT_FALSE(window.Button(Control::Command9)->isEnabled()) << "at once";
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return OnScreen(window, Control::Command9) != enabled; }, 1000))
        << "the disabled look by the next frame";
  }
  EXPECT_TRUE(window.Button(Control::Command9)->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return OnScreen(window, Control::Command9) == enabled; }, 1000))
      << "the enabled look again once the run is over";
}

}  // namespace
