#pragma once

#include <functional>

#include <QString>

#include "motion_problem.h"

struct SweepInputs;

// The exact displacement and speed of a run's problem at a time, computed beside the run's steps
// exactly as the closed-form runs compute them, without touching the window.
struct ExactState {
  double S;  // m
  double V;  // m/s
};

class ClosedFormReference {
 public:
  ClosedFormReference() = default;
  ClosedFormReference(std::function<ExactState(Real T)> at, std::function<QString(Real T)> why)
      : at_(std::move(at)), why_(std::move(why)) {}

  explicit operator bool() const { return static_cast<bool>(at_); }
  // Throws ArithmeticFailure where the closed form has no value at T.
  ExactState At(Real T) const { return at_(T); }
  // Why the closed form has no value at T, in the words of the journal.
  QString WhyNot(Real T) const { return why_(T); }

 private:
  std::function<ExactState(Real T)> at_;
  std::function<QString(Real T)> why_;
};

// The closed form of "аналитически" for the equation and spring given (mg1 set).
ClosedFormReference MotionClosedForm(const MotionProblem& problem, EquationKind equation,
                                     bool spring);

// The closed form of the analytic sweep by time for the fuel rocket without drag, from the sweep's
// inputs; mg1 = 2·P / Vgo² as the sweep forms it. Throws ArithmeticFailure where mg1 fails.
ClosedFormReference FuelRocketClosedForm(const SweepInputs& in, double e);
