#include <cstdio>
#include <new>

#include <QApplication>
#include <QProcessEnvironment>

#include "command_line.h"
#include "main_window.h"
#include "memory_settings.h"
#include "ui/application_look.h"
#include "ui/qt_translations.h"

namespace {

// The command line as it was given, before QApplication takes the window system's options off.
QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int NotEnoughMemory() {
  std::fputs("velmor1: not enough memory to start\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Too little memory to run ends the program with a word on why, not in a hang or an abort in Qt.
  if (!HasRoomToRun()) return NotEnoughMemory();
  try {
    DescribeProgram();
    const CommandLine line = ReadCommandLine(Arguments(argc, argv));
    if (line.answer) {
      std::fputs(line.answer->standardOutput.toLocal8Bit().constData(), stdout);
      std::fputs(line.answer->standardError.toLocal8Bit().constData(), stderr);
      return line.answer->exitCode;
    }
    QApplication application(argc, argv);
    ConfigureMemory();
    ConfigureApplicationLook(application);
    LoadTranslations(application,
                     InterfaceLanguageFor(line, QProcessEnvironment::systemEnvironment()));
    MainWindow main;
    main.Show();
    if (!line.taskFile.isEmpty()) main.Tasks().Open(line.taskFile);
    return application.exec();
  } catch (const std::bad_alloc&) {
    return NotEnoughMemory();
  }
}
