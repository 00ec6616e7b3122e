#pragma once

#include <QLocale>
#include <QString>

// A number of the journal as its table shows it: six significant digits in the user's locale,
// without group separators, like every number the window writes.
inline QString ShortNumber(double value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'g', 6);
}
