#pragma once

#include <optional>

#include <QImage>
#include <QWidget>

#include "canvas_frame.h"
#include "canvas_record.h"

class PictureBox;

// "Рисунок крупно": a window of its own that shows the canvas with its scale as large as the
// window allows, for a projector. The canvas's record is drawn as smooth vectors at the window's
// size (the live image, smoothly scaled, once the record stopped growing), so markers and texts
// keep their look at any size. While a run draws, the new operations are added each time the
// canvas is shown, at the display's rate. F11 switches between the window and the full screen;
// Esc and Ctrl+W close it. A screen reader hears the canvas's description.
class LargeView : public QWidget {
 public:
  LargeView(PictureBox& source, QWidget* parent);

  // Shows what the canvas drew since the last call (all of it again after a clear or a change of
  // the frame's labels).
  void Follow();
  void ToggleFullScreen();

  // The picture as shown, at the window's device pixels.
  const QImage& Shown() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintAll();
  // Sets the painter to the logical pixels of the canvas's drawing area.
  void MapToCanvas(QPainter& painter) const;

  PictureBox& source_;
  CanvasFrame frame_;
  QImage shown_;
  // How far the shown picture has followed the record, and the clear it followed it since.
  CanvasRecord::Position painted_;
  std::size_t clears_ = 0;
  bool liveImage_ = false;  // the record is incomplete: the live image is shown
};
