/*
 * Tells whether a message wants an opinion on its numbers rather than a calculation. Two routes
 * lead to yes: the numbers are judged, for which one number is enough, or an opinion word comes
 * with a choice word between two neighbouring numbers. The judgement route is tried first and
 * backs off when the message asks for a value or puts an operation between its numbers. Both use
 * word lists that are loaded once, on first use.
 */
#include "reading/opinion_question.h"

#include <algorithm>
#include <span>

#include "reading/math_words.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct OpinionWords {
  Texts opinion_words;
  Texts choice_words;
};

struct JudgementWords {
  std::string comment;
  Texts judgement_words;
  Texts reasons;
  Texts customs;
  Texts custom_judgements;
  Texts asks;
  Texts operations;
};
BOOST_DESCRIBE_STRUCT(JudgementWords, (),
                      (comment, judgement_words, reasons, customs, custom_judgements, asks, operations))

const OpinionWords& opinion_words() {
  static const OpinionWords words = [] {
    // This asset is shared with the readers of chains, so it is read as plain Json and just the
    // two lists needed here are taken out.
    const Json lexicon = read_asset<Json>("reading/operation_words.json");
    return OpinionWords{lexicon["opinion_words"].get<Texts>(), lexicon["choice_words"].get<Texts>()};
  }();
  return words;
}

const JudgementWords& judgement_words() {
  static const JudgementWords words = read_asset<JudgementWords>("reading/opinion_words.json");
  return words;
}

/// Whether one of `phrases`, each of whole words, stands among `words`: "zu teuer", not the "teurer" of a comparison.
bool has_phrase(const std::vector<Word>& words, const Texts& phrases) { return !phrases_among(words, phrases).empty(); }

/// "findest du 5 euro trinkgeld bei 60 euro zu wenig?", "ist 1,89 für milch teuer?": a value judged, none asked for.
bool asks_judgement_of_numbers(std::string_view message, const std::vector<NumberPart>& numbers) {
  const JudgementWords& lexicon = judgement_words();
  const std::vector<Word> words = words_in(message);
  // A judgement word or a reason is enough alone; a custom counts only together with a judgement
  // of customs.
  const bool judges = has_phrase(words, lexicon.judgement_words) || has_phrase(words, lexicon.reasons) ||
                      (has_phrase(words, lexicon.customs) && has_phrase(words, lexicon.custom_judgements));
  if (numbers.empty() || !judges || has_phrase(words, lexicon.asks)) return false;
  // "ist 15 mal 20 normal viel" asks for a product.
  for (std::size_t index = 0; index + 1 < numbers.size(); ++index) {
    // Relies on the numbers standing in text order without overlap, so that the length between two
    // neighbours is not negative.
    const std::string_view between =
        message.substr(numbers[index].span.end, numbers[index + 1].span.begin - numbers[index].span.end);
    const std::vector<Word> words_between = words_in(between);
    for (const std::string& operation : lexicon.operations) {
      // A sign such as "+" holds no word and is searched in the raw text. A word must equal one
      // whole folded word, so an entry of several words would never match.
      const bool is_word = !words_in(operation).empty();
      if (is_word ? std::ranges::any_of(words_between, [&](const Word& word) { return word.folded == operation; })
                  : between.contains(operation))
        return false;
    }
  }
  return true;
}

}  // namespace

bool asks_opinion_on_numbers(std::string_view message) {
  // Found once and handed on, so both routes judge the same numbers.
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (asks_judgement_of_numbers(message, numbers)) return true;
  // A choice needs two numbers to choose between.
  if (numbers.size() < 2 || !MathWords(folded_for_reading(message)).have_any(opinion_words().opinion_words))
    return false;
  // "15 oder 20", "10 prozent ... oder eher 15": a choice between two of its numbers.
  for (std::size_t index = 0; index + 1 < numbers.size(); ++index) {
    const std::string_view between =
        message.substr(numbers[index].span.end, numbers[index + 1].span.begin - numbers[index].span.end);
    // The choice word must stand between neighbours: "15 oder 20" counts, but an "oder" before the
    // first or after the last number does not.
    for (const Word& word : words_in(between))
      if (is_one_of(word.folded, opinion_words().choice_words)) return true;
  }
  return false;
}

}  // namespace oxel
