// The three solution buttons on a Form without a window.
#include "motion/motion_clicks.h"

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "motion/analytic_solution.h"
#include "motion/increment_solution.h"
#include "motion/numerical_solution.h"
#include "start_up_problem.h"

namespace {

using Operation = RecordingCanvas::Operation;
using Handler = void (*)(Form&);

// Calls the three solution handlers directly on a MemoryForm: a test fills boxes and options, runs
// a handler, then reads back the texts, messages, recorded canvas calls and yield count. The
// onYield hook runs in the middle of a run and plays the user who clicks while it is going on.
// Texts, calls and counts add up over runs on one form, so the table-driven tests assign a fresh
// MemoryForm for each case, before setting inputs or the hook. The members are public because the
// prepare functions of one test reach them through a MotionClickTest reference.
class MotionClickTest : public ::testing::Test {
 public:
  // Pass 0.0 rather than 0: a literal 0 converts equally well to double and to a null const char*,
  // and the call would be ambiguous.
  void Enter(Control box, double value) { form_.SetText(box, FormatNumber(value)); }
  // Takes the text as it stands, so a test can enter what FormatNumber would not give, such as
  // "abc" or an empty box.
  void Enter(Control box, const char* text) { form_.SetText(box, QString::fromUtf8(text)); }
  // The forced mass with the start-up values, up to Tk.
  void ForcedMass(bool spring, double Tk) {
    form_.Select(Control::Option22);
    form_.SetChecked(Control::Check3, spring);
    Enter(Control::Text42, Tk);
  }
  int Count(Operation operation) {
    int n = 0;
    for (const auto& call : form_.Picture2().Calls()) n += call.operation == operation;
    return n;
  }
  // A step of any of the three solutions draws three markers, in the shape of its method, so two
  // steps give 6 whichever button ran.
  int Markers() {
    return Count(Operation::Point) + Count(Operation::Box) + Count(Operation::Circle);
  }
  // Asks for exactly one line, so a second forced-mass run on the same form would make this false.
  bool AxisDrawn() { return Count(Operation::Line) == 1; }
  QString Shown(Control box) { return form_.Text(box); }
  // Formats an expected value as the boxes show it, so results are compared as text, with no
  // tolerance.
  static QString Number(Real value) { return FormatNumber(value.Value()); }

  MemoryForm form_;
};

struct Button {
  const char* name;
  Handler handler;
};
const Button kAnalytic{"analytic", SolveAnalytically};
const Button kNumerical{"numerical", SolveNumerically};
const Button kIncrements{"increments", SolveInIncrements};

TEST_F(MotionClickTest, EachButtonReadsItsOwnBoxes) {
  struct Case {
    Button button;
    Control box;
    const char* text;
    bool spring;
    bool inputError;
  };
  const Case cases[] = {
      {kAnalytic, Control::Text36, "abc", false, true},  // read whatever Check3 shows
      {kNumerical, Control::Text36, "abc", false, false},
      {kNumerical, Control::Text36, "abc", true, true},
      {kIncrements, Control::Text36, "abc", false, true},
      {kIncrements, Control::Text20, "", false, true},  // parsed, not used
      {kIncrements, Control::Text29, "x", false, true},
      {kAnalytic, Control::Text20, "", false, false},
      {kNumerical, Control::Text29, "x", false, false},
      {kAnalytic, Control::Text43, "1.5", false, true},  // the point is not the separator here
      {kNumerical, Control::Text9, "", false, true},
      {kAnalytic, Control::Text35, "0", false, true},  // no grid: 1 / 0
      {kIncrements, Control::Text35, "0", false, true},
      {kAnalytic, Control::Text35, "0,00001", false, true},  // 100000 steps a second
  };
  for (const Case& c : cases) {
    form_ = MemoryForm();
    ForcedMass(c.spring, 0.2);
    Enter(c.box, c.text);
    // Counted after the test's own entries, so that a later difference comes from the handler. An
    // input error must leave the count unchanged: the boxes are read before any result is written.
    const long long written = form_.SetTextCount();
    c.button.handler(form_);
    const std::string what = std::string(c.button.name) + ", " + qPrintable(ControlName(c.box));
    if (c.inputError) {
      EXPECT_EQ(form_.Messages(), std::vector<QString>{messages::InputError()}) << what;
      EXPECT_EQ(form_.SetTextCount(), written) << what;
      EXPECT_TRUE(form_.Picture2().Calls().empty()) << what;
    } else {
      EXPECT_TRUE(form_.Messages().empty()) << what;
      // Two steps of 0.1 s up to 0.2 s, three markers each.
      EXPECT_EQ(Markers(), 6) << what;
    }
  }
}

TEST_F(MotionClickTest, CalculationTrapKeepsWhatWasWrittenBeforeTheFailure) {
  struct Case {
    const char* name;
    Button button;
    // Run after the fresh form has its forced-mass inputs, so it can override them. A plain
    // function pointer takes only lambdas without captures, hence the fixture as an argument.
    void (*prepare)(MotionClickTest&);
    bool text5;
    bool axis;
    bool text7;
    QString text32;  // the last sample shown, or the placeholder
  };
  // The flags follow how far a run gets. Zero in Text2 fails the division behind the mass flow,
  // before Text5 is written. A step of 2 s gives 0.5 steps a second, rounded to 0, which leaves no
  // grid step to compute, but Text5 is already there. A zero scale fails later still, when the
  // first sample is drawn, so Text32 already shows 0,1.
  const Case cases[] = {
      {"no exhaust speed", kAnalytic, [](MotionClickTest& t) { t.Enter(Control::Text2, 0.0); },
       false, false, false, "Text32"},
      {"no exhaust speed", kNumerical, [](MotionClickTest& t) { t.Enter(Control::Text2, 0.0); },
       false, false, false, "Text32"},
      {"no exhaust speed", kIncrements, [](MotionClickTest& t) { t.Enter(Control::Text2, 0.0); },
       false, false, false, "Text32"},
      // The closed form writes Text7 before it draws the axis, the increments after.
      {"step of 2 s", kAnalytic, [](MotionClickTest& t) { t.Enter(Control::Text35, 2.0); }, true,
       false, false, "Text32"},
      {"step of 3 s", kIncrements, [](MotionClickTest& t) { t.Enter(Control::Text35, 3.0); }, true,
       true, false, "Text32"},
      {"negative end time", kIncrements, [](MotionClickTest& t) { t.Enter(Control::Text42, -1.0); },
       false, false, false, "Text32"},
      {"resonance", kAnalytic,
       [](MotionClickTest& t) {
         t.form_.SetChecked(Control::Check3, true);
         t.Enter(Control::Text36, 250.0);
       },
       true, true, true, "Text32"},
      {"no displacement scale", kIncrements,
       [](MotionClickTest& t) { t.Enter(Control::Text9, 0.0); }, true, true, true, "0,1"},
      {"no time scale", kAnalytic, [](MotionClickTest& t) { t.Enter(Control::Text51, 0.0); }, true,
       true, true, "0,1"},
  };
  for (const Case& c : cases) {
    form_ = MemoryForm();
    ForcedMass(false, 1);
    c.prepare(*this);
    c.button.handler(form_);
    const std::string what = std::string(c.button.name) + ", " + c.name;
    EXPECT_EQ(form_.Messages(), std::vector<QString>{messages::SolutionError()}) << what;
    EXPECT_EQ(Shown(Control::Text5), c.text5 ? "5" : "") << what;
    EXPECT_EQ(AxisDrawn(), c.axis) << what;
    EXPECT_EQ(Shown(Control::Text7), c.text7 ? "0,1" : "1") << what;
    EXPECT_EQ(Shown(Control::Text32), c.text32) << what;
    // Even the latest of these failures comes within the first step, before its yield.
    EXPECT_EQ(form_.YieldCount(), 0) << what;
  }
}

TEST_F(MotionClickTest, EndTimeAtOrBelowZeroMakesNoGridStep) {
  for (const Button& button : {kAnalytic, kIncrements}) {
    form_ = MemoryForm();
    ForcedMass(false, 0.04);  // 10 × 0.04 rounds to 0
    button.handler(form_);
    EXPECT_TRUE(form_.Messages().empty()) << button.name;
    EXPECT_EQ(Shown(Control::Text5), "5") << button.name;
    EXPECT_EQ(Shown(Control::Text7), "0,1") << button.name;
    EXPECT_TRUE(AxisDrawn()) << button.name;
    EXPECT_EQ(Markers(), 0) << button.name;
  }
  // The closed form takes a negative count as no step; the numerical solution makes one step.
  ForcedMass(false, -1);
  SolveAnalytically(form_);
  EXPECT_TRUE(form_.Messages().empty());
  EXPECT_EQ(Markers(), 0);
  SolveNumerically(form_);
  // The form is still the one of the last loop pass, whose marker count was 0, so these three
  // belong to the single numerical step.
  EXPECT_EQ(Markers(), 3);
  // That step already lies past the end time, and the numerical loop leaves at its test before
  // yielding.
  EXPECT_EQ(form_.YieldCount(), 0);
}

TEST_F(MotionClickTest, GridRoundsTheStepCount) {
  ForcedMass(false, 0.25);  // 2.5 steps: 2
  SolveInIncrements(form_);
  // 10 × 0.25 = 2.5 is taken as 2 steps, so the run ends at 0.2 s, short of the end time.
  EXPECT_EQ(form_.YieldCount(), 2);
  Enter(Control::Text35, 0.4);  // 2.5 steps a second: 2, a step of 0.5 s
  Enter(Control::Text42, 1.0);
  SolveAnalytically(form_);
  EXPECT_EQ(Shown(Control::Text7), "0,5");
  EXPECT_EQ(Shown(Control::Text32), "1");
  // The count runs on from the first run: 2 yields there and 2 here, for two steps of 0.5 s up to
  // 1 s.
  EXPECT_EQ(form_.YieldCount(), 4);
}

TEST_F(MotionClickTest, NumericalLoopFailureShowsItsMessageAndRaisesTheStopFlag) {
  ForcedMass(false, 1);
  // A zero mass gets through the set-up and fails only inside the loop, which is why Text5 and the
  // axis are there but no marker is.
  Enter(Control::Text1, 0.0);
  SolveNumerically(form_);
  EXPECT_EQ(form_.Messages(), std::vector<QString>{messages::SolutionError()});
  EXPECT_EQ(form_.Values().StopRequested, 1);
  EXPECT_EQ(Shown(Control::Text5), "5");
  EXPECT_TRUE(AxisDrawn());
  EXPECT_EQ(Markers(), 0);

  // Before the loop the flag stays as the run set it; so it does for the other buttons.
  Enter(Control::Text1, 1000.0);
  Enter(Control::Text2, 0.0);
  SolveNumerically(form_);
  // The failed run above left the flag at 1, so 0 here shows that a run clears it at its start,
  // even one that fails before its loop.
  EXPECT_EQ(form_.Values().StopRequested, 0);
  Enter(Control::Text2, 200.0);
  Enter(Control::Text1, 0.0);
  SolveAnalytically(form_);
  EXPECT_EQ(form_.Values().StopRequested, 0);
}

TEST_F(MotionClickTest, StopEndsTheRunAfterOneMoreStep) {
  for (const Button& button : {kAnalytic, kNumerical, kIncrements}) {
    form_ = MemoryForm();
    ForcedMass(true, 1);
    form_.Values().StopRequested = 1;  // pressed while nothing ran: cleared by the run
    // Set after form_ is replaced, since the assignment would overwrite a hook set earlier.
    form_.onYield = [this](long long n) {
      EXPECT_EQ(form_.RunDepth(), 1);
      // The flag raised in the third yield is tested only after the next step, so the run ends at
      // 0.4 s with 4 × 3 = 12 markers instead of going on to 1 s.
      if (n == 3) form_.Values().StopRequested = 1;
    };
    button.handler(form_);
    EXPECT_EQ(Shown(Control::Text32), "0,4") << button.name;
    EXPECT_EQ(Markers(), 12) << button.name;
    // The numerical loop leaves at the test, without the step's yield.
    EXPECT_EQ(form_.YieldCount(), button.handler == SolveNumerically ? 3 : 4) << button.name;
    EXPECT_EQ(form_.RunDepth(), 0);
  }
}

TEST_F(MotionClickTest, SelectionsAreReadAfreshAtEachStep) {
  const MotionProblem problem = StartUpProblem(EquationKind::ForcedMass, false, 0.2);
  MotionProblem onSpring = problem;
  onSpring.spring = true;

  // The closed form: the spring ticked after the first step counts from the second.
  ForcedMass(false, 0.2);
  form_.onYield = [this](long long) { form_.SetChecked(Control::Check3, true); };
  SolveAnalytically(form_);
  // The closed form depends on the time alone, so one sample at 0.2 s with the spring is enough;
  // the first step, taken without it, leaves no trace.
  EXPECT_EQ(Shown(Control::Text33),
            Number(ComputeAnalyticSample(onSpring, EquationKind::ForcedMass, true, 0.2).S));

  // Euler and Runge-Kutta: a Runge-Kutta step, then an Euler one. The stiffness stays as read at
  // the start (the spring was ticked, so C = 1000).
  ForcedMass(true, 0.2);
  form_.onYield = [this](long long) { form_.Select(Control::Option23); };
  SolveNumerically(form_);
  // The numerical solution carries its state from step to step, so the expected value has to
  // repeat both steps in their order.
  NumericalState state = InitialNumericalState(onSpring);
  AdvanceNumericalState(state, onSpring, EquationKind::ForcedMass, NumericalMethod::RungeKutta);
  AdvanceNumericalState(state, onSpring, EquationKind::ForcedMass, NumericalMethod::Euler);
  EXPECT_EQ(Shown(Control::Text33), Number(state.Y[0]));

  // Euler and Runge-Kutta: the rocket's step, then the forced mass's.
  form_.Select(Control::Option21);
  form_.onYield = [this](long long) { form_.Select(Control::Option22); };
  SolveNumerically(form_);
  state = InitialNumericalState(problem);
  AdvanceNumericalState(state, problem, EquationKind::Rocket, NumericalMethod::Euler);
  AdvanceNumericalState(state, problem, EquationKind::ForcedMass, NumericalMethod::Euler);
  EXPECT_EQ(Shown(Control::Text39), Number(state.Y[1]));
  EXPECT_EQ(Shown(Control::Text33), Number(state.Y[0]));

  // Increments: the spring unticked after the first step; the equation is fixed at the start.
  ForcedMass(true, 0.2);
  form_.onYield = [this](long long) {
    form_.SetChecked(Control::Check3, false);
    form_.Select(Control::Option21);
  };
  SolveInIncrements(form_);
  IncrementState carried = InitialIncrementState(problem);
  // Called for its effect on carried, which the second sample builds on; its result is not needed.
  // The arguments 1 and 2 are the step numbers, at 10 steps a second.
  ComputeIncrementSample(problem, true, 1, 10, carried);
  EXPECT_EQ(Shown(Control::Text39),
            Number(ComputeIncrementSample(problem, false, 2, 10, carried).V));
}

TEST_F(MotionClickTest, AnalyticRocketEndsAtBurnOut) {
  SolveAnalytically(form_);
  // No inputs are set, so this is the start-up rocket with an end time of 2000 s. Stopping at 180
  // s gives 1800 steps of 0.1 s instead of 20000.
  EXPECT_EQ(form_.YieldCount(), 1800);
  EXPECT_EQ(Shown(Control::Text32), "180");
  const MotionProblem problem = StartUpProblem(EquationKind::Rocket, false, 2000);
  EXPECT_EQ(Shown(Control::Text39),
            Number(ComputeAnalyticSample(problem, problem.equation, false, 180).V));
  EXPECT_FALSE(AxisDrawn());
}

TEST_F(MotionClickTest, IncrementBurnOutTestEndsANegativeMassOnlyForTheFuelRocket) {
  ForcedMass(false, 0.5);
  Enter(Control::Text1, -1000.0);
  SolveInIncrements(form_);
  // A negative mass is below the burn-out limit from the start, so the fuel rocket stops after its
  // first step.
  EXPECT_EQ(form_.YieldCount(), 1);
  form_.Select(Control::Option2);
  SolveInIncrements(form_);
  // With Option2 the test does not apply and all five steps to 0.5 s are made; the 1 is the yield
  // of the run before.
  EXPECT_EQ(form_.YieldCount(), 1 + 5);
}

// A Form whose windows are all closed after a given yield.
class ClosingForm : public MemoryForm {
 public:
  explicit ClosingForm(long long lastOpenYield) : lastOpen_(lastOpenYield) {}
  // The base call stands first so that the current yield is already counted when YieldCount is
  // compared: with lastOpen_ = 3 the third yield itself returns 0, meaning no window is open.
  int ProcessWindowEvents() override {
    return MemoryForm::ProcessWindowEvents() < 1 || YieldCount() >= lastOpen_ ? 0 : 1;
  }

 private:
  long long lastOpen_;
};

TEST(MotionClicks, NumericalRunEndsWhenNoWindowIsLeftOpen) {
  for (const Handler handler : {SolveAnalytically, SolveNumerically}) {
    ClosingForm form(3);
    form.Select(Control::Option22);
    form.SetText(Control::Text42, "1");
    handler(form);
    // The numerical run heeds the 0 from its third yield and ends at 0.3 s, while the closed form
    // goes on to the end time of 1 s.
    EXPECT_EQ(form.Text(Control::Text32), handler == SolveNumerically ? "0,3" : "1");
  }
}

}  // namespace
