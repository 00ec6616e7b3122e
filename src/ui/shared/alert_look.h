#pragma once

#include <QColor>
#include <QFont>

// How a value that calls for attention stands out in a table (a run that diverged, an order that
// could not be found): bold dark red, dark enough to read on white.
QColor AlertColour();
QFont AlertFont(QFont font);
