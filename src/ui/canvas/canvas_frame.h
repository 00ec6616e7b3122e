#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>

#include "ui/canvas/picture_legend.h"

class QPainter;
class QWidget;

// One label the window shows beside the canvas: its text, where the window has it (relative to
// the top-left corner of the canvas's drawing area, in logical pixels) and how it is aligned there.
struct FrameLabel {
  QString text;
  QRect place;
  Qt::Alignment alignment;
  bool operator==(const FrameLabel&) const = default;
};

// The scale around the canvas as the window shows it: the numbers of the y axis on the left, those
// of the x axis below, the axis caption; in the window's font and text colour. A picture that
// leaves the window has the legend of its runs beneath.
struct CanvasFrame {
  QSize canvasSize;  // the drawing area's logical size
  QList<FrameLabel> labels;
  QFont font;
  QColor textColour;
  PictureLegend legend;  // empty in the window
  bool operator==(const CanvasFrame&) const = default;
};

// The labels of the canvas's window that stand just left of its drawing area or just below it,
// read from the widgets as they are now. drawingArea is in the canvas widget's coordinates.
CanvasFrame FrameAround(const QWidget& canvas, const QRect& drawingArea);

// The white margin around a framed picture, in logical pixels.
inline constexpr int kFrameMargin = 8;

// Where the framed picture lies, relative to the drawing area's top-left corner: the drawing area,
// every label's text and the legend beneath them, with the margin around them.
QRectF FramedBounds(const CanvasFrame& frame);

// The labels and a thin outline of the drawing area, in the coordinates of FramedBounds.
void PaintFrameLabels(QPainter& painter, const CanvasFrame& frame);
// The legend beneath the labels, in the same coordinates.
void PaintFrameLegend(QPainter& painter, const CanvasFrame& frame);
