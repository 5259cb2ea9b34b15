/*
 * Reads words from a request and adds them to a lexicon, in two separate steps. Reading yields
 * complete entries or an error and touches no lexicon, so a refused request adds nothing.
 * Inserting then runs a fixed example search over the grown lexicon and turns its result into the
 * report.
 */
#include "puzzle_solver/ingest.h"

#include "puzzle_solver/crossword_mask.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/letters.h"
#include "puzzle_solver/texts.h"
#include "routing/list_member.h"

namespace oxel {
namespace {

/// The index takes room for every letter of the alphabet at every offset of every length.
constexpr std::size_t kLongestWord = 128;
constexpr std::size_t kMostEntriesAtOnce = 100'000;

// A list with even one element that is no text is passed over as a whole for the fallback. An
// empty list counts as usable and so replaces the fallback with nothing.
Texts texts_or(JsonView member, const Texts& fallback) {
  const bool usable = member.is_array() && std::ranges::all_of(member.elements(), &Json::is_string);
  return usable ? *member.texts() : fallback;
}

Result<PuzzleLexiconEntry> lexicon_entry_from_json_lenient(JsonView body) {
  const PuzzleExamples& examples = puzzle_examples();
  const JsonView member = body.first_of("display_word", "raw_word");
  if (!member.present()) return examples.ingest_entry;
  const std::optional<std::string> word = member.text();
  if (!word) return fail("Das Wort ('display_word' oder 'raw_word') muss ein Text sein.");

  const std::string letters = normalize_puzzle_word(*word);
  // Compared by normalised letters, so letter case and the spelling of umlauts make no difference:
  // "Kröte" and "KROETE" are the same word here.
  const WordDescription defaults =
      letters == examples.ingest_entry.normalized_word ? examples.ingest_form : WordDescription();
  // The normalised word and the length stay unset here, since insertion works them out.
  return PuzzleLexiconEntry{.entry_id = "lex_live_" + to_ascii_lower(letters),
                            .raw_word = *word,
                            .syllables = texts_or(body["syllables"], defaults.syllables),
                            .clues_de = texts_or(body.first_of("synonyms_and_clues_de", "clues_de"), defaults.clues_de),
                            .synonyms_de = defaults.synonyms_de,
                            .domain_de = body["domain_de"].text_or(defaults.domain_de),
                            .g_fact_uri = "halvo://g_fact/live_puzzle_ingest",
                            .confidence = 0.99};
}

}  // namespace

Result<std::vector<PuzzleLexiconEntry>> lexicon_entries_from_request(JsonView body) {
  if (!body.is_object() && !body.json().empty())
    return fail("Erwartet wird ein Objekt mit der Liste 'entries' oder dem Wort 'display_word'.");
  OXEL_ASSIGN(auto entries,
              read_list_member<PuzzleLexiconEntry>(body, {"entries", "ingest_entries"}, kMostEntriesAtOnce));
  if (entries.empty()) {
    // With no list entries, the body itself is read as one word.
    OXEL_ASSIGN(entries.emplace_back(), lexicon_entry_from_json_lenient(body));
  }
  // Covers the listed entries and the single word alike; one word that is too long refuses the
  // whole request.
  for (const PuzzleLexiconEntry& entry : entries)
    if (char_count(entry.raw_word) > kLongestWord)
      return fail("Ein Wort darf höchstens {} Zeichen haben.", kLongestWord);
  return entries;
}

LexicalPuzzleReport ingest_lexicon_entries(PuzzleLexiconState& lexicon, std::vector<PuzzleLexiconEntry> entries) {
  // Taken before the insertion, so that the difference counts new positions. Of three words of
  // which one is already known, two are counted as added.
  const std::size_t before = lexicon.entries().size();
  for (PuzzleLexiconEntry& entry : entries) lexicon.insert_lexicon_entry(std::move(entry));

  const WordQuestion& check = puzzle_examples().ingest_check;
  // Has to follow the insertion, so that the search can find the new words.
  LexicalPuzzleReport report = solve_crossword_mask(lexicon, check.clue, check.letters);
  // Replaces the action that the mask search stands for, as the report is reused for the ingest.
  report.action_executed = PuzzleAction::IngestLexicon;
  report.proof_steps_de.insert(report.proof_steps_de.begin(),
                               kPuzzleTexts.fill_named("ingest.counted", {{"added", report.lexicon_size - before},
                                                                          {"total", report.lexicon_size}}));
  return report;
}

}  // namespace oxel
