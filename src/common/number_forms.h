#pragma once

#include <algorithm>
#include <cmath>

#include <QLocale>
#include <QString>

// The user's locale without group separators, as every number the windows write is shown.
inline QLocale ShownNumberLocale() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

// A number as the journal's table, the study's and the charts' points show it: six significant
// digits in ShownNumberLocale.
inline QString ShortNumber(double value) { return ShownNumberLocale().toString(value, 'g', 6); }

// An observed order p as the journal and the study show it: three significant digits in the
// user's locale, trailing zeros kept, so that orders read alike in every row ("2,00", "0,999",
// "12,3", "4,00").
inline QString OrderNumber(double p) {
  const QLocale locale = ShownNumberLocale();
  constexpr int kDigits = 3;
  if (!std::isfinite(p) || p == 0) return locale.toString(p, 'f', kDigits - 1);
  const auto decimalsFor = [](double magnitude) {
    return std::max(0, kDigits - 1 - static_cast<int>(std::floor(std::log10(magnitude))));
  };
  int decimals = decimalsFor(std::fabs(p));
  // 9,996 rounds to 10,00: one digit fewer then.
  const double rounded = std::fabs(locale.toDouble(locale.toString(p, 'f', decimals)));
  if (rounded > 0) decimals = std::min(decimals, decimalsFor(rounded));
  return locale.toString(p, 'f', decimals);
}
