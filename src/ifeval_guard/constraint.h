#pragma once

/// The formal instructions that a prompt can give about its answer, and their JSON form:
/// `{"constraint_type": "number_words", "relation": "AtLeast", "target_words": 300}`.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/json_reader.h"
#include "support/text.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(CountRelation, AtLeast, AtMost, Exactly, Around)

/// Reads `"Around"`, `{"Around": null}` and `{"Around": {}}`.
void scan_json(JsonCursor& cursor, CountRelation& relation);

namespace ifeval {

/// Each occurs, in any case and also inside a longer word.
struct IncludeKeywords {
  static constexpr std::string_view kTag = "include_keywords";
  Texts keywords;
};
BOOST_DESCRIBE_STRUCT(IncludeKeywords, (), (keywords))

/// None occurs as a whole word, in any case.
struct ForbiddenWords {
  static constexpr std::string_view kTag = "forbidden_words";
  Texts forbidden_words;
};
BOOST_DESCRIBE_STRUCT(ForbiddenWords, (), (forbidden_words))

struct NoComma {
  static constexpr std::string_view kTag = "no_comma";
};
BOOST_DESCRIBE_STRUCT(NoComma, (), ())

/// Any title between "<<" and ">>" will do; `default_title` is the one that a repair inserts.
struct TitleAngularBrackets {
  static constexpr std::string_view kTag = "title_angular_brackets";
  std::string default_title;
};
BOOST_DESCRIBE_STRUCT(TitleAngularBrackets, (), (default_title))

struct ExactEndPhrase {
  static constexpr std::string_view kTag = "exact_end_phrase";
  std::string end_phrase;
};
BOOST_DESCRIBE_STRUCT(ExactEndPhrase, (), (end_phrase))

struct DoubleQuotationWrap {
  static constexpr std::string_view kTag = "double_quotation_wrap";
};
BOOST_DESCRIBE_STRUCT(DoubleQuotationWrap, (), ())

struct TwoResponsesSeparatedByAsterisks {
  static constexpr std::string_view kTag = "two_responses_separated_by_asterisks";
};
BOOST_DESCRIBE_STRUCT(TwoResponsesSeparatedByAsterisks, (), ())

struct RepeatPromptFirst {
  static constexpr std::string_view kTag = "repeat_prompt_first";
  std::string prompt_to_repeat;
};
BOOST_DESCRIBE_STRUCT(RepeatPromptFirst, (), (prompt_to_repeat))

/// The marker, such as "P.S.", occurs anywhere and in any case.
struct Postscript {
  static constexpr std::string_view kTag = "postscript";
  std::string marker;
};
BOOST_DESCRIBE_STRUCT(Postscript, (), (marker))

/// Exactly `count` lines begin with "* " or "- ".
struct NumberBulletLists {
  static constexpr std::string_view kTag = "number_bullet_lists";
  std::uint64_t count = 0;
};
BOOST_DESCRIBE_STRUCT(NumberBulletLists, (), (count))

/// Exactly `count` paragraphs, divided by "* * *" or else by an empty line.
struct NumberParagraphs {
  static constexpr std::string_view kTag = "number_paragraphs";
  std::uint64_t count = 0;
  bool use_asterisk_divider = false;
};
BOOST_DESCRIBE_STRUCT(NumberParagraphs, (), (count, use_asterisk_divider))

struct NthParagraphFirstWord {
  static constexpr std::string_view kTag = "nth_paragraph_first_word";
  std::uint64_t total_paragraphs = 0;
  std::uint64_t paragraph_index_1based = 0;
  std::string first_word;
};
BOOST_DESCRIBE_STRUCT(NthParagraphFirstWord, (), (total_paragraphs, paragraph_index_1based, first_word))

/// `Around` allows a tenth of the target either way, and at least five words.
struct NumberWords {
  static constexpr std::string_view kTag = "number_words";
  CountRelation relation = CountRelation::AtLeast;
  std::uint64_t target_words = 0;
};
BOOST_DESCRIBE_STRUCT(NumberWords, (), (relation, target_words))

/// `Around` allows one sentence either way.
struct NumberSentences {
  static constexpr std::string_view kTag = "number_sentences";
  CountRelation relation = CountRelation::AtLeast;
  std::uint64_t target_sentences = 0;
};
BOOST_DESCRIBE_STRUCT(NumberSentences, (), (relation, target_sentences))

/// Exactly `count` lines hold the `section_splitter`, in any case.
struct MultipleSections {
  static constexpr std::string_view kTag = "multiple_sections";
  std::uint64_t count = 0;
  std::string section_splitter;
};
BOOST_DESCRIBE_STRUCT(MultipleSections, (), (count, section_splitter))

struct JsonFormat {
  static constexpr std::string_view kTag = "json_format";
};
BOOST_DESCRIBE_STRUCT(JsonFormat, (), ())

using Constraint =
    std::variant<IncludeKeywords, ForbiddenWords, NoComma, TitleAngularBrackets, ExactEndPhrase, DoubleQuotationWrap,
                 TwoResponsesSeparatedByAsterisks, RepeatPromptFirst, Postscript, NumberBulletLists, NumberParagraphs,
                 NthParagraphFirstWord, NumberWords, NumberSentences, MultipleSections, JsonFormat>;

void emit_json(JsonSink& sink, const Constraint& constraint);

}  // namespace ifeval

using IfevalConstraintSpec = ifeval::Constraint;
using IfevalConstraints = std::vector<IfevalConstraintSpec>;

/// An object with its tag in "constraint_type", or an array of the tag and then the fields. No field has a default.
Result<IfevalConstraintSpec> read_constraint_spec(const Json& value);

/// One bad element rejects the whole list.
Result<IfevalConstraints> constraint_specs_from_value(const Json& value);

}  // namespace oxel
