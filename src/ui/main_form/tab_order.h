#pragma once

#include <span>

#include "common/controls.h"

class QWidget;

// The controls of the main window in reading order: the column of physical inputs top to bottom,
// the scale column, the two result columns, the option frames, the sweep row, the canvas, the
// second part.
// Tab follows this order; the result boxes are in it but Tab passes them by.
std::span<const Control> Form1ReadingOrder();

// Makes the selected radio button of the frame its only Tab stop, whichever way the selection
// changes; the arrow keys move between the buttons of the frame.
void KeepTabStopAtSelection(QWidget* frame);
