#pragma once

#include "balance_results.h"
#include "increment_inputs.h"
#include "increment_results.h"

// The balance of a settled increment (outcome Completed): the ejected mass, the energies, the
// efficiency, the forces and the impulses. Never throws: an arithmetic failure leaves completed
// false and the fields from the failing formula on unreached.
BalanceResults ComputeBalance(const IncrementInputs& inputs, const IncrementResults& increment);
