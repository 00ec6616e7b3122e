#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include "ui/dialogs/picture_format.h"

class QChartView;

// A chart out of the window: as a picture in the file format a path's suffix names, or on the
// clipboard. Every picture paints the chart's scene itself (the chart and whatever stands on it),
// never the widget: painted through the widget onto a PDF (QWidget::render redirects the view's
// own painting onto the PDF's painter), a legend that clips its entries to itself lost all of
// them but the first one's name.

// The view's chart drawn again at scale times the view's size, on white: lines and texts stay
// sharp.
QImage ChartImage(QChartView& view, int scale);

// The size, in the view's logical pixels, of the part of an A4 page in landscape a saved PDF
// fills: the chart is laid out anew at that size while it is drawn, so its texts keep their size
// on paper and the chart takes the whole page.
QSizeF ChartPageSize(const QChartView& view);

// The whole file's bytes: PNG at four times the view's size, SVG at its size, or PDF with the
// chart laid out for an A4 page in landscape. Empty where the picture could not be drawn.
QByteArray ChartFileBytes(QChartView& view, PictureFormat format);

// Puts the chart on the clipboard, at twice its size.
void CopyChart(QChartView& view);
