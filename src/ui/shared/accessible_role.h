#pragma once

#include <QAccessible>

class QWidget;

// Tells screen readers what the widget is where Qt's own guess says too little: a top-level
// window of the program as a window or a dialog (Qt calls a plain QWidget window a "client"), a
// chart as a chart, the canvas as a picture, a status line as a status bar. Call it before the
// widget is first asked about, in its constructor: the answer is kept. The widget's name stays
// what Qt gives it (its accessible name, else a window's title or a label's text), its
// description its accessible description.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
