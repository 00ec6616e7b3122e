#pragma once

#include <QStringList>
#include <QtGlobal>

class QProcessEnvironment;

// What the program says, on standard error, where it has no window system to show its window
// on; it then ends with exit code 1.
inline constexpr char kNoDisplayMessage[] =
    "velmor1: no display (set DISPLAY or use -platform offscreen)\n";

// Whether a window system may be there, as far as can be told before Qt tries one: a platform
// named by -platform or QT_QPA_PLATFORM is left to Qt; with none named, Qt's own (xcb, or wayland)
// needs a display named by DISPLAY or -display, or a Wayland display.
bool MayHaveDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

// While it lives, a fatal message of Qt's (its platform could not be started: a display named
// but not reached) ends the program with kNoDisplayMessage and exit code 1, where Qt would abort.
// Qt's other messages pass on as before.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;

 private:
  QtMessageHandler previous_;
};
