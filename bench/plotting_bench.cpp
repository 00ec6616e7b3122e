// Times each default plotting run twice in one process: headless (the calculations with the same
// text round trip of the boxes, on a Form without a window) and in the real window on the
// offscreen platform, started by a click on its button. Prints wall time, microseconds per step
// and the ratio window / headless. Then, in the window again, a click on "Остановить" is queued
// halfway through the run, and the yields made after the one that handled it are counted.
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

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

// The main window, shown, with the run's selections made.
std::unique_ptr<MainWindow> PreparedWindow(const PlottingRun& run) {
  auto main = std::make_unique<MainWindow>();
  main->Show();
  if (!QTest::qWaitForWindowExposed(&main->Window())) std::printf("window not exposed\n");
  run.prepare(main->Binding());
  main->Binding().Flush();
  QApplication::processEvents();
  return main;
}

Timing InWindow(const PlottingRun& run) {
  const std::unique_ptr<MainWindow> main = PreparedWindow(run);
  const long long before = main->Binding().YieldCount();
  QElapsedTimer clock;
  clock.start();
  main->Window().Button(run.button)->click();
  const double ms = clock.nsecsElapsed() / 1e6;
  return {ms, main->Binding().YieldCount() - before};
}

// Queues a mouse click on "Остановить" once the run has yielded stopAt times, as a user's click
// arrives, and counts the yields the run makes after the one in which the click was handled: 1
// when the next step is the last (0 for the numerical run, which ends without its last yield).
long long YieldsAfterStop(const PlottingRun& run, long long stopAt) {
  const std::unique_ptr<MainWindow> main = PreparedWindow(run);
  QtForm& form = main->Binding();
  const long long before = form.YieldCount();
  long long handledAt = -1;
  QObject::connect(main->Window().Button(Control::Command2), &QPushButton::clicked,
                   [&] { handledAt = form.YieldCount(); });
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (form.YieldCount() - before < stopAt) return;
    QPushButton* stop = main->Window().Button(Control::Command2);
    const QPointF centre = QRectF(stop->rect()).center();
    const QPointF global = stop->mapToGlobal(centre);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held =
          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QCoreApplication::postEvent(
          stop, new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
    }
    watch.stop();
  });
  watch.start();
  main->Window().Button(run.button)->click();
  watch.stop();
  return handledAt < 0 ? -1 : form.YieldCount() - handledAt;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ConfigureApplicationLook(application);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  MessageCatcher messages;  // a run that shows a message must not wait for a user

  std::printf("%-30s %7s %12s %9s %12s %9s %7s %11s\n", "run", "steps", "headless ms", "us/step",
              "window ms", "us/step", "ratio", "after stop");
  // "after stop": yields after the one in which a queued click on "Остановить" was handled.
  // An argument keeps only the runs whose name contains it.
  const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  for (const PlottingRun& run : PlottingRuns()) {
    if (!QString::fromUtf8(run.name).contains(only)) continue;
    const Timing headless = Headless(run);
    const Timing window = InWindow(run);
    const double ratio =
        headless.milliseconds > 0 ? window.milliseconds / headless.milliseconds : 0;
    const long long afterStop = YieldsAfterStop(run, window.steps / 2);
    std::printf("%-30s %7lld %12.1f %9.2f %12.1f %9.2f %7.2f %11lld\n", run.name, window.steps,
                headless.milliseconds, headless.MicrosecondsPerStep(), window.milliseconds,
                window.MicrosecondsPerStep(), ratio, afterStop);
    if (headless.steps != window.steps) {
      std::printf("  (headless made %lld steps)\n", headless.steps);
    }
  }
  for (const auto& message : messages.Messages()) {
    std::printf("message shown: %s\n", qPrintable(message.text));
  }
  return 0;
}
