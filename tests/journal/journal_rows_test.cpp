// The rows the runs leave in the journal, and that keeping it changes nothing a run shows.
#include <functional>

#include "common/messages.h"
#include "increment/run_increment_calculation.h"
#include "journal_fixture.h"
#include "motion/motion_clicks.h"
#include "sweep/run_sweep.h"

namespace {

using Handler = void (*)(Form&);

// One click to try: how to set the form up, which handler to run, and what its journal row must
// hold afterwards. The handler is a plain function taking a Form, so the same case can run against
// a form with the journal and one without.
struct Case {
  const char* name;
  // Called twice per case, first for the session without the journal and then for the fixture, so
  // it may touch only what it is handed.
  std::function<void(JournalSession&, MemoryForm&)> prepare;
  Handler handler;
  RunButton button;
  const char* ending;
  long long steps;  // -1: not checked
  ReferenceState reference;
};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// Raises the stop flag at the n-th yield, as a click on the stop button would. The hook outlives
// this call, so n is captured by value, and the form by reference must outlive its run. A run
// stopped this way still counts one more step: n = 3 is expected to leave 4.
void StopAtYield(MemoryForm& form, long long n) {
  form.onYield = [&form, n](long long yield) {
    if (yield == n) form.Values().StopRequested = 1;
  };
}

// Each case changes only what it needs from the start-up selections, where the step is 0,1. Step
// counts follow from that: a run to T = 10 has 10 / 0,1 = 100 steps. A run refused before its
// first step is expected to have 0.
const Case kCases[] = {
    {"calculation", [](JournalSession&, MemoryForm&) {}, RunIncrementCalculation,
     RunButton::Calculate, "выполнен", 0, ReferenceState::None},
    {"calculation, bad box", [](JournalSession& t, MemoryForm&) { t.Enter(Control::Text1, "x"); },
     RunIncrementCalculation, RunButton::Calculate, "Введите правильно данные", 0,
     ReferenceState::None},
    {"calculation, energy with t given",
     [](JournalSession&, MemoryForm& f) {
       f.Select(Control::Option9);
       f.Select(Control::Option17);
     },
     RunIncrementCalculation, RunButton::Calculate, "Нет однозначного решения", 0,
     ReferenceState::None},
    {"time sweep in increments",
     [](JournalSession& t, MemoryForm& f) {
       f.Select(Control::Option17);
       // The limit of 300 lies beyond the burn-out, so it is the fuel that ends the run, at 180,1
       // / 0,1 = 1801 steps.
       t.Enter(Control::Text42, 300);
     },
     RunSweep, RunButton::Sweep, "топливо выгорело при T = 180,1 с", 1801,
     ReferenceState::Compared},
    {"time sweep, bad step", [](JournalSession& t, MemoryForm&) { t.Enter(Control::Text35, "x"); },
     RunSweep, RunButton::Sweep, "Введите правильно данные", 0, ReferenceState::None},
    {"time sweep, zero time scale",
     [](JournalSession& t, MemoryForm& f) {
       f.Select(Control::Option17);
       // The failure comes in the first step, which is already counted by then: T = 0,1 and one
       // step.
       t.Enter(Control::Text51, 0);
     },
     RunSweep, RunButton::Sweep, "ошибка решения при T = 0,1 с", 1, ReferenceState::Compared},
    {"time sweep, stopped",
     [](JournalSession&, MemoryForm& f) {
       f.Select(Control::Option17);
       StopAtYield(f, 3);
     },
     RunSweep, RunButton::Sweep, "остановлен", 4, ReferenceState::Compared},
    {"time sweep, energy with t given",
     [](JournalSession&, MemoryForm& f) {
       f.Select(Control::Option9);
       f.Select(Control::Option17);
     },
     RunSweep, RunButton::Sweep, "Нет однозначного решения", 1, ReferenceState::Compared},
    {"closed-form time sweep",
     [](JournalSession&, MemoryForm& f) {
       // The closed-form sweep has nothing to be compared with, and it burns out at 180 and 1800
       // steps, one step earlier than the sweep in increments.
       f.Select(Control::Option12);
       f.Select(Control::Option17);
     },
     RunSweep, RunButton::Sweep, "топливо выгорело при T = 180 с", 1800, ReferenceState::None},
    {"sweep by Vgo",
     [](JournalSession& t, MemoryForm& f) {
       f.Select(Control::Option7);
       // In this sweep the box limits Vgo instead of T: 400 / 0,1 = 4000 steps.
       t.Enter(Control::Text42, 400);
     },
     RunSweep, RunButton::Sweep, "выполнен", 4000, ReferenceState::None},
    {"analytic rocket", [](JournalSession&, MemoryForm&) {}, SolveAnalytically, RunButton::Analytic,
     "топливо выгорело при T = 180 с", 1800, ReferenceState::None},
    {"analytic, stopped", [](JournalSession&, MemoryForm& f) { StopAtYield(f, 1); },
     SolveAnalytically, RunButton::Analytic, "остановлен", 2, ReferenceState::None},
    {"numerical rocket", [](JournalSession& t, MemoryForm&) { t.Enter(Control::Text42, 10); },
     SolveNumerically, RunButton::Numerical, "выполнен", 100, ReferenceState::Compared},
    {"numerical, no mass",
     [](JournalSession& t, MemoryForm& f) {
       f.Select(Control::Option22);
       t.Enter(Control::Text1, 0);
     },
     SolveNumerically, RunButton::Numerical, "ошибка решения при T = 0 с", 0,
     ReferenceState::Compared},
    {"numerical, Vgo = 0", [](JournalSession& t, MemoryForm&) { t.Enter(Control::Text2, 0); },
     SolveNumerically, RunButton::Numerical, "Ошибка решения", 0, ReferenceState::None},
    // Compared up to its burn-out, where the study compares it, and not on to where the closed
    // form has no value.
    {"numerical rocket past its burn-out",
     [](JournalSession& t, MemoryForm&) { t.Enter(Control::Text42, 250); }, SolveNumerically,
     RunButton::Numerical, "выполнен", 2500, ReferenceState::Compared},
    {"numerical at resonance",
     [](JournalSession& t, MemoryForm&) {
       // C is entered after the spring problem is set up, so 250 holds whatever the helper put in
       // that box.
       t.SpringProblem(5, 0.1, Control::Option24), t.Enter(Control::Text36, 250);
     },
     SolveNumerically, RunButton::Numerical, "выполнен", 50, ReferenceState::Unavailable},
    {"increments, forced mass",
     [](JournalSession& t, MemoryForm&) { t.SpringProblem(10, 0.1, Control::Option24); },
     SolveInIncrements, RunButton::Increments, "выполнен", 100, ReferenceState::Compared},
    {"increments, rocket", [](JournalSession&, MemoryForm&) {}, SolveInIncrements,
     RunButton::Increments, "топливо выгорело при T = 180,1 с", 1801, ReferenceState::Compared},
    {"increments, bad C", [](JournalSession& t, MemoryForm&) { t.Enter(Control::Text36, "x"); },
     SolveInIncrements, RunButton::Increments, "Введите правильно данные", 0, ReferenceState::None},
    {"increments, window closed",
     [](JournalSession&, MemoryForm& f) {
       f.onYield = [](long long n) {
         // Unlike the stop flag, the exception leaves the handler at once, so no further step
         // follows: yield 5, 5 steps. The row must be closed all the same.
         if (n == 5) throw WindowClosed{};
       };
     },
     SolveInIncrements, RunButton::Increments, "остановлен: окно закрыто", 5,
     ReferenceState::Compared},
};

class JournalRows : public JournalTest, public ::testing::WithParamInterface<Case> {};

// Calls as compared: every field of every drawing, in order.
bool SameDrawing(const RecordingCanvas& a, const RecordingCanvas& b) {
  // Equal lengths are settled first, because the loop indexes both lists by the size of the first.
  if (a.Calls().size() != b.Calls().size()) return false;
  for (std::size_t i = 0; i < a.Calls().size(); ++i) {
    const auto &x = a.Calls()[i], &y = b.Calls()[i];
    // Coordinates are compared exactly, with no tolerance: both runs do the same arithmetic, so
    // the slightest difference means the journal has disturbed it.
    if (x.operation != y.operation || x.x != y.x || x.y != y.y || x.x2 != y.x2 || x.y2 != y.y2 ||
        x.colour != y.colour || x.text != y.text) {
      return false;
    }
  }
  return true;
}

// Runs the case twice, first with no journal and then with it, and checks the row of the second
// run. Then everything the two forms show is compared, so a journal that altered a box, a message,
// a drawing or the stop flag fails here.
TEST_P(JournalRows, OneRowPerClickAndTheRunUnchanged) {
  const Case& c = GetParam();
  // The same click without the journal.
  JournalSession bare;
  MemoryForm& plain = bare.memory_;
  plain.SetJournal(nullptr);
  c.prepare(bare, plain);
  // The case that closes the window throws out of its handler. Both runs swallow that, so the row
  // and the forms can still be compared.
  try {
    c.handler(plain);
  } catch (const WindowClosed&) {
  }

  // Preparing again, rather than sharing the first setup, ties any yield hook to this form, so its
  // stop flag is the one raised.
  c.prepare(*this, memory_);
  try {
    c.handler(form_);
  } catch (const WindowClosed&) {
  }

  ASSERT_EQ(journal_.Rows().size(), 1u);
  const RunRecord& r = Last();
  EXPECT_EQ(r.button, c.button);
  EXPECT_EQ(r.ending, Utf8(c.ending));
  // Only a run that reached its limit counts as completed; burn-out, a stop, a refusal and an
  // error do not.
  EXPECT_EQ(r.completed, r.ending == Utf8("выполнен"));
  if (c.steps >= 0) {
    EXPECT_EQ(r.steps, c.steps);
  }
  EXPECT_EQ(r.reference, c.reference) << r.referenceNote.toStdString();
  if (c.reference == ReferenceState::Unavailable) {
    EXPECT_TRUE(r.referenceNote.startsWith(Utf8("нет точного решения")));
  }
  // Every counted step must leave exactly one sample, also in runs that were stopped or failed.
  EXPECT_EQ(r.samples.Samples().size(), static_cast<std::size_t>(r.steps));
  EXPECT_GE(r.wallSeconds, 0);

  // Every control is asked for text, selection and check mark alike, whatever its kind, so none
  // has to be listed here.
  for (int box = 0; box < kControlCount; ++box) {
    const auto control = static_cast<Control>(box);
    EXPECT_EQ(memory_.Text(control), plain.Text(control)) << box;
    EXPECT_EQ(memory_.IsSelected(control), plain.IsSelected(control)) << box;
    EXPECT_EQ(memory_.IsChecked(control), plain.IsChecked(control)) << box;
  }
  EXPECT_EQ(memory_.Messages(), plain.Messages());
  EXPECT_TRUE(SameDrawing(memory_.Picture2(), plain.Picture2()));
  EXPECT_EQ(memory_.Values().StopRequested, plain.Values().StopRequested);
}

// GoogleTest accepts only letters, digits and underscores in these names, so the rest is replaced:
// "calculation, bad box" becomes calculation__bad_box. Two case names must not become equal that
// way.
INSTANTIATE_TEST_SUITE_P(Runs, JournalRows, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.name; *p; ++p) {
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  }
  return name;
});

TEST_F(JournalTest, FinalValuesAreTheOnesTheBoxesShow) {
  Enter(Control::Text42, 10);
  SolveNumerically(form_);
  const RunRecord& r = Last();
  ASSERT_EQ(r.finalValues.size(), 4u);
  // The row keeps the number itself and the box its formatted text, so the number is formatted
  // before comparing. The order of the final values matters, as they are matched to boxes by
  // index.
  EXPECT_EQ(FormatNumber(r.finalValues[0].second), memory_.Text(Control::Text32));
  EXPECT_EQ(FormatNumber(r.finalValues[1].second), memory_.Text(Control::Text33));
  EXPECT_EQ(FormatNumber(r.finalValues[2].second), memory_.Text(Control::Text39));
  EXPECT_EQ(r.selections, Utf8("уравнение: ракета; метод: Рунге-Кутта"));
  ASSERT_TRUE(r.step);
  EXPECT_EQ(*r.step, 0.1);

  RunIncrementCalculation(form_);
  // The calculation has added a row of its own, so the last row is fetched anew.
  const RunRecord& calc = Last();
  ASSERT_EQ(calc.finalValues.size(), 3u);
  EXPECT_EQ(calc.finalValues[0].second, memory_.Values().t);
  EXPECT_EQ(calc.finalValues[1].second, memory_.Values().mg);
}

TEST_F(JournalTest, SweepBySpeedGivesTheLargestEfficiencyAndCountsRepeatedMessages) {
  memory_.Select(Control::Option7);
  memory_.Select(Control::Option17);  // asks for V1 и V2 once
  Enter(Control::Text42, 400);
  RunSweep(form_);
  const RunRecord& r = Last();
  ASSERT_EQ(r.finalValues.size(), 2u);
  EXPECT_NEAR(r.finalValues[0].second, 99.98, 0.01);
  EXPECT_EQ(r.finalValues[1].second, 315);
  EXPECT_EQ(r.sampleColumns.first(), Utf8("Vgo (м/с)"));
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].first, messages::SpeedSweepNeedsSpeeds());
  EXPECT_EQ(r.ending, Utf8("выполнен"));

  // No power: every increment fails with its own message, and the sweep goes on.
  Enter(Control::Text11, 0);
  // The short limit keeps this second sweep small; it only has to fail more than once.
  Enter(Control::Text42, 50);
  RunSweep(form_);
  const RunRecord& fuelLess = Last();
  ASSERT_FALSE(fuelLess.messages.empty()) << MessagesText(fuelLess).toStdString();
  // The stored count includes the first occurrence, while the text gives only the repeats after
  // it: a count of 3 reads "× 2".
  const long long repeated = fuelLess.messages.back().second;
  EXPECT_GT(repeated, 1);
  EXPECT_TRUE(MessagesText(fuelLess).contains(Utf8(" × ") + QString::number(repeated - 1)))
      << MessagesText(fuelLess).toStdString();
}

TEST_F(JournalTest, RowCountsTheRepeatsOfAMessageShownOnce) {
  // No power and the start-up selections: every one of the sweep's 20000 increments fails.
  Enter(Control::Text11, 0);
  RunSweep(form_);
  // The user sees the message once, though 20000 increments fail; the row accounts for the other
  // 20000 - 1 = 19999.
  EXPECT_EQ(memory_.Messages(), std::vector<QString>{messages::SolutionError()});
  EXPECT_EQ(MessagesText(Last()), messages::SolutionError() + Utf8(" × 19999"));
}

TEST_F(JournalTest, ClickDuringARunGetsItsOwnRow) {
  memory_.Select(Control::Option17);
  // The calculation runs inside the sweep's second yield, on the same form, while the sweep's own
  // record is still open. The third yield then stops the sweep.
  memory_.onYield = [this](long long n) {
    if (n == 2) RunIncrementCalculation(form_);
    if (n == 3) memory_.Values().StopRequested = 1;
  };
  RunSweep(form_);
  ASSERT_EQ(journal_.Rows().size(), 2u);
  // The inner click comes first although it was made later, because it finished while the sweep
  // was still running.
  EXPECT_EQ(journal_.Rows()[0].button, RunButton::Calculate);
  EXPECT_EQ(journal_.Rows()[1].button, RunButton::Sweep);
  // The same 4 steps as for an undisturbed sweep stopped at yield 3: the inner run neither ends
  // the outer record nor adds to it.
  EXPECT_EQ(journal_.Rows()[1].steps, 4);
}

}  // namespace
