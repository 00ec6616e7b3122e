#pragma once

#include <QWidget>

// The About window: shown modeless, at most one at a time; "Закрыть" discards it.
class Form2 : public QWidget {
  Q_OBJECT

 public:
  explicit Form2(QWidget* parent = nullptr);
};
