#pragma once

#include <QString>
#include <QStringList>

class QFontMetricsF;

// A line of named values ("m1 = 1000 кг, P = 100 кВт, …") as it is laid out at the width: broken
// only after a comma and its blank, so that no value is parted from its name, number or unit; a
// piece wider than the width stands alone on its row.
QStringList BrokenAtCommas(const QString& line, const QFontMetricsF& metrics, double width);
