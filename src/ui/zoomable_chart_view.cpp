#include "zoomable_chart_view.h"

#include <cmath>

#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// One notch of the wheel shows this share of the width and height.
constexpr double kWheelZoom = 0.8;

}  // namespace

ZoomableChartView::ZoomableChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRubberBand(QChartView::RectangleRubberBand);
  setMouseTracking(true);
  // One-pixel lines without antialiasing: 16 dense curves redraw in two thirds of the time. An
  // export turns it on for its picture.
  setRenderHint(QPainter::Antialiasing, false);
}

void ZoomableChartView::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  const double share = std::pow(kWheelZoom, notches);
  const QRectF area = chart()->plotArea();
  const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  const QPointF centre = area.contains(at) ? at : area.center();
  // The point under the pointer stays where it is.
  QRectF zoomed(0, 0, area.width() * share, area.height() * share);
  zoomed.moveTopLeft(
      centre - QPointF((centre.x() - area.left()) * share, (centre.y() - area.top()) * share));
  emit AboutToZoom();
  chart()->zoomIn(zoomed);
  event->accept();
}

void ZoomableChartView::mouseReleaseEvent(QMouseEvent* event) {
  // The rectangle dragged with the left button zooms on its release (the right one zooms out).
  if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) emit AboutToZoom();
  QChartView::mouseReleaseEvent(event);
}

void ZoomableChartView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  if (chart()->plotArea().contains(at)) {
    emit PointerAt(chart()->mapToValue(at));
  } else {
    emit PointerLeft();
  }
}

void ZoomableChartView::leaveEvent(QEvent* event) {
  QChartView::leaveEvent(event);
  emit PointerLeft();
}
