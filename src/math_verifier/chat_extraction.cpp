#include "math_verifier/chat_extraction.h"

#include "math_verifier/evaluator.h"
#include "math_verifier/tokenizer.h"
#include "reading/math_words.h"

namespace oxel {
namespace {

constexpr std::u32string_view kPunctuation = U" .,;!?\"'`„“”‚‘»«";
constexpr std::u32string_view kInfixOperators = U"+*/^=·×÷";

bool ends_clause(std::string_view word) { return std::string_view(".,!?").contains(word.back()); }
std::string_view core_of(std::string_view word) { return trim_any(trim_any(word, kPunctuation), U"():"); }

/// The words of a message, and which of them are mathematics.
class Sentence {
 public:
  explicit Sentence(std::string_view text) : words_(split_words(text)) {}

  std::size_t size() const { return words_.size(); }
  std::string_view operator[](std::size_t index) const { return words_[index]; }

  /// The first and the last word that pass `test`, which one must.
  std::pair<std::size_t, std::size_t> span_of(auto test) const {
    return {std::ranges::find_if(words_, test) - words_.begin(),
            words_.rend() - std::ranges::find_if(words_.rbegin(), words_.rend(), test) - 1};
  }

  /// Takes in the terms on either side, up to prose or the end of a clause.
  void widen(std::size_t& first, std::size_t& last) const {
    while (first > 0 && is_term(first - 1) && !ends_clause(words_[first - 1])) --first;
    while (last + 1 < size() && is_term(last + 1) && !ends_clause(words_[last])) ++last;
  }

  std::string_view text(std::size_t first, std::size_t last) const {
    return {words_[first].begin(), words_[last].end()};
  }

  /// A word of the language, or decoration: no number, operator, variable of one letter, function, constant or unit.
  bool is_prose(std::size_t index) const {
    const std::string_view core = core_of(words_[index]);
    if (core.empty()) return trim_any(words_[index], kPunctuation).empty();
    if (has_ascii_digit(core) || core.starts_with('-') || core.ends_with('-')) return false;
    if (contains_any(core, {"+", "*", "/", "^", "=", "·", "×", "÷", "%", "(", ")", "[", "]", ":", "_"})) return false;
    if (is_math_function(core) || math_constant(core)) return false;
    if (index > 0 && has_ascii_digit(words_[index - 1]) && parse_unit_spec(core)) return false;
    return !std::ranges::all_of(split(core, "-"), is_single_letter);
  }

  static bool is_single_letter(std::string_view text) {
    return char_count(text) == 1 && is_alphabetic(to_chars(text).front());
  }

 private:
  /// A symbol between two terms.
  bool is_unknown_operator(std::size_t index) const {
    return index > 0 && index + 1 < size() && !is_prose(index - 1) && !is_prose(index + 1) &&
           std::ranges::none_of(to_chars(words_[index]), is_alphabetic);
  }

  bool is_term(std::size_t index) const {
    const auto is_infix = [&](char32_t edge, std::string_view word) {
      return kInfixOperators.contains(edge) || word == "-";
    };
    return !is_prose(index) || is_unknown_operator(index) ||
           (index > 0 && is_infix(to_chars(words_[index - 1]).back(), words_[index - 1])) ||
           (index + 1 < size() && is_infix(to_chars(words_[index + 1]).front(), words_[index + 1]));
  }

  std::vector<std::string_view> words_;
};

/// Whether the colon at `position` ends prose, as in "Löse:", "nach x: " or "Aufgabe 3: ", instead of dividing.
bool ends_prose(std::string_view text, std::size_t position) {
  // The last three words decide. Reading further back would make a message full of colons quadratic.
  constexpr std::size_t kLookBackBytes = 96;
  const std::size_t length = std::min(position, kLookBackBytes);
  const Sentence before(text.substr(position - length, length));
  if (before.size() == 0) return false;
  const std::size_t last = before.size() - 1;
  if (before.is_prose(last)) return true;
  const bool is_set_like_punctuation = !is_whitespace(text[position - 1]) && text.substr(position).starts_with(": ");
  if (last == 0 || !is_set_like_punctuation) return false;
  return is_one_of(to_lower(before[last - 1]), math_chat_vocabulary().label_words) ||
         (Sentence::is_single_letter(before[last]) && before.is_prose(last - 1));
}

/// Without the heading, if there is one in front of `limit`.
std::string_view without_heading(std::string_view text, std::size_t limit) {
  for (std::size_t position = limit; position-- > 0;)
    if (text[position] == ':' && ends_prose(text, position)) return text.substr(position + 1);
  return text;
}

/// Keeps the point of a leading ".5".
std::string without_punctuation(std::string_view text) {
  text = trim_start(text, [](char32_t c) { return c != '.' && kPunctuation.contains(c); });
  return std::string(trim_end(text, [](char32_t c) { return kPunctuation.contains(c); }));
}

/// Whether `text` computes something from numbers alone. It may still be malformed, which the verifier will say.
bool is_calculation(std::string_view text) {
  using enum MathTokenKind;
  const auto tokens = tokenize_math_expression(text);
  if (!tokens) return false;
  bool computes = false;
  for (const MathToken* previous = nullptr; const MathToken& token : *tokens) {
    const bool follows_operand = previous && (previous->kind == Number || previous->kind == RParen);
    const bool is_function = token.kind == Ident && is_math_function(token.name);
    if (token.kind == Number && follows_operand) return false;
    if (token.kind == Ident && !is_function && !is_one_of(token.name, {"pi", "PI", "π"})) return false;
    computes |= is_function || (previous && token.kind != Number && token.kind != RParen && previous->kind != LParen);
    previous = &token;
  }
  return computes;
}

bool is_filler(std::string_view word) {
  const std::string_view core = core_of(word);
  return core.empty() || is_one_of(to_lower(core), math_chat_vocabulary().sum_fillers);
}

/// A word that may change what a sum beside it means: a rate, a rounding, a unit of time.
bool changes_sum(std::string_view word) {
  const std::string folded = with_plain_letters(to_lower(core_of(word)));
  return std::ranges::any_of(math_chat_vocabulary().sum_changers,
                             [&](const std::string& stem) { return folded.starts_with(stem); });
}

/// The clause around the words from `first` to `last`; nothing when it says more than that a result is wanted. Where
/// the sum is `unmistakable`, other words may stand around it, as long as none changes its meaning.
std::optional<std::string_view> bare_question(const Sentence& sentence, std::size_t first, std::size_t last,
                                              bool unmistakable) {
  const auto fits = [&](std::string_view word) { return is_filler(word) || (unmistakable && !changes_sum(word)); };
  for (; first > 0 && !ends_clause(sentence[first - 1]); --first)
    if (!fits(sentence[first - 1])) return std::nullopt;
  for (; last + 1 < sentence.size() && !ends_clause(sentence[last]); ++last)
    if (!fits(sentence[last + 1])) return std::nullopt;
  return sentence.text(first, last);
}

}  // namespace

std::optional<std::string> equation_from_chat_text(std::string_view message) {
  if (!message.contains('=')) return std::nullopt;
  const auto pieces = split(message, "`");
  for (std::size_t quoted = 1; pieces.size() >= 3 && quoted < pieces.size(); quoted += 2)
    if (pieces[quoted].contains('=')) return std::string(trim(pieces[quoted]));

  const Sentence sentence(without_heading(message, message.find('=')));
  auto [first, last] = sentence.span_of([](std::string_view word) { return word.contains('='); });
  sentence.widen(first, last);
  return without_punctuation(sentence.text(first, last));
}

std::optional<std::string> sum_from_chat_text(std::string_view message) {
  const std::string_view body = without_heading(message, message.size());
  if (!has_ascii_digit(body)) return std::nullopt;
  const Sentence sentence(body);
  auto [first, last] = sentence.span_of(has_ascii_digit);
  sentence.widen(first, last);
  std::string sum = without_punctuation(sentence.text(first, last));
  const bool ends_in_equals = sum.ends_with('=');
  sum = trim_any(sum, U" =");
  const bool has_operator = contains_any(sum, {"*", "·", "×", "÷", "^", "+", "sqrt", " - ", " / "});
  // Only a sum of bare numbers may stand among other words: "das zimmer hat 4 x 5 m" is no product of metres.
  const bool is_bare = std::ranges::none_of(replace_all(replace_all(sum, "sqrt", ""), "pi", ""), is_ascii_alpha);
  const auto question = bare_question(sentence, first, last, has_operator && is_bare);
  if (!question || !is_calculation(sum) || is_one_of(sum, math_chat_vocabulary().not_sums)) return std::nullopt;

  const std::string_view heading = message.substr(0, message.size() - body.size());
  const bool is_asked_for = has_math_keyword(fmt::format("{} {}", heading, *question), math_chat_vocabulary().sum_cues);
  const bool is_unmistakable =
      ends_in_equals || has_operator || (sum.contains(' ') && sum == without_punctuation(message));
  return is_asked_for || is_unmistakable ? std::optional(sum) : std::nullopt;
}

}  // namespace oxel
