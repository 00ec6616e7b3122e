#include "curve_points.h"

#include <cmath>

#include <QCoreApplication>

namespace {

double Energy(const SpringEnergy& e, double S, double V) {
  return e.m1 * V * V / 2 + e.C * S * S / 2;
}

// Calls point(T, S, V, exact) for each sample up to the first where the closed form fails.
template <typename Point>
void WithExact(const CurveRun& run, Point&& point) {
  if (!run.reference) return;
  for (const RunSample& sample : run.samples) {
    const auto& [T, S, V, F] = sample.values;
    ExactState exact{};
    try {
      exact = run.reference.At(T);
    } catch (...) {
      return;
    }
    point(T, S, V, exact);
  }
}

}  // namespace

std::vector<CurveQuantity> QuantitiesFor(const std::vector<CurveRun>& runs) {
  std::vector<CurveQuantity> quantities{CurveQuantity::S, CurveQuantity::V, CurveQuantity::F};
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
