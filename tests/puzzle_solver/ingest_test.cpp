/*
 * Posts words to the ingest route and checks what the lexicon stores, merges or refuses, and
 * whether the solvers then find the new words. Requests within a test work on the same lexicon, so
 * a word that was stored earlier is merged the next time.
 */
#include "puzzle_solver/puzzle_routes.h"

namespace oxel::testing {
namespace {

class LexiconIngest : public PuzzleRoutes {
 protected:
  // Returns a copy, so the entry can be examined after the lock is released.
  PuzzleLexiconEntry newest() { return lexicon.lock()->entries().back(); }
};

TEST_F(LexiconIngest, WithoutWordsStoresTheExampleOnce) {
  const Json report = ingest("");
  EXPECT_EQ(report["action_executed"], "ingest_lexicon");
  EXPECT_THAT(report["proof_steps_de"][0], StartsWith("0. Laufzeit-Lexikon-Ingest: 1 neue Einträge"));
  EXPECT_EQ(column(report["candidates"], "entry_id"), "lex_perowskit");
  // These bodies also stand for the example, which is stored by now: nothing is added, and its
  // clues do not double.
  for (const char* body : {"{}", "null", "[]", R"({"entries":[]})"})
    EXPECT_THAT(ingest(body)["proof_steps_de"][0], HasSubstr(" 0 neue Einträge")) << body;
  EXPECT_EQ(newest().clues_de.size(), 2);
}

TEST_F(LexiconIngest, UnreadableWordsStoreNothing) {
  // This entry is readable by itself, so each body that contains it is refused for what surrounds
  // it.
  const std::string entry = R"(["id","Eule","",0,[],[],[],"","",1])";
  for (const std::string& body :
       Texts{"{oops", "5", "[" + entry + "]", R"({"entries":[)" + entry + ",{}]}", R"({"ingest_entries":"Eule"})",
             R"({"display_word":5,"raw_word":"Eule"})", to_json(Json{{"raw_word", std::string(129, 'a')}})})
    EXPECT_TRUE(ingest(body, 400).contains("error")) << body;
  // The size is still the initial 21: the refused bodies stored nothing, not even the good entry
  // beside the bad one, and a word without letters adds nothing either.
  EXPECT_EQ(ingest(R"({"display_word":"123"})")["lexicon_size"], 21);
}

TEST_F(LexiconIngest, OnlyTheExampleWordGetsTheExampleDefaults) {
  // Syllables given as one string stay one syllable; the hyphen is removed, not used as a
  // separator. The length counts Ö as OE, hence 6.
  ingest(R"({"display_word":"Kröte","syllables":"Krö-te"})");
  EXPECT_EQ(
      to_json(newest()),
      R"({"entry_id":"lex_live_kroete","raw_word":"Kröte","normalized_word":"KROETE","length":6,"syllables":["KROETE"],)"
      R"("clues_de":[],"synonyms_de":[],"domain_de":"","g_fact_uri":"halvo://g_fact/live_puzzle_ingest","confidence":0.99})");
  // The example word is recognised in lower case too, and receives the syllables and clues that
  // the body leaves out.
  ingest(R"({"raw_word":"perowskit"})");
  EXPECT_EQ(newest().syllables, (Texts{"PE", "ROW", "SKIT"}));
  EXPECT_EQ(newest().clues_de.size(), 2);
}

TEST_F(LexiconIngest, KnownWordOnlyGainsCluesAndSynonyms) {
  // The given "XYZ" and 99 are replaced by values computed from the word, and the syllable "-"
  // vanishes. Kroete normalizes to the same word, so it contributes only the clue A, once, and the
  // synonym; the entries also take precedence over the word beside them.
  ingest(R"({"entries":[["first","Kröte","XYZ",99,["Krö","-","te"],["B"],[],"Zoo","uri",1],
                        ["second","Kroete","",0,["K"],["A","A","B"],["Unke"],"","",0]], "display_word":"ignored"})");
  EXPECT_EQ(to_json(newest()),
            R"({"entry_id":"first","raw_word":"Kröte","normalized_word":"KROETE","length":6,"syllables":["KROE","TE"],)"
            R"("clues_de":["B","A"],"synonyms_de":["Unke"],"domain_de":"Zoo","g_fact_uri":"uri","confidence":1.0})");
}

TEST_F(LexiconIngest, EverySolverFindsIngestedWords) {
  act("ingest_entries", {{"display_word", "Kröte"}, {"syllables", {"Krö", "te"}}, {"clues_de", {"Warziger Lurch"}}});
  // Ö fills two cells, so the mask becomes _ROE__ with six cells; the five letters below become
  // six in the same way.
  EXPECT_EQ(words_of(act("solve_mask", {{"mask", "_ R Ö _ _"}})), "KROETE");
  EXPECT_EQ(words_of(act("solve_anagram", {{"letters", "törek"}})), "KROETE");
  EXPECT_THAT(act("solve_syllables",
                  {{"syllables", {"te", "pa", "ris", "krö"}}, {"clues_de", {"Lurch"}}})["explanation_markdown_de"],
              HasSubstr("`KROE-TE`"));
  // Both slots begin in the same cell, so the K of KROETE leaves KAIRO for the slot without a
  // clue.
  const Json slots = *parse_json(R"([["H","h",0,0,6,"","Lurch"], ["V","v",0,0,5,"",""]])");
  EXPECT_EQ(column(act("solve_grid_ac3", {{"slots", slots}})["grid_solution"]["solved_slots"], "solved_word"),
            "KROETE KAIRO");
}

}  // namespace
}  // namespace oxel::testing
