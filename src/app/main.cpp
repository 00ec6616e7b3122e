#include <QApplication>

#include "command_line.h"
#include "main_window.h"
#include "ui/application_look.h"

int main(int argc, char* argv[]) {
  DescribeProgram();
  if (AsksOnlyForInformation(argc, argv)) {
    const QCoreApplication console(argc, argv);
    ProcessCommandLine(console);
  }
  QApplication application(argc, argv);
  ProcessCommandLine(application);
  ConfigureApplicationLook(application);
  MainWindow main;
  main.Show();
  return application.exec();
}
