#pragma once

#include "increment_inputs.h"

class Form;

// The options of the increment calculation as the window's radio buttons and check box stand:
// rocket kind (Option1), solution (Option11), given quantity (Option16), balance approach
// (Option3/4/8/…) and drag (Check2).
struct IncrementSelections {
  RocketKind kind = RocketKind::Fuel;
  SolutionKind solution = SolutionKind::Increments;
  GivenQuantity given = GivenQuantity::SpeedsGiven;
  BalanceApproach approach = BalanceApproach::Impulse;
  bool withDrag = false;
};

IncrementSelections ReadIncrementSelections(const Form& form);
// The same, into the increment's inputs.
void ReadIncrementSelections(const Form& form, IncrementInputs& in);
