#pragma once

#include <QAbstractTableModel>

#include "common/journal_roles.h"
#include "journal.h"

// The journal as a table (a view over it, which it does not own), one row per run, oldest first.
// Numbers are shown in the user's locale with 6 significant digits (the order p with 3); the sort
// role gives them as numbers. Every header has a tooltip that says what its column is; long texts
// have theirs in the cell's tooltip, and a cell left empty says why in its tooltip.
class JournalTableModel : public QAbstractTableModel {
 public:
  enum Column {
    Number,
    TimeOfDay,
    Button,
    Problem,
    Method,
    Selections,
    Step,
    Steps,
    Ending,
    FinalValues,
    WallTime,
    ErrorS,
    ErrorV,
    RelativeErrorS,
    RelativeErrorV,
    ExactSolution,
    Order,
    Stride,
    Messages,
    ColumnCount
  };
  static constexpr int kSortRole = journal_roles::kSort;

  // A view over the journal, which outlives it; runs are added and cleared through the model so
  // that the views of it follow.
  explicit JournalTableModel(Journal& journal, QObject* parent = nullptr)
      : QAbstractTableModel(parent), journal_(journal) {}

  // Whether a new window shows the column: №, расчет, задача, метод, шаг, окончание, both errors,
  // p.
  static bool ShownByDefault(int column);

  void Add(RunRecord record);
  void Clear();
  const Journal& Source() const { return journal_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  Journal& journal_;
};
