/*
 * Fills the canvas's context menu group by group, leaving out null entries and adding the later
 * separators only when their group has something to show.
 */
#include "canvas_menu.h"

#include <QMenu>

void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries) {
  const QList<QAction*> picture = {entries.copyPicture, entries.savePicture,
                                   entries.saveBarePicture, entries.printPicture,
                                   entries.largeView};
  for (QAction* action : picture) {
    if (action) menu.addAction(action);
  }
  QList<QAction*> more;
  if (entries.openJournal) more << entries.openJournal;
  if (entries.saveRunData) more << entries.saveRunData;
  if (const QWidget* canvas = menu.parentWidget()) {
    for (QAction* action : canvas->actions()) {
      // The canvas's own actions may include picture entries, which the menu already holds, so
      // those are skipped here.
      if (!picture.contains(action)) more << action;
    }
  }
  if (!more.isEmpty()) {
    menu.addSeparator();
    menu.addActions(more);
  }
  if (entries.pace) {
    menu.addSeparator();
    menu.addMenu(entries.pace);
  }
}
