// The observed order and what stands in its place; the table as CSV.
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "csv_lines.h"
#include "hand_worked_study.h"
#include "scoped_locale.h"
#include "study/convergence_table.h"
#include "study/study_csv.h"
#include "study_problems.h"

namespace {

// A completed run with the errors given, both of S and of V.
StudyRun Measured(double step, double error, double exact, std::int64_t steps) {
  // The ending keeps its default, so a row counts as completed unless the test changes it.
  StudyRun run;
  run.step = step;
  run.steps = steps;
  // S and V get the same error and the same exact size, so one expected kind and order serves both
  // quantities.
  run.errors = {error, error, exact, exact};
  return run;
}

TEST(StudyTable, AnOrderIsShownOnlyWhereItMeansSomething) {
  const double exact = 2.5;
  const std::int64_t steps = 1000;
  // Rounding alone leaves at most max(1e-13, steps·ε) of the solution's size.
  const double rounding = steps * 2.220446049250313e-16 * exact;
  struct Case {
    const char* what;
    StudyRun coarse, fine;
    OrderKind kind;
    double p;
    const char* why;  // what the cell's tooltip says of it
  };
  StudyRun failed = Measured(0.05, 1e-3, exact, 2 * steps);
  failed.ending = StudyEnding::Failed;
  const char* const order = "Наблюдаемый порядок p = log2(e(2h) / e(h))";
  const char* const atRounding = "не отличить от ошибок округления";
  const char* const beyond = "Ошибка этого расчета больше самого решения";
  const char* const partnerBeyond = "Расчет с вдвое большим шагом (строкой выше) расходится";
  const Case cases[] = {
      {"first order", Measured(0.1, 2e-2, exact, steps), Measured(0.05, 1e-2, exact, 2 * steps),
       OrderKind::Order, 1, order},
      {"fourth order", Measured(0.1, 1.6e-5, exact, steps), Measured(0.05, 1e-6, exact, 2 * steps),
       OrderKind::Order, 4, order},
      {"finer error at the rounding level", Measured(0.1, 1e-9, exact, steps),
       Measured(0.05, rounding, exact, steps), OrderKind::Rounding, 0, atRounding},
      {"coarser error at the rounding level, the finer above it",
       Measured(0.1, rounding / 2, exact, steps), Measured(0.05, 1e-6, exact, steps),
       OrderKind::Rounding, 0, atRounding},
      {"just above the rounding level", Measured(0.1, 4 * rounding, exact, steps),
       Measured(0.05, 2 * rounding, exact, steps), OrderKind::Order, 1, order},
      {"the finer run's error beyond the solution", Measured(0.1, 0.5 * exact, exact, steps),
       Measured(0.05, 2 * exact, exact, steps), OrderKind::Diverges, 0, beyond},
      // Only the run that diverged says so; beside it the order is left empty, and says why.
      {"the coarser run's error beyond the solution", Measured(0.1, 10 * exact, exact, steps),
       Measured(0.05, 0.5 * exact, exact, steps), OrderKind::PartnerDiverges, 0, partnerBeyond},
      {"error just beyond the solution, below twice its size",
       Measured(0.1, 1.5 * exact, exact, steps), Measured(0.05, 0.5 * exact, exact, 2 * steps),
       OrderKind::PartnerDiverges, 0, partnerBeyond},
      {"error grows when the step is halved", Measured(0.1, 1e-6, exact, steps),
       Measured(0.05, 2e-6, exact, 2 * steps), OrderKind::NotDecreasing, 0,
       "Ошибка не уменьшилась, когда шаг уменьшили вдвое"},
      {"error unchanged when the step is halved", Measured(0.1, 1e-6, exact, steps),
       Measured(0.05, 1e-6, exact, 2 * steps), OrderKind::NotDecreasing, 0,
       "Ошибка не уменьшилась, когда шаг уменьшили вдвое"},
      {"a run that failed", Measured(0.1, 1e-2, exact, steps), failed, OrderKind::None, 0,
       "здесь одного из них нет или он не дошел до конца"},
  };
  for (const Case& c : cases) {
    for (ErrorOf quantity : {ErrorOf::S, ErrorOf::V}) {
      const OrderCell cell = OrderBetween(c.coarse, c.fine, quantity);
      EXPECT_EQ(cell.kind, c.kind) << c.what;
      if (c.kind == OrderKind::Order) {
        EXPECT_NEAR(cell.p, c.p, 1e-12) << c.what;
      }
      EXPECT_TRUE(OrderTooltip(cell).contains(QString::fromUtf8(c.why)))
          << c.what << ": " << OrderTooltip(cell).toStdString();
    }
  }
  EXPECT_EQ(OrderText({OrderKind::Order, 3.98664}), QStringLiteral("3,99"));
  EXPECT_EQ(OrderText({OrderKind::Rounding}), QStringLiteral("≈ округление"));
  EXPECT_EQ(OrderText({OrderKind::PartnerDiverges}), QString());
}

// Whether a run diverges or is at the rounding level is told once for the run, from its S error,
// and holds for both orders: the V error of this pair alone would give p = 1 and "расходится".
TEST(StudyTable, SAndVOfARunAreJudgedByOneRule) {
  const std::int64_t steps = 1000;
  StudyRun roundingS = Measured(0.05, 1e-9, 1, steps);
  roundingS.errors.maxErrorS = 1e-16;  // far below the rounding of 1000 steps of S ≈ 1
  StudyRun coarse = Measured(0.1, 2e-9, 1, steps);
  const OrderCell rounding[] = {OrderBetween(coarse, roundingS, ErrorOf::S),
                                OrderBetween(coarse, roundingS, ErrorOf::V)};
  for (const OrderCell& cell : rounding) EXPECT_EQ(cell.kind, OrderKind::Rounding);

  // The V error of the coarser run exceeds the largest |V|, its S error not: it does not diverge.
  StudyRun fastV = Measured(0.1, 0.4, 1, steps);
  fastV.errors.maxErrorV = 2.0;
  const StudyRun fine = Measured(0.05, 0.2, 1, 2 * steps);
  const OrderCell ofV = OrderBetween(fastV, fine, ErrorOf::V);
  EXPECT_EQ(ofV.kind, OrderKind::Order);
  EXPECT_NEAR(ofV.p, std::log2(2.0 / 0.2), 1e-12);
}

TEST(StudyTable, OrdersHaveThreeSignificantDigits) {
  const ScopedLocale comma(ScopedLocale::Comma());
  const struct {
    double p;
    const char* shown;
  } cases[] = {{2.0, "2,00"},    {0.999285, "0,999"}, {4.0252, "4,03"},
               {12.345, "12,3"}, {9.9996, "10,0"},    {0.0123456, "0,0123"}};
  for (const auto& c : cases) {
    EXPECT_EQ(OrderText({OrderKind::Order, c.p}), QString::fromUtf8(c.shown)) << c.p;
  }
  const ScopedLocale point(ScopedLocale::Point());
  EXPECT_EQ(OrderText({OrderKind::Order, 0.999285}), QStringLiteral("0.999"));
}

// Of a study under way, a method's runs at h and h/4 without the one at h/2 yet: no order is
// told across the gap, only between neighbouring steps.
TEST(StudyTable, NoOrderIsToldAcrossARunNotEndedYet) {
  std::vector<StudyRun> runs;
  for (const auto& [halving, error] : {std::pair{0, 4e-2}, {2, 1e-2}, {3, 5e-3}}) {
    StudyRun run = Measured(0.1 / (1 << halving), error, 2.5, 1000 << halving);
    run.halving = halving;
    runs.push_back(run);
  }
  const std::vector<OrderCell> orders = OrdersOf(RunsOf(runs, StudyMethod::Euler), ErrorOf::S);
  ASSERT_EQ(orders.size(), 3u);
  EXPECT_EQ(orders[0].kind, OrderKind::None);
  EXPECT_EQ(orders[1].kind, OrderKind::None);
  EXPECT_EQ(orders[2].kind, OrderKind::Order);
  EXPECT_NEAR(orders[2].p, 1, 1e-12);
}

TEST(StudyTable, TheTableAsCsvFollowsTheJournalsRules) {
  StudyForm f;
  f.ForcedMass(true).EndTime(2).Enter(Control::Text1, 0.0);  // every run fails at once
  const StudyInputs failing = f.Read(2);
  StudyForm g;
  g.ForcedMass(true).EndTime(20);
  const StudyInputs in = g.Read(2);
  std::vector<StudyRun> runs;
  for (StudyMethod method : kStudyMethods) {
    // Rows go method by method, h before h/2; the fixed indexes below rely on this order.
    for (int j = 0; j < 2; ++j) runs.push_back(RunAlone(in, method, j));
  }
  runs[1] = RunAlone(failing, StudyMethod::Euler, 1);  // Euler at h/2 failed

  struct Case {
    QLocale locale;
    char separator;
    QChar decimalMark;
  };
  // The separator changes with the decimal mark: a comma between fields would clash with the comma
  // inside numbers.
  const Case cases[] = {{ScopedLocale::Comma(), ';', QLatin1Char(',')},
                        {ScopedLocale::Point(), ',', QLatin1Char('.')}};
  for (const Case& c : cases) {
    const ScopedLocale locale(c.locale);
    const QList<QStringList> lines = CsvLines(StudyCsv(runs), c.separator);
    ASSERT_EQ(lines.size(), 1 + 6);
    EXPECT_EQ(lines[0].size(), 8);
    EXPECT_EQ(lines[0][0], QStringLiteral("метод"));
    for (int i = 1; i < lines.size(); ++i) {
      const QStringList& fields = lines[i];
      ASSERT_EQ(fields.size(), 8) << fields.join(QLatin1Char('|')).toStdString();
      const StudyRun& run = runs[static_cast<std::size_t>(i - 1)];
      EXPECT_EQ(fields[0], StudyMethodName(run.method));
      // Every number reads back to the same double.
      EXPECT_EQ(c.locale.toDouble(fields[1]), run.step);
      // toLongLong reads by the C locale's rules, so a step count written with group separators
      // would not match.
      EXPECT_EQ(fields[2].toLongLong(), run.steps);
      if (run.HasErrors()) {
        EXPECT_EQ(c.locale.toDouble(fields[3]), run.errors.maxErrorS);
        EXPECT_EQ(c.locale.toDouble(fields[4]), run.errors.maxErrorV);
        EXPECT_EQ(fields[7], QStringLiteral("выполнен"));
      } else {
        EXPECT_TRUE(fields[3].isEmpty());
        // The failed run's note holds a time with a decimal comma, so in the comma-separated table
        // it stays one field only if quoted.
        EXPECT_EQ(fields[7], run.note);
      }
    }
    // Euler's order has no pair; Runge-Kutta's is a number with the locale's mark.
    EXPECT_TRUE(lines[2][5].isEmpty());
    EXPECT_TRUE(lines[4][5].contains(c.decimalMark)) << lines[4][5].toStdString();
    EXPECT_GT(c.locale.toDouble(lines[4][5]), 3.7);
  }
}

// Each order of the file is the one between the run and its neighbour at twice its step, of S in
// its column and of V in its own.
TEST(StudyTable, TheCsvGivesTheOrdersAgainstTheStepBeforeOfSAndOfV) {
  const ScopedLocale locale(ScopedLocale::Point());
  const QList<QStringList> lines = CsvLines(StudyCsv(hand_worked::Runs()), ',');
  ASSERT_EQ(lines.size(), 1 + std::ssize(hand_worked::kRows));
  const auto expectOrder = [](const QString& field, const char* expected, const char* what) {
    bool number = false;
    const double p = QString::fromUtf8(expected).toDouble(&number);
    if (number) {
      EXPECT_NEAR(field.toDouble(), p, 1e-12) << what << ": " << field.toStdString();
    } else {
      EXPECT_EQ(field, QString::fromUtf8(expected)) << what;
    }
  };
  for (std::size_t i = 0; i < std::size(hand_worked::kRows); ++i) {
    const hand_worked::Row& row = hand_worked::kRows[i];
    const QStringList& fields = lines[static_cast<qsizetype>(i + 1)];
    ASSERT_EQ(fields.size(), 8) << i;
    EXPECT_EQ(fields[0], QString::fromUtf8(row.method)) << i;
    EXPECT_EQ(fields[1].toDouble(), row.step) << i;
    EXPECT_EQ(fields[3].toDouble(), row.errorS) << i;
    EXPECT_EQ(fields[4].toDouble(), row.errorV) << i;
    expectOrder(fields[5], row.orderS, "p по S");
    expectOrder(fields[6], row.orderV, "p по V");
  }
}

}  // namespace
