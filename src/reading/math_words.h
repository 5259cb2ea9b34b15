#pragma once

/// The German words by which mathematics is recognised in a chat message, all in lower case.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

struct MathExampleKeywords {
  /// Of a preset or a showcase.
  std::string id;
  Texts keywords;
};
BOOST_DESCRIBE_STRUCT(MathExampleKeywords, (), (id, keywords))

struct MathChatVocabulary {
  /// Wording and symbol.
  std::vector<std::pair<std::string, std::string>> operator_words;
  Texts root_words;
  /// Stems of ordinals and the degree they give a root or a power: "dritt" in "die dritte Wurzel" is 3.
  std::vector<std::pair<std::string, std::string>> ordinals;
  /// Names of constants that stand in a sum like a number: "pi mal 5".
  Texts constant_words;
  /// German names of functions and the verifier's: "kosinus" is cos.
  std::vector<std::pair<std::string, std::string>> function_words;
  /// "15 % Rabatt auf 79,90": the rate comes off the amount, or for these is added to it.
  Texts discount_words;
  Texts surcharge_words;
  /// A sum with these is a price.
  Texts money_words;
  /// Behind these, a number with a colon is a heading: "Aufgabe 3:".
  Texts label_words;
  /// Keywords that make any "=" a matter for the verifier.
  Texts equation_topics;
  /// Keywords that do so for an equation with a digit in it.
  Texts equation_verbs;
  /// An "=" beside these belongs to a program or an address.
  Texts code_marks;
  /// Keywords that ask for a result.
  Texts sum_cues;
  /// The only words that may share a clause with a sum; any other might change its meaning.
  Texts sum_fillers;
  Texts not_sums;
  /// Stems of words that change what a sum beside them asks, folded: "prozent", "runden", "stunden".
  Texts sum_changers;
  /// Keywords that ask for a result as a fraction.
  Texts fraction_cues;
  /// Keywords that ask for an example rather than for a result with one's own values.
  Texts example_requests;
  /// "auf wie viele Arten", "wie viele Möglichkeiten": a count of ways, and the words by which its things are put in
  /// an order ("in eine Reihe", "ins Regal").
  Texts ways_words;
  Texts order_words;
  /// Asides beside a question that say nothing of what it asks: "ich komm grad nicht drauf", "danke dir".
  Texts asides;
  /// "ein paar", "einige": amounts that no number tells, which a message asking a result leaves open.
  Texts vague_amounts;
  /// "wie viel", "was kostet", "rechne": the message asks for a result to be worked out.
  Texts calculation_questions;
  /// The first that matches is shown.
  std::vector<MathExampleKeywords> examples;
};
BOOST_DESCRIBE_STRUCT(MathChatVocabulary, (),
                      (operator_words, root_words, ordinals, constant_words, function_words, discount_words,
                       surcharge_words, money_words, label_words, equation_topics, equation_verbs, code_marks, sum_cues,
                       sum_fillers, not_sums, sum_changers, fraction_cues, example_requests, ways_words, order_words,
                       asides, vague_amounts, calculation_questions, examples))

const MathChatVocabulary& math_chat_vocabulary();

/// The words of a text, for looking up several lists of keywords in it.
class MathWords {
 public:
  explicit MathWords(std::string_view text);

  /// Whether one of the `keywords` is among them. A keyword is one or more stems, each of which must begin some word:
  /// "kinetisch energie" is found in "die kinetische Energie", but "gleichung" not in "Begleichung".
  bool have_any(const Texts& keywords) const;

 private:
  /// In lower case, each word after one blank.
  std::string line_;
};

/// See `MathWords::have_any`.
inline bool has_math_keyword(std::string_view text, const Texts& keywords) {
  return MathWords(text).have_any(keywords);
}

inline bool has_ascii_digit(std::string_view text) { return std::ranges::any_of(text, is_ascii_digit); }

}  // namespace oxel
