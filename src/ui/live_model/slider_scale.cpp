/*
 * Converts between slider positions and range values through a share of the way from 0 to 1,
 * linear or logarithmic; only the direction towards a value rounds to three digits.
 */
#include "slider_scale.h"

#include <algorithm>
#include <cmath>

namespace {

double ThreeDigits(double value) {
  if (value == 0 || !std::isfinite(value)) return value;
  // For 1234 the magnitude is 10^(3-2) = 10, so the result is 123 * 10 = 1230.
  const double magnitude = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 2);
  return std::round(value / magnitude) * magnitude;
}

// The share of the way from the range's start to the value: 0 to 1 inside it.
double ShareOf(const LiveValueRange& range, double value) {
  if (range.logarithmic) {
    if (!(value > 0)) return 0;
    return std::log(value / range.lowest) / std::log(range.highest / range.lowest);
  }
  return (value - range.lowest) / (range.highest - range.lowest);
}

}  // namespace

double ValueAtPosition(const LiveValueRange& range, int position) {
  const double share = std::clamp(position, 0, kSliderPositions) / double(kSliderPositions);
  // The ends are returned as they are, since rounding could move them off the range's limits.
  if (position <= 0) return range.lowest;
  if (position >= kSliderPositions) return range.highest;
  const double value = range.logarithmic
                           ? range.lowest * std::pow(range.highest / range.lowest, share)
                           : range.lowest + (range.highest - range.lowest) * share;
  return ThreeDigits(value);
}

int PositionOfValue(const LiveValueRange& range, double value) {
  const double share = ShareOf(range, value);
  // A range of no width can give 0/0, which neither clamp nor lround can turn into a position.
  if (!std::isfinite(share)) return 0;
  return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kSliderPositions));
}
