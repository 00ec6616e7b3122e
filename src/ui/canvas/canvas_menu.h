#pragma once

class QAction;
class QMenu;

// The entries of the canvas's context menu, in their order: the picture's, then the journal of
// runs' ("Журнал расчетов…", "Сохранить данные…"), which the main window gives the canvas, then
// any other action the main window adds to the canvas widget itself ("Сравнение методов…"), and
// last the choice of "Темп показа".
struct CanvasMenuEntries {
  QAction* copyPicture = nullptr;
  QAction* savePicture = nullptr;
  QAction* saveBarePicture = nullptr;
  QAction* printPicture = nullptr;
  QAction* largeView = nullptr;
  QAction* openJournal = nullptr;
  QAction* saveRunData = nullptr;
  QMenu* pace = nullptr;
};

// The menu's parent widget is the canvas.
void FillCanvasMenu(QMenu& menu, const CanvasMenuEntries& entries);
