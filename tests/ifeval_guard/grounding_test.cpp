/*
 * Checks the two guards that tie a draft to the facts of its prompt. The first removes claim
 * anchors that the prompt does not contain and adds those that the draft lacks. The second
 * compares the draft and the question with the payload's facts and replaces the draft by an
 * abstention when something is not covered. Both return a report beside the text, and both have a
 * JSON form.
 */
#include <gmock/gmock.h>

#include "ifeval_guard/guard.h"

namespace oxel::testing {
namespace {

// The fields are claim id, entity, attribute and value. `Baujahr` occurs twice but is reported
// once, and the entities are reported in sorted order, not in this one.
const PayloadFacts kFacts = {{"claim_7001", "Mühle", "Baujahr", "1850"}, {"claim_2", "Bach", "Baujahr", "Geburtsort"}};

TEST(ClaimAnchors, AreWholeDistinctRunsOtherThanThePayloadKey) {
  EXPECT_EQ(
      extract_claim_anchors("(claim_b, claim_ Claim_3 claim_a-x äclaim_b claim_ä1 xclaim_4 \"claim_id\" claim_ids"),
      (Texts{"claim_b", "claim_a", "claim_ids"}));
}

TEST(ClaimAnchors, InventedOnesGoAndMissingOnesComeBack) {
  // `claim_1` must go without damaging `claim_12`, which begins the same way. A complete
  // `[claim_1]` goes with its brackets, while the round brackets and the unclosed one stay behind.
  const auto [report, text] =
      stabilize_claim_anchors("claim_12 claim_3 claim_4", "Öl [claim_1][claim_12] (claim_1) [claim_9 \n", false);
  EXPECT_EQ(text, "Öl [claim_12] () [ [claim_3] [claim_4]");
  EXPECT_EQ(report.hallucinated_anchors_stripped, (Texts{"claim_1", "claim_9"}));
  EXPECT_EQ(report.missing_anchors_reinjected, (Texts{"claim_3", "claim_4"}));
  EXPECT_EQ(report.stability_score_pct, 100.0);

  // A prompt without anchors gives nothing to compare with, so the draft stays as it is, down to
  // the blank at its end.
  EXPECT_EQ(stabilize_claim_anchors("keine Anker", "Öl [claim_77] ", false).text, "Öl [claim_77] ");
}

TEST(ClaimAnchors, GoIntoTheJsonAnswer) {
  const auto anchored = [](std::string_view draft) { return stabilize_claim_anchors("claim_1 claim_2", draft, true); };

  EXPECT_EQ(anchored("Bitte: {\"z\": \"ä[claim_3]\"} 🙂").text,
            "{\n  \"verified_claim_anchors\": [\n    \"claim_1\",\n    \"claim_2\"\n  ],\n  \"z\": \"ä\"\n}");

  // What cannot be parsed is kept as text under `summary`, without its code fence and with line
  // breaks turned into blanks, so the result is valid JSON.
  const auto cut_off = anchored(" ```json\r\n{\"a\":\n\n 1\n```");
  EXPECT_EQ(parse_json(cut_off.text).value()["summary"], "{\"a\":  1");
  EXPECT_FALSE(cut_off.report.json_valid_before_repair);
  EXPECT_EQ(cut_off.report.stability_score_pct, 100.0);
  EXPECT_EQ(parse_json(anchored("Also:\n```x = 4```\n```").text).value()["summary"], "Also: ```x = 4```");

  // An array has no place for the list of anchors, so one of two is present and the score is 50.
  EXPECT_EQ(anchored("[\"claim_2\"]").report.stability_score_pct, 50.0);

  // Indented by two blanks per level, each of the 10,001 inner numbers would need 240 blanks, over
  // 2 MB in total. The draft comes back as written instead.
  const std::string deep = repeat("[", 120) + repeat("1,", 10'000) + "1" + repeat("]", 120);
  EXPECT_EQ(anchored(deep).text, deep);
}

TEST(PayloadFacts, TakeDefaultsForWhatIsNoText) {
  // An empty string is text and stays, but the number 3 is not and gives an empty value. An entry
  // that is no object gets defaults throughout.
  EXPECT_EQ(to_json(extract_payload_facts(R"(Hier: {"facts": [{"claim_id": "", "entity": "Öl", "value": 3}, 7]}?)")),
            to_json(PayloadFacts{{"", "Öl", "Attribut", ""}, {"claim_0001", "Entity", "Attribut", ""}}));
  for (const std::string_view text : {"", R"({"facts": {}})", R"([{"facts": [1]}])", R"({"facts": [1])"})
    EXPECT_TRUE(extract_payload_facts(text).empty()) << text;
}

TEST(ClosedWorld, AbstainsOnMissingAttributesAndUngroundedTokens) {
  const struct {
    std::string_view prompt;
    std::string_view draft;
    Texts missing;
    Texts ungrounded;
  } kCases[] = {
      {"Wo geboren? Was war 1900?", "1850, 1900, 1999er, 12345 [claim_7001]", {}, {}},
      {"BÖRSENKURS beim Kinderarzt?", "", {"Familienstand / Ehepartner", "Börsenkurs / Finanzkennzahl"}, {}},
      {"Sorbonne?", "SORBONNE 1911–1999, claim_1999", {}, {"1911", "1999", "1999", "sorbonne"}},
  };
  for (const auto& [prompt, draft, missing, ungrounded] : kCases) {
    const auto [report, text] = enforce_closed_world(prompt, draft, kFacts, false);
    const bool is_trap = !missing.empty() || !ungrounded.empty();
    EXPECT_EQ(report.queried_missing_attributes, missing);
    EXPECT_EQ(report.ungrounded_draft_tokens_detected, ungrounded);
    EXPECT_EQ(report.trap_question_triggered, is_trap);
    EXPECT_EQ(text == draft, !is_trap);
    EXPECT_EQ(report.payload_entities, (Texts{"Bach", "Mühle"}));
    EXPECT_EQ(report.payload_attributes, Texts{"Baujahr"});
  }
}

TEST(ClosedWorld, NamesTheFactsInItsJsonAbstention) {
  // The prompt asks for no known attribute, so the answer uses the general wording in brackets.
  // The facts appear in the order of the payload.
  Json answer = parse_json(enforce_closed_world("", "1999", kFacts, true).text).value();
  EXPECT_THAT(answer["answer_de"].get<std::string>(),
              ::testing::AllOf(
                  ::testing::HasSubstr("(angefragte Zusatzattribute außerhalb des Payloads)"),
                  ::testing::EndsWith("Mühle: Baujahr = 1850 [claim_7001]; Bach: Baujahr = Geburtsort [claim_2].")));
  EXPECT_EQ(answer["blocked_pretraining_hallucinations"], Json::array({"1999"}));
  EXPECT_EQ(answer["verified_facts"][0]["entity"], "Mühle");
}

TEST(ClosedWorld, KeepsADraftThatAbstainsByItselfAndRestsWithoutFacts) {
  // A draft that already abstains counts as enforced but is not reported as a trap, and no
  // explanation is added.
  const auto own = enforce_closed_world("Farbe?", "Keine Angabe im Payload.", kFacts, false);
  EXPECT_TRUE(own.report.epistemic_abstention_enforced);
  EXPECT_FALSE(own.report.trap_question_triggered || own.report.abstention_explanation_de);

  // Without facts the guard is inactive, so even a year that nothing supports stays.
  const auto open = enforce_closed_world("Fangfrage: wann geboren?", "1999", {}, false);
  EXPECT_FALSE(open.report.closed_world_mode_active);
  EXPECT_EQ(open.text, "1999");
}

}  // namespace
}  // namespace oxel::testing
