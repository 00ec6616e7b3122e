#pragma once

#include <QString>
#include <QWidget>

#include "ui/comparison/comparison_records.h"

class QChart;
class QChartView;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The tab "Сходимость" of "Сравнение методов": the count k of steps and "Рассчитать" /
// "Отменить" with the study's progress, the largest error of each method against the step on
// logarithmic axes (of S or of V), the table of the runs with their observed orders, and the
// buttons that save or copy the chart and save the table. Ctrl+C in the table puts its rows on
// the clipboard.
class ConvergenceTab : public QWidget {
  Q_OBJECT

 public:
  explicit ConvergenceTab(QWidget* parent = nullptr);

  // The counts k the study takes, and the one shown first.
  void SetHalvingsRange(int fewest, int most, int initial);
  // While the study runs: "Рассчитать" disabled, "Отменить" and the progress bar live. The focus
  // follows the button that is live ("Рассчитать" to "Отменить"), and at the end goes to the
  // table of the results.
  void SetRunning(bool running);
  void SetProgress(double share);
  void Show(::ConvergenceView view);
  // The table's rows, all of them or those selected, as a header line and one tab-separated line
  // each.
  QString TableText() const;

  QSpinBox* Halvings() const { return halvings_; }
  QPushButton* CalculateButton() const { return calculate_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* ProgressBar() const { return progress_; }
  QTableWidget* Table() const { return table_; }
  QRadioButton* ErrorOfV() const { return ofV_; }
  QChartView* ChartView() const { return view_; }
  QLabel* Note() const { return note_; }

 signals:
  // "Рассчитать", with the count k of steps h, h/2, …, h/2^(k−1).
  void CalculateRequested(int halvings);
  void CancelRequested();
  void SaveTableRequested();
  // "Все расчеты на графике".
  void StudyCurvesRequested();
  void SaveChartRequested();
  void CopyChartRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawChart();

  QSpinBox* halvings_;
  QPushButton* calculate_;
  QPushButton* cancel_;
  QProgressBar* progress_;
  QRadioButton* ofS_;
  QRadioButton* ofV_;
  QLabel* note_;
  QChart* chart_;
  QChartView* view_;
  QTableWidget* table_;
  QPushButton* studyCurves_;

  ::ConvergenceView shown_;
};
