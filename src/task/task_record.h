#pragma once

#include <map>
#include <optional>

#include <QString>

#include "common/controls.h"
#include "common/live_model_state.h"

// A lesson prepared in advance: the inputs of the main window and the teacher's comment. The box
// texts are as the window shows them, in the user's number format. A record read from a file
// holds only what the file holds; what it lacks keeps its start-up value when the task is opened.
struct TaskRecord {
  QString comment;
  std::map<Control, QString> boxes;    // input box: its text
  std::map<Control, Control> options;  // frame: the radio button selected in it
  std::map<Control, bool> checks;      // check box: ticked
  // The window "Живая модель" as it was when the task was saved, where it was open then.
  std::optional<LiveModelState> liveModel;

  bool operator==(const TaskRecord&) const = default;
};
