#include "canvas_menu.h"

#include <QMenu>

void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries) {
  menu.addAction(entries.copyPicture);
  menu.addAction(entries.savePicture);
  if (!entries.openJournal && !entries.saveRunData) return;
  menu.addSeparator();
  if (entries.openJournal) menu.addAction(entries.openJournal);
  if (entries.saveRunData) menu.addAction(entries.saveRunData);
}
