/*
 * Turns finished study runs into the cells of a convergence table: for each run, how fast the
 * error fell against the run at twice its step. RunsOf picks one method's runs and sorts them by
 * halving; OrdersOf takes that list and has OrderBetween judge each neighbouring pair. The
 * resulting OrderCell is then put into words by OrderText and OrderTooltip. OrdersOf relies on the
 * sorting, since it looks for a partner only in the entry just before. Nothing is kept between
 * calls.
 */
#include "convergence_table.h"

#include <algorithm>

#include <QCoreApplication>

#include "analysis/divergence.h"
#include "analysis/observed_order.h"
#include "analysis/rounding_level.h"
#include "common/number_forms.h"

double MaxError(const StudyRun& run, ErrorOf quantity) {
  return quantity == ErrorOf::S ? run.errors.maxErrorS : run.errors.maxErrorV;
}

double MaxExact(const StudyRun& run, ErrorOf quantity) {
  return quantity == ErrorOf::S ? run.errors.maxExactS : run.errors.maxExactV;
}

OrderCell OrderBetween(const StudyRun& coarse, const StudyRun& fine, ErrorOf quantity) {
  if (!coarse.HasErrors() || !fine.HasErrors()) return {};
  // The finer run is tested first, so when both runs diverge the cell says Diverges;
  // PartnerDiverges is left for a finer run that does not diverge itself.
  if (Diverges(fine.errors)) return {OrderKind::Diverges};
  if (Diverges(coarse.errors)) return {OrderKind::PartnerDiverges};
  const auto atRounding = [](const StudyRun& run) {
    return DisplacementAtRoundingLevel(run.errors, run.steps);
  };
  if (atRounding(coarse) || atRounding(fine)) return {OrderKind::Rounding};
  const std::optional<double> p =
      ObservedOrder(MaxError(coarse, quantity), coarse.step, MaxError(fine, quantity), fine.step);
  if (!p) return {};
  // Equal errors give p = log2(1) = 0 and count as not decreasing; errors of 0.08 and 0.02 at
  // steps 0.2 and 0.1 give p = log2(4) = 2.
  if (*p <= 0) return {OrderKind::NotDecreasing};
  return {OrderKind::Order, *p};
}

QString OrderText(const OrderCell& cell) {
  switch (cell.kind) {
    case OrderKind::None:
    // The cell stays blank here as for None; only the tooltip tells the two apart.
    case OrderKind::PartnerDiverges:
      return QString();
    case OrderKind::Order:
      return OrderNumber(cell.p);
    case OrderKind::Rounding:
      return QCoreApplication::translate("Study", "≈ округление");
    case OrderKind::Diverges:
      return QCoreApplication::translate("Study", "расходится");
    case OrderKind::NotDecreasing:
      return QCoreApplication::translate("Study", "не убывает");
  }
  return QString();
}

QString OrderTooltip(const OrderCell& cell) {
  switch (cell.kind) {
    case OrderKind::None:
      return QCoreApplication::translate(
          "Study",
          "Порядок считается по двум расчетам: этому и расчету с вдвое большим шагом; здесь "
          "одного из них нет или он не дошел до конца.");
    case OrderKind::Order:
      return QCoreApplication::translate(
          "Study",
          "Наблюдаемый порядок p = log2(e(2h) / e(h)): во сколько раз (в степени двойки) "
          "уменьшилась ошибка, когда шаг уменьшили вдвое. Эйлер дает около 1, Рунге-Кутта "
          "около 4.");
    case OrderKind::Rounding:
      return QCoreApplication::translate(
          "Study",
          "Ошибка одного из расчетов так мала, что ее не отличить от ошибок округления чисел "
          "в компьютере: порядок метода по ней не определить.");
    case OrderKind::Diverges:
      return QCoreApplication::translate(
          "Study",
          "Ошибка этого расчета больше самого решения: при таком шаге на этом отрезке времени "
          "метод неустойчив, и порядок по ней не определить. Уменьшите шаг или время Tk.");
    case OrderKind::PartnerDiverges:
      return QCoreApplication::translate(
          "Study",
          "Расчет с вдвое большим шагом (строкой выше) расходится: его ошибка ничего не говорит "
          "о порядке метода, и порядок этого расчета не с чем сравнить.");
    case OrderKind::NotDecreasing:
      return QCoreApplication::translate(
          "Study",
          "Ошибка не уменьшилась, когда шаг уменьшили вдвое: порядок не определить (обычно "
          "это накопление ошибок округления за очень много шагов).");
  }
  return QString();
}

// The pointers refer into the caller's vector, so they hold only while it lives and is not
// reallocated.
std::vector<const StudyRun*> RunsOf(const std::vector<StudyRun>& runs, StudyMethod method) {
  std::vector<const StudyRun*> ofMethod;
  for (const StudyRun& run : runs) {
    if (run.method == method) ofMethod.push_back(&run);
  }
  std::sort(ofMethod.begin(), ofMethod.end(),
            [](const StudyRun* a, const StudyRun* b) { return a->halving < b->halving; });
  return ofMethod;
}

std::vector<OrderCell> OrdersOf(const std::vector<const StudyRun*>& runs, ErrorOf quantity) {
  // Every cell starts as None, and the first keeps it because it has no predecessor; an empty list
  // gives an empty result.
  std::vector<OrderCell> orders(runs.size());
  for (std::size_t i = 1; i < runs.size(); ++i) {
    // Of a study under way, the run at twice the step may not have ended yet.
    if (runs[i]->halving != runs[i - 1]->halving + 1) continue;
    // With halvings 0, 1 and 3, only the second cell is computed: 3 is not 1 + 1, so the third
    // stays None.
    orders[i] = OrderBetween(*runs[i - 1], *runs[i], quantity);
  }
  return orders;
}
