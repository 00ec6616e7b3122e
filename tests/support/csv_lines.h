#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A CSV file the program wrote, read back field by field.

// The fields of a CSV line, a field in quotes holding the separator or doubled quotes.
inline QStringList CsvFields(const QString& line, QChar separator) {
  QStringList fields(1);
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == QLatin1Char('"')) {
      if (quoted && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
        fields.back() += c;
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (c == separator && !quoted) {
      fields << QString();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// The fields of each CSV line after the byte-order mark.
inline QList<QStringList> CsvLines(const QByteArray& csv, char separator) {
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  QList<QStringList> lines;
  for (const QString& line : QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"))) {
    if (!line.isEmpty()) lines << CsvFields(line, QLatin1Char(separator));
  }
  return lines;
}
