#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

// A chart's widget out of the window: as a picture in the file format a path's suffix names, or
// on the clipboard.
enum class ChartFormat { Png, Svg, Pdf };

// "svg" and "pdf" by the suffix, whatever its case; PNG otherwise.
ChartFormat ChartFormatOf(const QString& path);

// The widget drawn again at scale times its size: lines and texts stay sharp.
QImage ChartImage(QWidget& chart, int scale);

// The whole file's bytes: PNG at four times the widget's size, SVG at its size, or PDF with the
// chart as large as an A4 page in landscape allows. Empty where the picture could not be drawn.
QByteArray ChartFileBytes(QWidget& chart, ChartFormat format);

// Puts the chart on the clipboard, at twice its size.
void CopyChart(QWidget& chart);
