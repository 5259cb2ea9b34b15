#include "llm_verbalizer/backends.h"

#include "model_servers.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class Backends : public WithModelServers {
 protected:
  LlmProviderConfig config = stand_in_config();
  const std::vector<ChatMessage> messages{{ChatRole::User, "Hallo"}};
  // The blanks around the draft are deliberate: they show where it is passed on untouched and
  // where it is trimmed.
  GatewayModelCall call{.gateway_key = "geheim", .context = {"Frage", " Entwurf "}};
};

/// The answer, or else the error.
std::string outcome(const Result<ModelReply>& reply) { return reply ? reply->text : reply.error(); }

TEST_F(Backends, OllamaFallsBackToTheFirstInstalledModel) {
  // The replies are served in turn: the configured model gets a 404, the list of models is
  // fetched, and the second chat succeeds with "phi". That makes requests 0, 1 and 2 below. The
  // answer arrives in small chunks and must be joined before it is parsed and trimmed.
  ollama.on(kOllamaChat, {StandInReply::text("{}", 404), ollama_says(" Moin \n").chunked(7)});
  ollama.on("GET /api/tags", StandInReply::text(R"({"models":[{"name":"phi"},{"name":"other"}]})"));
  const ModelReply reply = call_ollama_chat(config, messages).value();
  EXPECT_EQ(reply.text, "Moin");
  EXPECT_EQ(reply.model, "phi");
  EXPECT_EQ(ollama.requests().at(0).json()["model"], "gemma3:4b");
  EXPECT_EQ(ollama.requests().at(2).body,
            R"({"keep_alive":"30s","messages":[{"content":"Hallo","role":"user"}],"model":"phi",)"
            R"("options":{"temperature":0.35},"stream":false})");
}

TEST_F(Backends, OnlyTheStatusCodeStartsAFallback) {
  // The reason phrase holds 404, which would start the Ollama fallback, and 503, which would start
  // the gateway's. Only the code 500 may be read, so each server sees exactly one request.
  const StandInReply failure = StandInReply::raw("HTTP/1.1 500 Upstream said 404 then 503\r\n\r\n");
  ollama.on(kOllamaChat, failure);
  gateway.on(kGatewayVerbalize, failure);
  EXPECT_THAT(call_ollama_chat(config, messages).error(), HasSubstr("500"));
  EXPECT_THAT(call_halvo_gateway_llm(config, messages, call).error(), HasSubstr("500"));
  EXPECT_EQ(ollama.requests().size() + gateway.requests().size(), 2);
}

TEST_F(Backends, ReadWhatEachServerMayAnswer) {
  // A content that is not a string gives way to "response", but a blank one is an error and is not
  // replaced. Prefixes are compared because the parser adds its own details.
  const std::pair<std::string, std::string> ollama_cases[] = {
      {R"({"message":{"content":7},"response":"Moin"})", "Moin"},
      {R"({"message":{"content":" "},"response":"Moin"})", "Empty content in Ollama response"},
      {"<html>", "Invalid Ollama JSON: expected value at line 1"}};
  for (const auto& [body, expected] : ollama_cases) {
    ollama.on(kOllamaChat, StandInReply::text(body));
    EXPECT_THAT(outcome(call_ollama_chat(config, messages)), StartsWith(expected));
  }
  const std::pair<std::string, std::string> openai_cases[] = {
      {R"({"choices":[]})", "Empty choices[0].message.content in OpenAI response"}, {"", "Invalid OpenAI JSON: "}};
  for (const auto& [body, expected] : openai_cases) {
    openai.on(kOpenAiChat, StandInReply::text(body));
    EXPECT_THAT(outcome(call_openai_compatible_chat(config, messages)), StartsWith(expected));
  }
  // A missing llm_generated counts as generated. When it is false the content is discarded, and
  // the server's reason, if it gives one, becomes the error.
  const std::pair<std::string, std::string> gateway_cases[] = {
      {R"({"content":"Moin"})", "Moin"},
      {R"({"llm_generated":false,"content":"Moin"})", "No external LLM configured on Halvo server"},
      {R"({"llm_generated":false,"reason":"Wartung"})", "Wartung"},
      {"[]", "Empty content from Halvo LLM Proxy"},
      {"{", "Invalid Halvo LLM JSON: "}};
  for (const auto& [body, expected] : gateway_cases) {
    // Setting the route again replaces the answer of the round before.
    gateway.on(kGatewayVerbalize, StandInReply::text(body));
    EXPECT_THAT(outcome(call_halvo_gateway_llm(config, messages, call)), StartsWith(expected));
  }
}

TEST_F(Backends, OpenAiGetsTheTrimmedKeyAndTheVersionOnlyOnce) {
  openai.on(kOpenAiChat, openai_says("Moin"));
  // The endpoint already ends in /v1 and a slash; the path must not contain either twice.
  config.openai_compat_endpoint += "/v1/";
  config.api_key = " key ";
  const ModelReply reply = call_openai_compatible_chat(config, messages).value();
  // The model is the one the server names, not the one configured.
  EXPECT_EQ(reply.model, "served");
  EXPECT_EQ(reply.endpoint, openai.url() + "/v1/chat/completions");
  EXPECT_EQ(openai.requests().at(0).header("authorization"), "Bearer key");
  EXPECT_EQ(openai.requests().at(0).body,
            R"({"max_tokens":512,"messages":[{"content":"Hallo","role":"user"}],"model":"gemma3:4b","stream":false,)"
            R"("temperature":0.35})");

  // A key of blanks counts as no key, so no bearer token is sent.
  config.api_key = "  ";
  EXPECT_EQ(outcome(call_openai_compatible_chat(config, messages)), "Moin");
  EXPECT_EQ(openai.requests().at(1).header("authorization"), "");
}

TEST_F(Backends, TheGatewayGetsItsOwnCredentialInTheHeadersAndTheModelsInTheBody) {
  gateway.on(kGatewayVerbalize, StandInReply::json({{"verbalized_text", "Moin"}, {"provider_used", "Wolke"}}));
  // Trailing slashes and blanks are cut before the path is added, as the endpoint below shows.
  config.halvo_proxy_endpoint += "// ";
  config.api_key = "model-key";
  call.upstream = "https://llm.example";
  const ModelReply reply = call_halvo_gateway_llm(config, messages, call).value();
  EXPECT_EQ(reply.provider, "Wolke");
  EXPECT_EQ(reply.endpoint, gateway.url() + "/api/v1/oxel/llm-verbalize");
  const StandInRequest request = gateway.requests().at(0);
  // Two keys are kept apart: the gateway's goes into the headers, while config.api_key is meant
  // for the model behind it and travels in the body.
  EXPECT_EQ(request.header("x-api-key"), "geheim");
  EXPECT_EQ(request.header("authorization"), "Basic YWRtaW46Z2VoZWlt");
  EXPECT_EQ(request.body, R"({"api_key":"model-key","max_tokens":512,"messages":[{"content":"Hallo","role":"user"}],)"
                          R"("model":"gemma3:4b","temperature":0.35,"upstream_base_url":"https://llm.example"})");
}

TEST_F(Backends, AGatewayWithoutAModelGivesWayToTheUpstreamAndThenToItsPipeline) {
  gateway.on(kGatewayVerbalize, unavailable());
  call.upstream = openai.url();
  // Repeats the same call while the servers' answers change between the steps.
  const auto ask = [&] { return call_halvo_gateway_llm(config, messages, call); };
  // Neither the upstream nor the pipeline has an answer yet, so the gateway's own 503 is what gets
  // reported.
  EXPECT_THAT(ask().error(), HasSubstr("503"));

  // The first pipeline answer is empty and leaves the caller's draft, under a fixed model name.
  // The second has two usable texts, and the validated one wins over the summary.
  gateway.on(kGatewayInteract, {StandInReply::text("{}"), StandInReply::text(R"({"summary_first_answer":"kurz",
      "kapp3_reverse_validation":{"final_validated_text":"geprüft"},"kapp4_slm_lifecycle":{"model_id":"slm"}})")});
  ModelReply reply = ask().value();
  EXPECT_EQ(std::tie(reply.text, reply.model), std::tuple(" Entwurf ", "halvo-gateway-epistemic-v1"));
  EXPECT_EQ(gateway.requests().back().body,
            R"({"draft_override":" Entwurf ","query":"Frage","simulated_turn_number":1})");
  reply = ask().value();
  EXPECT_EQ(std::tie(reply.text, reply.model, reply.provider),
            std::tuple("geprüft", "slm", "HalvoGatewayProxy (Gateway-Unified)"));

  // Once the upstream answers it comes before the pipeline, and the endpoint then names both
  // stations.
  openai.on(kOpenAiChat, openai_says("direkt"));
  reply = ask().value();
  EXPECT_EQ(std::tie(reply.text, reply.provider), std::tuple("direkt", "HalvoGatewayProxy (Remote-Upstream)"));
  EXPECT_EQ(reply.endpoint, gateway.url() + "/api/v1/oxel/llm-verbalize -> " + openai.url());
}

TEST_F(Backends, AGatewayThatOnlyRecitesFactsGivesWayToTheUpstreamAndThenToTheDraft) {
  const std::string recited = "Verifizierter Fakt (VolatilityClass A)";
  gateway.on(kGatewayVerbalize, StandInReply::json({{"content", recited}}));
  openai.on(kOpenAiChat, openai_says("direkt"));
  // This call names no upstream, so the OpenAI server is left alone although it could answer, and
  // the trimmed draft is returned.
  const ModelReply reply = call_halvo_gateway_llm(config, messages, call).value();
  EXPECT_EQ(std::tie(reply.text, reply.provider), std::tuple("Entwurf", "HalvoGatewayProxy (Gateway-Epistemic)"));
  EXPECT_EQ(outcome(call_halvo_gateway_llm(config, messages, {.upstream = openai.url()})), "direkt");
  // With neither an upstream nor a draft, the recited fact is still better than an error and is
  // passed through.
  EXPECT_EQ(outcome(call_halvo_gateway_llm(config, messages, {})), recited);
}

TEST(UpstreamHint, IsGivenOnlyForAServerThatTheUserChose) {
  // Blank text and these local addresses count as not chosen, also with /v1 or a slash at the end,
  // so the gateway gets no hint from them. A chosen address is passed on without its blanks.
  for (const char* none : {" ", "http://127.0.0.1:8080", "http://127.0.0.1:8000/v1", "http://127.0.0.1:9981/"})
    EXPECT_EQ(upstream_hint({.openai_compat_endpoint = none}), std::nullopt) << none;
  EXPECT_EQ(upstream_hint({.openai_compat_endpoint = "https://llm.example "}), "https://llm.example");
}

}  // namespace
}  // namespace oxel::testing
