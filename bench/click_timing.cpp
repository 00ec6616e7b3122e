// The program as a user starts it (the locale from the environment), driven by real mouse
// events: selects "Vgo", clicks "Построить график от" and measures the time from the click to
// the moment the run buttons are enabled again, then quits. Repeats the run as often as the
// first argument says (default 5) and prints each time in milliseconds.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/memory_settings.h"
#include "ui/shared/application_look.h"

namespace {

void PostClick(QWidget* widget) {
  const QPointF centre = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(centre);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        widget, new QMouseEvent(type, centre, global, Qt::LeftButton, held, Qt::NoModifier));
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ConfigureMemory();
  ConfigureApplicationLook(application);
  const int repeats = argc > 1 ? std::atoi(argv[1]) : 5;
  auto main = std::make_unique<MainWindow>();
  main->Show();
  if (!QTest::qWaitForWindowExposed(&main->Window())) return 1;
  QTest::mouseClick(main->Window().Option(Control::Option7), Qt::LeftButton);
  QApplication::processEvents();
  QPushButton* sweep = main->Window().Button(Control::Command9);

  for (int r = 0; r < repeats; ++r) {
    QElapsedTimer clock;
    bool started = false;
    double milliseconds = -1;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!sweep->isEnabled()) started = true;
      if (started && sweep->isEnabled()) {
        milliseconds = clock.nsecsElapsed() / 1e6;
        watch.stop();
      }
    });
    watch.start();
    PostClick(sweep);
    clock.start();
    while (milliseconds < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::printf("sweep by Vgo, click to end: %.1f ms\n", milliseconds);
  }
  return 0;
}
