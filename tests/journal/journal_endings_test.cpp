// How a row says its run ended: to the end, stopped (and why a run that could not end by itself
// could not), burned out, failed at a time, diverging; and a row whose problem changed on the way.
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

#include "common/messages.h"
#include "journal/run_ending.h"
#include "journal_fixture.h"
#include "motion/motion_clicks.h"

namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

void StopAtYield(MemoryForm& form, long long n) {
  form.onYield = [&form, n](long long yield) {
    if (yield == n) form.Values().StopRequested = 1;
  };
}

struct EndingCase {
  const char* name;
  std::function<void(JournalSession&)> prepare;
  void (*handler)(Form&);
  const char* ending;
  bool endedByItself;
  bool diverges;
};

const EndingCase kEndings[] = {
    {"spring in increments with the defaults",
     [](JournalSession& t) {
       t.memory_.Select(Control::Option22);
       t.memory_.SetChecked(Control::Check3, true);
     },
     SolveInIncrements, "расходится", true, true},
    {"rocket to Tk 2000", [](JournalSession&) {}, SolveAnalytically,
     "топливо выгорело при T = 180 с", true, false},
    {"rocket in increments to Tk 2000", [](JournalSession&) {}, SolveInIncrements,
     "топливо выгорело при T = 180,1 с", true, false},
    {"stopped", [](JournalSession& t) { StopAtYield(t.memory_, 5); }, SolveNumerically,
     "остановлен", false, false},
    {"no power", [](JournalSession& t) { t.Enter(Control::Text11, 0); }, SolveAnalytically,
     "ошибка решения при T = 0 с", false, false},
    {"zero time scale",
     [](JournalSession& t) {
       t.Enter(Control::Text42, 0.3);
       t.Enter(Control::Text51, 0);  // the first plotted point divides by it
     },
     SolveNumerically, "ошибка решения при T = 0,1 с", false, false},
    {"Runge-Kutta on the spring",
     [](JournalSession& t) { t.SpringProblem(2000, 0.1, Control::Option24); }, SolveNumerically,
     "выполнен", true, false},
    {"Euler on the spring",
     [](JournalSession& t) { t.SpringProblem(2000, 0.1, Control::Option23); }, SolveNumerically,
     "расходится", true, true},
};

class Endings : public JournalTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, RowSaysHowTheRunEnded) {
  const EndingCase& c = GetParam();
  c.prepare(*this);
  c.handler(form_);
  ASSERT_EQ(journal_.Rows().size(), 1u);
  const RunRecord& r = Last();
  EXPECT_EQ(r.ending, Utf8(c.ending)) << r.ending.toStdString();
  EXPECT_EQ(r.endedByItself, c.endedByItself);
  EXPECT_EQ(r.diverges, c.diverges);
  if (c.diverges) {
    EXPECT_GT(r.errors.maxErrorS, r.errors.maxExactS);
    EXPECT_EQ(r.orderState, OrderState::Diverges);
  }
}

std::string CaseName(const char* text) {
  std::string name;
  for (const char* p = text; *p; ++p) {
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Runs, Endings, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return CaseName(info.param.name); });

// "численно методом" with a step that cannot bring T to Tk goes on until it is stopped; stopped,
// or with its window closed, at its next yield, the row says why it could not end by itself.
struct EndlessCase {
  const char* name;
  const char* step;
  bool closeWindow;
  const char* ending;
};

const EndlessCase kEndless[] = {
    {"zero", "0", false, "остановлен: шаг не продвигает T"},
    {"minus zero", "-0", false, "остановлен: шаг не продвигает T"},
    {"negative", "-0,1", false, "остановлен: T удаляется от Tk"},
    {"below the smallest normal double", "1e-320", false, "остановлен: шаг не продвигает T"},
    {"zero, window closed", "0", true, "остановлен: окно закрыто; шаг не продвигает T"},
    {"negative, window closed", "-0,1", true, "остановлен: окно закрыто; T удаляется от Tk"},
    {"an ordinary step", "0,1", false, "остановлен"},
};

class EndlessRuns : public JournalTest, public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessRuns, EndAtTheNextYieldAndSayWhy) {
  const EndlessCase& c = GetParam();
  constexpr long long kAskedAt = 1000;
  Enter(Control::Text35, c.step);
  memory_.onYield = [this, &c](long long n) {
    if (n != kAskedAt) return;
    if (c.closeWindow) throw WindowClosed{};
    memory_.Values().StopRequested = 1;
  };
  try {
    SolveNumerically(form_);
  } catch (const WindowClosed&) {
  }
  ASSERT_EQ(journal_.Rows().size(), 1u);
  const RunRecord& r = Last();
  EXPECT_EQ(r.ending, Utf8(c.ending)) << r.ending.toStdString();
  // Stopped: the step after the yield that asked is the last, without a yield of its own.
  EXPECT_EQ(memory_.YieldCount(), kAskedAt);
  EXPECT_EQ(r.steps, c.closeWindow ? kAskedAt : kAskedAt + 1);
  EXPECT_FALSE(r.endedByItself);
  EXPECT_EQ(r.orderState, OrderState::NotCompared);
}

INSTANTIATE_TEST_SUITE_P(Steps, EndlessRuns, ::testing::ValuesIn(kEndless),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(WhyRunCannotEnd, StepsThatCannotBringTToTk) {
  const QString stalls = Utf8("шаг не продвигает T"), away = Utf8("T удаляется от Tk");
  struct Case {
    double T, h, Tk;
    std::optional<QString> why;
  };
  const Case cases[] = {
      {0, 0, 2000, stalls},
      {0, -0.0, 2000, stalls},
      {5, -0.1, 2000, away},
      {0, 1e-320, 2000, stalls},  // T does grow at first, through the subnormal doubles
      {1e-310, 1e-320, 2000, stalls},
      {1e16, 1, 2e16, stalls},        // below half the spacing of the doubles about T
      {0, 1e-13, 2000, stalls},       // 2·10¹⁶ steps to go: T would stop near 2⁵³·h ≈ 900
      {0, 1e-9, 2000, std::nullopt},  // 2·10¹² steps: long, but the run ends
      {0, 0.1, 2000, std::nullopt},
      {1999.95, 0.1, 2000, std::nullopt},
      {0, -0.1, -5, std::nullopt},  // Tk ≤ 0: the first step is the last
      {0, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WhyRunCannotEnd(c.T, c.h, c.Tk), c.why) << c.T << " " << c.h << " " << c.Tk;
  }
}

// The equation switched to the mass while the rocket's sweep of "в приращениях" runs: the
// handler then runs the mass too, into the same row, which mixes the steps of two problems.
TEST_F(JournalTest, RowWhoseProblemChangedDuringTheRunIsNotCompared) {
  Enter(Control::Text42, 10);
  memory_.onYield = [this](long long n) {
    if (n == 3) memory_.Select(Control::Option22);
  };
  SolveInIncrements(form_);
  ASSERT_EQ(journal_.Rows().size(), 1u);
  const RunRecord& r = Last();
  EXPECT_EQ(r.steps, 200);  // the rocket's 100 steps, then the mass's
  EXPECT_EQ(r.reference, ReferenceState::Unavailable);
  EXPECT_EQ(r.referenceNote, Utf8("не сравнено: задача сменилась во время расчета"));
  EXPECT_FALSE(r.HasErrors());
  EXPECT_EQ(r.orderState, OrderState::NotCompared);

  // Either problem alone is compared.
  memory_.onYield = nullptr;
  SolveInIncrements(form_);
  EXPECT_TRUE(Last().HasErrors());
  memory_.Select(Control::Option21);
  SolveInIncrements(form_);
  EXPECT_TRUE(Last().HasErrors());
}

}  // namespace
