#pragma once

class QAction;
class QMenu;

// The entries of the canvas's context menu, in their order: the picture's, then the journal of
// runs' ("Журнал расчетов…", "Сохранить данные…"), which the main window gives the canvas, then
// any other action the main window adds to the canvas widget itself ("Сравнение методов…").
struct CanvasMenuEntries {
  QAction* copyPicture = nullptr;
  QAction* savePicture = nullptr;
  QAction* openJournal = nullptr;
  QAction* saveRunData = nullptr;
};

// The menu's parent widget is the canvas.
void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries);
