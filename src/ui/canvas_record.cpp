#include "canvas_record.h"

void CanvasRecord::Clear() {
  // One block stays, so a cleared canvas starts drawing without an allocation.
  if (blocks_.size() > 1) blocks_.resize(1);
  texts_.clear();
  count_ = 0;
  complete_ = true;
  ++clears_;
}

void CanvasRecord::AddBlock() {
  blocks_.push_back(std::make_unique_for_overwrite<CanvasOperation[]>(kBlockSize));
}

void CanvasRecord::AppendText(float x, float y, const QString& text) {
  if (count_ < limit_) texts_.push_back(text);
  Append(CanvasOperation::Make(CanvasOperation::Kind::Text, x, y));
}
