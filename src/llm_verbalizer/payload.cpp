/*
 * Writes the system prompt as a list of lines joined by line breaks. The opening with tone, domain
 * and sentence limit is always there; claims, proof, untouchable spans and missing attributes
 * follow in this order, and each section is left out when it has no data.
 */
#include "llm_verbalizer/payload.h"

#include "llm_verbalizer/texts.h"

namespace oxel {

std::string compose_verbalizer_contract(const VerbalizerPayload& payload) {
  const PersonaDirective& persona = payload.persona_directive;
  Texts lines{kVerbalizerTexts.fill("contract", variant_name(persona.tone_register),
                                    variant_name(payload.source_domain), persona.recommended_max_sentences)};
  if (!payload.verified_claims.empty()) lines.push_back("VERIFIED_CLAIMS:");
  for (const VerifiedClaim& claim : payload.verified_claims)
    lines.push_back(kVerbalizerTexts.fill("contract_claim", claim.claim_id, claim.subject, claim.predicate,
                                          claim.object, claim.epistemic_layer, claim.confidence,
                                          claim.must_cite_anchor));
  // Only the solver's name, result and invariant reach the model; the deduction steps and the
  // prepared German prose are not put into the prompt.
  if (const auto& proof = payload.solver_proof)
    lines.push_back(kVerbalizerTexts.fill("contract_proof", proof->solver_name, proof->canonical_result,
                                          proof->mathematical_invariant_verified));
  if (!payload.untouchable_spans.empty())
    lines.push_back("UNTOUCHABLE_SPANS: " + debug_list(payload.untouchable_spans));
  if (!payload.missing_requested_attributes.empty())
    lines.push_back("MISSING_ATTRIBUTES_ABSTAIN: " + debug_list(payload.missing_requested_attributes));
  return join(lines, "\n");
}

}  // namespace oxel
