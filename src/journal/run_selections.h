#pragma once

#include <QString>

#include "common/run_recorder.h"

// The selections that decide a run of the button, as "name: choice; …", read from the window now.
QString RunSelections(const Form& form, RunButton button);

// How the run solves its problem, in a word or two, read from the window now: "Эйлер",
// "Рунге-Кутта", "аналитически", "в приращениях", "в приращениях, импульсный", …
QString RunMethod(const Form& form, RunButton button);

// Which problem the run solves, in a word or two, read from the window now: "ракета",
// "безтопливная ракета" (the increment and the sweeps), "масса на пружине", "масса под силой cos".
QString RunProblem(const Form& form, RunButton button);
