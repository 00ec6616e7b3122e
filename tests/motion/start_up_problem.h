#pragma once

#include "increment/mass_flow.h"
#include "motion/motion_problem.h"

// The part-two problem with the window's start-up values: m1 1000 kg, Vgo 200 m/s, P 100 kW
// (mg1 = 5 kg/s), w 0.5 rad/s, C 1000 N/m, Vn 0, step 0.1 s; Tk as given.
inline MotionProblem StartUpProblem(EquationKind equation, bool spring, double Tk) {
  MotionProblem p;
  p.m1 = 1000;
  p.Vgo = 200;
  p.P = 100000;
  p.mg1 = MassFlowPerSecond(p.P, p.Vgo);
  p.w = 0.5;
  p.C = 1000;
  p.spring = spring;
  p.Vn = 0;
  p.Tk = Tk;
  p.step = 0.1;
  p.equation = equation;
  return p;
}
