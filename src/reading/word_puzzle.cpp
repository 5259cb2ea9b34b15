#include "reading/word_puzzle.h"

#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct WordPuzzleWords {
  std::string comment;
  Texts letter_cues;
  Texts pattern_cues;
  Texts anagram_cues;
  Texts links_to_word;
  Texts length_words;
  Texts at_least;
  Texts all_letters;
  Texts known_letters;
  Texts ends_with;
  Texts begins_with;
  Texts not_clue;
};
BOOST_DESCRIBE_STRUCT(WordPuzzleWords, (),
                      (comment, letter_cues, pattern_cues, anagram_cues, links_to_word, length_words, at_least,
                       all_letters, known_letters, ends_with, begins_with, not_clue))

const WordPuzzleWords& puzzle_words() {
  static const auto words = read_asset<WordPuzzleWords>("reading/word_puzzle_words.json");
  return words;
}

constexpr std::u32string_view kEdgeMarks = U",;:!()[]\"'„“”‚‘’→–-»«<>=";
constexpr std::string_view kGaps = "_?*.";

/// One word of the message, with the marks around it taken off.
struct Token {
  TextSpan span;
  std::string_view text;
  std::string folded;
  bool quoted = false;
  bool used = false;
};

bool is_space_byte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool is_gap(std::string_view text) { return text.size() == 1 && kGaps.contains(text[0]); }

bool is_one_letter(std::string_view text) {
  if (text.empty()) return false;
  std::size_t offset = 0;
  const char32_t letter = next_char(text, offset);
  return offset == text.size() && is_alphabetic(letter);
}

bool is_letters(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t offset = 0; offset < text.size();)
    if (!is_alphabetic(next_char(text, offset))) return false;
  return true;
}

/// "k??n", "K.LN", "_a_s_", "?ange": letters and gaps, with a gap that is not only a final question mark or full stop.
bool is_pattern_word(std::string_view text) {
  const std::size_t last_letter = text.find_last_not_of(".?");
  if (last_letter == std::string_view::npos || text.size() < 2) return false;
  const std::string_view body = text.substr(0, last_letter + 1);
  if (!std::ranges::any_of(body, [](char c) { return kGaps.contains(c); }) || body.size() < 2) return false;
  for (std::size_t offset = 0; offset < body.size();) {
    const char32_t c = next_char(body, offset);
    if (!is_alphabetic(c) && !kGaps.contains(static_cast<char>(c < 128 ? c : 0))) return false;
  }
  return true;
}

std::vector<Token> tokens_of(std::string_view message) {
  std::vector<Token> tokens;
  std::size_t offset = 0;
  while (offset < message.size()) {
    while (offset < message.size() && is_space_byte(message[offset])) ++offset;
    const std::size_t begin = offset;
    while (offset < message.size() && !is_space_byte(message[offset])) ++offset;
    if (offset == begin) break;
    const std::string_view raw = message.substr(begin, offset - begin);
    std::string_view text = trim_any(raw, kEdgeMarks);
    const bool quoted = raw.find_first_of("'\"„‚") != std::string_view::npos && !text.empty();
    if (!is_gap(text) && !is_pattern_word(text)) text = trim_any(text, U"?.");
    const std::size_t at = text.empty() ? begin : begin + static_cast<std::size_t>(text.data() - raw.data());
    tokens.push_back({{at, at + text.size()}, text, folded_for_reading(text), quoted});
  }
  return tokens;
}

bool in(const Texts& words, std::string_view folded) { return is_one_of(folded, words); }

/// Letters as a puzzle takes them: capitals, with '_' for each gap.
std::string pattern_text(std::string_view typed) {
  std::string pattern;
  for (std::size_t offset = 0; offset < typed.size();) {
    const char32_t c = next_char(typed, offset);
    if (c < 128 && kGaps.contains(static_cast<char>(c)))
      pattern += '_';
    else
      pattern += to_upper(to_utf8(c));
  }
  return pattern;
}

std::size_t letter_count(std::string_view text) { return char_count(text); }

/// A run of single letters and gaps, such as "R _ M" or "e r t n a".
struct Run {
  std::size_t first = 0;
  std::size_t count = 0;
  bool has_gap = false;
};

std::optional<Run> longest_run(const std::vector<Token>& tokens) {
  std::optional<Run> best;
  for (std::size_t at = 0; at < tokens.size();) {
    Run run{at};
    while (at < tokens.size() && (is_one_letter(tokens[at].text) || is_gap(tokens[at].text))) {
      run.has_gap = run.has_gap || is_gap(tokens[at].text);
      ++run.count;
      ++at;
    }
    if (run.count >= 3 && (!best || run.count > best->count)) best = run;
    if (run.count == 0) ++at;
  }
  return best;
}

class PuzzleReader {
 public:
  explicit PuzzleReader(std::string_view message) : message_(message), tokens_(tokens_of(message)) {}

  std::optional<WordPuzzleQuestion> read() {
    const WordPuzzleWords& words = puzzle_words();
    const bool letter_cue = any_token_in(words.letter_cues);
    const bool pattern_cue = any_token_in(words.pattern_cues);
    const bool anagram_cue = any_token_in(words.anagram_cues);
    read_lengths();
    if (!find_pattern() && !find_letters(anagram_cue) && !(pattern_cue && only_length())) return std::nullopt;
    const bool short_message = tokens_.size() <= 3;
    if (question_.kind == WordPuzzleQuestion::Kind::Pattern &&
        !(letter_cue || pattern_cue || short_message || length_named_))
      return std::nullopt;
    if (question_.kind == WordPuzzleQuestion::Kind::Letters && !(letter_cue || pattern_cue || any_word_cue()))
      return std::nullopt;
    use_cues();
    read_clue();
    if (question_.kind == WordPuzzleQuestion::Kind::Pattern && question_.length &&
        *question_.length != letter_count(question_.pattern))
      question_.length_mismatch = true;
    for (const Token& token : tokens_)
      if (token.used) question_.reading.use(token.span);
    return std::move(question_);
  }

 private:
  bool any_token_in(const Texts& words) const {
    return std::ranges::any_of(tokens_, [&](const Token& token) { return in(words, token.folded); });
  }

  bool any_word_cue() const {
    return std::ranges::any_of(tokens_, [](const Token& token) {
      return token.folded == "wort" || token.folded == "woerter" || token.folded == "woertern";
    });
  }

  std::optional<std::size_t> token_at(std::size_t byte) const {
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (tokens_[at].span.begin <= byte && byte < std::max(tokens_[at].span.end, tokens_[at].span.begin + 1))
        return at;
    return std::nullopt;
  }

  /// "5 buchstaben", "mindestens 4 lang", "mit allen 4", "vier buchstaben", "4 bekannt".
  void read_lengths() {
    const WordPuzzleWords& words = puzzle_words();
    for (const NumberPart& number : numbers_in(message_)) {
      const std::optional<std::size_t> at = token_at(number.span.begin);
      if (!at || number.value < 1 || number.value > 32 || number.value != static_cast<std::size_t>(number.value))
        continue;
      const auto value = static_cast<std::size_t>(number.value);
      const std::string next = *at + 1 < tokens_.size() ? tokens_[*at + 1].folded : "";
      const std::string before = *at > 0 ? tokens_[*at - 1].folded : "";
      const bool counts_letters = in(words.length_words, next) || next.starts_with("buchstab");
      if (counts_letters && in(words.at_least, before)) {
        question_.min_length = value;
        use_token(*at - 1);
      } else if (counts_letters || in(words.all_letters, before)) {
        question_.length = value;
        if (in(words.all_letters, before)) use_token(*at - 1);
      } else if (!in(words.known_letters, next)) {
        continue;
      }
      length_named_ = true;
      question_.reading.use(number.span);
      use_token(*at);
      if (*at + 1 < tokens_.size() && !in(words.all_letters, before)) use_token(*at + 1);
    }
  }

  bool find_pattern() {
    const std::optional<Run> run = longest_run(tokens_);
    if (run && run->has_gap) {
      question_.kind = WordPuzzleQuestion::Kind::Pattern;
      for (std::size_t at = run->first; at < run->first + run->count; ++at) {
        question_.pattern += pattern_text(tokens_[at].text);
        use_token(at);
      }
      return true;
    }
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (is_pattern_word(tokens_[at].text) && !tokens_[at].used) {
        question_.kind = WordPuzzleQuestion::Kind::Pattern;
        question_.pattern = pattern_text(tokens_[at].text);
        use_token(at);
        pad_to_length(at);
        return true;
      }
    return find_word_edge();
  }

  /// "kreuzworträtsel: nadelbaum mit 5 buchstaben" gives only the length and the clue.
  bool only_length() {
    if (!question_.length) return false;
    question_.kind = WordPuzzleQuestion::Kind::Pattern;
    question_.pattern = std::string(*question_.length, '_');
    return true;
  }

  /// "endet auf -ange" with a length of 5 is "_ANGE".
  bool find_word_edge() {
    const WordPuzzleWords& words = puzzle_words();
    if (!question_.length) return false;
    for (std::size_t at = 0; at + 1 < tokens_.size(); ++at) {
      const bool ends = in(words.ends_with, tokens_[at].folded);
      if (!ends && !in(words.begins_with, tokens_[at].folded)) continue;
      std::size_t word = at + 1;
      while (word < tokens_.size() && (tokens_[word].folded == "auf" || tokens_[word].folded == "mit")) ++word;
      if (word >= tokens_.size() || !is_letters(tokens_[word].text)) continue;
      const std::string part = pattern_text(tokens_[word].text);
      if (letter_count(part) >= *question_.length) continue;
      const std::string gaps(*question_.length - letter_count(part), '_');
      question_.kind = WordPuzzleQuestion::Kind::Pattern;
      question_.pattern = ends ? gaps + part : part + gaps;
      use_token(at);
      for (std::size_t used = at + 1; used <= word; ++used) use_token(used);
      return true;
    }
    return false;
  }

  void pad_to_length(std::size_t at) {
    const WordPuzzleWords& words = puzzle_words();
    if (!question_.length || letter_count(question_.pattern) >= *question_.length || at == 0) return;
    const std::string gaps(*question_.length - letter_count(question_.pattern), '_');
    for (std::size_t before = at; before-- > 0 && before + 3 >= at;) {
      if (in(words.ends_with, tokens_[before].folded)) {
        question_.pattern = gaps + question_.pattern;
        return;
      }
      if (in(words.begins_with, tokens_[before].folded)) {
        question_.pattern += gaps;
        return;
      }
    }
  }

  bool find_letters(bool anagram_cue) {
    question_.kind = WordPuzzleQuestion::Kind::Letters;
    if (const std::optional<Run> run = longest_run(tokens_)) {
      for (std::size_t at = run->first; at < run->first + run->count; ++at) {
        question_.letters += to_upper(tokens_[at].text);
        use_token(at);
      }
      return true;
    }
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (tokens_[at].quoted && is_letters(tokens_[at].text) && letter_count(tokens_[at].text) >= 2)
        return take_word(at);
    if (!anagram_cue) return false;
    const WordPuzzleWords& words = puzzle_words();
    for (std::size_t at = 0; at + 1 < tokens_.size(); ++at) {
      if (!in(words.anagram_cues, tokens_[at].folded)) continue;
      std::size_t word = at + 1;
      while (word < tokens_.size() && (in(words.links_to_word, tokens_[word].folded) ||
                                       in(words.not_clue, tokens_[word].folded) || tokens_[word].text.empty()))
        ++word;
      if (word < tokens_.size() && is_letters(tokens_[word].text) && letter_count(tokens_[word].text) >= 2)
        return take_word(word);
    }
    return false;
  }

  bool take_word(std::size_t at) {
    question_.letters = to_upper(tokens_[at].text);
    question_.other_word = true;
    use_token(at);
    return true;
  }

  void use_cues() {
    const WordPuzzleWords& words = puzzle_words();
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      const std::string& folded = tokens_[at].folded;
      if (in(words.letter_cues, folded) || in(words.pattern_cues, folded) || in(words.anagram_cues, folded) ||
          in(words.not_clue, folded) || folded.starts_with("kreuzwort"))
        use_token(at);
      // "endet auf -ange" beside "?ange" says the pattern again.
      if (in(words.ends_with, folded) || in(words.begins_with, folded))
        for (std::size_t next = at; next < tokens_.size() && next <= at + 2; ++next) use_token(next);
    }
  }

  /// What is left of the words is the clue of a crossword; an anagram may have one too.
  void read_clue() {
    Texts clue;
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      Token& token = tokens_[at];
      if (token.used || !is_letters(token.text) || letter_count(token.text) < 2) continue;
      clue.emplace_back(token.text);
      token.used = true;
    }
    question_.clue = join(clue, " ");
  }

  void use_token(std::size_t at) { tokens_[at].used = true; }

  std::string_view message_;
  std::vector<Token> tokens_;
  WordPuzzleQuestion question_;
  bool length_named_ = false;
};

}  // namespace

std::optional<WordPuzzleQuestion> read_word_puzzle(std::string_view message) { return PuzzleReader(message).read(); }

}  // namespace oxel
