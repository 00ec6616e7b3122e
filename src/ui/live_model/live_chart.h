#pragma once

#include <memory>
#include <vector>

#include <QChartView>

#include "common/live_model_picture.h"

class QGraphicsLineItem;
class QLineSeries;
class QValueAxis;

// What the live model's chart shows against T.
enum class LiveQuantity { S, V, Error, Energy };

// The chart of the live model: one quantity of every method's curve against T, each curve in
// its method's colour and named with how its run ended ("Эйлер — расходится"), and a time cursor,
// a vertical line that follows the motion. Dragging on the chart (or Left, Right, Home and End
// while it has the focus) moves the cursor, which is told by CursorMoved; the curves are
// reduced to the lowest and highest point of each pixel column, so a new picture is drawn at
// once however many steps it has.
class LiveChartView : public QChartView {
  Q_OBJECT

 public:
  explicit LiveChartView(QWidget* parent = nullptr);
  ~LiveChartView() override;

  void SetPicture(std::shared_ptr<const LivePicture> picture);
  void SetQuantity(LiveQuantity quantity);
  LiveQuantity Quantity() const { return quantity_; }
  // The quantities the picture has: S, V and the error always, the energy for the spring.
  static std::vector<LiveQuantity> QuantitiesOf(LiveProblem problem);
  static QString QuantityName(LiveQuantity quantity);

  void SetCursor(double T);
  double Cursor() const { return cursor_; }
  // Where the cursor's line stands, in the view's coordinates (for the tests).
  double CursorX() const;

  std::vector<QLineSeries*> Series() const { return series_; }

 signals:
  void CursorMoved(double T);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Draw();
  void PlaceCursor();
  void DragTo(const QPoint& at);

  std::shared_ptr<const LivePicture> picture_;
  LiveQuantity quantity_ = LiveQuantity::S;
  std::vector<QLineSeries*> series_;
  QValueAxis* x_;
  QValueAxis* y_;
  QGraphicsLineItem* cursorLine_;
  double cursor_ = 0;
};
