#pragma once

#include <QString>

// The approximate methods the study sets against the closed form.
enum class StudyMethod {
  Euler,       // "численно методом" with "Эйлера"
  RungeKutta,  // "численно методом" with "Рунге-Кутта"
  Increments,  // "в приращениях": the time sweep of the rocket, or the forced mass's own loop
};

inline constexpr StudyMethod kStudyMethods[] = {StudyMethod::Euler, StudyMethod::RungeKutta,
                                                StudyMethod::Increments};

// "Эйлер", "Рунге-Кутта", "в приращениях".
QString StudyMethodName(StudyMethod method);
