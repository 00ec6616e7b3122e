#include "shortened_text.h"

#include <algorithm>
#include <optional>

#include <QLocale>
#include <QRegularExpression>

namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// A text split where it may be cut: the first `kept` characters of the head always stay, the
// head's end may go, and the tail after it stays whole.
struct Cuttable {
  QString head;
  qsizetype kept = 0;
  QString tail;
};

// Where the head may be cut: not between the two halves of one character.
bool MayCutAt(const Cuttable& text, qsizetype n) {
  return n == 0 || !text.head[n - 1].isHighSurrogate();
}

// The longest form head.left(n) + "…" + tail, n from kept on, that fits. A form is no narrower
// than a shorter one, so the longest is found by a search over n: doubling steps up from the
// shortest form, then halving between the last that fits and the first that does not. Only forms
// up to about twice the length of the one shown are measured, however long the head is.
std::optional<QString> Cut(const Cuttable& text, const std::function<bool(const QString&)>& fits) {
  const qsizetype last = text.head.size() - 1;
  qsizetype good = text.kept;
  while (good <= last && !MayCutAt(text, good)) ++good;
  const auto shownAt = [&text](qsizetype n) {
    while (!MayCutAt(text, n)) --n;
    return text.head.left(n) + kEllipsis + text.tail;
  };
  if (good > last || !fits(shownAt(good))) return std::nullopt;
  qsizetype bad = last + 1;  // the first cut known not to fit, or past the last one
  for (qsizetype step = 1; good < last; step *= 2) {
    const qsizetype probe = std::min(good + step, last);
    if (!fits(shownAt(probe))) {
      bad = probe;
      break;
    }
    good = probe;
  }
  while (bad - good > 1) {
    const qsizetype middle = good + (bad - good) / 2;
    (fits(shownAt(middle)) ? good : bad) = middle;
  }
  return shownAt(good);
}

// A number as written: sign, integer digits, separator and fraction digits, exponent (with its
// symbol and sign).
struct NumberParts {
  QString sign, integer, separator, fraction, exponent;
};

QString AnyOf(std::initializer_list<QString> symbols) {
  QStringList escaped;
  for (const QString& symbol : symbols) {
    if (!symbol.isEmpty()) escaped << QRegularExpression::escape(symbol);
  }
  return QStringLiteral("(?:") + escaped.join(QLatin1Char('|')) + QStringLiteral(")");
}

// A number in the symbols of QLocale() or with the point or comma; made again only when the
// locale changes, since every paint of a box that does not fit asks for it.
const QRegularExpression& NumberPattern() {
  static QString madeFor;
  static QRegularExpression pattern;
  const QLocale locale;
  if (!pattern.pattern().isEmpty() && madeFor == locale.name()) return pattern;
  const QString sign = AnyOf(
      {QStringLiteral("+"), QStringLiteral("-"), locale.negativeSign(), locale.positiveSign()});
  const QString separator =
      AnyOf({QStringLiteral(","), QStringLiteral("."), locale.decimalPoint()});
  const QString exponent = AnyOf({QStringLiteral("e"), QStringLiteral("E"), locale.exponential()});
  pattern.setPattern(QStringLiteral("^(%1?)([0-9]+)(?:(%2)([0-9]*))?(%3%1?[0-9]+)?$")
                         .arg(sign, separator, exponent));
  madeFor = locale.name();
  return pattern;
}

std::optional<NumberParts> PartsOf(const QString& text) {
  const QRegularExpressionMatch match = NumberPattern().match(text);
  if (!match.hasMatch()) return std::nullopt;
  return NumberParts{match.captured(1), match.captured(2), match.captured(3), match.captured(4),
                     match.captured(5)};
}

qsizetype LeadingZeros(const QString& digits) {
  qsizetype n = 0;
  while (n < digits.size() && digits[n] == QLatin1Char('0')) ++n;
  return n;
}

// The number as written, cut in its mantissa: the sign, the integer part with the separator and,
// for a number below one, the fraction up to its first significant digit stay.
Cuttable AsWritten(const NumberParts& n) {
  Cuttable text{n.sign + n.integer + n.separator + n.fraction, 0, n.exponent};
  text.kept = n.sign.size() + n.integer.size() + n.separator.size();
  if (LeadingZeros(n.integer) == n.integer.size()) {
    text.kept = std::min(text.head.size(), text.kept + LeadingZeros(n.fraction) + 1);
  }
  return text;
}

// A number written without exponent, in exponent form: one digit before the separator, the
// trailing zeros dropped; null for zero.
std::optional<Cuttable> InExponentForm(const NumberParts& n) {
  const QLocale locale;
  const QString digits = n.integer + n.fraction;
  const qsizetype first = LeadingZeros(digits);
  if (first == digits.size()) return std::nullopt;
  QString significant = digits.mid(first);
  while (significant.endsWith(QLatin1Char('0'))) significant.chop(1);
  const qsizetype power = n.integer.size() - 1 - first;
  const QString separator = n.separator.isEmpty() ? locale.decimalPoint() : n.separator;

  Cuttable text;
  text.head = n.sign + significant.left(1);
  if (significant.size() > 1) text.head += separator + significant.mid(1);
  text.kept = n.sign.size() + 1 + (significant.size() > 1 ? separator.size() : 0);
  text.tail = locale.exponential() + (power < 0 ? locale.negativeSign() : locale.positiveSign()) +
              QStringLiteral("%1").arg(power < 0 ? -power : power, 2, 10, QLatin1Char('0'));
  return text;
}

}  // namespace

bool FitsWhole(const QString& text, const std::function<bool(const QString&)>& fits) {
  // A text no longer fits once a beginning of it does not: the beginnings are tried first, each
  // twice as long as the one before.
  for (qsizetype length = 16; length < text.size(); length *= 2) {
    qsizetype n = length;
    if (text[n - 1].isHighSurrogate()) --n;
    if (!fits(text.left(n))) return false;
  }
  return fits(text);
}

QString ShortenedToFit(const QString& text, const std::function<bool(const QString&)>& fits) {
  if (FitsWhole(text, fits)) return text;
  const std::optional<NumberParts> number = PartsOf(text);
  if (!number) return Cut(Cuttable{text, 1, QString()}, fits).value_or(text);
  if (std::optional<QString> shown = Cut(AsWritten(*number), fits)) return *shown;
  if (number->exponent.isEmpty()) {
    if (const std::optional<Cuttable> exponentForm = InExponentForm(*number)) {
      const QString whole = exponentForm->head + exponentForm->tail;
      if (FitsWhole(whole, fits)) return whole;
      if (std::optional<QString> shown = Cut(*exponentForm, fits)) return *shown;
    }
  }
  return text;
}
