/*
 * Turns a state of the live model's controls into checked study inputs, or into a refusal text.
 * The form takes the base snapshot first and the state after it, since the reverse order would let
 * the base overwrite the state.
 */
#include "live_inputs.h"

#include <QCoreApplication>
#include <QLocale>

#include "common/failures.h"
#include "common/memory_form.h"
#include "common/messages.h"

LiveInputs ReadLiveInputs(const LiveModelState& state, const FormSnapshot& base) {
  LiveInputs read;
  MemoryForm form(/*recordDrawing=*/false);
  ApplySnapshot(base, form);
  WriteLiveState(state, form);
  try {
    read.in = ReadStudyInputs(form, kFewestHalvings);
  } catch (const Failure&) {
    read.refusal = messages::InputError();
    return read;
  }
  // EndTime() is the burn-out where that comes before Tk, so a burn-out at 8 with h = 0.01 counts
  // 800 steps.
  const double steps = read.in->EndTime() / read.in->LargestStep();
  if (steps > kLiveMostSteps) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    read.refusal = QCoreApplication::translate(
                       "LiveModel",
                       "Tk / h = %1 шагов, а живая модель делает не больше %2: увеличьте шаг h "
                       "или уменьшите Tk")
                       .arg(locale.toString(steps, steps < 1e15 ? 'f' : 'g', 0),
                            locale.toString(kLiveMostSteps, 'f', 0));
    read.in.reset();
  }
  return read;
}
