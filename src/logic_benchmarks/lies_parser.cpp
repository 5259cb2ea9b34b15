#include "logic_benchmarks/lies_parser.h"

#include <set>

namespace oxel::lies {
namespace {

using Bindings = std::map<std::string, std::string>;

/// The proof repeats a name in every step, so a paragraph must not pass for one.
constexpr std::size_t kLongestName = 200;

struct TruthPhrase {
  std::string_view words;
  bool truthful;
};

constexpr TruthPhrase kAboutOne[] = {{" tells the truth", true},
                                     {" sagt die wahrheit", true},
                                     {" lies", false},
                                     {" lügt", false},
                                     {" die wahrheit sagt", true}};
constexpr TruthPhrase kAboutTwo[] = {{" tell the truth", true}, {" lie", false}};
constexpr std::string_view kSays[] = {" says that ", " says ", " sagt, dass ", " sagt ", " sagt, ", " sagt: "};
constexpr std::string_view kIsAt[] = {" is at the ", " is in the ", " ist im ", " ist am ", " ist in der "};
constexpr std::string_view kPersonAt[] = {"the person at the ", "the person in the ", "die person im ",
                                          "die person am ", "die person in der "};

/// Lower case for the letters that the phrases hold. Unlike `to_lower` it keeps every byte in its place.
std::string folded(std::string_view text) { return replace_all(to_ascii_lower(text), "Ü", "ü"); }

/// What stands before and behind the first `phrase` in any case.
std::optional<std::pair<std::string_view, std::string_view>> around(std::string_view text, std::string_view phrase) {
  const std::size_t at = folded(text).find(phrase);
  if (at == std::string::npos) return std::nullopt;
  return std::pair(text.substr(0, at), text.substr(at + phrase.size()));
}

std::optional<std::string_view> behind(std::string_view text, std::string_view opening) {
  if (!equals_ignoring_ascii_case(text.substr(0, opening.size()), opening)) return std::nullopt;
  return text.substr(opening.size());
}

/// "Ein Rätsel: Ada" is Ada.
std::string_view without_lead_in(std::string_view text) {
  const std::size_t colon = text.rfind(": ");
  return trim(colon == std::string_view::npos ? text : text.substr(colon + 1));
}

std::string strip_that_clause(std::string_view text) {
  text = without_lead_in(text);
  for (const std::string_view conjunction : {"that ", "dass "})
    while (text.starts_with(conjunction)) text.remove_prefix(conjunction.size());
  text = first_chars(trim(text), kLongestName);
  const std::string_view initial = first_chars(text, 1);
  return to_upper(initial).append(text.substr(initial.size()));
}

/// Someone at a place that nobody is bound to is a person of their own.
std::string parse_person_location(std::string_view text, const Bindings& person_at) {
  for (const std::string_view opening : kPersonAt)
    if (const auto place = behind(without_lead_in(text), opening))
      if (const auto bound = person_at.find(to_lower(trim(*place))); bound != person_at.end()) return bound->second;
  return strip_that_clause(text);
}

/// Who stands between `opening` and `phrase` in a question.
std::optional<std::string_view> asked_person(std::string_view sentence, std::string_view opening,
                                             std::string_view phrase) {
  const auto halves = around(behind(sentence, opening).value_or(""), phrase);
  return halves ? std::optional(halves->first) : std::nullopt;
}

bool bind_location(Puzzle& puzzle, std::string_view sentence) {
  if (contains_any(folded(sentence), {"says", "sagt", "tells", "lies", "lügt"})) return false;
  for (const std::string_view phrase : kIsAt) {
    const auto halves = around(sentence, phrase);
    if (!halves) continue;
    const std::string person = strip_that_clause(halves->first);
    const std::string place = to_lower(trim(halves->second));
    if (person.empty() || place.empty()) continue;
    puzzle.person_at[place] = person;
    puzzle.location_of[person] = place;
    return true;
  }
  return false;
}

/// A statement whose people are still as the sentence writes them.
struct Claim {
  std::vector<std::string_view> people;
  bool truthful;
};

std::optional<Claim> claim_about_one(std::string_view text, std::span<const TruthPhrase> phrases = kAboutOne) {
  for (const auto& [words, truthful] : phrases)
    if (const auto halves = around(text, words)) return Claim{{halves->first}, truthful};
  return std::nullopt;
}

std::optional<Claim> claim_about_both(std::string_view text) {
  const auto halves = around(behind(text, "both ").value_or(""), " and ");
  std::optional<Claim> claim = halves ? claim_about_one(halves->second, kAboutTwo) : std::nullopt;
  if (claim) claim->people.insert(claim->people.begin(), halves->first);
  return claim;
}

std::optional<Claim> claim_of(std::string_view sentence) {
  if (behind(sentence, "wer ") || behind(sentence, "who ")) return std::nullopt;  // "Wer lügt?" is about nobody.
  for (const std::string_view says : kSays) {
    const auto halves = around(sentence, says);
    if (!halves) continue;
    std::optional<Claim> claim = claim_about_both(trim(halves->second));
    if (!claim) claim = claim_about_one(trim(halves->second));
    if (!claim) continue;
    claim->people.insert(claim->people.begin(), halves->first);
    return claim;
  }
  return claim_about_one(sentence);
}

/// Words that a sentence about someone's honesty holds, seen after a blank or in its middle.
bool speaks_of_truth(std::string_view sentence) {
  return contains_any(" " + folded(sentence), {" lie", " lying", " lüg", "truth", "wahrheit"});
}

void add_statement(Puzzle& puzzle, std::string_view sentence, bool is_question) {
  constexpr StatementKind kKindByPeople[] = {StatementKind::Direct, StatementKind::Says, StatementKind::SaysBoth};
  const std::optional<Claim> claim = claim_of(sentence);
  if (!claim) {
    if (!is_question && speaks_of_truth(sentence)) puzzle.unread.emplace_back(sentence);
    return;
  }
  Texts people;
  for (const std::string_view person : claim->people) people.push_back(parse_person_location(person, puzzle.person_at));
  puzzle.statements.push_back({kKindByPeople[people.size() - 1], people, claim->truthful, std::string(sentence)});
}

}  // namespace

Puzzle parse_puzzle(std::string_view prompt) {
  Puzzle puzzle;
  std::vector<std::string_view> asked;
  std::vector<std::pair<std::string_view, bool>> claims;
  for (std::string_view sentence : split_words(prompt, [](char32_t c) { return c == '\n' || c == '.' || c == '?'; })) {
    // A question that fits no pattern, such as "Wer lügt?", is no statement that went unread.
    const bool ends_in_question_mark = sentence.end() != prompt.end() && *sentence.end() == '?';
    sentence = trim(sentence);
    if (const auto english = asked_person(sentence, "does ", " tell the truth")) {
      asked.push_back(*english);
    } else if (const auto german = asked_person(sentence, "sagt ", " die wahrheit")) {
      asked.push_back(*german);
      puzzle.asked_in_german = true;
    } else if (!sentence.empty()) {
      ++puzzle.sentence_count;
      if (!bind_location(puzzle, sentence)) claims.push_back({sentence, ends_in_question_mark});
    }
  }

  // Only now is it known who is where.
  for (const auto& [sentence, is_question] : claims) add_statement(puzzle, sentence, is_question);
  std::set<std::string> seen{""};
  for (const std::string_view person : asked)
    if (const auto [name, is_new] = seen.insert(parse_person_location(person, puzzle.person_at)); is_new)
      puzzle.asked.push_back(*name);
  return puzzle;
}

}  // namespace oxel::lies
