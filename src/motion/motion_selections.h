#pragma once

#include "motion_observer.h"
#include "motion_problem.h"
#include "numerical_solution.h"

class Form;

// The selections of the part-two column, as they stand now; the runs read some of them afresh at
// every step, so a change made during a run takes effect from the next one.

// Option21 "a=mg1*Vgo/ (m1-mg1*T)" or Option22 "a=mg1*Vgo*  cos(w*T)/m1".
EquationKind SelectedEquation(const Form& form);
// Option23 "Эйлера" or Option24 "Рунге-Кутта".
NumericalMethod SelectedMethod(const Form& form);
// Check3 "+C=".
bool SpringSelected(const Form& form);
// All four, with Option1 "топливной" for the fuel rocket.
MotionSelections ReadMotionSelections(const Form& form);
