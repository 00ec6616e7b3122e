/*
 * Keeps the hint texts of two windows in constant tables and finds one by the control's name. A
 * caller takes the table of its window from Form1Hints or Form2Hints and passes it to HintFor with
 * the name. The tables hold the Russian source texts, which are only marked for translation there;
 * the translation itself is looked up in HintFor on each call, so it follows the translators
 * installed at that moment. The formulas, units and button behaviour in the texts are plain prose
 * that nothing here checks against the calculations, so a change in those has to be carried over
 * by hand.
 */
#include "control_hints.h"

#include <algorithm>

#include <QCoreApplication>

namespace {

// clang-format off
const ControlHint kForm1Hints[] = {
    // The rocket and the increment.
    {"Text1", QT_TRANSLATE_NOOP("ControlHints",
        "Масса ракеты в начале приращения m1, кг. Во второй части — начальная масса ракеты "
        "или постоянная масса тела, на которое действует переменная сила.")},
    {"Text11", QT_TRANSLATE_NOOP("ControlHints",
        "Номинальная мощность двигателя P, кВт; в расчетах она переводится в ватты "
        "(умножается на 1000).")},
    {"Text2", QT_TRANSLATE_NOOP("ControlHints",
        "Скорость истечения газа относительно ракеты, измеренная на стенде при номинальной "
        "мощности, Vgo, м/с.")},
    {"Text3", QT_TRANSLATE_NOOP("ControlHints",
        "Скорость ракеты в начале приращения V1, м/с.")},
    {"Text4", QT_TRANSLATE_NOOP("ControlHints",
        "Скорость ракеты в конце приращения V2, м/с. Если задано приращение времени t, "
        "программа находит V2 и записывает его сюда.")},
    {"Text7", QT_TRANSLATE_NOOP("ControlHints",
        "Продолжительность приращения t, с. Если заданы V1 и V2, программа находит t и "
        "записывает его сюда; графики, аналитическое решение и решение в приращениях второй "
        "части тоже пишут сюда свой шаг по времени.")},
    {"Text5", QT_TRANSLATE_NOOP("ControlHints",
        "Секундный расход массы: масса, выбрасываемая двигателем за секунду при номинальной "
        "мощности, mg1 = 2·P/Vgo², кг/с. Вычисляется программой.")},
    {"Text8", QT_TRANSLATE_NOOP("ControlHints",
        "Масса, выброшенная за приращение, mg = mg1·t, кг; показана с тремя знаками после "
        "запятой, остальные отброшены.")},
    {"Text6", QT_TRANSLATE_NOOP("ControlHints",
        "Круговая частота w переменной силы F = mg1·Vgo·cos(w·T) во второй части, рад/с.")},

    // Scales and minima of the plot.
    {"Text51", QT_TRANSLATE_NOOP("ControlHints",
        "Масштаб времени на рисунке: секунд на одну клетку сетки (1 см), с/см.")},
    {"Text30", QT_TRANSLATE_NOOP("ControlHints",
        "Масштаб скорости на рисунке, (м/с)/см; в графиках от Vgo и Vsr он же задает "
        "масштаб оси абсцисс (V-Vn)/MV.")},
    {"Text29", QT_TRANSLATE_NOOP("ControlHints",
        "Масштаб кпд на рисунке, %/см.")},
    {"Text26", QT_TRANSLATE_NOOP("ControlHints",
        "Масштаб силы на рисунке, Н/см.")},
    {"Text9", QT_TRANSLATE_NOOP("ControlHints",
        "Масштаб пути (перемещения) на рисунке, м/см.")},
    {"Text20", QT_TRANSLATE_NOOP("ControlHints",
        "Значение времени у нижнего края рисунка, с: кривая продолжительности приращения t "
        "в графиках от Vgo и Vsr откладывается от него, а не от нуля.")},
    {"Text21", QT_TRANSLATE_NOOP("ControlHints",
        "Значение кпд у нижнего края рисунка, %: кривая кпд откладывается от него, а не от "
        "нуля.")},
    {"Text43", QT_TRANSLATE_NOOP("ControlHints",
        "Значение силы у нижнего края рисунка, Н: кривая силы F откладывается от него, а не "
        "от нуля.")},
    {"Check2", QT_TRANSLATE_NOOP("ControlHints",
        "Учесть силу сопротивления среды Fs = k·Vsr, пропорциональную средней скорости "
        "ракеты (только для топливной ракеты).")},
    {"Text31", QT_TRANSLATE_NOOP("ControlHints",
        "Коэффициент k силы сопротивления среды Fs = k·Vsr, Н·с/м. Читается кнопкой "
        "«Построить график от»; «Выполнить расчет» берет значение, запомненное последним "
        "графиком.")},

    // Results: energies.
    {"Text24", QT_TRANSLATE_NOOP("ControlHints",
        "Кинетическая энергия ракеты в начале приращения, при скорости V1, Дж; у топливной "
        "ракеты — без массы топлива mg, которое сгорит за приращение.")},
    {"Text25", QT_TRANSLATE_NOOP("ControlHints",
        "Кинетическая энергия ракеты в конце приращения, при скорости V2, Дж.")},
    {"Text27", QT_TRANSLATE_NOOP("ControlHints",
        "Прирост кинетической энергии ракеты за приращение, dEr = Er2 − Er1, Дж.")},
    {"Text28", QT_TRANSLATE_NOOP("ControlHints",
        "Кинетическая энергия массы mg до выброса, Дж: у топливной ракеты это топливо "
        "летит вместе с ней со скоростью V1, у безтопливной собранная пыль покоится.")},
    {"Text14", QT_TRANSLATE_NOOP("ControlHints",
        "Кинетическая энергия выброшенной массы mg, летящей со скоростью Vg = Vgo − Vsr "
        "относительно земли, Дж.")},
    {"Text17", QT_TRANSLATE_NOOP("ControlHints",
        "Прирост кинетической энергии выброшенной массы, dEg = Eg2 − Eg1, Дж.")},
    {"Text15", QT_TRANSLATE_NOOP("ControlHints",
        "Общий прирост кинетической энергии ракеты и выброшенной массы, dEr + dEg, Дж.")},
    {"Text23", QT_TRANSLATE_NOOP("ControlHints",
        "Энергия, выработанная двигателем за приращение, P·t, Дж.")},
    {"Text10", QT_TRANSLATE_NOOP("ControlHints",
        "Кпд движителя, %: в решении в приращениях — доля прироста энергии ракеты dEr в "
        "энергии P·t + Eg1; в аналитическом решении — по Циолковскому (для безтопливной "
        "ракеты формулы нет, показан 0).")},

    // Results: forces and impulses.
    {"Text18", QT_TRANSLATE_NOOP("ControlHints",
        "Сила давления газа на ракету на стенде, когда ракета неподвижна, Fgo = Vgo·mg1, "
        "Н.")},
    {"Text38", QT_TRANSLATE_NOOP("ControlHints",
        "Сила давления газа на ракету в полете: секундный расход mg1, умноженный на "
        "скорость газа Vg = Vgo − Vsr вместо Vgo, Н.")},
    {"Text16", QT_TRANSLATE_NOOP("ControlHints",
        "Сила инерции ракеты в середине приращения: средняя масса, умноженная на среднее "
        "ускорение dV/t, Н.")},
    {"Text13", QT_TRANSLATE_NOOP("ControlHints",
        "Импульс ракеты до приращения, Ir1 = m1·V1, кг·м/с.")},
    {"Text12", QT_TRANSLATE_NOOP("ControlHints",
        "Импульс ракеты в конце приращения, при скорости V2, кг·м/с; у топливной ракеты — "
        "с массой, уменьшенной на mg.")},
    {"Text19", QT_TRANSLATE_NOOP("ControlHints",
        "Прирост импульса ракеты за приращение, dIr = Ir2 − Ir1, кг·м/с.")},
    {"Text34", QT_TRANSLATE_NOOP("ControlHints",
        "Импульс массы mg до выброса, кг·м/с: у топливной ракеты — при скорости V1, у "
        "безтопливной собранная пыль покоится (0).")},
    {"Text22", QT_TRANSLATE_NOOP("ControlHints",
        "Импульс выброшенной массы mg, летящей со скоростью Vg, Ig2 = mg·Vg, кг·м/с.")},
    {"Text32", QT_TRANSLATE_NOOP("ControlHints",
        "Текущее время графика или решения второй части, с.")},
    {"Text39", QT_TRANSLATE_NOOP("ControlHints",
        "Текущая скорость ракеты или тела, м/с.")},
    {"Text33", QT_TRANSLATE_NOOP("ControlHints",
        "Текущий путь (перемещение от начального положения), м.")},

    // Options of one increment.
    {"Frame1", QT_TRANSLATE_NOOP("ControlHints",
        "Какая ракета разгоняется.")},
    {"Option1", QT_TRANSLATE_NOOP("ControlHints",
        "Обычная ракета на собственном топливе: за приращение она теряет массу "
        "mg = mg1·t.")},
    {"Option2", QT_TRANSLATE_NOOP("ControlHints",
        "Ракета с ионным двигателем, который разгоняет пыль, собранную на пути: ее масса "
        "m1 не меняется, а скорость не может достичь скорости истечения Vgo.")},
    {"Frame6", QT_TRANSLATE_NOOP("ControlHints",
        "Как решается одно приращение.")},
    {"Option11", QT_TRANSLATE_NOOP("ControlHints",
        "Решение в приращениях: баланс выбранного подхода записывается за все конечное "
        "приращение и решается относительно искомой величины.")},
    {"Option12", QT_TRANSLATE_NOOP("ControlHints",
        "Аналитическое решение дифференциального уравнения движения (для топливной "
        "ракеты — по Циолковскому); подход не имеет значения.")},
    {"Frame2", QT_TRANSLATE_NOOP("ControlHints",
        "Что задано для одного приращения.")},
    {"Option16", QT_TRANSLATE_NOOP("ControlHints",
        "Заданы скорости V1 и V2: программа находит продолжительность приращения t.")},
    {"Option17", QT_TRANSLATE_NOOP("ControlHints",
        "Задана продолжительность приращения t: программа находит приращение скорости dV "
        "и скорость V2.")},
    {"Frame4", QT_TRANSLATE_NOOP("ControlHints",
        "Баланс какой величины записывается за приращение в решении в приращениях.")},
    {"Option3", QT_TRANSLATE_NOOP("ControlHints",
        "Баланс импульсов ракеты и выброшенной массы за приращение.")},
    {"Option4", QT_TRANSLATE_NOOP("ControlHints",
        "Баланс сил, действующих на ракету за приращение.")},
    {"Option8", QT_TRANSLATE_NOOP("ControlHints",
        "Баланс мощностей за приращение.")},
    {"Option9", QT_TRANSLATE_NOOP("ControlHints",
        "Баланс кинетических энергий за приращение. При заданном t он дает квадратное "
        "уравнение, однозначного решения нет.")},
    {"Command1", QT_TRANSLATE_NOOP("ControlHints",
        "Рассчитать одно приращение разгона и заполнить столбцы энергий, сил и "
        "импульсов.")},

    // Sweeps.
    {"Frame5", QT_TRANSLATE_NOOP("ControlHints",
        "По какой величине строятся графики кнопкой «Построить график от».")},
    {"Option7", QT_TRANSLATE_NOOP("ControlHints",
        "Графики от скорости истечения Vgo: кпд (синий), продолжительность приращения t "
        "(красный) и сила F (зеленый).")},
    {"Option13", QT_TRANSLATE_NOOP("ControlHints",
        "Графики от средней скорости ракеты Vsr: приращение от V1 до V2 сдвигается на шаг; "
        "кпд (синий), продолжительность t (красный) и сила F (зеленый).")},
    {"Option19", QT_TRANSLATE_NOOP("ControlHints",
        "Графики от времени T: путь S (синий), скорость V (красный) и сила F (зеленый).")},
    {"Check1", QT_TRANSLATE_NOOP("ControlHints",
        "При графиках от времени T добавить силу F(s) и скорость V(s) в зависимости от пути "
        "(черные точки).")},
    {"Command9", QT_TRANSLATE_NOOP("ControlHints",
        "Повторить расчет приращения от начального значения Vn до конечного Vk (Tk) с "
        "заданным шагом и построить графики по выбранной величине.")},
    {"Text41", QT_TRANSLATE_NOOP("ControlHints",
        "Начальное значение развертки: Vgo или V1, м/с; при развертке по T и во второй "
        "части — скорость ракеты или тела в момент T = 0.")},
    {"Text42", QT_TRANSLATE_NOOP("ControlHints",
        "Конечное значение развертки: скорость Vk, м/с, или, при развертке по T с заданным "
        "приращением t, конечное время Tk, с; во второй части — конечное время Tk, с.")},
    {"Text35", QT_TRANSLATE_NOOP("ControlHints",
        "Шаг развертки (м/с или с) или шаг по времени второй части, с. Графики, аналитическое решение и "
        "решение в приращениях шагают на 1/N, где N — ближайшее целое к 1/шаг; численное "
        "решение — на введенный шаг.")},

    // The plot.
    {"Picture2", QT_TRANSLATE_NOOP("ControlHints",
        "Рисунок: одна клетка сетки — 1 см шкалы в масштабах MT, MV, Mкпд, MF, MS. "
        "Графики разных расчетов накладываются, пока рисунок не очищен. Правая кнопка мыши "
        "открывает меню: копировать, сохранить или напечатать рисунок со шкалой, рисунок "
        "крупно (F11), журнал расчетов, сохранить данные последнего расчета, темп "
        "показа.")},

    // The second part: comparison of solution methods.
    {"Frame8", QT_TRANSLATE_NOOP("ControlHints",
        "Какое уравнение движения решается во второй части.")},
    {"Option21", QT_TRANSLATE_NOOP("ControlHints",
        "Разгон топливной ракеты: a = mg1·Vgo/(m1 − mg1·T).")},
    {"Option22", QT_TRANSLATE_NOOP("ControlHints",
        "Тело массы m1 под переменной силой F = mg1·Vgo·cos(w·T); с флажком «+C=» — "
        "на пружине жесткостью C.")},
    {"Check3", QT_TRANSLATE_NOOP("ControlHints",
        "Прикрепить тело к пружине жесткостью C: a = (mg1·Vgo·cos(w·T) − C·S)/m1 (для "
        "уравнения с переменной силой).")},
    {"Text36", QT_TRANSLATE_NOOP("ControlHints",
        "Жесткость пружины C, к которой прикреплено тело во второй части, Н/м.")},
    {"Command10", QT_TRANSLATE_NOOP("ControlHints",
        "Решить выбранное уравнение аналитически; состояния отмечаются точками.")},
    {"Command18", QT_TRANSLATE_NOOP("ControlHints",
        "Решить выбранное уравнение в приращениях. Движение тела под переменной силой "
        "отмечается кружками; для разгона ракеты строятся графики от T в приращениях "
        "(точками), для чего кнопка выбирает топливную ракету, решение «численное», "
        "заданное t, развертку по T и снимает флажок «+F(s) и V(s)».")},
    {"Command3", QT_TRANSLATE_NOOP("ControlHints",
        "Решить выбранное уравнение численно методом, выбранным ниже; состояния "
        "отмечаются квадратиками.")},
    {"Frame9", QT_TRANSLATE_NOOP("ControlHints",
        "Метод численного решения.")},
    {"Option23", QT_TRANSLATE_NOOP("ControlHints",
        "Метод Эйлера.")},
    {"Option24", QT_TRANSLATE_NOOP("ControlHints",
        "Классический метод Рунге-Кутта четвертого порядка.")},
    {"Command2", QT_TRANSLATE_NOOP("ControlHints",
        "Остановить идущее построение графика: будет сделан еще один шаг, и расчет "
        "закончится.")},
    {"Command5", QT_TRANSLATE_NOOP("ControlHints",
        "Стереть все графики и заново нарисовать сетку.")},
    {"Command6", QT_TRANSLATE_NOOP("ControlHints",
        "Открыть окно справки по программе.")},
    {"Command4", QT_TRANSLATE_NOOP("ControlHints",
        "Закрыть программу (оба окна).")},
};

// This table is separate from the main window's because control names are unique only within a
// window: Text1 and Command1 stand in both, as the rocket's mass and the calculation button there,
// as the help text and the closing button here. In a merged table the search would stop at the
// first of the two and show the wrong hint. QT_TRANSLATE_NOOP leaves just its literal, so each
// entry is a pair of plain pointers. Neighbouring literals are joined with nothing between them,
// which is why a piece that breaks between words ends in a space.
const ControlHint kForm2Hints[] = {
    {"Text1", QT_TRANSLATE_NOOP("ControlHints",
        "Справка по всем полям, переключателям, кнопкам и графикам программы. Изменения в "
        "этом тексте не сохраняются.")},
    {"Label2", QT_TRANSLATE_NOOP("ControlHints",
        "Условие распространения программы.")},
    {"Label1", QT_TRANSLATE_NOOP("ControlHints",
        "О программе.")},
    {"Command1", QT_TRANSLATE_NOOP("ControlHints",
        "Закрыть окно справки.")},
};
// clang-format on

}  // namespace

// The span only views the table, which has static storage, so it stays valid for the whole run and
// the caller has nothing to free. Its length comes from the array's type, so a new entry is found
// without a count to update. The entries are grouped by their place in the window for the reader's
// sake; the lookup doesn't depend on that order as long as no name occurs twice. The Russian text
// is also the key of its translation: after rewording it, translations made for the old wording no
// longer match, and the Russian text is shown until they are updated.
std::span<const ControlHint> Form1Hints() { return kForm1Hints; }
// Since the return type is the same as that of Form1Hints, the compiler can't tell when the wrong
// table is passed on. With Command1 such a mix-up gives a believable but wrong hint instead of an
// empty one, so the choice of the table has to go with the window that owns the control.
std::span<const ControlHint> Form2Hints() { return kForm2Hints; }

// Goes through the table from the front and translates the first entry whose name matches, so a
// second entry with the same name would never be shown. For example, Command1 in the Form2Hints
// table passes Text1, Label2 and Label1 and stops at the fourth entry, while Label17 in the
// Form1Hints table runs to the end and gives an empty text. An empty span needs no special case,
// as its begin is already its end. The search is linear, which is enough for tables of this size,
// and no index has to be kept in step with them.
QString HintFor(std::span<const ControlHint> hints, const QString& name) {
  // The lambda takes the name by reference, which holds because find_if calls it only while this
  // function runs. The result is a position in the caller's table, not a copy of the entry.
  const auto found = std::find_if(hints.begin(), hints.end(), [&](const ControlHint& hint) {
    // The names are compared whole and with regard to case: Text1 doesn't match Text11, though
    // both are in the main window's table, and a control called text1 would get no hint.
    // QLatin1String wraps the table's pointer without building a QString for each entry passed. It
    // reads the bytes as Latin-1, so the names in the tables have to stay plain ASCII; the hint
    // texts are UTF-8 and must not be read this way.
    return name == QLatin1String(hint.name);
  });
  // The test against the end has to come first, because there is no entry to read a text from when
  // nothing matched. The context given to translate must be the same word as in the tables'
  // QT_TRANSLATE_NOOP, since translations are filed under the context together with the source
  // text; if the two differed, no translation would be found. Where no installed translator knows
  // the text, translate returns the source itself, so the hint then appears in Russian rather than
  // vanishing. The returned string is finished text: one already set on a control doesn't change
  // with the language, and HintFor has to be called again for it.
  return found == hints.end() ? QString()
                              : QCoreApplication::translate("ControlHints", found->text);
}
