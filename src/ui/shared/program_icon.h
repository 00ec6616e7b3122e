#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

// The program's own icon: a rocket climbing over a grid. One design, drawn for the window at
// start, and written as the SVG and PNG files that the desktop shows in its menus.

// The design drawn on a square image of the side given, in pixels.
QImage ProgramIconImage(int size);
// The same design as an SVG document.
QByteArray ProgramIconSvg();
// The window's icon, at the sizes a title bar and a task bar ask for.
QIcon ProgramIcon();
