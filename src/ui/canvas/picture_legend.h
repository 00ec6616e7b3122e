#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

// What a picture of the canvas says beneath it once it leaves the window: which colour and which
// marker stands for what, and a caption line for each job drawn, with the values it was run
// with. The canvas in the window shows none of it.
struct PictureLegend {
  struct Entry {
    // How the entry shows what it names: a patch of the colour, a line in it, or a marker as
    // the canvas draws it.
    enum class Sample { Colour, Line, Point, Square, Circle };
    Sample sample = Sample::Colour;
    QColor colour;
    QString text;
    bool operator==(const Entry&) const = default;
  };
  QList<Entry> entries;
  QStringList caption;
  bool IsEmpty() const { return entries.isEmpty() && caption.isEmpty(); }
  bool operator==(const PictureLegend&) const = default;
};

// The height the legend takes at the width given: its entries one after another in rows, then
// the caption lines, each broken after a comma where it is longer than the width.
double LegendHeight(const PictureLegend& legend, const QFont& font, double width);

// Paints the legend into the area (its height as LegendHeight gives it), in the font and colour;
// canvasSize sets the size of the markers, as the canvas of that size draws them.
void PaintLegend(QPainter& painter, const PictureLegend& legend, const QFont& font,
                 const QColor& textColour, const QRectF& area, QSize canvasSize);
