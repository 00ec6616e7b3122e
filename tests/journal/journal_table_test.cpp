// The journal's table: the columns a window starts with, what each header and long cell tells in
// its tooltip, the short method, and the whole table as CSV.
#include <cstdlib>
#include <functional>

#include "increment/run_increment_calculation.h"
#include "journal/journal_csv.h"
#include "journal/journal_table_model.h"
#include "journal_fixture.h"
#include "motion/motion_clicks.h"
#include "scoped_locale.h"
#include "sweep/run_sweep.h"

namespace {

// The expected texts are Cyrillic narrow literals, so they are decoded from UTF-8 before being
// compared with a QString.
QString Utf8(const char* text) { return QString::fromUtf8(text); }

using Model = JournalTableModel;

TEST(JournalColumns, DefaultSetAndAHeaderTooltipForEach) {
  class Journal kept;
  const Model model(kept);
  QStringList shown;
  for (int c = 0; c < Model::ColumnCount; ++c) {
    // The set of starting columns can be read in two ways, the header role and the static
    // function, and the two must agree for every column.
    EXPECT_EQ(model.headerData(c, Qt::Horizontal, journal_roles::kShownByDefault).toBool(),
              Model::ShownByDefault(c));
    // Titles are gathered in column order, so the comparison below fixes the order of the starting
    // columns as well as which ones they are.
    if (Model::ShownByDefault(c)) shown << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_FALSE(model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty()) << c;
  }
  EXPECT_EQ(shown, QStringList({Utf8("№"), Utf8("расчет"), Utf8("задача"), Utf8("метод"),
                                Utf8("шаг"), Utf8("окончание"), Utf8("max |S − S точн|, м"),
                                Utf8("max |V − V точн|, м/с"), Utf8("порядок p")}));
  // The order's tooltip says which two runs, how, and what to expect.
  const QString order = model.headerData(Model::Order, Qt::Horizontal, Qt::ToolTipRole).toString();
  // Each part is looked for by itself, so the wording between them may change without breaking the
  // test.
  for (const char* part : {"2h", "log2", "p ≈ 1 у Эйлера", "p ≈ 4 у Рунге-Кутта", "округление"}) {
    EXPECT_TRUE(order.contains(Utf8(part))) << part;
  }
}

// One click and the word expected for it: prepare makes the selections on the form, handler is the
// click's function, and method is the whole text of the cell, not a part of it.
struct MethodCase {
  const char* name;
  void (*prepare)(MemoryForm&);
  void (*handler)(Form&);
  const char* method;
};

// An empty prepare leaves the selections a window starts with, which for SolveNumerically mean the
// rocket by Runge-Kutta. The lambdas capture nothing, as they must to convert to plain function
// pointers.
const MethodCase kMethods[] = {
    {"Euler", [](MemoryForm& f) { f.Select(Control::Option23); }, SolveNumerically, "Эйлер"},
    {"Runge-Kutta", [](MemoryForm&) {}, SolveNumerically, "Рунге-Кутта"},
    {"closed form", [](MemoryForm&) {}, SolveAnalytically, "аналитически"},
    {"mass in increments", [](MemoryForm& f) { f.Select(Control::Option22); }, SolveInIncrements,
     "в приращениях"},
    {"rocket in increments", [](MemoryForm&) {}, SolveInIncrements, "в приращениях, импульсный"},
    {"increment by force", [](MemoryForm& f) { f.Select(Control::Option4); },
     RunIncrementCalculation, "в приращениях, силовой"},
    {"closed-form sweep",
     [](MemoryForm& f) {
       // With these two selections the sweep takes its values from the closed form, so its row
       // carries the same word as a click on SolveAnalytically.
       f.Select(Control::Option12);
       f.Select(Control::Option17);
     },
     RunSweep, "аналитически"},
};

// The journal of one click: the handler's, on a window prepared so and with the end time given.
void Journal(Model& model, const std::function<void(JournalSession&)>& prepare,
             void (*handler)(Form&), double Tk) {
  JournalSession session;
  // The end time goes in before prepare runs, so a case can replace it: the resonance case below
  // is given 10 but then sets its own 5 through SpringProblem.
  session.Enter(Control::Text42, Tk);
  prepare(session);
  handler(session.form_);
  // The session is destroyed on return, and the tests read the row through the model only after
  // that.
  model.Add(session.Last());
}

TEST(JournalColumns, MethodInAWordOrTwo) {
  for (const MethodCase& c : kMethods) {
    // The keyword class is needed here: the function Journal above hides the type of the same
    // name, and only an elaborated name still finds the type. A new journal for each case also
    // keeps its row at index 0.
    class Journal kept;
    Model model(kept);
    // The lambda bridges two signatures: Journal hands over a whole session, while these cases
    // prepare only its form.
    Journal(
        model, [&c](JournalSession& s) { c.prepare(s.memory_); }, c.handler, 1);
    EXPECT_EQ(model.index(0, Model::Method).data().toString(), Utf8(c.method)) << c.name;
  }
}

// The column "задача" tells a rocket row from a spring row; its tooltip has the values read.
TEST(JournalColumns, ProblemInAWordOrTwoWithItsValuesInTheTooltip) {
  // The problem text must match the cell exactly, while values need only occur in the tooltip, as
  // one unbroken piece.
  struct Case {
    const char* name;
    void (*prepare)(MemoryForm&);
    void (*handler)(Form&);
    const char* problem;
    const char* values;  // part of the tooltip
  };
  const Case cases[] = {
      {"rocket by Euler", [](MemoryForm& f) { f.Select(Control::Option23); }, SolveNumerically,
       "ракета", "ракета: m1 = 1000 кг, P = 100 кВт, Vgo = 200 м/с, Vn = 0 м/с, Tk = 1 с"},
      {"mass on the spring",
       [](MemoryForm& f) {
         // The option and the check box together give the mass on the spring. The next case
         // selects the option alone, and its expected piece runs from w straight to Vn, so a
         // stiffness C listed between them would fail it.
         f.Select(Control::Option22);
         f.SetChecked(Control::Check3, true);
       },
       SolveNumerically, "масса на пружине", "w = 0,5 рад/с, C = 1000 Н/м, Vn = 0 м/с, Tk = 1 с"},
      {"mass without the spring", [](MemoryForm& f) { f.Select(Control::Option22); },
       SolveInIncrements, "масса под силой cos", "w = 0,5 рад/с, Vn = 0 м/с, Tk = 1 с"},
      {"rocket in increments", [](MemoryForm&) {}, SolveInIncrements, "ракета", "Tk = 1 с"},
      {"fuel-less rocket's increment", [](MemoryForm& f) { f.Select(Control::Option2); },
       RunIncrementCalculation, "безтопливная ракета", "ракета: безтопливная"},
  };
  for (const Case& c : cases) {
    class Journal kept;
    Model model(kept);
    Journal(
        model, [&c](JournalSession& s) { c.prepare(s.memory_); }, c.handler, 1);
    const QModelIndex cell = model.index(0, Model::Problem);
    EXPECT_EQ(cell.data().toString(), Utf8(c.problem)) << c.name;
    EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(Utf8(c.values)))
        << c.name << ": " << cell.data(Qt::ToolTipRole).toString().toStdString();
  }
}

// A cell of the columns shown at first that stays empty says why in its tooltip, in words that
// agree with the ending: a run that completed is never said not to have got to its end.
TEST(JournalColumns, EmptyCellsSayWhy) {
  // Here prepare gets the whole session, not just the form, because some cases type into fields,
  // set up the spring problem or hook into the running calculation.
  struct Case {
    const char* name;
    void (*prepare)(JournalSession&);
    void (*handler)(Form&);
    std::vector<std::pair<int, const char*>> tips;  // empty column, part of its tooltip
  };
  const Case cases[] = {
      {"one increment",
       [](JournalSession&) {},
       RunIncrementCalculation,
       {{Model::Step, "одно приращение"},
        {Model::ErrorS, "одно приращение"},
        {Model::Order, "не сравнен"}}},
      {"the closed form",
       [](JournalSession&) {},
       SolveAnalytically,
       {{Model::ErrorV, "это и есть точное решение"}, {Model::Order, "не сравнен"}}},
      {"a sweep by Vgo",
       [](JournalSession& s) { s.memory_.Select(Control::Option7); },
       RunSweep,
       {{Model::ErrorS, "нет точного решения"}, {Model::Order, "не сравнен"}}},
      {"a bad step",
       [](JournalSession& s) { s.Enter(Control::Text35, "x"); },
       SolveNumerically,
       {{Model::Step, "Введите правильно данные"},
        {Model::ErrorS, "ни одного шага"},
        {Model::Order, "не сравнен"}}},
      {"stopped",
       [](JournalSession& s) {
         // The handler returns only when the run is over, so the stop has to be requested from
         // inside it, at the third yield. Capturing the session by reference works because Journal
         // keeps it alive until the handler is done.
         s.memory_.onYield = [&s](long long n) {
           if (n == 3) s.memory_.Values().StopRequested = 1;
         };
       },
       SolveNumerically,
       {{Model::Order, "не дошел до своего конца (остановлен)"}}},
      {"at resonance",
       [](JournalSession& s) {
         // Resonance means that the driving frequency equals the natural one: with 1000 kg, a
         // stiffness of 250 N/m gives sqrt(250 / 1000) = 0.5 rad/s, the same as w.
         s.SpringProblem(5, 0.1, Control::Option24);
         s.Enter(Control::Text36, 250);
       },
       SolveNumerically,
       {{Model::ErrorS, "резонанс"},
        {Model::RelativeErrorV, "резонанс"},
        {Model::Order, "резонанс"}}},
  };
  for (const Case& c : cases) {
    class Journal kept;
    Model model(kept);
    Journal(model, c.prepare, c.handler, 10);
    const RunRecord& run = model.Source().Rows().front();
    for (const auto& [column, part] : c.tips) {
      const QModelIndex cell = model.index(0, column);
      // The cell must be empty in the first place, since a reason for emptiness beside a shown
      // value would contradict it.
      EXPECT_TRUE(cell.data().toString().isEmpty()) << c.name << " " << column;
      const QString tip = cell.data(Qt::ToolTipRole).toString();
      EXPECT_TRUE(tip.contains(Utf8(part))) << c.name << " " << column << ": " << tip.toStdString();
      // The stopped case requires this very phrase, so the ban applies only to rows whose run
      // completed.
      if (run.completed) {
        EXPECT_FALSE(tip.contains(Utf8("не дошел"))) << c.name << " " << column;
      }
    }
  }
}

TEST_F(JournalTest, LongTextsAndDivergenceInTheCellTooltips) {
  SpringProblem(2000, 0.1, Control::Option23);  // Euler on the spring diverges
  SolveNumerically(form_);
  // A short Runge-Kutta run on the same spring serves as the contrast: its row must raise no
  // alert.
  SpringProblem(10, 0.1, Control::Option24);
  SolveNumerically(form_);
  class Journal kept;
  Model model(kept);
  for (const RunRecord& r : journal_.Rows()) model.Add(r);
  for (int row = 0; row < 2; ++row) {
    for (int column : {Model::Selections, Model::FinalValues}) {
      const QModelIndex cell = model.index(row, column);
      EXPECT_FALSE(cell.data().toString().isEmpty());
      // In these two columns the tooltip repeats the full cell text, so that it can be read when
      // the column is too narrow for it.
      EXPECT_EQ(cell.data(Qt::ToolTipRole), cell.data()) << column;
    }
  }
  const QModelIndex diverging = model.index(0, Model::Ending);
  EXPECT_EQ(diverging.data().toString(), Utf8("расходится"));
  EXPECT_TRUE(diverging.data(journal_roles::kAlert).toBool());
  EXPECT_TRUE(diverging.data(Qt::ToolTipRole).toString().contains(Utf8("неустойчив")));
  EXPECT_FALSE(model.index(1, Model::Ending).data(journal_roles::kAlert).toBool());
  // The alert belongs to the ending cell alone; the error cell of the same diverging row stays
  // unmarked.
  EXPECT_FALSE(model.index(0, Model::ErrorS).data(journal_roles::kAlert).toBool());
}

// The fields of one CSV line, the quotes taken off.
QStringList Fields(const QString& line, QChar separator) {
  // A small state machine over the characters: between quotes a separator is ordinary text,
  // outside them it ends the field. With ';' as separator, "a;b""c";d gives the two fields a;b"c
  // and d.
  QStringList fields;
  QString field;
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar ch = line[i];
    if (quoted) {
      // A doubled quote inside quotes stands for one quote character. This has to be tested before
      // the closing quote, or the first of the pair would end the quoted part; the extra step of i
      // skips the second.
      if (ch == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
        field += ch;
        ++i;
      } else if (ch == QLatin1Char('"')) {
        quoted = false;
      } else {
        field += ch;
      }
    } else if (ch == QLatin1Char('"')) {
      quoted = true;
    } else if (ch == separator) {
      fields << field;
      field.clear();
    } else {
      field += ch;
    }
  }
  // No separator follows the last field, so it is added here. A line with n separators outside
  // quotes gives n + 1 fields, and an empty line gives one empty field.
  fields << field;
  return fields;
}

TEST_F(JournalTest, WholeTableAsCsvInBothLocales) {
  RunIncrementCalculation(form_);
  SpringProblem(10, 0.1, Control::Option24);
  SolveNumerically(form_);
  // The same problem with the step halved from 0.1 to 0.05 gives the third row an order of
  // convergence to export. Its 10 s in steps of 0.05 s make the 200 steps expected below.
  SpringProblem(10, 0.05, Control::Option24);
  SolveNumerically(form_);
  class Journal kept;
  Model model(kept);
  for (const RunRecord& r : journal_.Rows()) model.Add(r);
  const RunRecord& numerical = model.Source().Rows()[2];

  struct Case {
    QLocale locale;
    QChar separator;
    char decimalMark;
  };
  // Where the comma is the decimal mark, the semicolon separates fields, so a number such as 0,05
  // stays in one field.
  const Case cases[] = {{ScopedLocale::Comma(), QLatin1Char(';'), ','},
                        {ScopedLocale::Point(), QLatin1Char(','), '.'}};
  for (const Case& c : cases) {
    // Held through the whole pass, because the cells of the model are read again below to be
    // compared with the file's fields.
    const ScopedLocale locale(c.locale);
    const QByteArray csv = JournalCsv(model, c.locale);
    // These three bytes are the UTF-8 byte order mark; mid(3) takes them off before the text is
    // split. Splitting at every line end also means that a line break of this kind inside a field
    // would upset the count of five.
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);  // header, three runs, the empty rest after the last line end
    EXPECT_EQ(lines[4], QString());
    QStringList titles;
    for (int col = 0; col < Model::ColumnCount; ++col) {
      titles << model.headerData(col, Qt::Horizontal).toString();
    }
    // The file has every column, including those a window does not show at first.
    EXPECT_EQ(Fields(lines[0], c.separator), titles);
    for (int row = 0; row < 3; ++row) {
      const QStringList fields = Fields(lines[row + 1], c.separator);
      ASSERT_EQ(fields.size(), Model::ColumnCount) << lines[row + 1].toStdString();
      // Texts as the table shows them.
      for (int col : {Model::Button, Model::Method, Model::Selections, Model::Ending,
                      Model::FinalValues, Model::Messages}) {
        EXPECT_EQ(fields[col], model.index(row, col).data().toString()) << row << " " << col;
      }
    }
    // Numbers whole, in the locale's decimal mark, reading back to the very double.
    const QStringList fields = Fields(lines[3], c.separator);
    // Turns the decimal mark into a point, as in 0,05 to 0.05, and parses the result. The
    // comparisons below allow no tolerance, so an error or order rounded to the few digits a table
    // shows would not pass.
    const auto read = [&](int col) {
      QString text = fields[col];
      text.replace(QLatin1Char(c.decimalMark), QLatin1Char('.'));
      return std::strtod(text.toLatin1().constData(), nullptr);
    };
    // The step is compared as text, which requires the short form 0.05 and not a long expansion of
    // the nearest double.
    EXPECT_EQ(
        fields[Model::Step],
        QString(QStringLiteral("0.05")).replace(QLatin1Char('.'), QLatin1Char(c.decimalMark)));
    EXPECT_EQ(read(Model::ErrorS), numerical.errors.maxErrorS);
    EXPECT_EQ(read(Model::ErrorV), numerical.errors.maxErrorV);
    EXPECT_EQ(read(Model::Order), *numerical.order);
    EXPECT_EQ(fields[Model::Steps], QStringLiteral("200"));
    // Row numbers count from 1, so the row at index 2 is number 3.
    EXPECT_EQ(fields[Model::Number], QStringLiteral("3"));
  }
}

TEST(JournalCsv, ProposedNameHasTheTime) {
  // Single digits are padded to two places, as 3 to 03 and 7 to 07, so names sort by time. Hyphens
  // divide the time because Windows allows no colon in a file name.
  EXPECT_EQ(ProposedJournalFileName(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
            Utf8("журнал_расчетов_2024-03-05_14-07-09.csv"));
}

}  // namespace
