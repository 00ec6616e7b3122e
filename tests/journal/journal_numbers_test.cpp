// The journal's numbers: errors against the closed form, the observed order, the bound on the
// samples, and the samples as CSV text.
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "analysis/observed_order.h"
#include "common/number_forms.h"
#include "common/numbers.h"
#include "journal/samples_csv.h"
#include "journal_fixture.h"
#include "motion/analytic_solution.h"
#include "motion/closed_form_reference.h"
#include "motion/motion_clicks.h"
#include "scoped_locale.h"
#include "start_up_problem.h"

namespace {

// Euler's first step on the rocket leaves S = 0 and V = h·mg1·Vgo / m1 = 0.1, while the closed
// form at T = 0.1 gives S = 0.00500083354 m and V = 0.100025008 m/s: the errors are the whole
// exact S and 0.000025008 m/s, and S is wrong by all of itself.
TEST_F(JournalTest, EulerAgainstTheClosedFormOnItsFirstStep) {
  // The step is not entered, so the form's starting step applies; one step has to cover Tk = 0.1,
  // which the check of r.steps below confirms.
  memory_.Select(Control::Option23);
  Enter(Control::Text42, 0.1);
  SolveNumerically(form_);
  const RunRecord& r = Last();
  ASSERT_TRUE(r.HasErrors());
  ASSERT_EQ(r.steps, 1);
  EXPECT_NEAR(r.errors.maxErrorS, 0.00500083354, 1e-11);
  EXPECT_NEAR(r.errors.maxErrorV, 0.000025008, 1e-9);
  // Exact equality holds because the numerical S is 0: the largest error and the largest exact S
  // are the same double, and their quotient is 1 without rounding.
  EXPECT_EQ(r.errors.RelativeS().value(), 1.0);
  EXPECT_NEAR(r.errors.RelativeV().value(), 0.000025008 / 0.100025008, 1e-8);
}

// Halving the step on the mass on the spring: Euler's error falls by about 2, Runge-Kutta's by
// about 16.
TEST_F(JournalTest, ObservedOrderOfEulerAndRungeKutta) {
  // The bounds are on p, the base-2 logarithm of the error ratio of a halved step: log2(2) = 1
  // lies in 0.8..1.2, log2(16) = 4 in 3.6..4.4.
  struct Case {
    Control method;
    double low, high;
  };
  const Case cases[] = {{Control::Option23, 0.8, 1.2}, {Control::Option24, 3.6, 4.4}};
  for (const Case& c : cases) {
    SpringProblem(10, 0.1, c.method);
    SolveNumerically(form_);
    // A partner needs twice the step, here 0.2, and no run in the journal has it, on the second
    // pass either.
    EXPECT_FALSE(Last().order);
    SpringProblem(10, 0.05, c.method);
    SolveNumerically(form_);
    // The order is an optional, so the test must stop here when it is empty, before the lines
    // below dereference it.
    ASSERT_TRUE(Last().order);
    EXPECT_GT(*Last().order, c.low);
    EXPECT_LT(*Last().order, c.high);
  }
  // Another problem (the spring off) is not compared with the runs on the spring.
  memory_.SetChecked(Control::Check3, false);
  // Method and step are still those of the last run, 0.05, and a Runge-Kutta run at 0.1 is in the
  // journal: only the changed problem keeps the order empty.
  SolveNumerically(form_);
  EXPECT_FALSE(Last().order);
  // The same step again gives no order either.
  SolveNumerically(form_);
  EXPECT_FALSE(Last().order);
}

TEST(ObservedOrder, UndefinedCases) {
  // p = log(4 / 1) / log(0.2 / 0.1) = 2. In the cases below, an error of 0 or a negative step
  // leaves no logarithm to take, and equal steps would divide by log(1) = 0.
  EXPECT_DOUBLE_EQ(ObservedOrder(4, 0.2, 1, 0.1).value(), 2);
  EXPECT_FALSE(ObservedOrder(0, 0.2, 1, 0.1));
  EXPECT_FALSE(ObservedOrder(1, 0.1, 1, 0.1));
  EXPECT_FALSE(ObservedOrder(1, -0.1, 1, 0.1));
}

TEST(SampleStore, LongRunKeepsEveryStrideThStepWithinTheBound) {
  struct Case {
    std::size_t bound;
    std::int64_t steps;
    std::int64_t stride;
  };
  // The stride is the smallest power of two that fits the bound. For 100 steps and a bound of 8, a
  // stride of 8 would keep 13 samples, while 16 keeps 7: steps 1, 17, 33 and so on up to 97.
  const Case cases[] = {{8, 8, 1}, {8, 9, 2}, {8, 100, 16}, {1024, 100000, 128}};
  for (const Case& c : cases) {
    SampleStore store(c.bound);
    for (std::int64_t i = 1; i <= c.steps; ++i) store.Add({double(i), 0, 0, 0});
    EXPECT_EQ(store.Stride(), c.stride) << c.steps;
    EXPECT_LE(store.Samples().size(), c.bound);
    // Doubling the stride no further than needed keeps the store more than half full: 9 steps at
    // stride 2 leave 5 samples of 8.
    EXPECT_GT(store.Samples().size(), c.bound / 2);
    for (std::size_t k = 0; k < store.Samples().size(); ++k) {
      const RunSample& s = store.Samples()[k];
      ASSERT_EQ(s.step, 1 + static_cast<std::int64_t>(k) * c.stride);
      // The first value repeats the step number, so a thinning that moved values apart from their
      // steps would show here.
      ASSERT_EQ(s.values[0], double(s.step));
    }
    // Offered counts the samples that were not kept as well.
    EXPECT_EQ(store.Offered(), c.steps);
  }
}

TEST_F(JournalTest, RunRowNamesItsStride) {
  // The bound is set before the session below is built and outlives it; the fixture's own session
  // already exists by now, so it is not used.
  const ScopedSampleBound bounded(64);
  JournalSession small;
  small.Enter(Control::Text42, 100);  // 1000 steps
  SolveAnalytically(small.form_);
  const RunRecord& r = small.Last();
  EXPECT_EQ(r.steps, 1000);
  // A stride of 8 would keep 125 samples of 1000, over the bound of 64; 16 keeps 63.
  EXPECT_EQ(r.samples.Stride(), 16);
  EXPECT_LE(r.samples.Samples().size(), 64u);
}

TEST(Journal, OldestRunsGiveUpTheirSamplesPastTheBudget) {
  // The budget covers all runs together. Three runs hold 180 samples; without the oldest 120
  // remain, still over 100, and without the second 60. A run gives up all its samples, not just
  // the excess.
  Journal journal(100);
  for (int run = 0; run < 3; ++run) {
    RunRecord r;
    for (int i = 0; i < 60; ++i) r.samples.Add({0, 0, 0, 0});
    journal.Add(std::move(r));
  }
  EXPECT_TRUE(journal.Rows()[0].samples.Samples().empty());
  EXPECT_TRUE(journal.Rows()[1].samples.Samples().empty());
  EXPECT_EQ(journal.Rows()[2].samples.Samples().size(), 60u);
  // The count of offered samples outlives the samples themselves.
  EXPECT_EQ(journal.Rows()[0].samples.Offered(), 60);
}

RunRecord TwoSamples() {
  RunRecord r;
  r.sampleColumns = QStringList{QStringLiteral("T (с)"), QStringLiteral("S (м)"),
                                QStringLiteral("V (м/с)"), QStringLiteral("F (Н)")};
  // 0.1 + 0.2 needs 17 significant digits to read back unchanged, and -2.5e-300 needs an exponent.
  r.samples.Add({0.1, 0.1 + 0.2, -2.5e-300, 1000});
  r.samples.Add({1.0 / 3, 123456789012345680.0, 0, -0.5});
  return r;
}

TEST(SamplesCsv, BothLocales) {
  // The separator depends on the decimal mark: where that is a comma, fields are parted by
  // semicolons.
  struct Case {
    QLocale locale;
    char separator;
    const char* firstLine;
  };
  const Case cases[] = {
      {ScopedLocale::Comma(), ';', "1;0,1;0,30000000000000004;-2,5e-300;1000"},
      {ScopedLocale::Point(), ',', "1,0.1,0.30000000000000004,-2.5e-300,1000"},
      {QLocale(QLocale::German, QLocale::Germany), ';', "1;0,1;0,30000000000000004;-2,5e-300;1000"},
  };
  for (const Case& c : cases) {
    const QByteArray csv = SamplesCsv(TwoSamples(), c.locale);
    // These three bytes are the UTF-8 byte order mark; mid(3) below skips them so that the first
    // header compares equal.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // header, two samples, the empty rest after the last line end
    const QString sep(QLatin1Char(c.separator));
    EXPECT_EQ(lines[0], QStringList({QStringLiteral("номер шага"), QStringLiteral("T (с)"),
                                     QStringLiteral("S (м)"), QStringLiteral("V (м/с)"),
                                     QStringLiteral("F (Н)")})
                            .join(sep));
    EXPECT_EQ(lines[1], QString::fromUtf8(c.firstLine));
    // Every number reads back to the very double.
    const QStringList second = lines[2].split(sep);
    // The step number and four values: a decimal mark equal to the separator would give more
    // fields.
    ASSERT_EQ(second.size(), 5);
    QString third = second[1];
    // strtod expects a point here; in the point locale the replacement finds nothing to change.
    third.replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(std::strtod(third.toLatin1().constData(), nullptr), 1.0 / 3);
    // No replacement this time: the number must be written whole and ungrouped, since strtod would
    // stop at a comma and take a group point for a decimal one.
    QString big = second[2];
    EXPECT_EQ(std::strtod(big.toLatin1().constData(), nullptr), 123456789012345680.0);
    EXPECT_EQ(lines[3], QString());
  }
}

TEST(SamplesCsv, ProposedNameHasTheKindAndTheTime) {
  RunRecord r;
  r.button = RunButton::Numerical;
  // Single-digit parts of the date and time are padded with zeros, so names of one kind sort by
  // time.
  r.started = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
  EXPECT_EQ(ProposedFileName(r), QStringLiteral("численно_методом_2024-03-05_14-07-09.csv"));
}

}  // namespace

namespace {

// The journal's closed form gives the very doubles of "аналитически", and fails where it fails.
TEST(MotionClosedForm, SameDoublesAsTheAnalyticRun) {
  struct Case {
    EquationKind equation;
    bool spring;
    double C;
  };
  const Case cases[] = {{EquationKind::ForcedMass, true, 1000},
                        {EquationKind::ForcedMass, true, 3.7},
                        {EquationKind::ForcedMass, true, 250},  // resonance
                        {EquationKind::ForcedMass, false, 1000},
                        {EquationKind::Rocket, false, 1000}};
  for (const Case& c : cases) {
    MotionProblem p = StartUpProblem(c.equation, c.spring, 300);
    p.C = c.C;
    p.Vn = 3;
    // The reference is built once per problem and then asked for each T, while the analytic sample
    // is computed from the whole problem every time.
    const ClosedFormReference reference = MotionClosedForm(p, c.equation, c.spring);
    for (int i = 1; i <= 3000; ++i) {
      // T is divided out of i afresh, not summed up from tenths, so rounding does not build up
      // over the 3000 points.
      const Real T = Real(i) / 10;
      std::optional<MotionSample> analytic;
      try {
        analytic = ComputeAnalyticSample(p, c.equation, c.spring, T);
      } catch (const ArithmeticFailure&) {
      }
      std::optional<ExactState> exact;
      try {
        exact = reference.At(T);
      } catch (const ArithmeticFailure&) {
      }
      // An empty optional stands for an ArithmeticFailure, so both sides must fail at the same T;
      // any other exception fails the test.
      ASSERT_EQ(analytic.has_value(), exact.has_value()) << c.C << " " << i;
      if (!exact) {
        EXPECT_FALSE(reference.WhyNot(T).isEmpty());
        continue;
      }
      // Equality without a tolerance: even the same formula evaluated in another order could
      // differ in the last bit and fail.
      ASSERT_EQ(exact->S, analytic->S.Value()) << c.C << " " << i;
      ASSERT_EQ(exact->V, analytic->V.Value()) << c.C << " " << i;
    }
  }
}

}  // namespace

TEST(ShortNumber, SixDigitsInTheUsersLocaleWithoutGroupSeparators) {
  struct Case {
    double value;
    const char* shown;
  };
  // The decimal commas come from the default locale of the test program, as no locale is set here.
  // 1234567 has seven digits before the mark, more than six, and so takes an exponent.
  const Case cases[] = {
      {2000, "2000"}, {1234567, "1,23457E+06"}, {0.5, "0,5"}, {-0.000123456789, "-0,000123457"}};
  for (const Case& c : cases)
    EXPECT_EQ(ShortNumber(c.value), QString::fromUtf8(c.shown)) << c.value;
}

// A number of the journal is written as the window writes it in the boxes, exponent and all, in
// every locale: a value of six significant digits reads alike in both.
TEST(ShortNumber, TheExponentAsTheWindowWritesIt) {
  for (const char* name : {"C", "en_US", "ru_RU", "de_DE", "fr_FR"}) {
    const ScopedLocale locale{QLocale(QString::fromLatin1(name))};
    for (double value : {9.59795e-06, -1.23457e+21, 4.5e-300}) {
      EXPECT_EQ(ShortNumber(value), FormatNumber(value)) << name << " " << value;
    }
  }
}
