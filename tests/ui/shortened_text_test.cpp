// A number that does not fit its box shows what tells its size: the integer part and the exponent
// stay whole, the mantissa loses digits from its end, marked with "…".
#include "ui/main_form/shortened_text.h"

#include <gtest/gtest.h>

#include "scoped_locale.h"

namespace {

struct Case {
  const char* text;
  int room;  // characters that fit, the ellipsis one of them
  const char* shown;
};

void ExpectShown(const Case& c) {
  const auto fits = [&c](const QString& shown) { return shown.size() <= c.room; };
  EXPECT_EQ(ShortenedToFit(QString::fromUtf8(c.text), fits), QString::fromUtf8(c.shown))
      << c.text << " in " << c.room;
}

TEST(ShortenedToFit, KeepsTheIntegerPartAndTheExponent) {
  const ScopedLocale comma(ScopedLocale::Comma());
  const Case cases[] = {
      {"-2,48630700496399E+21", 21, "-2,48630700496399E+21"},  // fits as it is
      {"-2,48630700496399E+21", 20, "-2,486307004963…E+21"},
      {"-2,48630700496399E+21", 12, "-2,4863…E+21"},
      {"-2,48630700496399E+21", 8, "-2,…E+21"},
      {"1,5E-300", 6, "1,5E-300"},  // nothing shorter tells the size: left to the box
      {"19,047619047619", 10, "19,047619…"},
      {"19,047619047619", 4, "19,…"},
      {"0,000123456789012", 9, "0,000123…"},
      {"0,000123456789012", 7, "0,0001…"},  // the first significant digit stays
      {"0,0000123456789", 7, "1,…E-05"},    // or else the number in exponent form
      {"-0,5", 3, "-0,5"},
      // The integer part alone does not fit: the number in exponent form.
      {"40714285,7142857", 9, "4,07…E+07"},
      {"-12345678901234", 9, "-1,2…E+13"},
      {"2500000000", 8, "2,5E+09"},  // exact, so without "…"
      {"3000000000", 6, "3E+09"},
      // Not a number: as much of the beginning as fits.
      {"Text24", 4, "Tex…"},
      {"Text24", 1, "Text24"},
      {"12 кг", 4, "12 …"},
      {"", 0, ""},
  };
  for (const Case& c : cases) ExpectShown(c);
}

TEST(ShortenedToFit, ReadsTheSeparatorsOfTheLocale) {
  const ScopedLocale point(ScopedLocale::Point());
  const Case cases[] = {
      {"-2.48630700496399e+21", 12, "-2.4863…e+21"},
      {"19.047619047619", 10, "19.047619…"},
      {"12345678901234", 8, "1.2…e+13"},
  };
  for (const Case& c : cases) ExpectShown(c);
}

// A box holds up to 32 767 characters: its form is found measuring a few times the text's length
// at most, where measuring every beginning of it would be half a billion characters (82 s at each
// paint of the box).
TEST(ShortenedToFit, MeasuresNoMoreThanAFewTimesTheTextsLength) {
  const ScopedLocale comma(ScopedLocale::Comma());
  const QString rocket = QString::fromUtf8("🚀");
  const QString ellipsis = QString::fromUtf8("…");
  struct LongCase {
    QString text;
    int room;
    QString shown;
  };
  const LongCase cases[] = {
      {QString(32767, 'a'), 20, QString(19, 'a') + ellipsis},
      {QString(32767, 'a'), 40000, QString(32767, 'a')},
      {"1," + QString(32760, '2') + "E+05", 12, "1,22222" + ellipsis + "E+05"},
      {"9" + QString(32766, '0'), 10, "9E+32766"},
      // A character in two halves is never cut in two.
      {rocket.repeated(16383), 21, rocket.repeated(10) + ellipsis},
      {rocket.repeated(16383), 20, rocket.repeated(9) + ellipsis},
  };
  for (const LongCase& c : cases) {
    long long measured = 0;
    const auto fits = [&](const QString& shown) {
      measured += shown.size();
      return shown.size() <= c.room;
    };
    EXPECT_EQ(ShortenedToFit(c.text, fits), c.shown)
        << c.text.left(12).toStdString() << " in " << c.room;
    EXPECT_LE(measured, 4 * c.text.size()) << c.text.left(12).toStdString() << " in " << c.room;
  }
}

}  // namespace
