#pragma once

#include <new>
#include <utility>

#include <QString>

#include "common/failures.h"
#include "common/form.h"
#include "common/messages.h"

// Runs body; a Failure from it shows the message and ends the body there (what it wrote and drew
// stays). The message is made only when it is shown, so a run that calls this at every step
// translates nothing while nothing fails. Memory that cannot be had is no fault of the user's
// input: it shows "Ошибка решения" whichever trap meets it. Returns whether the body ran to its
// end. A closed window passes through.
template <typename Body>
bool RunTrapped(Form& form, QString (*message)(), Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const Failure&) {
    form.ShowMessage(message());
    return false;
  } catch (const std::bad_alloc&) {
    form.ShowMessage(messages::SolutionError());
    return false;
  }
}
