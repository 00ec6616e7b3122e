#pragma once

#include <cstdint>
#include <vector>

#include <QString>

#include "live_model_state.h"

// One moment of a method's motion as the live model keeps it.
struct LiveSample {
  double T;       // s
  double S;       // m: displacement, or the rocket's height
  double V;       // m/s
  double error;   // m: S − S of the closed form at T; NaN where the closed form has no value
  double energy;  // J: m1·V²/2 + C·S²/2 of the mass on the spring; NaN for the rocket
};

// A method's motion from T = 0 (the start state) to where its run ended, and how it ended.
struct LiveCurve {
  LiveMethod method = LiveMethod::Exact;
  std::vector<LiveSample> samples;  // ascending in T; at most kLiveSamplesPerCurve
  std::int64_t steps = 0;           // steps the run made
  double step = 0;                  // s: the step it took (on the fixed grid 1 / StepsPerSecond)
  double maxErrorS = 0;             // m: the largest |S − S_exact| over every step, where known
  double maxErrorV = 0;             // m/s
  bool diverges = false;            // its error grew beyond the solution itself
  // How the run ended where it did not simply reach its end, in the journal's words:
  // "расходится", "ошибка решения при T = 12,5 с", "нет точного решения…"; empty otherwise.
  QString ending;
};

// Samples a curve keeps at most, however many steps its run made: enough for every pixel column
// of a chart and for a motion that looks smooth.
inline constexpr std::size_t kLiveSamplesPerCurve = 8192;

// The runs of one state of the live model.
struct LivePicture {
  std::uint64_t generation = 0;  // which change of the controls it answers
  LiveModelState state;
  double endTime = 0;             // s: Tk, or the rocket's burn-out before it
  std::vector<LiveCurve> curves;  // the methods shown, in the order of kLiveMethods
  // What holds for every run: "топливо выгорело при T = 180 с", or why nothing was run.
  QString note;
  bool refused = false;  // the values cannot be run: no curves, the note says why
};

// The curve's state at T, interpolated linearly between the two samples about it; the first
// sample before the first, the last after the last (a run that ended stays where it ended); no
// value (NaN) where the curve has no sample at all.
LiveSample SampleAt(const LiveCurve& curve, double T);
