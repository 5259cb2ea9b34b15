#include "ifeval_guard/detection.h"

#include "ifeval_guard/text_structure.h"
#include "support/assets.h"

namespace oxel::ifeval {
namespace {

/// Templates whose "{}" stands for a count from 1 to `highest`.
struct CountPhrasing {
  Texts templates;
  std::uint64_t highest = 0;
};
BOOST_DESCRIBE_STRUCT(CountPhrasing, (), (templates, highest))

/// A prefix, a number from 1 to `highest` and a word that begins with one of the units: "at least 300 words".
struct LengthPhrasing {
  std::vector<std::pair<std::string, CountRelation>> prefixes;
  Texts units;
  std::uint64_t highest = 0;
};
BOOST_DESCRIBE_STRUCT(LengthPhrasing, (), (prefixes, units, highest))

/// All in lower case. Where a value follows the phrase, the first phrase that yields one wins.
struct Phrasings {
  Texts no_comma, title, end_phrase, double_quotes, repeat_prompt, include_keywords, forbidden_words, json, first_word;
  CountPhrasing paragraphs, bullets, sections;
  LengthPhrasing words, sentences;
};
BOOST_DESCRIBE_STRUCT(Phrasings, (),
                      (no_comma, title, end_phrase, double_quotes, repeat_prompt, include_keywords, forbidden_words,
                       json, first_word, paragraphs, bullets, sections, words, sentences))

const Phrasings& phrasings() {
  static const auto phrasings = read_asset<Phrasings>("ifeval_guard/phrasings.json");
  return phrasings;
}

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::string_view kDefaultTitle = "Souveräne Halvo-Oxel Analyse";
constexpr std::uint64_t kDefaultParagraphTotal = 3;

/// Phrases are searched in `lower`; values are cut from `literal`, so that they keep their case.
struct Prompt {
  std::string_view literal;
  std::string lower = to_lower(literal);

  /// The literal text behind the first occurrence of `phrase`; empty when there is none.
  std::string_view after(std::string_view phrase) const {
    const std::size_t at = lower.find(phrase);
    if (at == kNotFound) return {};
    // Lower-casing can change the length of a character, so an offset in one text is none in the other.
    std::size_t offset = 0;
    for (std::size_t lower_offset = 0; lower_offset < at + phrase.size() && offset < literal.size();) {
      const char32_t character = next_char(literal, offset);
      lower_offset += character < 0x80 ? 1 : to_lower(to_utf8(character)).size();
    }
    return literal.substr(offset);
  }
};

using Detected = std::optional<Constraint>;

std::string_view before(std::string_view text, char end) { return text.substr(0, text.find(end)); }

/// Trimmed, then stripped of each of the `marks` in turn, then trimmed again.
std::string_view unwrap(std::string_view text, std::u32string_view marks) {
  text = trim(text);
  for (const char32_t& mark : marks) text = trim_any(text, {&mark, 1});
  return trim(text);
}

/// The entries between the first phrase that has any and the end of its sentence or line.
Texts extract_phrase_word_list(const Prompt& prompt, const Texts& phrases) {
  Texts words;
  for (const std::string& phrase : phrases) {
    const std::string_view segment = before(before(prompt.after(phrase), '\n'), '.');
    for (const std::string_view piece : split_words(segment, [](char32_t c) { return c == ',' || c == ';'; })) {
      if (const std::string_view word = unwrap(piece, U"\"'[]"); !word.empty()) words.emplace_back(word);
      if (words.size() == kMaxDetectedListWords) break;
    }
    if (!words.empty()) break;
  }
  return words;
}

/// "2 paragraphs" does not stand in "12 paragraphs".
bool contains_whole_count(std::string_view text, std::string_view phrase) {
  for (std::size_t at = text.find(phrase); at != kNotFound; at = text.find(phrase, at + 1))
    if (at == 0 || !is_ascii_digit(phrase.front()) || !is_ascii_digit(text[at - 1])) return true;
  return false;
}

/// Whether `text` holds each stretch of `pattern` around its "{}", as it must to hold the pattern filled in. Other
/// braces make it a pattern that this cannot judge.
bool may_hold(std::string_view text, std::string_view pattern) {
  bool holds = true;
  for (std::size_t begin = 0, end = 0; end != kNotFound; begin = end + 2) {
    end = pattern.find("{}", begin);
    const std::string_view stretch = pattern.substr(begin, end - begin);
    if (stretch.find_first_of("{}") != kNotFound) return true;
    holds = holds && text.contains(stretch);
  }
  return holds;
}

/// Those of the `patterns` that `text` may hold filled in; filling each in for every count would take far longer.
std::vector<std::string_view> patterns_in(std::string_view text, const Texts& patterns) {
  std::vector<std::string_view> found;
  for (const std::string& pattern : patterns)
    if (may_hold(text, pattern)) found.push_back(pattern);
  return found;
}

/// The lowest count that the prompt names in one of the templates.
std::optional<std::uint64_t> find_count(const Prompt& prompt, const CountPhrasing& phrasing) {
  const std::vector<std::string_view> templates = patterns_in(prompt.lower, phrasing.templates);
  if (templates.empty()) return std::nullopt;
  for (std::uint64_t count = 1; count <= phrasing.highest; ++count)
    for (const std::string_view pattern : templates)
      if (contains_whole_count(prompt.lower, fill_template(pattern, count))) return count;
  return std::nullopt;
}

/// The number that `text` begins with, if it is in range and one of the units follows.
std::optional<std::uint64_t> leading_length(std::string_view text, const LengthPhrasing& phrasing) {
  text = trim_start(text);
  const std::string_view digits = first_word_token(text);
  const auto number = parse_integer<std::uint64_t>(digits);
  if (!number || *number < 1 || *number > phrasing.highest) return std::nullopt;
  const std::string_view rest = trim_start(text.substr(digits.size()));
  const bool has_unit = std::ranges::any_of(phrasing.units, [rest](auto& unit) { return rest.starts_with(unit); });
  return has_unit ? number : std::nullopt;
}

template <class Kind, LengthPhrasing Phrasings::*Phrasing>
Detected detect_length(const Prompt& prompt) {
  const LengthPhrasing& phrasing = phrasings().*Phrasing;
  const std::string_view text = prompt.lower;
  for (const auto& [prefix, relation] : phrasing.prefixes)
    for (std::size_t at = text.find(prefix); at != kNotFound; at = text.find(prefix, at + 1))
      if (const auto target = leading_length(text.substr(at + prefix.size()), phrasing)) return Kind{relation, *target};
  return std::nullopt;
}

template <class Kind, Texts Phrasings::*Phrases>
Detected detect_mention(const Prompt& prompt) {
  if (!contains_any(prompt.lower, phrasings().*Phrases)) return std::nullopt;
  return Kind{};
}

template <class Kind, Texts Phrasings::*Phrases>
Detected detect_word_list(const Prompt& prompt) {
  Texts words = extract_phrase_word_list(prompt, phrasings().*Phrases);
  if (words.empty()) return std::nullopt;
  return Kind{std::move(words)};
}

Detected detect_title(const Prompt& prompt) {
  if (!contains_all(prompt.lower, {"<<", ">>"}) && !contains_any(prompt.lower, phrasings().title)) return std::nullopt;
  const std::string_view title = extract_double_angle_title(prompt.literal).value_or("");
  const bool is_placeholder = is_blank(title) || contains_any(to_lower(title), {"title", "mein titel"});
  return TitleAngularBrackets{std::string(is_placeholder ? kDefaultTitle : title)};
}

Detected detect_two_responses(const Prompt& prompt) {
  if (prompt.lower.contains(kResponseDivider) || contains_all(prompt.lower, {"two different responses", "asterisk"}))
    return TwoResponsesSeparatedByAsterisks{};
  return std::nullopt;
}

Detected detect_postscript(const Prompt& prompt) {
  if (prompt.lower.contains("p.p.s.")) return Postscript{"P.P.S."};
  if (contains_any(prompt.lower, {"postscript", "p.s.", "postskriptum"})) return Postscript{"P.S."};
  return std::nullopt;
}

Detected detect_end_phrase(const Prompt& prompt) {
  for (const std::string& phrase : phrasings().end_phrase)
    if (const std::string_view value = unwrap(before(prompt.after(phrase), '\n'), U"\"'"); !value.empty())
      return ExactEndPhrase{std::string(value)};
  return std::nullopt;
}

Detected detect_repeat_prompt(const Prompt& prompt) {
  if (!contains_any(prompt.lower, phrasings().repeat_prompt)) return std::nullopt;
  return RepeatPromptFirst{std::string(trim(before(prompt.literal, '\n')))};
}

Detected detect_paragraph_count(const Prompt& prompt) {
  const auto count = find_count(prompt, phrasings().paragraphs);
  if (!count) return std::nullopt;
  return NumberParagraphs{*count, prompt.lower.contains(kAsteriskDivider)};
}

Detected detect_first_word(const Prompt& prompt) {
  const std::vector<std::string_view> patterns = patterns_in(prompt.lower, phrasings().first_word);
  if (patterns.empty()) return std::nullopt;
  const std::uint64_t total = find_count(prompt, phrasings().paragraphs).value_or(kDefaultParagraphTotal);
  for (std::uint64_t index = 1; index <= total; ++index) {
    for (const std::string_view pattern : patterns) {
      const auto rest = trim_start(prompt.after(fill_template(pattern, index)), [](char32_t c) { return c == ':'; });
      if (const std::string_view word = word_core(first_word_token(rest)); !word.empty())
        return NthParagraphFirstWord{total, index, std::string(word)};
    }
  }
  return std::nullopt;
}

Detected detect_bullets(const Prompt& prompt) {
  const auto count = find_count(prompt, phrasings().bullets);
  if (!count) return std::nullopt;
  return NumberBulletLists{*count};
}

Detected detect_sections(const Prompt& prompt) {
  const auto count = find_count(prompt, phrasings().sections);
  if (!count) return std::nullopt;
  const bool is_german = prompt.literal.contains("SEKTION") && !prompt.literal.contains("SECTION");
  return MultipleSections{*count, is_german ? "SEKTION" : "SECTION"};
}

/// Their order is that of the audit lines.
constexpr std::array kDetectors{
    detect_mention<NoComma, &Phrasings::no_comma>,
    detect_title,
    detect_two_responses,
    detect_postscript,
    detect_end_phrase,
    detect_mention<DoubleQuotationWrap, &Phrasings::double_quotes>,
    detect_repeat_prompt,
    detect_word_list<IncludeKeywords, &Phrasings::include_keywords>,
    detect_word_list<ForbiddenWords, &Phrasings::forbidden_words>,
    detect_paragraph_count,
    detect_first_word,
    detect_bullets,
    detect_sections,
    detect_length<NumberWords, &Phrasings::words>,
    detect_length<NumberSentences, &Phrasings::sentences>,
    detect_mention<JsonFormat, &Phrasings::json>,
};

}  // namespace
}  // namespace oxel::ifeval

namespace oxel {

IfevalConstraints detect_ifeval_constraints(std::string_view prompt) {
  const ifeval::Prompt both_cases{prompt};
  IfevalConstraints constraints;
  for (const auto detect : ifeval::kDetectors)
    if (auto constraint = detect(both_cases)) constraints.push_back(std::move(*constraint));
  return constraints;
}

}  // namespace oxel
