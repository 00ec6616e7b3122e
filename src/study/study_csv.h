#pragma once

#include <vector>

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "study_run.h"

// The study's table as a CSV file under the program's CSV rules (common/csv_rules.h): the header
// line, then one line per run: method, step, steps made, both largest errors, the observed orders
// against the run at twice the step (or what stands in their place), and how the run ended.
QByteArray StudyCsv(const std::vector<StudyRun>& runs, const QLocale& locale = QLocale());

// A file name for the table: "сходимость_" and the date and time.
QString ProposedStudyFileName();
