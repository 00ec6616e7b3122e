// "Построить график от" and "в приращениях" in the real window.
#include <map>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/memory_form.h"
#include "common/messages.h"
#include "common/numbers.h"
#include "sweep/run_sweep.h"
#include "window_fixture.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kReferenceGreen(0, 200, 0);

// A sweep as a user sets it up: the options to click and the boxes to type.
struct SweepSetUp {
  const char* name;
  std::vector<Control> options;
  std::vector<std::pair<Control, const char*>> boxes;
};

// The sweeps by speed with 0,1 m/s a unit: the steps stand one unit apart.
const SweepSetUp kByVgo{
    "by Vgo",
    {Control::Option7},
    {{Control::Text41, "314"}, {Control::Text42, "316"}, {Control::Text30, "0,1"}}};
const SweepSetUp kByVsr{
    "by Vsr", {Control::Option13}, {{Control::Text42, "1"}, {Control::Text30, "0,1"}}};
// The sweeps by time to 1 s with 0,08 s and 0,2 m/s a unit: the steps stand 1,25 units apart.
const SweepSetUp kByTime{
    "by T in increments",
    {Control::Option17},
    {{Control::Text42, "1"}, {Control::Text51, "0,08"}, {Control::Text30, "0,2"}}};
const SweepSetUp kByTimeClosedForm{
    "by T in closed form",
    {Control::Option12, Control::Option17},
    {{Control::Text42, "1"}, {Control::Text51, "0,08"}, {Control::Text30, "0,2"}}};

class SweepWindowTest : public WindowTest {
 protected:
  void SetUpSweep(const SweepSetUp& sweep) {
    for (Control option : sweep.options) Window().Option(option)->click();
    TypeBoxes(sweep);
  }
  void TypeBoxes(const SweepSetUp& sweep) {
    for (const auto& [box, text] : sweep.boxes) Type(box, QString::fromUtf8(text));
  }
  // The same sweep on a Form without a window.
  static MemoryForm Headless(const SweepSetUp& sweep) {
    MemoryForm form;
    form.Values().e = kStoredE;
    for (Control option : sweep.options) form.Select(option);
    for (const auto& [box, text] : sweep.boxes) form.SetText(box, QString::fromUtf8(text));
    RunSweep(form);
    return form;
  }
  QStringList Messages() const { return messages_.Texts(); }
};

TEST_F(SweepWindowTest, EachSweepShowsAndDrawsWhatTheCalculationsGive) {
  const Control boxes[] = {Control::Text1,  Control::Text2, Control::Text3,  Control::Text4,
                           Control::Text5,  Control::Text7, Control::Text10, Control::Text32,
                           Control::Text33, Control::Text39};
  for (const SweepSetUp& sweep : {kByVgo, kByVsr, kByTime, kByTimeClosedForm}) {
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    SetUpSweep(sweep);
    const long long before = Form().YieldCount();
    Click(Control::Command9);
    MemoryForm headless = Headless(sweep);

    EXPECT_TRUE(Messages().isEmpty()) << sweep.name;
    EXPECT_EQ(Form().YieldCount() - before, headless.YieldCount()) << sweep.name;
    for (Control box : boxes) {
      EXPECT_EQ(Shown(box), headless.Text(box))
          << sweep.name << " " << qPrintable(ControlName(box));
    }
    EXPECT_EQ(Shown(Control::Text3), "310") << sweep.name;

    // Every pixel a point was drawn on shows the colour of the last point drawn there.
    std::map<std::pair<int, int>, PackedColour> points;
    for (const RecordingCanvas::Call& call : headless.Picture2().Calls()) {
      if (call.operation != RecordingCanvas::Operation::Point) continue;
      const QPoint p = Canvas().PixelOf(call.x, call.y);
      points[{p.x(), p.y()}] = call.colour;
    }
    ASSERT_GE(points.size(), 10u) << sweep.name;
    for (const auto& [pixel, colour] : points) {
      const QPoint p(pixel.first, pixel.second);
      if (!QRect(QPoint(0, 0), Canvas().LogicalSize()).contains(p)) continue;
      ASSERT_EQ(Canvas().Image().pixelColor(p * Canvas().Image().devicePixelRatio()),
                CanvasImage::ToColor(colour))
          << sweep.name << " at " << p.x() << ", " << p.y();
    }
  }
}

TEST_F(SweepWindowTest, SpeedSweepsDrawTheirReferenceLine) {
  // At the mean speed of the increment, 315 m/s, and at the exhaust speed, 200 m/s.
  Type(Control::Text42, "1");
  Window().Option(Control::Option7)->click();
  Click(Control::Command9);
  EXPECT_EQ(Canvas().ColourAt(3.15, 5.5), kReferenceGreen);
  Click(Control::Command5);
  Window().Option(Control::Option13)->click();
  Click(Control::Command9);
  EXPECT_EQ(Canvas().ColourAt(2, 5.5), kReferenceGreen);
  EXPECT_EQ(Canvas().ColourAt(3.15, 5.5), QColor(255, 255, 255));
}

TEST_F(SweepWindowTest, EachSweepTellsWhyItSwitchesWhatIsGiven) {
  struct Case {
    const char* name;
    Control sweep;
    Control solution;
    Control given;     // selected before the click
    Control switched;  // selected after it
    QString message;
  };
  const Case cases[] = {
      {"closed form by T", Control::Option19, Control::Option12, Control::Option16,
       Control::Option17, messages::AnalyticTimeSweepNeedsTime()},
      {"by Vgo", Control::Option7, Control::Option11, Control::Option17, Control::Option16,
       messages::SpeedSweepNeedsSpeeds()},
  };
  Type(Control::Text42, "1");
  for (const Case& c : cases) {
    const std::size_t before = messages_.Messages().size();
    for (Control option : {c.sweep, c.solution, c.given}) Window().Option(option)->click();
    Click(Control::Command9);
    ASSERT_EQ(messages_.Messages().size(), before + 1) << c.name;
    const MessageCatcher::Message& shown = messages_.Messages().back();
    EXPECT_EQ(shown.title, "Velmor1") << c.name;
    EXPECT_EQ(shown.text, c.message) << c.name;
    EXPECT_EQ(shown.buttonCount, 1) << c.name;
    EXPECT_TRUE(Window().Option(c.switched)->isChecked()) << c.name;
    EXPECT_EQ(Shown(Control::Text3), "310") << c.name << ": the sweep went on to its end";
  }
}

TEST_F(SweepWindowTest, ClearingDuringASweepLeavesOnlyTheLaterPoints) {
  SetUpSweep(kByTime);
  QTimer::singleShot(0, &Window(), [&] { Click(Control::Command5); });
  Click(Control::Command9);
  // The first step, 0.1 s at x = 1.25, was drawn before the clear; the last, 1 s, after it.
  EXPECT_NE(Canvas().ColourAt(1.25, 0.1000250 / 0.2), kRed);
  EXPECT_EQ(Canvas().ColourAt(12.5, ReadNumber(Shown(Control::Text39)) / 0.2), kRed);
  EXPECT_EQ(Shown(Control::Text32), "1");
}

TEST_F(SweepWindowTest, FailuresAreReportedByTheirTrap) {
  const QImage blank = Canvas().Image();
  Type(Control::Text35, "0");
  Click(Control::Command9);
  EXPECT_EQ(Messages(), QStringList({messages::InputError()}));
  EXPECT_EQ(Canvas().Image(), blank) << "nothing drawn";
  EXPECT_EQ(Shown(Control::Text5), "");

  // No step, and the curves against distance divide by a time of 0.
  Type(Control::Text35, "0,1");
  Type(Control::Text42, "0");
  Window().Check(Control::Check1)->click();
  Click(Control::Command9);
  EXPECT_EQ(Messages(), QStringList({messages::InputError(), messages::SolutionError()}));
  EXPECT_EQ(messages_.Messages().back().title, "Velmor1");
  EXPECT_EQ(Canvas().Image(), blank);
  EXPECT_TRUE(Window().Button(Control::Command9)->isEnabled());
}

}  // namespace
