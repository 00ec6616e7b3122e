#include <cstdio>
#include <new>
#include <optional>

#include <QApplication>
#include <QProcessEnvironment>

#include "command_line.h"
#include "display_check.h"
#include "main_window.h"
#include "memory_settings.h"
#include "ui/shared/application_look.h"
#include "ui/shared/qt_translations.h"

namespace {

// The command line as it was given, before QApplication takes the window system's options off.
QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int NotEnoughMemory(const char* when) {
  std::fprintf(stderr, "velmor1: not enough memory %s\n", when);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Too little memory to run ends the program with a word on why, not in a hang or an abort in Qt.
  if (!HasRoomToRun()) return NotEnoughMemory("to start");
  std::optional<QApplication> application;
  std::optional<MainWindow> main;
  try {
    DescribeProgram();
    const QStringList arguments = Arguments(argc, argv);
    const CommandLine line = ReadCommandLine(arguments);
    if (line.answer) {
      std::fputs(line.answer->standardOutput.toLocal8Bit().constData(), stdout);
      std::fputs(line.answer->standardError.toLocal8Bit().constData(), stderr);
      return line.answer->exitCode;
    }
    // Without a window system Qt would abort in its platform: the program says why instead.
    if (!MayHaveDisplay(arguments, QProcessEnvironment::systemEnvironment())) {
      std::fputs(kNoDisplayMessage, stderr);
      return 1;
    }
    {
      const NoDisplayGuard guard;
      application.emplace(argc, argv);
    }
    ConfigureMemory();
    ConfigureApplicationLook(*application);
    LoadTranslations(*application,
                     InterfaceLanguageFor(line, QProcessEnvironment::systemEnvironment()));
    main.emplace();
    main->Show();
    if (!line.taskFile.isEmpty()) main->Tasks().Open(line.taskFile);
  } catch (const std::bad_alloc&) {
    return NotEnoughMemory("to start");
  }
  // Every action of the windows that allocates by the size of the data says so when memory runs
  // out and the program goes on; this is the last word should anything else find none.
  try {
    return application->exec();
  } catch (const std::bad_alloc&) {
    return NotEnoughMemory("to go on");
  }
}
