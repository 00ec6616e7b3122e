// The observed order p: against the run of the same method and problem at twice the step, and
// only where neither error is at the rounding level.
#include "analysis/observed_order.h"
#include "analysis/rounding_level.h"
#include "journal/journal_table_model.h"
#include "journal_fixture.h"
#include "motion/motion_clicks.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

class OrderTest : public JournalTest {
 protected:
  void Numerical(Control method, const char* step) {
    memory_.Select(method);
    Enter(Control::Text35, step);
    SolveNumerically(form_);
  }
};

// Runge-Kutta on the rocket up to Tk = 100: both S errors are about 10⁻¹⁰ of a path of 6 km, what
// rounding leaves after a thousand steps; their ratio would give p = −1,53.
TEST_F(OrderTest, RungeKuttaOnTheRocketIsAtTheRoundingLevel) {
  Enter(Control::Text42, 100);
  Numerical(Control::Option24, "0,1");
  Numerical(Control::Option24, "0,05");
  const RunRecord& coarse = journal_.Rows()[0];
  const RunRecord& fine = journal_.Rows()[1];
  ASSERT_TRUE(coarse.HasErrors() && fine.HasErrors());
  EXPECT_TRUE(AtRoundingLevel(coarse.errors.maxErrorS, coarse.errors.maxExactS, coarse.steps))
      << coarse.errors.maxErrorS;
  EXPECT_TRUE(AtRoundingLevel(fine.errors.maxErrorS, fine.errors.maxExactS, fine.steps))
      << fine.errors.maxErrorS;
  EXPECT_NEAR(*ObservedOrder(coarse.errors.maxErrorS, 0.1, fine.errors.maxErrorS, 0.05), -1.53,
              0.01);
  EXPECT_EQ(fine.orderState, OrderState::RoundingLevel);
  EXPECT_FALSE(fine.order);
  ASSERT_TRUE(fine.orderPartner);
  EXPECT_EQ(fine.orderPartner->number, coarse.number);

  // Euler on the same rocket is far above it: p ≈ 1.
  Numerical(Control::Option23, "0,1");
  Numerical(Control::Option23, "0,05");
  const RunRecord& euler = Last();
  EXPECT_FALSE(AtRoundingLevel(euler.errors.maxErrorS, euler.errors.maxExactS, euler.steps));
  ASSERT_EQ(euler.orderState, OrderState::Computed);
  EXPECT_NEAR(*euler.order, 1, 0.01);
}

TEST(RoundingLevel, GrowsWithTheStepsFromAFloor) {
  struct Case {
    double error, exact;
    std::int64_t steps;
    bool atLevel;
  };
  const Case cases[] = {
      {1e-10, 6137, 1000, true},  // below 1000·2⁻⁵² of the exact size
      {1e-8, 6137, 1000, false},     {5e-10, 6137, 1, true},  // one step: the floor of 10⁻¹³
      {1e-9, 6137, 1, false},        {0, 0, 0, true},  // no error at all tells nothing either
      {2.2e-3, 2.667, 20000, false},                   // Runge-Kutta on the spring
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AtRoundingLevel(c.error, c.exact, c.steps), c.atLevel)
        << c.error << " " << c.exact << " " << c.steps;
  }
}

// The partner is the latest earlier run at twice the step; a run without one says why.
TEST_F(OrderTest, PartnerAtTwiceTheStep) {
  SpringProblem(10, 0.1, Control::Option23);
  SolveNumerically(form_);  // № 1, h
  Enter(Control::Text35, "0,025");
  SolveNumerically(form_);  // № 2, h/4: nothing at twice its step
  Enter(Control::Text35, "0,05");
  SolveNumerically(form_);  // № 3, h/2 against № 1
  Enter(Control::Text35, "0,025");
  SolveNumerically(form_);  // № 4, h/4 against № 3, not № 1
  const auto& rows = journal_.Rows();
  EXPECT_EQ(rows[0].orderState, OrderState::NoPartner);
  EXPECT_EQ(rows[1].orderState, OrderState::NoPartner);
  ASSERT_EQ(rows[2].orderState, OrderState::Computed);
  EXPECT_EQ(rows[2].orderPartner->number, 1);
  ASSERT_EQ(rows[3].orderState, OrderState::Computed);
  EXPECT_EQ(rows[3].orderPartner->number, 3);
  EXPECT_DOUBLE_EQ(*rows[3].order, std::log2(rows[2].errors.maxErrorS / rows[3].errors.maxErrorS));
  EXPECT_NEAR(*rows[3].order, 1, 0.1);

  Journal kept;
  JournalTableModel model(kept);
  for (const RunRecord& r : rows) model.Add(r);
  const auto tip = [&](int row) {
    return model.index(row, JournalTableModel::Order).data(Qt::ToolTipRole).toString();
  };
  EXPECT_TRUE(tip(1).contains(Utf8("вдвое большим шагом (0,05)"))) << tip(1).toStdString();
  EXPECT_TRUE(tip(3).contains(Utf8("№ 3"))) << tip(3).toStdString();
  EXPECT_TRUE(tip(3).contains(Utf8("log2"))) << tip(3).toStdString();
}

// What the order cell shows in each case, and its tooltip.
TEST_F(OrderTest, CellShowsPOnlyWhereItMeansSomething) {
  SolveAnalytically(form_);  // № 1: the closed form itself
  Enter(Control::Text42, 100);
  Numerical(Control::Option24, "0,1");   // № 2: the first of its kind
  Numerical(Control::Option24, "0,05");  // № 3: both at the rounding level
  SpringProblem(10, 0.1, Control::Option24);
  SolveNumerically(form_);  // № 4
  SpringProblem(10, 0.05, Control::Option24);
  SolveNumerically(form_);  // № 5: p ≈ 4 against № 4
  SpringProblem(2000, 0.1, Control::Option23);
  SolveNumerically(form_);  // № 6: Euler diverges
  Journal kept;
  JournalTableModel model(kept);
  for (const RunRecord& r : journal_.Rows()) model.Add(r);

  struct Case {
    int row;
    const char* shown;  // empty: the cell is empty
    const char* tipHas;
  };
  const Case cases[] = {
      {0, "", "сравнен с точным решением"},
      {1, "", "вдвое большим шагом (0,2)"},
      {2, "≈ округление", "округление"},
      {4, "4,0", "№ 4"},
      {5, "", "расходится"},
  };
  for (const Case& c : cases) {
    const QModelIndex cell = model.index(c.row, JournalTableModel::Order);
    const QString shown = cell.data().toString();
    if (*c.shown) {
      EXPECT_TRUE(shown.startsWith(Utf8(c.shown))) << c.row << " " << shown.toStdString();
    } else {
      EXPECT_TRUE(shown.isEmpty()) << c.row << " " << shown.toStdString();
    }
    EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(Utf8(c.tipHas)))
        << c.row << " " << cell.data(Qt::ToolTipRole).toString().toStdString();
  }
}

}  // namespace
