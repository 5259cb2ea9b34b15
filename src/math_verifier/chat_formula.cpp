#include "math_verifier/chat_formula.h"

#include <set>

#include "math_verifier/evaluator.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"
#include "reading/amounts.h"
#include "reading/units.h"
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
  /// Questions that name their quantity: "wie weit" asks for a distance.
  std::vector<std::pair<std::string, std::string>> question_symbols;
  /// A quantity and its symbol, for a value that no word names: "2 kg bei 3 m/s" are m and v.
  std::vector<std::pair<std::string, std::string>> unit_symbols;
  /// The symbol of the one length of a message that no word names: "BMI bei 72 kg und 1,75 m".
  std::string single_length;
  /// Between a time and "Tag": "4 Stunden am Tag".
  Texts per_words;
};
BOOST_DESCRIBE_STRUCT(ChatFormulaTable, (),
                      (formulas, quantity_words, unit_quantities, asking_words, question_symbols, unit_symbols,
                       single_length, per_words))

/// With its words folded as `folded_for_units` folds a message.
const ChatFormulaTable& chat_formula_table() {
  static const ChatFormulaTable table = [] {
    auto read = read_asset<ChatFormulaTable>("math_verifier/chat_formulas.json");
    for (ChatFormula& formula : read.formulas)
      for (std::string& cue : formula.cues) cue = folded_for_units(cue);
    for (auto* pairs : {&read.quantity_words, &read.unit_quantities, &read.question_symbols})
      for (auto& [words, symbol] : *pairs) words = folded_for_units(words);
    for (std::string& word : read.asking_words) word = folded_for_units(word);
    return read;
  }();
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

/// A word of the language rather than a unit: "berechnen".
bool is_prose(std::string_view word) {
  return char_count(word) > 1 && std::ranges::all_of(to_chars(word), is_alphabetic) && !parse_unit_spec(word);
}

/// "v = 80 km/h in t = 2 h" holds two values: each "=" after the first begins a clause with the name in front of it.
std::vector<std::string_view> at_each_name(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t sign = text.find('='); sign != std::string_view::npos; sign = text.find('=', sign + 1)) {
    const std::string_view before = trim_end(text.substr(0, sign));
    const std::size_t name = before.find_last_of(' ');
    if (name == std::string_view::npos || name + 1 <= start || !text.substr(start, name - start).contains('='))
      continue;
    parts.push_back(text.substr(start, name - start));
    start = name + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

/// The clauses of a message: "P = U * I", "U = 230 V", "I = 2 A", "wieviel watt".
std::vector<std::string> clauses_of(std::string_view message) {
  std::string text(message);
  for (const char* joint : {" und ", " mit ", " bei ", " wenn ", " nach ", " – ", " - "})
    text = replace_all(text, joint, ",");
  std::vector<std::string> clauses;
  for (const std::string_view clause : split(text, ","))
    for (const std::string_view part : split(clause, ";"))
      for (const std::string_view equation : at_each_name(part))
        if (const std::string_view trimmed = trim_any(trim(equation), U"?!.:"); !trimmed.empty())
          clauses.emplace_back(trimmed);
  return clauses;
}

/// The symbol of the quantity that `word` names.
std::optional<std::string> symbol_for(std::string_view word) {
  const std::string folded = folded_for_units(word);
  for (const auto& [spelling, symbol] : chat_formula_table().quantity_words)
    if (folded == spelling) return symbol;
  return std::nullopt;
}

/// A value as the verifier reads it: "230 V" as it stands, "250 cm³" (a unit it does not know) in SI units.
std::optional<std::string> verifier_value(std::string_view typed) {
  if (is_constant(typed)) return std::string(typed);
  const AmountWords words = amount_words_of(typed);
  const auto amount = amount_at(words, 0);
  const ChatUnit* si = amount && amount->end == words.size() ? si_unit_of(amount->unit->quantity) : nullptr;
  const auto value = si ? amount->in_si() : std::nullopt;
  const auto digits = value ? value->decimal_text() : std::nullopt;
  if (!digits) return std::nullopt;
  const std::string converted = *digits + " " + si->symbol;
  return is_constant(converted) ? std::optional(converted) : std::nullopt;
}

/// The symbol that a unit stands for, where that is plain: m for kg.
std::optional<std::string> symbol_of_unit(const ChatUnit* unit) {
  if (!unit) return std::nullopt;
  const auto& symbols = chat_formula_table().unit_symbols;
  const auto found = std::ranges::find(symbols, unit->quantity, &std::pair<std::string, std::string>::first);
  return found == symbols.end() ? std::nullopt : std::optional(found->second);
}
std::optional<std::string> symbol_of_unit(std::string_view value) { return symbol_of_unit(unit_of_amount(value)); }

/// "U = 230 V", or "Masse 5 kg", "eine Masse von 5 kg".
std::optional<std::pair<std::string, std::string>> binding_in(std::string_view clause) {
  if (const auto sides = split_once(clause, "=")) {
    const auto words = split_words(sides->first);
    if (words.empty() || !is_name(words.back())) return std::nullopt;
    // "r = 5 m berechnen": the value ends where the prose begins.
    const auto value_words = split_words(sides->second);
    std::size_t count = value_words.size();
    while (count > 1 && is_prose(value_words[count - 1])) --count;
    if (count == 0) return std::nullopt;
    const auto value = verifier_value({value_words.front().begin(), value_words[count - 1].end()});
    if (!value) return std::nullopt;
    return std::pair{symbol_for(words.back()).value_or(std::string(words.back())), *value};
  }
  const auto words = split_words(clause);
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    const auto symbol = symbol_for(trim_any(words[index], U":"));
    if (!symbol) continue;
    std::size_t start = index + 1;
    while (start < words.size() && is_one_of(to_lower(words[start]), {"von", "ist", "beträgt", "betraegt", ":"}))
      ++start;
    if (start >= words.size()) return std::nullopt;
    // "radius 15 cm volumen in litern": the value ends where the words that follow it begin.
    for (std::size_t last = words.size(); last > start; --last)
      if (const auto value = verifier_value(trim({words[start].begin(), words[last - 1].end()}))) {
        if (const auto kind = symbol_of_unit(*value); kind && *kind != *symbol) return std::nullopt;
        return std::pair{*symbol, *value};
      }
  }
  return std::nullopt;
}

/// The amounts of a clause with units, each with the symbol that a word right before or behind it names ("radius 10
/// cm", "7,5 m seitenlaenge"), else that its unit stands for ("2 kg bei 3 m/s" are m and v). A word whose quantity the
/// unit contradicts ("energie 2 kg") does not name it, and a length that no word names is left to `lone_length`.
std::vector<std::pair<std::string, std::string>> named_amounts(std::string_view clause) {
  std::vector<std::pair<std::string, std::string>> found;
  const AmountWords words = amount_words_of(clause);
  for (const Amount& amount : amounts_in(words)) {
    // "ein kilo aepfel" names a thing, not a value.
    if (std::ranges::none_of(words[amount.first], is_ascii_digit)) continue;
    Texts typed;
    for (std::size_t index = amount.first; index < amount.end; ++index) typed.push_back(words[index]);
    const auto value = verifier_value(join(typed, " "));
    if (!value) continue;
    const auto by_unit = symbol_of_unit(amount.unit);
    const auto fits = [&](const std::optional<std::string>& symbol) {
      return symbol && (!by_unit || *symbol == *by_unit);
    };
    std::size_t before = amount.first;
    while (before > 0 && is_one_of(words[before - 1], {"von", "ist", "betraegt", "="})) --before;
    const auto named_before = before > 0 ? symbol_for(words[before - 1]) : std::nullopt;
    const auto named_behind = amount.end < words.size() ? symbol_for(words[amount.end]) : std::nullopt;
    if (fits(named_before))
      found.emplace_back(*named_before, *value);
    else if (fits(named_behind))
      found.emplace_back(*named_behind, *value);
    else if (by_unit)
      found.emplace_back(*by_unit, *value);
  }
  return found;
}

/// The one length of a message, where no word names it.
std::optional<std::string> lone_length(std::string_view message) {
  const AmountWords words = amount_words_of(message);
  std::optional<std::string> found;
  for (const Amount& amount : amounts_in(words)) {
    if (amount.unit->quantity != "Länge") continue;
    const bool named = (amount.first > 0 && symbol_for(words[amount.first - 1])) ||
                       (amount.end < words.size() && symbol_for(words[amount.end]));
    if (named || found) return std::nullopt;
    Texts typed;
    for (std::size_t index = amount.first; index < amount.end; ++index) typed.push_back(words[index]);
    found = verifier_value(join(typed, " "));
  }
  return found;
}

/// A formula of the person's own: "P = U * I".
std::optional<std::string> own_formula_in(std::string_view clause) {
  const auto sides = split_once(clause, "=");
  if (!sides) return std::nullopt;
  // "Löse R = U / I": the name in front of the sign is the left side.
  const auto left_words = split_words(sides->first);
  if (left_words.empty() || !is_name(left_words.back()) || is_constant(trim(sides->second))) return std::nullopt;
  const auto tokens = tokenize_math_expression(sides->second);
  if (!tokens || std::ranges::none_of(*tokens, [](const MathToken& token) {
        return token.kind == MathTokenKind::Ident && !is_math_function(token.name);
      }))
    return std::nullopt;
  return fmt::format("{} = {}", left_words.back(), trim(sides->second));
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

bool asks_anything(std::string_view message) {
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  const auto is_in_message = [&](const std::string& words) { return folded.contains(words); };
  return message.contains('?') || std::ranges::any_of(table.asking_words, is_in_message) ||
         std::ranges::any_of(std::views::keys(table.question_symbols), is_in_message);
}

/// The quantity asked for: "welche Kraft", "wie viel Watt", "Berechne die Fläche".
std::optional<std::string> asked_symbol(std::string_view message) {
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  std::vector<std::string_view> words;
  for (const std::string_view word : split_words(folded)) words.push_back(trim_any(word, U",;!?.:()"));
  for (std::size_t index = 0; index + 1 < words.size(); ++index)
    for (const auto& [question, symbol] : table.question_symbols)
      if (fmt::format("{} {}", words[index], words[index + 1]) == question) return symbol;
  for (std::size_t index = 0; index < words.size(); ++index) {
    std::size_t after = 0;
    for (const std::string& asking : table.asking_words) {
      const std::string phrase = asking;
      if (words[index] == phrase) after = index + 1;
      if (index + 1 < words.size() && fmt::format("{} {}", words[index], words[index + 1]) == phrase) after = index + 2;
    }
    for (std::size_t ahead = after; after > 0 && ahead < std::min(after + 3, words.size()); ++ahead) {
      if (const auto symbol = symbol_for(words[ahead])) return symbol;
      for (const auto& [unit, symbol] : table.unit_quantities)
        if (words[ahead] == unit) return symbol;
    }
  }
  return std::nullopt;
}

/// The symbols of every quantity that the message names: "Fläche Kreis mit r = 5 m berechnen".
std::vector<std::string> named_symbols(std::string_view message) {
  std::vector<std::string> symbols;
  for (const std::string_view word : split_words(message))
    if (const auto symbol = symbol_for(trim_any(word, U",;!?.:()"))) symbols.push_back(*symbol);
  return symbols;
}

/// The values and the formula of a message, and what it asks for.
class FormulaReading {
 public:
  explicit FormulaReading(std::string_view message) : message_(message) {
    for (const std::string& clause : clauses_of(message)) {
      std::vector<std::pair<std::string, std::string>> found;
      if (!clause.contains('=')) found = named_amounts(clause);
      has_named_value_ |= clause.contains('=');
      if (found.empty())
        if (const auto binding = binding_in(clause)) {
          found.push_back(*binding);
          has_named_value_ = true;
        }
      for (const auto& [symbol, value] : found) {
        bindings_.insert({symbol, value});
        sources_.insert({symbol, clause});
      }
      if (!found.empty())
        continue;
      else if (const auto formula = own_formula_in(clause); formula && !own_)
        own_ = formula;
      else if (clause.contains('='))
        has_other_equation_ = true;
    }
    take_daily_time();
  }

  /// Whether this is a formula to fill in: values, no further equation, and either a formula, a question or the name
  /// of a quantity that has no value yet.
  bool is_request() const {
    const auto names_unknown = [&] {
      return std::ranges::any_of(named_symbols(message_),
                                 [&](const std::string& symbol) { return !bindings_.contains(symbol); });
    };
    // Values known only by their unit ("2021 S.") make no request unless something is asked of them.
    const bool asks = asks_anything(message_) && (has_named_value_ || asked_symbol(message_));
    return !bindings_.empty() && !has_other_equation_ && (own_ || asks || names_unknown());
  }

  FormulaRequest request() const {
    const std::string& length = chat_formula_table().single_length;
    if (!bindings_.contains(length))
      if (const auto value = lone_length(message_)) {
        bindings_[length] = *value;
        sources_[length] = *value;
      }
    std::optional<std::string> target = asked_symbol(message_);
    if (own_) return own_request(target);
    if (!target)
      for (const std::string& named : named_symbols(message_))
        if (!bindings_.contains(named) && formula_for(named)) target = named;
    if (!target) return {.diagnosis = kMathVerifierTexts.fill("nothing_asked", given())};
    if (const ChatFormula* formula = formula_for(*target)) return filled(formula->equation, *target);
    return {.diagnosis = kMathVerifierTexts.fill("no_formula", *target, given())};
  }

 private:
  /// "Löse R = U / I nach I", or the one name of the formula that has no value.
  FormulaRequest own_request(std::optional<std::string> target) const {
    for (const std::string& name : names_in(*own_))
      if (contains_word(message_, "nach " + name)) target = name;
    for (const std::string& name : names_in(*own_))
      if (fits(*own_, name) && (!target || name == *target)) return filled(*own_, name);
    return {.diagnosis = kMathVerifierTexts.fill("formula_not_filled", *own_)};
  }

  /// Whether `equation` holds `wanted` and has a value for every other name.
  bool fits(const std::string& equation, const std::string& wanted) const {
    const std::set<std::string> names = names_in(equation);
    return names.contains(wanted) && !bindings_.contains(wanted) &&
           std::ranges::all_of(names,
                               [&](const std::string& name) { return name == wanted || bindings_.contains(name); });
  }

  /// The formula the message names by a cue, else one with `wanted` on its left, which evaluates it rather than
  /// solving for it, else any that fits.
  const ChatFormula* formula_for(const std::string& wanted) const {
    const std::string folded = folded_for_units(message_);
    const auto gives = [&](const ChatFormula& formula) {
      return trim(split_once(formula.equation, "=")->first) == wanted;
    };
    const ChatFormula* best = nullptr;
    for (const ChatFormula& formula : chat_formula_table().formulas) {
      if (!fits(formula.equation, wanted)) continue;
      if (std::ranges::any_of(formula.cues, [&](const std::string& cue) { return folded.contains(cue); }))
        return &formula;
      if (!best || (gives(formula) && !gives(*best))) best = &formula;
    }
    return best;
  }

  FormulaRequest filled(const std::string& equation, const std::string& wanted) const {
    FormulaRequest found{.equation = equation, .target = wanted};
    for (const std::string& name : names_in(equation))
      if (bindings_.contains(name)) {
        found.bindings[name] = bindings_.at(name);
        found.sources.push_back(sources_.at(name));
      }
    return found;
  }

  std::string given() const {
    Texts values;
    for (const auto& [name, value] : bindings_) values.push_back(name + " = " + value);
    return join(values, ", ");
  }

  /// "4 stunden am tag, 30 tage": the time of a day times the days, as one time.
  void take_daily_time() {
    const AmountWords words = amount_words_of(message_);
    const std::vector<Amount> amounts = amounts_in(words);
    const auto is_time = [](const Amount& amount) { return amount.unit->quantity == "Zeit"; };
    const auto daily = std::ranges::find_if(amounts, [&](const Amount& amount) {
      return is_time(amount) && amount.end + 1 < words.size() &&
             is_one_of(words[amount.end], chat_formula_table().per_words) &&
             chat_unit_for_symbol("d") == unit_at(words, amount.end + 1).unit;
    });
    if (daily == amounts.end()) return;
    for (const Amount& span : amounts) {
      if (&span == &*daily || !is_time(span) || span.first <= daily->end + 1) continue;
      const auto days = span.in_si() ? *span.in_si() / unit_scale(*chat_unit_for_symbol("d")) : std::nullopt;
      const auto total = days ? daily->value * *days : std::nullopt;
      const auto value = total ? total->decimal_text() : std::nullopt;
      if (!value) return;
      if (const auto bound = verifier_value(*value + " " + daily->unit->symbol)) {
        bindings_["t"] = *bound;
        sources_["t"] =
            fmt::format("{} {}", daily->value.decimal_text().value_or(""), span.value.decimal_text().value_or(""));
      }
      return;
    }
  }

  std::string_view message_;
  mutable SymbolTexts bindings_;
  mutable std::map<std::string, std::string> sources_;
  std::optional<std::string> own_;
  bool has_other_equation_ = false;
  bool has_named_value_ = false;
};

}  // namespace

std::optional<std::string> values_asked_for(std::string_view message) {
  if (std::ranges::any_of(message, is_ascii_digit) || !asks_anything(message)) return std::nullopt;
  const ChatFormulaTable& table = chat_formula_table();
  const std::string folded = folded_for_units(message);
  for (const ChatFormula& formula : table.formulas) {
    // A cue names the formula as a word of its own or inflected ("kinetische"), not inside a longer word
    // ("Raumvolumen" is no "Raum").
    const auto names = [&](const std::string& cue) {
      return std::ranges::any_of(
          split_words(folded, [](char32_t c) { return !is_alphabetic(c); }),
          [&](std::string_view word) { return word.starts_with(cue) && word.size() <= cue.size() + 3; });
    };
    if (std::ranges::none_of(formula.cues, names)) continue;
    const auto [left, right] = *split_once(formula.equation, "=");
    Texts wanted;
    for (const std::string& name : names_in(right)) {
      const auto word = std::ranges::find(table.quantity_words, name, &std::pair<std::string, std::string>::second);
      wanted.push_back(word == table.quantity_words.end() ? name : fmt::format("{} ({})", name, word->first));
    }
    return kMathVerifierTexts.fill("values_missing", trim(formula.equation), join(wanted, ", "));
  }
  return std::nullopt;
}

std::optional<FormulaRequest> formula_request_from_chat_text(std::string_view message) {
  const FormulaReading reading(message);
  return reading.is_request() ? std::optional(reading.request()) : std::nullopt;
}

}  // namespace oxel
