/*
 * Finds out what a question is about by asking three sources in turn: a local Python script, the
 * gateway's addresses, and last a guess from the words. The first two answer in the same JSON
 * shape and both pass through `parse_resolve_response`, so a reply counts only if it names a
 * primary entity. Any other outcome, such as a failed run or unreadable output, hands the question
 * on. The guess cannot decline, so the caller gets a result in each case.
 */
#include "halvo_bridge/query_resolution.h"

#include <ranges>

#include "halvo_bridge/question_subject.h"
#include "halvo_bridge/texts.h"
#include "support/process.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

/// Relative to the working directory.
constexpr const char* kResolverScript = "packages/oxel/query_resolver.py";
constexpr Milliseconds kResolverTimeLimit = 5s;
// Granted to each address afresh, so the waits for several silent addresses add up, on top of the
// script's 5 s.
constexpr HttpTimeouts kResolveTimeouts{.connect = 700ms, .read = 1500ms};

std::optional<std::string> non_blank_text(JsonView value) {
  std::string text(trim(value.text_or("")));
  if (text.empty()) return std::nullopt;
  return text;
}

// Blank items are dropped, so the result can be shorter than the list, and empty for a list of
// blanks.
Texts non_blank_texts(JsonView list) {
  Texts texts;
  for (const Json& item : list.elements())
    if (auto text = non_blank_text(item)) texts.push_back(std::move(*text));
  return texts;
}

// Reads only the first correction, and needs both halves of it: an original without a corrected
// form gives nothing.
std::optional<ResolverCorrection> read_typo_correction(JsonView reply) {
  const JsonView first = reply["typo_corrections"].at(0);
  const auto original = first["original"].text();
  const auto corrected = first["corrected"].text();
  if (!original || !corrected) return std::nullopt;
  return ResolverCorrection{*original, *corrected};
}

// `resolved_entities` counts only when `candidate_hubs` has no usable text. The primary entity
// goes to the front only if it is missing: for "Paris", ["Lyon"] becomes ["Paris", "Lyon"], while
// ["Lyon", "paris"] keeps its order and spelling.
Texts read_hubs(JsonView reply, const std::string& primary_entity) {
  Texts hubs = non_blank_texts(reply["candidate_hubs"]);
  if (hubs.empty()) hubs = non_blank_texts(reply["resolved_entities"]);
  const auto is_primary = [&](std::string_view hub) { return equals_ignoring_ascii_case(hub, primary_entity); };
  if (std::ranges::none_of(hubs, is_primary)) hubs.insert(hubs.begin(), primary_entity);
  return hubs;
}

// The reply gives a fraction, so 0.25 becomes 25. `fallback` must be a percentage already, since
// it is returned as it is.
double percentage(JsonView candidate, double fallback) {
  const auto probability = candidate["posterior_probability"].real();
  return probability ? *probability * 100 : fallback;
}

// Index 0 is the chosen candidate, so the runners-up are 1 and 2; later ones are not mentioned.
// One without an entity text is skipped.
std::string rejected_alternatives(JsonView candidates) {
  Texts alternatives;
  for (const JsonView candidate : {candidates.at(1), candidates.at(2)})
    if (const auto entity = candidate["entity"].text())
      alternatives.push_back(fill_template("„{}“ [{} {:.1}%]", *entity, candidate["entity_type"].text_or("ALT"),
                                           percentage(candidate, 0)));
  return alternatives.empty() ? "" : "statt " + join(alternatives, ", ");
}

// Reads `primary_entity` and `candidate_hubs` from `result`, so both must be filled in before the
// call. With fewer than two candidates there was no choice to explain, hence no note.
std::optional<std::string> read_disambiguation_note(JsonView reply, const GraphResolveResult& result) {
  const JsonView candidates = reply["probabilistic_candidates"];
  if (candidates.elements().size() < 2) return std::nullopt;

  const JsonView chosen = candidates.at(0);
  std::string note =
      kBridgeTexts.fill("disambiguation_note", reply["query_frame"]["expected_entity_type"].text_or("ANY"),
                        chosen["entity"].text_or(result.primary_entity), percentage(chosen, 90),
                        rejected_alternatives(candidates), join(result.candidate_hubs | std::views::take(4), " → "));

  const JsonView ambiguity = reply["ambiguity_resolution"];
  const auto prompt = non_blank_text(ambiguity["clarification_prompt_de"]);
  // The flag must be present and true; a prompt that comes without it is ignored.
  if (prompt && ambiguity["is_ambiguous"].flag() == true) note += "\n\n" + *prompt;
  return note;
}

// A hub that differs from the primary entity only in ASCII case is refused, as it would add
// nothing to the answer.
std::optional<std::string> read_secondary_hub(JsonView reply, std::string_view primary_entity) {
  const JsonView plan = reply["multi_hub_fusion_plan"];
  auto hub = non_blank_text(plan["secondary_hub"]["entity"]);
  if (plan["enabled"].flag() != true || !hub || equals_ignoring_ascii_case(*hub, primary_entity)) return std::nullopt;
  return hub;
}

std::optional<GraphResolveResult> resolve_by_script(const std::string& question) {
  if (!path_exists(kResolverScript)) return std::nullopt;
  const auto output =
      run_process({.arguments = {"python3", kResolverScript, question}, .input = "", .time_limit = kResolverTimeLimit});
  if (!output || !output->succeeded()) return std::nullopt;
  // Output that is not JSON becomes null, which names no primary entity, so the gateway gets its
  // turn.
  const Json reply = parse_json(output->out).value_or(nullptr);
  return parse_resolve_response(reply);
}

// The first address whose reply names a primary entity wins, and the rest are not asked.
std::optional<GraphResolveResult> resolve_by_gateway(const std::string& question, GatewayClient& gateway) {
  const std::string body = to_json(Json{{"language", "de"}, {"max_entities", 5}, {"query", question}});
  for (const GatewayAddress& address : gateway.addresses()) {
    const Json reply = gateway.post(address, "/api/v1/graph/resolve-query", body, kResolveTimeouts);
    if (auto result = parse_resolve_response(reply)) return result;
  }
  return std::nullopt;
}

// When no subject is found the hubs stay empty too, rather than holding an empty name.
GraphResolveResult resolve_by_words(std::string_view question) {
  GraphResolveResult result;
  result.primary_entity = guess_question_subject(question);
  if (!result.primary_entity.empty()) result.candidate_hubs = {result.primary_entity};
  return result;
}

}  // namespace

std::optional<GraphResolveResult> parse_resolve_response(JsonView reply) {
  const auto primary_entity = non_blank_text(reply["primary_entity"]);
  if (!primary_entity) return std::nullopt;

  GraphResolveResult result;
  result.primary_entity = *primary_entity;
  result.candidate_hubs = read_hubs(reply, *primary_entity);
  result.typo_correction = read_typo_correction(reply);
  // Has to come after the two fields above, which the note quotes.
  result.disambiguation_note = read_disambiguation_note(reply, result);
  result.secondary_hub = read_secondary_hub(reply, *primary_entity);
  return result;
}

GraphResolveResult resolve_graph_query(std::string_view query, GatewayClient& gateway) {
  const std::string question(trim(query));
  // A blank question ends here, before a process is started or a request sent.
  if (question.empty()) return {};
  if (auto result = resolve_by_script(question)) return std::move(*result);
  if (auto result = resolve_by_gateway(question, gateway)) return std::move(*result);
  return resolve_by_words(question);
}

}  // namespace oxel
