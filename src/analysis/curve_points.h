#pragma once

#include <optional>
#include <vector>

#include <QPointF>
#include <QString>

#include "motion/closed_form_reference.h"
#include "sample_store.h"
#include "spring_energy.h"

// The quantities the curves of several runs can be drawn in, each against T.
enum class CurveQuantity { S, V, F, ErrorS, AbsErrorS, Energy };

// One run as the curves see it: its name in the legend, its kept samples (T, S, V, F), its closed
// form where known, and the terms of its energy for the mass on the spring.
struct CurveRun {
  QString name;
  std::vector<RunSample> samples;
  ClosedFormReference reference;
  std::optional<SpringEnergy> energy;
};

// The quantities that the runs can show: S, V and F always; the error where a run has its closed
// form; the energy where a run is of the mass on the spring.
std::vector<CurveQuantity> QuantitiesFor(const std::vector<CurveRun>& runs);

QString QuantityName(CurveQuantity quantity);  // for the chooser: "S(T)", "E(T)", …
QString AxisTitle(CurveQuantity quantity);     // with the unit: "S, м", …
// The absolute error is drawn on a logarithmic axis.
bool LogarithmicAxis(CurveQuantity quantity);

// The quantity of the run against T, a point per sample kept; the error and the energy's exact
// value only up to the first T where the closed form has none, and on a logarithmic axis no point
// of 0 or less. E = m1·V²/2 + C·S²/2.
std::vector<QPointF> CurvePoints(const CurveRun& run, CurveQuantity quantity);
// The energy of the closed form at the run's times; empty without one.
std::vector<QPointF> ExactEnergyPoints(const CurveRun& run);

// The columns of T over which a study's run keeps the samples its curves need: more than a
// chart has pixel columns on a wide screen.
inline constexpr int kStudyCurveColumns = 2048;

// Of a run's samples (ascending in T, from 0 to about endTime), those its curves need: in each
// of `columns` columns of T the samples where one of the quantities CurvePoints draws is at its
// lowest or its highest (the errors only up to the first T where the closed form fails, the
// energy where it is known), and the first and the last sample. A chart of no more pixel columns
// reduces them to the same lowest and highest points as every sample. All of them when there
// are no more than two a column.
std::vector<RunSample> SamplesForCurves(const std::vector<RunSample>& samples,
                                        const ClosedFormReference& reference,
                                        const std::optional<SpringEnergy>& energy, double endTime,
                                        int columns = kStudyCurveColumns);
