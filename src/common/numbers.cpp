#include "numbers.h"

#include <cmath>

#include <QLocale>

#include "failures.h"
#include "plain_numbers.h"

namespace {

// QLocale() copied with our number options, and the plain form of its numbers. Both are remade
// only when the default locale changes, because this runs for every box of every step: the copy
// because setNumberOptions detaches, the form because the system locale answers every question
// about its characters by asking the system again.
struct NumberLocale {
  QLocale base;
  QLocale withOptions;
  PlainNumberForm plain;

  explicit NumberLocale(const QLocale& current) : base(current), withOptions(current) {
    withOptions.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    plain = PlainNumberForm::Of(withOptions);
  }
};

const NumberLocale& CurrentNumberLocale() {
  thread_local NumberLocale cached{QLocale()};
  const QLocale current;
  if (current != cached.base) {
    cached = NumberLocale(current);
  }
  return cached;
}

}  // namespace

std::optional<double> TryReadNumber(const QString& text) {
  const NumberLocale& locale = CurrentNumberLocale();
  if (const std::optional<double> plain = locale.plain.Read(text)) {
    return plain;
  }
  bool ok = false;
  const double value = locale.withOptions.toDouble(text, &ok);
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
  const NumberLocale& locale = CurrentNumberLocale();
  if (std::optional<QString> plain = locale.plain.Write(value)) {
    return *std::move(plain);
  }
  return locale.withOptions.toString(value, 'g', 15);
}
