#pragma once

#include <QString>
#include <utility>

#include "common/failures.h"
#include "common/form.h"

// Runs body; a Failure from it shows the message and ends the body there (what it wrote and drew
// stays). Returns whether the body ran to its end. A closed window passes through.
template <typename Body>
bool RunTrapped(Form& form, const QString& message, Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const Failure&) {
    form.ShowMessage(message);
    return false;
  }
}
