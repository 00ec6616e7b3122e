#include "journal_table_model.h"

#include <QStringList>

#include "short_number.h"

namespace {

QString Number(double value) { return ShortNumber(value); }
QString Number(const std::optional<double>& value) { return value ? Number(*value) : QString(); }

QString FinalValuesText(const RunRecord& r) {
  QStringList parts;
  for (const auto& [name, value] : r.finalValues)
    parts << name + QStringLiteral(" = ") + Number(value);
  return parts.join(QStringLiteral("; "));
}

QString ExactSolutionText(const RunRecord& r) {
  switch (r.reference) {
    case ReferenceState::None:
      return QString();
    case ReferenceState::Compared:
      return r.steps > 0 ? QStringLiteral("сравнено") : QString();
    case ReferenceState::Unavailable:
      return r.referenceNote;
  }
  return QString();
}

// The value of a cell to sort by: a number where the cell holds one.
QVariant SortValue(const RunRecord& r, int column) {
  const auto optional = [](const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
  };
  switch (column) {
    case JournalTableModel::Number:
      return r.number;
    case JournalTableModel::TimeOfDay:
      return r.started;
    case JournalTableModel::Step:
      return optional(r.step);
    case JournalTableModel::Steps:
      return static_cast<qlonglong>(r.steps);
    case JournalTableModel::WallTime:
      return r.wallSeconds;
    case JournalTableModel::ErrorS:
      return r.HasErrors() ? QVariant(r.errors.maxErrorS) : QVariant();
    case JournalTableModel::ErrorV:
      return r.HasErrors() ? QVariant(r.errors.maxErrorV) : QVariant();
    case JournalTableModel::RelativeErrorS:
      return r.HasErrors() ? optional(r.errors.RelativeS()) : QVariant();
    case JournalTableModel::RelativeErrorV:
      return r.HasErrors() ? optional(r.errors.RelativeV()) : QVariant();
    case JournalTableModel::Order:
      return optional(r.order);
    case JournalTableModel::Stride:
      return static_cast<qlonglong>(r.samples.Stride());
    default:
      return {};
  }
}

QString DisplayText(const RunRecord& r, int column) {
  switch (column) {
    case JournalTableModel::Number:
      return QString::number(r.number);
    case JournalTableModel::TimeOfDay:
      return r.started.time().toString(QStringLiteral("HH:mm:ss"));
    case JournalTableModel::Button:
      return ButtonCaption(r.button);
    case JournalTableModel::Selections:
      return r.selections;
    case JournalTableModel::Step:
      return Number(r.step);
    case JournalTableModel::Steps:
      return QString::number(r.steps);
    case JournalTableModel::Ending:
      return QString(r.ending).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
    case JournalTableModel::FinalValues:
      return FinalValuesText(r);
    case JournalTableModel::WallTime:
      return Number(r.wallSeconds);
    case JournalTableModel::ExactSolution:
      return ExactSolutionText(r);
    case JournalTableModel::Stride:
      return r.sampleColumns.isEmpty() ? QString() : QString::number(r.samples.Stride());
    case JournalTableModel::Messages:
      return MessagesText(r);
    default: {
      const QVariant v = SortValue(r, column);
      return v.isValid() ? Number(v.toDouble()) : QString();
    }
  }
}

}  // namespace

void JournalTableModel::Add(RunRecord record) {
  const int row = static_cast<int>(journal_.Rows().size());
  beginInsertRows(QModelIndex(), row, row);
  journal_.Add(std::move(record));
  endInsertRows();
}

void JournalTableModel::Clear() {
  beginResetModel();
  journal_.Clear();
  endResetModel();
}

int JournalTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(journal_.Rows().size());
}

int JournalTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const RunRecord& r = journal_.Rows()[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return DisplayText(r, index.column());
  if (role == kSortRole) {
    const QVariant v = SortValue(r, index.column());
    return v.isValid() ? v : QVariant(DisplayText(r, index.column()));
  }
  if (role == Qt::TextAlignmentRole) {
    const bool number = SortValue(r, index.column()).isValid() || index.column() == Number;
    return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  }
  return {};
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kHeaders[ColumnCount] = {
      "№",
      "время",
      "расчет",
      "выбор",
      "шаг",
      "шагов",
      "окончание",
      "итог",
      "время счета, с",
      "max |S − S точн|, м",
      "max |V − V точн|, м/с",
      "отн. ошибка S",
      "отн. ошибка V",
      "точное решение",
      "порядок p",
      "шаг выборки",
      "сообщения",
  };
  if (section < 0 || section >= ColumnCount) return {};
  return QString::fromUtf8(kHeaders[section]);
}
