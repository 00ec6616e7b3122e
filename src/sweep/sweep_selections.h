#pragma once

#include "sweep_inputs.h"

class Form;

// "График развернуть по" as it stands: Option7 Vgo, Option13 Vsr, or else Option19 T.
SweepKind SelectedSweepKind(const Form& form);
