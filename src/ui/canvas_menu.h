#pragma once

class QAction;
class QMenu;

// The entries of the canvas's context menu, in their order. The journal of runs adds its own
// entries ("Журнал расчетов…", "Сохранить данные…") here and in FillCanvasMenu.
struct CanvasMenuEntries {
  QAction* copyPicture = nullptr;
  QAction* savePicture = nullptr;
};

void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries);
