#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "app/main_window.h"

// Every top-level window the program can open, each with the keys that open it from the running
// program and fill it with what it shows after a short lesson. A new window is one more entry.
struct ProgramWindow {
  const char* name;
  // Opens the window (the main window is open already) and returns it, or null on a failure.
  std::function<QWidget*(MainWindow&)> open;
  // Escape and Ctrl+W close it (the main window asks before it closes, with Ctrl+Q).
  bool closesByKeyboard;
};

const std::vector<ProgramWindow>& ProgramWindows();

// A run of each kind the journal and the comparison window show: a sweep, a run of the second
// part, so that their tables have rows and the curves have something to draw.
void RunShortLesson(MainWindow& main);
