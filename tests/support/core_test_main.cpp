// main() of the test programs without a window: a QCoreApplication and the comma locale the
// window's tables are written in, as the program itself runs.
#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  return RUN_ALL_TESTS();
}
