#include "task_numbers.h"

#include <cmath>
#include <optional>

namespace {

QLocale WithoutGroups(QLocale locale) {
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

std::optional<double> ReadIn(const QLocale& locale, const QString& text) {
  bool ok = false;
  const double value = WithoutGroups(locale).toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// As the window writes numbers (at most 15 significant digits, no trailing zeros), unless that
// reads back as another double; then with as many digits as it takes to read back the same.
QString WriteIn(const QLocale& locale, double value) {
  if (value == 0.0) return QStringLiteral("0");
  const QLocale form = WithoutGroups(locale);
  const QString usual = form.toString(value, 'g', 15);
  if (ReadIn(form, usual) == value) return usual;
  return form.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString Convert(const QString& text, const QLocale& from, const QLocale& to) {
  const std::optional<double> value = ReadIn(from, text);
  return value ? WriteIn(to, *value) : text;
}

}  // namespace

QString BoxTextForFile(const QString& text, const QLocale& user) {
  return Convert(text, user, QLocale::c());
}

QString BoxTextFromFile(const QString& kept, const QLocale& user) {
  return Convert(kept, QLocale::c(), user);
}
