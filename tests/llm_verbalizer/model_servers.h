#pragma once

/// A stand-in for each kind of model server. Until a test scripts it, each answers everything with 404.

#include <gmock/gmock.h>

#include "llm_verbalizer/llm_config.h"
#include "support/text.h"
#include "testing/stand_in_server.h"

namespace oxel::testing {

inline constexpr const char* kOllamaChat = "POST /api/chat";
inline constexpr const char* kOpenAiChat = "POST /v1/chat/completions";
inline constexpr const char* kGatewayVerbalize = "POST /api/v1/oxel/llm-verbalize";
inline constexpr const char* kGatewayInteract = "POST /api/v1/oxel-app/interact";

inline StandInReply ollama_says(std::string_view text) {
  return StandInReply::json({{"message", {{"role", "assistant"}, {"content", text}}}, {"done", true}});
}

inline StandInReply openai_says(std::string_view text) {
  const Json choice = {{"index", 0}, {"message", {{"role", "assistant"}, {"content", text}}}};
  return StandInReply::json({{"model", "served"}, {"choices", Json::array({choice})}});
}

inline StandInReply unavailable() { return StandInReply::text("{}", 503); }

/// An address that reaches `server` although it does not count as local.
inline std::string remote_url(const StandInServer& server) { return replace_all(server.url(), "127.0.0.1", "127.1"); }

class WithModelServers : public ::testing::Test {
 protected:
  LlmProviderConfig stand_in_config() const {
    return {
        .ollama_endpoint = ollama.url(), .openai_compat_endpoint = openai.url(), .halvo_proxy_endpoint = gateway.url()};
  }

  StandInServer ollama;
  StandInServer openai;
  StandInServer gateway;
};

}  // namespace oxel::testing
