/*
 * Reads a curve at a given time: outside the sampled span the nearest end sample answers, inside
 * it two neighbours are blended linearly.
 */
#include "live_model_picture.h"

#include <algorithm>
#include <limits>

namespace {

double Between(double a, double b, double share) { return a + (b - a) * share; }

}  // namespace

LiveSample SampleAt(const LiveCurve& curve, double T) {
  const std::vector<LiveSample>& samples = curve.samples;
  if (samples.empty()) {
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    return {T, kNone, kNone, kNone, kNone};
  }
  if (T <= samples.front().T) return samples.front();
  if (T >= samples.back().T) return samples.back();
  const auto after = std::upper_bound(samples.begin(), samples.end(), T,
                                      [](double t, const LiveSample& s) { return t < s.T; });
  const LiveSample& b = *after;
  const LiveSample& a = *(after - 1);
  // An exact hit returns the stored sample, so a NaN in b cannot spread into it through the
  // interpolation.
  if (T == a.T || !(b.T > a.T)) return a;
  const double share = (T - a.T) / (b.T - a.T);
  return {T, Between(a.S, b.S, share), Between(a.V, b.V, share), Between(a.error, b.error, share),
          Between(a.energy, b.energy, share)};
}
