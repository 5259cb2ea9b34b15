#include "math_verifier/chat.h"

#include <limits>
#include <regex>
#include <set>

#include "math_verifier/chat_calendar.h"
#include "math_verifier/chat_conversion.h"
#include "math_verifier/chat_coverage.h"
#include "math_verifier/chat_extraction.h"
#include "math_verifier/chat_formula.h"
#include "math_verifier/chat_offers.h"
#include "math_verifier/chat_shape_ratio.h"
#include "math_verifier/chat_story.h"
#include "math_verifier/evaluator.h"
#include "math_verifier/examples.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"
#include "math_verifier/verifier.h"
#include "reading/admission.h"
#include "reading/ages.h"
#include "reading/allowance.h"
#include "reading/amount_suffixes.h"
#include "reading/amounts.h"
#include "reading/amounts_left.h"
#include "reading/area_price.h"
#include "reading/asked_quantities.h"
#include "reading/bill.h"
#include "reading/bill_period.h"
#include "reading/body_mass.h"
#include "reading/calendar_dates.h"
#include "reading/clock_times.h"
#include "reading/compound_proportion.h"
#include "reading/consumption.h"
#include "reading/discount_vat.h"
#include "reading/energy_bill.h"
#include "reading/equal_pieces.h"
#include "reading/extra_cost.h"
#include "reading/gain.h"
#include "reading/german_notation.h"
#include "reading/group_size.h"
#include "reading/interest_question.h"
#include "reading/list_statistics.h"
#include "reading/math_words.h"
#include "reading/operation_chain.h"
#include "reading/opinion_question.h"
#include "reading/pack_fill.h"
#include "reading/part_of_unit.h"
#include "reading/percent_of_group.h"
#include "reading/percent_question.h"
#include "reading/plain_problem.h"
#include "reading/portions.h"
#include "reading/posts_along.h"
#include "reading/price_question.h"
#include "reading/quantity_chain.h"
#include "reading/rate_story.h"
#include "reading/ratio_split.h"
#include "reading/recipe_scaling.h"
#include "reading/rest_after_part.h"
#include "reading/result_check.h"
#include "reading/rounding.h"
#include "reading/rule_of_three.h"
#include "reading/share_on_one.h"
#include "reading/shopping.h"
#include "reading/side_numbers.h"
#include "reading/size_share.h"
#include "reading/supplies.h"
#include "reading/times_as_large.h"
#include "reading/trip_legs.h"
#include "reading/typed_words.h"
#include "reading/units.h"
#include "reading/unknowable_price.h"
#include "reading/untold_values.h"
#include "reading/week_days.h"
#include "reading/whole_from_part.h"
#include "reading/working_hours.h"
#include "support/clock.h"
#include "support/fraction.h"

namespace oxel {
namespace {

/// `reading` with the words that change what is asked marked used where the answering reader's own lexicons name
/// them: that reader has taken them into account.
Reading known_by(Reading reading, std::string_view message, std::initializer_list<std::string_view> lexicons) {
  for (const std::string_view lexicon : lexicons) use_role_words_of_lexicon(reading, message, lexicon);
  return reading;
}

/// A price question's reading with the words that change what is asked marked used: those that its lexicons name
/// where the message tells its amounts and names other roles; in the clause that asks, a rest only where the sum
/// takes something off and a difference only where it is the change alone or a subtraction. "4 % mehr gehalt, wie viel
/// euro mehr" answered with the new salary has left the second "mehr" aside. A rest that repeats one of the story
/// ("ein viertel fehlt ... wie viele fehlen") asks for what the story named. A way back counts where the sum goes
/// twice, gives change or pays a loan back.
Reading known_by_price_question(const PriceQuestion& question, std::string_view message) {
  const Reading known = known_by(question.reading, message,
                                 {"reading/price_words.json", "reading/percent_words.json", "reading/saving_words.json",
                                  "reading/period_words.json"});
  Reading reading = question.reading;
  const TextSpan asked = asking_clause(message);
  const std::string_view sum = question.sum;
  // "(60 - 50) / 50" subtracts amounts; the "1 - " of a factor "(1 - 30 %)" takes a share off.
  const bool subtracts = replace_all(replace_all(sum, "(1 - ", "("), "(1 + ", "(").contains(" - ");
  const bool takes_off = subtracts || sum.contains("(1 - ") || sum.contains("/ (1 + ");
  const bool is_change_alone = sum.contains('%') && !sum.contains("(1 ");
  const std::vector<RoleWord> words = role_words_in(message);
  const auto in_asked = [&](const RoleWord& word) { return word.span.begin >= asked.begin; };
  const auto stem = [&](const RoleWord& word) { return folded_for_reading(word.span.in(message)).substr(0, 4); };
  // "abends wieder zurück" is driven twice; "was bekomme ich zurück" is the change of a payment, and a loan is paid
  // back with its interest.
  const bool doubles = sum.contains("* 2") || sum.starts_with("2 *") || sum.contains("(2 *") || sum.contains(" 2 *");
  const bool pays_back = subtracts || sum.contains('^');
  for (const RoleWord& word : words) {
    if (word.role == "there_and_back") {
      if (known.has_used(word.span) && (doubles || pays_back)) reading.use(word.span);
      continue;
    }
    const bool asks_what_it_is = in_asked(word) && (word.role == "rest" || word.role == "difference");
    if (!asks_what_it_is) {
      if (known.has_used(word.span)) reading.use(word.span);
      continue;
    }
    const bool repeats_story = std::ranges::any_of(words, [&](const RoleWord& told) {
      return !in_asked(told) && told.role == "rest" && word.role == "rest" && stem(told) == stem(word) &&
             known.has_used(told.span);
    });
    if (repeats_story || (word.role == "rest" && takes_off) ||
        (word.role == "difference" && (is_change_alone || subtracts)))
      reading.use(word.span);
  }
  return reading;
}

MathReport reworded(MathDemoState& state, MathReport report, std::string prose) {
  report.controlled_verbalization_de = std::move(prose);
  return publish_math_report(state, std::move(report));
}

/// "200 + 19 %" means 19 % of the 200, as on a pocket calculator.
std::string with_percent_of_base(const std::string& sum) {
  const std::size_t sign = sum.find_last_of("+-");
  if (sign == std::string::npos || !sum.ends_with('%')) return sum;
  const std::string_view base = trim(std::string_view(sum).substr(0, sign));
  const std::string_view rate = trim_any(std::string_view(sum).substr(sign + 1), U" %");
  return parse_real(base) && parse_real(rate) ? fmt::format("{} * (1 {} {} %)", base, sum[sign], rate) : sum;
}

/// The sign of a change named by `words`: "-" for a discount, "+" for a surcharge, nothing for anything else.
const char* sign_of_change(std::string_view words) {
  const MathChatVocabulary& vocabulary = math_chat_vocabulary();
  const MathWords kind(words);
  return kind.have_any(vocabulary.discount_words) ? "-" : kind.have_any(vocabulary.surcharge_words) ? "+" : nullptr;
}

/// "15 % Rabatt auf 79.90" and "79.90 mit 15 Prozent Rabatt" are 79.90 * (1 - 15 %), "10 % Aufschlag auf 200" and
/// "200 plus 10 % Zuschlag" are 200 * (1 + 10 %).
std::optional<std::string> sum_of_rate(std::string_view text) {
  static const std::regex kRateFirst(
      R"(([0-9]+(?:\.[0-9]+)?)\s*(?:%|prozent)\s*([^\s0-9]+)\s+(?:auf|von|vom|bei|für)\s+(?:[^\s0-9]+\s+){0,3}?)"
      R"(([0-9]+(?:\.[0-9]+)?)(?=\s*(?:€|euro|eur)?\s*(?:[,.?!]|$)))",
      std::regex::icase);
  static const std::regex kBaseFirst(
      R"(([0-9]+(?:\.[0-9]+)?)\s*(?:€|euro|eur)?\s+(mit|abzüglich|abzueglich|minus|plus|zuzüglich|zuzueglich)\s+)"
      R"(([0-9]+(?:\.[0-9]+)?)\s*(?:%|prozent)(?:\s+([^\s0-9,.?!]+))?(?=\s*(?:[,.?!]|$)))",
      std::regex::icase);
  std::cmatch match;
  if (std::regex_search(text.data(), text.data() + text.size(), match, kRateFirst)) {
    const char* sign = sign_of_change(match.str(2));
    if (sign) return fmt::format("{} * (1 {} {} %)", match.str(3), sign, match.str(1));
  }
  if (std::regex_search(text.data(), text.data() + text.size(), match, kBaseFirst)) {
    const std::string connective = to_lower(match.str(2));
    const char* sign = connective.starts_with("mit")                            ? sign_of_change(match.str(4))
                       : connective.starts_with("abz") || connective == "minus" ? "-"
                                                                                : "+";
    if (sign) return fmt::format("{} * (1 {} {} %)", match.str(1), sign, match.str(3));
  }
  return std::nullopt;
}

/// "Wie viel Prozent sind 30 von 120?": the part and the whole.
std::optional<std::pair<std::string, std::string>> share_asked_for(std::string_view text) {
  static const std::regex kShare(
      R"(wie\s*viel\w*\s+(?:prozent|%)\s+(?:\w+\s+){0,2}?([0-9]+(?:\.[0-9]+)?)\s*(?:[^\s0-9]+\s+)?(?:von|aus)\s+)"
      R"((?:\w+\s+){0,2}?([0-9]+(?:\.[0-9]+)?))",
      std::regex::icase);
  std::cmatch match;
  if (!std::regex_search(text.data(), text.data() + text.size(), match, kShare)) return std::nullopt;
  return std::pair{match.str(1), match.str(2)};
}

/// The exact value of `sum` behind what was asked, in `unit`: "30 von 120 = 25 %", "(28 / 24)² − 1 ≈ 36,11 %".
MathReport work_out_asked(MathDemoState& state, const std::string& sum, std::string_view asked, std::string_view unit) {
  MathReport report = run_math_verifier(state, sum);
  const auto value = exact_value_of(report.input_expression);
  if (!report.is_valid_and_consistent || !value) return report;
  const std::string amount = german_amount(*value);
  const bool is_rounded = amount.starts_with("≈ ");
  const std::string shown = is_rounded ? amount.substr(std::string_view("≈ ").size()) : amount;
  const std::string line = kMathVerifierTexts.fill("sum", asked, is_rounded ? "≈" : "=",
                                                   unit.empty() ? shown : fmt::format("{} {}", shown, unit));
  return reworded(state, std::move(report), line);
}

/// "200 g · (26 cm / 20 cm)² = 338 g".
MathReport work_out_shape(MathDemoState& state, const ShapeRatio& shape) {
  return work_out_asked(state, shape.sum, shape.shown, shape.unit);
}

/// "20 / 1,5 ≈ 13,33", and the whole packs that takes: 14.
MathReport work_out_coverage(MathDemoState& state, const CoverageSum& coverage) {
  MathReport report = work_out_asked(state, coverage.sum, coverage.shown, coverage.unit);
  const auto value = exact_value_of(report.input_expression);
  if (!coverage.whole || !report.is_valid_and_consistent || !value || value->is_whole()) return report;
  const double whole = std::ceil(value->to_double() - 1e-9);
  const std::string amount = german_amount(*value);
  std::string prose = kMathVerifierTexts.fill("whole_pieces", plain_number(whole), coverage.shown,
                                              amount.starts_with("≈ ") ? amount : "= " + amount);
  return reworded(state, std::move(report), std::move(prose));
}

/// "30 von 120 = 25 %".
MathReport work_out_share(MathDemoState& state, const std::pair<std::string, std::string>& share) {
  const auto& [part, whole] = share;
  return work_out_asked(state, fmt::format("{} / {} * 100", part, whole),
                        replace_all(fmt::format("{} von {}", part, whole), ".", ","), "%");
}

/// Adding and multiplying decimals gives a decimal of known length, so whatever `value` has beyond it is an artefact of
/// binary arithmetic: 0.1 + 0.2 - 0.3 is 0. The value of any other `sum` is returned as it is.
double without_binary_noise(double value, std::string_view sum) {
  if (!trim_any(sum, U"0123456789.+-*·×() ").empty()) return value;
  const bool multiplies = contains_any(sum, {"*", "·", "×", "("});
  std::size_t decimals = 0;
  for (const std::string_view number : split_words(sum, [](char32_t c) { return !is_ascii_digit(c) && c != '.'; }))
    if (const auto parts = split_once(number, "."))
      decimals = multiplies ? decimals + parts->second.size() : std::max(decimals, parts->second.size());
  if (decimals > std::numeric_limits<double>::digits10) return value;
  const double rounded = parse_real(fixed_number(value, static_cast<int>(decimals))).value_or(value);
  return rounded == 0 ? 0 : rounded;  // Not -0.
}

/// The exact result, where the sum has one of few places: "9999999800000001", "0.125", or "7/12 ≈ 0.5833" when a
/// fraction is wanted. Nothing for a value with more places than are shown and no fraction asked for.
std::optional<std::string> exact_result(std::string_view sum, bool wants_fraction) {
  const auto value = exact_value_of(sum);
  if (!value) return std::nullopt;
  const std::string shown = replace_all(german_amount(*value), ",", ".");
  const bool is_rounded = shown.starts_with("≈ ");
  if (!wants_fraction || value->is_whole()) return is_rounded ? std::nullopt : std::optional(shown);
  return value->fraction_text() + " " + (is_rounded ? shown : "= " + shown);
}

/// Wants no derivation, and no more places than make sense: "17 * 23 = 391", "1 / 3 ≈ 0,3333".
MathReport work_out_sum(MathDemoState& state, const std::string& sum, bool wants_fraction) {
  constexpr double kLargestExactWhole = 0x1p53;
  MathReport report = run_math_verifier(state, with_percent_of_base(sum));
  if (!report.is_valid_and_consistent) return report;
  if (const auto exact = exact_result(report.input_expression, wants_fraction)) {
    const std::string line = kMathVerifierTexts.fill("sum", report.input_expression, "=", *exact);
    return reworded(state, std::move(report), replace_all(line, ".", ","));
  }

  const double value = without_binary_noise(report.solutions.front(), report.input_expression);
  const bool is_in_range = std::abs(value) < kLargestExactWhole;
  const auto decimal = is_in_range ? amount_of(value) : std::nullopt;
  std::string result = decimal ? german_amount(*decimal) : replace_all(json_number(value), ".", ",");
  const bool is_exact =
      decimal && !result.starts_with("≈ ") && std::abs(decimal->to_double() - value) <= 1e-14 * std::abs(value);
  if (result.starts_with("≈ ")) result = result.substr(std::string_view("≈ ").size());
  if (!report.result_unit_symbol.empty()) result += " " + report.result_unit_symbol;
  const std::string line =
      kMathVerifierTexts.fill("sum", replace_all(report.input_expression, ".", ","), is_exact ? "=" : "≈", result);
  return reworded(state, std::move(report), line);
}

/// A price is paid in cents: "79,90 * (1 - 15 %) = 67,915" is 67,92 € at the till.
MathReport with_cents(MathDemoState& state, MathReport report, bool is_price) {
  const auto value = exact_value_of(report.input_expression);
  const auto cents = value ? rounded_to(*value, 2) : std::nullopt;
  if (!report.is_valid_and_consistent || !cents || !is_price) return report;
  // "11,5" is read as eleven euros fifty: money is shown with both places of its cents.
  const std::string euros = cents_text(*value);
  if (*cents == *value && euros == german_amount(*value) && report.controlled_verbalization_de.contains("€"))
    return report;
  std::string prose =
      kMathVerifierTexts.fill(*cents == *value ? "in_euros" : "in_cents", report.controlled_verbalization_de, euros);
  return reworded(state, std::move(report), std::move(prose));
}

MathReport with_cents(MathDemoState& state, MathReport report, std::string_view message) {
  const bool is_price = message.contains("€") || MathWords(message).have_any(math_chat_vocabulary().money_words);
  return with_cents(state, std::move(report), is_price);
}

/// A price, a rate or a share, read into one sum: to the cent where it is money, with "%" where it is a rate.
MathReport unread(MathDemoState& state, std::string action, std::string_view input, std::string diagnosis);

/// "`180 * 25 % = 45` – also **45 €**": one value of several asked, worked exactly; nothing where it has no value.
std::optional<std::string> asked_value_line(const std::string& sum, const PriceQuestion& question) {
  const auto value = exact_value_of(sum);
  if (!value) return std::nullopt;
  const std::string amount = german_amount(*value);
  const bool is_rounded = amount.starts_with("≈ ");
  const std::string shown = replace_all(sum, ".", ",");
  const std::string unit = question.is_percent ? " %" : question.unit.empty() ? "" : " " + question.unit;
  std::string line = kMathVerifierTexts.fill(
      "asked_sum", shown, is_rounded ? "≈" : "=",
      (is_rounded ? amount.substr(std::string_view("≈ ").size()) : amount) + (question.is_money ? "" : unit));
  if (!question.is_money) return line;
  const auto cents = rounded_to(*value, 2);
  if (!cents) return std::nullopt;
  return kMathVerifierTexts.fill(*cents == *value ? "in_euros" : "in_cents", line, cents_text(*value));
}

/// Several values asked at once, each on a line with its name: "Ersparnis: … · Neuer Preis: …".
MathReport work_out_asked_values(MathDemoState& state, const PriceQuestion& question) {
  MathReport report = work_out_sum(state, question.sum, false);
  if (!report.is_valid_and_consistent) return report;
  Texts lines;
  const auto first = asked_value_line(question.sum, question);
  if (!first) return report;
  lines.push_back(kMathVerifierTexts.fill("asked_value", question.label, *first));
  for (const AskedValue& asked : question.also) {
    const auto line = asked_value_line(asked.sum, question);
    if (!line) return unread(state, "read_message", question.sum, kMathVerifierTexts.text("asked_value_missing"));
    lines.push_back(kMathVerifierTexts.fill("asked_value", asked.label, *line));
  }
  return reworded(state, std::move(report), join(lines, "\n"));
}

MathReport work_out_price_as_asked(MathDemoState& state, const PriceQuestion& question) {
  if (!question.also.empty()) return work_out_asked_values(state, question);
  MathReport report = work_out_sum(state, question.sum, question.is_fraction);
  if (question.is_money) return with_cents(state, std::move(report), true);
  const auto value = exact_value_of(report.input_expression);
  if ((!question.is_percent && question.unit.empty()) || !report.is_valid_and_consistent || !value) return report;
  const std::string amount = german_amount(*value);
  const bool is_rounded = amount.starts_with("≈ ");
  const std::string asked = question.shown.empty() ? report.input_expression : question.shown;
  const std::string line =
      kMathVerifierTexts.fill("sum", replace_all(asked, ".", ","), is_rounded ? "≈" : "=",
                              (is_rounded ? amount.substr(std::string_view("≈ ").size()) : amount) + " " +
                                  (question.is_percent ? "%" : question.unit));
  return reworded(state, std::move(report), line);
}

/// The result, and in its own paragraph what it takes as given that the message does not say.
MathReport work_out_price(MathDemoState& state, const PriceQuestion& question) {
  MathReport report = work_out_price_as_asked(state, question);
  if (question.assumed.empty() || !report.is_valid_and_consistent) return report;
  std::string prose = report.controlled_verbalization_de;
  prose.insert(std::min(prose.find("\n\n"), prose.size()), "  \n" + question.assumed);
  return reworded(state, std::move(report), std::move(prose));
}

/// "`3 * 1,2 * 1,5 = 5,4 m²`": the count times the sides of one, in the unit of the result.
MathReport work_out_equal_pieces(MathDemoState& state, const EqualPieces& pieces) {
  return work_out_price(state, PriceQuestion{.sum = pieces.sum, .is_money = false, .unit = pieces.unit});
}

/// "6 · 30 min + 1 · 60 min = 240 min – also 4 h 0 min": a week of days, its minutes told in hours as well.
MathReport work_out_week(MathDemoState& state, const PriceQuestion& question) {
  MathReport report = work_out_price(state, question);
  const auto value = exact_value_of(report.input_expression);
  if (!question.unit.starts_with("min ") || !report.is_valid_and_consistent || !value || !value->is_whole() ||
      value->to_double() < 60)
    return report;
  const auto minutes = static_cast<long long>(value->to_double());
  std::string prose =
      kMathVerifierTexts.fill("in_hours_and_minutes", report.controlled_verbalization_de, minutes / 60, minutes % 60);
  return reworded(state, std::move(report), std::move(prose));
}

/// "(150 · 2) / 20 = 15", and the whole containers that takes where it is not whole: "9 Kisten".
MathReport work_out_supply(MathDemoState& state, const SupplyQuestion& question) {
  MathReport report = work_out_asked(state, question.sum, question.shown, question.unit);
  if (question.is_money) return with_cents(state, std::move(report), true);
  const auto value = exact_value_of(report.input_expression);
  if (question.containers.empty() || !report.is_valid_and_consistent || !value || value->is_whole()) return report;
  const double whole = std::ceil(value->to_double() - 1e-9);
  const std::string amount = german_amount(*value);
  std::string prose = kMathVerifierTexts.fill("whole_containers", plain_number(whole), question.containers,
                                              question.shown, amount.starts_with("≈ ") ? amount : "= " + amount);
  return reworded(state, std::move(report), std::move(prose));
}

/// "5 * 400 * 12,9 / 1000 = 25,8 €", and the whole things that takes where it counts them ("113 Platten"), or the
/// whole periods that a supply lasts ("33 Tage").
MathReport work_out_chain(MathDemoState& state, const QuantityChain& chain) {
  if (chain.is_money) return with_cents(state, work_out_sum(state, chain.sum, false), true);
  const std::string shown = replace_all(chain.sum, ".", ",");
  MathReport report = work_out_asked(state, chain.sum, shown, chain.unit);
  const auto value = exact_value_of(report.input_expression);
  if (chain.whole == QuantityChain::Whole::No || !report.is_valid_and_consistent || !value || value->is_whole())
    return report;
  const bool up = chain.whole == QuantityChain::Whole::Up;
  const double whole = up ? std::ceil(value->to_double() - 1e-9) : std::floor(value->to_double() + 1e-9);
  const std::string amount = german_amount(*value);
  std::string prose = kMathVerifierTexts.fill(up ? "whole_containers" : "whole_periods", plain_number(whole),
                                              chain.unit, shown, amount.starts_with("≈ ") ? amount : "= " + amount);
  return reworded(state, std::move(report), std::move(prose));
}

/// A report of what could not be read, in one German sentence.
MathReport unread(MathDemoState& state, std::string action, std::string_view input, std::string diagnosis) {
  MathReport report{.action_performed = std::move(action),
                    .input_expression = std::string(input),
                    .result_quantity_de = "Widerspruch / Undefiniert",
                    .result_dimension_vector = "[Widerspruch]",
                    .error_diagnosis_de = diagnosis,
                    .compute_latency_us = 1,
                    .controlled_verbalization_de = diagnosis};
  return publish_math_report(state, std::move(report));
}

/// "3 + 7 + 8 + 12", German, with the unit behind a value where the values have one.
std::string listed(const std::vector<Fraction>& values, std::string_view separator) {
  Texts shown;
  for (const Fraction& value : values) shown.push_back(german_amount(value));
  return join(shown, separator);
}

std::string with_unit(const Fraction& value, const std::string& unit) {
  std::string shown = unit == "€" ? cents_text(value) : german_amount(value);
  if (shown.starts_with("≈ ")) shown = shown.substr(std::string_view("≈ ").size());
  return unit.empty() ? shown : shown + " " + unit;
}

/// "(2 · 2 + 3) / 3" and the weighted sum and weight it stands for.
struct WeightedSum {
  std::string shown;
  Fraction sum;
  Fraction weight;
};
std::optional<WeightedSum> weighted_sum(const ListQuestion& question) {
  WeightedSum result;
  Texts terms;
  for (std::size_t index = 0; index < question.values.size(); ++index) {
    const Fraction& value = question.values[index];
    const Fraction& weight = question.weights[index];
    const auto term = value * weight;
    const auto sum = term ? result.sum + *term : std::nullopt;
    const auto total = result.weight + weight;
    if (!sum || !total) return std::nullopt;
    result.sum = *sum;
    result.weight = *total;
    terms.push_back(weight == *Fraction::of(1, 1) ? german_amount(value)
                                                  : german_amount(value) + " · " + german_amount(weight));
  }
  result.shown = "(" + join(terms, " + ") + ") / " + german_amount(result.weight);
  return result;
}

/// "Durchschnitt: (3 + 7 + 8 + 12) / 4 = 7,5", one line for each figure asked.
MathReport work_out_list(MathDemoState& state, const ListQuestion& question, std::string_view message) {
  if (!question.missing.empty()) return unread(state, "read_message", message, question.missing);
  std::vector<Fraction> sorted = question.values;
  std::ranges::sort(sorted, [](const Fraction& a, const Fraction& b) { return a.to_double() < b.to_double(); });
  const auto total = weighted_sum(question);
  if (!total) return unread(state, "read_message", message, "Die Zahlen sind zu groß, um sie genau zu rechnen.");
  Texts lines;
  std::optional<Fraction> first;
  const auto line = [&](const Fraction& value, std::string text) {
    if (!first) first = value;
    lines.push_back(std::move(text));
  };
  const auto shown = [&](const Fraction& value) { return with_unit(value, question.unit); };
  const bool is_rounded_mean = [&] {
    const auto mean = total->sum / total->weight;
    return mean && (question.unit == "€" ? rounded_to(*mean, 2) != mean : german_amount(*mean).starts_with("≈ "));
  }();
  for (const ListFigure figure : question.figures) {
    switch (figure) {
      case ListFigure::Mean: {
        if (question.mean_to_reach) {
          const Fraction count = *(total->weight + *Fraction::of(1, 1));
          const auto needed_total = *question.mean_to_reach * count;
          const auto needed = needed_total ? *needed_total - total->sum : std::nullopt;
          if (!needed) continue;
          line(*needed, kMathVerifierTexts.fill("list_needed", shown(*question.mean_to_reach), german_amount(count),
                                                fmt::format("{} · {} − {}", german_amount(*question.mean_to_reach),
                                                            german_amount(count), german_amount(total->sum)),
                                                shown(*needed)));
          const bool is_grade = MathWords(message).have_any(Texts{"note"});
          if (is_grade && (needed->to_double() < 1 || needed->to_double() > 6))
            lines.push_back(kMathVerifierTexts.text("list_needed_out_of_grades"));
          continue;
        }
        const auto mean = total->sum / total->weight;
        if (!mean) continue;
        const std::string sum = question.is_weighted
                                    ? total->shown
                                    : "(" + listed(question.values, " + ") + ") / " + german_amount(total->weight);
        line(*mean, kMathVerifierTexts.fill(question.is_weighted ? "list_weighted_mean" : "list_mean", sum,
                                            (is_rounded_mean ? "≈ " : "") + shown(*mean)));
        break;
      }
      case ListFigure::Median: {
        const std::size_t middle = sorted.size() / 2;
        const auto median = sorted.size() % 2 ? std::optional(sorted[middle])
                                              : (sorted[middle - 1] + sorted[middle]).and_then([](const Fraction& two) {
                                                  return two / *Fraction::of(2, 1);
                                                });
        if (median) line(*median, kMathVerifierTexts.fill("list_median", listed(sorted, ", "), shown(*median)));
        break;
      }
      case ListFigure::Range:
        if (const auto range = sorted.back() - sorted.front())
          line(*range, kMathVerifierTexts.fill("list_range", german_amount(sorted.back()),
                                               german_amount(sorted.front()), shown(*range)));
        break;
      case ListFigure::Largest:
        line(sorted.back(), kMathVerifierTexts.fill("list_largest", shown(sorted.back())));
        break;
      case ListFigure::Smallest:
        line(sorted.front(), kMathVerifierTexts.fill("list_smallest", shown(sorted.front())));
        break;
      case ListFigure::Sum:
        line(total->sum, kMathVerifierTexts.fill("list_sum", listed(question.values, " + "), shown(total->sum)));
        break;
    }
  }
  if (!first) return unread(state, "read_message", message, "Daraus konnte ich keinen Wert bilden.");
  MathReport report{.action_performed = "list_statistics",
                    .input_expression = listed(question.values, "; "),
                    .is_valid_and_consistent = true,
                    .solutions = {first->to_double()},
                    .result_unit_symbol = question.unit,
                    .result_quantity_de = "Kennzahl",
                    .result_dimension_vector = "[1] (dimensionslos)",
                    .compute_latency_us = 1,
                    .controlled_verbalization_de = "🧮 " + join(lines, "\n")};
  return publish_math_report(state, std::move(report));
}

/// "200 g mehl → 300 g mehl" for each amount; times and temperatures said to stay.
MathReport work_out_recipe(MathDemoState& state, const RecipeQuestion& question) {
  Texts lines{kMathVerifierTexts.fill("recipe_scaled", question.scaling, german_amount(question.factor))};
  Texts uneven;
  std::optional<Fraction> first;
  for (const RecipeAmount& amount : question.amounts) {
    const auto scaled = amount.value * question.factor;
    if (!scaled) continue;
    if (!first) first = *scaled;
    const bool is_weighed = amount.unit == "g" || amount.unit == "ml";
    const auto shown = [&](const Fraction& value) {
      // Nobody weighs 666,6667 g: a part of a gram is rounded off.
      const auto whole = is_weighed && rounded_to(value, 1) != value ? rounded_to(value, 0) : std::nullopt;
      const bool is_one = value == *Fraction::of(1, 1);
      std::string text = (whole ? "≈ " + german_amount(*whole) : german_amount(value)) + " " +
                         (is_one ? amount.unit_for_one : amount.unit);
      return amount.name.empty() ? text : text + " " + amount.name;
    };
    std::string result = shown(*scaled);
    // "0,25 kg" is weighed as 250 g.
    if ((amount.unit == "kg" || amount.unit == "l") && scaled->to_double() < 1)
      if (const auto small = *scaled * *Fraction::of(1000, 1))
        result += fmt::format(" ({} {})", german_amount(*small), amount.unit == "kg" ? "g" : "ml");
    lines.push_back(kMathVerifierTexts.fill("recipe_line", shown(amount.value), result));
    const bool is_counted = amount.unit != "g" && amount.unit != "kg" && amount.unit != "ml" && amount.unit != "l" &&
                            amount.unit != "cl" && amount.unit != "dl";
    if (is_counted && !scaled->is_whole()) uneven.push_back(german_amount(*scaled) + " " + amount.unit);
  }
  if (!question.kept.empty()) lines.push_back(kMathVerifierTexts.fill("recipe_kept", join(question.kept, ", ")));
  if (!uneven.empty()) lines.push_back(kMathVerifierTexts.fill("recipe_pieces", join(uneven, ", ")));
  MathReport report{.action_performed = "scale_recipe",
                    .input_expression = question.scaling,
                    .is_valid_and_consistent = first.has_value(),
                    .solutions = {first ? first->to_double() : 0.0},
                    .result_unit_symbol = question.amounts.front().unit,
                    .result_quantity_de = "Menge",
                    .result_dimension_vector = "[1] (dimensionslos)",
                    .compute_latency_us = 1,
                    .controlled_verbalization_de = "🧮 " + join(lines, "\n")};
  return publish_math_report(state, std::move(report));
}

MathReport shopping_report(MathDemoState& state, std::string expression, const Fraction& value, std::string unit,
                           std::string prose) {
  MathReport report{.action_performed = "work_out_purchase",
                    .input_expression = std::move(expression),
                    .is_valid_and_consistent = true,
                    .solutions = {value.to_double()},
                    .result_unit_symbol = std::move(unit),
                    .result_quantity_de = "Anzahl",
                    .result_dimension_vector = "[1] (dimensionslos)",
                    .compute_latency_us = 1,
                    .controlled_verbalization_de = std::move(prose)};
  return publish_math_report(state, std::move(report));
}

/// "10 € / 0,89 € → 11 Stück, übrig 0,21 €".
std::optional<MathReport> work_out_affordable(MathDemoState& state, const AffordableCount& count) {
  const auto ratio = count.budget / count.price;
  if (!ratio) return std::nullopt;
  const auto pieces = Fraction::of(ratio->numerator() / ratio->denominator(), 1);
  const auto paid = pieces ? *pieces * count.price : std::nullopt;
  const auto rest = paid ? count.budget - *paid : std::nullopt;
  if (!rest) return std::nullopt;
  const std::string quotient = german_amount(*ratio);
  const std::string expression = cents_text(count.budget) + " € / " + cents_text(count.price) + " €";
  return shopping_report(
      state, expression, *pieces, "Stück",
      kMathVerifierTexts.fill("affordable", expression, quotient.starts_with("≈ ") ? quotient : "= " + quotient,
                              german_amount(*pieces), cents_text(*rest)));
}

/// "3 · 20 − 17 = 43 flaschen".
std::optional<MathReport> work_out_pieces_left(MathDemoState& state, const PiecesLeft& left) {
  auto total = left.containers * left.per_container;
  // "120 − 87": places counted themselves show no count of one each.
  std::string expression = german_amount(left.containers) +
                           (left.per_container == *Fraction::of(1, 1) ? "" : " · " + german_amount(left.per_container));
  for (const Fraction& gone : left.gone) {
    total = total ? *total - gone : std::nullopt;
    expression += " − " + german_amount(gone);
  }
  if (!total || total->to_double() < 0) return std::nullopt;
  const std::string result = german_amount(*total) + (left.pieces.empty() ? "" : " " + left.pieces);
  return shopping_report(state, expression, *total, "", kMathVerifierTexts.fill("pieces_left", expression, result));
}

/// Whether `reading` took a number for money that the message gives in another unit or as a share typed with a slash:
/// "ich hab 5 liter farbe und 3/8 sind weg, wieviel bleibt" has neither a budget nor prices.
bool takes_for_money(std::string_view message, const Reading& reading) {
  for (const NumberPart& number : numbers_in(message)) {
    if (!reading.has_used(number.span)) continue;
    if (const auto unit = unit_behind(message, number.span); unit && unit->quantity != "Geldbetrag") return true;
    const bool slash_beside = (number.span.end < message.size() && message[number.span.end] == '/') ||
                              (number.span.begin > 0 && message[number.span.begin - 1] == '/');
    if (slash_beside) return true;
  }
  return false;
}

/// "ich hab 50 €, 12,99 und 23,50 ausgegeben": a budget less what was spent, all of it money.
std::optional<BudgetLeft> budget_left_of_money(std::string_view message) {
  auto left = budget_left_in(message);
  return left && !takes_for_money(message, left->reading) ? left : std::nullopt;
}

/// "50,00 € − 12,99 € − 23,50 € = 13,51 €".
std::optional<MathReport> work_out_budget_left(MathDemoState& state, const BudgetLeft& left) {
  std::optional<Fraction> rest = left.budget;
  std::string expression = cents_text(left.budget) + " €";
  for (const Fraction& spent : left.spent) {
    rest = rest ? *rest - spent : std::nullopt;
    expression += " − " + cents_text(spent) + " €";
  }
  if (!rest) return std::nullopt;
  return shopping_report(state, expression, *rest, "€",
                         kMathVerifierTexts.fill("budget_left", expression, cents_text(*rest)));
}

/// "reichen 10 euro?" after a list: the list's sum against the budget, with what is left or missing.
std::optional<MathChatAnswer> budget_against_list(MathDemoState& state, std::string_view message) {
  auto budget = budget_against_list_in(message);
  if (!budget || takes_for_money(message, budget->reading)) return std::nullopt;
  // "3 kg äpfel zu 2,40 das kilo": an amount at its price per unit.
  if (auto priced = priced_amount_in(budget->list); priced && priced->missing.empty()) {
    for (const TextSpan& span : priced->reading.used) budget->reading.use(span);
    const auto total = exact_value_of(priced->sum);
    const auto rest = total ? budget->budget - *total : std::nullopt;
    if (total && rest && !budget->is_sale) {
      const bool enough = rest->to_double() >= 0;
      const std::string items = replace_all(replace_all(priced->sum, ".", ","), "*", "·");
      std::string prose = kMathVerifierTexts.fill(enough ? "budget_enough" : "budget_short", cents_text(budget->budget),
                                                  items, cents_text(*rest), cents_text(*total),
                                                  cents_text(enough ? *rest : *(Fraction() - *rest)));
      return MathChatAnswer{
          shopping_report(state, fmt::format("{} - ({})", budget->budget.decimal_text().value_or("0"), priced->sum),
                          *rest, "€", std::move(prose)),
          std::move(budget->reading)};
    }
  }
  // "spare 20 € im monat, reicht es nach 6 monaten" is no shopping list.
  for (const NumberPart& number : numbers_in(budget->list))
    if (const auto unit = unit_behind(message, number.span); unit && unit->symbol != "€") return std::nullopt;
  auto bill = bill_in(budget->list);
  std::string sum;
  Reading reading = std::move(budget->reading);
  if (bill && !bill->missing.empty())
    return MathChatAnswer{unread(state, "read_message", message, bill->missing), std::move(bill->reading)};
  if (bill) {
    sum = bill->sum;
    for (const TextSpan& span : bill->reading.used) reading.use(span);
  } else {
    // A plain list of prices, each maybe for a count: "nudeln 1,29, soße 2,19", "4 kinokarten zu je 9,50".
    const std::vector<NumberPart> numbers = numbers_in(budget->list);
    Texts prices;
    const auto word_before = [&](const NumberPart& number) {
      const std::string_view before = trim(std::string_view(budget->list).substr(0, number.span.begin));
      const std::size_t space = before.find_last_of(' ');
      return to_lower(space == std::string_view::npos ? before : before.substr(space + 1));
    };
    const auto is_price = [&](const NumberPart& number) {
      const std::string_view typed = number.span.in(message);
      const auto unit = unit_behind(message, number.span);
      return (typed.size() > 3 && typed[typed.size() - 3] == ',') || (unit && unit->symbol == "€");
    };
    for (std::size_t index = 0; index < numbers.size(); ++index) {
      const auto value = amount_of(numbers[index]);
      if (!value) return std::nullopt;
      std::string price = value->decimal_text().value_or("0");
      use_with_unit(reading, message, numbers[index].span);
      if (!is_price(numbers[index])) {
        // A whole count is only money with the price of one behind it.
        const bool counted = index + 1 < numbers.size() && is_price(numbers[index + 1]) &&
                             is_any_of(word_before(numbers[index + 1]), {"je", "à", "a", "zu", "x"});
        if (value->denominator() != 1) return std::nullopt;
        // "2 hefte" without a price: the rest cannot be told.
        if (!counted)
          return MathChatAnswer{unread(state, "read_message", message,
                                       unread_sentence(message, {with_next_word(message, numbers[index].span)})),
                                std::move(reading)};
        const auto each = amount_of(numbers[++index]);
        if (!each) return std::nullopt;
        price += " * " + each->decimal_text().value_or("0");
        use_with_unit(reading, message, numbers[index].span);
      }
      prices.push_back(price);
    }
    if (prices.empty()) return std::nullopt;
    sum = join(prices, " + ");
  }
  const auto total = exact_value_of(sum);
  const auto rest = total ? budget->budget - *total : std::nullopt;
  if (!rest) return std::nullopt;
  const bool enough = rest->to_double() >= 0;
  const Fraction shown = enough ? *rest : *(Fraction() - *rest);
  const std::string items = replace_all(replace_all(sum, ".", ","), "*", "·");
  std::string prose = kMathVerifierTexts.fill(
      budget->is_sale ? (enough ? "profit_made" : "profit_lost") : (enough ? "budget_enough" : "budget_short"),
      cents_text(budget->budget), items, cents_text(*rest), cents_text(*total), cents_text(shown));
  return MathChatAnswer{
      shopping_report(state, fmt::format("{} - ({})", budget->budget.decimal_text().value_or("0"), sum), *rest, "€",
                      std::move(prose)),
      known_by(std::move(reading), message, {"reading/shopping_words.json", "reading/bill_words.json"})};
}

/// A conversion, an area or a speed, worked out exactly; or what could not be read in it.
MathReport work_out_units(MathDemoState& state, const UnitAnswer& answer, std::string_view message) {
  if (answer.diagnosis) return unread(state, "convert_units", message, *answer.diagnosis);
  const Stopwatch stopwatch;
  MathReport report{.action_performed = "convert_units",
                    .input_expression = answer.expression,
                    .is_valid_and_consistent = true,
                    .solutions = {answer.value.to_double()},
                    .result_unit_symbol = answer.unit->symbol,
                    .result_quantity_de = answer.unit->quantity};
  if (const ChatUnit* si = si_unit_of(answer.unit->quantity)) report.result_dimension_vector = "[" + si->symbol + "]";
  report.controlled_verbalization_de = unit_answer_reply(answer);
  report.compute_latency_us = stopwatch.elapsed_us();
  return publish_math_report(state, std::move(report));
}

/// A result that was worked out exactly, without the verifier.
MathReport exact_report(MathDemoState& state, std::string action, std::string expression, const Fraction& value,
                        const ChatUnit& unit, std::string prose) {
  MathReport report{.action_performed = std::move(action),
                    .input_expression = std::move(expression),
                    .is_valid_and_consistent = true,
                    .solutions = {value.to_double()},
                    .result_unit_symbol = unit.symbol,
                    .result_quantity_de = unit.quantity,
                    .compute_latency_us = 1,
                    .controlled_verbalization_de = std::move(prose)};
  if (const ChatUnit* si = si_unit_of(unit.quantity)) report.result_dimension_vector = "[" + si->symbol + "]";
  return publish_math_report(state, std::move(report));
}

std::string clock_text(int minutes) { return fmt::format("{}:{:02}", minutes / 60 % 24, minutes % 60); }

/// " (8,5 h)" beside "8 h 30 min" where the span is asked in hours.
std::string decimal_hours(long minutes, bool in_hours) {
  if (!in_hours || minutes % 60 == 0) return "";
  return kMathVerifierTexts.fill("in_decimal_hours", german_amount(*Fraction::of(minutes, 60)));
}

/// "7:45 bis 16:20 = 8 h 35 min (515 min)".
MathReport work_out_time_span(MathDemoState& state, const TimeSpanQuestion& question) {
  const std::string from = clock_text(question.from.minutes), to = clock_text(question.to.minutes);
  const int hours = question.minutes / 60, minutes = question.minutes % 60;
  const std::string in_hours = decimal_hours(question.minutes, question.in_hours);
  const std::string pause =
      question.break_minutes == 0 ? "" : kMathVerifierTexts.fill("time_span_break", question.break_minutes);
  std::vector<std::string> spans;
  std::string expression;
  for (const auto& [first, second] : question.spans) {
    spans.push_back(kMathVerifierTexts.fill("clock_span", clock_text(first.minutes), clock_text(second.minutes)));
    expression += fmt::format("{}{} - {}", expression.empty() ? "" : " + ", clock_text(second.minutes),
                              clock_text(first.minutes));
  }
  if (question.spans.size() > 2 || question.several_breaks) {
    const std::string last = spans.back();
    spans.pop_back();
    const int breaks = question.break_minutes * question.breaks;
    std::string prose = kMathVerifierTexts.fill("time_sheet", join(spans, ", "), last,
                                                breaks == 0 ? "" : kMathVerifierTexts.fill("time_span_break", breaks),
                                                hours, minutes, in_hours, question.minutes);
    if (breaks) expression += fmt::format(" - {} min", breaks);
    return exact_report(state, "convert_units", expression, *Fraction::of(question.minutes, 1),
                        *chat_unit_for_symbol("min"), std::move(prose));
  }
  std::string prose =
      question.later_from && question.break_minutes != 0
          ? kMathVerifierTexts.fill("time_spans_with_breaks", from, to, clock_text(question.later_from->minutes),
                                    clock_text(question.later_to->minutes), question.breaks, question.break_minutes,
                                    hours, minutes, in_hours, question.minutes)
      : question.later_from
          ? kMathVerifierTexts.fill("time_spans", from, to, clock_text(question.later_from->minutes),
                                    clock_text(question.later_to->minutes), hours, minutes, in_hours, question.minutes)
      : question.days > 1 ? kMathVerifierTexts.fill("time_span_on_days", question.days, from, to, pause, hours, minutes,
                                                    in_hours, question.minutes)
      : question.break_minutes == 0
          ? kMathVerifierTexts.fill("time_span", from, to, hours, minutes, in_hours, question.minutes)
          : kMathVerifierTexts.fill("time_span_with_break", from, to, question.break_minutes, hours, minutes, in_hours,
                                    question.minutes);
  if (question.break_minutes) expression += fmt::format(" - {} * {} min", question.breaks, question.break_minutes);
  if (question.days > 1) expression = fmt::format("{} * ({})", question.days, expression);
  return exact_report(state, "convert_units", expression, *Fraction::of(question.minutes, 1),
                      *chat_unit_for_symbol("min"), std::move(prose));
}

/// The unit to show a formula's result in: the one asked for, else that of its lengths (cm² from a radius in cm) or a
/// part of the unit of a value, else the SI unit itself.
const ChatUnit* shown_unit(const ChatUnit& si, const FormulaRequest& request, std::string_view message) {
  if (const ChatUnit* asked = unit_asked_in(message, si.quantity)) return asked;
  const int exponent = si.quantity == "Länge" ? 1 : si.quantity == "Fläche" ? 2 : si.quantity == "Volumen" ? 3 : 0;
  std::set<const ChatUnit*> lengths;
  for (const auto& [name, value] : request.bindings)
    if (const ChatUnit* unit = unit_of_amount(value); unit && unit->quantity == "Länge") lengths.insert(unit);
  const std::vector<Amount> amounts = amounts_in(amount_words_of(message));
  // "Kreis mit 100 cm² Fläche": a length worked out from an area or a volume comes in the length of its unit.
  if (lengths.empty())
    for (const Amount& amount : amounts)
      for (const auto& [quantity, power_of_length] : {std::pair{"Fläche", 2}, std::pair{"Volumen", 3}})
        if (amount.unit->quantity == quantity)
          for (const ChatUnit& length : chat_unit_table().units)
            if (length.quantity == "Länge" && power(unit_scale(length), power_of_length) == unit_scale(*amount.unit))
              // A length from litres is told in centimetres, which people measure in, rather than decimetres.
              lengths.insert(length.symbol == "dm" ? chat_unit_for_symbol("cm") : &length);
  if (exponent > 0 && lengths.size() == 1)
    if (const auto scale = power(unit_scale(**lengths.begin()), exponent))
      if (const ChatUnit* unit = unit_with_scale(si.quantity, *scale)) return unit;
  // An energy from a power and hours is what the meter counts: kWh.
  const auto has_unit_of = [&](std::string_view quantity, std::initializer_list<std::string_view> symbols) {
    return std::ranges::any_of(amounts, [&](const Amount& amount) {
      return amount.unit->quantity == quantity &&
             (symbols.size() == 0 || std::ranges::find(symbols, amount.unit->symbol) != symbols.end());
    });
  };
  // So is one from a voltage, a current and hours.
  const bool has_power = has_unit_of("Leistung", {}) ||
                         (has_unit_of("Elektrische Spannung", {}) && has_unit_of("Elektrische Stromstärke", {}));
  if (si.quantity == "Energie" && has_power && has_unit_of("Zeit", {"h", "min", "d"}))
    if (const ChatUnit* unit = chat_unit_for_symbol("kWh")) return unit;
  // A density from grams and cubic centimetres is shown in g/cm³: a unit of the quantity made of the person's own.
  for (const ChatUnit& candidate : chat_unit_table().units) {
    const auto parts = candidate.quantity == si.quantity ? split_once(candidate.symbol, "/") : std::nullopt;
    const auto typed = [&](std::string_view symbol) {
      return std::ranges::any_of(amounts, [&](const Amount& amount) { return amount.unit->symbol == symbol; });
    };
    if (parts && &candidate != &si && typed(parts->first) && typed(parts->second)) return &candidate;
  }
  // The verifier is handed SI values: a volume from a density typed in g/cm³ is shown in cm³ all the same.
  for (const Amount& amount : amounts)
    for (const std::string_view part : split(amount.unit->symbol, "/"))
      if (const ChatUnit* unit = chat_unit_for_symbol(part); unit && unit->quantity == si.quantity) return unit;
  // So is one from "19,3 g pro cm³", a unit per another written out.
  const AmountWords words = amount_words_of(message);
  for (std::size_t at = 1; at + 1 < words.size(); ++at)
    if (is_one_of(words[at], {"pro", "je", "per"}) && unit_at(words, at - 1).unit)
      if (const UnitAt per = unit_at(words, at + 1); per.unit && per.unit->quantity == si.quantity) return per.unit;
  // A distance from a speed in km/h is shown in km, a time in h.
  for (const auto& [name, value] : request.bindings)
    if (const ChatUnit* given = unit_of_amount(value))
      for (const std::string_view part : split(given->symbol, "/"))
        if (const ChatUnit* unit = chat_unit_for_symbol(part); unit && unit->quantity == si.quantity) return unit;
  return &si;
}

/// A formula worked out with the values of the message, its result first in the unit asked for.
MathReport work_out_formula(MathDemoState& state, const FormulaRequest& request, std::string_view message) {
  if (request.diagnosis) return unread(state, "verify_or_solve", message, *request.diagnosis);
  MathReport report = run_math_verifier(state, request.equation, request.target, request.bindings);
  const ChatUnit* si = chat_unit_for_symbol(report.result_unit_symbol);
  // A spring's constant or a momentum has no symbol of the verifier's own, only its dimension.
  if (!si) si = si_unit_of_dimension(report.result_dimension_vector);
  const auto value = report.solutions.size() == 1 ? amount_of(report.solutions.front()) : std::nullopt;
  if (!report.is_valid_and_consistent || !value) return report;
  if (!si) {
    // A quantity without a unit of its own, such as the BMI: the number alone.
    const std::string amount = german_amount(*value);
    const bool is_rounded = amount.starts_with("≈ ");
    std::string prose = kMathVerifierTexts.fill("result", request.target, is_rounded ? "≈" : "=",
                                                is_rounded ? amount.substr(std::string_view("≈ ").size()) : amount) +
                        "\n\n" + report.controlled_verbalization_de;
    for (const std::string& note : request.notes) prose += "\n\n" + note;
    return reworded(state, std::move(report), std::move(prose));
  }
  // A torque has the dimension of an energy, and its own unit.
  if (const ChatUnit* own = request.quantity.empty() ? nullptr : si_unit_of(request.quantity);
      own && own == si_unit_of_dimension(report.result_dimension_vector))
    si = own;
  // "Tempo 50 und 1200 kg" without a unit for the speed would give an energy in kg: no result in the wrong kind.
  if (!request.quantity.empty() && si->quantity != request.quantity) {
    Texts bare;
    for (const auto& [name, typed] : request.bindings)
      if (!typed.contains(' ')) bare.push_back(fmt::format("`{} = {}`", name, typed));
    return unread(state, "verify_or_solve", message,
                  bare.empty()
                      ? kMathVerifierTexts.fill("units_disagree", request.target, request.quantity, si->quantity)
                      : kMathVerifierTexts.fill("unit_missing", request.target, request.quantity, join(bare, ", ")));
  }
  const ChatUnit* unit = shown_unit(*si, request, message);
  const auto shifted = *value - unit_offset(*unit);
  const auto shown = shifted ? *shifted / unit_scale(*unit) : std::nullopt;
  if (!shown) return report;
  std::string prose = result_line(request.target, *shown, *unit) + "\n\n" + report.controlled_verbalization_de;
  for (const std::string& note : request.notes) prose += "\n\n" + note;
  return reworded(state, std::move(report), std::move(prose));
}

/// The cents of a sum whose exact value outgrows a fraction: "5000 * (1 + 4 % / 12)^36".
MathReport with_rounded_cents(MathDemoState& state, MathReport report) {
  if (!report.is_valid_and_consistent || report.solutions.size() != 1 || exact_value_of(report.input_expression))
    return report;
  const double value = report.solutions.front();
  if (!std::isfinite(value) || std::abs(value) > 1e15) return report;
  const auto cents = Fraction::of(static_cast<Fraction::Integer>(std::llround(value * 100)), 100);
  if (!cents) return report;
  std::string prose = kMathVerifierTexts.fill("in_cents", report.controlled_verbalization_de, cents_text(*cents));
  return reworded(state, std::move(report), std::move(prose));
}

std::string german_decimal(double value, int places) {
  return replace_all(fmt::format("{:.{}f}", value, places), ".", ",");
}

/// "nach wie vielen jahren verdoppelt sich": the whole years until the amount is reached, and the exact span.
MathReport work_out_periods(MathDemoState& state, const PeriodsToTarget& periods) {
  const auto shown = [&](double value) {
    return periods.is_money ? german_decimal(value, 2) + " €" : german_decimal(value, value < 100 ? 2 : 0);
  };
  const double start = periods.start.to_double(), target = periods.target.to_double();
  const double factor = periods.factor.to_double();
  const std::string expression =
      fmt::format("{} * {}^n >= {}", sum_text(periods.start), sum_text(periods.factor), sum_text(periods.target));
  if (start <= 0 || target <= 0 || factor <= 0 || factor == 1 || (target > start) != (factor > 1) || target == start)
    return unread(state, "count_years", expression,
                  kMathVerifierTexts.fill("periods_to_target_unreachable", shown(start), shown(target)));
  const double exact = std::log(target / start) / std::log(factor);
  const long whole = std::lround(std::ceil(exact - 1e-9));
  const double at_whole = start * std::pow(factor, static_cast<double>(whole));
  // "≈ 35,00 Jahre" would hide that the 35th year falls just short.
  const std::string span =
      std::abs(exact - std::round(exact)) < 0.005 ? german_decimal(exact, 4) : german_decimal(exact, 2);
  const std::string rate = replace_all(periods.rate, ".", ",");
  std::string prose;
  if (periods.is_multiple && factor < 1)
    prose = kMathVerifierTexts.fill("periods_to_share", periods.target.fraction_text(), rate,
                                    periods.by_inflation ? "Inflation" : "Verlust", span, whole,
                                    german_decimal(at_whole, 4));
  else if (periods.is_multiple)
    prose = kMathVerifierTexts.fill("periods_to_multiple", german_amount(periods.target), rate, span, whole,
                                    german_decimal(at_whole, 4));
  else
    prose = kMathVerifierTexts.fill(factor > 1 ? "periods_to_target" : "periods_to_target_falls", shown(start),
                                    shown(target), rate, span, whole,
                                    fmt::format("nach {} Jahren: {}", whole, shown(at_whole)));
  return counted_report(state, "count_years", expression, whole, std::move(prose));
}

/// Interest, deposits and growth by a rate: the sum, in cents where it is money, and what it assumes.
MathReport work_out_interest(MathDemoState& state, const InterestQuestion& question) {
  if (question.periods) return work_out_periods(state, *question.periods);
  const bool is_measure = chat_unit_for_symbol(question.counted) != nullptr;
  PriceQuestion priced{.sum = question.sum,
                       .is_money = question.is_money,
                       .is_percent = question.is_percent,
                       .unit = is_measure ? question.counted : ""};
  MathReport report = work_out_price(state, priced);
  if (!report.is_valid_and_consistent || report.solutions.size() != 1) return report;
  if (question.is_money) report = with_rounded_cents(state, std::move(report));
  std::string prose = report.controlled_verbalization_de;
  // A count of people or things is whole; a length or a weight keeps its decimals.
  if (!question.is_money && !question.is_percent && !is_measure) {
    const double value = report.solutions.front();
    if (std::abs(value) < 1e15 && value != std::floor(value))
      prose = kMathVerifierTexts.fill("counted_about", prose,
                                      trim_end(fmt::format("{} {}", std::llround(value), question.counted)));
  }
  if (!question.assumption.empty()) prose += "\n\n" + question.assumption;
  if (const auto days = exact_value_of(question.sum_of_365_days); days && !question.sum_of_365_days.empty())
    prose += " " + kMathVerifierTexts.fill("interest_days_365", cents_text(*days));
  return reworded(state, std::move(report), std::move(prose));
}

/// What the tokens of an equation or a chain tell about it.
struct EquationOutline {
  bool is_readable = true;
  bool computes = false;
  bool mentions_c = false;
  std::set<std::string> unknowns;

  /// Where nothing else is unknown, c is the side of a triangle rather than the speed of light.
  std::string target() const {
    if (unknowns.empty() && mentions_c) return "c";
    return unknowns.size() == 1 && has_only_letters_for_unknowns() ? *unknowns.begin() : "x";
  }

  bool has_only_letters_for_unknowns() const {
    return std::ranges::all_of(unknowns, [](const std::string& name) { return char_count(name) == 1; });
  }
};

EquationOutline outline_of(std::string_view equation) {
  EquationOutline outline;
  for (const auto side : split_words(equation, [](char32_t c) { return c == '=' || c == '>' || c == ';'; })) {
    const auto tokens = tokenize_math_expression(side);
    outline.is_readable &= tokens.has_value();
    if (!tokens) continue;
    outline.mentions_c |= std::ranges::count(*tokens, "c", &MathToken::name) > 0;
    outline.computes |= tokens->size() > 2;
    for (const MathToken& token : *tokens)
      if (token.kind == MathTokenKind::Ident && !is_math_function(token.name) && !math_constant(token.name))
        outline.unknowns.insert(token.name);
  }
  return outline;
}

std::optional<std::string> example_for(const MathWords& words) {
  for (const auto& [id, keywords] : math_chat_vocabulary().examples)
    if (words.have_any(keywords)) return id;
  return std::nullopt;
}

/// People also write "=" for "means", and programs are full of it.
bool is_meant_as_equation(std::string_view message, std::string_view equation) {
  const MathChatVocabulary& vocabulary = math_chat_vocabulary();
  const MathWords words(message);
  if (words.have_any(vocabulary.equation_topics) || example_for(words)) return true;
  if (contains_any(message, vocabulary.code_marks) || !has_ascii_digit(equation)) return false;
  const EquationOutline outline = outline_of(equation);
  return words.have_any(vocabulary.equation_verbs) ||
         (outline.is_readable && outline.computes && outline.has_only_letters_for_unknowns());
}

/// Whether an equation without an unknown is true, which the verifier would report as "no end of solutions".
bool is_true_statement(std::string_view left_text, std::string_view right_text) {
  const auto left = evaluate_verifier_expression(left_text, ""), right = evaluate_verifier_expression(right_text, "");
  if (!left || !right || left->term(0).dimension != right->term(0).dimension) return false;
  const double value = without_binary_noise(left->c(), left_text);
  return std::abs(value - without_binary_noise(right->c(), right_text)) <= 1e-14 * std::abs(value);
}

MathReport verify_own_equation(MathDemoState& state, const std::string& equation) {
  const auto [left, right] = split_once(equation, "=").value();
  if (is_true_statement(left, right))
    return reworded(state, run_math_verifier(state, left),
                    kMathVerifierTexts.fill("statement_holds", replace_all(equation, ".", ",")));
  // "12 * 15 = 170": a sum without an unknown said to give another value than its own.
  const auto value = exact_value_of(trim(left));
  const auto claimed = exact_value_of(trim(right));
  if (value && claimed) {
    const std::string amount = german_amount(*value);
    const bool is_rounded = amount.starts_with("≈ ");
    return reworded(state, run_math_verifier(state, std::string(trim(left))),
                    kMathVerifierTexts.fill(
                        "statement_fails", replace_all(trim(left), ".", ","), is_rounded ? "≈" : "=",
                        is_rounded ? amount.substr(std::string_view("≈ ").size()) : amount, german_amount(*claimed)));
  }
  return run_math_verifier(state, equation, outline_of(equation).target());
}

/// A built-in example, always said to be one: it computes with its own values, never with the person's.
MathReport show_example(MathDemoState& state, std::string_view id, std::string_view message) {
  const MathReport report = load_math_example(state, id).value();
  const std::string mark = kMathVerifierTexts.text(has_ascii_digit(message) ? "fixed_example" : "example_shown");
  return reworded(state, report, mark + "\n\n" + report.controlled_verbalization_de);
}

/// A long text is a document rather than a question, unless it starts out as an equation to solve.
std::optional<MathReport> refuse_overlong_equation(MathDemoState& state, std::string_view message) {
  if (!message.contains('=') || !has_math_keyword(first_chars(message, 80), math_chat_vocabulary().equation_topics))
    return std::nullopt;
  return run_math_verifier(state, message);
}

/// The numbers of a sum, an equation or a value in the verifier's notation: "79.90 * (1 - 15 %)" holds 79.9, 1 and 15.
std::vector<double> numbers_of_notation(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string_view run : split_words(text, [](char32_t c) { return !is_ascii_digit(c) && c != '.'; }))
    if (const auto value = parse_real(run)) numbers.push_back(*value);
  return numbers;
}

/// The kinds of quantity whose units a sum in the verifier's notation names: "2 m - 40 cm" names lengths.
std::set<std::string> quantities_of_notation(std::string_view text) {
  std::set<std::string> quantities;
  for (const std::string_view word :
       split_words(text, [](char32_t c) { return c == ' ' || c == '(' || c == ')' || c == '*' || c == '+'; }))
    if (is_ascii_digit(word.front()))
      continue;
    else if (const ChatUnit* unit = chat_unit_for_symbol(word))
      quantities.insert(unit->quantity);
    else if (const ChatUnit* spelled = unit_spelled(folded_for_units(word)))
      quantities.insert(spelled->quantity);
  return quantities;
}

MathChatAnswer computed_from(MathReport report, std::string_view message,
                             std::initializer_list<std::string_view> texts) {
  MathChatAnswer answer{.report = std::move(report)};
  std::vector<double> values;
  std::set<std::string> quantities;
  for (const std::string_view text : texts) {
    std::ranges::copy(numbers_of_notation(text), std::back_inserter(values));
    quantities.merge(quantities_of_notation(text));
  }
  use_numbers_of_value(answer.reading, message, values, UnitsTaken::No);
  // A number was taken with its unit where the sum computes in units of that kind; "2 - 40 - 75" took none.
  for (const NumberPart& number : numbers_in(message))
    if (const auto unit = unit_behind(message, number.span);
        unit && answer.reading.has_used(number.span) && quantities.contains(unit->quantity))
      answer.reading.use(unit->span);
  return answer;
}

MathChatAnswer computed_from(MathReport report, std::string_view message, const FormulaRequest& request) {
  MathChatAnswer answer = computed_from(std::move(report), message, {request.equation});
  // A formula binds amounts with their units, "5 h" a day for "7 d" as well: each source was read with them.
  // "E = 1/2 m v^2, m = 2 kg": the 2 of the power is the formula's, and the 2 of the mass is a number of its own.
  for (const std::string& source : request.sources) {
    Reading beside = answer.reading;
    use_numbers_of_value(beside, message, numbers_of_notation(source));
    if (beside.used.size() > answer.reading.used.size()) {
      answer.reading = std::move(beside);
      continue;
    }
    Reading bound;
    use_numbers_of_value(bound, message, numbers_of_notation(source));
    std::ranges::copy(bound.used, std::back_inserter(answer.reading.used));
  }
  return answer;
}

}  // namespace

/// `message` with the words of `spans` blanked out, so that every other part keeps its place.
std::string without(std::string_view message, const std::vector<TextSpan>& spans) {
  std::string rest(message);
  for (const TextSpan& span : spans) rest.replace(span.begin, span.end - span.begin, span.end - span.begin, ' ');
  return rest;
}

/// "pi auf 3 stellen runden": the sum without the rounding, then its value to that many places.
std::optional<MathChatAnswer> rounded_answer(MathDemoState& state, std::string_view message,
                                             const RoundingAsked& rounding, std::uint64_t now_epoch_sec) {
  const std::string rest =
      rounding.places < 0 ? with_groups_joined(without(message, rounding.words)) : without(message, rounding.words);
  std::optional<MathChatAnswer> answer = read_math_message(state, rest, now_epoch_sec);
  // "43,67 € auf ganze euro runden": an amount of money alone is rounded as its number, in euros.
  std::vector<TextSpan> money;
  if (!answer) {
    for (const Word& token : tokens_in(rest))
      if (is_money_word(token.folded)) money.push_back(token.span);
    const std::string sum = to_verifier_notation(with_digits(trim(without(rest, money))));
    if (!outline_of(sum).is_readable || !outline_of(sum).unknowns.empty()) return std::nullopt;
    answer = computed_from(work_out_sum(state, sum, false), without(rest, money), {sum});
    if (!money.empty()) answer->report.result_unit_symbol = "€";
  }
  std::ranges::copy(rounding.words, std::back_inserter(answer->reading.used));
  std::ranges::copy(money, std::back_inserter(answer->reading.used));
  const MathReport& report = answer->report;
  if (!report.is_valid_and_consistent || report.solutions.size() != 1) return answer;
  const auto exact = exact_value_of(report.input_expression);
  const auto value = exact ? exact : amount_of(report.solutions.front());
  const auto rounded = value ? rounded_to(*value, rounding.places) : std::nullopt;
  if (!rounded) return answer;
  std::string shown = rounded->decimal_text().value_or("");
  if (rounding.places > 0 && !shown.contains('.')) shown += ".";
  if (rounding.places > 0) shown.append(rounding.places - (shown.size() - shown.find('.') - 1), '0');
  const std::string places = rounding.places == -1   ? "Zehner"
                             : rounding.places == -2 ? "Hunderter"
                             : rounding.places == -3 ? "Tausender"
                             : rounding.places == -4 ? "Zehntausender"
                             : rounding.places < 0   ? "Hunderttausender"
                             : rounding.places == 0  ? "eine ganze Zahl"
                             : rounding.places == 1  ? "eine Nachkommastelle"
                                                     : fmt::format("{} Nachkommastellen", rounding.places);
  std::string prose =
      kMathVerifierTexts.fill("rounded", report.controlled_verbalization_de, places, replace_all(shown, ".", ","));
  if (!report.result_unit_symbol.empty()) prose += " " + report.result_unit_symbol;
  answer->report = reworded(state, report, std::move(prose));
  return answer;
}

/// "45 euro im monat, wieviel im jahr": a cost for one period and another asked, which the readers of periods turn
/// into each other.
bool names_two_periods(std::string_view message) {
  return std::ranges::count_if(words_in(message), [](const Word& word) {
           return is_one_of(word.folded, {"tag", "tage", "taeglich", "woche", "wochen", "woechentlich", "monat",
                                          "monate", "monatlich", "jahr", "jahre", "jaehrlich", "quartal"});
         }) >= 2;
}

/// "wir sind zu dritt, 87,60 plus 10 % trinkgeld, was zahlt jeder": the cost read without the group, then shared by
/// it; or a price per head times the group. Where the cost cannot be read, the group stays unread and no share is
/// given.
std::optional<MathChatAnswer> shared_answer(MathDemoState& state, std::string_view message, const GroupShare& group,
                                            std::uint64_t now_epoch_sec) {
  const std::string rest = without(message, group.words);
  MathChatAnswer answer;
  std::string cost;
  const std::vector<NumberPart> numbers = numbers_in(rest);
  // "12 leute, pro person 15 euro essen und 5 euro getränke, plus 50 euro raummiete": the prices of each one times
  // the group, and what the whole group pays once.
  if (group.price_is_per_head && !group.fixed_costs.empty()) {
    Texts each, once;
    for (const NumberPart& number : numbers_in(message)) {
      if (std::ranges::any_of(group.words, [&](const TextSpan& span) { return span.overlaps(number.span); })) continue;
      const bool fixed = std::ranges::find(group.fixed_costs, number.span) != group.fixed_costs.end();
      (fixed ? once : each).push_back(plain_number(number.value));
      answer.reading.use(number.span);
    }
    if (!each.empty()) {
      for (const TextSpan& span : group.words) answer.reading.use(span);
      const std::string sum =
          fmt::format("{} * {} + {}", each.size() > 1 ? "(" + join(each, " + ") + ")" : each.front(), group.people,
                      join(once, " + "));
      answer.report = with_cents(state, work_out_sum(state, sum, false), true);
      return answer;
    }
  }
  // "86 €, wir runden auf 95 auf": the bill rounded up, tip and all, is what is shared.
  const bool rounded_up = numbers.size() == 2 && numbers[1].value > numbers[0].value &&
                          to_lower(trim(std::string_view(rest).substr(0, numbers[1].span.begin))).ends_with(" auf") &&
                          has_stem(amount_words_of(rest), {"rund", "aufrund", "aufgerund"});
  if (rounded_up) {
    cost = plain_number(numbers[1].value);
    for (const NumberPart& number : numbers) use_with_unit(answer.reading, rest, number.span);
  } else if (numbers.size() == 1 && !names_two_periods(rest)) {
    // "150 euro und trinkgeld, pro person": a tip without its amount is no part of the share that could be given.
    const std::vector<Word> words = words_in(rest);
    for (std::size_t at = 0; at < words.size(); ++at)
      if (const Word& word = words[at]; word.folded.starts_with("trinkgeld")) {
        // "250 euro inkl trinkgeld": the tip is in the amount already.
        if (at > 0 &&
            is_one_of(words[at - 1].folded, {"inkl", "inklusive", "incl", "einschliesslich", "samt", "mit"})) {
          answer.reading.use({words[at - 1].span.begin, word.span.end});
          continue;
        }
        for (const TextSpan& span : group.words) answer.reading.use(span);
        answer.reading.use(numbers.front().span);
        answer.report = refuse_unread_parts(state, message, unread_phrases_sentence(message, {word.span}));
        return answer;
      }
    cost = plain_number(numbers.front().value);
    answer.reading.use(numbers.front().span);
  } else {
    std::optional<MathChatAnswer> read = read_math_message(state, rest, now_epoch_sec);
    // "pizza 28 euro plus 3 euro lieferung": costs listed one after another, each in euros, make the bill.
    if (!read) {
      const bool all_in_euros = std::ranges::all_of(numbers, [&](const NumberPart& number) {
        const std::string behind = to_lower(trim_start(std::string_view(rest).substr(number.span.end)));
        return behind.starts_with("€") || behind.starts_with("eur");
      });
      // A share is asked of a group, and no other reader may answer as if there were none.
      if (numbers.empty()) return read;
      if (!all_in_euros || contains_any(rest, {"%", "prozent", "minus", "rabatt", "weniger"})) {
        std::vector<TextSpan> unread_numbers;
        for (const NumberPart& number : numbers) unread_numbers.push_back(number.span);
        for (const TextSpan& span : group.words) answer.reading.use(span);
        answer.report = refuse_unread_parts(state, message, unread_sentence(message, unread_numbers));
        return answer;
      }
      std::vector<std::string> costs;
      for (const NumberPart& number : numbers) {
        costs.push_back(plain_number(number.value));
        answer.reading.use(number.span);
      }
      cost = join(costs, " + ");
    } else if (!read->report.is_valid_and_consistent || read->report.solutions.size() != 1 ||
               !read->report.result_unit_symbol.empty() || !exact_value_of(read->report.input_expression)) {
      return read;
    } else {
      cost = read->report.input_expression;
      answer.reading = std::move(read->reading);
    }
  }
  for (const TextSpan& span : group.words) answer.reading.use(span);
  // "274,50 fürs quartal, 3 leute, pro person pro monat": the bill's share of the shorter period first.
  // Where the cost was read with its periods ("45 euro im monat, wieviel im jahr"), they are in it already.
  if (const auto period = bill_period_in(message);
      period && !group.price_is_per_head && !(numbers.size() == 1 && names_two_periods(rest))) {
    cost = fmt::format("{} * {} / {}", cost.contains(' ') ? "(" + cost + ")" : cost, period->months_asked,
                       period->months_given);
    for (const TextSpan& span : period->reading.used) answer.reading.use(span);
  }
  std::string sum = fmt::format("{} {} {}", cost.contains(' ') ? "(" + cost + ")" : cost,
                                group.price_is_per_head ? "*" : "/", group.people);
  if (group.own_extra) sum += " + " + *group.own_extra;
  // A bill shared out is money, also where only "rechnung" or its cents say so.
  const bool is_price = message.contains("€") || MathWords(message).have_any(math_chat_vocabulary().money_words) ||
                        has_stem(amount_words_of(message), {"rechnung", "kost", "bezahl", "zahl", "preis"}) ||
                        std::ranges::any_of(numbers_in(message), [&](const NumberPart& number) {
                          const std::string_view typed = number.span.in(message);
                          return typed.size() > 3 && typed[typed.size() - 3] == ',';
                        });
  answer.report = with_cents(state, work_out_sum(state, sum, false), is_price);
  return answer;
}

/// "garten 25 x 14 m, zaun rundherum, tor 3 m, meter zaun kostet 12,50": the length that the message gives without
/// its price for each metre, at that price. Nothing unless the rest is a length worked out of the message's sizes.
std::optional<MathChatAnswer> priced_length_answer(MathDemoState& state, std::string_view message,
                                                   const LengthPrice& price, std::uint64_t now_epoch_sec) {
  const std::string rest = without(message, {price.span});
  std::optional<MathChatAnswer> read = read_math_message(state, rest, now_epoch_sec);
  // "zaun um den garten, tor 3 m, meter 12 euro": a way round whose sizes are not all there is asked for them, and
  // no other length is priced in its place.
  const bool way_round = has_stem(amount_words_of(message), chat_unit_table().perimeter_questions);
  // "ich kauf 12 m zaun": one amount with the thing bought behind it, which is no way round.
  const std::vector<NumberPart> numbers = numbers_in(rest);
  const bool one_bought = [&] {
    if (numbers.size() != 1) return false;
    const auto unit = unit_behind(rest, numbers.front().span);
    const std::string_view after = std::string_view(rest).substr(unit ? unit->span.end : numbers.front().span.end);
    return after.starts_with(' ') && after.size() > 1 && after[1] != ' ';
  }();
  const auto refused = [&]() -> std::optional<MathChatAnswer> {
    if (!way_round || one_bought) return std::nullopt;
    if (read && !read->report.is_valid_and_consistent) return read;
    MathChatAnswer answer;
    answer.report = refuse_unread_parts(state, message, unread_phrases_sentence(message, {price.span}));
    return answer;
  };
  if (!read || !read->report.is_valid_and_consistent || read->report.solutions.size() != 1) return refused();
  // "2,5 m stoff" alone is an amount, not a length worked out; the price of a plain amount is read elsewhere.
  const ChatUnit* unit = chat_unit_for_symbol(read->report.result_unit_symbol);
  if (!unit || unit->quantity != "Länge" || !contains_any(read->report.input_expression, {"*", "+", "-", "/", "="}))
    return refused();
  const auto scale = unit_scale(*unit) / unit_scale(*price.per);
  const auto length = Fraction::from_decimal(fmt::format("{:.6f}", read->report.solutions.front()));
  const auto in_units = scale && length ? *length * *scale : std::nullopt;
  if (!in_units) return std::nullopt;
  const std::string line = std::string(
      trim(read->report.controlled_verbalization_de.substr(0, read->report.controlled_verbalization_de.find('\n'))));
  MathChatAnswer answer{
      with_cents(state, work_out_sum(state, fmt::format("{} * {}", sum_text(*in_units), sum_text(price.euros)), false),
                 true),
      std::move(read->reading)};
  answer.report.controlled_verbalization_de = line + "\n\n" + answer.report.controlled_verbalization_de;
  use_numbers_of_value(answer.reading, message, std::array{price.euros.to_double()});
  answer.reading.use(price.span);
  return answer;
}

/// What one step of the chain made of the message. The chain ends at the first step that takes the message, with
/// that step's answer; a step may take a message that it then cannot answer, and no later step reads it.
struct StepResult {
  /// The message is not this step's to read: the next step tries it.
  StepResult() = default;
  StepResult(MathChatAnswer given) : taken(true), answer(std::move(given)) {}
  /// Taken where there is an answer, left to the next step where there is none.
  StepResult(std::optional<MathChatAnswer> given) : taken(given.has_value()), answer(std::move(given)) {}

  bool taken = false;
  std::optional<MathChatAnswer> answer;
};

/// The message taken by the step even where it has no answer, so that no later step reads it.
StepResult claimed(std::optional<MathChatAnswer> answer) {
  StepResult result(std::move(answer));
  result.taken = true;
  return result;
}

/// One step of the chain: the message without blanks around it, and the time of the turn.
using ReadingStepFunction = StepResult(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec);

/// A step of the chain by the name of what it reads, so that the table reads as the order of the readers.
struct ReadingStep {
  std::string_view name;
  ReadingStepFunction* read;
};

/// A lexicon's path as a template argument, so that a step names the words it knows where it stands in the chain.
template <std::size_t size>
struct LexiconPath {
  constexpr LexiconPath(const char (&path)[size]) { std::copy_n(path, size, text); }
  constexpr std::string_view view() const { return {text, size - 1}; }
  char text[size]{};
};

/// A question's reading with the words that the step's lexicons name marked used, whether or not values are missing.
template <LexiconPath... lexicons>
struct KnownBy {
  static Reading of(auto& question, std::string_view message) {
    return known_by(std::move(question.reading), message, {lexicons.view()...});
  }
  static Reading of_incomplete(auto& question, std::string_view message) { return of(question, message); }
};

/// A price question's reading with the words of its own lexicons marked used; where values are missing, the reading
/// as the reader left it, since no result used those words.
struct KnownAsPriceQuestion {
  static Reading of(const PriceQuestion& question, std::string_view message) {
    return known_by_price_question(question, message);
  }
  static Reading of_incomplete(PriceQuestion& question, std::string_view) { return std::move(question.reading); }
};

/// The common step: where `read` finds its question in the message, `work_out` answers it, and the reading counts
/// the words that `Known` names. A `work_out` that gives no report leaves the message to the next step.
template <auto read, auto work_out, typename Known>
StepResult worked_out(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = read(message);
  if (!question) return {};
  auto report = work_out(state, *question);
  if constexpr (std::same_as<decltype(report), std::optional<MathReport>>) {
    if (!report) return {};
    return MathChatAnswer{std::move(*report), Known::of(*question, message)};
  } else {
    return MathChatAnswer{std::move(report), Known::of(*question, message)};
  }
}

/// The common step for a question that knows which of its values the message lacks: the reply asks for them first.
template <auto read, auto work_out, typename Known>
StepResult worked_out_unless_missing(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = read(message);
  if (!question) return {};
  if (!question->missing.empty())
    return MathChatAnswer{unread(state, "read_message", message, question->missing),
                          Known::of_incomplete(*question, message)};
  MathReport report = work_out(state, *question);
  return MathChatAnswer{std::move(report), Known::of(*question, message)};
}

template <auto read, LexiconPath... lexicons>
constexpr ReadingStepFunction* priced = worked_out<read, work_out_price, KnownBy<lexicons...>>;
template <auto read>
constexpr ReadingStepFunction* priced_question = worked_out<read, work_out_price, KnownAsPriceQuestion>;

/// The message with its number words in digits, in the verifier's notation (decimal points).
std::string digits_in_notation(std::string_view message) { return to_verifier_notation(with_digits(message)); }

/// The message's numbers in digits and in the verifier's notation, with a size without its unit given the one unit
/// of the message's lengths: "12 m lang und 7,5 breit".
std::string completed_text(std::string_view message) { return with_lengths_completed(digits_in_notation(message)); }

/// The step for a reader that gives one sum to work out: `read` finds it in `notation(message)`, `work_out` answers
/// it, and the reading takes the numbers of the question's `source` with their units, and the words of `lexicon`.
template <auto notation, auto read, auto work_out, auto source, LexiconPath lexicon>
StepResult computed(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto question = read(notation(message));
  if (!question) return {};
  MathChatAnswer answer = computed_from(work_out(state, *question), message, {(*question).*source});
  answer.reading = known_by(std::move(answer.reading), message, {lexicon.view()});
  return answer;
}

StepResult story_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto story = story_problem_in(message);
  if (!story) return {};
  // "wie lange, bis sie voll ist": a time asked runs until the work is done.
  if (std::ranges::any_of(story->answers, [](const StoryAnswer& answer) {
        return contains_any(answer.unit, {"hours", "minutes", "days", "weeks"});
      }))
    use_role_words(story->reading, message, {"range"});
  MathReport report = work_out_story(state, *story, message);
  return MathChatAnswer{std::move(report), known_by(std::move(story->reading), message, {"reading/story_words.json"})};
}

/// "Zimmer 4,2 x 3,6 m, wie viel m² Laminat mit 10 % Verschnitt": the size read without the share, then the share on
/// top of it. Only a length, an area or a volume takes one; the message is left to the next step otherwise.
StepResult allowance_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto allowance = allowance_asked(message);
  if (!allowance) return {};
  std::optional<MathChatAnswer> answer = read_math_message(state, without(message, allowance->words), now_epoch_sec);
  if (!answer || !answer->report.is_valid_and_consistent || answer->report.solutions.size() != 1) return {};
  const std::string symbol = replace_all(replace_all(answer->report.result_unit_symbol, "^2", "²"), "^3", "³");
  const ChatUnit* unit = chat_unit_for_symbol(symbol);
  const auto size = amount_of(answer->report.solutions.front());
  if (!unit || !size || !is_one_of(unit->quantity, {"Länge", "Fläche", "Volumen"})) return {};
  const std::string sum =
      fmt::format("{} * (1 + {} %)", plain_number(answer->report.solutions.front()), plain_number(allowance->percent));
  const std::string size_text = german_amount(*size);
  const std::string asked = fmt::format("{} {} + {}", size_text.starts_with("≈ ") ? size_text.substr(4) : size_text,
                                        unit->symbol, allowance->shown);
  MathReport report = work_out_asked(state, sum, asked, unit->symbol);
  if (!report.is_valid_and_consistent) return {};
  std::string prose = report.controlled_verbalization_de + "\n\n" + answer->report.controlled_verbalization_de;
  answer->report = reworded(state, std::move(report), std::move(prose));
  std::ranges::copy(allowance->words, std::back_inserter(answer->reading.used));
  answer->reading = known_by(std::move(answer->reading), message, {"reading/allowance_words.json"});
  return answer;
}

/// "Wohnzimmer 5,20 m lang und 4,10 breit, Laminat 18,90 pro m²": the area read from the clauses of the sizes, then
/// priced. Only an area of one value takes the price; the message is left to the next step otherwise.
StepResult area_price_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto price = area_price_in(message);
  if (!price) return {};
  const auto published = state.last_report;
  std::optional<MathChatAnswer> answer = read_math_message(state, price->sizes, now_epoch_sec);
  const ChatUnit* unit =
      answer ? chat_unit_for_symbol(replace_all(answer->report.result_unit_symbol, "^2", "²")) : nullptr;
  if (!answer || !answer->report.is_valid_and_consistent || answer->report.solutions.size() != 1 || !unit ||
      unit->quantity != "Fläche") {
    state.last_report = published;
    return {};
  }
  const std::string area =
      fmt::format("{} * ({}) / ({})", plain_number(answer->report.solutions.front()), unit->scale, price->unit->scale);
  const auto size = exact_value_of(area);
  if (!size) {
    state.last_report = published;
    return {};
  }
  const std::string size_text = german_amount(*size);
  const std::string asked =
      fmt::format("{} {} · {} €/{}", size_text.starts_with("≈ ") ? size_text.substr(4) : size_text, price->unit->symbol,
                  replace_all(cents_text(*amount_of(price->price)), " €", ""), price->unit->symbol);
  MathReport report = with_cents(
      state, work_out_asked(state, fmt::format("{} * {}", area, plain_number(price->price)), asked, "€"), true);
  if (!report.is_valid_and_consistent) {
    state.last_report = published;
    return {};
  }
  std::string prose = report.controlled_verbalization_de + "\n\n" + answer->report.controlled_verbalization_de;
  answer->report = reworded(state, std::move(report), std::move(prose));
  std::erase_if(answer->reading.used, [&](const TextSpan& span) { return span.end > message.size(); });
  std::ranges::copy(price->words, std::back_inserter(answer->reading.used));
  answer->reading = known_by(std::move(answer->reading), message, {"reading/area_price_words.json"});
  return answer;
}

/// "Hochbeet 2 m lang, 80 cm breit, 60 cm hoch, ein Sack Erde hat 40 Liter und kostet 4,50": the volume read from the
/// clauses of the sizes, the packs that fill it counted whole, and what they cost where one's price is told.
/// The chain of quantities where the reader of supplies does not show the need of a group in its own terms ("150
/// gäste, jeder trinkt 2 flaschen, eine kiste hat 20 flaschen"): it stands later, behind the plain problems.
StepResult quantity_chain_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  if (const auto supply = supply_question_in(message); supply && supply->missing.empty()) return {};
  return worked_out<quantity_chain_in, work_out_chain, KnownBy<"reading/quantity_chain_words.json">>(state, message,
                                                                                                     now_epoch_sec);
}

StepResult pack_fill_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto pack = pack_fill_in(message);
  if (!pack) return {};
  const auto published = state.last_report;
  const auto left_to_others = [&] {
    state.last_report = published;
    return StepResult{};
  };
  std::optional<MathChatAnswer> answer = read_math_message(state, pack->sizes, now_epoch_sec);
  const ChatUnit* unit =
      answer ? chat_unit_for_symbol(replace_all(answer->report.result_unit_symbol, "^3", "³")) : nullptr;
  const ChatUnit* content_unit = chat_unit_for_symbol(pack->unit);
  if (!answer || !answer->report.is_valid_and_consistent || answer->report.solutions.size() != 1 || !unit ||
      !content_unit || unit->quantity != "Volumen")
    return left_to_others();
  const auto volume = exact_value_of(fmt::format("{} * ({}) / ({})", plain_number(answer->report.solutions.front()),
                                                 unit->scale, content_unit->scale));
  if (!volume) return left_to_others();
  const std::string volume_text = german_amount(*volume);
  const SupplyQuestion count_asked{
      .sum = fmt::format("{} / {}", volume->decimal_text().value_or(plain_number(volume->to_double())),
                         plain_number(pack->content)),
      .shown = fmt::format("{} {} / {} {}", volume_text.starts_with("≈ ") ? volume_text.substr(4) : volume_text,
                           content_unit->symbol, german_amount(*amount_of(pack->content)), content_unit->symbol),
      .containers = pack->packs};
  MathReport report = work_out_supply(state, count_asked);
  const auto count = exact_value_of(report.input_expression);
  if (!report.is_valid_and_consistent || !count) return left_to_others();
  std::string prose = report.controlled_verbalization_de;
  if (pack->price) {
    const double whole = std::ceil(count->to_double() - 1e-9);
    const std::string price = cents_text(*amount_of(*pack->price)) + " €";
    report = with_cents(state,
                        work_out_asked(state, fmt::format("{} * {}", plain_number(whole), plain_number(*pack->price)),
                                       fmt::format("{} {} · {}", plain_number(whole), pack->packs, price), "€"),
                        true);
    if (!report.is_valid_and_consistent) return left_to_others();
    prose += "\n\n" + report.controlled_verbalization_de;
  }
  prose += "\n\n" + answer->report.controlled_verbalization_de;
  answer->report = reworded(state, std::move(report), std::move(prose));
  std::erase_if(answer->reading.used, [&](const TextSpan& span) { return span.end > message.size(); });
  std::ranges::copy(pack->words, std::back_inserter(answer->reading.used));
  answer->reading = known_by(std::move(answer->reading), message, {"reading/pack_fill_words.json"});
  return answer;
}

/// "ich wieg 68 kg bei 1,70, mein mann 95 kg bei 1,88, welchen bmi haben wir beide": the index of each one, in the
/// order told.
StepResult body_mass_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = body_mass_of_people(message);
  if (!question) return {};
  std::string prose;
  std::optional<MathReport> report;
  for (const BodyMeasures& person : question->people) {
    const std::string kilograms = german_amount(*amount_of(person.kilograms)),
                      metres = german_amount(*amount_of(person.metres));
    report =
        work_out_asked(state, fmt::format("{} / {}^2", plain_number(person.kilograms), plain_number(person.metres)),
                       fmt::format("BMI bei {} kg und {} m: {} / {}²", kilograms, metres, kilograms, metres), "");
    if (!report->is_valid_and_consistent) return {};
    prose += (prose.empty() ? "" : "  \n") + report->controlled_verbalization_de;
  }
  return MathChatAnswer{reworded(state, std::move(*report), std::move(prose)),
                        known_by(std::move(question->reading), message, {"reading/body_mass_words.json"})};
}

StepResult times_as_large_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = times_as_large_in(message);
  if (!question) return {};
  return MathChatAnswer{work_out_asked(state, question->sum, question->shown, ""),
                        known_by(std::move(question->reading), message, {"reading/times_as_large_words.json"})};
}

/// "Pool 8 x 4 m, 1,5 m tief, zu 85 % gefüllt", "Garten 15 x 22 m, 2/3 davon Rasen": the size read without the share,
/// then the share of it. Only an area or a volume takes one; the message is left to the next step otherwise.
StepResult size_share_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto share = size_share_asked(message);
  if (!share) return {};
  const auto published = state.last_report;
  std::optional<MathChatAnswer> answer = read_math_message(state, without(message, share->words), now_epoch_sec);
  auto size = answer && answer->report.is_valid_and_consistent && answer->report.solutions.size() == 1
                  ? amount_of(answer->report.solutions.front())
                  : std::nullopt;
  const std::string symbol =
      answer ? replace_all(replace_all(answer->report.result_unit_symbol, "^2", "²"), "^3", "³") : "";
  const ChatUnit* unit = chat_unit_for_symbol(symbol);
  if (!size || !unit || !is_one_of(unit->quantity, {"Fläche", "Volumen"})) {
    state.last_report = published;
    return {};
  }
  std::string sum = fmt::format("{} * {}", plain_number(answer->report.solutions.front()), share->factor);
  // "wie viel liter" of a volume worked out in m³: the share in the unit asked.
  const std::vector<AskedQuantity> asked_units = asked_quantities(message);
  if (asked_units.size() == 1 && asked_units.front().unit && asked_units.front().unit != unit &&
      asked_units.front().unit->quantity == unit->quantity) {
    const ChatUnit* wanted = asked_units.front().unit;
    sum = fmt::format("{} * ({}) / ({}) * {}", plain_number(answer->report.solutions.front()), unit->scale,
                      wanted->scale, share->factor);
    MathReport whole = run_math_verifier(
        state,
        fmt::format("{} * ({}) / ({})", plain_number(answer->report.solutions.front()), unit->scale, wanted->scale));
    const auto converted = whole.is_valid_and_consistent && whole.solutions.size() == 1
                               ? amount_of(whole.solutions.front())
                               : std::nullopt;
    if (converted) {
      size = converted;
      unit = wanted;
    }
  }
  const std::string size_text = german_amount(*size);
  const std::string asked = fmt::format("{} {} · {}", size_text.starts_with("≈ ") ? size_text.substr(4) : size_text,
                                        unit->symbol, share->shown);
  MathReport report = work_out_asked(state, sum, asked, unit->symbol);
  if (!report.is_valid_and_consistent) {
    state.last_report = published;
    return {};
  }
  std::string prose = report.controlled_verbalization_de + "\n\n" + answer->report.controlled_verbalization_de;
  answer->report = reworded(state, std::move(report), std::move(prose));
  std::ranges::copy(share->words, std::back_inserter(answer->reading.used));
  answer->reading = known_by(std::move(answer->reading), message, {"reading/size_share_words.json"});
  return answer;
}

StepResult rounding_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto rounding = rounding_asked(message);
  if (!rounding) return {};
  return claimed(rounded_answer(state, message, *rounding, now_epoch_sec));
}

StepResult group_share_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto group = group_share_in(message);
  if (!group) return {};
  // "wir sind 6, jeder isst 2 würstchen, wie viele kriegt jeder": what each one has already is no cost to share.
  const TextSpan asking = asking_clause(message);
  if (!group->price_is_per_head)
    for (const RoleWord& word : role_words_in(message))
      // "jeder gibt noch 3 euro trinkgeld" gives on top of each one's share.
      if (word.role == "each" && word.span.end <= asking.begin && !word.span.overlaps(group->own_extra_words) &&
          folded_for_reading(word.span.in(message)).starts_with("jed"))
        for (const NumberPart& number : numbers_in(message))
          if (number.span.begin >= word.span.end &&
              words_in(message.substr(word.span.end, number.span.begin - word.span.end)).size() <= 2)
            return {};
  auto answer = shared_answer(state, message, *group, now_epoch_sec);
  if (answer) answer->reading = known_by(std::move(answer->reading), message, {"reading/group_words.json"});
  // "jeder isst eine, wie viel insgesamt": a share is no answer where the question asks for the whole and not for
  // what each one pays.
  const TextSpan asked = asking_clause(message);
  const std::vector<RoleWord> roles = role_words_in(message);
  const bool asks_each = std::ranges::any_of(
      roles, [&](const RoleWord& word) { return word.role == "each" && word.span.begin >= asked.begin; });
  const std::vector<Word> asked_words = words_in(message.substr(asked.begin));
  const bool asks_whole = std::ranges::any_of(asked_words, [](const Word& word) {
    return is_one_of(word.folded, {"insgesamt", "zusammen", "gesamt", "alles"});
  });
  if (answer && !group->price_is_per_head && asks_whole && !asks_each)
    for (const RoleWord& word : roles)
      if (word.role == "each") std::erase(answer->reading.used, word.span);
  return claimed(std::move(answer));
}

StepResult overlong_equation_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  if (check_math_input_length(message)) return {};
  auto report = refuse_overlong_equation(state, message);
  if (!report) return claimed(std::nullopt);
  return computed_from(std::move(*report), message, {message});
}

StepResult length_price_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto price = length_price_in(message);
  if (!price) return {};
  return priced_length_answer(state, message, *price, now_epoch_sec);
}

StepResult quantity_without_formula_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto quantity = quantity_without_formula(message);
  if (!quantity) return {};
  return computed_from(
      unread(state, "verify_or_solve", message, kMathVerifierTexts.fill("quantity_without_formula", *quantity)),
      message, {});
}

StepResult budget_against_list_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto answer = budget_against_list(state, message);
  if (!answer) return {};
  // What a budget leaves after the list is its rest: "was bleibt übrig".
  use_role_words(answer->reading, message, {"rest"});
  return answer;
}

StepResult bill_period_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto period = bill_period_in(message);
  if (!period || group_share_in(message)) return {};
  const std::vector<NumberPart> numbers = numbers_in(message);
  const auto amount = numbers.size() == 1 ? amount_of(numbers.front()) : std::nullopt;
  if (!amount) return {};
  MathChatAnswer answer{with_cents(state,
                                   work_out_sum(state,
                                                fmt::format("{} * {} / {}", amount->decimal_text().value_or("0"),
                                                            period->months_asked, period->months_given),
                                                false),
                                   true),
                        known_by(std::move(period->reading), message, {"reading/bill_periods.json"})};
  use_with_unit(answer.reading, message, numbers.front().span);
  return answer;
}

StepResult bill_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto bill = bill_in(message);
  if (!bill) return {};
  if (!bill->missing.empty())
    return MathChatAnswer{unread(state, "read_message", message, bill->missing),
                          known_by(std::move(bill->reading), message, {"reading/bill_words.json"})};
  // "inkl. 10 % trinkgeld": the tip that the sum adds is what the bill includes.
  if (bill->sum.contains("(1 + ")) use_role_words(bill->reading, message, {"inclusion"});
  // "wie viel hab ich noch" asks for a rest, which a bill that adds up does not give.
  Reading reading = known_by(std::move(bill->reading), message, {"reading/bill_words.json"});
  if (!bill->sum.contains(" - ")) reading = without_asked_roles(std::move(reading), message, {"rest"});
  return MathChatAnswer{work_out_price(state, *bill), std::move(reading)};
}

StepResult list_question_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = list_question_in(message);
  if (!question) return {};
  // "bisher 60 und 75, was brauche ich für einen schnitt von 70": the marks so far and the one still to come.
  if (question->mean_to_reach) use_role_words(question->reading, message, {"before", "rest"});
  // "zwischen -4 und 11 grad, wie groß ist die spanne": the range of the values named.
  if (std::ranges::find(question->figures, ListFigure::Range) != question->figures.end())
    use_role_words(question->reading, message, {"range"});
  MathReport report = work_out_list(state, *question, message);
  return MathChatAnswer{std::move(report),
                        known_by(std::move(question->reading), message, {"reading/statistics_words.json"})};
}

StepResult calendar_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  auto answer = answer_calendar_question(state, message, calendar_date_at(now_epoch_sec));
  if (!answer) return {};
  answer->reading = known_by(std::move(answer->reading), message, {"reading/calendar_words.json"});
  return answer;
}

StepResult duration_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto answer = answer_duration_question(state, message);
  if (!answer) return {};
  // "hinweg 2 h 15, rückweg 1 h 50": the way back named before a span of its own is one of the spans added.
  const std::vector<TextSpan> spans = answer->reading.used;
  for (const RoleWord& word : role_words_in(message))
    if (word.role == "there_and_back" && spans.size() >= 2 && std::ranges::any_of(spans, [&](const TextSpan& span) {
          return span.begin >= word.span.end && trim(message.substr(word.span.end, span.begin - word.span.end)).empty();
        }))
      answer->reading.use(word.span);
  answer->reading = known_by(std::move(answer->reading), message, {"reading/duration_words.json"});
  return answer;
}

StepResult clock_shift_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = clock_shift_asked(message);
  if (!question) return {};
  const std::string from = clock_text(question->from.minutes), to = clock_text(question->to.minutes);
  const int shift = std::abs(question->minutes);
  const std::string span =
      shift < 60 ? fmt::format("{} min", shift) : fmt::format("{} h {} min", shift / 60, shift % 60);
  std::string prose = kMathVerifierTexts.fill(question->minutes < 0 ? "clock_before" : "clock_after", from,
                                              (question->is_rounded ? "≈ " : "") + span, to);
  MathReport report = exact_report(
      state, "shift_clock_time", fmt::format("{} {} {} min", from, question->minutes < 0 ? "-" : "+", shift),
      *Fraction::of(question->to.minutes, 1), *chat_unit_for_symbol("min"), std::move(prose));
  return MathChatAnswer{std::move(report),
                        known_by(std::move(question->reading), message, {"reading/clock_words.json"})};
}

StepResult duration_sum_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = duration_sum_asked(message);
  if (!question) return {};
  const std::string parts = replace_all(join(question->parts, " + "), ".", ",");
  std::string prose = kMathVerifierTexts.fill("duration_sum", parts, question->minutes / 60, question->minutes % 60,
                                              decimal_hours(question->minutes, question->in_hours), question->minutes);
  MathReport report = exact_report(state, "convert_units", join(question->parts, " + "),
                                   *Fraction::of(question->minutes, 1), *chat_unit_for_symbol("min"), std::move(prose));
  return MathChatAnswer{std::move(report), known_by(std::move(question->reading), message,
                                                    {"reading/duration_words.json", "reading/clock_words.json"})};
}

StepResult interest_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = interest_question_in(message);
  if (!question) return {};
  // "wann ist mein geld nur noch die hälfte wert": a share of the start that is still there.
  if (question->periods && question->periods->is_multiple) use_role_words(question->reading, message, {"rest"});
  MathReport report = work_out_interest(state, *question);
  return MathChatAnswer{std::move(report),
                        known_by(std::move(question->reading), message, {"reading/interest_words.json"})};
}

StepResult interest_without_rate_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto reading = interest_without_rate_in(message);
  if (!reading) return {};
  MathChatAnswer answer{
      unread(state, "verify_or_solve", message, kMathVerifierTexts.fill("sizes_missing", "Zinssatz (in % pro Jahr)"))};
  answer.reading = known_by(std::move(*reading), message, {"reading/interest_words.json"});
  return answer;
}

StepResult consumption_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = consumption_question_in(message);
  if (!question) return {};
  const auto as_conversion =
      question->is_money ? std::nullopt : unit_answer_from_chat_text(digits_in_notation(message));
  const auto value = exact_value_of(question->sum);
  const bool conversion_agrees = as_conversion && !as_conversion->diagnosis && as_conversion->unit &&
                                 as_conversion->unit->symbol == question->unit && value &&
                                 as_conversion->value == *value;
  // "heizung 3 kw laeuft 2 stunden": a formula of the catalogue that gives the same shows its derivation.
  const std::string text = digits_in_notation(message);
  const ChatUnit* unit = chat_unit_for_symbol(question->unit);
  if (const auto request = formula_request_from_chat_text(text);
      !conversion_agrees && request && !request->diagnosis && unit && value) {
    MathReport report = work_out_formula(state, *request, text);
    const auto si = *value * unit_scale(*unit);
    if (report.is_valid_and_consistent && report.solutions.size() == 1 && si &&
        std::abs(report.solutions.front() - si->to_double()) <= 1e-9 * std::abs(si->to_double())) {
      MathChatAnswer answer = computed_from(std::move(report), message, *request);
      answer.reading = known_by(std::move(answer.reading), message, {"reading/consumption_words.json"});
      return answer;
    }
  }
  if (conversion_agrees) return {};
  MathReport report = work_out_price(state, *question);
  return MathChatAnswer{std::move(report),
                        known_by(std::move(question->reading), message, {"reading/consumption_words.json"})};
}

StepResult trip_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = trip_question_in(message);
  if (!question) return {};
  if (!question->missing.empty())
    return MathChatAnswer{unread(state, "read_message", message, question->missing),
                          known_by(std::move(question->reading), message, {"reading/price_words.json"})};
  // "6 liter auf 100 km, wie viel für 350 km" without a price is a rule of three that the conversions show in full.
  const auto as_conversion =
      question->is_money ? std::nullopt : unit_answer_from_chat_text(digits_in_notation(message));
  // "für 200 km hin und zurück" is driven twice, which a rule of three of the numbers alone misses.
  const auto value = exact_value_of(question->sum);
  if (as_conversion && !as_conversion->diagnosis && as_conversion->unit &&
      as_conversion->unit->symbol == question->unit && value && as_conversion->value == *value)
    return {};
  MathReport report = work_out_price(state, *question);
  return MathChatAnswer{std::move(report),
                        known_by(std::move(question->reading), message, {"reading/price_words.json"})};
}

/// "wie viele 0,2 l Gläser aus einer 1,5 Liter Flasche": the whole over the portion, and the whole portions.
StepResult portions_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto portions = portions_in(to_verifier_notation(message));
  if (!portions) return {};
  MathReport report = run_math_verifier(state, portions->sum);
  if (!report.is_valid_and_consistent || report.solutions.size() != 1) return {};
  const auto exact = amount_of(report.solutions.front());
  if (!exact) return {};
  const std::string amount = german_amount(*exact);
  std::string prose =
      kMathVerifierTexts.fill(portions->rounded_up ? "needed_portions" : "full_portions", portions->whole,
                              portions->shown, amount.starts_with("≈ ") ? amount : "= " + amount);
  return MathChatAnswer{reworded(state, std::move(report), std::move(prose)),
                        known_by(std::move(portions->reading), message, {"reading/portion_words.json"})};
}

/// "eine Pizza mit 32 cm oder zwei mit 24 cm": both areas, and by how much the larger one is more.
StepResult round_areas_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto areas = round_areas_compared(completed_text(message));
  if (!areas) return {};
  const double one = run_math_verifier(state, areas->first).solutions.at(0);
  const double other = run_math_verifier(state, areas->second).solutions.at(0);
  MathReport report = run_math_verifier(state, fmt::format("abs({} - ({}))", areas->first, areas->second));
  if (!report.is_valid_and_consistent || report.solutions.size() != 1 || one == other) return {};
  const auto shown = [](double value) { return german_decimal(value, 2); };
  std::string prose =
      kMathVerifierTexts.fill("round_areas_compared", areas->first_shown, shown(one), areas->second_shown, shown(other),
                              one > other ? areas->first_label : areas->second_label, shown(std::abs(one - other)));
  MathChatAnswer answer =
      computed_from(reworded(state, std::move(report), std::move(prose)), message, {areas->first, areas->second});
  answer.reading = known_by(std::move(answer.reading), message, {"math_verifier/shape_ratio.json"});
  return answer;
}

StepResult units_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const std::string text = completed_text(message);
  const auto units = unit_answer_from_chat_text(text);
  if (!units) return {};
  MathChatAnswer answer = computed_from(work_out_units(state, *units, text), message, {units->expression});
  answer.reading = known_by(std::move(answer.reading), message, {"reading/units.json"});
  // "die fläche ohne tür": what the sizes leave out is taken off.
  if (units->expression.contains(" - ")) use_role_words(answer.reading, message, {"inclusion"});
  return answer;
}

/// Whether the amounts of the message with a unit behind them are volumes, one at least, and none a length.
bool names_only_volumes(std::string_view message) {
  const std::vector<Word> tokens = tokens_in(message);
  bool volume = false;
  for (const NumberPart& number : numbers_in(message)) {
    const auto behind =
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= number.span.end; });
    if (behind == tokens.end()) continue;
    const ChatUnit* unit = unit_spelled(folded_for_units(behind->span.in(message)));
    if (!unit) continue;
    if (unit->quantity != "Volumen") return false;
    volume = true;
  }
  return volume;
}

StepResult formula_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const std::string text = completed_text(message);
  const auto request = formula_request_from_chat_text(text);
  if (!request) return {};
  // "3 liter in den eimer, dann noch 750 ml": amounts of a volume with no length beside them are what is put into the
  // thing, not sizes of its shape to ask for.
  if (request->diagnosis && names_only_volumes(message)) return {};
  MathChatAnswer answer = computed_from(work_out_formula(state, *request, text), message, *request);
  answer.reading = known_by(std::move(answer.reading), message, {"math_verifier/chat_formulas.json"});
  return answer;
}

/// "sofa 1.299 € mit 20 % rabatt, lieferung kostet 49 €, was zahl ich insgesamt": the price worked out without the
/// cost on top, then the cost added to it; nothing where the rest gives no single price.
StepResult price_with_extra_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  const auto extra = extra_cost_in(message);
  if (!extra) return {};
  const auto published = state.last_report;
  std::optional<MathChatAnswer> price = read_math_message(state, without(message, {extra->clause}), now_epoch_sec);
  const bool is_price = price && price->report.is_valid_and_consistent && price->report.solutions.size() == 1 &&
                        exact_value_of(price->report.input_expression) && !price->report.input_expression.empty();
  if (!is_price) {
    state.last_report = published;
    return {};
  }
  const std::string sum = fmt::format("{} + {}", price->report.input_expression, extra->amount);
  MathChatAnswer answer{.report = with_cents(state, work_out_sum(state, sum, false), true),
                        .reading = std::move(price->reading)};
  answer.reading.used.push_back(extra->clause);
  return answer;
}

/// The formula's reading of a message where it binds every number, gives a result and leaves nothing unread; else
/// nothing, the message is left to the readers after this one, and the state keeps its report.
StepResult whole_formula_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  // "backform 20 cm statt 26 cm": a number that is no size of the shape is for the readers after this one.
  const auto request = formula_request_from_chat_text(completed_text(message));
  if (!request || request->bindings.size() != numbers_in(message).size()) return {};
  const auto published = state.last_report;
  StepResult result = formula_step(state, message, now_epoch_sec);
  if (result.taken && result.answer && result.answer->report.is_valid_and_consistent &&
      unread_parts(message, result.answer->reading).empty())
    return result;
  state.last_report = published;
  return {};
}

/// "fläche eines dreiecks mit den seiten 3, 4 und 5 m": a shape of the formulas named with its sizes.
StepResult named_shape_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  if (!names_formula_shape(message)) return {};
  return whole_formula_step(state, message, now_epoch_sec);
}

/// "zimmer 4 x 3,5 m, 2,5 m hoch, wie viel wandfläche": a formula named by its own words, before the sizes are
/// multiplied or converted as they stand.
StepResult named_formula_step(MathDemoState& state, std::string_view message, std::uint64_t now_epoch_sec) {
  if (!names_named_only_formula(message)) return {};
  return whole_formula_step(state, message, now_epoch_sec);
}

StepResult sum_of_rate_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const std::string text = completed_text(message);
  const auto sum = sum_of_rate(text);
  if (!sum) return {};
  return computed_from(with_cents(state, work_out_sum(state, *sum, false), text), message, {*sum});
}

StepResult share_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto share = share_asked_for(completed_text(message));
  if (!share) return {};
  return computed_from(work_out_share(state, *share), message, {share->first, share->second});
}

StepResult factorial_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto numbers = numbers_in(message);
  if (numbers.size() != 1 || !MathWords(message).have_any(math_chat_vocabulary().ways_words) ||
      !MathWords(message).have_any(math_chat_vocabulary().order_words))
    return {};
  const double count = numbers.front().value;
  if (count < 1 || count > 20 || count != std::floor(count)) return {};
  const std::string sum = to_verifier_notation(plain_number(count) + "!");
  return computed_from(work_out_sum(state, sum, false), message, {plain_number(count)});
}

StepResult as_fraction_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto numbers = numbers_in(message);
  if (numbers.size() != 1 || numbers.front().spelled ||
      !MathWords(message).have_any(math_chat_vocabulary().fraction_cues))
    return {};
  const std::string number = plain_number(numbers.front().value);
  return computed_from(work_out_sum(state, number, true), message, {number});
}

StepResult sum_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto sum = sum_from_chat_text(completed_text(message));
  if (!sum) return {};
  // "2/3 plus 3/4" is worked with fractions, and its result is one.
  static const std::regex kTypedFraction(R"((?:^|[^0-9.,/])[0-9]+/[0-9]+(?![0-9.,/]))");
  const auto typed_fractions = std::distance(
      std::cregex_iterator(message.data(), message.data() + message.size(), kTypedFraction), std::cregex_iterator());
  MathReport report = work_out_sum(
      state, *sum, typed_fractions >= 2 || MathWords(message).have_any(math_chat_vocabulary().fraction_cues));
  // "100 € durch 7" is paid in cents.
  return computed_from(with_cents(state, std::move(report), message), message, {*sum});
}

StepResult own_equation_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const std::string text = completed_text(message);
  const auto equation = equation_from_chat_text(text);
  if (!equation || !is_meant_as_equation(text, *equation)) return {};
  return computed_from(verify_own_equation(state, *equation), message, {*equation});
}

/// "ich hab 3,6 + 1,25 gerechnet und komme auf 4,85, stimmt das?": the sum worked out and the result got held to it.
StepResult result_check_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto check = result_check_in(message);
  if (!check) return {};
  const auto sum = sum_from_chat_text(completed_text(check->sum.in(message)));
  const std::string result = completed_text(check->result.in(message));
  if (!sum || !exact_value_of(result)) return {};
  const std::string equation = *sum + " = " + result;
  MathChatAnswer answer = computed_from(verify_own_equation(state, equation), message, {equation});
  for (const TextSpan& span : check->reading.used) answer.reading.use(span);
  return answer;
}

/// "ein paar äpfel und 3 birnen, wie viele": where no reader answered, an amount that no number tells is said to be
/// one, and no result is given.
StepResult vague_amount_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const std::vector<TextSpan> vague = phrases_among(words_in(message), math_chat_vocabulary().vague_amounts);
  if (vague.empty() || !has_math_keyword(message, math_chat_vocabulary().calculation_questions)) return {};
  const std::string sentence = kMathVerifierTexts.fill("vague_amount", vague.front().in(message));
  return computed_from(unread(state, "read_message", message, sentence), message, {});
}

StepResult values_asked_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto question = values_asked_for(completed_text(message));
  if (!question || MathWords(message).have_any(math_chat_vocabulary().example_requests)) return {};
  return computed_from(unread(state, "verify_or_solve", message, *question), message, {});
}

StepResult example_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  const auto id = example_for(MathWords(message));
  if (!id) return {};
  return computed_from(show_example(state, *id, message), message, {});
}

StepResult operation_chain_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto chain = operation_chain_in(message);
  if (!chain) return {};
  MathReport report = chain->is_equation ? verify_own_equation(state, chain->sum)
                                         : work_out_sum(state, chain->sum, chain->fractions >= 1);
  return MathChatAnswer{std::move(report),
                        known_by(std::move(chain->reading), message, {"reading/operation_words.json"})};
}

template <std::optional<PartOfUnit> (*read)(std::string_view)>
StepResult part_step(MathDemoState& state, std::string_view message, std::uint64_t) {
  auto question = read(message);
  if (!question) return {};
  MathReport report = work_out_sum(state, question->sum, true);
  return MathChatAnswer{std::move(report),
                        known_by(std::move(question->reading), message, {"reading/operation_words.json"})};
}

/// "45 = 45", "1234,5678 = 1234,5678": a number of the message said back as if it were a result. A reply that shows
/// another number beside it ("0,6 = 3/5", "auf eine Nachkommastelle gerundet: 1234,6") gives one.
bool says_a_number_back(const MathReport& report) {
  const auto value = parse_real(trim(report.input_expression));
  if (!report.is_valid_and_consistent || !value || report.solutions.size() != 1 || report.solutions.front() != *value)
    return false;
  const std::string rest = replace_all(report.controlled_verbalization_de,
                                       replace_all(std::string(trim(report.input_expression)), ".", ","), "");
  return std::ranges::none_of(rest, is_ascii_digit);
}

/// The readers in the order in which they try a message: the first that takes it answers. Where two readers could
/// take the same message, the one whose reading is the more particular stands first.
constexpr ReadingStep kReadingSteps[] = {
    // "nimm 48, teil durch 6 und dann mal 5", "welche zahl hoch drei ergibt 343": arithmetic told in words, read whole
    // or not at all, before any reader takes some of its numbers.
    {"operation_chain", operation_chain_step},
    // "ich krieg bei 84 durch 7 genau 12 raus, richtig?": a result of one's own, before any reader takes its number
    // for one more of the sum.
    {"result_check", result_check_step},
    // "wie teuer wird benzin nächste woche, grad 1,79", "19 oder 7 % mwst?": a price that no sum gives, before any
    // reader adds a rate that the message leaves open.
    {"unknowable_price",
     worked_out_unless_missing<unknowable_price_in, work_out_price, KnownBy<"reading/unknowable_price_words.json">>},
    // "meine tochter (8) und ich im zoo, erwachsene 18, kinder 9": entry prices by kind of person and the people who
    // go, before a bill adds the prices once each or a group shares them.
    {"admission", worked_out_unless_missing<admission_in, work_out_price, KnownBy<"reading/admission_words.json">>},
    // "40 aktien für je 55,30 gekauft, heute 49,80, wie viel verlust": the price paid against the price now or what
    // was won, before a bill adds the two.
    {"gain", priced<gain_in, "reading/gain_words.json">},
    // "45 minuten sind welcher bruchteil von einer stunde": before the amount is converted or shown as a fraction.
    {"part_of_unit", part_step<part_of_unit_in>},
    // "jeden tag 5 km, wie viel in 3 monaten": no reader may take a month for a fixed number of days or weeks.
    {"uneven_periods", worked_out_unless_missing<uneven_periods_in, work_out_price, KnownAsPriceQuestion>},
    // "jeden tag 30 minuten, nur am samstag 60, wie viel in der woche": each day of the week with its own amount,
    // before a story or a conversion reads the numbers of some days alone.
    {"week_of_days", worked_out_unless_missing<week_of_days_in, work_out_week, KnownBy<"reading/week_day_words.json">>},
    // "kuchen hat 12 stücke, ich ess 3, meine frau 2, welcher bruchteil ist noch da": before a story or a list.
    {"share_left", part_step<share_left_in>},
    // "zwei drittel von 1,5 kg in gramm": the share of an amount, before the conversion reads the amount alone.
    {"share_of_amount", priced<share_of_amount_in, "reading/operation_words.json">},
    // "wie viel m² laminat mit 10 % verschnitt": a size with a share on top, before the share is read as a price's.
    {"allowance", allowance_step},
    // "300.000 gekostet, 20 % eigenkapital, wie viel finanzieren", "82 kilo, 10 % abnehmen, was wiege ich dann": the
    // rest of a whole once a part is paid or taken, before a share of a group or an interest reads the two numbers.
    {"rest_after_part", priced<rest_after_part_in, "reading/rest_after_part_words.json">},
    // "tom ist 3 mal so alt wie seine tochter, zusammen sind sie 48": a story read into an equation before any reader
    // takes its numbers for a sum or a share.
    // "15 % angezahlt, das sind 3600 €": a part and its rate, before a story reads the rate as a change of the price.
    {"whole_from_part", priced<whole_from_part_in, "reading/whole_from_part_words.json">},
    // "900 euro im verhältnis 5 zu 3 aufteilen": each part of the whole, before its numbers are taken for a sum.
    {"ratio_split", worked_out_unless_missing<ratio_split_in, work_out_price, KnownAsPriceQuestion>},
    // "2:1 früchte zu zucker, 2,4 kg erdbeeren, wie viel zucker": the other part of a ratio, before a ratio is read as
    // a time of day or a sum.
    {"ratio_part", worked_out_unless_missing<ratio_part_in, work_out_price, KnownAsPriceQuestion>},
    // "zu 65 % voll, wie viel ist frei": a whole filled to a share, before a share of a group or a supply reads it.
    {"filled_share", priced_question<filled_share_in>},
    // "zu 90 % gefüllt", "2/3 davon rasen": a share of an area or a volume, before a share of a group reads it.
    {"size_share", size_share_step},
    // "5,20 m lang und 4,10 breit, laminat 18,90 pro m²": the area priced, before a price per unit reads one side.
    {"area_price", area_price_step},
    // "ein sack erde hat 40 liter und kostet 4,50, wie viele säcke": the packs that fill a volume, before a supply
    // reads the sizes as amounts of their own.
    {"pack_fill", pack_fill_step},
    // "ich 68 kg bei 1,70, mein mann 95 kg bei 1,88, bmi": each one's index, before an offer reads kilos for prices.
    {"body_mass", body_mass_step},
    // "neffe 96 cm, ich 1,80, wie viel mal größer bin ich": the larger over the smaller, in one unit.
    {"times_as_large", times_as_large_step},
    // "12 euro netto die stunde, 40 stunden, abzüge 20 %, brutto": pay by hours and deductions, before a formula
    // reads the hours as a time.
    {"pay_after_deductions", priced_question<pay_after_deductions_in>},
    // "solaranlage 9000 €, spart 750 € im jahr, wann amortisiert": before a story adds or multiplies the two amounts.
    {"payback_time", priced_question<payback_time_in>},
    // "3 tickets zu 39,90, 25 % rabatt nur auf meins": a share of one of several prices, before a reader takes it for
    // a share of them all.
    {"share_on_one", priced_question<share_on_one_in>},
    // "waschmaschine läuft 2 stunden, strom 0,32 pro kwh", "das hotel kostet pro nacht": a value the story needs and
    // does not tell is asked for, before any reader puts the other numbers together without it.
    {"untold_value",
     worked_out_unless_missing<untold_value_in, work_out_price, KnownBy<"reading/untold_value_words.json">>},
    {"story", story_step},
    // "3 fenster je 1,2 m breit und 1,5 m hoch, wie viel glas": the area of one thing times their count, before a
    // rule of three, a rate or a formula takes the count for a size.
    {"equal_pieces", worked_out<equal_pieces_in, work_out_equal_pieces, KnownBy<"reading/equal_piece_words.json">>},
    // "250 g nudeln für 2 leute, wie viel für 5", "2 kg äpfel kosten 5,98, was kosten 750 g": a pair of two kinds
    // and an amount of one asked in the other, before a bill or a price takes the numbers for a sum or a quotient.
    {"rule_of_three", priced<rule_of_three_in, "reading/rule_of_three_words.json">},
    // "die fahrt kostet 3,20 €, wie viel für 10 fahrten", "3 bleche mit je 18": each number by its role, before a
    // reader of a price or a share takes two of them for a quotient or a raise.
    // "jacke 120 euro mit 25 % rabatt plus 5 euro versand": a cost on top of a price worked out, before a reader takes
    // the cost for a number of its own.
    {"price_with_extra", price_with_extra_step},
    // "5 personen, je 400 g spargel, das kilo 12,90", "3 tabletten am tag, packung 100 stück, wie viele tage": every
    // quantity multiplied or divided once to the unit asked, before a reader of plain problems, recipes or groups
    // takes part of them.
    {"quantity_chain", quantity_chain_step},
    {"plain_problem", priced<plain_problem_in, "reading/plain_problem_words.json">},
    {"rounding", rounding_step},
    // "zaun 20 m, alle 2 m ein pfosten, an beiden enden": the gaps and the posts at the ends, before a supply counts
    // the gaps alone.
    {"posts_along", worked_out_unless_missing<posts_along_in, work_out_price, KnownAsPriceQuestion>},
    // "150 gäste, jeder trinkt 2 flaschen, eine kiste hat 20 flaschen, wie viele kisten": each number by its role,
    // before a group reads "jeder" as asking what one of the guests pays.
    {"supply", worked_out_unless_missing<supply_question_in, work_out_supply, KnownBy<"reading/supply_words.json">>},
    // "rezept für 4 personen ... für 6": every amount scaled, before a group reads the people as sharing a cost.
    {"recipe", worked_out<recipe_question_in, work_out_recipe, KnownBy<"reading/recipe_words.json">>},
    {"group_share", group_share_step},
    {"overlong_equation", overlong_equation_step},
    {"length_price", length_price_step},
    // "Frequenz bei 0,02 s": no reader may answer with a rule of three or a product in place of the law it lacks.
    {"quantity_without_formula", quantity_without_formula_step},
    // "vertrag 38,5 h, 42 h gearbeitet", "teilzeit 75 % von 40 h": hours against a contract or a full time.
    {"working_hours", priced<working_hours_in, "reading/working_hours_words.json">},
    // "pizza für 38,40 und 4 getränke à 3,50": things and counts at a price each, added up, before a reader takes two
    // of the numbers for a rule of three, or the counts for values of a list.
    {"budget_against_list", budget_against_list_step},
    // "die jahresrechnung ist 479,88 euro, wie viel im monat".
    {"bill_period", bill_period_step},
    // "3 für 2, einer kostet 0,79, ich nehm 6", "kasten 5,49 plus 3,30 pfand": an offer or a deposit, before a bill.
    {"offer_or_deposit",
     worked_out_unless_missing<offer_or_deposit_in, work_out_price, KnownBy<"reading/shopping_words.json">>},
    {"pieces_needed", priced<pieces_needed_in, "reading/shopping_words.json">},
    // "lisa 15, ich 12, 6 euro trinkgeld teilen wir, was zahlt lisa": one's own and a share of the tip.
    {"own_share", priced_question<own_share_in>},
    // "rechnung 47,30, ich runde auf 50 auf, wie viel trinkgeld": the tip is what the bill is rounded up by.
    {"rounded_up_tip", priced_question<rounded_up_tip_in>},
    {"bill", bill_step},
    // "durchschnitt von 3, 7 und 12": numbers listed in a sentence, before any reader takes them for a sum.
    {"list_question", list_question_step},
    {"affordable_count", worked_out<affordable_count_in, work_out_affordable, KnownBy<"reading/shopping_words.json">>},
    {"pieces_left", worked_out<pieces_left_in, work_out_pieces_left, KnownBy<"reading/shopping_words.json">>},
    {"budget_left", worked_out<budget_left_of_money, work_out_budget_left, KnownBy<"reading/shopping_words.json">>},
    {"calendar", calendar_step},
    // "2:45 + 1:30 + 0:50", "lieder 3:45, 4:10, 5:02": spans of time, before a colon is taken for a time of day.
    {"duration", duration_step},
    // "tom ist 7 jahre älter als lisa. lisa ist 15. wie alt ist tom".
    {"age_story", priced<age_story_in, "reading/age_words.json">},
    // "abfahrt 13:10, ankunft 16:40, 245 km, schnitt": the way over the time between the two.
    {"speed_between_times", priced_question<speed_between_times>},
    {"clock_shift", clock_shift_step},
    {"time_span", worked_out<time_span_asked, work_out_time_span, KnownBy<"reading/clock_words.json">>},
    {"duration_sum", duration_sum_step},
    // "eine Packung reicht für 1,44 m²" is what a pack covers, not its price.
    {"coverage", computed<digits_in_notation, coverage_asked, work_out_coverage, &CoverageSum::read,
                          "math_verifier/coverage.json">},
    // "erst 100 km mit 50 km/h, dann 100 km mit 100 km/h, durchschnitt": the whole way over the whole time.
    {"average_speed_of_legs", priced<average_speed_of_legs, "reading/price_words.json">},
    // "6 arbeiter brauchen für 4 wände 12 tage, wie lange brauchen 8 arbeiter für 6 wände": several factors at once.
    {"compound_proportion", priced<compound_proportion_in, "reading/proportion_words.json">},
    // "5000 € für 8 monate zu 3 %", "nach wie vielen jahren verdoppelt sich": interest and growth by a rate.
    {"interest", interest_step},
    // "3000 euro mit zinseszins angelegt, wie viel nach 5 jahren": the rate is asked for, before a reader shares the
    // amount out over the years.
    {"interest_without_rate", interest_without_rate_step},
    // "3200 kwh im jahr, 29,5 ct, grundgebühr 12 € im monat": the energy at its price and the base fees, added.
    {"energy_bill",
     worked_out_unless_missing<energy_bill_in, work_out_price, KnownBy<"reading/energy_bill_words.json">>},
    // "fernseher 100 watt, 4 h am tag, 30 tage, 0,32 €/kwh": amounts and rates put together to what is asked. Where a
    // conversion gives the same amount, it shows the rule of three in the person's own terms.
    {"consumption", consumption_step},
    {"trip", trip_step},
    // "netto 1428 € minus 15 % rabatt, was ist brutto": each step on the price that the words have reached.
    {"discount_with_vat", priced<discount_with_vat_in, "reading/discount_vat_words.json">},
    // "1,2 kg hackfleisch, kilopreis 8,99": an amount at a price per unit told, before an offer's base price is asked.
    {"priced_amount", priced_question<priced_amount_in>},
    // "500 g für 2,49 € oder 1 kg für 4,29 €": offers by their price per unit.
    {"offer_comparison", worked_out<offer_comparison_in, work_out_offers, KnownBy<"reading/offer_words.json">>},
    // "2500 blatt für 19,99, ein blatt in cent": a pack's price per piece before any conversion.
    {"pack_price", priced<pack_price_in, "reading/price_words.json">},
    // "18 euro die stunde, 25 stunden die woche": amounts per period before any conversion of their units.
    {"periodic_amount",
     worked_out_unless_missing<periodic_amount_in, work_out_price, KnownBy<"reading/period_words.json">>},
    // "ein teil 4 m x 3 m, der andere 2 m x 2,5 m, wie viel qm": a floor of rectangles, before its sides are added.
    {"named_formula", named_formula_step},
    {"rectangles_area", computed<to_verifier_notation, rectangles_area_asked, work_out_shape, &ShapeRatio::sum,
                                 "math_verifier/shape_ratio.json">},
    // "2 m 40 cm, ich säge 75 cm ab, wie viel bleibt": amounts of a kind taken, put together or cut in words.
    {"amounts_left", priced<amounts_left_in, "reading/amounts_left_words.json">},
    // "6 % steigung über 3,5 km, wie viele meter": a rise, before "3,5 km ... meter" is taken for a conversion alone.
    {"gradient_rise", priced<gradient_rise_in, "reading/percent_words.json">},
    {"portions", portions_step},
    {"round_areas", round_areas_step},
    {"shape_ratio",
     computed<completed_text, shape_ratio_asked, work_out_shape, &ShapeRatio::sum, "math_verifier/shape_ratio.json">},
    {"units", units_step},
    // "das fenster ist 1,2 m breit und 1,5 m hoch": the sides by the words that name them, where no reader of
    // rectangles or units took them.
    {"area_of_sides", priced<area_of_sides_in, "reading/plain_problem_words.json">},
    // "in einem dorf mit 1800 einwohnern sind 27 % über 65, wie viele", "40 % mädchen, wie viele jungen": a percent
    // of a group told as a story, and the rest of it where the others are asked.
    {"percent_of_group", priced<percent_of_group_in, "reading/group_percent_words.json">},
    // "fläche eines dreiecks mit den seiten 3, 4 und 5 m": before a price's reader takes the sides for a rule of three.
    {"named_shape", named_shape_step},
    // "3 katzen, jede frisst 2 dosen am tag, eine dose kostet 0,89, was im monat mit 30 tagen": quantities and the
    // rates between them put together by their units, where no narrower reader took the story.
    {"rate_story", worked_out_unless_missing<rate_story_in, work_out_price, KnownBy<"reading/rate_story_words.json">>},
    {"price_question", priced_question<price_question_in>},
    {"formula", formula_step},
    {"sum_of_rate", sum_of_rate_step},
    {"share", share_step},
    // "auf wie viele Arten kann ich 6 Bücher ins Regal stellen": the ways to put n things in an order are n!.
    {"factorial", factorial_step},
    // "0,6 als Bruch": one number, to be shown as a fraction.
    {"as_fraction", as_fraction_step},
    {"sum", sum_step},
    {"own_equation", own_equation_step},
    {"vague_amount", vague_amount_step},
    {"values_asked", values_asked_step},
    {"example", example_step},
};

/// The message without blanks around it; the spans of what was read stand in it.
std::optional<MathChatAnswer> read_trimmed_message(MathDemoState& state, std::string_view message,
                                                   std::uint64_t now_epoch_sec) {
  for (const ReadingStep& step : kReadingSteps)
    if (StepResult result = step.read(state, message, now_epoch_sec); result.taken) return std::move(result.answer);
  return std::nullopt;
}

namespace {

/// The message read as one question, whatever it asks, from `trimmed`: the message without blanks around it, or
/// rewritten in as many places.
std::optional<MathChatAnswer> read_whole_text(MathDemoState& state, std::string_view message, std::string_view trimmed,
                                              std::uint64_t now_epoch_sec) {
  // "          , pizza 12,50 und ...": what stood before the trimmed text keeps its place in the message.
  const std::size_t offset = static_cast<std::size_t>(trim(message).data() - message.data());
  // "mein sohn ist 14 und hat 35 € und 48 € gespart": an age, a day, a room number is no quantity of the sum.
  std::vector<SideNumber> side = side_numbers_in(trimmed);
  // "mein sohn (10) und ich, erwachsene 12, kinder 8": where ages and the people counted set the entry price, they
  // are part of the sum.
  const auto of_people = [](const SideNumber& number) { return number.kind == "age" || number.kind == "story"; };
  if (std::ranges::any_of(side, of_people)) {
    std::vector<SideNumber> besides_people = side;
    std::erase_if(besides_people, of_people);
    if (admission_in(without_side_numbers(trimmed, besides_people))) side = std::move(besides_people);
  }
  // "2 hoch 20 ich komm grad nicht drauf": an aside is no part of the question.
  const std::string story =
      without(without_side_numbers(trimmed, side), phrases_among(words_in(trimmed), math_chat_vocabulary().asides));
  // "durchschnit", "litter": the readers see the words of their lexicons, and what they used stands where it was typed.
  const RewrittenText repaired = with_typed_words_repaired(story);
  // "10k", "1,2 mio": the readers see the amount in digits.
  const SuffixedAmounts amounts = with_suffixed_amounts(repaired.text);
  // "u=12v": the readers see "U = 12 V".
  const RewrittenText values = with_symbol_values_spelled(amounts.text);
  std::optional<MathChatAnswer> answer = read_trimmed_message(state, values.text, now_epoch_sec);
  if (!answer) return answer;
  for (TextSpan& span : answer->reading.used) {
    span = repaired.typed_span(amounts.typed_span(values.typed_span(span)));
    span.begin += offset;
    span.end += offset;
  }
  answer->seen = std::string(message.substr(0, offset)) + story + std::string(message.substr(offset + trimmed.size()));
  if (side.empty()) return answer;
  for (SideNumber& number : side) {
    number.span = {number.span.begin + offset, number.span.end + offset};
    number.shown = {number.shown.begin + offset, number.shown.end + offset};
    answer->reading.use(number.span);
    answer->reading.use(number.shown);
  }
  if (answer->report.is_valid_and_consistent) {
    // In the result's own paragraph, which stays in sight where the page folds the explanation behind a derivation.
    std::string prose = answer->report.controlled_verbalization_de;
    prose.insert(std::min(prose.find("\n\n"), prose.size()), "  \n" + side_numbers_sentence(message, side));
    answer->report = reworded(state, std::move(answer->report), std::move(prose));
  }
  return answer;
}

std::optional<MathChatAnswer> read_whole_message(MathDemoState& state, std::string_view message,
                                                 std::uint64_t now_epoch_sec) {
  const std::string_view trimmed = trim(message);
  std::optional<MathChatAnswer> answer = read_whole_text(state, message, trimmed, now_epoch_sec);
  // "1:45:00 für 21 km, wie schnell": where no reader takes a span in hours, minutes and seconds for one ("1:45:00 +
  // 0:20:30"), it is no time of day and is read in seconds.
  const std::string in_seconds = with_long_spans_in_seconds(trimmed);
  if (in_seconds == trimmed ||
      (answer && answer->report.is_valid_and_consistent && unread_parts(message, answer->reading).empty()))
    return answer;
  const auto published = state.last_report;
  if (auto in_spans = read_whole_text(state, message, in_seconds, now_epoch_sec);
      in_spans && in_spans->report.is_valid_and_consistent)
    return in_spans;
  state.last_report = published;
  return answer;
}

/// A question of one value made of what `message` tells and one `part` of what it asks: "rechteck 7,5 x 4 m, umfang",
/// with where each byte of it stood in the message. A unit asked alone ("..., pace pro km und km/h") is asked "in" it;
/// a part without a period takes the one of another ("wie viel kwh im jahr und was kostet das").
struct OneValueQuestion {
  struct Piece {
    std::size_t in_text = 0;
    TextSpan in_message;
  };
  std::string text;
  std::vector<Piece> pieces;

  /// `without_prices` leaves out the clauses of what is told that give a price alone: no amount but money is worked
  /// out from a price ("auto 6,5 l auf 100 km, 450 km, 1,79 € der liter: verbrauch").
  OneValueQuestion(std::string_view message, const AskedParts& parts, std::size_t index, const AskedQuantity& asked,
                   bool without_prices) {
    const TextSpan part = parts.parts[index];
    std::size_t from = parts.told.begin;
    for (const TextSpan& price : without_prices ? parts.prices : std::vector<TextSpan>{}) {
      if (price.begin > from) add(message, {from, price.begin});
      from = price.end;
    }
    if (from < parts.told.end) add(message, {from, parts.told.end});
    const bool bare_unit = asked.unit && unit_spelled(folded_for_units(asked.span.in(message))) == asked.unit;
    text += bare_unit ? ", in " : ", ";
    const auto within = [&](const TextSpan& span) { return span.begin >= part.begin && span.end <= part.end; };
    if (parts.shared.empty() || std::ranges::any_of(parts.shared, within)) {
      add(message, part);
      return;
    }
    // "kosten pro jahr bei 0,30 €", "was kostet das im jahr bei ...": right behind what is asked.
    const std::size_t at = parts.share_at[index];
    add(message, {part.begin, at});
    text += " ";
    add(message, parts.shared.front());
    add(message, {at, part.end});
  }

  void add(std::string_view message, TextSpan span) {
    pieces.push_back({text.size(), span});
    text += span.in(message);
  }

  /// Where `span` of the question stood in the message; nothing for the words put in between.
  std::optional<TextSpan> in_message(TextSpan span) const {
    for (const Piece& piece : pieces) {
      const std::size_t length = piece.in_message.end - piece.in_message.begin;
      if (span.begin >= piece.in_text && span.end <= piece.in_text + length)
        return TextSpan{span.begin - piece.in_text + piece.in_message.begin,
                        span.end - piece.in_text + piece.in_message.begin};
    }
    return std::nullopt;
  }
};

/// "rechteck 7,5 x 4 m, fläche und umfang", "wie viel kwh und was kostet das bei 32 ct": each value asked in turn from
/// what the message tells, in the order asked, where every one of them reads whole and gives its value. Nothing where
/// one does not: the message is then answered as a whole or not at all.
/// "volumen und oberfläche vom quader 3x4x5 cm": where the values are asked before anything is told, what stands
/// behind the last of them is told for each; nothing where a number stands before it.
std::optional<AskedParts> told_behind_asked(std::string_view message, const std::vector<AskedQuantity>& asked) {
  const TextSpan told{asked.back().span.end, message.size()};
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (numbers.empty() ||
      std::ranges::any_of(numbers, [&](const NumberPart& number) { return number.span.begin < told.begin; }))
    return std::nullopt;
  AskedParts parts{.told = told};
  for (const AskedQuantity& one : asked) {
    parts.parts.push_back(one.span);
    parts.share_at.push_back(one.span.end);
  }
  return parts;
}

std::optional<MathChatAnswer> read_value_by_value(MathDemoState& state, std::string_view message,
                                                  const std::vector<AskedQuantity>& asked,
                                                  std::uint64_t now_epoch_sec) {
  AskedParts parts = asked_parts(message, asked);
  // "wie groß sind fläche und umfang ...": what stands before the first value asked tells nothing.
  if (parts.parts.size() == asked.size() && numbers_in(parts.told.in(message)).empty())
    if (auto behind = told_behind_asked(message, asked)) parts = std::move(*behind);
  if (parts.parts.size() != asked.size() || parts.told.end == 0) return std::nullopt;
  MathChatAnswer joined;
  std::string headlines, bodies;
  // The answer to one value where it reads whole and gives that value.
  const auto answer_one = [&](const OneValueQuestion& question) -> std::optional<MathChatAnswer> {
    const std::vector<AskedQuantity> asked_here = asked_quantities(question.text);
    std::optional<MathChatAnswer> answer = read_whole_message(state, question.text, now_epoch_sec);
    if (asked_here.size() != 1 || !answer || !answer->report.is_valid_and_consistent ||
        !unread_parts(question.text, answer->reading).empty() ||
        !unread_role_words(question.text, answer->reading).empty() ||
        !unanswered_quantities(asked_here, answer->report.controlled_verbalization_de).empty())
      return std::nullopt;
    return answer;
  };
  for (std::size_t at = 0; at < asked.size(); ++at) {
    OneValueQuestion question(message, parts, at, asked[at], false);
    std::optional<MathChatAnswer> answer = answer_one(question);
    if (!answer && !parts.prices.empty() && !is_one_of("Geldbetrag", asked[at].quantities)) {
      question = OneValueQuestion(message, parts, at, asked[at], true);
      answer = answer_one(question);
    }
    if (!answer) return std::nullopt;
    const std::string& prose = answer->report.controlled_verbalization_de;
    for (const TextSpan& span : answer->reading.used)
      if (const auto typed = question.in_message(span)) joined.reading.use(*typed);
    const std::size_t end_of_first = prose.find("\n\n");
    headlines += (headlines.empty() ? "" : "\n\n") + prose.substr(0, end_of_first);
    if (end_of_first != std::string::npos) bodies += prose.substr(end_of_first);
    joined.report = std::move(answer->report);
  }
  joined.report = reworded(state, std::move(joined.report), headlines + bodies);
  return joined;
}

}  // namespace

std::optional<MathChatAnswer> read_math_message(MathDemoState& state, std::string_view message,
                                                std::uint64_t now_epoch_sec) {
  // "15 oder 20 prozent trinkgeld, was ist üblich" asks for a custom, which no sum of its numbers answers.
  if (asks_opinion_on_numbers(message)) return std::nullopt;
  std::optional<MathChatAnswer> answer = read_whole_message(state, message, now_epoch_sec);
  const std::vector<AskedQuantity> asked = asked_quantities(message);
  if (asked.size() < 2 || (answer && unanswered_quantities(asked, answer->report.controlled_verbalization_de).empty()))
    return answer;
  // Where the values asked one by one give no answer, the state keeps the report of the message as a whole.
  const auto published = state.last_report;
  if (std::optional<MathChatAnswer> each = read_value_by_value(state, message, asked, now_epoch_sec)) return each;
  state.last_report = published;
  return answer;
}

std::optional<MathReport> answer_math_message(MathDemoState& state, std::string_view message) {
  std::optional<MathChatAnswer> answer = read_math_message(state, message);
  if (!answer) return std::nullopt;
  return std::move(answer->report);
}

MathReport without_number_said_back(MathDemoState& state, std::string_view message, MathReport report) {
  if (!says_a_number_back(report)) return report;
  return unread(state, "read_message", message,
                kMathVerifierTexts.fill("number_said_back", replace_all(report.input_expression, ".", ",")));
}

Texts values_asked_in(std::string_view reply) {
  Texts names;
  for (const std::string_view key : {"values_missing", "sizes_missing"}) {
    // The list of values is the last blank of the sentence: between the words in front of it and the end.
    const std::string_view sentence = kMathVerifierTexts.view(key);
    const std::size_t blank = sentence.rfind("{}");
    const std::size_t previous = blank == 0 ? std::string_view::npos : sentence.rfind("{}", blank - 1);
    const std::size_t start = previous == std::string_view::npos ? 0 : previous + 2;
    const std::string_view front = sentence.substr(start, blank - start);
    const std::string_view back = sentence.substr(blank + 2);
    const std::size_t from = reply.find(front);
    if (from == std::string_view::npos) continue;
    const std::size_t to = reply.find(back, from + front.size());
    if (to == std::string_view::npos) continue;
    // "r (Radius), m (masse)", "Radius (r) oder Durchmesser (d)": each value with its symbol or its name in brackets.
    const std::string_view list = reply.substr(from + front.size(), to - from - front.size());
    std::size_t depth = 0, begin = 0;
    const auto add = [&](std::string_view item) {
      item = trim(item);
      for (const std::string_view joint : {"oder ", "und "})
        if (item.starts_with(joint)) item = trim(item.substr(joint.size()));
      const std::size_t open = item.find(" (");
      const std::string_view outside = trim(item.substr(0, open));
      const std::string_view inside =
          open == std::string_view::npos ? std::string_view{} : trim_any(item.substr(open + 2), U" )");
      const std::string_view name = outside.size() <= 2 ? inside : outside;
      if (!name.empty() && !name.contains(' ') && std::ranges::find(names, name) == names.end())
        names.emplace_back(name);
    };
    for (std::size_t at = 0; at < list.size(); ++at) {
      if (list[at] == '(') ++depth;
      if (list[at] == ')' && depth > 0) --depth;
      if (depth > 0) continue;
      const std::string_view rest = list.substr(at);
      for (const std::string_view joint : {", ", " oder ", " und "})
        if (rest.starts_with(joint)) {
          add(list.substr(begin, at - begin));
          begin = at + 1;
        }
    }
    add(list.substr(begin));
  }
  return names;
}

MathReport refuse_unread_parts(MathDemoState& state, std::string_view message, std::string sentence) {
  return unread(state, "read_message", message, std::move(sentence));
}

}  // namespace oxel
