#pragma once

#include <QAbstractTableModel>

#include "journal.h"

// The journal as a table, one row per run, oldest first. Numbers are shown in the user's locale
// with 6 significant digits; the sort role gives them as numbers.
class JournalTableModel : public QAbstractTableModel {
 public:
  enum Column {
    Number,
    TimeOfDay,
    Button,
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
  static constexpr int kSortRole = Qt::UserRole;

  explicit JournalTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void Add(RunRecord record);
  void Clear();
  const Journal& Runs() const { return journal_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  Journal journal_;
};
