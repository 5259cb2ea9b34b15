#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "policy/allergens.h"
#include "puzzle_solver/anagram.h"
#include "puzzle_solver/crossword_mask.h"
#include "puzzle_solver/everyday_lexicon.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/letters.h"
#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/presets.h"
#include "puzzle_solver/word_kinds.h"
#include "reading/word_puzzle.h"

namespace oxel::steps {
namespace {

/// Of several cues in one message the first counts.
constexpr std::pair<std::string_view, std::string_view> kPuzzlePresetOfCue[] = {
    {"word_puzzles.grid", "crossword_2d_grid_ac3"},
    {"word_puzzles.syllables", "syllable_puzzle"},
    {"word_puzzles.anagram", "anagram_amphibian"},
    {"word_puzzles.umlaut", "crossword_umlaut_kroete"},
};

Result<LexicalPuzzleReport> solve_fitting_example(const PuzzleLexiconState& lexicon, const Message& message) {
  for (const auto& [cue, preset] : kPuzzlePresetOfCue)
    if (message.mentions(cue)) return run_puzzle_preset(lexicon, preset);
  if (!message.mentions("word_puzzles.goddess_mask")) return run_puzzle_preset(lexicon, kDefaultPuzzlePreset);
  const WordQuestion& goddess = puzzle_examples().goddess_in_brief;
  return solve_crossword_mask(lexicon, goddess.clue, goddess.letters);
}

/// How many words an answer names.
constexpr std::size_t kMostWordsNamed = 8;

/// Above what a word scores against a clue that it does not answer.
constexpr double kAnswersTheClue = 0.5;

/// From which score on a word meets every key word of the clue, not only some.
constexpr double kMeetsTheWholeClue = 0.9;

bool only_gaps(const WordPuzzleQuestion& question) {
  return question.kind == WordPuzzleQuestion::Kind::Pattern &&
         question.pattern.find_first_not_of('_') == std::string::npos;
}

bool fits_question(const LexicalCandidate& candidate, const WordPuzzleQuestion& question) {
  // A pattern of gaps alone fits every word of its length: only the clue can choose.
  if (only_gaps(question) && candidate.semantic_score <= kAnswersTheClue) return false;
  // A pattern fixes the length itself, and counts an umlaut as one letter where the lexicon spells it out.
  if (question.kind == WordPuzzleQuestion::Kind::Letters && question.length && candidate.length != *question.length)
    return false;
  if (candidate.length < question.min_length) return false;
  // A word of only some of the letters answers only where those are asked for.
  if (question.kind == WordPuzzleQuestion::Kind::Letters && !question.shorter_words && !candidate.mask_verified)
    return false;
  if (!question.other_word) return true;
  if (!candidate.mask_verified) return question.shorter_words;
  return candidate.normalized_word != normalize_puzzle_word(question.letters);
}

std::string spaced_letters(std::string_view letters) {
  Texts each;
  for (std::size_t offset = 0; offset < letters.size();) {
    const std::size_t begin = offset;
    next_char(letters, offset);
    each.emplace_back(letters.substr(begin, offset - begin));
  }
  return join(each, " ");
}

/// The words of `candidates`, best first, as many as the answer names.
Texts named_words(std::span<const LexicalCandidate> candidates, std::size_t most) {
  Texts words;
  for (const LexicalCandidate& candidate : candidates)
    if (words.size() < most) words.push_back(fmt::format("**{}**", candidate.raw_word));
  if (candidates.size() > most) words.push_back(kTurnTexts.fill("word_puzzle.more_words", candidates.size() - most));
  return words;
}

std::size_t most_words(const WordPuzzleQuestion& question) {
  return std::min(kMostWordsNamed, question.words_wanted.value_or(kMostWordsNamed));
}

/// The words of the report that answer the question, best first; an anagram's exact words before the others.
Texts answer_words(LexicalPuzzleReport& report, const WordPuzzleQuestion& question) {
  std::erase_if(report.candidates,
                [&](const LexicalCandidate& candidate) { return !fits_question(candidate, question); });
  return named_words(report.candidates, most_words(question));
}

/// Of letters, the words of all of them and, where asked, those of some of them, each said as such.
std::string letters_answer(LexicalPuzzleReport& report, const WordPuzzleQuestion& question) {
  const std::string given = spaced_letters(question.letters);
  std::erase_if(report.candidates,
                [&](const LexicalCandidate& candidate) { return !fits_question(candidate, question); });
  const auto shorter = std::ranges::stable_partition(report.candidates, &LexicalCandidate::mask_verified);
  const std::span<const LexicalCandidate> whole(report.candidates.begin(), shorter.begin());
  const std::span<const LexicalCandidate> part(shorter.begin(), shorter.end());
  const std::size_t most = most_words(question);
  const std::string whole_list = join(named_words(whole, most), ", ");
  const std::string part_list = join(named_words(part, most > whole.size() ? most - whole.size() : 1), ", ");
  // "mit allen 4" of five letters asks for words of that length, all shorter than the letters.
  if (question.length && *question.length < char_count(normalize_puzzle_word(question.letters)))
    return part.empty() ? kTurnTexts.fill("word_puzzle.no_word_of_length", given, *question.length)
                        : kTurnTexts.fill("word_puzzle.of_length", given, *question.length, part_list);
  if (!question.shorter_words || part.empty())
    return whole.empty() ? kTurnTexts.fill(question.shorter_words ? "word_puzzle.no_word_from_letters"
                                                                  : "word_puzzle.no_word_from_all_letters",
                                           given)
                         : kTurnTexts.fill("word_puzzle.from_letters", given, whole_list);
  if (whole.empty()) return kTurnTexts.fill("word_puzzle.only_from_some_letters", given, part_list);
  return kTurnTexts.fill("word_puzzle.from_all_and_some_letters", given, whole_list, part_list);
}

std::string answer_text(LexicalPuzzleReport& report, const WordPuzzleQuestion& question) {
  const bool letters = question.kind == WordPuzzleQuestion::Kind::Letters;
  const std::string given = letters ? spaced_letters(question.letters) : question.pattern;
  if (question.length_mismatch)
    return kTurnTexts.fill("word_puzzle.length_mismatch", given, *question.length, char_count(question.pattern));
  if (letters) return letters_answer(report, question);
  const Texts words = answer_words(report, question);
  if (words.empty()) return kTurnTexts.fill("word_puzzle.no_word_fits", given);
  const std::string list = join(words, ", ");
  if (question.clue.empty()) return kTurnTexts.fill("word_puzzle.fits_pattern", given, list);
  // Of a clue alone ("hauptstadt von spanien, 6 buchstaben"), a word that meets only part of it is no answer.
  if (only_gaps(question) && report.candidates.front().semantic_score < kMeetsTheWholeClue)
    return kTurnTexts.fill("word_puzzle.fits_part_of_clue", given, question.clue, list);
  return kTurnTexts.fill("word_puzzle.fits_clue", given, question.clue, list);
}

/// Best answer to the clue first; of words that answer it alike, the more common one: the lexicon ranks its entries by
/// how often they are spoken.
void rank_by_clue_then_use(std::vector<LexicalCandidate>& candidates, const PuzzleLexiconState& lexicon) {
  const auto commonness = [&](const LexicalCandidate& candidate) {
    double best = 0;
    for (const std::size_t position : lexicon.lookup_lexicon_by_mask(candidate.normalized_word))
      best = std::max(best, lexicon.entries()[position].confidence);
    return best;
  };
  std::vector<std::pair<double, LexicalCandidate>> ranked;
  for (LexicalCandidate& candidate : candidates) ranked.emplace_back(commonness(candidate), std::move(candidate));
  std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) {
    if (a.second.semantic_score != b.second.semantic_score) return a.second.semantic_score > b.second.semantic_score;
    return a.first > b.first;
  });
  candidates.clear();
  for (auto& [common, candidate] : ranked) candidates.push_back(std::move(candidate));
}

/// How a word of the kind that a clue names scores where the clue says more than the kind: above a word that does not
/// answer the clue, below one that meets all of it.
constexpr double kOfTheKindNamed = 0.6;

/// "großes tier", "tier im meer": of a clue that names a kind and more, the words that meet the whole clue, then the
/// other words of the kind; no word of another kind, also where none of the kind fits.
void keep_words_of_kind(std::vector<LexicalCandidate>& candidates, std::vector<LexicalCandidate> of_kind) {
  const auto in_kind = [&](const LexicalCandidate& candidate) {
    return std::ranges::any_of(
        of_kind, [&](const LexicalCandidate& word) { return word.normalized_word == candidate.normalized_word; });
  };
  std::erase_if(candidates, [&](const LexicalCandidate& candidate) {
    return candidate.semantic_score < kMeetsTheWholeClue && !in_kind(candidate);
  });
  for (LexicalCandidate& candidate : candidates)
    candidate.semantic_score = std::max(candidate.semantic_score, kOfTheKindNamed);
  for (LexicalCandidate& word : of_kind)
    if (std::ranges::none_of(candidates, [&](const LexicalCandidate& candidate) {
          return candidate.normalized_word == word.normalized_word;
        })) {
      word.semantic_score = kOfTheKindNamed;
      candidates.push_back(std::move(word));
    }
}

/// The longest word that a pattern of open length is tried with.
constexpr std::size_t kLongestOpenWord = 16;

/// "mit sch anfängt und auf ank endet": the words of every length that begin and end so, from the mask solver.
LexicalPuzzleReport solve_open_pattern(const PuzzleLexiconState& lexicon, const WordPuzzleQuestion& question) {
  const std::string first = normalize_puzzle_word(question.first_letters);
  const std::string last = normalize_puzzle_word(question.last_letters);
  LexicalPuzzleReport report;
  std::vector<LexicalCandidate> found;
  for (std::size_t length = std::max<std::size_t>(first.size() + last.size(), 2); length <= kLongestOpenWord;
       ++length) {
    const std::string gaps(length - first.size() - last.size(), '_');
    report = solve_crossword_mask(lexicon, question.clue, first + gaps + last);
    std::ranges::move(report.candidates, std::back_inserter(found));
  }
  report.candidates = std::move(found);
  report.normalized_input_mask_or_sig = question.pattern;
  return report;
}

/// Letters or a pattern that the user gives are solved from those, never from an example.
bool solve_users_puzzle(Turn& turn) {
  std::optional<WordPuzzleQuestion> question = read_word_puzzle(turn.request.query);
  if (!question) return false;
  const Stopwatch stopwatch;
  // A number that the puzzle does not account for may change it: no words, and no example in their place.
  // So may a letter that it could not place.
  std::vector<TextSpan> unread = question->unread;
  for (const TextSpan& number : unread_parts(turn.request.query, question->reading))
    unread.push_back(with_next_word(turn.request.query, number));
  // "tracks: 3:12, 4:05" heads a message with a word whose numbers tell of something else.
  if (question->head_word && !unread.empty()) return false;
  if (!unread.empty()) {
    std::ranges::sort(unread, {}, &TextSpan::begin);
    turn.answer_from_demonstrator({.active_demonstrator = "PuzzleConstraintEngine (Sub-Paket 2C)",
                                   .compute_latency_us = stopwatch.elapsed_us(),
                                   .summary_markdown_de = unread_phrases_sentence(turn.request.query, unread)},
                                  false);
    return true;
  }
  const PuzzleLexiconState& lexicon = everyday_puzzle_lexicon();
  // "hallo – wie geht's" begins with a word as it stands.
  if (question->head_word && !lexicon.lookup_lexicon_by_mask(normalize_puzzle_word(question->letters)).empty())
    return false;
  const bool pattern = question->kind == WordPuzzleQuestion::Kind::Pattern;
  LexicalPuzzleReport report = !pattern ? solve_anagram(lexicon, question->letters, question->clue)
                               : question->open_length
                                   ? solve_open_pattern(lexicon, *question)
                                   : solve_crossword_mask(lexicon, question->clue, question->pattern);
  // "farbe mit 4 buchstaben": a clue that names a kind of word is answered by words of that kind alone.
  const WordKind* kind = pattern ? word_kind_named(question->clue) : nullptr;
  if (kind)
    report.candidates = question->open_length
                            ? words_of_kind_between(*kind, normalize_puzzle_word(question->first_letters),
                                                    normalize_puzzle_word(question->last_letters))
                            : words_of_kind_fitting(*kind, question->pattern);
  else if (pattern && !question->open_length)
    std::ranges::move(umlaut_words_fitting(lexicon, question->clue, question->pattern),
                      std::back_inserter(report.candidates));
  // "welcher beruf versteckt sich in l a m e r": letters with a clue that names a kind hide a word of that kind.
  const WordKind* kind_of_letters = pattern ? nullptr : word_kind_named(question->clue);
  if (!pattern && !kind_of_letters) kind_of_letters = word_kind_within(question->clue);
  if (kind_of_letters) report.candidates = words_of_kind_from_letters(*kind_of_letters, question->letters);
  const WordKind* within = pattern && !kind && !question->open_length ? word_kind_within(question->clue) : nullptr;
  if (within) keep_words_of_kind(report.candidates, words_of_kind_fitting(*within, question->pattern));
  rank_by_clue_then_use(report.candidates, lexicon);
  const std::string given = spaced_letters(question->letters);
  const std::string text =
      kind_of_letters && report.candidates.empty()
          ? kTurnTexts.fill("word_puzzle.no_word_of_kind_from_letters", given, kind_of_letters->name)
      : kind_of_letters ? kTurnTexts.fill("word_puzzle.of_kind_from_letters", given, kind_of_letters->name,
                                          join(named_words(report.candidates, most_words(*question)), ", "))
      : (kind || within) && report.candidates.empty()
          ? kTurnTexts.fill("word_puzzle.no_word_of_kind", report.normalized_input_mask_or_sig, question->clue)
          : answer_text(report, *question);
  if (kind) report.explanation_markdown_de = text;
  const bool found = !report.candidates.empty() && !question->length_mismatch;
  // "einkaufsliste: milch und brot" heads a message with a word that no puzzle set.
  if (question->head_word && std::ranges::none_of(report.candidates, &LexicalCandidate::mask_verified)) return false;
  turn.answer_from_demonstrator({.active_demonstrator = "PuzzleConstraintEngine (Sub-Paket 2C)",
                                 .compute_latency_us = stopwatch.elapsed_us(),
                                 .summary_markdown_de = text,
                                 .puzzle_report = std::move(report)},
                                found);
  return true;
}

/// "was heißt rtob, ist ein anagramm": of a puzzle request whose reader found no letters, the one word that is no
/// word of the lexicon, where its letters lay one. Nothing when there is none or more than one.
std::optional<WordPuzzleQuestion> scrambled_word_in(std::string_view message, const PuzzleLexiconState& lexicon) {
  std::optional<WordPuzzleQuestion> found;
  for (const std::string_view word : split_words(message, [](char32_t c) { return !is_alphabetic(c); })) {
    const std::string letters = normalize_puzzle_word(word);
    if (letters.size() < 3 || letters.size() > 14 || is_puzzle_word(word) ||
        !lexicon.lookup_lexicon_by_mask(letters).empty())
      continue;
    if (found) return std::nullopt;
    found = WordPuzzleQuestion{.kind = WordPuzzleQuestion::Kind::Letters, .letters = to_upper(word)};
  }
  return found;
}

bool solve_scrambled_word(Turn& turn) {
  const PuzzleLexiconState& lexicon = everyday_puzzle_lexicon();
  const std::optional<WordPuzzleQuestion> question = scrambled_word_in(turn.request.query, lexicon);
  if (!question) return false;
  const Stopwatch stopwatch;
  LexicalPuzzleReport report = solve_anagram(lexicon, question->letters, "");
  rank_by_clue_then_use(report.candidates, lexicon);
  if (std::ranges::none_of(report.candidates, &LexicalCandidate::mask_verified)) return false;
  const std::string text = answer_text(report, *question);
  turn.answer_from_demonstrator({.active_demonstrator = "PuzzleConstraintEngine (Sub-Paket 2C)",
                                 .compute_latency_us = stopwatch.elapsed_us(),
                                 .summary_markdown_de = text,
                                 .puzzle_report = std::move(report)},
                                true);
  return true;
}

}  // namespace

void solve_word_puzzle(Turn& turn) {
  const Message& message = turn.message;
  // "der Große (5) hat ne Erdnussallergie" tells of a rule; its number is an age, not the length of a word.
  if (turn.is_taken() || message.mentions("pastimes.small_talk") || states_a_food_rule(message.text())) return;
  if (solve_users_puzzle(turn)) return;
  const bool is_request = message.mentions("word_puzzles.topic") || message.mentions("word_puzzles.goddess_mask");
  // "im kreuzworträtsel von gestern war ein fehler" tells and asks for nothing; with "ich hab heute 3 gelöst" an
  // example would also leave the number aside.
  if (!is_request || message.mentions("word_puzzles.told") || !numbers_in(message.text()).empty()) return;
  if (solve_scrambled_word(turn)) return;

  const auto lexicon = turn.areas.puzzle_lexicon.lock();
  const Stopwatch stopwatch;
  const Result<LexicalPuzzleReport> report = solve_fitting_example(*lexicon, message);
  if (!report) return;
  turn.answer_from_demonstrator(
      {.active_demonstrator = "PuzzleConstraintEngine (Sub-Paket 2C)",
       .compute_latency_us = stopwatch.elapsed_us(),
       .summary_markdown_de = kTurnTexts.fill("word_puzzle.example", report->explanation_markdown_de),
       .puzzle_report = *report},
      true);
}

}  // namespace oxel::steps
