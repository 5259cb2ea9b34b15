#include "reading/word_puzzle.h"

#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct WordPuzzleWords {
  std::string comment;
  Texts letter_cues;
  Texts pattern_cues;
  Texts anagram_cues;
  /// "buchstabensalat tiehz": the word behind one of these is the letters, scrambled.
  Texts scramble_cues;
  Texts links_to_word;
  Texts length_words;
  Texts at_least;
  Texts all_letters;
  Texts known_letters;
  Texts ends_with;
  Texts begins_with;
  Texts not_clue;
  /// "hat 31 tage", "mit 8 beinen": the words before a number that counts something of the meaning.
  Texts clue_counts;
  Texts statements;
  Texts requests;
  Texts letters_articles;
  Texts slot_words;
  Texts word_counts;
  /// "welche wörter", "auch kürzere": words from some of the letters are welcome.
  Texts some_letters;
  /// "erste", "zweiter", ...: a letter's place; 0 stands for the last.
  std::map<std::string, std::size_t> ordinals;
  /// "letzte" 1, "vorletzte" 2: a letter's place counted from the back.
  std::map<std::string, std::size_t> ordinals_from_end;
  /// What may stand between a place and its letter: "an zweiter stelle ist ein a".
  Texts place_fillers;
  /// Of `begins_with` and `ends_with`, the words that name the place rather than say what a word does: "am ende e".
  Texts edge_nouns;
  /// "aus den buchstaben von reise", "aus lampe bilden": what may stand between "aus" or "buchstaben" and the word
  /// whose letters are to be laid, and the verbs that make a word behind "aus" its letters.
  Texts before_letters_word, lay_verbs;
  /// Of `before_letters_word`, those that say the letters are of a word: "von", "des wortes".
  Texts word_of_letters;
  /// "welcher beruf versteckt sich in l a m e r": the letters hide a word of the kind that the clue names.
  Texts hidden_cues;
};
BOOST_DESCRIBE_STRUCT(WordPuzzleWords, (),
                      (comment, letter_cues, pattern_cues, anagram_cues, scramble_cues, links_to_word, length_words,
                       at_least, all_letters, known_letters, ends_with, begins_with, not_clue, clue_counts, statements,
                       requests, letters_articles, slot_words, word_counts, some_letters, ordinals, ordinals_from_end,
                       place_fillers, edge_nouns, before_letters_word, lay_verbs, word_of_letters, hidden_cues))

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
  /// Typed with a colon or a semicolon behind it: a run of letters ends here.
  bool ends_clause = false;
  /// Typed with a comma behind it.
  bool comma = false;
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

std::optional<std::vector<std::string_view>> split_letters(std::string_view raw) {
  for (const std::string_view mark : {",", "-", "/", ";"}) {
    if (!raw.contains(mark)) continue;
    std::vector<std::string_view> letters;
    // "m-u-a-b?" ends its question behind the last letter.
    for (const std::string_view part : split(trim_any(raw, U",;-/?!."), mark)) letters.push_back(part);
    if (letters.size() >= 3 && std::ranges::all_of(letters, is_one_letter)) return letters;
  }
  return std::nullopt;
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
    // "a,l,m,p,e" and "a-u-s-h": single letters joined by marks are one token each.
    if (const auto letters = split_letters(raw)) {
      for (const std::string_view letter : *letters) {
        const auto at = static_cast<std::size_t>(letter.data() - message.data());
        tokens.push_back({{at, at + letter.size()}, letter, folded_for_reading(letter), false});
      }
      continue;
    }
    std::string_view text = trim_any(raw, kEdgeMarks);
    const bool quoted = raw.find_first_of("'\"„‚") != std::string_view::npos && !text.empty();
    // '"zimmer"?' ends in a mark behind the quote.
    if (!is_gap(text) && !is_pattern_word(text)) text = trim_any(trim_any(text, U"?."), kEdgeMarks);
    const std::size_t at = text.empty() ? begin : begin + static_cast<std::size_t>(text.data() - raw.data());
    const std::size_t mark = raw.find_last_of(":;");
    const bool ends_clause = mark != std::string_view::npos && mark + 1 == raw.size();
    tokens.push_back(
        {{at, at + text.size()}, text, folded_for_reading(text), quoted, false, ends_clause, raw.ends_with(',')});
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
    // "e, r, t, n, a" puts a comma behind every letter but the last; "K _ _ N, x an zweiter stelle" ends at its one.
    bool separated = false;
    while (at < tokens.size() && (is_one_letter(tokens[at].text) || is_gap(tokens[at].text))) {
      run.has_gap = run.has_gap || is_gap(tokens[at].text);
      ++run.count;
      const Token& token = tokens[at++];
      if (token.ends_clause) break;
      if (run.count == 1)
        separated = token.comma;
      else if (token.comma != separated)
        break;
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
    read_places();
    // "hauptstadt frankreichs mit 5 buchstaben" asks; "mein name hat 5 buchstaben" tells.
    // "auf 3 stellen" rounds a number; only letters make a word's length.
    const bool asks_for_length =
        pattern_cue || (length_in_letters_ && (any_word_cue() || message_.contains('?') ||
                                               any_token_in(words.requests) || !any_token_in(words.statements)));
    if (!find_pattern() && !find_letters(anagram_cue, letter_cue) && !(asks_for_length && only_length()))
      return std::nullopt;
    place_known_letters();
    const bool short_message = tokens_.size() <= 3;
    if (question_.kind == WordPuzzleQuestion::Kind::Pattern &&
        !(letter_cue || pattern_cue || short_message || length_named_ || any_word_cue() || mostly_pattern()))
      return std::nullopt;
    if (question_.kind == WordPuzzleQuestion::Kind::Letters &&
        !(letter_cue || pattern_cue || any_word_cue() || any_token_in(words.scramble_cues) ||
          any_token_in(words.hidden_cues) || spaced_capitals() || mostly_spaced_letters() || long_spaced_run() ||
          scrambled_at_head_))
      return std::nullopt;
    if (question_.kind == WordPuzzleQuestion::Kind::Letters)
      question_.shorter_words =
          !anagram_cue && (any_token_in(words.some_letters) || question_.min_length > 0 ||
                           (question_.length && *question_.length < letter_count(question_.letters)));
    use_cues();
    // A single letter is a letter of the puzzle: one that no rule above placed is not read.
    for (const Token& token : tokens_)
      if (!token.used && is_one_letter(token.text) && !is_filler_letter(token.folded))
        question_.unread.push_back(with_next_words(token.span));
    std::ranges::sort(question_.unread, {}, &TextSpan::begin);
    read_clue();
    if (question_.kind == WordPuzzleQuestion::Kind::Pattern && question_.length &&
        *question_.length != letter_count(question_.pattern))
      question_.length_mismatch = true;
    for (const Token& token : tokens_) {
      if (token.used) question_.reading.use(token.span);
    }
    return std::move(question_);
  }

 private:
  bool any_token_in(const Texts& words) const {
    return std::ranges::any_of(tokens_, [&](const Token& token) { return in(words, token.folded); });
  }

  /// "K _ _ Z E": a message that is little more than its pattern.
  bool mostly_pattern() const {
    const auto taken = std::ranges::count_if(tokens_, [](const Token& token) { return token.used; });
    return static_cast<std::size_t>(taken) * 2 > tokens_.size();
  }

  /// "E B R E D R E E welches obst": capitals typed one by one are letters to lay, whatever words go with them.
  bool spaced_capitals() const {
    constexpr std::size_t kFewest = 4;
    std::size_t run = 0;
    for (const Token& token : tokens_) {
      run = is_one_letter(token.text) && to_upper(token.text) == token.text ? run + 1 : 0;
      if (run >= kFewest) return true;
    }
    return false;
  }

  /// "l a m e r", "t z a r, welcher beruf": letters typed one by one that make up nearly all of the message.
  bool mostly_spaced_letters() const {
    constexpr std::size_t kFewest = 4;
    constexpr std::size_t kOtherWords = 3;
    const std::optional<Run> run = longest_run(tokens_);
    return run && !run->has_gap && run->count >= kFewest && tokens_.size() <= run->count + kOtherWords;
  }

  /// "die karte r t n a e g, irgendwas draußen": so many letters typed one by one are letters to lay wherever they
  /// stand; "welches tier ist das: h u n d" asks of fewer.
  bool long_spaced_run() const {
    constexpr std::size_t kFewest = 5;
    constexpr std::size_t kFewestAsked = 4;
    const std::optional<Run> run = longest_run(tokens_);
    return run && !run->has_gap &&
           (run->count >= kFewest || (run->count >= kFewestAsked && any_token_in(puzzle_words().requests)));
  }

  /// "lmbue – soll ne pflanze sein", "tsuhl ist ein möbelstück, welches wort": a word at the head of the message,
  /// set off by a dash or followed by a question for a word, is letters to lay, and the rest says what it means.
  std::optional<std::size_t> scrambled_word_at_head() const {
    const WordPuzzleWords& words = puzzle_words();
    if (tokens_.size() < 3 || !is_letters(tokens_[0].text) || letter_count(tokens_[0].text) < 4) return std::nullopt;
    const std::string& folded = tokens_[0].folded;
    if (in(words.not_clue, folded) || in(words.requests, folded) || in(words.statements, folded) ||
        in(words.letter_cues, folded) || in(words.pattern_cues, folded) || in(words.scramble_cues, folded))
      return std::nullopt;
    const std::string_view behind = trim(message_.substr(tokens_[0].span.end));
    const bool set_off = behind.starts_with("–") || behind.starts_with("—") || behind.starts_with("-") ||
                         behind.starts_with(":") || behind.starts_with("->");
    if (!set_off && !any_word_cue()) return std::nullopt;
    return 0;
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
    const std::vector<NumberPart> numbers = numbers_in(message_);
    // "mein sohn (16) kauft 3 hefte": beside numbers that count or cost, a number in brackets is no crossword's length;
    // a letter's place ("2. buchstabe") or the grid's ("7 senkrecht") may stand beside one.
    const bool others_counted =
        std::ranges::count_if(numbers, [&](const NumberPart& number) {
          const std::optional<std::size_t> at = token_at(number.span.begin);
          const bool in_grid = at && *at + 1 < tokens_.size() && in(words.slot_words, tokens_[*at + 1].folded);
          const bool ordinal = number.span.end < message_.size() && message_[number.span.end] == '.';
          return !in_grid && !ordinal;
        }) > 1;
    for (const NumberPart& number : numbers) {
      const std::optional<std::size_t> at = token_at(number.span.begin);
      if (!at || number.value < 1 || number.value > 32 || number.value != static_cast<std::size_t>(number.value))
        continue;
      const auto value = static_cast<std::size_t>(number.value);
      const std::string next = *at + 1 < tokens_.size() ? tokens_[*at + 1].folded : "";
      const std::string before = *at > 0 ? tokens_[*at - 1].folded : "";
      // "2. buchstabe a" places a letter, read by `read_places`.
      if (number.span.end < message_.size() && message_[number.span.end] == '.') continue;
      // "hauptstadt von frankreich (5)": the length in brackets, as crosswords print it.
      const bool bracketed = !others_counted && number.span.begin > 0 && message_[number.span.begin - 1] == '(' &&
                             number.span.end < message_.size() && message_[number.span.end] == ')';
      const bool counts_letters = in(words.length_words, next) || next.starts_with("buchstab") || bracketed;
      if (next.starts_with("buchstab") || bracketed) length_in_letters_ = true;
      if (counts_letters && in(words.at_least, before)) {
        question_.min_length = value;
        use_token(*at - 1);
      } else if (counts_letters || in(words.all_letters, before)) {
        question_.length = value;
        // "mit allen 4"; "welches obst hat 5 buchstaben" says the length with its verb.
        if (in(words.all_letters, before) || (counts_letters && in(words.clue_counts, before))) use_token(*at - 1);
      } else if (in(words.slot_words, next)) {
        // "7 senkrecht" names the place in the grid, which the word does not depend on.
        question_.reading.use(number.span);
        use_token(*at);
        use_token(*at + 1);
        continue;
      } else if (in(words.word_counts, next)) {
        // "nenn mir 3 wörter": how many words to name.
        question_.words_wanted = value;
        question_.reading.use(number.span);
        use_token(*at);
        use_token(*at + 1);
        continue;
      } else if (counts_answers(*at)) {
        // "nenne mir 3 tiere mit 5 buchstaben": how many words of the clue to name.
        question_.words_wanted = value;
        question_.reading.use(number.span);
        use_token(*at);
        continue;
      } else if (!in(words.known_letters, next)) {
        continue;
      }
      length_named_ = true;
      question_.reading.use(number.span);
      use_token(*at);
      if (*at + 1 < tokens_.size() && !in(words.all_letters, before)) use_token(*at + 1);
    }
  }

  /// Whether the number at `at` counts the words asked for: a word behind it, then "mit" and a length in letters.
  bool counts_answers(std::size_t at) const {
    if (at + 4 >= tokens_.size() || !is_letters(tokens_[at + 1].text) || tokens_[at + 2].folded != "mit") return false;
    const Token& length = tokens_[at + 3];
    return !length.text.empty() && std::ranges::all_of(length.text, [](char c) { return c >= '0' && c <= '9'; }) &&
           tokens_[at + 4].folded.starts_with("buchstab");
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

  /// Letters that the message fixes at a place of the word: `place` counts from the front from 1 ("s am anfang",
  /// "2. buchstabe a") or, below 0, from the back, -1 being the last ("endet auf ange", "vorletzter buchstabe e").
  struct KnownLetters {
    int place = 1;
    std::string letters;
    std::size_t first_token = 0;
    std::size_t last_token = 0;
  };

  /// "n" for "ein", as in "n wort mit 5 buchstaben".
  static bool is_filler_letter(std::string_view folded) { return in(puzzle_words().place_fillers, folded); }

  /// A letter with the two words that stand behind it, which say where it belongs: "„s am anfang“".
  TextSpan with_next_words(TextSpan span) const {
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (tokens_[at].span == span) {
        std::size_t last = at;
        while (last + 1 < tokens_.size() && last < at + 2 && !tokens_[last].ends_clause &&
               is_letters(tokens_[last + 1].text) && !tokens_[last + 1].used)
          ++last;
        return {span.begin, tokens_[last].span.end};
      }
    return span;
  }

  bool is_filler(std::size_t at) const { return in(puzzle_words().place_fillers, tokens_[at].folded); }

  /// The letters of the token at `at`, when it is a run of letters that the message has not used otherwise.
  std::optional<std::string> letters_of(std::size_t at) const {
    if (at >= tokens_.size() || tokens_[at].used || !is_letters(tokens_[at].text) || is_filler(at) ||
        in(puzzle_words().not_clue, tokens_[at].folded) || letter_count(tokens_[at].text) > 6)
      return std::nullopt;
    return pattern_text(tokens_[at].text);
  }

  /// The letters behind `at`, over fillers and links: "am ende ein e", "endet auf ange", "beginnt mit dem buchstaben
  /// s".
  std::optional<std::pair<std::size_t, std::string>> letters_after(std::size_t at, bool one_letter) const {
    std::size_t next = at + 1;
    if (tokens_[at].comma) return std::nullopt;
    while (next < tokens_.size() && next <= at + 4 && !tokens_[next - 1].comma &&
           (is_filler(next) || tokens_[next].folded == "auf" || tokens_[next].folded == "mit" ||
            tokens_[next].folded == "dem" || tokens_[next].folded == "den"))
      ++next;
    const std::optional<std::string> letters = letters_of(next);
    if (!letters || tokens_[next - 1].comma || (one_letter && letter_count(*letters) != 1)) return std::nullopt;
    return std::pair{next, *letters};
  }

  /// The letters before `at`, over "mit" and "auf" and a filler: "mit st anfangen", "s am anfang", "auf d endet".
  std::optional<std::pair<std::size_t, std::string>> letters_before(std::size_t at) const {
    std::size_t before = at;
    while (before > 0 && before + 3 > at && !tokens_[before - 1].comma &&
           (is_one_of(tokens_[before - 1].folded, {"am", "an", "als", "vorne", "hinten"}) || is_filler(before - 1)))
      --before;
    if (before == 0) return std::nullopt;
    const std::optional<std::string> letters = tokens_[before - 1].comma ? std::nullopt : letters_of(before - 1);
    // "mit st anfangen" takes any letters; without "mit" or "auf" only a single letter, as in "s am anfang".
    if (!letters) return std::nullopt;
    const bool linked = before >= 2 && is_one_of(tokens_[before - 2].folded, {"mit", "auf"});
    if (!linked && letter_count(*letters) != 1) return std::nullopt;
    return std::pair{linked ? before - 2 : before - 1, *letters};
  }

  void know(int place, std::string letters, std::size_t first, std::size_t last) {
    known_letters_.push_back({place, std::move(letters), std::min(first, last), std::max(first, last)});
    for (std::size_t used = std::min(first, last); used <= std::max(first, last); ++used) use_token(used);
  }

  /// The place that a token names: "2." and "zweiter" count from the front, "letzter" and "vorletzter" from the back.
  std::optional<int> place_of(std::size_t at) const {
    const WordPuzzleWords& words = puzzle_words();
    const Token& token = tokens_[at];
    if (const auto number = parse_integer<int>(token.text);
        number && *number >= 1 && *number <= 32 && token.span.end < message_.size() && message_[token.span.end] == '.')
      return *number;
    if (const auto ordinal = words.ordinals.find(token.folded); ordinal != words.ordinals.end())
      return static_cast<int>(ordinal->second);
    if (const auto ordinal = words.ordinals_from_end.find(token.folded); ordinal != words.ordinals_from_end.end())
      return -static_cast<int>(ordinal->second);
    return std::nullopt;
  }

  /// Every letter that the message places: "2. buchstabe a", "an zweiter stelle ein a", "l an vierter stelle",
  /// "vorletzter buchstabe e", "s am anfang", "am ende ein e", "mit st anfangen", "hört mit l auf", "endet auf ange".
  void read_places() {
    const WordPuzzleWords& words = puzzle_words();
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      if (tokens_[at].used) continue;
      const std::string& folded = tokens_[at].folded;
      const bool ends = in(words.ends_with, folded);
      const bool begins = in(words.begins_with, folded);
      std::optional<int> place = ends ? std::optional(-1) : begins ? std::optional(1) : place_of(at);
      if (!place) continue;
      // "beginnt mit st", "an zweiter stelle ein a", "am ende ein e"; a verb takes the letters behind it only over a
      // link, as "das mit st anfangen soll" has its letters before it.
      const auto after = letters_after(at, !ends && !begins);
      const bool linked_after = after && (after->first > at + 1 || in(words.edge_nouns, folded) || (!ends && !begins));
      if (after && linked_after) {
        know(*place, after->second, at - (at > 0 && is_one_of(tokens_[at - 1].folded, {"am", "an", "als"})),
             after->first);
        continue;
      }
      // "mit st anfangen", "l an vierter stelle", "s am anfang".
      std::size_t cue_end = at;
      while (cue_end + 1 < tokens_.size() && cue_end < at + 2 && is_filler(cue_end + 1)) ++cue_end;
      if (const auto before = letters_before(at)) know(*place, before->second, before->first, cue_end);
    }
  }

  /// The letters that the message places, in a pattern of gaps that is long enough; a letter that does not fit it is
  /// not read.
  void place_known_letters() {
    if (question_.kind != WordPuzzleQuestion::Kind::Pattern || question_.open_length) return;
    std::u32string pattern = to_chars(question_.pattern);
    for (const KnownLetters& known : known_letters_) {
      const std::u32string wanted = to_chars(known.letters);
      const long size = static_cast<long>(pattern.size());
      const long first = known.place > 0 ? known.place - 1 : size + known.place + 1 - static_cast<long>(wanted.size());
      bool fits = first >= 0 && first + static_cast<long>(wanted.size()) <= size;
      for (std::size_t each = 0; fits && each < wanted.size(); ++each) {
        const char32_t there = pattern[static_cast<std::size_t>(first) + each];
        fits = there == U'_' || there == wanted[each];
      }
      if (!fits && !question_.length_mismatch) {
        question_.unread.push_back({tokens_[known.first_token].span.begin, tokens_[known.last_token].span.end});
        continue;
      }
      std::ranges::copy(wanted, pattern.begin() + first);
    }
    question_.pattern = to_utf8(pattern);
  }

  /// "mit r anfängt und mit d endet" with a length of 4 is "R__D".
  bool find_word_edge() {
    if (known_letters_.empty()) return false;
    if (!question_.length) return open_word_edge();
    question_.kind = WordPuzzleQuestion::Kind::Pattern;
    question_.pattern = std::string(*question_.length, '_');
    return true;
  }

  /// "wort das mit sch anfängt und auf ank endet": letters at the word's ends, and any length between them.
  bool open_word_edge() {
    for (const KnownLetters& known : known_letters_) {
      std::string& edge = known.place == 1 ? question_.first_letters : question_.last_letters;
      if ((known.place != 1 && known.place != -1) || !edge.empty()) return false;
      edge = known.letters;
    }
    question_.kind = WordPuzzleQuestion::Kind::Pattern;
    question_.open_length = true;
    question_.pattern = question_.first_letters + "…" + question_.last_letters;
    return true;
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

  bool find_letters(bool anagram_cue, bool letter_cue) {
    question_.kind = WordPuzzleQuestion::Kind::Letters;
    if (const std::optional<Run> run = longest_run(tokens_)) {
      for (std::size_t at = run->first; at < run->first + run->count; ++at) {
        question_.letters += to_upper(tokens_[at].text);
        use_token(at);
      }
      return true;
    }
    // "ein wort für „nicht aus“" quotes the clue, not the letters.
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (tokens_[at].quoted && is_letters(tokens_[at].text) && letter_count(tokens_[at].text) >= 2 &&
          !(at > 0 && is_one_of(tokens_[at - 1].folded, {"fuer", "bedeutet", "heisst", "wie"})))
        return take_word(at);
    const WordPuzzleWords& words = puzzle_words();
    // "aus den buchstaben HAUS", "in den buchstaben von reise", "was kann man aus lampe bilden": the word behind the
    // letters' own name, or behind "aus" where the message asks to lay words.
    if (letter_cue || any_word_cue())
      for (std::size_t at = 0; at + 1 < tokens_.size(); ++at) {
        const bool letters_named = tokens_[at].folded.starts_with("buchstabe") && !tokens_[at].used && at > 0 &&
                                   in(words.letters_articles, tokens_[at - 1].folded);
        if (!letters_named && !(tokens_[at].folded == "aus" && any_token_in(words.lay_verbs))) continue;
        std::size_t word = at + 1;
        bool names_a_word = false;
        while (word < tokens_.size() &&
               (in(words.before_letters_word, tokens_[word].folded) || tokens_[word].folded.starts_with("buchstabe"))) {
          names_a_word = names_a_word || in(words.word_of_letters, tokens_[word].folded);
          ++word;
        }
        if (word < tokens_.size() && is_letters(tokens_[word].text) && letter_count(tokens_[word].text) >= 3 &&
            !in(words.not_clue, tokens_[word].folded) && !in(words.links_to_word, tokens_[word].folded) &&
            !in(words.letter_cues, tokens_[word].folded)) {
          // "die buchstaben von reise", "aus lampe bilden": a word named for its letters asks for the other words in
          // them; "aus ERTNA" gives letters alone.
          if (names_a_word || (!letters_named && word == at + 1 && to_upper(tokens_[word].text) != tokens_[word].text))
            return take_word(word);
          question_.letters = to_upper(tokens_[word].text);
          use_token(word);
          return true;
        }
      }
    // "bilde aus ERTNA ein wort", "buchstabensalat ELGAR": letters typed in capitals.
    if (anagram_cue || letter_cue)
      for (std::size_t at = 0; at < tokens_.size(); ++at)
        if (is_letters(tokens_[at].text) && letter_count(tokens_[at].text) >= 3 &&
            to_upper(tokens_[at].text) == tokens_[at].text && !in(words.not_clue, tokens_[at].folded)) {
          // An anagram of a word asks for another word than that one.
          if (anagram_cue) return take_word(at);
          question_.letters = std::string(tokens_[at].text);
          use_token(at);
          return true;
        }
    // "buchstabensalat tiehz", "wortsalat: lmape": the scrambled letters right behind the name of the puzzle.
    for (std::size_t at = 0; at + 1 < tokens_.size(); ++at) {
      if (!in(words.scramble_cues, tokens_[at].folded)) continue;
      std::size_t word = at + 1;
      while (word < tokens_.size() &&
             (in(words.links_to_word, tokens_[word].folded) || in(words.not_clue, tokens_[word].folded)))
        ++word;
      if (word < tokens_.size() && is_letters(tokens_[word].text) && letter_count(tokens_[word].text) >= 3 &&
          !in(words.letter_cues, tokens_[word].folded)) {
        question_.letters = to_upper(tokens_[word].text);
        use_token(word);
        return true;
      }
    }
    if (!anagram_cue) {
      const std::optional<std::size_t> head = scrambled_word_at_head();
      if (!head) return false;
      scrambled_at_head_ = true;
      question_.head_word = true;
      question_.letters = to_upper(tokens_[*head].text);
      use_token(*head);
      return true;
    }
    for (std::size_t at = 0; at + 1 < tokens_.size(); ++at) {
      if (!in(words.anagram_cues, tokens_[at].folded)) continue;
      std::size_t word = at + 1;
      // "umgestellt ergibt regal": the cues of a puzzle are no letters of it.
      while (word < tokens_.size() &&
             (in(words.links_to_word, tokens_[word].folded) || in(words.not_clue, tokens_[word].folded) ||
              in(words.letter_cues, tokens_[word].folded) || tokens_[word].text.empty()))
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
          in(words.hidden_cues, folded) || in(words.not_clue, folded) || folded.starts_with("kreuzwort"))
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
      // "hat 31 tage": a number that counts something of the meaning is part of the clue.
      const bool counts_in_clue =
          !token.used && !token.text.empty() && at > 0 && in(puzzle_words().clue_counts, tokens_[at - 1].folded) &&
          std::ranges::all_of(token.text, [](char c) { return c >= '0' && c <= '9'; }) && at + 1 < tokens_.size() &&
          !tokens_[at + 1].used && is_letters(tokens_[at + 1].text) && letter_count(tokens_[at + 1].text) >= 2 &&
          !in(puzzle_words().not_clue, tokens_[at + 1].folded);
      if (!counts_in_clue && (token.used || !is_letters(token.text) || letter_count(token.text) < 2)) continue;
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
  bool length_in_letters_ = false;
  /// The letters are a word at the head of the message that a hint follows.
  bool scrambled_at_head_ = false;
  std::vector<KnownLetters> known_letters_;
};

}  // namespace

bool is_puzzle_word(std::string_view word) {
  const WordPuzzleWords& words = puzzle_words();
  const std::string folded = folded_for_reading(word);
  return std::ranges::any_of(std::initializer_list<const Texts*>{&words.letter_cues, &words.pattern_cues,
                                                                 &words.anagram_cues, &words.scramble_cues},
                             [&](const Texts* list) { return in(*list, folded); });
}

std::optional<WordPuzzleQuestion> read_word_puzzle(std::string_view message) { return PuzzleReader(message).read(); }

}  // namespace oxel
