#pragma once

#include <QWidget>

#include "canvas_image.h"

// Picture2: shows the canvas image inside a sunken border. Drawing goes into the image; the
// widget copies only what changed to the screen, and only when Present is called.
class PictureBox : public QWidget {
 public:
  // geometry in the parent's pixels, border included.
  PictureBox(QWidget* parent, const QRect& geometry);

  CanvasImage& Canvas() { return *canvas_; }
  const CanvasImage& Canvas() const { return *canvas_; }

  // Schedules a repaint of what was drawn since the last call.
  void Present();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect InnerRect() const;

  std::unique_ptr<CanvasImage> canvas_;
};
