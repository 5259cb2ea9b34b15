#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "llm_verbalizer/llm_config.h"

namespace oxel {

/// Who drafted a turn's answer, and the draft.
struct LlmCallReport {
  LlmProvider configured_provider = LlmProvider::Auto;
  std::string effective_provider_used;
  std::string endpoint_used;
  std::string model_id_used;
  std::uint64_t latency_ms = 0;
  std::uint64_t estimated_prompt_tokens = 0;
  std::uint64_t estimated_completion_tokens = 0;
  bool sphere_privacy_enforced_local = false;
  std::uint64_t pii_tokens_scrubbed_count = 0;
  /// No model answered, although one was configured.
  bool fallback_triggered = false;
  std::optional<std::string> fallback_reason;
  std::string raw_llm_output;
};
BOOST_DESCRIBE_STRUCT(LlmCallReport, (),
                      (configured_provider, effective_provider_used, endpoint_used, model_id_used, latency_ms,
                       estimated_prompt_tokens, estimated_completion_tokens, sphere_privacy_enforced_local,
                       pii_tokens_scrubbed_count, fallback_triggered, fallback_reason, raw_llm_output))

/// The `llm` area.
struct LlmArea {
  LlmProviderConfig config = default_llm_config_from_env();
  std::optional<LlmCallReport> last_report;
  std::uint64_t total_llm_calls = 0;
};

/// The `model_residency` area: the model that drafted the latest turn.
struct ModelResidency {
  std::string model_id;
  bool loaded_in_vram = false;
  std::uint64_t last_used_epoch_sec = 0;
  std::uint64_t vram_allocated_mb = 0;
};
BOOST_DESCRIBE_STRUCT(ModelResidency, (), (model_id, loaded_in_vram, last_used_epoch_sec, vram_allocated_mb))

/// What the area holds after a turn whose draft is described by `report`.
inline ModelResidency residency_after(const LlmCallReport& report, std::uint64_t now_epoch_sec) {
  return {.model_id = report.model_id_used,
          .loaded_in_vram = true,
          .last_used_epoch_sec = now_epoch_sec,
          .vram_allocated_mb = 1850};
}

}  // namespace oxel
