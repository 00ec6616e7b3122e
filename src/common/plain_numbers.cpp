#include "plain_numbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

// More significant digits than the program ever writes (15, plus the zeros of "0,000..."), and
// few enough that both readers are surely exact on them.
constexpr int kMaxMantissaDigits = 24;
constexpr int kMaxExponentDigits = 3;

bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The blanks around a number that QLocale skips and that can be skipped here without asking it;
// other blanks (no-break space and the like) are left to QLocale.
bool IsAsciiBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// The locale's one character for a symbol, or nothing when it has more or is not a plain one.
std::optional<char16_t> SingleSymbol(const QString& symbol) {
  if (symbol.size() != 1) {
    return std::nullopt;
  }
  const char16_t c = symbol.front().unicode();
  if (IsAsciiDigit(c) || IsAsciiBlank(c)) {
    return std::nullopt;
  }
  return c;
}

// Numbers that go through every branch of both directions: both signs of the number and of the
// exponent, two- and three-digit exponents, fractions, integers, the switch to exponent form.
constexpr double kProbes[] = {
    0.5,      -1.5,       1000,   123456789012345.0,    1e15, -2.5e-5, 0.0001,
    1.25e100, 400.0 / 41, -48.78, 4.94065645841247e-324};

}  // namespace

PlainNumberForm PlainNumberForm::Of(const QLocale& locale) {
  PlainNumberForm form;
  const std::optional<char16_t> decimalPoint = SingleSymbol(locale.decimalPoint());
  const std::optional<char16_t> exponent = SingleSymbol(locale.exponential());
  const std::optional<char16_t> minus = SingleSymbol(locale.negativeSign());
  const std::optional<char16_t> plus = SingleSymbol(locale.positiveSign());
  if (locale.zeroDigit() != QLatin1String("0") || !decimalPoint || !exponent || !minus || !plus) {
    return form;
  }
  const char16_t symbols[] = {*decimalPoint, *exponent, *minus, *plus};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (symbols[i] == symbols[j]) {
        return form;
      }
    }
  }
  form.decimalPoint_ = *decimalPoint;
  form.exponent_ = *exponent;
  form.minus_ = *minus;
  form.plus_ = *plus;

  // The characters alone do not prove that the locale writes its numbers in this shape: try it.
  form.usable_ = true;
  for (double probe : kProbes) {
    const QString text = locale.toString(probe, 'g', 15);
    bool ok = false;
    const double read = locale.toDouble(text, &ok);
    const std::optional<double> readHere = form.Read(text);
    if (form.Write(probe) != text || !ok || !readHere ||
        std::bit_cast<std::uint64_t>(*readHere) != std::bit_cast<std::uint64_t>(read)) {
      form.usable_ = false;
      break;
    }
  }
  return form;
}

std::optional<QString> PlainNumberForm::Write(double value) const {
  if (!usable_ || !std::isfinite(value)) {
    return std::nullopt;
  }
  if (value == 0.0) {
    return QStringLiteral("0");  // QLocale writes -0 without its sign too
  }
  if (IsDecimalTieAtFifteenDigits(value)) {
    return std::nullopt;
  }
  // The C form of %.15g: up to 15 digits, trailing zeros dropped, exponent form when the decimal
  // exponent is below -4 or 15 and above, the exponent signed and of at least two digits. QLocale
  // makes the same choices, in its own characters.
  char buffer[32];
  const auto [end, error] =
      std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, 15);
  if (error != std::errc()) {
    return std::nullopt;
  }
  QString text(end - buffer, Qt::Uninitialized);
  QChar* out = text.data();
  for (const char* in = buffer; in != end; ++in, ++out) {
    switch (*in) {
      case '.':
        *out = QChar(decimalPoint_);
        break;
      case 'e':
        *out = QChar(exponent_);
        break;
      case '-':
        *out = QChar(minus_);
        break;
      case '+':
        *out = QChar(plus_);
        break;
      default:
        *out = QLatin1Char(*in);
    }
  }
  return text;
}

std::optional<double> PlainNumberForm::Read(QStringView text) const {
  if (!usable_) {
    return std::nullopt;
  }
  const char16_t* in = text.utf16();
  const char16_t* end = in + text.size();
  while (in != end && IsAsciiBlank(*in)) {
    ++in;
  }
  while (end != in && IsAsciiBlank(end[-1])) {
    --end;
  }

  // The same number in the C form, for std::from_chars.
  char buffer[kMaxMantissaDigits + kMaxExponentDigits + 8];
  char* out = buffer;
  int mantissaDigits = 0;
  bool nonzeroMantissa = false;
  // Copies a run of digits; false when there is none or the mantissa gets too long.
  auto copyMantissaDigits = [&] {
    const char16_t* first = in;
    while (in != end && IsAsciiDigit(*in)) {
      if (++mantissaDigits > kMaxMantissaDigits) {
        return false;
      }
      nonzeroMantissa = nonzeroMantissa || *in != u'0';
      *out++ = static_cast<char>(*in++);
    }
    return in != first;
  };

  if (in != end && *in == minus_) {
    *out++ = '-';
    ++in;
  }
  const char16_t* integerPart = in;
  if (!copyMantissaDigits() || (*integerPart == u'0' && in - integerPart > 1)) {
    return std::nullopt;
  }
  if (in != end && *in == decimalPoint_) {
    *out++ = '.';
    ++in;
    if (!copyMantissaDigits()) {
      return std::nullopt;
    }
  }
  if (in != end && *in == exponent_) {
    *out++ = 'e';
    ++in;
    if (in != end && (*in == minus_ || *in == plus_)) {
      *out++ = *in == minus_ ? '-' : '+';
      ++in;
    }
    const char16_t* exponentDigits = in;
    while (in != end && IsAsciiDigit(*in) && in - exponentDigits < kMaxExponentDigits) {
      *out++ = static_cast<char>(*in++);
    }
    if (in == exponentDigits) {
      return std::nullopt;
    }
  }
  if (in != end) {
    return std::nullopt;
  }

  double value = 0;
  const auto [parsed, error] = std::from_chars(buffer, out, value);
  // Overflow and underflow to zero are rejections; QLocale says so in its own words.
  if (error != std::errc() || parsed != out || !std::isfinite(value) ||
      (value == 0.0 && nonzeroMantissa)) {
    return std::nullopt;
  }
  return value;
}

bool IsDecimalTieAtFifteenDigits(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biasedExponent == 0x7ff) {
    return false;
  }
  if (biasedExponent != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biasedExponent - 1075;
  }
  if (mantissa == 0) {
    return false;
  }
  // |value| = m * 2^e with m odd.
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  exponent += zeros;
  constexpr std::uint64_t kSixteenDigits = 1'000'000'000'000'000;  // 10^15
  constexpr std::uint64_t kSeventeenDigits = 10 * kSixteenDigits;

  if (exponent >= 0) {
    // An integer. Its digits down to the last nonzero one form N = |value| / 10^k, and N ends in 5
    // only when it is odd, so k = e and m = N * 5^e; with m < 2^53 and N >= 10^15 that leaves
    // e = 0 or 1.
    if (exponent > 1) {
      return false;
    }
    std::uint64_t digits = mantissa << exponent;
    while (digits % 10 == 0) {
      digits /= 10;
    }
    return digits % 10 == 5 && digits >= kSixteenDigits && digits < kSeventeenDigits;
  }
  // |value| = m / 2^n = m * 5^n / 10^n: its digits are those of m * 5^n, an odd multiple of 5, so
  // the last is a 5. It is a tie when they are 16, which needs 5^n < 10^16, so n <= 22.
  const int n = -exponent;
  if (n > 22) {
    return false;
  }
  std::uint64_t power = 1;
  for (int i = 0; i < n; ++i) {
    power *= 5;
  }
  if (mantissa > (kSeventeenDigits - 1) / power) {
    return false;
  }
  return mantissa * power >= kSixteenDigits;
}
