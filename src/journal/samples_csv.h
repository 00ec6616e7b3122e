#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "common/csv_rules.h"
#include "run_record.h"

// The samples of a run as a CSV file under the journal's CSV rules: a header line with the names
// and units; one line per sample.
QByteArray SamplesCsv(const RunRecord& record, const QLocale& locale = QLocale());

// A file name for the run's samples: its kind and the date and time it started.
QString ProposedFileName(const RunRecord& record);
