#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "ui/comparison/comparison_records.h"

class ConvergenceTab;
class CurvesChart;
class CurvesTab;
class QChartView;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class StatusLine;

// "Сравнение методов": a modeless window with two tabs. "Сходимость" runs the convergence study
// of the problem the main window holds (its largest step and k halvings) and shows the largest
// error of each method against the step on logarithmic axes, with the table of the runs and their
// observed orders. "Кривые" shows one quantity of several runs over T on one chart, its curves
// shown or hidden from a list; each tab is a widget of its own. The window shows plain records and
// asks for the work by its signals; it knows nothing of the runs. Escape or Ctrl+W cancels a study
// under way, or else closes the window; Ctrl+PgUp and Ctrl+PgDn turn the tabs; each chart says in
// words what it shows to a screen reader, and the end of a study is announced.

class ComparisonWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonWindow(QWidget* parent = nullptr);
  ~ComparisonWindow() override;

  // Asks where to save a chart (PNG, SVG or PDF), proposing a path; the chosen path, or an empty
  // text when the user cancels. Qt's file dialog unless a test puts another function here.
  std::function<QString(QWidget* parent, const QString& proposedPath)> chooseChartPath;

  // The counts k the study takes, and the one shown first.
  void SetHalvingsRange(int fewest, int most, int initial);
  // While the study runs: "Рассчитать" disabled, "Отменить" and the progress bar live; the focus
  // follows the button that is live, and at the end goes to the table of the results.
  void SetRunning(bool running);
  // Says what happened in the status line at the foot of the window, and to a screen reader.
  void Announce(const QString& text);
  void SetProgress(double share);
  void ShowConvergence(::ConvergenceView view);
  // Shows the runs on the tab "Кривые" and turns to it, the focus on the chart.
  void ShowCurves(CurveSource source);

  ConvergenceTab& Convergence() const { return *convergence_; }
  CurvesTab& CurvesPage() const { return *curves_; }
  QTabWidget* Tabs() const { return tabs_; }
  QSpinBox* Halvings() const;
  QPushButton* CalculateButton() const;
  QPushButton* CancelButton() const;
  QProgressBar* ProgressBar() const;
  QTableWidget* Table() const;
  QRadioButton* ErrorOfV() const;
  QChartView* ConvergenceChartView() const;
  QChartView* CurvesChartView() const;
  CurvesChart& Curves() const;
  QComboBox* Quantity() const;
  QLabel* PointerStatus() const;
  QLabel* Note() const;
  StatusLine* Status() const { return status_; }
  // "Кривые на графике": one entry a curve, checked while it is shown.
  QPushButton* CurvesChoice() const;

  // The study's table, all of its rows or those selected, as a header line and one tab-separated
  // line each; Ctrl+C in the table puts them on the clipboard.
  QString TableText() const;
  // Asks for a file and writes the chart of the tab in view into it, in the format its suffix
  // names; a failure says so. Returns whether a file was written.
  bool SaveChart();
  // Puts the chart of the tab in view on the clipboard.
  void CopyChart();

 signals:
  // "Рассчитать", with the count k of steps h, h/2, …, h/2^(k−1).
  void CalculateRequested(int halvings);
  // "Отменить", and Escape or Ctrl+W while a study is under way.
  void CancelRequested();
  // "Сохранить таблицу…": the table as a file.
  void SaveTableRequested();
  // "Все расчеты на графике": the study's runs on the tab "Кривые".
  void StudyCurvesRequested();
  // F1 and "?": the guide at the section given, the one on the tab in view.
  void HelpRequested(const QString& section);
  // "Живая модель…" and Ctrl+L: the live model beside the main window.
  void LiveModelRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QChartView* ViewInTab() const;

  QTabWidget* tabs_;
  ConvergenceTab* convergence_;
  CurvesTab* curves_;
  StatusLine* status_;
};
