// The canvas's record stops growing at its limit, texts included: a run that writes texts long
// after the limit keeps no more memory for them.
#include <vector>

#include <gtest/gtest.h>

#include "ui/canvas/canvas_record.h"

namespace {

using Kind = CanvasOperation::Kind;

TEST(CanvasRecordBound, TextsPastTheLimitAreNotKept) {
  CanvasRecord record(5);
  record.Append(CanvasOperation::Make(Kind::Grid));
  for (int i = 0; i < 3; ++i) record.AppendText(1, 1, QString::number(i));
  for (int i = 3; i < 1000; ++i) {
    record.Append(CanvasOperation::Make(Kind::Point, 2, 2));
    record.AppendText(1, 1, QString::number(i));
  }
  EXPECT_EQ(record.Size(), 5u);
  EXPECT_FALSE(record.Complete());
  EXPECT_EQ(record.TextCount(), 3u);
  // The texts kept are those of the text operations kept, in their order.
  std::vector<QString> texts;
  record.ForEach([&](const CanvasOperation& operation, const QString* text) {
    EXPECT_EQ(text != nullptr, operation.OperationKind() == Kind::Text);
    if (text) texts.push_back(*text);
  });
  EXPECT_EQ(texts, (std::vector<QString>{"0", "1", "2"}));

  record.Clear();
  record.AppendText(1, 1, QStringLiteral("again"));
  EXPECT_EQ(record.TextCount(), 1u);
  EXPECT_TRUE(record.Complete());
}

}  // namespace
