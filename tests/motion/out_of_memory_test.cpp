// Memory that cannot be had during a run: the run ends with "Ошибка решения" and the program
// goes on. The failure is injected where a run writes a box, which allocates the box's text.
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/messages.h"
#include "motion/motion_clicks.h"
#include "sweep/run_sweep.h"

namespace {

// A Form that cannot get the memory for one box the nth time it is written, as text or as a
// number.
class StarvedForm : public MemoryForm {
 public:
  StarvedForm(Control box, int nth) : box_(box), left_(nth) {}
  void SetText(Control box, const QString& text) override {
    Starve(box);
    MemoryForm::SetText(box, text);
  }
  void SetNumber(Control box, double value) override {
    Starve(box);
    MemoryForm::SetNumber(box, value);
  }

 private:
  void Starve(Control box) {
    if (box == box_ && --left_ == 0) throw std::bad_alloc();
  }

  Control box_;
  int left_;
};

using Handler = void (*)(Form&);

TEST(OutOfMemory, EndsTheRunWithASolutionError) {
  struct Case {
    const char* name;
    Handler click;
    std::vector<Control> selections;
    Control box;  // the box whose text cannot be had
    int nth;
    long long steps;    // the steps made before
    int stopAfter = 0;  // the numerical solver's trap raises the stop flag, as for any failure
  };
  const Case cases[] = {
      // The sweep's own sums, and a box of the increment calculation it runs.
      {"sweep by time, Tsum", RunSweep, {Control::Option17}, Control::Text32, 5, 4},
      {"sweep by time, F of the increment", RunSweep, {Control::Option17}, Control::Text16, 5, 4},
      {"sweep by speed, the start speed", RunSweep, {}, Control::Text3, 3, 2},
      {"sweep by time in closed form",
       RunSweep,
       {Control::Option12, Control::Option17},
       Control::Text33,
       7,
       6},
      // The rocket in increments runs the sweep inside its own run.
      {"rocket in increments", SolveInIncrements, {}, Control::Text39, 5, 4},
      {"forced mass in increments", SolveInIncrements, {Control::Option22}, Control::Text32, 3, 2},
      {"forced mass numerically", SolveNumerically, {Control::Option22}, Control::Text33, 3, 2, 1},
      {"rocket analytically", SolveAnalytically, {}, Control::Text39, 3, 2},
      // Before the first step.
      {"forced mass, the step", SolveInIncrements, {Control::Option22}, Control::Text7, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StarvedForm form(c.box, c.nth);
    form.Values().e = kStoredE;
    for (Control option : c.selections) form.Select(option);
    c.click(form);
    EXPECT_EQ(form.Messages(), std::vector<QString>{messages::SolutionError()});
    EXPECT_EQ(form.YieldCount(), c.steps);
    EXPECT_EQ(form.Values().StopRequested, c.stopAfter);
    EXPECT_FALSE(form.RunInProgress());

    // The program goes on: the next run is made in full.
    const long long before = form.YieldCount();
    c.click(form);
    EXPECT_GT(form.YieldCount(), before + c.steps);
    EXPECT_EQ(form.Messages().size(), 1u);
  }
}

}  // namespace
