#include "reading/german_notation.h"

#include <algorithm>
#include <array>
#include <regex>

#include "reading/math_words.h"
#include "reading/units.h"
#include "support/fraction.h"

namespace oxel {
namespace {

constexpr auto kNowhere = std::string_view::npos;

/// The digits, points and commas that `text` begins with, without the punctuation of the sentence behind them.
std::string_view leading_number(std::string_view text) {
  return trim_end(text.substr(0, text.find_first_not_of("0123456789.,")),
                  [](char32_t c) { return !is_ascii_digit(c); });
}

/// Whether `text` writes a decimal with a point somewhere: "2.5", "0.125", "1.2345".
bool writes_decimal_points(std::string_view text) {
  static const std::regex kPointDecimal(R"((?:^|[^0-9.,])(?:0\.[0-9]+|[0-9]+\.(?:[0-9]{1,2}|[0-9]{4,}))(?![0-9.,]))");
  return std::regex_search(text.begin(), text.end(), kPointDecimal);
}

/// A price or a count stands beside the number: a sign or word of money right before or behind it, or a noun that
/// is no unit behind it.
bool is_price_or_count(std::string_view text, std::size_t begin, std::size_t end) {
  static const std::regex kMoneyBehind(R"(^\s*(?:€|\$|£|euro|eur\b|dollar|franken|chf|pfund sterling))",
                                       std::regex::icase);
  static const std::regex kMoneyBefore(R"((?:€|\$|£|euro|eur|kost\w*|preis\w*|zahl\w*|betrag\w*|für|fuer)\s*$)",
                                       std::regex::icase);
  const std::string_view behind = text.substr(end), before = text.substr(0, begin);
  if (std::regex_search(behind.begin(), behind.end(), kMoneyBehind) ||
      std::regex_search(before.begin(), before.end(), kMoneyBefore))
    return true;
  // "2.400 Einwohner", "10.000 Schritte": a word of letters that no unit is spelled as.
  std::size_t at = end;
  while (at < text.size() && text[at] == ' ') ++at;
  std::size_t word_end = at;
  while (word_end < text.size() && is_ascii_alpha(text[word_end])) ++word_end;
  if (word_end - at < 4 || at == end) return false;
  const std::string word = folded_for_units(text.substr(at, word_end - at));
  return !unit_spelled(word) && !unit_spelled(word.substr(0, word.size() - 1)) &&
         !unit_spelled(word.substr(0, word.size() - 2));
}

/// Whether `text` writes a number the German way beyond doubt: points between groups of three that end in a zero or
/// run to several groups ("15.400", "1.250.000", "2.400,50"), or a decimal comma ("3,5", "0,125").
bool writes_german_numbers(std::string_view text) {
  static const std::regex kGerman(
      R"((?:^|[^0-9.,])(?:[1-9][0-9]{0,2}(?:\.[0-9]{3}){2,}|[1-9][0-9]{0,2}\.[0-9]{2}0|[1-9][0-9]{0,2}(?:\.[0-9]{3})+,[0-9]+|[0-9]+,(?:[0-9]{1,2}|[0-9]{4,}))(?![0-9.,]))");
  return std::regex_search(text.begin(), text.end(), kGerman);
}

}  // namespace

bool groups_thousands(std::string_view text, std::size_t begin, std::string_view number) {
  const auto groups = split(number.substr(0, number.find(',')), ".");
  const auto is_full = [](std::string_view group) { return group.size() == 3; };
  if (groups.size() < 2 || groups[0].size() > 3 || number.starts_with('0') ||
      !std::all_of(groups.begin() + 1, groups.end(), is_full))
    return false;
  if (groups.size() > 2 || number.contains(',') || number.ends_with('0')) return true;
  // "15.400 minus 7.865": one message writes its numbers one way.
  if (writes_decimal_points(text)) return false;
  if (is_price_or_count(text, begin, begin + number.size()) || writes_german_numbers(text)) return true;
  // "12.345 plus 6.789": where one such number groups thousands, so do the others of the message.
  static const std::regex kGroupOfThree(R"((?:^|[^0-9.,])([1-9][0-9]{0,2}\.[0-9]{3})(?![0-9.,]))");
  for (auto match = std::cregex_iterator(text.data(), text.data() + text.size(), kGroupOfThree);
       match != std::cregex_iterator(); ++match) {
    const auto at = static_cast<std::size_t>(match->position(1));
    if (at != begin && is_price_or_count(text, at, at + static_cast<std::size_t>(match->length(1)))) return true;
  }
  return false;
}

std::string with_groups_joined(std::string_view text) {
  static const std::regex kGrouped(R"((^|[^0-9.,])([1-9][0-9]{0,2}(?:\.[0-9]{3})+)(?![0-9.,]))");
  std::string joined(text);
  for (auto match = std::cregex_iterator(text.data(), text.data() + text.size(), kGrouped);
       match != std::cregex_iterator(); ++match) {
    const auto at = static_cast<std::size_t>(match->position(2));
    const std::string digits = replace_all(match->str(2), ".", "");
    joined.replace(at, digits.size(), digits);
    joined.replace(at + digits.size(), match->str(2).size() - digits.size(), match->str(2).size() - digits.size(), ' ');
  }
  return joined;
}

std::string with_long_spans_in_seconds(std::string_view text) {
  // "um 13:05:00", "13:05:00 uhr" are times of day.
  static const std::regex kHoursMinutesSeconds(
      R"((^|[^0-9:.,])([0-9]{1,2}):([0-5][0-9]):([0-5][0-9])(?![0-9:])(?!\s*uhr\b))", std::regex::icase);
  static const std::regex kTimeOfDayBefore(R"((?:^|\s)(?:um|ab|bis|gegen|seit|von|zwischen|vor|nach)\s*$)",
                                           std::regex::icase);
  std::string rewritten(text);
  for (auto match = std::cregex_iterator(text.data(), text.data() + text.size(), kHoursMinutesSeconds);
       match != std::cregex_iterator(); ++match) {
    const auto at = static_cast<std::size_t>(match->position(2));
    const std::string_view before = text.substr(0, at);
    if (std::regex_search(before.begin(), before.end(), kTimeOfDayBefore)) continue;
    const std::size_t length = static_cast<std::size_t>(match->position(4) + match->length(4)) - at;
    const long seconds = std::stol(match->str(2)) * 3600 + std::stol(match->str(3)) * 60 + std::stol(match->str(4));
    std::string digits = std::to_string(seconds);
    digits.insert(0, length - 1 - digits.size(), '0');
    rewritten.replace(at, length, digits + "s");
  }
  return rewritten;
}

namespace {

std::string rewrite_numbers(std::string_view text) {
  const std::string_view whole = text;
  std::string rewritten;
  for (std::size_t start; (start = text.find_first_of("0123456789")) != kNowhere;) {
    const std::string_view number = leading_number(text.substr(start));
    rewritten += text.substr(0, start);
    const std::size_t at = static_cast<std::size_t>(text.data() - whole.data()) + start;
    rewritten += replace_all(groups_thousands(whole, at, number) ? replace_all(number, ".", "") : number, ",", ".");
    text.remove_prefix(start + number.size());
  }
  return rewritten += text;
}

/// Replaces `phrase`, in any case, where `fits(before, behind)`.
std::string rewrite_phrase(std::string_view text, std::string_view phrase, std::string_view symbol, auto fits) {
  const std::string lower = to_ascii_lower(text);
  std::string rewritten;
  std::size_t copied = 0;
  for (std::size_t at = lower.find(phrase); at != kNowhere; at = lower.find(phrase, std::max(at + 1, copied))) {
    if (!fits(text.substr(0, at), text.substr(at + phrase.size()))) continue;
    rewritten.append(text.substr(copied, at - copied)).append(symbol);
    copied = at + phrase.size();
  }
  return rewritten += text.substr(copied);
}

bool ends_in_digit(std::string_view text) { return !text.empty() && is_ascii_digit(text.back()); }
bool begins_with_digit(std::string_view text) { return !text.empty() && is_ascii_digit(text.front()); }

// An operand is a number, a bracket or a variable of one letter.

/// "pi mal 5": a constant's name is an operand like a number.
bool is_constant_at(std::string_view text, bool at_end) {
  for (const std::string& name : math_chat_vocabulary().constant_words) {
    if (!(at_end ? text.ends_with(name) : text.starts_with(name))) continue;
    const std::string_view beside = at_end ? text.substr(0, text.size() - name.size()) : text.substr(name.size());
    const auto letters = to_chars(beside);
    if (beside.empty() || !is_alphabetic(at_end ? letters.back() : letters.front())) return true;
  }
  return false;
}

bool ends_in_operand(std::string_view text) {
  return ends_in_digit(text) || text.ends_with(')') || text.ends_with('%') ||
         text.size() - trim_end(text, is_alphabetic).size() == 1 || is_constant_at(text, true);
}

/// "(cm)", "(m²)": two letters or more in brackets, a unit rather than a term.
bool begins_with_unit_in_brackets(std::string_view text) {
  if (!text.starts_with('(')) return false;
  std::size_t letters = 0;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] == ')') return letters >= 2;
    if (is_ascii_alpha(text[at])) {
      ++letters;
    } else if (text.substr(at).starts_with("²") || text.substr(at).starts_with("³")) {
      ++letters;
      at += std::string_view("²").size() - 1;
    } else {
      return false;
    }
  }
  return false;
}

bool begins_with_operand(std::string_view text) {
  if (begins_with_unit_in_brackets(text)) return false;
  return begins_with_digit(text) || text.starts_with('(') || text.starts_with('-') || text.starts_with("sqrt(") ||
         text.size() - trim_start(text, is_alphabetic).size() == 1 || is_constant_at(text, false);
}

/// "kubikwurzel aus 27", "∛27", "dritte wurzel von 1000", "die 4. wurzel aus 81" are 27^(1/3), 27^(1/3), 1000^(1/3)
/// and 81^(1/4);
/// "die dritte Potenz von 4", "2 zur vierten Potenz", "12 kubik" and "7 im quadrat" are 4^3, 2^4, 12^3 and 7^2.
std::string rewrite_ordinal_powers(std::string text) {
  // Every form names a root, a power, a cube or a square; a text without those words is left as it is, unread.
  const std::string lower = to_lower(text);
  if (!std::ranges::any_of(std::array<std::string_view, 6>{"wurzel", "potenz", "kubik", "quadrat", "∛", "∜"},
                           [&](std::string_view word) { return lower.contains(word); }))
    return text;
  static const std::array<std::pair<std::regex, std::string>, 8> kForms = [] {
    Texts stems;
    for (const auto& [stem, degree] : math_chat_vocabulary().ordinals) stems.push_back(stem);
    // The ordinal is one group: its word, or its digits with a point or "-te".
    const std::string ordinal = "((?:" + join(stems, "|") + ")(?:e|en|er|es)|[0-9]+(?:\\.|-?te[nrs]?))";
    const std::string number = "(-?[0-9]+(?:\\.[0-9]+)?)";
    const auto form = [](const std::string& pattern) { return std::regex(pattern, std::regex::icase); };
    return std::array<std::pair<std::regex, std::string>, 8>{{
        {form("(?:kubikwurzel|kubikwurzeln)\\s+(?:aus\\s+|von\\s+)?" + number), "$1^(1/3)"},
        {form("∛\\s*" + number), "$1^(1/3)"},
        {form("∜\\s*" + number), "$1^(1/4)"},
        {form("(?:die\\s+|der\\s+)?" + ordinal + "\\s+wurzel\\s+(?:aus\\s+|von\\s+)?" + number), "$2^(1/#1)"},
        {form("(?:die\\s+|der\\s+)?" + ordinal + "\\s+potenz\\s+(?:von|aus)\\s+" + number), "$2^#1"},
        {form(number + "\\s+(?:zur|in\\s+der|in\\s+die|hoch\\s+der)\\s+" + ordinal + "\\s+potenz"), "$1^#2"},
        {form(number + "\\s+(?:hoch\\s+)?kubik\\b"), "$1^3"},
        {form(number + "\\s+im\\s+quadrat\\b"), "$1^2"},
    }};
  }();
  const auto degree_of = [](std::string ordinal) -> std::string {
    ordinal = to_lower(ordinal);
    if (is_ascii_digit(ordinal.front())) return std::string(leading_number(ordinal));
    std::string found;
    for (const auto& [stem, degree] : math_chat_vocabulary().ordinals)
      if (ordinal.starts_with(stem) && stem.size() > found.size()) found = stem;
    for (const auto& [stem, degree] : math_chat_vocabulary().ordinals)
      if (stem == found) return degree;
    return "";
  };
  for (const auto& [form, replacement] : kForms) {
    std::string rewritten;
    std::smatch match;
    while (std::regex_search(text, match, form)) {
      std::string result = replacement;
      for (std::size_t group = 1; group < match.size(); ++group) {
        result = replace_all(result, "$" + std::to_string(group), match.str(group));
        if (result.contains("#" + std::to_string(group)))
          result = replace_all(result, "#" + std::to_string(group), degree_of(match.str(group)));
      }
      rewritten += match.prefix().str() + result;
      text = match.suffix().str();
    }
    text = rewritten + text;
  }
  return text;
}

/// "E = ½ m v²": a fraction in one sign is a factor in brackets; "1½" stays one and a half, for the readers of amounts.
std::string rewrite_vulgar_fractions(std::string text) {
  constexpr std::pair<std::string_view, std::string_view> kSigns[] = {
      {"½", "(1/2) "}, {"⅓", "(1/3) "}, {"⅔", "(2/3) "}, {"¼", "(1/4) "}, {"¾", "(3/4) "}};
  for (const auto& [sign, factor] : kSigns)
    for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at + 1))
      if (at == 0 || !is_ascii_digit(static_cast<unsigned char>(text[at - 1]))) text.replace(at, sign.size(), factor);
  return text;
}

/// "5!", "5 fakultät", "fakultät von 5": the product 1 * 2 * ... * 5, which keeps the number that was typed.
std::string rewrite_factorials(std::string text) {
  constexpr int kLargest = 30;
  static const std::regex kFactorial(
      R"((?:\b([0-9]{1,2})\s*(?:!|\s+fakult(?:ä|ae)t\b))|(?:fakult(?:ä|ae)t\s+(?:von\s+)?([0-9]{1,2})\b))",
      std::regex::icase);
  // "hab ne 2!", "eine 1!!": a mark told with joy, not a product.
  static const std::regex kMarkBefore(R"((?:^|\s)(?:ne|eine|ner|einer|note)\s*$)", std::regex::icase);
  std::string rewritten;
  std::smatch match;
  while (std::regex_search(text, match, kFactorial)) {
    if (match[1].matched && std::regex_search(match.prefix().str(), kMarkBefore)) {
      rewritten += match.prefix().str() + match.str(0);
      text = match.suffix().str();
      continue;
    }
    const int count = std::stoi(match[1].matched ? match.str(1) : match.str(2));
    Texts factors;
    for (int factor = 1; factor <= count; ++factor) factors.push_back(std::to_string(factor));
    const std::string product = count == 0 ? "(0 * 0 + 1)" : count == 1 ? "1" : "(" + join(factors, " * ") + ")";
    rewritten += match.prefix().str() + (count > kLargest ? match.str(0) : product);
    text = match.suffix().str();
  }
  return rewritten + text;
}

/// "3/5 / 9/10" and "3/5 : 9/10" divide one fraction by another, not 3 by 5 by 9 by 10.
std::string rewrite_fraction_quotients(std::string text) {
  static const std::regex kDivision(R"([0-9]\s+(?:/|:|÷)\s+[0-9])");
  if (!std::regex_search(text, kDivision)) return text;
  static const std::regex kFraction(R"((^|[^0-9.)])([0-9]+/[0-9]+)(?=$|[^0-9.(]))");
  return std::regex_replace(text, kFraction, "$1($2)");
}

/// "9 ^ 1/2" raises to a half, not 9 to the first and then halves it.
std::string rewrite_fraction_powers(std::string text) {
  static const std::regex kPower(R"(\^\s*([0-9]+/[0-9]+))");
  return std::regex_replace(text, kPower, "^($1)");
}

/// "1/4 %" is a quarter of a percent, 0.25 %, not 1 divided by 4 %.
std::string rewrite_fraction_percents(std::string text) {
  static const std::regex kShareOfPercent(R"((^|[^0-9.)(])([0-9]{1,9})/([0-9]{1,9})(\s*%))");
  std::string rewritten;
  std::smatch match;
  while (std::regex_search(text, match, kShareOfPercent)) {
    const auto share = Fraction::of(std::stoll(match.str(2)), std::stoll(match.str(3)));
    const auto decimal = share ? share->decimal_text() : std::nullopt;
    rewritten += match.prefix().str() + match.str(1) +
                 (decimal ? *decimal : fmt::format("({}/{}) * 1", match.str(2), match.str(3))) + match.str(4);
    text = match.suffix().str();
  }
  return rewritten + text;
}

std::string rewrite_roots(std::string text) {
  for (const std::string& phrase : math_chat_vocabulary().root_words)
    text = rewrite_phrase(text, phrase, "√", [](std::string_view, std::string_view behind) {
      return begins_with_digit(behind.starts_with('-') ? behind.substr(1) : behind) || behind.starts_with('(');
    });
  while (const auto parts = split_once(text, "√")) {
    const bool negative = parts->second.starts_with('-') && begins_with_digit(parts->second.substr(1));
    const std::string radicand = (negative ? "-" : "") + std::string(leading_number(parts->second.substr(negative)));
    text = std::string(parts->first) + (radicand.empty() ? "sqrt" : "sqrt(" + radicand + ")") +
           std::string(parts->second.substr(radicand.size()));
  }
  return text;
}

std::string rewrite_operators(std::string text) {
  using View = std::string_view;
  const auto behind_operand = [](View before, View) { return ends_in_operand(before); };
  text = rewrite_phrase(text, " zum quadrat", "^2", behind_operand);
  text = rewrite_phrase(text, " prozent", " %", behind_operand);
  text = rewrite_phrase(text, " percent", " %", behind_operand);
  for (const std::string_view of : {"% von ", "% of "})
    text = rewrite_phrase(text, of, "% * ", [](View, View behind) { return begins_with_operand(behind); });
  // "3/4 von 60" takes a share of 60, where "45 von 180" names a part of it.
  text = rewrite_phrase(text, " von ", " * ", [](View before, View behind) {
    static const std::regex kShare(R"((^|[^0-9.])[0-9]+/[0-9]+$)");
    // Of a sum the share would be ambiguous: "die Hälfte von 3 * 4".
    static const std::regex kLoneNumber(R"(^[0-9]+(?:\.[0-9]+)?(?!\s*[-+*/^:·×÷]))");
    return std::regex_search(before.begin(), before.end(), kShare) &&
           std::regex_search(behind.begin(), behind.end(), kLoneNumber);
  });
  // "4 x 5", and "2 m x 3 m" with a unit behind the first side.
  text = rewrite_phrase(text, "x", "*", [](View before, View behind) {
    static const std::regex kAmountBefore(R"([0-9]\s*[a-z]{1,3}\s$)", std::regex::icase);
    return (ends_in_digit(trim_end(before)) || std::regex_search(before.begin(), before.end(), kAmountBefore)) &&
           begins_with_digit(trim_start(behind));
  });
  // "100 € durch 7", "20 Euro mal 3": an amount of money shared out or multiplied is a sum of its number.
  static const std::regex kMoneyOperand(
      R"(([0-9]+(?:\.[0-9]+)?)\s*(?:€|euro|eur)\s+(?=(?:geteilt\s+durch|dividiert\s+durch|durch|mal)\s+[0-9]))",
      std::regex::icase);
  text = std::regex_replace(text, kMoneyOperand, "$1 ");
  for (const auto& [wording, symbol] : math_chat_vocabulary().operator_words)
    text = rewrite_phrase(text, ' ' + wording + ' ', ' ' + symbol + ' ', [](View before, View behind) {
      return ends_in_operand(before) && begins_with_operand(behind);
    });
  return text;
}

/// "Kosinus von 60 Grad" and "sin 30°" are the functions of an angle in degrees, which the verifier takes in radians.
std::string rewrite_degrees(std::string text) {
  static const std::regex kAngle(
      R"((sin|cos|tan)\s*(?:von\s+|of\s+)?\(?\s*(-?[0-9]+(?:\.[0-9]+)?)\s*(?:°|grad\b|deg\b)\s*\)?)",
      std::regex::icase);
  return std::regex_replace(text, kAngle, "$1($2 * pi / 180)");
}

std::string rewrite_function_words(std::string text) {
  for (const auto& [wording, name] : math_chat_vocabulary().function_words)
    text = rewrite_phrase(text, wording, name, [](std::string_view before, std::string_view behind) {
      return (before.empty() || !is_alphabetic(to_chars(before).back())) &&
             (behind.empty() || !is_alphabetic(to_chars(behind).front()));
    });
  return text;
}

}  // namespace

std::string with_decimal_points(std::string_view text) { return rewrite_numbers(text); }

std::string to_verifier_notation(std::string_view message) {
  constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
      {"−", "-"}, {"⋅", "*"}, {"∙", "*"}, {"²", "^2"}, {"³", "^3"}, {"<=>", "=>"}, {"⇔", "=>"}, {"⇒", "=>"}};
  std::string text = rewrite_numbers(message);
  for (const auto& [typed, plain] : kSymbols) text = replace_all(text, typed, plain);
  text = rewrite_vulgar_fractions(rewrite_factorials(rewrite_ordinal_powers(std::move(text))));
  return rewrite_fraction_quotients(rewrite_fraction_powers(rewrite_fraction_percents(
      rewrite_operators(rewrite_roots(rewrite_degrees(rewrite_function_words(std::move(text))))))));
}

}  // namespace oxel
