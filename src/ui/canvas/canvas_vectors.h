#pragma once

#include <QSize>

#include "ui/canvas/canvas_drawing.h"
#include "ui/canvas/canvas_record.h"

class CanvasImage;
class QPainter;

// Draws the record as vector shapes in the logical pixels of a canvas of the given size (0, 0 at
// the top left, the size at the bottom right), for a file or a view that stays crisp at any size
// or scale the painter is set to: points as one-pixel squares, lines, boxes as closed outlines,
// circles, and texts in the look's font. The background fills the canvas, and nothing is drawn
// outside it.
void PaintRecordAsVectors(QPainter& painter, const CanvasRecord& record, QSize logicalSize,
                          const CanvasLook& look);
// Only the operations from the position on, over what is painted already (no background).
void PaintRecordAsVectors(QPainter& painter, const CanvasRecord& record,
                          CanvasRecord::Position from, QSize logicalSize, const CanvasLook& look);
// The canvas's record at its own size and in its own look.
void PaintRecordAsVectors(QPainter& painter, const CanvasImage& canvas);
