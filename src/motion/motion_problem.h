#pragma once

#include "common/checked.h"

// The two equations of motion that the three solution methods are compared on.
enum class EquationKind {
  Rocket,      // a = mg1·Vgo / (m1 − mg1·T): the rocket burning its mass away
  ForcedMass,  // a = (mg1·Vgo·cos(w·T) − C·S) / m1: a constant mass under a cosine force
};

// The inputs of one run, from T = 0 to Tk.
struct MotionProblem {
  Real m1;   // kg: the rocket's initial mass, or the constant mass of the oscillator
  Real Vgo;  // m/s: exhaust speed at the test stand at nominal power
  Real P;    // W: nominal engine power
  Real mg1;  // kg/s: mass flow per second, 2·P / Vgo² (computed once the boxes are read)
  Real w;    // rad/s: circular frequency of the alternating force
  Real C;    // N/m: stiffness of the spring
  bool spring = false;  // whether the spring acts
  Real Vn;              // m/s: speed at T = 0
  Real Tk;              // s: end time
  Real step;            // s: the time step as typed
  EquationKind equation = EquationKind::Rocket;
};

// How the values of a sample become canvas coordinates (units per grid square).
struct PlotScales {
  Real MT;    // s per unit along x
  Real MS;    // m of displacement per unit
  Real MV;    // m/s per unit
  Real MF;    // N per unit
  Real Fmin;  // N: the force drawn at the baseline
  Real y0;    // the baseline of all three curves: 0 for the rocket, 5 for the forced mass
};

// The state after one step.
struct MotionSample {
  Real T;   // s
  Real S;   // m: displacement from the start position
  Real V;   // m/s
  Real F;   // N: the force acting on the mass
  Real TF;  // s: the time at which F is drawn
};
