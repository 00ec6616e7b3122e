#include <QApplication>

#include "main_window.h"
#include "ui/application_look.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ConfigureApplicationLook(application);
  MainWindow main;
  main.Show();
  return application.exec();
}
