/*
 * Copies the inputs between a Form and a TaskRecord, in either direction.
 */
#include "task_form.h"

#include "task_controls.h"

TaskRecord TaskFromForm(const Form& form, const QString& comment) {
  const TaskControls& controls = TaskControlsOfForm1();
  TaskRecord task;
  task.comment = comment;
  for (Control box : controls.boxes) task.boxes[box] = form.Text(box);
  for (const TaskFrame& frame : controls.frames) {
    for (Control option : frame.options) {
      // A frame with no button selected gets no entry, so ApplyTask later leaves that frame as it
      // is.
      if (form.IsSelected(option)) task.options[frame.frame] = option;
    }
  }
  for (Control check : controls.checks) task.checks[check] = form.IsChecked(check);
  return task;
}

// The texts go in before the buttons are selected, so if a click changes a box, the click has the
// last word.
void ApplyTask(Form& form, const TaskRecord& task) {
  for (const auto& [box, text] : task.boxes) form.SetText(box, text);
  for (const auto& [frame, option] : task.options) form.Select(option);
  for (const auto& [check, ticked] : task.checks) form.SetChecked(check, ticked);
}
