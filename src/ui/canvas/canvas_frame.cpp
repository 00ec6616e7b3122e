/*
 * Collects the labels that stand beside a canvas and paints them again around a picture of it.
 * FrameAround reads the widgets once into a CanvasFrame; measuring and painting then work from
 * that value alone, with the drawing area's top-left corner as origin. LabelledBounds gives
 * LegendArea its place, and FramedBounds joins the two, so the legend is painted where the bounds
 * made room for it.
 */
#include "canvas_frame.h"

#include <cmath>

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

namespace {

// How far from the drawing area a label may stand and still belong to its scale.
constexpr int kReachLeft = 40;
constexpr int kReachBelow = 20;

// Shared by measuring and painting, so that the bounds fit the text as it is drawn, even where it
// is larger than its label.
constexpr int kTextFlags = Qt::TextSingleLine | Qt::TextDontClip;

const QColor kOutline(128, 128, 128);

// Between the labels below the canvas and the legend.
constexpr double kLegendGap = 10;

// With the area's left edge at 60, a label belongs when its right() is 20 to 59 and its middle is
// level with the area.
bool StandsLeft(const QRect& label, const QRect& area) {
  const int middle = label.center().y();
  return label.right() < area.left() && area.left() - label.right() <= kReachLeft &&
         middle >= area.top() && middle <= area.bottom();
}

// The middle may lie up to a label's width left of the area: with its left edge at 50, a label 30
// wide counts from a middle at 20.
bool StandsBelow(const QRect& label, const QRect& area) {
  const int middle = label.center().x();
  return label.top() > area.bottom() && label.top() - area.bottom() <= kReachBelow &&
         middle >= area.left() - label.width() && middle <= area.right();
}

}  // namespace

CanvasFrame FrameAround(const QWidget& canvas, const QRect& drawingArea) {
  CanvasFrame frame;
  frame.canvasSize = drawingArea.size();
  frame.font = canvas.font();
  frame.textColour = canvas.palette().color(QPalette::WindowText);
  const QWidget* window = canvas.parentWidget();
  if (!window) return frame;
  // Label geometry is in the parent's coordinates, so the drawing area is moved into them before
  // the two are compared.
  const QRect area = drawingArea.translated(canvas.pos());
  for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    const QRect place = label->geometry();
    if (!StandsLeft(place, area) && !StandsBelow(place, area)) continue;
    // The frame has one font and one colour, so the last label accepted sets them; the canvas's
    // own remain when there is none.
    frame.font = label->font();
    frame.textColour = label->palette().color(QPalette::WindowText);
    frame.labels.append({label->text(),
                         label->contentsRect().translated(place.topLeft() - area.topLeft()),
                         label->alignment()});
  }
  return frame;
}

namespace {

// The drawing area and every label's text.
QRectF LabelledBounds(const CanvasFrame& frame) {
  QRectF bounds(QPointF(0, 0), QSizeF(frame.canvasSize));
  const QFontMetricsF metrics(frame.font);
  for (const FrameLabel& label : frame.labels) {
    bounds |= metrics.boundingRect(QRectF(label.place), label.alignment | kTextFlags, label.text);
  }
  return bounds;
}

// Beneath the labels, as wide as they and the drawing area are; empty without a legend.
QRectF LegendArea(const CanvasFrame& frame) {
  if (frame.legend.IsEmpty()) return QRectF();
  const QRectF labelled = LabelledBounds(frame);
  return QRectF(labelled.left(), labelled.bottom() + kLegendGap, labelled.width(),
                LegendHeight(frame.legend, frame.font, labelled.width()));
}

}  // namespace

QRectF FramedBounds(const CanvasFrame& frame) {
  QRectF bounds = LabelledBounds(frame);
  if (!frame.legend.IsEmpty()) bounds |= LegendArea(frame);
  const QRectF margin = bounds.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin);
  // Whole pixels, so that a picture of it starts and ends on a pixel's edge.
  return QRectF(QPointF(std::floor(margin.left()), std::floor(margin.top())),
                QPointF(std::ceil(margin.right()), std::ceil(margin.bottom())));
}

void PaintFrameLegend(QPainter& painter, const CanvasFrame& frame) {
  if (frame.legend.IsEmpty()) return;
  PaintLegend(painter, frame.legend, frame.font, frame.textColour, LegendArea(frame),
              frame.canvasSize);
}

void PaintFrameLabels(QPainter& painter, const CanvasFrame& frame) {
  painter.save();
  painter.setFont(frame.font);
  painter.setPen(frame.textColour);
  for (const FrameLabel& label : frame.labels) {
    painter.drawText(QRectF(label.place), static_cast<int>(label.alignment) | kTextFlags,
                     label.text);
  }
  painter.setPen(QPen(kOutline, 1.0));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred half a pixel outside the area: for a width of 100 the vertical lines cover
  // -1 to 0 and 100 to 101, leaving the canvas's own pixels uncovered.
  painter.drawRect(QRectF(QPointF(-0.5, -0.5), QSizeF(frame.canvasSize) + QSizeF(1, 1)));
  painter.restore();
}
