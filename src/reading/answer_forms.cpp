/*
 * Reads a typed answer into a value, the way it was written and its unit, and turns values back
 * into German notation. An answer first loses outer blanks, closing marks, approximation words and
 * a leading currency sign. It then goes to the numeral reader and, when that finds nothing, to the
 * number word reader. Both report where the number ended, and what follows becomes the unit. Up to
 * that point the text is narrowed as a view into the typed string, because the spans are computed
 * from pointer differences. Number words and units come from two assets loaded on first use.
 */
#include "reading/answer_forms.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <numeric>

#include "support/assets.h"
#include "support/describe.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

using WordValues = std::map<std::string, std::int64_t, std::less<>>;

/// The German number words, as a small grammar puts them together: "drei" "hundert" "fünf" "und" "zwanzig".
struct NumberWords {
  // Keys are looked up after word_key, so they have to be in lower case and without hyphens to be
  // found.
  WordValues ones;
  WordValues teens;
  WordValues tens;
  std::string joiner;
  std::string hundred;
  std::string thousand;
  // The value is both what the multiplier is multiplied by and the bound that the rest after the
  // name has to stay below.
  WordValues large;
  Texts none;
  WordValues denominators;
  /// What may stand before the number without changing it: "ca. 300", "rund 300", "= 12".
  Texts about;
};
BOOST_DESCRIBE_STRUCT(NumberWords, (), (ones, teens, tens, joiner, hundred, thousand, large, none, denominators, about))

struct UnitRow {
  std::string quantity;
  double factor = 1;
  // Order matters: the first name is handed out as the unit's symbol, whichever name matched.
  Texts names;
};
BOOST_DESCRIBE_STRUCT(UnitRow, (), (quantity, factor, names))

const NumberWords& number_words() {
  static const auto words = read_asset<NumberWords>("reading/answer_number_words.json");
  return words;
}

const std::vector<UnitRow>& unit_rows() {
  static const auto rows = read_asset<std::vector<UnitRow>>("reading/answer_units.json");
  return rows;
}

// The transparent comparator of WordValues lets a string_view be looked up without building a
// string.
std::optional<std::int64_t> look_up(const WordValues& words, std::string_view word) {
  const auto found = words.find(word);
  return found == words.end() ? std::nullopt : std::optional(found->second);
}

// ---- number words ------------------------------------------------------------------------------------------------

std::optional<std::int64_t> below_hundred(std::string_view word) {
  const NumberWords& words = number_words();
  for (const WordValues* table : {&words.ones, &words.teens, &words.tens})
    if (const auto value = look_up(*table, word)) return value;
  // Each place where the joiner occurs is tried until both sides are known words: "fünfundzwanzig"
  // splits into 5 and 20 and gives 25. A zero before the joiner is refused.
  for (std::size_t at = word.find(words.joiner); at != std::string_view::npos; at = word.find(words.joiner, at + 1)) {
    const auto one = look_up(words.ones, word.substr(0, at));
    const auto ten = look_up(words.tens, word.substr(at + words.joiner.size()));
    if (one && *one > 0 && ten) return *one + *ten;
  }
  return std::nullopt;
}

/// `word` split at `marker` into a multiplier before it (1 when there is none) and a rest below `unit` after it.
std::optional<std::int64_t> split_at(std::string_view word, std::string_view marker, std::int64_t unit,
                                     std::optional<std::int64_t> (*before)(std::string_view),
                                     std::optional<std::int64_t> (*after)(std::string_view)) {
  // Without the marker the word goes to `after` whole, which is how a number falls through from
  // thousands to hundreds to plain tens.
  const std::size_t at = word.find(marker);
  if (at == std::string_view::npos) return after(word);
  const std::string_view left = word.substr(0, at);
  std::string_view right = word.substr(at + marker.size());
  // "hundertundeins" may carry a joiner after the marker; without this step "undeins" would be
  // looked up and the number lost.
  if (right.starts_with(number_words().joiner)) right.remove_prefix(number_words().joiner.size());
  const auto multiplier = left.empty() ? std::optional<std::int64_t>(1) : before(left);
  const auto rest = right.empty() ? std::optional<std::int64_t>(0) : after(right);
  // A rest as large as the unit is refused, as is a zero multiplier. "dreihundertzwei" passes with
  // multiplier 3 and rest 2: 3 * 100 + 2 = 302.
  if (!multiplier || *multiplier <= 0 || !rest || *rest >= unit) return std::nullopt;
  return *multiplier * unit + *rest;
}

std::optional<std::int64_t> below_thousand(std::string_view word) {
  // The multiplier may be anything below a hundred, not just one digit, so "zwölfhundert" is 12 *
  // 100 = 1200.
  return split_at(word, number_words().hundred, 100, below_hundred, below_hundred);
}

std::optional<std::int64_t> below_million(std::string_view word) {
  // The thousand is split off before the hundreds, so that a "hundert" on either side stays with
  // its own half: "zweihunderttausenddreihundert" is 200 * 1000 + 300.
  return split_at(word, number_words().thousand, 1000, below_thousand, below_thousand);
}

std::optional<std::int64_t> compound_number(std::string_view word) {
  if (word.empty()) return std::nullopt;
  // The longer name first, so that "millionen" is not read as "million" and a stray "en".
  for (auto large = number_words().large.rbegin(); large != number_words().large.rend(); ++large) {
    const std::size_t at = word.find(large->first);
    if (at == std::string_view::npos) continue;
    const std::string_view left = word.substr(0, at), right = word.substr(at + large->first.size());
    const auto multiplier = left.empty() ? std::optional<std::int64_t>(1) : below_thousand(left);
    // The rest is read by the same function, so a smaller large name may follow.
    // "zweimillionendreihundert" has multiplier 2 and rest 300 and gives 2000300.
    const auto rest = right.empty() ? std::optional<std::int64_t>(0) : compound_number(right);
    if (!multiplier || *multiplier <= 0 || !rest || *rest >= large->second) return std::nullopt;
    return *multiplier * large->second + *rest;
  }
  return below_million(word);
}

/// Lower case without hyphens, so that "Zwei-Hundert" and "zweihundert" are one word.
std::string word_key(std::string_view word) { return replace_all(to_lower(word), "-", ""); }

struct WordsRead {
  AnswerForm form;
  std::size_t end = 0;
};

/// More words than this name no number ("neun hundert neun und neunzig tausend …" stays below it), so an answer of a
/// whole page costs no more than a short one.
constexpr std::size_t kMaxNumberWords = 16;

/// The longest run of words at the start of `text` that names a number, with a fraction word after it.
std::optional<WordsRead> read_number_words(std::string_view text) {
  // The loop stops at one word more than kMaxNumberWords, so that a number of the full length
  // still has its next word at hand as a possible denominator.
  std::vector<std::pair<std::size_t, std::size_t>> words;  // begin and end of each word
  for (std::size_t at = 0; at < text.size() && words.size() <= kMaxNumberWords;) {
    while (at < text.size() && is_whitespace(static_cast<unsigned char>(text[at]))) ++at;
    const std::size_t begin = at;
    while (at < text.size() && !is_whitespace(static_cast<unsigned char>(text[at]))) ++at;
    if (at > begin) words.emplace_back(begin, at);
  }
  const NumberWords& lexicon = number_words();
  const auto joined = [&](std::size_t count) {
    std::string key;
    for (std::size_t i = 0; i < count; ++i)
      key += word_key(text.substr(words[i].first, words[i].second - words[i].first));
    return key;
  };
  // The longest run is tried first, since "zwei hundert" would otherwise stop at 2 and leave
  // "hundert" as the unit. Joining the words without blanks makes spaced and unspaced spellings
  // the same key.
  for (std::size_t count = words.size(); count > 0; --count) {
    const std::string key = joined(count);
    AnswerForm form{.form = AnswerNumberForm::Words};
    std::optional<std::int64_t> whole = compound_number(key);
    std::int64_t half_numerator = 0;
    if (!whole && is_one_of(key, lexicon.none)) whole = 0;
    if (!whole && key.ends_with("einhalb")) {
      // Seven is the byte length of "einhalb". With nothing before it the whole part is 0, which
      // still counts as found.
      const std::string_view before = std::string_view(key).substr(0, key.size() - 7);
      whole = before.empty() ? std::optional<std::int64_t>(0) : compound_number(before);
      half_numerator = 1;
    }
    if (!whole) continue;
    std::size_t end = words[count - 1].second;
    if (half_numerator) {
      form.form = *whole ? AnswerNumberForm::MixedNumber : AnswerNumberForm::Fraction;
      // "zweieinhalb" has whole 2 and becomes 5 over 2, value 2.5; "einhalb" has whole 0 and
      // becomes 1 over 2, a plain fraction.
      form.numerator = 2 * *whole + 1;
      form.denominator = 2;
    } else if (count < words.size()) {
      // The word behind the run may turn it into a fraction: for "drei Viertel" the run ends at
      // "drei", the next word gives denominator 4, and the end moves behind it so that it is not
      // taken for a unit.
      const auto& [begin, next_end] = words[count];
      if (const auto denominator = look_up(lexicon.denominators, word_key(text.substr(begin, next_end - begin)))) {
        form.form = AnswerNumberForm::Fraction;
        form.numerator = *whole;
        form.denominator = *denominator;
        end = next_end;
      }
    }
    // A plain number word keeps the denominator 1, so the division below serves all three forms.
    if (form.form == AnswerNumberForm::Words) form.numerator = *whole;
    form.value = static_cast<double>(form.numerator) / static_cast<double>(form.denominator);
    // These offsets count from the start of `text`; read_answer_form replaces the span with one in
    // the typed string.
    form.number_span = {0, end};
    return WordsRead{form, end};
  }
  return std::nullopt;
}

// ---- numerals ----------------------------------------------------------------------------------------------------

bool is_digit_at(std::string_view text, std::size_t at) { return at < text.size() && is_ascii_digit(text[at]); }

// Returns `at` itself when no digit stands there, which callers compare against to detect an empty
// run.
std::size_t digits_from(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (is_digit_at(text, end)) ++end;
  return end;
}

/// The byte length of a blank that may stand between groups of digits, 0 when there is none at `at`.
std::size_t group_blank_at(std::string_view text, std::size_t at) {
  // The blanks differ in byte length, so the matched length is returned for the caller to step
  // over. `at` may equal the text's size but not exceed it, because substr throws beyond the end.
  for (const std::string_view blank : {" ", "\u00A0", "\u202F", "\u2009"})
    if (text.substr(at).starts_with(blank)) return blank.size();
  return 0;
}

std::size_t blanks_from(std::string_view text, std::size_t at) {
  while (const std::size_t length = group_blank_at(text, at)) at += length;
  return at;
}

/// Exactly three digits at `at`, and no fourth.
bool is_group_at(std::string_view text, std::size_t at) { return digits_from(text, at) == at + 3; }

struct VulgarFraction {
  std::string_view sign;
  std::int64_t numerator;
  std::int64_t denominator;
};
constexpr VulgarFraction kVulgarFractions[] = {{"½", 1, 2}, {"⅓", 1, 3}, {"⅔", 2, 3}, {"¼", 1, 4},
                                               {"¾", 3, 4}, {"⅛", 1, 8}, {"⅕", 1, 5}, {"⅒", 1, 10}};

std::optional<VulgarFraction> vulgar_fraction_at(std::string_view text, std::size_t at) {
  for (const VulgarFraction& fraction : kVulgarFractions)
    if (text.substr(at).starts_with(fraction.sign)) return fraction;
  return std::nullopt;
}

// As with WordsRead, `end` counts from the start of the text handed in, sign included.
struct NumeralRead {
  AnswerForm form;
  std::size_t end = 0;
  /// Decimals as typed after a point or comma, for "16.30 Uhr".
  std::size_t decimals = 0;
};

std::optional<std::int64_t> whole_of(std::string_view digits) { return parse_integer<std::int64_t>(digits); }

std::optional<NumeralRead> fraction_form(std::int64_t whole, std::int64_t numerator, std::int64_t denominator,
                                         bool negative, std::size_t end) {
  // A zero denominator yields nothing, so "3/0" is no number instead of an infinite value.
  if (denominator <= 0) return std::nullopt;
  NumeralRead read{.end = end};
  read.form.form = whole ? AnswerNumberForm::MixedNumber : AnswerNumberForm::Fraction;
  // The sign is applied after whole and fraction are added. "-2 1/2" is -(2 * 2 + 1) over 2, that
  // is -2.5; a sign on the whole part alone would give -1.5.
  read.form.numerator = (whole * denominator + numerator) * (negative ? -1 : 1);
  read.form.denominator = denominator;
  read.form.value = static_cast<double>(read.form.numerator) / static_cast<double>(denominator);
  return read;
}

/// "a/b" at `at`, blanks around the stroke allowed.
std::optional<std::pair<std::pair<std::int64_t, std::int64_t>, std::size_t>> stroke_fraction_at(std::string_view text,
                                                                                                std::size_t at) {
  const std::size_t numerator_end = digits_from(text, at);
  if (numerator_end == at) return std::nullopt;
  // Blanks are skipped on both sides of the stroke, so "3 / 4" reads like "3/4". The end returned
  // lies behind the denominator.
  std::size_t stroke = blanks_from(text, numerator_end);
  if (text.substr(stroke).starts_with("/")) {
    ++stroke;
  } else if (text.substr(stroke).starts_with("⁄")) {
    stroke += std::string_view("⁄").size();
  } else {
    return std::nullopt;
  }
  const std::size_t denominator_begin = blanks_from(text, stroke);
  const std::size_t denominator_end = digits_from(text, denominator_begin);
  if (denominator_end == denominator_begin) return std::nullopt;
  const auto numerator = whole_of(text.substr(at, numerator_end - at));
  const auto denominator = whole_of(text.substr(denominator_begin, denominator_end - denominator_begin));
  if (!numerator || !denominator) return std::nullopt;
  return std::pair{std::pair{*numerator, *denominator}, denominator_end};
}

std::optional<NumeralRead> read_numeral(std::string_view text) {
  std::size_t at = 0;
  bool negative = false;
  // Besides the hyphen, the minus sign and the en dash count as a minus, and their length in bytes
  // decides where the number begins.
  for (const std::string_view sign : {"-", "−", "–"})
    if (text.starts_with(sign)) negative = true, at = sign.size();
  if (!negative && text.starts_with('+')) at = 1;
  if (at > 0) at = blanks_from(text, at);  // "- 9"
  if (const auto fraction = vulgar_fraction_at(text, at))
    return fraction_form(0, fraction->numerator, fraction->denominator, negative, at + fraction->sign.size());

  const std::size_t first_end = digits_from(text, at);
  // ",5" and ".5" have no digits before the separator. `first` is then empty, and the steps below
  // have to cope with that.
  const bool starts_with_separator = first_end == at &&
                                     (text.substr(at).starts_with(",") || text.substr(at).starts_with(".")) &&
                                     is_digit_at(text, at + 1);
  // Finding nothing here is what sends read_answer_form on to the number words.
  if (first_end == at && !starts_with_separator) return std::nullopt;

  // A fraction or mixed number, or a clock time, before the groups are looked at: "2 1/2" is not "2100".
  if (const auto fraction = stroke_fraction_at(text, at))
    return fraction_form(0, fraction->first.first, fraction->first.second, negative, fraction->second);
  const std::string_view first = text.substr(at, first_end - at);
  if (const std::size_t blank_end = blanks_from(text, first_end); blank_end > first_end) {
    // In "2 1/2" the blank after the 2 is followed by a whole stroke fraction, so the 2 becomes
    // its whole part and the result is 5 over 2.
    if (const auto fraction = stroke_fraction_at(text, blank_end); fraction && whole_of(first))
      return fraction_form(*whole_of(first), fraction->first.first, fraction->first.second, negative, fraction->second);
  }
  // The blank is optional here: "2½" and "2 ½" are both 5 over 2.
  if (const auto fraction = vulgar_fraction_at(text, blanks_from(text, first_end)); fraction && whole_of(first))
    return fraction_form(*whole_of(first), fraction->numerator, fraction->denominator, negative,
                         blanks_from(text, first_end) + fraction->sign.size());
  // Exactly two digits have to follow the colon. The hours have no upper limit beyond two digits,
  // so a duration such as "48:30" is read too, as 48.5.
  if (text.substr(first_end).starts_with(":") && first.size() <= 2 &&
      digits_from(text, first_end + 1) == first_end + 3) {
    NumeralRead read{.end = first_end + 3};
    read.form.form = AnswerNumberForm::Clock;
    const auto minutes = whole_of(text.substr(first_end + 1, 2));
    // "3:75" is refused altogether instead of being read as 3 with ":75" for a unit.
    if (!minutes || *minutes >= 60) return std::nullopt;
    // `first` is not empty here: when it is, a comma or point stands at `first_end`, not a colon.
    read.form.value =
        (static_cast<double>(*whole_of(first)) + static_cast<double>(*minutes) / 60) * (negative ? -1 : 1);
    return read;
  }

  std::string plain(first);
  std::size_t end = first_end;
  // Groups of three after a first group of one to three digits that does not begin with a zero.
  char grouping = 0;
  // This tells "11.000" from "0.125" and "1234.567": the first is grouped to 11000, while a
  // leading zero or a fourth digit leaves the point to be a decimal one.
  const bool may_group = !first.empty() && first.size() <= 3 && first.front() != '0';
  // The first separator fixes the kind for the rest of the number. In "1 234.567" the blank
  // groups, so the point can no longer do so and ends the loop; it is then read as a decimal
  // point, giving 1234.567.
  while (may_group) {
    if (grouping != ' ' && text.substr(end).starts_with(".") && is_group_at(text, end + 1)) {
      grouping = '.';
      plain += text.substr(end + 1, 3);
      end += 4;
    } else if (const std::size_t blank = group_blank_at(text, end);
               grouping != '.' && blank && is_group_at(text, end + blank) && !stroke_fraction_at(text, end + blank)) {
      grouping = ' ';
      plain += text.substr(end + blank, 3);
      end += blank + 3;
    } else {
      break;
    }
  }
  NumeralRead read;
  read.form.form = AnswerNumberForm::Whole;
  const bool comma = text.substr(end).starts_with(",");
  // Once points have grouped digits, another point cannot be the decimal one, but a comma still
  // can: "1.234,56" becomes "1234.56" with two decimals.
  const bool point = text.substr(end).starts_with(".") && grouping != '.';
  if ((comma || point) && is_digit_at(text, end + 1)) {
    const std::size_t decimals_end = digits_from(text, end + 1);
    read.decimals = decimals_end - end - 1;
    plain += '.';
    plain += text.substr(end + 1, read.decimals);
    end = decimals_end;
    read.form.form = AnswerNumberForm::Decimal;
  } else if (text.substr(end).starts_with(".") && grouping == '.' && is_digit_at(text, end + 1)) {
    return std::nullopt;  // "1.234.5" is no number
  } else {
    // "30,-" and "30,–" are whole euros.
    for (const std::string_view dash : {",-", ",–", ",—"})
      if (text.substr(end).starts_with(dash)) end += dash.size();
  }
  // ",5" arrives as ".5" and is given its zero before parsing.
  const auto value = parse_real(plain.starts_with('.') ? "0" + plain : plain);
  if (!value) return std::nullopt;
  read.form.value = negative ? -*value : *value;
  // A decimal keeps numerator 0 over 1, so its value has to be taken from `value`.
  if (read.form.form == AnswerNumberForm::Whole) {
    if (const auto whole = whole_of(plain)) read.form.numerator = negative ? -*whole : *whole;
  }
  read.end = end;
  return read;
}

bool is_closing_mark(char32_t c) { return c == '.' || c == '!' || c == '?'; }

/// `text` without the words and signs that may stand before a number ("= ca. 300" is 300).
std::string_view without_approximation(std::string_view text) {
  // Passes repeat until one strips nothing, so markers may be stacked in any order, whatever their
  // order in the table.
  for (bool found = true; found;) {
    found = false;
    for (const std::string& marker : number_words().about) {
      // A sign needs no blank after it, so "=12" works, while a word has to be set off from what
      // follows.
      const bool is_sign = marker.size() == 1 || !is_ascii_alpha(marker.front());
      if (text.size() < marker.size() || !equals_ignoring_ascii_case(text.substr(0, marker.size()), marker)) continue;
      const std::string_view rest = text.substr(marker.size());
      // A word ends where a blank, or after its point a digit, follows: "rundweg" and "cabrio" are no markers.
      const bool ends =
          rest.empty() || is_whitespace(static_cast<unsigned char>(rest.front())) || (marker.ends_with('.') || is_sign);
      // A marker with nothing behind it is kept, since there is no number it could belong to.
      if (!ends || trim(rest).empty()) continue;
      text = trim(rest);
      found = true;
    }
  }
  return text;
}

}  // namespace

bool AnswerForm::is_reduced() const {
  // "6/8" has a common divisor of 2 and is not reduced, while "-3/4" is, because the sign is
  // dropped first.
  return denominator > 0 && std::gcd(numerator < 0 ? -numerator : numerator, denominator) == 1;
}

std::optional<AnswerForm> read_answer_form(std::string_view typed) {
  std::string_view text = trim(typed);
  const std::size_t offset = text.data() - typed.data();
  // A closing mark goes unless it ends a number ("5." is five) or an abbreviation of a unit.
  text = without_approximation(trim(trim_end(text, is_closing_mark)));
  std::string_view currency;
  // The currency sign is remembered, not just dropped, because it stands in for the unit when
  // nothing follows the number.
  for (const std::string_view sign : {"€", "EUR"}) {
    if (text.starts_with(sign)) {
      currency = sign;
      text = trim(text.substr(sign.size()));
    }
  }
  // Turns offsets in the narrowed text into offsets in `typed`. For " 5 kg" it is 1, which makes
  // the number span 1 to 2 and the unit span 3 to 5.
  const std::size_t start = text.data() - typed.data();

  AnswerForm form;
  std::size_t end = 0;
  if (auto numeral = read_numeral(text)) {
    form = numeral->form;
    end = numeral->end;
    const std::string_view rest = trim(text.substr(end));
    if (form.form == AnswerNumberForm::Decimal && numeral->decimals == 2 && equals_ignoring_ascii_case(rest, "uhr")) {
      const double hours = std::trunc(form.value);
      // The two decimals are minutes: "16.30 Uhr" is 16 + 30 / 60 = 16.5. Rounding removes the
      // binary noise left by subtracting the hours.
      form.value = hours + std::round((form.value - hours) * 100) / 60;
      form.form = AnswerNumberForm::Clock;
    }
  } else if (auto words = read_number_words(text)) {
    form = words->form;
    end = words->end;
  } else {
    return std::nullopt;
  }
  form.number_span = {start, start + end};
  std::string_view rest = trim(text.substr(end));
  if (rest.starts_with('.') && !form.is_fraction()) rest = trim(rest.substr(1));  // the point of "5. cm"
  // A currency sign in front already fills the place of the unit, so "€ 5 kg" is no answer. "€
  // 30,-" passes, as the numeral has taken the dash with it.
  if (!currency.empty() && !rest.empty()) return std::nullopt;
  // A leading "EUR" is reported as "€" too, whereas a unit behind the number stays as it was
  // typed.
  form.unit = currency.empty() ? std::string(rest) : "€";
  if (!rest.empty()) {
    const std::size_t unit_begin = rest.data() - typed.data();
    form.unit_span = {unit_begin, unit_begin + rest.size()};
  } else if (!currency.empty()) {
    form.unit_span = {offset, offset + currency.size()};
  }
  return form;
}

std::optional<AnswerUnit> read_answer_unit(std::string_view unit) {
  unit = trim(unit);
  if (unit.empty()) return std::nullopt;
  // Blanks are removed from both sides of the comparison, so "km / h" matches "km/h".
  const std::string compact = replace_all(unit, " ", "");
  // Exact spelling first ("mA" is not "ma"), then regardless of case for the words ("kilometer").
  for (const bool exact : {true, false})
    for (const UnitRow& row : unit_rows())
      for (const std::string& name : row.names)
        if (exact ? (compact == replace_all(name, " ", ""))
                  : (to_lower(compact) == to_lower(replace_all(name, " ", ""))))
          return AnswerUnit{row.quantity, row.factor, row.names.front()};
  // The whole table has been gone through twice by now. In the second pass the first row that
  // matches wins, so the order of rows decides between names that differ in case alone.
  return std::nullopt;
}

std::string unit_asked_in(std::string_view wording) {
  std::string asked;
  const auto words = split_words(wording);
  // The bound leaves room for the word after "in", and adding to `at` instead of subtracting from
  // the size keeps it right for an empty wording.
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!equals_ignoring_ascii_case(words[at], "in")) continue;
    const std::string_view unit = trim_end(
        words[at + 1], [](char32_t c) { return c == '?' || c == '.' || c == ',' || c == '!' || c == ')' || c == ':'; });
    // Words such as "der" after "in" are passed over because the table does not hold them, and a
    // later unit replaces an earlier one.
    if (read_answer_unit(unit)) asked = std::string(unit);
  }
  return asked;
}

bool same_answer_value(double a, double b) {
  // The 1.0 makes the tolerance an absolute 1e-9 for small values, so that a comparison with zero
  // works too; at 1000000 it is 0.001. A NaN equals nothing.
  return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
}

std::string german_answer_number(double value) {
  if (!std::isfinite(value)) return "?";
  std::string text = fmt::format("{:.6f}", std::abs(value));
  // Six decimals are written first, so a point is present and the zeros of the whole part are
  // kept: "700000.000000" shrinks to "700000." and then to "700000".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  if (whole.size() > 4)
    for (std::size_t at = whole.size() - 3; at > 0 && at < whole.size(); at -= 3) whole.insert(at, ".");
  // A tiny negative value such as -0.0000001 rounds to "0" and must not come out as "-0".
  const bool is_zero = whole == "0" && decimals.empty();
  return (value < 0 && !is_zero ? "-" : "") + whole + (decimals.empty() ? "" : "," + decimals);
}

}  // namespace oxel
