#include "gateway_fixture.h"
#include "halvo_bridge/answer_compilation.h"
#include "halvo_bridge/question_subject.h"
#include "halvo_bridge/wiki_reference.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;

// The id is a hash of the address, so a different encoding of one space, umlaut, slash or percent
// sign changes all of it and the chunk lookup would ask for another article.
TEST(WikiReference, IsTheUuid5OfTheArticleAddress) {
  // From Python's uuid.uuid5.
  EXPECT_EQ(wiki_source_reference("Kürbiskern Öl"), "59971f8b-c6e7-5340-9fdc-76d108146da0");
  EXPECT_EQ(wiki_source_reference(" AC/DC 100%2F "), "63602b8c-5be0-59b7-83d1-419e621e19c3");
  EXPECT_EQ(wiki_source_reference("  "), "b2895159-7e20-5b62-bdd5-ff5919aaa5e8");
}

TEST(QuestionSubject, IsWhatRemainsWithoutQuestionAndFillerWords) {
  // "blüht" is dropped when it opens the question but kept after "Wann". If only filler words are
  // found, the whole question becomes the subject, as in "Was Ist Das". Linking words are lowered
  // unless they come first, and the inner capital of iPhone survives.
  const std::pair<const char*, const char*> cases[] = {{"Was ist ein Laubfrosch?", "Laubfrosch"},
                                                       {"Erzähl mir bitte etwas über paris heute", "Paris"},
                                                       {"was ist das", "Was Ist Das"},
                                                       {"Blüht Roter Mohn heute?", "Roter Mohn"},
                                                       {"Wann blüht Roter Mohn?", "Blüht Roter Mohn"},
                                                       {"Hauptstadt VON frankreich", "Hauptstadt von Frankreich"},
                                                       {"im „iPhone“ , ökosystem", "Im iPhone Ökosystem"},
                                                       {"?! ", ""}};
  for (const auto& [question, subject] : cases) EXPECT_EQ(guess_question_subject(question), subject);
}

std::optional<GraphResolveResult> parse_reply(std::string_view text) {
  // Text that is not JSON throws here, so an empty result means valid JSON without a usable
  // primary entity.
  const Json reply = parse_json(text).value();
  return parse_resolve_response(reply);
}

TEST(ResolveReply, NeedsOnlyAPrimaryEntity) {
  for (const char* unusable : {"[]", "{}", R"({"primary_entity":" "})", R"({"primary_entity":7})"})
    EXPECT_FALSE(parse_reply(unusable)) << unusable;

  // Neither candidate hub is usable, so resolved_entities takes their place. The secondary hub is
  // dropped because it equals the primary entity when case is ignored.
  const auto result = parse_reply(R"({"primary_entity":" Paris ", "candidate_hubs":[1," "], "typo_corrections":[{}],
      "resolved_entities":["Troja","paris"], "probabilistic_candidates":[{}],
      "multi_hub_fusion_plan":{"enabled":true,"secondary_hub":{"entity":"PARIS"}}})");
  EXPECT_EQ(result.value().primary_entity, "Paris");
  EXPECT_THAT(result->candidate_hubs, ElementsAre("Troja", "paris"));
  EXPECT_FALSE(result->typo_correction || result->disambiguation_note || result->secondary_hub);

  // Nothing in the candidates is usable, so the note falls back to frame ANY, the primary entity
  // and 90.0%. Of four hubs only three are listed.
  EXPECT_EQ(parse_reply(R"({"primary_entity":"P","candidate_hubs":["a","b","c","d"],"probabilistic_candidates":[1,2]})")
                ->disambiguation_note,
            "🧭 *Probabilistische Disambiguierung (Frame `ANY` + WordDB): **P** (90.0%)  • "
            "Multi-Hub-Expansion: [P → a → b → c]*");
}

TEST(QueryResolution, PrefersTheScriptAndGoesOnWhenItFailsOrHangs) {
  StandInServer server;
  server.on(kResolveRoute, StandInReply::json({{"primary_entity", "vom Gateway"}}));
  GatewayClient gateway(settings_for(server.url()));
  // The content does not matter, since the fake python3 never opens the file.
  write_sandbox_file("packages/oxel/query_resolver.py", "");

  // The fake echoes its second argument. The shell syntax in the query comes back unexpanded,
  // which shows that it was passed as a plain argument and not through a command line.
  install_fake_program("python3", R"(printf '{"primary_entity":"%s"}' "$2")");
  EXPECT_EQ(resolve_graph_query(" $(id); `id` ", gateway).primary_entity, "$(id); `id`");
  EXPECT_EQ(resolve_graph_query("  ", gateway).primary_entity, "");
  EXPECT_FALSE(gateway.has_sent_request());

  // The first script prints a valid answer but exits with 1, so the exit status counts too. The
  // last would block the test for ten minutes if it were not stopped.
  for (const char* script : {R"(echo '{"primary_entity":"x"}'; exit 1)", "echo kein JSON", "sleep 600"}) {
    install_fake_program("python3", script);
    EXPECT_EQ(resolve_graph_query(" Frage ", gateway).primary_entity, "vom Gateway") << script;
  }
  EXPECT_EQ(server.requests().at(0).body, R"({"language":"de","max_entities":5,"query":"Frage"})");
}

TEST(GraphAnswer, RendersEveryBlockFromTheFirstAddressThatKnowsAnything) {
  StandInServer empty, server;
  empty.on(kChunksRoute, StandInReply::text(R"({"chunks":[]})"));
  // The two replies are used in turn, for Paris and then Troja. A blank chunk does not use up its
  // id, so "Eins." still gets in, but a repeated id does not. A wrongly typed text is not replaced
  // by chunk_text. Chunks without an id count as duplicates of each other, and the list ends after
  // four.
  server.on(
      kChunksRoute,
      {StandInReply::text(R"([{"chunk_id":1,"text":" "}, {"chunk_id":1,"text":" Eins. "}, {"chunk_id":1,"text":"x"},
                 {"chunk_id":2,"text":5,"chunk_text":"x"}, {"chunk_text":"Zwei."}, {"text":"x"}, 7,
                 {"chunk_id":3,"text":"Drei."}, {"chunk_id":4,"text":"Vier."}, {"chunk_id":5,"text":"x"}])"),
       StandInReply::text(R"({"chunks":[{"chunk_id":1,"text":"Troja fiel."}]})")});
  // Names lose everything from the "#", and underscores become spaces. An edge contributes its
  // source, or its target when the source is the entity itself: PARIS to A yields A, and paris to
  // Paris#2 yields nothing. Repeats are dropped, Paris's ninth edge is cut, and the list closes at
  // seven with G from the next entity.
  server.on(kContextRoute, StandInReply::text(R"({"entities":[
      {"resolved_term":"Paris#Q90", "neighbors":{
        "outgoing_facts":[{"predicate":"LIEGT_IN","object":"Île_de_France#Q1"}, {}, {}, {"object":"Seine"}, {"object":"x"}],
        "anchored_edges":[{"source":"PARIS","target":"A"}, {"source":"paris","target":"Paris#2"}, {"source":"A"},
          {"source":"B","target":"x"}, {"source":"C"}, {"source":"D"}, {"source":"E"}, {"source":"F"}, {"source":"x"}]}},
      {"neighbors":{"anchored_edges":[{"source":"G"}, {"source":"x"}]}}]})"));
  // The best candidate leads the note and at most two alternatives follow. Film has neither type
  // nor probability, so it appears as ALT with 0.0%.
  const auto resolution = parse_reply(R"({"primary_entity":"Paris", "candidate_hubs":["Troja"],
      "typo_corrections":[{"original":"Pariss","corrected":"Paris"}], "query_frame":{"expected_entity_type":"PLACE"},
      "probabilistic_candidates":[{"entity":"Paris, Stadt","posterior_probability":0.75},
        {"entity":"Prinz","entity_type":"PERSON","posterior_probability":0.2}, {"entity":"Film"}, {"entity":"x"}],
      "ambiguity_resolution":{"is_ambiguous":true,"clarification_prompt_de":" Die Stadt? "},
      "multi_hub_fusion_plan":{"enabled":true,"secondary_hub":{"entity":"Troja"}}})");

  // The first address answers properly but with no chunks, so the compilation has to move on to
  // the second and name that one in the label and source line.
  GatewayClient gateway(settings_for(empty.url(), server.url()));
  const auto answer = compile_graph_answer("Pariss?", resolution.value(), gateway);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->endpoint_label, server.url() + "/api/v1/catalog+graph/compile-context (LIVE)");
  EXPECT_EQ(answer->answer_markdown,
            "🔎 *WordDB & Sync-v3 Tippfehler-Korrektur: „Pariss“ → **Paris***\n\n"
            "🧭 *Probabilistische Disambiguierung (Frame `PLACE` + WordDB): **Paris, Stadt** (75.0%) statt "
            "„Prinz“ [PERSON 20.0%], „Film“ [ALT 0.0%] • Multi-Hub-Expansion: [Paris → Troja]*\n\nDie Stadt?\n\n"
            "Eins. Zwei. Drei. Vier.\n\n"
            "🔗 **Parallele Multi-Hub-Kontextfusion (Troja):**\nTroja fiel.\n\n"
            "**Verifizierte Fakten-Relationen (Halvo Graph):**\n"
            "• **Paris** — *LIEGT_IN* → **Île de France**\n• **Paris** — *RELATED_TO* → **Seine**\n\n"
            "**Verknüpfte Konzepte im Halvo-Wissensgraphen:** **A** • **B** • **C** • **D** • **E** • **F** • **G**\n\n"
            "**Multi-Hub-Expansion (Sub-Queries):** `Paris` → `Troja`\n\n"
            "*Quelle: Halvo Gateway (de.wikipedia.org Layer-0 Korpus & Graph-Subgraph auf " +
                server.address() + ")*");

  const auto requests = server.requests();
  EXPECT_EQ(requests.at(0).target, "/api/v1/catalog/" + wiki_source_reference("Paris") + "/chunks?limit=8");
  EXPECT_EQ(requests.at(1).target, "/api/v1/catalog/" + wiki_source_reference("Troja") + "/chunks?limit=4");
  EXPECT_EQ(requests.at(2).body,
            R"({"auto_ingest_missing":false,"entities":["Paris"],"include_conflicts":false,"include_provenance":false,)"
            R"("limit_per_entity":6,"max_hops":1,"min_confidence":0.4,"question":"","use_cache":true})");
}

TEST(GraphAnswer, LeavesSmallTalkAlone) {
  StandInServer server;
  server.on(kContextRoute, StandInReply::text(R"({"entities":[{"neighbors":{"anchored_edges":[{"source":"A"}]}}]})"));
  GatewayClient gateway(settings_for(server.url()));
  const GraphResolveResult resolution = parse_reply(R"({"primary_entity":"Gruß"})").value();

  // A greeting counts at the start of the question, so "ach hallo" below is still answered.
  for (const char* talk : {"Hi", " HALLO zusammen", "Guten Morgen!", "Und, wie geht's?", "Kommentar auf Englisch"})
    EXPECT_FALSE(compile_graph_answer(talk, resolution, gateway)) << talk;
  // This has to be checked before the next call, which does contact the server.
  EXPECT_FALSE(gateway.has_sent_request());
  EXPECT_THAT(
      compile_graph_answer("ach hallo", resolution, gateway).value().answer_markdown,
      ::testing::StartsWith("Hier sind die im Halvo-Wissensgraphen verankerten Zusammenhänge zu **Gruß**:\n\n"));
}

}  // namespace
}  // namespace oxel::testing
