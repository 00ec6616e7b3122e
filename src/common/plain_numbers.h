#pragma once

#include <optional>

#include <QLocale>
#include <QString>
#include <QStringView>

// A quick way to the texts QLocale makes of doubles with toString(value, 'g', 15), and back, for
// locales that write numbers with ASCII digits and one character each for the decimal separator,
// the exponent and the two signs. QLocale asks the system for these characters at every
// conversion when it is the system locale; here they are taken once.
//
// Where the quick way cannot be sure of QLocale's answer it gives nothing, and the caller asks
// QLocale: when writing, an exact decimal tie at the 15th digit (QLocale rounds it away from zero,
// std::to_chars to even); when reading, any text other than the plain form the program writes.
class PlainNumberForm {
 public:
  // The form of the locale's numbers (a locale with the number options the program reads and
  // writes with). It is usable only when its characters are simple and a set of probe numbers
  // comes out of both ways alike in both directions.
  static PlainNumberForm Of(const QLocale& locale);

  bool usable() const { return usable_; }

  // The characters of locale.toString(value, 'g', 15), or nothing where QLocale has to write it.
  std::optional<QString> Write(double value) const;

  // The double locale.toDouble gives for a text of the form
  //   [blanks] [minus] digits [separator digits] [exponent [sign] 1-3 digits] [blanks]
  // with no leading zero in a longer integer part and at most a few dozen digits, read to the
  // same finite double. Nothing for every other text, and for the texts of that form that QLocale
  // rejects (overflow, underflow to zero): QLocale is asked then.
  std::optional<double> Read(QStringView text) const;

 private:
  bool usable_ = false;
  char16_t decimalPoint_ = u'.';
  char16_t exponent_ = u'e';
  char16_t minus_ = u'-';
  char16_t plus_ = u'+';
};

// Whether the exact decimal value of a finite double has 16 significant digits, the last a 5: the
// cases where rounding to 15 digits is a tie.
bool IsDecimalTieAtFifteenDigits(double value);
