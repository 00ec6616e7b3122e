#pragma once

#include <vector>

#include "canvas.h"

// A canvas without pixels that remembers what was drawn on it, in order: the canvas of a Form
// without a window, for tests and for timing the calculations alone.
class RecordingCanvas : public Canvas {
 public:
  enum class Operation { Clear, Grid, Line, Point, Box, Circle, Text };

  struct Call {
    Operation operation;
    float x = 0, y = 0;    // point, first corner, centre, or top-left corner of the text
    float x2 = 0, y2 = 0;  // second end of a line; width and height of a box; radius in x2
    PackedColour colour = 0;
    QString text;
  };

  // With recording off the canvas only counts the calls.
  explicit RecordingCanvas(bool recording = true) : recording_(recording) {}

  void ClearCanvas() override { Add(Operation::Clear); }
  void DrawGrid() override { Add(Operation::Grid); }
  void DrawLine(float x1, float y1, float x2, float y2, PackedColour colour) override {
    Add(Operation::Line, x1, y1, x2, y2, colour);
  }
  void PlotPoint(float x, float y, PackedColour colour) override {
    Add(Operation::Point, x, y, 0, 0, colour);
  }
  void DrawBox(float x, float y, float width, float height, PackedColour colour) override {
    Add(Operation::Box, x, y, width, height, colour);
  }
  void DrawCircle(float x, float y, float radius, PackedColour colour) override {
    Add(Operation::Circle, x, y, radius, 0, colour);
  }
  void DrawText(float x, float y, const QString& text) override {
    Add(Operation::Text, x, y, 0, 0, 0, text);
  }

  const std::vector<Call>& Calls() const { return calls_; }
  long long CallCount() const { return count_; }

 private:
  void Add(Operation operation, float x = 0, float y = 0, float x2 = 0, float y2 = 0,
           PackedColour colour = 0, const QString& text = QString()) {
    ++count_;
    if (recording_) calls_.push_back(Call{operation, x, y, x2, y2, colour, text});
  }

  bool recording_;
  std::vector<Call> calls_;
  long long count_ = 0;
};
