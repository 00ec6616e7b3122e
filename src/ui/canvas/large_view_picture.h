#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

#include "ui/canvas/canvas_drawing.h"
#include "ui/canvas/canvas_frame.h"
#include "ui/canvas/canvas_record.h"
#include "ui/canvas/coverage_stamps.h"

class CanvasImage;
class QPainter;

// What the large view shows, taken on the window's thread for another thread to paint.
struct ViewScene {
  QSize size;       // the view's logical size
  qreal ratio = 1;  // its device pixel ratio
  CanvasFrame frame;
  CanvasLook look;
  // The canvas's record, or, once the record stopped growing at its limit, a copy of the canvas's
  // image (null while the record is complete).
  CanvasRecord::Snapshot record;
  QImage liveImage;

  // The view's size in device pixels.
  QSize DeviceSize() const;
};

// The scene of the canvas at the view's size, with fonts of its own: a font is not to be shared
// between threads.
ViewScene SceneOf(QSize size, qreal ratio, const CanvasFrame& frame, const CanvasImage& canvas);

// Paints the large view's picture as the window would paint it with smooth vectors, but with the
// markers of the record written from MarkerStamps, and what lies outside the drawing area left
// out before any painting. The stamps are kept between pictures of one scale.
class ViewPainter {
 public:
  ViewPainter();
  ~ViewPainter();
  ViewPainter(const ViewPainter&) = delete;
  ViewPainter& operator=(const ViewPainter&) = delete;

  // The picture at the view's device size: white, and the framed picture as large as fits in its
  // middle. Null when cancelled() turns true meanwhile (it is asked every few thousand
  // operations).
  std::optional<QImage> Whole(const ViewScene& scene, const std::function<bool()>& cancelled);

  // Paints the record's operations from the position on, up to the operation `until`, over the
  // picture that Whole made for the scene; returns the position reached and the device pixels
  // that may have changed.
  struct Painted {
    CanvasRecord::Position reached;
    QRect changed;
  };
  Painted More(QImage& picture, const ViewScene& scene, const CanvasRecord::Snapshot& record,
               CanvasRecord::Position from, std::size_t until);

  // The operations Whole paints between two looks at cancelled().
  static constexpr std::size_t kOperationsBetweenLooks = 8192;

 private:
  // The stamps of the painter's scale.
  MarkerStamps& StampsFor(const QPainter& painter);
  // Paints the operations over the painter set to the canvas's logical pixels; bits are those
  // of the painter's image, taken before it began.
  Painted PaintOperations(QPainter& painter, uchar* bits, const QImage& picture,
                          const ViewScene& scene, const CanvasRecord::Snapshot& record,
                          CanvasRecord::Position from, std::size_t until);
  std::unique_ptr<MarkerStamps> stamps_;
};

// The device pixels that QPainter's clip to the logical rectangle keeps, under the painter's
// transform to device pixels (a translation and a scale).
QRect DeviceClip(const QTransform& toDevice, const QRectF& logical);
