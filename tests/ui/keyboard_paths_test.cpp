// Every window's main path by keyboard alone: keys pressed where the focus is, as a user presses
// them; no mouse, no call of a control's own function.
#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>

#include <gtest/gtest.h>

#include "journal/journal_table_model.h"
#include "program_windows.h"
#include "ui/comparison/curves_chart.h"
#include "ui/guide/guide_window.h"
#include "ui/shared/status_line.h"
#include "window_fixture.h"

namespace {

class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  static QWidget* Focus() { return QApplication::focusWidget(); }
  static std::string FocusName() {
    return Focus() ? Focus()->objectName().toStdString() : std::string("(none)");
  }

  // The key pressed where the focus is.
  static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = Focus();
    ASSERT_NE(focus, nullptr) << "no focus for key " << key;
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  }
  // Tab until the control named has the focus; false when it is not met within the window's
  // controls.
  static bool TabTo(const std::string& name) {
    for (int n = 0; n < 120 && Focus() && FocusName() != name; ++n) {
      QTest::keyClick(Focus(), Qt::Key_Tab);
    }
    return FocusName() == name;
  }
  // Presses the key where the focus is, which opens a menu (it holds the program until it
  // closes), and answers the menu with the arrow keys down to the entry given and Return. Its
  // entries are kept in `seen`, where it stood in `place`. The window is made active again after
  // it with the focus where it was, as a window system does when a menu closes (the offscreen
  // platform does not always).
  void ChooseInMenu(const std::function<void()>& open, const QString& entry,
                    QStringList* seen = nullptr, QRect* place = nullptr) {
    QWidget* window = QApplication::activeWindow();
    ASSERT_NE(window, nullptr);
    bool answered = false;
    // A timer of this call's own: where no menu opens, it goes with the call.
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr) << "no menu opened";
      if (seen) {
        for (const QAction* action : menu->actions()) seen->append(action->text());
      }
      if (place) *place = menu->geometry();
      for (int n = 0; n < 40 && (!menu->activeAction() || menu->activeAction()->text() != entry);
           ++n) {
        QTest::keyClick(menu, Qt::Key_Down);
      }
      ASSERT_NE(menu->activeAction(), nullptr) << entry.toStdString();
      ASSERT_EQ(menu->activeAction()->text(), entry);
      answered = true;
      QTest::keyClick(menu, Qt::Key_Return);
    });
    answer.start(0);
    QPointer<QWidget> focus = window->focusWidget();
    open();
    EXPECT_TRUE(answered) << entry.toStdString();
    Activate(window);
    if (!Focus() && focus) focus->setFocus(Qt::PopupFocusReason);
  }
  void ChooseInMenu(int key, Qt::KeyboardModifiers modifiers, const QString& entry,
                    QStringList* seen = nullptr, QRect* place = nullptr) {
    ChooseInMenu([&] { Press(key, modifiers); }, entry, seen, place);
  }
  // Makes the window active, as a click on it would. The offscreen platform may keep a menu
  // that closed as its active window: the window is then made active in Qt itself.
  static void Activate(QWidget* window) {
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window));  // checked below, after the fallback
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    ASSERT_EQ(QApplication::activeWindow(), window);
  }
};

// The canvas is reached by Tab; Ctrl+C copies the picture there, and its menu, opened by
// Shift+F10 or the menu key at the canvas, saves the samples of the sweep just run.
TEST_F(KeyboardTest, TheCanvasIsATabStopWhoseMenuSavesTheRunsSamples) {
  Window().TextBox(Control::Text1)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(TabTo("Command9"));
  Press(Qt::Key_Space);  // "Построить график от"
  ASSERT_EQ(main_->JournalModel().rowCount(), 1);

  ASSERT_TRUE(TabTo("Picture2"));
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());

  QTemporaryDir folder;
  const QString path = folder.filePath("sweep.csv");
  main_->CsvSaver().chooseFile = [&](QWidget*, const QString&) { return path; };
  QStringList entries;
  QRect place;
  ChooseInMenu(Qt::Key_F10, Qt::ShiftModifier, "Сохранить данные…", &entries, &place);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(entries.contains("Копировать рисунок")) << entries.join('|').toStdString();
  const QRect canvas(Window().Picture2()->mapToGlobal(QPoint(0, 0)), Window().Picture2()->size());
  EXPECT_TRUE(canvas.contains(place.topLeft()));
  EXPECT_EQ(FocusName(), "Picture2");

  // The menu key: the window system makes a menu event of it, at the pointer, wherever that is;
  // where it does not, the key itself comes. Either way the menu opens on the canvas.
  QFile::remove(path);
  QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(-500, -500), QCursor::pos());
  ChooseInMenu([&] { QApplication::sendEvent(Focus(), &fromKeyboard); }, "Сохранить данные…",
               nullptr, &place);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_TRUE(canvas.contains(place.topLeft()));
  QFile::remove(path);
  ChooseInMenu(Qt::Key_Menu, Qt::NoModifier, "Сохранить данные…");
  EXPECT_TRUE(QFile::exists(path));
}

// The journal opens with the focus in its table; the arrows move there, Tab goes on along the
// buttons in the order they stand and back to the table; "Столбцы" chooses the columns.
TEST_F(KeyboardTest, TheJournalOpensInItsTableAndTabGoesOnAlongItsButtons) {
  RunShortLesson(*main_);
  Press(Qt::Key_J, Qt::ControlModifier);
  JournalWindow* journal = main_->JournalView();
  ASSERT_NE(journal, nullptr);
  Activate(journal);
  ASSERT_EQ(Focus(), journal->Table());
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_Down);
  EXPECT_EQ(journal->Table()->currentIndex().row(), 1);

  std::vector<std::string> chain;
  for (int n = 0; n < 12; ++n) {
    Press(Qt::Key_Tab);
    chain.push_back(FocusName());
    if (Focus() == journal->Table()) break;
  }
  EXPECT_EQ(chain,
            std::vector<std::string>({"ClearJournal", "SaveRunData", "SaveJournal", "PrintJournal",
                                      "ShowOnChart", "OpenComparison", "JournalColumnsButton",
                                      "JournalHelpButton", "CloseJournal", "JournalTable"}));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusName(), "CloseJournal");

  using Model = JournalTableModel;
  ASSERT_TRUE(journal->Table()->isColumnHidden(Model::TimeOfDay));
  ASSERT_TRUE(TabTo("JournalColumnsButton"));
  const QString time =
      main_->JournalModel().headerData(Model::TimeOfDay, Qt::Horizontal).toString();
  ChooseInMenu(Qt::Key_Space, Qt::NoModifier, time);
  EXPECT_FALSE(journal->Table()->isColumnHidden(Model::TimeOfDay));
  EXPECT_EQ(FocusName(), "JournalColumnsButton");

  // F1 opens the guide at the journal with the focus in its text; Tab leaves the text, Escape
  // closes the guide and the journal is there as it was.
  Press(Qt::Key_F1);
  QPointer<QWidget> help = main_->Guide();
  Activate(help);
  EXPECT_EQ(FocusName(), "GuideText");
  Press(Qt::Key_Tab);
  EXPECT_NE(FocusName(), "GuideText");
  Press(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(help.isNull());
  EXPECT_TRUE(journal->isVisible());
}

// Escape and Ctrl+W close each window but the main one, wherever the focus is when it opens.
TEST_F(KeyboardTest, EscapeAndCtrlWCloseEveryWindowButTheMain) {
  RunShortLesson(*main_);
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}};
  for (const ProgramWindow& entry : ProgramWindows()) {
    for (const auto& key : keys) {
      SCOPED_TRACE(std::string(entry.name) + " " +
                   QKeySequence(key.key | key.modifiers).toString().toStdString());
      Window().activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
      QPointer<QWidget> window = entry.open(*main_);
      ASSERT_FALSE(window.isNull());
      Activate(window);
      Press(key.key, key.modifiers);
      QApplication::processEvents();
      EXPECT_EQ(window.isNull() || !window->isVisible(), entry.closesByKeyboard);
      if (window && window != &Window()) window->close();
      QApplication::processEvents();
    }
  }
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(messages_.Texts().isEmpty()) << messages_.Texts().join('\n').toStdString();
}

// What the status line of a window tells a screen reader: a status bar named by the whole text.
QString StatusSaid(const StatusLine* status) {
  QAccessibleInterface* line =
      QAccessible::queryAccessibleInterface(const_cast<StatusLine*>(status));
  EXPECT_EQ(line->role(), QAccessible::StatusBar);
  return line->text(QAccessible::Name);
}

class ComparisonByKeyboard : public KeyboardTest {
 protected:
  ComparisonWindow* Open() {
    Window().activateWindow();
    Window().TextBox(Control::Text1)->setFocus();
    QTest::keyClick(Focus(), Qt::Key_M, Qt::ControlModifier);
    ComparisonWindow* comparison = main_->Comparison().Window();
    if (comparison) {
      comparison->activateWindow();
      static_cast<void>(QTest::qWaitForWindowActive(comparison));  // the callers check the focus
    }
    return comparison;
  }
  bool WaitForTheEnd() {
    const bool ended =
        QTest::qWaitFor([this] { return !main_->Comparison().Runner().Running(); }, 60000);
    QApplication::processEvents();
    return ended;
  }
};

// A study by keyboard: the window opens on "Рассчитать"; k is typed; Space runs it with the focus
// on "Отменить"; its end is announced and the focus goes to the table of results, which Tab
// leaves; Ctrl+PgDn and Ctrl+PgUp turn the tabs from the table; Escape cancels a study under way
// and says so, and closes the window once nothing runs.
TEST_F(ComparisonByKeyboard, AStudyRunsIsReadAndIsCancelledByKeyboard) {
  ComparisonWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Focus(), window->CalculateButton());
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), window->Halvings());
  Press(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Focus(), "3");
  EXPECT_EQ(window->Halvings()->value(), 3);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Focus(), window->CalculateButton());
  Press(Qt::Key_Space);
  EXPECT_EQ(Focus(), window->CancelButton());
  ASSERT_TRUE(WaitForTheEnd());
  EXPECT_EQ(Focus(), window->Table());
  EXPECT_EQ(window->Table()->rowCount(), 9);
  EXPECT_EQ(StatusSaid(window->Status()),
            "Исследование сходимости закончено, расчетов в таблице: 9.");
  EXPECT_TRUE(
      window->ConvergenceChartView()->accessibleDescription().contains("Эйлер: наклон 1,00;"))
      << window->ConvergenceChartView()->accessibleDescription().toStdString();

  // Tab leaves the table; the arrows move in it.
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_Down);
  EXPECT_EQ(window->Table()->currentRow(), 1);
  Press(Qt::Key_Tab);
  EXPECT_NE(Focus(), window->Table());
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), window->Table());
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("метод\tшаг h, с"));

  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int tab;
  } turns[] = {
      {Qt::Key_PageDown, Qt::ControlModifier, 1},
      {Qt::Key_PageUp, Qt::ControlModifier, 0},
      {Qt::Key_PageUp, Qt::ControlModifier, 1},  // round at the ends
      {Qt::Key_Tab, Qt::ControlModifier, 0},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
  };
  window->Table()->setFocus();
  for (const auto& turn : turns) {
    Press(turn.key, turn.modifiers);
    EXPECT_EQ(window->Tabs()->currentIndex(), turn.tab) << turn.key;
  }
  window->Tabs()->setCurrentIndex(0);

  // A long study, cancelled by Escape.
  Window().Option(Control::Option22)->click();
  Window().Check(Control::Check3)->setChecked(true);
  Window().TextBox(Control::Text42)->setText("100000");
  Activate(window);
  window->CalculateButton()->setFocus();
  Press(Qt::Key_Space);
  ASSERT_TRUE(main_->Comparison().Runner().Running());
  Press(Qt::Key_Escape);
  ASSERT_TRUE(WaitForTheEnd());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(main_->Comparison().LastStudy()->cancelled);
  EXPECT_TRUE(StatusSaid(window->Status()).startsWith("Исследование сходимости отменено"))
      << StatusSaid(window->Status()).toStdString();
  EXPECT_EQ(Focus(), window->Table());
  QPointer<ComparisonWindow> open = window;
  Press(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(open.isNull());
}

// The curves: shown with the focus on the chart, + and − zoom, the arrows move, 0 shows the whole;
// "Кривые на графике" hides and shows each curve, and the chart's description says which.
TEST_F(ComparisonByKeyboard, TheCurvesZoomMoveAndHideByKeyboard) {
  ComparisonWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->Halvings()->setValue(2);
  Press(Qt::Key_Space);
  ASSERT_TRUE(WaitForTheEnd());
  ASSERT_TRUE(TabTo("StudyCurves"));
  Press(Qt::Key_Space);
  ASSERT_EQ(window->Tabs()->currentIndex(), 1);
  ASSERT_EQ(Focus(), window->CurvesChartView());

  QChart* chart = window->CurvesChartView()->chart();
  auto* x = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
  auto* y = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
  const double x0 = x->min(), x1 = x->max(), y0 = y->min(), y1 = y->max();
  const double width = x1 - x0;
  Press(Qt::Key_Plus);
  QApplication::processEvents();
  EXPECT_NEAR(x->max() - x->min(), 0.8 * width, 1e-6 * width);
  EXPECT_NEAR((x->max() + x->min()) / 2, (x0 + x1) / 2, 1e-6 * width);
  const double zoomed = x->max() - x->min();
  Press(Qt::Key_Right);
  EXPECT_NEAR(x->min() - x0, 0.1 * width + 0.1 * zoomed, 1e-3 * width);
  Press(Qt::Key_Up);
  EXPECT_GT(y->min(), y0);
  Press(Qt::Key_Minus);
  EXPECT_NEAR(x->max() - x->min(), width, 1e-6 * width);
  Press(Qt::Key_0);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(x->min(), x0);
  EXPECT_DOUBLE_EQ(x->max(), x1);
  EXPECT_DOUBLE_EQ(y->min(), y0);
  EXPECT_DOUBLE_EQ(y->max(), y1);

  // The first curve hidden and shown again from the list.
  const std::vector<QLineSeries*> series = window->Curves().Series();
  ASSERT_GE(series.size(), 2u);
  ASSERT_TRUE(TabTo("CurvesChoice"));
  EXPECT_FALSE(window->CurvesChartView()->accessibleDescription().contains("(скрыта)"));
  QStringList entries;
  ChooseInMenu(Qt::Key_Space, Qt::NoModifier, series[0]->name(), &entries);
  EXPECT_FALSE(series[0]->isVisible());
  EXPECT_TRUE(series[1]->isVisible());
  EXPECT_EQ(entries.size(), static_cast<int>(series.size()));
  const QString description = window->CurvesChartView()->accessibleDescription();
  EXPECT_TRUE(description.contains(series[0]->name() + ": T от"));
  EXPECT_EQ(description.count("(скрыта)"), 1) << description.toStdString();
  ChooseInMenu(Qt::Key_Space, Qt::NoModifier, series[0]->name());
  EXPECT_TRUE(series[0]->isVisible());
  EXPECT_FALSE(window->CurvesChartView()->accessibleDescription().contains("(скрыта)"));
}

// Each run that ends while the journal is open is told in its status line.
TEST_F(KeyboardTest, ARunsEndingIsAnnouncedInTheJournal) {
  Press(Qt::Key_J, Qt::ControlModifier);
  JournalWindow* journal = main_->JournalView();
  ASSERT_NE(journal, nullptr);
  EXPECT_EQ(StatusSaid(journal->Status()), QString());
  Click(Control::Command10);  // "аналитически", the rocket to its burn-out
  EXPECT_TRUE(StatusSaid(journal->Status()).startsWith("Расчет № 1, аналитически"))
      << StatusSaid(journal->Status()).toStdString();
  EXPECT_TRUE(StatusSaid(journal->Status()).contains(": топливо выгорело при T = "));
  Window().Option(Control::Option22)->click();
  Click(Control::Command3);
  EXPECT_EQ(StatusSaid(journal->Status()), "Расчет № 2, численно методом, Рунге-Кутта: выполнен");
}

// A save that fails is an alert to a screen reader, with its reason, and the focus is back where
// it was once it is read.
TEST_F(KeyboardTest, AFailedSaveIsAnAlertAndTheFocusStaysWhereItWas) {
  Click(Control::Command9);
  QTemporaryDir folder;
  main_->CsvSaver().chooseFile = [&](QWidget*, const QString&) {
    return folder.filePath("missing/sweep.csv");
  };
  QString alert;
  QAccessible::Role role = QAccessible::NoRole;
  messages_.onMessage = [&](const MessageCatcher::Message&) {
    QAccessibleInterface* box =
        QAccessible::queryAccessibleInterface(QApplication::activeModalWidget());
    role = box->role();
    alert = box->text(QAccessible::Value);
  };
  Window().Picture2()->setFocus(Qt::TabFocusReason);
  ChooseInMenu(Qt::Key_F10, Qt::ShiftModifier, "Сохранить данные…");
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_TRUE(alert.startsWith("Не удалось сохранить данные")) << alert.toStdString();
  EXPECT_EQ(FocusName(), "Picture2");
}

}  // namespace
