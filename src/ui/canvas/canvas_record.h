#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "common/canvas.h"

// One drawing call as the plotting code made it, in canvas units: 20 bytes. Made by Make alone;
// without initial values of its own, so that a block of the record is not written when it is
// made, only as its operations come.
struct CanvasOperation {
  enum class Kind : std::uint8_t { Grid, Line, Point, Box, Circle, Text };

  float x, y;  // point, first end of a line, corner of a box, centre, corner of a text
  float a, b;  // second end of a line; width and height of a box; a circle's radius and 0
  std::uint32_t kindAndColour;  // the kind in the top byte, the packed colour below it

  static CanvasOperation Make(Kind kind, float x = 0, float y = 0, float a = 0, float b = 0,
                              PackedColour colour = 0) {
    return {
        x, y, a, b,
        static_cast<std::uint32_t>(kind) << 24 | (static_cast<std::uint32_t>(colour) & 0xFFFFFFu)};
  }
  Kind OperationKind() const { return static_cast<Kind>(kindAndColour >> 24); }
  PackedColour Colour() const { return static_cast<PackedColour>(kindAndColour & 0xFFFFFFu); }
};
static_assert(sizeof(CanvasOperation) == 20);
static_assert(std::is_trivially_default_constructible_v<CanvasOperation>);

// Every drawing operation since the canvas was last cleared, in order, so the picture can be drawn
// again at another size or as vectors. Operations are kept in blocks, so appending never moves
// what is already kept; the texts stand in a table of their own, in the order of their
// operations. Past the limit the record stops growing and is no longer complete.
class CanvasRecord {
  using Block = std::shared_ptr<CanvasOperation[]>;

 public:
  // 2²² operations of 20 bytes: 80 MiB at most, besides the texts.
  static constexpr std::size_t kDefaultLimit = std::size_t{1} << 22;

  explicit CanvasRecord(std::size_t limit = kDefaultLimit) : limit_(limit) {}

  void Clear();
  void Append(const CanvasOperation& operation) {
    if (count_ >= limit_) {
      complete_ = false;
      return;
    }
    const std::size_t slot = count_ % kBlockSize;
    if (slot == 0 && count_ / kBlockSize == blocks_.size()) AddBlock();
    blocks_[count_ / kBlockSize][slot] = operation;
    ++count_;
  }
  void AppendText(float x, float y, const QString& text);

  // False once an operation was dropped at the limit.
  bool Complete() const { return complete_; }
  std::size_t Size() const { return count_; }
  // How many texts it holds: one for each text operation kept.
  std::size_t TextCount() const { return texts_.size(); }
  // Takes effect from the next operation; what is kept stays.
  void SetLimit(std::size_t limit) { limit_ = limit; }

  // A place in the record: how many operations, and of them texts, come before it.
  struct Position {
    std::size_t operation = 0;
    std::size_t text = 0;
  };
  // After the last operation kept.
  Position End() const { return {count_, texts_.size()}; }
  // How many times the record has been cleared: a Position holds only until the next clear.
  std::size_t Clears() const { return clears_; }

  // Calls visit(operation, text) for each operation in order; text is null except for texts.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    ForEachFrom(Position{}, std::forward<Visit>(visit));
  }
  // The same for the operations from the position on (one taken since the last clear).
  template <typename Visit>
  void ForEachFrom(Position from, Visit&& visit) const {
    VisitKept(blocks_, texts_, from, count_, std::forward<Visit>(visit));
  }

  // The operations kept up to now, for another thread to read while this record goes on growing
  // or is cleared: the snapshot shares the blocks, whose operations before its end are never
  // written again, and holds its own copy of the texts.
  class Snapshot {
   public:
    Snapshot() = default;
    Position End() const { return {count_, texts_.size()}; }
    // The record's count of clears when the snapshot was taken.
    std::size_t Clears() const { return clears_; }
    // Calls visit(operation, text) for the operations from the position on, up to the
    // operation `until` (or the end); returns the position after the last one visited.
    template <typename Visit>
    Position ForEachBetween(Position from, std::size_t until, Visit&& visit) const {
      return VisitKept(blocks_, texts_, from, std::min(until, count_), std::forward<Visit>(visit));
    }

   private:
    friend class CanvasRecord;
    std::vector<Block> blocks_;
    std::vector<QString> texts_;
    std::size_t count_ = 0;
    std::size_t clears_ = 0;
  };
  Snapshot Share() const;

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

  template <typename Visit>
  static Position VisitKept(const std::vector<Block>& blocks, const std::vector<QString>& texts,
                            Position from, std::size_t until, Visit&& visit) {
    std::size_t text = from.text;
    std::size_t i = from.operation;
    for (; i < until; ++i) {
      const CanvasOperation& operation = blocks[i / kBlockSize][i % kBlockSize];
      const bool isText = operation.OperationKind() == CanvasOperation::Kind::Text;
      visit(operation, isText ? &texts[text++] : nullptr);
    }
    return {i, text};
  }

  void AddBlock();

  std::vector<Block> blocks_;
  std::vector<QString> texts_;
  std::size_t count_ = 0;
  std::size_t limit_;
  std::size_t clears_ = 0;
  bool complete_ = true;
};
