/*
 * Turns the journal's table view into a text document and prints it. JournalDocument reads the
 * rows through the view's own model and takes its columns from ShownColumns, so sorting, moved
 * columns and hidden columns come out as on the screen. The document is complete before
 * PrintJournalDocument gets it, and can go to any paged device.
 */
#include "journal_print.h"

#include <QColor>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPrinter>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// Printed texts are measured in points, whatever the printer's resolution.
constexpr int kPrintPointSize = 8;

// Walks the header by position and returns the model's column numbers. With columns displayed in
// the order 2, 0, 1 and column 0 hidden, the result is 2, 1.
QList<int> ShownColumns(const QTableView& table) {
  const QHeaderView* header = table.horizontalHeader();
  QList<int> columns;
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    if (!table.isColumnHidden(column)) columns << column;
  }
  return columns;
}

}  // namespace

QString JournalPrintHeader(const QDateTime& when) {
  return QCoreApplication::translate("Journal", "Журнал расчетов Velmor1, %1")
      .arg(QLocale().toString(when, QLocale::ShortFormat));
}

std::unique_ptr<QTextDocument> JournalDocument(const QTableView& table, const QDateTime& when) {
  auto document = std::make_unique<QTextDocument>();
  QFont font = table.font();
  font.setPointSize(kPrintPointSize);
  document->setDefaultFont(font);
  QTextCursor cursor(document.get());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat heading = bold;
  heading.setFontPointSize(kPrintPointSize + 4);
  cursor.insertText(JournalPrintHeader(when), heading);
  cursor.insertBlock();

  // This is the model the view displays; where that is a sorting proxy, its rows are already in
  // the displayed order.
  const QAbstractItemModel* runs = table.model();
  const QList<int> columns = ShownColumns(table);
  const int rows = runs->rowCount();
  // A text table needs at least one column, so with all of them hidden the document holds just the
  // title.
  if (columns.isEmpty()) return document;
  QTextTableFormat format;
  format.setHeaderRowCount(1);
  format.setCellPadding(2);
  format.setCellSpacing(0);
  format.setBorder(1);
  format.setBorderBrush(QColor(140, 140, 140));
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderCollapse(true);
  format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  // Row 0 is the header line, so run r goes into row r + 1: three runs make four rows, and an
  // empty journal still prints its header.
  QTextTable* printed = cursor.insertTable(rows + 1, static_cast<int>(columns.size()), format);
  for (int c = 0; c < columns.size(); ++c) {
    printed->cellAt(0, c).firstCursorPosition().insertText(
        runs->headerData(columns[c], Qt::Horizontal).toString(), bold);
  }
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < columns.size(); ++c) {
      printed->cellAt(row + 1, c)
          .firstCursorPosition()
          .insertText(runs->index(row, columns[c]).data().toString());
    }
  }
  return document;
}

bool PrintJournalDocument(QTextDocument& document, QPagedPaintDevice& pages) {
  document.print(&pages);
  // A QPrinter can report an error state after printing. For another device, such as a PDF writer,
  // the cast gives null and the result is true.
  const auto* printer = dynamic_cast<const QPrinter*>(&pages);
  return !printer || printer->printerState() != QPrinter::Error;
}
