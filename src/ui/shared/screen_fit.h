#pragma once

#include <QSize>

class QWidget;

// Room kept for a window manager's frame around a window that has not been shown yet: a title
// bar and borders, in logical pixels. Once shown, the window's own frame is measured instead.
inline constexpr QSize kFrameAllowance{16, 48};

// The size a window of the wanted size opens at: the size wanted where the available area of its
// screen (what panels and docks leave) holds it with its frame, else as much as that area allows,
// and never below the window's minimum size.
QSize SizeInsideScreen(const QWidget& window, const QSize& wanted);

// Whether the window's screen holds the size wanted with the frame.
bool ScreenHolds(const QWidget& window, const QSize& wanted);

// Resizes the window to SizeInsideScreen(window, wanted).
void ResizeInsideScreen(QWidget& window, const QSize& wanted);
