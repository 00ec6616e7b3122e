/*
 * Fills the inputs of a run from the window's boxes by walking a table that pairs each box with
 * its destination. Each button has its own table, and moving a row changes which bad box stops the
 * reading first. Equation and spring are taken before the boxes, because the numerical button
 * needs the spring to decide whether to read the stiffness.
 */
#include "read_motion_problem.h"

#include <span>

#include "common/form.h"
#include "motion_selections.h"
#include "sweep/steps_per_unit.h"

namespace {

// Where a box's number goes.
enum class Field { m1, Vgo, P, w, C, Vn, Tk, step, MS, MV, MT, MF, Fmin, Unused };

struct BoxRead {
  Control box;
  Field field;
};

// C is read even with the spring off, so it is at hand if the spring is switched on during the
// run.
constexpr BoxRead kAnalyticReads[] = {
    {Control::Text1, Field::m1},    {Control::Text2, Field::Vgo},   {Control::Text11, Field::P},
    {Control::Text35, Field::step}, {Control::Text43, Field::Fmin}, {Control::Text41, Field::Vn},
    {Control::Text42, Field::Tk},   {Control::Text6, Field::w},     {Control::Text36, Field::C},
    {Control::Text9, Field::MS},    {Control::Text30, Field::MV},   {Control::Text51, Field::MT},
    {Control::Text26, Field::MF},
};

// Text36 is added at the end while the spring is selected.
constexpr BoxRead kNumericalReads[] = {
    {Control::Text1, Field::m1},    {Control::Text2, Field::Vgo}, {Control::Text11, Field::P},
    {Control::Text35, Field::step}, {Control::Text6, Field::w},   {Control::Text41, Field::Vn},
    {Control::Text42, Field::Tk},   {Control::Text9, Field::MS},  {Control::Text30, Field::MV},
    {Control::Text51, Field::MT},   {Control::Text26, Field::MF}, {Control::Text43, Field::Fmin},
};

// The two Unused rows are still parsed: text that is no number in Text20 or Text29 stops the run
// although its value goes nowhere.
constexpr BoxRead kIncrementReads[] = {
    {Control::Text1, Field::m1},    {Control::Text2, Field::Vgo},
    {Control::Text11, Field::P},    {Control::Text6, Field::w},
    {Control::Text36, Field::C},    {Control::Text20, Field::Unused},
    {Control::Text43, Field::Fmin}, {Control::Text41, Field::Vn},
    {Control::Text42, Field::Tk},   {Control::Text9, Field::MS},
    {Control::Text30, Field::MV},   {Control::Text51, Field::MT},
    {Control::Text26, Field::MF},   {Control::Text29, Field::Unused},
    {Control::Text35, Field::step},
};

// A box that fails ends the walk by exception with the inputs partly filled; the caller's local
// copy is then dropped, so no half-read problem gets out.
void ReadBoxes(const Form& form, std::span<const BoxRead> reads, bool formGrid, MotionInputs& in) {
  MotionProblem& p = in.problem;
  PlotScales& s = in.scales;
  for (const BoxRead& read : reads) {
    const Real value = ReadBox(form, read.box);
    switch (read.field) {
      case Field::m1:
        p.m1 = value;
        break;
      case Field::Vgo:
        p.Vgo = value;
        break;
      case Field::P:
        // Kilowatts to watts: 2.5 in the box is stored as 2500.
        p.P = value * 1000;
        break;
      case Field::w:
        p.w = value;
        break;
      case Field::C:
        p.C = value;
        break;
      case Field::Vn:
        p.Vn = value;
        break;
      case Field::Tk:
        p.Tk = value;
        break;
      case Field::step:
        p.step = value;
        // Formed as soon as the step is read, so a step that gives no valid grid fails before the
        // rows after it are parsed: Fmin and eight more in the analytic table, none in that of the
        // increments, where the step is last.
        if (formGrid) in.stepsPerSecond = StepsPerUnitOf(value);
        break;
      case Field::MS:
        s.MS = value;
        break;
      case Field::MV:
        s.MV = value;
        break;
      case Field::MT:
        s.MT = value;
        break;
      case Field::MF:
        s.MF = value;
        break;
      case Field::Fmin:
        s.Fmin = value;
        break;
      case Field::Unused:
        break;
    }
  }
}

}  // namespace

MotionInputs ReadMotionProblem(const Form& form, MotionButton button) {
  MotionInputs in;
  in.problem.equation = SelectedEquation(form);
  in.problem.spring = SpringSelected(form);
  switch (button) {
    case MotionButton::Analytic:
      ReadBoxes(form, kAnalyticReads, true, in);
      break;
    case MotionButton::Numerical: {
      ReadBoxes(form, kNumericalReads, false, in);
      static constexpr BoxRead kStiffness[] = {{Control::Text36, Field::C}};
      // Read after all the other boxes, so a bad stiffness is the last error met; with the spring
      // off, the text in Text36 does not matter to this button.
      if (in.problem.spring) ReadBoxes(form, kStiffness, false, in);
      break;
    }
    case MotionButton::Increments:
      ReadBoxes(form, kIncrementReads, true, in);
      break;
  }
  return in;
}
