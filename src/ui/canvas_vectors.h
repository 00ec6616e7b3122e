#pragma once

class CanvasImage;
class QPainter;

// Draws the canvas's record as vector shapes in its logical pixels (0, 0 at the top left, the
// canvas's logical size at the bottom right), for a file that stays crisp at any size: points as
// one-pixel squares, lines, boxes as closed outlines, circles, and texts in the canvas's font.
void PaintRecordAsVectors(QPainter& painter, const CanvasImage& canvas);
