#pragma once

#include <new>
#include <utility>

#include <QString>

class QWidget;

// "Недостаточно памяти для <what>.": what the window says when memory for an action cannot be
// had. Shown once; should even that fail, nothing more is tried.
void ShowOutOfMemory(QWidget* parent, const QString& what);

// Runs an action of a window that allocates by the size of the data (curves, a file's bytes, a
// picture): memory that cannot be had ends the action there with "Недостаточно памяти для
// <what>." and the program goes on, its journal and windows as they were. Returns whether the
// action ran to its end.
template <typename Action>
bool RunWithMemoryFor(QWidget* parent, const QString& what, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::bad_alloc&) {
    ShowOutOfMemory(parent, what);
    return false;
  }
}
