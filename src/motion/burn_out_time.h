#pragma once

#include <optional>

#include "motion_problem.h"

// The time at which the rocket of the problem has burned nine tenths of its mass, T = 0,9·m1 / mg1
// with mg1 = 2·P / Vgo² (where "аналитически" and the sweeps end it), or nothing where the
// problem has none (no flow, no mass, a flow that cannot be formed). Past it the rocket would burn
// the rest, and at m1 / mg1 the closed form of its equation has no value.
std::optional<double> BurnOutTime(const MotionProblem& problem);
