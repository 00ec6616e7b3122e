/*
 * Builds the controls for the problem, its values and the methods, and keeps what they show in
 * state_. A user's change is written into state_ first and then told by Changed, so a receiver
 * that calls State at once reads the new value. SetState goes the other way, from a given state to
 * the widgets. The boxes of both problems exist from the start, and ShowProblemValues merely
 * chooses which are visible.
 */
#include "live_controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "method_look.h"
#include "slider_box.h"

LiveControls::LiveControls(QWidget* parent)
    : QWidget(parent),
      spring_(new QRadioButton(
          QCoreApplication::translate("LiveModel", "масса на пружине под силой cos(w·T)"))),
      rocket_(new QRadioButton(QCoreApplication::translate("LiveModel", "ракета"))) {
  spring_->setObjectName(QStringLiteral("LiveSpring"));
  rocket_->setObjectName(QStringLiteral("LiveRocket"));
  auto* problem = new QGroupBox(QCoreApplication::translate("LiveModel", "Задача"), this);
  auto* problemLayout = new QVBoxLayout(problem);
  problemLayout->addWidget(spring_);
  problemLayout->addWidget(rocket_);

  auto* values = new QGroupBox(QCoreApplication::translate("LiveModel", "Значения"), this);
  auto* valuesLayout = new QVBoxLayout(values);
  for (LiveProblem p : {LiveProblem::Spring, LiveProblem::Rocket}) {
    for (const LiveValueRange& range : LiveValuesOf(p)) {
      // A value that both problems use gets a single box, so its number carries over when the
      // problem changes.
      if (boxes_.count(range.value)) continue;
      auto* box = new SliderBox(range, values);
      boxes_[range.value] = box;
      valuesLayout->addWidget(box);
      // The value is captured by copy because the range does not outlive the loop, while the
      // connection does.
      connect(box, &SliderBox::Changed, this, [this, value = range.value](double v) {
        state_[value] = v;
        emit Changed();
      });
      connect(box, &SliderBox::Refused, this, &LiveControls::Refused);
    }
  }

  auto* shown = new QGroupBox(QCoreApplication::translate("LiveModel", "Методы"), this);
  auto* shownLayout = new QVBoxLayout(shown);
  for (LiveMethod method : kLiveMethods) {
    auto* check = new QCheckBox(LiveMethodName(method), shown);
    check->setObjectName(QStringLiteral("LiveMethod%1").arg(IndexOf(method)));
    QPalette palette = check->palette();
    palette.setColor(QPalette::WindowText, LiveMethodColour(method));
    check->setPalette(palette);
    methods_[IndexOf(method)] = check;
    shownLayout->addWidget(check);
    connect(check, &QCheckBox::toggled, this, [this, method](bool on) {
      state_.shown[IndexOf(method)] = on;
      emit Changed();
    });
  }

  for (QRadioButton* button : {spring_, rocket_}) {
    connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
      // A switch toggles both buttons; only the one turned on acts, so Changed is emitted once,
      // not twice.
      if (!on) return;
      state_.problem = button == rocket_ ? LiveProblem::Rocket : LiveProblem::Spring;
      ShowProblemValues();
      emit Changed();
    });
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(problem);
  layout->addWidget(values);
  layout->addWidget(shown);
  layout->addStretch();
  // Has to come last, as it sets the buttons, boxes and check boxes made above.
  SetState(state_);
}

QRadioButton* LiveControls::ProblemButton(LiveProblem problem) const {
  return problem == LiveProblem::Rocket ? rocket_ : spring_;
}

void LiveControls::SetState(const LiveModelState& state) {
  // Checking one radio button unchecks the other, so both are silenced; otherwise Changed would go
  // out while the boxes still show the old values.
  const QSignalBlocker springQuiet(spring_), rocketQuiet(rocket_);
  state_ = state;
  ProblemButton(state.problem)->setChecked(true);
  for (auto& [value, box] : boxes_) box->SetValue(state[value]);
  for (LiveMethod method : kLiveMethods) {
    const QSignalBlocker quiet(Method(method));
    Method(method)->setChecked(state.Shows(method));
  }
  ShowProblemValues();
}

void LiveControls::ShowProblemValues() {
  // All are hidden first, so a box that both problems use is shown again by the loop below.
  for (auto& [value, box] : boxes_) box->setVisible(false);
  for (const LiveValueRange& range : LiveValuesOf(state_.problem)) {
    boxes_[range.value]->setVisible(true);
  }
}
