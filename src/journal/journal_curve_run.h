#pragma once

#include <optional>

#include "analysis/curve_points.h"
#include "run_record.h"

// "№ 3 Эйлер, h = 0,1": a row of the journal with samples over time as the curves see it;
// nothing for rows without.
std::optional<CurveRun> CurveRunOf(const RunRecord& record);
