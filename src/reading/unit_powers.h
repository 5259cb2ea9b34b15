#pragma once

#include <map>
#include <string>

namespace oxel {

/// A product of base units, each to its power: "€" 1, "person" -1 for a price per person.
using UnitPowers = std::map<std::string, int>;

/// `a` times `b` raised to `power`: a base whose power comes to nought drops out.
inline UnitPowers times(UnitPowers a, const UnitPowers& b, int power = 1) {
  for (const auto& [base, exponent] : b)
    if ((a[base] += power * exponent) == 0) a.erase(base);
  return a;
}

}  // namespace oxel
