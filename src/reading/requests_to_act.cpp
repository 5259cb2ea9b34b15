#include "reading/requests_to_act.h"

#include <algorithm>

#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct ActionWords {
  std::string name;
  std::string label;
  Texts imperatives;
  Texts questions;
  Texts infinitives;
  std::optional<Texts> particles;
  std::optional<Texts> next;
  std::optional<Texts> objects;
  std::optional<Texts> unless;
  std::optional<Texts> not_after;
  std::optional<std::string> emergency_number;
  /// The object may stand behind a join of the same sentence: "pack butter und eier in den warenkorb".
  std::optional<bool> objects_across_joins;
};
BOOST_DESCRIBE_STRUCT(ActionWords, (),
                      (name, label, imperatives, questions, infinitives, particles, next, objects, unless, not_after,
                       emergency_number, objects_across_joins))

struct RequestWords {
  std::string comment;
  std::vector<ActionWords> actions;
  Texts fillers;
  Texts joins;
  Texts asking;
  Texts asking_fused;
  Texts clause_joins;
  Texts addressees;
  Texts formal_addressees;
  Texts subjects;
  Texts not_a_request;
  Texts not_after;
  Texts asks_of_the_chat;
};
BOOST_DESCRIBE_STRUCT(RequestWords, (),
                      (comment, actions, fillers, joins, asking, asking_fused, clause_joins, addressees,
                       formal_addressees, subjects, not_a_request, not_after, asks_of_the_chat))

const RequestWords& request_words() {
  static const RequestWords words = read_asset<RequestWords>("reading/action_words.json");
  return words;
}

const Texts kNone;

const Texts& or_none(const std::optional<Texts>& words) { return words ? *words : kNone; }

bool begins_with_a_digit(const Word& word) {
  return !word.folded.empty() && is_ascii_digit(static_cast<unsigned char>(word.folded.front()));
}

bool is_clause_sign(std::string_view folded) {
  return folded == "," || folded == ";" || folded == "." || folded == "!" || folded == "?" || folded == ":";
}

/// The words of a message cut into clauses at signs, line breaks and joining words, which belong to no clause. The
/// point of an ordinal ("am 12. mai") ends none.
struct Clause {
  std::vector<Word> words;
  bool asked = false;   // A question mark ends it.
  bool joined = false;  // A joining word opens it: "und gibst die gleich bei der zeitung auf".
  /// Its words and those of the clauses joined to it, up to the sign that ends them.
  std::vector<Word> through_joins;
};

std::vector<Clause> clauses_of(std::string_view message) {
  const RequestWords& lexicon = request_words();
  const std::vector<Word> tokens = tokens_in(message);
  std::vector<Clause> clauses(1);
  const auto close = [&clauses] {
    if (!clauses.back().words.empty()) clauses.emplace_back();
  };
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    const Word& token = tokens[at];
    if (at > 0 && message.substr(tokens[at - 1].span.end, token.span.begin - tokens[at - 1].span.end).contains('\n'))
      close();
    if (is_clause_sign(token.folded)) {
      const bool ordinal = token.folded == "." && at > 0 && begins_with_a_digit(tokens[at - 1]) &&
                           at + 1 < tokens.size() && !is_clause_sign(tokens[at + 1].folded);
      if (ordinal) continue;
      if (token.folded == "?") clauses.back().asked = true;
      close();
    } else if (is_one_of(token.folded, lexicon.joins)) {
      close();
      clauses.back().joined = true;
    } else {
      clauses.back().words.push_back(token);
    }
  }
  if (clauses.back().words.empty()) clauses.pop_back();
  for (std::size_t at = clauses.size(); at-- > 0;) {
    clauses[at].through_joins = clauses[at].words;
    if (at + 1 < clauses.size() && clauses[at + 1].joined)
      std::ranges::copy(clauses[at + 1].through_joins, std::back_inserter(clauses[at].through_joins));
  }
  return clauses;
}

bool holds_any(const std::vector<Word>& words, const Texts& parts) {
  return std::ranges::any_of(words, [&](const Word& word) {
    return std::ranges::any_of(parts, [&](const std::string& part) { return word.folded.contains(part); });
  });
}

bool holds_word(const std::vector<Word>& words, const Texts& candidates) {
  return std::ranges::any_of(words, [&](const Word& word) { return is_one_of(word.folded, candidates); });
}

/// Whether the clause asks for `action` by the verb at `verb`. An infinitive holds its particle: "anrufen".
bool fits(const ActionWords& action, const Clause& clause, std::size_t verb, bool infinitive = false) {
  const std::vector<Word>& words = clause.words;
  const std::vector<Word> after(words.begin() + static_cast<std::ptrdiff_t>(verb) + 1, words.end());
  if (action.objects &&
      !holds_any(action.objects_across_joins.value_or(false) ? clause.through_joins : words, *action.objects))
    return false;
  if (action.unless && holds_any(words, *action.unless)) return false;
  // "schreib bitte meiner Kollegin": fillers may stand between the imperative and the word that must follow it.
  const auto next =
      std::ranges::find_if(after, [](const Word& word) { return !is_one_of(word.folded, request_words().fillers); });
  if (action.next && !infinitive && (next == after.end() || !is_one_of(next->folded, *action.next))) return false;
  if (!after.empty() && (is_one_of(after.front().folded, request_words().not_after) ||
                         is_one_of(after.front().folded, or_none(action.not_after))))
    return false;
  return infinitive || !action.particles || holds_word(after, *action.particles);
}

/// An infinitive of the action that stands in `words` from `from` on, and not after "zu".
std::optional<std::size_t> infinitive_in(const ActionWords& action, const std::vector<Word>& words, std::size_t from) {
  for (std::size_t at = from; at < words.size(); ++at)
    if (is_one_of(words[at].folded, action.infinitives) && (at == 0 || words[at - 1].folded != "zu")) return at;
  return std::nullopt;
}

/// "rufen", "bestellen": the imperative as one says it to "Sie".
bool is_formal_imperative(std::string_view verb, const ActionWords& action) {
  return std::ranges::any_of(action.imperatives, [verb](const std::string& imperative) {
    return verb == imperative + (imperative.ends_with('e') ? "n" : "en");
  });
}

/// "bestells direkt", "schicks ab": the imperative with "es" fused on.
bool is_imperative_with_it(std::string_view verb, const ActionWords& action) {
  return std::ranges::any_of(action.imperatives, [verb](const std::string& imperative) {
    return !imperative.ends_with('s') && !imperative.ends_with('e') && verb == imperative + "s";
  });
}

/// `addressed_before`: the clause joins one that speaks to the companion, whose "du" it keeps ("hilfst du mir … und
/// gibst die gleich bei der zeitung auf?").
const ActionWords* action_asked_in(const Clause& clause, bool addressed_before) {
  const RequestWords& lexicon = request_words();
  const std::vector<Word>& words = clause.words;
  std::size_t first = 0;
  while (first < words.size() && is_one_of(words[first].folded, lexicon.fillers)) ++first;
  if (first == words.size()) return nullptr;
  const std::string& verb = words[first].folded;
  const bool addressed = first + 1 < words.size() && is_one_of(words[first + 1].folded, lexicon.addressees);
  const bool addressed_by_the_verb = addressed_before && !addressed;
  // "kannst du … bestellen", "kannste … bestellen", "… ob du … bestellen kannst".
  const bool fused = is_one_of(verb, lexicon.asking_fused);
  const bool asking = (addressed && is_one_of(verb, lexicon.asking)) || fused;
  const bool subordinate = addressed && is_one_of(verb, lexicon.clause_joins);
  if (!asking && !subordinate && is_one_of(verb, lexicon.not_a_request)) return nullptr;
  const std::size_t after_asking = first + (fused ? 1 : 2);
  // "bestellen sie mir bitte ein taxi"
  const bool formal = first + 1 < words.size() && is_one_of(words[first + 1].folded, lexicon.formal_addressees);
  // "tisch für zwei reservieren bitte": a bare infinitive that closes a clause without a subject.
  std::size_t last = words.size() - 1;
  while (last > first && is_one_of(words[last].folded, lexicon.fillers)) --last;
  const bool bare = !clause.asked && !holds_word(words, lexicon.subjects);
  for (const ActionWords& action : lexicon.actions) {
    if (subordinate) {
      // "… dass du mir ein taxi bestellst": the verb closes the clause.
      for (std::size_t at = first + 2; at < words.size(); ++at)
        if (is_one_of(words[at].folded, action.questions) && fits(action, clause, at, true)) return &action;
    }
    if (asking || subordinate) {
      if (const auto infinitive = infinitive_in(action, words, asking ? after_asking : first + 2);
          infinitive && fits(action, clause, *infinitive, true))
        return &action;
      continue;
    }
    // A verb alone is no request: "kauf" in "kauf oder miete".
    if (first + 1 < words.size() && (is_one_of(verb, action.imperatives) || is_imperative_with_it(verb, action)) &&
        fits(action, clause, first))
      return &action;
    if (formal && is_formal_imperative(verb, action) && fits(action, clause, first + 1)) return &action;
    if (addressed && is_one_of(verb, action.questions) && fits(action, clause, first + 1)) return &action;
    if (addressed_by_the_verb && is_one_of(verb, action.questions) && fits(action, clause, first)) return &action;
    // A call for help that cannot wait is heard in a message typed without signs, too.
    const std::size_t from = action.emergency_number ? first : last;
    if (const auto infinitive = bare ? infinitive_in(action, words, from) : std::nullopt;
        infinitive && (action.emergency_number || (*infinitive > first && *infinitive == last)) &&
        fits(action, clause, *infinitive, true))
      return &action;
  }
  return nullptr;
}

bool asks_of_the_chat(const std::vector<Clause>& clauses) {
  return std::ranges::any_of(clauses, [](const Clause& clause) {
    return clause.asked || holds_word(clause.words, request_words().asks_of_the_chat);
  });
}

TextSpan span_of(const std::vector<Clause>& clauses) {
  return {clauses.front().words.front().span.begin, clauses.back().words.back().span.end};
}

}  // namespace

RequestsToAct requests_to_act_in(std::string_view message) {
  RequestsToAct requests;
  const std::vector<Clause> clauses = clauses_of(message);
  // The clauses between two actions, or before the first or after the last, ask for something else when any of them
  // asks at all; "bestell mir brot und milch" asks for milk as part of the order.
  std::vector<Clause> between;
  const auto close_stretch = [&] {
    if (!between.empty() && asks_of_the_chat(between)) requests.other_requests.push_back(span_of(between));
    between.clear();
  };
  const Clause* before = nullptr;
  for (const Clause& clause : clauses) {
    const bool addressed_before =
        clause.joined && before != nullptr && holds_word(before->words, request_words().addressees);
    before = &clause;
    const ActionWords* action = action_asked_in(clause, addressed_before);
    if (action == nullptr) {
      between.push_back(clause);
      continue;
    }
    close_stretch();
    requests.actions.push_back({.action = action->name,
                                .label = action->label,
                                .span = span_of({clause}),
                                .emergency_number = action->emergency_number,
                                .with_numbers = std::ranges::any_of(clause.words, begins_with_a_digit)});
  }
  close_stretch();
  if (requests.actions.empty()) requests.other_requests.clear();
  return requests;
}

std::vector<TextSpan> clauses_asking_the_chat(std::string_view message) {
  std::vector<TextSpan> asking;
  for (const Clause& clause : clauses_of(message))
    if (asks_of_the_chat({clause})) asking.push_back(span_of({clause}));
  return asking;
}

std::string outside_actions(std::string_view message, const RequestsToAct& requests) {
  std::string rest(message);
  for (const RequestToAct& action : requests.actions)
    std::fill(rest.begin() + static_cast<std::ptrdiff_t>(action.span.begin),
              rest.begin() + static_cast<std::ptrdiff_t>(action.span.end), ' ');
  return rest;
}

}  // namespace oxel
