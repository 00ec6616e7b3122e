// The samples and the errors a row gets from the steps worked out beside the run are those of
// setting every step against the closed form as it comes, however the run ends.
#include <cctype>
#include <optional>
#include <string>

#include <QLocale>

#include "common/failures.h"
#include "increment/mass_flow.h"
#include "journal_fixture.h"
#include "motion/closed_form_reference.h"
#include "motion/motion_clicks.h"
#include "motion/read_motion_problem.h"

namespace {

// The comparison done in line over the samples of a row that kept every step: the rocket's up to
// the first step that reaches its burn-out, as the study compares it.
struct InLine {
  ErrorSummary errors;
  std::optional<double> failedAt;
  std::int64_t steps = 0;  // compared
};

InLine CompareInLine(const Form& form, const RunRecord& row) {
  MotionProblem p = ReadMotionProblem(form, MotionButton::Numerical).problem;
  p.mg1 = MassFlowPerSecond(p.P, p.Vgo);
  const ClosedFormReference reference = MotionClosedForm(p, p.equation, p.spring);
  const double burnOut = 0.9 * p.m1.Value() / p.mg1.Value();
  const bool toBurnOut = p.equation == EquationKind::Rocket && burnOut < p.Tk.Value();
  InLine result;
  for (const RunSample& s : row.samples.Samples()) {
    try {
      const ExactState exact = reference.At(s.values[0]);
      result.errors.Add(s.values[1], s.values[2], exact.S, exact.V);
      ++result.steps;
    } catch (const ArithmeticFailure&) {
      result.failedAt = s.values[0];
      break;
    }
    if (toBurnOut && !(s.values[0] < (1 - 1e-12) * burnOut)) break;
  }
  return result;
}

struct Case {
  const char* name;
  void (*prepare)(JournalSession&);
  const char* ending;
  long long steps;  // steps made
  bool toBurnOut;   // the rocket past its burn-out: compared up to it
};

// 250 / 0.01 = 25000 steps. The closed form gives out on the way, so the tail of the run has
// nothing to be compared with.
void RocketPastBurnOut(JournalSession& t) {
  t.Enter(Control::Text42, 250);
  t.Enter(Control::Text35, 0.01);
}
// 200 / 0.01 = 20000 steps, with a closed form for each of them.
void LongSpring(JournalSession& t) { t.SpringProblem(200, 0.01, Control::Option23); }

const Case kCases[] = {
    {"Runge-Kutta rocket past its burn-out", RocketPastBurnOut, "выполнен", 25000, true},
    {"Euler on the spring", LongSpring, "выполнен", 20000, false},
    {"stopped part way",
     [](JournalSession& t) {
       LongSpring(t);
       t.memory_.onYield = [&t](long long n) {
         // The step under way is still finished, hence 6001 steps.
         if (n == 6000) t.memory_.Values().StopRequested = 1;
       };
     },
     "остановлен", 6001, false},
    {"window closed part way",
     [](JournalSession& t) {
       RocketPastBurnOut(t);
       t.memory_.onYield = [](long long n) {
         // Step 23456 lies beyond burn-out at about step 18000, so this row has both a failed
         // closed form and a run that was broken off.
         if (n == 23456) throw WindowClosed{};
       };
     },
     "остановлен: окно закрыто", 23456, true},
    {"stopped inside the third chunk",
     [](JournalSession& t) {
       LongSpring(t);
       t.memory_.onYield = [&t](long long n) {
         if (n == 3000) t.memory_.Values().StopRequested = 1;
       };
     },
     "остановлен", 3001, false},
};

class SideComparison : public JournalTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SideComparison, RowHasTheErrorsOfEveryStepMade) {
  const Case& c = GetParam();
  c.prepare(*this);
  SolveNumerically(form_);
  ASSERT_EQ(journal_.Rows().size(), 1u);
  const RunRecord& r = Last();
  EXPECT_EQ(r.ending, QString::fromUtf8(c.ending));
  EXPECT_EQ(r.steps, c.steps);
  ASSERT_EQ(r.samples.Stride(), 1);
  ASSERT_EQ(static_cast<long long>(r.samples.Samples().size()), r.steps);
  for (std::size_t i = 0; i < r.samples.Samples().size(); ++i) {
    ASSERT_EQ(r.samples.Samples()[i].step, static_cast<std::int64_t>(i + 1));
  }

  const InLine expected = CompareInLine(memory_, r);
  EXPECT_GT(expected.errors.maxExactS, 0);
  EXPECT_EQ(r.errors.maxErrorS, expected.errors.maxErrorS);
  EXPECT_EQ(r.errors.maxErrorV, expected.errors.maxErrorV);
  EXPECT_EQ(r.errors.maxExactS, expected.errors.maxExactS);
  EXPECT_EQ(r.errors.maxExactV, expected.errors.maxExactV);
  EXPECT_FALSE(expected.failedAt);
  EXPECT_EQ(r.reference, ReferenceState::Compared);
  EXPECT_TRUE(r.HasErrors());
  EXPECT_EQ(r.StepsCompared(), expected.steps);
  ASSERT_EQ(r.comparedOnly.has_value(), c.toBurnOut);
  if (c.toBurnOut) {
    // T grows by 0,01 s a step from 0; the step that reaches T = 0,9·m1 / mg1 = 180 s is the
    // last compared.
    std::int64_t steps = 0;
    for (double T = 0; T < (1 - 1e-12) * 180; T += 0.01) ++steps;
    EXPECT_EQ(r.comparedOnly->steps, steps);
    EXPECT_EQ(r.comparedOnly->until, 180);
  }
}

// Drops everything but letters and digits, so "Euler on the spring" becomes Euleronthespring. The
// names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Runs, SideComparison, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
  }
  return name;
});

// Runs one after another on one journal: each row gets the errors of its own steps only, and the
// same problem run again gets the same row.
TEST_F(JournalTest, RunsInTurnKeepTheirOwnErrors) {
  RocketPastBurnOut(*this);
  SolveNumerically(form_);
  const RunRecord first = Last();
  LongSpring(*this);
  SolveNumerically(form_);
  const RunRecord second = Last();
  memory_.Select(Control::Option21);
  memory_.SetChecked(Control::Check3, false);
  memory_.Select(Control::Option24);
  RocketPastBurnOut(*this);
  SolveNumerically(form_);
  const RunRecord third = Last();

  EXPECT_EQ(first.reference, ReferenceState::Compared);
  ASSERT_TRUE(first.comparedOnly);
  EXPECT_EQ(second.reference, ReferenceState::Compared);
  EXPECT_FALSE(second.comparedOnly);
  EXPECT_NE(first.errors.maxExactS, second.errors.maxExactS);
  EXPECT_EQ(third.problemKey, first.problemKey);
  EXPECT_EQ(third.comparedOnly->steps, first.comparedOnly->steps);
  EXPECT_EQ(third.errors.maxErrorS, first.errors.maxErrorS);
  EXPECT_EQ(third.errors.maxErrorV, first.errors.maxErrorV);
  EXPECT_EQ(third.errors.maxExactS, first.errors.maxExactS);
  EXPECT_EQ(third.errors.maxExactV, first.errors.maxExactV);
}

}  // namespace
