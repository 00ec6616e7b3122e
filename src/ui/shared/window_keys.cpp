/*
 * Binds key sequences to callbacks through shortcuts that are children of the window, so they are
 * deleted with it and callers keep nothing.
 */
#include "window_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabWidget>
#include <QWidget>

namespace {

void OnKeys(QWidget* window, std::initializer_list<QKeySequence> keys,
            const std::function<void()>& pressed) {
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, pressed);
  }
}

}  // namespace

void CloseByKeyboard(QWidget* window, std::function<bool()> interrupt) {
  OnKeys(window, {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)},
         [window, interrupt = std::move(interrupt)] {
           // An empty function is skipped, since calling it would throw; a false result lets the
           // window close.
           if (interrupt && interrupt()) return;
           window->close();
         });
}

void SwitchTabsByKeyboard(QWidget* window, QTabWidget* tabs) {
  const auto turn = [tabs](int by) {
    const int count = tabs->count();
    // Adding count keeps the dividend from going negative: with 4 tabs, back from 0 is (0 - 1 + 4)
    // % 4 = 3.
    if (count > 1) tabs->setCurrentIndex((tabs->currentIndex() + by + count) % count);
  };
  OnKeys(window, {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)},
         [turn] { turn(1); });
  OnKeys(window,
         {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_Backtab)},
         [turn] { turn(-1); });
}
