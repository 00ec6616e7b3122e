#pragma once

#include <cstdint>

// The quantity "Построить график от" sweeps, from the radio buttons of "График развернуть по".
enum class SweepKind { ExhaustSpeed, MeanSpeed, Time };

// What a sweep reads when its button is clicked, SI units.
struct SweepInputs {
  double m1 = 0;      // kg, the rocket's mass at the start (m1_0)
  double V1 = 0;      // m/s, speed at the start of an increment
  double V2 = 0;      // m/s, speed at its end
  double Vgo = 0;     // m/s, exhaust speed at the test stand
  double P = 0;       // W, engine power
  double dV = 0;      // m/s, V2 - V1
  double Tmin = 0;    // s, time at the bottom of the plot
  double kpdMin = 0;  // %, efficiency at the bottom of the plot
  double Fmin = 0;    // N, force at the bottom of the plot
  double Vn = 0;      // start of the swept range: Vgo, V1, or the start speed of the time sweep
  double Vk = 0;      // end of the range: the end speed, or the end time Tk
  double MS = 0;      // m per canvas unit
  double MV = 0;      // m/s per canvas unit
  double MT = 0;      // s per canvas unit
  double MF = 0;      // N per canvas unit
  double Mkpd = 0;    // % per canvas unit
  std::int16_t StepsPerUnit =
      0;         // steps per unit of the swept quantity; the step is its reciprocal
  double k = 0;  // N s/m, coefficient of the drag Fs = k Vsr
};
