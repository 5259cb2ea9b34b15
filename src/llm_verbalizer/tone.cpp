/*
 * Resolves two vocabularies of names to a tone register, row by row, with an empty result when no
 * name matches. The page's parser normalises its input first and passes what it does not know to
 * the exact parser.
 */
#include "llm_verbalizer/tone.h"

#include "support/text.h"

namespace oxel {

using enum ToneRegister;

std::optional<ToneRegister> parse_tone_register(std::string_view name) {
  if (is_one_of(name, {"executive_crisp", "executive"})) return ExecutiveCrisp;
  if (is_one_of(name, {"socratic_mentor", "mentor"})) return SocraticMentor;
  if (is_one_of(name, {"empathetic_companion", "companion"})) return EmpatheticCompanion;
  if (is_one_of(name, {"strict_benchmark_lock", "benchmark"})) return StrictBenchmarkLock;
  return from_json_name<ToneRegister>(name);
}

std::optional<ToneRegister> parse_persona_slug(std::string_view slug) {
  const std::string name = to_lower(trim(slug));
  // Lower-casing destroys the capitals of the variant names, so "executivecrisp" and its like are
  // spelled out here. "Strict_Benchmark_Lock " matches no row and is found by parse_tone_register
  // as "strict_benchmark_lock".
  if (is_one_of(name, {"crisp", "knapp", "executivecrisp", "directconcise", "direct_concise"})) return ExecutiveCrisp;
  if (is_one_of(name, {"socratic", "socraticmentor"})) return SocraticMentor;
  if (is_one_of(name, {"empathetic", "empatheticcompanion"})) return EmpatheticCompanion;
  if (is_one_of(name, {"strict", "strictbenchmarklock"})) return StrictBenchmarkLock;
  return parse_tone_register(name);
}

}  // namespace oxel
