/*
 * Fills the canvas's context menu: picture actions first, then, after a separator added only when
 * needed, the journal actions that are set and the canvas's own actions, without repeating the
 * picture ones.
 */
#include "canvas_menu.h"

#include <QMenu>

void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries) {
  menu.addAction(entries.copyPicture);
  menu.addAction(entries.savePicture);
  QList<QAction*> more;
  if (entries.openJournal) more << entries.openJournal;
  if (entries.saveRunData) more << entries.saveRunData;
  if (const QWidget* canvas = menu.parentWidget()) {
    for (QAction* action : canvas->actions()) {
      if (action != entries.copyPicture && action != entries.savePicture) more << action;
    }
  }
  if (more.isEmpty()) return;
  menu.addSeparator();
  menu.addActions(more);
}
