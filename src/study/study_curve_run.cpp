/*
 * Labels a study run by its method and step, and passes on its samples, closed form and energy
 * terms.
 */
#include "study_curve_run.h"

#include "common/number_forms.h"

CurveRun CurveRunOf(const StudyRun& run, const std::optional<SpringEnergy>& energy) {
  CurveRun curve;
  curve.name = StudyMethodName(run.method) + QStringLiteral(", h = ") + ShortNumber(run.step);
  curve.samples = run.samples.Samples();
  curve.reference = run.reference;
  curve.energy = energy;
  return curve;
}
