#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "study_run.h"

// Which error of the runs: of the displacement or of the speed.
enum class ErrorOf { S, V };

// The largest error of the run and the largest exact value it is measured against.
double MaxError(const StudyRun& run, ErrorOf quantity);
double MaxExact(const StudyRun& run, ErrorOf quantity);

// What the table says in a cell of the observed order between a run and the one at twice its
// step.
enum class OrderKind {
  None,             // no pair: the first step, or a run of the pair without both errors
  Order,            // p = log2(e(2h) / e(h)), a measured order
  Rounding,         // an error of the pair is at the rounding level: no order can be told
  Diverges,         // this run diverges: its error exceeds the solution itself
  PartnerDiverges,  // the run at twice the step diverges; this one does not
  NotDecreasing,    // halving the step did not lower the error
};

struct OrderCell {
  OrderKind kind = OrderKind::None;
  double p = 0;  // for Order
};

// The observed order between the run at the coarser step and the run at the finer one. Whether a
// run diverges or its error is at the rounding level is judged once for the run, by its S error
// as the journal judges it, and holds for the orders of S and of V alike: a run never shows an
// order of V beside "≈ округление" for S.
OrderCell OrderBetween(const StudyRun& coarse, const StudyRun& fine, ErrorOf quantity);

// The cell's text: the order with three significant digits, "≈ округление", "расходится" (for
// the run that diverges), "не убывает", or empty; and a tooltip that says why.
QString OrderText(const OrderCell& cell);
QString OrderTooltip(const OrderCell& cell);

// The runs of one method, in the order of their steps (largest first).
std::vector<const StudyRun*> RunsOf(const std::vector<StudyRun>& runs, StudyMethod method);

// The order of each of the method's runs against the one before it, where that one is at twice
// its step: None for the first.
std::vector<OrderCell> OrdersOf(const std::vector<const StudyRun*>& runs, ErrorOf quantity);
