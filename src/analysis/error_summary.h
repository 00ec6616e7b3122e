#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

// How far a run strays from the closed form of its problem, over the steps compared.
struct ErrorSummary {
  double maxErrorS = 0;  // m: the largest |S − S_exact|
  double maxErrorV = 0;  // m/s: the largest |V − V_exact|
  double maxExactS = 0;  // m: the largest |S_exact|
  double maxExactV = 0;  // m/s: the largest |V_exact|
  double maxTime = 0;    // s: the largest |T| of the steps compared

  void Add(double S, double V, double exactS, double exactV) {
    maxErrorS = std::max(maxErrorS, std::fabs(S - exactS));
    maxErrorV = std::max(maxErrorV, std::fabs(V - exactV));
    maxExactS = std::max(maxExactS, std::fabs(exactS));
    maxExactV = std::max(maxExactV, std::fabs(exactV));
  }
  // The same for a step at the time T.
  void Add(double T, double S, double V, double exactS, double exactV) {
    Add(S, V, exactS, exactV);
    maxTime = std::max(maxTime, std::fabs(T));
  }
  // Takes in the summary of other steps: the largest values of both, whatever the order.
  void Merge(const ErrorSummary& other) {
    maxErrorS = std::max(maxErrorS, other.maxErrorS);
    maxErrorV = std::max(maxErrorV, other.maxErrorV);
    maxExactS = std::max(maxExactS, other.maxExactS);
    maxExactV = std::max(maxExactV, other.maxExactV);
    maxTime = std::max(maxTime, other.maxTime);
  }
  // Each error relative to the largest exact value; nothing when that is 0.
  std::optional<double> RelativeS() const { return Relative(maxErrorS, maxExactS); }
  std::optional<double> RelativeV() const { return Relative(maxErrorV, maxExactV); }

 private:
  static std::optional<double> Relative(double error, double scale) {
    if (!(scale > 0)) return std::nullopt;
    return error / scale;
  }
};
