/*
 * Converts a journal row into a named curve with its samples, closed form and spring data, or into
 * nothing if it has no samples over time.
 */
#include "journal_curve_run.h"

#include <QCoreApplication>

#include "common/number_forms.h"

std::optional<CurveRun> CurveRunOf(const RunRecord& record) {
  // The isEmpty test must come first: it guards the [0] after it.
  if (record.sampleColumns.isEmpty() || record.sampleColumns[0] != TimeSampleColumns()[0] ||
      record.samples.Samples().empty()) {
    return std::nullopt;
  }
  // Euler or Runge-Kutta by the method's name; the other buttons by their captions.
  const QString method =
      record.button == RunButton::Numerical ? record.method : ButtonCaption(record.button);
  CurveRun curve;
  curve.name =
      QCoreApplication::translate("Study", "№ %1 %2").arg(QString::number(record.number), method);
  // A run without a recorded step gets no h in its name.
  if (record.step) curve.name += QStringLiteral(", h = ") + ShortNumber(*record.step);
  curve.samples = record.samples.Samples();
  curve.reference = record.closedForm;
  curve.energy = record.spring;
  return curve;
}
