/*
 * Turns the facts in a text's embedded JSON into claims, filling gaps with defaults: an empty
 * object becomes `claim_0001`, `Entity`, `Attribut` and an empty value.
 */
#include "ifeval_guard/payload_facts.h"

#include "ifeval_guard/text_structure.h"
#include "support/json_view.h"

namespace oxel {

PayloadFacts extract_payload_facts(std::string_view text) {
  const std::optional<Json> payload = ifeval::parse_embedded_json(text);
  if (!payload) return {};
  PayloadFacts facts;
  // Facts beyond the limit are dropped; the ones before it keep their order.
  for (const JsonView fact : JsonView(*payload)["facts"].elements() | std::views::take(kMaxPayloadFacts))
    facts.push_back({fact["claim_id"].text_or("claim_0001"), fact["entity"].text_or("Entity"),
                     fact["attribute"].text_or("Attribut"), fact["value"].text_or("")});
  return facts;
}

}  // namespace oxel
