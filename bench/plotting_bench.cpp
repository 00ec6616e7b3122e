// Times each default plotting run twice in one process: headless (the calculations with the same
// text round trip of the boxes, on a Form without a window) and in the real window on the
// offscreen platform, started by a click on its button. Prints wall time, microseconds per step
// and the ratio window / headless.
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "common/memory_form.h"
#include "message_catcher.h"
#include "plotting_runs.h"
#include "ui/application_look.h"

namespace {

struct Timing {
  double milliseconds = 0;
  long long steps = 0;
  double MicrosecondsPerStep() const { return steps > 0 ? 1000.0 * milliseconds / steps : 0.0; }
};

Timing Headless(const PlottingRun& run) {
  MemoryForm form(false);
  form.Values().e = kStoredE;
  run.prepare(form);
  QElapsedTimer clock;
  clock.start();
  run.handler(form);
  return {clock.nsecsElapsed() / 1e6, form.YieldCount()};
}

Timing InWindow(const PlottingRun& run) {
  MainWindow main;
  main.Show();
  if (!QTest::qWaitForWindowExposed(&main.Window())) std::printf("window not exposed\n");
  run.prepare(main.Binding());
  main.Binding().Flush();
  QApplication::processEvents();
  const long long before = main.Binding().YieldCount();
  QElapsedTimer clock;
  clock.start();
  main.Window().Button(run.button)->click();
  const double ms = clock.nsecsElapsed() / 1e6;
  return {ms, main.Binding().YieldCount() - before};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ConfigureApplicationLook(application);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  MessageCatcher messages;  // a run that shows a message must not wait for a user

  std::printf("%-30s %7s %12s %9s %12s %9s %7s\n", "run", "steps", "headless ms", "us/step",
              "window ms", "us/step", "ratio");
  for (const PlottingRun& run : PlottingRuns()) {
    const Timing headless = Headless(run);
    const Timing window = InWindow(run);
    const double ratio = headless.milliseconds > 0 ? window.milliseconds / headless.milliseconds : 0;
    std::printf("%-30s %7lld %12.1f %9.2f %12.1f %9.2f %7.2f\n", run.name, window.steps,
                headless.milliseconds, headless.MicrosecondsPerStep(), window.milliseconds,
                window.MicrosecondsPerStep(), ratio);
    if (headless.steps != window.steps) {
      std::printf("  (headless made %lld steps)\n", headless.steps);
    }
  }
  for (const auto& message : messages.Messages()) {
    std::printf("message shown: %s\n", qPrintable(message.text));
  }
  return 0;
}
