// The language of the window: chosen by --lang, or from the environment as the C library chooses
// the language of its messages; Russian wherever nothing names English.
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// "LANGUAGE=en LANG=ru_RU.UTF-8" as an environment of those variables alone.
QProcessEnvironment EnvironmentOf(const QString& variables) {
  QProcessEnvironment environment;
  for (const QString& variable : variables.split(' ', Qt::SkipEmptyParts)) {
    environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  }
  return environment;
}

const char* NameOf(InterfaceLanguage language) {
  return language == InterfaceLanguage::English ? "English" : "Russian";
}

TEST(InterfaceLanguage, ComesFromTheCommandLineOrTheEnvironmentAndIsRussianByDefault) {
  DescribeProgram();
  constexpr InterfaceLanguage ru = InterfaceLanguage::Russian;
  constexpr InterfaceLanguage en = InterfaceLanguage::English;
  struct Case {
    const char* environment;
    QStringList arguments;  // after the program's name
    InterfaceLanguage expected;
  };
  const Case cases[] = {
      {"", {}, ru},
      {"LANG=ru_RU.UTF-8", {}, ru},
      // LANGUAGE, the list of languages a user reads, before the locale.
      {"LANGUAGE=en LANG=ru_RU.UTF-8", {}, en},
      {"LANGUAGE=en LANG=C.UTF-8", {}, en},
      {"LANGUAGE=en_GB:ru LANG=ru_RU.UTF-8", {}, en},
      {"LANGUAGE=fr:en LANG=ru_RU.UTF-8", {}, en},
      {"LANGUAGE=ru LANG=en_US.UTF-8", {}, ru},
      {"LANGUAGE=ru:en LANG=en_US.UTF-8", {}, ru},
      // A list without a language the program speaks leaves the texts as written.
      {"LANGUAGE=de LANG=en_US.UTF-8", {}, ru},
      // The C locale keeps the texts as written, whatever LANGUAGE says; C.UTF-8 does not.
      {"LANGUAGE=en", {}, ru},
      {"LANGUAGE=en LC_ALL=C", {}, ru},
      {"LANGUAGE=en LC_MESSAGES=POSIX LANG=ru_RU.UTF-8", {}, ru},
      // The locale of messages: LC_ALL, then LC_MESSAGES, then LANG; an empty one counts as unset.
      {"LC_MESSAGES=en_US.UTF-8 LANG=ru_RU.UTF-8", {}, en},
      {"LC_ALL=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8", {}, ru},
      {"LC_ALL= LANG=en_US.UTF-8", {}, en},
      {"LANG=en_GB@euro", {}, en},
      {"LC_ALL=C", {}, ru},
      {"LANG=C.UTF-8", {}, ru},
      {"LANG=fr_FR.UTF-8", {}, ru},
      // --lang before anything the environment says.
      {"LANG=ru_RU.UTF-8", {"--lang", "en"}, en},
      {"LC_ALL=C", {"--lang=en"}, en},
      {"LANGUAGE=en LANG=en_US.UTF-8", {"--lang", "ru"}, ru},
      {"LANGUAGE=en LANG=en_US.UTF-8", {"--lang", "ru", "lesson.velmor1"}, ru},
  };
  for (const Case& c : cases) {
    const std::string name =
        std::string(c.environment) + " velmor1 " + c.arguments.join(' ').toStdString();
    const CommandLine line = ReadCommandLine(QStringList{"velmor1"} + c.arguments);
    ASSERT_FALSE(line.answer) << name;
    EXPECT_STREQ(NameOf(InterfaceLanguageFor(line, EnvironmentOf(c.environment))),
                 NameOf(c.expected))
        << name;
  }
}

TEST(InterfaceLanguage, TheCommandLineTakesOnlyTheLanguagesTheProgramSpeaks) {
  DescribeProgram();
  struct Case {
    QStringList arguments;
    const char* errors;  // a part of standard error
  };
  const Case cases[] = {
      {{"--lang", "de"}, "Unknown language 'de': --lang takes en or ru."},
      {{"--lang", "en_US"}, "Unknown language 'en_US'"},
      {{"--lang", ""}, "Unknown language ''"},
      {{"--lang"}, "Missing value after '--lang'."},
  };
  for (const Case& c : cases) {
    const std::string name = c.arguments.join(' ').toStdString();
    const CommandLine line = ReadCommandLine(QStringList{"velmor1"} + c.arguments);
    ASSERT_TRUE(line.answer) << name;
    EXPECT_EQ(line.answer->exitCode, 1) << name;
    EXPECT_TRUE(line.answer->standardError.contains(QString::fromUtf8(c.errors)))
        << name << ": " << line.answer->standardError.toStdString();
  }
}

// The built program answers a wrong --lang and lists the option in --help without a display.
TEST(InterfaceLanguage, TheProgramNamesTheOptionInItsHelpAndRefusesAnUnknownLanguage) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "");
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"--lang", "fr"}}) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMOR1_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    if (arguments.first() == "--help") {
      EXPECT_EQ(program.exitCode(), 0);
      EXPECT_TRUE(output.contains("--lang <language>")) << output.toStdString();
      EXPECT_TRUE(output.contains("en (English) or ru (Russian)")) << output.toStdString();
    } else {
      EXPECT_EQ(program.exitCode(), 1);
      EXPECT_TRUE(errors.contains("Unknown language 'fr'")) << errors.toStdString();
    }
  }
}

}  // namespace
