// Makes the screenshot a software centre shows: the real main window at its start-up values,
// after one click on "Построить график от", drawn at twice its size.
//   write_screenshot <file.png>
// Run it on the offscreen platform with QT_SCALE_FACTOR=2. Any message box during the sweep
// fails the run, so a picture of an error is never published.
#include <cstdio>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

#include "app/main_window.h"
#include "ui/shared/application_look.h"
#include "window_pictures.h"

namespace {

constexpr qreal kPixelRatio = 2;
constexpr char kTool[] = "write_screenshot";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: write_screenshot <file.png>\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  ConfigureApplicationLook(application);
  // The window is Russian; its numbers are shown as a Russian reader writes them.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));

  MainWindow main;
  main.Show();
  QApplication::processEvents();
  if (main.Window().devicePixelRatio() != kPixelRatio) {
    return Fail(kTool, "the window is not drawn at twice its size; set QT_SCALE_FACTOR=2");
  }
  if (main.Window().size() != main.Window().WholeSize()) {
    return Fail(kTool,
                "the screen does not hold the whole window; give the offscreen platform a larger "
                "one");
  }

  const MessageWatch messages;
  // As a mouse click would, the click gives the button the focus.
  QPushButton* sweep = main.Window().Button(Control::Command9);
  sweep->setFocus(Qt::MouseFocusReason);
  sweep->click();
  main.WindowForm().Flush();
  QApplication::processEvents();
  if (!messages.Shown().isEmpty()) return Fail(kTool, "the sweep showed ", messages.Shown());

  const QImage shot = main.Window().grab().toImage();
  if (shot.size() != main.Window().size() * kPixelRatio) {
    return Fail(kTool, "the picture is not twice the window's size");
  }
  if (const auto failure = WritePng(shot, QString::fromLocal8Bit(argv[1]))) {
    return Fail(kTool, "", *failure);
  }
  return 0;
}
