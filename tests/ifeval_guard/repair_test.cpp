/*
 * Checks how a draft is changed until it obeys its constraints, and what the audit of each
 * constraint says about it. The tests cover one successful repair per kind, counts that could be
 * met only with invented content, constraints that affect one another, and limits on size. A
 * repair that is not possible leaves the draft without that change, and the audit then shows a
 * failed check and no action.
 */
#include "ifeval_guard/repair.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

using namespace ifeval;
using enum CountRelation;

TEST(DraftRepair, MakesADraftObeyEachKind) {
  // Counts are met by regrouping or cutting what is there: for two paragraphs, `Nur 1.5 l. Öl.
  // Rest.` keeps two sentences and loses `Rest.`, and 120 words become exactly 100. Of the
  // keywords, only those that the draft lacks are added.
  const struct {
    Constraint constraint;
    std::string draft;
    std::string repaired;
    std::string_view action_holds;
  } kCases[] = {
      {IncludeKeywords{{"öl", "Süß ", "🌻"}}, "Öl...", "Öl (Geforderte Schlüsselbegriffe: Süß  / 🌻).",
       R"(["Süß ", "🌻"])"},
      {ForbiddenWords{{"ärger", "x"}}, "Kein **ÄRGER**,\nnur 🙂", "Kein nur 🙂", R"(["ärger", "x"])"},
      {NoComma{}, "Öl, 3,5 l,Salz 2, 3", "Öl – 3.5 l Salz 2 – 3", "0 Kommas"},
      {TitleAngularBrackets{"Küche"}, "Öl", "<<Küche>>\nÖl", "`<<Küche>>`"},
      {ExactEndPhrase{" Tschüß 👋"}, "Öl.", "Öl. Tschüß 👋", "` Tschüß 👋`"},
      {DoubleQuotationWrap{}, "\"\"Öl", "\"Öl\"", "`\"...\"`"},
      {TwoResponsesSeparatedByAsterisks{}, "Öl ******", "Öl\n******\nAlternative deterministische Perspektive: Öl",
       "Zwei-Antworten"},
      {RepeatPromptFirst{" Wofür? "}, "Öl", "Wofür?\n\nÖl", "Original-Prompt"},
      {Postscript{"P.P.S."}, "Öl", "Öl\n\nP.P.S. Dieser Nachtrag steht hier auf Wunsch der Anfrage.", "`P.P.S.`"},
      {NumberBulletLists{3}, "* - 33.7 Prozent. Öl 🙂. Salz", "* 33.7 Prozent.\n* Öl 🙂.\n* Salz.", "exakt 3"},
      {NumberParagraphs{2, true}, "Ä. Ö\n\nÜ", "Ä. Ö\n* * *\nÜ", "`* * *`"},
      {NumberParagraphs{2, false}, "Nur 1.5 l. Öl. Rest.", "Nur 1.5 l.\n\nÖl.", R"(`\n\n`)"},
      {NthParagraphFirstWord{2, 2, "Übrigens"}, "Öl. Salz.", "Öl.\n\nÜbrigens Salz.", "Absatz 2/2"},
      {MultipleSections{2, "TEIL"}, "Nur 1.5 l. Öl", "TEIL 1\nNur 1.5 l.\n\nTEIL 2\nÖl.", "`TEIL`"},
      {NumberWords{AtMost, 1}, "Öl 🙂", "Öl", "AtMost 1"},
      {NumberWords{Around, 100}, repeat("ä ", 120), repeat("ä ", 99) + "ä", "Around 100"},
      {NumberSentences{Around, 2}, "Ä! Ö. Ü. ß.", "Ä. Ö.", "Around 2"},
      {JsonFormat{}, "\"Öl\"\n🙂",
       "{\n  \"response\": \"\\\"Öl\\\"\\n🙂\",\n  \"status\": \"WRAPPED_BY_OXEL_GUARD\"\n}", "JSON-Objekt"},
  };
  for (const auto& [constraint, draft, repaired, action_holds] : kCases) {
    SCOPED_TRACE(to_json(constraint));
    const auto [text, audits] = repair_draft_under_constraints(draft, {constraint});
    EXPECT_EQ(text, repaired);
    // `at(0)` throws if there is no audit, which makes the plain `[0]` in the next lines valid.
    EXPECT_FALSE(audits.at(0).passed_before_repair);
    EXPECT_TRUE(audits[0].passed_after_repair);
    EXPECT_THAT(audits[0].repair_action_taken.value_or(""), ::testing::HasSubstr(action_holds));
    // A second run on the repaired text must find nothing to do, so repairs do not pile up when
    // the guard is applied again.
    EXPECT_FALSE(repair_draft_under_constraints(text, {constraint}).audits.at(0).repair_action_taken);
  }
}

// Only made-up words, sentences, items or sections could meet these counts, so the draft stays and the audit says so.
TEST(DraftRepair, LeavesUnmetWhatOnlyFillerCouldMeet) {
  // 80 words lie below the 90 that `Around 100` still accepts, and cutting cannot add any.
  // Likewise, two sentences cannot fill three bullet points.
  const std::pair<Constraint, std::string> kCases[] = {
      {NumberWords{AtLeast, 300}, "Öl und Salz."},      {NumberWords{AtLeast, 3}, "Öl 🙂"},
      {NumberWords{Around, 100}, repeat("ä ", 80)},     {NumberWords{Exactly, 5}, "Öl und Salz"},
      {NumberSentences{AtLeast, 2}, "Nur 1.5 l? 🙂"}, {NumberBulletLists{3}, "* - 33.7 Prozent. Öl 🙂"},
      {MultipleSections{2, "TEIL"}, "Nur 1.5 l"},       {NumberParagraphs{3, false}, "Öl. Salz."},
  };
  for (const auto& [constraint, draft] : kCases) {
    SCOPED_TRACE(to_json(constraint));
    const auto [text, audits] = repair_draft_under_constraints(draft, {constraint});
    // The blanks around the draft go even when no repair is made.
    EXPECT_EQ(text, trim(draft));
    EXPECT_FALSE(audits.at(0).passed_after_repair);
    EXPECT_FALSE(audits[0].repair_action_taken);
  }
}

TEST(DraftRepair, AuditsInListOrderAndAdmitsWhatALaterRepairBroke) {
  // `Öl` has no comma at first, but wrapping it as JSON puts one between two members. The comma is
  // then removed, which breaks the JSON. So the first audit shows a repair although it passed
  // before, and the second admits that its repair did not last.
  const auto [text, audits] = repair_draft_under_constraints("Öl", {NoComma{}, JsonFormat{}});
  EXPECT_FALSE(text.contains(','));
  EXPECT_EQ(audits.at(1).constraint_id, "ifeval_02");
  EXPECT_TRUE(audits[0].passed_before_repair && audits[0].passed_after_repair && audits[0].repair_action_taken);
  EXPECT_TRUE(audits[1].repair_action_taken);
  EXPECT_FALSE(audits[1].passed_after_repair);
}

TEST(DraftRepair, UsesTheDividerThatALaterConstraintAsksFor) {
  // The first constraint has to split the draft into paragraphs. It must already use `* * *`
  // there, because the second constraint does not accept a blank line as the divider.
  EXPECT_EQ(
      repair_draft_under_constraints("Ä. Ö.", {NthParagraphFirstWord{2, 1, "Nun"}, NumberParagraphs{2, true}}).text,
      "Nun Ä.\n* * *\nÖ.");
}

TEST(DraftRepair, ReplacesABlankDraft) {
  // The replacement does not depend on a constraint, since the list is empty here.
  EXPECT_TRUE(repair_draft_under_constraints(" \n", {}).text.starts_with("Der Entwurf war leer"));
}

TEST(DraftRepair, SkipsARepairThatWouldOutgrowTheLimit) {
  // With the largest 64-bit number, building the text would not end, and sums or products with it
  // would wrap round. The size must therefore be judged before anything is built. The section case
  // reaches 100 MB through its headings alone, 1000 times 100,000 bytes.
  constexpr std::uint64_t kEndless = UINT64_MAX;
  for (const Constraint& constraint : IfevalConstraints{
           NumberWords{AtLeast, kEndless}, NumberWords{Around, kEndless}, NumberSentences{Exactly, kEndless},
           NumberBulletLists{kEndless}, NumberParagraphs{kEndless, true}, NthParagraphFirstWord{kEndless, 1, "a"},
           MultipleSections{1000, std::string(100'000, 'S')}}) {
    const auto [text, audits] = repair_draft_under_constraints("Öl.", {constraint});
    EXPECT_EQ(text, "Öl.");
    // Printing the index instead of the constraint keeps the section name of 100,000 letters out
    // of the message.
    EXPECT_FALSE(audits.at(0).passed_after_repair || audits[0].repair_action_taken) << constraint.index();
  }
  // A large target alone is no reason to skip: cutting 60,000 words to 50,000 makes the text
  // shorter.
  EXPECT_TRUE(repair_draft_under_constraints(repeat("Öl ", 60'000), {NumberWords{Exactly, 50'000}})
                  .audits.at(0)
                  .passed_after_repair);
}

TEST(DraftRepair, RepairsButDoesNotGrowADraftAboveTheLimit) {
  // `Ö` takes two bytes, so `Öl,` has four and the draft is about a third above the limit. A
  // second response would lengthen it and is skipped, while a comma is replaced by a single byte,
  // which leaves the size unchanged.
  const std::string draft = repeat("Öl,", kMaxGuardedTextBytes / 3);
  const auto [text, audits] = repair_draft_under_constraints(draft, {TwoResponsesSeparatedByAsterisks{}, NoComma{}});
  EXPECT_EQ(text.size(), draft.size());
  EXPECT_FALSE(audits.at(0).passed_after_repair);
  EXPECT_TRUE(audits.at(1).passed_after_repair);
}

}  // namespace
}  // namespace oxel::testing
