/*
 * Describes the controls of the window as data: a row for each control, with its start-up text,
 * the frame it belongs to and, for many boxes, the name of the label that describes it. One
 * function per area of the window appends its rows to a shared Table, and the order of those calls
 * also decides the numbered names of the fixed labels. Form1Controls runs them, keeps the result
 * behind a mutex and gives each caller a copy; the rows are made again only when the default
 * locale or the translated captions have changed.
 */
#include "control_table.h"

#include <mutex>
#include <optional>

#include <QCoreApplication>
#include <QLocale>

#include "numbers.h"

namespace {

// Collects the rows in the order of the calls. The methods that return a ControlDefinition& give
// the row just added, so that the caller can fill in its label or accessible name. Use that
// reference before adding another row: a growing vector may move its elements and leave the
// reference dangling.
class Table {
 public:
  std::vector<ControlDefinition> rows;

  ControlDefinition& Box(Control id, QString text) {
    return rows.emplace_back(ControlDefinition{ControlName(id), ControlKind::TextBox, id,
                                               std::nullopt, std::move(text)});
  }
  // An input box whose start-up text is a number, written in the user's number format.
  ControlDefinition& NumberBox(Control id, double value) { return Box(id, FormatNumber(value)); }
  // An output box, which shows its own name until a handler writes it.
  ControlDefinition& OutputBox(Control id) {
    ControlDefinition& box = Box(id, ControlName(id));
    box.output = true;
    return box;
  }

  void Label(Control id, QString caption) {
    rows.push_back({ControlName(id), ControlKind::Label, id, std::nullopt, std::move(caption)});
  }
  // A label no code touches: a symbol, a unit, a tick. Returns its name.
  QString FixedLabel(QString caption) {
    // These labels have no Control, so a running count makes their names. PhysicalInputs comes
    // first and adds a symbol and a unit per line: "m1" becomes Label100, its unit Label101, "P"
    // Label102. A fixed label inserted anywhere shifts the names of all fixed labels after it.
    rows.push_back({FixedLabelName(fixedLabels_++), ControlKind::Label, std::nullopt, std::nullopt,
                    std::move(caption)});
    // Returned as a copy, so the name stays valid when later rows make the vector grow.
    return rows.back().name;
  }

  void Frame(Control id, QString caption) {
    rows.push_back({ControlName(id), ControlKind::Frame, id, std::nullopt, std::move(caption)});
  }
  // Each frame in this table that holds options has exactly one added with selected = true, which
  // is the choice at start-up.
  void Option(Control id, Control frame, QString caption, bool selected = false) {
    rows.push_back(
        {ControlName(id), ControlKind::OptionButton, id, frame, std::move(caption), selected});
  }
  void Check(Control id, std::optional<Control> frame, QString caption) {
    rows.push_back({ControlName(id), ControlKind::CheckBox, id, frame, std::move(caption)});
  }
  void Button(Control id, QString caption) {
    rows.push_back(
        {ControlName(id), ControlKind::CommandButton, id, std::nullopt, std::move(caption)});
  }
  void Picture(Control id) {
    rows.push_back({ControlName(id), ControlKind::PictureBox, id, std::nullopt, {}});
  }

 private:
  int fixedLabels_ = 0;
};

void PhysicalInputs(Table& t) {
  struct Line {
    const char* symbol;
    Control box;
    const char* unit;
  };
  // lines and defaults run in parallel: entry n of one belongs to entry n of the other, and the
  // loop bound must match both. For n = 4 the box is Text4, its symbol "V2", its value 320, and
  // its labels are Label108 and Label109.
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
    // QT_TRANSLATE_NOOP above only marks the unit for the translation tools; the lookup happens
    // here, in the language installed when the table is made.
    const QString unit = QCoreApplication::translate("Form1", line.unit);
    const QString symbolLabel = t.FixedLabel(symbol);
    // mg1 and mg are results, so their boxes start blank and their zeros in defaults are never
    // used. They go through Box rather than OutputBox, which would show the control's name.
    const bool output = line.box == Control::Text5 || line.box == Control::Text8;
    ControlDefinition& box =
        output ? t.Box(line.box, QString()) : t.NumberBox(line.box, defaults[n]);
    box.output = output;
    box.label = symbolLabel;
    box.accessibleName = symbol + QStringLiteral(", ") + unit;
    // The unit comes last because it adds a row, after which the reference box may no longer be
    // used.
    t.FixedLabel(unit);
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
  for (const Line& line : lines) {
    // Every caption goes through translate, the minima too: for a text without a translation Qt
    // returns the source text, so "T(min)=" stays as it is. The label row is added before its box,
    // which needs the label's name.
    const QString label = t.FixedLabel(QCoreApplication::translate("Form1", line.caption));
    t.NumberBox(line.box, line.value).label = label;
  }
  t.Check(Control::Check2, std::nullopt, QStringLiteral("+k=Fs/Vsr"));
  // No label row describes Text31, only the check box added before it, so the box gets an
  // accessible name instead of a label.
  t.NumberBox(Control::Text31, 0.2).accessibleName =
      QCoreApplication::translate("Form1", "k, Н·с/м");
}

// A column of formula labels, each beside its output box. Formulas are the same in every language.
struct FormulaLine {
  Control label;
  const char* caption;
  Control box;
};

// Links each box to its label by name: the ControlName stored in the box is the same one that
// Label gave the label's row.
void FormulaColumn(Table& t, std::initializer_list<FormulaLine> lines) {
  for (const FormulaLine& line : lines) {
    t.Label(line.label, QString::fromUtf8(line.caption));
    t.OutputBox(line.box).label = ControlName(line.label);
  }
}

// The captions are those for a fuel rocket and the numerical solution, matching Option1 and
// Option11, which OptionRows selects at start-up. ShowFormulaLabels later replaces Label17,
// Label18, Label2 and Label25 here, and Label8, Label13 and Label43 in ForceColumn, so the
// start-up wording of these seven has to agree in both places.
void EnergyColumn(Table& t) {
  FormulaColumn(t, {
                       {Control::Label17, "Er1=(m1-mg)*V1^2/2", Control::Text24},
                       {Control::Label18, "Er2=(m1-mg)*V2^2/2", Control::Text25},
                       {Control::Label40, "dEr=Er2-Er1", Control::Text27},
                       {Control::Label2, "Eg1=mg*V1^2/2", Control::Text28},
                       {Control::Label39, "Eg2=mg*Vg^2/2", Control::Text14},
                       {Control::Label9, "dEg=Eg2-Eg1", Control::Text17},
                       {Control::Label19, "dEr+dEg", Control::Text15},
                       {Control::Label79, "P * t", Control::Text23},
                       {Control::Label25, "кпд%=dEr/(P*t+Eg1)", Control::Text10},
                   });
}

void ForceColumn(Table& t) {
  FormulaColumn(t, {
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
                   });
}

void OptionRows(Table& t) {
  t.Frame(Control::Frame1, QCoreApplication::translate("Form1", "разгон ракеты"));
  t.Option(Control::Option1, Control::Frame1, QCoreApplication::translate("Form1", "топливной"),
           true);
  t.Option(Control::Option2, Control::Frame1, QCoreApplication::translate("Form1", "безтопливной"));

  t.Frame(Control::Frame6, QCoreApplication::translate("Form1", "решение"));
  t.Option(Control::Option11, Control::Frame6, QCoreApplication::translate("Form1", "численное"),
           true);
  t.Option(Control::Option12, Control::Frame6,
           QCoreApplication::translate("Form1", "аналитическое"));

  t.Frame(Control::Frame2, QCoreApplication::translate("Form1", "задать "));
  t.Option(Control::Option16, Control::Frame2, QCoreApplication::translate("Form1", "V1 и V2"),
           true);
  t.Option(Control::Option17, Control::Frame2, QStringLiteral("t"));

  t.Frame(Control::Frame4,
          QCoreApplication::translate("Form1",
                                      "численное решение в прпращениях с использованием подхода"));
  t.Option(Control::Option3, Control::Frame4, QCoreApplication::translate("Form1", "импульсного"),
           true);
  t.Option(Control::Option4, Control::Frame4, QCoreApplication::translate("Form1", "силового"));
  t.Option(Control::Option8, Control::Frame4, QCoreApplication::translate("Form1", "мощностного"));
  t.Option(Control::Option9, Control::Frame4,
           QCoreApplication::translate("Form1", "энергетического"));
  t.Button(Control::Command1, QCoreApplication::translate("Form1", "Выполнить расчет"));
}

void SweepRow(Table& t) {
  t.Frame(Control::Frame5, QCoreApplication::translate("Form1", "График развернуть по"));
  t.Option(Control::Option7, Control::Frame5, QStringLiteral("Vgo"));
  t.Option(Control::Option13, Control::Frame5, QStringLiteral("Vsr"));
  t.Option(Control::Option19, Control::Frame5, QStringLiteral("T"), true);
  t.Check(Control::Check1, Control::Frame5, QCoreApplication::translate("Form1", "+F(s) и V(s)"));
  t.Button(Control::Command9, QCoreApplication::translate("Form1", "Построить график от"));

  t.Label(Control::Label28,
          QCoreApplication::translate(
              "Form1", "если развертка по T и задаем приращения t, то Tn=0, а V1=Vn"));

  // Each caption is added first and its name kept, so that the box after it can point to it. With
  // 26 fixed labels already made by PhysicalInputs and ScaleInputs, these three are Label126 to
  // Label128.
  const QString start = t.FixedLabel(QStringLiteral(" Vn ( Vgo, V1, V1)"));
  t.NumberBox(Control::Text41, 0).label = start;
  const QString end = t.FixedLabel(QCoreApplication::translate("Form1", "до Vk, Tk"));
  t.NumberBox(Control::Text42, 2000).label = end;
  const QString step = t.FixedLabel(QCoreApplication::translate("Form1", "с шагом"));
  t.NumberBox(Control::Text35, 0.1).label = step;
}

// The canvas and the tick labels beside its grid lines: 10 … 1 up its left side, 0, 2 … 20 along
// its bottom, then the caption of that axis.
void Canvas(Table& t) {
  t.Picture(Control::Picture2);
  // The two loops add 10 and 11 labels: Label129 ("10") to Label138 ("1"), then Label139 ("0") to
  // Label149 ("20"). Changing either range renames the unit label that PartTwoColumn adds
  // afterwards, now Label150.
  for (int j = 10; j >= 1; --j) t.FixedLabel(QString::number(j));
  for (int i = 0; i <= 20; i += 2) t.FixedLabel(QString::number(i));
  t.Label(Control::Label71, QCoreApplication::translate("Form1", "(V-Vn)/MV, см"));
}

void PartTwoColumn(Table& t) {
  t.Frame(Control::Frame8, QCoreApplication::translate("Form1", "решить уравнение"));
  t.Option(Control::Option21, Control::Frame8, QStringLiteral("a=mg1*Vgo/ (m1-mg1*T)"), true);
  t.Option(Control::Option22, Control::Frame8, QStringLiteral("a=mg1*Vgo*  cos(w*T)/m1"));

  t.Check(Control::Check3, std::nullopt, QStringLiteral("+C="));
  // The check box stands left of the stiffness box and its unit right of it.
  t.NumberBox(Control::Text36, 1000).accessibleName =
      QCoreApplication::translate("Form1", "C, Н/м");
  t.FixedLabel(QCoreApplication::translate("Form1", " Н/м"));

  t.Button(Control::Command10, QCoreApplication::translate("Form1", "аналитически"));
  t.Button(Control::Command18, QCoreApplication::translate("Form1", "в приращениях"));
  t.Button(Control::Command3, QCoreApplication::translate("Form1", "численно методом"));

  // The frame has no caption but still needs its row, since the two method options name it as
  // their frame.
  t.Frame(Control::Frame9, QString());
  t.Option(Control::Option23, Control::Frame9, QCoreApplication::translate("Form1", "Эйлера"));
  t.Option(Control::Option24, Control::Frame9, QCoreApplication::translate("Form1", "Рунге-Кутта"),
           true);

  t.Button(Control::Command2, QCoreApplication::translate("Form1", "Остановить"));
  t.Button(Control::Command5, QCoreApplication::translate("Form1", "Очистить  рисунок"));
  t.Button(Control::Command6, QStringLiteral("About"));
  t.Button(Control::Command4, QCoreApplication::translate("Form1", "Выход"));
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
  // rows is a member of a local object, which a plain return would copy; std::move hands the
  // vector over instead.
  return std::move(table.rows);
}

}  // namespace

// Fixed labels count from 100, clear of the Label controls in this table, the highest of which is
// Label79. FixedLabelName(0) gives "Label100".
QString FixedLabelName(int n) { return QStringLiteral("Label%1").arg(100 + n); }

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
  // The key is read on each call, so a changed default locale or translator is noticed at the next
  // one. After a switch to a locale with a decimal comma, for example, the rows are remade and the
  // 0.5 of Text6 is formatted anew.
  Made now{QLocale(), QCoreApplication::translate("Form1", "Выход")};
  const std::lock_guard lock(mutex);
  if (!madeFor || madeFor->locale != now.locale || madeFor->exitCaption != now.exitCaption) {
    made = MakeForm1Controls();
    // The key is stored only once the rows exist: if making them throws, the earlier rows and
    // their key still belong together.
    madeFor = std::move(now);
  }
  // Returns a copy, made before the lock is released, so another thread cannot replace the rows
  // meanwhile and a caller may change its own without touching the kept ones.
  return made;
}
