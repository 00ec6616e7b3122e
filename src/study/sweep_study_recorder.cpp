#include "sweep_study_recorder.h"

#include <QCoreApplication>

#include "common/checked.h"
#include "common/failures.h"
#include "common/values.h"
#include "motion/closed_form_reference.h"
#include "sweep/sweep_inputs.h"

void SweepStudyRecorder::SweepInputsRead(const SweepInputs& in) {
  if (in.StepsPerUnit != 0) {
    step_ = 1.0 / in.StepsPerUnit;
    try {
      rangeSteps_ = ToInt32(Real(in.StepsPerUnit) * in.Vk);  // as the sweep forms it
    } catch (const ArithmeticFailure&) {
      // The sweep meets the same failure and says so.
    }
  }
  // The closed form is that of the fuel rocket without drag.
  if (form_.IsChecked(Control::Check2)) {
    noReference_ =
        QCoreApplication::translate("Study", "нет точного решения: учтено сопротивление (k)");
    return;
  }
  try {
    comparison_.SetReference(FuelRocketClosedForm(in, kStoredE));
  } catch (const ArithmeticFailure&) {
    noReference_ = QCoreApplication::translate(
        "Study", "нет точного решения: mg1 = 2·P / Vgo² не вычисляется");
  }
}

void SweepStudyRecorder::TimeStep(double T, double S, double V, double F) {
  comparison_.Take({T, S, V, F});
}

void SweepStudyRecorder::NoteMessage(const QString& text) {
  if (!message_) message_ = text;
}
