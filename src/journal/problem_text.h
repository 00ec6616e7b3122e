#pragma once

#include <QString>

#include "sweep/sweep_inputs.h"

struct MotionProblem;

// The problem a run solves and the values that set it, as the title of a chart and the caption
// of a picture name it, the numbers as the window writes them: "масса на пружине: m1 = 1 кг,
// P = 0,1 кВт, Vgo = 100 м/с, w = 0,5 рад/с, C = 1000 Н/м, Vn = 0 м/с, Tk = 20 с". Runs of one
// problem have one text, whatever their method and step.
QString MotionProblemText(const MotionProblem& problem);

// The rocket a sweep sweeps, in the same words. Swept by time, the fuel rocket without drag is
// the rocket of "аналитически", and its text the same.
QString SweepProblemText(const SweepInputs& in, SweepKind kind, bool fuelRocket, bool drag);
