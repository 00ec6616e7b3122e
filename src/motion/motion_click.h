#pragma once

#include <utility>

#include "common/form.h"
#include "common/messages.h"
#include "common/run_trapped.h"
#include "read_motion_problem.h"

// The frame of each solution button: a plotting run that reads the button's boxes under the input
// trap ("Введите правильно данные": nothing written or drawn) and then runs the solution under the
// calculation trap ("Ошибка решения": what was written and drawn stays).
template <typename Solution>
void RunMotionClick(Form& form, MotionButton button, Solution&& solution) {
  RunPlotting(form, [&] {
    MotionInputs in;
    const bool read =
        RunTrapped(form, messages::InputError, [&] { in = ReadMotionProblem(form, button); });
    if (!read) return;
    RunTrapped(form, messages::SolutionError, [&] { std::forward<Solution>(solution)(form, in); });
  });
}
