/*
 * Scores how well a lexicon entry answers a clue and turns entries into candidates for the puzzle
 * reports. One matching routine serves both the bare score and the score with a written reason, so
 * the two cannot disagree. The solvers wrap the result in a candidate and later add the values of
 * their best one to the texts they fill.
 */
#include "puzzle_solver/clue_score.h"

#include "puzzle_solver/texts.h"

namespace oxel {

Texts tokenize_words(std::string_view text) {
  Texts words;
  for (const std::string_view word : split_words(text, [](char32_t character) { return !is_alphanumeric(character); }))
    // "31" of "hat 31 tage" tells months apart; a single digit mostly counts the letters or syllables of the answer,
    // and other words of two letters tell nothing.
    if (char_count(word) >= 3 ||
        (word.size() >= 2 && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })))
      words.emplace_back(word);
  return words;
}

// The text is a view into the entry's own strings, so a match must not outlive the entry.
struct PuzzleClue::Match {
  double score = 0;
  std::string_view reason_key;
  /// The entry's clue or synonym that matched.
  std::string_view text;
  std::size_t hits = 0;
};

PuzzleClue::Match PuzzleClue::best_match(const PuzzleLexiconEntry& entry) const {
  if (clue_.empty()) return {entry.confidence * 0.5, "reason.no_clue"};

  Match best{0.05, "reason.nothing"};
  const auto synonym = std::ranges::find_if(entry.synonyms_de, [this](const std::string& stored) {
    const std::string lower = to_lower(stored);
    // Blank synonyms are skipped because an empty string is contained in every clue and would
    // score 0.98.
    return !is_blank(lower) && (clue_.contains(lower) || lower.contains(clue_));
  });
  if (synonym != entry.synonyms_de.end()) best = {0.98, "reason.synonym", *synonym};

  const std::string domain = to_lower(entry.domain_de);
  for (const std::string& stored : entry.clues_de) {
    const std::string lower = to_lower(stored);
    // Nothing can beat a score of 1, so this returns at once, even over a synonym found above.
    if (lower == clue_) return {1.0, "reason.exact_clue", stored};
    // A key word found in the domain counts for each of the entry's clues, but an entry without
    // clues gains nothing from its domain.
    const std::size_t hits = std::ranges::count_if(
        key_words_, [&](const std::string& word) { return lower.contains(word) || domain.contains(word); });
    // Also protects the division below: without key words there are no hits.
    if (hits == 0) continue;
    // One hit among three key words gives 0.21 + 0.35 = 0.56; hits on all of them give 0.98.
    const double score = static_cast<double>(hits) / static_cast<double>(key_words_.size()) * 0.63 + 0.35;
    if (score > best.score) best = {score, "reason.key_words", stored, hits};
  }
  return best;
}

// For ranking many entries, as it fills no reason text.
double PuzzleClue::score(const PuzzleLexiconEntry& entry) const { return best_match(entry).score; }

ClueScore PuzzleClue::semantic_clue_score(const PuzzleLexiconEntry& entry) const {
  const Match match = best_match(entry);
  return {match.score, kPuzzleTexts.fill_named(match.reason_key, {{"domain", entry.domain_de},
                                                                  {"text", match.text},
                                                                  {"hits", match.hits},
                                                                  {"key_words", key_words_.size()}})};
}

Result<void> ScoringTimeLimit::check() const {
  // Looked at only between clues, so scoring that has begun for a clue runs to its end.
  if (deadline_.passed()) return fail(kPuzzleTexts.text("too_many_candidates"));
  return {};
}

// Rounds the score to three decimals, so 0.42875 becomes 0.429 and close scores can tie when
// candidates are sorted. The mask flag is left for the caller to set.
LexicalCandidate candidate_from_entry(const PuzzleLexiconEntry& entry, ClueScore score) {
  return {.entry_id = entry.entry_id,
          .normalized_word = entry.normalized_word,
          .raw_word = entry.raw_word,
          .length = entry.length,
          .syllables = entry.syllables,
          .semantic_score = round_to(score.score, 3),
          .matched_reason_de = std::move(score.reason_de),
          .primary_clue_de = entry.clues_de.empty() ? "" : entry.clues_de.front(),
          .domain_de = entry.domain_de,
          .g_fact_uri = entry.g_fact_uri};
}

// Appends without looking for names already present, so the caller's own values should not use
// these names.
void add_candidate_values(NamedValues& values, const LexicalCandidate& candidate) {
  values.insert(values.end(), {{"word", candidate.normalized_word},
                               {"length", candidate.length},
                               {"syllables", join(candidate.syllables, "-")},
                               {"reason", candidate.matched_reason_de},
                               {"percent", candidate.semantic_score * 100},
                               {"meaning", candidate.primary_clue_de},
                               {"uri", candidate.g_fact_uri}});
}

}  // namespace oxel
