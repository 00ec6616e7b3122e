#include "journal_rows.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "common/numbers.h"

namespace {

// The main window with `rows` rows in its journal, and the journal window open.
struct OpenJournal {
  std::unique_ptr<MainWindow> main = std::make_unique<MainWindow>();

  explicit OpenJournal(int rows) {
    main->Show();
    if (!QTest::qWaitForWindowExposed(&main->Window())) std::printf("window not exposed\n");
    if (rows > 0) Fill(rows);
    main->OpenJournal();
    if (!QTest::qWaitForWindowExposed(main->JournalView())) std::printf("journal not exposed\n");
    QApplication::processEvents();
  }
  // The rows of a session of clicks: a short numerical run with its samples and its errors, and
  // the increment calculation, again and again.
  void Fill(int rows) {
    QtForm& form = main->WindowForm();
    form.SetText(Control::Text42, FormatNumber(1));
    main->Window().Button(Control::Command3)->click();
    main->Window().Button(Control::Command1)->click();
    const std::vector<RunRecord> kinds = main->RunJournal().Rows();
    while (main->JournalModel().rowCount() < rows) {
      main->JournalModel().Add(
          kinds[static_cast<std::size_t>(main->JournalModel().rowCount()) % kinds.size()]);
    }
  }
  // The click and what the window does with its row: the new row inserted, measured and painted.
  double ClickMilliseconds() {
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(main->Window().Button(Control::Command1), Qt::LeftButton);
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
  }
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int TimeClickAtJournalRows(int rows, int clicks) {
  OpenJournal empty(0), full(rows);
  std::vector<double> atZero, atRows;
  for (int i = 0; i < clicks; ++i) {
    atZero.push_back(empty.ClickMilliseconds());
    atRows.push_back(full.ClickMilliseconds());
  }
  const double zero = Median(atZero), many = Median(atRows);
  std::printf("\"Выполнить расчет\" with the journal window open, %d clicks each, medians:\n",
              clicks);
  std::printf("  %6d rows: %8.3f ms (best %.3f)\n", 0, zero,
              *std::min_element(atZero.begin(), atZero.end()));
  std::printf("  %6d rows: %8.3f ms (best %.3f)\n", rows, many,
              *std::min_element(atRows.begin(), atRows.end()));
  std::printf("  ratio %.3f\n", zero > 0 ? many / zero : 0.0);
  return 0;
}
