#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "common/controls.h"
#include "task_record.h"

// The controls of the main window that a task keeps: every input box (the result boxes are not
// inputs), every frame of radio buttons with its buttons, every check box.
struct TaskFrame {
  Control frame;
  std::vector<Control> options;
};

struct TaskControls {
  std::vector<Control> boxes;
  std::vector<TaskFrame> frames;
  std::vector<Control> checks;
};

const TaskControls& TaskControlsOfForm1();

// The control whose name on the window this is, if any.
std::optional<Control> ControlNamed(const QString& name);

// The inputs as the window has them at start-up, in the user's number format.
TaskRecord StartUpTask();
