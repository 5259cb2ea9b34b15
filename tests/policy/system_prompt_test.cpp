/*
 * Composes the chat system prompt from a seeded policy and a set of situation fields, then looks
 * for fragments of the German text, counted context lines and the message list. The fixture holds
 * every input as a member; a test changes some of them and composes again, so earlier changes stay
 * in force until they are reset. Many expected fragments run across a section break, which also
 * proves that nothing was inserted between the two parts.
 */
#include "policy/system_prompt.h"

#include <gmock/gmock.h>

#include "support/text.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct SystemPrompt : ::testing::Test {
  // Reads the members anew on each call, so a change to one of them shows in the next prompt.
  CompiledChatPrompt compose(std::string_view query = "Hallo") const {
    return compose_chat_system_prompt(
        policy, {query, Sphere::HouseholdTeam, true, rules, nodes, sync, poll, intervention, episodic, cadence});
  }
  std::string system_text() const { return compose().messages.front().content; }

  PolicyArea policy = seed_policy();
  std::vector<HardPolicyRule> rules;
  std::vector<LocalGraphNode> nodes;
  std::optional<HalvoSyncReport> sync;
  std::optional<MerchantPollReport> poll;
  AdvisorIntervention intervention;
  EpisodicStatus episodic;
  CadenceReport cadence;
};

TEST_F(SystemPrompt, StatesSituationStyleAndRules) {
  EXPECT_THAT(system_text(), HasSubstr("\n- Aktive Lebenssphäre: HouseholdTeam (StrictIsolation=true)\n"));
  EXPECT_THAT(system_text(), HasSubstr("Direktheit=0.80, Präzisionstiefe=0.85, Regional-Präferenz=0.85, "
                                       "Nachhaltigkeit=0.75 (Safe Twin: default_regional_shopping)\n\n[VERIFIZIERTE"));
  // With no nodes, sync or poll, the section of verified facts holds a fallback line instead of
  // staying empty.
  EXPECT_THAT(system_text(), HasSubstr("TRUTH)]\n- Keine spezifischen"));

  for (const SituationMode mode : kVariants<SituationMode>) {
    cadence.situation_mode = mode;
    EXPECT_THAT(system_text(), HasSubstr(fmt::format("KADENZ-DIREKTIVE ({}):", variant_name(mode))));
  }
  // The braces in the rule text must survive, so the text may be passed to the formatter as an
  // argument but not as part of the pattern.
  rules = {{"R1", "allergy", "Keine {} Nüsse", 3}};
  EXPECT_THAT(system_text(), HasSubstr("EINZUHALTEN)]\n- [R1 @ Turn #3]: Keine {} Nüsse\n\n[VERIFIZIERTE"));
}

TEST_F(SystemPrompt, ListsFourNodesAndNoFactTwice) {
  for (const char* id : {"a", "b", "c", "d", "e"})
    nodes.push_back({.node_id = id, .statement = "Satz", .epistemic_status = "FACT", .confidence = 0.9});
  // The sync repeats node e, the fifth, which the limit of four has cut. Its id is known all the
  // same, so the sync adds no line.
  sync = {.gateway_endpoint = "gw", .ingested_node = nodes.back()};
  EXPECT_EQ(compose().injected_context_lines, 4u);

  // Under a new id the sync gets its own line and the poll adds another: 4 + 1 + 1 = 6.
  sync->ingested_node->node_id = "new";
  poll = {.preferred_merchant_status = "Ruhetag"};
  EXPECT_EQ(compose().injected_context_lines, 6u);
  EXPECT_THAT(system_text(), HasSubstr("- [d | FACT | conf=0.90]: Satz\n- [Live Halvo Sync via gw]: Satz\n"
                                       "- [Verifizierter Lokaler Händler-Status (KAPP-4)]: Ruhetag\n\n"));
}

TEST_F(SystemPrompt, ACheckInYieldsToHurryObjectionAndCelebration) {
  episodic.proactive_check_in = {.title = "Knie", .warm_question = "Wie geht es?"};
  EXPECT_THAT(system_text(), HasSubstr("zu 'Knie' ein: \"Wie geht es?\"\n\n"));

  cadence.suppress_non_urgent_checkins = true;
  EXPECT_THAT(system_text(), Not(HasSubstr("Knie")));
  // Suppressing the check-in removes it from the text, while the result still reports an episodic
  // note.
  EXPECT_TRUE(compose().episodic_note);
  // Hurry is cleared so that the next step shows the effect of the objection alone; the check-in
  // itself stays set throughout.
  cadence = {};

  intervention = {.triggered = true, .conflict_score = 0.9, .trade_off_options = {{"later", "Dienstag"}}};
  // The intervention names no goal, so the text falls back to a general one.
  EXPECT_THAT(system_text(), HasSubstr("(Score 0.90) mit seinem eigenen Nordstern-Ziel 'Persönliches Kernziel'"));
  EXPECT_THAT(system_text(), HasSubstr("\n  * Option [later]: Dienstag\n\n[EPISTEMISCHE"));
  intervention = {};

  episodic.empathy_celebration_note = "Super!";
  // The next section follows directly on the celebration, so the check-in that is still set was
  // left out.
  EXPECT_THAT(system_text(), HasSubstr("mit ihm: Super!\n\n[EPISTEMISCHE"));
}

TEST_F(SystemPrompt, TakesRecentHistoryAndEstimatesTokens) {
  const std::uint64_t bare_estimate = compose().estimated_prompt_tokens;
  constexpr ChatRole user = ChatRole::User, assistant = ChatRole::Assistant;
  // Three of the seven entries remain: "zu alt" is the oldest, "ohne Runde" has the number 0, and
  // both user entries "Hallo" equal the query, which is appended once at the end.
  policy.chat_history = {{user, 1, "zu alt"},    {assistant, 1, "eins"}, {user, 0, "ohne Runde"}, {user, 2, "Hallo"},
                         {assistant, 2, "zwei"}, {user, 3, "drei"},      {user, 4, "Hallo"}};
  const CompiledChatPrompt prompt = compose();
  EXPECT_EQ(to_json(std::span(prompt.messages).subspan(1)),
            R"([{"role":"assistant","content":"eins"},{"role":"assistant","content":"zwei"},)"
            R"({"role":"user","content":"drei"},{"role":"user","content":"Hallo"}])");
  // The query counts in both estimates, so the 4 extra tokens come from the three history texts.
  EXPECT_EQ(prompt.estimated_prompt_tokens, bare_estimate + 4);
  // The query alone has 1600 * 5 = 8000 characters; the estimate stops at 2048.
  EXPECT_EQ(compose(repeat("Wort ", 1600)).estimated_prompt_tokens, 2048u);
}

}  // namespace
}  // namespace oxel::testing
