#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QList>

#include "analysis/curve_points.h"
#include "study/study_runner.h"
#include "ui/comparison/comparison_records.h"

class JournalTableModel;

// The study's result as the window "Сравнение методов" shows it: the table of the runs with their
// errors and observed orders, and the error of each method against the step, of S and of V.
ConvergenceView ConvergenceViewOf(const StudyResult& result);

// What the window announces when the study ends or is cancelled: which, and how many runs.
QString StudyEndText(const StudyResult& result);

// The runs of a study, or of the journal's rows given, as the tab "Кривые" shows them.
CurveSource StudyCurves(const StudyResult& result);
// Rows without samples over time are left out; nothing when none has them.
std::optional<CurveSource> JournalCurves(const JournalTableModel& journal, const QList<int>& rows);
