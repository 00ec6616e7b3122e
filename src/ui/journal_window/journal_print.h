#pragma once

#include <memory>

#include <QDateTime>
#include <QString>

class QPagedPaintDevice;
class QTableView;
class QTextDocument;

// "Журнал расчетов Velmor1, <date and time>": the header of the printed journal.
QString JournalPrintHeader(const QDateTime& when);

// The journal as the table shows it, for printing: the header, then one row per run in the order
// shown and the columns shown, in their order, under a header line that repeats on every page.
std::unique_ptr<QTextDocument> JournalDocument(const QTableView& table, const QDateTime& when);

// Prints the document onto the pages of the printer (or of the PDF); false when the printer failed.
bool PrintJournalDocument(QTextDocument& document, QPagedPaintDevice& pages);
