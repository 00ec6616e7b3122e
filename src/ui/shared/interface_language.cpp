/*
 * Picks the interface language in two stages: the first non-empty locale variable gives the locale
 * of messages, then LANGUAGE may overrule it. Names from both stages are read by
 * InterfaceLanguageNamed, and Russian is the answer where none is recognised.
 */
#include "interface_language.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

std::optional<InterfaceLanguage> InterfaceLanguageNamed(const QString& name) {
  // language[_territory][.codeset][@modifier]
  const QString language = name.section(QRegularExpression(QStringLiteral("[_.@]")), 0, 0);
  // Only the part before the first separator is compared, case-sensitively: "en_GB.UTF-8" gives
  // "en".
  if (language == QLatin1String("en")) return InterfaceLanguage::English;
  if (language == QLatin1String("ru")) return InterfaceLanguage::Russian;
  return std::nullopt;
}

InterfaceLanguage InterfaceLanguageOf(const QProcessEnvironment& environment) {
  QString messages = QStringLiteral("C");
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = environment.value(QLatin1String(variable));
    if (!value.isEmpty()) {
      messages = value;
      break;
    }
  }
  // The C library keeps the untranslated texts in the C locale, whatever LANGUAGE says.
  if (messages == QLatin1String("C") || messages == QLatin1String("POSIX")) {
    return InterfaceLanguage::Russian;
  }
  const QString languages = environment.value(QStringLiteral("LANGUAGE"));
  if (!languages.isEmpty()) {
    for (const QString& entry : languages.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
      if (const auto language = InterfaceLanguageNamed(entry)) return *language;
    }
    // The locale of messages is not asked again: LANGUAGE "fr" with LANG "en_US" gives Russian.
    return InterfaceLanguage::Russian;
  }
  return InterfaceLanguageNamed(messages).value_or(InterfaceLanguage::Russian);
}
