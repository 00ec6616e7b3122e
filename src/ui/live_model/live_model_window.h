#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QTimer>
#include <QWidget>

#include "common/live_model_picture.h"

class CursorTable;
class LiveChartView;
class LiveControls;
class LiveScene;
class QSplitter;
class ModelClock;
class QComboBox;
class QLabel;
class QPushButton;
class StatusLine;

// "Живая модель": a modeless window beside the main one. On the left the controls (the problem,
// a slider with its box for each value, the methods shown); on the right the scene of the
// motion, played, paused and sped up, above the chart of a quantity against T with its time
// cursor, and the table of the values at the cursor. Every change of a control asks for the
// runs (RunRequested); the window shows the pictures it is given, the last one staying while the
// next is made (a quiet mark says so). Nothing here changes the main window but "Перенести в
// главное окно". Space plays and pauses wherever the focus is not on a button, a box or a list;
// Escape and Ctrl+W close the window; F1 opens its section of the guide.
class LiveModelWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LiveModelWindow(QWidget* parent = nullptr);
  ~LiveModelWindow() override;

  // Asks where to save a picture, proposing a path; Qt's dialog unless a test puts another here.
  std::function<QString(QWidget* parent, const QString& proposedPath)> choosePicturePath;

  // Shows the state in the controls, without asking for runs.
  void SetState(const LiveModelState& state);
  LiveModelState State() const;

  // The picture of the newest change whose runs ended; a refused one leaves the last picture
  // and says why.
  void ShowPicture(std::shared_ptr<const LivePicture> picture);
  const LivePicture* Picture() const { return picture_.get(); }
  // Runs under way: the mark shows once they take longer than a glance.
  void SetBusy(bool busy);
  bool BusyShown() const;
  void SetUndoAvailable(bool available);
  void Announce(const QString& text);

  // Asks for a file and writes the scene (or the chart) into it; a failure says so.
  bool SavePicture(bool scene);
  void CopyPicture(bool scene);

  LiveControls* Controls() const { return controls_; }
  LiveScene* Scene() const { return scene_; }
  LiveChartView* Chart() const { return chart_; }
  CursorTable* Table() const { return table_; }
  ModelClock* Clock() const { return clock_; }
  QPushButton* PlayButton() const { return play_; }
  QComboBox* SpeedChoice() const { return speed_; }
  QComboBox* QuantityChoice() const { return quantity_; }
  QPushButton* TransferButton() const { return transfer_; }
  QPushButton* UndoButton() const { return undo_; }
  StatusLine* Status() const { return status_; }

 signals:
  // A change of the problem, a value or the methods shown: run them.
  void RunRequested(const LiveModelState& state);
  // Any change of the state, the speed included (the task's changed mark follows it).
  void Edited();
  // "Перенести в главное окно" and "Вернуть главное окно".
  void TransferRequested(const LiveModelState& state);
  void UndoTransferRequested();
  // F1 and "?".
  void HelpRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* BuildPlayBar();
  void ShowTime(double T);
  void FillQuantities();
  void Changed();
  void GiveTheChartRoom();

  LiveControls* controls_;
  LiveScene* scene_;
  LiveChartView* chart_;
  CursorTable* table_;
  ModelClock* clock_;
  QPushButton* play_ = nullptr;
  QComboBox* speed_ = nullptr;
  QLabel* time_ = nullptr;
  QComboBox* quantity_ = nullptr;
  QSplitter* rightSide_ = nullptr;  // the scene, the chart and the table, one above the other
  QPushButton* transfer_ = nullptr;
  QPushButton* undo_ = nullptr;
  QLabel* busy_ = nullptr;
  StatusLine* status_ = nullptr;
  QTimer busyDelay_;
  std::shared_ptr<const LivePicture> picture_;
  QString shownNote_;
};
