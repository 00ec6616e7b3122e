// Memory that cannot be had in an action of a window that allocates by the size of the data: each
// large allocation of the action fails in turn. The action ends with "Недостаточно памяти для …",
// nothing escapes into the event loop, the journal keeps its rows, and the same action works
// again once memory is there.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include "../journal/failing_allocations.h"
#include "ui/comparison/curves_chart.h"
#include "watchdog.h"
#include "window_fixture.h"

namespace {

using failing_allocations::Disarm;
using failing_allocations::Failed;
using failing_allocations::FailNthOfAtLeast;

// A curve of a few thousand points and more is held in allocations of this size and above.
constexpr std::size_t kLarge = 16 * 1024;

class WindowOutOfMemory : public WindowTest {
 protected:
  // The mass on the spring to 200 s, studied at three steps: runs of 2000 to 8000 steps.
  void RunStudy() {
    Window().Option(Control::Option22)->click();
    Window().Check(Control::Check3)->setChecked(true);
    Type(Control::Text42, "200");
    main_->Comparison().Open();
    ComparisonWindow& window = *main_->Comparison().Window();
    window.Halvings()->setValue(3);
    QTest::mouseClick(window.CalculateButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main_->Comparison().Runner().Running(); }, 60000));
    QApplication::processEvents();
  }
  std::vector<qsizetype> ShownSizes() {
    std::vector<qsizetype> sizes;
    for (const QList<QPointF>& points : main_->Comparison().Window()->Curves().ShownPoints()) {
      sizes.push_back(points.size());
    }
    return sizes;
  }
};

TEST_F(WindowOutOfMemory, TheCurvesSaySoAndTheProgramGoesOn) {
  const Watchdog watchdog("the curves when memory runs out", std::chrono::seconds(120));
  RunStudy();
  ComparisonWindow& window = *main_->Comparison().Window();
  auto* studyCurves = window.findChild<QPushButton*>("StudyCurves");
  ASSERT_NE(studyCurves, nullptr);
  Click(Control::Command3);  // a run whose row the journal must keep, with its steps
  ASSERT_EQ(main_->JournalModel().rowCount(), 1);
  // The curves as they are when memory is there: of the study, of another quantity, of the
  // journal's row.
  struct Action {
    const char* name;
    std::function<void()> act;
  };
  const Action actions[] = {
      {"all runs of the study", [&] { studyCurves->click(); }},
      {"another quantity", [&] { window.Quantity()->setCurrentIndex(1); }},
      {"the journal's row", [&] { main_->Comparison().ShowJournalRows({0}); }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    window.Quantity()->setCurrentIndex(0);
    studyCurves->click();
    QApplication::processEvents();
    action.act();
    QApplication::processEvents();
    const std::vector<qsizetype> expected = ShownSizes();
    ASSERT_FALSE(expected.empty());
    long failures = 0;
    for (long nth = 1;; ++nth) {
      window.Quantity()->setCurrentIndex(0);
      studyCurves->click();
      QApplication::processEvents();
      const std::size_t before = messages_.Messages().size();
      const std::vector<qsizetype> previous = ShownSizes();
      FailNthOfAtLeast(nth, kLarge);
      try {
        action.act();
        QApplication::processEvents();  // the reductions that follow
      } catch (...) {
        Disarm();
        FAIL() << nth << ": an exception left the window's action";
      }
      Disarm();
      if (!Failed()) break;
      ++failures;
      ASSERT_LE(messages_.Messages().size(), before + 1) << nth;
      if (messages_.Messages().size() == before + 1) {
        EXPECT_EQ(messages_.Messages().back().text.toStdString(),
                  "Недостаточно памяти для кривых на графике.")
            << nth;
      }
      EXPECT_EQ(main_->JournalModel().rowCount(), 1) << nth;
      // The chart shows the curves it showed, or none: never some of the runs.
      EXPECT_TRUE(ShownSizes() == previous || ShownSizes().empty()) << nth;
      // Memory is there again: the same action shows the same curves.
      window.Quantity()->setCurrentIndex(0);
      studyCurves->click();
      QApplication::processEvents();
      action.act();
      QApplication::processEvents();
      EXPECT_EQ(ShownSizes(), expected) << nth;
    }
    EXPECT_GT(failures, 0) << "no allocation of this size to fail";
    std::printf("%s: %ld large allocations failed in turn\n", action.name, failures);
  }
}

}  // namespace
