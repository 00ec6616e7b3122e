// Starts the program under Xvfb and uses it as a person would, with real X mouse clicks:
// "Построить график от", "Очистить  рисунок", "аналитически", "About", then "Выход".
#include <algorithm>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "common/controls.h"
#include "ui/canvas/canvas_border.h"
#include "ui/main_form/control_layout.h"
#include "ui/main_form/twips.h"

namespace {

// An X server of our own on a free display, for the life of the test.
class VirtualScreen {
 public:
  VirtualScreen() {
    // Xvfb picks a free display itself and writes its number to our pipe once it listens, so two
    // tests starting at the same moment never take the same one.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!server_.waitForStarted(5000)) return;
    QElapsedTimer clock;
    clock.start();
    QByteArray number;
    while (clock.elapsed() < 60000 && server_.state() == QProcess::Running &&
           !number.endsWith('\n')) {
      server_.waitForReadyRead(100);
      number += server_.readAllStandardOutput();
    }
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    if (ok && server_.state() == QProcess::Running) {
      display_ = QStringLiteral(":%1").arg(n);
      return;
    }
    server_.kill();
    server_.waitForFinished();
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

  // Runs a command on this screen and returns what it printed, waiting for its end up to the
  // milliseconds given.
  QString Run(const QString& program, const QStringList& arguments, int wait = 10000) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    process.waitForFinished(wait);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  }

 private:
  QProcess server_;
  QString display_;
};

// Where a control of the main window stands, in the window's pixels.
QRect PlaceOf(Control control) { return TwipsToPixels(Form1PlaceOf(ControlName(control)).place); }

QPoint CentreOf(Control control) { return PlaceOf(control).center(); }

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

  // The main window's id and the top-left corner of its controls on the screen, once it is shown.
  bool FindWindow(const QString& title, QString* id, QPoint* corner = nullptr) {
    // xdotool waits for the window to be mapped, up to a minute: the time a loaded machine may
    // take to start the program, with no guess at how long it takes.
    const QString found = screen_.Run(
        "timeout",
        {"60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, 61000);
    if (found.isEmpty()) return false;
    *id = found.split('\n').first();
    if (corner) {
      // The controls stand below the menu bar, which takes what the window has above the
      // height of the control table.
      const QRect place = PlaceOnScreen(*id);
      *corner = QPoint(place.x(), place.bottom() + 1 - kForm1HeightTwips / kTwipsPerPixel);
    }
    return true;
  }

  // Where the window with the id stands on the screen.
  QRect PlaceOnScreen(const QString& id) {
    const QString shell = screen_.Run("xdotool", {"getwindowgeometry", "--shell", id});
    QRect place;
    for (const QString& line : shell.split('\n')) {
      if (line.startsWith("X=")) place.moveLeft(line.mid(2).toInt());
      if (line.startsWith("Y=")) place.moveTop(line.mid(2).toInt());
      if (line.startsWith("WIDTH=")) place.setWidth(line.mid(6).toInt());
      if (line.startsWith("HEIGHT=")) place.setHeight(line.mid(7).toInt());
    }
    return place;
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

  // The inner area of the canvas of the window at corner, on the screen.
  static QRect CanvasOnScreen(QPoint corner) {
    constexpr int b = kCanvasBorderPixels;
    return TwipsToPixels(kCanvasTwips).translated(corner).adjusted(b, b, -b, -b);
  }

  // The pixels of exactly this colour inside the canvas, in canvas pixels from its top-left.
  static std::vector<QPoint> OnCanvas(const QImage& screen, QPoint corner, QRgb colour) {
    const QRect canvas = CanvasOnScreen(corner);
    std::vector<QPoint> found;
    for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
      for (int x = canvas.left(); x <= canvas.right(); ++x) {
        if ((screen.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
          found.push_back(QPoint(x, y) - canvas.topLeft());
        }
      }
    }
    return found;
  }

  static int CountOnCanvas(const QImage& screen, QPoint corner, QRgb colour) {
    return static_cast<int>(OnCanvas(screen, corner, colour).size());
  }

  // Whether any point of a curve (speed, distance or force) stands on the canvas.
  static bool AnyCurveOnCanvas(const QImage& screen, QPoint corner) {
    return CountOnCanvas(screen, corner, kRed) + CountOnCanvas(screen, corner, kGreen) +
               CountOnCanvas(screen, corner, kBlue) >
           0;
  }

  // Whether the run buttons can be pressed: an enabled button writes its caption in black, a
  // disabled one in grey. Hover and focus change the button's face and frame, not its caption.
  static bool RunButtonsEnabled(const QImage& screen, QPoint corner) {
    const QRect button = PlaceOf(Control::Command18).translated(corner).adjusted(3, 3, -3, -3);
    int black = 0;
    for (int y = button.top(); y <= button.bottom(); ++y) {
      for (int x = button.left(); x <= button.right(); ++x) {
        const QRgb pixel = screen.pixel(x, y);
        if (qRed(pixel) < 64 && qGreen(pixel) < 64 && qBlue(pixel) < 64) ++black;
      }
    }
    return black > 10;
  }

  // Waits until the run started by a click has ended: it has started once the run buttons are
  // disabled or its curves stand on the canvas, and it has ended when the buttons are enabled
  // again and the canvas no longer changes. Returns the last screenshot.
  QImage WaitUntilTheRunEnds(QPoint corner) {
    QElapsedTimer clock;
    clock.start();
    bool started = false;
    QImage previous;
    while (clock.elapsed() < 60000) {
      const QImage shot = Screenshot();
      const bool enabled = RunButtonsEnabled(shot, corner);
      started = started || !enabled || AnyCurveOnCanvas(shot, corner);
      if (started && enabled && !previous.isNull() && RunButtonsEnabled(previous, corner) &&
          shot.copy(CanvasOnScreen(corner)) == previous.copy(CanvasOnScreen(corner))) {
        return shot;
      }
      previous = shot;
      QThread::msleep(100);
    }
    ADD_FAILURE() << "the run did not end within a minute";
    return previous;
  }

  static constexpr QRgb kRed = qRgb(255, 0, 0);
  static constexpr QRgb kGreen = qRgb(0, 250, 0);
  static constexpr QRgb kBlue = qRgb(0, 0, 250);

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

  // The sweep by time in increments draws the speed, the distance and the force.
  ClickAt(corner + CentreOf(Control::Command9));  // "Построить график от"
  QImage shot = WaitUntilTheRunEnds(corner);
  EXPECT_GT(CountOnCanvas(shot, corner, kRed), 50);
  EXPECT_GT(CountOnCanvas(shot, corner, kGreen), 50);
  EXPECT_GT(CountOnCanvas(shot, corner, kBlue), 50);

  // The clear button leaves the grid alone, so all that stands afterwards is the next run's.
  ClickAt(corner + CentreOf(Control::Command5));  // "Очистить  рисунок"
  QElapsedTimer clock;
  clock.start();
  do {
    shot = Screenshot();
  } while (AnyCurveOnCanvas(shot, corner) && clock.elapsed() < 10000);
  ASSERT_FALSE(AnyCurveOnCanvas(shot, corner)) << "the clear button left the sweep's curves";
  EXPECT_GT(CountOnCanvas(shot, corner, qRgb(200, 200, 200)), 1000) << "the grid is gone";

  // The closed form of the rocket at the start-up values: the force mg1·Vgo = 1000 N at every
  // step, so with MF = 100 the green points lie on the line y = 10; the run ends at burn-out,
  // T = 180 s, which with MT = 10 is x = 18, where the speed is 460.5 m/s, y = 4.6 with MV = 100.
  ClickAt(corner + CentreOf(Control::Command10));  // "аналитически"
  shot = WaitUntilTheRunEnds(corner);
  const QRect canvas = CanvasOnScreen(corner);
  const auto column = [&](double x) { return x * (canvas.width() - 1) / 25.0; };
  const auto row = [&](double y) { return (10.5 - y) * (canvas.height() - 1) / 10.5; };
  const std::vector<QPoint> force = OnCanvas(shot, corner, kGreen);
  const std::vector<QPoint> speed = OnCanvas(shot, corner, kRed);
  ASSERT_GT(force.size(), 50u);
  ASSERT_GT(speed.size(), 50u);
  EXPECT_GT(CountOnCanvas(shot, corner, kBlue), 50);
  int forceEnd = 0;
  for (const QPoint& p : force) {
    EXPECT_NEAR(p.y(), row(10), 1.0) << "a force point off the line F = 1000 N";
    forceEnd = std::max(forceEnd, p.x());
  }
  EXPECT_NEAR(forceEnd, column(18), 1.5) << "the force line does not end at burn-out";
  const QPoint speedEnd = *std::max_element(speed.begin(), speed.end(),
                                            [](QPoint a, QPoint b) { return a.x() < b.x(); });
  EXPECT_NEAR(speedEnd.x(), column(18), 1.5);
  EXPECT_NEAR(speedEnd.y(), row(4.60517018), 1.5) << "the speed at burn-out is not 460.5 m/s";

  ClickAt(corner + CentreOf(Control::Command6));  // "About"
  QString about;
  EXPECT_TRUE(FindWindow("About Velmor", &about)) << "the About window did not appear";

  ClickAt(corner + CentreOf(Control::Command4));  // "Выход"
  ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end after \"Выход\"";
  const std::string errors = program.readAllStandardError().toStdString();
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
  EXPECT_EQ(program.exitCode(), 0) << errors;
}

// A double click on a task file starts the program with it: the window's title names the file.
// Ctrl+Q ends the program, as "Выход" does, since the task was not changed.
TEST_F(RealWindow, StartsWithTheTaskFileNamedAndEndsOnCtrlQ) {
  const QString task = directory_.filePath("spring.velmor1");
  QFile file(task);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"format": "velmor1-task", "version": 1, "boxes": {"Text35": "0.05"}})");
  file.close();
  QProcess program;
  program.setProcessEnvironment(screen_.Environment());
  program.start(QStringLiteral(VELMOR1_PROGRAM), {task});
  ASSERT_TRUE(program.waitForStarted(10000));

  QString window;
  QPoint corner;
  ASSERT_TRUE(FindWindow("spring.velmor1 — Velmor1", &window, &corner))
      << "no window with the task's name in its title";
  // A click on the canvas gives the window the keyboard, as there is no window manager.
  ClickAt(CanvasOnScreen(corner).center());
  screen_.Run("xdotool", {"key", "ctrl+q"});
  ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end after Ctrl+Q";
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

// On the classroom's 1024 × 768 screen the journal (Ctrl+J), the guide (F1 there) and the
// comparison window (Ctrl+M) open inside the screen, larger as they are by design.
TEST_F(RealWindow, TheWindowsOpenInsideTheScreen) {
  QProcess program;
  program.setProcessEnvironment(screen_.Environment());
  program.start(QStringLiteral(VELMOR1_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  QString main;
  QPoint corner;
  ASSERT_TRUE(FindWindow("Velmor1", &main, &corner));
  const auto keyIn = [&](const QString& window, const char* key) {
    screen_.Run("xdotool", {"windowfocus", "--sync", window, "key", key});
  };
  const struct {
    const char* title;
    const char* key;
    bool inJournal;  // the key is pressed in the journal, not in the main window
  } windows[] = {{"Журнал расчетов", "ctrl+j", false},
                 {"Руководство Velmor1", "F1", true},
                 {"Сравнение методов", "ctrl+m", false}};
  QString journal;
  for (const auto& w : windows) {
    keyIn(w.inJournal ? journal : main, w.key);
    QString id;
    ASSERT_TRUE(FindWindow(QString::fromUtf8(w.title), &id)) << w.title;
    if (!w.inJournal && journal.isEmpty()) journal = id;
    const QRect place = PlaceOnScreen(id);
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(place))
        << w.title << " at " << place.x() << "," << place.y() << " " << place.width() << "×"
        << place.height();
  }
  program.kill();
  program.waitForFinished(5000);
}

}  // namespace
