/*
 * Decides whether a text obeys one constraint. constraint_satisfied visits the variant, and
 * overload resolution picks the obeys for the kind it holds, so a new kind does not compile until
 * it has an overload. Checks that allow a span of counts go through CountRange; the others compare
 * with the rule's number directly. The allowed word counts, the missing keywords and the
 * normalised forbidden words come from functions that the header also offers, so other callers get
 * the same reading as the check.
 */
#include "ifeval_guard/check.h"

#include "ifeval_guard/text_structure.h"
#include "support/text_search.h"

namespace oxel::ifeval {
namespace {

bool is_quotation_mark(char32_t character) { return character == '"'; }

// For a target of 20 and a margin of 2, AtLeast gives 20 and up, AtMost 0 to 20, Exactly 20 alone
// and Around 18 to 22.
CountRange allowed_counts(CountRelation relation, std::uint64_t target, std::uint64_t margin) {
  switch (relation) {
    case CountRelation::AtLeast: return {.least = target};
    case CountRelation::AtMost: return {.most = target};
    case CountRelation::Exactly: return {target, target};
    // Plain unsigned subtraction would wrap for a target below the margin; saturated, 3 with a
    // margin of 5 gives 0 to 8.
    case CountRelation::Around: return {saturating_sub(target, margin), saturating_add(target, margin)};
  }
  // A new enumerator needs its own case above, since reaching this line is undefined behaviour.
  std::unreachable();
}

std::uint64_t count_lines(std::string_view text, auto counts) {
  return std::ranges::count_if(split_lines(text), counts);
}

bool obeys(std::string_view text, const IncludeKeywords& rule) { return missing_keywords(text, rule).empty(); }

bool obeys(std::string_view text, const ForbiddenWords& rule) {
  const auto forbidden = normalised_words(rule);
  const std::string lower = to_lower(text);
  return std::ranges::none_of(alphanumeric_runs(lower),
                              [&](std::string_view word) { return forbidden.contains(word); });
}

bool obeys(std::string_view text, const NoComma&) { return !text.contains(','); }

bool obeys(std::string_view text, const TitleAngularBrackets&) {
  return !is_blank(extract_double_angle_title(text).value_or(""));
}

// Closing quotation marks are skipped, so that this rule and DoubleQuotationWrap can hold for the
// same text.
bool obeys(std::string_view text, const ExactEndPhrase& rule) {
  return trim_end(trim(text), is_quotation_mark).ends_with(trim(rule.end_phrase));
}

bool obeys(std::string_view text, const DoubleQuotationWrap&) {
  text = trim(text);
  // A lone quotation mark both starts and ends the text; the size keeps it from passing as a pair.
  return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

bool obeys(std::string_view text, const TwoResponsesSeparatedByAsterisks&) {
  const Pieces responses = split(text, kResponseDivider);
  return responses.size() == 2 && std::ranges::none_of(responses, is_blank);
}

bool obeys(std::string_view text, const RepeatPromptFirst& rule) {
  return trim_start(trim_start(trim_start(text), is_quotation_mark)).starts_with(trim(rule.prompt_to_repeat));
}

bool obeys(std::string_view text, const Postscript& rule) { return occurs_in(to_lower(text), to_lower(rule.marker)); }

bool obeys(std::string_view text, const NumberBulletLists& rule) {
  return rule.count == count_lines(text, [](std::string_view line) {
           return is_one_of(trim_start(line).substr(0, 2), {"* ", "- "});
         });
}

bool obeys(std::string_view text, const NumberParagraphs& rule) {
  return paragraphs_of(text, paragraph_divider(rule.use_asterisk_divider)).size() == rule.count;
}

// The rule does not say which divider it means, so the text decides: one asterisk divider anywhere
// makes it the divider for all paragraphs.
bool obeys(std::string_view text, const NthParagraphFirstWord& rule) {
  const Pieces paragraphs = paragraphs_of(text, paragraph_divider(text.contains(kAsteriskDivider)));
  if (paragraphs.size() != rule.total_paragraphs) return false;
  // Must come before the subtraction below, where an index of 0 would wrap round.
  if (!CountRange{1, paragraphs.size()}.contains(rule.paragraph_index_1based)) return false;
  const std::string_view opening = first_word_token(paragraphs[rule.paragraph_index_1based - 1]);
  return equals_ignoring_ascii_case(word_core(opening), trim(rule.first_word));
}

bool obeys(std::string_view text, const NumberWords& rule) {
  return allowed_word_counts(rule).contains(count_words(text));
}

bool obeys(std::string_view text, const NumberSentences& rule) {
  return allowed_counts(rule.relation, rule.target_sentences, 1).contains(split_sentences(text).size());
}

// Counts lines, not occurrences: a line that holds the splitter twice counts once.
bool obeys(std::string_view text, const MultipleSections& rule) {
  const std::string splitter = to_upper(rule.section_splitter);
  return rule.count == count_lines(to_upper(text), [&](std::string_view line) { return occurs_in(line, splitter); });
}

bool obeys(std::string_view text, const JsonFormat&) { return parse_embedded_json(text).has_value(); }

}  // namespace

// The margin for 300 words is 30, which allows 270 to 330; for 20 words a tenth is only 2, so five
// applies and 15 to 25 pass.
CountRange allowed_word_counts(const NumberWords& rule) {
  return allowed_counts(rule.relation, rule.target_words, std::max<std::uint64_t>(5, rule.target_words / 10));
}

// Starts from all keywords and erases those found, which keeps the rule's order.
Texts missing_keywords(std::string_view text, const IncludeKeywords& rule) {
  const std::string lower = to_lower(text);
  Texts missing = rule.keywords;
  std::erase_if(missing, [&](const std::string& keyword) { return occurs_in(lower, to_lower(trim(keyword))); });
  return missing;
}

std::set<std::string, std::less<>> normalised_words(const ForbiddenWords& rule) {
  std::set<std::string, std::less<>> words;
  for (const std::string& word : rule.forbidden_words)
    if (!is_blank(word)) words.insert(to_lower(trim(word)));
  return words;
}

}  // namespace oxel::ifeval

namespace oxel {

bool constraint_satisfied(std::string_view text, const IfevalConstraintSpec& constraint) {
  return std::visit([text](const auto& rule) { return ifeval::obeys(text, rule); }, constraint);
}

}  // namespace oxel
