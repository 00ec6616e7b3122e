#pragma once

#include <array>
#include <cstdint>

// The values that the handlers of the main window share. They live as long as the window and are
// zero when it opens. A handler stores each value as soon as it has it and sets every value it uses
// before using it, except these, which carry meaning from one handler to another:
//   e              set at start-up;
//   k              stored from Text31 by the sweep, used by the increment calculation with Check2;
//   StopRequested  the stop flag of the plotting runs;
//   the results of the increment calculation (t, V2, Vsr, mg, kpd, F), read by the sweeps right
//   after each run of it.
// Several of the values are stored for completeness and not read by the program.
struct WindowValues {
  // The rocket and one increment (SI units; P in W).
  double m1 = 0;
  double P = 0;
  double Vgo = 0;
  double V1 = 0;
  double V2 = 0;
  double t = 0;
  double dV = 0;
  double Vsr = 0;
  double Vg = 0;   // speed of the ejected mass after ejection, Vgo - Vsr
  double mg1 = 0;  // mass ejected per second, 2 P / Vgo^2
  double mg = 0;   // mass ejected during the increment

  // The balance of the increment.
  double Er1 = 0;
  double Er2 = 0;
  double dEr = 0;
  double Eg1 = 0;
  double Eg2 = 0;
  double kpd = 0;  // efficiency, as a fraction
  double Fg = 0;
  double F = 0;

  double k = 0;  // drag coefficient of Fs = k Vsr
  double e = 0;  // 2.71828182845905 from start-up: every exponential raises this value

  // The shared array of fourteen doubles; Ir1 and Ir2 stand at 1 and 2.
  std::array<double, 14> A{};

  // Sweeps.
  double Tsum = 0;
  double Ssum = 0;
  double kpdMax = 0;  // largest efficiency of a sweep so far, as a fraction
  double Vmax = 0;    // the speed at which it occurred

  std::int16_t StopRequested = 0;  // 1 once "Остановить" is pressed, until the next run clears it
};

// The 15-digit decimal the program uses for e; it lies 11 units in the last place above the
// double nearest to the base of natural logarithms.
inline constexpr double kStoredE = 2.71828182845905;
