/*
 * Maps the JSON body of a puzzle request to one solver call and sends the report back as JSON. A
 * handler takes the action's name from the body or from its route's default, finds the function
 * for it in a table, and that function reads its fields, takes the lexicon's lock and calls the
 * solver. Fields that are left out fall back to the built-in examples or the default preset, so an
 * empty body can still be answered. The handlers share nothing but the guarded lexicon.
 */
#include "puzzle_solver/routes.h"

#include "puzzle_solver/anagram.h"
#include "puzzle_solver/crossword_grid.h"
#include "puzzle_solver/crossword_mask.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/ingest.h"
#include "puzzle_solver/presets.h"
#include "puzzle_solver/syllables.h"
#include "routing/action_table.h"
#include "routing/list_member.h"

namespace oxel {
namespace {

using Lexicon = GuardedView<PuzzleLexiconState>;

// Far beyond any printed puzzle. The work is the product of these and the lexicon, and is done under a shared lock.
constexpr std::size_t kLongestText = 500;
constexpr std::size_t kMostClues = 400;
constexpr std::size_t kMostSyllables = 4000;

// A braced list gives the compiler no type to deduce, so the default argument is what lets callers
// write check_lengths({mask, clue}). A list such as Texts is deduced as itself.
template <class Range = std::initializer_list<std::string_view>>
Result<void> check_lengths(const Range& texts) {
  for (const std::string_view text : texts)
    if (char_count(text) > kLongestText)
      return fail("Ein Text des Rätsels darf höchstens {} Zeichen haben.", kLongestText);
  return {};
}

Result<LexicalPuzzleReport> answer_mask(Lexicon lexicon, JsonView body) {
  const WordQuestion& example = puzzle_examples().goddess_in_brief;
  const std::string mask = body.first_of("mask", "pattern_mask").text_or(example.letters);
  const std::string clue = body.first_of("clue_de", "clue").text_or(example.clue);
  // The lengths are checked before the lock is taken, so a refused request never holds it. The
  // lock in the return statement lives until the solver's report is complete.
  OXEL_TRY(check_lengths({mask, clue}));
  return solve_crossword_mask(*lexicon.lock(), clue, mask);
}

Result<LexicalPuzzleReport> answer_anagram(Lexicon lexicon, JsonView body) {
  const std::string letters = body.first_of("scrambled_letters", "letters").text_or(puzzle_examples().anagram.letters);
  // Without a clue the solver gets an empty one, not the example's, which would belong to other
  // letters than the caller's.
  const std::string clue = body.first_of("clue_de", "clue").text_or("");
  OXEL_TRY(check_lengths({letters, clue}));
  return solve_anagram(*lexicon.lock(), letters, clue);
}

Result<LexicalPuzzleReport> answer_grid(Lexicon lexicon, JsonView body) {
  OXEL_ASSIGN(const auto slots,
              read_list_member<CrosswordGridSlot>(body, {"slots", "grid_slots"}, crossword::kMaxSlots));
  for (const CrosswordGridSlot& slot : slots)
    OXEL_TRY(check_lengths({slot.slot_id, slot.direction, slot.initial_mask, slot.clue_de}));
  return solve_crossword_grid_ac3(*lexicon.lock(), slots);
}

Result<LexicalPuzzleReport> answer_syllables(Lexicon lexicon, JsonView body) {
  // The number of items is limited while the list is read, the length of each one afterwards.
  // Lists left empty are replaced by the solver, not here.
  OXEL_ASSIGN(const Texts pool, read_list_member<std::string>(body, {"syllables", "syllable_pool"}, kMostSyllables));
  OXEL_ASSIGN(const Texts clues, read_list_member<std::string>(body, {"clues_de", "syllable_clues"}, kMostClues));
  OXEL_TRY(check_lengths(pool));
  OXEL_TRY(check_lengths(clues));
  return solve_syllable_puzzle(*lexicon.lock(), pool, clues);
}

Result<LexicalPuzzleReport> load_preset(Lexicon lexicon, JsonView body) {
  return run_puzzle_preset(*lexicon.lock(), body["preset_id"].text_or(kDefaultPuzzlePreset));
}

Result<LexicalPuzzleReport> ingest_entries(Lexicon lexicon, JsonView body) {
  // The entries are read from the body before the lock is taken, then moved into the lexicon call.
  OXEL_ASSIGN(auto entries, lexicon_entries_from_request(body));
  return ingest_lexicon_entries(*lexicon.lock(), std::move(entries));
}

// Each row pairs the names of an action with its function, so a new action needs only a function
// of this signature and a row.
const RouteAction<Result<LexicalPuzzleReport> (*)(Lexicon, JsonView body)> kActions[] = {
    {{"solve_mask"}, answer_mask},     {{"solve_anagram"}, answer_anagram},
    {{"solve_grid_ac3"}, answer_grid}, {{"solve_syllables"}, answer_syllables},
    {{"load_preset"}, load_preset},    {{"ingest_entries", "ingest_lexicon"}, ingest_entries},
};

/// Any other action shows the default preset.
Result<LexicalPuzzleReport> run_puzzle_action(Lexicon lexicon, std::string_view action, JsonView body) {
  if (const auto run = find_route_action(kActions, action)) return (*run)(lexicon, body);
  return run_puzzle_preset(*lexicon.lock(), kDefaultPuzzlePreset);
}

Router::Handler action_handler(Lexicon lexicon, std::string_view default_action) {
  // The handler keeps only a view of the default action, so the text behind it must live as long
  // as the router. The literals passed below do.
  return [lexicon, default_action](const Request& request) {
    return json_reply(run_puzzle_action(lexicon, request.body()["action"].text_or(default_action), request.body()));
  };
}

}  // namespace

void mount_puzzle_routes(Router& router, GuardedView<PuzzleLexiconState> lexicon) {
  router.get("/api/demo/puzzle", [lexicon](const Request&) {
    return json_reply(run_puzzle_preset(*lexicon.lock(), kDefaultPuzzlePreset));
  });
  router.post("/api/demo/puzzle", action_handler(lexicon, "solve_mask"));
  // Both POST routes share one table and differ in their default: a body with "solve_anagram" runs
  // that action here too.
  router.post("/api/demo/puzzle/ingest", MalformedBody::IsRefused, action_handler(lexicon, "ingest_entries"));
  router.allow_documents("/api/demo/puzzle/ingest");
}

}  // namespace oxel
