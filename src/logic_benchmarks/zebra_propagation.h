#pragma once

#include <bit>
#include <cstdint>
#include <map>

#include "logic_benchmarks/zebra_solver.h"

namespace oxel::zebra {

/// Bit 0 stands for the first house.
using Houses = std::uint16_t;
using Domains = std::map<ZebraEntity, Houses>;

constexpr Houses all_houses(unsigned count) { return static_cast<Houses>((1u << count) - 1); }
/// The number of the leftmost house, from 1.
constexpr int house_number(Houses houses) { return std::countr_zero(houses) + 1; }

struct Propagation {
  /// False at the first contradiction.
  bool consistent = true;
  std::uint64_t rounds = 0;
  /// The first deductions in words, when they were asked for.
  Texts trace;
};

enum class Tracing { Off, On };

/// Applies every clue, and then the rule of one value to a house, until a round changes nothing.
Propagation zebra_csp_propagate(const ZebraPuzzle& puzzle, Domains& domains, Tracing tracing);

}  // namespace oxel::zebra
