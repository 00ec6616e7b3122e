// Which runs the journal sets against the closed form and against each other: a run with drag has
// no drag-free closed form to be judged by, and the observed order is taken against the latest
// earlier run of the same problem.
#include <cmath>

#include "analysis/observed_order.h"
#include "journal_fixture.h"
#include "motion/motion_clicks.h"
#include "sweep/run_sweep.h"

namespace {

using Handler = void (*)(Form&);

// The fuel rocket's sweep by time in increments, by "Построить график от" and by "в приращениях"
// (which runs the same sweep), with and without the drag "+k=Fs/Vsr" (k = 0,2 from the start).
TEST_F(JournalTest, RunsWithDragAreNotComparedWithTheDragFreeClosedForm) {
  struct Case {
    const char* name;
    Handler handler;
    bool drag;
    ReferenceState reference;
  };
  const Case cases[] = {
      {"sweep", RunSweep, false, ReferenceState::Compared},
      {"sweep with drag", RunSweep, true, ReferenceState::None},
      {"in increments", SolveInIncrements, false, ReferenceState::Compared},
      {"in increments with drag", SolveInIncrements, true, ReferenceState::None},
  };
  for (const Case& c : cases) {
    JournalSession session;
    session.memory_.Select(Control::Option17);
    session.memory_.SetChecked(Control::Check2, c.drag);
    for (const double step : {0.1, 0.05}) {
      session.Enter(Control::Text42, 30);
      session.Enter(Control::Text35, step);
      c.handler(session.form_);
      const RunRecord& r = session.Last();
      ASSERT_TRUE(r.completed) << c.name << ": " << r.ending.toStdString();
      EXPECT_GT(r.steps, 100) << c.name;
      EXPECT_EQ(r.reference, c.reference) << c.name << " at " << step;
      EXPECT_EQ(r.HasErrors(), !c.drag) << c.name << " at " << step;
    }
    // Errors against the wrong solution would give an order too.
    EXPECT_EQ(session.Last().order.has_value(), !c.drag) << c.name;
  }
}

// Runge-Kutta on the mass on the spring at h, h/2 and h/4: each run's order is taken against the
// run just before it, not against an older one at another step.
TEST_F(JournalTest, OrderIsTakenAgainstTheLatestEarlierRunOfTheProblem) {
  const double steps[] = {0.1, 0.05, 0.025};
  for (const double h : steps) {
    SpringProblem(10, h, Control::Option24);
    SolveNumerically(form_);
  }
  const std::vector<RunRecord>& rows = journal_.Rows();
  ASSERT_EQ(rows.size(), 3u);
  for (const RunRecord& r : rows) ASSERT_TRUE(r.HasErrors()) << r.number;
  EXPECT_FALSE(rows[0].order);
  for (int i = 1; i < 3; ++i) {
    ASSERT_TRUE(rows[i].order) << "run " << i + 1;
    const double againstLatest = *ObservedOrder(rows[i - 1].errors.maxErrorS, steps[i - 1],
                                                rows[i].errors.maxErrorS, steps[i]);
    EXPECT_EQ(*rows[i].order, againstLatest) << "run " << i + 1;
  }
  // Against the first run the third's order would differ: the test tells the two apart.
  const double againstFirst =
      *ObservedOrder(rows[0].errors.maxErrorS, steps[0], rows[2].errors.maxErrorS, steps[2]);
  EXPECT_GT(std::fabs(againstFirst - *rows[2].order), 1e-6)
      << againstFirst << " " << *rows[2].order;
}

}  // namespace
