/*
 * Fills a crossword in two stages that share the same domains and crossings. Arc consistency
 * shrinks the domains in place by comparing the sets of letters possible at each crossing. That
 * can leave words that don't go together, so the backtracking search then tries actual words, slot
 * by slot, and compares their letters. Both stages count on normalised words of A to Z.
 */
#include "puzzle_solver/grid_search.h"

namespace oxel::crossword {
namespace {

constexpr std::size_t kMaxPasses = 16;
/// Words tried and letters compared.
constexpr std::uint64_t kMaxSearchSteps = 20'000'000;

/// One bit for each letter from A to Z.
using LetterSet = std::uint32_t;

LetterSet letter_bit(char letter) { return LetterSet{1} << (letter - 'A'); }

/// For each offset, the letters that the words have there.
std::array<LetterSet, kMaxSide> letters_by_offset(const Domain& domain) {
  // Offsets that no word reaches stay 0. An empty domain is 0 throughout, so it empties the slots
  // that cross it as well.
  std::array<LetterSet, kMaxSide> letters{};
  for (const PuzzleLexiconEntry* entry : domain)
    for (std::size_t offset = 0; const char letter : std::string_view(entry->normalized_word).substr(0, kMaxSide))
      letters[offset++] |= letter_bit(letter);
  return letters;
}

class GridSearch {
 public:
  GridSearch(std::span<const Domain> domains, std::span<const SlotCrossing> crossings)
      : domains_(domains), crossings_with_earlier_(domains.size()) {
    // Slots are filled by ascending index, so a crossing is filed under its later slot: by then
    // the word of `a` is already chosen.
    for (const SlotCrossing& crossing : crossings) crossings_with_earlier_[crossing.b.slot].push_back(crossing);
  }

  /// Extends `words` to all slots, or leaves it as it is.
  bool complete(std::vector<const PuzzleLexiconEntry*>& words) {
    // The number of words chosen so far is also the index of the next slot.
    const std::size_t slot = words.size();
    if (slot == domains_.size()) return true;
    for (const PuzzleLexiconEntry* word : domains_[slot]) {
      // The count is shared by all levels of the recursion, so once it passes the limit, the
      // callers give up at their next word too.
      if (++steps_ > kMaxSearchSteps) return false;
      const auto agrees = [&](const SlotCrossing& at) {
        ++steps_;
        return words[at.a.slot]->normalized_word[at.a.offset] == word->normalized_word[at.b.offset];
      };
      if (!std::ranges::all_of(crossings_with_earlier_[slot], agrees)) continue;
      words.push_back(word);
      if (complete(words)) return true;
      words.pop_back();
    }
    return false;
  }

 private:
  std::span<const Domain> domains_;
  std::vector<std::vector<SlotCrossing>> crossings_with_earlier_;
  std::uint64_t steps_ = 0;
};

}  // namespace

std::vector<Reduction> enforce_arc_consistency(std::span<Domain> domains, std::span<const SlotCrossing> crossings) {
  std::vector<std::array<LetterSet, kMaxSide>> letters;
  for (const Domain& domain : domains) letters.push_back(letters_by_offset(domain));

  std::vector<Reduction> reductions;
  const auto revise = [&](std::size_t pass, const SlotCrossing& crossing, SlotLetter own, SlotLetter other) {
    // If this slot can have A, E or T in the cell and the other E or N, then A and T are unmatched
    // and the words with them go.
    const LetterSet unmatched = letters[own.slot][own.offset] & ~letters[other.slot][other.offset];
    if (unmatched == 0) return;
    Domain& domain = domains[own.slot];
    const std::size_t before = domain.size();
    std::erase_if(domain, [&](const PuzzleLexiconEntry* word) {
      return letter_bit(word->normalized_word[own.offset]) & unmatched;
    });
    // Losing words can remove letters at other offsets too, which is how a cut spreads to further
    // crossings.
    letters[own.slot] = letters_by_offset(domain);
    reductions.push_back({pass, crossing, own.slot, before, domain.size()});
  };
  for (std::size_t pass = 1; pass <= kMaxPasses; ++pass) {
    const std::size_t reductions_before = reductions.size();
    for (const SlotCrossing& crossing : crossings) {
      revise(pass, crossing, crossing.a, crossing.b);
      revise(pass, crossing, crossing.b, crossing.a);
    }
    // Stopping at the pass limit instead may leave words that could still be ruled out. The search
    // stays correct, since it compares the letters itself.
    if (reductions.size() == reductions_before) break;
  }
  return reductions;
}

std::optional<std::vector<const PuzzleLexiconEntry*>> backtrack_crossword_slots(
    std::span<const Domain> domains, std::span<const SlotCrossing> crossings) {
  // Spares the search from trying the other slots in vain. A grid without slots passes and gets an
  // empty filling.
  if (std::ranges::any_of(domains, &Domain::empty)) return std::nullopt;
  std::vector<const PuzzleLexiconEntry*> words;
  if (!GridSearch(domains, crossings).complete(words)) return std::nullopt;
  return words;
}

}  // namespace oxel::crossword
