#pragma once

#include <array>
#include <map>

#include <QWidget>

#include "common/live_model_state.h"

class QCheckBox;
class QRadioButton;
class SliderBox;

// The live model's controls: the problem, a slider with its box for each value its motion
// depends on (only the problem's own are shown), and a check box for each method. Every change
// the user makes is told by Changed; nothing here runs anything.
class LiveControls : public QWidget {
  Q_OBJECT

 public:
  explicit LiveControls(QWidget* parent = nullptr);

  // The problem, values and methods as the controls show them (the speed is not theirs).
  LiveModelState State() const { return state_; }
  // Shows the state without telling of a change.
  void SetState(const LiveModelState& state);

  QRadioButton* ProblemButton(LiveProblem problem) const;
  SliderBox* Value(LiveValue value) const { return boxes_.at(value); }
  QCheckBox* Method(LiveMethod method) const { return methods_[IndexOf(method)]; }

 signals:
  void Changed();
  // A box refused what was typed into it, and why.
  void Refused(const QString& why);

 private:
  void ShowProblemValues();

  LiveModelState state_;
  QRadioButton* spring_;
  QRadioButton* rocket_;
  std::map<LiveValue, SliderBox*> boxes_;
  std::array<QCheckBox*, kLiveMethodCount> methods_{};
};
