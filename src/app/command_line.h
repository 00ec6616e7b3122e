#pragma once

#include <optional>

#include <QString>
#include <QStringList>

class QProcessEnvironment;

#include "ui/shared/interface_language.h"

// The program's name and version, as --version and the window system learn them.
void DescribeProgram();

// What the command line asks for. --help, --version and an option the program does not know are
// answered on the console and end the program, before any window system is touched; the window
// system's own options (-platform, -style, -display, ...) are left to it.
struct CommandLine {
  struct Answer {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
  };
  std::optional<Answer> answer;  // set when the program ends with it
  QString taskFile;              // the task to open at start, if one is named
  // The language --lang asks for; without it the environment chooses (InterfaceLanguageOf).
  std::optional<InterfaceLanguage> language;
};

// arguments: the whole command line, the program's name first.
CommandLine ReadCommandLine(const QStringList& arguments);

// The language of the window: the one --lang names, or else the one the environment names.
InterfaceLanguage InterfaceLanguageFor(const CommandLine& line,
                                       const QProcessEnvironment& environment);
