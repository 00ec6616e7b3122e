#pragma once

class QApplication;

// The style and font every window of the program is laid out for, and the ring that shows the
// keyboard's focus. The layout of the main window is fixed in pixels, so the font is fixed in
// pixels too.
void ConfigureApplicationLook(QApplication& application);

inline constexpr int kFontPixelSize = 11;
