#pragma once

#include <cstdint>
#include <vector>

#include "study/study_run.h"

// The runs of a convergence study made by hand, with errors whose orders are worked out on paper.
// Euler at 0,1, 0,05 and 0,025 s: the S errors 0,4 → 0,1 → 0,05 fall by 4 and then by 2 (p = 2,
// then 1), the V errors 0,08 → 0,04 → 0,005 by 2 and then by 8 (p = 1, then 3); each pair of
// neighbours gives another order than the first run with the third (1,5 and 2). Runge-Kutta at the
// same steps: the coarsest run strays 1,5 times the solution's size in both S and V (it diverges),
// then S falls by 16 (p = 4) and V by 8 (p = 3). The solution's size: max |S| = 10 m, max |V| = 5
// m/s, far above what rounding leaves after 800 steps.
namespace hand_worked {

inline constexpr double kExactS = 10;
inline constexpr double kExactV = 5;

inline StudyRun Run(StudyMethod method, int halving, double errorS, double errorV) {
  StudyRun run;
  run.method = method;
  run.halving = halving;
  run.step = 0.1 / (1 << halving);
  run.steps = std::int64_t{200} << halving;
  run.errors = {errorS, errorV, kExactS, kExactV};
  return run;
}

// Given out of their order, as the workers of a study finish them.
inline std::vector<StudyRun> Runs() {
  return {Run(StudyMethod::Euler, 2, 0.05, 0.005), Run(StudyMethod::RungeKutta, 0, 15, 7.5),
          Run(StudyMethod::Euler, 0, 0.4, 0.08),   Run(StudyMethod::RungeKutta, 2, 0.001, 4e-4),
          Run(StudyMethod::Euler, 1, 0.1, 0.04),   Run(StudyMethod::RungeKutta, 1, 0.016, 0.0032)};
}

// What each row of the table says, Euler's three runs first: the step, the observed orders by S
// and by V against the row before ("" for none, also beside the row of a run that diverged, whose
// own order cell would say "расходится"), and how the run ended. A pair with a diverging run has
// no order; its finer run still has its errors.
struct Row {
  const char* method;
  double step, errorS, errorV;
  const char* orderS;
  const char* orderV;
  bool diverges;  // the run's own error exceeds the solution
};

inline const Row kRows[] = {
    {"Эйлер", 0.1, 0.4, 0.08, "", "", false},
    {"Эйлер", 0.05, 0.1, 0.04, "2", "1", false},
    {"Эйлер", 0.025, 0.05, 0.005, "1", "3", false},
    {"Рунге-Кутта", 0.1, 15, 7.5, "", "", true},
    {"Рунге-Кутта", 0.05, 0.016, 0.0032, "", "", false},
    {"Рунге-Кутта", 0.025, 0.001, 4e-4, "4", "3", false},
};

}  // namespace hand_worked
