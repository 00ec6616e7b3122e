/*
 * Derives what a task keeps from the table of the main window's controls. The lists of controls
 * and the lookup by name are built at first use and shared from then on, while the start-up task
 * is made anew at each call. Rows without an id are passed over, since a task refers to controls
 * by id.
 */
#include "task_controls.h"

#include <QHash>

#include "common/control_table.h"

const TaskControls& TaskControlsOfForm1() {
  static const TaskControls controls = [] {
    TaskControls made;
    for (const ControlDefinition& row : Form1Controls()) {
      if (!row.id) continue;
      switch (row.kind) {
        case ControlKind::TextBox:
          if (!row.output) made.boxes.push_back(*row.id);
          break;
        case ControlKind::Frame:
          made.frames.push_back({*row.id, {}});
          break;
        case ControlKind::OptionButton:
          // A button joins a frame already collected, so a frame's row must stand before the rows
          // of its buttons; otherwise the button is left out.
          for (TaskFrame& frame : made.frames) {
            if (frame.frame == row.frame) frame.options.push_back(*row.id);
          }
          break;
        case ControlKind::CheckBox:
          made.checks.push_back(*row.id);
          break;
        default:
          break;
      }
    }
    return made;
  }();
  return controls;
}

std::optional<Control> ControlNamed(const QString& name) {
  static const QHash<QString, Control> byName = [] {
    QHash<QString, Control> made;
    // The casts need the Control values to run from 0 to kControlCount - 1 without gaps.
    for (int i = 0; i < kControlCount; ++i) {
      made.insert(ControlName(static_cast<Control>(i)), static_cast<Control>(i));
    }
    return made;
  }();
  const auto found = byName.constFind(name);
  if (found == byName.constEnd()) return std::nullopt;
  return *found;
}

TaskRecord StartUpTask() {
  TaskRecord task;
  for (const ControlDefinition& row : Form1Controls()) {
    if (!row.id) continue;
    if (row.kind == ControlKind::TextBox && !row.output) task.boxes[*row.id] = row.text;
    if (row.kind == ControlKind::CheckBox) task.checks[*row.id] = row.selected;
    // A button selected in the table must have a frame, which is the key here.
    if (row.kind == ControlKind::OptionButton && row.selected) task.options[*row.frame] = *row.id;
  }
  return task;
}
