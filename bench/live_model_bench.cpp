// Times the window "Живая модель" in the real program on the offscreen platform: a slider's move
// to the painted frame (its chart and scene painted with the newest picture) at the default sizes
// (the mass on the spring, Tk 20 s, h 0,05 s, the closed form and the three methods) and at 10⁶
// steps a method (Tk 100 s, h 0,0001 s); the scene's frames a second while it plays and runs of
// 10⁶ steps go on beside it; and the memory the process holds before and after 10 000 moves of a
// slider. A reference in the same run: one paint of the window's chart and scene alone.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "app/main_window.h"
#include "ui/live_model/live_chart.h"
#include "ui/live_model/live_controls.h"
#include "ui/live_model/live_model_window.h"
#include "ui/live_model/live_scene.h"
#include "ui/live_model/model_clock.h"
#include "ui/live_model/slider_box.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

struct Spread {
  double median, p95;
};

Spread SpreadOf(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

class Bench {
 public:
  Bench() {
    main_.Show();
    if (!QTest::qWaitForWindowExposed(&main_.Window())) qFatal("the main window never showed");
    main_.Window().Option(Control::Option22)->click();
    main_.LiveModel().Open();
    live_ = main_.LiveModel().Window();
    if (!live_ || !QTest::qWaitForWindowExposed(live_)) qFatal("the live model never showed");
    Await();
  }

  void Set(LiveValue value, double v) {
    QLineEdit* box = live_->Controls()->Value(value)->Box();
    box->setText(QLocale().toString(v));
    emit box->editingFinished();
    Await();
  }

  // Waits for the newest change's picture, painted.
  void Await() {
    LiveRunner& runner = main_.LiveModel().Runner();
    while (runner.Busy() || !live_->Picture() ||
           live_->Picture()->generation != runner.Generation()) {
      QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    live_->Chart()->viewport()->repaint();
    live_->Scene()->repaint();
  }

  // Moves the slider of the value back and forth by one position, timing each move to its frame.
  Spread SliderToFrame(LiveValue value, int moves) {
    QSlider* slider = live_->Controls()->Value(value)->Slider();
    std::vector<double> ms;
    for (int i = 0; i < moves; ++i) {
      QElapsedTimer timer;
      timer.start();
      slider->setValue(slider->value() + (i % 2 ? -1 : 1));
      Await();
      ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return SpreadOf(ms);
  }

  // One paint of the chart and the scene, as a reference for the frame.
  Spread PaintAlone(int paints) {
    std::vector<double> ms;
    for (int i = 0; i < paints; ++i) {
      QElapsedTimer timer;
      timer.start();
      live_->Chart()->viewport()->repaint();
      live_->Scene()->repaint();
      ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return SpreadOf(ms);
  }

  // The scene's frames a second while it plays at ×1 and long runs go on: the step's slider is
  // moved every 200 ms, each move starting runs of 10⁶ steps a method.
  double FramesWhileRunning(double seconds) {
    struct Counter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
      }
    } counter;
    live_->Scene()->installEventFilter(&counter);
    live_->Clock()->SetTime(0);
    live_->Clock()->Play();
    QSlider* slider = live_->Controls()->Value(LiveValue::C)->Slider();
    QElapsedTimer timer, move;
    timer.start();
    move.start();
    int i = 0;
    int busy = 0, looks = 0;
    while (timer.elapsed() < seconds * 1000) {
      if (move.elapsed() >= 200) {
        slider->setValue(slider->value() + (++i % 2 ? -1 : 1));
        move.restart();
      }
      QApplication::processEvents(QEventLoop::AllEvents, 1);
      ++looks;
      busy += main_.LiveModel().Runner().Busy() ? 1 : 0;
    }
    const double fps = counter.paints / (timer.nsecsElapsed() / 1e9);
    live_->Clock()->Pause();
    live_->Scene()->removeEventFilter(&counter);
    std::printf("  (the runner was busy at %.0f %% of the looks)\n", 100.0 * busy / looks);
    Await();
    return fps;
  }

  // RSS before and after the moves, each move handled as the event loop hands it over.
  void MemoryOverMoves(int moves) {
    QSlider* slider = live_->Controls()->Value(LiveValue::h)->Slider();
    for (int i = 0; i < 500; ++i) {
      slider->setValue(slider->value() + (i % 2 ? -1 : 1));
      QApplication::processEvents();
    }
    Await();
    const double before = ResidentMegabytes();
    for (int i = 0; i < moves; ++i) {
      slider->setValue(slider->value() + (i % 7 < 3 ? -1 : 1));
      QApplication::processEvents();
    }
    Await();
    const double after = ResidentMegabytes();
    std::printf("RSS over %d slider moves: %.1f MB before, %.1f MB after (%+.1f MB)\n", moves,
                before, after, after - before);
  }

 private:
  MainWindow main_;
  LiveModelWindow* live_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  Bench bench;
  bench.Set(LiveValue::Tk, 20);
  bench.Set(LiveValue::h, 0.05);
  const Spread paint = bench.PaintAlone(101);
  const Spread small = bench.SliderToFrame(LiveValue::h, 201);
  std::printf(
      "slider to painted frame, Tk 20 s, h 0,05 s (400 steps): median %.2f ms, "
      "95th percentile %.2f ms; a paint alone %.2f ms, %.2f ms\n",
      small.median, small.p95, paint.median, paint.p95);
  bench.Set(LiveValue::Tk, 100);
  bench.Set(LiveValue::h, 1e-4);
  const Spread large = bench.SliderToFrame(LiveValue::C, 21);
  std::printf(
      "slider to painted frame, Tk 100 s, h 0,0001 s (10^6 steps): median %.1f ms, "
      "95th percentile %.1f ms\n",
      large.median, large.p95);
  std::printf("scene while it plays and runs of 10^6 steps go on: %.1f frames a second\n",
              bench.FramesWhileRunning(3));
  bench.Set(LiveValue::Tk, 20);
  bench.Set(LiveValue::h, 0.05);
  bench.MemoryOverMoves(10000);
  return 0;
}
