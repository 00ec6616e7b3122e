#include "study_method.h"

QString StudyMethodName(StudyMethod method) {
  switch (method) {
    case StudyMethod::Euler:
      return QStringLiteral("Эйлер");
    case StudyMethod::RungeKutta:
      return QStringLiteral("Рунге-Кутта");
    case StudyMethod::Increments:
      return QStringLiteral("в приращениях");
  }
  return QString();
}
