/*
 * Words an answer without a model, from the first material at hand: a solver's proof, then the
 * draft, then the bare claims. A proof or draft is trimmed and then fitted to the persona's tone
 * by helpers that edit the text in place. StrictBenchmarkLock adds nothing to either.
 */
#include "llm_verbalizer/clause_composer.h"

#include "llm_verbalizer/texts.h"

namespace oxel {
namespace {

void append_paragraph(std::string& text, std::string_view paragraph) { text.append("\n\n").append(paragraph); }

/// Adds `note` in the wording `key`, unless the text already says it.
void append_note(std::string& text, std::string_view key, const std::optional<std::string>& note) {
  // Looks for the note itself, not for the wording around it, so a note introduced in other words
  // still counts as said.
  if (note && !text.contains(*note)) append_paragraph(text, kVerbalizerTexts.fill(key, *note));
}

void prepend_celebration(std::string& text, std::string_view note) { text.insert(0, fmt::format("🎉 {}\n\n", note)); }

bool has_headline(std::string_view prose) {
  constexpr std::array kMarks{"⚡", "🧭", "🔍", "🌐", "🏆"};
  return std::ranges::any_of(kMarks, [prose](std::string_view mark) { return prose.starts_with(mark); });
}

std::string word_proof(const SolverProof& proof, const PersonaDirective& persona, bool may_ask_check_in) {
  std::string text(trim(proof.primary_prose_markdown_de));
  switch (persona.tone_register) {
    case ToneRegister::ExecutiveCrisp:
      // Needs the trimmed text: a leading blank would hide the mark that has_headline looks for.
      if (!has_headline(text))
        text.insert(0, kVerbalizerTexts.fill("direct_result", proof.solver_name, proof.canonical_result) + "\n\n");
      break;
    case ToneRegister::SocraticMentor:
      // The general question is added only when there is no conflict hint and the prose shows no
      // sign of such a question, so it never stands beside the hint from the persona.
      if (!persona.socratic_conflict_hint && !contains_any(text, {"Möchtest du", "Sokratische"}))
        append_paragraph(
            text, kVerbalizerTexts.fill("mentor_question", proof.solver_name, proof.mathematical_invariant_verified));
      append_note(text, "socratic_impulse", persona.socratic_conflict_hint);
      break;
    case ToneRegister::EmpatheticCompanion:
      if (persona.empathy_celebration_note) prepend_celebration(text, *persona.empathy_celebration_note);
      if (may_ask_check_in) append_note(text, "check_in", persona.episodic_checkin_note);
      break;
    case ToneRegister::StrictBenchmarkLock: break;
  }
  return text;
}

std::string word_draft(std::string_view draft, const VerbalizerPayload& payload, bool may_ask_check_in) {
  const PersonaDirective& persona = payload.persona_directive;
  std::string text(trim(draft));
  switch (persona.tone_register) {
    // In a draft, only this tone adds missing citations; the returned identifiers are not needed
    // here.
    case ToneRegister::ExecutiveCrisp: append_missing_anchors(text, payload.verified_claims); break;
    case ToneRegister::SocraticMentor: append_note(text, "sparring_hint", persona.socratic_conflict_hint); break;
    case ToneRegister::EmpatheticCompanion:
      // A draft can be this very note, since compose_deterministic_answer may return it alone; the
      // test keeps it from appearing twice.
      if (const auto& note = persona.empathy_celebration_note; note && !text.contains(*note))
        prepend_celebration(text, *note);
      if (may_ask_check_in) append_note(text, "check_in", persona.episodic_checkin_note);
      break;
    case ToneRegister::StrictBenchmarkLock: break;
  }
  return text;
}

std::string anchor_of(const VerifiedClaim& claim) { return fmt::format(" [{}]", claim.claim_id); }

std::string word_claims(const std::vector<VerifiedClaim>& claims) {
  Texts sentences;
  // The anchor brings its own leading blank, so the full stop fits either way: "A: is B [c1]." or
  // "A: is B."
  for (const VerifiedClaim& claim : claims)
    sentences.push_back(fmt::format("{}: {} {}{}.", claim.subject, claim.predicate, claim.object,
                                    claim.needs_anchor() ? anchor_of(claim) : ""));
  return join(sentences, " ");
}

}  // namespace

std::string compose_clauses(const VerbalizerPayload& payload, std::string_view draft, bool may_ask_check_in) {
  if (payload.solver_proof) return word_proof(*payload.solver_proof, payload.persona_directive, may_ask_check_in);
  if (!is_blank(draft)) return word_draft(draft, payload, may_ask_check_in);
  return word_claims(payload.verified_claims);
}

Texts append_missing_anchors(std::string& text, const std::vector<VerifiedClaim>& claims) {
  Texts appended;
  for (const VerifiedClaim& claim : claims) {
    // An identifier found in the text counts as cited, with or without brackets. The text grows as
    // the loop runs, so two claims with the same identifier add one anchor.
    if (!claim.needs_anchor() || text.contains(claim.claim_id)) continue;
    text += anchor_of(claim);
    appended.push_back(claim.claim_id);
  }
  return appended;
}

}  // namespace oxel
