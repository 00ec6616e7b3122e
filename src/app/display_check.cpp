/*
 * Decides before QApplication is made whether a display can be expected, and covers the case where
 * that guess was too hopeful. MayHaveDisplay looks only at the options, the environment and the
 * Wayland socket; NoDisplayGuard then stands around the making of QApplication and turns Qt's
 * fatal message into the program's own.
 */
#include "display_check.h"

#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

namespace {

bool Named(const QProcessEnvironment& environment, const char* name) {
  return !environment.value(QString::fromLatin1(name)).isEmpty();
}

bool HasOption(const QStringList& arguments, const char* option) {
  const QString single = QString::fromLatin1(option);
  const QString twice = QLatin1Char('-') + single;
  // The program's own name is skipped, and "--" ends the options. Both "-platform x" and
  // "--platform=x" count.
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QLatin1String("--")) break;
    if (argument == single || argument == twice || argument.startsWith(single + QLatin1Char('=')) ||
        argument.startsWith(twice + QLatin1Char('='))) {
      return true;
    }
  }
  return false;
}

// Wayland's display without WAYLAND_DISPLAY: its socket "wayland-0" in XDG_RUNTIME_DIR.
bool HasWaylandSocket(const QProcessEnvironment& environment) {
  const QString folder = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
  return !folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(QStringLiteral("wayland-0")));
}

QtMessageHandler previousHandler = nullptr;

// A plain function, as Qt takes no state with a handler; the earlier handler is therefore kept in
// a variable of the namespace.
void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (previousHandler) previousHandler(type, context, text);
    return;
  }
  std::fputs(kNoDisplayMessage, stderr);
  std::fflush(stderr);
  // Ends at once, without destructors or exit handlers, before Qt can abort on return from here.
  _exit(1);
}

}  // namespace

bool MayHaveDisplay(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (HasOption(arguments, "-platform") || Named(environment, "QT_QPA_PLATFORM")) return true;
  return Named(environment, "DISPLAY") || HasOption(arguments, "-display") ||
         Named(environment, "WAYLAND_DISPLAY") || HasWaylandSocket(environment);
}

NoDisplayGuard::NoDisplayGuard() : previous_(qInstallMessageHandler(EndWithoutDisplay)) {
  previousHandler = previous_;
}

NoDisplayGuard::~NoDisplayGuard() {
  qInstallMessageHandler(previous_);
  previousHandler = nullptr;
}
