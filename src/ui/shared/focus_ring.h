#pragma once

class QApplication;

// The ring that shows where the keyboard is, the same on every control of every window: two
// pixels wide in the highlight colour, just outside the control with the focus, so that it shows
// on controls that mark their focus faintly or not at all (a chart, an empty table, the canvas).
// It follows the focus from then on.
void ShowFocusRings(QApplication& application);

// The width of the ring, in logical pixels.
inline constexpr int kFocusRingWidth = 2;
