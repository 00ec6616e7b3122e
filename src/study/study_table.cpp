/*
 * Turns a study's runs into rows of cells and renders chosen rows as tab-separated text.
 * StudyTableOf groups the runs by method, has the orders measured over each group, and passes
 * every run through small helpers that each settle a cell's shown text, tooltip, alert flag and
 * file value together. StudyTableText then reads only the header names and shown texts, so file
 * values never reach it. Nothing is kept between calls.
 */
#include "study_table.h"

#include <QCoreApplication>
#include <QStringList>

#include "analysis/divergence.h"
#include "common/number_forms.h"
#include "convergence_table.h"

namespace {

// The heads must keep the order of StudyColumn and of the cells StudyTableOf pushes; nothing here
// checks that the three agree.
std::vector<StudyColumnHead> Columns() {
  const QString order = QCoreApplication::translate(
      "Comparison",
      "Наблюдаемый порядок метода: p = log2(e(2h) / e(h)), где e — наибольшая ошибка за расчет "
      "с шагом h и с шагом вдвое больше (строкой выше). Эйлер дает около 1, Рунге-Кутта около "
      "4.");
  return {
      {QCoreApplication::translate("Comparison", "метод"),
       QCoreApplication::translate("Study", "метод"),
       QCoreApplication::translate("Comparison", "Каким методом решено уравнение.")},
      {QCoreApplication::translate("Comparison", "шаг h, с"),
       QCoreApplication::translate("Study", "шаг h (с)"),
       QCoreApplication::translate(
           "Comparison",
           "Шаг по времени. В приращениях шаг берется из сетки: 1 / (целое число "
           "шагов в секунду).")},
      {QCoreApplication::translate("Comparison", "шагов"),
       QCoreApplication::translate("Study", "шагов"),
       QCoreApplication::translate("Comparison", "Сколько шагов сделал расчет.")},
      {QCoreApplication::translate("Comparison", "max |S − S точн|, м"),
       QCoreApplication::translate("Study", "max |S − S точн| (м)"),
       QCoreApplication::translate("Comparison",
                                   "Наибольшее за расчет отличие пути S от точного решения.")},
      {QCoreApplication::translate("Comparison", "max |V − V точн|, м/с"),
       QCoreApplication::translate("Study", "max |V − V точн| (м/с)"),
       QCoreApplication::translate("Comparison",
                                   "Наибольшее за расчет отличие скорости V от точного решения.")},
      {QCoreApplication::translate("Comparison", "p по S"),
       QCoreApplication::translate("Study", "p по S"),
       order + QCoreApplication::translate("Comparison", " По ошибке пути S.")},
      {QCoreApplication::translate("Comparison", "p по V"),
       QCoreApplication::translate("Study", "p по V"),
       order + QCoreApplication::translate("Comparison", " По ошибке скорости V.")},
      {QCoreApplication::translate("Comparison", "итог"),
       QCoreApplication::translate("Study", "итог"),
       QCoreApplication::translate("Comparison", "Чем закончился расчет.")},
  };
}

// The file value starts as the shown text; callers that need the two to differ overwrite one of
// them afterwards.
StudyCell TextCell(const QString& text, const QString& tooltip = QString(), bool alert = false) {
  return {text, tooltip, alert, text};
}

StudyCell NumberCell(double value) { return {ShortNumber(value), QString(), false, value}; }

QString DivergesTooltip() {
  return QCoreApplication::translate(
      "Comparison",
      "Ошибка больше самого решения: при таком шаге на этом отрезке времени метод неустойчив.");
}

// The largest error, or what stands in its place for a run that has none (a dash, and nothing
// in a file). A run diverges by its S error, as its ending says; both of its errors stand out
// then.
StudyCell ErrorCell(const StudyRun& run, ErrorOf quantity) {
  // Returning here keeps MaxError from being asked about a run without errors; the empty QString
  // makes the file value a text rather than a number such as 0.
  if (!run.HasErrors()) return {QStringLiteral("—"), EndingText(run), true, QString()};
  const double error = MaxError(run, quantity);
  const bool diverges = Diverges(run.errors);
  const QString exact =
      QCoreApplication::translate("Comparison", "наибольшее |точное| за расчет: %1")
          .arg(ShortNumber(MaxExact(run, quantity)));
  return {ShortNumber(error), diverges ? DivergesTooltip() + QLatin1Char(' ') + exact : exact,
          diverges, error};
}

// A measured order with three digits, and in a file in full; what stands in its place in words.
StudyCell OrderCellOf(const OrderCell& order) {
  StudyCell cell =
      TextCell(OrderText(order), OrderTooltip(order), order.kind == OrderKind::Diverges);
  // Only the kind Order carries a measured p; for the others the file keeps the words TextCell
  // stored.
  if (order.kind == OrderKind::Order) cell.file = order.p;
  return cell;
}

// The window says of a run that diverged that it did; the file keeps how it ended, and says of
// its divergence in the order's column.
StudyCell EndingCell(const StudyRun& run) {
  // TextCell puts EndingText in both the shown text and the file value; the branches below replace
  // only the shown text, so the file's wording survives.
  StudyCell cell = TextCell(EndingText(run));
  // Tested first, so a run that did not complete and also diverges shows its note, not the word
  // for divergence.
  if (run.ending != StudyEnding::Completed) {
    cell.tooltip = run.note;
    cell.alert = true;
  } else if (run.HasErrors() && Diverges(run.errors)) {
    cell.text = QCoreApplication::translate("Comparison", "расходится");
    cell.tooltip = DivergesTooltip();
    cell.alert = true;
  } else {
    cell.text = QCoreApplication::translate("Comparison", "выполнен");
  }
  return cell;
}

}  // namespace

QString EndingText(const StudyRun& run) {
  return run.ending == StudyEnding::Completed ? QCoreApplication::translate("Study", "выполнен")
                                              : run.note;
}

StudyTable StudyTableOf(const std::vector<StudyRun>& runs) {
  StudyTable table;
  table.columns = Columns();
  // Walking the methods, not the runs, groups the rows whatever order the runs ended in.
  for (StudyMethod method : kStudyMethods) {
    const std::vector<const StudyRun*> of = RunsOf(runs, method);
    // Orders are worked out over the whole group because each compares a run with the one of twice
    // its step; entry i belongs to of[i].
    const std::vector<OrderCell> ordersS = OrdersOf(of, ErrorOf::S);
    const std::vector<OrderCell> ordersV = OrdersOf(of, ErrorOf::V);
    for (std::size_t i = 0; i < of.size(); ++i) {
      const StudyRun& run = *of[i];
      table.rows.push_back({TextCell(StudyMethodName(method)), NumberCell(run.step),
                            TextCell(QString::number(run.steps)), ErrorCell(run, ErrorOf::S),
                            ErrorCell(run, ErrorOf::V), OrderCellOf(ordersS[i]),
                            OrderCellOf(ordersV[i]), EndingCell(run)});
    }
  }
  return table;
}

// Rows come out in the order given, and an index given twice is written twice.
QString StudyTableText(const StudyTable& table, const QList<int>& rows) {
  QStringList lines;
  QStringList header;
  for (const StudyColumnHead& column : table.columns) header << column.name;
  lines << header.join(QLatin1Char('\t'));
  const auto addRow = [&](const std::vector<StudyCell>& row) {
    QStringList cells;
    for (const StudyCell& cell : row) cells << cell.text;
    lines << cells.join(QLatin1Char('\t'));
  };
  if (rows.isEmpty()) {
    for (const std::vector<StudyCell>& row : table.rows) addRow(row);
  }
  for (int r : rows) {
    // An index outside the table is skipped; the test for negatives comes before the cast, which
    // would turn -1 into a huge index.
    if (r >= 0 && r < static_cast<int>(table.rows.size())) {
      addRow(table.rows[static_cast<std::size_t>(r)]);
    }
  }
  // join puts breaks only between lines, so the last one is added here.
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
