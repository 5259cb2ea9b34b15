#include "llm_verbalizer/turn_call.h"

#include "halvo_bridge/canned_reply.h"
#include "model_servers.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using enum LlmProvider;

// Holds each personal value of the fixture below: one from the system message, three from the
// query and one from the matched node. A value added there has to be added here too, or its leak
// goes unnoticed.
const Texts kPersonalData{"max@example.org", "eva@example.org", "DE89370400440532013000", "sk-live-0123456789",
                          "oma@example.org"};

class TurnCall : public WithModelServers {
 protected:
  // Reads area.config anew at each call, so a test can change the settings between two calls.
  // Recording afterwards is what fills last_report and the call count.
  LlmCallReport ask() {
    const LlmCallReport report = call_llm_for_turn(area.config, request);
    record_llm_call(area, report);
    return report;
  }

  static void expect_no_personal_data(const StandInServer& server) {
    // Without this check the loop would pass for a server that was not contacted at all.
    ASSERT_THAT(server.requests(), Not(IsEmpty()));
    for (const StandInRequest& seen : server.requests())
      EXPECT_FALSE(contains_any(seen.head + seen.body, kPersonalData)) << seen.body;
  }

  const std::string query = "Schick eva@example.org die IBAN DE89370400440532013000 und sk-live-0123456789.";
  LlmArea area{.config = stand_in_config()};
  TurnModelRequest request{
      .prompt = {.messages = {{ChatRole::System, "Nutzer: max@example.org"}, {ChatRole::User, query}},
                 .estimated_prompt_tokens = 40},
      .material = {.query = query, .matched_nodes = {{.statement = "Oma liest oma@example.org täglich."}}}};
};

TEST_F(TurnCall, AutoTakesTheFirstServerThatAnswers) {
  // All servers answer 404 here. The reason names OpenAiCompat, the last in the order gateway,
  // Ollama, OpenAiCompatible, so the last failure is the one that is kept.
  LlmCallReport report = ask();
  EXPECT_EQ(report.effective_provider_used, "DeterministicSynthesizer");
  EXPECT_EQ(report.raw_llm_output, "Oma liest oma@example.org täglich.");
  EXPECT_TRUE(report.fallback_triggered);
  EXPECT_THAT(report.fallback_reason.value(), StartsWith("OpenAiCompat: HTTP status error"));

  openai.on(kOpenAiChat, openai_says("drei"));
  EXPECT_EQ(ask().effective_provider_used, "OpenAiCompatible");
  ollama.on(kOllamaChat, ollama_says("eins zwei drei vier fünf sechs sieben"));
  report = ask();
  // The measured time differs from run to run and would break the comparison of the whole report.
  report.latency_ms = 0;
  // The count is 5 although Ollama is local and gets the plain text: it covers the values in
  // kPersonalData, which were replaced for the gateway.
  EXPECT_EQ(to_json(report), to_json(LlmCallReport{.effective_provider_used = "LocalOllama",
                                                   .endpoint_used = ollama.url() + "/api/chat",
                                                   .model_id_used = "gemma3:4b",
                                                   .estimated_prompt_tokens = 40,
                                                   .estimated_completion_tokens = 9,
                                                   .pii_tokens_scrubbed_count = 5,
                                                   .raw_llm_output = "eins zwei drei vier fünf sechs sieben"}));
  gateway.on(kGatewayVerbalize, StandInReply::json({{"content", "eins"}}));
  EXPECT_EQ(ask().effective_provider_used, "HalvoGatewayProxy");
  // Four calls to ask() were made, and the first, which ended in the fallback, counts as well.
  EXPECT_EQ(area.total_llm_calls, 4);
  EXPECT_EQ(area.last_report->raw_llm_output, "eins");
}

TEST_F(TurnCall, AChosenProviderIsTheOnlyOneAsked) {
  area.config.provider = DeterministicNative;
  // The offline answer was chosen here, so it is no fallback and carries no reason.
  EXPECT_FALSE(ask().fallback_triggered);
  EXPECT_EQ(area.last_report->fallback_reason, std::nullopt);

  area.config.provider = LocalOllama;
  area.config.timeout_ms = 200;
  // A reply after one minute cannot meet the limit of 200 ms, so the call ends in a timeout.
  ollama.on(kOllamaChat, ollama_says("zu spät").delayed(std::chrono::minutes(1)));
  EXPECT_THAT(ask().fallback_reason.value(), StartsWith("Ollama: "));
  EXPECT_EQ(gateway.requests().size() + openai.requests().size(), 0);

  area.config.provider = HalvoGatewayProxy;
  // Nobody accepts the connection at this address, which is reported differently from a server
  // that answers with an error status.
  area.config.halvo_proxy_endpoint = refusing_url();
  EXPECT_THAT(ask().fallback_reason.value(), StartsWith("HalvoProxy: Connect timeout/refused"));
}

TEST_F(TurnCall, NoRemoteServerSeesPersonalDataAndTheReplyGetsItBack) {
  area.config.ollama_endpoint = remote_url(ollama);
  area.config.openai_compat_endpoint = remote_url(openai);
  gateway.on(kGatewayVerbalize, unavailable());
  // One ask() uses up both replies: the 503 leads to a second try, which brings the text. Numbers
  // follow the order of appearance, first the system message (1), then the query (2 to 4).
  openai.on(kOpenAiChat, {unavailable(), openai_says("[REDACTED_EMAIL_1] an [REDACTED_EMAIL_2]: [REDACTED_IBAN_3]")});
  EXPECT_EQ(ask().raw_llm_output, "max@example.org an eva@example.org: DE89370400440532013000");

  // When verbalizing fails, the gateway is offered the composed answer as a draft. The empty
  // object holds no text, so the composed answer itself is returned. It is redacted in the request
  // as number 5, yet plain in the report.
  gateway.on(kGatewayInteract, StandInReply::text("{}"));
  openai.on(kOpenAiChat, unavailable());
  EXPECT_EQ(ask().raw_llm_output, "Oma liest oma@example.org täglich.");
  EXPECT_EQ(gateway.requests().back().json()["draft_override"], "Oma liest [REDACTED_EMAIL_5] täglich.");
  for (const StandInServer* server : {&gateway, &ollama, &openai}) expect_no_personal_data(*server);
}

TEST_F(TurnCall, LocalServersAndUsersWhoOptOutSendTheTextAsItIs) {
  ask();
  // The gateway counts as remote even at a local address, since it may pass the text on. The other
  // two are judged by their endpoint.
  expect_no_personal_data(gateway);
  EXPECT_THAT(ollama.requests().at(0).body, HasSubstr(query));
  EXPECT_THAT(openai.requests().at(0).body, HasSubstr(query));

  area.config.scrub_pii_before_remote = false;
  EXPECT_EQ(ask().pii_tokens_scrubbed_count, 0);
  EXPECT_THAT(gateway.requests().back().body, HasSubstr(query));
}

TEST_F(TurnCall, AStrictCompanyTurnNeitherCallsNorNamesARemoteServer) {
  // This sphere, with the isolation mode left at its default, keeps the turn local.
  request.active_sphere = Sphere::EcosystemService;
  area.config.openai_compat_endpoint = remote_url(openai);
  openai.on(kOpenAiChat, openai_says("fern"));
  gateway.on(kGatewayVerbalize, unavailable());
  for (const LlmProvider provider : {Auto, OpenAiCompatible, HalvoGatewayProxy}) {
    area.config.provider = provider;
    // The privacy reason is reported whichever provider was set, in place of a connection failure.
    const LlmCallReport report = ask();
    EXPECT_TRUE(report.sphere_privacy_enforced_local);
    EXPECT_EQ(report.fallback_reason, "StrictSwitchMode (CompanyVault) enforced local inference");
  }
  EXPECT_THAT(openai.requests(), IsEmpty());
  // The gateway may still be called, but its request must not mention an upstream to forward to.
  for (const StandInRequest& seen : gateway.requests()) EXPECT_THAT(seen.body, Not(HasSubstr("upstream")));

  area.config.provider = OpenAiCompatible;
  // With this mode the same sphere may use the remote server, so the restriction needs both
  // conditions.
  request.isolation_mode = IsolationMode::CombinedLocalSearch;
  EXPECT_EQ(ask().raw_llm_output, "fern");
}

TEST(DeterministicAnswer, TakesTheMostUrgentMaterial) {
  // The material grows step by step, and each addition outranks what was there: canned reply,
  // first matched node, merchant suggestion, celebration note, advisor. No two of these are
  // joined; only the check-in question is appended, to the node's statement.
  AnswerMaterial material{.query = "Hallo"};
  const auto answer = [&] { return compose_deterministic_answer(material); };
  EXPECT_EQ(answer(), canned_local_reply("Hallo"));
  material.matched_nodes = {{.statement = "Fakt"}, {.statement = "Anderes"}};
  material.episodic.proactive_check_in = {.warm_question = "Und Oma?"};
  EXPECT_EQ(answer(), "Fakt\n\nÜbrigens: Und Oma?");
  material.suppress_non_urgent_checkins = true;
  EXPECT_EQ(answer(), "Fakt");
  material.suppress_non_urgent_checkins = false;
  // The check-in is allowed again, but this text already contains its question, which must not
  // appear twice.
  material.merchant_poll = {.proactive_suggestion_text = "Brot. Und Oma?"};
  EXPECT_EQ(answer(), "Brot. Und Oma?");
  material.episodic.empathy_celebration_note = "Toll!";
  EXPECT_EQ(answer(), "Toll!");
  material.advisor = {.triggered = true, .honest_advisor_prompt = "Wirklich?"};
  EXPECT_EQ(answer(), "Wirklich?");
}

TEST(DeterministicAnswer, IsTwoSentencesUnderTimePressure) {
  // The point in 4.80 ends no sentence, and the line break becomes a blank. Marks inside closed
  // quotation marks do not count: „A. B?“ belongs to the first sentence, so two sentences reach up
  // to "Zweitens." An opening mark without its partner must not swallow or lose the rest.
  for (const auto& [base, answer] :
       {std::pair{"Es kostet 4.80 Euro.\nGreif zu! Oder?", "Es kostet 4.80 Euro. Greif zu!"},
        {" ohne Zeichen ", "ohne Zeichen"},
        {"Platz 1. Rest", "Platz 1. Rest"},
        {"Zu „A. B?“: Erstens. Zweitens. Drittens.", "Zu „A. B?“: Erstens. Zweitens."},
        {"Er rief »Halt! Stopp!« und ging. Sie blieb. Ende.", "Er rief »Halt! Stopp!« und ging. Sie blieb."},
        {"Sie las \"Ja. Nein.\" vor. Dann “Gut.” Fertig.", "Sie las \"Ja. Nein.\" vor. Dann “Gut.” Fertig."},
        {"Er fragte „wieso. Dann ging er.", "Er fragte „wieso. Dann ging er."}})
    EXPECT_EQ(compose_deterministic_answer(
                  {.matched_nodes = {{.statement = base}}, .situation_mode = SituationMode::ExecutiveHighLoad}),
              answer);
}

}  // namespace
}  // namespace oxel::testing
