#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// How the program writes every CSV file (the journal, a run's samples, the study's table) for a
// spreadsheet of the user's locale: UTF-8 with a byte-order mark, lines ending in CR LF; where the
// locale's decimal separator is a comma the fields are separated by ";" and the numbers use the
// decimal comma, otherwise "," and the point. Each number has as many digits as it needs to be
// read back to the same double.
class CsvRules {
 public:
  explicit CsvRules(const QLocale& locale);

  static QByteArray Start() { return QByteArrayLiteral("\xEF\xBB\xBF"); }
  static QByteArray LineEnd() { return QByteArrayLiteral("\r\n"); }
  char Separator() const { return separator_; }

  QByteArray Number(double value) const;
  // A text field, in double quotes (doubled inside) where it holds the separator, a quote or a
  // line break.
  QByteArray Text(const QString& text) const;

 private:
  char separator_;
  char decimalMark_;
};
