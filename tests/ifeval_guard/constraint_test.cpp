/*
 * Checks how constraints are read from JSON and written back, and how a text is judged against
 * each kind. Reading accepts two forms, an array with the tag first or an object with named
 * fields, and writing yields one fixed form with the tag in front. The checking test pairs each
 * constraint with texts that obey it and texts that break it, many of them just on either side of
 * a limit.
 */
#include "ifeval_guard/constraint.h"

#include <gmock/gmock.h>

#include "ifeval_guard/check.h"

namespace oxel::testing {
namespace {

using namespace ifeval;
using enum CountRelation;

TEST(ConstraintJson, ReadsObjectsAndArraysAndWritesTheTagFirst) {
  // An object may carry fields that its kind does not use, such as `count` here, whatever their
  // type. A relation can be a plain name or an object whose single key holds null or an empty
  // object. The largest 64-bit number must come back digit for digit, which a detour through
  // `double` would spoil.
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {R"(["no_comma"])", R"({"constraint_type":"no_comma"})"},
      {R"({"count":[],"constraint_type":"json_format"})", R"({"constraint_type":"json_format"})"},
      {R"(["nth_paragraph_first_word",3,2,"Über"])",
       R"({"constraint_type":"nth_paragraph_first_word","total_paragraphs":3,"paragraph_index_1based":2,"first_word":"Über"})"},
      {R"({"constraint_type":"number_words","count":"x","target_words":0,"relation":{"Around":null}})",
       R"({"constraint_type":"number_words","relation":"Around","target_words":0})"},
      {R"(["number_sentences",{"AtMost":{}},18446744073709551615])",
       R"({"constraint_type":"number_sentences","relation":"AtMost","target_sentences":18446744073709551615})"},
  };
  for (const auto& [request, written] : kCases) {
    const auto constraint = read_constraint_spec(*parse_json(request));
    ASSERT_TRUE(constraint) << request << constraint.error();
    EXPECT_EQ(to_json(*constraint), written);
  }
}

TEST(ConstraintJson, RejectsWhatIsNotExactlyAConstraint) {
  // Arrays must have exactly the fields of their kind, and counts must be whole: `2.0` and `-1`
  // fail. `{"Around":1}` fails because the relation carries a value, and the last object because a
  // field is absent.
  for (const std::string_view request :
       {R"("no_comma")", "[]", R"(["NoComma"])", R"(["no_comma",1])", R"({"count":2})", R"(["number_words","AtLeast"])",
        R"(["number_words","AtLeast",1,1])", R"(["number_words","at_least",1])", R"(["number_words",{"Around":1},1])",
        R"(["number_bullet_lists",2.0])", R"(["number_bullet_lists",-1])", R"(["include_keywords",["a",1]])",
        R"({"constraint_type":"number_paragraphs","count":3})"})
    EXPECT_FALSE(read_constraint_spec(*parse_json(request))) << request;
}

TEST(ConstraintCheck, TellsObeyingTextsFromOthers) {
  // `Around` allows a tenth of the target but at least 5 for words: 100 accepts 90 to 110, and 3
  // accepts 0 to 8. With the largest target an empty text must fail, so the bounds must not wrap
  // round to small numbers. Keywords match inside longer words, forbidden words only as whole
  // ones. A full stop within `33.7` ends no sentence, and an unfinished last sentence counts.
  const struct {
    Constraint constraint;
    Texts obeying;
    Texts breaking;
  } kCases[] = {
      {IncludeKeywords{{" Öl ", "🌻", ""}}, {"🌻 RAPSÖLE"}, {"Öl", "🌻 Oel"}},
      {ForbiddenWords{{"ÄRGER", "e-mail", " "}}, {"", "ärgerlich E-Mail"}, {"Büro-Ärger", "😡ärger!"}},
      {NoComma{}, {"", "a，b"}, {"3,5"}},
      {TitleAngularBrackets{}, {"Text >> <<Öl>>"}, {"<< >> <<Öl>>", "<<Öl"}},
      {ExactEndPhrase{" Tschüß 👋"}, {"Tschüß 👋\"\" \n"}, {"Tschüß 👋 \"", "tschüß 👋"}},
      {DoubleQuotationWrap{}, {" \"\" "}, {"\"", "„Öl“"}},
      {TwoResponsesSeparatedByAsterisks{}, {"a*******b"}, {"a******", "a******b******c", "a"}},
      {RepeatPromptFirst{"Wie spät? "}, {" \" Wie spät? Zehn."}, {"Also: Wie spät?"}},
      {Postscript{"P.S."}, {"a p.s. b"}, {"PS"}},
      {NumberBulletLists{2}, {"* a\r\n  - b\n1. c\n-d\n*"}, {"* a", "* a\n* b\n* c"}},
      {NumberParagraphs{2, false}, {"a * * * b\n\n\n\nc"}, {"a\nb"}},
      {NumberParagraphs{2, true}, {"a\n\nb\n* * *\nc* * *"}, {"a\n\nb"}},
      {NthParagraphFirstWord{2, 2, "Übung"},
       {"a\n\n**ÜBUNG:** b", "a\n\nb* * *Übung"},
       {"a\n\nübung", "a\n\nÜbung\n\nc"}},
      {NthParagraphFirstWord{1, 0, "a"}, {}, {"a"}},
      {NumberWords{Exactly, 3}, {"a\u00A0🙂 –"}, {"a b", "a b c d"}},
      {NumberWords{Around, 100}, {repeat("a ", 90), repeat("a ", 110)}, {repeat("a ", 89), repeat("a ", 111)}},
      {NumberWords{Around, 3}, {"", repeat("a ", 8)}, {repeat("a ", 9)}},
      {NumberSentences{Exactly, 2}, {"Es sind 33.7 Prozent!! Ä", "z. B. 42."}, {"Eins. 🙂."}},
      {NumberSentences{Around, 0}, {"", "a."}, {"a. b."}},
      {NumberSentences{Around, UINT64_MAX}, {}, {""}},
      {MultipleSections{2, "Straße"}, {"STRASSE 1\nx\nHauptstraße"}, {"Straße Straße"}},
      {JsonFormat{}, {" [1] ", "Hier: {\"a\": \"ä\"} – fertig"}, {"42", "{} und {}", "} {", "Liste: [1]"}},
  };
  for (const auto& [constraint, obeying, breaking] : kCases) {
    for (const auto& text : obeying) EXPECT_TRUE(constraint_satisfied(text, constraint)) << to_json(constraint) << text;
    for (const auto& text : breaking)
      EXPECT_FALSE(constraint_satisfied(text, constraint)) << to_json(constraint) << text;
  }
}

}  // namespace
}  // namespace oxel::testing
