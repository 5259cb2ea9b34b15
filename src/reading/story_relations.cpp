#include "reading/story_terms.h"

#include <map>
#include <set>

namespace oxel::story_reading {
namespace {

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
  std::string unit_;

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
  // The subject comes first: "ich arbeite 3 stunden mehr", "es sind 4 mädchen mehr", "vor 5 jahren war peter".
  for (std::size_t ahead = clause.begin; ahead < at; ++ahead)
    if (is_name(ahead) || is_pronoun(ahead)) return ahead;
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
    // "zusammen 70 stunden": the unit of the answers.
    if (*number + 1 < clause.end)
      for (const auto& [name, shown] : words_.shares.shown_units)
        if (story_.word(*number + 1) == name) unit_ = shown;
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
  std::optional<std::size_t> not_read;
  for (std::size_t index = 0; index < clauses_.size(); ++index)
    if (!read_clause(index) && !not_read) not_read = index;
  const bool relates = std::ranges::any_of(statements_, [](const Statement& statement) {
    return statement.relation == Relation::Times || statement.relation == Relation::Plus;
  });
  // A comparison "als" or "wie" someone else makes it a story; a part of it that did not read is named, and no other
  // reader takes its numbers for something else.
  if (not_read) {
    const bool compares = std::ranges::any_of(statements_, [](const Statement& statement) {
      return (statement.relation == Relation::Times || statement.relation == Relation::Plus) && statement.object;
    });
    if (!compares || !question_clause_) return std::nullopt;
    const Clause& part = clauses_[*not_read];
    StoryProblem problem;
    problem.missing = kStoryTexts.fill("part_unread", story_.message.substr(story_.tokens[part.begin].span.begin,
                                                                            story_.tokens[part.end - 1].span.end -
                                                                                story_.tokens[part.begin].span.begin));
    for (std::size_t at = 0; at < story_.tokens.size(); ++at)
      if (story_.is_number(at)) problem.reading.use(story_.tokens[at].span);
    return problem;
  }
  // Without a question only a total makes it a story to solve: "mein vater ist dreimal so alt wie ich, zusammen sind
  // wir 60"; "er ist doppelt so alt wie sein sohn, der ist 20" is only told.
  const bool sums = std::ranges::any_of(statements_, [](const Statement& statement) {
    return statement.relation == Relation::Sum || statement.relation == Relation::Difference;
  });
  if (!relates || (!question_clause_ && !sums)) return std::nullopt;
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
  // Not where the question names one of the story already: "wie viel arbeite ich" is about "ich".
  if (question_clause_) {
    const Clause& asked_clause = clauses_[*question_clause_];
    const auto told = std::views::iota(asked_clause.begin, asked_clause.end);
    const bool names_told = std::ranges::any_of(told, [&](std::size_t at) {
      return story_.is(at, words_.me) || std::ranges::find(names, story_.word(at)) != names.end();
    });
    for (std::size_t at = asked_clause.begin; at < asked_clause.end && !names_told; ++at)
      if (is_name(at)) add_name(story_.word(at), at);
  }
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
    // A name of the story, else the first word that could be one.
    for (std::size_t at = question.begin; at < question.end && asked.empty(); ++at) {
      if (story_.is(at, words_.groups)) break;
      if (story_.is(at, words_.me) || (is_name(at) && std::ranges::find(names, story_.word(at)) != names.end()))
        asked.push_back(story_.is(at, words_.me) ? std::string("ich") : story_.word(at));
    }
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
    // "tom ist 7 jahre älter als lisa. lisa ist 15": every value follows from those given, without an unknown to
    // solve for and nothing left to check them by; that is no equation, and a reader of plain comparisons answers it.
    if (!base && std::ranges::all_of(used, std::identity{})) return std::nullopt;
    if (!base) return refuse(kStoryTexts.text("no_total"));
    known[*base] = Term::unknown();
    propagate();
    const bool is_age = story_.has(words_.age_words);
    unknown =
        kStoryTexts.fill(is_age ? "unknown_age" : "unknown_of", *base == "ich" ? "dir" : capitalized(shown[*base]));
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
    const std::string who = name != "ich" ? shown[name] : is_age ? "" : kStoryTexts.text("you");
    problem.answers.push_back({who, term.a, term.b,
                               is_age     ? (name == "ich" ? "age_you" : "age")
                               : is_money ? "money"
                                          : "count",
                               is_age || is_money ? "" : unit_});
  }
  for (std::size_t at = 0; at < story_.tokens.size(); ++at)
    if (used_numbers_.contains(at)) problem.reading.use(story_.tokens[at].span);
  return problem;
}

}  // namespace

std::optional<StoryProblem> compared_amounts(const Story& story) { return RelationReader(story).read(); }

}  // namespace oxel::story_reading
