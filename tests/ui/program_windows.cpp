/*
 * Drives the real program through its keyboard shortcuts, so that a test can walk one table and
 * get each window open. An entry presses its keys in a window that is already there, then fetches
 * the new window from the MainWindow and waits until it is exposed. A step that fails ends in null
 * instead of a half-opened window. The lesson is separate: no entry runs it.
 */
#include "program_windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "ui/canvas/large_view.h"
#include "ui/canvas/picture_box.h"

namespace {

// The key pressed where the focus is in the window, as a user presses it.
void Press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  window.activateWindow();
  // Offscreen the window may never report itself active; the key goes to its focus either way.
  static_cast<void>(QTest::qWaitForWindowActive(&window));
  // With no focus widget in the window, the key goes to the window itself.
  QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Null passes straight through, so an opener can hand over a window that its keys failed to
// create.
QWidget* Shown(QWidget* window) {
  if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
  return window;
}

}  // namespace

// The order matters: the option has to be chosen before Command3 starts the run that uses it.
void RunShortLesson(MainWindow& main) {
  Form1& window = main.Window();
  window.Button(Control::Command9)->click();  // the sweep by T
  window.Option(Control::Option22)->click();  // the mass under a cosine force
  window.Button(Control::Command3)->click();  // Runge-Kutta
  QApplication::processEvents();
}

// The table is built on the first call and lives until the program ends. The openers capture
// nothing, so they work with whichever MainWindow they are given.
const std::vector<ProgramWindow>& ProgramWindows() {
  static const std::vector<ProgramWindow> windows = {
      {"main window", [](MainWindow& main) { return Shown(&main.Window()); }, false},
      {"About",
       [](MainWindow& main) -> QWidget* {
         Press(main.Window(), Qt::Key_F1);
         return Shown(main.About());
       },
       true},
      {"journal",
       [](MainWindow& main) -> QWidget* {
         Press(main.Window(), Qt::Key_J, Qt::ControlModifier);
         return Shown(main.JournalView());
       },
       true},
      {"guide",
       [](MainWindow& main) -> QWidget* {
         Press(main.Window(), Qt::Key_J, Qt::ControlModifier);
         // Press takes a reference, so the journal must exist first. F1 goes to the journal here,
         // since in the main window it opens About.
         if (!main.JournalView()) return nullptr;
         Press(*main.JournalView(), Qt::Key_F1);
         return Shown(main.Guide());
       },
       true},
      {"comparison of methods",
       [](MainWindow& main) -> QWidget* {
         Press(main.Window(), Qt::Key_M, Qt::ControlModifier);
         ComparisonWindow* comparison = main.Comparison().Window();
         if (!Shown(comparison)) return nullptr;
         comparison->Halvings()->setValue(2);
         Press(*comparison, Qt::Key_Space);  // on "Рассчитать", where the window opens
         // The wait keeps handling events for up to 60000 ms, one minute; a calculation still
         // running then counts as a failure.
         if (!QTest::qWaitFor([&] { return !main.Comparison().Runner().Running(); }, 60000)) {
           return nullptr;
         }
         comparison->findChild<QPushButton*>(QStringLiteral("StudyCurves"))->click();
         return comparison;
       },
       true},
      {"large view",
       [](MainWindow& main) -> QWidget* {
         Press(main.Window(), Qt::Key_F11);
         return Shown(main.Window().Picture2()->LargeViewWindow());
       },
       true},
  };
  return windows;
}
