#include "ui/main_form/qt_form.h"

#include <algorithm>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/control_table.h"
#include "common/numbers.h"
#include "message_catcher.h"
#include "ui/canvas/picture_box.h"
#include "ui/main_form/form1.h"

namespace {

class QtFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    form.now = [this] { return clock; };
  }
  // Moves the yields' clock on by so much.
  void Pass(QtForm::Clock::duration time) { clock += time; }

  Form1 window;
  QtForm form{window};
  QtForm::Clock::time_point clock{};
};

TEST_F(QtFormTest, WrittenTextsReachTheScreenAtTheNextFrameNotAtEveryWrite) {
  QLineEdit* box = window.TextBox(Control::Text24);
  form.SetText(Control::Text24, "1");
  form.SetText(Control::Text24, "2");
  EXPECT_EQ(form.Text(Control::Text24), "2");
  EXPECT_EQ(box->text(), "Text24");  // not pushed yet
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->text() == "2"; }, 1000))
      << box->text().toStdString();
}

TEST_F(QtFormTest, WhatTheUserTypesReachesTheFormAtOnceAndWinsOverAPendingWrite) {
  form.SetText(Control::Text1, "555");
  QLineEdit* box = window.TextBox(Control::Text1);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "77");
  EXPECT_EQ(form.Text(Control::Text1), "77");
  form.Flush();
  EXPECT_EQ(box->text(), "77");
}

TEST_F(QtFormTest, WrittenNumbersReachTheScreenAsTheirTexts) {
  const double x = 0.1 + 0.2;
  QLineEdit* box = window.TextBox(Control::Text24);
  WriteBox(form, Control::Text24, x);
  EXPECT_EQ(box->text(), "Text24");  // not pushed yet
  EXPECT_EQ(ReadBox(form, Control::Text24), ReadNumber(FormatNumber(x)));
  form.Flush();
  EXPECT_EQ(box->text(), FormatNumber(x));
  EXPECT_EQ(form.Text(Control::Text24), FormatNumber(x));

  // Typing wins over a number not shown yet.
  WriteBox(form, Control::Text1, 555);
  QLineEdit* typed = window.TextBox(Control::Text1);
  typed->setFocus();
  typed->selectAll();
  QTest::keyClicks(typed, "77");
  form.Flush();
  EXPECT_EQ(typed->text(), "77");
  EXPECT_EQ(ReadBox(form, Control::Text1), 77);
}

TEST_F(QtFormTest, SelectingFromCodeIsLikeAClick) {
  bool toggled = false;
  QObject::connect(window.Option(Control::Option2), &QRadioButton::toggled,
                   [&](bool on) { toggled = on; });
  form.Select(Control::Option2);
  EXPECT_TRUE(toggled);
  EXPECT_TRUE(form.IsSelected(Control::Option2));
  EXPECT_FALSE(form.IsSelected(Control::Option1));
}

TEST_F(QtFormTest, RunGuardDisablesTheFourRunButtonsUntilTheOutermostRunEnds) {
  {
    RunGuard outer(form);
    {
      RunGuard inner(form);
      for (Control b : kRunButtons) EXPECT_FALSE(window.Button(b)->isEnabled());
    }
    for (Control b : kRunButtons) EXPECT_FALSE(window.Button(b)->isEnabled());
    for (Control b : {Control::Command1, Control::Command2, Control::Command5, Control::Command6,
                      Control::Command4}) {
      EXPECT_TRUE(window.Button(b)->isEnabled());
    }
  }
  for (Control b : kRunButtons) EXPECT_TRUE(window.Button(b)->isEnabled());
}

TEST_F(QtFormTest, YieldHandlesPendingClicksAndCountsOpenWindows) {
  bool clicked = false;
  QObject::connect(window.Button(Control::Command2), &QPushButton::clicked,
                   [&] { clicked = true; });
  QTimer::singleShot(0, window.Button(Control::Command2), &QPushButton::click);
  EXPECT_EQ(form.Yield(), 1);
  EXPECT_TRUE(clicked);
}

// Within a run a yield handles the window's events at its first yield and then only once the
// interval has passed since it last did; the count of open windows is right either way.
TEST_F(QtFormTest, YieldHandlesEventsOnceTheIntervalHasPassedSinceItLastDid) {
  int clicks = 0;
  QPushButton* stop = window.Button(Control::Command2);
  QObject::connect(stop, &QPushButton::clicked, [&] { ++clicks; });
  RunGuard run(form);
  QTimer::singleShot(0, stop, &QPushButton::click);
  EXPECT_EQ(form.Yield(), 1);
  EXPECT_EQ(clicks, 1) << "the first yield of a run";

  struct Step {
    QtForm::Clock::duration pass;  // since the yield before
    bool handles;
  };
  const Step steps[] = {
      {std::chrono::microseconds(1), false},
      {QtForm::kEventInterval / 2, false},
      {QtForm::kEventInterval / 2 - std::chrono::microseconds(2), false},
      {std::chrono::microseconds(1), true},  // the interval is full now
      {std::chrono::microseconds(1), false},
      {QtForm::kEventInterval * 5, true},
  };
  const long long passes = form.EventPassCount();
  int posted = 1;
  int handledAtLastPass = 1;
  for (const Step& step : steps) {
    QTimer::singleShot(0, stop, &QPushButton::click);  // a click arrives during the step
    ++posted;
    Pass(step.pass);
    EXPECT_EQ(form.Yield(), 1);
    if (step.handles) handledAtLastPass = posted;
    EXPECT_EQ(clicks, handledAtLastPass) << "after " << posted - 1 << " steps";
  }
  QTimer::singleShot(0, &window, &QWidget::hide);
  Pass(QtForm::kEventInterval);
  EXPECT_EQ(form.Yield(), 0);
  EXPECT_EQ(form.EventPassCount(), passes + 3);
}

// Every run's first yield handles the window's events, not only the first of the Form: a run
// started at once after another (the yields' clock not moved on) shows its first step and
// handles a stop click at its first yield.
TEST_F(QtFormTest, EachRunsFirstYieldHandlesEvents) {
  int clicks = 0;
  QPushButton* stop = window.Button(Control::Command2);
  QObject::connect(stop, &QPushButton::clicked, [&] { ++clicks; });
  for (int run = 1; run <= 3; ++run) {
    const int before = clicks;
    {
      RunGuard guard(form);
      QTimer::singleShot(0, stop, &QPushButton::click);
      form.Yield();
      EXPECT_EQ(clicks, before + 1) << "the first yield of run " << run;
      QTimer::singleShot(0, stop, &QPushButton::click);
      form.Yield();
      EXPECT_EQ(clicks, before + 1) << "the second yield of run " << run << ", at once after";
    }
    EXPECT_EQ(clicks, before + 2) << "the end of run " << run;
  }
}

// The end of the outermost run and a message box handle what is pending, however short the
// time since the last yield that did: a click made during the run's last millisecond is handled
// while the run buttons are still disabled, and one made before a message is not lost to it.
TEST_F(QtFormTest, TheEndOfTheRunAndAMessageHandleThePendingEvents) {
  MessageCatcher messages;
  int stops = 0, sweeps = 0;
  QObject::connect(window.Button(Control::Command2), &QPushButton::clicked, [&] { ++stops; });
  QObject::connect(window.Button(Control::Command9), &QPushButton::clicked, [&] { ++sweeps; });
  int stopsWhenShown = -1;
  QString textWhenShown;
  messages.onMessage = [&](const MessageCatcher::Message&) {
    stopsWhenShown = stops;
    textWhenShown = window.TextBox(Control::Text24)->text();
  };
  {
    RunGuard outer(form);
    form.Yield();
    {
      RunGuard inner(form);
      QTimer::singleShot(0, window.Button(Control::Command2), &QPushButton::click);
      form.Yield();
    }
    EXPECT_EQ(stops, 0) << "the end of an inner run handles nothing";
    WriteBox(form, Control::Text24, 0.1 + 0.2);
    form.ShowMessage("message");
    EXPECT_EQ(stopsWhenShown, 1);
    EXPECT_EQ(textWhenShown, FormatNumber(0.1 + 0.2));

    QTimer::singleShot(0, window.Button(Control::Command2), &QPushButton::click);
    QTimer::singleShot(0, window.Button(Control::Command9), &QPushButton::click);
    form.Yield();
    EXPECT_EQ(stops, 1);
  }
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(sweeps, 0) << "a run button clicked during the run stays unclicked";
  EXPECT_TRUE(window.Button(Control::Command9)->isEnabled());
}

TEST_F(QtFormTest, ClosingTheWindowDuringARunEndsItAtTheNextYield) {
  int steps = 0;
  bool after = false;
  RunPlotting(form, [&] {
    for (;;) {
      ++steps;
      if (steps == 3) QTimer::singleShot(0, &window, &QWidget::close);
      Pass(QtForm::kEventInterval);
      form.Yield();
      if (steps > 1000) break;
    }
    after = true;
  });
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(after);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(QtFormTest, ClosingTheWindowDuringANestedRunEndsTheOuterRunToo) {
  int steps = 0;
  bool afterInner = false;
  RunPlotting(form, [&] {
    RunPlotting(form, [&] {
      for (; steps < 1000; ++steps) {
        if (steps == 3) QTimer::singleShot(0, &window, &QWidget::close);
        Pass(QtForm::kEventInterval);
        form.Yield();
      }
    });
    afterInner = true;  // the outer run must not go on drawing for a closed window
  });
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(afterInner);
  EXPECT_FALSE(form.RunInProgress());
  for (Control b : kRunButtons) EXPECT_TRUE(window.Button(b)->isEnabled());
}

// The colour the window shows on the screen at a point of the canvas.
QColor OnScreen(Form1& window, double x, double y) {
  PictureBox* picture = window.Picture2();
  const QPoint inCanvas = picture->Canvas().PixelOf(x, y);
  const QPoint inWindow =
      picture->mapTo(&window, inCanvas + QPoint(kCanvasBorderPixels, kCanvasBorderPixels));
  return window.screen()->grabWindow(window.winId()).toImage().pixelColor(inWindow);
}

TEST_F(QtFormTest, CanvasChangesArePresentedWithoutPaintingEveryStep) {
  struct Point {
    double x, y;
    PackedColour colour;
    QColor shown;
  };
  const Point points[] = {
      {5.5, 5.5, colours::kRed, QColor(255, 0, 0)},
      {12.5, 2.5, colours::kBlue, QColor(0, 0, 250)},
      {20.5, 9.5, colours::kGreen, QColor(0, 250, 0)},
  };
  for (const Point& p : points) ASSERT_EQ(OnScreen(window, p.x, p.y), QColor(Qt::white));
  // Steps of a run draw without yielding in between: nothing reaches the screen yet.
  for (const Point& p : points) form.Picture2().PlotPoint(p.x, p.y, p.colour);
  for (const Point& p : points) EXPECT_EQ(OnScreen(window, p.x, p.y), QColor(Qt::white));
  // By the next frame all of them are shown.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return std::all_of(std::begin(points), std::end(points),
                           [&](const Point& p) { return OnScreen(window, p.x, p.y) == p.shown; });
      },
      1000));
  for (const Point& p : points) EXPECT_EQ(OnScreen(window, p.x, p.y), p.shown);
}

}  // namespace
