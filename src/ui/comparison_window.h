#pragma once

#include <functional>

#include <QString>
#include <QWidget>

#include "comparison_records.h"

class CurvesChart;
class QButtonGroup;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class StatusLine;
class ZoomableChartView;

// The curves of the tab "Кривые", as "Недостаточно памяти для …" names them.
QString CurvesOnTheChart();

// "Сравнение методов": a modeless window with two tabs. "Сходимость" runs the convergence study
// of the problem the main window holds (its largest step and k halvings) and shows the largest
// error of each method against the step on logarithmic axes, with the table of the runs and their
// observed orders. "Кривые" shows one quantity of several runs over T on one chart, its curves
// shown or hidden from a list. The window shows plain records and asks for the work through the
// functions below; it knows nothing of the runs. Escape or Ctrl+W cancels a study under way, or
// else closes the window; Ctrl+PgUp and Ctrl+PgDn turn the tabs; each chart says in words what it
// shows to a screen reader, and the end of a study is announced.

class ComparisonWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ComparisonWindow(QWidget* parent = nullptr);
  ~ComparisonWindow() override;

  // "Рассчитать", with the count k of steps h, h/2, …, h/2^(k−1).
  std::function<void(int halvings)> calculate;
  // "Отменить".
  std::function<void()> cancel;
  // "Сохранить таблицу…": the table as a file.
  std::function<void()> saveTable;
  // "Все расчеты на графике": the study's runs on the tab "Кривые".
  std::function<void()> showStudyCurves;
  // "Живая модель…": the live model beside the main window.
  std::function<void()> openLiveModel;
  // F1 and "?": the guide at the section given, the one on the tab in view.
  std::function<void(const QString& section)> showHelp;
  // Asks where to save a chart (PNG, SVG or PDF), proposing a path; the chosen path, or an empty
  // text when the user cancels. Qt's file dialog unless a test puts another function here.
  std::function<QString(QWidget* parent, const QString& proposedPath)> chooseChartPath;

  // The counts k the study takes, and the one shown first.
  void SetHalvingsRange(int fewest, int most, int initial);
  // While the study runs: "Рассчитать" disabled, "Отменить" and the progress bar live. The focus
  // follows the button that is live ("Рассчитать" to "Отменить"), and at the end goes to the
  // table of the results.
  void SetRunning(bool running);
  // Says what happened in the status line at the foot of the window, and to a screen reader.
  void Announce(const QString& text);
  void SetProgress(double share);
  void ShowConvergence(::ConvergenceView view);
  // Shows the runs on the tab "Кривые" and turns to it, the focus on the chart.
  void ShowCurves(CurveSource source);

  QTabWidget* Tabs() const { return tabs_; }
  QSpinBox* Halvings() const { return halvings_; }
  QPushButton* CalculateButton() const { return calculate_; }
  QPushButton* CancelButton() const { return cancel_; }
  QProgressBar* ProgressBar() const { return progress_; }
  QTableWidget* Table() const { return table_; }
  QRadioButton* ErrorOfV() const { return ofV_; }
  QChartView* ConvergenceChartView() const;
  QChartView* CurvesChartView() const;
  CurvesChart& Curves() const { return *curves_; }
  QComboBox* Quantity() const { return quantity_; }
  QLabel* PointerStatus() const { return pointer_; }
  QLabel* Note() const { return note_; }
  StatusLine* Status() const { return status_; }
  // "Кривые на графике": one entry a curve, checked while it is shown.
  QPushButton* CurvesChoice() const { return curvesChoice_; }

  // The table's rows, all of them or those selected, as a header line and one tab-separated line
  // each; Ctrl+C in the table puts them on the clipboard.
  QString TableText() const;
  // Asks for a file and writes the chart of the tab in view into it, in the format its suffix
  // names; a failure says so. Returns whether a file was written.
  bool SaveChart();
  // Puts the chart of the tab in view on the clipboard.
  void CopyChart();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildConvergenceTab();
  QWidget* BuildCurvesTab();
  void DrawConvergenceChart();
  void DrawCurves();
  void FillCurvesMenu(QMenu* menu);
  void ShowPointer(QPointF value);
  QChartView* ViewInTab() const;

  QTabWidget* tabs_;
  QSpinBox* halvings_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QRadioButton* ofS_ = nullptr;
  QRadioButton* ofV_ = nullptr;
  QLabel* note_ = nullptr;
  QChart* convergenceChart_ = nullptr;
  QChartView* convergenceView_ = nullptr;
  QTableWidget* table_ = nullptr;
  QPushButton* studyCurves_ = nullptr;

  QLabel* curvesTitle_ = nullptr;
  QComboBox* quantity_ = nullptr;
  CurvesChart* curves_ = nullptr;
  ZoomableChartView* curvesView_ = nullptr;
  QLabel* pointer_ = nullptr;
  QPushButton* curvesChoice_ = nullptr;
  StatusLine* status_ = nullptr;

  ::ConvergenceView view_;
  CurveSource source_;
};
