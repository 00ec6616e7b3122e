/*
 * Measures the convergence study at several counts of cores, each in a child process of its own.
 * The parent side passes the count through VELMOR_BENCH_CORES, and the child side reads it back,
 * binds itself and prints its rows. A child first times the runs alone, then drives the study
 * twice through the comparison window, reading the resident memory between the stages. Their order
 * matters, since the growths printed all count from the first reading.
 */
#include "study_rows.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QTimer>

#include "app/comparison_views.h"
#include "app/main_window.h"
#include "common/failures.h"
#include "run_again.h"
#include "study/study_inputs.h"
#include "study/study_run.h"
#include "study/study_runner.h"
#include "ui/comparison/comparison_window.h"
#include "ui/main_form/form1.h"
#include "window_runs.h"

namespace {

// Three methods at 10 steps each make 30 runs, a number also written out in the printed text,
// which has to change with this one.
constexpr int kHalvings = 10;

double Megabytes(long long kilobytes) { return kilobytes / 1024.0; }

// Binds this process to its first `count` processors.
void BindTo(int count) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t chosen;
  CPU_ZERO(&chosen);
  int taken = 0;
  // Picks only among the processors already allowed, so a run under taskset stays within its set:
  // with 4 to 7 allowed and a count of 2, it takes 4 and 5.
  for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (!CPU_ISSET(cpu, &allowed)) continue;
    CPU_SET(cpu, &chosen);
    ++taken;
  }
  sched_setaffinity(0, sizeof chosen, &chosen);
}

// Reads the affinity mask rather than the machine's size, so in a bound child it gives the count
// bound to.
int CoresAvailable() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return QThread::idealThreadCount();
  return CPU_COUNT(&set);
}

// Every run of the study alone on this thread, one after another.
struct Alone {
  double sum = 0, longest = 0;
};

Alone RunsAlone(const StudyInputs& in) {
  Alone alone;
  for (StudyMethod method : kStudyMethods) {
    for (int j = 0; j < in.halvings; ++j) {
      const std::atomic<bool> cancel{false};
      std::atomic<std::int64_t> progress{0};
      QElapsedTimer clock;
      clock.start();
      RunStudyRun(in, method, j, cancel, progress);
      const double seconds = clock.nsecsElapsed() / 1e9;
      alone.sum += seconds;
      // As long as a run stays on one worker, the study cannot end before its longest run. With a
      // sum of 12 s and a longest run of 5 s, four workers need at least 5 s, not 12 / 4 = 3 s.
      alone.longest = std::max(alone.longest, seconds);
    }
  }
  return alone;
}

// While the study runs: how late a timer of 10 ms comes at worst (the window's events wait as
// long), when the first row shows, the largest resident memory seen, and the run that ended
// last.
struct Watch {
  // firstRow stays at -1 until a tick of the probe finds a row in the table, so it is exact only
  // to about a tick.
  double worstLateness = 0, firstRow = -1, seconds = 0;
  long long peakKilobytes = 0;
  QString last;
};

Watch RunStudy(MainWindow& main) {
  ComparisonWindow& window = *main.Comparison().Window();
  window.Halvings()->setValue(kHalvings);
  Watch watch;
  QElapsedTimer clock, sinceTick;
  QTimer probe;
  probe.setInterval(10);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    // The time since the previous tick less the 10 ms due: a tick that comes after 34 ms is 24 ms
    // late. Early ticks give a negative value, which the maximum drops.
    watch.worstLateness = std::max(watch.worstLateness, sinceTick.nsecsElapsed() / 1e6 - 10);
    sinceTick.restart();
    if (watch.firstRow < 0 && window.Table()->rowCount() > 0) {
      watch.firstRow = clock.nsecsElapsed() / 1e9;
    }
    watch.peakKilobytes = std::max(watch.peakKilobytes, StatusKilobytes("VmRSS"));
  });
  const QMetaObject::Connection arrivals =
      QObject::connect(&main.Comparison().Runner(), &StudyRunner::RunFinished, [&] {
        const StudyRun& run = main.Comparison().Runner().Current()->runs.back();
        watch.last =
            QStringLiteral("%1 at h/2^%2").arg(StudyMethodName(run.method)).arg(run.halving);
      });
  clock.start();
  sinceTick.start();
  probe.start();
  // The window's own event loop, asleep between events as in the program: a loop of
  // processEvents would spin, and on one core take half of it from the study.
  QEventLoop loop;
  // Connected before the click so that an early end is not missed, and queued so that the quit
  // arrives as an event on this thread.
  const QMetaObject::Connection ended =
      QObject::connect(&main.Comparison().Runner(), &StudyRunner::Finished, &loop,
                       &QEventLoop::quit, Qt::QueuedConnection);
  window.CalculateButton()->click();
  // A study that is already over, or was not started, would leave nothing to end the loop, so it
  // is entered only while the runner is at work.
  if (main.Comparison().Runner().Running()) loop.exec();
  QObject::disconnect(ended);
  probe.stop();
  // The runner outlives this call. Left connected, the next study would write into a watch that no
  // longer exists.
  QObject::disconnect(arrivals);
  watch.seconds = clock.nsecsElapsed() / 1e9;
  QApplication::processEvents();
  return watch;
}

// Lets the window's deferred work and deletions happen.
void Settle() {
  // processEvents alone leaves deferred deletions waiting when no event loop is running, so they
  // are sent by hand. The repeated rounds, 20 ms apart, also catch work that an earlier round has
  // queued.
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(20);
  }
}

int ChildRows(int cores) {
  MainWindow main;
  main.Show();
  main.WindowForm().Select(Control::Option22);
  main.WindowForm().SetChecked(Control::Check3, true);
  main.WindowForm().Flush();
  Settle();
  StudyInputs in;
  try {
    in = ReadStudyInputs(main.WindowForm(), kHalvings);
  } catch (const Failure&) {
    std::printf("the study's inputs are refused\n");
    return 1;
  }
  // The baseline, read with the main window up and settled, so the growths leave out what the
  // program's start costs.
  const long long start = StatusKilobytes("VmRSS");
  // RunsAlone drops each result at once, so the next reading shows what the process keeps after
  // the runs, not stored results.
  const Alone alone = RunsAlone(in);
  Settle();
  const long long afterAlone = StatusKilobytes("VmRSS");

  main.Comparison().Open();
  Settle();
  const long long opened = StatusKilobytes("VmRSS");
  const Watch watch = RunStudy(main);
  Settle();
  const long long after = StatusKilobytes("VmRSS");
  // What the window does each time runs have ended: the table and the chart of them redrawn.
  QElapsedTimer redraw;
  redraw.start();
  constexpr int kRedraws = 10;
  for (int i = 0; i < kRedraws; ++i) {
    main.Comparison().Window()->ShowConvergence(ConvergenceViewOf(*main.Comparison().LastStudy()));
    QApplication::processEvents();
  }
  // The mean of one redraw: 400 ms for the 10 prints as 40 ms.
  const double redrawMilliseconds = redraw.nsecsElapsed() / 1e6 / kRedraws;
  main.Comparison().Window()->findChild<QPushButton*>(QStringLiteral("StudyCurves"))->click();
  Settle();
  const long long curves = StatusKilobytes("VmRSS");
  main.Comparison().Window()->close();
  Settle();
  const long long closed = StatusKilobytes("VmRSS");
  main.Comparison().Open();
  Settle();
  // The same study once more in the same process: memory that is reused leaves the second figures
  // close to the first, while memory that piles up shows as further growth.
  const Watch again = RunStudy(main);
  Settle();
  const long long second = StatusKilobytes("VmRSS");

  // There is no use for more workers than runs: 64 cores still give min(64, 30) = 30.
  std::printf("%d cores (%d workers):\n", cores, std::min(CoresAvailable(), 3 * kHalvings));
  std::printf("  runs alone on one core: sum %.2f s, the longest %.2f s\n", alone.sum,
              alone.longest);
  std::printf(
      "  the study: first row %.3f s, done %.2f s (%.2f of the sum, %.2f of the longest run), "
      "the last run to end %s; the window's events waited at most %.1f ms; the table and chart "
      "of 30 runs redrawn in %.1f ms\n",
      watch.firstRow, watch.seconds, watch.seconds / alone.sum, watch.seconds / alone.longest,
      qPrintable(watch.last), watch.worstLateness, redrawMilliseconds);
  std::printf(
      "  RSS: start %.1f MB, after the runs alone %.1f, window open %.1f, during the study at "
      "most %.1f (+%.1f), after it %.1f (+%.1f), with all runs on the chart %.1f (+%.1f), window "
      "closed %.1f (+%.1f); a second study at most %.1f (+%.1f), after it %.1f (+%.1f)\n",
      Megabytes(start), Megabytes(afterAlone), Megabytes(opened), Megabytes(watch.peakKilobytes),
      Megabytes(watch.peakKilobytes - start), Megabytes(after), Megabytes(after - start),
      Megabytes(curves), Megabytes(curves - start), Megabytes(closed), Megabytes(closed - start),
      Megabytes(again.peakKilobytes), Megabytes(again.peakKilobytes - start), Megabytes(second),
      Megabytes(second - start));
  return 0;
}

// For the child, where the parent has set the variable. A zero or a text without a number becomes
// 1.
int CoresGiven() { return std::max(1, std::atoi(std::getenv("VELMOR_BENCH_CORES"))); }

}  // namespace

void BindToTheCoresGiven() { BindTo(CoresGiven()); }

int TimeStudyInThisChild() { return ChildRows(CoresGiven()); }

int TimeStudyRows(char** argv) {
  const int all = CoresAvailable();
  int failures = 0;
  // Counts above what the process may use are skipped: 8 cores give 1, 2, 4 and 8, while 3 cores
  // give 1, 2 and 3.
  for (const int count : {1, 2, 4, all}) {
    if (count <= all && !RunAgain(argv, {{"VELMOR_BENCH_CORES", std::to_string(count)}})) {
      ++failures;
    }
  }
  return failures;
}
