#pragma once

#include "common/live_model_state.h"

// The positions of a value's slider, 0 to kSliderPositions: the arrows move by one, PgUp and
// PgDn by kSliderPage.
inline constexpr int kSliderPositions = 600;
inline constexpr int kSliderPage = 30;

// The value at a slider's position: spread evenly over the range, or by equal factors on a
// logarithmic one, and rounded to three significant digits so that a box shows 0,05 rather than
// 0,0501187.
double ValueAtPosition(const LiveValueRange& range, int position);

// The position nearest a value; a value beyond the range's ends stands at its end.
int PositionOfValue(const LiveValueRange& range, double value);
