#include "control_table.h"

#include <mutex>
#include <optional>

#include <QCoreApplication>
#include <QLocale>

#include "numbers.h"

namespace {

// Input rows of the three upper columns: 300 twips apart from y = 120.
constexpr int kRowTop = 120;
constexpr int kRowStep = 300;
constexpr int kBoxHeight = 285;
constexpr int Row(int n) { return kRowTop + n * kRowStep; }

// Controls inside a frame: the frame's caption takes its upper part.
constexpr int kOptionHeight = 255;

class Table {
 public:
  std::vector<ControlDefinition> rows;

  ControlDefinition& Box(Control id, QRect place, QString text) {
    return rows.emplace_back(ControlDefinition{ControlName(id), ControlKind::TextBox, id,
                                               std::nullopt, place, std::move(text)});
  }
  // An input box whose start-up text is a number, written in the user's number format.
  ControlDefinition& NumberBox(Control id, QRect place, double value) {
    return Box(id, place, FormatNumber(value));
  }
  // An output box, which shows its own name until a handler writes it.
  ControlDefinition& OutputBox(Control id, QRect place) {
    ControlDefinition& box = Box(id, place, ControlName(id));
    box.output = true;
    return box;
  }

  void Label(Control id, QRect place, QString caption, bool wordWrap = false) {
    rows.push_back({ControlName(id), ControlKind::Label, id, std::nullopt, place,
                    std::move(caption), false, wordWrap});
  }
  // A label no code touches: a symbol, a unit, a tick. Returns its name.
  QString FixedLabel(QRect place, QString caption,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    rows.push_back({QStringLiteral("Label%1").arg(nextFixedLabel_++), ControlKind::Label,
                    std::nullopt, std::nullopt, place, std::move(caption), false, false,
                    alignment});
    return rows.back().name;
  }

  void Frame(Control id, QRect place, QString caption) {
    rows.push_back(
        {ControlName(id), ControlKind::Frame, id, std::nullopt, place, std::move(caption)});
  }
  void Option(Control id, Control frame, QRect place, QString caption, bool selected = false,
              bool wordWrap = false) {
    rows.push_back({ControlName(id), ControlKind::OptionButton, id, frame, place,
                    std::move(caption), selected, wordWrap});
  }
  void Check(Control id, std::optional<Control> frame, QRect place, QString caption) {
    rows.push_back({ControlName(id), ControlKind::CheckBox, id, frame, place, std::move(caption)});
  }
  void Button(Control id, QRect place, QString caption) {
    rows.push_back(
        {ControlName(id), ControlKind::CommandButton, id, std::nullopt, place, std::move(caption)});
  }
  void Picture(Control id, QRect place) {
    rows.push_back({ControlName(id), ControlKind::PictureBox, id, std::nullopt, place, {}});
  }

 private:
  int nextFixedLabel_ = 100;
};

void PhysicalInputs(Table& t) {
  struct Line {
    const char* symbol;
    Control box;
    const char* unit;
  };
  const Line lines[] = {
      {"m1", Control::Text1, QT_TRANSLATE_NOOP("Form1", "кг")},
      {"P", Control::Text11, QT_TRANSLATE_NOOP("Form1", "кВт")},
      {"Vgo", Control::Text2, QT_TRANSLATE_NOOP("Form1", "м/с")},
      {"V1", Control::Text3, QT_TRANSLATE_NOOP("Form1", "м/с")},
      {"V2", Control::Text4, QT_TRANSLATE_NOOP("Form1", "м/с")},
      {"t", Control::Text7, QT_TRANSLATE_NOOP("Form1", "с")},
      {"mg1", Control::Text5, QT_TRANSLATE_NOOP("Form1", "кг/с")},
      {"mg", Control::Text8, QT_TRANSLATE_NOOP("Form1", "кг")},
      {"w", Control::Text6, QT_TRANSLATE_NOOP("Form1", "рад/с")},
  };
  const double defaults[] = {1000, 100, 200, 310, 320, 1, 0, 0, 0.5};
  for (int n = 0; n < 9; ++n) {
    const Line& line = lines[n];
    const QString symbol = QString::fromUtf8(line.symbol);
    const QString unit = QCoreApplication::translate("Form1", line.unit);
    const QString symbolLabel = t.FixedLabel({20, Row(n), 350, kBoxHeight}, symbol);
    const QRect place{375, Row(n), 840, kBoxHeight};
    const bool output = line.box == Control::Text5 || line.box == Control::Text8;
    ControlDefinition& box =
        output ? t.Box(line.box, place, QString()) : t.NumberBox(line.box, place, defaults[n]);
    box.output = output;
    box.label = symbolLabel;
    box.accessibleName = symbol + QStringLiteral(", ") + unit;
    t.FixedLabel({1235, Row(n), 565, kBoxHeight}, unit);
  }
}

void ScaleInputs(Table& t) {
  struct Line {
    const char* caption;
    Control box;
    double value;
  };
  const Line lines[] = {
      {QT_TRANSLATE_NOOP("Form1", "MT, с/см"), Control::Text51, 10},
      {QT_TRANSLATE_NOOP("Form1", "MV, (м/с)/см"), Control::Text30, 100},
      {QT_TRANSLATE_NOOP("Form1", "Mкпд, %/см"), Control::Text29, 10},
      {QT_TRANSLATE_NOOP("Form1", "MF, Н/см"), Control::Text26, 100},
      {QT_TRANSLATE_NOOP("Form1", "MS, м/см"), Control::Text9, 1000},
      // The minima are symbols, the same in every language.
      {"T(min)=", Control::Text20, 0},
      {"кпд(min)=", Control::Text21, 0},
      {"F(min)=", Control::Text43, 0},
  };
  int n = 0;
  for (const Line& line : lines) {
    const QString label = t.FixedLabel({1830, Row(n), 1140, kBoxHeight},
                                       QCoreApplication::translate("Form1", line.caption));
    t.NumberBox(line.box, {2985, Row(n), 735, kBoxHeight}, line.value).label = label;
    ++n;
  }
  t.Check(Control::Check2, std::nullopt, {1830, Row(8), 1140, kBoxHeight},
          QStringLiteral("+k=Fs/Vsr"));
  t.NumberBox(Control::Text31, {2985, Row(8), 735, kBoxHeight}, 0.2).accessibleName =
      QCoreApplication::translate("Form1", "k, Н·с/м");
}

// A column of formula labels, each beside its output box. Formulas are the same in every language.
struct FormulaLine {
  Control label;
  const char* caption;
  Control box;
};

void FormulaColumn(Table& t, std::initializer_list<FormulaLine> lines, int labelLeft, int boxLeft,
                   int boxWidth) {
  int n = 0;
  for (const FormulaLine& line : lines) {
    t.Label(line.label, {labelLeft, Row(n), boxLeft - labelLeft - 20, kBoxHeight},
            QString::fromUtf8(line.caption));
    t.OutputBox(line.box, {boxLeft, Row(n), boxWidth, kBoxHeight}).label = ControlName(line.label);
    ++n;
  }
}

void EnergyColumn(Table& t) {
  FormulaColumn(t,
                {
                    {Control::Label17, "Er1=(m1-mg)*V1^2/2", Control::Text24},
                    {Control::Label18, "Er2=(m1-mg)*V2^2/2", Control::Text25},
                    {Control::Label40, "dEr=Er2-Er1", Control::Text27},
                    {Control::Label2, "Eg1=mg*V1^2/2", Control::Text28},
                    {Control::Label39, "Eg2=mg*Vg^2/2", Control::Text14},
                    {Control::Label9, "dEg=Eg2-Eg1", Control::Text17},
                    {Control::Label19, "dEr+dEg", Control::Text15},
                    {Control::Label79, "P * t", Control::Text23},
                    {Control::Label25, "кпд%=dEr/(P*t+Eg1)", Control::Text10},
                },
                3760, 5480, 1735);
}

void ForceColumn(Table& t) {
  FormulaColumn(t,
                {
                    {Control::Label51, "Fgo=Vgo * mg1", Control::Text18},
                    {Control::Label52, "Fg=Vg * mg1", Control::Text38},
                    {Control::Label8, "F=(m1-mg/2)*dV/t", Control::Text16},
                    {Control::Label14, "Ir1=m1*V1", Control::Text13},
                    {Control::Label13, "Ir2=(m1-mg)*V2", Control::Text12},
                    {Control::Label5, "dIr=Ir2 - Ir1", Control::Text19},
                    {Control::Label43, "Ig1=mg*V1", Control::Text34},
                    {Control::Label6, "Ig2=mg*Vg", Control::Text22},
                    {Control::Label41, "Tsum", Control::Text32},
                    {Control::Label53, "Vsum", Control::Text39},
                    {Control::Label42, "Ssum", Control::Text33},
                },
                7240, 8700, 1875);
}

void OptionRows(Table& t) {
  constexpr int top = 2820;
  constexpr int options = top + 210;
  t.Frame(Control::Frame1, {90, top, 2730, 480},
          QCoreApplication::translate("Form1", "разгон ракеты"));
  t.Option(Control::Option1, Control::Frame1, {150, options, 1155, kOptionHeight},
           QCoreApplication::translate("Form1", "топливной"), true);
  t.Option(Control::Option2, Control::Frame1, {1365, options, 1410, kOptionHeight},
           QCoreApplication::translate("Form1", "безтопливной"));

  t.Frame(Control::Frame6, {2850, top, 2805, 480}, QCoreApplication::translate("Form1", "решение"));
  t.Option(Control::Option11, Control::Frame6, {2910, options, 1140, kOptionHeight},
           QCoreApplication::translate("Form1", "численное"), true);
  t.Option(Control::Option12, Control::Frame6, {4110, options, 1500, kOptionHeight},
           QCoreApplication::translate("Form1", "аналитическое"));

  t.Frame(Control::Frame2, {5685, top, 1500, 480}, QCoreApplication::translate("Form1", "задать "));
  t.Option(Control::Option16, Control::Frame2, {5745, options, 900, kOptionHeight},
           QCoreApplication::translate("Form1", "V1 и V2"), true);
  t.Option(Control::Option17, Control::Frame2, {6705, options, 420, kOptionHeight},
           QStringLiteral("t"));

  constexpr int approachTop = 3300;
  constexpr int approaches = approachTop + 210;
  t.Frame(Control::Frame4, {120, approachTop, 5655, 480},
          QCoreApplication::translate("Form1",
                                      "численное решение в прпращениях с использованием подхода"));
  t.Option(Control::Option3, Control::Frame4, {180, approaches, 1320, kOptionHeight},
           QCoreApplication::translate("Form1", "импульсного"), true);
  t.Option(Control::Option4, Control::Frame4, {1560, approaches, 1005, kOptionHeight},
           QCoreApplication::translate("Form1", "силового"));
  t.Option(Control::Option8, Control::Frame4, {2625, approaches, 1350, kOptionHeight},
           QCoreApplication::translate("Form1", "мощностного"));
  t.Option(Control::Option9, Control::Frame4, {4035, approaches, 1620, kOptionHeight},
           QCoreApplication::translate("Form1", "энергетического"));
  t.Button(Control::Command1, {5880, 3420, 1650, 330},
           QCoreApplication::translate("Form1", "Выполнить расчет"));
}

void SweepRow(Table& t) {
  constexpr int top = 3800;
  constexpr int options = top + 210;
  t.Frame(Control::Frame5, {120, top, 3600, 480},
          QCoreApplication::translate("Form1", "График развернуть по"));
  t.Option(Control::Option7, Control::Frame5, {200, options, 600, kOptionHeight},
           QStringLiteral("Vgo"));
  t.Option(Control::Option13, Control::Frame5, {840, options, 600, kOptionHeight},
           QStringLiteral("Vsr"));
  t.Option(Control::Option19, Control::Frame5, {1480, options, 450, kOptionHeight},
           QStringLiteral("T"), true);
  t.Check(Control::Check1, Control::Frame5, {1970, options, 1650, kOptionHeight},
          QCoreApplication::translate("Form1", "+F(s) и V(s)"));
  t.Button(Control::Command9, {3780, 3880, 1900, 330},
           QCoreApplication::translate("Form1", "Построить график от"));

  t.Label(Control::Label28, {7600, 3420, 2975, 420},
          QCoreApplication::translate(
              "Form1", "если развертка по T и задаем приращения t, то Tn=0, а V1=Vn"),
          true);

  constexpr int row = 3900;
  const QString start =
      t.FixedLabel({5740, row, 1380, kBoxHeight}, QStringLiteral(" Vn ( Vgo, V1, V1)"));
  t.NumberBox(Control::Text41, {7120, row, 600, kBoxHeight}, 0).label = start;
  const QString end =
      t.FixedLabel({7760, row, 780, kBoxHeight}, QCoreApplication::translate("Form1", "до Vk, Tk"));
  t.NumberBox(Control::Text42, {8540, row, 700, kBoxHeight}, 2000).label = end;
  const QString step =
      t.FixedLabel({9280, row, 640, kBoxHeight}, QCoreApplication::translate("Form1", "с шагом"));
  t.NumberBox(Control::Text35, {9920, row, 655, kBoxHeight}, 0.1).label = step;
}

// The canvas and the tick labels beside its grid lines.
void Canvas(Table& t) {
  t.Picture(Control::Picture2, kCanvasTwips);
  const int border = kCanvasBorderPixels * kTwipsPerPixel;
  const double innerLeft = kCanvasTwips.left() + border;
  const double innerTop = kCanvasTwips.top() + border;
  const double innerWidth = kCanvasTwips.width() - 2 * border;
  const double innerHeight = kCanvasTwips.height() - 2 * border;
  constexpr int tickHeight = 195;
  for (int j = 10; j >= 1; --j) {
    const int lineY = static_cast<int>(innerTop + (10.5 - j) / 10.5 * innerHeight);
    t.FixedLabel({60, lineY - tickHeight / 2, 225, tickHeight}, QString::number(j),
                 Qt::AlignRight | Qt::AlignVCenter);
  }
  constexpr int bottom = 8040;
  constexpr int tickWidth = 300;
  for (int i = 0; i <= 20; i += 2) {
    const int lineX = static_cast<int>(innerLeft + i / 25.0 * innerWidth);
    t.FixedLabel({lineX - tickWidth / 2, bottom, tickWidth, tickHeight}, QString::number(i),
                 Qt::AlignHCenter | Qt::AlignTop);
  }
  t.Label(Control::Label71, {7500, bottom, 1455, tickHeight},
          QCoreApplication::translate("Form1", "(V-Vn)/MV, см"));
  t.rows.back().alignment = Qt::AlignLeft | Qt::AlignTop;
}

void PartTwoColumn(Table& t) {
  constexpr int left = 8985;
  constexpr int width = 1605;
  constexpr int inner = left + 60;
  constexpr int innerWidth = width - 120;
  t.Frame(Control::Frame8, {left, 4260, width, 1110},
          QCoreApplication::translate("Form1", "решить уравнение"));
  t.Option(Control::Option21, Control::Frame8, {inner, 4470, innerWidth, 420},
           QStringLiteral("a=mg1*Vgo/ (m1-mg1*T)"), true, true);
  t.Option(Control::Option22, Control::Frame8, {inner, 4890, innerWidth, 420},
           QStringLiteral("a=mg1*Vgo*  cos(w*T)/m1"), false, true);

  t.Check(Control::Check3, std::nullopt, {left, 5400, 660, kBoxHeight}, QStringLiteral("+C="));
  // The check box stands left of the stiffness box and its unit right of it.
  t.NumberBox(Control::Text36, {left + 675, 5400, 480, kBoxHeight}, 1000).accessibleName =
      QCoreApplication::translate("Form1", "C, Н/м");
  t.FixedLabel({left + 1170, 5400, width - 1170, kBoxHeight},
               QCoreApplication::translate("Form1", " Н/м"));

  t.Button(Control::Command10, {left, 5715, width, 300},
           QCoreApplication::translate("Form1", "аналитически"));
  t.Button(Control::Command18, {left, 6030, width, 300},
           QCoreApplication::translate("Form1", "в приращениях"));
  t.Button(Control::Command3, {left, 6345, width, 300},
           QCoreApplication::translate("Form1", "численно методом"));

  t.Frame(Control::Frame9, {left, 6660, width, 600}, QString());
  t.Option(Control::Option23, Control::Frame9, {inner, 6705, innerWidth, 240},
           QCoreApplication::translate("Form1", "Эйлера"));
  t.Option(Control::Option24, Control::Frame9, {inner, 6975, innerWidth, 240},
           QCoreApplication::translate("Form1", "Рунге-Кутта"), true);

  t.Button(Control::Command2, {left, 7290, width, 300},
           QCoreApplication::translate("Form1", "Остановить"));
  t.Button(Control::Command5, {left, 7605, width, 300},
           QCoreApplication::translate("Form1", "Очистить  рисунок"));
  t.Button(Control::Command6, {left, 7920, 780, 300}, QStringLiteral("About"));
  t.Button(Control::Command4, {left + width - 780, 7920, 780, 300},
           QCoreApplication::translate("Form1", "Выход"));
}

std::vector<ControlDefinition> MakeForm1Controls() {
  Table table;
  PhysicalInputs(table);
  ScaleInputs(table);
  EnergyColumn(table);
  ForceColumn(table);
  OptionRows(table);
  SweepRow(table);
  Canvas(table);
  PartTwoColumn(table);
  return std::move(table.rows);
}

}  // namespace

std::vector<ControlDefinition> Form1Controls() {
  // The window, its Form and the task files all walk the table as the window starts: it is made
  // once for each locale its numbers are written in and each language its captions are in (one
  // caption, translated, tells the catalogue installed).
  struct Made {
    QLocale locale;
    QString exitCaption;
  };
  static std::mutex mutex;
  static std::optional<Made> madeFor;
  static std::vector<ControlDefinition> made;
  Made now{QLocale(), QCoreApplication::translate("Form1", "Выход")};
  const std::lock_guard lock(mutex);
  if (!madeFor || madeFor->locale != now.locale || madeFor->exitCaption != now.exitCaption) {
    made = MakeForm1Controls();
    madeFor = std::move(now);
  }
  return made;
}
