/*
 * Gives a study method its translated display name, shared by curve names and the CSV table; a
 * value outside the enumeration yields an empty string.
 */
#include "study_method.h"

#include <QCoreApplication>

QString StudyMethodName(StudyMethod method) {
  switch (method) {
    case StudyMethod::Euler:
      return QCoreApplication::translate("Study", "Эйлер");
    case StudyMethod::RungeKutta:
      return QCoreApplication::translate("Study", "Рунге-Кутта");
    case StudyMethod::Increments:
      return QCoreApplication::translate("Study", "в приращениях");
  }
  return QString();
}
