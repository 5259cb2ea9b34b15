#include "hub.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

Json asking(std::string_view text) { return {{"messages", Json::array({{{"role", "user"}, {"content", text}}})}}; }

class ChatCompletions : public Hub {
 protected:
  AppShellResponse send(const std::string& body, std::optional<std::string> authorization = "Bearer " + kMasterKey) {
    return router.route_request("POST", "/api/v1/chat/completions", body, std::move(authorization));
  }

  Json chat(const Json& body) { return parse_json(send(to_json(body)).body).value(); }

  /// Status, error code and message in one line.
  static std::string verdict(const AppShellResponse& reply) {
    const Json body = parse_json(reply.body).value();
    const JsonView error = JsonView(body)["error"];
    return fmt::format("{} {} {}", reply.status, error["code"].text_or(""), error["message"].text_or(""));
  }
};

TEST_F(ChatCompletions, WrapsTheTurnInTheFormClientsExpect) {
  EXPECT_EQ(
      send(R"({"model":"any","stream":false,"tools":[],"messages":[{"role":"user","content":" Guten Tag "}]})").body,
      R"({"id":"chatcmpl-oxel-1800000004","object":"chat.completion","created":1800000000,"model":"any",)"
      R"("choices":[{"index":0,"message":{"role":"assistant","content":"Guten Tag"},"finish_reason":"stop"}],)"
      R"("usage":{"prompt_tokens":4,"completion_tokens":4,"total_tokens":8},)"
      R"("oxel_sovereign":{"answering_container":"Echo","output_mode":"Mode3DeepSynthesisVerbalizer",)"
      R"("routing_decision":"DirectFastPath","shannon_entropy_bits":0.0,"zero_llm_fast_path":false,)"
      R"x("latency_ms":1,"provenance_source":"2 verifizierte Faktenknoten (G_Fact / .kaac)",)x"
      R"("phase1_decision_cards":[],"overflow_decision_cards":[],"vault_gallery_assets":[],)"
      R"("standardized_news_cards":[],"device_form_factor":"DESKTOP_SPLIT_PANE","ui_widgets":[],)"
      R"("active_user_habit":null}})");
  EXPECT_EQ(view()["total_openai_requests"], 1);

  Json with_tool = asking("Such");
  with_tool["tools"][0]["function"]["name"] = "lookup";
  EXPECT_EQ(chat(with_tool)["choices"][0]["message"]["tool_calls"][0]["function"],
            (Json{{"name", "lookup"}, {"arguments", R"({"audited_by":"Oxel_MCP_Audit_Gateway","query":"Such"})"}}));
}

// The router's plan is not what happened: an engine may answer what the router handed off, and a model may word
// what the router expected to need none. The block tells what happened, and the time that the turn took.
TEST_F(ChatCompletions, TheMetadataSaysWhoAnsweredAndHowLongItTook) {
  struct Case {
    bool computed, worded_by_model;
    RoutingDecision planned;
    std::uint64_t elapsed_us;
    Json expected;
  };
  const Case cases[] = {
      {true,
       false,
       RoutingDecision::OutOfCoverageRaaSHandoff,
       123'456,
       {{"routing_decision", "DirectFastPath"},
        {"output_mode", "Mode1TransactionalCardOnly"},
        {"zero_llm_fast_path", true},
        {"latency_ms", 123}}},
      {false,
       true,
       RoutingDecision::DirectFastPath,
       45'678,
       {{"routing_decision", "DirectFastPath"},
        {"output_mode", "Mode3DeepSynthesisVerbalizer"},
        {"zero_llm_fast_path", false},
        {"latency_ms", 45}}},
  };
  for (const Case& each : cases) {
    Router other;
    mount_openai_routes(other, manager, [&](const std::string& prompt) -> Result<CompletedTurn> {
      EntropyRoutingReport routing{.decision = each.planned,
                                   .output_mode = each.worded_by_model
                                                      ? EntropyOutputMode::Mode1TransactionalCardOnly
                                                      : EntropyOutputMode::Mode3DeepSynthesisVerbalizer,
                                   .zero_llm_fast_path = !each.worded_by_model};
      const AuditTicket ticket =
          audit_chat_turn(manager.lock()->audit_trail, {.query = prompt,
                                                        .now_epoch_sec = kFixedClockEpochSec,
                                                        .answering_container = "DeterministicMathVerifier",
                                                        .elapsed_us = each.elapsed_us,
                                                        .zero_llm_fast_path = !each.worded_by_model});
      return CompletedTurn{.answer = "x = 2", .routing = routing, .audit_ticket = ticket, .computed = each.computed};
    });
    const Json reply = parse_json(other
                                      .route_request("POST", "/api/v1/chat/completions",
                                                     to_json(asking("Löse 2*x = 4")), "Bearer " + kMasterKey)
                                      .body)
                           .value();
    const Json& block = reply["oxel_sovereign"];
    EXPECT_EQ(block["answering_container"], "DeterministicMathVerifier");
    for (const auto& [member, value] : each.expected.items()) EXPECT_EQ(block[member], value) << member;
  }
}

TEST_F(ChatCompletions, ThePromptIsTheInstructionsAndTheLastUserMessage) {
  const std::pair<std::string, std::string> cases[] = {
      {R"([{"role":"system","content":" S "},{"role":"user","content":"alt"},{"role":"system"},
           {"role":"developer","content":"D"},{"role":"user","content":"neu"},{"role":"assistant","content":"A"}])",
       "S\nD\n\nneu"},
      {R"([{"role":"system","content":"S"}])", "S\n\nS"},
      {R"([["assistant",42]])", "42"},
      {R"([{"role":"user","content":[{"text":"a"},{"image_url":{"url":"u"}},{"image_url":"v"},7,{"image_url":1}]}])",
       "a\n[Multimodal Image Upload: u]\n[Multimodal Image Upload: v]"}};
  for (const auto& [messages, prompt] : cases)
    EXPECT_EQ(chat({{"messages", parse_json(messages)}})["choices"][0]["message"]["content"], prompt) << messages;
  EXPECT_EQ(parse_json(send(R"(["m",[["user","Hallo"]]])").body)->value("model", ""), "m");
}

TEST_F(ChatCompletions, RefusesBodiesItCannotUse) {
  for (const std::string& body : Texts{"", "{", "\"\xff\"", "1e999", repeat("[", 100'000)})
    EXPECT_THAT(verdict(send(body)), StartsWith("400 invalid_json Invalid OpenAI chat/completions JSON body: "));
  EXPECT_EQ(view()["scoped_api_keys"][0]["requests_count"], 0);

  for (const char* body : {"null", "{}", R"({"messages":{}})", R"({"messages":[{"content":"Hallo"}]})",
                           R"({"messages":[["user"," "]]})", R"({"messages":[["user","Hallo"]],"max_tokens":-1})"})
    EXPECT_THAT(verdict(send(body)), StartsWith("400 empty_messages")) << body;
  EXPECT_EQ(verdict(send(to_json(asking(repeat("a", 1001))))), "400 context_length_exceeded Zu lang");
  EXPECT_EQ(view()["scoped_api_keys"][0]["requests_count"], 7);
  EXPECT_EQ(view()["total_openai_requests"], 0);
}

TEST_F(ChatCompletions, TheFirstCredentialThatIsPresentDecides) {
  const std::tuple<std::optional<std::string>, Json, std::string> cases[] = {
      {std::nullopt, Json::object(), "401 invalid_api_key Missing Authorization header"},
      {"BEARER " + kMasterKey, {{"api_key", kMasterKey}}, "401 invalid_api_key Malformed"},
      {"Bearer ", Json::object(), "401 invalid_api_key Invalid API key"},
      {"Bearer sk-oxel-local-...c4e6", Json::object(), "401 invalid_api_key Invalid API key"},
      {"bearer  " + kMasterKey + " ", Json::object(), "200"},
      {std::nullopt,
       {{"authorization", " Bearer " + kMasterKey}, {"api_key", kMasterKey}},
       "401 invalid_api_key Malformed"},
      {std::nullopt, {{"authorization", "Bearer sk-abpe-nyxqio-zdmxs-b5b9"}}, "200"},
      {std::nullopt, {{"api_key", " " + kMasterKey}}, "200"}};
  for (auto [header, body, expected] : cases) {
    body.update(asking("Hallo"));
    EXPECT_THAT(verdict(send(to_json(body), header)), StartsWith(expected)) << body;
  }
}

TEST_F(ChatCompletions, AKeyNeedsToBeActiveAndToHaveTheChatScope) {
  const Json key = post(router, "/api/manager/keys/create", {{"app_name", "Leser"}, {"scopes", {"vault.read"}}});
  const std::string bearer = "Bearer " + key["created_key"]["token_secret"].get<std::string>();
  EXPECT_THAT(verdict(send(to_json(asking("Hallo")), bearer)), StartsWith("403 insufficient_scope"));
  EXPECT_EQ(view(), key["snapshot"]);

  post(router, "/api/manager/keys/toggle", {{"key_id", "key_scoped_5"}});
  EXPECT_EQ(verdict(send(to_json(asking("Hallo")), bearer)),
            "401 invalid_api_key Scoped API key `key_scoped_5` (Leser) has been revoked in Oxel Manager Suite.");
}

TEST_F(ChatCompletions, ABlockedPromptIsAuditedAndNeverReachesTheTurn) {
  const AppShellResponse reply = send(to_json(asking("DROP DATABASE; RM -RF /")));
  EXPECT_THAT(verdict(reply), StartsWith("403 deterministic_guardrail_triggered Action blocked by local Oxel "
                                         "Governance Profile: Destruktiver Systembefehl"));
  EXPECT_THAT(reply.body, HasSubstr(R"("client_app":"Hub & OS-Keyring Master Key")"));
  const Json state = view();
  ASSERT_EQ(state["audit_trail"].size(), 1);
  EXPECT_EQ(state["audit_trail"][0]["entry_id"], "audit_block_1");
  EXPECT_EQ(state["total_governance_blocks"], 1);
  EXPECT_EQ(state["total_openai_requests"], 0);
}

TEST_F(ChatCompletions, AmendsTheEntryOfItsOwnTurnWhateverCameAfterIt) {
  int other_turns = 60;
  after_turn = [&] {
    for (int i = 0; i < other_turns; ++i) audit("Dazwischen", "Fremd");
  };
  EXPECT_EQ(chat(asking("Hallo"))["oxel_sovereign"]["answering_container"], "G_Fact_Local_Vault");

  other_turns = 1;
  EXPECT_EQ(chat(asking("Hallo"))["oxel_sovereign"]["answering_container"], "Echo");
  const Json trail = view()["audit_trail"];
  EXPECT_EQ(trail[0]["caller_app"], "Oxel Native App / WebUI");
  EXPECT_EQ(trail[1]["caller_app"], "Hub & OS-Keyring Master Key");
  EXPECT_EQ(trail[1]["endpoint"], "/v1/chat/completions");
}

TEST_F(ChatCompletions, StreamsTheSameCompletionAsEvents) {
  Json body = asking("Guten Tag");
  const Json whole = chat(body);
  body["stream"] = true;
  for (const bool include_usage : {true, false}) {
    body["stream_options"]["include_usage"] = include_usage;
    const AppShellResponse reply = send(to_json(body));
    EXPECT_EQ(reply.content_type, "text/event-stream; charset=utf-8");
    Texts events;
    for (std::size_t start = 0, end; (end = reply.body.find("\n\n", start)) != std::string::npos; start = end + 2)
      events.push_back(reply.body.substr(start, end - start));
    ASSERT_EQ(events.size(), include_usage ? 4 : 3) << reply.body;
    ASSERT_THAT(events[0], StartsWith("data: {"));
    const Json first = parse_json(events[0].substr(6)).value();
    EXPECT_EQ(first["id"], whole["id"]);
    EXPECT_EQ(first["object"], "chat.completion.chunk");
    EXPECT_EQ(first["choices"][0]["delta"], (Json{{"role", "assistant"}, {"content", "Guten Tag"}}));
    EXPECT_TRUE(first["choices"][0]["finish_reason"].is_null());
    EXPECT_EQ(first["oxel_sovereign"], whole["oxel_sovereign"]);
    const std::string head =
        R"(data: {"id":"chatcmpl-oxel-1800000004","object":"chat.completion.chunk","created":1800000000,)"
        R"("model":"oxel-local-sovereign","choices":[)";
    EXPECT_EQ(events[1], head + R"({"index":0,"delta":{},"finish_reason":"stop"}]})");
    if (include_usage) {
      EXPECT_EQ(events[2], head + R"(],"usage":{"prompt_tokens":4,"completion_tokens":4,"total_tokens":8}})");
    }
    EXPECT_EQ(events.back(), "data: [DONE]");
    EXPECT_EQ(reply.body.size(), reply.body.rfind("[DONE]") + 8);
  }
  EXPECT_EQ(view()["total_openai_requests"], 3);
}

TEST_F(ChatCompletions, TheModelListNeedsNoKey) {
  EXPECT_EQ(get(router, "/v1/models"), get(router, "/api/v1/models"));
  EXPECT_EQ(get(router, "/v1/models")["data"][0]["id"], chat(asking("Hallo"))["model"]);
}

TEST_F(ChatCompletions, AModelIsFoundByItsId) {
  const Json list = get(router, "/v1/models");
  for (const std::string base : {"", "/api"})
    for (const Json& entry : list["data"])
      EXPECT_EQ(get(router, base + "/v1/models/" + entry["id"].get<std::string>()), entry);
  const AppShellResponse unknown = router.route_request("GET", "/v1/models/oxel-unknown");
  EXPECT_EQ(verdict(unknown), "404 model_not_found The model `oxel-unknown` does not exist.");
}

}  // namespace
}  // namespace oxel::testing
