#include <cstdio>

#include <QApplication>

#include "command_line.h"
#include "main_window.h"
#include "ui/application_look.h"

namespace {

// The command line as it was given, before QApplication takes the window system's options off.
QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  DescribeProgram();
  const CommandLine line = ReadCommandLine(Arguments(argc, argv));
  if (line.answer) {
    std::fputs(line.answer->standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(line.answer->standardError.toLocal8Bit().constData(), stderr);
    return line.answer->exitCode;
  }
  QApplication application(argc, argv);
  ConfigureApplicationLook(application);
  MainWindow main;
  main.Show();
  if (!line.taskFile.isEmpty()) main.Tasks().Open(line.taskFile);
  return application.exec();
}
