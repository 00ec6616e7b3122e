#pragma once

#include <memory>

#include <QWidget>

#include "common/live_model_picture.h"

// The scene of the live model's motion on the screen: the picture's bodies at the time shown,
// repainted when the time moves. A picture of the scene for a screen reader: its name says what
// it shows, its description where each body is.
class LiveScene : public QWidget {
  Q_OBJECT

 public:
  explicit LiveScene(QWidget* parent = nullptr);

  void SetPicture(std::shared_ptr<const LivePicture> picture);
  void SetTime(double T);
  double Time() const { return time_; }
  const LivePicture* Picture() const { return picture_.get(); }
  double Reach() const { return reach_; }

  // The scene painted into an image at scale times its size, on white.
  QImage Image(int scale) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Describe();

  std::shared_ptr<const LivePicture> picture_;
  double reach_ = 1;
  double time_ = 0;
};
