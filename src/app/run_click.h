#pragma once

#include <new>

#include "common/form.h"
#include "common/messages.h"

// Runs a button's handler as its click does. Memory that cannot be had ends the click with
// "Ошибка решения", as in a run's own trap, so nothing escapes into the event loop.
inline void RunClick(Form& form, void (*handler)(Form&)) {
  try {
    handler(form);
  } catch (const std::bad_alloc&) {
    form.ShowMessage(messages::SolutionError());
  }
}
