#pragma once

#include <vector>

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "study_run.h"

// The study's table as a CSV file, under the journal's rules: UTF-8 with a byte-order mark, ";"
// and the decimal comma where the locale's decimal separator is a comma, otherwise "," and the
// point; every number with as many digits as it needs to read back to the same double. One line
// per run: method, step, steps made, both largest errors, the observed orders against the run at
// twice the step (or what stands in their place), and how the run ended.
QByteArray StudyCsv(const std::vector<StudyRun>& runs, const QLocale& locale = QLocale());

// How a run ended, as the table says it: "выполнен" or the run's note.
QString EndingText(const StudyRun& run);

// A file name for the table: "сходимость_" and the date and time.
QString ProposedStudyFileName();
