/*
 * Fits a window to its screen: the sizing and the yes-or-no check share one measure of free room,
 * so they cannot disagree about it.
 */
#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The room inside the available area of the window's screen for the window itself.
QSize RoomFor(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Equal geometries mean no frame can be measured, so the allowance stands in: a 1920 × 1040 area
  // then leaves 1904 × 992.
  const QSize frame = window.isVisible() && window.frameGeometry() != window.geometry()
                          ? window.frameGeometry().size() - window.geometry().size()
                          : kFrameAllowance;
  return screen->availableGeometry().size() - frame;
}

}  // namespace

QSize SizeInsideScreen(const QWidget& window, const QSize& wanted) {
  // The minimum is applied last, so it wins over a smaller room.
  return wanted.boundedTo(RoomFor(window)).expandedTo(window.minimumSize());
}

bool ScreenHolds(const QWidget& window, const QSize& wanted) {
  const QSize room = RoomFor(window);
  return wanted.width() <= room.width() && wanted.height() <= room.height();
}

void ResizeInsideScreen(QWidget& window, const QSize& wanted) {
  window.resize(SizeInsideScreen(window, wanted));
}
