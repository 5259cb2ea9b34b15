/*
 * Turns a calculation told in words into one expression by searching for a way to read all of its
 * tokens. The message is first cut into tokens, where spelled numbers, slash fractions, multiples
 * and factorials become number tokens. ChainParser then starts from a term or the unknown x and
 * applies steps, joins and fillers from the lexicon, each on its own copy of State, going back to
 * the next choice when the rest cannot be read. The first reading that reaches the end wins, so
 * pattern order decides between rivals. Last, an equation in x is completed or, for an odd power,
 * turned into a root.
 */
#include "reading/operation_chain.h"

#include <algorithm>

#include "reading/number_words.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct OperationForm {
  std::string form;
  // A template that ChainParser::apply fills: "#1", "#2" are the numbers the form read, "@" the
  // result so far, "$" the last operand and "x" the number asked for. "*+" and "**" stand alone
  // and join a list by plus or times.
  std::string sum;
  // When true, the step continues the sum as written, so the usual precedence holds; when missing
  // it counts as false and a compound sum is bracketed first.
  std::optional<bool> infix;
};
// Boost.Describe knows just the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(OperationForm, (), (form, sum, infix))

struct DigitPlural {
  std::string word;
  int value = 0;
};
BOOST_DESCRIBE_STRUCT(DigitPlural, (), (word, value))

struct OperationLexicon {
  std::string comment;
  std::vector<OperationForm> terms, steps;
  Texts joins, unknown, results, factorial_words, factorial_links;
  std::vector<DigitPlural> digit_plurals;
  // Here a sum of "^" means the digit to the power of the count; any other sum means digit times
  // count.
  std::vector<OperationForm> digit_plural_forms;
  /// "fache" first: the word that "3-fache" ends in.
  Texts multiple_suffixes;
  // A word in both lists is skipped only before the first term; once there is a sum, it no longer
  // counts as a filler.
  Texts fillers_before_terms, fillers;
  /// Read by the neighbouring readers of parts and opinions.
  Texts part_words, part_questions, opinion_words, choice_words, share_of, share_in, one_of, piece_words, percent_signs,
      share_less, share_more, share_articles, share_refers_back;
};
BOOST_DESCRIBE_STRUCT(OperationLexicon, (),
                      (comment, terms, steps, joins, unknown, results, factorial_words, factorial_links, digit_plurals,
                       digit_plural_forms, multiple_suffixes, fillers_before_terms, fillers, part_words, part_questions,
                       opinion_words, choice_words, share_of, share_in, one_of, piece_words, percent_signs, share_less,
                       share_more, share_articles, share_refers_back))

/// A form split into its words, longest forms first so that "geteilt durch #" is tried before "durch #".
struct Pattern {
  std::vector<std::string> words;
  // Points into the vector of forms the pattern was made from, which must outlive it and must not
  // reallocate.
  const OperationForm* form = nullptr;
};

// The patterns hold pointers into `words`, so a copy of a Lexicon would still point into the one
// it was copied from.
struct Lexicon {
  OperationLexicon words;
  std::vector<Pattern> terms, steps, plural_forms;
  std::vector<std::vector<std::string>> joins, unknown, results;
};

std::vector<std::string> pattern_words(std::string_view text) {
  std::vector<std::string> words;
  for (const std::string_view word : split_words(text)) words.emplace_back(word);
  return words;
}

std::vector<Pattern> patterns_of(const std::vector<OperationForm>& forms) {
  std::vector<Pattern> patterns;
  for (const OperationForm& form : forms) patterns.push_back({pattern_words(form.form), &form});
  // Stable, so forms with equally many words keep their order in the asset, and the earlier one is
  // tried first.
  std::ranges::stable_sort(patterns, std::ranges::greater{}, [](const Pattern& p) { return p.words.size(); });
  return patterns;
}

std::vector<std::vector<std::string>> phrases_of(const Texts& texts) {
  std::vector<std::vector<std::string>> phrases;
  for (const std::string& text : texts) phrases.push_back(pattern_words(text));
  std::ranges::stable_sort(phrases, std::ranges::greater{}, &std::vector<std::string>::size);
  return phrases;
}

const Lexicon& lexicon() {
  static const Lexicon lexicon = [] {
    Lexicon built{.words = read_asset<OperationLexicon>("reading/operation_words.json")};
    built.terms = patterns_of(built.words.terms);
    built.steps = patterns_of(built.words.steps);
    built.plural_forms = patterns_of(built.words.digit_plural_forms);
    built.joins = phrases_of(built.words.joins);
    built.unknown = phrases_of(built.words.unknown);
    built.results = phrases_of(built.words.results);
    // Returned by move at most, which hands over the vectors' buffers; the form pointers taken
    // above therefore stay valid.
    return built;
  }();
  return lexicon;
}

/// A number of the message, in the verifier's notation, or a word or sign, folded.
struct Token {
  TextSpan span;
  std::string text;
  bool is_number = false;
  // Lets "~" in a form accept a fraction such as "(3/4)" and refuse a plain number.
  bool is_share = false;
  bool is_negative = false;
  bool is_typed_fraction = false;
};

/// The product 1 * 2 * ... * n of a whole number `token`, in brackets; nothing for any other number.
std::optional<std::string> factorial_of(const Token& token) {
  constexpr int kLargest = 20;
  const auto count = parse_integer<int>(token.text);
  // Shares, negative numbers and numbers above 20 give nothing, and the caller then leaves the
  // tokens unmerged.
  if (!token.is_number || token.is_share || !count || *count < 0 || *count > kLargest) return std::nullopt;
  // 0 and 1 both give "1"; from 2 on the factors are written out, so 4 becomes "(1 * 2 * 3 * 4)".
  if (*count <= 1) return std::string("1");
  Texts factors;
  for (int factor = 1; factor <= *count; ++factor) factors.push_back(std::to_string(factor));
  return "(" + join(factors, " * ") + ")";
}

/// "10! geteilt durch 8!", "6 fakultät", "fakultät von 6": a factorial is one number of the chain, never a number
/// with a mark of its own behind it.
std::vector<Token> with_factorials(std::vector<Token> tokens) {
  const OperationLexicon& words = lexicon().words;
  const auto merged = [&](std::size_t number, std::size_t first, std::size_t last) {
    // Worked out before tokens[first] is overwritten, since that may be the number's own token, as
    // in "6 fakultät".
    const auto product = factorial_of(tokens[number]);
    if (!product) return false;
    tokens[first] = {.span = {tokens[first].span.begin, tokens[last].span.end}, .text = *product, .is_number = true};
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(first) + 1,
                 tokens.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    return true;
  };
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    // The mark counts only when typed directly onto the number: "8!" is a factorial, while the "!"
    // in "8 !" stays a token of its own.
    const bool glued_mark =
        at + 1 < tokens.size() && tokens[at + 1].text == "!" && tokens[at + 1].span.begin == tokens[at].span.end;
    if (tokens[at].is_number && at + 1 < tokens.size() &&
        (glued_mark || is_one_of(tokens[at + 1].text, words.factorial_words))) {
      merged(at, at, at + 1);
      continue;
    }
    if (tokens[at].is_number || !is_one_of(tokens[at].text, words.factorial_words)) continue;
    // The word stands first here: "fakultät von 6" steps over the link "von" and merges all three
    // tokens into one that covers the whole phrase.
    std::size_t number = at + 1;
    if (number < tokens.size() && is_one_of(tokens[number].text, words.factorial_links)) ++number;
    if (number < tokens.size()) merged(number, at, number);
  }
  return tokens;
}

/// "dreifache", "anderthalbfachen": a multiple spelled as one word, as its number and the word of multiples that
/// "3-fache" and "3fache" have, "fache". Nothing is added for any other word.
bool split_multiple(const Word& word, std::vector<Token>& tokens) {
  for (const std::string& suffix : lexicon().words.multiple_suffixes) {
    if (word.folded.size() <= suffix.size() || !word.folded.ends_with(suffix)) continue;
    const std::size_t stem = word.folded.size() - suffix.size();
    const auto value = spelled_number(std::string_view(word.folded).substr(0, stem));
    // A stem that is no number, or is a share, does not end the search, as another suffix may
    // still leave a stem that is one.
    if (!value || value->is_share) continue;
    const auto decimal = Fraction::of(value->numerator, value->denominator);
    const auto digits = decimal ? decimal->decimal_text() : std::nullopt;
    if (!digits) continue;
    // The suffix is typed as it is folded; the number before it may hold an umlaut ("fünffache").
    const std::size_t suffix_begin = word.span.end - suffix.size();
    tokens.push_back({.span = {word.span.begin, suffix_begin}, .text = *digits, .is_number = true});
    // The first suffix is stored whatever ending was typed, so "dreifache" and "dreifachen" both
    // become "3" and "fache" and one form in the asset serves both. The span still covers the
    // typed ending.
    tokens.push_back({.span = {suffix_begin, word.span.end}, .text = lexicon().words.multiple_suffixes.front()});
    return true;
  }
  return false;
}

// Walks the words and the numbers side by side, both in text order. A word overlapping a number is
// replaced by that number's token, so numbers take precedence over words, and the slash fractions
// and factorials are merged only after the walk.
std::vector<Token> tokens_of(std::string_view message) {
  std::vector<Token> tokens;
  const std::vector<NumberPart> numbers = numbers_in(message);
  std::size_t next_number = 0;
  for (const Word& word : tokens_in(message)) {
    while (next_number < numbers.size() && numbers[next_number].span.end <= word.span.begin) ++next_number;
    if (next_number < numbers.size() && numbers[next_number].span.overlaps(word.span)) {
      const NumberPart& number = numbers[next_number];
      // A number of several words, like "zwei komma fünf", overlaps each of them but must give one
      // token.
      if (!tokens.empty() && tokens.back().span == number.span) continue;
      Token token{.span = number.span, .is_number = true, .is_negative = number.value < 0};
      if (number.spelled) {
        const SpelledValue& value = *number.spelled;
        token.is_share = value.is_share;
        // "zwei komma fünf" is 2.5, "drei viertel" the share 3/4.
        const auto decimal = Fraction::of(value.numerator, value.denominator);
        const auto digits = decimal && !value.is_share ? decimal->decimal_text() : std::nullopt;
        // Whole values are written plainly, exact decimals as digits, and shares or values without
        // a finite decimal as a bracketed fraction: 5, 2.5, "(3/4)".
        token.text = value.denominator == 1 ? std::to_string(value.numerator)
                     : digits               ? *digits
                                            : fmt::format("({}/{})", value.numerator, value.denominator);
      } else {
        token.text = plain_number(number.value);
      }
      tokens.push_back(std::move(token));
      continue;
    }
    // "malnehmen: 12 und 13": a colon behind a word ends a heading.
    if (word.folded == ":" && (tokens.empty() || !tokens.back().is_number)) continue;
    if (split_multiple(word, tokens)) continue;
    tokens.push_back({.span = word.span, .text = word.folded});
  }
  // "2/3": a fraction typed with a slash is one number.
  for (std::size_t at = 0; at + 2 < tokens.size(); ++at) {
    Token &top = tokens[at], &slash = tokens[at + 1], &bottom = tokens[at + 2];
    // The slash must touch both numbers, so "6 / 3" with spaces stays a division. The check for
    // "(" keeps fractions from nesting: in "1/2/3" just "1/2" is merged, and the second slash
    // remains a token.
    if (!top.is_number || slash.text != "/" || !bottom.is_number || top.span.end != slash.span.begin ||
        slash.span.end != bottom.span.begin || top.text.contains('(') || bottom.text.contains('('))
      continue;
    top = {.span = {top.span.begin, bottom.span.end},
           .text = fmt::format("({}/{})", top.text, bottom.text),
           .is_number = true,
           .is_share = true,
           .is_typed_fraction = true};
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                 tokens.begin() + static_cast<std::ptrdiff_t>(at) + 3);
  }
  return with_factorials(std::move(tokens));
}

/// Where the parse stands: the result so far and what it has read.
struct State {
  std::size_t at = 0;
  std::string sum;
  // Set once something is calculated; a bare number, negative or not, leaves it unset, and then
  // the message is not read as a chain.
  bool has_step = false;
  /// Whether a step was said in words, not only in signs.
  bool has_word = false;
  // Set by a word such as "und dann" and cleared by the next step, which brackets a compound sum:
  // "48 / 6", a join and "mal 5" give "(48 / 6) * 5".
  bool after_join = false;
  bool has_unknown = false;
  std::string result;
  /// The number that "sich selbst" stands for: the last one read, or the one asked for.
  std::string operand;
};

class ChainParser {
 public:
  explicit ChainParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  // Reads from state.at to the end, or returns nothing so that the caller can try its next choice.
  // Until there is a sum it looks for a term or the unknown, then for a result, steps and joins,
  // and for a filler last.
  std::optional<State> parse(State state, int depth = 0) const {
    // A message of many joins and fillers ("und und und ...") could be tried in ever more ways; past these, none is.
    constexpr int kDeepest = 64, kMostTries = 4000;
    // The tries are counted over the whole search, not per branch. Once they run out, the open
    // branches fail as well and the message gives nothing.
    if (depth > kDeepest || ++tries_ > kMostTries) return std::nullopt;
    if (state.at == tokens_.size()) {
      // All tokens are read, but that is not enough: there must be a sum, a step and a word, and
      // an unknown must come with a result, neither without the other.
      if (state.sum.empty() || !state.has_step || !state.has_word || state.has_unknown != !state.result.empty())
        return std::nullopt;
      return state;
    }
    const Lexicon& words = lexicon();
    // Behind the result of an equation only fillers may follow; any other word or number makes
    // this branch fail.
    if (!state.result.empty()) return filler(state, depth);
    if (state.sum.empty()) {
      if (auto done = digit_plurals(state, depth)) return done;
      for (const Pattern& pattern : words.terms)
        if (auto done = apply(state, pattern, depth)) return done;
      for (const auto& phrase : words.unknown)
        if (const auto end = phrase_at(state.at, phrase)) {
          State next = state;
          next.at = *end;
          next.sum = "x";
          // Makes "welche zahl mal sich selbst" multiply x by x, although no number has been read
          // yet.
          next.operand = "x";
          next.has_unknown = true;
          next.has_word = true;
          if (auto done = parse(next, depth + 1)) return done;
        }
      return filler(state, depth);
    }
    if (state.has_unknown)
      for (const auto& phrase : words.results)
        if (const auto end = phrase_at(state.at, phrase); end && *end < tokens_.size() && tokens_[*end].is_number) {
          State next = state;
          // Taken only when a number follows directly, so "ergibt 343" fills the result while a
          // result word with nothing behind it does not match.
          next.result = tokens_[*end].text;
          next.at = *end + 1;
          if (auto done = parse(next, depth + 1)) return done;
        }
    // "die zahl, die hoch 3 genommen 343 ergibt": the result before its verb, where the sentence ends with it.
    if (state.has_unknown && tokens_[state.at].is_number)
      for (const auto& phrase : words.results)
        if (const auto end = phrase_at(state.at + 1, phrase)) {
          State next = state;
          next.result = tokens_[state.at].text;
          next.at = *end;
          if (auto done = parse(next, depth + 1)) return done;
        }
    // "10 -4": a sign typed onto the number takes it away.
    if (tokens_[state.at].is_number && tokens_[state.at].is_negative) {
      State next = state;
      // The token's text carries its own minus, which substr(1) drops: "10" and "-4" become "10 -
      // 4". After a join the earlier sum is bracketed, if compound, as for other steps.
      next.sum = fmt::format("{} - {}", running(state, true), tokens_[state.at].text.substr(1));
      next.at = state.at + 1;
      next.has_step = true;
      next.after_join = false;
      if (auto done = parse(next, depth + 1)) return done;
    }
    for (const Pattern& pattern : words.steps)
      if (auto done = apply(state, pattern, depth)) return done;
    for (const auto& phrase : words.joins)
      if (const auto end = phrase_at(state.at, phrase)) {
        State next = state;
        next.at = *end;
        next.after_join = true;
        if (auto done = parse(next, depth + 1)) return done;
      }
    return filler(state, depth);
  }

  const std::vector<Token>& tokens() const { return tokens_; }

 private:
  // Skips one word that carries no meaning and goes on parsing. The caller must have checked that
  // state.at is not the end; a number is never skipped, so none can be lost from the sum.
  std::optional<State> filler(State state, int depth) const {
    const Token& token = tokens_[state.at];
    const bool before_term = state.sum.empty() && is_one_of(token.text, lexicon().words.fillers_before_terms);
    if (token.is_number || (!before_term && (!is_one_of(token.text, lexicon().words.fillers) ||
                                             is_one_of(token.text, lexicon().words.fillers_before_terms))))
      return std::nullopt;
    ++state.at;
    return parse(state, depth + 1);
  }

  // Returns the index just behind the phrase. Running past the end counts as no match, so callers
  // may pass an `at` equal to the number of tokens.
  std::optional<std::size_t> phrase_at(std::size_t at, const std::vector<std::string>& phrase) const {
    for (const std::string& word : phrase) {
      if (at >= tokens_.size() || tokens_[at].is_number || tokens_[at].text != word) return std::nullopt;
      ++at;
    }
    return at;
  }

  /// The result so far as an operand of a step: in brackets unless the step goes on with the sum as written.
  static std::string running(const State& state, bool infix) {
    // Single means no space or "^" after the first character, as in "48", "-15" or "(3/4)"; "48 /
    // 6" and "2^16" are compound. The sum must not be empty, because substr(1) would throw, so "@"
    // belongs only in the forms of steps, never in those of terms.
    const bool is_single = std::ranges::none_of(state.sum.substr(1), [](char c) { return c == ' ' || c == '^'; });
    return (infix && !state.after_join) || is_single ? state.sum : "(" + state.sum + ")";
  }

  /// The numbers of a list from `at`: "12, 45 und 33", at least two.
  std::optional<std::pair<std::vector<std::string>, std::size_t>> list_at(std::size_t at) const {
    std::vector<std::string> items;
    while (at < tokens_.size() && tokens_[at].is_number) {
      items.push_back(tokens_[at].text);
      ++at;
      // A separator is taken only with a number behind it, so in "5, 10 und dann mal 3" the list
      // ends after 10 and "und" is left for the joins.
      if (at + 1 < tokens_.size() && (tokens_[at].text == "," || tokens_[at].text == "und") &&
          tokens_[at + 1].is_number)
        ++at;
      else
        break;
    }
    if (items.size() < 2) return std::nullopt;
    return std::pair{std::move(items), at};
  }

  // Matches one form at state.at, fills in its template and parses the rest from there. A match
  // therefore counts only if everything behind it can be read too.
  std::optional<State> apply(const State& state, const Pattern& pattern, int depth) const {
    std::size_t at = state.at;
    std::vector<std::string> numbers, list;
    for (const std::string& word : pattern.words) {
      if (at >= tokens_.size()) return std::nullopt;
      // "#" takes any number and "~" only a share; both fill the same numbered places in reading
      // order.
      if (word == "#" || word == "~") {
        if (!tokens_[at].is_number || (word == "~" && !tokens_[at].is_share)) return std::nullopt;
        numbers.push_back(tokens_[at++].text);
      } else if (word == "*") {
        auto items = list_at(at);
        if (!items) return std::nullopt;
        list = std::move(items->first);
        at = items->second;
      } else if (tokens_[at].is_number || tokens_[at].text != word) {
        return std::nullopt;
      } else {
        ++at;
      }
    }
    const OperationForm& form = *pattern.form;
    std::string sum = form.sum;
    if (sum == "*+" || sum == "**") {
      // The result so far is not taken in, so list forms can only open a chain: "summe aus 5, 10
      // und 20" gives "5 + 10 + 20".
      sum = join(list, sum == "*+" ? " + " : " * ");
    } else {
      // From the highest place down, since replacing "#1" first would also hit the start of "#10".
      for (std::size_t index = numbers.size(); index-- > 0;)
        sum = replace_all(sum, "#" + std::to_string(index + 1), numbers[index]);
      if (sum.contains('@')) sum = replace_all(sum, "@", running(state, form.infix.value_or(false)));
      if (sum.contains('$')) {
        if (state.operand.empty()) return std::nullopt;
        // Uses the operand from before this step, not a number the step itself has just read;
        // without one the form does not apply.
        sum = replace_all(sum, "$", state.operand);
      }
    }
    State next = state;
    if (!numbers.empty()) next.operand = numbers.back();
    // "das dreifache einer zahl": a term of the number asked for.
    if (form.sum.contains('x') && !state.has_unknown) {
      next.has_unknown = true;
      // Overrides the number just read, so "sich selbst" after "das dreifache einer zahl" means x
      // and not 3.
      next.operand = "x";
    }
    next.at = at;
    // "#1" and "-#1" only put down a number to start from.
    next.has_step = state.has_step || (form.sum != "#1" && form.sum != "-#1");
    // A form of signs alone has no letter and leaves the flag as it was.
    next.has_word = state.has_word || std::ranges::any_of(pattern.words, [](const std::string& word) {
                      return std::ranges::any_of(word, is_ascii_alpha);
                    });
    next.after_join = false;
    next.sum = std::move(sum);
    return parse(next, depth + 1);
  }

  /// "sechzehn zweien miteinander malnehmen": that many of one number, multiplied or added.
  std::optional<State> digit_plurals(const State& state, int depth) const {
    const std::size_t at = state.at;
    // The count and the plural must both be there; phrase_at checks the tokens after them.
    if (at + 2 > tokens_.size() || !tokens_[at].is_number) return std::nullopt;
    const auto plural = std::ranges::find(lexicon().words.digit_plurals, tokens_[at + 1].text, &DigitPlural::word);
    if (plural == lexicon().words.digit_plurals.end()) return std::nullopt;
    for (const Pattern& pattern : lexicon().plural_forms) {
      const auto end = phrase_at(at + 2, pattern.words);
      if (!end) continue;
      State next = state;
      next.at = *end;
      next.has_step = true;
      next.has_word = true;
      // "sechzehn zweien" multiplied gives "2^16", added gives "2 * 16".
      next.sum = pattern.form->sum == "^" ? fmt::format("{}^{}", plural->value, tokens_[at].text)
                                          : fmt::format("{} * {}", plural->value, tokens_[at].text);
      if (auto done = parse(next, depth + 1)) return done;
    }
    return std::nullopt;
  }

  std::vector<Token> tokens_;
  // Mutable because parse is const, and never reset, so a parser is good for one search; a second
  // one would start with the tries already spent.
  mutable int tries_ = 0;
};

}  // namespace

std::optional<OperationChain> operation_chain_in(std::string_view message) {
  const ChainParser parser(tokens_of(message));
  if (parser.tokens().empty()) return std::nullopt;
  const auto parsed = parser.parse({});
  if (!parsed) return std::nullopt;
  OperationChain chain{.sum = parsed->sum,
                       .is_equation = parsed->has_unknown,
                       .fractions = static_cast<int>(std::ranges::count_if(parser.tokens(), [](const Token& token) {
                         return token.is_typed_fraction || token.is_share;
                       }))};
  // "welche zahl mal sich selbst mal sich selbst gibt 343": the unknown times itself is its power.
  std::string power = replace_all(parsed->sum, " ", "");
  // Brackets may go because the check below accepts nothing but x as a factor, and grouping does
  // not change a pure product: "(x * x) * x" becomes "x*x*x" with three factors, hence "x^3".
  const std::string unbracketed = replace_all(replace_all(power, "(", ""), ")", "");
  const auto factors = split(unbracketed, "*");
  const bool is_product_of_unknowns =
      factors.size() >= 3 && std::ranges::all_of(factors, [](std::string_view factor) { return factor == "x"; });
  if (is_product_of_unknowns) power = fmt::format("x^{}", factors.size());
  // "welche zahl hoch drei ergibt 343": an odd power has the one root, which the solver of polynomials leaves open.
  const auto odd_power = parse_integer<int>(power.starts_with("x^") ? std::string_view(power).substr(2) : "");
  // With the result 343, "x^3" becomes "343^(1/3)" and is no longer an equation. Even powers stay
  // equations, as x^4 = 81 has two real roots, 3 and -3.
  if (chain.is_equation && odd_power && *odd_power >= 3 && *odd_power % 2 == 1) {
    chain.sum = fmt::format("{}^(1/{})", parsed->result, *odd_power);
    chain.is_equation = false;
  } else if (chain.is_equation) {
    if (is_product_of_unknowns) chain.sum = power;
    chain.sum += " = " + parsed->result;
  }
  // The parse succeeds only when it has read all tokens, so each of them can be marked as used; a
  // merged token marks its whole stretch of text.
  for (const Token& token : parser.tokens()) chain.reading.use(token.span);
  use_role_words_within(chain.reading, message, {0, message.size()});
  return chain;
}

}  // namespace oxel
