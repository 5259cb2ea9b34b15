#pragma once

/// What goes into a chat turn and what comes out.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "benchmark_suite/suite_report.h"
#include "chat_turn/request.h"
#include "data_benchmark_engine/data_report.h"
#include "demonstrators/demonstrator_report.h"
#include "entropy/routing_report.h"
#include "geo_engine/geo_reports.h"
#include "habits/habit_report.h"
#include "halvo_bridge/cache_reports.h"
#include "llm_verbalizer/llm_area.h"
#include "llm_verbalizer/verbalizer_report.h"
#include "logic_benchmarks/reasoning_report.h"
#include "policy/hard_rule.h"
#include "policy/merchant_poll.h"
#include "support/clock.h"
#include "support/text.h"
#include "ui_protocol/envelope.h"
#include "ui_protocol/sphere.h"

namespace oxel {

/// A knowledge container that covers the question.
struct KaacDiscovery {
  std::string container_id;
  std::string title;
  std::string domain;
  /// The probability of this reading of the question among all others.
  double s_uniq = 0;
  /// How little the local facts say: 1 minus the confidence of the best.
  double s_gap = 0;
  bool auto_mounted = false;
  std::string reason;
};
BOOST_DESCRIBE_STRUCT(KaacDiscovery, (), (container_id, title, domain, s_uniq, s_gap, auto_mounted, reason))

/// What the language model was told.
struct SlidingWindowReport {
  std::uint64_t current_turn_number = 0;
  std::uint64_t total_tokens = 0;
  std::uint64_t max_token_budget = 0;
  std::vector<HardPolicyRule> injected_hard_rules;
  std::uint64_t recent_chat_turns_kept = 0;
  /// Every active hard rule is in the prompt, and the prompt is within its budget.
  bool zero_context_loss_guaranteed = false;
  std::string compiled_system_header;
};
BOOST_DESCRIBE_STRUCT(SlidingWindowReport, (),
                      (current_turn_number, total_tokens, max_token_budget, injected_hard_rules, recent_chat_turns_kept,
                       zero_context_loss_guaranteed, compiled_system_header))

/// How the model's draft fared against the hard rules.
struct ReverseValidationReport {
  bool passed_initial_check = true;
  bool auto_repaired = false;
  Texts violated_rule_ids;
  /// The answer as it went to the verbalizer.
  std::string validated_text;
  std::string audit_note;
};
BOOST_DESCRIBE_STRUCT(ReverseValidationReport, (),
                      (passed_initial_check, auto_repaired, violated_rule_ids, validated_text, audit_note))

/// What an on-device vector index of that size would take, in MiB. A calculation; no such index is held.
struct Mrl200kProjection {
  std::uint64_t entity_count = 0;
  std::uint64_t dims = 0;
  double raw_vector_mb = 0;
  double total_ram_mb_with_hnsw_and_aliases = 0;
  double compressed_disk_mb = 0;
};
BOOST_DESCRIBE_STRUCT(Mrl200kProjection, (),
                      (entity_count, dims, raw_vector_mb, total_ram_mb_with_hnsw_and_aliases, compressed_disk_mb))

/// The question for the user's whereabouts, asked while `pending_query` waits.
struct GeoLocationPrompt {
  std::string prompt_id;
  std::string pending_query;
  std::string message_de;
  /// Like the cities, these are messages that the user can send as they stand.
  Texts suggested_actions;
  Texts quick_cities;
};
BOOST_DESCRIBE_STRUCT(GeoLocationPrompt, (), (prompt_id, pending_query, message_de, suggested_actions, quick_cities))

/// The answer, which is `ui_envelope.executive_summary`, and the report of every step that took part.
struct OxelAppInteractionResponse {
  std::string runtime;
  SpherePerspective perspective;
  LocalCacheResolution local_cache_resolution;
  std::optional<KaacDiscovery> kaac_discovery;
  SlidingWindowReport sliding_window;
  ReverseValidationReport reverse_validation;
  std::optional<MerchantPollReport> merchant_poll;
  UiEnvelope ui_envelope;
  Mrl200kProjection mrl_200k_projection;
  std::uint64_t on_device_budget_bytes = 0;
  std::uint64_t effective_used_bytes = 0;
  EpisodicStatus episodic_status;
  AdvisorIntervention advisor_intervention;
  CadenceReport relationship_cadence;
  std::optional<HalvoSyncReport> halvo_sync_report;
  LlmCallReport llm_report;
  std::optional<GeoRouteReport> geo_route;
  std::optional<GeoLocationPrompt> geo_location_prompt;
  std::optional<GeoLocationResolution> geo_location_resolution;
  EntropyRoutingReport entropy_routing;
  std::optional<DemonstratorReport> demonstrator_report;
  std::optional<UserHabitReport> user_habit_report;
  std::optional<IfevalGuardReport> ifeval_guard_report;
  std::optional<ReasoningBenchmarkReport> logic_benchmark_report;
  std::optional<DataBenchmarkReport> data_benchmark_report;
  std::optional<BenchmarkSuiteReport> benchmark_suite_report;
  std::optional<VerbalizerReport> verbalizer_report;
};
BOOST_DESCRIBE_STRUCT(OxelAppInteractionResponse, (),
                      (runtime, perspective, local_cache_resolution, kaac_discovery, sliding_window, reverse_validation,
                       merchant_poll, ui_envelope, mrl_200k_projection, on_device_budget_bytes, effective_used_bytes,
                       episodic_status, advisor_intervention, relationship_cadence, halvo_sync_report, llm_report,
                       geo_route, geo_location_prompt, geo_location_resolution, entropy_routing, demonstrator_report,
                       user_habit_report, ifeval_guard_report, logic_benchmark_report, data_benchmark_report,
                       benchmark_suite_report, verbalizer_report))

}  // namespace oxel
