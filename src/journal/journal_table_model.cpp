/*
 * Turns the journal's run records into the cells, tooltips, sort keys and headers of a Qt table. A
 * view asks data() for a row, a column and a role; data() finds the record and hands it to a free
 * function for that role, which switches on the column. The smaller text builders are shared, so a
 * cell and its tooltip give one reason in the same words. Texts are worked out at each request and
 * nothing is cached. Changes to the journal go through Add() and Clear(), whose begin and end
 * calls keep attached views in step.
 */
#include "journal_table_model.h"

#include <QCoreApplication>
#include <QStringList>

#include "common/number_forms.h"

namespace {

QString Number(double value) { return ShortNumber(value); }
// A missing value gives empty text, so it can't be mistaken for a zero result.
QString Number(const std::optional<double>& value) { return value ? Number(*value) : QString(); }

// Puts the ending on one line: "a\r\nb" becomes "a b". simplified() also trims the ends and folds
// repeated blanks. replace() changes its string in place, so it works on a copy and the record
// stays as it was.
QString EndingText(const RunRecord& r) {
  return QString(r.ending).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
}

QString FinalValuesText(const RunRecord& r) {
  QStringList parts;
  for (const auto& [name, value] : r.finalValues)
    parts << name + QStringLiteral(" = ") + Number(value);
  return parts.join(QStringLiteral("; "));
}

// "сравнено до T = 180 с — …": the rocket's steps compared up to its burn-out.
QString ComparedSpanText(const ComparedSpan& span) {
  return QCoreApplication::translate(
             "Journal",
             "сравнено до T = %1 с — до выгорания топлива (0,9·m1), как в «Сравнении методов»")
      .arg(Number(span.until));
}

QString ExactSolutionText(const RunRecord& r) {
  switch (r.reference) {
    case ReferenceState::None:
      return QString();
    case ReferenceState::Compared:
      // A run without steps had nothing to set against the closed form, so the cell stays empty
      // even in this state; WhyNotCompared() has the words for it.
      if (r.steps == 0) return QString();
      return r.comparedOnly ? ComparedSpanText(*r.comparedOnly)
                            : QCoreApplication::translate("Journal", "сравнено");
    case ReferenceState::Unavailable:
      return r.referenceNote;
  }
  return QString();
}

// Why the row has no errors against the closed form.
QString WhyNotCompared(const RunRecord& r) {
  // The order of the tests decides which reason is given when several hold. A one-increment run or
  // an analytic one can't be compared by its nature, so its button is asked first; only then do
  // the number of steps and the state of the reference count.
  if (r.button == RunButton::Calculate) {
    return QCoreApplication::translate(
        "Journal", "«Выполнить расчет» считает одно приращение: его не с чем сравнить");
  }
  if (r.button == RunButton::Analytic) {
    return QCoreApplication::translate(
        "Journal", "«аналитически» — это и есть точное решение: его не с чем сравнить");
  }
  if (r.steps == 0) {
    return QCoreApplication::translate("Journal", "расчет не сделал ни одного шага (%1)")
        .arg(EndingText(r));
  }
  if (r.reference == ReferenceState::Unavailable) return r.referenceNote;
  return QCoreApplication::translate(
      "Journal",
      "у этой задачи нет точного решения: оно есть у «численно методом», у «в приращениях» и у "
      "развертки по T в приращениях топливной ракеты без сопротивления");
}

// The tooltip of an error cell: why it is empty, or how far the steps were compared.
QString ErrorTip(const RunRecord& r) {
  if (!r.HasErrors()) {
    return QCoreApplication::translate("Journal", "Не сравнено с точным решением:\n%1")
        .arg(WhyNotCompared(r));
  }
  return r.comparedOnly ? ComparedSpanText(*r.comparedOnly) : QString();
}

// The tooltip of the step: why a run has none.
QString StepTip(const RunRecord& r) {
  if (r.step) return QString();
  if (r.button == RunButton::Calculate) {
    return QCoreApplication::translate(
        "Journal", "«Выполнить расчет» считает одно приращение: шага у него нет");
  }
  return QCoreApplication::translate("Journal", "Расчет закончился, не прочитав шаг: %1")
      .arg(EndingText(r));
}

QString OrderText(const RunRecord& r) {
  switch (r.orderState) {
    case OrderState::Computed:
      // Relies on Computed being set only together with a value in order; reading an empty
      // optional here is undefined behaviour.
      return OrderNumber(*r.order);
    case OrderState::RoundingLevel:
      return QCoreApplication::translate("Journal", "≈ округление");
    default:
      return QString();
  }
}

// The states have preconditions of their own: NoPartner reads step, while RoundingLevel, Computed
// and Undefined read orderPartner, all without a check. Whoever sets orderState must fill these
// along with it.
QString OrderTip(const RunRecord& r) {
  const auto number = [](int n) { return QString::number(n); };
  switch (r.orderState) {
    case OrderState::NotCompared:
      // NotCompared covers two cases: no errors exist at all, or they exist but the run stopped
      // before its own end, and then the ending is quoted.
      if (!r.HasErrors()) {
        return QCoreApplication::translate("Journal",
                                           "Порядка нет: расчет не сравнен с точным решением,\n%1")
            .arg(WhyNotCompared(r));
      }
      return QCoreApplication::translate(
                 "Journal",
                 "Порядка нет: расчет не дошел до своего конца (%1),\nа порядок есть только у "
                 "расчета, который дошел до конца")
          .arg(EndingText(r));
    case OrderState::Diverges:
      return QCoreApplication::translate(
          "Journal", "Расчет расходится: его ошибка ничего не говорит о порядке метода");
    // The run looked for has twice this step: with a step of 0.05 the text asks for an earlier run
    // with 0.1.
    case OrderState::NoPartner:
      return QCoreApplication::translate("Journal",
                                         "Нет более раннего расчета тем же методом той же "
                                         "задачи\nс вдвое большим шагом (%1), дошедшего до конца")
          .arg(Number(2 * *r.step));
    case OrderState::RoundingLevel:
      return QCoreApplication::translate("Journal",
                                         "Ошибка S расчета № %1 или этого не больше того,\nчто "
                                         "оставляет округление чисел за шаги расчета:\nих "
                                         "отношение ничего не говорит о методе")
          .arg(number(r.orderPartner->number));
    // The tip shows the figures behind p so that it can be checked by hand: e₁ = 0.08 at step 0.1
    // and e₂ = 0.005 at step 0.05 give a ratio of 16 and p = 4. All values go in as strings
    // through one arg() call, which doesn't rescan inserted text for place markers.
    case OrderState::Computed:
      return QCoreApplication::translate("Journal",
                                         "p = log2(e₁ / e₂),\ne₁ — ошибка S расчета № %1 с шагом "
                                         "%2 (%3 м),\ne₂ — этого, с шагом %4 (%5 м)")
          .arg(number(r.orderPartner->number), Number(r.orderPartner->step),
               Number(r.orderPartner->errorS), Number(r.step), Number(r.errors.maxErrorS));
    case OrderState::Undefined:
      return QCoreApplication::translate(
                 "Journal",
                 "Порядок не определен: ошибки расчетов № %1 и этого не дают конечного p")
          .arg(number(r.orderPartner->number));
  }
  return QString();
}

// Builds up to three parts on separate lines: the ending, or for a diverging run the advice in its
// place; then how far the comparison went; then the messages.
QString EndingTip(const RunRecord& r) {
  QString tip = r.diverges ? QCoreApplication::translate("Journal",
                                                         "Ошибка S выросла больше самого решения\n"
                                                         "(max |S − S точн| > max |S точн|):\n"
                                                         "метод неустойчив при этом шаге.\n"
                                                         "Уменьшите шаг или выберите другой метод.")
                           : EndingText(r);
  // The span is named only when errors exist, or it would claim a comparison whose cells are
  // empty.
  if (r.comparedOnly && r.HasErrors())
    tip += QStringLiteral("\n") + ComparedSpanText(*r.comparedOnly);
  if (!r.messages.empty()) {
    tip += QStringLiteral("\n") +
           QCoreApplication::translate("Journal", "Сообщения: %1").arg(MessagesText(r));
  }
  return tip;
}

// The value of a cell to sort by: a number where the cell holds one.
QVariant SortValue(const RunRecord& r, int column) {
  // An invalid QVariant means that the cell has no number. data() relies on this to choose the
  // sort key and the alignment, and DisplayText() to leave an error cell empty.
  const auto optional = [](const std::optional<double>& v) {
    return v ? QVariant(*v) : QVariant();
  };
  switch (column) {
    case JournalTableModel::Number:
      return r.number;
    case JournalTableModel::TimeOfDay:
      // The whole moment is the key, not the shown clock time, so a run at 23:59 stays before one
      // at 00:01 of the next day.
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
      // Kept to the same state as OrderText(): at the rounding level the cell has words, and they
      // become the sort key.
      return r.orderState == OrderState::Computed ? optional(r.order) : QVariant();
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
    case JournalTableModel::Problem:
      return r.problemName;
    case JournalTableModel::Method:
      return r.method;
    case JournalTableModel::Selections:
      return r.selections;
    case JournalTableModel::Step:
      return Number(r.step);
    case JournalTableModel::Steps:
      return QString::number(r.steps);
    case JournalTableModel::Ending:
      return EndingText(r);
    case JournalTableModel::FinalValues:
      return FinalValuesText(r);
    case JournalTableModel::WallTime:
      return Number(r.wallSeconds);
    case JournalTableModel::ExactSolution:
      return ExactSolutionText(r);
    case JournalTableModel::Order:
      return OrderText(r);
    case JournalTableModel::Stride:
      return r.sampleColumns.isEmpty() ? QString() : QString::number(r.samples.Stride());
    case JournalTableModel::Messages:
      return MessagesText(r);
    // Only the four error columns come here. Their sort values are numbers or invalid, so one
    // conversion serves them all; a new column without a case of its own would also be treated as
    // a number.
    default: {
      const QVariant v = SortValue(r, column);
      return v.isValid() ? Number(v.toDouble()) : QString();
    }
  }
}

// The whole text of a cell where it may be too long for the column, or what the cell means.
QString ToolTip(const RunRecord& r, int column) {
  switch (column) {
    case JournalTableModel::Button:
      return r.selections;
    case JournalTableModel::Problem:
      return r.problem.isEmpty() ? r.selections : r.problem;
    case JournalTableModel::Step:
      return StepTip(r);
    case JournalTableModel::ErrorS:
    case JournalTableModel::ErrorV:
    case JournalTableModel::RelativeErrorS:
    case JournalTableModel::RelativeErrorV:
      return ErrorTip(r);
    case JournalTableModel::Selections:
    case JournalTableModel::FinalValues:
    case JournalTableModel::ExactSolution:
    case JournalTableModel::Messages:
      return DisplayText(r, column);
    case JournalTableModel::Ending:
      return EndingTip(r);
    case JournalTableModel::Order:
      return OrderTip(r);
    default:
      return QString();
  }
}

// Makes one sentence that can be read without the table, in the form "Расчет № 3, button, method:
// ending"; an empty method is dropped.
QString EndingSentence(const RunRecord& r) {
  QStringList run = {QCoreApplication::translate("Journal", "Расчет № %1").arg(r.number),
                     ButtonCaption(r.button)};
  // "аналитически" is its own method: it is said once.
  if (!r.method.isEmpty() && r.method != run.last()) run << r.method;
  return run.join(QStringLiteral(", ")) + QStringLiteral(": ") + EndingText(r);
}

// Both texts are kept in the source language and translated in headerData(). The table exists
// before the application and its translators do, so translating here would be too early.
struct ColumnHeader {
  const char* title;
  const char* tip;  // what the column is, in a student's words
  bool shownByDefault;
};

// Indexed by JournalTableModel::Column, so the rows must follow the enum exactly. The compiler
// rejects a surplus row but not a swapped or missing one: a swap puts titles over the wrong data,
// and a missing last row leaves null texts and a hidden column. A new column needs its row at the
// same place here and its case in DisplayText().
const ColumnHeader kHeaders[JournalTableModel::ColumnCount] = {
    {QT_TRANSLATE_NOOP("Journal", "№"),
     QT_TRANSLATE_NOOP("Journal", "Номер расчета по порядку с начала работы программы"), true},
    {QT_TRANSLATE_NOOP("Journal", "время"),
     QT_TRANSLATE_NOOP("Journal", "Когда расчет начат: часы, минуты, секунды"), false},
    {QT_TRANSLATE_NOOP("Journal", "расчет"),
     QT_TRANSLATE_NOOP("Journal", "Какой кнопкой запущен расчет"), true},
    {QT_TRANSLATE_NOOP("Journal", "задача"),
     QT_TRANSLATE_NOOP("Journal",
                       "Какая задача решена: ракета, безтопливная ракета, масса на пружине или "
                       "масса под силой cos(w·T) без пружины; ее значения — в подсказке ячейки"),
     true},
    {QT_TRANSLATE_NOOP("Journal", "метод"),
     QT_TRANSLATE_NOOP("Journal",
                       "Как решена задача: аналитически (по точной формуле), методом Эйлера или "
                       "Рунге-Кутта, в приращениях (для ракеты — каким подходом)"),
     true},
    {QT_TRANSLATE_NOOP("Journal", "выбор"),
     QT_TRANSLATE_NOOP(
         "Journal",
         "Все варианты, выбранные в окне для этого расчета: уравнение, метод, пружина, "
         "подход, сопротивление…"),
     false},
    {QT_TRANSLATE_NOOP("Journal", "шаг"),
     QT_TRANSLATE_NOOP("Journal",
                       "Шаг расчета: на сколько секунд (или м/с) продвигается каждый шаг"),
     true},
    {QT_TRANSLATE_NOOP("Journal", "шагов"),
     QT_TRANSLATE_NOOP("Journal", "Сколько шагов сделал расчет"), false},
    {QT_TRANSLATE_NOOP("Journal", "окончание"),
     QT_TRANSLATE_NOOP("Journal",
                       "Чем закончился расчет: выполнен до конца, остановлен, топливо выгорело, "
                       "ошибка решения или расходится"),
     true},
    {QT_TRANSLATE_NOOP("Journal", "итог"),
     QT_TRANSLATE_NOOP("Journal", "Значения в конце расчета, как в окошках программы"), false},
    {QT_TRANSLATE_NOOP("Journal", "время счета, с"),
     QT_TRANSLATE_NOOP("Journal", "Сколько секунд длился расчет"), false},
    {QT_TRANSLATE_NOOP("Journal", "max |S − S точн|, м"),
     QT_TRANSLATE_NOOP("Journal",
                       "Самое большое за весь расчет расхождение пути S с точным решением той же "
                       "задачи, в метрах"),
     true},
    {QT_TRANSLATE_NOOP("Journal", "max |V − V точн|, м/с"),
     QT_TRANSLATE_NOOP("Journal",
                       "Самое большое за весь расчет расхождение скорости V с точным решением той "
                       "же задачи, в м/с"),
     true},
    {QT_TRANSLATE_NOOP("Journal", "отн. ошибка S"),
     QT_TRANSLATE_NOOP("Journal",
                       "Расхождение пути S, деленное на самое большое |S| точного решения"),
     false},
    {QT_TRANSLATE_NOOP("Journal", "отн. ошибка V"),
     QT_TRANSLATE_NOOP("Journal",
                       "Расхождение скорости V, деленное на самую большую |V| точного решения"),
     false},
    {QT_TRANSLATE_NOOP("Journal", "точное решение"),
     QT_TRANSLATE_NOOP("Journal", "С точным решением сравнен расчет или нет, и почему нет"), false},
    {QT_TRANSLATE_NOOP("Journal", "порядок p"),
     QT_TRANSLATE_NOOP(
         "Journal",
         "Наблюдаемый порядок метода.\n"
         "Берутся два расчета тем же методом одной задачи: более ранний с шагом 2h и этот с шагом "
         "h;\n"
         "p = log2(e₁ / e₂) — логарифм по основанию 2 отношения их ошибок S.\n"
         "Ошибка метода порядка p при вдвое меньшем шаге уменьшается в 2^p раз:\n"
         "ждите p ≈ 1 у Эйлера и p ≈ 4 у Рунге-Кутта.\n"
         "«≈ округление»: ошибки так малы, что это уже округление чисел, а не метод."),
     true},
    {QT_TRANSLATE_NOOP("Journal", "шаг выборки"),
     QT_TRANSLATE_NOOP("Journal",
                       "Какие шаги сохранены в данных расчета: 1 — каждый, 2 — каждый второй, …"),
     false},
    {QT_TRANSLATE_NOOP("Journal", "сообщения"),
     QT_TRANSLATE_NOOP("Journal",
                       "Сообщения, показанные во время расчета, и сколько раз они повторились"),
     false},
};

}  // namespace

bool JournalTableModel::ShownByDefault(int column) {
  // The bounds are tested first, so a column outside the table counts as hidden and never reaches
  // the array.
  return column >= 0 && column < ColumnCount && kHeaders[column].shownByDefault;
}

void JournalTableModel::Add(RunRecord record) {
  // The new row's index is the count before the append: with 3 runs kept, the new one is row 3.
  // Views are told of it before the journal changes, as Qt requires, and endInsertRows() then lets
  // them read it.
  const int row = static_cast<int>(journal_.Rows().size());
  beginInsertRows(QModelIndex(), row, row);
  journal_.Add(std::move(record));
  endInsertRows();
}

void JournalTableModel::Clear() {
  // A reset makes views drop their selection and cached indexes, and it also works for an empty
  // journal, where a removal of rows would have no valid range.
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
  // An index kept from before Clear() may point past the last run, so the row is checked against
  // the present count.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const RunRecord& r = journal_.Rows()[static_cast<std::size_t>(index.row())];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return DisplayText(r, column);
    case kSortRole: {
      const QVariant v = SortValue(r, column);
      // Columns without numbers sort by the words shown; a number column's empty cell sorts as
      // empty text.
      return v.isValid() ? v : QVariant(DisplayText(r, column));
    }
    case Qt::TextAlignmentRole: {
      // Whatever has a sort value lines up on the right, the start time included; other cells get
      // the view's own alignment.
      const bool number = SortValue(r, column).isValid() || column == Number;
      return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    case Qt::ToolTipRole: {
      const QString tip = ToolTip(r, column);
      return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case journal_roles::kAlert:
      return column == Ending && r.diverges;
    case journal_roles::kHasSamples:
      return !r.sampleColumns.isEmpty() && !r.samples.Samples().empty();
    case journal_roles::kEndingSentence:
      return EndingSentence(r);
    default:
      return {};
  }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
  const ColumnHeader& header = kHeaders[section];
  switch (role) {
    case Qt::DisplayRole:
      // The context must equal the one in QT_TRANSLATE_NOOP above, or the lookup finds nothing and
      // the source text is shown.
      return QCoreApplication::translate("Journal", header.title);
    case Qt::ToolTipRole:
      return QCoreApplication::translate("Journal", header.tip);
    case journal_roles::kShownByDefault:
      return header.shownByDefault;
    default:
      return {};
  }
}
