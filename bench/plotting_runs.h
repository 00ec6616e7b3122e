#pragma once

#include <vector>

#include "common/controls.h"

class Form;

// One default plotting run: what to select on top of the start-up state, the button that starts
// it, and the handler that button runs.
struct PlottingRun {
  const char* name;
  void (*prepare)(Form& form);
  Control button;
  void (*handler)(Form& form);
};

const std::vector<PlottingRun>& PlottingRuns();
