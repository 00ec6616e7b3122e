/*
 * Drives plotting runs in the real main window and reads the process's memory from /proc. A
 * prepared window is shown and has its selections made before the run's button is clicked; the
 * stop measurement builds on that, hooking into the run's yields to post a click in the middle of
 * it.
 */
#include "window_runs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "ui/main_form/form1.h"

long long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line)) {
    // The colon must follow at once, so that a field does not match a longer name that begins with
    // it. atoll then skips the blanks and stops before the unit; a field not found gives 0.
    if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
      return std::atoll(line.c_str() + length + 1);
    }
  }
  return 0;
}

PeakMemory::PeakMemory() {
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
  start_ = StatusKilobytes("VmRSS");
}

// Kilobytes to bytes: a start of 50000 and a peak of 50100 give 102400.
long long PeakMemory::GrowthBytes() const { return 1024 * (StatusKilobytes("VmHWM") - start_); }

std::unique_ptr<MainWindow> PreparedWindow(const PlottingRun& run, const WindowSetUp& setUp) {
  auto main = std::make_unique<MainWindow>();
  main->Show();
  if (!QTest::qWaitForWindowExposed(&main->Window())) std::printf("window not exposed\n");
  run.prepare(main->WindowForm());
  main->WindowForm().Flush();
  if (setUp) setUp(*main);
  QApplication::processEvents();
  return main;
}

Stop StopHalfway(const PlottingRun& run, long long stopAt, const WindowSetUp& setUp) {
  const std::unique_ptr<MainWindow> main = PreparedWindow(run, setUp);
  QtForm& form = main->WindowForm();
  const long long before = form.YieldCount();
  long long handledAt = -1;
  QElapsedTimer sincePosted;
  double waited = -1;
  QObject::connect(main->Window().Button(Control::Command2), &QPushButton::clicked, [&] {
    handledAt = form.YieldCount();
    waited = sincePosted.nsecsElapsed() / 1e6;
  });
  // The click is posted from inside a yield's count of open windows, which every yield asks for.
  const std::function<int()> count = form.countOpenWindows;
  bool posted = false;
  form.countOpenWindows = [&] {
    if (!posted && form.YieldCount() - before >= stopAt) {
      posted = true;
      QPushButton* stop = main->Window().Button(Control::Command2);
      const QPointF centre = QRectF(stop->rect()).center();
      const QPointF global = stop->mapToGlobal(centre);
      for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        // The queue owns the posted events, and they wait there until the run lets events through,
        // which is the wait being measured.
        QCoreApplication::postEvent(
            stop, new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
      }
      sincePosted.start();
    }
    return count ? count() : 1;
  };
  // The click calls the handler directly and returns when it is over, so the hook can be put back
  // right after.
  main->Window().Button(run.button)->click();
  form.countOpenWindows = count;
  // Both stay at -1 if the click was not handled. Handled at yield 501 of a run that ends at 502,
  // it gives 1.
  return {waited, handledAt < 0 ? -1 : form.YieldCount() - handledAt};
}
