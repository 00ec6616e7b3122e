/*
 * Builds the menu bar with its three menus, two submenus and the task's comment in the corner, and
 * offers AddEntry to fill them. The submenus are only made here; whoever fills the file menu puts
 * them in place.
 */
#include "main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "ui/shared/plain_text.h"

namespace {

// The comment takes the room the three menus leave, less a margin.
constexpr int kCommentWidth = 480;

}  // namespace

MainMenu::MainMenu(QWidget* window)
    : bar(new QMenuBar(window)),
      file(bar->addMenu(QCoreApplication::translate("MainWindow", "&Файл"))),
      view(bar->addMenu(QCoreApplication::translate("MainWindow", "&Вид"))),
      help(bar->addMenu(QCoreApplication::translate("MainWindow", "&Справка"))),
      comment(new QLabel(bar)),
      recentTasks(new QMenu(QCoreApplication::translate("MainWindow", "Недавние задания"), file)),
      lessons(new QMenu(QCoreApplication::translate("MainWindow", "Уроки"), file)),
      beforeExit(nullptr) {
  file->setObjectName(QStringLiteral("FileMenu"));
  view->setObjectName(QStringLiteral("ViewMenu"));
  help->setObjectName(QStringLiteral("HelpMenu"));
  comment->setObjectName(QStringLiteral("TaskComment"));
  comment->setAccessibleName(QCoreApplication::translate("MainWindow", "Комментарий к заданию"));
  comment->setTextFormat(Qt::PlainText);
  comment->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  comment->setFixedWidth(kCommentWidth);
  comment->setContentsMargins(0, 0, 6, 0);
  bar->setCornerWidget(comment, Qt::TopRightCorner);
  recentTasks->setObjectName(QStringLiteral("RecentTasksMenu"));
  lessons->setObjectName(QStringLiteral("LessonsMenu"));
  lessons->setToolTipsVisible(true);
  // Made while the file menu is empty, so entries inserted before it stay above and entries
  // appended later fall below.
  beforeExit = file->addSeparator();
}

void MainMenu::ShowComment(const QString& text) {
  // The label has one line, so line breaks become spaces; the tooltip keeps them.
  const QString line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // With the fixed width of 480 and a right margin of 6, the text has 474 pixels before it is cut
  // with an ellipsis.
  const int room = comment->width() - comment->contentsMargins().right();
  comment->setText(comment->fontMetrics().elidedText(line, Qt::ElideRight, room));
  comment->setToolTip(ShownAsPlainText(text));
}

QAction* AddEntry(QMenu* menu, const QString& text, const QKeySequence& shortcut,
                  std::function<void()> chosen, QAction* before) {
  auto* action = new QAction(text, menu);
  // With a null before, Qt appends the action at the end.
  menu->insertAction(before, action);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, menu, [chosen = std::move(chosen)] { chosen(); });
  return action;
}
