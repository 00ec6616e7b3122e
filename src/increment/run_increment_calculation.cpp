#include "run_increment_calculation.h"

#include "common/form.h"

void RunIncrementCalculation(Form&) {}
