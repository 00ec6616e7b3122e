/*
 * Sets up one QApplication shared by all the tests, then hands over to GoogleTest.
 */
#include "window_tests.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "ui/shared/application_look.h"
#include "ui/shared/qt_translations.h"

int RunWindowTests(int argc, char** argv) {
  // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
  // before that.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ConfigureApplicationLook(application);
  LoadTranslations(application, InterfaceLanguage::Russian);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  return RUN_ALL_TESTS();
}
