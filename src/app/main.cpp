#include <cstdio>
#include <new>

#include <QApplication>

#include "command_line.h"
#include "main_window.h"
#include "memory_settings.h"
#include "ui/application_look.h"

namespace {

int NotEnoughMemory() {
  std::fputs("velmor1: not enough memory to start\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  DescribeProgram();
  if (AsksOnlyForInformation(argc, argv)) {
    const QCoreApplication console(argc, argv);
    ProcessCommandLine(console);
  }
  // Too little memory to run ends the program with a word on why, not in a hang or an abort in Qt.
  if (!HasRoomToRun()) return NotEnoughMemory();
  try {
    QApplication application(argc, argv);
    ConfigureMemory();
    ProcessCommandLine(application);
    ConfigureApplicationLook(application);
    MainWindow main;
    main.Show();
    return application.exec();
  } catch (const std::bad_alloc&) {
    return NotEnoughMemory();
  }
}
