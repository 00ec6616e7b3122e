// The messages of a run on a Form without a window: a text the run's own code repeats is shown
// once and counted, and the run goes on and ends exactly as it would if every box were shown.
#include <functional>
#include <vector>

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/messages.h"
#include "increment/run_increment_calculation.h"
#include "motion/motion_clicks.h"
#include "scoped_locale.h"
#include "sweep/run_sweep.h"

// How a failing expectation names a message of a run.
void PrintTo(const Form::RunMessage& m, std::ostream* os) {
  *os << m.text.toStdString() << " × " << m.repeats;
}

namespace {

// Everything a run leaves behind that a user can see, apart from the message boxes: the texts of
// all controls, the selections, every drawing call in order, and the number of steps.
QByteArray Fingerprint(MemoryForm& form) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (int i = 0; i < kControlCount; ++i) {
    const Control control = static_cast<Control>(i);
    hash.addData(form.Text(control).toUtf8());
    hash.addData(form.IsSelected(control) ? "+" : "-");
  }
  for (const RecordingCanvas::Call& call : form.Picture2().Calls()) {
    hash.addData(QByteArray::number(static_cast<int>(call.operation)) + ' ' +
                 QByteArray::number(call.x, 'g', 9) + ' ' + QByteArray::number(call.y, 'g', 9) +
                 ' ' + QByteArray::number(call.x2, 'g', 9) + ' ' +
                 QByteArray::number(call.y2, 'g', 9) + ' ' + QByteArray::number(call.colour) + ' ' +
                 call.text.toUtf8() + '\n');
  }
  hash.addData(QByteArray::number(form.YieldCount()));
  return hash.result().toHex().left(16);
}

// A run whose every step fails in the increment calculation, and what it left before the boxes of
// a run were shown once: the number of boxes and the fingerprint of everything else.
struct Scenario {
  const char* name;
  std::vector<std::pair<Control, const char*>> texts;  // null: a number of 300 digits
  std::vector<Control> selections;
  bool againstDistance;
  std::function<void(Form&)> click;
  long long boxesBefore;
  long long steps;
  const char* fingerprint;
};

const Scenario kScenarios[] = {
    {"P = 0, sweep by speed",
     {{Control::Text11, "0"}},
     {},
     false,
     RunSweep,
     20000,
     20000,
     "255b7d7c53ec9484"},
    {"P = -0, sweep by time with t given",
     {{Control::Text11, "-0"}},
     {Control::Option17},
     false,
     RunSweep,
     20000,
     20000,
     "d2377d10ff173713"},
    // The sweep's own trap ends it with the same text: Tsum stays 0 and the curves against
    // distance cannot be stretched.
    {"P = 0, sweep by time with t given and the curves against distance",
     {{Control::Text11, "0"}},
     {Control::Option17},
     true,
     RunSweep,
     20001,
     20000,
     "0e0ac0fd7776c94d"},
    {"P = 0, rocket in increments",
     {{Control::Text11, "0"}},
     {},
     false,
     SolveInIncrements,
     20000,
     20000,
     "1ecc7ab95603b20b"},
    {"Vn of 300 digits, rocket in increments",
     {{Control::Text41, nullptr}},
     {},
     false,
     SolveInIncrements,
     1801,
     1801,
     "52481fe25561fca6"},
};

QString TextOf(const char* text) {
  return text ? QString::fromUtf8(text) : QString(300, QLatin1Char('9'));
}

void Prepare(MemoryForm& form, const Scenario& scenario) {
  form.Values().e = kStoredE;
  for (const auto& [box, text] : scenario.texts) form.SetText(box, TextOf(text));
  for (Control option : scenario.selections) form.Select(option);
  form.SetChecked(Control::Check1, scenario.againstDistance);
}

using RunMessage = Form::RunMessage;

class RunMessagesTest : public ::testing::Test {
 protected:
  ScopedLocale comma_{ScopedLocale::Comma()};
};

TEST_F(RunMessagesTest, ARunShowsARepeatedFailureOnceAndEndsAsBefore) {
  for (const Scenario& s : kScenarios) {
    SCOPED_TRACE(s.name);
    MemoryForm form;
    Prepare(form, s);
    s.click(form);
    EXPECT_EQ(form.Messages(), std::vector<QString>{messages::SolutionError()});
    EXPECT_EQ(form.RunMessages(),
              std::vector<RunMessage>({{messages::SolutionError(), s.boxesBefore - 1}}));
    EXPECT_EQ(form.YieldCount(), s.steps);
    EXPECT_EQ(Fingerprint(form), s.fingerprint);
    EXPECT_FALSE(form.RunInProgress());
  }
}

TEST_F(RunMessagesTest, EachRunShowsItsFirstMessagesAfreshAndKeepsItsCountsUntilTheNext) {
  MemoryForm form;
  Prepare(form, kScenarios[0]);
  RunSweep(form);
  RunSweep(form);
  EXPECT_EQ(form.Messages(), std::vector<QString>(2, messages::SolutionError()));
  EXPECT_EQ(form.RunMessages(), std::vector<RunMessage>({{messages::SolutionError(), 19999}}));

  // A run without a failure starts an empty record.
  form.SetText(Control::Text11, QStringLiteral("100"));
  RunSweep(form);
  EXPECT_EQ(form.Messages().size(), 2u);
  EXPECT_TRUE(form.RunMessages().empty());
}

TEST_F(RunMessagesTest, OutsideARunEveryMessageIsShown) {
  MemoryForm form;
  Prepare(form, kScenarios[0]);
  RunIncrementCalculation(form);
  RunIncrementCalculation(form);
  form.ShowMessage(messages::SolutionError());
  EXPECT_EQ(form.Messages(), std::vector<QString>(3, messages::SolutionError()));
  EXPECT_TRUE(form.RunMessages().empty());
}

// The user acts inside the run's yields: "Выполнить расчет" is clicked at the 10th and the 20th
// step, and at the 30th a bad mass is typed, which every later step of the run reads.
TEST_F(RunMessagesTest, ClicksInsideTheRunsYieldsShowTheirMessagesAndOtherTextsShowOnce) {
  MemoryForm form;
  Prepare(form, kScenarios[0]);
  form.Select(Control::Option2);  // the fuel-less rocket: the sweep does not write the mass back
  form.onYield = [&](long long yield) {
    if (yield == 10 || yield == 20) RunIncrementCalculation(form);
    if (yield == 30) form.SetText(Control::Text1, QStringLiteral("abc"));
  };
  RunSweep(form);

  const long long steps = form.YieldCount();
  ASSERT_GT(steps, 31);
  EXPECT_EQ(form.Messages(),
            std::vector<QString>({messages::SolutionError(), messages::SolutionError(),
                                  messages::SolutionError(), messages::InputError()}));
  EXPECT_EQ(form.RunMessages(), std::vector<RunMessage>({{messages::SolutionError(), 29},
                                                         {messages::InputError(), steps - 31}}));
}

}  // namespace
