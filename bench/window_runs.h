#pragma once

#include <functional>
#include <memory>

#include "app/main_window.h"
#include "plotting_runs.h"

// Kilobytes of a field of /proc/self/status ("VmRSS", "VmHWM").
long long StatusKilobytes(const char* field);

// The growth of the peak resident memory over a stretch of work.
class PeakMemory {
 public:
  PeakMemory();
  long long GrowthBytes() const;

 private:
  long long start_;
};

struct Timing {
  double milliseconds = 0;
  long long steps = 0;
  long long bytes = 0;
  double MicrosecondsPerStep() const { return steps > 0 ? 1000.0 * milliseconds / steps : 0.0; }
  double BytesPerStep() const { return steps > 0 ? double(bytes) / steps : 0.0; }
};

// What is done to the window before its run starts (opening the large view, say).
using WindowSetUp = std::function<void(MainWindow&)>;

// The main window, shown, with the run's selections made, and set up.
std::unique_ptr<MainWindow> PreparedWindow(const PlottingRun& run, const WindowSetUp& setUp = {});

struct Stop {
  double milliseconds = -1;  // from the click's arrival to its handling
  long long yieldsAfter = -1;
};

// Posts a mouse click on "Остановить" once the run has yielded stopAt times, as a user's click
// arrives, and measures how long it waits to be handled and how many yields the run makes after
// the one that handled it: 1 when the next step is the last (0 for the numerical run, which ends
// without its last yield).
Stop StopHalfway(const PlottingRun& run, long long stopAt, const WindowSetUp& setUp = {});
