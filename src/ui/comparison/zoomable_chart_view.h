#pragma once

#include <QChartView>

// A chart view a user zooms into by dragging a rectangle or turning the wheel (around the
// pointer), and that tells where the pointer is in the chart's values. By keyboard, while it has
// the focus: + and − zoom in and out around the middle, the arrows move the view by a tenth of
// its width or height, 0 asks for the whole range again.
class ZoomableChartView : public QChartView {
  Q_OBJECT

 public:
  explicit ZoomableChartView(QChart* chart, QWidget* parent = nullptr);

 signals:
  // A zoom by the wheel, a rectangle or a key, or a move by a key, is about to change the ranges.
  void AboutToZoom();
  // 0 was pressed: the whole range is wanted.
  void ResetRequested();
  // The values under the pointer; outside the plot area nothing is told.
  void PointerAt(QPointF value);
  void PointerLeft();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Shows share of the width and height, the point at centre (in the chart's coordinates)
  // staying where it is.
  void ZoomAround(QPointF centre, double share);
};
