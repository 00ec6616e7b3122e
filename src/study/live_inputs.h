#pragma once

#include <optional>

#include <QString>

#include "common/live_model_state.h"
#include "form_snapshot.h"
#include "study_inputs.h"

// What the live model runs for a state of its controls: the main window's boxes and options as
// they were when the live model opened, with the state's problem and values written over them,
// read as the study reads its inputs (and so as the buttons read theirs).
struct LiveInputs {
  std::optional<StudyInputs> in;
  QString refusal;  // why the state cannot be run, where it cannot
};

// Refuses what the buttons refuse ("Введите правильно данные") and runs of more than
// kLiveMostSteps steps.
LiveInputs ReadLiveInputs(const LiveModelState& state, const FormSnapshot& base);
