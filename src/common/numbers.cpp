#include "numbers.h"

#include <QLocale>
#include <cmath>

#include "failures.h"

namespace {

// QLocale() copied with our number options. The copy is remade only when the default locale
// changes, because setNumberOptions detaches and this runs for every box of every step.
const QLocale& NumberLocale() {
  thread_local QLocale base;
  thread_local QLocale withOptions = [] {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
  }();
  const QLocale current;
  if (current != base) {
    base = current;
    withOptions = current;
    withOptions.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  }
  return withOptions;
}

}  // namespace

std::optional<double> TryReadNumber(const QString& text) {
  bool ok = false;
  const double value = NumberLocale().toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

double ReadNumber(const QString& text) {
  const std::optional<double> value = TryReadNumber(text);
  if (!value) {
    throw InputFailure("not a number");
  }
  return *value;
}

QString FormatNumber(double value) {
  if (value == 0.0) {
    return QStringLiteral("0");
  }
  return NumberLocale().toString(value, 'g', 15);
}
