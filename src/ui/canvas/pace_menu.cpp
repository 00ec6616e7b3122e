/*
 * Builds a menu of exclusive pace entries, where picking one passes its pace to the RunPace
 * object.
 */
#include "pace_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "ui/canvas/run_pace.h"

QMenu* MakePaceMenu(RunPace& pace, QWidget* parent) {
  auto* menu = new QMenu(pace_texts::MenuTitle(), parent);
  menu->setObjectName(QStringLiteral("PaceMenu"));
  menu->setToolTipsVisible(true);
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const Pace choice : {Pace::Instant, Pace::Lesson}) {
    QAction* entry = menu->addAction(pace_texts::Choice(choice));
    entry->setToolTip(pace_texts::ChoiceHint(choice));
    entry->setCheckable(true);
    entry->setChecked(pace.Chosen() == choice);
    group->addAction(entry);
    // The entry keeps a reference, so pace must outlive the menu; setChecked above does not emit
    // triggered and so chooses nothing.
    QObject::connect(entry, &QAction::triggered, menu, [&pace, choice] { pace.Choose(choice); });
  }
  return menu;
}
