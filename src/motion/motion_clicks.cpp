/*
 * Gives the three solution buttons handlers that do nothing.
 */
#include "motion_clicks.h"

#include "common/form.h"

void SolveAnalytically(Form&) {}
void SolveNumerically(Form&) {}
void SolveInIncrements(Form&) {}
