/*
 * Makes the claim anchors of an answer agree with those of its prompt and reports what was
 * changed. stabilize_claim_anchors extracts both lists, takes their differences, strips the
 * surplus anchors and then adds the required ones, either behind the text or inside the JSON.
 * Validity and score are measured on the finished text, not inferred from the steps taken. The
 * sets and runs used on the way are views into strings that must outlive them, while the lists in
 * the report own their text.
 */
#include "ifeval_guard/claim_anchors.h"

#include <unordered_set>

#include "ifeval_guard/repair.h"
#include "ifeval_guard/text_structure.h"

namespace oxel {
namespace {

using AnchorSet = std::unordered_set<std::string_view>;

constexpr std::string_view kAnchorPrefix = "claim_";

/// Every occurrence, as a view into `text`.
ifeval::Pieces anchor_runs(std::string_view text) {
  // The underscore has to belong to a run, or "claim_8921" would fall apart. The prefix is tested
  // on whole runs, so "myclaim_1" is no anchor.
  ifeval::Pieces runs = split_words(text, [](char32_t c) { return !is_ascii_alphanumeric(c) && c != '_'; });
  std::erase_if(runs, [](std::string_view run) {
    return !run.starts_with(kAnchorPrefix) || run == kAnchorPrefix || run == "claim_id";
  });
  return runs;
}

Texts difference(Texts anchors, const Texts& excluded) {
  const AnchorSet lookup(excluded.begin(), excluded.end());
  std::erase_if(anchors, [&](const std::string& anchor) { return lookup.contains(anchor); });
  return anchors;
}

/// Removes whole anchors only, together with the square brackets around them.
std::string strip_anchors(std::string_view text, const Texts& anchors) {
  const AnchorSet unwanted(anchors.begin(), anchors.end());
  std::string stripped;
  std::size_t kept_from = 0;
  for (const std::string_view run : anchor_runs(text)) {
    if (!unwanted.contains(run)) continue;
    // Each run is a view into `text`, so the distance between the pointers is its offset.
    const std::size_t start = run.data() - text.data();
    const std::size_t end = start + run.size();
    // Both brackets go or neither: "[claim_1]" vanishes whole, but stripping claim_2 from
    // "[claim_1, claim_2]" leaves the brackets to claim_1.
    const std::size_t bracket = text.substr(0, start).ends_with('[') && text.substr(end).starts_with(']') ? 1 : 0;
    // In "a [claim_1] b" the run spans 3 to 10, so two characters are kept and copying resumes at
    // 11, behind the bracket.
    stripped += text.substr(kept_from, start - bracket - kept_from);
    kept_from = end + bracket;
  }
  stripped += text.substr(kept_from);
  return stripped;
}

std::string append_anchors(std::string_view text, const Texts& anchors) {
  if (anchors.empty()) return std::string(text);
  // The separator closes one bracket and opens the next: two anchors become "[claim_1] [claim_2]".
  return fmt::format("{} [{}]", trim_end(text), join(anchors, "] ["));
}

/// A line that opens or closes a code block. The info after a fence holds no backtick, so "```x = 4```" is code within
/// a line, and may well be the answer.
bool is_code_fence(std::string_view line) {
  // A line of backticks alone finds no other character; the minimum turns that into an empty info
  // instead of an offset that substr would reject.
  const std::size_t info = std::min(line.find_first_not_of('`'), line.size());
  return line.starts_with("```") && !line.substr(info).contains('`');
}

/// The JSON answer for a text that holds none: its lines, without code fences, become the summary.
Json wrap_as_json(std::string_view text, const Texts& anchors) {
  ifeval::Pieces lines;
  for (const std::string_view line : split_lines(text))
    if (!is_code_fence(trim(line))) lines.push_back(trim(line));
  return {{"epistemic_integrity", "DETERMINISTIC_NATIVE_ANCHOR_GUARD"},
          {"schema", "HALVO_OXEL_VERIFIED_RESPONSE_V1"},
          {"summary", join(lines, " ")},
          {"verified_claim_anchors", anchors}};
}

/// Indentation can make deeply nested JSON a hundred times longer; an answer that would not fit stays compact.
std::string json_answer_text(const Json& answer) {
  std::string text = to_json(answer);
  if (text.size() <= kMaxGuardedTextBytes)
    if (std::string pretty = to_pretty_json(answer); pretty.size() <= kMaxGuardedTextBytes) text = std::move(pretty);
  return text;
}

// Only the parsed value is written back, so prose around embedded JSON is dropped.
std::string anchor_in_json(std::string_view text, const Texts& anchors) {
  std::optional<Json> answer = ifeval::parse_embedded_json(text);
  if (!answer) return json_answer_text(wrap_as_json(text, anchors));
  // Replaces any list the draft had. An array has no member for the list and stays as it is; the
  // score then shows what is missing.
  if (answer->is_object() && !anchors.empty()) (*answer)["verified_claim_anchors"] = anchors;
  return json_answer_text(*answer);
}

// Relies on `required` being free of duplicates, as extract_claim_anchors leaves it: with one of
// four missing, the share is 0.75.
double share_found(const Texts& required, std::string_view text) {
  if (required.empty()) return 1.0;
  const std::size_t found = required.size() - difference(required, extract_claim_anchors(text)).size();
  return static_cast<double>(found) / static_cast<double>(required.size());
}

}  // namespace

Texts extract_claim_anchors(std::string_view text) {
  if (!text.contains(kAnchorPrefix)) return {};
  Texts anchors;
  AnchorSet seen;
  for (const std::string_view run : anchor_runs(text))
    if (seen.insert(run).second) anchors.emplace_back(run);
  return anchors;
}

AnchoredAnswer stabilize_claim_anchors(std::string_view prompt, std::string_view text, bool json_schema_requested) {
  const Texts required = extract_claim_anchors(prompt);
  const Texts present = extract_claim_anchors(text);
  ClaimAnchorReport report{.required_claim_anchors = required,
                           .anchors_present_in_draft = present,
                           .missing_anchors_reinjected = difference(required, present),
                           .hallucinated_anchors_stripped = required.empty() ? Texts() : difference(present, required),
                           .json_schema_requested = json_schema_requested,
                           .json_valid_before_repair = ifeval::parse_embedded_json(text).has_value()};

  const std::string stripped = strip_anchors(text, report.hallucinated_anchors_stripped);
  // JSON gets all required anchors because its list is written anew; plain text still holds the
  // present ones and gets only the missing.
  std::string anchored = json_schema_requested ? anchor_in_json(stripped, required)
                                               : append_anchors(stripped, report.missing_anchors_reinjected);
  report.json_valid_after_repair = !json_schema_requested || ifeval::parse_embedded_json(anchored).has_value();
  report.stability_score_pct = report.json_valid_after_repair ? share_found(required, anchored) * 100.0 : 0.0;
  return {std::move(report), std::move(anchored)};
}

}  // namespace oxel
