#pragma once

#include <functional>

#include <QKeySequence>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar, so that everything the program can do is seen: "Файл", "Вид",
// "Справка", and at its right end the comment of the task opened. An entry is one call of
// AddEntry (or menu->addAction for an action that exists already, such as the canvas's).
struct MainMenu {
  explicit MainMenu(QWidget* window);

  QMenuBar* bar;
  QMenu* file;
  QMenu* view;
  QMenu* help;
  QLabel* comment;
  QMenu* recentTasks;   // "Недавние задания", inside "Файл"
  QMenu* lessons;       // "Уроки", inside "Файл"
  QAction* beforeExit;  // the separator above "Выход": the file's own entries go before it

  // Shows the task's comment, shortened to the room there is; the whole text is its tooltip.
  void ShowComment(const QString& text);
};

// An entry of the menu with its shortcut (shown beside it), which does what it is given when
// chosen or when its shortcut is pressed in the window; at the end of the menu, or before the
// entry given.
QAction* AddEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                  std::function<void()> chosen, QAction* before = nullptr);
