#pragma once

#include <time.h>
#include <unistd.h>

#include <cstdio>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// For the start-up bench's children: once the window's first paint is done (the widgets in it
// paint in the same pass), writes the monotonic time in nanoseconds to the standard output and
// ends the process without tearing anything down.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(QWidget& window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        _exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};
