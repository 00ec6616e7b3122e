<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Canvas</name>
    <message>
        <source>рисунок слишком велик для векторного файла, сохраните его как PNG</source>
        <translation>the picture is too large for a vector file: save it as PNG</translation>
    </message>
    <message>
        <source>рисунок не удалось записать</source>
        <translation>the picture could not be written</translation>
    </message>
    <message>
        <source>Рисунок крупно — Velmor1</source>
        <translation>Large picture — Velmor1</translation>
    </message>
    <message>
        <source>Рисунок крупно</source>
        <translation>Large picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>рисунок </source>
        <translation>picture </translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Поле графиков с сеткой: 25 клеток по горизонтали и 10,5 по вертикали, одна клетка — 1 см шкалы. При развертке по T и во второй части синим отмечается путь S, красным — скорость V, зеленым — сила F; при развертках по Vgo и Vsr синим — кпд, красным — продолжительность приращения t, зеленым — сила F; черные точки — сила и скорость в зависимости от пути. Во второй части точки — аналитическое решение, квадратики — численное, кружки — решение в приращениях.</source>
        <translation>The field of the graphs with its grid: 25 cells across and 10.5 up, one cell is 1 cm of the scales. With the graphs against T and in the second part, blue marks the distance S, red the speed V, green the force F; with the graphs against Vgo and Vsr, blue is the efficiency, red the duration of the increment t, green the force F; black points are the force and the speed against the distance. In the second part, points are the analytic solution, small squares the numerical one, circles the solution in increments.</translation>
    </message>
    <message>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Сохранить рисунок без шкалы…</source>
        <translation>Save picture without scale…</translation>
    </message>
    <message>
        <source>Печать рисунка…</source>
        <translation>Print picture…</translation>
    </message>
    <message>
        <source>Только поле графика, без чисел шкалы и подписи оси, как на экране</source>
        <translation>The field of the graphs alone, without the scale numbers and the axis caption, as on the screen</translation>
    </message>
    <message>
        <source>Velmor1 — рисунок</source>
        <translation>Velmor1 — picture</translation>
    </message>
    <message>
        <source>Темп показа</source>
        <translation>Pace of showing</translation>
    </message>
    <message>
        <source>мгновенно</source>
        <translation>instant</translation>
    </message>
    <message>
        <source>для показа: расчет с начальными данными около 10 с</source>
        <translation>for a class: a run with the start-up values takes about 10 s</translation>
    </message>
    <message>
        <source>Каждый шаг показывается, как только он сделан</source>
        <translation>Each step is shown as soon as it is made</translation>
    </message>
    <message>
        <source>Кривая растет на глазах, результаты те же, что мгновенно; «Остановить» прекращает расчет сразу. До выгорания ракеты (развертка по T, «аналитически», «в приращениях»): 18 с модели за секунду; до Tk («численно методом», сила с cos): 200 с за секунду; развертки по Vgo и Vsr: 2000 шагов за секунду</source>
        <translation>The curve grows before the eyes, with the same results as instant; «Stop» ends the run at once. To the burn-out of the rocket (graphs against T, «analytically», «in increments»): 18 s of the model a second; to Tk («numerically by», the force with cos): 200 s a second; graphs against Vgo and Vsr: 2000 steps a second</translation>
    </message>
</context>
<context>
    <name>ChartDescription</name>
    <message>
        <source>%1: меньше двух точек на графике</source>
        <translation>%1: fewer than two points on the chart</translation>
    </message>
    <message>
        <source>%1: наклон %2</source>
        <translation>%1: slope %2</translation>
    </message>
    <message>
        <source>%1: наклон от %2 до %3</source>
        <translation>%1: slope from %2 to %3</translation>
    </message>
    <message>
        <source>Ошибка %1 в зависимости от шага h, обе оси логарифмические; наклон линии метода — его наблюдаемый порядок.</source>
        <translation>Error %1 against the step h, both axes logarithmic; the slope of a method&apos;s line is its observed order.</translation>
    </message>
    <message>
        <source>Расчетов еще нет: нажмите «Рассчитать».</source>
        <translation>No runs yet: press «Run the study».</translation>
    </message>
    <message>
        <source>Числа — в таблице под графиком.</source>
        <translation>The numbers are in the table under the chart.</translation>
    </message>
    <message>
        <source>Кривых нет: выберите расчеты в журнале и нажмите «Показать на графике» или покажите все расчеты исследования.</source>
        <translation>No curves: select runs in the journal and press «Show on a chart», or show all runs of the study.</translation>
    </message>
    <message>
        <source>%1 в зависимости от T, с.</source>
        <translation>%1 against T, s.</translation>
    </message>
    <message>
        <source>%1: нет точек</source>
        <translation>%1: no points</translation>
    </message>
    <message>
        <source>%1: T от %2 до %3, %4 от %5 до %6</source>
        <translation>%1: T from %2 to %3, %4 from %5 to %6</translation>
    </message>
    <message>
        <source> (скрыта)</source>
        <translation> (hidden)</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Выберите в журнале расчеты, которые показать.</source>
        <translation>Select the runs to show in the journal.</translation>
    </message>
    <message>
        <source>У выбранных расчетов нет шагов по времени T: выберите в журнале расчеты кнопок «аналитически», «численно методом», «в приращениях» или развертки по T.</source>
        <translation>The selected runs have no steps in time T: select in the journal runs of the buttons «analytically», «numerically by», «in increments» or graphs against T.</translation>
    </message>
    <message>
        <source>Дождитесь конца расчета в главном окне.</source>
        <translation>Wait for the end of the run in the main window.</translation>
    </message>
    <message>
        <source>Таблицы еще нет: нажмите «Рассчитать».</source>
        <translation>There is no table yet: press «Run the study».</translation>
    </message>
    <message>
        <source>Ошибка больше самого решения: при таком шаге на этом отрезке времени метод неустойчив.</source>
        <translation>The error is larger than the solution itself: at this step, over this span of time, the method is unstable.</translation>
    </message>
    <message>
        <source>наибольшее |точное| за расчет: %1</source>
        <translation>largest |exact| over the run: %1</translation>
    </message>
    <message>
        <source>расходится</source>
        <translation>diverges</translation>
    </message>
    <message>
        <source>выполнен</source>
        <translation>done</translation>
    </message>
    <message>
        <source>метод</source>
        <translation>method</translation>
    </message>
    <message>
        <source>шаг h, с</source>
        <translation>step h, s</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>max |S − S точн|, м</source>
        <translation>max |S − S exact|, m</translation>
    </message>
    <message>
        <source>max |V − V точн|, м/с</source>
        <translation>max |V − V exact|, m/s</translation>
    </message>
    <message>
        <source>p по S</source>
        <translation>p of S</translation>
    </message>
    <message>
        <source>p по V</source>
        <translation>p of V</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>result</translation>
    </message>
    <message>
        <source>Наблюдаемый порядок метода: p = log2(e(2h) / e(h)), где e — наибольшая ошибка за расчет с шагом h и с шагом вдвое больше (строкой выше). Эйлер дает около 1, Рунге-Кутта около 4.</source>
        <translation>The observed order of the method: p = log2(e(2h) / e(h)), where e is the largest error over the run at the step h and at twice that step (the line above). Euler gives about 1, Runge-Kutta about 4.</translation>
    </message>
    <message>
        <source>Каким методом решено уравнение.</source>
        <translation>The method the equation was solved by.</translation>
    </message>
    <message>
        <source>Шаг по времени. В приращениях шаг берется из сетки: 1 / (целое число шагов в секунду).</source>
        <translation>The step in time. In increments the step is taken from the grid: 1 / (a whole number of steps a second).</translation>
    </message>
    <message>
        <source>Сколько шагов сделал расчет.</source>
        <translation>How many steps the run made.</translation>
    </message>
    <message>
        <source>Наибольшее за расчет отличие пути S от точного решения.</source>
        <translation>The largest difference over the run between the distance S and the exact solution.</translation>
    </message>
    <message>
        <source>Наибольшее за расчет отличие скорости V от точного решения.</source>
        <translation>The largest difference over the run between the speed V and the exact solution.</translation>
    </message>
    <message>
        <source> По ошибке пути S.</source>
        <translation> From the error of the distance S.</translation>
    </message>
    <message>
        <source> По ошибке скорости V.</source>
        <translation> From the error of the speed V.</translation>
    </message>
    <message>
        <source>Чем закончился расчет.</source>
        <translation>How the run ended.</translation>
    </message>
    <message>
        <source> (ракета: до выгорания топлива, когда израсходовано 0,9·m1; Tk = %1 с)</source>
        <translation> (the rocket: to the burn-out, when 0.9·m1 is spent; Tk = %1 s)</translation>
    </message>
    <message>
        <source>E точн</source>
        <translation>E exact</translation>
    </message>
    <message>
        <source>Все расчеты исследования сходимости</source>
        <translation>All runs of the convergence study</translation>
    </message>
    <message>
        <source>Расчеты журнала № %1</source>
        <translation>Journal runs No. %1</translation>
    </message>
    <message>
        <source>Velmor1: сравнение методов</source>
        <translation>Velmor1: comparison of methods</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>Сравнение методов</source>
        <translation>Comparison of methods</translation>
    </message>
    <message>
        <source>Сходимость</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Кривые</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Сколько расчетов делает каждый метод: с шагом h из поля «с шагом» главного окна, затем h/2, h/4, … до h/2^(k−1).</source>
        <translation>How many runs each method makes: at the step h of the box «step» of the main window, then h/2, h/4, … down to h/2^(k−1).</translation>
    </message>
    <message>
        <source>Число шагов k:</source>
        <translation>Number of step sizes k:</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Run the study</translation>
    </message>
    <message>
        <source>Решить задачу главного окна методами Эйлера, Рунге-Кутта и в приращениях с каждым шагом и сравнить каждый шаг с точным решением.</source>
        <translation>Solve the problem of the main window by Euler, Runge-Kutta and in increments at each step, and compare each step with the exact solution.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ошибка пути S</source>
        <translation>error of the distance S</translation>
    </message>
    <message>
        <source>ошибка скорости V</source>
        <translation>error of the speed V</translation>
    </message>
    <message>
        <source>Задача берется из главного окна: уравнение, m1, Vgo, P, w, C, Vn, Tk и наибольший шаг h.</source>
        <translation>The problem is taken from the main window: the equation, m1, Vgo, P, w, C, Vn, Tk and the largest step h.</translation>
    </message>
    <message>
        <source>Сохранить график…</source>
        <translation>Save chart…</translation>
    </message>
    <message>
        <source>Копировать график</source>
        <translation>Copy chart</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Все расчеты на графике</source>
        <translation>All runs on a chart</translation>
    </message>
    <message>
        <source>Показать кривые всех расчетов исследования на вкладке «Кривые».</source>
        <translation>Show the curves of every run of the study on the tab «Curves».</translation>
    </message>
    <message>
        <source>На графике:</source>
        <translation>On the chart:</translation>
    </message>
    <message>
        <source>Выберите расчеты в журнале и нажмите «Показать на графике», или покажите все расчеты исследования на вкладке «Сходимость».</source>
        <translation>Select runs in the journal and press «Show on a chart», or show all runs of the study on the tab «Convergence».</translation>
    </message>
    <message>
        <source>Величина:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Сбросить масштаб</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <source>Масштаб меняется, если выделить мышью прямоугольник или повернуть колесико.</source>
        <translation>The zoom changes when a rectangle is drawn with the mouse or the wheel is turned.</translation>
    </message>
    <message>
        <source>T = %1 с;  %2 = %3</source>
        <translation>T = %1 s;  %2 = %3</translation>
    </message>
    <message>
        <source>сходимость </source>
        <translation>convergence </translation>
    </message>
    <message>
        <source>кривые </source>
        <translation>curves </translation>
    </message>
    <message>
        <source>график не удалось нарисовать</source>
        <translation>the chart could not be drawn</translation>
    </message>
    <message>
        <source>наклон %1</source>
        <translation>slope %1</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>на отрезке от 0 до T = %1 с</source>
        <translation>from 0 to T = %1 s</translation>
    </message>
    <message>
        <source>Расчет занял %1 с.</source>
        <translation>The study took %1 s.</translation>
    </message>
    <message>
        <source>Расчет отменен: закончены %1 из %2 расчетов; шаги законченных сравнены с точным решением %3. %4</source>
        <translation>Study cancelled: %1 of %2 runs ended; the steps of those that ended were compared with the exact solution %3. %4</translation>
    </message>
    <message>
        <source>Каждый шаг сравнен с точным решением %1. %2</source>
        <translation>Each step was compared with the exact solution %1. %2</translation>
    </message>
    <message>
        <source>№ %1 — %2</source>
        <translation>No. %1 — %2</translation>
    </message>
    <message>
        <source>Это расчеты разных задач: у каждой своя строка в заголовке графика, и их кривые — не решения одной задачи разными методами.</source>
        <translation>These runs are of different problems: each has its own line in the chart&apos;s title, and their curves are not solutions of one problem by different methods.</translation>
    </message>
    <message>
        <source>Исследование сходимости закончено, расчетов в таблице: %1.</source>
        <translation>Convergence study finished, runs in the table: %1.</translation>
    </message>
    <message>
        <source>Исследование сходимости отменено; закончено расчетов: %1 из %2.</source>
        <translation>Convergence study cancelled; runs finished: %1 of %2.</translation>
    </message>
    <message>
        <source>Ход исследования</source>
        <translation>Progress of the study</translation>
    </message>
    <message>
        <source>График сходимости</source>
        <translation>Convergence chart</translation>
    </message>
    <message>
        <source>Таблица расчетов</source>
        <translation>Table of runs</translation>
    </message>
    <message>
        <source>Строка на каждый расчет исследования: метод, шаг, ошибки и наблюдаемый порядок. По этим числам построен график сходимости.</source>
        <translation>A row for each run of the study: method, step, errors and observed order. The convergence chart is drawn from these numbers.</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Выделите прямоугольник мышью, чтобы увеличить; колесико увеличивает и уменьшает. Щелчок по названию в легенде скрывает или показывает кривую. С клавиатуры: + и − увеличивают и уменьшают, стрелки сдвигают, 0 возвращает весь график.</source>
        <translation>Drag a rectangle with the mouse to zoom in; the wheel zooms in and out. A click on a name in the legend hides or shows its curve. By keyboard: + and − zoom in and out, the arrows move, 0 shows the whole chart again.</translation>
    </message>
    <message>
        <source>График кривых</source>
        <translation>Chart of curves</translation>
    </message>
    <message>
        <source>Кривые на графике</source>
        <translation>Curves on the chart</translation>
    </message>
    <message>
        <source>Показать или скрыть каждую кривую: отмеченные видны на графике.</source>
        <translation>Show or hide each curve: the checked ones are on the chart.</translation>
    </message>
    <message>
        <source>Кривых пока нет</source>
        <translation>No curves yet</translation>
    </message>
    <message>
        <source>Вкладки</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Руководство по вкладке</source>
        <translation>Guide to the tab</translation>
    </message>
    <message>
        <source>Как читать эту вкладку: раздел руководства (F1)</source>
        <translation>How to read this tab: the guide&apos;s section (F1)</translation>
    </message>
    <message>
        <source>Живая модель…</source>
        <translation>Live model…</translation>
    </message>
    <message>
        <source>Те же методы в движении: ползунки пересчитывают их сразу (Ctrl+L).</source>
        <translation>The same methods in motion: sliders recompute them at once (Ctrl+L).</translation>
    </message>
</context>
<context>
    <name>ControlHints</name>
    <message>
        <source>Масса ракеты в начале приращения m1, кг. Во второй части — начальная масса ракеты или постоянная масса тела, на которое действует переменная сила.</source>
        <translation>The mass of the rocket at the start of the increment m1, kg. In the second part, the start mass of the rocket or the constant mass of the body a varying force acts on.</translation>
    </message>
    <message>
        <source>Номинальная мощность двигателя P, кВт; в расчетах она переводится в ватты (умножается на 1000).</source>
        <translation>The rated power of the engine P, kW; the calculations take it in watts (multiplied by 1000).</translation>
    </message>
    <message>
        <source>Скорость истечения газа относительно ракеты, измеренная на стенде при номинальной мощности, Vgo, м/с.</source>
        <translation>The exhaust speed of the gas relative to the rocket, measured at the test stand at rated power, Vgo, m/s.</translation>
    </message>
    <message>
        <source>Скорость ракеты в начале приращения V1, м/с.</source>
        <translation>The speed of the rocket at the start of the increment V1, m/s.</translation>
    </message>
    <message>
        <source>Скорость ракеты в конце приращения V2, м/с. Если задано приращение времени t, программа находит V2 и записывает его сюда.</source>
        <translation>The speed of the rocket at the end of the increment V2, m/s. Where the time increment t is given, the program finds V2 and writes it here.</translation>
    </message>
    <message>
        <source>Продолжительность приращения t, с. Если заданы V1 и V2, программа находит t и записывает его сюда; графики, аналитическое решение и решение в приращениях второй части тоже пишут сюда свой шаг по времени.</source>
        <translation>The duration of the increment t, s. Where V1 and V2 are given, the program finds t and writes it here; the graphs, the analytic solution and the solution in increments of the second part write their time step here too.</translation>
    </message>
    <message>
        <source>Секундный расход массы: масса, выбрасываемая двигателем за секунду при номинальной мощности, mg1 = 2·P/Vgo², кг/с. Вычисляется программой.</source>
        <translation>The mass flow: the mass the engine ejects in a second at rated power, mg1 = 2·P/Vgo², kg/s. Computed by the program.</translation>
    </message>
    <message>
        <source>Масса, выброшенная за приращение, mg = mg1·t, кг; показана с тремя знаками после запятой, остальные отброшены.</source>
        <translation>The mass ejected over the increment, mg = mg1·t, kg; shown with three decimals, the rest cut off.</translation>
    </message>
    <message>
        <source>Круговая частота w переменной силы F = mg1·Vgo·cos(w·T) во второй части, рад/с.</source>
        <translation>The angular frequency w of the varying force F = mg1·Vgo·cos(w·T) in the second part, rad/s.</translation>
    </message>
    <message>
        <source>Масштаб времени на рисунке: секунд на одну клетку сетки (1 см), с/см.</source>
        <translation>The scale of time on the picture: seconds a cell of the grid (1 cm), s/cm.</translation>
    </message>
    <message>
        <source>Масштаб скорости на рисунке, (м/с)/см; в графиках от Vgo и Vsr он же задает масштаб оси абсцисс (V-Vn)/MV.</source>
        <translation>The scale of speed on the picture, (m/s)/cm; in the graphs against Vgo and Vsr it also sets the scale of the abscissa (V-Vn)/MV.</translation>
    </message>
    <message>
        <source>Масштаб кпд на рисунке, %/см.</source>
        <translation>The scale of the efficiency кпд on the picture, %/cm.</translation>
    </message>
    <message>
        <source>Масштаб силы на рисунке, Н/см.</source>
        <translation>The scale of force on the picture, N/cm.</translation>
    </message>
    <message>
        <source>Масштаб пути (перемещения) на рисунке, м/см.</source>
        <translation>The scale of distance (displacement) on the picture, m/cm.</translation>
    </message>
    <message>
        <source>Значение времени у нижнего края рисунка, с: кривая продолжительности приращения t в графиках от Vgo и Vsr откладывается от него, а не от нуля.</source>
        <translation>The time at the lower edge of the picture, s: the curve of the duration of the increment t in the graphs against Vgo and Vsr is drawn from it, not from zero.</translation>
    </message>
    <message>
        <source>Значение кпд у нижнего края рисунка, %: кривая кпд откладывается от него, а не от нуля.</source>
        <translation>The efficiency кпд at the lower edge of the picture, %: the efficiency curve is drawn from it, not from zero.</translation>
    </message>
    <message>
        <source>Значение силы у нижнего края рисунка, Н: кривая силы F откладывается от него, а не от нуля.</source>
        <translation>The force at the lower edge of the picture, N: the curve of the force F is drawn from it, not from zero.</translation>
    </message>
    <message>
        <source>Учесть силу сопротивления среды Fs = k·Vsr, пропорциональную средней скорости ракеты (только для топливной ракеты).</source>
        <translation>Take into account the drag of the medium Fs = k·Vsr, proportional to the mean speed of the rocket (for the rocket with fuel only).</translation>
    </message>
    <message>
        <source>Коэффициент k силы сопротивления среды Fs = k·Vsr, Н·с/м. Читается кнопкой «Построить график от»; «Выполнить расчет» берет значение, запомненное последним графиком.</source>
        <translation>The coefficient k of the drag of the medium Fs = k·Vsr, N·s/m. Read by the button «Plot the graphs»; «Calculate» takes the value the last graphs kept.</translation>
    </message>
    <message>
        <source>Кинетическая энергия ракеты в начале приращения, при скорости V1, Дж; у топливной ракеты — без массы топлива mg, которое сгорит за приращение.</source>
        <translation>The kinetic energy of the rocket at the start of the increment, at the speed V1, J; for the rocket with fuel, without the mass of fuel mg that burns over the increment.</translation>
    </message>
    <message>
        <source>Кинетическая энергия ракеты в конце приращения, при скорости V2, Дж.</source>
        <translation>The kinetic energy of the rocket at the end of the increment, at the speed V2, J.</translation>
    </message>
    <message>
        <source>Прирост кинетической энергии ракеты за приращение, dEr = Er2 − Er1, Дж.</source>
        <translation>The gain in kinetic energy of the rocket over the increment, dEr = Er2 − Er1, J.</translation>
    </message>
    <message>
        <source>Кинетическая энергия массы mg до выброса, Дж: у топливной ракеты это топливо летит вместе с ней со скоростью V1, у безтопливной собранная пыль покоится.</source>
        <translation>The kinetic energy of the mass mg before it is ejected, J: for the rocket with fuel this fuel flies along with it at the speed V1; for the fuel-less rocket the dust collected is at rest.</translation>
    </message>
    <message>
        <source>Кинетическая энергия выброшенной массы mg, летящей со скоростью Vg = Vgo − Vsr относительно земли, Дж.</source>
        <translation>The kinetic energy of the ejected mass mg, flying at the speed Vg = Vgo − Vsr relative to the ground, J.</translation>
    </message>
    <message>
        <source>Прирост кинетической энергии выброшенной массы, dEg = Eg2 − Eg1, Дж.</source>
        <translation>The gain in kinetic energy of the ejected mass, dEg = Eg2 − Eg1, J.</translation>
    </message>
    <message>
        <source>Общий прирост кинетической энергии ракеты и выброшенной массы, dEr + dEg, Дж.</source>
        <translation>The total gain in kinetic energy of the rocket and the ejected mass, dEr + dEg, J.</translation>
    </message>
    <message>
        <source>Энергия, выработанная двигателем за приращение, P·t, Дж.</source>
        <translation>The energy the engine produced over the increment, P·t, J.</translation>
    </message>
    <message>
        <source>Кпд движителя, %: в решении в приращениях — доля прироста энергии ракеты dEr в энергии P·t + Eg1; в аналитическом решении — по Циолковскому (для безтопливной ракеты формулы нет, показан 0).</source>
        <translation>The efficiency кпд of the propulsion, %: in the solution in increments, the share of the gain in energy of the rocket dEr in the energy P·t + Eg1; in the analytic solution, by Tsiolkovsky (there is no formula for the fuel-less rocket: 0 is shown).</translation>
    </message>
    <message>
        <source>Сила давления газа на ракету на стенде, когда ракета неподвижна, Fgo = Vgo·mg1, Н.</source>
        <translation>The force of the gas on the rocket at the test stand, while the rocket stands still, Fgo = Vgo·mg1, N.</translation>
    </message>
    <message>
        <source>Сила давления газа на ракету в полете: секундный расход mg1, умноженный на скорость газа Vg = Vgo − Vsr вместо Vgo, Н.</source>
        <translation>The force of the gas on the rocket in flight: the mass flow mg1 times the speed of the gas Vg = Vgo − Vsr in place of Vgo, N.</translation>
    </message>
    <message>
        <source>Сила инерции ракеты в середине приращения: средняя масса, умноженная на среднее ускорение dV/t, Н.</source>
        <translation>The inertial force of the rocket in the middle of the increment: the mean mass times the mean acceleration dV/t, N.</translation>
    </message>
    <message>
        <source>Импульс ракеты до приращения, Ir1 = m1·V1, кг·м/с.</source>
        <translation>The momentum of the rocket before the increment, Ir1 = m1·V1, kg·m/s.</translation>
    </message>
    <message>
        <source>Импульс ракеты в конце приращения, при скорости V2, кг·м/с; у топливной ракеты — с массой, уменьшенной на mg.</source>
        <translation>The momentum of the rocket at the end of the increment, at the speed V2, kg·m/s; for the rocket with fuel, with the mass less mg.</translation>
    </message>
    <message>
        <source>Прирост импульса ракеты за приращение, dIr = Ir2 − Ir1, кг·м/с.</source>
        <translation>The gain in momentum of the rocket over the increment, dIr = Ir2 − Ir1, kg·m/s.</translation>
    </message>
    <message>
        <source>Импульс массы mg до выброса, кг·м/с: у топливной ракеты — при скорости V1, у безтопливной собранная пыль покоится (0).</source>
        <translation>The momentum of the mass mg before it is ejected, kg·m/s: for the rocket with fuel at the speed V1; for the fuel-less rocket the dust collected is at rest (0).</translation>
    </message>
    <message>
        <source>Импульс выброшенной массы mg, летящей со скоростью Vg, Ig2 = mg·Vg, кг·м/с.</source>
        <translation>The momentum of the ejected mass mg, flying at the speed Vg, Ig2 = mg·Vg, kg·m/s.</translation>
    </message>
    <message>
        <source>Текущее время графика или решения второй части, с.</source>
        <translation>The current time of the graphs or of the solution of the second part, s.</translation>
    </message>
    <message>
        <source>Текущая скорость ракеты или тела, м/с.</source>
        <translation>The current speed of the rocket or the body, m/s.</translation>
    </message>
    <message>
        <source>Текущий путь (перемещение от начального положения), м.</source>
        <translation>The current distance (displacement from the start position), m.</translation>
    </message>
    <message>
        <source>Какая ракета разгоняется.</source>
        <translation>Which rocket accelerates.</translation>
    </message>
    <message>
        <source>Обычная ракета на собственном топливе: за приращение она теряет массу mg = mg1·t.</source>
        <translation>An ordinary rocket on its own fuel: over the increment it loses the mass mg = mg1·t.</translation>
    </message>
    <message>
        <source>Ракета с ионным двигателем, который разгоняет пыль, собранную на пути: ее масса m1 не меняется, а скорость не может достичь скорости истечения Vgo.</source>
        <translation>A rocket with an ion engine that accelerates dust collected on the way: its mass m1 does not change, and its speed cannot reach the exhaust speed Vgo.</translation>
    </message>
    <message>
        <source>Как решается одно приращение.</source>
        <translation>How one increment is solved.</translation>
    </message>
    <message>
        <source>Решение в приращениях: баланс выбранного подхода записывается за все конечное приращение и решается относительно искомой величины.</source>
        <translation>The solution in increments: the balance of the chosen approach is written over the whole finite increment and solved for the unknown quantity.</translation>
    </message>
    <message>
        <source>Аналитическое решение дифференциального уравнения движения (для топливной ракеты — по Циолковскому); подход не имеет значения.</source>
        <translation>The analytic solution of the differential equation of motion (for the rocket with fuel, by Tsiolkovsky); the approach does not matter.</translation>
    </message>
    <message>
        <source>Что задано для одного приращения.</source>
        <translation>What is given for one increment.</translation>
    </message>
    <message>
        <source>Заданы скорости V1 и V2: программа находит продолжительность приращения t.</source>
        <translation>The speeds V1 and V2 are given: the program finds the duration of the increment t.</translation>
    </message>
    <message>
        <source>Задана продолжительность приращения t: программа находит приращение скорости dV и скорость V2.</source>
        <translation>The duration of the increment t is given: the program finds the gain in speed dV and the speed V2.</translation>
    </message>
    <message>
        <source>Баланс какой величины записывается за приращение в решении в приращениях.</source>
        <translation>The balance of which quantity is written over the increment in the solution in increments.</translation>
    </message>
    <message>
        <source>Баланс импульсов ракеты и выброшенной массы за приращение.</source>
        <translation>The balance of the momenta of the rocket and the ejected mass over the increment.</translation>
    </message>
    <message>
        <source>Баланс сил, действующих на ракету за приращение.</source>
        <translation>The balance of the forces on the rocket over the increment.</translation>
    </message>
    <message>
        <source>Баланс мощностей за приращение.</source>
        <translation>The balance of the powers over the increment.</translation>
    </message>
    <message>
        <source>Баланс кинетических энергий за приращение. При заданном t он дает квадратное уравнение, однозначного решения нет.</source>
        <translation>The balance of the kinetic energies over the increment. With t given it leads to a quadratic equation, with no unique solution.</translation>
    </message>
    <message>
        <source>Рассчитать одно приращение разгона и заполнить столбцы энергий, сил и импульсов.</source>
        <translation>Calculate one increment of the acceleration and fill the columns of energies, forces and momenta.</translation>
    </message>
    <message>
        <source>По какой величине строятся графики кнопкой «Построить график от».</source>
        <translation>The quantity the button «Plot the graphs» draws the graphs against.</translation>
    </message>
    <message>
        <source>Графики от скорости истечения Vgo: кпд (синий), продолжительность приращения t (красный) и сила F (зеленый).</source>
        <translation>Graphs against the exhaust speed Vgo: the efficiency (blue), the duration of the increment t (red) and the force F (green).</translation>
    </message>
    <message>
        <source>Графики от средней скорости ракеты Vsr: приращение от V1 до V2 сдвигается на шаг; кпд (синий), продолжительность t (красный) и сила F (зеленый).</source>
        <translation>Graphs against the mean speed of the rocket Vsr: the increment from V1 to V2 moves on by a step; the efficiency (blue), the duration t (red) and the force F (green).</translation>
    </message>
    <message>
        <source>Графики от времени T: путь S (синий), скорость V (красный) и сила F (зеленый).</source>
        <translation>Graphs against the time T: the distance S (blue), the speed V (red) and the force F (green).</translation>
    </message>
    <message>
        <source>При графиках от времени T добавить силу F(s) и скорость V(s) в зависимости от пути (черные точки).</source>
        <translation>With the graphs against the time T, add the force F(s) and the speed V(s) against the distance (black points).</translation>
    </message>
    <message>
        <source>Повторить расчет приращения от начального значения Vn до конечного Vk (Tk) с заданным шагом и построить графики по выбранной величине.</source>
        <translation>Repeat the calculation of the increment from the start value Vn to the end value Vk (Tk) at the given step and draw the graphs against the chosen quantity.</translation>
    </message>
    <message>
        <source>Начальное значение развертки: Vgo или V1, м/с; при развертке по T и во второй части — скорость ракеты или тела в момент T = 0.</source>
        <translation>The start value of the sweep: Vgo or V1, m/s; with the graphs against T and in the second part, the speed of the rocket or the body at the moment T = 0.</translation>
    </message>
    <message>
        <source>Конечное значение развертки: скорость Vk, м/с, или, при развертке по T с заданным приращением t, конечное время Tk, с; во второй части — конечное время Tk, с.</source>
        <translation>The end value of the sweep: the speed Vk, m/s, or, with the graphs against T and the increment t given, the end time Tk, s; in the second part, the end time Tk, s.</translation>
    </message>
    <message>
        <source>Шаг развертки (м/с или с) или шаг по времени второй части, с. Графики, аналитическое решение и решение в приращениях шагают на 1/N, где N — ближайшее целое к 1/шаг; численное решение — на введенный шаг.</source>
        <translation>The step of the sweep (m/s or s) or the time step of the second part, s. The graphs, the analytic solution and the solution in increments step by 1/N, where N is the whole number nearest to 1/step; the numerical solution by the step typed.</translation>
    </message>
    <message>
        <source>Рисунок: одна клетка сетки — 1 см шкалы в масштабах MT, MV, Mкпд, MF, MS. Графики разных расчетов накладываются, пока рисунок не очищен. Правая кнопка мыши открывает меню: копировать, сохранить или напечатать рисунок со шкалой, рисунок крупно (F11), журнал расчетов, сохранить данные последнего расчета, темп показа.</source>
        <translation>The picture: one cell of the grid is 1 cm of the scales MT, MV, Mкпд, MF, MS. The graphs of several runs add up until the picture is cleared. The right mouse button opens a menu: copy, save or print the picture with its scale, the large picture (F11), the journal of runs, save the data of the last run, the pace of showing.</translation>
    </message>
    <message>
        <source>Какое уравнение движения решается во второй части.</source>
        <translation>Which equation of motion the second part solves.</translation>
    </message>
    <message>
        <source>Разгон топливной ракеты: a = mg1·Vgo/(m1 − mg1·T).</source>
        <translation>The acceleration of the rocket with fuel: a = mg1·Vgo/(m1 − mg1·T).</translation>
    </message>
    <message>
        <source>Тело массы m1 под переменной силой F = mg1·Vgo·cos(w·T); с флажком «+C=» — на пружине жесткостью C.</source>
        <translation>A body of mass m1 under the varying force F = mg1·Vgo·cos(w·T); with the check box «+C=», on a spring of stiffness C.</translation>
    </message>
    <message>
        <source>Прикрепить тело к пружине жесткостью C: a = (mg1·Vgo·cos(w·T) − C·S)/m1 (для уравнения с переменной силой).</source>
        <translation>Attach the body to a spring of stiffness C: a = (mg1·Vgo·cos(w·T) − C·S)/m1 (for the equation with the varying force).</translation>
    </message>
    <message>
        <source>Жесткость пружины C, к которой прикреплено тело во второй части, Н/м.</source>
        <translation>The stiffness C of the spring the body is attached to in the second part, N/m.</translation>
    </message>
    <message>
        <source>Решить выбранное уравнение аналитически; состояния отмечаются точками.</source>
        <translation>Solve the chosen equation analytically; the states are marked by points.</translation>
    </message>
    <message>
        <source>Решить выбранное уравнение в приращениях. Движение тела под переменной силой отмечается кружками; для разгона ракеты строятся графики от T в приращениях (точками), для чего кнопка выбирает топливную ракету, решение «численное», заданное t, развертку по T и снимает флажок «+F(s) и V(s)».</source>
        <translation>Solve the chosen equation in increments. The motion of the body under the varying force is marked by circles; for the acceleration of the rocket the graphs against T in increments are drawn (in points), for which the button chooses the rocket with fuel, the solution «numerical», t given, the graphs against T, and clears the check box «+F(s) and V(s)».</translation>
    </message>
    <message>
        <source>Решить выбранное уравнение численно методом, выбранным ниже; состояния отмечаются квадратиками.</source>
        <translation>Solve the chosen equation numerically by the method chosen below; the states are marked by small squares.</translation>
    </message>
    <message>
        <source>Метод численного решения.</source>
        <translation>The method of the numerical solution.</translation>
    </message>
    <message>
        <source>Метод Эйлера.</source>
        <translation>The Euler method.</translation>
    </message>
    <message>
        <source>Классический метод Рунге-Кутта четвертого порядка.</source>
        <translation>The classic fourth-order Runge-Kutta method.</translation>
    </message>
    <message>
        <source>Остановить идущее построение графика: будет сделан еще один шаг, и расчет закончится.</source>
        <translation>Stop the graphs being drawn: one more step is made, and the run ends.</translation>
    </message>
    <message>
        <source>Стереть все графики и заново нарисовать сетку.</source>
        <translation>Erase all the graphs and draw the grid anew.</translation>
    </message>
    <message>
        <source>Открыть окно справки по программе.</source>
        <translation>Open the window with the help on the program.</translation>
    </message>
    <message>
        <source>Закрыть программу (оба окна).</source>
        <translation>Close the program (both windows).</translation>
    </message>
    <message>
        <source>Справка по всем полям, переключателям, кнопкам и графикам программы. Изменения в этом тексте не сохраняются.</source>
        <translation>The help on every box, option, button and graph of the program. Changes to this text are not kept.</translation>
    </message>
    <message>
        <source>Условие распространения программы.</source>
        <translation>The terms of distribution of the program.</translation>
    </message>
    <message>
        <source>О программе.</source>
        <translation>About the program.</translation>
    </message>
    <message>
        <source>Закрыть окно справки.</source>
        <translation>Close the help window.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>по Циолковскому</source>
        <translation>by Tsiolkovsky</translation>
    </message>
    <message>
        <source>нет формулы</source>
        <translation>no formula</translation>
    </message>
    <message>
        <source>кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>кВт</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>кг/с</source>
        <translation>kg/s</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>MT, с/см</source>
        <translation>MT, s/cm</translation>
    </message>
    <message>
        <source>MV, (м/с)/см</source>
        <translation>MV, (m/s)/cm</translation>
    </message>
    <message>
        <source>Mкпд, %/см</source>
        <translation>Mкпд, %/cm</translation>
    </message>
    <message>
        <source>MF, Н/см</source>
        <translation>MF, N/cm</translation>
    </message>
    <message>
        <source>MS, м/см</source>
        <translation>MS, m/cm</translation>
    </message>
    <message>
        <source>k, Н·с/м</source>
        <translation>k, N·s/m</translation>
    </message>
    <message>
        <source>разгон ракеты</source>
        <translation>acceleration of the rocket</translation>
    </message>
    <message>
        <source>топливной</source>
        <translation>with fuel</translation>
    </message>
    <message>
        <source>безтопливной</source>
        <translation>fuel-less</translation>
    </message>
    <message>
        <source>решение</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>численное</source>
        <translation>numerical</translation>
    </message>
    <message>
        <source>аналитическое</source>
        <translation>analytic</translation>
    </message>
    <message>
        <source>задать </source>
        <translation>given</translation>
    </message>
    <message>
        <source>V1 и V2</source>
        <translation>V1, V2</translation>
    </message>
    <message>
        <source>численное решение в прпращениях с использованием подхода</source>
        <translation>numerical solution in increments using the approach</translation>
    </message>
    <message>
        <source>импульсного</source>
        <translation>impulse</translation>
    </message>
    <message>
        <source>силового</source>
        <translation>force</translation>
    </message>
    <message>
        <source>мощностного</source>
        <translation>power</translation>
    </message>
    <message>
        <source>энергетического</source>
        <translation>energy</translation>
    </message>
    <message>
        <source>Выполнить расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>График развернуть по</source>
        <translation>Graphs against</translation>
    </message>
    <message>
        <source>+F(s) и V(s)</source>
        <translation>+F(s) and V(s)</translation>
    </message>
    <message>
        <source>Построить график от</source>
        <translation>Plot the graphs</translation>
    </message>
    <message>
        <source>если развертка по T и задаем приращения t, то Tn=0, а V1=Vn</source>
        <translation>sweeping by T with the increment t given: Tn=0 and V1=Vn</translation>
    </message>
    <message>
        <source>до Vk, Tk</source>
        <translation>to Vk, Tk</translation>
    </message>
    <message>
        <source>с шагом</source>
        <translation>step</translation>
    </message>
    <message>
        <source>(V-Vn)/MV, см</source>
        <translation>(V-Vn)/MV, cm</translation>
    </message>
    <message>
        <source>решить уравнение</source>
        <translation>solve the equation</translation>
    </message>
    <message>
        <source>C, Н/м</source>
        <translation>C, N/m</translation>
    </message>
    <message>
        <source> Н/м</source>
        <translation> N/m</translation>
    </message>
    <message>
        <source>аналитически</source>
        <translation>analytically</translation>
    </message>
    <message>
        <source>в приращениях</source>
        <translation>in increments</translation>
    </message>
    <message>
        <source>численно методом</source>
        <translation>numerically by</translation>
    </message>
    <message>
        <source>Эйлера</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>Рунге-Кутта</source>
        <translation>Runge-Kutta</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Очистить  рисунок</source>
        <translation>Clear the picture</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Н/м</source>
        <translation>N/m</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>         Это программа для всех: дайте ее другу, но не берите за это денег.       </source>
        <translation>         This program is for everyone: give it to a friend, but take no money for it.       </translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL версии 3 или новее (GPL-3.0-or-later).</source>
        <translation>Licence: GNU GPL version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Velmor1 — учебное пособие. См. «Справка → Руководство».</source>
        <translation>Velmor1 is a teaching aid. See «Help → Guide».</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>guide_ru.html</source>
        <comment>the guide&apos;s file in the language of the interface</comment>
        <translation>guide_en.html</translation>
    </message>
    <message>
        <source>Руководство Velmor1</source>
        <translation>Velmor1 guide</translation>
    </message>
    <message>
        <source>Содержание руководства</source>
        <translation>Contents of the guide</translation>
    </message>
    <message>
        <source>Текст руководства</source>
        <translation>Text of the guide</translation>
    </message>
    <message>
        <source>Найти в руководстве</source>
        <translation>Find in the guide</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Следующее место (Enter, F3)</source>
        <translation>The next place (Enter, F3)</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Предыдущее место (Shift+F3)</source>
        <translation>The previous place (Shift+F3)</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть руководство (Esc, Ctrl+W)</source>
        <translation>Close the guide (Esc, Ctrl+W)</translation>
    </message>
    <message>
        <source>не найдено</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>   Программа Velmor1 сравнивает точность решения задачи о разгоне ракеты при описании процесса в приращениях и в дифференциальной форме. Дифференциальное описание (на основе силового или мощностного подхода) решается аналитически или численно: методом Эйлера или методом Рунге-Кутта с четырьмя коэффициентами. Описание в приращениях (на основе импульсного, силового, энергетического или мощностного подхода) решается непосредственно в этих приращениях. </source>
        <translation>   The program Velmor1 compares the accuracy of solving the problem of a rocket&apos;s acceleration when the process is described in increments and in differential form. The differential description (on the basis of the force or the power approach) is solved analytically or numerically: by the Euler method or by the Runge-Kutta method with four coefficients. The description in increments (on the basis of the impulse, force, energy or power approach) is solved directly in these increments. </translation>
    </message>
    <message>
        <source>Описание движения в приращениях — собственное предложение автора методики. Его теория, классификация подходов и все формулы, по которым считает программа, изложены в статье автора.</source>
        <translation>The description of motion in increments is the author&apos;s own proposal. Its theory, the classification of the approaches and all the formulas the program computes by are set out in the author&apos;s article.</translation>
    </message>
    <message>
        <source> Программа выполняет либо расчет одного шага с заданным приращением времени или скорости (выберите, что задается, в рамке «задать » и нажмите кнопку «Выполнить расчет»), либо расчет последовательности приращений от начального значения до конечного с заданным шагом (кнопка «Построить график от»). Для одного шага задайте V1 и приращение времени t (переключатель «t») или V1 и V2 (переключатель «V1 и V2»). Для последовательности в поле рядом с надписью « Vn ( Vgo, V1, V1)» вводится начальное значение (скорость истечения Vgo или скорость ракеты V1), в поле рядом с «до Vk, Tk» — конечное значение (скорости или времени), в поле рядом с «с шагом» — приращение на одном шаге.</source>
        <translation> The program makes either the calculation of one step with a given increment of time or speed (choose what is given in the frame «given» and press the button «Calculate»), or the calculation of a sequence of increments from a start value to an end value at a given step (the button «Plot the graphs»). For one step give V1 and the time increment t (the option «t») or V1 and V2 (the option «V1, V2»). For a sequence, the box beside the caption « Vn ( Vgo, V1, V1)» takes the start value (the exhaust speed Vgo or the speed of the rocket V1), the box beside «to Vk, Tk» the end value (of speed or of time), the box beside «step» the increment of one step.</translation>
    </message>
    <message>
        <source> Прежде чем нажать любую из этих кнопок, задайте параметры ракеты и ее тип в рамке «разгон ракеты». Переключатель «топливной» выбирает обычную ракету на топливе, переключатель «безтопливной» — ракету, ионный двигатель которой, питаемый от солнечных батарей или ядерного реактора, разгоняет пыль, собранную по пути; за каждую секунду такая ракета собирает ровно столько пыли, сколько подает в двигатель, то есть расход mg1. Поэтому масса m1 бестопливной ракеты остается постоянной, а топливная ракета каждую секунду теряет массу mg1.</source>
        <translation> Before you press any of these buttons, give the parameters of the rocket and its kind in the frame «acceleration of the rocket». The option «with fuel» chooses an ordinary rocket on fuel, the option «fuel-less» a rocket whose ion engine, fed by solar panels or a nuclear reactor, accelerates dust collected on the way; each second such a rocket collects exactly as much dust as it feeds into the engine, that is the mass flow mg1. So the mass m1 of the fuel-less rocket stays constant, while the rocket with fuel loses the mass mg1 each second.</translation>
    </message>
    <message>
        <source> Расход mg1 не вводится: вы задаете номинальную мощность двигателя P и скорость истечения газа на стенде Vgo, а программа вычисляет mg1=2*P/Vgo^2. Масса mg, выброшенная за приращение, находится по заданному времени t или по времени, найденному для разгона от V1 до V2. В рамке «решение» выберите, как считать одно приращение: по аналитическим формулам дифференциального описания («аналитическое») или по формулам в приращениях («численное»).</source>
        <translation> The mass flow mg1 is not typed in: you give the rated power of the engine P and the exhaust speed of the gas at the test stand Vgo, and the program computes mg1=2*P/Vgo^2. The mass mg ejected over the increment follows from the given time t or from the time found for the acceleration from V1 to V2. In the frame «solution» choose how one increment is computed: by the analytic formulas of the differential description («analytic») or by the formulas in increments («numerical»).</translation>
    </message>
    <message>
        <source> При решении в приращениях выберите также подход в рамке «численное решение в прпращениях с использованием подхода». Если задано время t, приращение скорости dV=V2-V1 находится по одной формуле для всех подходов: импульсный, силовой и мощностной подходы приводят к одной и той же формуле, а энергетический подход приводит к квадратному уравнению и замкнутой формулы не имеет. Если заданы V1 и V2, время t для каждого подхода находится по своей формуле.</source>
        <translation> For the solution in increments choose also the approach in the frame «numerical solution in increments using the approach». Where the time t is given, the gain in speed dV=V2-V1 is found by one formula for all approaches: the impulse, the force and the power approach lead to one and the same formula, while the energy approach leads to a quadratic equation and has no closed formula. Where V1 and V2 are given, the time t is found by a formula of each approach&apos;s own.</translation>
    </message>
    <message>
        <source> В двух правых столбцах выводятся импульсы, силы и энергии расчета, а также кпд движителя (для реактивного двигателя — самого двигателя). При решении в приращениях кпд вычисляется по формуле автора методики, при аналитическом решении — по формуле Циолковского (только для топливной ракеты).</source>
        <translation> The two right-hand columns show the momenta, forces and energies of the calculation, and the efficiency кпд of the propulsion (for a jet engine, of the engine itself). In the solution in increments the efficiency is computed by the author&apos;s formula, in the analytic solution by the formula of Tsiolkovsky (for the rocket with fuel only).</translation>
    </message>
    <message>
        <source> Er1 — кинетическая энергия ракеты в начале разгона, при скорости V1, но с массой, уже уменьшенной на массу топлива mg, сгоревшего за время разгона (для топливной ракеты).</source>
        <translation> Er1 is the kinetic energy of the rocket at the start of the acceleration, at the speed V1, but with the mass already less the mass of fuel mg burned during the acceleration (for the rocket with fuel).</translation>
    </message>
    <message>
        <source> Er2 — кинетическая энергия ракеты в конце разгона, при скорости V2.</source>
        <translation> Er2 is the kinetic energy of the rocket at the end of the acceleration, at the speed V2.</translation>
    </message>
    <message>
        <source> dEr — прирост кинетической энергии ракеты за время t.</source>
        <translation> dEr is the gain in kinetic energy of the rocket over the time t.</translation>
    </message>
    <message>
        <source> Eg1 — кинетическая энергия в начале разгона той массы топлива mg, которая за время разгона превращается в выхлопной газ.</source>
        <translation> Eg1 is the kinetic energy at the start of the acceleration of the mass of fuel mg that turns into exhaust gas during the acceleration.</translation>
    </message>
    <message>
        <source> Eg2 — кинетическая энергия газа mg, выброшенного за время разгона и улетающего назад от ракеты или в направлении ее движения.</source>
        <translation> Eg2 is the kinetic energy of the gas mg ejected during the acceleration and flying away backwards from the rocket or in the direction of its motion.</translation>
    </message>
    <message>
        <source> dEg — прирост кинетической энергии выброшенного газа и сгоревшего топлива (mg).</source>
        <translation> dEg is the gain in kinetic energy of the ejected gas and the burned fuel (mg).</translation>
    </message>
    <message>
        <source> P*t — энергия, выработанная двигателем за время разгона.</source>
        <translation> P*t is the energy the engine produced during the acceleration.</translation>
    </message>
    <message>
        <source> кпд% — коэффициент полезного действия движителя.</source>
        <translation> кпд% is the efficiency of the propulsion.</translation>
    </message>
    <message>
        <source> Fgo — сила давления газа на ракету на стенде, когда ракета неподвижна.</source>
        <translation> Fgo is the force of the gas on the rocket at the test stand, while the rocket stands still.</translation>
    </message>
    <message>
        <source> Fg — сила давления газа в полете при относительной скорости газа Vg=Vgo-Vsr, где Vsr=(V1+V2)/2 — средняя скорость на участке разгона.</source>
        <translation> Fg is the force of the gas in flight at the relative speed of the gas Vg=Vgo-Vsr, where Vsr=(V1+V2)/2 is the mean speed over the stretch of acceleration.</translation>
    </message>
    <message>
        <source> F — сила инерции, противодействующая разгону, взятая в середине участка разгона.</source>
        <translation> F is the inertial force that counters the acceleration, taken in the middle of the stretch of acceleration.</translation>
    </message>
    <message>
        <source> Ir1 — импульс ракеты до разгона.</source>
        <translation> Ir1 is the momentum of the rocket before the acceleration.</translation>
    </message>
    <message>
        <source> Ir2 — импульс ракеты в конце разгона.</source>
        <translation> Ir2 is the momentum of the rocket at the end of the acceleration.</translation>
    </message>
    <message>
        <source> dIr — прирост импульса ракеты за время t.</source>
        <translation> dIr is the gain in momentum of the rocket over the time t.</translation>
    </message>
    <message>
        <source> Ig1 — импульс до разгона той массы топлива mg, которая превращается в выхлопной газ.</source>
        <translation> Ig1 is the momentum before the acceleration of the mass of fuel mg that turns into exhaust gas.</translation>
    </message>
    <message>
        <source> Ig2 — импульс этой массы после выброса, летящей со средней скоростью Vg.</source>
        <translation> Ig2 is the momentum of this mass after it is ejected, flying at the mean speed Vg.</translation>
    </message>
    <message>
        <source> Для серии расчетов по скорости ракеты Vsr, по времени T или по скорости истечения Vgo выберите соответствующий переключатель («Vsr», «T» или «Vgo») в рамке «График развернуть по» и нажмите «Построить график от». Пример: от Tn=0 до Tk выполняется N=(Tk-0)/0,01 расчетов с шагом 0,01 с, а от V1=Vn до V2=Vk — N=(Vk-Vn)/0,01 расчетов с шагом 0,01 м/с; число N должно получиться целым.</source>
        <translation> For a series of calculations over the speed of the rocket Vsr, over the time T or over the exhaust speed Vgo choose the matching option («Vsr», «T» or «Vgo») in the frame «Graphs against» and press «Plot the graphs». For example, from Tn=0 to Tk, N=(Tk-0)/0.01 calculations are made at the step 0.01 s, and from V1=Vn to V2=Vk, N=(Vk-Vn)/0.01 calculations at the step 0.01 m/s; the number N must come out whole.</translation>
    </message>
    <message>
        <source> При развертке по T приращения скорости или времени и пройденного пути шаг за шагом прибавляются к предыдущему результату. Если же выбрано аналитическое решение, каждая точка развертки вычисляется сразу по аналитическим формулам: от начального значения параметра до текущего, а в конце — до конечного.</source>
        <translation> In the graphs against T the increments of speed or time and of the distance travelled are added step by step to the result before. If the analytic solution is chosen instead, each point of the graphs is computed at once by the analytic formulas: from the start value of the parameter to the current one, and at the end to the end value.</translation>
    </message>
    <message>
        <source> Развертка по времени самая интересная, потому что дифференциальные уравнения дают решение и силы как функции времени, тогда как силы в природе зависят только от перемещения и скорости. Поэтому в рамке «График развернуть по» есть флажок «+F(s) и V(s)»: при переключателе «T» он добавляет к графикам силы F(t) (зеленый) и скорости V(t) (красный) графики тех же величин в зависимости от перемещения ракеты, F(s) и V(s), оба черные. </source>
        <translation> The graphs against time are the most interesting, because the differential equations give the solution and the forces as functions of time, whereas the forces in nature depend only on the displacement and the speed. So the frame «Graphs against» has the check box «+F(s) and V(s)»: with the option «T» it adds to the graphs of the force F(t) (green) and the speed V(t) (red) the graphs of the same quantities against the displacement of the rocket, F(s) and V(s), both black. </translation>
    </message>
    <message>
        <source>Перемещение S(t) показано синим. При развертках по Vgo и по Vsr синяя кривая — это кпд, а красная — время разгона от V1 до V2; при развертке по Vsr скорости V1 и V2 на каждом приращении сдвигаются на величину шага.</source>
        <translation>The displacement S(t) is shown in blue. In the graphs against Vgo and against Vsr the blue curve is the efficiency, and the red one the time of the acceleration from V1 to V2; in the graphs against Vsr the speeds V1 and V2 move on by the step at each increment.</translation>
    </message>
    <message>
        <source> Поля масштабов задают, сколько единиц величины приходится на 1 см сетки графика: MT — масштаб времени, MV — скорости, Mкпд — кпд, MF — силы, MS — пути. Время, кпд и силу можно откладывать по оси ординат не от нуля, а от заданного минимума (поля «T(min)=», «кпд(min)=» и «F(min)=»). Развертки по Vgo и по Vsr начинаются со значения в поле Vn, а развертка по T всегда начинается с нулевого времени.</source>
        <translation> The boxes of the scales set how many units of a quantity make 1 cm of the grid of the graph: MT is the scale of time, MV of speed, Mкпд of the efficiency, MF of force, MS of distance. Time, efficiency and force can be drawn on the ordinate not from zero but from a given minimum (the boxes «T(min)=», «кпд(min)=» and «F(min)=»). The graphs against Vgo and against Vsr start from the value in the box Vn, and the graphs against T always start from time zero.</translation>
    </message>
    <message>
        <source> Чтобы показать, что импульсный подход учитывает и диссипацию энергии, как между телами системы (соударение двух абсолютно неупругих шаров), так и с телами вне ее (сопротивление атмосферы), предусмотрен особый вариант расчета. Чтобы сравнить для топливной ракеты аналитическое решение с решением в приращениях по импульсному подходу, отметьте флажок «+k=Fs/Vsr» и введите в поле рядом с ним коэффициент k линейного жидкостного трения. </source>
        <translation> To show that the impulse approach takes dissipation of energy into account as well, both between the bodies of a system (the collision of two perfectly inelastic balls) and with bodies outside it (the drag of the atmosphere), there is a special kind of calculation. To compare, for the rocket with fuel, the analytic solution with the solution in increments by the impulse approach, tick the check box «+k=Fs/Vsr» and type into the box beside it the coefficient k of linear fluid friction. </translation>
    </message>
    <message>
        <source> Тогда на ракету действует еще и сила сопротивления Fs, пропорциональная скорости ракеты Vsr. Это допустимо, потому что на малых приращениях времени или скорости силы как функции времени можно считать равными силам как функциям перемещения.</source>
        <translation> Then the rocket is also acted on by the drag force Fs, proportional to the speed of the rocket Vsr. This is admissible, because over small increments of time or speed the forces as functions of time can be taken equal to the forces as functions of displacement.</translation>
    </message>
    <message>
        <source> Во второй части программы аналитическое решение дифференциального описания сравнивается с решением в приращениях, а оба они — с численными методами. Задача выбирается в рамке «решить уравнение»: это либо разгон топливной ракеты a=mg1*Vgo/(m1-mg1*T), либо движение массы под действием переменной силы F=mg1*Vgo, меняющейся как cos(w*T) с круговой частотой w, заданной в поле w: a=mg1*Vgo*cos(w*T)/m1. Если отметить флажок «+C=» и задать жесткость пружины, к которой прикреплена масса, уравнение принимает вид a=(mg1*Vgo*cos(w*T)-C*S)/m1.</source>
        <translation> In the second part of the program the analytic solution of the differential description is compared with the solution in increments, and both of them with numerical methods. The problem is chosen in the frame «solve the equation»: either the acceleration of the rocket with fuel a=mg1*Vgo/(m1-mg1*T), or the motion of a mass under a varying force F=mg1*Vgo that changes as cos(w*T) with the angular frequency w given in the box w: a=mg1*Vgo*cos(w*T)/m1. If you tick the check box «+C=» and give the stiffness of the spring the mass is attached to, the equation becomes a=(mg1*Vgo*cos(w*T)-C*S)/m1.</translation>
    </message>
    <message>
        <source> Эти уравнения решаются аналитически (кнопка «аналитически»), численно (кнопка «численно методом», метод «Эйлера» или «Рунге-Кутта» выбирается в рамке под ней) или в приращениях (кнопка «в приращениях»). Уравнение в приращениях для скорости dV, приобретенной от V1, пока время растет от T1 до T1+P0, приведено в следующей строке:</source>
        <translation> These equations are solved analytically (the button «analytically»), numerically (the button «numerically by», with the method «Euler» or «Runge-Kutta» chosen in the frame below it) or in increments (the button «in increments»). The equation in increments for the speed dV gained from V1 while the time grows from T1 to T1+P0 is given on the next line:</translation>
    </message>
    <message>
        <source> Здесь S1 — деформация пружины (отклонение массы от положения равновесия) в момент T1, а P0 — шаг по времени, который задается, как и шаг численного решения, в поле рядом с надписью «с шагом». Каждое решение идет от нулевого времени до конечного, заданного в поле рядом с надписью «до Vk, Tk». После каждого приращения времени в заданных масштабах рисуются деформация, скорость и сила: аналитическое решение — точками, численное — маленькими квадратами, решение в приращениях — кружками. В полях рядом с надписями «Tsum», «Vsum» и «Ssum» выводятся текущие время, скорость и перемещение.</source>
        <translation> Here S1 is the deformation of the spring (the displacement of the mass from its position of equilibrium) at the moment T1, and P0 is the time step, given, like the step of the numerical solution, in the box beside the caption «step». Each solution goes from time zero to the end time given in the box beside the caption «to Vk, Tk». After each increment of time the deformation, the speed and the force are drawn at the scales given: the analytic solution in points, the numerical one in small squares, the solution in increments in circles. The boxes beside the captions «Tsum», «Vsum» and «Ssum» show the current time, speed and displacement.</translation>
    </message>
    <message>
        <source> Рисование можно в любой момент остановить кнопкой «Остановить» или стереть кнопкой «Очистить  рисунок». Кнопка «About» открывает это окно со справкой, а кнопка «Выход» закрывает программу.</source>
        <translation> Drawing can be stopped at any moment by the button «Stop» or erased by the button «Clear the picture». The button «About» opens this window with the help, and the button «Exit» closes the program.</translation>
    </message>
    <message>
        <source>Желаем вам успехов в учебе! Разработчики программы Velmor1</source>
        <translation>We wish you success in your studies! The developers of Velmor1</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>журнал_расчетов_</source>
        <translation>journal_of_runs_</translation>
    </message>
    <message>
        <source>%1 (м/с)</source>
        <translation>%1 (m/s)</translation>
    </message>
    <message>
        <source>кпд (доля)</source>
        <translation>кпд (fraction)</translation>
    </message>
    <message>
        <source>t (с)</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>F (Н)</source>
        <translation>F (N)</translation>
    </message>
    <message>
        <source>нет точного решения: mg1 = 2·P / Vgo² не вычисляется</source>
        <translation>no exact solution: mg1 = 2·P / Vgo² cannot be computed</translation>
    </message>
    <message>
        <source>нет точного решения при T = %1: %2</source>
        <translation>no exact solution at T = %1: %2</translation>
    </message>
    <message>
        <source>не сравнено: задача сменилась во время расчета</source>
        <translation>not compared: the problem changed during the run</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>mg, кг</source>
        <translation>mg, kg</translation>
    </message>
    <message>
        <source>V при КПДmax, м/с</source>
        <translation>V at КПДmax, m/s</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>S, м</source>
        <translation>S, m</translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation>V, m/s</translation>
    </message>
    <message>
        <source>F, Н</source>
        <translation>F, N</translation>
    </message>
    <message>
        <source>сравнено</source>
        <translation>compared</translation>
    </message>
    <message>
        <source>≈ округление</source>
        <translation>≈ rounding</translation>
    </message>
    <message>
        <source>Расчет расходится: его ошибка ничего не говорит о порядке метода</source>
        <translation>The run diverges: its error tells nothing of the order of the method</translation>
    </message>
    <message>
        <source>Нет более раннего расчета тем же методом той же задачи
с вдвое большим шагом (%1), дошедшего до конца</source>
        <translation>There is no earlier run of the same problem by the same method
at twice the step (%1) that got to its end</translation>
    </message>
    <message>
        <source>Ошибка S расчета № %1 или этого не больше того,
что оставляет округление чисел за шаги расчета:
их отношение ничего не говорит о методе</source>
        <translation>The S error of run No. %1 or of this one is no larger than
what the rounding of numbers leaves over the steps of the run:
their ratio tells nothing of the method</translation>
    </message>
    <message>
        <source>p = log2(e₁ / e₂),
e₁ — ошибка S расчета № %1 с шагом %2 (%3 м),
e₂ — этого, с шагом %4 (%5 м)</source>
        <translation>p = log2(e₁ / e₂),
e₁ is the S error of run No. %1 at the step %2 (%3 m),
e₂ that of this one, at the step %4 (%5 m)</translation>
    </message>
    <message>
        <source>Порядок не определен: ошибки расчетов № %1 и этого не дают конечного p</source>
        <translation>The order is undefined: the errors of run No. %1 and of this one give no finite p</translation>
    </message>
    <message>
        <source>Ошибка S выросла больше самого решения
(max |S − S точн| &gt; max |S точн|):
метод неустойчив при этом шаге.
Уменьшите шаг или выберите другой метод.</source>
        <translation>The S error grew larger than the solution itself
(max |S − S exact| &gt; max |S exact|):
the method is unstable at this step.
Make the step smaller or choose another method.</translation>
    </message>
    <message>
        <source>Сообщения: %1</source>
        <translation>Messages: %1</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Номер расчета по порядку с начала работы программы</source>
        <translation>The number of the run, counted from the start of the program</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Когда расчет начат: часы, минуты, секунды</source>
        <translation>When the run started: hours, minutes, seconds</translation>
    </message>
    <message>
        <source>расчет</source>
        <translation>run</translation>
    </message>
    <message>
        <source>Какой кнопкой запущен расчет</source>
        <translation>The button that started the run</translation>
    </message>
    <message>
        <source>метод</source>
        <translation>method</translation>
    </message>
    <message>
        <source>Как решена задача: аналитически (по точной формуле), методом Эйлера или Рунге-Кутта, в приращениях (для ракеты — каким подходом)</source>
        <translation>How the problem was solved: analytically (by the exact formula), by Euler or Runge-Kutta, in increments (for the rocket, by which approach)</translation>
    </message>
    <message>
        <source>выбор</source>
        <translation>choices</translation>
    </message>
    <message>
        <source>Все варианты, выбранные в окне для этого расчета: уравнение, метод, пружина, подход, сопротивление…</source>
        <translation>Every choice made in the window for this run: equation, method, spring, approach, drag…</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Шаг расчета: на сколько секунд (или м/с) продвигается каждый шаг</source>
        <translation>The step of the run: how many seconds (or m/s) each step advances</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>Сколько шагов сделал расчет</source>
        <translation>How many steps the run made</translation>
    </message>
    <message>
        <source>окончание</source>
        <translation>ending</translation>
    </message>
    <message>
        <source>Чем закончился расчет: выполнен до конца, остановлен, топливо выгорело, ошибка решения или расходится</source>
        <translation>How the run ended: done to its end, stopped, fuel burned out, solution error, or diverges</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>result</translation>
    </message>
    <message>
        <source>Значения в конце расчета, как в окошках программы</source>
        <translation>The values at the end of the run, as in the boxes of the program</translation>
    </message>
    <message>
        <source>время счета, с</source>
        <translation>run time, s</translation>
    </message>
    <message>
        <source>Сколько секунд длился расчет</source>
        <translation>How many seconds the run took</translation>
    </message>
    <message>
        <source>max |S − S точн|, м</source>
        <translation>max |S − S exact|, m</translation>
    </message>
    <message>
        <source>Самое большое за весь расчет расхождение пути S с точным решением той же задачи, в метрах</source>
        <translation>The largest difference over the whole run between the distance S and the exact solution of the same problem, in metres</translation>
    </message>
    <message>
        <source>max |V − V точн|, м/с</source>
        <translation>max |V − V exact|, m/s</translation>
    </message>
    <message>
        <source>Самое большое за весь расчет расхождение скорости V с точным решением той же задачи, в м/с</source>
        <translation>The largest difference over the whole run between the speed V and the exact solution of the same problem, in m/s</translation>
    </message>
    <message>
        <source>отн. ошибка S</source>
        <translation>rel. error S</translation>
    </message>
    <message>
        <source>Расхождение пути S, деленное на самое большое |S| точного решения</source>
        <translation>The difference in the distance S divided by the largest |S| of the exact solution</translation>
    </message>
    <message>
        <source>отн. ошибка V</source>
        <translation>rel. error V</translation>
    </message>
    <message>
        <source>Расхождение скорости V, деленное на самую большую |V| точного решения</source>
        <translation>The difference in the speed V divided by the largest |V| of the exact solution</translation>
    </message>
    <message>
        <source>точное решение</source>
        <translation>exact solution</translation>
    </message>
    <message>
        <source>С точным решением сравнен расчет или нет, и почему нет</source>
        <translation>Whether the run was compared with the exact solution, and why not</translation>
    </message>
    <message>
        <source>порядок p</source>
        <translation>order p</translation>
    </message>
    <message>
        <source>Наблюдаемый порядок метода.
Берутся два расчета тем же методом одной задачи: более ранний с шагом 2h и этот с шагом h;
p = log2(e₁ / e₂) — логарифм по основанию 2 отношения их ошибок S.
Ошибка метода порядка p при вдвое меньшем шаге уменьшается в 2^p раз:
ждите p ≈ 1 у Эйлера и p ≈ 4 у Рунге-Кутта.
«≈ округление»: ошибки так малы, что это уже округление чисел, а не метод.</source>
        <translation>The observed order of the method.
Two runs of one problem by the same method are taken: an earlier one at the step 2h and this one at the step h;
p = log2(e₁ / e₂) is the logarithm to base 2 of the ratio of their S errors.
The error of a method of order p falls 2^p times when the step is halved:
expect p ≈ 1 for Euler and p ≈ 4 for Runge-Kutta.
«≈ rounding»: the errors are so small that they are the rounding of numbers, not the method.</translation>
    </message>
    <message>
        <source>шаг выборки</source>
        <translation>sample stride</translation>
    </message>
    <message>
        <source>Какие шаги сохранены в данных расчета: 1 — каждый, 2 — каждый второй, …</source>
        <translation>Which steps the data of the run keep: 1 every step, 2 every second one, …</translation>
    </message>
    <message>
        <source>сообщения</source>
        <translation>messages</translation>
    </message>
    <message>
        <source>Сообщения, показанные во время расчета, и сколько раз они повторились</source>
        <translation>The messages shown during the run, and how many times they came again</translation>
    </message>
    <message>
        <source>топливо выгорело при T = %1 с</source>
        <translation>fuel burned out at T = %1 s</translation>
    </message>
    <message>
        <source>ошибка решения при T = %1 с</source>
        <translation>solution error at T = %1 s</translation>
    </message>
    <message>
        <source>T удаляется от Tk</source>
        <translation>T moves away from Tk</translation>
    </message>
    <message>
        <source>шаг не продвигает T</source>
        <translation>the step does not advance T</translation>
    </message>
    <message>
        <source>выполнен</source>
        <translation>done</translation>
    </message>
    <message>
        <source>остановлен</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>остановлен: окно закрыто</source>
        <translation>stopped: the window was closed</translation>
    </message>
    <message>
        <source>расходится</source>
        <translation>diverges</translation>
    </message>
    <message>
        <source>Выполнить расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Построить график от</source>
        <translation>Plot the graphs</translation>
    </message>
    <message>
        <source>аналитически</source>
        <translation>analytically</translation>
    </message>
    <message>
        <source>численно методом</source>
        <translation>numerically by</translation>
    </message>
    <message>
        <source>в приращениях</source>
        <translation>in increments</translation>
    </message>
    <message>
        <source>T (с)</source>
        <translation>T (s)</translation>
    </message>
    <message>
        <source>S (м)</source>
        <translation>S (m)</translation>
    </message>
    <message>
        <source>V (м/с)</source>
        <translation>V (m/s)</translation>
    </message>
    <message>
        <source>ракета</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>топливная</source>
        <translation>with fuel</translation>
    </message>
    <message>
        <source>безтопливная</source>
        <translation>fuel-less</translation>
    </message>
    <message>
        <source>решение</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>численное</source>
        <translation>numerical</translation>
    </message>
    <message>
        <source>аналитическое</source>
        <translation>analytic</translation>
    </message>
    <message>
        <source>задано</source>
        <translation>given</translation>
    </message>
    <message>
        <source>V1 и V2</source>
        <translation>V1, V2</translation>
    </message>
    <message>
        <source>импульсный</source>
        <translation>impulse</translation>
    </message>
    <message>
        <source>силовой</source>
        <translation>force</translation>
    </message>
    <message>
        <source>мощностной</source>
        <translation>power</translation>
    </message>
    <message>
        <source>энергетический</source>
        <translation>energy</translation>
    </message>
    <message>
        <source>подход</source>
        <translation>approach</translation>
    </message>
    <message>
        <source>сопротивление</source>
        <translation>drag</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
    <message>
        <source>развертка по</source>
        <translation>graphs against</translation>
    </message>
    <message>
        <source>уравнение</source>
        <translation>equation</translation>
    </message>
    <message>
        <source>масса под силой cos(w·T)</source>
        <translation>mass under the force cos(w·T)</translation>
    </message>
    <message>
        <source>Эйлера</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>Рунге-Кутта</source>
        <translation>Runge-Kutta</translation>
    </message>
    <message>
        <source>пружина</source>
        <translation>spring</translation>
    </message>
    <message>
        <source>Эйлер</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>номер шага</source>
        <translation>step number</translation>
    </message>
    <message>
        <source>Журнал расчетов Velmor1, %1</source>
        <translation>Velmor1 journal of runs, %1</translation>
    </message>
    <message>
        <source>Расчет № %1</source>
        <translation>Run No. %1</translation>
    </message>
    <message>
        <source>сравнено до T = %1 с — до выгорания топлива (0,9·m1), как в «Сравнении методов»</source>
        <translation>compared up to T = %1 s — up to the burn-out (0.9·m1), as in «Comparison of methods»</translation>
    </message>
    <message>
        <source>«Выполнить расчет» считает одно приращение: его не с чем сравнить</source>
        <translation>«Calculate» works out one increment: there is nothing to compare it with</translation>
    </message>
    <message>
        <source>«аналитически» — это и есть точное решение: его не с чем сравнить</source>
        <translation>«analytically» is the exact solution itself: there is nothing to compare it with</translation>
    </message>
    <message>
        <source>расчет не сделал ни одного шага (%1)</source>
        <translation>the run made no step (%1)</translation>
    </message>
    <message>
        <source>у этой задачи нет точного решения: оно есть у «численно методом», у «в приращениях» и у развертки по T в приращениях топливной ракеты без сопротивления</source>
        <translation>this problem has no exact solution: «numerically by», «in increments» and the graphs against T in increments of the rocket with fuel without drag have one</translation>
    </message>
    <message>
        <source>Не сравнено с точным решением:
%1</source>
        <translation>Not compared with the exact solution:
%1</translation>
    </message>
    <message>
        <source>«Выполнить расчет» считает одно приращение: шага у него нет</source>
        <translation>«Calculate» works out one increment: it has no step</translation>
    </message>
    <message>
        <source>Расчет закончился, не прочитав шаг: %1</source>
        <translation>The run ended before it read its step: %1</translation>
    </message>
    <message>
        <source>Порядка нет: расчет не сравнен с точным решением,
%1</source>
        <translation>No order: the run was not compared with the exact solution,
%1</translation>
    </message>
    <message>
        <source>Порядка нет: расчет не дошел до своего конца (%1),
а порядок есть только у расчета, который дошел до конца</source>
        <translation>No order: the run did not get to its own end (%1),
and only a run that got to its end has an order</translation>
    </message>
    <message>
        <source>задача</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>Какая задача решена: ракета, безтопливная ракета, масса на пружине или масса под силой cos(w·T) без пружины; ее значения — в подсказке ячейки</source>
        <translation>Which problem was solved: the rocket, the fuel-less rocket, the mass on a spring or the mass under the force cos(w·T) without a spring; its values are in the cell&apos;s tooltip</translation>
    </message>
    <message>
        <source>безтопливная ракета</source>
        <translation>fuel-less rocket</translation>
    </message>
    <message>
        <source>масса на пружине</source>
        <translation>mass on a spring</translation>
    </message>
    <message>
        <source>масса под силой cos</source>
        <translation>mass under cos(w·T)
Эйлер и Рунге-Кутта на пружине
=&gt; Euler and Runge-Kutta on the spring</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Журнал расчетов</source>
        <translation>Journal of runs</translation>
    </message>
    <message>
        <source>Очистить журнал</source>
        <translation>Clear journal</translation>
    </message>
    <message>
        <source>Сохранить данные…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Сохранить журнал…</source>
        <translation>Save journal…</translation>
    </message>
    <message>
        <source>Что показывает журнал (F1)</source>
        <translation>What the journal shows (F1)</translation>
    </message>
    <message>
        <source>Справка о журнале</source>
        <translation>Help on the journal</translation>
    </message>
    <message>
        <source>Показать на графике</source>
        <translation>Show on a chart</translation>
    </message>
    <message>
        <source>Кривые выбранных расчетов на одном графике</source>
        <translation>The curves of the selected runs on one chart</translation>
    </message>
    <message>
        <source>Сравнение методов…</source>
        <translation>Comparison of methods…</translation>
    </message>
    <message>
        <source>Печать журнала…</source>
        <translation>Print journal…</translation>
    </message>
    <message>
        <source>Таблица, как она показана, с датой, на листах в альбомной ориентации</source>
        <translation>The table as it is shown, with the date, on landscape pages</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Записать шаги расчета № %1 в файл CSV</source>
        <translation>Write the steps of run No. %1 to a CSV file</translation>
    </message>
    <message>
        <source>У расчета № %1 нет сохраненных шагов: выберите другой расчет</source>
        <translation>Run No. %1 has no saved steps: select another run</translation>
    </message>
    <message>
        <source>Сохранять нечего: в журнале нет расчета с шагами (они есть у расчетов, которые рисуют график)</source>
        <translation>Nothing to save: the journal has no run with steps (the runs that draw a graph have them)</translation>
    </message>
    <message>
        <source>Журнал пуст: сохранять нечего</source>
        <translation>The journal is empty: nothing to save</translation>
    </message>
    <message>
        <source>Записать всю таблицу, все столбцы, в файл CSV</source>
        <translation>Write the whole table, every column, to a CSV file</translation>
    </message>
    <message>
        <source>Velmor1 — журнал расчетов</source>
        <translation>Velmor1 — journal of runs</translation>
    </message>
    <message>
        <source>Таблица расчетов</source>
        <translation>Table of runs</translation>
    </message>
    <message>
        <source>Строка на каждый расчет, новые внизу. Столбцы выбираются кнопкой «Столбцы»; Ctrl+C копирует выбранные строки.</source>
        <translation>A row for each run, the newest last. The button «Columns» chooses the columns; Ctrl+C copies the selected rows.</translation>
    </message>
    <message>
        <source>Столбцы</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Какие столбцы показать; то же меню открывает правая кнопка на заголовке</source>
        <translation>Which columns to show; a right click on the header opens the same menu</translation>
    </message>
</context>
<context>
    <name>Lessons</name>
    <message>
        <source>Эйлер и Рунге-Кутта на пружине</source>
        <translation>Euler and Runge-Kutta on the spring</translation>
    </message>
    <message>
        <source>Масса на пружине до Tk = 20 с. Нажмите «численно методом» с «Эйлера» при шаге 0,1, 0,05 и 0,025 (поле «с шагом»), затем так же с «Рунге-Кутта» и откройте журнал (Ctrl+J): порядок p у Эйлера около 1, у Рунге-Кутта около 4.</source>
        <translation>The mass on the spring up to Tk = 20 s. Press «numerically by» with «Euler» at the steps 0.1, 0.05 and 0.025 (the box «step»), then the same with «Runge-Kutta», and open the journal (Ctrl+J): the order p is about 1 for Euler and about 4 for Runge-Kutta.</translation>
    </message>
    <message>
        <source>Ракета до выгорания топлива</source>
        <translation>The rocket up to its burn-out</translation>
    </message>
    <message>
        <source>Ракета до выгорания топлива, Tk = 180 с. Нажмите «численно методом» с «Эйлера» и с «Рунге-Кутта», затем «в приращениях», каждый раз с шагом 0,1 и 0,05: в журнале p у Эйлера около 1, в приращениях около 2, у Рунге-Кутта «≈ округление».</source>
        <translation>The rocket up to its burn-out, Tk = 180 s. Press «numerically by» with «Euler» and with «Runge-Kutta», then «in increments», each at the steps 0.1 and 0.05: in the journal p is about 1 for Euler, about 2 in increments, and «≈ rounding» for Runge-Kutta.</translation>
    </message>
    <message>
        <source>Энергия пружины у Эйлера и Рунге-Кутта</source>
        <translation>The spring&apos;s energy by Euler and by Runge-Kutta</translation>
    </message>
    <message>
        <source>Нажмите «аналитически», затем «численно методом» с «Эйлера» и с «Рунге-Кутта» (шаг 0,1). В журнале (Ctrl+J) выделите эти три строки и нажмите «Показать на графике», величина «энергия E(T)»: энергия Рунге-Кутта совпадает с точной («аналитически»), а у Эйлера к T = 20 с она почти в 4 раза больше.</source>
        <translation>Press «analytically», then «numerically by» with «Euler» and with «Runge-Kutta» (step 0.1). In the journal (Ctrl+J) select these three rows and press «Show on a chart», quantity «energy E(T)»: the energy of Runge-Kutta is that of the exact solution («analytically»), while Euler&apos;s is nearly 4 times as large by T = 20 s.</translation>
    </message>
    <message>
        <source>Четыре подхода к одному приращению</source>
        <translation>Four approaches to one increment</translation>
    </message>
    <message>
        <source>Разгон от V1 = 0 до V2 = 100 м/с одним приращением. Нажмите «Выполнить расчет» с каждым из четырех подходов, затем с решением «аналитическое»: импульсный, силовой и мощностной подходы дают t = 80 с, энергетический — 72,7 с, точная формула — 78,7 с.</source>
        <translation>Acceleration from V1 = 0 to V2 = 100 m/s in one increment. Press «Calculate» with each of the four approaches, then with the solution «analytic»: the impulse, force and power approaches give t = 80 s, the energy approach 72.7 s, the exact formula 78.7 s.</translation>
    </message>
    <message>
        <source>Развертка по Vgo: где кпд наибольший</source>
        <translation>Graphs against Vgo: where the efficiency peaks</translation>
    </message>
    <message>
        <source>Нажмите «Построить график от»: развертка по Vgo от 100 до 600 м/с. Кпд (синие точки) наибольший, почти 100 %, когда скорость истечения равна средней скорости ракеты (V1 + V2) / 2 = 315 м/с (зеленая линия): «КПДmax = 99,98 при V= 315».</source>
        <translation>Press «Plot the graphs»: the graphs against Vgo from 100 to 600 m/s. The efficiency (blue points) is largest, nearly 100 %, where the exhaust speed equals the rocket&apos;s mean speed (V1 + V2) / 2 = 315 m/s (the green line): «КПДmax = 99.98 at V= 315».</translation>
    </message>
    <message>
        <source>Развертка по времени до выгорания</source>
        <translation>Graphs against time up to the burn-out</translation>
    </message>
    <message>
        <source>Нажмите «Построить график от»: ракета разгоняется шагами по 0,1 с, пока не сгорит 0,9·m1, — до T ≈ 180 с и V ≈ 461 м/с (синие точки — путь, красные — скорость, зеленые — сила). Выберите «аналитическое» и постройте снова: точки лягут на те же кривые.</source>
        <translation>Press «Plot the graphs»: the rocket accelerates in steps of 0.1 s until 0.9·m1 has burned, up to T ≈ 180 s and V ≈ 461 m/s (blue points the distance, red the speed, green the force). Choose «analytic» and plot again: the points fall on the same curves.</translation>
    </message>
    <message>
        <source>Когда метод расходится</source>
        <translation>When a method diverges</translation>
    </message>
    <message>
        <source>Масса на пружине до Tk = 100 с. Нажмите «численно методом» с «Эйлера», затем с «Рунге-Кутта», затем «в приращениях», все с шагом 0,1: в журнале Эйлер и приращения «расходится» (ошибка больше самого решения), Рунге-Кутта — нет. С шагом 0,01 Эйлер уже не расходится.</source>
        <translation>The mass on the spring up to Tk = 100 s. Press «numerically by» with «Euler», then with «Runge-Kutta», then «in increments», all at the step 0.1: in the journal Euler and the increments show «diverges» (the error is larger than the solution itself), Runge-Kutta does not. At the step 0.01 Euler no longer diverges.</translation>
    </message>
    <message>
        <source>Шаг и устойчивость: потяните ползунок h и посмотрите, когда Эйлер расходится</source>
        <translation>Step and stability: drag the slider h and see when Euler diverges</translation>
    </message>
    <message>
        <source>Масса на пружине до Tk = 100 с в окне «Живая модель», шаг h = 0,01: Эйлер идет рядом с точным решением. Потяните ползунок h вправо (стрелка → или PgUp): уже при h = 0,025 у Эйлера подпись «расходится», его брусок уходит за край, а энергия пружины растет; Рунге-Кутта не расходится и при h = 0,2. Пробел пускает и останавливает движение.</source>
        <translation>The mass on the spring up to Tk = 100 s in the window “Live model”, step h = 0.01: Euler keeps close to the exact solution. Drag the slider h to the right (arrow → or PgUp): already at h = 0.025 Euler’s label says “diverges”, its block runs off the edge and the spring’s energy grows; Runge-Kutta does not diverge even at h = 0.2. Space starts and stops the motion.</translation>
    </message>
</context>
<context>
    <name>LiveModel</name>
    <message>
        <source>Дождитесь конца расчета в главном окне.</source>
        <translation>Wait for the end of the run in the main window.</translation>
    </message>
    <message>
        <source>Значения перенесены в главное окно; «Вернуть главное окно» отменяет перенос.</source>
        <translation>The values are in the main window now; “Restore the main window” takes the transfer back.</translation>
    </message>
    <message>
        <source>В главном окне снова прежние значения.</source>
        <translation>The main window holds its earlier values again.</translation>
    </message>
    <message>
        <source>точное решение</source>
        <translation>exact solution</translation>
    </message>
    <message>
        <source>Эйлер</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>Рунге-Кутта</source>
        <translation>Runge-Kutta</translation>
    </message>
    <message>
        <source>в приращениях</source>
        <translation>in increments</translation>
    </message>
    <message>
        <source>нет точного решения</source>
        <translation>no exact solution</translation>
    </message>
    <message>
        <source>нет точного решения при T = %1: %2</source>
        <translation>no exact solution at T = %1: %2</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>Tk / h = %1 шагов, а живая модель делает не больше %2: увеличьте шаг h или уменьшите Tk</source>
        <translation>Tk / h = %1 steps, but the live model makes at most %2: make the step h larger or Tk smaller</translation>
    </message>
    <message>
        <source>метод</source>
        <translation>method</translation>
    </message>
    <message>
        <source>S, м</source>
        <translation>S, m</translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation>V, m/s</translation>
    </message>
    <message>
        <source>S − S точн, м</source>
        <translation>S − S exact, m</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>result</translation>
    </message>
    <message>
        <source>Значения в момент курсора</source>
        <translation>Values at the cursor</translation>
    </message>
    <message>
        <source>По строке на метод: путь S, скорость V и ошибка S − S точн в момент времени курсора, и чем закончился расчет.</source>
        <translation>A row per method: distance S, speed V and the error S − S exact at the cursor’s time, and how the run ended.</translation>
    </message>
    <message>
        <source>E = m1·V²/2 + C·S²/2, Дж</source>
        <translation>E = m1·V²/2 + C·S²/2, J</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>Потяните мышью по графику (или ←, →, Home, End), чтобы передвинуть время</source>
        <translation>Drag across the chart (or use ←, →, Home, End) to move the time</translation>
    </message>
    <message>
        <source>путь S(T)</source>
        <translation>distance S(T)</translation>
    </message>
    <message>
        <source>скорость V(T)</source>
        <translation>speed V(T)</translation>
    </message>
    <message>
        <source>ошибка S − S точн</source>
        <translation>error S − S exact</translation>
    </message>
    <message>
        <source>энергия пружины E(T)</source>
        <translation>energy of the spring E(T)</translation>
    </message>
    <message>
        <source>масса на пружине под силой cos(w·T)</source>
        <translation>mass on a spring under the force cos(w·T)</translation>
    </message>
    <message>
        <source>ракета</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Методы</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Живая модель</source>
        <translation>Live model</translation>
    </message>
    <message>
        <source>Величина на графике</source>
        <translation>Quantity on the chart</translation>
    </message>
    <message>
        <source>На &amp;графике:</source>
        <translation>On the &amp;chart:</translation>
    </message>
    <message>
        <source>Перенести в главное окно</source>
        <translation>Transfer to the main window</translation>
    </message>
    <message>
        <source>Записать задачу и значения живой модели в поля главного окна (одним шагом; «Вернуть главное окно» отменяет его).</source>
        <translation>Write the live model’s problem and values into the main window’s boxes (in one step; “Restore the main window” takes it back).</translation>
    </message>
    <message>
        <source>Вернуть главное окно</source>
        <translation>Restore the main window</translation>
    </message>
    <message>
        <source>Вернуть поля главного окна к тому, что в них было до переноса.</source>
        <translation>Put back into the main window’s boxes what they held before the transfer.</translation>
    </message>
    <message>
        <source>Движение…</source>
        <translation>Motion…</translation>
    </message>
    <message>
        <source>График…</source>
        <translation>Chart…</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Движение</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Руководство: живая модель</source>
        <translation>Guide: live model</translation>
    </message>
    <message>
        <source>Раздел руководства (F1)</source>
        <translation>Section of the guide (F1)</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>считается…</source>
        <translation>computing…</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пуск и пауза движения (пробел)</source>
        <translation>Play and pause the motion (Space)</translation>
    </message>
    <message>
        <source>Скорость движения</source>
        <translation>Speed of the motion</translation>
    </message>
    <message>
        <source>Во сколько раз модельное время идет быстрее настоящего</source>
        <translation>How many times faster than real time the model’s time runs</translation>
    </message>
    <message>
        <source>С&amp;корость:</source>
        <translation>S&amp;peed:</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>движение </source>
        <translation>motion </translation>
    </message>
    <message>
        <source>живой график </source>
        <translation>live chart </translation>
    </message>
    <message>
        <source>рисунок не удалось нарисовать</source>
        <translation>the picture could not be drawn</translation>
    </message>
    <message>
        <source>Масса на пружине: по строке на метод, сверху точное решение; брусок сдвинут на S от положения покоя. </source>
        <translation>Mass on a spring: a row per method, the exact solution at the top; each block is moved by S from its rest position. </translation>
    </message>
    <message>
        <source>Ракеты рядом, по одной на метод; высота каждой — ее путь S по шкале слева. </source>
        <translation>Rockets side by side, one per method; the height of each is its distance S on the scale at the left. </translation>
    </message>
    <message>
        <source>Velmor1: живая модель</source>
        <translation>Velmor1: live model</translation>
    </message>
    <message>
        <source>км</source>
        <translation>km</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Не выбран ни один метод</source>
        <translation>No method is chosen</translation>
    </message>
    <message>
        <source>шаг по времени</source>
        <translation>time step</translation>
    </message>
    <message>
        <source>время конца расчета</source>
        <translation>end time of the run</translation>
    </message>
    <message>
        <source>жесткость пружины</source>
        <translation>stiffness of the spring</translation>
    </message>
    <message>
        <source>масса</source>
        <translation>mass</translation>
    </message>
    <message>
        <source>круговая частота силы</source>
        <translation>circular frequency of the force</translation>
    </message>
    <message>
        <source>скорость при T = 0</source>
        <translation>speed at T = 0</translation>
    </message>
    <message>
        <source>скорость истечения на стенде</source>
        <translation>exhaust speed at the test stand</translation>
    </message>
    <message>
        <source>мощность двигателя</source>
        <translation>engine power</translation>
    </message>
    <message>
        <source>ползунок от %1 до %2 %3%4</source>
        <translation>slider from %1 to %2 %3%4</translation>
    </message>
    <message>
        <source>, логарифмическая шкала: шаг ползунка умножает значение</source>
        <translation>, logarithmic scale: a step of the slider multiplies the value</translation>
    </message>
    <message>
        <source>число; Enter или переход к другому полю пересчитывает модель</source>
        <translation>a number; Enter or moving to another box recomputes the model</translation>
    </message>
    <message>
        <source>%1: «%2» — не подходит, нужно число%3</source>
        <translation>%1: “%2” does not fit, a number%3 is needed</translation>
    </message>
    <message>
        <source> больше нуля</source>
        <translation> above zero</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Недавние задания</source>
        <translation>Recent tasks</translation>
    </message>
    <message>
        <source>Комментарий к заданию</source>
        <translation>Comment on the task</translation>
    </message>
    <message>
        <source>Журнал расчетов…</source>
        <translation>Journal of runs…</translation>
    </message>
    <message>
        <source>Сохранить данные…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <source>Сравнение методов…</source>
        <translation>Comparison of methods…</translation>
    </message>
    <message>
        <source>Открыть задание…</source>
        <translation>Open task…</translation>
    </message>
    <message>
        <source>Сохранить задание</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>Сохранить задание как…</source>
        <translation>Save task as…</translation>
    </message>
    <message>
        <source>Сбросить к начальным значениям</source>
        <translation>Reset to start-up values</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>У расчета № %1 нет сохраненных данных шагов</source>
        <translation>Run No. %1 has no saved data of its steps</translation>
    </message>
    <message>
        <source>Уроки</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>Уроки не найдены в папке %1</source>
        <translation>No lessons found in the folder %1</translation>
    </message>
    <message>
        <source>Руководство</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Живая модель…</source>
        <translation>Live model…</translation>
    </message>
</context>
<context>
    <name>Memory</name>
    <message>
        <source>сохранения таблицы</source>
        <translation>saving the table</translation>
    </message>
    <message>
        <source>сохранения данных расчета</source>
        <translation>saving the run&apos;s data</translation>
    </message>
    <message>
        <source>сохранения журнала</source>
        <translation>saving the journal</translation>
    </message>
    <message>
        <source>открытия задания</source>
        <translation>opening the task</translation>
    </message>
    <message>
        <source>кривых на графике</source>
        <translation>the curves on the chart</translation>
    </message>
    <message>
        <source>копирования графика</source>
        <translation>copying the chart</translation>
    </message>
    <message>
        <source>копирования строк журнала</source>
        <translation>copying the journal&apos;s rows</translation>
    </message>
    <message>
        <source>печати журнала</source>
        <translation>printing the journal</translation>
    </message>
    <message>
        <source>Недостаточно памяти для %1.</source>
        <translation>Not enough memory for %1.</translation>
    </message>
    <message>
        <source>копирования рисунка</source>
        <translation>copying the picture</translation>
    </message>
    <message>
        <source>печати рисунка</source>
        <translation>printing the picture</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Введите правильно данные</source>
        <translation>Enter the data correctly</translation>
    </message>
    <message>
        <source>Ошибка решения</source>
        <translation>Solution error</translation>
    </message>
    <message>
        <source>Нет однозначного решения</source>
        <translation>No unique solution</translation>
    </message>
    <message>
        <source>если развертка графика по T, то при аналитическом расчете <byte value="xd"/>
                      задается только приращение t</source>
        <translation>with the graphs against T, the analytic calculation <byte value="xd"/>
                      takes only the increment t</translation>
    </message>
    <message>
        <source>если развертка графика по Vgo или средней скорости ракеты Vsr,<byte value="xd"/>
       то нельзя задавать приращения t</source>
        <translation>with the graphs against Vgo or the mean speed of the rocket Vsr,<byte value="xd"/>
       the increment t cannot be given</translation>
    </message>
    <message>
        <source>%1 и еще %2</source>
        <translation>%1 and %2 more</translation>
    </message>
</context>
<context>
    <name>Motion</name>
    <message>
        <source>ракета сожгла всю массу (1 − mg1·T / m1 ≤ 0)</source>
        <translation>the rocket burned all its mass (1 − mg1·T / m1 ≤ 0)</translation>
    </message>
    <message>
        <source>переполнение или деление на ноль</source>
        <translation>overflow or division by zero</translation>
    </message>
    <message>
        <source>резонанс: C = w²·m1</source>
        <translation>resonance: C = w²·m1</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>численно, %1</source>
        <translation>numerically, %1</translation>
    </message>
    <message>
        <source>Развертка по Vgo, %1, шаг %2 м/с: %3</source>
        <translation>Graphs against Vgo, %1, step %2 m/s: %3</translation>
    </message>
    <message>
        <source>Развертка по Vsr, %1, шаг %2 м/с: %3</source>
        <translation>Graphs against Vsr, %1, step %2 m/s: %3</translation>
    </message>
    <message>
        <source>Развертка по T, %1, шаг %2 с: %3</source>
        <translation>Graphs against T, %1, step %2 s: %3</translation>
    </message>
    <message>
        <source>Уравнение движения: %1</source>
        <translation>Equation of motion: %1</translation>
    </message>
    <message>
        <source>путь S</source>
        <translation>distance S</translation>
    </message>
    <message>
        <source>скорость V</source>
        <translation>speed V</translation>
    </message>
    <message>
        <source>кпд</source>
        <translation>efficiency</translation>
    </message>
    <message>
        <source>продолжительность приращения t</source>
        <translation>duration of the increment t</translation>
    </message>
    <message>
        <source>сила F</source>
        <translation>force F</translation>
    </message>
    <message>
        <source>средняя скорость приращения (V1 + V2) / 2</source>
        <translation>mean speed of the increment (V1 + V2) / 2</translation>
    </message>
    <message>
        <source>скорость истечения Vgo</source>
        <translation>exhaust speed Vgo</translation>
    </message>
    <message>
        <source>скорость V и сила F в зависимости от пути S</source>
        <translation>speed V and force F against the distance S</translation>
    </message>
    <message>
        <source>ось колебаний</source>
        <translation>axis of the oscillation</translation>
    </message>
    <message>
        <source>%1, h = %2 с</source>
        <translation>%1, h = %2 s</translation>
    </message>
</context>
<context>
    <name>Problem</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>ракета</source>
        <translation>rocket</translation>
    </message>
    <message>
        <source>безтопливная ракета</source>
        <translation>fuel-less rocket</translation>
    </message>
    <message>
        <source>m1 = %1 кг</source>
        <translation>m1 = %1 kg</translation>
    </message>
    <message>
        <source>P = %1 кВт</source>
        <translation>P = %1 kW</translation>
    </message>
    <message>
        <source>Vgo = %1 м/с</source>
        <translation>Vgo = %1 m/s</translation>
    </message>
    <message>
        <source>w = %1 рад/с</source>
        <translation>w = %1 rad/s</translation>
    </message>
    <message>
        <source>C = %1 Н/м</source>
        <translation>C = %1 N/m</translation>
    </message>
    <message>
        <source>масса на пружине</source>
        <translation>mass on the spring</translation>
    </message>
    <message>
        <source>масса под силой cos(w·T)</source>
        <translation>mass under the force cos(w·T)</translation>
    </message>
    <message>
        <source>Vn = %1 м/с</source>
        <translation>Vn = %1 m/s</translation>
    </message>
    <message>
        <source>Tk = %1 с</source>
        <translation>Tk = %1 s</translation>
    </message>
    <message>
        <source>V1 = %1 м/с</source>
        <translation>V1 = %1 m/s</translation>
    </message>
    <message>
        <source>V2 = %1 м/с</source>
        <translation>V2 = %1 m/s</translation>
    </message>
    <message>
        <source>Vgo от %1 до %2 м/с</source>
        <translation>Vgo from %1 to %2 m/s</translation>
    </message>
    <message>
        <source>V1 от %1 до %2 м/с</source>
        <translation>V1 from %1 to %2 m/s</translation>
    </message>
    <message>
        <source>V2 − V1 = %1 м/с</source>
        <translation>V2 − V1 = %1 m/s</translation>
    </message>
    <message>
        <source>k = %1 Н·с/м</source>
        <translation>k = %1 N·s/m</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>задание</source>
        <translation>the task</translation>
    </message>
    <message>
        <source>рисунок</source>
        <translation>the picture</translation>
    </message>
    <message>
        <source>график</source>
        <translation>the chart</translation>
    </message>
    <message>
        <source>под этим именем есть папка</source>
        <translation>a folder has that name</translation>
    </message>
    <message>
        <source>Не удалось сохранить %1 в файл %2: %3</source>
        <translation>Could not save %1 to the file %2: %3</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>данные</source>
        <translation>the data</translation>
    </message>
    <message>
        <source>журнал</source>
        <translation>the journal</translation>
    </message>
    <message>
        <source>Предварительный просмотр — %1</source>
        <translation>Print preview — %1</translation>
    </message>
    <message>
        <source>Не удалось напечатать %1: принтер не принимает страницы</source>
        <translation>Could not print %1: the printer takes no pages</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Имя файла с двойными кавычками (&quot;) не принимается: введите имя без них</source>
        <translation>A file name with double quotes (&quot;) is not taken: type the name without them</translation>
    </message>
    <message>
        <source>страницы не удалось нарисовать</source>
        <translation>the pages could not be painted</translation>
    </message>
</context>
<context>
    <name>Study</name>
    <message>
        <source>≈ округление</source>
        <translation>≈ rounding</translation>
    </message>
    <message>
        <source>расходится</source>
        <translation>diverges</translation>
    </message>
    <message>
        <source>не убывает</source>
        <translation>does not decrease</translation>
    </message>
    <message>
        <source>Порядок считается по двум расчетам: этому и расчету с вдвое большим шагом; здесь одного из них нет или он не дошел до конца.</source>
        <translation>The order is worked out from two runs, this one and the run at twice the step; here one of them is missing or did not get to its end.</translation>
    </message>
    <message>
        <source>Наблюдаемый порядок p = log2(e(2h) / e(h)): во сколько раз (в степени двойки) уменьшилась ошибка, когда шаг уменьшили вдвое. Эйлер дает около 1, Рунге-Кутта около 4.</source>
        <translation>The observed order p = log2(e(2h) / e(h)): how many times (as a power of two) the error fell when the step was halved. Euler gives about 1, Runge-Kutta about 4.</translation>
    </message>
    <message>
        <source>Ошибка одного из расчетов так мала, что ее не отличить от ошибок округления чисел в компьютере: порядок метода по ней не определить.</source>
        <translation>The error of one of the runs is so small that it cannot be told from the rounding of numbers in the computer: it tells nothing of the method&apos;s order.</translation>
    </message>
    <message>
        <source>Ошибка не уменьшилась, когда шаг уменьшили вдвое: порядок не определить (обычно это накопление ошибок округления за очень много шагов).</source>
        <translation>The error did not fall when the step was halved: the order cannot be told (usually the rounding errors of very many steps add up).</translation>
    </message>
    <message>
        <source>№ %1 %2</source>
        <translation>No. %1 %2</translation>
    </message>
    <message>
        <source>путь S(T)</source>
        <translation>distance S(T)</translation>
    </message>
    <message>
        <source>скорость V(T)</source>
        <translation>speed V(T)</translation>
    </message>
    <message>
        <source>сила F(T)</source>
        <translation>force F(T)</translation>
    </message>
    <message>
        <source>ошибка S − S точн</source>
        <translation>error S − S exact</translation>
    </message>
    <message>
        <source>|S − S точн|, логарифмическая шкала</source>
        <translation>|S − S exact|, logarithmic scale</translation>
    </message>
    <message>
        <source>энергия E(T)</source>
        <translation>energy E(T)</translation>
    </message>
    <message>
        <source>S, м</source>
        <translation>S, m</translation>
    </message>
    <message>
        <source>V, м/с</source>
        <translation>V, m/s</translation>
    </message>
    <message>
        <source>F, Н</source>
        <translation>F, N</translation>
    </message>
    <message>
        <source>S − S точн, м</source>
        <translation>S − S exact, m</translation>
    </message>
    <message>
        <source>|S − S точн|, м</source>
        <translation>|S − S exact|, m</translation>
    </message>
    <message>
        <source>E = m1·V²/2 + C·S²/2, Дж</source>
        <translation>E = m1·V²/2 + C·S²/2, J</translation>
    </message>
    <message>
        <source>выполнен</source>
        <translation>done</translation>
    </message>
    <message>
        <source>метод</source>
        <translation>method</translation>
    </message>
    <message>
        <source>шаг h (с)</source>
        <translation>step h (s)</translation>
    </message>
    <message>
        <source>шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>max |S − S точн| (м)</source>
        <translation>max |S − S exact| (m)</translation>
    </message>
    <message>
        <source>max |V − V точн| (м/с)</source>
        <translation>max |V − V exact| (m/s)</translation>
    </message>
    <message>
        <source>p по S</source>
        <translation>p of S</translation>
    </message>
    <message>
        <source>p по V</source>
        <translation>p of V</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>result</translation>
    </message>
    <message>
        <source>сходимость_</source>
        <translation>convergence_</translation>
    </message>
    <message>
        <source>Эйлер</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>Рунге-Кутта</source>
        <translation>Runge-Kutta</translation>
    </message>
    <message>
        <source>в приращениях</source>
        <translation>in increments</translation>
    </message>
    <message>
        <source>ошибка решения при T = %1</source>
        <translation>solution error at T = %1</translation>
    </message>
    <message>
        <source>ошибка решения до первого шага</source>
        <translation>solution error before the first step</translation>
    </message>
    <message>
        <source>отменен</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>нет точного решения при T = %1</source>
        <translation>no exact solution at T = %1</translation>
    </message>
    <message>
        <source>нет точного решения</source>
        <translation>no exact solution</translation>
    </message>
    <message>
        <source>топливо выгорело при T = %1 с</source>
        <translation>fuel burned out at T = %1 s</translation>
    </message>
    <message>
        <source>нет точного решения: учтено сопротивление (k)</source>
        <translation>no exact solution: the drag (k) is taken into account</translation>
    </message>
    <message>
        <source>нет точного решения: mg1 = 2·P / Vgo² не вычисляется</source>
        <translation>no exact solution: mg1 = 2·P / Vgo² cannot be computed</translation>
    </message>
    <message>
        <source>Ошибка этого расчета больше самого решения: при таком шаге на этом отрезке времени метод неустойчив, и порядок по ней не определить. Уменьшите шаг или время Tk.</source>
        <translation>The error of this run is larger than the solution itself: at this step, over this span of time, the method is unstable, and its error tells nothing of the order. Make the step or the time Tk smaller.</translation>
    </message>
    <message>
        <source>Расчет с вдвое большим шагом (строкой выше) расходится: его ошибка ничего не говорит о порядке метода, и порядок этого расчета не с чем сравнить.</source>
        <translation>The run at twice the step (the row above) diverges: its error tells nothing of the method&apos;s order, so this run has nothing to be compared with.</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>КПДmax =  %1  при V=  %2</source>
        <translation>КПДmax =  %1  at V=  %2</translation>
    </message>
</context>
<context>
    <name>Task</name>
    <message>
        <source>Задания Velmor1 (*.%1);;Все файлы (*)</source>
        <translation>Velmor1 tasks (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть задание</source>
        <translation>Open task</translation>
    </message>
    <message>
        <source>Сохранить задание</source>
        <translation>Save task</translation>
    </message>
    <message>
        <source>Комментарий к заданию (его видно, когда задание открыто):</source>
        <translation>Comment on the task (shown while the task is open):</translation>
    </message>
    <message>
        <source>Сохранить изменения в задании?</source>
        <translation>Save the changes to the task?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Вернуть все поля и переключатели к начальным значениям? Введенные данные и рисунок пропадут.</source>
        <translation>Return every box and option to its start-up value? The data typed in and the picture will be lost.</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>открыть задание</source>
        <translation>a task cannot be opened</translation>
    </message>
    <message>
        <source>Не удалось открыть задание %1: %2</source>
        <translation>Could not open the task %1: %2</translation>
    </message>
    <message>
        <source>Задание %1 открыто, но в окне нет полей, групп и флажков с такими именами, и они пропущены (%2): %3</source>
        <translation>The task %1 is open, but the window has no boxes, groups and check boxes of these names, and they were skipped (%2): %3</translation>
    </message>
    <message>
        <source>сохранить задание</source>
        <translation>the task cannot be saved</translation>
    </message>
    <message>
        <source>задание.%1</source>
        <translation>task.%1</translation>
    </message>
    <message>
        <source>сбросить значения</source>
        <translation>the values cannot be reset</translation>
    </message>
    <message>
        <source>Пока идет расчет, %1 нельзя: дождитесь его конца или нажмите «Остановить».</source>
        <translation>While a run goes on, %1: wait for its end or press «Stop».</translation>
    </message>
    <message>
        <source>файл больше 1 МБ, а задание занимает несколько килобайт</source>
        <translation>the file is larger than 1 MB, and a task takes a few kilobytes</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>файл не читается (%1)</source>
        <translation>the file cannot be read (%1)</translation>
    </message>
    <message>
        <source>нет права читать этот файл</source>
        <translation>there is no permission to read this file</translation>
    </message>
    <message>
        <source>«%1» — не объект с именами и значениями</source>
        <translation>&quot;%1&quot; is no object of names and values</translation>
    </message>
    <message>
        <source>у задания нет номера версии формата (целого числа от 1)</source>
        <translation>the task has no version number of its format (a whole number from 1)</translation>
    </message>
    <message>
        <source>задание сохранено более новой версией программы (версия формата %1, а эта программа читает версию %2)</source>
        <translation>the task was saved by a newer version of the program (format version %1, and this program reads version %2)</translation>
    </message>
    <message>
        <source>текст поля %1 — не строка</source>
        <translation>the text of the box %1 is no string</translation>
    </message>
    <message>
        <source>в группе %1 нет переключателя %2</source>
        <translation>the group %1 has no option %2</translation>
    </message>
    <message>
        <source>с таким именем</source>
        <translation>of that name</translation>
    </message>
    <message>
        <source>флажок %1 — не true и не false</source>
        <translation>the check box %1 is neither true nor false</translation>
    </message>
    <message>
        <source>это не текст JSON (ошибка около байта %1)</source>
        <translation>this is no JSON text (an error near byte %1)</translation>
    </message>
    <message>
        <source>в файле не объект JSON с именами и значениями</source>
        <translation>the file holds no JSON object of names and values</translation>
    </message>
    <message>
        <source>это не задание Velmor1: формат «%1», а не «%2»</source>
        <translation>this is no Velmor1 task: the format is &quot;%1&quot;, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>это не задание Velmor1: нет названия формата «%1»</source>
        <translation>this is no Velmor1 task: the format name &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>комментарий — не строка</source>
        <translation>the comment is no string</translation>
    </message>
    <message>
        <source>символьные ссылки на этом пути ведут по кругу и ни к какому файлу не приводят</source>
        <translation>the symbolic links on this path lead round in a circle and to no file</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не файл</source>
        <translation>this is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>this is a socket, not a file</translation>
    </message>
    <message>
        <source>это устройство, а не файл</source>
        <translation>this is a device, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>Файл %1 изменился после того, как задание было открыто или сохранено здесь. Заменить его заданием из окна?</source>
        <translation>The file %1 has changed since the task was opened or saved here. Replace it with the task of the window?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Сохранить как…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Уроки программы не перезаписываются: сохраните задание в другую папку.</source>
        <translation>The program&apos;s lessons are not written over: save the task in another folder.</translation>
    </message>
    <message>
        <source>Урок «%1»</source>
        <translation>Lesson «%1»</translation>
    </message>
    <message>
        <source>живая модель: %1</source>
        <translation>live model: %1</translation>
    </message>
    <message>
        <source>задача не «spring» и не «rocket»</source>
        <translation>the problem is neither “spring” nor “rocket”</translation>
    </message>
    <message>
        <source>живая модель: «%1» — не подходящее число</source>
        <translation>live model: “%1” is not a fitting number</translation>
    </message>
    <message>
        <source>«methods» — не объект</source>
        <translation>“methods” is not an object</translation>
    </message>
    <message>
        <source>метод — не true и не false</source>
        <translation>a method is neither true nor false</translation>
    </message>
    <message>
        <source>«speed» — не число больше нуля</source>
        <translation>“speed” is not a number above zero</translation>
    </message>
</context>
</TS>
