// The program's start as main() makes it, to the first painted main window, for the start-up
// bench; it links what the program links.
#include <QApplication>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/memory_settings.h"
#include "first_paint.h"
#include "ui/application_look.h"

int main(int argc, char* argv[]) {
  if (!HasRoomToRun()) return 1;
  DescribeProgram();
  QApplication application(argc, argv);
  ConfigureMemory();
  ConfigureApplicationLook(application);
  MainWindow main;
  const FirstPaint paint(main.Window());
  main.Show();
  return application.exec();
}
