#include "run_sweep.h"

#include "common/form.h"

void RunSweep(Form&) {}
