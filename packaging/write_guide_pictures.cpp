// Makes the pictures of the guide from the program itself, so that they never go stale: the real
// windows on the offscreen platform, in the language given, as a teacher sees them in a lesson,
// scaled down where they are wider than the guide's text.
//   write_guide_pictures <folder> <ru|en>
// writes main-window.png (after "Построить график от"), journal.png (Euler and Runge-Kutta on the
// spring at three steps), comparison.png (the convergence study of that problem) and curves.png
// (the energy of the spring by the closed form, Euler and Runge-Kutta). Run it on a screen that
// holds every window at its size. Any message box fails the run.
#include <cstdio>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "analysis/curve_points.h"
#include "app/main_window.h"
#include "common/numbers.h"
#include "ui/live_model/model_clock.h"
#include "ui/shared/application_look.h"
#include "ui/shared/qt_translations.h"
#include "window_pictures.h"

namespace {

constexpr char kTool[] = "write_guide_pictures";

// The user at the main window.
class Lesson {
 public:
  explicit Lesson(MainWindow& main) : main_(main) {}

  void Set(Control box, double value) { main_.Window().TextBox(box)->setText(FormatNumber(value)); }
  void Select(Control option) { main_.Window().Option(option)->click(); }
  void Click(Control button) {
    QPushButton* pressed = main_.Window().Button(button);
    pressed->setFocus(Qt::MouseFocusReason);
    pressed->click();
  }
  // The mass of 1000 kg on a spring of C under the force mg1·Vgo·cos(0,5·T) up to Tk.
  void Spring(double C, double Tk) {
    Select(Control::Option22);
    main_.Window().Check(Control::Check3)->setChecked(true);
    Set(Control::Text36, C);
    Set(Control::Text42, Tk);
    Set(Control::Text51, 1);
    Set(Control::Text9, 3);
    Set(Control::Text30, 1);
    Set(Control::Text26, 500);
  }
  void Numerical(Control method, double step) {
    Select(method);
    Set(Control::Text35, step);
    Click(Control::Command3);
  }

 private:
  MainWindow& main_;
};

// The widest a picture stands in the guide's text, which shows pictures at their own size: a
// wider window is scaled down to it, smoothly, here.
constexpr int kWidestPicture = 720;

// The window as it is drawn now, written into the folder.
std::optional<QString> Save(QWidget& window, const QString& folder, const char* name) {
  QApplication::processEvents();
  QImage picture = window.grab().toImage();
  if (picture.width() > kWidestPicture) {
    picture = picture.scaledToWidth(kWidestPicture, Qt::SmoothTransformation);
  }
  return WritePng(picture, QDir(folder).filePath(QString::fromLatin1(name)));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 || (qstrcmp(argv[2], "ru") != 0 && qstrcmp(argv[2], "en") != 0)) {
    std::fputs("usage: write_guide_pictures <folder> <ru|en>\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  ConfigureApplicationLook(application);
  const bool english = qstrcmp(argv[2], "en") == 0;
  LoadTranslations(application, english ? InterfaceLanguage::English : InterfaceLanguage::Russian);
  // The numbers as a reader of the language writes them.
  QLocale::setDefault(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                              : QLocale(QLocale::Russian, QLocale::Russia));
  const QString folder = QString::fromLocal8Bit(argv[1]);

  MainWindow main;
  main.Show();
  QApplication::processEvents();
  if (main.Window().size() != main.Window().WholeSize()) {
    return Fail(kTool, "the screen does not hold the whole main window");
  }
  const MessageWatch messages;
  Lesson lesson(main);

  lesson.Click(Control::Command9);
  main.WindowForm().Flush();
  if (const auto failure = Save(main.Window(), folder, "main-window.png")) {
    return Fail(kTool, "", *failure);
  }

  // "Эйлер и Рунге-Кутта на пружине": orders 1 and 4 in the journal.
  lesson.Click(Control::Command5);
  main.JournalModel().Clear();
  lesson.Spring(100, 20);
  for (Control method : {Control::Option23, Control::Option24}) {
    for (double step : {0.1, 0.05, 0.025}) lesson.Numerical(method, step);
  }
  main.OpenJournal();
  if (const auto failure = Save(*main.JournalView(), folder, "journal.png")) {
    return Fail(kTool, "", *failure);
  }

  // The convergence study of the same problem.
  lesson.Set(Control::Text35, 0.1);
  main.Comparison().Open();
  ComparisonWindow* comparison = main.Comparison().Window();
  comparison->Halvings()->setValue(4);
  {
    QEventLoop done;
    QObject::connect(&main.Comparison().Runner(), &StudyRunner::Finished, &done, &QEventLoop::quit,
                     Qt::QueuedConnection);
    comparison->CalculateButton()->click();
    if (main.Comparison().Runner().Running()) done.exec();
  }
  QApplication::processEvents();
  if (const auto failure = Save(*comparison, folder, "comparison.png")) {
    return Fail(kTool, "", *failure);
  }

  // "Энергия пружины у Эйлера и Рунге-Кутта": the closed form, Euler and Runge-Kutta.
  main.JournalModel().Clear();
  lesson.Spring(1000, 20);
  lesson.Set(Control::Text9, 1);
  lesson.Click(Control::Command10);
  for (Control method : {Control::Option23, Control::Option24}) lesson.Numerical(method, 0.1);
  main.Comparison().ShowJournalRows({0, 1, 2});
  comparison->Quantity()->setCurrentText(QuantityName(CurveQuantity::Energy));
  if (const auto failure = Save(*comparison, folder, "curves.png")) {
    return Fail(kTool, "", *failure);
  }

  // "Шаг и устойчивость": the live model of the mass on the spring at h = 0,05 over 100 s, where
  // Euler diverges, its motion stopped at T = 60 s.
  comparison->close();
  lesson.Set(Control::Text35, 0.05);
  lesson.Set(Control::Text42, 100);
  main.WindowForm().Flush();
  main.LiveModel().Open();
  LiveModelWindow* live = main.LiveModel().Window();
  {
    QEventLoop done;
    QObject::connect(&main.LiveModel().Runner(), &LiveRunner::Finished, &done, &QEventLoop::quit,
                     Qt::QueuedConnection);
    if (main.LiveModel().Runner().Busy()) done.exec();
  }
  QApplication::processEvents();
  live->Clock()->SetTime(60);
  QApplication::processEvents();
  if (const auto failure = Save(*live, folder, "live-model.png")) {
    return Fail(kTool, "", *failure);
  }
  if (!messages.Shown().isEmpty()) return Fail(kTool, "the runs showed ", messages.Shown());
  return 0;
}
