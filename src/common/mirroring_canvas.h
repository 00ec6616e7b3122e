#pragma once

#include "recording_canvas.h"

// A recording canvas that also draws everything on another canvas, when it is given one: the
// headless Form can then draw into a real image (for timing and for comparing pictures) while
// it still remembers the calls.
class MirroringCanvas : public RecordingCanvas {
 public:
  MirroringCanvas(bool recording, Canvas* mirror) : RecordingCanvas(recording), mirror_(mirror) {}

  void ClearCanvas() override {
    RecordingCanvas::ClearCanvas();
    if (mirror_) mirror_->ClearCanvas();
  }
  void DrawGrid() override {
    RecordingCanvas::DrawGrid();
    if (mirror_) mirror_->DrawGrid();
  }
  void DrawLine(float x1, float y1, float x2, float y2, PackedColour colour) override {
    RecordingCanvas::DrawLine(x1, y1, x2, y2, colour);
    if (mirror_) mirror_->DrawLine(x1, y1, x2, y2, colour);
  }
  void PlotPoint(float x, float y, PackedColour colour) override {
    RecordingCanvas::PlotPoint(x, y, colour);
    if (mirror_) mirror_->PlotPoint(x, y, colour);
  }
  void DrawBox(float x, float y, float width, float height, PackedColour colour) override {
    RecordingCanvas::DrawBox(x, y, width, height, colour);
    if (mirror_) mirror_->DrawBox(x, y, width, height, colour);
  }
  void DrawCircle(float x, float y, float radius, PackedColour colour) override {
    RecordingCanvas::DrawCircle(x, y, radius, colour);
    if (mirror_) mirror_->DrawCircle(x, y, radius, colour);
  }
  void DrawText(float x, float y, const QString& text) override {
    RecordingCanvas::DrawText(x, y, text);
    if (mirror_) mirror_->DrawText(x, y, text);
  }

 private:
  Canvas* mirror_;
};
