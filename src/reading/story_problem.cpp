#include "reading/story_problem.h"

#include <map>
#include <ranges>
#include <set>

#include "reading/number_tokens.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kStoryTexts("reading/story_texts.txt");

struct LeggedKind {
  std::string legs;
  Texts words;
};
BOOST_DESCRIBE_STRUCT(LeggedKind, (), (legs, words))

/// The words of stories of two kinds of animals, coins or tickets.
struct KindWords {
  std::vector<LeggedKind> legged;
  Texts legs_words, heads_words;
  std::vector<std::pair<std::string, std::string>> currencies;
  Texts coins, pieces, totals;
  std::vector<std::pair<std::string, std::string>> notes;
};
BOOST_DESCRIBE_STRUCT(KindWords, (), (legged, legs_words, heads_words, currencies, coins, pieces, totals, notes))

/// The words of those who work together.
struct WorkWords {
  Texts work_verbs, drains, fills;
  std::vector<std::pair<std::string, std::string>> time_units;
  Texts how_long, all_at_once, alone;
};
BOOST_DESCRIBE_STRUCT(WorkWords, (), (work_verbs, drains, fills, time_units, how_long, all_at_once, alone))

/// The words of shares taken from a whole and of what remains.
struct ShareWords {
  Texts rest, remains, whole_asked;
  std::vector<std::pair<std::string, std::string>> shown_units;
};
BOOST_DESCRIBE_STRUCT(ShareWords, (), (rest, remains, whole_asked, shown_units))

/// The words of two who move towards each other or one who catches up.
struct MotionWords {
  Texts towards, catch_up, later, speed_words, distance_units, clock, how_far, minutes_asked;
};
BOOST_DESCRIBE_STRUCT(MotionWords, (),
                      (towards, catch_up, later, speed_words, distance_units, clock, how_far, minutes_asked))

/// The words of mixtures of two kinds, by price or by share.
struct MixtureWords {
  Texts mixing, water;
  /// A unit, the unit it is counted in, and how many of those it is: ["g", "kg", "1/1000"].
  std::vector<Texts> amount_units;
  Texts per, percent, money, cheaper, dearer;
};
BOOST_DESCRIBE_STRUCT(MixtureWords, (), (mixing, water, amount_units, per, percent, money, cheaper, dearer))

struct StoryWords {
  std::string comment;
  std::vector<std::pair<std::string, std::string>> times;
  Texts times_suffixes, so, like, than, more, less, together, difference, later, earlier, years, now, asked_amount,
      splits, me, he, she, masculine, feminine, groups, not_names, age_words, money_words, think_of, number_words,
      results, add, subtract, multiply, divide;
  std::vector<std::pair<std::string, std::string>> unary;
  Texts consecutive, even, odd, smallest, largest, middle;
  Texts number_articles, one_of_them, number_clause_splits;
  WorkWords work;
  ShareWords shares;
  MotionWords motion;
  MixtureWords mixture;
  KindWords kinds;
};
BOOST_DESCRIBE_STRUCT(StoryWords, (),
                      (comment, times, times_suffixes, so, like, than, more, less, together, difference, later, earlier,
                       years, now, asked_amount, splits, me, he, she, masculine, feminine, groups, not_names, age_words,
                       money_words, think_of, number_words, results, add, subtract, multiply, divide, unary,
                       consecutive, even, odd, smallest, largest, middle, number_articles, one_of_them,
                       number_clause_splits, work, shares, motion, mixture, kinds))

const StoryWords& story_words() {
  static const StoryWords words = read_asset<StoryWords>("reading/story_words.json");
  return words;
}

Fraction whole(long value) { return *Fraction::of(value, 1); }

/// "2", "1/2" as the lexicon writes a factor.
std::optional<Fraction> factor_text(std::string_view text) {
  if (const auto parts = split_once(text, "/")) {
    const auto top = parse_integer<long>(parts->first), bottom = parse_integer<long>(parts->second);
    return top && bottom ? Fraction::of(*top, *bottom) : std::nullopt;
  }
  const auto value = parse_integer<long>(text);
  return value ? std::optional(whole(*value)) : std::nullopt;
}

std::optional<Fraction> value_of(const NumberPart& number) {
  if (number.spelled) return Fraction::of(number.spelled->numerator, number.spelled->denominator);
  return Fraction::from_decimal(plain_number(number.value));
}

/// `a·x + b`, and how the verifier writes it.
struct Term {
  Fraction a, b;
  std::string text;
  bool compound = false;

  static Term unknown() { return {whole(1), Fraction(), "x", false}; }
  static Term constant(const Fraction& value) { return {Fraction(), value, sum_text(value), value.numerator() < 0}; }
  std::string inner() const { return compound ? "(" + text + ")" : text; }
  std::optional<Fraction> at(const Fraction& x) const {
    const auto ax = a * x;
    return ax ? *ax + b : std::nullopt;
  }
};

std::optional<Term> plus(const Term& term, const Fraction& amount) {
  if (amount == Fraction()) return term;
  const auto b = term.b + amount;
  if (!b) return std::nullopt;
  const bool negative = amount.numerator() < 0;
  const auto size = negative ? Fraction() - amount : std::optional(amount);
  return Term{term.a, *b, fmt::format("{} {} {}", term.text, negative ? "-" : "+", sum_text(*size)), true};
}

std::optional<Term> plus(const Term& left, const Term& right) {
  const auto a = left.a + right.a, b = left.b + right.b;
  if (!a || !b) return std::nullopt;
  return Term{*a, *b, left.text + " + " + right.inner(), true};
}

std::optional<Term> minus(const Term& left, const Term& right) {
  const auto a = left.a - right.a, b = left.b - right.b;
  if (!a || !b) return std::nullopt;
  return Term{*a, *b, left.text + " - " + right.inner(), true};
}

std::optional<Term> times(const Term& term, const Fraction& factor) {
  if (factor == whole(1)) return term;
  const auto a = term.a * factor, b = term.b * factor;
  if (!a || !b) return std::nullopt;
  if (factor.numerator() == 1 && factor.denominator() > 1)
    return Term{*a, *b, fmt::format("{}/{}", term.inner(), static_cast<long>(factor.denominator())), false};
  return Term{*a, *b, fmt::format("{}*{}", sum_text(factor), term.inner()), false};
}

/// `left` = `right`, with its root where it has exactly one.
struct Equation {
  Term left, right;
  std::optional<Fraction> root() const {
    const auto a = left.a - right.a, b = right.b - left.b;
    if (!a || !b || *a == Fraction()) return std::nullopt;
    return *b / *a;
  }
  bool holds_at(const Fraction& x) const {
    const auto l = left.at(x), r = right.at(x);
    return l && r && *l == *r;
  }
  std::string text() const { return left.text + " = " + right.text; }
};

/// A message as its tokens, with the lexicon's tests on them.
struct Story {
  std::string_view message;
  std::vector<NumberToken> tokens;
  const StoryWords& words = story_words();

  const std::string& word(std::size_t at) const { return tokens.at(at).folded; }
  bool is_number(std::size_t at) const { return tokens.at(at).number.has_value(); }
  bool is(std::size_t at, const Texts& list) const { return !is_number(at) && is_one_of(word(at), list); }
  bool has(const Texts& list) const {
    for (std::size_t at = 0; at < tokens.size(); ++at)
      if (is(at, list)) return true;
    return false;
  }
  bool has_stem(const Texts& stems) const {
    for (std::size_t at = 0; at < tokens.size(); ++at)
      if (!is_number(at) && is_stem_word(word(at), stems)) return true;
    return false;
  }
  bool is_stop(std::size_t at) const { return is_one_of(word(at), {",", ".", "?", "!", ";", ":"}); }
  std::string typed(std::size_t at) const { return std::string(tokens[at].span.in(message)); }

  /// A factor named by one word or by a number and "mal" or "fach": "doppelt", "dreimal", "6 mal", "vierfache".
  /// `length` is how many tokens it takes.
  std::optional<Fraction> factor_at(std::size_t at, std::size_t& length) const {
    length = 1;
    if (is_number(at)) {
      // "dreimal", "halb" are numbers too, that name a factor.
      std::size_t end = tokens[at].span.end;
      while (end < message.size() && std::isalpha(static_cast<unsigned char>(message[end]))) ++end;
      const std::string typed_word =
          folded_for_reading(message.substr(tokens[at].span.begin, end - tokens[at].span.begin));
      const bool names_factor =
          std::ranges::any_of(words.times, [&](const auto& entry) { return entry.first == typed_word; }) ||
          std::ranges::any_of(words.times_suffixes, [&](const std::string& suffix) {
            return typed_word.size() > suffix.size() && typed_word.ends_with(suffix);
          });
      if (names_factor) return value_of(*tokens[at].number);
      if (at + 1 < tokens.size() && is(at + 1, words.times_suffixes)) {
        length = 2;
        return value_of(*tokens[at].number);
      }
      return std::nullopt;
    }
    for (const auto& [name, value] : words.times)
      if (word(at) == name) return factor_text(value);
    for (const std::string& suffix : words.times_suffixes)
      if (word(at).size() > suffix.size() && word(at).ends_with(suffix))
        if (const auto value = spelled_number(std::string_view(word(at)).substr(0, word(at).size() - suffix.size()));
            value && !value->is_share)
          return Fraction::of(value->numerator, value->denominator);
    return std::nullopt;
  }
};

/// Token ranges between the signs and words that end a part of a sentence.
struct Clause {
  std::size_t begin = 0, end = 0;
};

// ---------------------------------------------------------------------------------------------------------------
// Who is how old, or has how much, compared with whom.

enum class Relation { Times, Plus, Sum, Difference, Given };

struct Statement {
  Relation relation = Relation::Given;
  std::optional<std::size_t> subject, object;  // token indices of the names
  Fraction amount;                             // the factor, the difference, the total or the value
  std::optional<Fraction> shift;               // "in 5 jahren": +5; "vor 5 jahren": -5
  bool shift_is_unknown = false;
  bool object_is_now = false;  // "doppelt so alt wie heute": the subject itself, as it is now
  std::vector<std::size_t> members;
};

/// Reads the names, the statements and the question of a story about people's ages or amounts.
class RelationReader {
 public:
  explicit RelationReader(const Story& story) : story_(story) {}

  std::optional<StoryProblem> read();

 private:
  const Story& story_;
  const StoryWords& words_ = story_.words;
  std::vector<Clause> clauses_;
  std::vector<Statement> statements_;
  std::set<std::size_t> used_numbers_;
  std::set<std::size_t> used_words_;
  std::optional<std::size_t> question_clause_;
  std::vector<std::size_t> group_numbers_;

  void split();
  bool is_name(std::size_t at) const;
  bool is_pronoun(std::size_t at) const {
    return story_.is(at, words_.he) || story_.is(at, words_.she) || story_.is(at, words_.me);
  }
  std::optional<std::size_t> name_before(const Clause& clause, std::size_t at) const;
  std::optional<std::size_t> name_after(const Clause& clause, std::size_t at) const;
  std::optional<std::size_t> number_before(const Clause& clause, std::size_t at) const;
  void read_shift(const Clause& clause, Statement& statement);
  bool read_clause(std::size_t index);
};

void RelationReader::split() {
  Clause clause;
  bool has_content = false;
  for (std::size_t at = 0; at < story_.tokens.size(); ++at) {
    const bool stop = story_.is_stop(at);
    const bool split = !stop && story_.is(at, words_.splits) &&
                       (story_.word(at) != "und" || has_content);  // "anna und ben haben zusammen ..." stays one
    if (stop || split) {
      clause.end = at;
      if (clause.end > clause.begin) clauses_.push_back(clause);
      clause.begin = at + 1;
      has_content = false;
      continue;
    }
    std::size_t length = 0;
    if (story_.is_number(at) || story_.factor_at(at, length) || story_.is(at, words_.more) ||
        story_.is(at, words_.less))
      has_content = true;
  }
  clause.end = story_.tokens.size();
  if (clause.end > clause.begin) clauses_.push_back(clause);
}

bool RelationReader::is_name(std::size_t at) const {
  if (story_.is_number(at) || story_.is_stop(at)) return false;
  const std::string& word = story_.word(at);
  if (word.size() < 2 || !std::ranges::all_of(word, [](char c) { return c >= 'a' && c <= 'z'; })) return false;
  // "die eine ist um 15 größer als die andere", "eine zahl ist 5 mal so groß wie eine andere".
  if (is_one_of(word, words_.one_of_them))
    return at + 1 == story_.tokens.size() || story_.is_stop(at + 1) || !is_name(at + 1);
  std::size_t length = 0;
  return !is_one_of(word, words_.not_names) && !is_one_of(word, words_.asked_amount) &&
         !is_one_of(word, words_.groups) && !is_one_of(word, words_.more) && !is_one_of(word, words_.less) &&
         !is_one_of(word, words_.together) && !is_one_of(word, words_.difference) && !is_one_of(word, words_.so) &&
         !is_one_of(word, words_.results) && !is_one_of(word, words_.he) && !is_one_of(word, words_.she) &&
         !is_one_of(word, words_.me) && !story_.factor_at(at, length);
}

std::optional<std::size_t> RelationReader::name_before(const Clause& clause, std::size_t at) const {
  for (std::size_t back = at; back > clause.begin; --back)
    if (is_name(back - 1) || is_pronoun(back - 1)) return back - 1;
  return std::nullopt;
}

std::optional<std::size_t> RelationReader::name_after(const Clause& clause, std::size_t at) const {
  for (std::size_t ahead = at + 1; ahead < clause.end; ++ahead)
    if (is_name(ahead) || is_pronoun(ahead)) return ahead;
  return std::nullopt;
}

std::optional<std::size_t> RelationReader::number_before(const Clause& clause, std::size_t at) const {
  for (std::size_t back = at; back > clause.begin; --back)
    if (story_.is_number(back - 1) && !used_numbers_.contains(back - 1)) return back - 1;
  return std::nullopt;
}

/// "in 5 jahren", "vor 5 jahren", "in wie vielen jahren".
void RelationReader::read_shift(const Clause& clause, Statement& statement) {
  for (std::size_t at = clause.begin; at + 2 < clause.end + 1 && at + 1 < clause.end; ++at) {
    const bool later = story_.is(at, words_.later), earlier = story_.is(at, words_.earlier);
    if (!later && !earlier) continue;
    if (story_.is_number(at + 1) && at + 2 < clause.end && story_.is(at + 2, words_.years)) {
      const auto value = value_of(*story_.tokens[at + 1].number);
      if (!value) return;
      statement.shift = earlier ? Fraction() - *value : value;
      used_numbers_.insert(at + 1);
      return;
    }
    for (std::size_t ahead = at + 1; ahead < clause.end && ahead <= at + 3; ++ahead)
      if (story_.is(ahead, words_.years) && story_.is(at + 1, words_.asked_amount)) {
        statement.shift_is_unknown = true;
        statement.shift = earlier ? Fraction() - whole(1) : whole(1);
        return;
      }
  }
}

/// One part of a sentence: a relation, a total, a difference, a value given, or the question.
bool RelationReader::read_clause(std::size_t index) {
  const Clause& clause = clauses_[index];
  // "wie alt ist ...", "in wie vielen jahren ...", "alter der mutter?"; not the "wie" of "so alt wie".
  const std::size_t first = clause.begin + (clause.begin + 1 < clause.end && (story_.is(clause.begin, words_.later) ||
                                                                              story_.is(clause.begin, words_.earlier)));
  const bool asks =
      story_.is(first, words_.asked_amount) || (clause.end < story_.tokens.size() && story_.word(clause.end) == "?");
  if (asks && !question_clause_) question_clause_ = index;
  for (std::size_t at = clause.begin; at < clause.end; ++at) {
    // "dreimal so alt wie", "doppelt so viel geld wie".
    std::size_t length = 0;
    if (const auto factor = story_.factor_at(at, length)) {
      std::optional<std::size_t> so, like;
      for (std::size_t ahead = at + length; ahead < clause.end; ++ahead) {
        if (!so && story_.is(ahead, words_.so)) so = ahead;
        if (so && story_.is(ahead, words_.like)) {
          like = ahead;
          break;
        }
      }
      // "doppelt so alt wie der sohn", or "doppelt so alt" than the other one.
      if (!so || (!like && *so + 2 < clause.end)) continue;
      Statement statement{.relation = Relation::Times, .amount = *factor};
      statement.subject = name_before(clause, at);
      if (like) statement.object = name_after(clause, *like);
      if (like && !statement.object && *like + 1 < clause.end && story_.is(*like + 1, words_.now))
        statement.object_is_now = true;
      for (std::size_t part = at; part < at + length; ++part)
        if (story_.is_number(part)) used_numbers_.insert(part);
      read_shift(clause, statement);
      statements_.push_back(statement);
      return true;
    }
    // "6 jahre älter als", "8 € mehr als", "um 15 größer als".
    const bool more = story_.is(at, words_.more), less = story_.is(at, words_.less);
    if (more || less) {
      const auto number = number_before(clause, at);
      // "4 % mehr" is a rate, not an amount more than someone's.
      if (!number || (*number + 1 < story_.tokens.size() &&
                      (story_.word(*number + 1) == "%" || story_.word(*number + 1).starts_with("prozent"))))
        continue;
      const auto value = value_of(*story_.tokens[*number].number);
      if (!value) return false;
      Statement statement{.relation = Relation::Plus, .amount = more ? *value : *(Fraction() - *value)};
      used_numbers_.insert(*number);
      statement.subject = name_before(clause, at);
      for (std::size_t ahead = at + 1; ahead < clause.end; ++ahead)
        if (story_.is(ahead, words_.than)) statement.object = name_after(clause, ahead);
      read_shift(clause, statement);
      statements_.push_back(statement);
      return true;
    }
  }
  // "zusammen sind sie 48", "die summe der alter von mutter und kind ist 42", "ihr unterschied ist 24".
  const auto last_number = [&]() -> std::optional<std::size_t> {
    for (std::size_t at = clause.end; at > clause.begin; --at)
      if (story_.is_number(at - 1) && !used_numbers_.contains(at - 1)) return at - 1;
    return std::nullopt;
  };
  const auto in_clause = [&](const Texts& list) {
    return std::ranges::any_of(std::views::iota(clause.begin, clause.end),
                               [&](std::size_t at) { return story_.is(at, list); });
  };
  // "drei geschwister", "3 freunde": how many there are, or all of them together.
  for (std::size_t at = clause.begin; at < clause.end; ++at)
    if (story_.is_number(at) &&
        ((at + 1 < clause.end && story_.is(at + 1, words_.groups)) ||
         (at > clause.begin && story_.is(at - 1, {"die", "alle", "wir", "ihr"}) && story_.tokens[at].number->spelled &&
          at + 1 < clause.end && story_.is_number(at + 1)))) {
      group_numbers_.push_back(at);
      used_numbers_.insert(at);
    }
  if (const auto number = last_number(); number && (in_clause(words_.together) || in_clause(words_.difference))) {
    const auto value = value_of(*story_.tokens[*number].number);
    if (!value) return false;
    Statement statement{.relation = in_clause(words_.difference) ? Relation::Difference : Relation::Sum,
                        .amount = *value};
    // "anna und ben haben zusammen", "die summe der alter von mutter und kind": the names joined by "und".
    for (std::size_t at = clause.begin; at < *number; ++at)
      if (is_name(at) &&
          ((at > clause.begin && story_.word(at - 1) == "und") || (at + 1 < *number && story_.word(at + 1) == "und") ||
           (at + 2 < *number && story_.word(at + 2) == "und" && !is_name(at + 1))))
        statement.members.push_back(at);
    used_numbers_.insert(*number);
    statements_.push_back(statement);
    return true;
  }
  // "heute ist peter 35", "sein sohn 10".
  if (const auto number = last_number(); number && !asks) {
    std::vector<std::size_t> names;
    for (std::size_t at = clause.begin; at < clause.end; ++at)
      if (is_name(at) || is_pronoun(at)) names.push_back(at);
    const auto value = value_of(*story_.tokens[*number].number);
    if (names.size() != 1 || !value) return false;
    statements_.push_back({.relation = Relation::Given, .subject = names.front(), .amount = *value});
    used_numbers_.insert(*number);
    return true;
  }
  return true;
}

std::optional<StoryProblem> RelationReader::read() {
  split();
  for (std::size_t index = 0; index < clauses_.size(); ++index)
    if (!read_clause(index)) return std::nullopt;
  const bool relates = std::ranges::any_of(statements_, [](const Statement& statement) {
    return statement.relation == Relation::Times || statement.relation == Relation::Plus;
  });
  const bool totals = std::ranges::any_of(statements_, [](const Statement& statement) {
    return statement.relation != Relation::Times && statement.relation != Relation::Plus;
  });
  if (!relates || (!question_clause_ && !totals)) return std::nullopt;
  StoryProblem problem;
  const auto refuse = [&](std::string sentence) {
    problem.missing = std::move(sentence);
    for (std::size_t at = 0; at < story_.tokens.size(); ++at)
      if (story_.is_number(at)) problem.reading.use(story_.tokens[at].span);
    return problem;
  };

  // The names, each by its folded word; a pronoun stands for the other one of the right gender.
  std::vector<std::string> names;
  std::map<std::string, std::string> shown;
  const auto add_name = [&](const std::string& name, std::size_t at) {
    if (std::ranges::find(names, name) == names.end()) {
      names.push_back(name);
      shown[name] = story_.typed(at);
    }
  };
  for (const Statement& statement : statements_)
    for (const auto& slot : {statement.subject, statement.object})
      if (slot && is_name(*slot)) add_name(story_.word(*slot), *slot);
  for (const Statement& statement : statements_)
    for (const std::size_t member : statement.members) add_name(story_.word(member), member);
  const std::size_t told_names = names.size();
  // "wie alt ist die tochter, wenn der vater dreimal so alt ist wie sie": whom the question names is in the story.
  if (question_clause_)
    for (std::size_t at = clauses_[*question_clause_].begin; at < clauses_[*question_clause_].end; ++at)
      if (is_name(at)) add_name(story_.word(at), at);
  const auto gender_of = [&](const std::string& name) {
    return is_one_of(name, words_.masculine) ? 'm' : is_one_of(name, words_.feminine) ? 'f' : '?';
  };
  const auto resolve = [&](std::optional<std::size_t> slot, const std::string& other) -> std::optional<std::string> {
    if (!slot) return std::nullopt;
    if (is_name(*slot)) return story_.word(*slot);
    if (std::ranges::find(names, story_.word(*slot)) != names.end()) return story_.word(*slot);
    if (story_.is(*slot, words_.me)) {
      add_name("ich", *slot);
      return std::string("ich");
    }
    const char gender = story_.is(*slot, words_.he) ? 'm' : 'f';
    std::optional<std::string> found;
    for (const std::string& name : names)
      if (name != other && name != "ich" && (gender_of(name) == gender || gender_of(name) == '?')) {
        if (found) return std::nullopt;
        found = name;
      }
    if (!found && names.empty()) return story_.word(*slot);
    return found;
  };
  // Names first, then pronouns, which may need all names; a pronoun alone is a name where there is no other.
  std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> parties(statements_.size());
  for (std::size_t index = 0; index < statements_.size(); ++index) {
    const Statement& statement = statements_[index];
    if (statement.subject && is_name(*statement.subject)) parties[index].first = story_.word(*statement.subject);
    if (statement.object && is_name(*statement.object)) parties[index].second = story_.word(*statement.object);
  }
  const bool only_pronouns = names.empty();
  for (std::size_t index = 0; index < statements_.size(); ++index) {
    Statement& statement = statements_[index];
    auto& [subject, object] = parties[index];
    if (only_pronouns) {
      if (statement.subject && !is_name(*statement.subject))
        add_name(story_.word(*statement.subject), *statement.subject);
      if (statement.object && !is_name(*statement.object)) add_name(story_.word(*statement.object), *statement.object);
      if (statement.subject) subject = story_.word(*statement.subject);
      if (statement.object) object = story_.word(*statement.object);
      continue;
    }
    if (!subject) subject = resolve(statement.subject, object.value_or(""));
    if (!object) object = resolve(statement.object, subject.value_or(""));
  }
  for (std::size_t index = 0; index < statements_.size(); ++index) {
    Statement& statement = statements_[index];
    auto& [subject, object] = parties[index];
    const bool relation = statement.relation == Relation::Times || statement.relation == Relation::Plus;
    // "und 48 jahre älter als sie": the subject of the part before; "der vater ist 28 jahre älter": than the other.
    if (relation && !subject && index > 0) subject = parties[index - 1].first;
    if (relation && statement.object_is_now) object = subject;
    if (relation && !object && subject && told_names == 2) object = names[0] == *subject ? names[1] : names[0];
    if (statement.relation == Relation::Given && !subject && statement.subject)
      subject = resolve(statement.subject, "");
    if ((relation && (!subject || !object || (*subject == *object && !statement.object_is_now))) ||
        (statement.relation == Relation::Given && !subject)) {
      // With fewer than two names it is no story of people compared.
      if (told_names < 2 || names.size() < 2) return std::nullopt;
      return refuse(kStoryTexts.text("who_unread"));
    }
  }

  // How many there are: "drei geschwister", or their total: "in einer klasse sind 28 kinder".
  for (const std::size_t at : group_numbers_) {
    const auto value = value_of(*story_.tokens[at].number);
    if (value && *value == whole(static_cast<long>(names.size()))) continue;
    const bool has_total = std::ranges::any_of(
        statements_, [](const Statement& statement) { return statement.relation == Relation::Sum; });
    if (has_total || !value) return refuse(kStoryTexts.text("who_unread"));
    statements_.push_back({.relation = Relation::Sum, .amount = *value});
    parties.emplace_back();
  }
  // The question: about whom, or in how many years.
  const Clause question = question_clause_ ? clauses_[*question_clause_] : Clause{};
  std::vector<std::string> asked;
  const bool shift_asked = std::ranges::any_of(statements_, [](const Statement& s) { return s.shift_is_unknown; });
  if (!shift_asked) {
    for (std::size_t at = question.begin; at < question.end && asked.empty(); ++at) {
      if (story_.is(at, words_.groups)) break;
      if (is_name(at) || is_pronoun(at)) {
        const auto name = resolve(at, "");
        if (!name || std::ranges::find(names, *name) == names.end())
          return refuse(kStoryTexts.fill("asked_unread", story_.typed(at)));
        asked.push_back(*name);
      }
    }
    if (asked.empty()) asked = names;
  }

  // Substitution: values given, then one name as x, the others from it.
  std::map<std::string, Term> known;
  std::vector<bool> used(statements_.size(), false);
  for (std::size_t index = 0; index < statements_.size(); ++index)
    if (statements_[index].relation == Relation::Given) {
      known[*parties[index].first] = Term::constant(statements_[index].amount);
      used[index] = true;
    }
  const auto is_definition = [&](std::size_t index) {
    const Statement& statement = statements_[index];
    return !used[index] && !statement.shift &&
           (statement.relation == Relation::Times || statement.relation == Relation::Plus) &&
           *parties[index].first != *parties[index].second;
  };
  const auto propagate = [&] {
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t index = 0; index < statements_.size(); ++index) {
        if (!is_definition(index)) continue;
        const Statement& statement = statements_[index];
        const std::string &subject = *parties[index].first, &object = *parties[index].second;
        std::optional<Term> term;
        if (known.contains(object) && !known.contains(subject)) {
          term = statement.relation == Relation::Times ? times(known.at(object), statement.amount)
                                                       : plus(known.at(object), statement.amount);
          if (term) known[subject] = *term;
        } else if (known.contains(subject) && !known.contains(object)) {
          const auto back =
              statement.relation == Relation::Times ? whole(1) / statement.amount : std::optional(Fraction());
          const auto negative = Fraction() - statement.amount;
          if (back && negative)
            term = statement.relation == Relation::Times ? times(known.at(subject), *back)
                                                         : plus(known.at(subject), *negative);
          if (term) known[object] = *term;
        }
        if (term) used[index] = changed = true;
      }
    }
  };
  propagate();
  std::string unknown;
  if (shift_asked) {
    unknown = kStoryTexts.text("unknown_years");
  } else {
    // The one whom the others are compared with, else the first one named that is not known yet.
    std::optional<std::string> base;
    for (std::size_t index = 0; index < statements_.size() && !base; ++index)
      if (is_definition(index) && !known.contains(*parties[index].second)) base = parties[index].second;
    for (const std::string& name : names)
      if (!base && !known.contains(name)) base = name;
    if (!base) return refuse(kStoryTexts.text("no_total"));
    known[*base] = Term::unknown();
    propagate();
    const bool is_age = story_.has(words_.age_words);
    unknown = kStoryTexts.fill(is_age ? "unknown_age" : "unknown_of", *base == "ich" ? "dir" : shown[*base]);
  }
  for (const std::string& name : names)
    if (!known.contains(name)) return refuse(kStoryTexts.fill("not_determined", shown[name]));

  // What is left over is the equation.
  std::vector<Equation> equations;
  for (std::size_t index = 0; index < statements_.size(); ++index) {
    if (used[index]) continue;
    const Statement& statement = statements_[index];
    std::optional<Equation> equation;
    const auto shifted = [&](const std::string& name) -> std::optional<Term> {
      if (!statement.shift) return known.at(name);
      if (statement.shift_is_unknown)
        return statement.shift->numerator() < 0 ? minus(known.at(name), Term::unknown())
                                                : plus(known.at(name), Term::unknown());
      return plus(known.at(name), *statement.shift);
    };
    switch (statement.relation) {
      case Relation::Times:
      case Relation::Plus: {
        const auto left = shifted(*parties[index].first);
        const auto right =
            statement.object_is_now ? std::optional(known.at(*parties[index].second)) : shifted(*parties[index].second);
        const auto compared = !right                                  ? std::nullopt
                              : statement.relation == Relation::Times ? times(*right, statement.amount)
                                                                      : plus(*right, statement.amount);
        if (left && compared) equation = Equation{*left, *compared};
        break;
      }
      case Relation::Sum: {
        std::vector<std::string> members;
        for (const std::size_t member : statement.members)
          if (std::ranges::find(members, story_.word(member)) == members.end()) members.push_back(story_.word(member));
        if (members.size() < 2) members = names;
        std::optional<Term> total = known.at(members.front());
        for (std::size_t m = 1; m < members.size() && total; ++m) total = plus(*total, known.at(members[m]));
        if (total) equation = Equation{*total, Term::constant(statement.amount)};
        break;
      }
      case Relation::Difference: {
        if (names.size() != 2) return refuse(kStoryTexts.text("who_unread"));
        const Term &first = known.at(names[0]), &second = known.at(names[1]);
        // The larger less the smaller, which the terms' coefficients tell where both grow with x.
        const bool first_larger = first.a.to_double() > second.a.to_double() ||
                                  (first.a == second.a && first.b.to_double() >= second.b.to_double());
        const auto difference = first_larger ? minus(first, second) : minus(second, first);
        if (difference) equation = Equation{*difference, Term::constant(statement.amount)};
        break;
      }
      case Relation::Given: break;
    }
    if (!equation) return std::nullopt;
    equations.push_back(*equation);
  }
  const auto solving = std::ranges::find_if(equations, [](const Equation& e) { return e.root().has_value(); });
  if (solving == equations.end()) return refuse(kStoryTexts.text("no_total"));
  const Fraction x = *solving->root();
  for (const Equation& equation : equations)
    if (!equation.holds_at(x)) return refuse(kStoryTexts.text("contradiction"));

  problem.equation = solving->text();
  problem.unknown = unknown;
  problem.solution = x;
  const bool is_age = story_.has(words_.age_words);
  const bool is_money = story_.has(words_.money_words) ||
                        std::ranges::any_of(story_.tokens, [](const auto& t) { return t.folded == "€"; });
  for (const std::string& name : names)
    if (known.at(name).text != "x" && known.at(name).a != Fraction())
      problem.terms.emplace_back(name == "ich" ? "du" : shown[name], known.at(name).text);
  if (shift_asked) {
    const bool earlier = std::ranges::any_of(
        statements_, [](const Statement& s) { return s.shift_is_unknown && s.shift->numerator() < 0; });
    problem.answers.push_back({"", whole(1), Fraction(), earlier ? "years_ago" : "in_years"});
  }
  for (const std::string& name : asked) {
    const Term& term = known.at(name);
    const std::string who = name == "ich" ? "" : shown[name];
    problem.answers.push_back({who, term.a, term.b,
                               is_age     ? (name == "ich" ? "age_you" : "age")
                               : is_money ? "money"
                                          : "count"});
  }
  for (std::size_t at = 0; at < story_.tokens.size(); ++at)
    if (used_numbers_.contains(at)) problem.reading.use(story_.tokens[at].span);
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// "drei aufeinanderfolgende (gerade) zahlen ergeben zusammen 72".

std::optional<StoryProblem> consecutive_numbers(const Story& story) {
  const StoryWords& words = story.words;
  std::optional<std::size_t> cue;
  for (std::size_t at = 0; at < story.tokens.size() && !cue; ++at)
    if (story.is(at, words.consecutive)) cue = at;
  if (!cue) return std::nullopt;
  // How many: the number right before the cue ("drei aufeinanderfolgende", "von 3 aufeinanderfolgenden").
  std::optional<std::size_t> count_at, total_at;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is_number(at)) continue;
    if (at + 1 == *cue || (at + 2 == *cue && story.is(at + 1, words.even)) ||
        (at + 2 == *cue && story.is(at + 1, words.odd)))
      count_at = at;
    else if (total_at)
      return std::nullopt;
    else
      total_at = at;
  }
  if (!count_at || !total_at) return std::nullopt;
  const auto count = value_of(*story.tokens[*count_at].number), total = value_of(*story.tokens[*total_at].number);
  if (!count || !total || !count->is_whole() || count->numerator() < 2 || count->numerator() > 12) return std::nullopt;
  const bool even = story.has(words.even), odd = story.has(words.odd);
  const long step = even || odd ? 2 : 1;
  StoryProblem problem;
  problem.reading.use(story.tokens[*count_at].span);
  problem.reading.use(story.tokens[*total_at].span);
  std::optional<Term> sum = Term::unknown();
  std::vector<Term> members{Term::unknown()};
  for (long index = 1; index < static_cast<long>(count->numerator()) && sum; ++index) {
    const auto member = plus(Term::unknown(), whole(index * step));
    if (!member) return std::nullopt;
    members.push_back(*member);
    sum = plus(*sum, *member);
  }
  if (!sum) return std::nullopt;
  const Equation equation{*sum, Term::constant(*total)};
  const auto root = equation.root();
  // A whole number, and an even or odd one where the story says so.
  const bool fits =
      root && root->is_whole() && (!even || root->numerator() % 2 == 0) && (!odd || root->numerator() % 2 != 0);
  if (!fits) {
    problem.missing = kStoryTexts.text("no_such_numbers");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_smallest");
  problem.solution = *root;
  std::vector<std::size_t> asked;
  if (story.has(words.smallest))
    asked = {0};
  else if (story.has(words.largest))
    asked = {members.size() - 1};
  else if (story.has(words.middle) && members.size() % 2 == 1)
    asked = {members.size() / 2};
  else
    for (std::size_t index = 0; index < members.size(); ++index) asked.push_back(index);
  for (const std::size_t index : asked)
    problem.answers.push_back({kStoryTexts.fill("nth_number", index + 1), members[index].a, members[index].b, "count"});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// "ich denk mir eine zahl, verdopple sie, zieh 7 ab, kommt 25 raus".

enum class Step { Add, Subtract, Multiply, Divide, Factor };

struct NumberStep {
  Step step;
  std::size_t at;
  std::optional<Fraction> factor;      // of a word such as "verdopple" or "das dreifache"
  std::optional<std::size_t> operand;  // the number it takes
};

std::optional<StoryProblem> number_thought_of(const Story& story) {
  const StoryWords& words = story.words;
  bool thought = story.has_stem(words.think_of);
  for (std::size_t at = 1; at < story.tokens.size() && !thought; ++at)
    if (story.is(at, words.number_words) && story.is(at - 1, words.number_articles)) thought = true;
  if (!thought || !story.has(words.number_words)) return std::nullopt;
  // Parts of the sentence; a result word ("kommt ... raus", "ergibt", "erhalte") begins one of its own.
  std::vector<Clause> clauses;
  std::optional<std::size_t> result_clause, result_at;
  Clause clause;
  for (std::size_t at = 0; at <= story.tokens.size(); ++at) {
    const bool end = at == story.tokens.size();
    const bool result = !end && story.is(at, words.results) && at + 1 < story.tokens.size() &&
                        std::ranges::any_of(std::views::iota(at + 1, std::min(at + 4, story.tokens.size())),
                                            [&](std::size_t ahead) { return story.is_number(ahead); });
    if (end || story.is_stop(at) || story.is(at, words.number_clause_splits) || (result && !result_clause)) {
      clause.end = at;
      if (clause.end > clause.begin) clauses.push_back(clause);
      clause.begin = result ? at : at + 1;
      if (result && !result_clause) result_clause = clauses.size();
    }
  }
  std::vector<NumberStep> steps;
  std::set<std::size_t> taken;
  for (std::size_t index = 0; index < clauses.size(); ++index) {
    const Clause& part = clauses[index];
    if (result_clause && index == *result_clause) {
      for (std::size_t at = part.begin; at < part.end && !result_at; ++at)
        if (story.is_number(at)) result_at = at;
      continue;
    }
    std::vector<NumberStep> found;
    for (std::size_t at = part.begin; at < part.end; ++at) {
      std::size_t length = 0;
      if (story.is_number(at)) {
        if (const auto factor = story.factor_at(at, length); factor && length == 1 && !story.is(at, words.multiply)) {
          found.push_back({Step::Factor, at, factor, std::nullopt});
          taken.insert(at);
        }
        continue;
      }
      for (const auto& [name, value] : words.unary)
        if (story.word(at) == name) found.push_back({Step::Factor, at, factor_text(value), std::nullopt});
      if (!story.is(at, words.multiply))
        if (const auto factor = story.factor_at(at, length); factor && length == 1)
          found.push_back({Step::Factor, at, factor, std::nullopt});
      const auto add_step = [&](Step step) {
        // "geteilt durch", "multipliziere mal": one step in two words.
        if (!found.empty() && found.back().step == step && found.back().at + 1 == at) return;
        found.push_back({step, at, std::nullopt, std::nullopt});
      };
      if (story.is(at, words.add)) add_step(Step::Add);
      if (story.is(at, words.subtract)) add_step(Step::Subtract);
      if (story.is(at, words.multiply)) add_step(Step::Multiply);
      if (story.is(at, words.divide)) add_step(Step::Divide);
    }
    // Each step takes the nearest free number after it, else before it; "zieh 7 ab" and "durch 4 teile" are one step.
    for (std::size_t step = 0; step < found.size(); ++step) {
      NumberStep& current = found[step];
      if (current.step == Step::Factor) continue;
      for (std::size_t at = current.at + 1; at < part.end && !current.operand; ++at)
        if (story.is_number(at) && !taken.contains(at)) current.operand = at;
      for (std::size_t at = current.at; at > part.begin && !current.operand; --at)
        if (story.is_number(at - 1) && !taken.contains(at - 1)) current.operand = at - 1;
      if (current.operand) taken.insert(*current.operand);
    }
    for (std::size_t step = 0; step < found.size(); ++step) {
      const NumberStep& current = found[step];
      if (current.step != Step::Factor && !current.operand) {
        const bool repeats = std::ranges::any_of(found, [&](const NumberStep& other) {
          return &other != &current && other.step == current.step && other.operand;
        });
        if (repeats) continue;
        return std::nullopt;
      }
      steps.push_back(current);
    }
  }
  if (steps.empty()) return std::nullopt;
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
  if (!result_at) {
    problem.missing = kStoryTexts.text("no_result");
    return problem;
  }
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at) && at != *result_at && !taken.contains(at)) return std::nullopt;
  std::optional<Term> term = Term::unknown();
  for (const NumberStep& step : steps) {
    const auto operand = step.operand ? value_of(*story.tokens[*step.operand].number) : step.factor;
    if (!operand || !term) return std::nullopt;
    switch (step.step) {
      case Step::Add: term = plus(*term, *operand); break;
      case Step::Subtract: term = plus(*term, *(Fraction() - *operand)); break;
      case Step::Factor:
      case Step::Multiply: term = times(*term, *operand); break;
      case Step::Divide: {
        const auto inverse = whole(1) / *operand;
        term = inverse ? times(*term, *inverse) : std::nullopt;
        break;
      }
    }
  }
  const auto result = value_of(*story.tokens[*result_at].number);
  if (!term || !result) return std::nullopt;
  const Equation equation{*term, Term::constant(*result)};
  const auto root = equation.root();
  if (!root) {
    problem.missing = kStoryTexts.text("no_total");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_thought");
  problem.solution = *root;
  problem.answers.push_back({"", whole(1), Fraction(), "thought"});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// "einer braucht 6 stunden, der andere 4, wie lange zusammen?", "ein zulauf füllt in 4 h, ein abfluss leert in 6 h".

std::optional<StoryProblem> working_together(const Story& story) {
  const StoryWords& words = story.words;
  const bool in_a_group = std::ranges::any_of(
      story.tokens, [](const NumberToken& token) { return token.number && token.folded.starts_with("zu "); });
  if ((!story.has(words.work.all_at_once) && !in_a_group) || !story.has_stem(words.work.work_verbs))
    return std::nullopt;
  struct Duration {
    std::size_t at;
    Fraction value;
    std::string unit;
    bool drains = false, together = false;
  };
  std::vector<Duration> durations;
  std::vector<std::size_t> counts;
  const bool fills = story.has_stem(words.work.fills);
  std::size_t clause_begin = 0;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_stop(at)) clause_begin = at + 1;
    if (!story.is_number(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value || value->numerator() <= 0) return std::nullopt;
    std::string unit;
    if (at + 1 < story.tokens.size())
      for (const auto& [name, kind] : words.work.time_units)
        if (!story.is_number(at + 1) && story.word(at + 1) == name) unit = kind;
    // "drei bagger": how many there are.
    if (unit.empty() && at + 1 < story.tokens.size() && !story.is_number(at + 1) && !story.is_stop(at + 1) &&
        !story.is(at + 1, {"und", "oder"})) {
      bool is_count = true;
      for (std::size_t back = at; back > 0 && back + 3 > at; --back)
        if (story.is(back - 1, {"in", "braucht", "brauche", "braeuchte", "brauchen"})) is_count = false;
      if (is_count) {
        counts.push_back(at);
        continue;
      }
    }
    std::size_t clause_end = at;
    while (clause_end < story.tokens.size() && !story.is_stop(clause_end)) ++clause_end;
    Duration duration{at, *value, unit};
    for (std::size_t inside = clause_begin; inside < clause_end; ++inside) {
      if (fills && !story.is_number(inside) && is_stem_word(story.word(inside), words.work.drains))
        duration.drains = true;
      // "zusammen", "gemeinsam", and "zu zweit", which is a number too.
      if (story.is(inside, words.work.all_at_once) ||
          (story.is_number(inside) && story.word(inside).starts_with("zu ")))
        duration.together = true;
    }
    durations.push_back(duration);
  }
  // A time without its unit takes the unit of the others: "der zweite in 6 und der dritte in 4 tagen".
  std::string unit;
  for (const Duration& duration : durations)
    if (!duration.unit.empty()) {
      if (!unit.empty() && unit != duration.unit) return std::nullopt;
      unit = duration.unit;
    }
  if (unit.empty() || durations.size() < 2 || durations.size() > 6) return std::nullopt;
  const auto together = std::ranges::count_if(durations, [](const Duration& d) { return d.together; });
  if (together > 1) return std::nullopt;
  for (const std::size_t at : counts) {
    const auto value = value_of(*story.tokens[at].number);
    if (!value || *value != whole(static_cast<long>(durations.size()))) return std::nullopt;
  }
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
  std::optional<Term> share;
  if (together == 0) {
    // In x hours each does x / t of the work; together they do all of it.
    for (const Duration& duration : durations) {
      const auto rate = whole(1) / duration.value;
      const auto part = rate ? times(Term::unknown(), *rate) : std::nullopt;
      if (!part) return std::nullopt;
      share = !share            ? (duration.drains ? times(*part, *(Fraction() - whole(1))) : part)
              : duration.drains ? minus(*share, *part)
                                : plus(*share, *part);
    }
    if (!share) return std::nullopt;
    const Equation equation{*share, Term::constant(whole(1))};
    const auto root = equation.root();
    if (!root || root->numerator() <= 0) {
      problem.missing = kStoryTexts.text("never_done");
      return problem;
    }
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text("unknown_together");
    problem.solution = *root;
    problem.answers.push_back({"", whole(1), Fraction(), unit});
    return problem;
  }
  // "zu zweit brauchen wir 4 stunden, ich allein 6": in the 4 hours the other does what is left, T / x of the work,
  // so T·(work of the others) + T = x.
  if (durations.size() != 2 || !story.has(words.work.alone)) return std::nullopt;
  const Duration& both = durations[durations[0].together ? 0 : 1];
  const Duration& one = durations[durations[0].together ? 1 : 0];
  const auto part = both.value / one.value;
  const auto left = part ? times(Term::unknown(), *part) : std::nullopt;
  const auto with_rest = left ? plus(*left, both.value) : std::nullopt;
  if (!with_rest) return std::nullopt;
  const Equation equation{*with_rest, Term::unknown()};
  const auto root = equation.root();
  if (!root || root->numerator() <= 0) {
    problem.missing = kStoryTexts.text("never_done");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_alone");
  problem.solution = *root;
  problem.answers.push_back({"", whole(1), Fraction(), unit + "_alone"});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// Two kinds, how many of them together and what they weigh together: "hühner und kaninchen, 35 köpfe und 94 beine",
// "30 münzen, 1 euro und 2 euro stücke, zusammen 46 euro", "erwachsene 12 €, kinder 5 €, 50 karten für 390 €".

struct Kind {
  std::string name;  // folded, as the message names it
  std::string shown;
  Fraction weight;
  std::optional<std::size_t> weight_at;  // the number that gave the weight, if one did
};

/// The answer for `asked` kind, x of it and `count - x` of the other: `weight_a·x + weight_b·(count - x) = total`.
std::optional<StoryProblem> two_kinds_equation(const std::vector<Kind>& kinds, std::size_t asked, const Fraction& count,
                                               const Fraction& total, std::string unknown) {
  const Kind &first = kinds[asked], &second = kinds[1 - asked];
  const auto rest = Fraction() - whole(1);
  if (!rest) return std::nullopt;
  const Term others{*rest, count, sum_text(count) + " - x", true};
  const auto left = times(Term::unknown(), first.weight), right = times(others, second.weight);
  const auto sum = left && right ? plus(*left, *right) : std::nullopt;
  if (!sum) return std::nullopt;
  const Equation equation{*sum, Term::constant(total)};
  StoryProblem problem;
  const auto root = equation.root();
  const auto other = root ? count - *root : std::nullopt;
  if (!root || !other || !root->is_whole() || root->numerator() < 0 || other->numerator() < 0 || !other->is_whole()) {
    problem.missing = kStoryTexts.text("no_whole_count");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = std::move(unknown);
  problem.solution = *root;
  problem.answers.push_back({first.shown, whole(1), Fraction(), "count"});
  problem.answers.push_back({second.shown, *rest, count, "count"});
  return problem;
}

/// Which kind the question names: "wie viele kaninchen", "wie viele 2 euro münzen", "wie viele zehner".
std::size_t asked_kind(const Story& story, const std::vector<Kind>& kinds, std::optional<std::size_t> question,
                       std::set<std::size_t>& used) {
  if (!question) return 0;
  for (std::size_t at = *question; at < story.tokens.size() && !story.is_stop(at); ++at) {
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      if (story.is_number(at) && kinds[kind].weight_at) {
        const auto value = value_of(*story.tokens[at].number);
        const auto scale = at + 1 < story.tokens.size() && story.is(at + 1, {"cent", "ct"}) ? Fraction::of(1, 100)
                                                                                            : Fraction::of(1, 1);
        if (value && scale && *value * *scale == kinds[kind].weight) {
          used.insert(at);
          return kind;
        }
      }
      if (story.is_number(at) || kinds[kind].name.empty()) continue;
      const std::string& word = story.word(at);
      const bool same_animal = std::ranges::any_of(story.words.kinds.legged, [&](const LeggedKind& legged) {
        return is_one_of(word, legged.words) && is_one_of(kinds[kind].name, legged.words);
      });
      if (word == kinds[kind].name || same_animal ||
          (word.starts_with(kinds[kind].name) && kinds[kind].name.size() > 3))
        return kind;
    }
    for (const auto& [note, value] : story.words.kinds.notes)
      if (!story.is_number(at) && story.word(at) == note)
        for (std::size_t kind = 0; kind < kinds.size(); ++kind)
          if (factor_text(value) == kinds[kind].weight) return kind;
  }
  return 0;
}

std::optional<std::size_t> question_start(const Story& story) {
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is(at, story.words.asked_amount)) continue;
    if (at == 0 || story.is_stop(at - 1) || story.is(at - 1, {"und"})) return at;
    // "aus wie vielen stücken", "in wie vielen jahren".
    const bool after_preposition = story.is(at - 1, story.words.later) || story.is(at - 1, story.words.earlier) ||
                                   story.is(at - 1, {"aus", "nach", "von", "mit", "um", "seit", "bei", "zu"});
    if (after_preposition && (at == 1 || story.is_stop(at - 2))) return at;
  }
  return std::nullopt;
}

std::optional<StoryProblem> legs_of_animals(const Story& story) {
  const StoryWords& words = story.words;
  if (!story.has(words.kinds.legs_words)) return std::nullopt;
  std::vector<Kind> kinds;
  std::set<std::size_t> used;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_number(at)) continue;
    for (const LeggedKind& legged : words.kinds.legged) {
      if (!is_one_of(story.word(at), legged.words)) continue;
      // The same kind named again, perhaps in another form: "spinnen und käfer ... spinnen haben 8 beine".
      auto known = std::ranges::find_if(
          kinds, [&](const Kind& kind) { return kind.name == story.word(at) || is_one_of(kind.name, legged.words); });
      if (known == kinds.end()) {
        kinds.push_back({story.word(at), story.typed(at), *factor_text(legged.legs), std::nullopt});
        known = kinds.end() - 1;
      }
      // "hocker mit 3 beinen", "spinnen haben 8 beine", "käfer 6".
      for (std::size_t ahead = at + 1; ahead < story.tokens.size() && ahead <= at + 3 && !story.is_stop(ahead); ++ahead)
        if (story.is_number(ahead)) {
          const bool legs_after = ahead + 1 >= story.tokens.size() || story.is_stop(ahead + 1) ||
                                  story.is(ahead + 1, words.kinds.legs_words);
          if (legs_after && !known->weight_at) {
            if (const auto value = value_of(*story.tokens[ahead].number)) {
              known->weight = *value;
              known->weight_at = ahead;
              used.insert(ahead);
            }
          }
          break;
        }
    }
  }
  if (kinds.size() != 2) return std::nullopt;
  std::optional<Fraction> count, legs;
  for (std::size_t at = 0; at + 1 < story.tokens.size(); ++at) {
    if (!story.is_number(at) || used.contains(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    if (story.is(at + 1, words.kinds.legs_words) && !legs) {
      legs = value;
      used.insert(at);
    } else if ((story.is(at + 1, words.kinds.heads_words) || story.is(at + 1, words.kinds.pieces)) && !count) {
      count = value;
      used.insert(at);
    }
  }
  const auto question = question_start(story);
  const std::size_t asked = asked_kind(story, kinds, question, used);
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at) && used.contains(at)) problem.reading.use(story.tokens[at].span);
  if (!count || !legs) {
    for (std::size_t at = 0; at < story.tokens.size(); ++at)
      if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
    problem.missing = kStoryTexts.text(!count ? "no_count" : "no_legs");
    return problem;
  }
  auto found = two_kinds_equation(kinds, asked, *count, *legs, kStoryTexts.fill("unknown_kind", kinds[asked].shown));
  if (found) found->reading = problem.reading;
  return found;
}

std::optional<StoryProblem> coins_of_two_kinds(const Story& story) {
  const StoryWords& words = story.words;
  if (!story.has(words.kinds.pieces) && !story.has({"erwachsene", "kinder"})) return std::nullopt;
  const auto currency_after = [&](std::size_t at) -> std::optional<Fraction> {
    for (std::size_t ahead = at + 1; ahead < story.tokens.size() && ahead <= at + 2; ++ahead) {
      if (story.word(ahead) == "-") continue;
      for (const auto& [name, scale] : words.kinds.currencies)
        if (!story.is_number(ahead) && story.word(ahead) == name) return factor_text(scale);
      return std::nullopt;
    }
    return std::nullopt;
  };
  std::vector<Kind> kinds;
  std::optional<Fraction> count, total;
  std::set<std::size_t> used;
  std::vector<std::size_t> pending;  // "5- und 10-euro-scheine": the 5 takes the unit of the 10
  std::size_t clause_begin = 0;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_stop(at)) clause_begin = at + 1;
    if (!story.is_number(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    std::size_t clause_end = at;
    while (clause_end < story.tokens.size() && !story.is_stop(clause_end)) ++clause_end;
    const bool in_total_clause = std::ranges::any_of(std::views::iota(clause_begin, clause_end),
                                                     [&](std::size_t i) { return story.is(i, words.kinds.totals); });
    if (const auto scale = currency_after(at)) {
      const auto amount = *value * *scale;
      if (!amount) return std::nullopt;
      if (in_total_clause && !total && (kinds.size() >= 2 || !pending.empty() || at > clause_begin + 0)) {
        // The total stands in its own part of the sentence with "zusammen", "insgesamt", "wert", "für".
        bool denominations_here = false;
        for (std::size_t i = clause_begin; i < clause_end; ++i)
          if (i != at && story.is_number(i) && currency_after(i)) denominations_here = true;
        if (!denominations_here) {
          total = amount;
          used.insert(at);
          continue;
        }
      }
      for (const std::size_t waiting : pending) {
        const auto earlier = value_of(*story.tokens[waiting].number);
        const auto scaled = earlier ? *earlier * *scale : std::nullopt;
        if (!scaled) return std::nullopt;
        kinds.push_back({"", sum_text(*scaled), *scaled, waiting});
        used.insert(waiting);
      }
      pending.clear();
      // "erwachsene 12 €": named by the word before it.
      std::string name, shown;
      if (at > clause_begin && !story.is_number(at - 1) && story.word(at - 1).size() > 2 &&
          std::ranges::all_of(story.word(at - 1), [](char c) { return c >= 'a' && c <= 'z'; }) &&
          !story.is(at - 1, words.not_names) && !story.is(at - 1, words.splits) &&
          !story.is(at - 1, words.kinds.totals)) {
        name = story.word(at - 1);
        shown = story.typed(at - 1);
      }
      const std::string unit = *scale == *Fraction::of(1, 100) ? " ct" : " €";
      kinds.push_back({name, shown.empty() ? replace_all(sum_text(*value), ".", ",") + unit : shown, *amount, at});
      used.insert(at);
      continue;
    }
    if (at + 1 < story.tokens.size() && story.word(at + 1) == "-") {
      pending.push_back(at);
      continue;
    }
    if (at + 1 < story.tokens.size() && story.is(at + 1, words.kinds.pieces) && !count) {
      count = value;
      used.insert(at);
      continue;
    }
  }
  // A kind named twice ("2 euro stücke ... wie viele 2 euro münzen") is the question's, not a third kind.
  const auto question = question_start(story);
  std::vector<Kind> distinct;
  for (const Kind& kind : kinds) {
    if (question && kind.weight_at && *kind.weight_at > *question) continue;
    if (std::ranges::none_of(distinct, [&](const Kind& other) { return other.weight == kind.weight; }))
      distinct.push_back(kind);
  }
  if (distinct.size() != 2) return std::nullopt;
  for (const Kind& kind : kinds)
    if (question && kind.weight_at && *kind.weight_at > *question) used.erase(*kind.weight_at);
  const std::size_t asked = asked_kind(story, distinct, question, used);
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at) && used.contains(at)) problem.reading.use(story.tokens[at].span);
  if (!count || !total) {
    // Only a story of coins, notes or tickets is told where something is missing; "4 stück für 3 €" is a price.
    if (!story.has(words.kinds.coins)) return std::nullopt;
    for (std::size_t at = 0; at < story.tokens.size(); ++at)
      if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
    problem.missing = kStoryTexts.text(!count ? "no_count" : "no_value");
    return problem;
  }
  auto found =
      two_kinds_equation(distinct, asked, *count, *total, kStoryTexts.fill("unknown_kind", distinct[asked].shown));
  if (found) found->reading = problem.reading;
  return found;
}

// ---------------------------------------------------------------------------------------------------------------
// Shares taken from a whole, of it or of what is left, and what remains: "ein drittel für süßes, ein viertel für ein
// heft, es bleiben 15 €", "am ersten tag ein viertel, am zweiten ein drittel des restes, es bleiben 120 seiten".

std::optional<StoryProblem> shares_of_a_whole(const Story& story) {
  const StoryWords& words = story.words;
  struct Share {
    Fraction part;
    bool of_rest = false;
  };
  std::vector<Share> shares;
  std::optional<std::size_t> remainder;
  const auto clause_of = [&](std::size_t at) {
    Clause clause{at, at};
    while (clause.begin > 0 && !story.is_stop(clause.begin - 1)) --clause.begin;
    while (clause.end < story.tokens.size() && !story.is_stop(clause.end)) ++clause.end;
    return clause;
  };
  const auto question = question_start(story);
  if (!question) return std::nullopt;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is_number(at)) continue;
    const NumberPart& number = *story.tokens[at].number;
    // "2/5" typed as a fraction.
    const bool typed_fraction = at + 2 < story.tokens.size() && story.word(at + 1) == "/" && story.is_number(at + 2) &&
                                story.tokens[at + 1].span.begin == number.span.end &&
                                story.tokens[at + 2].span.begin == story.tokens[at + 1].span.end;
    const bool is_share = (number.spelled && number.spelled->is_share) || typed_fraction;
    if (at >= *question && !is_share) return std::nullopt;
    if (!is_share) {
      // "ein viertel von 36 schülern": the whole is given, and a part is asked.
      if (remainder || (at > 0 && story.is(at - 1, {"von", "vom", "aus"}))) return std::nullopt;
      remainder = at;
      continue;
    }
    auto part = value_of(number);
    if (typed_fraction) {
      const auto below = value_of(*story.tokens[at + 2].number);
      part = part && below ? *part / *below : std::nullopt;
      at += 2;
    }
    if (!part || part->to_double() <= 0 || part->to_double() >= 1) return std::nullopt;
    Share share{*part};
    for (std::size_t ahead = at + 1; ahead < story.tokens.size() && ahead <= at + 3 && !story.is_stop(ahead); ++ahead)
      if (story.is(ahead, words.shares.rest)) share.of_rest = true;
    shares.push_back(share);
  }
  if (shares.empty() || !remainder) return std::nullopt;
  // The question asks for the whole, not for what remains ("was bleibt" is worked out elsewhere).
  const Clause asked = clause_of(*question);
  for (std::size_t at = asked.begin; at < asked.end; ++at)
    if (story.is(at, words.shares.remains) || story.is(at, words.shares.rest)) return std::nullopt;
  const Clause left = clause_of(*remainder);
  const bool says_left = std::ranges::any_of(std::views::iota(left.begin, left.end),
                                             [&](std::size_t at) { return story.is(at, words.shares.remains); });
  const bool asks_whole = std::ranges::any_of(std::views::iota(asked.begin, asked.end),
                                              [&](std::size_t at) { return story.is(at, words.shares.whole_asked); });
  if (!says_left && !asks_whole) return std::nullopt;
  std::optional<Term> rest = Term::unknown();
  for (const Share& share : shares) {
    if (!rest) return std::nullopt;
    if (share.of_rest) {
      const auto kept = whole(1) - share.part;
      rest = kept ? times(*rest, *kept) : std::nullopt;
    } else {
      const auto taken = times(Term::unknown(), share.part);
      rest = taken ? minus(*rest, *taken) : std::nullopt;
    }
  }
  const auto value = value_of(*story.tokens[*remainder].number);
  if (!rest || !value) return std::nullopt;
  StoryProblem problem;
  for (std::size_t at = 0; at < story.tokens.size(); ++at)
    if (story.is_number(at)) problem.reading.use(story.tokens[at].span);
  const Equation equation{*rest, Term::constant(*value)};
  const auto root = equation.root();
  if (!root || root->numerator() <= 0) {
    problem.missing = kStoryTexts.text("shares_too_large");
    return problem;
  }
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_whole");
  problem.solution = *root;
  std::string suffix;
  if (*remainder + 1 < story.tokens.size())
    for (const auto& [name, shown] : words.shares.shown_units)
      if (story.word(*remainder + 1) == name) suffix = shown;
  problem.answers.push_back({"", whole(1), Fraction(), suffix == "€" ? "whole_money" : "whole", suffix});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// Two who move: towards each other from a distance apart, or one after the other who set off earlier.

std::optional<StoryProblem> two_who_move(const Story& story) {
  const MotionWords& words = story.words.motion;
  const bool towards = story.has(words.towards), catch_up = story.has(words.catch_up);
  if (!towards && !catch_up) return std::nullopt;
  struct Speed {
    std::size_t at;
    Fraction value;
    bool later = false;
  };
  std::vector<Speed> speeds;
  std::vector<std::size_t> waiting;  // "mit 65 und 75 km/h"
  std::optional<Fraction> distance, lead;
  std::vector<Fraction> clocks;
  StoryProblem problem;
  std::size_t clause_begin = 0;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_stop(at)) clause_begin = at + 1;
    if (!story.is_number(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    const auto word_at = [&](std::size_t index) -> std::string {
      return index < story.tokens.size() && !story.is_number(index) ? story.word(index) : std::string();
    };
    const bool per_hour = (is_one_of(word_at(at + 1), words.distance_units) && word_at(at + 2) == "/" &&
                           is_one_of(word_at(at + 3), {"h", "std", "stunde"})) ||
                          is_one_of(word_at(at + 1), words.speed_words);
    std::size_t clause_end = at;
    while (clause_end < story.tokens.size() && !story.is_stop(clause_end)) ++clause_end;
    const bool later_clause = std::ranges::any_of(std::views::iota(clause_begin, clause_end),
                                                  [&](std::size_t i) { return story.is(i, words.later); });
    if (per_hour) {
      for (const std::size_t earlier : waiting)
        speeds.push_back({earlier, *value_of(*story.tokens[earlier].number), later_clause});
      waiting.clear();
      speeds.push_back({at, *value, later_clause});
    } else if (word_at(at + 1) == "und" && at + 2 < story.tokens.size() && story.is_number(at + 2)) {
      waiting.push_back(at);
    } else if (is_one_of(word_at(at + 1), words.distance_units) && !distance) {
      distance = value;
    } else if (is_one_of(word_at(at + 1), words.clock)) {
      clocks.push_back(*value);
    } else {
      std::string unit;
      for (const auto& [name, kind] : story.words.work.time_units)
        if (word_at(at + 1) == name) unit = kind;
      const bool is_later = std::ranges::any_of(std::views::iota(at + 1, std::min(at + 4, story.tokens.size())),
                                                [&](std::size_t i) { return story.is(i, words.later); });
      // "zwei autos", "eins mit 80 km/h": who they are, not a value.
      const bool counts_them =
          unit.empty() && story.tokens[at].number->spelled && (*value == whole(1) || *value == whole(2));
      if (counts_them) {
        problem.reading.use(story.tokens[at].span);
        continue;
      }
      if ((unit != "hours" && unit != "minutes") || !is_later || lead) return std::nullopt;
      lead = unit == "hours" ? value : *value / whole(60);
    }
    problem.reading.use(story.tokens[at].span);
  }
  // "eine stunde später", "eine minute danach": one, said with the article.
  for (std::size_t at = 0; at + 2 < story.tokens.size() && !lead; ++at) {
    if (story.is_number(at) || !story.is(at, {"eine", "einer"}) || story.is_number(at + 1)) continue;
    for (const auto& [name, kind] : story.words.work.time_units)
      if (story.word(at + 1) == name && (kind == "hours" || kind == "minutes") && story.is(at + 2, words.later))
        lead = kind == "hours" ? whole(1) : *Fraction::of(1, 60);
  }
  if (speeds.size() != 2 || !waiting.empty()) return std::nullopt;
  if (!clocks.empty() && std::ranges::any_of(clocks, [&](const Fraction& clock) { return clock != clocks.front(); }))
    return std::nullopt;
  const auto question = question_start(story);
  const bool far_asked = question && std::ranges::any_of(std::views::iota(*question, story.tokens.size()),
                                                         [&](std::size_t i) { return story.is(i, words.how_far); });
  const bool minutes_asked =
      question && std::ranges::any_of(std::views::iota(*question, story.tokens.size()),
                                      [&](std::size_t i) { return story.is(i, words.minutes_asked); });
  const bool time_asked = !far_asked || story.has({"wann"}) || minutes_asked;
  const auto time_answer = [&] {
    if (minutes_asked)
      problem.answers.push_back({"", whole(60), Fraction(), "after_minutes"});
    else
      problem.answers.push_back({"", whole(1), Fraction(), "after_hours"});
  };
  if (towards && !lead) {
    if (!distance) {
      problem.missing = kStoryTexts.text("no_distance");
      return problem;
    }
    const auto first = times(Term::unknown(), speeds[0].value), second = times(Term::unknown(), speeds[1].value);
    const auto both = first && second ? plus(*first, *second) : std::nullopt;
    if (!both) return std::nullopt;
    const Equation equation{*both, Term::constant(*distance)};
    const auto root = equation.root();
    if (!root || root->numerator() <= 0) return std::nullopt;
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text("unknown_hours_until");
    problem.solution = *root;
    if (time_asked) time_answer();
    if (far_asked) problem.answers.push_back({"", speeds[0].value, Fraction(), "first_distance"});
    return problem;
  }
  if (!catch_up || !lead || distance) return std::nullopt;
  // The one who sets off later must be the faster one, and catches up after x hours of its own.
  const Speed& chaser = speeds[0].later ? speeds[0] : speeds[1];
  const Speed& ahead = speeds[0].later ? speeds[1] : speeds[0];
  if (chaser.later == ahead.later) return std::nullopt;
  if (chaser.value.to_double() <= ahead.value.to_double()) {
    problem.missing = kStoryTexts.text("never_caught");
    return problem;
  }
  const auto chased = times(Term::unknown(), chaser.value);
  const auto head_start = plus(Term::unknown(), *lead);
  const auto fled = head_start ? times(*head_start, ahead.value) : std::nullopt;
  if (!chased || !fled) return std::nullopt;
  const Equation equation{*chased, *fled};
  const auto root = equation.root();
  if (!root || root->numerator() <= 0) return std::nullopt;
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_hours_chasing");
  problem.solution = *root;
  if (time_asked) time_answer();
  if (far_asked) problem.answers.push_back({"", chaser.value, Fraction(), "catch_distance"});
  return problem;
}

// ---------------------------------------------------------------------------------------------------------------
// Mixtures: "3 liter saft mit 20 % und 2 liter mit 45 %", "kaffee zu 8 € und zu 12 € je kg, 10 kg zu 9,60 €",
// "wieviel wasser zu 2 liter 40%igem alkohol, damit er 25 % hat".

std::optional<StoryProblem> mixture_of_two(const Story& story) {
  const MixtureWords& words = story.words.mixture;
  const bool mixes = story.has_stem(words.mixing) || story.has(words.water);
  if (!mixes && !story.has(words.percent)) return std::nullopt;
  struct Part {
    std::optional<Fraction> amount;  // in kg or l
    std::optional<std::size_t> amount_at;
    std::optional<Fraction> rate;  // percent, or € per kg or l
    std::optional<std::size_t> rate_at;
  };
  std::vector<Part> parts;
  std::string unit, shown_unit;  // "l", and the unit the message counts in: "ml"
  Fraction shown_scale = whole(1);
  bool by_price = false, by_percent = false;
  std::vector<std::size_t> asked_numbers;
  const auto question = question_start(story);
  StoryProblem problem;
  const auto word_at = [&](std::size_t index) -> std::string {
    return index < story.tokens.size() && !story.is_number(index) ? story.word(index) : std::string();
  };
  std::size_t clause_begin = 0;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_stop(at)) clause_begin = at + 1;
    if (!story.is_number(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    problem.reading.use(story.tokens[at].span);
    const bool percent = is_one_of(word_at(at + 1), words.percent);
    const bool price = is_one_of(word_at(at + 1), words.money) && is_one_of(word_at(at + 2), words.per);
    if (percent || price) {
      if ((percent && by_price) || (price && by_percent)) return std::nullopt;
      by_percent = by_percent || percent;
      by_price = by_price || price;
      // "wieviel ml von der 10%igen"; where the message begins with its question, the story stands in it.
      if (question && *question > 0 && at > *question) {
        asked_numbers.push_back(at);
        continue;
      }
      // With the nearest amount before it in the same part of the sentence that has no rate yet.
      auto part = std::find_if(parts.rbegin(), parts.rend(),
                               [&](const Part& p) { return p.amount_at && !p.rate && *p.amount_at >= clause_begin; });
      if (part == parts.rend() && !parts.empty() && !parts.back().rate && parts.back().amount) part = parts.rbegin();
      if (part != parts.rend() && !part->rate) {
        part->rate = value;
        part->rate_at = at;
      } else {
        parts.push_back({std::nullopt, std::nullopt, value, at});
      }
      continue;
    }
    const Texts* amount_unit = nullptr;
    for (const Texts& entry : words.amount_units)
      if (entry.size() == 3 && word_at(at + 1) == entry[0]) amount_unit = &entry;
    if (!amount_unit) return std::nullopt;
    if (!unit.empty() && unit != (*amount_unit)[1]) return std::nullopt;
    unit = (*amount_unit)[1];
    const auto scale = factor_text((*amount_unit)[2]);
    const auto amount = scale ? *value * *scale : std::nullopt;
    if (!amount) return std::nullopt;
    // "was kostet 1 kg der mischung": the amount the question is about.
    if (question && *question > 0 && at > *question) continue;
    if (shown_unit.empty() || parts.empty()) {
      shown_unit = (*amount_unit)[0] == "liter" ? "l" : (*amount_unit)[0] == "kilo" ? "kg" : (*amount_unit)[0];
      shown_scale = *scale;
    }
    parts.push_back({amount, at, std::nullopt, std::nullopt});
  }
  // "wieviel ml von der 10%igen": the unit of the question.
  if (question && *question > 0)
    for (std::size_t at = *question; at < story.tokens.size(); ++at)
      for (const Texts& entry : words.amount_units)
        if (entry.size() == 3 && word_at(at) == entry[0] && entry[1] == unit) {
          shown_unit = entry[0] == "liter" ? "l" : entry[0] == "kilo" ? "kg" : entry[0];
          shown_scale = factor_text(entry[2]).value_or(whole(1));
        }
  if (!by_price && !by_percent) return std::nullopt;
  const bool water = story.has(words.water);
  if (parts.empty()) return std::nullopt;
  if (water && by_percent) parts.insert(parts.begin() + 1, Part{std::nullopt, std::nullopt, Fraction(), std::nullopt});
  if (!mixes && parts.size() != 2) return std::nullopt;
  const std::string rate_unit = by_percent ? "%" : "€ je " + unit;
  const auto text = [](const Fraction& value) { return sum_text(value); };
  const auto in_shown = [&](const Fraction& per_x, const Fraction& offset, std::string who, std::string key) {
    const auto a = per_x / shown_scale, b = offset / shown_scale;
    if (a && b) problem.answers.push_back({std::move(who), *a, *b, std::move(key), shown_unit});
  };
  // Two known parts: the rate of the mixture.
  if (parts.size() == 2 && parts[0].amount && parts[0].rate && parts[1].amount && parts[1].rate) {
    const auto total = *parts[0].amount + *parts[1].amount;
    const auto first = *parts[0].amount * *parts[0].rate, second = *parts[1].amount * *parts[1].rate;
    const auto both = first && second ? *first + *second : std::nullopt;
    const auto left = total ? times(Term::unknown(), *total) : std::nullopt;
    if (!both || !left) return std::nullopt;
    const Term right{Fraction(), *both,
                     fmt::format("{}*{} + {}*{}", text(*parts[0].amount), text(*parts[0].rate), text(*parts[1].amount),
                                 text(*parts[1].rate)),
                     true};
    const Term mixed{left->a, left->b, fmt::format("({} + {})*x", text(*parts[0].amount), text(*parts[1].amount)),
                     false};
    const Equation equation{mixed, right};
    const auto root = equation.root();
    if (!root) return std::nullopt;
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text(by_percent ? "unknown_mixed_share" : "unknown_mixed_price");
    problem.solution = *root;
    problem.answers.push_back({"", whole(1), Fraction(), by_price ? "mixed_price" : "mixed_rate", rate_unit});
    return problem;
  }
  // Two rates and the mixture: how much of each.
  if (parts.size() == 3 && !parts[0].amount && parts[0].rate && !parts[1].amount && parts[1].rate && parts[2].amount &&
      parts[2].rate) {
    std::size_t asked = 0;
    for (const std::size_t at : asked_numbers)
      for (std::size_t index = 0; index < 2; ++index)
        if (value_of(*story.tokens[at].number) == parts[index].rate) asked = index;
    if (story.has(words.cheaper)) asked = parts[0].rate->to_double() <= parts[1].rate->to_double() ? 0 : 1;
    if (story.has(words.dearer)) asked = parts[0].rate->to_double() > parts[1].rate->to_double() ? 0 : 1;
    const Fraction &mine = *parts[asked].rate, &other = *parts[1 - asked].rate, &total = *parts[2].amount;
    const auto rest = Fraction() - whole(1);
    const Term others{*rest, total, text(total) + " - x", true};
    const auto left = times(Term::unknown(), mine), right = times(others, other);
    const auto sum = left && right ? plus(*left, *right) : std::nullopt;
    const auto worth = total * *parts[2].rate;
    if (!sum || !worth) return std::nullopt;
    const Equation equation{*sum, Term{Fraction(), *worth, text(*parts[2].rate) + "*" + text(total), false}};
    const auto root = equation.root();
    const auto left_over = root ? total - *root : std::nullopt;
    if (!root || !left_over || root->numerator() < 0 || left_over->numerator() < 0) {
      problem.missing = kStoryTexts.text("no_such_mixture");
      return problem;
    }
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.fill("unknown_of_rate", replace_all(text(mine), ".", ","), rate_unit);
    problem.solution = *root;
    in_shown(whole(1), Fraction(), replace_all(text(mine), ".", ",") + " " + rate_unit, "part_amount");
    in_shown(*rest, total, replace_all(text(other), ".", ",") + " " + rate_unit, "part_amount");
    return problem;
  }
  // One part, water added, the rate wanted: how much water.
  if (water && parts.size() == 3 && parts[0].amount && parts[0].rate && !parts[1].amount && parts[2].rate &&
      !parts[2].amount) {
    const auto solute = *parts[0].amount * *parts[0].rate;
    const auto grown = plus(Term::constant(*parts[0].amount), Term::unknown());
    const auto diluted = grown ? times(*grown, *parts[2].rate) : std::nullopt;
    if (!solute || !diluted) return std::nullopt;
    const Equation equation{Term{Fraction(), *solute, text(*parts[0].amount) + "*" + text(*parts[0].rate), false},
                            *diluted};
    const auto root = equation.root();
    if (!root || root->numerator() < 0) {
      problem.missing = kStoryTexts.text("no_such_mixture");
      return problem;
    }
    problem.equation = equation.text();
    problem.unknown = kStoryTexts.text("unknown_water");
    problem.solution = *root;
    in_shown(whole(1), Fraction(), kStoryTexts.text("water"), "part_amount");
    return problem;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------------------
// "die summe zweier zahlen ist 100, ihre differenz ist 24".

std::optional<StoryProblem> sum_and_difference(const Story& story) {
  const StoryWords& words = story.words;
  if (!story.has(words.groups)) return std::nullopt;
  std::optional<Fraction> sum, difference;
  StoryProblem problem;
  std::size_t clause_begin = 0;
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (story.is_stop(at)) clause_begin = at + 1;
    if (!story.is_number(at)) continue;
    const auto value = value_of(*story.tokens[at].number);
    if (!value) return std::nullopt;
    problem.reading.use(story.tokens[at].span);
    // "zwei zahlen", "zweier zahlen": how many.
    if (at + 1 < story.tokens.size() && story.is(at + 1, words.groups) && *value == whole(2)) continue;
    bool in_sum = false, in_difference = false;
    for (std::size_t inside = clause_begin; inside < at; ++inside) {
      in_sum = in_sum || story.is(inside, words.together);
      in_difference = in_difference || story.is(inside, words.difference);
    }
    if (in_difference && !difference)
      difference = value;
    else if (in_sum && !in_difference && !sum)
      sum = value;
    else
      return std::nullopt;
  }
  if (!sum || !difference) return std::nullopt;
  const auto larger = plus(Term::unknown(), *difference);
  const auto both = larger ? plus(Term::unknown(), *larger) : std::nullopt;
  if (!both) return std::nullopt;
  const Equation equation{*both, Term::constant(*sum)};
  const auto root = equation.root();
  if (!root) return std::nullopt;
  problem.equation = equation.text();
  problem.unknown = kStoryTexts.text("unknown_smaller");
  problem.solution = *root;
  problem.answers.push_back({kStoryTexts.text("larger_number"), whole(1), *difference, "count"});
  problem.answers.push_back({kStoryTexts.text("smaller_number"), whole(1), Fraction(), "count"});
  return problem;
}

}  // namespace

std::optional<StoryProblem> story_problem_in(std::string_view message) {
  const Story story{message, number_tokens_in(message)};
  if (auto problem = RelationReader(story).read()) return problem;
  if (auto problem = consecutive_numbers(story)) return problem;
  if (auto problem = sum_and_difference(story)) return problem;
  if (auto problem = working_together(story)) return problem;
  if (auto problem = legs_of_animals(story)) return problem;
  if (auto problem = coins_of_two_kinds(story)) return problem;
  if (auto problem = shares_of_a_whole(story)) return problem;
  if (auto problem = two_who_move(story)) return problem;
  if (auto problem = mixture_of_two(story)) return problem;
  if (auto problem = number_thought_of(story)) return problem;
  return std::nullopt;
}

}  // namespace oxel
