#pragma once

#include <memory>

#include <QTableWidget>

#include "common/live_model_picture.h"

// The values at the time cursor: a row per method with its S, V and error S − S точн there
// (interpolated between its samples, as the scene places its body), and how its run ended.
class CursorTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit CursorTable(QWidget* parent = nullptr);

  void SetPicture(std::shared_ptr<const LivePicture> picture);
  void SetTime(double T);

 private:
  void Fill();

  std::shared_ptr<const LivePicture> picture_;
  double time_ = 0;
};
