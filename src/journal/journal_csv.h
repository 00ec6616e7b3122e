#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>

class JournalTableModel;

// The whole journal as a CSV file under the journal's CSV rules: a header line with every
// column's title, then one line per run, oldest first, every column whether the window shows it
// or not. A cell that holds a number has it whole (every digit the double needs); the others
// have the text the table shows.
QByteArray JournalCsv(const JournalTableModel& journal, const QLocale& locale = QLocale());

// "журнал_расчетов_2024-03-05_14-07-09.csv" for the time given.
QString ProposedJournalFileName(const QDateTime& when);
