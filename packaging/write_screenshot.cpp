// Makes the screenshot a software centre shows: the real main window at its start-up values,
// after one click on "Построить график от", drawn at twice its size.
//   write_screenshot <file.png>
// Run it on the offscreen platform with QT_SCALE_FACTOR=2. Any message box during the sweep
// fails the run, so a picture of an error is never published.
#include <cstdio>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "app/main_window.h"
#include "ui/application_look.h"
#include "ui/file_saver.h"

namespace {

constexpr qreal kPixelRatio = 2;

// Closes a message box the moment it appears and remembers its text.
class MessageWatch : public QObject {
 public:
  MessageWatch() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        const auto* box = qobject_cast<const QMessageBox*>(modal);
        shown_ += QStringLiteral("\"%1\" ").arg(box ? box->text() : modal->windowTitle());
        modal->close();
      }
    });
    timer_.start(10);
  }
  const QString& Shown() const { return shown_; }

 private:
  QTimer timer_;
  QString shown_;
};

QByteArray AsPng(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

int Fail(const char* what, const QString& detail = {}) {
  std::fprintf(stderr, "write_screenshot: %s%s\n", what, qPrintable(detail));
  return 1;
}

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
    return Fail("the window is not drawn at twice its size; set QT_SCALE_FACTOR=2");
  }
  if (main.Window().size() != main.Window().WholeSize()) {
    return Fail(
        "the screen does not hold the whole window; give the offscreen platform a larger one");
  }

  const MessageWatch messages;
  // As a mouse click would, the click gives the button the focus.
  QPushButton* sweep = main.Window().Button(Control::Command9);
  sweep->setFocus(Qt::MouseFocusReason);
  sweep->click();
  main.Binding().Flush();
  QApplication::processEvents();
  if (!messages.Shown().isEmpty()) return Fail("the sweep showed ", messages.Shown());

  const QImage shot = main.Window().grab().toImage();
  if (shot.size() != main.Window().size() * kPixelRatio) {
    return Fail("the picture is not twice the window's size");
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  const QByteArray png = AsPng(shot);
  if (png.isEmpty()) return Fail("cannot encode the picture as PNG");
  if (!QDir().mkpath(QFileInfo(path).path())) return Fail("cannot make the folder of ", path);
  if (const auto failure = WriteWholeFile(path, png)) return Fail("", *failure);
  return 0;
}
