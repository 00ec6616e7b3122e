#pragma once

#include "common/checked.h"
#include "square.h"

// mg1 = 2·P / Vgo², the mass the engine ejects per second at nominal power.
inline Real MassFlowPerSecond(Real P, Real Vgo) { return 2 * P / Square(Vgo); }
