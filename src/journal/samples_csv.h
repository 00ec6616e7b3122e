#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "run_record.h"

// The samples of a run as a CSV file for a spreadsheet of the locale: UTF-8 with a byte-order
// mark; a header line with the names and units; one line per sample. Where the locale's decimal
// separator is a comma the fields are separated by ";" and the numbers use the decimal comma,
// otherwise "," and the point. Each number has as many digits as it needs to be read back to the
// same double.
QByteArray SamplesCsv(const RunRecord& record, const QLocale& locale = QLocale());

// The shortest text that reads back to the same double, with the decimal mark given.
QByteArray ShortestRoundTrip(double value, char decimalMark);

// A file name for the run's samples: its kind and the date and time it started.
QString ProposedFileName(const RunRecord& record);
