#include "zoomable_chart_view.h"

#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// One notch of the wheel, or one press of +, shows this share of the width and height.
constexpr double kWheelZoom = 0.8;
// One press of an arrow moves the view by this share of the plot area.
constexpr double kArrowStep = 0.1;

}  // namespace

ZoomableChartView::ZoomableChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  setRubberBand(QChartView::RectangleRubberBand);
  setMouseTracking(true);
  // One-pixel lines without antialiasing: 16 dense curves redraw in two thirds of the time. An
  // export turns it on for its picture.
  setRenderHint(QPainter::Antialiasing, false);
}

void ZoomableChartView::ZoomAround(QPointF centre, double share) {
  const QRectF area = chart()->plotArea();
  QRectF zoomed(0, 0, area.width() * share, area.height() * share);
  zoomed.moveTopLeft(
      centre - QPointF((centre.x() - area.left()) * share, (centre.y() - area.top()) * share));
  emit AboutToZoom();
  chart()->zoomIn(zoomed);
}

void ZoomableChartView::wheelEvent(QWheelEvent* event) {
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  const QRectF area = chart()->plotArea();
  const QPointF at = chart()->mapFromScene(mapToScene(event->position().toPoint()));
  // The point under the pointer stays where it is.
  ZoomAround(area.contains(at) ? at : area.center(), std::pow(kWheelZoom, notches));
  event->accept();
}

void ZoomableChartView::keyPressEvent(QKeyEvent* event) {
  const QRectF area = chart()->plotArea();
  const qreal across = area.width() * kArrowStep, up = area.height() * kArrowStep;
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // + without Shift on most keyboards
      ZoomAround(area.center(), kWheelZoom);
      break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      ZoomAround(area.center(), 1 / kWheelZoom);
      break;
    case Qt::Key_0:
      emit ResetRequested();
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const bool horizontal = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
      const qreal sign = event->key() == Qt::Key_Right || event->key() == Qt::Key_Up ? 1 : -1;
      emit AboutToZoom();
      chart()->scroll(horizontal ? sign * across : 0, horizontal ? 0 : sign * up);
      break;
    }
    default:
      QChartView::keyPressEvent(event);
      return;
  }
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
