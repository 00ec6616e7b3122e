/*
 * Carries the live model's values between its state and the main window's boxes. One table ties
 * each value to its box and slider range; reading walks the whole table, writing only the rows of
 * the state's problem. A number read from a box enters the state only if LiveValueAllowed accepts
 * it.
 */
#include "live_model_state.h"

#include <cmath>

#include <QCoreApplication>

#include "form.h"
#include "numbers.h"

namespace {

// The two lists below pick rows by position, so inserting or moving a row here means renumbering
// them.
constexpr LiveValueRange kRanges[] = {
    {LiveValue::h, "h", QT_TRANSLATE_NOOP("Form1", "с"), Control::Text35, 0.001, 1, true},
    {LiveValue::Tk, "Tk", QT_TRANSLATE_NOOP("Form1", "с"), Control::Text42, 1, 2000, true},
    {LiveValue::C, "C", QT_TRANSLATE_NOOP("Form1", "Н/м"), Control::Text36, 0, 5000, false},
    {LiveValue::m1, "m1", QT_TRANSLATE_NOOP("Form1", "кг"), Control::Text1, 10, 100000, true},
    {LiveValue::w, "w", QT_TRANSLATE_NOOP("Form1", "рад/с"), Control::Text6, 0, 5, false},
    {LiveValue::Vn, "Vn", QT_TRANSLATE_NOOP("Form1", "м/с"), Control::Text41, -100, 100, false},
    {LiveValue::Vgo, "Vgo", QT_TRANSLATE_NOOP("Form1", "м/с"), Control::Text2, 10, 10000, true},
    {LiveValue::P, "P", QT_TRANSLATE_NOOP("Form1", "кВт"), Control::Text11, 1, 100000, true},
};

// The values each problem's motion depends on: the spring's C, m1, w and Vn; the rocket's what
// its numerical run reads (m1, Vgo, P, Vn); both with the step and the end time.
constexpr LiveValueRange kSpringValues[] = {kRanges[0], kRanges[1], kRanges[2],
                                            kRanges[3], kRanges[4], kRanges[5]};
constexpr LiveValueRange kRocketValues[] = {kRanges[0], kRanges[1], kRanges[3],
                                            kRanges[6], kRanges[7], kRanges[5]};

}  // namespace

QString LiveMethodName(LiveMethod method) {
  switch (method) {
    case LiveMethod::Exact:
      return QCoreApplication::translate("LiveModel", "точное решение");
    case LiveMethod::Euler:
      return QCoreApplication::translate("LiveModel", "Эйлер");
    case LiveMethod::RungeKutta:
      return QCoreApplication::translate("LiveModel", "Рунге-Кутта");
    case LiveMethod::Increments:
      return QCoreApplication::translate("LiveModel", "в приращениях");
  }
  return QString();
}

double& LiveModelState::operator[](LiveValue value) {
  switch (value) {
    case LiveValue::h:
      return h;
    case LiveValue::Tk:
      return Tk;
    case LiveValue::C:
      return C;
    case LiveValue::m1:
      return m1;
    case LiveValue::w:
      return w;
    case LiveValue::Vn:
      return Vn;
    case LiveValue::Vgo:
      return Vgo;
    case LiveValue::P:
      return P;
  }
  return h;
}

double LiveModelState::operator[](LiveValue value) const {
  // The cast lets both overloads share one switch; the other overload only selects a member, and
  // the result is returned as a copy, so nothing is modified.
  return const_cast<LiveModelState&>(*this)[value];
}

// Slider ends play no part here: C = 6000 is accepted although its slider stops at 5000.
bool LiveValueAllowed(LiveValue value, double number) {
  switch (value) {
    case LiveValue::h:
    case LiveValue::Tk:
    case LiveValue::m1:
    case LiveValue::Vgo:
    case LiveValue::P:
      return std::isfinite(number) && number > 0;
    case LiveValue::C:
    case LiveValue::w:
    case LiveValue::Vn:
      return std::isfinite(number);
  }
  return false;
}

std::span<const LiveValueRange> LiveValuesOf(LiveProblem problem) {
  if (problem == LiveProblem::Spring) return kSpringValues;
  return kRocketValues;
}

const LiveValueRange& RangeOf(LiveValue value) {
  for (const LiveValueRange& range : kRanges) {
    if (range.value == value) return range;
  }
  return kRanges[0];
}

// For speed 3 the log distances are about 0.41 to 2 and 0.29 to 4, so 4 is chosen. Zero or a
// negative speed has no usable logarithm and gets the slowest speed on offer, 0.25.
double NearestLiveSpeed(double speed) {
  double nearest = 1;
  for (double offered : kLiveSpeeds) {
    // Speeds are compared by their ratio: ×3 is nearer ×4 than ×2.
    if (std::fabs(std::log(offered / speed)) < std::fabs(std::log(nearest / speed))) {
      nearest = offered;
    }
  }
  return speed > 0 ? nearest : kLiveSpeeds[0];
}

LiveModelState LiveStateFromForm(const Form& form) {
  LiveModelState state;
  state.problem = form.IsSelected(Control::Option21) ? LiveProblem::Rocket : LiveProblem::Spring;
  // Boxes of both problems are read, so the values of the one not selected are carried along too.
  // A box that reads as -5 for h is passed over, and h stays 0.05.
  for (const LiveValueRange& range : kRanges) {
    const std::optional<double> value = TryReadNumber(form.Text(range.box));
    if (value && LiveValueAllowed(range.value, *value)) state[range.value] = *value;
  }
  return state;
}

// Boxes that belong only to the other problem keep their texts: a spring state leaves those of Vgo
// and P alone, a rocket state those of C and w, and also the tick of Check3.
void WriteLiveState(const LiveModelState& state, Form& form) {
  for (const LiveValueRange& range : LiveValuesOf(state.problem)) {
    form.SetText(range.box, FormatNumber(state[range.value]));
  }
  if (state.problem == LiveProblem::Spring) {
    form.Select(Control::Option22);
    form.SetChecked(Control::Check3, true);
  } else {
    form.Select(Control::Option21);
  }
}
