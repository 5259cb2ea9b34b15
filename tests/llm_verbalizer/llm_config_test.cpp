/*
 * Settles which source wins when the model settings are put together from environment variables,
 * stored JSON and values already held. The variables are read at the moment of the call, so a test
 * has to set them before it builds a configuration. Most checks compare whole structs, so a member
 * that changes unexpectedly fails them too.
 */
#include "llm_verbalizer/llm_config.h"

#include <gmock/gmock.h>

#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::StartsWith;
using enum LlmProvider;

TEST(LlmConfig, TheEnvironmentNamesTheProviderInAnyCaseButWithoutBlanks) {
  // Case is ignored but blanks are not stripped: "OLLAMA" selects LocalOllama, while "ollama "
  // matches nothing and ends at Auto, as the empty text does.
  const std::pair<const char*, LlmProvider> cases[] = {{"OLLAMA", LocalOllama},          {"ollama ", Auto},
                                                       {"groq", OpenAiCompatible},       {"gateway", HalvoGatewayProxy},
                                                       {"offline", DeterministicNative}, {"", Auto}};
  for (const auto& [slug, provider] : cases) {
    set_env("OXEL_LLM_PROVIDER", slug);
    EXPECT_EQ(default_llm_config_from_env().provider, provider) << slug;
  }
}

TEST(LlmConfig, TheFirstVariableThatIsSetDecidesEvenWhenItIsBlank) {
  set_env("OXEL_LLM_ENDPOINT", "http://ollama.local");
  set_env("OXEL_OPENAI_ENDPOINT", "http://vllm.local");
  set_env("GEMINI_API_KEY", " key ");
  LlmProviderConfig config = default_llm_config_from_env();
  EXPECT_EQ(config.ollama_endpoint, "http://ollama.local");
  EXPECT_EQ(config.openai_compat_endpoint, "http://vllm.local");
  EXPECT_EQ(config.api_key, " key ");

  // These names rank above the ones set before. A blank in them still ends the search, so
  // OXEL_LLM_ENDPOINT is not consulted and the default stays.
  for (const char* name : {"OXEL_OLLAMA_ENDPOINT", "OXEL_OPENAI_COMPAT_ENDPOINT", "OPENAI_API_KEY"}) set_env(name, " ");
  EXPECT_EQ(default_llm_config_from_env(), LlmProviderConfig());
}

TEST(LlmConfig, TheTimeLimitIsAPlainUnsignedNumber) {
  // A leading plus is accepted, but a trailing blank or a minus sign makes the text invalid and
  // gives 15000. No lower bound applies here: 5 passes, whereas the settings route raises 50 to
  // 200.
  for (const auto& [text, limit] : {std::pair{"+2500", 2500u}, {"2500 ", 15000}, {"-1", 15000}, {"5", 5}}) {
    set_env("OXEL_LLM_TIMEOUT_MS", text);
    EXPECT_EQ(default_llm_config_from_env().timeout_ms, limit) << text;
  }
}

TEST(LlmConfig, StoredSettingsMayOmitMembersAndUseOlderNames) {
  set_env("OXEL_OLLAMA_ENDPOINT", "http://ollama.local");
  // The JSON lacks the Ollama endpoint, so that member comes from the environment.
  const auto config = read_json<LlmProviderConfig>(R"({"model_name":"phi","openai_endpoint":"x","temperature":1})");
  EXPECT_EQ(config.value(), (LlmProviderConfig{.ollama_endpoint = "http://ollama.local",
                                               .openai_compat_endpoint = "x",
                                               .model_id = "phi",
                                               .temperature = 1}));
  // An array is read by position, with the provider as its first member.
  EXPECT_EQ(read_json<LlmProviderConfig>(R"(["OpenAiCompatible"])")->provider, OpenAiCompatible);
  // Both names fill the same member, so giving both is an error instead of one silently winning.
  EXPECT_THAT(read_json<LlmProviderConfig>(R"({"model_id":"a","model_name":"b"})").error(),
              StartsWith("duplicate field `model_id`"));
}

TEST(LlmConfig, OnlyTheProgramsOwnVariablesWinOverStoredSettings) {
  set_env("OXEL_LLM_MODEL", "phi");
  set_env("OXEL_OPENAI_ENDPOINT", "http://vllm.local");
  set_env("OPENAI_API_KEY", "of another tool");
  LlmProviderConfig config;
  // The stored key beats OPENAI_API_KEY, but the stored model loses to OXEL_LLM_MODEL.
  adopt_stored_llm_settings(config, {.provider = LocalOllama, .model_id = "stored", .api_key = "stored"});
  EXPECT_EQ(config, (LlmProviderConfig{.provider = LocalOllama,
                                       .openai_compat_endpoint = "http://vllm.local",
                                       .model_id = "phi",
                                       .api_key = "stored"}));
}

TEST(LlmConfig, AValueWithAControlCharacterIsIgnoredFromEverySource) {
  // In an HTTP header, CR LF ends the line, so such a value would add a header of its own.
  const std::string injection = "x\r\nX-Injected: 1";
  for (const char* name :
       {"OXEL_OLLAMA_ENDPOINT", "OXEL_OPENAI_ENDPOINT", "OXEL_HALVO_PROXY_ENDPOINT", "OXEL_LLM_API_KEY"})
    set_env(name, injection);
  EXPECT_EQ(default_llm_config_from_env(), LlmProviderConfig());

  // Rejection works member by member: the good model_id is adopted while the key already held
  // survives both calls.
  LlmProviderConfig config{.api_key = "kept"};
  adopt_stored_llm_settings(config, {.ollama_endpoint = injection,
                                     .openai_compat_endpoint = injection,
                                     .halvo_proxy_endpoint = injection,
                                     .model_id = "stored",
                                     .api_key = injection});
  set_model_key(config, injection);
  EXPECT_EQ(config, (LlmProviderConfig{.model_id = "stored", .api_key = "kept"}));
}

}  // namespace
}  // namespace oxel::testing
