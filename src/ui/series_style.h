#pragma once

#include <QColor>
#include <QLocale>
#include <QPen>

// The pen of the chart's curve at index: a colour and a dash pattern of its own, so that curves
// stay apart in grey print too (eight colours against five patterns: forty curves before one
// comes again).
QPen SeriesPen(int index, qreal width = 2);

// The thin grey pen of a reference slope (1, 2 or 4), its dash pattern telling which.
QPen SlopePen(int slope);

// The user's locale without group separators, like every number the program writes.
QLocale ChartLocale();
