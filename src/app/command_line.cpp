#include "command_line.h"

#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

void DescribeProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("velmor1"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VELMOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(VELMOR_APP_ID));
}

bool AsksOnlyForInformation(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
  }
  return false;
}

void ProcessCommandLine(const QCoreApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Velmor1: a teaching tool about the acceleration of a rocket. It sets the description in "
      "increments beside the differential equation of the motion and compares their results in "
      "numbers and on a plot. Everything is done in its window."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.process(application);
}
