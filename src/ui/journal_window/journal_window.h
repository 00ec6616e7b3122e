#pragma once

#include <functional>

#include <QList>
#include <QWidget>

#include "ui/dialogs/print_preview.h"

class QAbstractItemModel;
class QMenu;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class StatusLine;

// "Журнал расчетов": a modeless window with the runs of the session as a table, one row per run,
// newest last; the columns sort and fit their contents: those shown at first whole, the others up
// to a width past which long texts are elided (the whole text is in the cell's tooltip). The
// header's context menu shows or hides any column, and so does the button "Столбцы". Ctrl+C copies
// the selected rows as tab-separated text with a header line; F1 and "?" open the guide at the
// journal; Escape and Ctrl+W close it. Tab leaves the table for the buttons, and each run added is
// announced in the status line. The window shows a model it does not own and knows nothing of the
// runs: what it needs beyond the texts comes through the roles of common/journal_roles.h.
class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  // shownColumns: which columns are shown, one flag a column, kept by the window's owner so that
  // the choice holds for the next window too; empty: the model's default set, filled in here.
  // Without it the window keeps its own.
  explicit JournalWindow(QAbstractItemModel* runs, QList<bool>* shownColumns = nullptr,
                         QWidget* parent = nullptr);

  // "Печать журнала…": Qt's print preview unless a test puts another function here.
  AskToPrint askToPrint;

  QTableView* Table() const { return table_; }
  StatusLine* Status() const { return status_; }
  // The model's rows that are selected, in the order shown.
  QList<int> SelectedRows() const;
  // The selected rows as a header line and one tab-separated line each.
  QString SelectedRowsText() const;
  void CopySelectedRows();
  // The table as shown, its rows and shown columns, with a header and the date, on landscape pages.
  void PrintJournal();
  // The model's row "Сохранить данные…" saves: the last one selected, or with none selected the
  // newest run with samples; -1 when there is none.
  int RowToSave() const;

  // The header's menu of columns, each with a check mark where it is shown; a new one each time.
  QMenu* ColumnMenu();
  // Fills a menu with those entries, as they are now.
  void FillColumnMenu(QMenu* menu);
  void ShowColumn(int column, bool shown);
  // F1 and "?".
  void ShowHelp();

 signals:
  // "Очистить журнал".
  void ClearRequested();
  // "Сохранить данные…" for the run in the model's row given.
  void SaveRunRequested(int row);
  // "Сохранить журнал…": the whole table.
  void SaveJournalRequested();
  // "Показать на графике": the selected rows' curves on one chart.
  void ShowOnChartRequested(const QList<int>& rows);
  // "Сравнение методов…".
  void ComparisonRequested();
  // F1 and "?": the guide's section on the journal.
  void HelpRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Widens the shown columns where the new rows need it; nothing else is measured.
  void FitRows(int first, int last);
  void FitColumn(int column);
  // The widest the column is made to fit its contents: the columns shown at first show their
  // texts whole, the others up to a width past which a long text is elided.
  int WidestFor(int column) const;
  void NoteRowsWithSamples(int first, int last);
  void UpdateButtons();
  void SaveRowToSave();
  void ShowSelectedOnChart();

  QAbstractItemModel* runs_;
  QList<bool> ownColumns_;
  QList<bool>* shown_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QPushButton* save_;
  QPushButton* saveJournal_;
  StatusLine* status_;
  int widest_;  // px: no column shown only on request is made wider to fit its contents
  int newestWithSamples_ = -1;
};
