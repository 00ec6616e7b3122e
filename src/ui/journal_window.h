#pragma once

#include <functional>

#include <QWidget>

class QAbstractItemModel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// "Журнал расчетов": a modeless window with the runs of the session as a table, one row per run,
// newest last; the columns resize and sort. Ctrl+C copies the selected rows as tab-separated text
// with a header line. The window shows a model it does not own and knows nothing of the runs.
class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  explicit JournalWindow(QAbstractItemModel* runs, QWidget* parent = nullptr);

  // "Очистить журнал".
  std::function<void()> clear;
  // "Сохранить данные…" for the run in the model's row given.
  std::function<void(int row)> save;
  // "Показать на графике": the selected rows' curves on one chart; "Сравнение методов…".
  std::function<void(const QList<int>& rows)> showOnChart;
  std::function<void()> openComparison;

  QTableView* Table() const { return table_; }
  // The model's rows that are selected, in the order shown.
  QList<int> SelectedRows() const;
  // The selected rows as a header line and one tab-separated line each.
  QString SelectedRowsText() const;
  void CopySelectedRows() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemModel* runs_;
  QSortFilterProxyModel* sorted_;
  QTableView* table_;
  QPushButton* save_;
};
