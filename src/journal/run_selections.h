#pragma once

#include <QString>

#include "common/run_recorder.h"

// The selections that decide a run of the button, as "name: choice; …", read from the window now.
QString RunSelections(const Form& form, RunButton button);
