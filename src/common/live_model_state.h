#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include <QString>

#include "controls.h"

class Form;

// The two problems the live model shows moving.
enum class LiveProblem {
  Spring,  // the mass on the spring under the cosine force: "a=mg1*Vgo*cos(w*T)/m1" with "+C="
  Rocket,  // the rocket burning its mass away: "a=mg1*Vgo/ (m1-mg1*T)"
};

// What the live model can show: the closed form and the three approximate methods.
enum class LiveMethod { Exact, Euler, RungeKutta, Increments };
inline constexpr LiveMethod kLiveMethods[] = {LiveMethod::Exact, LiveMethod::Euler,
                                              LiveMethod::RungeKutta, LiveMethod::Increments};
inline constexpr std::size_t kLiveMethodCount = std::size(kLiveMethods);
inline std::size_t IndexOf(LiveMethod method) { return static_cast<std::size_t>(method); }

// "точное решение", "Эйлер", "Рунге-Кутта", "в приращениях".
QString LiveMethodName(LiveMethod method);

// The values the live model's controls set, one a slider with its box.
enum class LiveValue { h, Tk, C, m1, w, Vn, Vgo, P };

// The live model's state: the problem, its values, the methods shown and the speed of the motion.
// The values are those of the main window's boxes (P in kW as typed there).
struct LiveModelState {
  LiveProblem problem = LiveProblem::Spring;
  double h = 0.05;   // s: the step
  double Tk = 20;    // s: the end time
  double C = 1000;   // N/m: the stiffness of the spring
  double m1 = 1000;  // kg
  double w = 0.5;    // rad/s: the frequency of the force
  double Vn = 0;     // m/s: the speed at T = 0
  double Vgo = 200;  // m/s
  double P = 100;    // kW
  std::array<bool, kLiveMethodCount> shown{true, true, true, true};
  double speed = 1;  // seconds of model time a second

  double& operator[](LiveValue value);
  double operator[](LiveValue value) const;
  bool Shows(LiveMethod method) const { return shown[IndexOf(method)]; }
  bool operator==(const LiveModelState&) const = default;
};

// How a value's slider runs and where the value lives in the main window.
struct LiveValueRange {
  LiveValue value;
  const char* symbol;  // "h", "Tk", …, as the main window's labels name it
  const char* unit;    // marked for translation, context "Form1" (the main window's units)
  Control box;         // the main window's box
  double lowest;       // the slider's ends; a box takes any value the problem can run
  double highest;
  bool logarithmic;  // the slider moves by factors, not by amounts
};

// Whether the live model takes the number as the value: every value finite; the step and the
// end time above zero, so that a run moves forward; the mass, the gases' speed and the power too.
// The boxes, the task file and the start from the main window all hold to it, so that a state
// the window shows is one its task file opens again.
bool LiveValueAllowed(LiveValue value, double number);

// The values of the problem, in the order the controls show them.
std::span<const LiveValueRange> LiveValuesOf(LiveProblem problem);
const LiveValueRange& RangeOf(LiveValue value);

// The speeds of the motion on offer, model seconds a second.
inline constexpr double kLiveSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};
// The speed on offer nearest to the one given (a file may hold any number).
double NearestLiveSpeed(double speed);

// The most steps the live model makes in one run of a method: a step and an end time that need
// more are refused with a message, not run for minutes.
inline constexpr double kLiveMostSteps = 1e7;

// The state the main window's boxes and options give: the problem of the frame "решить
// уравнение", the values of the boxes (those that hold no number the live model takes keep the
// defaults).
LiveModelState LiveStateFromForm(const Form& form);

// Writes the state's problem and values into the main window: the boxes of the values, the
// equation, and for the spring "+C=" ticked.
void WriteLiveState(const LiveModelState& state, Form& form);
