/*
 * Times how soon a drawn record appears in the enlarged picture window, and what that window costs
 * a plot while it runs. TimeLargeView hands TimeRecord three ways to draw; each gets a fresh main
 * window, where Changed times the opening and the resizes and AgainstVectors compares the result.
 * RunWatched then runs the same plot with the view closed and open by turns, and a stop with the
 * view open is timed last. Drawing is flushed before the view is measured, so that waiting
 * operations are not left out.
 */
#include "large_view_bench.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>

#include "picture_difference.h"
#include "ui/canvas/framed_picture.h"
#include "ui/canvas/large_view.h"
#include "ui/canvas/picture_box.h"
#include "ui/main_form/form1.h"
#include "window_runs.h"

namespace {

// The name must match an entry of PlottingRuns exactly; an unknown one ends the process, so that
// no other run is timed in its place.
const PlottingRun& RunNamed(const char* name) {
  for (const PlottingRun& run : PlottingRuns()) {
    if (std::strcmp(run.name, name) == 0) return run;
  }
  std::abort();
}

const PlottingRun& FineRun() { return RunNamed("Runge-Kutta on canvas, 0.001 to 200"); }

double Milliseconds(const QElapsedTimer& clock) { return clock.nsecsElapsed() / 1e6; }

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle value: for
// 1, 2, 4 and 9 the index is 4 / 2 = 2 and the result 4. No values give 0.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The pointer is read after ShowLargeView because it can be null while no view is open, as
// RunWatched allows for.
LargeView& OpenView(MainWindow& main) {
  main.Window().Picture2()->ShowLargeView();
  return *main.Window().Picture2()->LargeViewWindow();
}

// How the view's picture differs from the smooth vector picture of the same record.
PictureDifference AgainstVectors(MainWindow& main, LargeView& view) {
  const QImage& shown = view.Shown();
  QImage vectors(shown.size(), QImage::Format_RGB32);
  // The ratio is set before painting, so that the view's logical rectangle covers the whole image:
  // at a ratio of 2, coordinates of 1920 x 1080 fill 3840 x 2160 pixels.
  vectors.setDevicePixelRatio(shown.devicePixelRatio());
  vectors.fill(Qt::white);
  {
    // The inner block ends the painter before the image is compared.
    QPainter painter(&vectors);
    SmoothPainting(painter);
    PaintFramedPictureFitted(painter, QRectF(view.rect()), main.Window().Picture2()->Frame(),
                             main.Window().Picture2()->Canvas());
  }
  return DifferenceOf(shown, vectors, 0);
}

// The processor time of every thread of the process so far, in milliseconds.
double ProcessorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User and system time are added: 1 s and 250 000 µs come to 1000 + 250 = 1250 ms.
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The view opened or resized: the first frame painted, then the refined picture painted, and the
// processor time all threads took for it (on a machine of free cores the refined picture takes
// about that shared among the bands).
struct Frames {
  // Both wall times start with the change, so refined includes first: 8 and 50 mean 42 ms between
  // them. The processor time can exceed refined when several threads work at once.
  double first = 0, refined = 0, processor = 0;
};

// The view after `change` (opening it or resizing it) until its refined picture is shown.
Frames Changed(const std::function<LargeView&()>& change) {
  const double processor = ProcessorMilliseconds();
  QElapsedTimer clock;
  clock.start();
  // The change runs inside the clock, so creating the window counts towards the first frame.
  LargeView& view = change();
  QApplication::processEvents();
  Frames frames{Milliseconds(clock), 0, 0};
  // The picture is asked for only after first is read, which keeps its cost out of that time; the
  // next round of events adds its painting to refined.
  view.Shown();
  QApplication::processEvents();
  frames.refined = Milliseconds(clock);
  frames.processor = ProcessorMilliseconds() - processor;
  return frames;
}

// Fills the record up to its limit with squares on the canvas, along a wave.
void FillRecord(MainWindow& main) {
  main.Window().Button(Control::Command5)->click();
  CanvasImage& canvas = main.Window().Picture2()->Canvas();
  const std::size_t limit = CanvasRecord::kDefaultLimit;
  // Counts from the operations already in the record, so that what is there after the click is not
  // added on top of the limit.
  for (std::size_t i = canvas.Record().Size(); i < limit; ++i) {
    // x grows from 0 to just under 25 and y stays between 1 and 9.
    const double x = 25.0 * static_cast<double>(i) / static_cast<double>(limit);
    DrawMarker(canvas, MarkerShape::Square, x, 5 + 4 * std::sin(x * 3), colours::kBlue);
  }
  main.WindowForm().Flush();
}

// The drawing is done and flushed before the view first opens, so the opening meets the whole
// record and none of the drawing time.
void TimeRecord(const char* what, const std::function<void(MainWindow&)>& draw) {
  MainWindow main;
  main.Show();
  QApplication::processEvents();
  draw(main);
  const CanvasRecord& record = main.Window().Picture2()->Canvas().Record();
  std::printf("%s: %zu operations%s\n", what, record.Size(),
              record.Complete() ? "" : " (incomplete)");
  const Frames open = Changed([&]() -> LargeView& { return OpenView(main); });
  LargeView& view = *main.Window().Picture2()->LargeViewWindow();
  std::printf("  %-22s first frame %8.1f ms, refined %8.1f ms (processor %7.1f ms)\n", "open",
              open.first, open.refined, open.processor);
  // Neighbouring sizes differ, so the second and third resizes are real changes; 1920 x 1080 is
  // reached once from the opening size and once from the smaller one.
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 720), QSize(1920, 1080)}) {
    const Frames frames = Changed([&]() -> LargeView& {
      view.resize(size);
      return view;
    });
    // Compared after Changed has returned, so the vector painting is in none of the times.
    const PictureDifference d = AgainstVectors(main, view);
    std::printf(
        "  resize to %4d x %4d   first frame %8.1f ms, refined %8.1f ms (processor %7.1f ms); "
        "against the vectors %lld pixels differ, at most %d\n",
        size.width(), size.height(), frames.first, frames.refined, frames.processor, d.pixels,
        d.largest);
  }
}

// The fine-step run by its button, the view open at the size given (or closed); the time of the
// run, and the time until the view has painted all of it.
struct Watched {
  double run = 0, caughtUp = 0;
};

Watched RunWatched(std::optional<QSize> viewSize) {
  const PlottingRun& run = FineRun();
  const std::unique_ptr<MainWindow> main = PreparedWindow(run, [&](MainWindow& window) {
    // No size leaves the view closed, which gives the reference run.
    if (!viewSize) return;
    LargeView& view = OpenView(window);
    view.resize(*viewSize);
    // The view is opened, resized and refined before the clock starts, so the run is not charged
    // for it.
    QApplication::processEvents();
    view.Shown();
  });
  QElapsedTimer clock;
  clock.start();
  main->Window().Button(run.button)->click();
  // Both times count from the click, so caughtUp includes run.
  Watched watched{Milliseconds(clock), 0};
  main->WindowForm().Flush();
  // With the view closed there is nothing to wait for, and caughtUp is the run and the flush
  // alone.
  if (LargeView* view = main->Window().Picture2()->LargeViewWindow()) view->Shown();
  watched.caughtUp = Milliseconds(clock);
  return watched;
}

}  // namespace

int TimeLargeView(int pairs) {
  TimeRecord("one fine-step run, Runge-Kutta 0,001 to 200 (squares on the canvas)",
             [](MainWindow& main) {
               FineRun().prepare(main.WindowForm());
               main.Window().Button(FineRun().button)->click();
               main.WindowForm().Flush();
             });
  TimeRecord("ten default runs of Runge-Kutta on the spring (mostly right of the canvas)",
             [](MainWindow& main) {
               // The inputs are set once and the clicks follow without clearing in between, so the
               // runs gather in one record.
               const PlottingRun& run = RunNamed("Runge-Kutta, mass on spring");
               run.prepare(main.WindowForm());
               for (int i = 0; i < 10; ++i) main.Window().Button(run.button)->click();
               main.WindowForm().Flush();
             });
  TimeRecord("a full record of squares on the canvas", FillRecord);

  std::printf("the fine-step run (%d pairs, medians):\n", pairs);
  for (const std::optional<QSize> size :
       {std::optional<QSize>(QSize(1512, 688)), std::optional<QSize>(QSize(1920, 1080))}) {
    std::vector<double> closed, open, caughtUp;
    // Closed and open runs alternate so that a changing load falls on both; the closed runs are
    // timed afresh for each size.
    for (int i = 0; i < pairs; ++i) {
      closed.push_back(RunWatched(std::nullopt).run);
      const Watched watched = RunWatched(size);
      open.push_back(watched.run);
      caughtUp.push_back(watched.caughtUp);
    }
    std::printf(
        "  view %4d x %4d: closed %7.1f ms, open %7.1f ms, open / closed %5.2f; the view caught "
        "up %7.1f ms after the click\n",
        size->width(), size->height(), Median(closed), Median(open), Median(open) / Median(closed),
        Median(caughtUp));
  }
  std::vector<double> stops;
  for (int i = 0; i < pairs; ++i) {
    // 100 000 is half of the 200 / 0.001 = 200 000 steps that the run's name gives.
    stops.push_back(StopHalfway(FineRun(), 100000, [](MainWindow& main) {
                      LargeView& view = OpenView(main);
                      view.resize(1920, 1080);
                      QApplication::processEvents();
                      view.Shown();
                    }).milliseconds);
  }
  std::printf("  Остановить with the view open at 1920 x 1080: %.2f ms (median)\n", Median(stops));
  return 0;
}
