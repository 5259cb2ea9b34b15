/*
 * Obtains one turn's draft by trying an ordered list of backends and falling back to the
 * deterministic answer when none replies. A ModelCall lives for one turn: it hides personal data
 * in all messages at construction, picks the hidden or the plain conversation by endpoint, and
 * restores the hidden texts in the first reply that succeeds. One redaction table serves all
 * attempts, so placeholders made for any of them can be put back. The report is then built from
 * whichever reply won.
 */
#include "llm_verbalizer/turn_call.h"

#include "llm_verbalizer/backends.h"
#include "llm_verbalizer/redaction.h"
#include "support/clock.h"

namespace oxel {
namespace {

using enum LlmProvider;

// All three conditions must hold. The result both bars a remote OpenAI-compatible endpoint and
// fills the privacy flag of the report, so a change here alters routing and reporting together.
bool is_strict_company_call(const LlmProviderConfig& config, const TurnModelRequest& request) {
  return config.enforce_local_in_strict_company_mode && request.active_sphere == Sphere::EcosystemService &&
         request.isolation_mode == IsolationMode::StrictSwitchMode;
}

/// One turn's conversation on its way through the backends.
class ModelCall {
 public:
  // Both arguments are kept as references and must outlive the call. The table is a member that
  // exists before this body runs, so hiding the messages here already fills it, even if only a
  // local server is asked later.
  ModelCall(const LlmProviderConfig& config, const TurnModelRequest& request)
      : config_(config),
        request_(request),
        openai_is_barred_(is_strict_company_call(config, request) &&
                          !is_local_endpoint(config.openai_compat_endpoint)) {
    for (const auto& [role, content] : request.prompt.messages) redacted_messages_.push_back({role, hide(content)});
  }

  /// The first answer of a model, with the hidden texts put back.
  std::optional<ModelReply> ask_models() {
    // The first success ends the loop. Each failure overwrites the error before it, so only the
    // last backend's message remains when all have failed.
    for (const Step& step : plan()) {
      Result<ModelReply> reply = (this->*step.ask)();
      if (reply) {
        reply->text = table_.restore_redacted_spans(reply->text);
        return std::move(*reply);
      }
      last_error_ = fmt::format("{}: {}", step.label, reply.error());
    }
    return std::nullopt;
  }

  // May also be set after a success, for example when the gateway failed and Ollama then answered.
  // It explains a fallback only if no model replied.
  const std::optional<std::string>& last_error() const { return last_error_; }
  std::size_t hidden_count() const { return table_.size(); }

 private:
  struct Step {
    std::string_view label;
    Result<ModelReply> (ModelCall::*ask)();
  };

  // A barred OpenAiCompatible setting does not end in an empty plan: it becomes gateway, then
  // Ollama. DeterministicNative yields no steps, so ask_models returns nothing and leaves no
  // error.
  std::vector<Step> plan() const {
    const Step gateway{"HalvoProxy", &ModelCall::ask_gateway};
    const Step ollama{"Ollama", &ModelCall::ask_ollama};
    const Step openai{"OpenAiCompat", &ModelCall::ask_openai};
    switch (config_.provider) {
      case Auto: return openai_is_barred_ ? std::vector{gateway, ollama} : std::vector{gateway, ollama, openai};
      case OpenAiCompatible: return openai_is_barred_ ? std::vector{gateway, ollama} : std::vector{openai};
      case LocalOllama: return {ollama};
      case HalvoGatewayProxy: return {gateway};
      case DeterministicNative: break;
    }
    return {};
  }

  Result<ModelReply> ask_ollama() { return call_ollama_chat(config_, messages_for(config_.ollama_endpoint)); }

  Result<ModelReply> ask_openai() {
    return call_openai_compatible_chat(config_, messages_for(config_.openai_compat_endpoint));
  }

  /// Even a gateway on this machine may pass the conversation on, so it never sees personal data.
  Result<ModelReply> ask_gateway() {
    // The query and the composed draft are hidden at this point, through the same table as the
    // messages, so their placeholders can be restored too and hidden_count may grow. While the
    // remote server is barred, no upstream is named to the gateway either.
    const AnswerMaterial& material = request_.material;
    return call_halvo_gateway_llm(
        config_, redacted_messages_,
        {.gateway_key = request_.gateway_key,
         .upstream = openai_is_barred_ ? std::nullopt : upstream_hint(config_),
         .context = {.query = hide(material.query), .draft = hide(compose_deterministic_answer(material))}});
  }

  ChatMessages messages_for(std::string_view endpoint) const {
    return is_local_endpoint(endpoint) ? request_.prompt.messages : redacted_messages_;
  }

  // Not const, because redacting records the hidden text in the table. With scrubbing switched off
  // the text passes unchanged and nothing is counted.
  std::string hide(const std::string& text) { return config_.scrub_pii_before_remote ? table_.redact(text) : text; }

  const LlmProviderConfig& config_;
  const TurnModelRequest& request_;
  const bool openai_is_barred_;
  RedactionTable table_;
  std::vector<ChatMessage> redacted_messages_;
  std::optional<std::string> last_error_;
};

ModelReply synthesize(const AnswerMaterial& material) {
  return {.text = compose_deterministic_answer(material),
          .model = std::string(kSynthesizerModel),
          .provider = "DeterministicSynthesizer",
          .endpoint = std::string(kSynthesizerEndpoint)};
}

std::uint64_t estimate_tokens(std::string_view text) {
  // Four tokens per three words in integer arithmetic, but at least 4: ten words give 40 / 3 = 13,
  // while two words give 2 and are raised to 4.
  return std::max<std::uint64_t>(4, split_words(text).size() * 4 / 3);
}

}  // namespace

LlmCallReport call_llm_for_turn(const LlmProviderConfig& config, const TurnModelRequest& request) {
  const Stopwatch stopwatch;
  ModelCall call(config, request);
  const std::optional<ModelReply> answer = call.ask_models();
  const ModelReply reply = answer ? *answer : synthesize(request.material);

  // The latency covers every failed attempt as well as the winning one. Choosing
  // DeterministicNative is no fallback, since no model was wanted.
  LlmCallReport report{.configured_provider = config.provider,
                       .effective_provider_used = reply.provider,
                       .endpoint_used = reply.endpoint,
                       .model_id_used = reply.model,
                       .latency_ms = stopwatch.elapsed_ms(),
                       .estimated_prompt_tokens = request.prompt.estimated_prompt_tokens,
                       .estimated_completion_tokens = estimate_tokens(reply.text),
                       .sphere_privacy_enforced_local = is_strict_company_call(config, request),
                       .pii_tokens_scrubbed_count = call.hidden_count(),
                       .fallback_triggered = !answer && config.provider != DeterministicNative,
                       .raw_llm_output = reply.text};
  if (report.fallback_triggered)
    report.fallback_reason = report.sphere_privacy_enforced_local
                                 ? "StrictSwitchMode (CompanyVault) enforced local inference"
                                 : call.last_error();
  return report;
}

void record_llm_call(LlmArea& area, const LlmCallReport& report) {
  ++area.total_llm_calls;
  area.last_report = report;
}

LlmCallReport explicit_draft_report(std::string_view draft, const CompiledChatPrompt& prompt,
                                    IsolationMode isolation_mode) {
  // The completion count is the plain number of words here, without the factor and the minimum of
  // estimate_tokens. Latency and fallback fields keep their defaults because no backend was tried.
  return {.configured_provider = DeterministicNative,
          .effective_provider_used = "ExplicitDraftOverride",
          .endpoint_used = "caller://draft_llm_output",
          .model_id_used = "explicit-draft",
          .estimated_prompt_tokens = prompt.estimated_prompt_tokens,
          .estimated_completion_tokens = split_words(draft).size(),
          .sphere_privacy_enforced_local = isolation_mode == IsolationMode::StrictSwitchMode,
          .raw_llm_output = std::string(draft)};
}

}  // namespace oxel
