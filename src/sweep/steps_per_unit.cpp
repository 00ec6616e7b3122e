/*
 * Inverts a step, then rounds: 0.3 gives 3.33, hence 3.
 */
#include "steps_per_unit.h"

std::int16_t StepsPerUnitOf(Real step) { return ToInt16(1 / step); }
