#pragma once

#include <QPointF>
#include <QWidget>

#include "ui/comparison/comparison_records.h"

class CurvesChart;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class ZoomableChartView;

// The curves of the tab "Кривые", as "Недостаточно памяти для …" names them.
QString CurvesOnTheChart();

// The tab "Кривые" of "Сравнение методов": one quantity of several runs over T on one chart, the
// quantity chosen from a list, each curve shown or hidden from a menu, the chart zoomed by mouse
// and keys, the value under the pointer beneath it, and the buttons that save or copy it.
class CurvesTab : public QWidget {
  Q_OBJECT

 public:
  explicit CurvesTab(QWidget* parent = nullptr);

  // Takes the runs: their title, and the quantities they can show in the chooser, the first
  // chosen. Draw shows it.
  void SetSource(CurveSource source);
  // Draws the quantity chosen.
  void Draw();

  CurvesChart& Curves() const { return *curves_; }
  ZoomableChartView* View() const { return view_; }
  QComboBox* Quantity() const { return quantity_; }
  QLabel* PointerStatus() const { return pointer_; }
  // "Кривые на графике": one entry a curve, checked while it is shown.
  QPushButton* CurvesChoice() const { return curvesChoice_; }

 signals:
  void SaveChartRequested();
  void CopyChartRequested();

 private:
  void FillCurvesMenu(QMenu* menu);
  void ShowPointer(QPointF value);

  QLabel* title_;
  QComboBox* quantity_;
  CurvesChart* curves_;
  ZoomableChartView* view_;
  QLabel* pointer_;
  QPushButton* curvesChoice_;

  CurveSource source_;
};
