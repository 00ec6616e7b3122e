// The program's start as main() makes it, to the first painted main window, for the start-up
// bench; it links what the program links.
#include <QApplication>
#include <QProcessEnvironment>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/memory_settings.h"
#include "first_paint.h"
#include "ui/shared/application_look.h"
#include "ui/shared/qt_translations.h"

int main(int argc, char* argv[]) {
  if (!HasRoomToRun()) return 1;
  DescribeProgram();
  QApplication application(argc, argv);
  ConfigureMemory();
  ConfigureApplicationLook(application);
  LoadTranslations(application, InterfaceLanguageFor(ReadCommandLine(application.arguments()),
                                                     QProcessEnvironment::systemEnvironment()));
  MainWindow main;
  const FirstPaint paint(main.Window());
  main.Show();
  return application.exec();
}
