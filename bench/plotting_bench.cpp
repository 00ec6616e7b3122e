// Times each plotting run three ways in one process: the bare arithmetic of its steps (with the
// text round trip of the values passed through boxes), headless (the handler on a Form without a
// window, drawing into an image of the canvas's size) and in the real window on the offscreen
// platform, started by a click on its button. The locale is taken from the environment, as the
// program takes it; without VELMOR_BENCH_LOCALE the bench runs itself once under ru_RU.UTF-8 and
// once under C.UTF-8. With --hashes it prints, instead of times, hashes of the final box texts and
// canvas images of every row, headless and in the window, to compare two builds. With --pairs N
// it times only the window run with and without the journal, N interleaved pairs per row, and
// prints the best and the median of each and their ratios. With --repeat N it runs each row's
// headless and window runs N times, taking turns, and prints the medians and the ratios of the
// medians, for a machine whose load varies. With --journal-rows [N] it times a click on
// "Выполнить расчет" with the journal window open at 0 and at 10 000 journal rows, N clicks each
// (101 by default). With --start-up [N] it times the start of the program to its first painted
// window against a window of one button, N starts each (41 by default). With --large-view [N] it
// times "Рисунок крупно" (see large_view_bench.h), N pairs of runs (5 by default), once, under the
// locale of the environment. With --study it times the convergence study in the window (see
// study_rows.h) on 1, 2, 4 and all cores, in a process of its own each. With --long-box [N] it
// times N paints of a box holding 32 767 characters against the box with its start-up text.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "app/memory_settings.h"
#include "common/control_table.h"
#include "common/memory_form.h"
#include "journal_rows.h"
#include "large_view_bench.h"
#include "long_box.h"
#include "message_catcher.h"
#include "plotting_runs.h"
#include "run_again.h"
#include "start_up.h"
#include "study_rows.h"
#include "ui/canvas/picture_box.h"
#include "ui/shared/application_look.h"
#include "window_runs.h"

namespace {

constexpr const char* kLocales[] = {"ru_RU.UTF-8", "C.UTF-8"};

QByteArray Hash(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16);
}

QByteArray ImageHash(const QImage& image) {
  const QImage fixed = image.convertToFormat(QImage::Format_ARGB32);
  return Hash(QByteArray(reinterpret_cast<const char*>(fixed.constBits()),
                         static_cast<qsizetype>(fixed.sizeInBytes())));
}

// Every text box as "name=text", one a line.
template <typename TextOf>
QByteArray TextsHash(TextOf textOf) {
  QByteArray all;
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.kind != ControlKind::TextBox || !row.id) continue;
    all += ControlName(*row.id).toUtf8() + '=' + textOf(*row.id).toUtf8() + '\n';
  }
  return Hash(all);
}

// The real window's canvas, without the window, for the headless rows to draw on.
struct HeadlessCanvas {
  explicit HeadlessCanvas(const Form1& shape) : box(nullptr, shape.Picture2()->geometry()) {
    box.Canvas().ClearCanvas();
    box.Canvas().DrawGrid();
  }
  PictureBox box;
};

Timing Bare(const PlottingRun& run) {
  MemoryForm form(false);
  form.Values().e = kStoredE;
  run.prepare(form);
  const PeakMemory memory;
  QElapsedTimer clock;
  clock.start();
  const long long steps = run.bare(form);
  return {clock.nsecsElapsed() / 1e6, steps, memory.GrowthBytes()};
}

struct Headless {
  Timing timing;
  QByteArray texts, image;
};

Headless RunHeadless(const PlottingRun& run, const Form1& shape) {
  HeadlessCanvas canvas(shape);
  MemoryForm form(false, &canvas.box.Canvas());
  form.Values().e = kStoredE;
  run.prepare(form);
  const PeakMemory memory;
  QElapsedTimer clock;
  clock.start();
  run.handler(form);
  const Timing timing{clock.nsecsElapsed() / 1e6, form.YieldCount(), memory.GrowthBytes()};
  return {timing, TextsHash([&](Control box) { return form.Text(box); }),
          ImageHash(canvas.box.Canvas().Image())};
}

struct InWindow {
  Timing timing;
  QByteArray texts, image;
};

// The run as a click starts it, with the journal of runs noting it; or, for comparison, the
// handler called on the window's own Form, which keeps no journal.
enum class Journal { On, Off };

InWindow RunInWindow(const PlottingRun& run, Journal journal = Journal::On) {
  const std::unique_ptr<MainWindow> main = PreparedWindow(run);
  const long long before = main->WindowForm().YieldCount();
  const PeakMemory memory;
  QElapsedTimer clock;
  clock.start();
  if (journal == Journal::On) {
    main->Window().Button(run.button)->click();
  } else {
    main->WindowForm().SetJournal(nullptr);
    run.handler(main->WindowForm());
  }
  const Timing timing{clock.nsecsElapsed() / 1e6, main->WindowForm().YieldCount() - before,
                      memory.GrowthBytes()};
  main->WindowForm().Flush();
  Form1& window = main->Window();
  return {timing, TextsHash([&](Control box) { return window.TextBox(box)->text(); }),
          ImageHash(window.Picture2()->Canvas().Image())};
}

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

int TimeRows(const QString& only) {
  const char* locale = std::getenv("VELMOR_BENCH_LOCALE");
  std::printf("locale %s: QLocale() %s, decimal point '%s'\n", locale, qPrintable(QLocale().name()),
              qPrintable(QString(QLocale().decimalPoint())));
  std::printf("%-36s %7s %8s %8s %8s %8s %6s %6s %6s %9s %9s %9s %7s %5s\n", "run", "steps", "bare",
              "headless", "window", "no jrnl", "h/b", "w/h", "j/nj", "B/step b", "B/step h",
              "B/step w", "stop ms", "after");
  std::printf("%-36s %7s %8s %8s %8s %8s\n", "", "", "us/step", "us/step", "us/step", "us/step");
  const Form1 shape;
  for (const PlottingRun& run : PlottingRuns()) {
    if (!QString::fromUtf8(run.name).contains(only)) continue;
    const Timing bare = Bare(run);
    const Headless headless = RunHeadless(run, shape);
    const InWindow window = RunInWindow(run);
    const InWindow unjournaled = RunInWindow(run, Journal::Off);
    const Stop stop = StopHalfway(run, window.timing.steps / 2);
    const double b = bare.MicrosecondsPerStep(), h = headless.timing.MicrosecondsPerStep(),
                 w = window.timing.MicrosecondsPerStep(),
                 n = unjournaled.timing.MicrosecondsPerStep();
    std::printf(
        "%-36s %7lld %8.3f %8.3f %8.3f %8.3f %6.2f %6.2f %6.2f %9.1f %9.1f %9.1f %7.2f %5lld\n",
        run.name, window.timing.steps, b, h, w, n, Ratio(h, b), Ratio(w, h), Ratio(w, n),
        bare.BytesPerStep(), headless.timing.BytesPerStep(), window.timing.BytesPerStep(),
        stop.milliseconds, stop.yieldsAfter);
    if (bare.steps != window.timing.steps || headless.timing.steps != window.timing.steps) {
      std::printf("  (steps: bare %lld, headless %lld)\n", bare.steps, headless.timing.steps);
    }
  }
  return 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The window run with and without the journal, alternately, so that both see the same load of a
// shared machine.
int TimeJournalPairs(const QString& only, int pairs) {
  const char* locale = std::getenv("VELMOR_BENCH_LOCALE");
  std::printf("locale %s, %d pairs\n", locale, pairs);
  std::printf("%-36s %9s %9s %9s %9s %6s %6s\n", "run", "best j", "best nj", "med j", "med nj",
              "best", "med");
  std::printf("%-36s %9s %9s %9s %9s %6s %6s\n", "", "ms", "ms", "ms", "ms", "j/nj", "j/nj");
  for (const PlottingRun& run : PlottingRuns()) {
    if (!QString::fromUtf8(run.name).contains(only)) continue;
    std::vector<double> on, off;
    for (int i = 0; i < pairs; ++i) {
      on.push_back(RunInWindow(run).timing.milliseconds);
      off.push_back(RunInWindow(run, Journal::Off).timing.milliseconds);
    }
    const double bestOn = *std::min_element(on.begin(), on.end());
    const double bestOff = *std::min_element(off.begin(), off.end());
    std::printf("%-36s %9.3f %9.3f %9.3f %9.3f %6.2f %6.2f\n", run.name, bestOn, bestOff,
                Median(on), Median(off), Ratio(bestOn, bestOff), Ratio(Median(on), Median(off)));
  }
  return 0;
}

// Each row's headless and window runs (with and without the journal) again and again, taking
// turns, so that a shared machine's load falls on all three alike; prints the median of each and
// the ratios of the medians.
int TimeRowsRepeated(const QString& only, int repeats) {
  const char* locale = std::getenv("VELMOR_BENCH_LOCALE");
  std::printf("locale %s, %d repeats, medians\n", locale, repeats);
  std::printf("%-36s %7s %8s %8s %8s %6s %6s %7s\n", "run", "steps", "headless", "window",
              "no jrnl", "w/h", "j/nj", "stop ms");
  std::printf("%-36s %7s %8s %8s %8s\n", "", "", "us/step", "us/step", "us/step");
  const Form1 shape;
  for (const PlottingRun& run : PlottingRuns()) {
    if (!QString::fromUtf8(run.name).contains(only)) continue;
    std::vector<double> headless, window, unjournaled, stops;
    long long steps = 0;
    for (int i = 0; i < repeats; ++i) {
      headless.push_back(RunHeadless(run, shape).timing.MicrosecondsPerStep());
      const Timing w = RunInWindow(run).timing;
      steps = w.steps;
      window.push_back(w.MicrosecondsPerStep());
      unjournaled.push_back(RunInWindow(run, Journal::Off).timing.MicrosecondsPerStep());
      stops.push_back(StopHalfway(run, steps / 2).milliseconds);
    }
    const double h = Median(headless), w = Median(window), n = Median(unjournaled);
    std::printf("%-36s %7lld %8.3f %8.3f %8.3f %6.2f %6.2f %7.2f\n", run.name, steps, h, w, n,
                Ratio(w, h), Ratio(w, n), Median(stops));
  }
  return 0;
}

int PrintHashes(const QString& only) {
  const char* locale = std::getenv("VELMOR_BENCH_LOCALE");
  const Form1 shape;
  for (const PlottingRun& run : PlottingRuns()) {
    if (!QString::fromUtf8(run.name).contains(only)) continue;
    const Headless headless = RunHeadless(run, shape);
    const InWindow window = RunInWindow(run);
    std::printf("%-12s %-36s texts %s %s image %s %s\n", locale, run.name,
                headless.texts.constData(), window.texts.constData(), headless.image.constData(),
                window.image.constData());
  }
  return 0;
}

// Runs this program again under each locale, the environment set as a user's would be.
int RunUnderEachLocale(char** argv) {
  int failures = 0;
  for (const char* locale : kLocales) {
    if (!RunAgain(argv, {{"LC_ALL", locale}, {"LANG", locale}, {"VELMOR_BENCH_LOCALE", locale}})) {
      ++failures;
    }
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool study = argc > 1 && std::strcmp(argv[1], "--study") == 0;
  if (study) {
    if (qEnvironmentVariableIsEmpty("VELMOR_BENCH_CORES")) return TimeStudyRows(argv);
    BindToTheCoresGiven();
  }
  if (argc > 1 && std::strcmp(argv[1], "--start-up") == 0) {
    return TimeStartUp(argc > 2 ? std::max(1, std::atoi(argv[2])) : 41);
  }
  // The large view and the study are timed once, under the locale of the environment.
  const bool once = study || (argc > 1 && std::strcmp(argv[1], "--large-view") == 0);
  if (!std::getenv("VELMOR_BENCH_LOCALE") && !once) return RunUnderEachLocale(argv);
  QApplication application(argc, argv);
  // The memory settings of the program, whose users get the times they give; without them (with
  // VELMOR_BENCH_MALLOC_DEFAULTS=1) the bench shows what they cost.
  if (qEnvironmentVariableIsEmpty("VELMOR_BENCH_MALLOC_DEFAULTS")) ConfigureMemory();
  QApplication::setQuitOnLastWindowClosed(false);
  ConfigureApplicationLook(application);
  MessageCatcher messages;  // a run that shows a message must not wait for a user

  if (study) return TimeStudyInThisChild();
  if (argc > 1 && std::strcmp(argv[1], "--large-view") == 0) {
    return TimeLargeView(argc > 2 ? std::max(1, std::atoi(argv[2])) : 5);
  }
  if (argc > 1 && std::strcmp(argv[1], "--journal-rows") == 0) {
    return TimeClickAtJournalRows(10000, argc > 2 ? std::max(1, std::atoi(argv[2])) : 101);
  }
  if (argc > 1 && std::strcmp(argv[1], "--long-box") == 0) {
    return TimeLongBoxPaint(argc > 2 ? std::max(1, std::atoi(argv[2])) : 21);
  }
  // An argument keeps only the runs whose name contains it.
  const bool hashes = argc > 1 && std::strcmp(argv[1], "--hashes") == 0;
  const bool pairs = argc > 2 && std::strcmp(argv[1], "--pairs") == 0;
  const bool repeat = argc > 2 && std::strcmp(argv[1], "--repeat") == 0;
  const int first = hashes ? 2 : pairs || repeat ? 3 : 1;
  const QString only = argc > first ? QString::fromLocal8Bit(argv[first]) : QString();
  const int result = hashes   ? PrintHashes(only)
                     : pairs  ? TimeJournalPairs(only, std::max(1, std::atoi(argv[2])))
                     : repeat ? TimeRowsRepeated(only, std::max(1, std::atoi(argv[2])))
                              : TimeRows(only);
  for (const auto& message : messages.Messages()) {
    std::printf("message shown: %s\n", qPrintable(message.text));
  }
  return result;
}
