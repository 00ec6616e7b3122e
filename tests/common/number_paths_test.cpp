// FormatNumber and TryReadNumber take a quick way for most numbers and ask QLocale for the rest.
// Here QLocale is the reference: for every double of a large set, in the comma and the point
// locale and in the system locale, the text must be QLocale's character for character and the
// double read back must be QLocale's bit for bit; so must be what is read from typed texts.
#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "common/plain_numbers.h"
#include "scoped_locale.h"

// Doubles compared in each locale. The sanitizer build sets fewer at compile time; the environment
// variable VELMOR_NUMBER_CASES sets another count for a quick run.
#ifndef VELMOR_NUMBER_CASES
#define VELMOR_NUMBER_CASES 10000000
#endif

namespace {

long long CaseCount() {
  bool ok = false;
  const long long fromEnvironment = qEnvironmentVariable("VELMOR_NUMBER_CASES").toLongLong(&ok);
  return ok && fromEnvironment > 0 ? fromEnvironment : VELMOR_NUMBER_CASES;
}

long long AllThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

QLocale WithOurOptions(QLocale locale) {
  locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return locale;
}

std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
  x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
  return x ^ (x >> 31);
}

// A stream of random numbers of its own for each case, so that a case is the same whichever
// thread takes it.
class CaseRandom {
 public:
  explicit CaseRandom(std::uint64_t index) : state_(SplitMix(index)) {}
  std::uint64_t Bits() { return state_ = SplitMix(state_); }
  // Uniform in [low, high].
  std::uint64_t Between(std::uint64_t low, std::uint64_t high) {
    return low + Bits() % (high - low + 1);
  }
  double Uniform(double low, double high) {
    return low + (high - low) * static_cast<double>(Bits() >> 11) * 0x1p-53;
  }
  double Sign() { return Bits() & 1 ? -1.0 : 1.0; }

 private:
  std::uint64_t state_;
};

double FromText(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

constexpr std::uint64_t kTwoTo53 = std::uint64_t{1} << 53;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;

// m * 2^-n with m odd and m * 5^n of 16 digits: the digits of the exact value are those of m * 5^n,
// and the last is a 5, so rounding to 15 digits is a tie.
double FractionTie(CaseRandom& random) {
  const int n = static_cast<int>(random.Between(1, 22));
  std::uint64_t power = 1;
  for (int i = 0; i < n; ++i) power *= 5;
  const std::uint64_t low = (kTenTo15 + power - 1) / power;
  const std::uint64_t high = std::min((10 * kTenTo15 - 1) / power, kTwoTo53 - 1);
  std::uint64_t m = random.Between(low, high) | 1;
  if (m > high) m -= 2;
  return random.Sign() * std::ldexp(static_cast<double>(m), -n);
}

// Integers whose last nonzero digit is the 16th and a 5: N < 2^53, or 10 * N with 5 * N < 2^53.
double IntegerTie(CaseRandom& random) {
  if (random.Bits() & 1) {
    return random.Sign() *
           static_cast<double>(random.Between(kTenTo15, kTwoTo53 - 1) / 10 * 10 + 5);
  }
  const std::uint64_t n = random.Between(kTenTo15, kTwoTo53 / 5 - 1) / 10 * 10 + 5;
  return random.Sign() * static_cast<double>(10 * n);
}

const double kExtremes[] = {
    0.0,
    -0.0,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::nextafter(std::numeric_limits<double>::max(), 0.0),
    std::numeric_limits<double>::min(),
    -std::numeric_limits<double>::min(),
    std::nextafter(std::numeric_limits<double>::min(), 0.0),  // the largest subnormal
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    1.0,
    -1.0,
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

double CaseValue(std::uint64_t index) {
  if (index < std::size(kExtremes)) {
    return kExtremes[index];
  }
  CaseRandom random(index);
  switch (index % 10) {
    case 0:
    case 1:  // any bit pattern, NaN and the infinities among them
      return std::bit_cast<double>(random.Bits());
    case 2:
    case 3:  // magnitudes uniform on a log scale, subnormals to the largest
      return random.Sign() * std::pow(10.0, random.Uniform(-323.5, 308.2));
    case 4: {  // short decimals as a user types them
      const std::uint64_t digits = random.Between(1, 999999);
      const int exponent = static_cast<int>(random.Between(0, 16)) - 8;
      return random.Sign() * FromText(std::to_string(digits) + "e" + std::to_string(exponent));
    }
    case 5:
      return FractionTie(random);
    case 6: {  // ties and their neighbours
      const double tie = random.Bits() & 1 ? IntegerTie(random) : FractionTie(random);
      switch (random.Between(0, 2)) {
        case 0:
          return tie;
        case 1:
          return std::nextafter(tie, 0.0);
        default:
          return std::nextafter(tie, 2 * tie);
      }
    }
    case 7:  // subnormals
      return std::bit_cast<double>(random.Bits() & 0x800f'ffff'ffff'ffff);
    case 8: {  // a few steps from a power of ten, where the form changes between plain and exponent
      double value = std::pow(10.0, static_cast<double>(random.Between(0, 40)) - 20);
      const int steps = static_cast<int>(random.Between(0, 16)) - 8;
      for (int i = 0; i < std::abs(steps); ++i)
        value = std::nextafter(value, steps > 0 ? 1e300 : 0.0);
      return random.Sign() * value;
    }
    default: {  // the double of a 15-digit text, as the program reads back what it wrote
      const std::uint64_t digits = random.Between(100'000'000'000'000, 999'999'999'999'999);
      const int exponent = static_cast<int>(random.Between(0, 60)) - 44;
      return FromText(std::to_string(digits) + "e" + std::to_string(exponent));
    }
  }
}

bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// QLocale's reading as the program takes it: rejected unless finite.
std::optional<double> ReferenceRead(const QLocale& reference, const QString& text) {
  bool ok = false;
  const double value = reference.toDouble(text, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Describe(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g (bits %016llx)", value,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return buffer;
}

// Whether the value could be a tie at the 15th digit, judged from its first 17 digits; the quick
// way may give up on such values only.
bool MayBeTie(double value) {
  char buffer[40];
  const auto end =
      std::to_chars(buffer, std::end(buffer), std::fabs(value), std::chars_format::scientific, 16)
          .ptr;
  return end - buffer > 17 && buffer[16] == '5' && buffer[17] == '0';
}

// What is wrong with the value in the default locale (whose reference with our options is given),
// or nothing.
std::string Mismatch(double value, const QLocale& reference, const PlainNumberForm& plain) {
  const QString expected = reference.toString(value, 'g', 15);
  const QString written = FormatNumber(value);
  if (written != expected) {
    return Describe(value) + " written \"" + written.toStdString() + "\", QLocale \"" +
           expected.toStdString() + "\"";
  }
  const std::optional<double> expectedRead = ReferenceRead(reference, expected);
  const std::optional<double> read = TryReadNumber(expected);
  if (read.has_value() != expectedRead.has_value() || (read && !SameDouble(*read, *expectedRead))) {
    return "\"" + expected.toStdString() + "\" read " + (read ? Describe(*read) : "as no number") +
           ", QLocale " + (expectedRead ? Describe(*expectedRead) : "no number");
  }
  // The quick way has to carry the load, not only agree when it answers.
  if (std::isfinite(value) && !plain.Write(value) && !MayBeTie(value)) {
    return Describe(value) + " left to QLocale to write";
  }
  if (expectedRead && !plain.Read(expected)) {
    return "\"" + expected.toStdString() + "\" left to QLocale to read";
  }
  return {};
}

struct Comparison {
  long long compared = 0;
  long long mismatches = 0;
  std::vector<std::string> examples;
};

// Compares the first `count` cases in the default locale, which `reference` is, spread over the
// machine's threads, each with its own copy of the locale.
Comparison CompareOnManyDoubles(const QLocale& reference, long long count, long long threads) {
  Comparison comparison;
  std::mutex mutex;
  std::vector<std::thread> workers;
  for (long long t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      const QLocale ownReference = WithOurOptions(reference);
      const PlainNumberForm plain = PlainNumberForm::Of(ownReference);
      Comparison own;
      for (long long i = t; i < count; i += threads) {
        ++own.compared;
        std::string mismatch = Mismatch(CaseValue(i), ownReference, plain);
        if (!mismatch.empty()) {
          ++own.mismatches;
          if (own.examples.size() < 5) own.examples.push_back(std::move(mismatch));
        }
      }
      const std::lock_guard lock(mutex);
      comparison.compared += own.compared;
      comparison.mismatches += own.mismatches;
      comparison.examples.insert(comparison.examples.end(), own.examples.begin(),
                                 own.examples.end());
    });
  }
  for (std::thread& worker : workers) worker.join();
  return comparison;
}

void ExpectSameAsQLocaleOnManyDoubles(const QLocale& locale, long long count, long long threads) {
  ScopedLocale scoped(locale);
  ASSERT_TRUE(PlainNumberForm::Of(WithOurOptions(locale)).usable()) << locale.name().toStdString();
  const auto start = std::chrono::steady_clock::now();
  const Comparison comparison = CompareOnManyDoubles(locale, count, threads);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%lld doubles compared in %s in %.1f s on %lld threads\n", count,
              locale.name().toUtf8().constData(), seconds, threads);
  EXPECT_EQ(comparison.compared, count);
  EXPECT_EQ(comparison.mismatches, 0);
  for (const std::string& example : comparison.examples) ADD_FAILURE() << example;
}

TEST(NumberPaths, WriteAndReadAsQLocaleOnManyDoublesInTheCommaLocale) {
  ExpectSameAsQLocaleOnManyDoubles(ScopedLocale::Comma(), CaseCount(), AllThreads());
}

TEST(NumberPaths, WriteAndReadAsQLocaleOnManyDoublesInThePointLocale) {
  ExpectSameAsQLocaleOnManyDoubles(ScopedLocale::Point(), CaseCount(), AllThreads());
}

// Texts a user may type: both separators, group separators, signs, blanks, exponents of every
// shape, the edges of the range. Each is also tried with blanks of several kinds around it.
const char* const kTypedTexts[] = {"0",
                                   "-0",
                                   "00",
                                   "007",
                                   "0,5",
                                   "0.5",
                                   ",5",
                                   ".5",
                                   "5,",
                                   "5.",
                                   "-,5",
                                   "-.5",
                                   "+5",
                                   "-5",
                                   "--5",
                                   "+-5",
                                   "- 5",
                                   "\u22125",
                                   "1E5",
                                   "1e5",
                                   "1E+5",
                                   "1e+05",
                                   "1E-05",
                                   "1e-5",
                                   "1E+005",
                                   "1E+0005",
                                   "1E",
                                   "1E+",
                                   "E5",
                                   "1E5,5",
                                   "1,5E3",
                                   "1.5e3",
                                   "1,5e-3",
                                   "1.5E-3",
                                   "1e0",
                                   "1E-0",
                                   "-1E-00",
                                   "1e-400",
                                   "1E-400",
                                   "1e-324",
                                   "2,4703282292062328E-324",
                                   "2.4703282292062328e-324",
                                   "2,4703282292062329E-324",
                                   "4,94065645841247E-324",
                                   "4.94065645841247e-324",
                                   "1e-320",
                                   "2,2250738585072E-308",
                                   "2.2250738585072e-308",
                                   "1e308",
                                   "1,79769313486232E+308",
                                   "1.79769313486232e+308",
                                   "1,7976931348623157E+308",
                                   "1.7976931348623157e308",
                                   "1e309",
                                   "0E+999",
                                   "0e999",
                                   "0,000E-999",
                                   "1 000",
                                   "1\u00a0000",
                                   "1\u202f000",
                                   "1,000",
                                   "1.000",
                                   "1,000.5",
                                   "1.000,5",
                                   "1 000,5",
                                   "1,0,0",
                                   "1.0.0",
                                   "12abc",
                                   "abc",
                                   "",
                                   " ",
                                   "inf",
                                   "-inf",
                                   "nan",
                                   "NaN",
                                   "Infinity",
                                   "1 E5",
                                   "1E 5",
                                   "\u0661\u0662",
                                   "\uff10",
                                   "9007199254740993",
                                   "9007199254740993,0000000001",
                                   "9007199254740993.0000000001",
                                   "0,1000000000000000055511151231",
                                   "123456789012345678901234",
                                   "1234567890123456789012345",
                                   "0,00012345678901234567890",
                                   "123456789012345678901234567890",
                                   "0,000000000000000000000000000001",
                                   "Пуск"};

const char* const kSurroundings[][2] = {{"", ""},         {" ", " "},     {"\t", "\n"},
                                        {"\r\n", "\v\f"}, {"\u00a0", ""}, {"", "\u3000"}};

void ExpectSameReadingOfTypedTexts(const QLocale& locale) {
  ScopedLocale scoped(locale);
  const QLocale reference = WithOurOptions(locale);
  for (const char* typed : kTypedTexts) {
    for (const auto& around : kSurroundings) {
      const QString text =
          QString::fromUtf8(around[0]) + QString::fromUtf8(typed) + QString::fromUtf8(around[1]);
      const std::optional<double> expected = ReferenceRead(reference, text);
      const std::optional<double> read = TryReadNumber(text);
      SCOPED_TRACE("\"" + text.toStdString() + "\" in " + locale.name().toStdString());
      ASSERT_EQ(read.has_value(), expected.has_value());
      if (expected) {
        EXPECT_TRUE(SameDouble(*read, *expected)) << Describe(*read);
      }
    }
  }
}

TEST(NumberPaths, ReadTypedTextsAsQLocale) {
  for (const QLocale& locale : {ScopedLocale::Comma(), ScopedLocale::Point()}) {
    ExpectSameReadingOfTypedTexts(locale);
  }
}

// Without a default, QLocale() is the system locale taken from the environment, which answers
// every question about its characters by asking the system. This test runs itself again under
// LC_ALL=ru_RU.UTF-8 and LC_ALL=C.UTF-8 (Qt takes the locale's name from the environment, so the
// Russian one needs no locale files), and in each, and here, compares in QLocale::system(). The
// system locale answers one question at a time, so one thread and fewer doubles.
constexpr char kChildDecimalPoint[] = "VELMOR_NUMBER_PATHS_DECIMAL_POINT";

TEST(NumberPaths, WriteAndReadAsQLocaleInTheSystemLocale) {
  const QString childDecimalPoint = qEnvironmentVariable(kChildDecimalPoint);
  if (!childDecimalPoint.isEmpty()) {
    ASSERT_EQ(QLocale::system().decimalPoint(), childDecimalPoint);
  }
  ExpectSameReadingOfTypedTexts(QLocale::system());
  ExpectSameAsQLocaleOnManyDoubles(QLocale::system(), std::max(CaseCount() / 50, 1LL), 1);
  if (!childDecimalPoint.isEmpty()) {
    return;
  }
  struct Environment {
    const char* lcAll;
    const char* decimalPoint;
  };
  for (const Environment& e : {Environment{"ru_RU.UTF-8", ","}, Environment{"C.UTF-8", "."}}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", e.lcAll);
    environment.insert(kChildDecimalPoint, e.decimalPoint);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=NumberPaths.WriteAndReadAsQLocaleInTheSystemLocale"});
    ASSERT_TRUE(child.waitForFinished(600'000)) << e.lcAll;
    const QByteArray output = child.readAll();
    std::printf("under LC_ALL=%s:\n%s", e.lcAll, output.constData());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << e.lcAll;
    EXPECT_EQ(child.exitCode(), 0) << e.lcAll << "\n" << output.constData();
  }
}

}  // namespace
