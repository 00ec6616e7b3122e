#pragma once

#include <functional>

class QTabWidget;
class QWidget;

// The keys every window of the program other than the main one answers wherever the focus is in
// it, a table included: Escape and Ctrl+W close it. Where there is something under way that the
// key should stop first (a study), `interrupt` stops it and returns true, and the window stays
// open until the key is pressed again.
void CloseByKeyboard(QWidget* window, std::function<bool()> interrupt = {});

// Ctrl+PgDn and Ctrl+Tab turn to the next tab, Ctrl+PgUp and Ctrl+Shift+Tab to the one before,
// round at the ends, wherever the focus is in the window.
void SwitchTabsByKeyboard(QWidget* window, QTabWidget* tabs);
