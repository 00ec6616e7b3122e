#pragma once

#include "common/form.h"
#include "task_record.h"

// The task a Form shows now: every input box's text, the radio button selected in every frame,
// every check box, and the comment given.
TaskRecord TaskFromForm(const Form& form, const QString& comment = {});

// Puts what the task holds into the Form; the rest stays as it is. Selecting a radio button has
// the effects of a click on it.
void ApplyTask(Form& form, const TaskRecord& task);
