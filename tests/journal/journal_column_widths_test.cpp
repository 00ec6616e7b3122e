// The columns the journal shows at first show their whole texts at the window's size, the
// longest a lesson gives included, in Russian and in English, with nothing to scroll sideways.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include "common/messages.h"
#include "journal/journal_table_model.h"
#include "journal/run_ending.h"
#include "scoped_interface_language.h"
#include "ui/journal_window/journal_window.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Journal", text); }

RunRecord Row(RunButton button, const char* problem, const QString& method,
              std::optional<double> step, const QString& ending, double error) {
  RunRecord r;
  r.button = button;
  r.problemName = Tr(problem);
  r.method = method;
  r.step = step;
  r.ending = ending;
  r.steps = 20000;
  r.reference = ReferenceState::Compared;
  r.errors = {error, error, 1, 1};
  return r;
}

// The longest texts of each such column: the widest captions, problems, methods, a step of
// h/1024 and errors in exponent form, every ending but the rare closing of the window while a
// step of 0 runs, the order's words.
std::vector<RunRecord> LongestRows() {
  const QString inIncrements = Tr("в приращениях") + QStringLiteral(", ");
  std::vector<RunRecord> rows = {
      Row(RunButton::Sweep, "безтопливная ракета", inIncrements + Tr("энергетический"), 0.1 / 1024,
          BurnOutEnding(180.1), 1.23457e-10),
      Row(RunButton::Numerical, "масса под силой cos", Tr("Рунге-Кутта"), 9.76563e-05,
          SolutionErrorEnding(1999.95), 1.23457e+15),
      Row(RunButton::Calculate, "ракета", inIncrements + Tr("мощностной"), std::nullopt,
          messages::NoUniqueSolution(), 0),
      Row(RunButton::Increments, "масса на пружине", Tr("в приращениях"), 0.05,
          StoppedEnding() + QStringLiteral(": ") + Tr("шаг не продвигает T"), 0.123457),
      Row(RunButton::Numerical, "ракета", inIncrements + Tr("импульсный"), 0.1,
          StoppedEnding() + QStringLiteral(": ") + Tr("T удаляется от Tk"), 1e-300),
      Row(RunButton::Analytic, "ракета", Tr("аналитически"), 0.1, WindowClosedEnding(), 0),
      Row(RunButton::Numerical, "масса на пружине", Tr("Эйлер"), 0.1, DivergesEnding(),
          1.23457e+300),
  };
  rows[0].orderState = OrderState::RoundingLevel;
  rows[1].orderState = OrderState::Computed;
  rows[1].order = -0.999285;
  rows[2].reference = ReferenceState::None;
  return rows;
}

TEST(JournalColumnWidths, EveryColumnShownAtFirstShowsItsLongestTextWhole) {
  for (InterfaceLanguage language : {InterfaceLanguage::Russian, InterfaceLanguage::English}) {
    const ScopedInterfaceLanguage speaking(language);
    Journal kept;
    JournalTableModel runs(kept);
    JournalWindow journal(&runs);
    journal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&journal));
    for (RunRecord& row : LongestRows()) {
      for (int n = 0; n < 1000; n += 999) {  // numbers of one and of four digits
        row.number = n;
        runs.Add(row);
      }
    }
    QApplication::processEvents();
    QTableView* table = journal.Table();
    for (int c = 0; c < JournalTableModel::ColumnCount; ++c) {
      if (!JournalTableModel::ShownByDefault(c)) continue;
      const int width = table->columnWidth(c);
      EXPECT_GE(width, table->horizontalHeader()->sectionSizeHint(c)) << c;
      for (int row = 0; row < runs.rowCount(); ++row) {
        const QModelIndex cell = table->model()->index(row, c);
        EXPECT_GE(width, table->sizeHintForIndex(cell).width())
            << c << " " << cell.data().toString().toStdString();
      }
    }
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0)
        << (language == InterfaceLanguage::English ? "English" : "Russian");
  }
}

}  // namespace
