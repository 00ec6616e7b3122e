// The observed order and what stands in its place; the table as CSV.
#include <utility>
#include <vector>

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include "scoped_locale.h"
#include "study/convergence_table.h"
#include "study/study_csv.h"
#include "study_problems.h"

namespace {

// A completed run with the errors given, both of S and of V.
StudyRun Measured(double step, double error, double exact, std::int64_t steps) {
  StudyRun run;
  run.step = step;
  run.steps = steps;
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
  };
  StudyRun failed = Measured(0.05, 1e-3, exact, 2 * steps);
  failed.ending = StudyEnding::Failed;
  const Case cases[] = {
      {"first order", Measured(0.1, 2e-2, exact, steps), Measured(0.05, 1e-2, exact, 2 * steps),
       OrderKind::Order, 1},
      {"fourth order", Measured(0.1, 1.6e-5, exact, steps), Measured(0.05, 1e-6, exact, 2 * steps),
       OrderKind::Order, 4},
      {"finer error at the rounding level", Measured(0.1, 1e-9, exact, steps),
       Measured(0.05, rounding, exact, steps), OrderKind::Rounding, 0},
      {"coarser error at the rounding level, the finer above it",
       Measured(0.1, rounding / 2, exact, steps), Measured(0.05, 1e-6, exact, steps),
       OrderKind::Rounding, 0},
      {"just above the rounding level", Measured(0.1, 4 * rounding, exact, steps),
       Measured(0.05, 2 * rounding, exact, steps), OrderKind::Order, 1},
      {"error beyond the solution", Measured(0.1, 10 * exact, exact, steps),
       Measured(0.05, 0.5 * exact, exact, steps), OrderKind::Diverges, 0},
      {"error grows when the step is halved", Measured(0.1, 1e-6, exact, steps),
       Measured(0.05, 2e-6, exact, 2 * steps), OrderKind::NotDecreasing, 0},
      {"a run that failed", Measured(0.1, 1e-2, exact, steps), failed, OrderKind::None, 0},
  };
  for (const Case& c : cases) {
    for (ErrorOf quantity : {ErrorOf::S, ErrorOf::V}) {
      const OrderCell cell = OrderBetween(c.coarse, c.fine, quantity);
      EXPECT_EQ(cell.kind, c.kind) << c.what;
      if (c.kind == OrderKind::Order) {
        EXPECT_NEAR(cell.p, c.p, 1e-12) << c.what;
      }
      EXPECT_FALSE(OrderTooltip(cell).isEmpty()) << c.what;
    }
  }
  EXPECT_EQ(OrderText({OrderKind::Order, 3.98664}), QStringLiteral("3,99"));
  EXPECT_EQ(OrderText({OrderKind::Rounding}), QStringLiteral("≈ округление"));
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

// The fields of a CSV line, a field in quotes holding the separator or doubled quotes.
QStringList CsvFields(const QString& line, QChar separator) {
  QStringList fields(1);
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == QLatin1Char('"')) {
      if (quoted && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
        fields.back() += c;
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == separator && !quoted) {
      fields << QString();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The fields of each CSV line after the byte-order mark.
QList<QStringList> CsvLines(const QByteArray& csv, char separator) {
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  QList<QStringList> lines;
  for (const QString& line : QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"))) {
    if (!line.isEmpty()) lines << CsvFields(line, QLatin1Char(separator));
  }
  return lines;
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
    for (int j = 0; j < 2; ++j) runs.push_back(RunAlone(in, method, j));
  }
  runs[1] = RunAlone(failing, StudyMethod::Euler, 1);  // Euler at h/2 failed

  struct Case {
    QLocale locale;
    char separator;
    QChar decimalMark;
  };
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
      EXPECT_EQ(fields[2].toLongLong(), run.steps);
      if (run.HasErrors()) {
        EXPECT_EQ(c.locale.toDouble(fields[3]), run.errors.maxErrorS);
        EXPECT_EQ(c.locale.toDouble(fields[4]), run.errors.maxErrorV);
        EXPECT_EQ(fields[7], QStringLiteral("выполнен"));
      } else {
        EXPECT_TRUE(fields[3].isEmpty());
        EXPECT_EQ(fields[7], run.note);
      }
    }
    // Euler's order has no pair; Runge-Kutta's is a number with the locale's mark.
    EXPECT_TRUE(lines[2][5].isEmpty());
    EXPECT_TRUE(lines[4][5].contains(c.decimalMark)) << lines[4][5].toStdString();
    EXPECT_GT(c.locale.toDouble(lines[4][5]), 3.7);
  }
}

}  // namespace
