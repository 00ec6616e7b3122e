#pragma once

#include <cstdint>

#include "motion_problem.h"

class Form;

// The three buttons that solve the part-two problem. Each reads its own list of boxes in its own
// order (the order decides which of several bad boxes is met first).
enum class MotionButton {
  Analytic,  // "аналитически" (Command10): C always read
  Numerical,  // "численно методом" (Command3): C read only while Check3 is ticked, else 0
  Increments,  // "в приращениях" (Command18): C always read; T(min) and Mкпд parsed, not used
};

struct MotionInputs {
  MotionProblem problem;  // mg1 is left 0: it is formed once the reading is over
  PlotScales scales;      // y0 is left 0: each run sets its baseline
  // The fixed grid of the closed form and the increments; 0 for the numerical solution, which
  // steps by the typed value.
  std::int16_t stepsPerSecond = 0;
};

// Reads the button's boxes in the user's number format (Text11 in kW, stored in W), the equation
// and the spring selection. Throws InputFailure for a box that holds no number and
// ArithmeticFailure where the step forms no valid grid: both are input errors of the run.
MotionInputs ReadMotionProblem(const Form& form, MotionButton button);
