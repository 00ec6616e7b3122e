#pragma once

#include <QIcon>

// The program's own icon: a rocket climbing over a grid, drawn at start.
QIcon ProgramIcon();
