#pragma once

#include "increment_inputs.h"
#include "increment_results.h"

// Settles one increment: the missing t, or dV and V2, by the chosen balance or the closed form.
// Never throws: an arithmetic failure gives the outcome SolutionError with the fields computed
// before it filled in; a fuel-less rocket that does not stay below its exhaust speed gives
// Skipped, and t given with the energy balance gives NoUniqueSolution once mg1 is known.
IncrementResults SolveIncrement(const IncrementInputs& inputs);
