// Times the convergence study of the mass on the spring with the start-up values (Tk 2000 s, the
// largest step 0,1 s, k = 6): each of its runs alone on this thread, one after another, and then
// the whole study on the workers, as the window runs it; the wall time against the sum of the
// single runs is the parallel speed-up. Then the latency of "Отменить", and the redraw of a chart
// of 16 curves of 2²⁰ samples each after a zoom. Run it under `taskset -c 0-3` to see a 4-core
// machine.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include "app/memory_settings.h"
#include "common/memory_form.h"
#include "common/numbers.h"
#include "study/study_runner.h"
#include "study_problems.h"
#include "ui/comparison/comparison_window.h"
#include "ui/comparison/curves_chart.h"

namespace {

StudyInputs SpringStudy(double Tk) {
  StudyForm f;
  f.ForcedMass(true).EndTime(Tk);
  return f.Read();
}

int CoresAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return QThread::idealThreadCount();
  return CPU_COUNT(&set);
}

void TimeStudy() {
  const StudyInputs in = SpringStudy(2000);
  std::printf(
      "the mass on the spring, Tk 2000 s, h 0,1 s, k = %d; %d cores for this process, "
      "Qt's ideal thread count %d\n",
      in.halvings, CoresAvailable(), QThread::idealThreadCount());

  // Each run alone, one after another, on this thread.
  double sumSeconds = 0;
  long long allSteps = 0;
  for (StudyMethod method : kStudyMethods) {
    double seconds = 0;
    long long steps = 0;
    for (int j = 0; j < in.halvings; ++j) {
      const std::atomic<bool> cancel{false};
      std::atomic<std::int64_t> progress{0};
      QElapsedTimer clock;
      clock.start();
      const StudyRun run = RunStudyRun(in, method, j, cancel, progress);
      seconds += clock.nsecsElapsed() / 1e9;
      steps += run.steps;
    }
    std::printf("  %-14s alone: %9lld steps in %7.3f s, %6.2f million steps/s\n",
                qPrintable(StudyMethodName(method)), steps, seconds, steps / seconds / 1e6);
    sumSeconds += seconds;
    allSteps += steps;
  }
  std::printf("  sum of the single runs: %.3f s, %.2f million steps/s on one core\n", sumSeconds,
              allSteps / sumSeconds / 1e6);

  // The whole study on the workers: the best of three.
  const int threads = CoresAvailable();
  double best = 1e300;
  for (int attempt = 0; attempt < 3; ++attempt) {
    StudyRunner runner;
    runner.SetThreadCount(threads);
    QElapsedTimer clock;
    clock.start();
    runner.Start(in);
    const std::shared_ptr<const StudyResult> result = AwaitResult(runner);
    best = std::min(best, clock.nsecsElapsed() / 1e9);
  }
  std::printf(
      "  the study on %d workers: %.3f s (best of 3), %.2f million steps/s, speed-up "
      "%.2f against the single runs\n",
      threads, best, allSteps / best / 1e6, sumSeconds / best);

  // "Отменить" while every worker is busy: the time until the result is back.
  StudyRunner runner;
  runner.SetThreadCount(threads);
  runner.Start(SpringStudy(100000));
  QThread::msleep(200);
  QElapsedTimer clock;
  clock.start();
  runner.Cancel();
  AwaitResult(runner);
  std::printf("  Отменить to the result back on the window's thread: %.2f ms\n",
              clock.nsecsElapsed() / 1e6);
}

void TimeChart() {
  constexpr int kRuns = 16;
  constexpr int kSamples = 1 << 20;
  CurveSource source;
  source.title = QStringLiteral("16 × 2²⁰");
  source.quantities << QStringLiteral("S(T)");
  source.plot = [](int) {
    CurvePlot plot;
    plot.yTitle = QStringLiteral("S, м");
    for (int r = 0; r < kRuns; ++r) {
      PlotSeries series{QStringLiteral("расчет ") + QString::number(r + 1), {}};
      series.points.reserve(kSamples);
      for (int i = 0; i < kSamples; ++i) {
        const double T = 2000.0 * i / kSamples;
        series.points.emplace_back(T, std::sin(T * (1 + 0.01 * r)) * (1 + 0.001 * T));
      }
      plot.series.push_back(std::move(series));
    }
    return plot;
  };
  ComparisonWindow window;
  window.show();
  QApplication::processEvents();
  QElapsedTimer clock;
  clock.start();
  window.ShowCurves(source);
  QApplication::processEvents();
  window.CurvesChartView()->viewport()->repaint();
  std::printf("16 curves of 2^20 samples: made and first drawn in %.1f ms\n",
              clock.nsecsElapsed() / 1e6);

  QChart* chart = window.CurvesChartView()->chart();
  std::vector<double> redraws;
  for (int zoom = 0; zoom < 10; ++zoom) {
    const QRectF area = chart->plotArea();
    QElapsedTimer redraw;
    redraw.start();
    if (zoom % 2 == 0) {
      // As the view zooms by the wheel or a rectangle.
      window.Curves().RangeChanging();
      chart->zoomIn(
          QRectF(area.left() + area.width() / 3, area.top(), area.width() / 3, area.height()));
    } else {
      window.Curves().ResetZoom();
    }
    // The reduction that the zoom asks for, then the paint.
    QApplication::processEvents();
    window.CurvesChartView()->viewport()->repaint();
    redraws.push_back(redraw.nsecsElapsed() / 1e6);
  }
  {
    QElapsedTimer part;
    part.start();
    window.Curves().Reduce();
    const double reduce = part.nsecsElapsed() / 1e6;
    part.restart();
    window.CurvesChartView()->viewport()->repaint();
    std::printf("  of which the reduction %.1f ms, the paint %.1f ms\n", reduce,
                part.nsecsElapsed() / 1e6);
  }
  std::sort(redraws.begin(), redraws.end());
  std::printf(
      "  redraw after a zoom (reduction and paint, 10 zooms in and out): median %.1f ms, "
      "worst %.1f ms\n",
      redraws[redraws.size() / 2], redraws.back());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The memory settings of the program (one malloc arena for the study's threads too); without
  // them with VELMOR_BENCH_MALLOC_DEFAULTS=1.
  if (qEnvironmentVariableIsEmpty("VELMOR_BENCH_MALLOC_DEFAULTS")) ConfigureMemory();
  TimeStudy();
  TimeChart();
  return 0;
}
