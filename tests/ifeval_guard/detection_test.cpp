/*
 * Checks which constraints are found in a prompt written in German or English, and with which
 * values. One large prompt contains every kind at once, and tables of short prompts cover how
 * values are cut out, which counts are accepted and how long a word list may grow. The comparison
 * includes the order of the results, which follows the kinds and not the prompt.
 */
#include "ifeval_guard/detection.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

using namespace ifeval;
using enum CountRelation;

void expect_detected(std::initializer_list<std::pair<std::string_view, IfevalConstraints>> cases) {
  // Comparing the JSON forms checks kinds, values and order in one step and makes a failure
  // readable.
  for (const auto& [prompt, expected] : cases)
    EXPECT_EQ(to_json(detect_ifeval_constraints(prompt)), to_json(expected)) << prompt;
}

TEST(ConstraintDetection, FindsEveryKindInOneGermanPromptInTheOrderOfKinds) {
  // The JSON demand comes first in the prompt but last in the result. The prompt to be repeated is
  // its first line without the blanks around it. Both layers of quotes around the closing phrase
  // go, and the gap between two commas adds no keyword.
  expect_detected(
      {{" Erkläre Ebbe 🌊 \r\n"
        "Antworte ausschließlich im JSON-Format, maximal 9 Sätze, mindestens 40 Wörter, OHNE KOMMA.\n"
        "4 Sektionen (SEKTION n), genau 3 Aufzählungspunkte, 2 ABSÄTZE; Absatz 2 muss mit dem Wort „Über“ …\n"
        "Vermeide die Wörter: [\"Ärger\"]; 'Öl'. Nutze zwingend die Wörter: Flut,, 🌙 Mond\r\n"
        "Wiederhole zuerst die Anfrage Wort für Wort. Gesamte Antwort in doppelten Anführungszeichen.\n"
        "Beende deine Antwort exakt mit dem Satz: \"'Tschüß. 👋'\"\r\n"
        "Postskriptum, Trenner ******, Überschrift <<Gezeiten>>",
        {NoComma{}, TitleAngularBrackets{"Gezeiten"}, TwoResponsesSeparatedByAsterisks{}, Postscript{"P.S."},
         ExactEndPhrase{"Tschüß. 👋"}, DoubleQuotationWrap{}, RepeatPromptFirst{"Erkläre Ebbe 🌊"},
         IncludeKeywords{{"Flut", "🌙 Mond"}}, ForbiddenWords{{"\"Ärger\"", "Öl"}}, NumberParagraphs{2, false},
         NthParagraphFirstWord{2, 2, "Über"}, NumberBulletLists{3}, MultipleSections{4, "SEKTION"},
         NumberWords{AtLeast, 40}, NumberSentences{AtMost, 9}, JsonFormat{}}}});
}

TEST(ConstraintDetection, CutsValuesFromThePromptAsWritten) {
  // A sample title such as `<<My Title>>` is replaced by a default. A full stop ends a word list,
  // so `notes.txt` gives `notes`. An empty quoted phrase is passed over in favour of an earlier
  // real one. Without a stated total, paragraph 2 implies three paragraphs, while paragraph 4 is
  // not accepted.
  expect_detected({
      {"", {}},
      {"Use a title like <<My Title>>", {TitleAngularBrackets{"Souveräne Halvo-Oxel Analyse"}}},
      {"Add a P.P.S. please", {Postscript{"P.P.S."}}},
      // "İ" grows and "ẞ" shrinks in lower case; a stray byte becomes three.
      {"İİİ ẞ \xFF Include keywords: Ärzte, notes.txt", {IncludeKeywords{{"Ärzte", "notes"}}}},
      {"End with the exact phrase: Ende\nFinish your response with this exact phrase: \"\" ", {ExactEndPhrase{"Ende"}}},
      {"Paragraph 2 must start with the word: **Latency**", {NthParagraphFirstWord{3, 2, "Latency"}}},
      {"Paragraph 4 must start with the word Latency", {}},
  });
}

TEST(ConstraintDetection, ReadsWholeCountsWithinTheirRanges) {
  // 12 paragraphs are accepted but 13 are not, and an unacceptable count does not stop the search:
  // after 25 sections the 5 are still found. `1,000` must not be read as one of its parts. The two
  // prompts with swapped clauses show that each relation stays with its own number.
  expect_detected({
      {"12 paragraphs divided by * * *", {NumberParagraphs{12, true}}},
      {"25 sections, 13 paragraphs, exactly 16 bullet points", {}},
      {"not 25 sections but 5 sections", {MultipleSections{5, "SECTION"}}},
      {"at least 3 sentences and at least 100 words", {NumberWords{AtLeast, 100}, NumberSentences{AtLeast, 3}}},
      {"at least 100 words and at least 3 sentences", {NumberWords{AtLeast, 100}, NumberSentences{AtLeast, 3}}},
      {"less than 100 words", {NumberWords{AtMost, 100}}},
      {"around +250 words, around 5 sentences", {NumberWords{Around, 250}}},
      {"at least 1,000 words, at least 0 words, at least 5001 words, at most 201 sentences, exactly ", {}},
  });
}

TEST(ConstraintDetection, BoundsAWordList) {
  // 10,000 items are offered, and the list must stop exactly at the limit.
  const auto constraints = detect_ifeval_constraints("include keywords: " + repeat("a,", 10'000));
  EXPECT_EQ(std::get<IncludeKeywords>(constraints.at(0)).keywords.size(), kMaxDetectedListWords);
}

}  // namespace
}  // namespace oxel::testing
