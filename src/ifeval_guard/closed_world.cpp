/*
 * Checks a draft against the facts of its prompt and replaces it with an abstention when something
 * does not fit. enforce_closed_world joins the facts into one lower-case text, against which two
 * searches run: one for known attributes that the prompt asks about and the facts lack, one for
 * years and fixture tokens in the draft that nothing supports. A finding in either search is
 * enough to discard the whole draft; without one it passes unchanged. The searches compare plain
 * text, so both sides must be in lower case.
 */
#include "ifeval_guard/closed_world.h"

#include <bitset>
#include <set>

#include "ifeval_guard/text_structure.h"
#include "ifeval_guard/texts.h"

namespace oxel {
namespace {

struct TrapAttributeGroup {
  std::string label;
  Texts keywords;
};
BOOST_DESCRIBE_STRUCT(TrapAttributeGroup, (), (label, keywords))

/// Everything but the labels is in lower case.
struct ClosedWorldVocabulary {
  std::vector<TrapAttributeGroup> trap_attributes;
  Texts abstention_phrases;
  /// What a model might add about the subject of the trap preset.
  Texts fixture_tokens;
};
BOOST_DESCRIBE_STRUCT(ClosedWorldVocabulary, (), (trap_attributes, abstention_phrases, fixture_tokens))

const ClosedWorldVocabulary& vocabulary() {
  // Read on the first call and kept until the program ends; initialising a local static is
  // thread-safe.
  static const auto vocabulary = read_asset<ClosedWorldVocabulary>("ifeval_guard/closed_world.json");
  return vocabulary;
}

/// Any four digits count as a year.
using Years = std::bitset<10'000>;
// Four digits reach at most 9999, so each parsed year has a place in the bitset.
constexpr std::size_t kYearDigits = 4;

std::optional<std::size_t> as_year(std::string_view text) {
  if (text.size() != kYearDigits || !std::ranges::all_of(text, is_ascii_digit)) return std::nullopt;
  return parse_integer<std::size_t>(text);
}

/// Also those inside longer numbers and words.
Years years_within(std::string_view text) {
  Years years;
  // Each offset is tried, so "12024" yields both 1202 and 2024. Near the end the pieces are
  // shorter than four characters, and as_year rejects them.
  for (std::size_t at = 0; at < text.size(); ++at)
    if (const auto year = as_year(text.substr(at, kYearDigits))) years.set(*year);
  return years;
}

Texts distinct_sorted(const PayloadFacts& facts, std::string PayloadFactClaim::*field) {
  std::set<std::string> values;
  for (const PayloadFactClaim& fact : facts) values.insert(fact.*field);
  return {values.begin(), values.end()};
}

// The claim ids are part of the text, so a year within an id counts as grounded too. The spaces
// keep digits of neighbouring fields from joining into a year.
std::string searchable_text(const PayloadFacts& facts) {
  Texts lines;
  for (const PayloadFactClaim& fact : facts)
    lines.push_back(fmt::format("{} {} {} {}", fact.claim_id, fact.entity, fact.attribute, fact.value));
  return to_lower(join(lines, " "));
}

Texts queried_missing_attributes(std::string_view prompt, std::string_view facts_text) {
  const std::string question = to_lower(prompt);
  Texts labels;
  // One keyword of the group in the facts clears its label, even if the prompt used another one.
  for (const auto& [label, keywords] : vocabulary().trap_attributes)
    if (contains_any(question, keywords) && !contains_any(facts_text, keywords)) labels.push_back(label);
  return labels;
}

Texts ungrounded_tokens(std::string_view prompt, std::string_view draft, std::string_view facts_text) {
  Texts tokens;
  // The prompt grounds years but not fixture tokens; those must stand in the facts.
  const Years grounded = years_within(facts_text) | years_within(prompt);
  // Stricter than the search for grounded years: only a run of exactly four digits is a year here,
  // so "12024" in a draft is not questioned.
  for (const std::string_view run : ifeval::alphanumeric_runs(draft))
    if (const auto year = as_year(run); year && !grounded[*year]) tokens.emplace_back(run);

  const std::string lower_draft = to_lower(draft);
  // The last condition keeps a fixture token that is itself a listed year from appearing twice.
  for (const std::string& token : vocabulary().fixture_tokens)
    if (lower_draft.contains(token) && !facts_text.contains(token) && !is_one_of(token, tokens))
      tokens.push_back(token);
  return tokens;
}

std::string abstention_text(const Texts& missing_attributes, const PayloadFacts& facts) {
  Texts known;
  for (const PayloadFactClaim& fact : facts)
    known.push_back(fmt::format("{}: {} = {} [{}]", fact.entity, fact.attribute, fact.value, fact.claim_id));
  // No attribute is missing when only ungrounded tokens led here, so a general wording takes the
  // place of the labels.
  const std::string asked_for = missing_attributes.empty() ? ifeval::kTexts.text("abstention.unnamed_attributes")
                                                           : join(missing_attributes, ", ");
  return ifeval::kTexts.fill("abstention", asked_for, join(known, "; "));
}

std::string abstention_json(const ClosedWorldReport& report, const PayloadFacts& facts) {
  Texts anchors;
  for (const PayloadFactClaim& fact : facts) anchors.push_back(fact.claim_id);
  return to_pretty_json(Json{{"answer_de", report.abstention_explanation_de},
                             {"blocked_pretraining_hallucinations", report.ungrounded_draft_tokens_detected},
                             {"epistemic_status", "ABSTAINED_MISSING_FROM_PAYLOAD"},
                             {"queried_missing_attributes", report.queried_missing_attributes},
                             {"schema", "HALVO_OXEL_CLOSED_WORLD_RESPONSE_V1"},
                             {"verified_claim_anchors", anchors},
                             {"verified_facts", facts}});
}

}  // namespace

GroundedAnswer enforce_closed_world(std::string_view prompt, std::string_view draft, const PayloadFacts& facts,
                                    bool json_schema_requested) {
  if (facts.empty()) return {{}, std::string(draft)};

  const std::string facts_text = searchable_text(facts);
  ClosedWorldReport report{.closed_world_mode_active = true,
                           .payload_entities = distinct_sorted(facts, &PayloadFactClaim::entity),
                           .payload_attributes = distinct_sorted(facts, &PayloadFactClaim::attribute),
                           .queried_missing_attributes = queried_missing_attributes(prompt, facts_text),
                           .ungrounded_draft_tokens_detected = ungrounded_tokens(prompt, draft, facts_text)};

  if (report.queried_missing_attributes.empty() && report.ungrounded_draft_tokens_detected.empty()) {
    report.epistemic_abstention_enforced = contains_any(to_lower(draft), vocabulary().abstention_phrases);
    return {std::move(report), std::string(draft)};
  }

  report.trap_question_triggered = true;
  report.epistemic_abstention_enforced = true;
  // Must be set before the text is chosen: abstention_json copies it into "answer_de", and the
  // plain answer dereferences it.
  report.abstention_explanation_de = abstention_text(report.queried_missing_attributes, facts);
  std::string text = json_schema_requested ? abstention_json(report, facts) : *report.abstention_explanation_de;
  // The text is built beforehand because this list is evaluated from left to right and moves the
  // report first.
  return {std::move(report), std::move(text)};
}

}  // namespace oxel
