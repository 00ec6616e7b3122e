// The window "Сравнение методов" in the real program.
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QXYSeries>
#include <QXmlStreamReader>

#include "app/comparison_views.h"
#include "csv_lines.h"
#include "hand_worked_study.h"
#include "picture_checks.h"
#include "scoped_locale.h"
#include "study/convergence_table.h"
#include "ui/canvas/canvas_export.h"
#include "ui/comparison/chart_export.h"
#include "ui/comparison/curves_chart.h"
#include "ui/comparison/series_legend.h"
#include "ui/comparison/series_style.h"
#include "window_fixture.h"

namespace {

// The legend's entry `entry` in a picture of the view's chart at `scale`, laid out as it is now:
// where the chart's point (0, 0) falls in the picture is `origin`.
QRectF EntryInPicture(const SeriesLegend& legend, int entry, QPointF origin, double scale) {
  const QRectF inChart = legend.mapRectToParent(legend.EntryRect(entry));
  return QRectF(origin + inChart.topLeft() * scale, inChart.size() * scale);
}

// Along the middle of an entry's first stretch (where the line of its series is drawn), the
// share of the picture's pixels that show the colour: all of it for a solid line, less for a
// dashed one.
double LineShare(const QImage& picture, const QRectF& entry, double lineLength,
                 const QColor& colour) {
  int shown = 0, all = 0;
  const int y = static_cast<int>(entry.center().y());
  for (int x = static_cast<int>(entry.left() + 1); x < entry.left() + lineLength - 1; ++x) {
    ++all;
    if (Strength(picture.pixelColor(x, y), colour) >= 0.4) ++shown;
  }
  return all == 0 ? 0 : static_cast<double>(shown) / all;
}

// How many of the pixels of the entry's name (right of its stretch of line) are dark.
int DarkPixelsOfName(const QImage& picture, const QRectF& entry, double lineLength) {
  int dark = 0;
  for (int y = static_cast<int>(entry.top()); y < entry.bottom(); ++y) {
    for (int x = static_cast<int>(entry.left() + lineLength); x < entry.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < 128) ++dark;
    }
  }
  return dark;
}

// The series of the chart drawn for a method, by name.
QLineSeries* SeriesNamed(const QChartView* view, const QString& name) {
  for (QAbstractSeries* series : view->chart()->series()) {
    if (series->name() == name) return static_cast<QLineSeries*>(series);
  }
  return nullptr;
}

// The observed order of S or of V between a run and the one at twice its step, worked out here
// from their largest errors and steps; none where an error exceeds the solution's own size (the
// table says "расходится" there).
// The order between a run and the one at twice its step, of S or of V: nothing where either
// diverges, by its S error (|S − S точн| beyond max |S точн|), as its ending says.
std::optional<double> OrderFrom(const StudyRun& coarse, const StudyRun& fine, bool ofV) {
  const auto error = [ofV](const StudyRun& run) {
    return ofV ? run.errors.maxErrorV : run.errors.maxErrorS;
  };
  const auto beyond = [](const StudyRun& run) {
    return run.errors.maxErrorS > run.errors.maxExactS;
  };
  if (beyond(coarse) || beyond(fine)) return std::nullopt;
  return std::log(error(coarse) / error(fine)) / std::log(coarse.step / fine.step);
}

// What stands where there is no order: "расходится" at the run that diverged, nothing beside it.
QString InPlaceOfAnOrder(const StudyRun& fine) {
  return fine.errors.maxErrorS > fine.errors.maxExactS ? QStringLiteral("расходится") : QString();
}

// An order as the table shows it: three significant digits.
QString ShownOrder(double p, const QLocale& locale) {
  return locale.toString(p, 'f', p < 1 ? 3 : p < 10 ? 2 : 1);
}

// The runs of a study as the table lists them: by method, then from the largest step.
std::vector<const StudyRun*> InTableOrder(const std::vector<StudyRun>& runs) {
  std::vector<const StudyRun*> listed;
  for (const StudyRun& run : runs) listed.push_back(&run);
  std::stable_sort(listed.begin(), listed.end(), [](const StudyRun* a, const StudyRun* b) {
    return std::pair(a->method, a->halving) < std::pair(b->method, b->halving);
  });
  return listed;
}

class ComparisonWindowTest : public WindowTest {
 protected:
  // The mass on the spring, C = 1000 N/m, w = 0.5 rad/s, up to Tk.
  void SpringProblem(const char* Tk) {
    Window().Option(Control::Option22)->click();
    Window().Check(Control::Check3)->setChecked(true);
    Type(Control::Text42, QString::fromUtf8(Tk));
  }
  ComparisonWindow* Comparison() { return main_->Comparison().Window(); }
  // Ctrl+M typed in a text box of the main window.
  ComparisonWindow* OpenWithCtrlM() {
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QLineEdit* box = Window().TextBox(Control::Text1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_M, Qt::ControlModifier);
    return Comparison();
  }
  // "Рассчитать" with k halvings, and the wait for the study's end.
  void RunStudy(int halvings) {
    ComparisonWindow* window = Comparison();
    ASSERT_NE(window, nullptr);
    window->Halvings()->setValue(halvings);
    QTest::mouseClick(window->CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !main_->Comparison().Runner().Running(); }, 120000));
    QApplication::processEvents();
  }
  // Saves the chart of the tab in view at the path, as if chosen in the dialog.
  QString SaveChartTo(const QString& path) {
    Comparison()->chooseChartPath = [path](QWidget*, const QString&) { return path; };
    EXPECT_TRUE(Comparison()->SaveChart()) << qPrintable(path);
    return path;
  }
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Comparison()->Table()->item(row, column);
    return item ? item->text() : QString();
  }
  // The series drawn for the methods, by name.
  QLineSeries* MethodSeries(const QString& name) {
    return SeriesNamed(Comparison()->ConvergenceChartView(), name);
  }
};

TEST_F(ComparisonWindowTest, OpensFromTheMainWindowTheJournalAndTheCanvasMenu) {
  // Ctrl+M with the focus in a text box: the box keeps its text, the window opens.
  const QString m1 = Shown(Control::Text1);
  ComparisonWindow* window = OpenWithCtrlM();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Сравнение методов"));
  ASSERT_EQ(window->Tabs()->count(), 2);
  EXPECT_EQ(window->Tabs()->tabText(0), QStringLiteral("Сходимость"));
  EXPECT_EQ(window->Tabs()->tabText(1), QStringLiteral("Кривые"));
  EXPECT_EQ(Shown(Control::Text1), m1);
  EXPECT_EQ(window->Halvings()->value(), 6);
  EXPECT_EQ(window->Halvings()->minimum(), 2);
  EXPECT_EQ(window->Halvings()->maximum(), 12);
  EXPECT_EQ(OpenWithCtrlM(), window);  // one window
  window->close();
  QApplication::processEvents();
  EXPECT_EQ(Comparison(), nullptr);

  // The canvas's context menu has the entry after the journal's.
  QStringList entries;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* open = nullptr;
    for (QAction* action : menu->actions()) {
      entries << action->text();
      if (action->text() == QStringLiteral("Сравнение методов…")) open = action;
    }
    menu->close();
    ASSERT_NE(open, nullptr);
    open->trigger();
  });
  PictureBox* canvas = Window().Picture2();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                          canvas->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(canvas, &event);
  QApplication::processEvents();
  EXPECT_EQ(entries.indexOf(QStringLiteral("Сравнение методов…")),
            entries.indexOf(QStringLiteral("Сохранить данные…")) + 1)
      << entries.join(QLatin1Char('|')).toStdString();
  ASSERT_NE(Comparison(), nullptr);
  EXPECT_TRUE(Comparison()->isVisible());
  Comparison()->close();
  QApplication::processEvents();

  // The journal's button.
  main_->OpenJournal();
  main_->JournalView()->findChild<QPushButton*>(QStringLiteral("OpenComparison"))->click();
  ASSERT_NE(Comparison(), nullptr);
  EXPECT_TRUE(Comparison()->isVisible());
  // "Выход" closes it with the others.
  Click(Control::Command4);
  QApplication::processEvents();
  EXPECT_EQ(Comparison(), nullptr);
}

TEST_F(ComparisonWindowTest, ARunStudyShowsEachMethodsOrderInTheTableAndOnTheChart) {
  SpringProblem("20");
  OpenWithCtrlM();
  RunStudy(3);
  ComparisonWindow* window = Comparison();
  EXPECT_TRUE(messages_.Texts().isEmpty())
      << messages_.Texts().join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(window->Table()->rowCount(), 9);
  ASSERT_EQ(window->Table()->columnCount(), 8);
  EXPECT_EQ(window->ProgressBar()->value(), window->ProgressBar()->maximum());
  EXPECT_FALSE(window->CancelButton()->isEnabled());
  EXPECT_TRUE(window->CalculateButton()->isEnabled());
  struct Expected {
    int row;
    const char* method;
    double lowest, highest;  // p by S against the row before
  };
  // From 0,1 s: Euler's order tends to 1 from above, Runge-Kutta's is 4, the increments' 1.
  const Expected expected[] = {{1, "Эйлер", 1.1, 1.5},         {2, "Эйлер", 1.05, 1.3},
                               {4, "Рунге-Кутта", 3.7, 4.3},   {5, "Рунге-Кутта", 3.7, 4.3},
                               {7, "в приращениях", 1.0, 1.3}, {8, "в приращениях", 1.0, 1.2}};
  const QLocale locale;
  for (const Expected& e : expected) {
    EXPECT_EQ(Cell(e.row, 0), QString::fromUtf8(e.method));
    bool number = false;
    const double p = locale.toDouble(Cell(e.row, 5), &number);
    ASSERT_TRUE(number) << e.method << ": " << Cell(e.row, 5).toStdString();
    EXPECT_GE(p, e.lowest) << e.method;
    EXPECT_LE(p, e.highest) << e.method;
    EXPECT_EQ(Cell(e.row, 7), QStringLiteral("выполнен"));
  }
  EXPECT_EQ(Cell(0, 1), QStringLiteral("0,1"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("0,05"));
  EXPECT_EQ(Cell(0, 2), QStringLiteral("200"));
  EXPECT_TRUE(Cell(0, 5).isEmpty());  // no pair for the largest step

  // One line with markers per method, three points each, and the reference slopes.
  for (const char* name : {"Эйлер", "Рунге-Кутта", "в приращениях"}) {
    QLineSeries* series = MethodSeries(QString::fromUtf8(name));
    ASSERT_NE(series, nullptr) << name;
    EXPECT_EQ(series->count(), 3) << name;
    EXPECT_TRUE(series->pointsVisible());
  }
  for (const char* name : {"наклон 1", "наклон 2", "наклон 4"}) {
    EXPECT_NE(MethodSeries(QString::fromUtf8(name)), nullptr) << name;
  }
  // Each p, of S and of V, is the one between the row and the row before it, as worked out here
  // from the runs' own errors; the first differs from the second between each method's pairs.
  const std::vector<const StudyRun*> listed = InTableOrder(main_->Comparison().LastStudy()->runs);
  ASSERT_EQ(listed.size(), 9u);
  for (int row = 0; row < 9; ++row) {
    if (row % 3 == 0) continue;
    for (const bool ofV : {false, true}) {
      const std::optional<double> p = OrderFrom(*listed[row - 1], *listed[row], ofV);
      EXPECT_EQ(Cell(row, ofV ? 6 : 5), p ? ShownOrder(*p, locale) : InPlaceOfAnOrder(*listed[row]))
          << row << (ofV ? ", V" : ", S");
    }
  }
  // The chart: each run's largest error against its step, of S, then of V once V is chosen.
  const auto expectErrorsOnTheChart = [&](bool ofV) {
    for (StudyMethod method : kStudyMethods) {
      const QLineSeries* series = MethodSeries(StudyMethodName(method));
      ASSERT_NE(series, nullptr);
      QList<QPointF> expected;
      for (const StudyRun* run : listed) {
        if (run->method != method) continue;
        expected << QPointF(run->step, ofV ? run->errors.maxErrorV : run->errors.maxErrorS);
      }
      EXPECT_EQ(series->points(), expected) << StudyMethodName(method).toStdString() << ofV;
    }
  };
  const auto yTitle = [&] {
    return window->ConvergenceChartView()->chart()->axes(Qt::Vertical).first()->titleText();
  };
  EXPECT_EQ(yTitle(), QStringLiteral("max |S − S точн|, м"));
  expectErrorsOnTheChart(false);
  window->ErrorOfV()->click();
  EXPECT_EQ(yTitle(), QStringLiteral("max |V − V точн|, м/с"));
  expectErrorsOnTheChart(true);

  // The table on the clipboard as tab-separated text.
  QApplication::clipboard()->clear();
  window->Table()->setFocus();
  QTest::keyClick(window->Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 1 + 9 + 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("метод\tшаг h, с\tшагов")));
  EXPECT_EQ(lines[2].split(QLatin1Char('\t'))[5], Cell(1, 5));
}

// A study whose orders are worked out on paper, as the tab "Сходимость" shows it: each p against
// the row before, of S and of V in their own columns; a run beyond the solution's size marked, its
// pair without an order; on the chart each run's error of S, or of V.
TEST(ConvergenceTab, ShowsTheOrdersOfNeighbouringStepsOfSAndOfV) {
  StudyResult study;
  study.runs = hand_worked::Runs();
  ComparisonWindow window;
  window.ShowConvergence(ConvergenceViewOf(study));
  const QTableWidget& table = *window.Table();
  ASSERT_EQ(table.rowCount(), std::ssize(hand_worked::kRows));
  const QLocale locale;
  const auto shownOrder = [&](const char* expected) {
    bool number = false;
    const double p = QString::fromUtf8(expected).toDouble(&number);
    return number ? locale.toString(p, 'f', 2) : QString::fromUtf8(expected);
  };
  for (int row = 0; row < table.rowCount(); ++row) {
    const hand_worked::Row& expected = hand_worked::kRows[row];
    EXPECT_EQ(table.item(row, 0)->text(), QString::fromUtf8(expected.method)) << row;
    EXPECT_EQ(table.item(row, 5)->text(), shownOrder(expected.orderS)) << row;
    EXPECT_EQ(table.item(row, 6)->text(), shownOrder(expected.orderV)) << row;
    EXPECT_EQ(table.item(row, 7)->text(),
              expected.diverges ? QStringLiteral("расходится") : QStringLiteral("выполнен"))
        << row;
  }
  for (const bool ofV : {false, true}) {
    if (ofV) window.ErrorOfV()->click();
    for (const char* method : {"Эйлер", "Рунге-Кутта"}) {
      const QLineSeries* series = SeriesNamed(window.ConvergenceChartView(), method);
      ASSERT_NE(series, nullptr) << method;
      QList<QPointF> expected;
      for (const hand_worked::Row& row : hand_worked::kRows) {
        if (QString::fromUtf8(row.method) != QString::fromUtf8(method)) continue;
        expected << QPointF(row.step, ofV ? row.errorV : row.errorS);
      }
      EXPECT_EQ(series->points(), expected) << method << (ofV ? ", V" : ", S");
    }
  }
}

// With the start-up Tk of 2000 s (318 periods of the spring) Euler's and the increments'
// amplitude grows by a share of the step every step: their errors are far beyond the solution
// and the table says so instead of an order; Runge-Kutta still shows its own.
TEST_F(ComparisonWindowTest, AMethodThatDivergesIsShownAsSuch) {
  SpringProblem("2000");
  OpenWithCtrlM();
  RunStudy(3);
  ASSERT_EQ(Comparison()->Table()->rowCount(), 9);
  for (int row : {0, 1, 2, 6, 7, 8}) {
    EXPECT_EQ(Cell(row, 7), QStringLiteral("расходится")) << row;
    if (row % 3 != 0) {
      EXPECT_EQ(Cell(row, 5), QStringLiteral("расходится")) << row;
    }
  }
  bool number = false;
  const double p = QLocale().toDouble(Cell(4, 5), &number);
  ASSERT_TRUE(number) << Cell(4, 5).toStdString();
  EXPECT_GE(p, 3.7);
}

TEST_F(ComparisonWindowTest, BadInputGetsTheMessageAndNothingRuns) {
  Type(Control::Text1, "abc");
  OpenWithCtrlM();
  QTest::mouseClick(Comparison()->CalculateButton(), Qt::LeftButton);
  ASSERT_EQ(messages_.Texts(), QStringList{QStringLiteral("Введите правильно данные")});
  EXPECT_EQ(messages_.Messages()[0].title, QStringLiteral("Velmor1"));
  EXPECT_FALSE(main_->Comparison().Runner().Running());
  EXPECT_EQ(Comparison()->Table()->rowCount(), 0);
  EXPECT_EQ(main_->Comparison().LastStudy(), nullptr);
}

TEST_F(ComparisonWindowTest, CancelEndsTheStudyAndSaysSo) {
  SpringProblem("100000");
  OpenWithCtrlM();
  ComparisonWindow* window = Comparison();
  window->Halvings()->setValue(12);
  QTest::mouseClick(window->CalculateButton(), Qt::LeftButton);
  EXPECT_TRUE(window->CancelButton()->isEnabled());
  EXPECT_FALSE(window->CalculateButton()->isEnabled());
  QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !main_->Comparison().Runner().Running(); }, 60000));
  QApplication::processEvents();
  EXPECT_TRUE(window->Note()->text().startsWith(QStringLiteral("Расчет отменен")));
  // Only what was done: how many runs ended, not that every step was compared.
  EXPECT_TRUE(window->Note()->text().contains(QStringLiteral("из 36 расчетов")));
  EXPECT_FALSE(window->Note()->text().contains(QStringLiteral("Каждый шаг")));
  ASSERT_EQ(window->Table()->rowCount(), 36);
  EXPECT_EQ(Cell(35, 7), QStringLiteral("отменен"));
  EXPECT_TRUE(window->CalculateButton()->isEnabled());
}

// A long study shows its runs in the table as they end, the largest steps first, and counts the
// steps made for its bar.
TEST_F(ComparisonWindowTest, TheTableFillsAsTheRunsEnd) {
  SpringProblem("100000");  // the smallest steps would take hours
  OpenWithCtrlM();
  ComparisonWindow* window = Comparison();
  window->Halvings()->setValue(12);
  QTest::mouseClick(window->CalculateButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->Table()->rowCount() >= 3; }, 60000));
  EXPECT_TRUE(main_->Comparison().Runner().Running());
  // The steps of the short runs are a small share of the study's.
  EXPECT_GT(main_->Comparison().Runner().Progress(), 0);
  EXPECT_LT(main_->Comparison().Runner().Progress(), 0.01);
  const QLocale locale;
  for (int row = 0; row < window->Table()->rowCount(); ++row) {
    // A run that ended, at one of the larger steps: down to h / 2^5 = 0,003125 s.
    EXPECT_GE(locale.toDouble(Cell(row, 1)), 0.1 / 32) << row;
    EXPECT_FALSE(Cell(row, 7).isEmpty()) << row;
    EXPECT_NE(Cell(row, 7), QStringLiteral("отменен")) << row;
  }
  QTest::mouseClick(window->CancelButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !main_->Comparison().Runner().Running(); }, 60000));
  EXPECT_EQ(window->Table()->rowCount(), 36);
}

// Four runs chosen in the journal: their curves on one chart, named in the legend.
TEST_F(ComparisonWindowTest, RowsChosenInTheJournalShareOneChart) {
  SpringProblem("20");
  const struct {
    Control method;
    const char* step;
  } runs[] = {{Control::Option23, "0,1"},
              {Control::Option23, "0,05"},
              {Control::Option24, "0,1"},
              {Control::Option24, "0,05"}};
  for (const auto& run : runs) {
    Window().Option(run.method)->click();
    Type(Control::Text35, QString::fromUtf8(run.step));
    Click(Control::Command3);
  }
  Click(Control::Command1);  // a row without samples over time is left out
  main_->OpenJournal();
  JournalWindow* journal = main_->JournalView();
  journal->Table()->selectAll();
  journal->findChild<QPushButton*>(QStringLiteral("ShowOnChart"))->click();
  ComparisonWindow* window = Comparison();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Tabs()->currentIndex(), 1);
  const std::vector<QLineSeries*> series = window->Curves().Series();
  ASSERT_EQ(series.size(), 4u);
  EXPECT_EQ(series[0]->name(), QStringLiteral("№ 1 Эйлер, h = 0,1"));
  EXPECT_EQ(series[3]->name(), QStringLiteral("№ 4 Рунге-Кутта, h = 0,05"));
  QChart* chart = window->CurvesChartView()->chart();
  const SeriesLegend& legend = SeriesLegend::Of(*chart);
  EXPECT_TRUE(legend.isVisible());
  EXPECT_EQ(legend.EntryCount(), 4);
  EXPECT_EQ(window->Quantity()->count(), 6);  // S, V, F, both errors, the energy

  // A click on a legend entry hides its curve and shows it again; the entry stays.
  const auto clickEntry = [&](int entry) {
    const QPointF inChart = legend.mapToParent(legend.EntryRect(entry).center());
    const QPoint at = window->CurvesChartView()->mapFromScene(chart->mapToScene(inChart));
    QTest::mouseClick(window->CurvesChartView()->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  };
  const QString described = window->CurvesChartView()->accessibleDescription();
  clickEntry(1);
  EXPECT_FALSE(series[1]->isVisible());
  EXPECT_TRUE(series[0]->isVisible());
  EXPECT_FALSE(window->Curves().CurveShown(1));
  EXPECT_NE(window->CurvesChartView()->accessibleDescription(), described) << "told to a reader";
  EXPECT_EQ(legend.EntryCount(), 4);
  clickEntry(1);
  EXPECT_TRUE(series[1]->isVisible());

  // Zoomed in, each curve is reduced anew for the range in view, running to its edges; reset
  // brings back the whole.
  auto* x = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
  EXPECT_EQ(x->min(), 0);
  EXPECT_NEAR(x->max(), 20, 1e-9);
  const double wholeWidth = x->max() - x->min();
  const std::vector<QList<QPointF>> whole = window->Curves().ShownPoints();
  const QRectF area = chart->plotArea();
  chart->zoomIn(
      QRectF(area.left() + area.width() / 4, area.top(), area.width() / 4, area.height()));
  QApplication::processEvents();
  EXPECT_LT(x->max() - x->min(), wholeWidth / 3);
  const std::vector<QList<QPointF>> zoomed = window->Curves().ShownPoints();
  for (std::size_t i = 0; i < zoomed.size(); ++i) {
    ASSERT_GE(zoomed[i].size(), 2);
    EXPECT_LT(zoomed[i].front().x(), x->min());
    EXPECT_GT(zoomed[i].back().x(), x->max());
    EXPECT_LT(zoomed[i].size(), whole[i].size() / 2);
  }
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("ResetZoom")), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(x->max() - x->min(), wholeWidth);

  // The values under the pointer.
  const QPoint at = window->CurvesChartView()->mapFromScene(chart->mapToScene(area.center()));
  QMouseEvent move(QEvent::MouseMove, at, window->CurvesChartView()->viewport()->mapToGlobal(at),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window->CurvesChartView()->viewport(), &move);
  EXPECT_TRUE(window->PointerStatus()->text().startsWith(QStringLiteral("T = ")))
      << window->PointerStatus()->text().toStdString();

  // Compared at every step with the closed form of the mass on the spring: besides S, V and F,
  // their errors and their energies, with the exact energy as a curve of its own.
  QStringList quantities;
  for (int i = 0; i < window->Quantity()->count(); ++i)
    quantities << window->Quantity()->itemText(i);
  EXPECT_EQ(quantities, QStringList({"путь S(T)", "скорость V(T)", "сила F(T)", "ошибка S − S точн",
                                     "|S − S точн|, логарифмическая шкала", "энергия E(T)"}));
  window->Quantity()->setCurrentIndex(quantities.indexOf("ошибка S − S точн"));
  QApplication::processEvents();
  double largestEulerError = 0;
  const std::vector<QList<QPointF>> errorCurves = window->Curves().ShownPoints();
  for (const QPointF& p : errorCurves[0]) {
    largestEulerError = std::max(largestEulerError, std::fabs(p.y()));
  }
  EXPECT_NEAR(largestEulerError, main_->RunJournal().Rows()[0].errors.maxErrorS,
              1e-9 * largestEulerError);
  window->Quantity()->setCurrentIndex(quantities.indexOf("энергия E(T)"));
  QApplication::processEvents();
  // Rows of the journal may be of different problems: no exact energy is drawn for them.
  ASSERT_EQ(window->Curves().Series().size(), 4u);
  EXPECT_GT(window->Curves().ShownPoints()[0].size(), 2);
}

// A curve of 2²⁰ samples shows as a few points a pixel column, its extremes kept, however far it
// is zoomed.
TEST(CurvesChart, ALongCurveIsReducedForTheRangeInView) {
  constexpr int kSamples = 1 << 20;
  CurvePlot plot;
  plot.yTitle = QStringLiteral("S, м");
  PlotSeries series{QStringLiteral("длинная"), {}};
  for (int i = 0; i < kSamples; ++i) {
    const double T = 2000.0 * i / kSamples;
    series.points.emplace_back(T, std::sin(T) * (1 + T / 1000));
  }
  const auto highest =
      std::max_element(series.points.begin(), series.points.end(),
                       [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
  const QPointF peak = *highest;
  plot.series.push_back(std::move(series));
  CurvesChart curves;
  QChartView view(curves.Chart());
  view.resize(900, 500);
  view.show();
  curves.Show(plot);
  QApplication::processEvents();
  const int columns = static_cast<int>(curves.Chart()->plotArea().width());
  ASSERT_GT(columns, 100);
  QList<QPointF> shown = curves.ShownPoints()[0];
  EXPECT_LE(shown.size(), 2 * columns + 2);
  EXPECT_TRUE(shown.contains(peak));
  // Zoomed to 1/100 of the range: reduced from the samples themselves, all of those in view.
  auto* x = static_cast<QValueAxis*>(curves.Chart()->axes(Qt::Horizontal).first());
  x->setRange(1000, 1020);
  QApplication::processEvents();
  shown = curves.ShownPoints()[0];
  EXPECT_LE(shown.size(), 2 * columns + 2);
  EXPECT_GT(shown.size(), columns);
  EXPECT_LT(shown.front().x(), 1000);
  EXPECT_GT(shown.back().x(), 1020);
}

// The curves of the largest study (36) and more: each drawn its own way; their legend beside the
// plot or, where it would take too much of the width, beneath it, and the chart keeping the size
// of its view however its legend is laid out. The 36 entries all show; of more than fit, the
// last run off the chart rather than over the plot.
TEST(CurvesChart, ManyCurvesKeepTheirLegendOffThePlotAndTheChartInItsView) {
  const auto plotOf = [](int count) {
    CurvePlot plot;
    plot.yTitle = QStringLiteral("S, м");
    for (int i = 0; i < count; ++i) {
      PlotSeries series{QStringLiteral("Рунге-Кутта, h = 0,000244140625 (%1)").arg(i + 1), {}};
      for (int k = 0; k <= 50; ++k) series.points.emplace_back(0.4 * k, std::sin(0.4 * k + i));
      plot.series.push_back(std::move(series));
    }
    return plot;
  };
  struct Case {
    int curves;
    QSize view;
    bool allShown;
  };
  const Case cases[] = {{36, QSize(1000, 700), true}, {36, QSize(900, 600), true},
                        {36, QSize(1200, 500), true}, {6, QSize(700, 400), true},
                        {90, QSize(700, 450), false}, {36, QSize(300, 300), false}};
  CurvesChart curves;
  QChartView view(curves.Chart());
  view.show();
  for (const Case& c : cases) {
    view.resize(c.view);
    curves.Show(plotOf(c.curves));
    QApplication::processEvents();
    const std::string name = std::to_string(c.curves) + " curves at " +
                             std::to_string(c.view.width()) + "×" + std::to_string(c.view.height());
    std::vector<std::tuple<QRgb, Qt::PenStyle, qreal>> looks;
    for (QLineSeries* series : curves.Series()) {
      const QPen pen = series->pen();
      looks.emplace_back(pen.color().rgb(), pen.style(), pen.widthF());
    }
    std::sort(looks.begin(), looks.end());
    EXPECT_EQ(std::unique(looks.begin(), looks.end()), looks.end()) << name << ": two alike";

    const QChart& chart = *curves.Chart();
    EXPECT_EQ(chart.size(), QSizeF(view.viewport()->size())) << name;
    // Laid out for a page and back: as it was.
    EXPECT_FALSE(ChartFileBytes(view, PictureFormat::Pdf).isEmpty());
    EXPECT_EQ(chart.size(), QSizeF(view.viewport()->size())) << name << " after a PDF";
    const SeriesLegend& legend = SeriesLegend::Of(*curves.Chart());
    ASSERT_EQ(legend.EntryCount(), c.curves) << name;
    const QRectF whole(QPointF(0, 0), chart.size());
    for (int e = 0; e < legend.EntryCount(); ++e) {
      const QRectF entry = legend.mapRectToParent(legend.EntryRect(e));
      if (c.allShown) {
        EXPECT_TRUE(whole.contains(entry)) << name << ": entry " << e;
      }
      EXPECT_FALSE(entry.intersects(chart.plotArea())) << name << ": entry " << e;
    }
  }
}

// Which colours the SVG strokes its paths with, and how many paths each.
std::map<QString, int> PathsByStroke(const QByteArray& svg) {
  std::map<QString, int> paths;
  QXmlStreamReader xml(svg);
  std::vector<QString> strokes{QString()};
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
      strokes.push_back(stroke.isEmpty() ? strokes.back() : stroke);
      if (xml.name() == QStringLiteral("path") || xml.name() == QStringLiteral("polyline")) {
        ++paths[strokes.back()];
      }
    } else if (xml.isEndElement()) {
      strokes.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return paths;
}

TEST_F(ComparisonWindowTest, TheChartsAndTheTableAreSavedInEveryFormat) {
  SpringProblem("20");
  OpenWithCtrlM();
  RunStudy(3);
  ComparisonWindow* window = Comparison();
  QTemporaryDir dir;
  QString chosen;
  window->chooseChartPath = [&](QWidget*, const QString&) { return chosen; };
  const auto save = [&](const char* name) {
    chosen = dir.filePath(QString::fromUtf8(name));
    EXPECT_TRUE(window->SaveChart()) << name;
    QFile file(chosen);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
  };

  // The convergence chart: a PNG at four times the size, a PDF, an SVG with a path per method.
  const QSize size = window->ConvergenceChartView()->size();
  const QImage png = QImage::fromData(save("сходимость.png"), "PNG");
  EXPECT_EQ(png.size(), size * 4);
  const QByteArray pdf = save("сходимость.pdf");
  EXPECT_TRUE(pdf.startsWith("%PDF"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  std::map<QString, int> paths = PathsByStroke(save("сходимость.svg"));
  for (const char* name : {"Эйлер", "Рунге-Кутта", "в приращениях"}) {
    const QString colour = MethodSeries(QString::fromUtf8(name))->pen().color().name();
    EXPECT_GE(paths[colour], 1) << name << " " << colour.toStdString();
  }

  // The curves of the study's runs: a path per curve in the SVG.
  window->findChild<QPushButton*>(QStringLiteral("StudyCurves"))->click();
  ASSERT_EQ(window->Tabs()->currentIndex(), 1);
  const std::vector<QLineSeries*> curves = window->Curves().Series();
  ASSERT_EQ(curves.size(), 9u);
  paths = PathsByStroke(save("кривые.svg"));
  for (QLineSeries* curve : curves) {
    EXPECT_GE(paths[curve->pen().color().name()], 1) << curve->name().toStdString();
  }
  EXPECT_EQ(QImage::fromData(save("кривые.png"), "PNG").size(),
            window->CurvesChartView()->size() * 4);
  // The energy of the mass on the spring with its exact value, dashed black.
  window->Quantity()->setCurrentIndex(window->Quantity()->findText(QStringLiteral("энергия E(T)")));
  ASSERT_EQ(window->Curves().Plot().exact.size(), 1u);
  EXPECT_EQ(window->Curves().Series().size(), 10u);

  // The table as CSV, read back: a line a run, by method and from the largest step, its numbers
  // reading back to the run's own, its orders those against the line before, worked out here.
  const QString csv = dir.filePath(QStringLiteral("таблица.csv"));
  main_->CsvSaver().chooseFile = [&](QWidget*, const QString&) { return csv; };
  window->findChild<QPushButton*>(QStringLiteral("SaveStudyTable"))->click();
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QStringList> lines = CsvLines(file.readAll(), ';');
  const std::vector<const StudyRun*> listed = InTableOrder(main_->Comparison().LastStudy()->runs);
  ASSERT_EQ(listed.size(), 9u);
  ASSERT_EQ(lines.size(), 1 + 9);
  const QLocale comma = ScopedLocale::Comma();
  for (int i = 0; i < 9; ++i) {
    const QStringList& fields = lines[i + 1];
    const StudyRun& run = *listed[i];
    ASSERT_EQ(fields.size(), 8) << i;
    EXPECT_EQ(fields[0], StudyMethodName(run.method)) << i;
    EXPECT_EQ(comma.toDouble(fields[1]), run.step) << i;
    EXPECT_EQ(fields[2].toLongLong(), run.steps) << i;
    EXPECT_EQ(comma.toDouble(fields[3]), run.errors.maxErrorS) << i;
    EXPECT_EQ(comma.toDouble(fields[4]), run.errors.maxErrorV) << i;
    EXPECT_EQ(fields[7], QStringLiteral("выполнен")) << i;
    if (i % 3 == 0) {
      EXPECT_TRUE(fields[5].isEmpty() && fields[6].isEmpty()) << i;
      continue;
    }
    for (const bool ofV : {false, true}) {
      const QString& field = fields[ofV ? 6 : 5];
      const std::optional<double> p = OrderFrom(*listed[i - 1], run, ofV);
      if (p) {
        EXPECT_NEAR(comma.toDouble(field), *p, 1e-12 * *p) << i << ": " << field.toStdString();
      } else {
        EXPECT_EQ(field, InPlaceOfAnOrder(run)) << i;
      }
    }
  }

  // A failed save says why.
  chosen = dir.filePath(QStringLiteral("нет/такой/папки.png"));
  EXPECT_FALSE(window->SaveChart());
  ASSERT_FALSE(messages_.Texts().isEmpty());
  EXPECT_TRUE(messages_.Texts().last().contains(QDir::toNativeSeparators(chosen)));
}

// Each series of a chart has its own colour, dashes and marker, and the legend draws each entry
// as a stretch of that line with the marker on it; the reference slopes are named on the chart
// itself, and the title names the problem with its values.
TEST_F(ComparisonWindowTest, EachSeriesIsDrawnItsOwnWayAndTheLegendShowsHow) {
  SpringProblem("20");
  OpenWithCtrlM();
  RunStudy(3);
  ComparisonWindow* window = Comparison();
  const QString problem = QStringLiteral(
      "масса на пружине: m1 = 1000 кг, P = 100 кВт, Vgo = 200 м/с, w = 0,5 рад/с, C = 1000 Н/м, "
      "Vn = 0 м/с, Tk = 20 с");
  struct Tab {
    const char* name;
    int index;
    QStringList firstEntries;
  };
  const Tab tabs[] = {
      {"Сходимость",
       0,
       {"наклон 1", "наклон 2", "наклон 4", "Эйлер", "Рунге-Кутта", "в приращениях"}},
      {"Кривые", 1, {"Эйлер, h = 0,1", "Эйлер, h = 0,05"}}};
  // The stretch of line an entry starts with, in logical pixels: most of its first 40.
  constexpr double kStretch = 30;
  constexpr int kScale = 2;
  for (const Tab& tab : tabs) {
    if (tab.index == 1) window->findChild<QPushButton*>(QStringLiteral("StudyCurves"))->click();
    ASSERT_EQ(window->Tabs()->currentIndex(), tab.index) << tab.name;
    QChartView* view = tab.index == 0 ? window->ConvergenceChartView() : window->CurvesChartView();
    QChart& chart = *view->chart();
    QApplication::processEvents();
    EXPECT_EQ(chart.title().replace("<br>", " "), problem) << tab.name;

    const SeriesLegend& legend = SeriesLegend::Of(chart);
    EXPECT_FALSE(chart.legend()->isVisible()) << tab.name;
    QStringList names;
    struct Look {
      QRgb colour;
      Qt::PenStyle dashes;
      qreal width;
      SeriesMarker marker;
      bool operator==(const Look&) const = default;
    };
    std::vector<Look> looks;
    const QImage picture = ChartImage(*view, kScale);
    const QPointF origin = QPointF(view->viewport()->geometry().topLeft()) * kScale;
    for (int e = 0; e < legend.EntryCount(); ++e) {
      const auto& series = *static_cast<const QXYSeries*>(legend.SeriesAt(e));
      names << series.name();
      const Look look{series.pen().color().rgb(), series.pen().style(), series.pen().widthF(),
                      SeriesMarkerOf(series)};
      EXPECT_EQ(std::count(looks.begin(), looks.end(), look), 0)
          << tab.name << ": " << qPrintable(series.name()) << " looks like another";
      looks.push_back(look);
      if (look.marker != SeriesMarker::None) {
        EXPECT_TRUE(series.pointsVisible());
        EXPECT_LE(series.markerSize(), 4 * series.pen().widthF()) << "markers hide the line";
      }
      // The entry shows the line as the chart draws it: whole where it is solid, broken where
      // it is dashed; and the series' name beside it.
      const QRectF place = EntryInPicture(legend, e, origin, kScale);
      const double share = LineShare(picture, place, kStretch * kScale, series.pen().color());
      if (look.dashes == Qt::SolidLine) {
        EXPECT_GT(share, 0.85) << tab.name << ": " << qPrintable(series.name());
      } else {
        EXPECT_GT(share, 0.2) << tab.name << ": " << qPrintable(series.name());
        EXPECT_LT(share, 0.8) << tab.name << ": " << qPrintable(series.name());
      }
      EXPECT_GT(DarkPixelsOfName(picture, place, kStretch * kScale), 20)
          << qPrintable(names.last());
    }
    EXPECT_EQ(names.mid(0, tab.firstEntries.size()), tab.firstEntries) << tab.name;
  }
  EXPECT_EQ(SeriesLegend::Of(*window->CurvesChartView()->chart()).EntryCount(), 9);

  // The slopes are named on the chart, inside the plot, near the small steps' end of a line.
  window->Tabs()->setCurrentIndex(0);
  QChart& chart = *window->ConvergenceChartView()->chart();
  QStringList named;
  for (QGraphicsItem* item : chart.scene()->items()) {
    const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item);
    if (!text || !text->isVisible()) continue;
    named << text->text();
    const QRectF place = chart.mapRectFromScene(text->sceneBoundingRect());
    EXPECT_TRUE(chart.plotArea().contains(place)) << qPrintable(text->text());
    EXPECT_LT(place.center().x(), chart.plotArea().left() + chart.plotArea().width() / 4);
  }
  for (const char* slope : {"наклон 1", "наклон 2", "наклон 4"}) {
    EXPECT_TRUE(named.contains(QString::fromUtf8(slope)))
        << slope << ": " << qPrintable(named.join('|'));
  }
}

// Rows of the journal of two problems: the chart's title names each with the numbers of its
// runs, and the window says that they are of different problems; rows of one problem, whatever
// their methods and steps, have that problem alone as the title.
TEST_F(ComparisonWindowTest, RunsOfDifferentProblemsOnOneChartAreSaidSo) {
  SpringProblem("20");
  Window().Option(Control::Option23)->click();
  Click(Control::Command3);  // № 1, the spring
  Type(Control::Text35, QStringLiteral("0,05"));
  Click(Control::Command18);  // № 2, the spring in increments
  Window().Option(Control::Option21)->click();
  Type(Control::Text42, QStringLiteral("180"));
  Click(Control::Command3);  // № 3, the rocket
  main_->OpenJournal();
  // The title's lines, each broken after a comma where the chart has too little room for it.
  const auto show = [&](const QList<int>& rows) {
    main_->Comparison().ShowJournalRows(rows);
    QApplication::processEvents();
    return Comparison()->CurvesChartView()->chart()->title().replace("<br>", " ");
  };
  const QString spring = QStringLiteral(
      "масса на пружине: m1 = 1000 кг, P = 100 кВт, Vgo = 200 м/с, w = 0,5 рад/с, C = 1000 Н/м, "
      "Vn = 0 м/с, Tk = 20 с");
  const QString rocket =
      QStringLiteral("ракета: m1 = 1000 кг, P = 100 кВт, Vgo = 200 м/с, Vn = 0 м/с, Tk = 180 с");
  EXPECT_EQ(show({0, 1}), spring);
  EXPECT_FALSE(Comparison()
                   ->findChild<QLabel*>(QStringLiteral("CurvesTitle"))
                   ->text()
                   .contains(QStringLiteral("разных задач")));
  EXPECT_EQ(show({0, 1, 2}),
            QStringLiteral("№ 1, 2 — ") + spring + QStringLiteral(" № 3 — ") + rocket);
  EXPECT_TRUE(Comparison()
                  ->findChild<QLabel*>(QStringLiteral("CurvesTitle"))
                  ->text()
                  .contains(QStringLiteral("Это расчеты разных задач")));

  // In a narrow window every row of the title fits, none is cut short.
  Comparison()->resize(640, Comparison()->height());
  QApplication::processEvents();
  QChart& chart = *Comparison()->CurvesChartView()->chart();
  const QStringList rows = chart.title().split("<br>");
  EXPECT_GT(rows.size(), 2);
  const double room = chart.size().width() - chart.margins().left() - chart.margins().right();
  for (const QString& row : rows) {
    EXPECT_LE(QFontMetricsF(chart.titleFont()).horizontalAdvance(row), room) << qPrintable(row);
  }
}

// Saved as PDF, a chart is laid out anew for the page and fills it, and its legend shows what
// the PNG's shows: every entry with its line in its colour and its name. Rendered back with
// poppler, as a reader of the file sees it.
TEST_F(ComparisonWindowTest, APdfOfAChartShowsThePngsLegendAndFillsThePage) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  ASSERT_FALSE(pdftoppm.isEmpty())
      << "pdftoppm is missing: scripts/setup.sh installs poppler-utils";
  SpringProblem("20");
  OpenWithCtrlM();
  RunStudy(2);
  ComparisonWindow* window = Comparison();
  QTemporaryDir dir;
  constexpr int kDpi = 150;
  constexpr double kStretch = 30;
  for (int tab : {0, 1}) {
    if (tab == 1) window->findChild<QPushButton*>(QStringLiteral("StudyCurves"))->click();
    QApplication::processEvents();
    QChartView* view = tab == 0 ? window->ConvergenceChartView() : window->CurvesChartView();
    QChart& chart = *view->chart();
    const SeriesLegend& legend = SeriesLegend::Of(chart);
    ASSERT_GE(legend.EntryCount(), 3);

    QImage png;
    ASSERT_TRUE(png.load(SaveChartTo(dir.filePath(QStringLiteral("chart%1.png").arg(tab)))));
    QProcess render;
    render.start(pdftoppm, {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"),
                            SaveChartTo(dir.filePath(QStringLiteral("chart%1.pdf").arg(tab))),
                            dir.filePath(QStringLiteral("page%1").arg(tab))});
    ASSERT_TRUE(render.waitForFinished(30000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    QImage page;
    ASSERT_TRUE(page.load(dir.filePath(QStringLiteral("page%1.png").arg(tab))));
    page = page.convertToFormat(QImage::Format_RGB32);

    // The page: A4 in landscape with margins of 10 mm, the chart laid out at the size of what
    // lies inside them, and drawn over all of it.
    const double mm = kDpi / 25.4;
    const QRectF inside(10 * mm, 10 * mm, 277 * mm, 190 * mm);
    ASSERT_NEAR(page.width(), 297 * mm, 2);
    const QSizeF laidOut = ChartPageSize(*view);
    EXPECT_NEAR(laidOut.width() / laidOut.height(), 277.0 / 190, 1e-3);
    const QRect drawn = DarkPixels(page, page.rect());
    EXPECT_GT(drawn.width(), 0.9 * inside.width()) << tab;
    EXPECT_GT(drawn.height(), 0.85 * inside.height()) << tab;
    EXPECT_TRUE(inside.adjusted(-1, -1, 1, 1).contains(QRectF(drawn))) << tab;

    // Where the legend stands in each picture: in the PNG as the chart is laid out now, in the
    // PDF as it is laid out for the page.
    std::vector<QRectF> inPng, inPdf;
    const QPointF pngOrigin = QPointF(view->viewport()->geometry().topLeft()) * kPngScale;
    for (int e = 0; e < legend.EntryCount(); ++e) {
      inPng.push_back(EntryInPicture(legend, e, pngOrigin, kPngScale));
    }
    const QRectF was = chart.geometry();
    chart.setGeometry(QRectF(was.topLeft(), laidOut));
    const double pageScale = inside.width() / laidOut.width();
    for (int e = 0; e < legend.EntryCount(); ++e) {
      inPdf.push_back(EntryInPicture(legend, e, inside.topLeft(), pageScale));
    }
    chart.setGeometry(was);
    for (int e = 0; e < legend.EntryCount(); ++e) {
      const QColor colour = static_cast<const QXYSeries*>(legend.SeriesAt(e))->pen().color();
      const QString name = legend.SeriesAt(e)->name();
      EXPECT_GT(LineShare(png, inPng[e], kStretch * kPngScale, colour), 0.2) << qPrintable(name);
      EXPECT_GT(LineShare(page, inPdf[e], kStretch * pageScale, colour), 0.2) << qPrintable(name);
      EXPECT_GT(DarkPixelsOfName(png, inPng[e], kStretch * kPngScale), 20) << qPrintable(name);
      EXPECT_GT(DarkPixelsOfName(page, inPdf[e], kStretch * pageScale), 20) << qPrintable(name);
    }
  }
}

}  // namespace
