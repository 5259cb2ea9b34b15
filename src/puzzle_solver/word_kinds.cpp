/*
 * Finds the kind of word a clue names and picks that kind's words that fit a pattern, a set of
 * letters or a beginning and end. The kinds are read from an asset on first use and kept until the
 * program ends, so the returned pointers stay valid. Names and clues are reduced by the same
 * function to sorted, normalized words, which makes their order irrelevant and lets them be
 * compared directly. The three searches test each word in two spellings of its umlauts.
 */
#include "puzzle_solver/word_kinds.h"

#include <algorithm>

#include "puzzle_solver/letters.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct NamedKind {
  WordKind kind;
  /// Each name as its sorted words, small words left out.
  std::vector<Texts> names;
};

struct WordKinds {
  Texts small_words;
  std::vector<NamedKind> kinds;
};

/// "Stadt in Bayern" as "bayern", "stadt": spelled as a puzzle spells, in lower case, sorted.
Texts words_of_name(std::string_view name, const Texts& small_words) {
  Texts words;
  for (const std::string_view word : split_words(name, [](char32_t c) { return !is_alphabetic(c); })) {
    std::string spelled = to_ascii_lower(normalize_puzzle_word(word));
    // Small words are compared as they stand in the asset, so they must be written there in this
    // spelling already.
    if (!spelled.empty() && std::ranges::find(small_words, spelled) == small_words.end())
      words.push_back(std::move(spelled));
  }
  // The search within a clue relies on this order, as std::ranges::includes needs both sides
  // sorted.
  std::ranges::sort(words);
  return words;
}

Texts items_of(std::string_view list) {
  Texts items;
  for (const std::string_view item : split(list, ","))
    if (!is_blank(item)) items.emplace_back(trim(item));
  return items;
}

WordKinds read_word_kinds() {
  std::string_view rest = asset("puzzle_solver/word_kinds.txt");
  // Skips the head of the asset up to and including its first blank line. Without a blank line
  // nothing would be left to read.
  while (!rest.empty() && !is_blank(take_line(rest))) {
  }
  WordKinds kinds;
  while (!rest.empty()) {
    const std::string_view line = take_line(rest);
    const auto parts = split_once(line, ":");
    if (!parts) continue;
    // This line must come before the kinds, whose names are reduced with the small words known so
    // far.
    if (trim(parts->first) == "small words") {
      kinds.small_words = items_of(parts->second);
      continue;
    }
    NamedKind named;
    for (const std::string& name : items_of(parts->first)) {
      if (named.kind.name.empty()) named.kind.name = name;
      named.names.push_back(words_of_name(name, kinds.small_words));
    }
    named.kind.words = items_of(parts->second);
    kinds.kinds.push_back(std::move(named));
  }
  return kinds;
}

const WordKinds& word_kinds() {
  static const WordKinds kinds = read_word_kinds();
  return kinds;
}

// The caller gives the length, since the spelling that fitted may be shorter than the normalized
// one: "Bär" in a pattern of three has length 3, but is spelled "BAER".
LexicalCandidate candidate_of(const WordKind& kind, const std::string& word, std::size_t length) {
  const std::string spelled = normalize_puzzle_word(word);
  return {.entry_id = "kind_" + to_ascii_lower(spelled),
          .normalized_word = spelled,
          .raw_word = word,
          .length = length,
          .syllables = {spelled},
          .semantic_score = 1.0,
          .matched_reason_de = "Wort der Art „" + kind.name + "“",
          .primary_clue_de = kind.name,
          .domain_de = kind.name};
}

}  // namespace

const WordKind* word_kind_named(std::string_view clue) {
  const Texts asked = words_of_name(clue, word_kinds().small_words);
  // A clue of nothing but small words names no kind.
  if (asked.empty()) return nullptr;
  for (const NamedKind& named : word_kinds().kinds)
    if (std::ranges::find(named.names, asked) != named.names.end()) return &named.kind;
  return nullptr;
}

const WordKind* word_kind_within(std::string_view clue) {
  const Texts asked = words_of_name(clue, word_kinds().small_words);
  const WordKind* found = nullptr;
  // Starting at 0 keeps a name without words from matching, and of names with equally many words
  // the first in the asset wins. "Alte Stadt in Bayern" contains "Stadt" with one word and "Stadt
  // in Bayern" with two, "in" being small, so the latter is found.
  std::size_t most = 0;
  for (const NamedKind& named : word_kinds().kinds)
    for (const Texts& name : named.names)
      if (name.size() > most && std::ranges::includes(asked, name)) {
        found = &named.kind;
        most = name.size();
      }
  return found;
}

std::vector<LexicalCandidate> words_of_kind_fitting(const WordKind& kind, std::string_view pattern) {
  std::vector<LexicalCandidate> found;
  // A word that fits in both spellings is still added once.
  for (const std::string& word : kind.words)
    if (fits_crossword_pattern(normalize_puzzle_word(word), pattern) ||
        fits_crossword_pattern(spell_umlauts_as_one_letter(word), pattern))
      found.push_back(candidate_of(kind, word, pattern.size()));
  return found;
}

std::vector<LexicalCandidate> words_of_kind_from_letters(const WordKind& kind, std::string_view letters) {
  const auto sorted = [](std::string spelled) {
    std::ranges::sort(spelled);
    return spelled;
  };
  // Sorting makes two spellings equal exactly when they use the same letters equally often. Each
  // spelling of the given letters is compared only with the same spelling of the word.
  const std::string given = sorted(normalize_puzzle_word(letters));
  const std::string given_as_one = sorted(spell_umlauts_as_one_letter(letters));
  std::vector<LexicalCandidate> found;
  for (const std::string& word : kind.words)
    if (sorted(normalize_puzzle_word(word)) == given || sorted(spell_umlauts_as_one_letter(word)) == given_as_one)
      found.push_back(candidate_of(kind, word, normalize_puzzle_word(word).size()));
  return found;
}

std::vector<LexicalCandidate> words_of_kind_between(const WordKind& kind, std::string_view first,
                                                    std::string_view last) {
  std::vector<LexicalCandidate> found;
  // The beginning and the end may meet but not overlap: "AB" and "BA" need four letters, so "ABA"
  // is refused.
  for (const std::string& word : kind.words)
    for (const std::string& spelled : {normalize_puzzle_word(word), spell_umlauts_as_one_letter(word)})
      if (spelled.size() >= first.size() + last.size() && spelled.starts_with(first) && spelled.ends_with(last)) {
        found.push_back(candidate_of(kind, word, spelled.size()));
        // The normalized spelling is tried first, and stopping here keeps a word from being listed
        // twice.
        break;
      }
  return found;
}

}  // namespace oxel
