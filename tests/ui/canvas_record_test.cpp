// The canvas keeps every drawing operation since it was last cleared, and drawing the record again
// gives the picture the window shows.
#include <utility>
#include <vector>

#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ui/canvas/canvas_export.h"
#include "window_fixture.h"

namespace {

// A run as a user starts it: the options to click, the boxes to type, the button.
struct UserRun {
  const char* name;
  std::vector<Control> options;
  std::vector<std::pair<Control, const char*>> boxes;
  Control button;
};

const UserRun kRuns[] = {
    {"sweep by T", {}, {{Control::Text42, "1"}, {Control::Text35, "0,01"}}, Control::Command9},
    {"sweep by Vgo, with its text line",
     {Control::Option7},
     {{Control::Text41, "314"}, {Control::Text42, "316"}, {Control::Text30, "0,1"}},
     Control::Command9},
    {"analytic", {}, {}, Control::Command10},
    {"numerical, squares", {Control::Option22}, {{Control::Text42, "20"}}, Control::Command3},
    {"in increments, circles", {Control::Option22}, {{Control::Text42, "20"}}, Control::Command18},
};

class CanvasRecordTest : public WindowTest {
 protected:
  void Start(const UserRun& run) {
    for (Control option : run.options) Window().Option(option)->click();
    for (const auto& [box, text] : run.boxes) Type(box, QString::fromUtf8(text));
    Click(run.button);
  }
  // The same calls made on a canvas of another pixel ratio, as the window would make them there.
  static CanvasImage DrawnAgain(const CanvasImage& canvas, qreal ratio) {
    CanvasImage again(canvas.LogicalSize(), ratio, canvas.Background(), canvas.Foreground(),
                      canvas.Font());
    canvas.Record().ForEach([&](const CanvasOperation& op, const QString* text) {
      switch (op.OperationKind()) {
        case CanvasOperation::Kind::Grid:
          again.DrawGrid();
          break;
        case CanvasOperation::Kind::Line:
          again.DrawLine(op.x, op.y, op.a, op.b, op.Colour());
          break;
        case CanvasOperation::Kind::Point:
          again.PlotPoint(op.x, op.y, op.Colour());
          break;
        case CanvasOperation::Kind::Box:
          again.DrawBox(op.x, op.y, op.a, op.b, op.Colour());
          break;
        case CanvasOperation::Kind::Circle:
          again.DrawCircle(op.x, op.y, op.a, op.Colour());
          break;
        case CanvasOperation::Kind::Text:
          again.DrawText(op.x, op.y, *text);
          break;
      }
    });
    return again;
  }
};

TEST_F(CanvasRecordTest, ReplayGivesTheLiveImageAfterEachKindOfRun) {
  // Run under QT_SCALE_FACTOR=2 as well, where the window's own canvas has two device pixels a
  // logical one.
  const qreal expected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
  for (const UserRun& run : kRuns) {
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    ASSERT_EQ(Canvas().DevicePixelRatio(), expected);
    Start(run);
    ASSERT_TRUE(messages_.Messages().empty()) << run.name;
    ASSERT_TRUE(Canvas().Record().Complete()) << run.name;
    ASSERT_GT(Canvas().Record().Size(), 50u) << run.name;
    EXPECT_TRUE(Canvas().Replay(Canvas().DevicePixelRatio()) == Canvas().Image()) << run.name;
    // The other ratio, the calls made live there against the record replayed there.
    const qreal other = expected == 1.0 ? 2.0 : 1.0;
    EXPECT_TRUE(Canvas().Replay(other) == DrawnAgain(Canvas(), other).Image()) << run.name;
  }
}

TEST_F(CanvasRecordTest, ClearingStartsTheRecordAfreshWithTheGrid) {
  Start(kRuns[2]);
  ASSERT_GT(Canvas().Record().Size(), 1000u);
  Click(Control::Command5);
  EXPECT_EQ(Canvas().Record().Size(), 1u);
  Canvas().Record().ForEach([](const CanvasOperation& op, const QString*) {
    EXPECT_EQ(op.OperationKind(), CanvasOperation::Kind::Grid);
  });
  EXPECT_TRUE(Canvas().Replay(Canvas().DevicePixelRatio()) == Canvas().Image());
}

TEST_F(CanvasRecordTest, PastItsLimitTheRecordStopsGrowingAndOnlyPngIsSaved) {
  EXPECT_EQ(CanvasRecord::kDefaultLimit, std::size_t{1} << 22);
  Canvas().Record().SetLimit(500);
  Start(kRuns[2]);  // 1800 steps of three points
  EXPECT_EQ(Canvas().Record().Size(), 500u);
  EXPECT_FALSE(Canvas().Record().Complete());

  QTemporaryDir folder;
  PictureBox& box = *Window().Picture2();
  QString chosen;
  box.choosePicturePath = [&](QWidget*, const QString&) { return chosen; };
  for (const char* name : {"big.svg", "big.pdf"}) {
    chosen = folder.filePath(name);
    const std::size_t before = messages_.Messages().size();
    box.SaveAction()->trigger();
    ASSERT_EQ(messages_.Messages().size(), before + 1) << name;
    EXPECT_EQ(messages_.Messages().back().text,
              "рисунок слишком велик для векторного файла, сохраните его как PNG");
    EXPECT_FALSE(QFileInfo::exists(chosen)) << name;
  }
  // PNG and copying go on from the live image.
  chosen = folder.filePath("big.png");
  const std::size_t before = messages_.Messages().size();
  box.SaveBareAction()->trigger();
  EXPECT_EQ(messages_.Messages().size(), before);
  EXPECT_TRUE(QImage(chosen).convertToFormat(QImage::Format_RGB32) ==
              Canvas().Image().convertToFormat(QImage::Format_RGB32));

  // A cleared canvas records again.
  Click(Control::Command5);
  EXPECT_TRUE(Canvas().Record().Complete());
}

}  // namespace
