/*
 * Holds the fixed table of prepared lessons and turns its entries into what the interface needs.
 * The table keeps plain untranslated literals; a text is looked up in the translations only when
 * the title or comment of a lesson is asked for, so it follows the translators installed at that
 * moment. The folder is worked out from the program's own folder by text alone, and joining it
 * with a lesson's file name is left to the caller.
 */
#include "lessons.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, which
// lets the table be constexpr. The literal is also the key of its translation, so rewording one
// here loses the translation until the catalogue is updated. The texts quote results for the
// inputs kept in the lesson's task file: a change to either needs the other checked. The steps
// 0.1, 0.05 and 0.025 halve each time because halving the step divides an error of order p by
// about 2^p: 2 for p = 1, 16 for p = 4.
constexpr Lesson kLessons[] = {
    {"euler-runge-kutta-spring.velmor1",
     QT_TRANSLATE_NOOP("Lessons", "Эйлер и Рунге-Кутта на пружине"),
     QT_TRANSLATE_NOOP("Lessons",
                       "Масса на пружине до Tk = 20 с. Нажмите «численно методом» с «Эйлера» "
                       "при шаге 0,1, 0,05 и 0,025 (поле «с шагом»), затем так же с "
                       "«Рунге-Кутта» и откройте журнал (Ctrl+J): порядок p у Эйлера около 1, "
                       "у Рунге-Кутта около 4.")},
    {"rocket-to-burn-out.velmor1", QT_TRANSLATE_NOOP("Lessons", "Ракета до выгорания топлива"),
     QT_TRANSLATE_NOOP("Lessons",
                       "Ракета до выгорания топлива, Tk = 180 с. Нажмите «численно методом» с "
                       "«Эйлера» и с «Рунге-Кутта», затем «в приращениях», каждый раз с шагом "
                       "0,1 и 0,05: в журнале p у Эйлера около 1, в приращениях около 2, у "
                       "Рунге-Кутта «≈ округление».")},
    {"spring-energy.velmor1",
     QT_TRANSLATE_NOOP("Lessons", "Энергия пружины у Эйлера и Рунге-Кутта"),
     QT_TRANSLATE_NOOP(
         "Lessons",
         "Нажмите «аналитически», затем «численно методом» с «Эйлера» и с «Рунге-Кутта» (шаг 0,1). "
         "В журнале (Ctrl+J) выделите эти три строки и нажмите «Показать на графике», величина "
         "«энергия E(T)»: энергия Рунге-Кутта совпадает с точной («аналитически»), а у Эйлера к T "
         "= 20 с она почти в 4 раза больше.")},
    {"four-approaches.velmor1", QT_TRANSLATE_NOOP("Lessons", "Четыре подхода к одному приращению"),
     QT_TRANSLATE_NOOP("Lessons",
                       "Разгон от V1 = 0 до V2 = 100 м/с одним приращением. Нажмите «Выполнить "
                       "расчет» с каждым из четырех подходов, затем с решением "
                       "«аналитическое»: импульсный, силовой и мощностной подходы дают t = 80 "
                       "с, энергетический — 72,7 с, точная формула — 78,7 с.")},
    {"sweep-by-vgo.velmor1", QT_TRANSLATE_NOOP("Lessons", "Развертка по Vgo: где кпд наибольший"),
     QT_TRANSLATE_NOOP("Lessons",
                       "Нажмите «Построить график от»: развертка по Vgo от 100 до 600 м/с. Кпд "
                       "(синие точки) наибольший, почти 100 %, когда скорость истечения равна "
                       "средней скорости ракеты (V1 + V2) / 2 = 315 м/с (зеленая линия): "
                       "«КПДmax = 99,98 при V= 315».")},
    {"sweep-by-time.velmor1", QT_TRANSLATE_NOOP("Lessons", "Развертка по времени до выгорания"),
     QT_TRANSLATE_NOOP("Lessons",
                       "Нажмите «Построить график от»: ракета разгоняется шагами по 0,1 с, "
                       "пока не сгорит 0,9·m1, — до T ≈ 180 с и V ≈ 461 м/с (синие точки — "
                       "путь, красные — скорость, зеленые — сила). Выберите «аналитическое» и "
                       "постройте снова: точки лягут на те же кривые.")},
    {"diverging-method.velmor1", QT_TRANSLATE_NOOP("Lessons", "Когда метод расходится"),
     QT_TRANSLATE_NOOP("Lessons",
                       "Масса на пружине до Tk = 100 с. Нажмите «численно методом» с «Эйлера», "
                       "затем с «Рунге-Кутта», затем «в приращениях», все с шагом 0,1: в "
                       "журнале Эйлер и приращения «расходится» (ошибка больше самого "
                       "решения), Рунге-Кутта — нет. С шагом 0,01 Эйлер уже не расходится.")},
};

}  // namespace

// The span looks into an array that lives as long as the program, so callers may keep it and
// pointers to its entries.
std::span<const Lesson> Lessons() { return kLessons; }

// cleanPath resolves the ".." in the text without looking at the disk: "/opt/x/bin" gives
// "/opt/x/share/velmor1/lessons", whether or not that folder exists.
QString LessonFolder(const QString& programFolder) {
  return QDir::cleanPath(programFolder + QStringLiteral("/../share/velmor1/lessons"));
}

// The context has to be the same "Lessons" the table marks its texts with; without a translation
// Qt returns the Russian source text.
QString LessonTitle(const Lesson& lesson) {
  return QCoreApplication::translate("Lessons", lesson.title);
}

QString LessonComment(const Lesson& lesson) {
  return QCoreApplication::translate("Lessons", lesson.comment);
}
