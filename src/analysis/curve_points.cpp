/*
 * Turns the kept samples of runs into chart points, and thins long runs so that their curves keep
 * their peaks. QuantitiesFor decides what a set of runs can offer, and CurvePoints and
 * ExactEnergyPoints build the points of one run. WithExact gives the errors and the exact energy
 * one stopping rule. SamplesForCurves works out the same quantities by itself, so a quantity added
 * to CurvePoints needs a slot there too, or its peaks may be thinned away.
 */
#include "curve_points.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QCoreApplication>

namespace {

double Energy(const SpringEnergy& e, double S, double V) {
  return e.m1 * V * V / 2 + e.C * S * S / 2;
}

// Calls point(T, S, V, exact) for each sample up to the first where the closed form fails.
template <typename Point>
void WithExact(const CurveRun& run, Point&& point) {
  // A run without a closed form gives no points, which is not treated as an error.
  if (!run.reference) return;
  for (const RunSample& sample : run.samples) {
    const auto& [T, S, V, F] = sample.values;
    ExactState exact{};
    try {
      exact = run.reference.At(T);
    } catch (...) {
      // The points already handed over stay. Later samples are not tried, even if the closed form
      // has values there.
      return;
    }
    point(T, S, V, exact);
  }
}

}  // namespace

std::vector<CurveQuantity> QuantitiesFor(const std::vector<CurveRun>& runs) {
  std::vector<CurveQuantity> quantities{CurveQuantity::S, CurveQuantity::V, CurveQuantity::F};
  // One run with a closed form or an energy is enough to offer the quantity; for the other runs
  // CurvePoints then returns nothing.
  bool reference = false, energy = false;
  for (const CurveRun& run : runs) {
    reference = reference || static_cast<bool>(run.reference);
    energy = energy || run.energy.has_value();
  }
  if (reference) {
    quantities.push_back(CurveQuantity::ErrorS);
    quantities.push_back(CurveQuantity::AbsErrorS);
  }
  if (energy) quantities.push_back(CurveQuantity::Energy);
  return quantities;
}

QString QuantityName(CurveQuantity quantity) {
  switch (quantity) {
    case CurveQuantity::S:
      return QCoreApplication::translate("Study", "путь S(T)");
    case CurveQuantity::V:
      return QCoreApplication::translate("Study", "скорость V(T)");
    case CurveQuantity::F:
      return QCoreApplication::translate("Study", "сила F(T)");
    case CurveQuantity::ErrorS:
      return QCoreApplication::translate("Study", "ошибка S − S точн");
    case CurveQuantity::AbsErrorS:
      return QCoreApplication::translate("Study", "|S − S точн|, логарифмическая шкала");
    case CurveQuantity::Energy:
      return QCoreApplication::translate("Study", "энергия E(T)");
  }
  return QString();
}

QString AxisTitle(CurveQuantity quantity) {
  switch (quantity) {
    case CurveQuantity::S:
      return QCoreApplication::translate("Study", "S, м");
    case CurveQuantity::V:
      return QCoreApplication::translate("Study", "V, м/с");
    case CurveQuantity::F:
      return QCoreApplication::translate("Study", "F, Н");
    case CurveQuantity::ErrorS:
      return QCoreApplication::translate("Study", "S − S точн, м");
    case CurveQuantity::AbsErrorS:
      return QCoreApplication::translate("Study", "|S − S точн|, м");
    case CurveQuantity::Energy:
      return QCoreApplication::translate("Study", "E = m1·V²/2 + C·S²/2, Дж");
  }
  return QString();
}

bool LogarithmicAxis(CurveQuantity quantity) { return quantity == CurveQuantity::AbsErrorS; }

std::vector<QPointF> CurvePoints(const CurveRun& run, CurveQuantity quantity) {
  std::vector<QPointF> points;
  switch (quantity) {
    case CurveQuantity::S:
    case CurveQuantity::V:
    case CurveQuantity::F: {
      // The index into the sample's values, where T holds place 0.
      const int column = quantity == CurveQuantity::S ? 1 : quantity == CurveQuantity::V ? 2 : 3;
      points.reserve(run.samples.size());
      for (const RunSample& sample : run.samples) {
        points.emplace_back(sample.values[0], sample.values[column]);
      }
      break;
    }
    case CurveQuantity::ErrorS:
      WithExact(run, [&](double T, double S, double, const ExactState& exact) {
        points.emplace_back(T, S - exact.S);
      });
      break;
    case CurveQuantity::AbsErrorS:
      WithExact(run, [&](double T, double S, double, const ExactState& exact) {
        const double error = std::fabs(S - exact.S);
        // A logarithmic axis has no place for 0, so samples that match the closed form exactly are
        // left out.
        if (error > 0) points.emplace_back(T, error);
      });
      break;
    case CurveQuantity::Energy:
      if (!run.energy) break;
      points.reserve(run.samples.size());
      for (const RunSample& sample : run.samples) {
        points.emplace_back(sample.values[0],
                            Energy(*run.energy, sample.values[1], sample.values[2]));
      }
      break;
  }
  return points;
}

std::vector<QPointF> ExactEnergyPoints(const CurveRun& run) {
  std::vector<QPointF> points;
  if (!run.energy) return points;
  WithExact(run, [&](double T, double, double, const ExactState& exact) {
    points.emplace_back(T, Energy(*run.energy, exact.S, exact.V));
  });
  return points;
}

std::vector<RunSample> SamplesForCurves(const std::vector<RunSample>& samples,
                                        const ClosedFormReference& reference,
                                        const std::optional<SpringEnergy>& energy, double endTime,
                                        int columns) {
  // With 2048 columns, 4096 samples come back untouched and 4097 are thinned. The negated test
  // also turns away an endTime that is NaN, which the division by it below could not use.
  if (samples.size() <= 2 * static_cast<std::size_t>(columns) || !(endTime > 0)) return samples;
  // S, V, F, S − S точн, |S − S точн| (above 0), E, E точн.
  constexpr std::size_t kQuantities = 7;
  struct Extremes {
    bool any = false;
    double low = 0, high = 0;
    std::size_t lowAt = 0, highAt = 0;
  };
  std::array<Extremes, kQuantities> inColumn{};
  // Index 0 is put in at once, so the first sample stays even if it is no extreme.
  std::vector<std::size_t> kept{0};
  // Hands over the finds of the column that ends and empties the slots for the next. An index may
  // come twice, when one sample is both lowest and highest or serves several quantities.
  const auto closeColumn = [&] {
    for (Extremes& e : inColumn) {
      if (!e.any) continue;
      kept.push_back(e.lowAt);
      kept.push_back(e.highAt);
      e.any = false;
    }
  };
  bool exact = static_cast<bool>(reference);
  long long column = -1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto& [T, S, V, F] = samples[i].values;
    // With endTime 10 and 2048 columns, T = 5 falls into column 1024. T = 10 gives 2048, which the
    // clamp moves into the last column, 2047, along with any T slightly past the end.
    const long long c = std::clamp(static_cast<long long>(std::floor(T / endTime * columns)), 0LL,
                                   static_cast<long long>(columns) - 1);
    // Needs T to ascend: a column is closed once a sample falls into another. The start value -1
    // matches no column, so the first sample opens its own.
    if (c != column) {
      closeColumn();
      column = c;
    }
    std::array<std::optional<double>, kQuantities> value{S, V, F};
    ExactState state{};
    if (exact) {
      try {
        state = reference.At(T);
      } catch (...) {
        // Stays off for all later samples, as in WithExact, so the errors and the exact energy end
        // at the same T as the curves do.
        exact = false;
      }
    }
    if (exact) {
      value[3] = S - state.S;
      if (std::fabs(S - state.S) > 0) value[4] = std::fabs(S - state.S);
    }
    if (energy) {
      value[5] = Energy(*energy, S, V);
      if (exact) value[6] = Energy(*energy, state.S, state.V);
    }
    for (std::size_t q = 0; q < kQuantities; ++q) {
      if (!value[q]) continue;
      Extremes& e = inColumn[q];
      if (!e.any) {
        e = {true, *value[q], *value[q], i, i};
        continue;
      }
      // Strict comparisons keep the earliest of equal values, so a quantity that is constant over
      // a column adds just one sample.
      if (*value[q] < e.low) {
        e.low = *value[q];
        e.lowAt = i;
      }
      if (*value[q] > e.high) {
        e.high = *value[q];
        e.highAt = i;
      }
    }
  }
  // No later sample closes the last column, so it is done here.
  closeColumn();
  kept.push_back(samples.size() - 1);
  // A column may hand over its highest sample before its lowest in time, say 7 and then 3. Sorting
  // restores the order of T and brings repeated indices together for unique.
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  std::vector<RunSample> reduced;
  reduced.reserve(kept.size());
  for (std::size_t i : kept) reduced.push_back(samples[i]);
  return reduced;
}
