#pragma once

#include <vector>

#include "common/controls.h"

class Form;

// One plotting run: what to select and type on top of the start-up state, the button that
// starts it, the handler that button runs, and the bare arithmetic of its steps.
struct PlottingRun {
  const char* name;
  void (*prepare)(Form& form);
  Control button;
  void (*handler)(Form& form);
  long long (*bare)(const Form& form);
};

const std::vector<PlottingRun>& PlottingRuns();
