#pragma once

#include <optional>

class QProcessEnvironment;
class QString;

// The language the program's windows speak. Russian is the language its texts are written in and
// the one it speaks unless English is asked for.
enum class InterfaceLanguage { Russian, English };

// The language a language code or a locale's name names ("en", "en_GB", "ru_RU.UTF-8",
// "en@quot"), where it is one the program speaks.
std::optional<InterfaceLanguage> InterfaceLanguageNamed(const QString& name);

// The language of the interface as the C library chooses the language of messages:
// - the locale of messages is the first set of LC_ALL, LC_MESSAGES and LANG ("C" if none is);
// - unless that locale is "C" or "POSIX", LANGUAGE, a list such as "fr:en_GB:ru", decides when it
//   is set: its first entry that names a language the program speaks wins, and where none does
//   the texts stay as written, in Russian;
// - otherwise the locale of messages names the language.
// Whatever names no language the program speaks ("C.UTF-8", "fr_FR.UTF-8") leaves it Russian.
InterfaceLanguage InterfaceLanguageOf(const QProcessEnvironment& environment);
