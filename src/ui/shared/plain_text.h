#pragma once

#include <QString>

// Texts from outside the program (a task file, a box, a path) shown where Qt may read rich text.
// Such a text is untrusted: read as HTML, `<img src=/dev/zero>` would have the window read that
// file, `<b>` would change what is shown.

// For what decides by looking at the text whether it is rich (a tooltip, a QLabel or a
// QMessageBox in Qt::AutoText): the text itself where Qt would show it as plain text anyway,
// so that an ordinary text shows exactly as it always has; else rich text that shows every
// character as typed, its spaces and lines kept.
QString ShownAsPlainText(const QString& text);

// For what always reads rich text (a chart's title, name or legend, our own rich texts): the text
// with every character that HTML reads written as its entity.
QString EscapedForRichText(const QString& text);
