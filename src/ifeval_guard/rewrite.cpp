/*
 * Holds one `rewrite` overload for each kind of constraint, and `rewrite_to_obey` picks the one
 * that matches. An overload builds a new text together with a description of what was done, and
 * leaves the draft itself unchanged. Those that need a number of pieces select them from the draft
 * and return nothing if it has too few. The size limit is applied in two places: while items are
 * being joined, and once more on the finished text.
 */
#include "ifeval_guard/rewrite.h"

#include "ifeval_guard/check.h"
#include "ifeval_guard/text_structure.h"
#include "ifeval_guard/texts.h"
#include "support/text_search.h"

namespace oxel::ifeval {
namespace {

/// A text that is absent because it would have been too long.
using BoundedText = std::optional<std::string>;

// Lets an overload pass on a failed join without a check of its own: no text means no rewrite, and
// the action is dropped.
std::optional<Rewrite> with_action(BoundedText text, std::string action) {
  if (!text) return std::nullopt;
  return Rewrite{std::move(*text), std::move(action)};
}

/// Joins `item(0)` to `item(count - 1)`. Counts come from outside, so this gives up at the draft's size limit.
BoundedText join_items(const Draft& draft, std::uint64_t count, std::string_view joiner, auto item) {
  std::string text;
  for (std::uint64_t index = 0; index < count; ++index) {
    if (index > 0) text += joiner;
    text += item(index);
    // Tested after each item, so a huge count stops soon after the limit is passed instead of
    // building the whole text first.
    if (text.size() > draft.size_limit) return std::nullopt;
  }
  return text;
}

// A count of 0 is treated as 1, so the overloads that use this ask for at least one piece.
std::uint64_t at_least_one(std::uint64_t count) { return std::max<std::uint64_t>(count, 1); }

// The line breaks around the asterisks put the divider on a line of its own.
std::string_view paragraph_joiner(bool asterisks) { return asterisks ? "\n* * *\n" : kBlankLine; }

/// Keeps the paragraphs if there are as many as wanted, whatever divides them; otherwise each sentence becomes one.
BoundedText reflow_paragraphs(const Draft& draft, std::uint64_t count, bool asterisks) {
  // The text is split at asterisk dividers first and each block again at blank lines. Two
  // paragraphs parted by a blank line and a third after a divider therefore count as three.
  Pieces paragraphs;
  for (const std::string_view block : split(draft.text, kAsteriskDivider))
    std::ranges::copy(paragraphs_of(block, kBlankLine), std::back_inserter(paragraphs));
  // The right number of paragraphs needs only a new divider between them. This join has no limit
  // of its own; `rewrite_to_obey` checks the size.
  if (paragraphs.size() == at_least_one(count)) return join(paragraphs, paragraph_joiner(asterisks));

  // Paragraphs that the draft does not have are not made up.
  const Pieces sentences = split_at_full_stops(draft.text);
  // This also keeps `sentences[index]` below within range.
  if (sentences.size() < at_least_one(count)) return std::nullopt;
  // With five sentences and a count of 3, the first three become the paragraphs.
  return join_items(draft, at_least_one(count), paragraph_joiner(asterisks),
                    [&](std::uint64_t index) { return fmt::format("{}.", sentences[index]); });
}

// Puts the wanted word in front of the paragraph unless it already opens with it, ignoring ASCII
// case and using the core of its first token. With `Hello`, the paragraph `World news` becomes
// `Hello World news`. The text must use the divider that `asterisks` names, or it is split in the
// wrong places.
std::string with_paragraph_opened(std::string_view text, const NthParagraphFirstWord& rule, bool asterisks) {
  Texts paragraphs;
  for (const std::string_view piece : split(text, paragraph_divider(asterisks))) paragraphs.emplace_back(trim(piece));
  // The index counts from 1, so this rejects 0 before the subtraction below as well as an index
  // past the last paragraph. The paragraphs are then only trimmed and joined again.
  if (CountRange{1, paragraphs.size()}.contains(rule.paragraph_index_1based)) {
    std::string& paragraph = paragraphs[rule.paragraph_index_1based - 1];
    // The test for an empty paragraph comes first, so a first word is only looked up where there
    // is text.
    if (paragraph.empty() || !equals_ignoring_ascii_case(word_core(first_word_token(paragraph)), rule.first_word))
      paragraph = fmt::format("{} {}", trim(rule.first_word), paragraph);
  }
  return join(paragraphs, paragraph_joiner(asterisks));
}

Rewrite rewrite(const Draft& draft, const IncludeKeywords& rule) {
  const Texts missing = missing_keywords(draft.text, rule);
  // Full stops at the end are cut off before the template continues the draft. Only the missing
  // keywords are added, not the whole list.
  const std::string_view open_ended = trim_end(draft.text, [](char32_t character) { return character == '.'; });
  return {kTexts.fill("with.keywords", open_ended, join(missing, " / ")),
          kTexts.fill("action.keywords", debug_list(missing))};
}

Rewrite rewrite(const Draft& draft, const ForbiddenWords& rule) {
  const auto forbidden = normalised_words(rule);
  Pieces tokens = split_words(draft.text);
  // Tokens are compared by their lower-case core, so a forbidden word goes together with the
  // punctuation attached to it.
  std::erase_if(tokens, [&](std::string_view token) { return forbidden.contains(to_lower(word_core(token))); });
  // The remaining tokens are joined by single spaces, so earlier line breaks are not kept; the
  // repair runs this before the passes that lay out structure.
  return {join(tokens, " "), kTexts.fill("action.forbidden_words", debug_list(rule.forbidden_words))};
}

Rewrite rewrite(const Draft& draft, const TwoResponsesSeparatedByAsterisks&) {
  // Dividers already in the draft are removed first, so they do not add to the division made by
  // the template. `response` is a view into `undivided`, which must therefore outlive it.
  const std::string undivided = replace_all(draft.text, kResponseDivider, "");
  const std::string_view response = trim(undivided);
  return {kTexts.fill("with.second_response", response, response), kTexts.text("action.two_responses")};
}

std::optional<Rewrite> rewrite(const Draft& draft, const NumberBulletLists& rule) {
  const Pieces items = split_bullet_items(draft.text);
  // Guards the index into `items`. With more items than wanted, the first ones are kept.
  if (items.size() < at_least_one(rule.count)) return std::nullopt;
  const auto bullet = [&](std::uint64_t index) { return fmt::format("* {}.", items[index]); };
  return with_action(join_items(draft, at_least_one(rule.count), "\n", bullet),
                     kTexts.fill("action.bullets", rule.count));
}

std::optional<Rewrite> rewrite(const Draft& draft, const NumberParagraphs& rule) {
  // The raw string shows the blank line as visible backslashes and letters in the action text; it
  // is not the divider put into the draft.
  const std::string_view shown_divider = rule.use_asterisk_divider ? kAsteriskDivider : R"(\n\n)";
  return with_action(reflow_paragraphs(draft, rule.count, rule.use_asterisk_divider),
                     kTexts.fill("action.paragraphs", rule.count, shown_divider));
}

std::optional<Rewrite> rewrite(const Draft& draft, const NthParagraphFirstWord& rule) {
  // A divider that the draft already uses is kept even if no constraint asks for it. The reflow
  // and the opening of the paragraph must get the same choice, because the second splits what the
  // first has joined.
  const bool asterisks = draft.wants_asterisk_divider || draft.text.contains(kAsteriskDivider);
  const BoundedText reflowed = reflow_paragraphs(draft, rule.total_paragraphs, asterisks);
  if (!reflowed) return std::nullopt;
  return Rewrite{with_paragraph_opened(*reflowed, rule, asterisks),
                 kTexts.fill("action.first_word", rule.paragraph_index_1based, rule.total_paragraphs, rule.first_word)};
}

std::optional<Rewrite> rewrite(const Draft& draft, const MultipleSections& rule) {
  const Pieces contents = split_at_full_stops(draft.text);
  if (contents.size() < at_least_one(rule.count)) return std::nullopt;
  const auto section = [&](std::uint64_t index) {
    // Headings count from 1: with the splitter `Part` and a count of 2 they read `Part 1` and
    // `Part 2`, each on the line above its content.
    return fmt::format("{} {}\n{}.", rule.section_splitter, index + 1, contents[index]);
  };
  return with_action(join_items(draft, at_least_one(rule.count), kBlankLine, section),
                     kTexts.fill("action.sections", rule.count, rule.section_splitter));
}

Rewrite rewrite(const Draft& draft, const TitleAngularBrackets& rule) {
  return {fmt::format("<<{}>>\n{}", rule.default_title, draft.text), kTexts.fill("action.title", rule.default_title)};
}

// The repair adds the title in an earlier pass, so the repeated prompt ends up in front of it and
// opens the text.
Rewrite rewrite(const Draft& draft, const RepeatPromptFirst& rule) {
  return {fmt::format("{}\n\n{}", trim(rule.prompt_to_repeat), draft.text), kTexts.text("action.repeat_prompt")};
}

Rewrite rewrite(const Draft& draft, const Postscript& rule) {
  return {kTexts.fill("with.postscript", trim_end(draft.text), rule.marker),
          kTexts.fill("action.postscript", rule.marker)};
}

/// Too many words are cut to the target itself. Too few stay as they are: padding would meet the count with filler.
std::optional<Rewrite> rewrite(const Draft& draft, const NumberWords& rule) {
  const Pieces words = split_words(draft.text);
  const CountRange allowed = allowed_word_counts(rule);
  if (words.size() < allowed.least) return std::nullopt;
  const std::uint64_t count = words.size() > allowed.most ? rule.target_words : words.size();
  return with_action(join_items(draft, count, " ", [&](std::uint64_t index) { return words[index]; }),
                     kTexts.fill("action.words", variant_name(rule.relation), rule.target_words));
}

std::optional<Rewrite> rewrite(const Draft& draft, const NumberSentences& rule) {
  const Pieces sentences = split_sentences(draft.text);
  // Too few sentences give no rewrite, which also keeps the index below in range.
  if (sentences.size() < at_least_one(rule.target_sentences)) return std::nullopt;
  const auto sentence = [&](std::uint64_t index) { return fmt::format("{}.", sentences[index]); };
  return with_action(join_items(draft, at_least_one(rule.target_sentences), " ", sentence),
                     kTexts.fill("action.sentences", variant_name(rule.relation), rule.target_sentences));
}

// The repair runs this after the passes that cut words and sentences, so those cuts cannot take
// the phrase off again.
Rewrite rewrite(const Draft& draft, const ExactEndPhrase& rule) {
  return {fmt::format("{} {}", trim_end(draft.text), trim(rule.end_phrase)),
          kTexts.fill("action.end_phrase", rule.end_phrase)};
}

// The whole draft becomes the string under `response`, even if it already contains some JSON.
Rewrite rewrite(const Draft& draft, const JsonFormat&) {
  return {to_pretty_json(Json{{"response", draft.text}, {"status", "WRAPPED_BY_OXEL_GUARD"}}),
          kTexts.text("action.json")};
}

/// A decimal comma becomes a point, so that "3,5" stays one number.
Rewrite rewrite(const Draft& draft, const NoComma&) {
  // Comma and space are replaced together first, so `a, b` becomes `a – b`. The loop then handles
  // the commas left over: `3,5` becomes `3.5` and `a,b` becomes `a b`. In the other order the
  // first case would end up with two spaces.
  std::string text = replace_all(draft.text, ", ", " – ");
  for (std::size_t at = 0; at < text.size(); ++at)
    if (text[at] == ',') text[at] = stands_between_digits(text, at) ? '.' : ' ';
  return {std::move(text), kTexts.text("action.no_comma")};
}

// Quotation marks at the ends are removed before the new pair is added, so a draft with only an
// opening mark ends up with one on each side.
Rewrite rewrite(const Draft& draft, const DoubleQuotationWrap&) {
  return {fmt::format("\"{}\"", trim_any(trim(draft.text), U"\"")), kTexts.text("action.quotation_marks")};
}

}  // namespace

// Some overloads return a plain `Rewrite` and others an optional one; the lambda's declared return
// type gives `std::visit` the single type it needs.
std::optional<Rewrite> rewrite_to_obey(const Draft& draft, const Constraint& constraint) {
  auto result =
      std::visit([&](const auto& rule) -> std::optional<Rewrite> { return rewrite(draft, rule); }, constraint);
  // Covers the overloads that do not use `join_items`, such as those that add a title or repeat
  // the prompt.
  if (result && result->text.size() > draft.size_limit) return std::nullopt;
  return result;
}

}  // namespace oxel::ifeval
