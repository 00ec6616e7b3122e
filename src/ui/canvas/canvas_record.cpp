#include "canvas_record.h"

#include <algorithm>

void CanvasRecord::Clear() {
  // One block stays, so a cleared canvas starts drawing without an allocation; not one that a
  // snapshot still reads.
  if (!blocks_.empty() && blocks_.front().use_count() > 1) blocks_.clear();
  if (blocks_.size() > 1) blocks_.resize(1);
  texts_.clear();
  count_ = 0;
  complete_ = true;
  ++clears_;
}

void CanvasRecord::AddBlock() {
  blocks_.push_back(std::make_shared_for_overwrite<CanvasOperation[]>(kBlockSize));
}

CanvasRecord::Snapshot CanvasRecord::Share() const {
  Snapshot snapshot;
  // The blocks that hold an operation kept.
  const std::size_t used = std::min(blocks_.size(), (count_ + kBlockSize - 1) / kBlockSize);
  snapshot.blocks_.assign(blocks_.begin(), blocks_.begin() + static_cast<std::ptrdiff_t>(used));
  snapshot.texts_ = texts_;
  snapshot.count_ = count_;
  snapshot.clears_ = clears_;
  return snapshot;
}

void CanvasRecord::AppendText(float x, float y, const QString& text) {
  if (count_ < limit_) texts_.push_back(text);
  Append(CanvasOperation::Make(CanvasOperation::Kind::Text, x, y));
}
