#pragma once

#include <QLocale>

// Sets the default locale for a test and puts the previous one back afterwards.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QLocale& locale) : previous_(QLocale()) {
    QLocale::setDefault(locale);
  }
  ~ScopedLocale() { QLocale::setDefault(previous_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  static QLocale Comma() { return QLocale(QLocale::Russian, QLocale::Russia); }
  static QLocale Point() { return QLocale::c(); }

 private:
  QLocale previous_;
};
