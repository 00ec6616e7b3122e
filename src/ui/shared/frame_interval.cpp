/*
 * Turns the primary screen's refresh rate into whole milliseconds per frame.
 */
#include "frame_interval.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>

int FrameMilliseconds() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen ? screen->refreshRate() : 60.0;
  // The limits keep the result within 4 to 50 ms; 60 Hz gives 17.
  const double hertz = std::clamp(std::isfinite(rate) ? rate : 60.0, 20.0, 240.0);
  return static_cast<int>(std::lround(1000.0 / hertz));
}
