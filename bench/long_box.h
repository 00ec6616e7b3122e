#pragma once

// Times the paint of a box of the real main window (offscreen) holding a text of the box's limit,
// 32 767 characters, against the paint of the box with its start-up text: the first paint after
// the text changed, a paint again, and a paint while the box has the focus (QLineEdit's own). N
// paints each; prints the medians and their ratios to the start-up text's.
int TimeLongBoxPaint(int paints);
