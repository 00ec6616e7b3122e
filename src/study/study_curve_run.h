#pragma once

#include <optional>

#include "analysis/curve_points.h"
#include "study_run.h"

// "Эйлер, h = 0,1": a run of the study as the curves see it.
CurveRun CurveRunOf(const StudyRun& run, const std::optional<SpringEnergy>& energy);
