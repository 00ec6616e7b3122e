// A Qt Widgets window with one button and nothing else, for the start-up bench to set the
// program's start against; it links Qt Widgets alone.
#include <QApplication>
#include <QPushButton>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QPushButton button(QStringLiteral("Выполнить расчет"));
  const FirstPaint paint(button);
  button.show();
  return application.exec();
}
