#include "pimo_math_arena/arena_catalogue/answers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "reading/answer_forms.h"
#include "support/text.h"

namespace oxel {
namespace {

/// Removed in this order: "cm" has to wait for its powers.
constexpr std::string_view kIgnoredPieces[] = {" ", "%", "€", "euro", "cm²", "cm2", "cm³", "cm3", "cm", "°"};

bool is_closing_mark(char32_t c) { return c == '.' || c == '!' || c == '?'; }

void drop_trailing_decimal_zeros(std::string& text) {
  if (!text.contains('.') || text.contains('/')) return;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
}

/// A word answer with the habits of typing forgiven, and no unit taken out of it.
std::string normalize_words(std::string_view answer, LetterCase letter_case) {
  answer = trim(trim_end(trim(answer), is_closing_mark));
  std::string text = letter_case == LetterCase::Kept ? std::string(answer) : to_lower(answer);
  return replace_all(text, " ", "");
}

/// "x = 3" names the number 3.
std::string_view right_of_equals(std::string_view text) {
  const auto sides = split_once(text, "=");
  if (!sides) return text;
  const std::string_view name = trim(sides->first);
  const bool is_name = !name.empty() && name.size() <= 3 && is_ascii_alpha(name.front()) &&
                       std::ranges::all_of(name, [](char c) { return is_ascii_alphanumeric(c) || c == '_'; });
  return is_name ? trim(sides->second) : text;
}

/// A number with at most a unit after it: "3 und 4" and "2, 3, 5" are no single number.
std::optional<AnswerForm> read_number(std::string_view text) {
  std::optional<AnswerForm> form = read_answer_form(right_of_equals(text));
  if (!form) return std::nullopt;
  // "10²", "3 + 4" and "2 · x" are terms, not a number with a unit.
  constexpr std::string_view kTermSigns[] = {"^", "²", "³", "*", "·", "+", "-", "−", "×", "/", ":", "(", "=", "<", ">"};
  const std::string_view unit = form->unit;
  const bool is_term = std::ranges::any_of(kTermSigns, [&](std::string_view sign) { return unit.starts_with(sign); });
  const bool unit_like =
      read_answer_unit(unit) ||
      (std::ranges::none_of(unit, [](char c) { return is_ascii_digit(c) || c == ','; }) && count_words(unit) <= 2);
  if (is_term || !unit_like) return std::nullopt;
  return form;
}

bool same_unit_text(std::string_view a, std::string_view b) {
  return to_lower(replace_all(a, " ", "")) == to_lower(replace_all(b, " ", ""));
}

/// One value that counts as right, in the unit it is due in.
struct Target {
  AnswerForm form;
  std::string unit;
  /// An equivalent that names a unit other than the one due counts only when the answer names a unit too.
  bool needs_unit = false;
};

/// What the task asks of the form of its number.
struct FormAsked {
  bool reduced_fraction = false;
  bool decimal = false;
};

bool forms_fit(const AnswerForm& given, const AnswerForm& target, FormAsked asked) {
  using enum AnswerNumberForm;
  if (target.form == Clock) return given.form == Clock;
  if (given.form == Clock) return false;
  if (target.is_fraction()) {
    const bool as_listed = given.numerator == target.numerator && given.denominator == target.denominator;
    if (given.is_fraction()) return as_listed || !asked.reduced_fraction || given.is_reduced();
    return given.form != Decimal && target.value == std::trunc(target.value);
  }
  if (!given.is_fraction()) return true;
  return !asked.decimal && given.is_reduced() && target.value != std::trunc(target.value);
}

struct Comparison {
  bool right = false;
  std::string conversion_de;
};

Comparison compare(const AnswerForm& given, const Target& target, FormAsked asked) {
  const auto due = read_answer_unit(target.unit);
  if (given.unit.empty() && target.needs_unit) return {};
  if (given.unit.empty()) {
    return {forms_fit(given, target.form, asked) && same_answer_value(given.value, target.form.value), {}};
  }
  const auto unit = read_answer_unit(given.unit);
  // A clock time read as hours converts to minutes and back; a due "°C" is also written as "°".
  AnswerForm as_number = given;
  if (given.form == AnswerNumberForm::Clock) as_number.form = AnswerNumberForm::Decimal;
  const bool degrees = due && unit && unit->symbol == "°" && due->symbol.starts_with("°");
  if (target.unit.empty()) {
    if (unit && unit->quantity == "ratio")
      return {same_answer_value(given.value, target.form.value) ||
              same_answer_value(given.value * unit->factor, target.form.value)};
    return {forms_fit(given, target.form, asked) && same_answer_value(given.value, target.form.value), {}};
  }
  if (!due) {
    // A counted thing ("Äpfel"): any word that is not a measure may stand for it.
    if (unit && !same_unit_text(given.unit, target.unit)) return {};
    return {forms_fit(given, target.form, asked) && same_answer_value(given.value, target.form.value), {}};
  }
  if (!unit || (unit->quantity != due->quantity && !degrees)) return {};
  if (unit->symbol == due->symbol || degrees)
    return {forms_fit(given, target.form, asked) && same_answer_value(given.value, target.form.value), {}};
  if (target.form.form == AnswerNumberForm::Clock && given.form == AnswerNumberForm::Clock) return {};
  const double converted = given.value * unit->factor / due->factor;
  if (!same_answer_value(converted, target.form.value)) return {};
  if (target.form.is_fraction() && asked.reduced_fraction) return {};
  return {true, fmt::format("{} {} = {} {}", german_answer_number(given.value), trim(given.unit),
                            german_answer_number(target.form.value), target.unit)};
}

/// The unit due: the field's own, else the one the expected value names, else one that an equivalent of the same value
/// names ("3" beside "3 kWh").
std::string due_unit(const AnswerKey& key, const std::optional<AnswerForm>& expected) {
  // A field that shows "/ 6" after its input asks for a numerator, not for a unit.
  const std::string_view shown = trim(key.unit);
  const bool is_unit = !shown.empty() && !shown.starts_with('/') && std::ranges::none_of(shown, is_ascii_digit);
  if (is_unit) return std::string(shown);
  if (!expected) return {};
  if (!expected->unit.empty()) return expected->unit;
  for (const std::string& equivalent : key.equivalents)
    if (const auto form = read_number(equivalent);
        form && read_answer_unit(form->unit) && same_answer_value(form->value, expected->value))
      return form->unit;
  return std::string(key.asked_unit);
}

std::vector<Target> numeric_targets(const AnswerKey& key) {
  std::vector<Target> targets;
  const std::optional<AnswerForm> expected = read_number(key.expected);
  const std::string unit = due_unit(key, expected);
  if (expected) targets.push_back({*expected, unit});
  const auto due = read_answer_unit(unit);
  for (const std::string& equivalent : key.equivalents) {
    const std::optional<AnswerForm> form = read_number(equivalent);
    if (!form) continue;
    if (form->form == AnswerNumberForm::Clock) {
      targets.push_back({*form, form->unit});  // a time is only ever matched by a time
    } else if (!form->unit.empty()) {
      targets.push_back({*form, form->unit, !same_unit_text(form->unit, unit)});
    } else if (unit.empty() || (expected && same_answer_value(std::abs(form->value), std::abs(expected->value)))) {
      // Without a unit an equivalent of another value is a second right answer; with one due it is the due value in
      // some other unit, which counts only where the learner names that unit (and the table converts it).
      targets.push_back({*form, unit});
    } else if (due && due->quantity == "ratio" && expected &&
               same_answer_value(form->value, expected->value * due->factor)) {
      targets.push_back({*form, ""});  // 0,3 is 30 % as a plain number, which needs no unit
    }
  }
  return targets;
}

}  // namespace

std::string normalize_answer(std::string_view answer, LetterCase letter_case) {
  answer = trim(trim_end(trim(answer), is_closing_mark));
  std::string text = letter_case == LetterCase::Kept ? std::string(answer) : to_lower(answer);
  for (const std::string_view piece : kIgnoredPieces)
    if (text.contains(piece)) text = replace_all(text, piece, "");
  std::ranges::replace(text, ',', '.');
  drop_trailing_decimal_zeros(text);
  return text;
}

AnswerVerdict judge_answer(std::string_view answer, const AnswerKey& key) {
  const std::string given_words = normalize_words(answer, key.letter_case);
  if (given_words.empty()) return {};
  std::optional<AnswerForm> given = read_number(answer);
  const std::vector<Target> targets = numeric_targets(key);
  // Where a time is due, "5.15" is a quarter past five.
  const bool time_due =
      std::ranges::any_of(targets, [](const Target& t) { return t.form.form == AnswerNumberForm::Clock; });
  if (given && time_due && given->form == AnswerNumberForm::Decimal) {
    std::string as_time(trim(answer));
    if (const std::size_t point = as_time.find('.'); point != std::string::npos) as_time[point] = ':';
    if (const auto time = read_number(as_time); time && time->form == AnswerNumberForm::Clock) given = time;
  }
  if (given) {
    for (const Target& target : targets) {
      Comparison comparison = compare(*given, target, {key.reduced_fraction, key.decimal_asked});
      if (comparison.right) return {true, std::move(comparison.conversion_de)};
    }
    if (!targets.empty() && read_number(key.expected)) return {};
  }
  const auto is_given = [&](std::string_view text) {
    return !read_number(text) && normalize_words(text, key.letter_case) == given_words;
  };
  return {is_given(key.expected) || std::ranges::any_of(key.equivalents, is_given), {}};
}

bool answers_equivalent(std::string_view answer, std::string_view expected, std::span<const std::string> equivalents,
                        LetterCase letter_case) {
  return judge_answer(answer, {.expected = expected, .equivalents = equivalents, .letter_case = letter_case}).right;
}

bool asks_for_reduced_fraction(std::string_view wording) {
  const std::string lower = to_lower(wording);
  return lower.contains("kürz") || lower.contains("grundform") || lower.contains("reduced");
}

bool asks_for_decimal(std::string_view wording) {
  const std::string lower = to_lower(wording);
  return lower.contains("dezimal") || lower.contains("kommazahl") || lower.contains("decimal");
}

AnswerVerdict judge_challenge(std::string_view answer, const PimoSocraticChallenge& challenge) {
  if (normalize_answer(challenge.expected_answer).empty()) return {normalize_answer(answer).empty(), {}};
  const std::string asked_unit = unit_asked_in(challenge.question_de);
  return judge_answer(answer, {.expected = challenge.expected_answer,
                               .equivalents = challenge.accepted_equivalents,
                               .reduced_fraction = asks_for_reduced_fraction(challenge.question_de),
                               .decimal_asked = asks_for_decimal(challenge.question_de),
                               .asked_unit = asked_unit});
}

}  // namespace oxel
