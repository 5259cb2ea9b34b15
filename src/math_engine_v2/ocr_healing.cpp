/*
 * Turns recognised LaTeX into engine syntax by plain text replacement, then uses the dimension
 * check as a judge. If the normalized formula fails, the repairs from the asset are tried one by
 * one until one makes the dimensions fit. The report carries the outcome either way, with a lower
 * confidence for a repaired formula and the lowest for one that stays inconsistent.
 */
#include "math_engine_v2/ocr_healing.h"

#include "math_engine_v2/dimensional_guard.h"
#include "math_engine_v2/texts.h"

namespace oxel {
namespace {

struct OcrRepair {
  std::string misread;
  std::string meant;
  std::string reason_de;
};
BOOST_DESCRIBE_STRUCT(OcrRepair, (), (misread, meant, reason_de))

// Braces do not nest: the first "}" closes. Rewriting stops at the first construct that is incomplete.

std::string rewrite_fractions(std::string text) {
  // Each pass replaces one "\frac{", so the loop ends. For example, "\frac{a}{b}" becomes "(a /
  // b)"; the parentheses keep the quotient together inside a larger product.
  while (const auto opened = split_once(text, "\\frac{")) {
    const auto numerator = split_once(opened->second, "}");
    if (!numerator || !numerator->second.starts_with('{')) break;
    const auto denominator = split_once(numerator->second.substr(1), "}");
    if (!denominator) break;
    text = fmt::format("{}({} / {}){}", opened->first, trim(numerator->first), trim(denominator->first),
                       denominator->second);
  }
  return text;
}

std::string rewrite_roots(std::string text) {
  while (const auto opened = split_once(text, "\\sqrt{")) {
    const auto radicand = split_once(opened->second, "}");
    if (!radicand) break;
    text = fmt::format("{}sqrt({}){}", opened->first, trim(radicand->first), radicand->second);
  }
  return text;
}

std::string normalize_latex(std::string text) {
  // The space in "\Delta " is part of the match, so "\Delta U" becomes the single symbol "dU".
  constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
      {"\\cdot", "*"}, {"\\times", "*"}, {"·", "*"},       {"×", "*"},          {"\\Delta ", "d"},
      {"Δ", "d"},      {"\\pi", "pi"},   {"\\rho", "rho"}, {"\\kappa", "kappa"}};
  for (const auto& [latex, plain] : kSymbols) text = replace_all(text, latex, plain);
  return rewrite_roots(rewrite_fractions(std::move(text)));
}

}  // namespace

VisionOcrReport heal_ocr_expression(std::string_view recognised, const SymbolTexts& units) {
  static const auto repairs = read_asset<std::vector<OcrRepair>>("math_engine_v2/ocr_repairs.json");
  const std::string raw(trim(recognised));
  const std::string normalized = normalize_latex(raw);
  VisionOcrReport report{.raw_ocr_latex = raw,
                         .normalized_expression = normalized,
                         .ocr_confidence_pct = 97.5,
                         .healed_expression = normalized};
  const DimensionalGuardReport guard = check_dimensional_homogeneity(normalized, units);
  if (guard.passed) return report;

  for (const OcrRepair& repair : repairs) {
    // Starts from `normalized` every time, so repairs never add up. The order in the asset
    // decides, because the first fit wins.
    const std::string repaired = replace_all(normalized, repair.misread, repair.meant);
    if (!check_dimensional_homogeneity(repaired, units).passed) continue;
    report.ocr_confidence_pct = 84;
    report.dimensional_self_healed = true;
    report.healed_expression = repaired;
    report.healing_reason_de = kMathEngineTexts.fill("ocr_healed", raw, repaired, repair.reason_de);
    return report;
  }
  // Nothing fitted: `healed_expression` keeps the normalized text, and the reason holds the
  // guard's diagnostic.
  report.ocr_confidence_pct = 65;
  report.healing_reason_de = guard.diagnostic_de;
  return report;
}

}  // namespace oxel
