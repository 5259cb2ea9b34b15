/*
 * Narrows down which houses each value of a zebra puzzle can still be in, with one bit per house.
 * Every round applies all clues and then the rule that values of one attribute live in different
 * houses, until a round changes nothing or a contradiction appears. The caller's domains are
 * narrowed in place. A consistent result does not mean a solved puzzle, as a domain may still hold
 * several houses.
 */
#include "logic_benchmarks/zebra_propagation.h"

#include "logic_benchmarks/texts.h"

namespace oxel::zebra {
namespace {

constexpr std::size_t kMaxTraceLines = 14;
// Clue numbers are reduced by this before they become shifts, so position 17 would wrap to the bit
// of house 1.
constexpr unsigned kMaskBits = 16;

/// The houses of a clue's entities, in its order.
using Masks = std::array<Houses, 3>;

Masks masks(unsigned a, unsigned b = 0) { return {static_cast<Houses>(a), static_cast<Houses>(b)}; }
// Houses at exactly this distance on either side: house 3 (0b00100) at distance 1 gives houses 2
// and 4 (0b01010). Bits beyond the row vanish when the caller intersects with a domain.
unsigned at_distance(unsigned houses, unsigned distance) { return houses << distance | houses >> distance; }
// All houses below the highest candidate: 0b01010 gives 0b00111. Zero is handled apart because 0 -
// 1 would set every bit.
unsigned left_of_last(unsigned houses) { return houses == 0 ? 0 : std::bit_floor(houses) - 1; }
// All houses above the lowest candidate: 0b01010 gives every bit from 0b00100 upwards, and zero
// gives none.
unsigned right_of_first(unsigned houses) { return ~(houses ^ (houses - 1)); }

Masks narrow_between(const Masks& old) {
  Masks narrowed{};
  // Tries each pair of houses for the outer two entities, in either order, and keeps what leaves
  // room for the first entity between them. Equal or neighbouring houses leave none. If no pair
  // works, all masks stay zero, which the caller takes as a contradiction.
  for (unsigned y = 1; y <= old[1]; y <<= 1)
    for (unsigned z = 1; z <= old[2]; z <<= 1) {
      const unsigned middle = old[0] & right_of_first(y | z) & left_of_last(y | z);
      if (middle == 0 || (y & old[1]) == 0 || (z & old[2]) == 0) continue;
      narrowed[0] |= middle;
      narrowed[1] |= y;
      narrowed[2] |= z;
    }
  return narrowed;
}

Masks narrow(const ZebraClue& clue, const Masks& old) {
  const unsigned a = old[0];
  const unsigned b = old[1];
  const auto apart = [&](unsigned by) { return masks(a & at_distance(b, by), b & at_distance(a, by)); };
  switch (clue.kind) {
    case ZebraClueKind::SameHouse: return masks(a & b, a & b);
    case ZebraClueKind::AtPosition: return masks(a & 1u << (clue.number - 1) % kMaskBits);
    // Both sides are computed from the old masks. With a in houses 1 to 3 and b in 1 or 3, a keeps
    // only house 2 and b only house 3.
    case ZebraClueKind::DirectlyLeftOf: return masks(a & b >> 1, b & a << 1);
    case ZebraClueKind::LeftOf: return masks(a & left_of_last(b), b & right_of_first(a));
    case ZebraClueKind::NextTo: return apart(1);
    case ZebraClueKind::Between: return narrow_between(old);
    case ZebraClueKind::Distance: return apart(clue.number % kMaskBits);
    case ZebraClueKind::NotSameHouse:
      // Nothing can be excluded until one of the two is placed. If both sit in the same house, the
      // other mask becomes zero.
      if (std::has_single_bit(a)) return masks(a, b & ~a);
      return masks(std::has_single_bit(b) ? a & ~b : a, b);
  }
  std::unreachable();
}

class Propagator {
 public:
  Propagator(const ZebraPuzzle& puzzle, Domains& domains, Tracing tracing)
      : puzzle_(puzzle), domains_(domains), tracing_(tracing) {
    for (const ZebraAttribute& attribute : puzzle.attributes) attributes_by_name_[attribute.name] = &attribute;
  }

  Propagation run() && {
    do {
      ++result_.rounds;
      changed_ = false;
      // Stops at the first contradiction. Otherwise the loop ends because domains only ever lose
      // houses.
      result_.consistent =
          std::ranges::all_of(puzzle_.clues, [this](const ZebraClue& clue) { return apply(clue); }) &&
          std::ranges::all_of(attributes_by_name_, [this](const auto& named) { return keep_apart(*named.second); });
    } while (result_.consistent && changed_);
    return std::move(result_);
  }

 private:
  bool apply(const ZebraClue& clue) {
    Masks old{};
    for (std::size_t i = 0; i < clue.entities.size(); ++i) {
      const auto domain = domains_.find(clue.entities[i]);
      if (domain == domains_.end())
        return clue.kind == ZebraClueKind::AtPosition || clue.kind == ZebraClueKind::NotSameHouse;
      old.at(i) = domain->second;
    }
    const Masks narrowed = narrow(clue, old);
    // Only the slots in use are checked, since unused ones are zero anyway. The test precedes the
    // writes, so a contradictory clue changes no domain.
    if (std::ranges::count(std::span(narrowed).first(clue.entities.size()), 0) > 0) return false;
    for (std::size_t i = 0; i < clue.entities.size(); ++i) {
      if (narrowed[i] == old[i]) continue;
      set(domains_[clue.entities[i]], narrowed[i]);
      if (std::has_single_bit(narrowed[i])) explain(clue, i, house_number(narrowed[i]));
    }
    return true;
  }

  void explain(const ZebraClue& clue, std::size_t placed, int house) {
    const auto& [attribute, value] = clue.entities[placed];
    if (clue.kind == ZebraClueKind::SameHouse)
      trace("zebra.same_house", clue.text, value, clue.entities[1 - placed].value, house);
    // For the remaining kinds only the placement of the first entity is traced.
    if (placed != 0) return;
    if (clue.kind == ZebraClueKind::AtPosition) trace("zebra.at_position", clue.text, value, attribute, clue.number);
    if (clue.kind == ZebraClueKind::DirectlyLeftOf) trace("zebra.directly_left", clue.text, value, house);
    if (clue.kind == ZebraClueKind::NextTo) trace("zebra.next_to", clue.text, value, house);
  }

  bool keep_apart(const ZebraAttribute& attribute) {
    std::vector<Houses*> values;
    for (const std::string& value : attribute.values) values.push_back(&domains_[{attribute.name, value}]);
    return reserve_houses_of_placed(values) && fill_houses_with_one_candidate(attribute, values);
  }

  bool reserve_houses_of_placed(const std::vector<Houses*>& values) {
    for (const Houses* placed : values) {
      if (!std::has_single_bit(*placed)) continue;
      for (Houses* other : values) {
        if (other == placed) continue;
        // Two values in one house contradict each other. Past this test, removing the placed house
        // cannot empty a domain that still had candidates.
        if (*other == *placed) return false;
        set(*other, *other & ~*placed);
      }
    }
    return true;
  }

  bool fill_houses_with_one_candidate(const ZebraAttribute& attribute, const std::vector<Houses*>& values) {
    // Finds houses that only one value can take. With candidates {1, 2}, {1, 2} and {1, 2, 3},
    // house 3 goes to the third value although its own domain was still open.
    for (Houses house = 1; house <= all_houses(puzzle_.houses); house <<= 1) {
      const auto fits = [house](const Houses* value) { return (*value & house) != 0; };
      const auto candidate = std::ranges::find_if(values, fits);
      if (candidate == values.end()) return false;
      if (**candidate == house || std::ranges::count_if(values, fits) > 1) continue;
      set(**candidate, house);
      trace("zebra.only_candidate", attribute.name, attribute.values[candidate - values.begin()], house_number(house));
    }
    return true;
  }

  // Accumulates, so one real change in a round is enough to start another.
  void set(Houses& domain, Houses narrowed) { changed_ |= std::exchange(domain, narrowed) != narrowed; }

  void trace(std::string_view key, const auto&... values) {
    if (tracing_ == Tracing::On && result_.trace.size() < kMaxTraceLines)
      result_.trace.push_back(kLogicTexts.fill(key, values...));
  }

  const ZebraPuzzle& puzzle_;
  Domains& domains_;
  const Tracing tracing_;
  std::map<std::string_view, const ZebraAttribute*> attributes_by_name_;
  Propagation result_;
  bool changed_ = false;
};

}  // namespace

// After a contradiction the domains stay partly narrowed, so a caller that wants to go back needs
// its own copy.
Propagation zebra_csp_propagate(const ZebraPuzzle& puzzle, Domains& domains, Tracing tracing) {
  return Propagator(puzzle, domains, tracing).run();
}

}  // namespace oxel::zebra
