#pragma once

#include <functional>

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include "ui/canvas/canvas_frame.h"
#include "ui/canvas/large_view_renderer.h"

class CanvasImage;

// "Рисунок крупно": a window of its own that shows the canvas with its scale as large as the
// window allows, for a projector. The picture is painted beside the window's thread, from the
// canvas's record, smoothed, at the window's size (the live image, smoothly scaled, once the
// record stopped growing): markers and texts keep their look at any size. After a resize the
// window shows at once the picture it has, scaled, until the new one comes. While a run draws,
// the new operations are added each time the canvas is shown, at the display's rate. F11
// switches between the window and the full screen; Esc and Ctrl+W close it. A screen reader
// hears the canvas's description.
class LargeView : public QWidget {
 public:
  // Shows canvas with the frame that frameNow gives (the axis numbers and caption around the
  // canvas as they are now); the canvas must outlive the view. A screen reader hears the
  // description; the window opens within the parent's screen.
  LargeView(const CanvasImage& canvas, std::function<CanvasFrame()> frameNow,
            const QString& description, QWidget* parent);

  // Shows what the canvas drew since the last call (all of it again after a clear or a change of
  // the frame's labels). Connected to the canvas's presented().
  void Follow();
  void ToggleFullScreen();

  // The picture at the window's device pixels, once everything asked for is painted; it holds
  // until the next resize or Follow.
  const QImage& Shown() const { return renderer_.Settled(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Asks for the whole picture at the window's size.
  void RenderAnew();
  // Until the picture of the window's size comes: the one there is, or the canvas's image,
  // scaled to the window.
  void PaintMeanwhile(QPainter& painter, const QImage& picture);
  // What changed is shown at the display's rate, however often the renderer paints.
  void ShowWithNextFrame(const QRegion& area);

  const CanvasImage& canvas_;
  std::function<CanvasFrame()> frameNow_;
  // What the picture asked for last was made of.
  CanvasFrame frame_;
  std::size_t clears_ = 0;
  bool liveImage_ = false;  // the record is incomplete: the live image is shown
  QSize requested_;         // the device size asked for last
  QTimer nextFrame_;
  QRegion due_;  // to be shown with the next frame
  ViewRenderer renderer_;
};
