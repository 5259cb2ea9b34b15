/*
 * Tests the building blocks of the puzzle solver directly, namely letter normalization, word kinds
 * and clue scores, and then the mask, anagram, syllable and preset actions through the route.
 * Normalization underlies all of it: words, masks and letters are compared in capitals, with
 * umlauts spelled out. The solvers rank candidates by how well they fit the pattern and the clue,
 * so many expectations depend on order. Requests that leave out their input get a built-in
 * example.
 */
#include "puzzle_solver/clue_score.h"
#include "puzzle_solver/letters.h"
#include "puzzle_solver/puzzle_routes.h"
#include "puzzle_solver/word_kinds.h"

namespace oxel::testing {
namespace {

TEST(PuzzleLetters, SpellOutUmlautsAndGaps) {
  // Umlauts and both forms of ß become two letters; é, digits, hyphens and underscores are dropped
  // rather than replaced.
  EXPECT_EQ(normalize_puzzle_word("Größe-Ärger ẞ Café 12_"), "GROESSEAERGERSSCAF");
  // A number alone gives the length, so +5 means five open cells, while the 3 in "a.?3" is dropped
  // because it stands beside other signs. Zero, negative and too large lengths yield no pattern.
  const std::pair<const char*, const char*> masks[] = {
      {"M Ü _ c h * N", "MUE_CH_N"}, {" +5 ", "_____"}, {"a.?3", "A__"}, {"0", ""}, {"33", ""}, {"-4", ""}};
  for (const auto& [mask, pattern] : masks) EXPECT_EQ(normalize_crossword_mask(mask), pattern) << mask;
}

TEST(PuzzleWordKinds, AClueOfAKindAloneNamesIt) {
  const std::pair<const char*, const char*> named[] = {{"farbe", "Farbe"},
                                                       {"Tiere", "Tier"},
                                                       {"stadt bayern", "Stadt in Bayern"},
                                                       {"bayerische Stadt", "Stadt in Bayern"},
                                                       {"fluss in deutschland", "Fluss in Deutschland"},
                                                       {"Gemüse", "Gemüse"}};
  // Case, plural, the adjective form and the linking "in" may all vary without changing the kind
  // that is found.
  for (const auto& [clue, kind] : named) {
    const WordKind* found = word_kind_named(clue);
    ASSERT_TRUE(found) << clue;
    EXPECT_EQ(found->name, kind) << clue;
  }
  // A clue that says more than its kind is left to the lexicon of clues.
  for (const char* clue : {"stadt am rhein", "hauptstadt von frankreich", "", "in der"})
    EXPECT_EQ(word_kind_named(clue), nullptr) << clue;

  const auto words_of = [](const std::vector<LexicalCandidate>& candidates) {
    Texts words;
    for (const LexicalCandidate& candidate : candidates) words.push_back(candidate.raw_word);
    return words;
  };
  // The third letter must be L and the length four; the hits come in the order of the kind's own
  // list, not alphabetically.
  EXPECT_EQ(words_of(words_of_kind_fitting(*word_kind_named("farbe"), "__L_")), (Texts{"Gelb", "Lila", "Gold"}));
  // An umlaut counts as one letter or as two.
  EXPECT_EQ(words_of(words_of_kind_fitting(*word_kind_named("tier"), "B_R")), (Texts{"Bär"}));
  EXPECT_EQ(words_of(words_of_kind_fitting(*word_kind_named("tier"), "BAER")), (Texts{"Bär"}));
  // The two letters are the first and the last of the word, not its neighbours in the alphabet.
  EXPECT_EQ(words_of(words_of_kind_between(*word_kind_named("wochentag"), "S", "G")), (Texts{"Samstag", "Sonntag"}));
  // Of all the letters, in any order and case: "Lärm" is laid from them too, but is no job.
  EXPECT_EQ(words_of(words_of_kind_from_letters(*word_kind_named("beruf"), "lamer")), (Texts{"Maler"}));
  EXPECT_EQ(words_of(words_of_kind_from_letters(*word_kind_named("beruf"), "KCEÄRB")), (Texts{"Bäcker"}));
  // Written out, Bär has the same four letters as Rabe, so both come back.
  EXPECT_EQ(words_of(words_of_kind_from_letters(*word_kind_named("tier"), "BAER")), (Texts{"Bär", "Rabe"}));
  // Maler would need an R as well; a word that the letters do not fully cover is left out.
  EXPECT_EQ(words_of(words_of_kind_from_letters(*word_kind_named("beruf"), "LAME")), Texts{});
}

TEST(PuzzleClueScore, RanksExactClueOverSynonymOverKeyWords) {
  // The empty and the blank synonym are there to show that they match nothing, although an empty
  // text is contained in every clue.
  const PuzzleLexiconEntry entry{.clues_de = {"Göttin der Weisheit", "Pallas mit Eule"},
                                 .synonyms_de = {"", " ", "Minerva"},
                                 .domain_de = "Antike",
                                 .confidence = 0.9};
  // The cases descend through the ways of matching: the whole clue, then a synonym within it, then
  // key words. In the third, four of the five words count as key words and three are found, Antike
  // through the domain. A clue without key words scores lowest, but an empty clue gets a middle
  // score because it says nothing against the word.
  const std::tuple<const char*, double, const char*> cases[] = {
      {" PALLAS mit Eule ", 1.0, "Exakter Hinweis-Treffer: „Pallas mit Eule“"},
      {"römisch: minerva", 0.98, "Direkter Synonym-Treffer: „Minerva“"},
      {"GÖTTIN in der Antike, Olymp", 0.8225,
       "G_Fact Hinweis-Korrelation (3/4 Schlüsselbegriffe): „Göttin der Weisheit“"},
      {"es öl", 0.05, "Lexikon-Kandidat (Antike)"},
      {" ", 0.45, "Reiner Masken-Treffer (Antike)"},
  };
  for (const auto& [clue, score, reason] : cases) {
    const ClueScore found = PuzzleClue(clue).semantic_clue_score(entry);
    EXPECT_DOUBLE_EQ(found.score, score) << clue;
    EXPECT_EQ(found.reason_de, reason);
  }
}

TEST_F(PuzzleRoutes, MasksFindTheWordsThatFit) {
  // The clue sorts the words that fit but cannot replace a mask: with "40" or "--" even the clue
  // Paris finds nothing.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"6", "", "ATHENE NEWTON SATURN APOLLO STERNE"},
      {"a?????", "Gott des Lichts", "APOLLO ATHENE"},
      {"M Ü _ C H _ N", "", "MUENCHEN"},
      {"P___E", "", ""},
      {"40", "Paris", ""},
      {"--", "Paris", ""},
  };
  for (const auto& [mask, clue, words] : cases)
    EXPECT_EQ(words_of(act("solve_mask", {{"pattern_mask", mask}, {"clue", clue}})), words) << mask;
  // A blank mask sets no condition and lists the whole lexicon, unlike the mask "0" below, which
  // matches no word.
  EXPECT_EQ(act("solve_mask", {{"mask", " "}})["candidates"].size(), 21);
  EXPECT_THAT(act("solve_mask", {{"mask", "0"}})["explanation_markdown_de"], HasSubstr("Keine exakte Übereinstimmung"));

  const Json report = get(router, "/api/demo/puzzle");
  EXPECT_THAT(
      report["proof_steps_de"][0],
      HasSubstr("`_T_E_E` (Exakte Wortlänge L = 6 Buchstaben, Vorgaben: Pos 2 = 'T', Pos 4 = 'E', Pos 6 = 'E')."));
  EXPECT_THAT(report["proof_steps_de"][2], HasSubstr("Score 100.0%"));
  // The action is matched regardless of case, and without further fields it solves the same
  // example as the GET request.
  EXPECT_EQ(act("Solve_Mask"), report);
  EXPECT_EQ(post_text(router, "/api/demo/puzzle", "")["candidates"][0]["semantic_score"], 0.98);
}

TEST_F(PuzzleRoutes, AnagramsListExactOnesFirst) {
  // The joker stands in for the second E of ATHENE, which uses all six tiles. ATHEN uses five, so
  // it comes second as a partial anagram although the clue describes it.
  const Json joker =
      act("solve_anagram", {{"letters", "ATHEN?"}, {"clue", "Hauptstadt von Griechenland mit Akropolis"}});
  EXPECT_EQ(words_of(joker), "ATHENE ATHEN");
  EXPECT_EQ(column(joker["candidates"], "mask_verified"), "true false");
  EXPECT_EQ(joker["candidates"][1]["semantic_score"], 0.7);
  EXPECT_THAT(joker["candidates"][1]["matched_reason_de"], StartsWith("Teil-Anagramm (5 von 6 Buchstaben) • "));

  EXPECT_EQ(act("solve_anagram")["candidates"][0]["semantic_score"], 0.798);
  // PARIS leaves two letters over, which still passes; with three left over, as in the first case
  // below, it is dropped. "sone x" fails for SONNE because each letter may be used only once and
  // the second N is missing.
  EXPECT_EQ(words_of(act("solve_anagram", {{"letters", "sirap xy"}})), "PARIS");
  for (const char* letters : {"sirap xyz", "sone x", "."})
    EXPECT_EQ(words_of(act("solve_anagram", {{"letters", letters}})), "") << letters;
}

TEST_F(PuzzleRoutes, SyllablesAreEachUsedOnce) {
  // An empty list and null both count as missing, so the example is solved.
  const Json example = act("solve_syllables", {{"syllables", Json::array()}, {"clues_de", nullptr}});
  EXPECT_EQ(column(example["syllable_solution"]["assignments"], "solved_word"), "LAUBFROSCH PARIS SOLARZELLE ATHENE");
  EXPECT_EQ(
      example["proof_steps_de"][1],
      "Hinweis #1: „Blattgrüner einheimischer Kletterfrosch (2 Silben)“ → `LAUB + FROSCH` → **`LAUBFROSCH`** (Score 82.2%, verbleibende Silben: 9)");

  const Json clues = {"Tagesgestirn", "Fixsterne"};
  // The dash is no syllable. SON + NE takes the only NE, so STERNE cannot be built and STER
  // remains; the second NE in the request further down solves both clues. The two requests also
  // use different names for the same fields.
  const Json one_short =
      act("solve_syllables", {{"syllable_pool", {"ster", "Ne", "-", "son"}}, {"syllable_clues", clues}});
  EXPECT_EQ(column(one_short["syllable_solution"]["assignments"], "solved_word"), "SONNE");
  EXPECT_EQ(one_short["syllable_solution"]["unused_syllables"], Json{"STER"});
  EXPECT_EQ(one_short["syllable_solution"]["solved_all_clues"], false);
  EXPECT_THAT(act("solve_syllables",
                  {{"syllables", {"ster", "ne", "ne", "son"}}, {"clues_de", clues}})["explanation_markdown_de"],
              HasSubstr("(2/2 Begriffe gelöst, 0 Silben übrig)"));
}

TEST_F(PuzzleRoutes, PresetsSolveTheExamples) {
  // Only the id is sent, so the expected word must come from the input stored with the preset.
  // Both umlaut presets lead to MUENCHEN.
  const std::pair<const char*, const char*> presets[] = {
      {"crossword_mask_athene", "ATHENE"},       {"crossword_umlaut_kroete", "MUENCHEN"},
      {"crossword_umlaut_muenchen", "MUENCHEN"}, {"anagram_amphibian", "LAUBFROSCH"},
      {"syllable_puzzle", "SOLARZELLE"},         {"crossword_2d_grid_ac3", "THESEUS"}};
  for (const auto& [id, word] : presets)
    EXPECT_THAT(act("load_preset", {{"preset_id", id}})["explanation_markdown_de"], HasSubstr(word));
  EXPECT_EQ(act("load_preset", {{"preset_id", "x"}}, 400)["error"], "Unbekanntes Puzzle-Preset: x");
}

TEST_F(PuzzleRoutes, UnreadableOrOversizedInputIsRefused) {
  // Each body has one defect: an element that is not a string, a string in place of a list, too
  // many clues, a slot with nothing but its id, and a clue of 501 characters.
  act("solve_syllables", {{"syllables", {"PA", 1}}}, 400);
  act("solve_syllables", {{"syllable_clues", "Paris"}}, 400);
  act("solve_syllables", {{"clues_de", Texts(401, "Paris")}}, 400);
  act("solve_grid_ac3", {{"grid_slots", {{{"slot_id", "H1"}}}}}, 400);
  act("solve_mask", {{"clue", std::string(501, 'a')}}, 400);
}

}  // namespace
}  // namespace oxel::testing
