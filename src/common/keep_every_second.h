#pragma once

#include <cstddef>
#include <cstdint>

// What a bounded per-step store does when it is full: of the entries held it keeps those at
// positions 0, 2, 4, … (in place and in order) and drops the others, and from then on it keeps
// every second step of those it kept before, so the stride between kept steps doubles. Several
// sequences that hold one entry each per position are thinned alike.
template <typename... Sequences>
void KeepEverySecond(std::int64_t& stride, Sequences&... sequences) {
  const auto thin = [](auto& sequence) {
    const std::size_t kept = (sequence.size() + 1) / 2;
    for (std::size_t k = 0; k < kept; ++k) sequence[k] = sequence[2 * k];
    sequence.resize(kept);
  };
  (thin(sequences), ...);
  stride *= 2;
}
