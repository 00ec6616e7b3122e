#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "analysis/error_summary.h"
#include "analysis/sample_store.h"
#include "analysis/spring_energy.h"
#include "common/run_recorder.h"
#include "motion/closed_form_reference.h"

// The caption of the button, in the language of the interface.
QString ButtonCaption(RunButton button);

// The names of the samples' columns of a run over time, T, S, V and F with their units: a row
// whose first column is TimeSampleColumns()[0] has its samples over time.
QStringList TimeSampleColumns();

// What a run's closed-form counterpart gave.
enum class ReferenceState {
  None,         // the run has no closed-form counterpart
  Compared,     // every step was compared
  Unavailable,  // the closed form failed for the problem; the note says why
};

// What the row's order p is, if anything.
enum class OrderState {
  NotCompared,    // the run is no complete comparison with the closed form
  Diverges,       // the run diverges: its error tells nothing of the method's order
  NoPartner,      // no earlier such run of the same method and problem at twice the step
  RoundingLevel,  // one of the two errors is no larger than rounding: p says nothing
  Computed,       // order holds p
  Undefined,      // the errors give no finite p
};

// The steps of a run compared only up to a time before its end: the rocket's numerical run to a Tk
// past its burn-out, compared up to the burn-out as the study compares it (past it the rocket
// would burn the rest, and its closed form soon has no value).
struct ComparedSpan {
  double until = 0;        // s: the burn-out; the first step that reaches it is the last compared
  std::int64_t steps = 0;  // the steps compared
};

// The earlier run the order is worked out against: the same method and problem at twice the step.
struct OrderPartner {
  int number = 0;
  double step = 0;
  double errorS = 0;  // m: its largest |S − S_exact|
};

// One row of the journal: one click of a run button or of "Выполнить расчет".
struct RunRecord {
  int number = 0;  // 1 for the first run of the program
  QDateTime started;
  RunButton button = RunButton::Calculate;
  QString problemName;  // which problem, in a word or two: "ракета", "масса на пружине"
  QString method;  // how the problem was solved, in a word or two: "Эйлер", "аналитически"
  QString selections;  // the options that decide the run, as "name: choice; …"
  // Everything that decides the problem except the step: two runs with the same key differ at
  // most in the step.
  QString problemKey;
  // The problem and its values, without the method and the step, as a chart's title names it.
  QString problem;
  std::optional<double> step;  // the effective step of the run
  std::int64_t steps = 0;      // steps made
  // How the run ended, in words: "выполнен", "остановлен" (with the reason where the run could not
  // end by itself), "топливо выгорело при T = …", "ошибка решения при T = …", "расходится", or
  // the message that ended it.
  QString ending;
  bool completed = false;  // ending "выполнен"
  bool endedByItself = false;  // it got to its own end: "выполнен", burn-out or "расходится"
  bool diverges = false;  // compared, and its S error grew beyond the largest exact |S|
  std::vector<std::pair<QString, double>> finalValues;  // name (with unit), value
  double wallSeconds = 0;

  ReferenceState reference = ReferenceState::None;
  QString referenceNote;                     // why there is no exact solution
  ErrorSummary errors;                       // over the steps compared
  std::optional<ComparedSpan> comparedOnly;  // set where not every step was compared
  std::optional<double> order;               // observed order of the S error against the partner
  OrderState orderState = OrderState::NotCompared;
  std::optional<OrderPartner> orderPartner;

  std::vector<std::pair<QString, long long>> messages;  // each text shown, and how many times

  QStringList sampleColumns;  // names with units, after the step number; empty: no samples
  SampleStore samples;
  // The closed form every step was set against (where the errors are those of a complete
  // comparison), and for the mass on the spring the terms of its energy: the curves of the row
  // show its error and its energy from them.
  ClosedFormReference closedForm;
  std::optional<SpringEnergy> spring;

  // The errors are those of a complete comparison (up to the burn-out where comparedOnly says so).
  bool HasErrors() const { return reference == ReferenceState::Compared && steps > 0; }
  // How many steps the errors are over.
  std::int64_t StepsCompared() const { return comparedOnly ? comparedOnly->steps : steps; }
};

// "Ошибка решения × 19999; Введите правильно данные"
QString MessagesText(const RunRecord& record);
