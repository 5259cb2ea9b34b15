/*
 * Checks the habits, which turn a request into a report with a widget: a summary card, a
 * comparison, a gallery or an action to approve. The action route stores its results in the habit
 * state, puts document facts into the graph cache and records approved actions in the policy log.
 * The tests look at those areas as well as the reports. Much of the content is built in, so many
 * of them check that a report admits to being an example. The last test skips the routes and
 * checks how a chat message picks its habit.
 */
#include <gmock/gmock.h>

#include "habits/chat_habit.h"
#include "habits/routes.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// The router is declared last and so destroyed first, before the areas that its routes work on.
struct Habits : ::testing::Test {
  Habits() { mount_habit_routes(router, cache, policy, habits); }

  // Adds the action name to a copy of the body, so callers pass just the fields of that action.
  Json act(const char* action, Json body = Json::object(), int status = 200) {
    body["action"] = action;
    return post(router, "/api/habits/action", body, status);
  }
  Json state() { return get(router, "/api/habits/state"); }

  static Json items(const Json& report) { return report.at("widgets").at(0).at("items_json"); }
  /// What the report says is an example, or "real" when it claims none.
  static std::string examples_in(const Json& report) {
    return report["example"]["is_example"] ? report["example"]["note_de"].get<std::string>() : "real";
  }

  Guarded<GraphCacheArea> cache{LockRank::GraphCache};
  Guarded<PolicyArea> policy{LockRank::Policy};
  Guarded<HabitState> habits{LockRank::Habits};
  Router router;
};

TEST_F(Habits, ADocumentBecomesACardAndAFact) {
  // The card trims the title, while the fact keeps it as given. The text is cut after 180
  // characters, not bytes; an ä takes two bytes in UTF-8, so a cut by bytes would leave 90.
  Json report =
      act("summarize_drop", {{"source_title", " Brief "}, {"content", " " + repeat("ä", 200)}, {"now_epoch_sec", 5}});
  Json card = items(report);
  // The id joins the time of the request and a running number.
  EXPECT_EQ(card["document_id"], "doc_summary_5_1");
  EXPECT_EQ(card["source_title"], "Brief");
  EXPECT_THAT(card.value("executive_tldr_de", ""), HasSubstr("“): " + repeat("ä", 180) + "… — "));
  EXPECT_EQ(state()["ingested_summaries"], Json::array({card}));

  const LocalGraphNode fact = cache.lock()->node_map.entries().at("g_fact_bitemporal_doc_1");
  EXPECT_EQ(fact.label, " Brief ");
  EXPECT_EQ(fact.statement, report["summary_markdown_de"]);
  // The fact expires after 365 days, 31536000 seconds, counted from time 5.
  EXPECT_EQ(fact.expires_at, 31'536'005u);
}

TEST_F(Habits, ADocumentNeverReplacesASavedOneNorExpiresByOverflow) {
  // Occupies the id that the first document would get, so the number has to move on to 2.
  cache.lock()->node_map.put({.node_id = "g_fact_bitemporal_doc_1", .label = "saved"});
  EXPECT_EQ(act("summarize_drop")["ingested_graph_node_id"], "g_fact_bitemporal_doc_2");
  // One year after this time would wrap around to a small number, and the fact would be long
  // expired. The sum has to stop at the largest value.
  act("summarize_drop", {{"now_epoch_sec", UINT64_MAX - 1}});

  const auto facts = cache.lock()->node_map.entries();
  EXPECT_EQ(facts.at("g_fact_bitemporal_doc_1").label, "saved");
  EXPECT_EQ(facts.at("g_fact_bitemporal_doc_3").expires_at, UINT64_MAX);
}

TEST_F(Habits, FixedExamplesAreNotPassedOffAsAnalysis) {
  // The notes differ by how much of the request was used. In the first case the number under
  // raw_content hides the readable content, so the built-in example is shown.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"summarize_drop", {{"raw_content", 5}, {"content", "unread"}}, "ein eingebautes Beispiel"},
      {"summarize_drop", {{"raw_content", "Mietvertrag"}}, "stammen nicht aus deinem Dokument"},
      {"reasoning_matrix", {{"query", ""}}, "nichts davon wurde bei dir gemessen"},
      {"reasoning_matrix", {{"query", "Lokal oder Cloud?"}}, "nichts davon wurde bei dir gemessen"},
      {"reasoning_matrix", {{"query", "Welche Heizung?"}}, "nichts davon wurde bei dir gemessen"},
      {"reasoning_matrix", {{"query", "Vergleiche Äpfel und Birnen"}}, "keine Auswertung deiner Frage"},
      {"vision_gallery", {{"title", " "}}, "„Allergie-Check ✓“ hat niemand geprüft"},
      {"vision_gallery", {{"title", "Regal"}}, "es wurde kein Bild ausgewertet"},
      {"propose_mcp_overlay", Json::object(), "Oxel führt keine Aktion aus"},
  };
  for (const auto& [action, body, note] : cases) {
    const Json report = act(action, body);
    EXPECT_THAT(examples_in(report), HasSubstr(note)) << body;
    // The note belongs in its own field; the summary must not repeat it.
    EXPECT_THAT(report["summary_markdown_de"].get<std::string>(), Not(HasSubstr("Hinweis"))) << body;
  }
  EXPECT_EQ(state()["total_habit_invocations"], std::size(cases));
}

TEST_F(Habits, TheQueryChoosesTheMatrix) {
  EXPECT_EQ(items(act("reasoning_matrix", {{"query", "WÄRMEPUMPE"}}))["options"][0]["option_id"], "opt_wp_pv_hybrid");
  EXPECT_EQ(items(act("reasoning_matrix", {{"query", "Cloud"}}))["options"][0]["option_id"], "opt_oxel_hybrid_raas");
  // Without a query the heating matrix is shown. The spoken shortcuts are in lower case and lead
  // to the index of the option.
  EXPECT_EQ(act("reasoning_matrix")["widgets"][0]["voice_shortcuts"]["option b: biomasse / pellet-kessel"], 1);
}

TEST_F(Habits, ANewPictureBecomesTheFirstTile) {
  // The title doubles as the phrase one might use for the third tile, and the title has to win, so
  // it leads to index 0. An empty label is kept as an empty subtitle.
  Json report = act("vision_gallery", {{"title", "Kachel 3"}, {"media_source_label", ""}});
  EXPECT_EQ(report["ingested_graph_node_id"], "vis_node_custom_4");
  EXPECT_EQ(report["widgets"][0]["voice_shortcuts"]["kachel 3"], 0);

  Json tiles = items(report)["items"];
  EXPECT_EQ(tiles[0]["subtitle"], "");
  EXPECT_EQ(tiles[1]["item_id"], "vis_node_whiteboard_arch_01");
  EXPECT_EQ(tiles[1]["visual_icon"], "⚡");
  EXPECT_EQ(tiles[3]["visual_icon"], "🥖");
  // The older tiles move back by one, and their spoken number has to follow: the last one is now
  // number 4.
  EXPECT_EQ(tiles[3]["attributes"]["Sprachbefehl"], "„Zeig Nummer 4“");
}

TEST_F(Habits, EndlessAdditionsKeepTheNewestWithNumbersThatGoOn) {
  // Goes one past the limit, so the oldest entries must leave.
  for (std::size_t count = 1; count <= kMaxGalleryEntries + 1; ++count) {
    act("vision_gallery", {{"title", "Kachel " + std::to_string(count)}});
    act("summarize_drop", {{"source_title", repeat("Brief ", 100)}});
  }
  const Json shown = state();
  ASSERT_EQ(shown["visual_entity_nodes"].size(), kMaxGalleryEntries);
  // The gallery has its newest entry in front. The numbers start at 4, so 201 additions end at
  // 204. They keep counting when entries are dropped, as an id built from the list size would
  // repeat.
  EXPECT_EQ(shown["visual_entity_nodes"].front()["visual_node_id"], "vis_node_custom_204");
  EXPECT_EQ(shown["visual_entity_nodes"].back()["visual_node_id"], "vis_node_custom_5");
  ASSERT_EQ(shown["ingested_summaries"].size(), kMaxSummaryCards);
  // The cards run the other way, with the newest at the back; card 1 was dropped.
  EXPECT_EQ(shown["ingested_summaries"].front()["document_id"], "doc_summary_1800000000_2");
  EXPECT_EQ(shown["ingested_summaries"].back()["document_id"], "doc_summary_1800000000_201");
  // A title of some 600 characters is cut to 200.
  EXPECT_EQ(shown["ingested_summaries"].back()["source_title"].get<std::string>().size(), 200);
}

TEST_F(Habits, AFullListOfOverlaysLetsADecidedOneGoFirst) {
  const std::string decided = act("propose_mcp_overlay")["pending_overlay_id"];
  // The first overlay is decided and the others stay open, so it is the one that can go without
  // losing a pending question.
  act("resolve_mcp_overlay", {{"overlay_id", decided}, {"decision", "reject"}});
  std::string newest;
  // Adds two more than fit. The first surplus one pushes out the decided overlay; the second finds
  // only open ones, and the oldest of them, number 2, has to go.
  for (std::size_t count = 2; count <= kMaxOverlays + 2; ++count)
    newest = act("propose_mcp_overlay", {{"now_epoch_sec", 7}})["pending_overlay_id"];
  const auto& overlays = habits.lock()->active_overlays;
  EXPECT_EQ(overlays.size(), kMaxOverlays);
  EXPECT_FALSE(overlays.contains(decided));
  EXPECT_FALSE(overlays.contains("hitl_mcp_7_2"));
  EXPECT_TRUE(overlays.contains("hitl_mcp_7_3"));
  EXPECT_EQ(newest, "hitl_mcp_7_" + std::to_string(kMaxOverlays + 2));
}

TEST_F(Habits, OnlyAnApprovalIsLogged) {
  const auto decide = [&](const char* decision) { return items(act("resolve_mcp_overlay", {{"decision", decision}})); };
  // A decision that is not a known word counts as a rejection, so a misspelt approval cannot let
  // an action through.
  EXPECT_EQ(decide("APPROVE")["approval_status"], "REJECTED_BY_USER");
  // The fallback "?" makes the check fail when the preview is missing, where an empty text would
  // match whatever the feedback ends with.
  const Json simulated = decide("simulate");
  EXPECT_THAT(simulated.value("status_feedback_de", ""),
              EndsWith(simulated.value("safe_twin_simulation_preview", "?")));
  EXPECT_TRUE(policy.lock()->action_log.empty());

  EXPECT_THAT(simulated.value("status_feedback_de", ""), HasSubstr("protokolliert, nicht simuliert"));

  // The same overlay can still be approved after a rejection and a simulation.
  const Json approved = decide("execute");
  EXPECT_EQ(approved["approval_status"], "APPROVED_EXECUTED");
  EXPECT_THAT(approved.value("status_feedback_de", ""), HasSubstr("protokolliert, nicht ausgeführt"));
  EXPECT_EQ(policy.lock()->action_log.at("hitl_mcp_1800000000_1").forward_payload_json,
            R"({"bread":"Dinkel-Krustenbrot","thermostat_c":21.5})");
  // No overlay was proposed in this test, so the first decision creates the demonstration, which
  // counts once. The decisions themselves are not counted.
  EXPECT_EQ(state()["total_habit_invocations"], 1);
}

TEST_F(Habits, OnlyTheDemonstrationClaimsACheck) {
  // The claims of a check may appear in different fields, so the whole overlay is searched as
  // text.
  const auto claims_check = [&](const Json& body) {
    const std::string overlay = to_json(items(act("propose_mcp_overlay", body)));
    return contains_any(overlay, {"Geprüft gegen", "Safe-Twin Trockenlauf"});
  };
  // A blank tool name counts as not given, and the bread is recognised whatever its case. A
  // different command, tool or target in the cases below makes it the user's own action, for which
  // no check took place.
  EXPECT_TRUE(claims_check({{"tool_name", " "}, {"proposed_command", "Reserviere DINKELbrot"}}));
  EXPECT_FALSE(claims_check({{"proposed_command", "Reserviere einen Tisch"}}));
  EXPECT_FALSE(claims_check({{"tool_name", "mcp://door"}}));
  EXPECT_FALSE(claims_check({{"target_system", "Haustür"}}));
}

TEST_F(Habits, AnApprovalLogsTheActionThatWasProposed) {
  // An earlier overlay is left open, so the log shows whether the id was followed.
  act("propose_mcp_overlay");
  const std::string id = act(
      "propose_mcp_overlay",
      {{"tool_name", "mcp://door"}, {"target_system", "Tür"}, {"proposed_command", "\"auf\""}})["pending_overlay_id"];
  // No decision is given, which counts as approval when the overlay is named.
  act("resolve_mcp_overlay", {{"overlay_id", id}, {"now_epoch_sec", 7}});

  // The quotes inside the command must be escaped, or the logged payload would not be valid JSON.
  const McpActionRecord expected{
      id, "mcp://door", R"({"command":"\"auf\"","target_system":"Tür"})", "{}", McpActionStatus::Executed, 7};
  EXPECT_EQ(to_json(policy.lock()->action_log), to_json(McpActionLog{{id, expected}}));
}

TEST_F(Habits, RefusedRequestsChangeNothing) {
  act("propose_mcp_overlay");
  const Json before = state();
  act("resolve_mcp_overlay", {{"overlay_id", "unknown"}}, 404);
  // The known action is written with an underscore, and the near miss is not corrected.
  EXPECT_EQ(act("vision-gallery", Json::object(), 400)["error"], "Unknown habit action: vision-gallery");
  post_text(router, "/api/habits/action", "{", 400);
  // The state includes the number of invocations, so refused requests must not be counted either.
  EXPECT_EQ(state(), before);
  EXPECT_TRUE(policy.lock()->action_log.empty());
}

TEST(ChatHabit, TheFirstMatchingKeywordGroupDecides) {
  // The first message asks for a summary and also names a comparison; the summary group comes
  // first. In the same way the gallery comes before the reservation. A PDF combined with "vs." is
  // not enough for either habit, and "befasse" and "erfasse" contain the keyword "fasse" only
  // inside a word.
  const std::pair<const char*, const char*> cases[] = {
      {"Fasse den Wärmepumpen-Vergleich zusammen", "context_linked_summary_card"},
      {"Das PDF vom Meeting", "context_linked_summary_card"},
      {"Pellet vs. Gas am Whiteboard", "side_by_side_comparison"},
      {"Reserviere die Galerie", "grid_gallery"},
      {"Stell die Heizung auf 21 Grad", "action_button_overlay"},
      {"Ein PDF über Hund vs. Katze", ""},
      {"Ich befasse mich mit Gartenarbeit und erfasse die Beete", ""},
      {"Bitte fasse das kurz", "context_linked_summary_card"},
  };
  for (const auto& [message, widget_type] : cases) {
    HabitState habits;
    const auto report = run_habit_for_message(habits, message, 1);
    EXPECT_EQ(report ? json_name(report->widgets.at(0).widget_type) : std::string(), widget_type) << message;
    EXPECT_EQ(habits.total_habit_invocations, report ? 1u : 0u) << message;
  }
}

}  // namespace
}  // namespace oxel::testing
