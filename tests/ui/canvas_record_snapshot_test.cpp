// A snapshot of the canvas's record is read beside the window while the record goes on: it
// keeps the operations it was taken with through later operations, texts and clears.
#include <vector>

#include <gtest/gtest.h>

#include "ui/canvas/canvas_record.h"

namespace {

using Kind = CanvasOperation::Kind;

// The x of each operation from the position up to `until`, and the texts met.
struct Visited {
  std::vector<float> xs;
  std::vector<QString> texts;
  CanvasRecord::Position reached;
};

Visited Visit(const CanvasRecord::Snapshot& snapshot, CanvasRecord::Position from,
              std::size_t until) {
  Visited visited;
  visited.reached = snapshot.ForEachBetween(
      from, until, [&](const CanvasOperation& operation, const QString* text) {
        visited.xs.push_back(operation.x);
        if (text) visited.texts.push_back(*text);
      });
  return visited;
}

// More operations than a block holds, so that the snapshot spans several blocks.
constexpr std::size_t kOperations = 200000;

TEST(CanvasRecordSnapshot, KeepsItsOperationsThroughLaterDrawingAndClears) {
  CanvasRecord record;
  for (std::size_t i = 0; i < kOperations; ++i) {
    record.Append(CanvasOperation::Make(Kind::Point, static_cast<float>(i), 1));
    if (i % 50000 == 0) record.AppendText(static_cast<float>(i), 2, QString::number(i));
  }
  const CanvasRecord::Snapshot snapshot = record.Share();
  EXPECT_EQ(snapshot.End().operation, kOperations + 4);
  EXPECT_EQ(snapshot.End().text, 4u);

  // The record grows, then is cleared and drawn anew into the block it keeps.
  for (int i = 0; i < 1000; ++i) record.Append(CanvasOperation::Make(Kind::Point, -1, -1));
  record.Clear();
  for (int i = 0; i < 70000; ++i) record.Append(CanvasOperation::Make(Kind::Box, -2, -2));
  record.AppendText(-3, -3, QStringLiteral("after the clear"));

  const Visited all = Visit(snapshot, {}, kOperations + 100);
  ASSERT_EQ(all.xs.size(), kOperations + 4);
  std::size_t point = 0;
  for (float x : all.xs) {
    ASSERT_GE(x, 0) << "an operation drawn after the snapshot";
    if (x == static_cast<float>(point)) ++point;
  }
  EXPECT_EQ(point, kOperations);
  EXPECT_EQ(all.texts, (std::vector<QString>{"0", "50000", "100000", "150000"}));
  EXPECT_EQ(all.reached.operation, kOperations + 4);
  EXPECT_EQ(all.reached.text, 4u);
}

// Visited a stretch at a time, the operations and texts come as in one go.
TEST(CanvasRecordSnapshot, StretchesFollowOnFromWhereTheLastEnded) {
  CanvasRecord record;
  for (int i = 0; i < 100; ++i) {
    record.Append(CanvasOperation::Make(Kind::Point, static_cast<float>(i), 1));
    if (i % 7 == 0) record.AppendText(0, 0, QString::number(i));
  }
  const CanvasRecord::Snapshot snapshot = record.Share();
  const Visited whole = Visit(snapshot, {}, snapshot.End().operation);
  Visited pieces;
  for (CanvasRecord::Position at; at.operation < snapshot.End().operation;) {
    const Visited piece = Visit(snapshot, at, at.operation + 13);
    EXPECT_EQ(piece.reached.operation, std::min(at.operation + 13, snapshot.End().operation));
    pieces.xs.insert(pieces.xs.end(), piece.xs.begin(), piece.xs.end());
    pieces.texts.insert(pieces.texts.end(), piece.texts.begin(), piece.texts.end());
    at = piece.reached;
  }
  EXPECT_EQ(pieces.xs, whole.xs);
  EXPECT_EQ(pieces.texts, whole.texts);
}

}  // namespace
