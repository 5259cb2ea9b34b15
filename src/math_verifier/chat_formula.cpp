#include "math_verifier/chat_formula.h"

#include <set>

#include "math_verifier/chat_units.h"
#include "math_verifier/evaluator.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct ChatFormula {
  std::string equation;
  Texts cues;
};
BOOST_DESCRIBE_STRUCT(ChatFormula, (), (equation, cues))

struct ChatFormulaTable {
  std::vector<ChatFormula> formulas;
  /// A word for a quantity and its symbol in the formulas.
  std::vector<std::pair<std::string, std::string>> quantity_words;
  /// A unit asked for and the symbol of its quantity: "wie viel Watt".
  std::vector<std::pair<std::string, std::string>> unit_quantities;
  Texts asking_words;
};
BOOST_DESCRIBE_STRUCT(ChatFormulaTable, (), (formulas, quantity_words, unit_quantities, asking_words))

const ChatFormulaTable& chat_formula_table() {
  static const auto table = read_asset<ChatFormulaTable>("math_verifier/chat_formulas.json");
  return table;
}

bool is_name(std::string_view text) {
  return !text.empty() && !is_ascii_digit(text.front()) &&
         std::ranges::all_of(to_chars(text), [](char32_t c) { return is_alphanumeric(c) || c == '_'; });
}

/// A number with an optional unit and nothing else.
bool is_constant(std::string_view text) {
  const auto tokens = tokenize_math_expression(text);
  if (!tokens || tokens->empty()) return false;
  const bool is_signed = tokens->front().kind == MathTokenKind::Minus;
  return tokens->size() == (is_signed ? 2u : 1u) && tokens->back().kind == MathTokenKind::Number;
}

/// The clauses of a message: "P = U * I", "U = 230 V", "I = 2 A", "wieviel watt".
std::vector<std::string> clauses_of(std::string_view message) {
  std::string text(message);
  for (const char* joint : {" und ", " mit ", " bei ", " wenn ", " – ", " - "}) text = replace_all(text, joint, ",");
  std::vector<std::string> clauses;
  for (const std::string_view clause : split(text, ","))
    for (const std::string_view part : split(clause, ";"))
      if (const std::string_view trimmed = trim_any(trim(part), U"?!.:"); !trimmed.empty())
        clauses.emplace_back(trimmed);
  return clauses;
}

/// The symbol of the quantity that `word` names.
std::optional<std::string> symbol_for(std::string_view word) {
  const std::string folded = folded_for_units(word);
  for (const auto& [spelling, symbol] : chat_formula_table().quantity_words)
    if (folded == folded_for_units(spelling)) return symbol;
  return std::nullopt;
}

/// "U = 230 V", or "Masse 5 kg", "eine Masse von 5 kg".
std::optional<std::pair<std::string, std::string>> binding_in(std::string_view clause) {
  if (const auto sides = split_once(clause, "=")) {
    const std::string_view name = trim(sides->first), value = trim(sides->second);
    const auto words = split_words(name);
    if (!words.empty() && is_name(words.back()) && is_constant(value)) {
      const auto named = symbol_for(words.back());
      return std::pair{named.value_or(std::string(words.back())), std::string(value)};
    }
    return std::nullopt;
  }
  const auto words = split_words(clause);
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    const auto symbol = symbol_for(trim_any(words[index], U":"));
    if (!symbol) continue;
    std::size_t start = index + 1;
    while (start < words.size() && is_one_of(to_lower(words[start]), {"von", "ist", "beträgt", "betraegt", ":"}))
      ++start;
    if (start >= words.size()) return std::nullopt;
    const std::string_view value = trim({words[start].begin(), words.back().end()});
    if (is_constant(value)) return std::pair{*symbol, std::string(value)};
  }
  return std::nullopt;
}

/// A formula of the person's own: "P = U * I".
std::optional<std::string> own_formula_in(std::string_view clause) {
  const auto sides = split_once(clause, "=");
  if (!sides || !is_name(trim(sides->first)) || is_constant(trim(sides->second))) return std::nullopt;
  const auto tokens = tokenize_math_expression(sides->second);
  if (!tokens || std::ranges::none_of(*tokens, [](const MathToken& token) {
        return token.kind == MathTokenKind::Ident && !is_math_function(token.name);
      }))
    return std::nullopt;
  return std::string(trim(clause));
}

std::set<std::string> names_in(std::string_view equation) {
  std::set<std::string> names;
  for (const auto side : split(equation, "="))
    if (const auto tokens = tokenize_math_expression(side))
      for (const MathToken& token : *tokens)
        if (token.kind == MathTokenKind::Ident && !is_math_function(token.name) &&
            !(token.name != "g" && math_constant(token.name)))
          names.insert(token.name);
  return names;
}

/// The quantity asked for: "welche Kraft", "wie viel Watt", "Berechne die Fläche".
std::optional<std::string> asked_symbol(std::string_view message) {
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  for (const std::string& asking : table.asking_words) {
    const std::size_t at = folded.find(folded_for_units(asking));
    if (at == std::string::npos) continue;
    const auto words = split_words(std::string_view(message).substr(at + asking.size()));
    for (std::size_t index = 0; index < std::min<std::size_t>(3, words.size()); ++index) {
      const std::string_view word = trim_any(words[index], U",;!?.:()");
      if (const auto symbol = symbol_for(word)) return symbol;
      for (const auto& [unit, symbol] : table.unit_quantities)
        if (word == unit || folded_for_units(word) == unit) return symbol;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<FormulaRequest> formula_request_from_chat_text(std::string_view message) {
  SymbolTexts bindings;
  std::optional<std::string> own;
  bool has_other_equation = false;
  for (const std::string& clause : clauses_of(message)) {
    if (const auto binding = binding_in(clause))
      bindings.insert(*binding);
    else if (const auto formula = own_formula_in(clause); formula && !own)
      own = formula;
    else if (clause.contains('='))
      has_other_equation = true;
  }
  const auto target = asked_symbol(message);
  if (bindings.empty() || has_other_equation || (!target && !own)) return std::nullopt;

  const auto fits = [&](const std::string& equation, const std::string& wanted) {
    const std::set<std::string> names = names_in(equation);
    return names.contains(wanted) && !bindings.contains(wanted) &&
           std::ranges::all_of(names,
                               [&](const std::string& name) { return name == wanted || bindings.contains(name); });
  };
  const auto request = [&](const std::string& equation, const std::string& wanted) {
    FormulaRequest found{.equation = equation, .target = wanted};
    for (const std::string& name : names_in(equation))
      if (bindings.contains(name)) found.bindings[name] = bindings.at(name);
    return found;
  };
  if (own) {
    for (const std::string& name : names_in(*own))
      if (fits(*own, name) && (!target || name == *target)) return request(*own, name);
    return FormulaRequest{.diagnosis = kMathVerifierTexts.fill("formula_not_filled", *own)};
  }
  const std::string folded = folded_for_units(message);
  const ChatFormula* best = nullptr;
  for (const ChatFormula& formula : chat_formula_table().formulas) {
    if (!fits(formula.equation, *target)) continue;
    const bool is_named = std::ranges::any_of(
        formula.cues, [&](const std::string& cue) { return folded.contains(folded_for_units(cue)); });
    if (!best || is_named) best = &formula;
    if (is_named) break;
  }
  if (best) return request(best->equation, *target);
  Texts given;
  for (const auto& [name, value] : bindings) given.push_back(name + " = " + value);
  return FormulaRequest{.diagnosis = kMathVerifierTexts.fill("no_formula", *target, join(given, ", "))};
}

}  // namespace oxel
