/*
 * Forms the mass flow from engine power and exhaust speed.
 */
#include "motion_problem.h"

Real MassFlowPerSecond(Real P, Real Vgo) { return 2 * P / Pow(Vgo, 2); }
