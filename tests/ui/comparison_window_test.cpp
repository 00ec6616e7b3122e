// The window "Сравнение методов" in the real program.
#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QXmlStreamReader>

#include "study/study_csv.h"
#include "ui/curves_chart.h"
#include "window_fixture.h"

namespace {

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
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Comparison()->Table()->item(row, column);
    return item ? item->text() : QString();
  }
  // The series drawn for the methods, by name.
  QLineSeries* MethodSeries(const QString& name) {
    for (QAbstractSeries* series : Comparison()->ConvergenceChartView()->chart()->series()) {
      if (series->name() == name) return static_cast<QLineSeries*>(series);
    }
    return nullptr;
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
  const auto yTitle = [&] {
    return window->ConvergenceChartView()->chart()->axes(Qt::Vertical).first()->titleText();
  };
  EXPECT_EQ(yTitle(), QStringLiteral("max |S − S точн|, м"));
  window->ErrorOfV()->click();
  EXPECT_EQ(yTitle(), QStringLiteral("max |V − V точн|, м/с"));

  // The table on the clipboard as tab-separated text.
  QApplication::clipboard()->clear();
  window->Table()->setFocus();
  QTest::keyClick(window->Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 1 + 9 + 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("метод\tшаг h, с\tшагов")));
  EXPECT_EQ(lines[2].split(QLatin1Char('\t'))[5], Cell(1, 5));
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
  EXPECT_TRUE(chart->legend()->isVisible());
  EXPECT_EQ(chart->legend()->markers().size(), 4);
  EXPECT_EQ(window->Quantity()->count(), 6);  // S, V, F, both errors, the energy

  // A click on a legend entry hides its curve and shows it again; the entry stays.
  QLegendMarker* marker = chart->legend()->markers(series[1]).first();
  emit marker->clicked();
  QApplication::processEvents();
  EXPECT_FALSE(series[1]->isVisible());
  EXPECT_TRUE(marker->isVisible());
  emit marker->clicked();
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
  EXPECT_NEAR(largestEulerError, main_->Runs().Runs().Rows()[0].errors.maxErrorS,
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
  RunStudy(2);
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
  ASSERT_EQ(curves.size(), 6u);
  paths = PathsByStroke(save("кривые.svg"));
  for (QLineSeries* curve : curves) {
    EXPECT_GE(paths[curve->pen().color().name()], 1) << curve->name().toStdString();
  }
  EXPECT_EQ(QImage::fromData(save("кривые.png"), "PNG").size(),
            window->CurvesChartView()->size() * 4);
  // The energy of the mass on the spring with its exact value, dashed black.
  window->Quantity()->setCurrentIndex(window->Quantity()->findText(QStringLiteral("энергия E(T)")));
  ASSERT_EQ(window->Curves().Plot().exact.size(), 1u);
  EXPECT_EQ(window->Curves().Series().size(), 7u);

  // The table as CSV, as the study writes it.
  const QString csv = dir.filePath(QStringLiteral("таблица.csv"));
  main_->Saver().chooseFile = [&](QWidget*, const QString&) { return csv; };
  window->findChild<QPushButton*>(QStringLiteral("SaveStudyTable"))->click();
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), StudyCsv(main_->Comparison().LastStudy()->runs));

  // A failed save says why.
  chosen = dir.filePath(QStringLiteral("нет/такой/папки.png"));
  EXPECT_FALSE(window->SaveChart());
  ASSERT_FALSE(messages_.Texts().isEmpty());
  EXPECT_TRUE(messages_.Texts().last().contains(QDir::toNativeSeparators(chosen)));
}

}  // namespace
