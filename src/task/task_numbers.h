#pragma once

#include <QLocale>
#include <QString>

// A task file keeps the numbers of its boxes with a decimal point, whatever the locale of the
// user who saved it, and each user sees them in their own decimal separator. A text that is not
// a number is kept and shown as it is.

// The text a file keeps for a box that shows text in the user's locale.
QString BoxTextForFile(const QString& text, const QLocale& user);

// The text a box shows in the user's locale for the text a file keeps.
QString BoxTextFromFile(const QString& kept, const QLocale& user);
