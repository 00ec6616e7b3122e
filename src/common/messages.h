#pragma once

#include <QString>

// The texts of the program's message boxes.
namespace messages {

inline QString InputError() { return QStringLiteral("Введите правильно данные"); }
inline QString SolutionError() { return QStringLiteral("Ошибка решения"); }
inline QString NoUniqueSolution() { return QStringLiteral("Нет однозначного решения"); }
inline QString Title() { return QStringLiteral("Velmor1"); }

}  // namespace messages
