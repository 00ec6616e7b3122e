#pragma once

#include <optional>

#include "analysis/spring_energy.h"
#include "form_snapshot.h"
#include "motion/motion_observer.h"
#include "motion/motion_problem.h"

// How many steps each method is run at: h, h/2, …, h/2^(k−1).
inline constexpr int kFewestHalvings = 2;
inline constexpr int kMostHalvings = 12;
inline constexpr int kDefaultHalvings = 6;

// What a study runs: the motion problem as the main window's boxes and options give it when
// "Рассчитать" is pressed, read as the buttons read it.
struct StudyInputs {
  MotionProblem numerical;  // as "численно методом" reads it: C only while the spring acts
  MotionProblem increments;     // as "в приращениях" reads it: C always
  MotionSelections selections;  // the equation, the spring and Option1 "топливной"
  FormSnapshot form;            // the boxes and options, for the rocket's sweep in increments
  int halvings = kDefaultHalvings;
  // s: the rocket's runs end where its fuel burns out (nine tenths of m1 burned, as
  // "аналитически" ends it) when that comes before Tk; every method is compared over the same
  // time.
  std::optional<double> burnOut;

  // The largest step, as typed in "с шагом".
  double LargestStep() const { return numerical.step.Value(); }
  // The step the study names run j (0 for the largest step) by: h / 2^j.
  double NominalStep(int j) const;
  // The end time of every run: Tk, or the burn-out before it.
  double EndTime() const { return burnOut ? *burnOut : numerical.Tk.Value(); }
};

// The terms of the energy of the mass on the spring, for a study of it; nothing otherwise.
std::optional<SpringEnergy> SpringEnergyOf(const StudyInputs& in);

// Reads the study's inputs from the main window's Form as the three buttons read theirs (for
// the rocket, also what its sweep in increments reads). Throws InputFailure or ArithmeticFailure
// where a button would say "Введите правильно данные"; the study also needs a step and an end
// time above 0 (a step of 0 never reaches Tk) and a count of halvings from 2 to 12.
StudyInputs ReadStudyInputs(const Form& form, int halvings);
