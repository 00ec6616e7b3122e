#pragma once

#include "increment_inputs.h"

class Form;

// The options of the increment calculation as the window's radio buttons and check box stand:
// rocket kind, solution, given quantity, balance approach and drag.
void ReadIncrementSelections(const Form& form, IncrementInputs& in);
