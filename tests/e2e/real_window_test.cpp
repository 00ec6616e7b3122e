// Starts the program under Xvfb and uses it as a person would, with real X mouse clicks:
// "Построить график от", "аналитически", "About", then "Выход".
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "common/control_table.h"

namespace {

// An X server of our own on a free display, for the life of the test.
class VirtualScreen {
 public:
  VirtualScreen() {
    for (int n = 91; n < 140; ++n) {
      if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
          QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
        continue;
      }
      display_ = QStringLiteral(":%1").arg(n);
      server_.start(QStringLiteral("Xvfb"), {display_, QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
      server_.waitForStarted(5000);
      QElapsedTimer clock;
      clock.start();
      while (clock.elapsed() < 10000 && server_.state() == QProcess::Running) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) return;
        QThread::msleep(50);
      }
      server_.kill();
      server_.waitForFinished();
    }
    display_.clear();
  }
  ~VirtualScreen() {
    server_.terminate();
    server_.waitForFinished(5000);
  }
  bool Ready() const { return !display_.isEmpty(); }
  const QString& Display() const { return display_; }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
  }

  // Runs a command on this screen and returns what it printed.
  QString Run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }

 private:
  QProcess server_;
  QString display_;
};

// The centre of a control of the main window, in the window's pixels.
QPoint CentreOf(Control control) {
  for (const ControlDefinition& row : Form1Controls()) {
    if (row.id == control) {
      const QRect twips = row.place;
      return QPoint((twips.left() + twips.width() / 2) / kTwipsPerPixel,
                    (twips.top() + twips.height() / 2) / kTwipsPerPixel);
    }
  }
  return {};
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty() ||
        QStandardPaths::findExecutable("import").isEmpty()) {
      GTEST_FAIL() << "Xvfb, xdotool and import (imagemagick) are needed; scripts/setup.sh "
                      "installs them";
    }
    ASSERT_TRUE(screen_.Ready()) << "no free X display";
  }

  // The main window's id and its top-left corner on the screen, once it is shown.
  bool FindWindow(const QString& title, QString* id, QPoint* corner = nullptr) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
      const QString found =
          screen_.Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
      if (!found.isEmpty()) {
        *id = found.split('\n').first();
        if (corner) {
          const QString shell = screen_.Run("xdotool", {"getwindowgeometry", "--shell", *id});
          int x = 0, y = 0;
          for (const QString& line : shell.split('\n')) {
            if (line.startsWith("X=")) x = line.mid(2).toInt();
            if (line.startsWith("Y=")) y = line.mid(2).toInt();
          }
          *corner = QPoint(x, y);
        }
        return true;
      }
      QThread::msleep(100);
    }
    return false;
  }

  void ClickAt(QPoint point) {
    screen_.Run("xdotool", {"mousemove", "--sync", QString::number(point.x()),
                            QString::number(point.y()), "click", "1"});
  }

  QImage Screenshot() {
    const QString file = directory_.filePath("screen.png");
    screen_.Run("import", {"-window", "root", file});
    return QImage(file);
  }

  // How many pixels of exactly this colour lie inside the canvas of the window at corner.
  static int CountOnCanvas(const QImage& screen, QPoint corner, QRgb colour) {
    const QRect canvas(corner.x() + kCanvasTwips.left() / kTwipsPerPixel + kCanvasBorderPixels,
                       corner.y() + kCanvasTwips.top() / kTwipsPerPixel + kCanvasBorderPixels,
                       kCanvasTwips.width() / kTwipsPerPixel - 2 * kCanvasBorderPixels,
                       kCanvasTwips.height() / kTwipsPerPixel - 2 * kCanvasBorderPixels);
    int count = 0;
    for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
      for (int x = canvas.left(); x <= canvas.right(); ++x) {
        if ((screen.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
      }
    }
    return count;
  }

  VirtualScreen screen_;
  QTemporaryDir directory_;
};

TEST_F(RealWindow, PlotsOpensAboutAndExits) {
  QProcess program;
  program.setProcessEnvironment(screen_.Environment());
  program.start(QStringLiteral(VELMOR1_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(10000));

  QString window;
  QPoint corner;
  ASSERT_TRUE(FindWindow("Velmor1", &window, &corner)) << "the main window did not appear";

  ClickAt(corner + CentreOf(Control::Command9));  // "Построить график от"
  QThread::msleep(1500);
  ClickAt(corner + CentreOf(Control::Command10));  // "аналитически"

  // The curves grow step by step; wait until all three colours stand on the canvas.
  QImage shot;
  int red = 0, green = 0, blue = 0;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 15000) {
    shot = Screenshot();
    red = CountOnCanvas(shot, corner, qRgb(255, 0, 0));
    green = CountOnCanvas(shot, corner, qRgb(0, 250, 0));
    blue = CountOnCanvas(shot, corner, qRgb(0, 0, 250));
    if (red > 50 && green > 50 && blue > 50) break;
    QThread::msleep(200);
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(green, 50);
  EXPECT_GT(blue, 50);

  ClickAt(corner + CentreOf(Control::Command6));  // "About"
  QString about;
  EXPECT_TRUE(FindWindow("About Velmor", &about)) << "the About window did not appear";

  ClickAt(corner + CentreOf(Control::Command4));  // "Выход"
  ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end after \"Выход\"";
  const std::string errors = program.readAllStandardError().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
  EXPECT_EQ(program.exitCode(), 0) << errors;
}

}  // namespace
