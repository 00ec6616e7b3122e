#pragma once

#include <atomic>
#include <memory>
#include <random>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include "app/main_window.h"
#include "other_windows.h"

// Acts on the real program as a careless student would, for a given number of actions: types
// random texts into random boxes, toggles options and check boxes, presses buttons (during runs
// too), stops and clears runs, opens and closes About, acts on the other windows, the menus and
// task files (OtherWindows), closes the main window (during a run or a study too) and starts a new
// one. It answers every message box and notes whatever goes wrong:
//   a message whose text or title the program does not define, or a modal window other than a
//   message box (a dialog left to wait for a user);
//   a run still going on after its click returned, or after its window was closed;
//   a run that does not end within a few seconds of being stopped;
//   a run that shows a box of the same text twice (a click made inside the run aside);
//   a run whose memory grows past the figure of the sweep trace's bound, which the student lowers.
// An action that does not return (a window waiting on something the student cannot answer) ends
// the program, saying after what. Among the random actions are a power of 0 with the sweep or "в
// приращениях", and a long sweep by time that goes on far past the trace's bound.
class CarelessStudent : public QObject {
 public:
  CarelessStudent(unsigned seed, long long actions);

  // Acts until all actions are done. Returns what went wrong (empty when nothing did).
  QStringList Run();

  long long RunsStarted() const { return runsStarted_; }
  long long MessagesAnswered() const { return messagesAnswered_; }
  long long WindowsOpened() const { return windowsOpened_; }
  const OtherWindows& Others() const { return others_; }

  // The heartbeat a watchdog reads: it changes as long as the event loop turns.
  const std::atomic<long long>& Heartbeat() const { return heartbeat_; }

 private:
  void ActAtTopLevel();
  void ActDuringRun();
  void AnswerMessage();

  void OpenWindow();
  void StartRun(Control button);
  void StartPowerlessRun();
  void StartLongSweep();
  void CheckMemory();
  void TypeSomething();
  void ToggleSomething();
  void ClickButton(Control button);
  void NoteClosing();
  // Remembers what the student just did, for the account of a problem.
  void Log(const QString& what);
  void Problem(const QString& what);
  Control AnyButton();
  bool RunInProgress() const;
  QString RandomText();
  int Pick(int count);
  bool Chance(double probability);

  std::mt19937 random_;
  OtherWindows others_;
  long long actionsLeft_;
  std::unique_ptr<MainWindow> main_;
  QTimer topLevel_;
  QTimer duringRun_;
  QTimer answers_;
  QEventLoop loop_;
  QElapsedTimer runClock_;
  QElapsedTimer actionClock_;  // since the action at the top level began
  bool acting_ = false;
  bool closedDuringRun_ = false;
  long long closedAtYield_ = 0;  // the yield in which the window was closed
  bool stopPressed_ = false;
  bool longRun_ = false;            // the run to go on past the trace's bound
  long long longSweeps_ = 0;        // how many the student has made
  long long runStartYield_ = 0;     // the yield count when the run started
  long long runStartBytes_ = 0;     // the memory in use then
  bool clickingDuringRun_ = false;  // a box now is the student's click's, not the run's
  // A study on the workers, or a window opened in the run's yield, took memory while it went on.
  bool othersTookMemory_ = false;
  QStringList runBoxes_;  // the texts of the boxes the current run showed
  QStringList problems_;
  QStringList journal_;  // the last actions, newest last
  long long runsStarted_ = 0;
  long long messagesAnswered_ = 0;
  long long windowsOpened_ = 0;
  std::atomic<long long> heartbeat_{0};
};
