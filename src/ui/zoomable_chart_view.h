#pragma once

#include <QChartView>

// A chart view a user zooms into by dragging a rectangle or turning the wheel (around the
// pointer), and that tells where the pointer is in the chart's values.
class ZoomableChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ZoomableChartView(QChart* chart, QWidget* parent = nullptr);

 signals:
  // A zoom by the wheel or by a rectangle is about to change the ranges.
  void AboutToZoom();
  // The values under the pointer; outside the plot area nothing is told.
  void PointerAt(QPointF value);
  void PointerLeft();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
