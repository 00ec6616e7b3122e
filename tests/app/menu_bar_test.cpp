// The main window's menu bar: its entries and their shortcuts, the room it takes, and the
// shortcuts reaching their entries from a text box.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

using MenuBarTest = WindowTest;

// The entries of a menu as "text\tshortcut", separators as "-", a submenu as "text >".
QStringList Entries(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      entries << "-";
    } else if (action->menu()) {
      entries << action->text() + " >";
    } else {
      entries << action->text() + "\t" + action->shortcut().toString();
    }
  }
  return entries;
}

TEST_F(MenuBarTest, EveryEntryStandsInItsMenuWithItsShortcut) {
  const QMenuBar* bar = Window().MenuBar();
  ASSERT_NE(bar, nullptr);
  QStringList titles;
  for (const QAction* menu : bar->actions()) titles << menu->text();
  EXPECT_EQ(titles, QStringList({"&Файл", "&Вид", "&Справка"}));
  const auto menu = [&](const char* name) { return Window().findChild<QMenu*>(name); };
  EXPECT_EQ(Entries(menu("FileMenu")), QStringList({
                                           "Открыть задание…\tCtrl+O",
                                           "Недавние задания >",
                                           "Уроки >",
                                           "Сохранить задание\tCtrl+S",
                                           "Сохранить задание как…\tCtrl+Shift+S",
                                           "Сбросить к начальным значениям\tCtrl+N",
                                           "-",
                                           "Сохранить рисунок…\tCtrl+Alt+S",
                                           "Сохранить рисунок без шкалы…\t",
                                           "Копировать рисунок\tCtrl+C",
                                           "Печать…\tCtrl+P",
                                           "-",
                                           "Сохранить данные…\t",
                                           "-",
                                           "Выход\tCtrl+Q",
                                       }));
  EXPECT_EQ(Entries(menu("ViewMenu")),
            QStringList({"Журнал расчетов…\tCtrl+J", "Сравнение методов…\tCtrl+M",
                         "Живая модель…\tCtrl+L", "Рисунок крупно\tF11", "-", "Темп показа >"}));
  EXPECT_EQ(Entries(menu("HelpMenu")), QStringList({"Руководство\t", "О программе\tF1"}));
  // The picture's entry and the journal's are those of the canvas's menu: one action each.
  EXPECT_EQ(menu("FileMenu")->actions()[7], Window().Picture2()->SaveAction());
  // One action holds Ctrl+J (two would cancel each other), and it opens the journal.
  int journalShortcuts = 0;
  for (const QAction* action : Window().findChildren<QAction*>()) {
    if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_J)) ++journalShortcuts;
  }
  EXPECT_EQ(journalShortcuts, 1);
  menu("ViewMenu")->actions()[0]->trigger();
  ASSERT_NE(main_->JournalView(), nullptr);
  EXPECT_TRUE(main_->JournalView()->isVisible());
}

// The window grows by the bar's height and every control moves down by it, so none moves
// against another; the bar does not cover the controls.
TEST_F(MenuBarTest, TheWindowGrowsByTheBarAndNothingMovesAgainstAnother) {
  const Form1 bare;
  const int bar = Window().MenuBar()->height();
  EXPECT_GT(bar, 10);
  EXPECT_EQ(Window().size(), bare.size() + QSize(0, bar));
  EXPECT_EQ(Window().MenuBar()->geometry(), QRect(0, 0, bare.width(), bar));
  for (QWidget* control : bare.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const auto* placed = Window().findChild<QWidget*>(control->objectName());
    ASSERT_NE(placed, nullptr) << control->objectName().toStdString();
    EXPECT_EQ(placed->geometry(), control->geometry().translated(0, bar))
        << control->objectName().toStdString();
  }
}

// The shortcuts work where the user types, and no text box takes them for its own editing.
TEST_F(MenuBarTest, ShortcutsReachTheirEntriesFromATextBox) {
  int taskSaves = 0, pictureSaves = 0, opens = 0;
  main_->Tasks().chooseFileToSave = [&](QWidget*, const QString&) {
    ++taskSaves;
    return QString();
  };
  main_->Tasks().chooseFileToOpen = [&](QWidget*, const QString&) {
    ++opens;
    return QString();
  };
  Window().Picture2()->choosePicturePath = [&](QWidget*, const QString&) {
    ++pictureSaves;
    return QString();
  };
  QLineEdit* box = Window().TextBox(Control::Text1);
  Window().activateWindow();
  box->setFocus();
  const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(box, key, modifiers);
  };
  press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(taskSaves, 1);
  EXPECT_EQ(pictureSaves, 0);
  press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(pictureSaves, 1);
  EXPECT_EQ(taskSaves, 1);
  press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(taskSaves, 2);
  press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(opens, 1);
  press(Qt::Key_F1, Qt::NoModifier);
  ASSERT_NE(main_->About(), nullptr);
  EXPECT_TRUE(main_->About()->isVisible());
  Window().activateWindow();
  box->setFocus();
  press(Qt::Key_J, Qt::ControlModifier);
  ASSERT_NE(main_->JournalView(), nullptr);
  Window().activateWindow();
  box->setFocus();
  EXPECT_EQ(box->text(), "1000") << "a shortcut was typed into the box";
  press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(messages_.Texts().isEmpty());
}

// Each file opened or saved is offered again, the latest first, while the program runs.
TEST_F(MenuBarTest, RecentTasksOfferTheFilesOpenedOrSaved) {
  QTemporaryDir folder;
  QString path;
  main_->Tasks().chooseFileToSave = [&](QWidget*, const QString&) { return path; };
  main_->Tasks().askComment = [](QWidget*, const QString&) { return QString("урок"); };
  const QMenu* recent = Window().findChild<QMenu*>("RecentTasksMenu");
  ASSERT_NE(recent, nullptr);
  EXPECT_FALSE(recent->isEnabled());
  for (const char* name : {"a&b.velmor1", "second.velmor1"}) {
    path = folder.filePath(name);
    ASSERT_TRUE(main_->Tasks().SaveAs());
  }
  EXPECT_TRUE(recent->isEnabled());
  EXPECT_EQ(Entries(recent), QStringList({"&1 second.velmor1\t", "&2 a&&b.velmor1\t"}));
  Type(Control::Text1, "5");
  main_->Tasks().askToSaveChanges = [](QWidget*) { return QMessageBox::Discard; };
  recent->actions()[1]->trigger();
  EXPECT_EQ(QFileInfo(main_->Tasks().Path()).fileName(), "a&b.velmor1");
  EXPECT_EQ(Shown(Control::Text1), "1000");
  EXPECT_EQ(Entries(recent), QStringList({"&1 a&&b.velmor1\t", "&2 second.velmor1\t"}));
}

}  // namespace
