// The journal in the real window: Ctrl+J, one row per click, copying rows, saving a run's samples.
#include <atomic>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>

#include "journal/samples_csv.h"
#include "study/convergence_table.h"
#include "study/study_inputs.h"
#include "study/study_run.h"
#include "window_fixture.h"

namespace {

class JournalWindowTest : public WindowTest {
 protected:
  void Numerical(const char* step) {
    Window().Option(Control::Option22)->click();  // the mass on the spring
    Window().Check(Control::Check3)->setChecked(true);
    Type(Control::Text42, "10");
    Type(Control::Text35, step);
    Click(Control::Command3);
  }
  JournalWindow* OpenWithCtrlJ() {
    Window().activateWindow();
    QTest::keyClick(&Window(), Qt::Key_J, Qt::ControlModifier);
    return main_->JournalView();
  }
  // The save dialog answers with this path.
  void ChooseFile(const QString& path) {
    main_->CsvSaver().chooseFile = [this, path](QWidget*, const QString& proposed) {
      proposed_ = proposed;
      return path;
    };
  }
  QString proposed_;
};

TEST_F(JournalWindowTest, CtrlJOpensOneWindowWithARowPerClick) {
  Numerical("0,1");
  Numerical("0,05");
  Click(Control::Command1);
  JournalWindow* journal = OpenWithCtrlJ();
  ASSERT_NE(journal, nullptr);
  EXPECT_EQ(journal->windowTitle(), QStringLiteral("Журнал расчетов"));
  EXPECT_EQ(OpenWithCtrlJ(), journal);
  EXPECT_EQ(journal->Table()->model()->rowCount(), 3);
  const RunRecord& second = main_->RunJournal().Rows()[1];
  ASSERT_TRUE(second.order);
  EXPECT_GT(*second.order, 3.6);
  EXPECT_LT(*second.order, 4.4);
  // The order in the table as the study writes it: three significant digits, decimal comma.
  const QString shown = main_->JournalModel().index(1, JournalTableModel::Order).data().toString();
  EXPECT_EQ(shown, QLocale().toString(*second.order, 'f', 2));

  QApplication::clipboard()->clear();
  journal->Table()->selectAll();
  journal->Table()->setFocus();
  QTest::keyClick(journal->Table(), Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 5);  // header, three rows, the end of the last line
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("№\tвремя\tрасчет")));
  EXPECT_EQ(lines[1].split(QLatin1Char('\t')).size(), JournalTableModel::ColumnCount);
  EXPECT_TRUE(lines[3].contains(QStringLiteral("Выполнить расчет")));

  journal->findChild<QPushButton*>(QStringLiteral("ClearJournal"))->click();
  EXPECT_EQ(journal->Table()->model()->rowCount(), 0);
  Click(Control::Command4);  // Выход closes the journal too
  QApplication::processEvents();
  EXPECT_EQ(main_->JournalView(), nullptr);
}

TEST_F(JournalWindowTest, SavesTheSelectedRunAndRemembersTheFolder) {
  Numerical("0,1");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("run.csv"));
  ChooseFile(path);
  JournalWindow* journal = OpenWithCtrlJ();
  ASSERT_NE(journal, nullptr);
  journal->Table()->selectRow(0);
  journal->findChild<QPushButton*>(QStringLiteral("SaveRunData"))->click();
  EXPECT_TRUE(proposed_.endsWith(ProposedFileName(main_->RunJournal().Rows()[0])));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), SamplesCsv(main_->RunJournal().Rows()[0]));
  EXPECT_TRUE(messages_.Texts().isEmpty());

  // The next dialog starts where the last file went; the canvas's entry saves the last run.
  main_->SaveLastRunAction()->trigger();
  EXPECT_EQ(QFileInfo(proposed_).absolutePath(), dir.path());
}

TEST_F(JournalWindowTest, AFailedSaveSaysWhyAndLeavesNoFile) {
  Numerical("0,1");
  QTemporaryDir dir;
  struct Case {
    QString path;
    bool isFolder;
  };
  const QString folder = dir.filePath(QStringLiteral("taken.csv"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const Case cases[] = {
      {folder, true},
      {dir.filePath(QStringLiteral("missing/run.csv")), false},
  };
  for (const Case& c : cases) {
    ChooseFile(c.path);
    main_->SaveLastRunAction()->trigger();
    ASSERT_FALSE(messages_.Texts().isEmpty()) << c.path.toStdString();
    // Messages pile up over the loop, so in the second case the list is already filled by the
    // first; the path in the last message ties it to this save.
    EXPECT_TRUE(messages_.Texts().last().contains(QDir::toNativeSeparators(c.path)));
    EXPECT_EQ(QFileInfo(c.path).isDir(), c.isFolder);
    EXPECT_EQ(QFileInfo(c.path).isFile(), false);
  }
  // Nothing half-written beside the chosen names either.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

TEST(WriteWholeFile, ReplacesAnOldFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.csv"));
  ASSERT_FALSE(WriteWholeFile(path, "old, longer text"));
  // A result that tests false means success. Writing these 3 bytes over the old 16 without cutting
  // the file would leave "new, longer text".
  ASSERT_FALSE(WriteWholeFile(path, "new"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("new"));
}

}  // namespace

namespace {

// With the start-up Tk of 2000 s the rocket's Euler and Runge-Kutta runs go on past its burn-out
// at 180 s; the journal compares them up to it, step for step as the study does: the same errors
// to the last bit, the same words for the order, and the row says how far it compared.
TEST_F(JournalWindowTest, TheRocketIsComparedUpToItsBurnOutAsTheStudyComparesIt) {
  const StudyInputs in = ReadStudyInputs(Form(), 2);
  ASSERT_TRUE(in.burnOut);
  EXPECT_EQ(*in.burnOut, 180);
  const std::atomic<bool> cancel{false};
  std::atomic<std::int64_t> progress{0};
  for (const auto& [option, method] : {std::pair{Control::Option23, StudyMethod::Euler},
                                       std::pair{Control::Option24, StudyMethod::RungeKutta}}) {
    Window().Option(option)->click();
    std::vector<StudyRun> study;
    for (int j = 0; j < 2; ++j) {
      Type(Control::Text35, j == 0 ? "0,1" : "0,05");
      Click(Control::Command3);
      study.push_back(RunStudyRun(in, method, j, cancel, progress));
      const RunRecord& row = main_->RunJournal().Rows().back();
      EXPECT_EQ(row.ending, QStringLiteral("выполнен"));
      ASSERT_TRUE(row.HasErrors());
      EXPECT_EQ(row.StepsCompared(), study[j].steps);
      EXPECT_EQ(row.errors.maxErrorS, study[j].errors.maxErrorS);
      EXPECT_EQ(row.errors.maxErrorV, study[j].errors.maxErrorV);
      const int last = main_->JournalModel().rowCount() - 1;
      for (int column : {JournalTableModel::Ending, JournalTableModel::ErrorS}) {
        EXPECT_TRUE(main_->JournalModel()
                        .index(last, column)
                        .data(Qt::ToolTipRole)
                        .toString()
                        .contains(QStringLiteral("сравнено до T = 180 с")))
            << column;
      }
    }
    const QString journalOrder =
        main_->JournalModel()
            .index(main_->JournalModel().rowCount() - 1, JournalTableModel::Order)
            .data()
            .toString();
    EXPECT_EQ(journalOrder, OrderText(OrderBetween(study[0], study[1], ErrorOf::S)));
    EXPECT_FALSE(journalOrder.isEmpty());
  }
}

}  // namespace
