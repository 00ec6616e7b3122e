// The journal window as a teacher reads it: the columns it starts with and the header's menu, a
// lesson in view without scrolling, a diverging run that stands out, saving the whole table and a
// run's samples (never a click that does nothing), the explanation on F1 and "?", and "Остановить"
// or closing the window ending a run whose step cannot advance T.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "journal/journal_csv.h"
#include "journal/samples_csv.h"
#include "ui/guide/guide_window.h"
#include "window_fixture.h"

namespace {

using Model = JournalTableModel;

class ReadableJournal : public WindowTest {
 protected:
  JournalWindow* Open() {
    main_->OpenJournal();
    return main_->JournalView();
  }
  void Close(JournalWindow* journal) {
    journal->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(main_->JournalView(), nullptr);
  }
  void Equation(bool spring) {
    Window().Option(spring ? Control::Option22 : Control::Option21)->click();
    Window().Check(Control::Check3)->setChecked(spring);
  }
  void Run(Control button, const char* step, const char* Tk) {
    Type(Control::Text42, Tk);
    Type(Control::Text35, step);
    Click(button);
  }
  QPushButton* Button(JournalWindow* journal, const char* name) {
    return journal->findChild<QPushButton*>(QString::fromUtf8(name));
  }
  // The save dialog answers with this path.
  void ChooseFile(const QString& path) {
    main_->CsvSaver().chooseFile = [path](QWidget*, const QString&) { return path; };
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(ReadableJournal, DefaultColumnsAndAHeaderMenuThatHoldsItsChoice) {
  JournalWindow* journal = Open();
  QTableView* table = journal->Table();
  for (int c = 0; c < Model::ColumnCount; ++c) {
    EXPECT_EQ(table->isColumnHidden(c), !Model::ShownByDefault(c)) << c;
  }

  // The header's context menu: every column, checked where shown.
  emit table->horizontalHeader()->customContextMenuRequested(QPoint(5, 5));
  QMenu* menu = journal->findChild<QMenu*>(QStringLiteral("JournalColumns"));
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), Model::ColumnCount);
  for (int c = 0; c < Model::ColumnCount; ++c) {
    EXPECT_EQ(actions[c]->text(), main_->JournalModel().headerData(c, Qt::Horizontal).toString());
    EXPECT_TRUE(actions[c]->isCheckable());
    EXPECT_EQ(actions[c]->isChecked(), Model::ShownByDefault(c)) << c;
  }
  actions[Model::Selections]->trigger();
  actions[Model::Step]->trigger();
  menu->close();
  EXPECT_FALSE(table->isColumnHidden(Model::Selections));
  EXPECT_TRUE(table->isColumnHidden(Model::Step));

  // The next window shows the same columns, and so does its menu.
  Close(journal);
  journal = Open();
  EXPECT_FALSE(journal->Table()->isColumnHidden(Model::Selections));
  EXPECT_TRUE(journal->Table()->isColumnHidden(Model::Step));
  QMenu* again = journal->ColumnMenu();
  EXPECT_TRUE(again->actions()[Model::Selections]->isChecked());
  EXPECT_FALSE(again->actions()[Model::Step]->isChecked());
  delete again;
}

TEST_F(ReadableJournal, LastShownColumnCannotBeHidden) {
  JournalWindow* journal = Open();
  for (int c = 1; c < Model::ColumnCount; ++c) journal->ShowColumn(c, false);
  QMenu* menu = journal->ColumnMenu();
  EXPECT_TRUE(menu->actions()[Model::Number]->isChecked());
  EXPECT_FALSE(menu->actions()[Model::Number]->isEnabled());
  EXPECT_TRUE(menu->actions()[Model::Step]->isEnabled());
  delete menu;
}

// The lesson: each method on the mass on the spring and on the rocket at 0,1 and 0,05. At the
// window's default size method, step, both errors and p are in view, none cut off; the rows
// added while the window is open widen the columns they need.
TEST_F(ReadableJournal, LessonFitsTheDefaultSizeWithoutScrolling) {
  const char* steps[] = {"0,1", "0,05"};
  Equation(true);
  for (const char* h : steps) Run(Control::Command10, h, "10");
  for (Control method : {Control::Option23, Control::Option24}) {
    Window().Option(method)->click();
    for (const char* h : steps) Run(Control::Command3, h, "10");
  }
  JournalWindow* journal = Open();  // half the lesson before, half after
  ASSERT_TRUE(QTest::qWaitForWindowExposed(journal));
  for (const char* h : steps) Run(Control::Command18, h, "10");
  Equation(false);
  for (const char* h : steps) Run(Control::Command10, h, "100");
  for (Control method : {Control::Option23, Control::Option24}) {
    Window().Option(method)->click();
    for (const char* h : steps) Run(Control::Command3, h, "100");
  }
  for (const char* h : steps) {
    Run(Control::Command18, h, "100");
    Equation(false);
  }
  QApplication::processEvents();

  QTableView* table = journal->Table();
  ASSERT_EQ(table->model()->rowCount(), 16);
  EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(table->verticalScrollBar()->maximum(), 0);
  for (int c : {Model::Method, Model::Step, Model::ErrorS, Model::ErrorV, Model::Order}) {
    const int right = table->columnViewportPosition(c) + table->columnWidth(c);
    EXPECT_LE(right, table->viewport()->width()) << c;
    for (int row = 0; row < 16; ++row) {
      const QModelIndex cell = table->model()->index(row, c);
      EXPECT_GE(table->columnWidth(c), table->sizeHintForIndex(cell).width())
          << c << " " << row << " " << cell.data().toString().toStdString();
    }
  }
  const QModelIndex rocketInIncrements = table->model()->index(15, Model::Method);
  EXPECT_EQ(rocketInIncrements.data().toString(), QStringLiteral("в приращениях, импульсный"));
  EXPECT_EQ(table->model()->index(13, Model::Order).data().toString(),
            QStringLiteral("≈ округление"));

  // A long text is cut off in its cell, and whole in the cell's tooltip.
  journal->ShowColumn(Model::Selections, true);
  const QModelIndex selections = table->model()->index(15, Model::Selections);
  EXPECT_LT(table->columnWidth(Model::Selections), table->sizeHintForIndex(selections).width());
  EXPECT_EQ(selections.data(Qt::ToolTipRole), selections.data());
}

TEST_F(ReadableJournal, DivergingRunStandsOut) {
  Equation(true);
  Window().Option(Control::Option23)->click();
  Run(Control::Command3, "0,1", "2000");  // Euler on the spring
  Run(Control::Command3, "0,1", "10");
  JournalWindow* journal = Open();
  const QAbstractItemModel* shown = journal->Table()->model();
  const QModelIndex diverging = shown->index(0, Model::Ending);
  const QModelIndex ordinary = shown->index(1, Model::Ending);
  EXPECT_EQ(diverging.data().toString(), QStringLiteral("расходится"));
  ASSERT_TRUE(diverging.data(Qt::ForegroundRole).canConvert<QColor>());
  EXPECT_EQ(diverging.data(Qt::ForegroundRole).value<QColor>().red(), 0xB0);
  EXPECT_TRUE(diverging.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(ordinary.data(Qt::ForegroundRole).isValid());
  EXPECT_TRUE(diverging.data(Qt::ToolTipRole).toString().contains(QStringLiteral("неустойчив")));
}

TEST_F(ReadableJournal, SaveDataSavesTheSelectedOrTheLastRunWithSamples) {
  JournalWindow* journal = Open();
  QPushButton* save = Button(journal, "SaveRunData");
  // Nothing to save: the button says why instead of doing nothing.
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(save->toolTip().contains(QStringLiteral("нет расчета с шагами")));
  Click(Control::Command1);  // a row without samples
  EXPECT_FALSE(save->isEnabled());

  Equation(true);
  Run(Control::Command3, "0,1", "10");
  Click(Control::Command1);
  EXPECT_TRUE(save->isEnabled());
  EXPECT_TRUE(save->toolTip().contains(QStringLiteral("№ 2")));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("run.csv"));
  ChooseFile(path);
  save->click();
  EXPECT_EQ(Read(path), SamplesCsv(main_->RunJournal().Rows()[1]));
  EXPECT_TRUE(messages_.Texts().isEmpty());

  // A selected run without samples: disabled, and the tooltip names the run.
  journal->Table()->selectRow(2);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(save->toolTip().contains(QStringLiteral("У расчета № 3")));
  journal->Table()->selectRow(1);
  EXPECT_TRUE(save->isEnabled());

  // Cleared: nothing again.
  Button(journal, "ClearJournal")->click();
  EXPECT_FALSE(save->isEnabled());
}

TEST_F(ReadableJournal, SaveJournalWritesTheWholeTable) {
  JournalWindow* journal = Open();
  QPushButton* saveJournal = Button(journal, "SaveJournal");
  EXPECT_FALSE(saveJournal->isEnabled());
  EXPECT_FALSE(saveJournal->toolTip().isEmpty());
  Equation(true);
  Run(Control::Command3, "0,1", "10");
  Run(Control::Command3, "0,05", "10");
  journal->ShowColumn(Model::Order, false);  // whatever is shown, every column is written
  ASSERT_TRUE(saveJournal->isEnabled());
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("journal.csv"));
  ChooseFile(path);
  saveJournal->click();
  const QByteArray written = Read(path);
  EXPECT_EQ(written, JournalCsv(main_->JournalModel()));
  EXPECT_TRUE(written.contains(QStringLiteral("порядок p").toUtf8()));
  EXPECT_TRUE(written.contains(QStringLiteral("сообщения").toUtf8()));
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

// F1 and "?" open the guide at its section on the journal, which explains the columns.
TEST_F(ReadableJournal, F1AndTheQuestionButtonExplainTheJournal) {
  JournalWindow* journal = Open();
  journal->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(journal));
  QTest::keyClick(journal->Table(), Qt::Key_F1);
  ASSERT_NE(main_->Guide(), nullptr);
  EXPECT_TRUE(main_->Guide()->isVisible());
  EXPECT_EQ(main_->Guide()->CurrentSection(), QStringLiteral("journal"));
  const QString text = main_->Guide()->Text()->toPlainText();
  for (const char* part :
       {"log2", "уровень округления", "расходится", "сопротивление", "вдвое большим шагом"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(part), Qt::CaseInsensitive)) << part;
  }
  main_->Guide()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(main_->Guide(), nullptr);

  Button(journal, "JournalHelpButton")->click();
  ASSERT_NE(main_->Guide(), nullptr);
  EXPECT_TRUE(main_->Guide()->isVisible());
  EXPECT_EQ(main_->Guide()->CurrentSection(), QStringLiteral("journal"));
  EXPECT_EQ(main_->About(), nullptr);  // the About window is another thing
}

// "численно методом" with a step of 0 runs until it is stopped; "Остановить" or closing the window
// ends it at its next yield, and the row says why it could not end by itself.
TEST_F(ReadableJournal, StopOrCloseEndsARunWhoseStepCannotAdvance) {
  struct Case {
    bool closeWindow;
    const char* ending;
  };
  const Case cases[] = {{false, "остановлен: шаг не продвигает T"},
                        {true, "остановлен: окно закрыто; шаг не продвигает T"}};
  for (const Case& c : cases) {
    main_ = std::make_unique<MainWindow>();
    main_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    Type(Control::Text35, "0");
    QTimer::singleShot(20, &Window(), [&] {
      if (c.closeWindow) {
        Window().close();
      } else {
        Click(Control::Command2);
      }
    });
    Window().Button(Control::Command3)->click();
    ASSERT_EQ(main_->JournalModel().rowCount(), 1);
    EXPECT_EQ(main_->RunJournal().Rows()[0].ending, QString::fromUtf8(c.ending));
    EXPECT_GT(main_->RunJournal().Rows()[0].steps, 0);
  }
}

}  // namespace
