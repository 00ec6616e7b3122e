/*
 * Turns the argument list into a CommandLine without printing or exiting: the caller gets either
 * an answer to write out with its exit code, or the task file and language to start with.
 * DescribeProgram has to run before ReadCommandLine, because the help, the version and the error
 * hint take the program's name and version from the application's static properties.
 * InterfaceLanguageFor then settles the language from the parsed line and the environment.
 */
#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

void DescribeProgram() {
  // These setters are static and work before an application object exists, which lets --help and
  // --version be answered without one.
  QCoreApplication::setApplicationName(QStringLiteral("velmor1"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELMOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR_APP_ID));
}

namespace {

// The options QGuiApplication and QApplication take off the command line themselves; known here
// so that they are not taken for unknown ones, and hidden from --help.
void AddWindowSystemOptions(QCommandLineParser& parser) {
  // These options take a value. Declaring that makes the parser consume the next argument with
  // them: in "-platform offscreen" the word "offscreen" would otherwise count as a task file.
  for (const char* name :
       {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
        "qmljsdebugger", "dialogs", "fontengine"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  // Plain flags: the argument after one of these stays a positional one.
  for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The languages --lang takes: a language's two letters, nothing more.
std::optional<InterfaceLanguage> LanguageOfOption(const QString& value) {
  // The match is exact, so "EN" or "en_US" gives nullopt, which ReadCommandLine reports as an
  // unknown language.
  if (value == QLatin1String("en")) return InterfaceLanguage::English;
  if (value == QLatin1String("ru")) return InterfaceLanguage::Russian;
  return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Velmor1: a teaching tool about the acceleration of a rocket. It sets the description in "
      "increments beside the differential equation of the motion and compares their results in "
      "numbers and on a plot. Everything is done in its window."));
  // Qt's own options are written with one dash (-platform offscreen).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  AddWindowSystemOptions(parser);
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QStringLiteral("The language of the window: en (English) or ru (Russian). Without it the "
                     "window is in English where LANGUAGE or the locale names English, and in "
                     "Russian everywhere else."),
      QStringLiteral("language"));
  parser.addOption(lang);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A task file (.velmor1) to open at start."),
                               QStringLiteral("[FILE]"));

  CommandLine line;
  // Every rejected command line ends here: exit code 1, nothing on standard output, and the reason
  // with a hint on standard error. The task file and the language stay unset.
  const auto fail = [&](const QString& reason) {
    line.answer =
        CommandLine::Answer{1,
                            {},
                            reason + QStringLiteral("\nTry '%1 --help' for more information.\n")
                                         .arg(QCoreApplication::applicationName())};
  };
  // parse() only records an error, where process() would print it and exit by itself. The order of
  // the branches sets the precedence: an unknown option wins over --help, --help over --version,
  // and both over a second file or a bad language, so "--help a b" still prints the help.
  if (!parser.parse(arguments)) {
    fail(parser.errorText());
  } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    // Without an application object, which would be one more thing to start, Qt names the
    // program by a placeholder.
    line.answer =
        CommandLine::Answer{0,
                            parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                      QCoreApplication::applicationName()),
                            {}};
  } else if (parser.isSet(version)) {
    line.answer =
        CommandLine::Answer{0,
                            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::applicationVersion()),
                            {}};
  } else if (parser.positionalArguments().size() > 1) {
    fail(QStringLiteral("Only one task file can be opened at a time."));
  } else if (parser.isSet(lang) && !LanguageOfOption(parser.value(lang))) {
    // A repeated option counts by its last value: "--lang xx --lang ru" is accepted as Russian.
    fail(QStringLiteral("Unknown language '%1': --lang takes en or ru.").arg(parser.value(lang)));
  } else {
    if (parser.isSet(lang)) line.language = LanguageOfOption(parser.value(lang));
    if (!parser.positionalArguments().isEmpty()) {
      // The name is passed on as typed; whether the file exists or can be read is not checked
      // here.
      line.taskFile = parser.positionalArguments().constFirst();
    }
  }
  return line;
}

InterfaceLanguage InterfaceLanguageFor(const CommandLine& line,
                                       const QProcessEnvironment& environment) {
  // value_or evaluates its argument first, so the environment is examined even when --lang decides
  // and that result is dropped.
  return line.language.value_or(InterfaceLanguageOf(environment));
}
