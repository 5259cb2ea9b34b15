/*
 * Finds the lexicon words that can be laid from a set of letter tiles and jokers. The input
 * becomes a rack, each lexicon entry is tested against it, and the entries that fit are scored by
 * how well they answer the clue. Sorting puts the best candidate in front, and the report's texts
 * quote that one.
 */
#include "puzzle_solver/anagram.h"

#include "puzzle_solver/clue_score.h"
#include "puzzle_solver/letters.h"
#include "puzzle_solver/texts.h"

namespace oxel {
namespace {

constexpr std::size_t kMostLettersLeftOver = 2;

/// The tiles that a word is to be laid from.
struct Rack {
  // Jokers are counted in the raw input, letters in the normalised signature. The histogram index
  // requires the signature to hold nothing but A to Z.
  explicit Rack(std::string_view input)
      : signature(word_letter_signature(normalize_puzzle_word(input))),
        jokers(std::ranges::count_if(input, [](char tile) { return std::string_view("*?_").contains(tile); })) {
    for (const char letter : signature) ++histogram[letter - 'A'];
  }

  std::size_t size() const { return signature.size() + jokers; }

  bool can_lay(std::string_view word) const {
    // Written as an addition because the sizes are unsigned and a subtraction could wrap around. A
    // rack of four tiles admits words of two to four letters.
    if (word.size() > size() || word.size() + kMostLettersLeftOver < size()) return false;
    auto left = histogram;
    std::size_t missing = 0;
    // Each letter the rack lacks costs a joker. With the tiles "ABC?", "ABBA" lacks its second B
    // and second A; two missing against one joker rules it out.
    for (const char letter : word)
      if (--left[letter - 'A'] < 0) ++missing;
    return missing <= jokers;
  }

  std::string signature;
  std::size_t jokers;
  std::array<std::int64_t, 26> histogram{};
};

LexicalCandidate anagram_candidate(const PuzzleLexiconEntry& entry, const Rack& rack, const PuzzleClue& clue) {
  const auto [score, reason] = clue.semantic_clue_score(entry);
  // Exact means that every tile is used, jokers included.
  const bool exact = entry.length == rack.size();
  const NamedValues values{
      {"signature", rack.signature}, {"length", entry.length}, {"size", rack.size()}, {"reason", reason}};
  // Lifts exact anagrams above partial ones for the same clue score: 0.98 becomes 0.992 when exact
  // and 0.693 when partial.
  LexicalCandidate candidate = candidate_from_entry(
      entry, exact
                 ? ClueScore{std::min(1.0, score * 0.4 + 0.6), kPuzzleTexts.fill_named("anagram.exact", values)}
                 : ClueScore{std::min(0.85, score * 0.35 + 0.35), kPuzzleTexts.fill_named("anagram.partial", values)});
  candidate.mask_verified = exact;
  return candidate;
}

void sort_anagram_candidates(std::vector<LexicalCandidate>& candidates) {
  // The exact flag is compared first, so no partial word can overtake an exact one by its score.
  // Full ties keep the lexicon's order.
  std::ranges::stable_sort(candidates, std::greater(), [](const LexicalCandidate& candidate) {
    return std::tuple(candidate.mask_verified, candidate.semantic_score, candidate.length);
  });
}

}  // namespace

LexicalPuzzleReport solve_anagram(const PuzzleLexiconState& lexicon, std::string_view letters, std::string_view clue) {
  const Rack rack(letters);
  const PuzzleClue prepared_clue(clue);
  std::vector<LexicalCandidate> candidates;
  for (const PuzzleLexiconEntry& entry : lexicon.entries())
    if (rack.can_lay(entry.normalized_word)) candidates.push_back(anagram_candidate(entry, rack, prepared_clue));
  sort_anagram_candidates(candidates);

  NamedValues values{{"input", letters},      {"signature", rack.signature},         {"letters", rack.signature.size()},
                     {"jokers", rack.jokers}, {"entries", lexicon.entries().size()}, {"count", candidates.size()}};
  // Settled before the candidates are moved into the report, because the texts after that move
  // still depend on it.
  const bool found = !candidates.empty();
  if (found) add_candidate_values(values, candidates.front());
  const auto say = [&](std::string_view key) { return kPuzzleTexts.fill_named(key, values); };
  return {.action_executed = PuzzleAction::SolveAnagram,
          .mode_label_de = say("anagram.mode"),
          .normalized_input_mask_or_sig = rack.signature,
          .candidates = std::move(candidates),
          .proof_steps_de = {say("anagram.counted"), say("anagram.compared")},
          .explanation_markdown_de = say(found ? "anagram.found" : "anagram.not_found"),
          .lexicon_size = lexicon.entries().size()};
}

}  // namespace oxel
