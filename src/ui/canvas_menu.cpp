#include "canvas_menu.h"

#include <QMenu>

void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries) {
  menu.addAction(entries.copyPicture);
  menu.addAction(entries.savePicture);
}
