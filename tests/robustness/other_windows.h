#pragma once

#include <functional>
#include <map>
#include <random>

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class MainWindow;
class QWidget;

// What the careless student does beside the main window's own boxes and buttons, on the real
// program: the comparison window (opened and closed, studies of up to 12 halvings started,
// cancelled or left to run while the window is closed, every button, the quantity, zooms by the
// wheel and by a rectangle, the chart and the table saved), the large view (opened, full screen,
// closed), the pace, task files (good ones, bad ones, a pipe, a folder, a missing one; saved,
// saved as, reset, dropped, chosen among the recent ones, changed on disk meanwhile), every entry
// of the menu bar, the journal window with its buttons, its column menu and its guide, and the
// live model (its sliders dragged, its boxes typed into, its problem and methods changed, played,
// transferred and taken back, its pictures saved). Every
// dialog answers at random with files in a folder of the student's own (or a folder that does not
// exist); no dialog of Qt's is left to wait for a user. It notes as problems a study that does not
// end soon after "Отменить", a good task file that does not open, and a window that does not show.
class OtherWindows {
 public:
  OtherWindows(std::mt19937& random, std::function<void(const QString&)> log,
               std::function<void(const QString&)> problem);

  // Answers the dialogs of a new main window and of the windows it opens.
  void Prepare(MainWindow& main);
  // One action, at the top level or inside a run's yield.
  void Act(MainWindow& main);
  // Looks at the study after each action: one cancelled must end within a few seconds.
  void Watch(MainWindow& main);
  // Whether the program may show this message after what the student did here.
  bool Expected(const QString& message) const;

  // How often each kind of action was taken, and the windows opened, for the account of the run.
  const std::map<QString, long long>& Counts() const { return counts_; }
  void Count(const QString& what) { ++counts_[what]; }
  long long LongestCancelMilliseconds() const { return longestCancel_; }

 private:
  void ActOnComparison(MainWindow& main);
  void ActOnLargeView(MainWindow& main);
  void ActOnPace(MainWindow& main);
  void ActOnTasks(MainWindow& main);
  void ActOnMenus(MainWindow& main);
  void ActOnJournal(MainWindow& main);
  void ActOnLiveModel(MainWindow& main);
  // Opens the window as its entry or button does and counts it; one that does not show is a
  // problem.
  void OpenWindow(const QString& name, const std::function<void()>& open,
                  const std::function<QWidget*()>& opened);
  // A button of the window, any that can be pressed.
  void PressAnyButton(QWidget& window, const QString& name);
  // The windows the main one opens lazily answer their dialogs too.
  void PrepareOpened(MainWindow& main);

  QString FileToOpen();
  QString FileToSave(const QString& suffix);
  int Pick(int count);
  bool Chance(double probability);

  std::mt19937& random_;
  std::function<void(const QString&)> log_;
  std::function<void(const QString&)> problem_;
  QTemporaryDir folder_;
  QString missingFolder_;
  QStringList goodTasks_;
  QList<QByteArray> goodBytes_;      // what each holds
  QStringList removed_;              // the student's saves another program took away
  QStringList badFiles_;             // no task: not JSON, a pipe, a folder, a missing file
  bool savingUndrawnScene_ = false;  // the live model's motion saved before its first runs ended
  std::map<QString, long long> counts_;
  bool cancelPending_ = false;
  QElapsedTimer cancelClock_;
  long long longestCancel_ = 0;
  int saves_ = 0;
};
