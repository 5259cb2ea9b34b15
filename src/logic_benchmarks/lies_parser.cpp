#include "logic_benchmarks/lies_parser.h"

#include <set>

#include "support/assets.h"

namespace oxel::lies {
namespace {

using Bindings = std::map<std::string, std::string>;

/// The proof repeats a name in every step, so a paragraph must not pass for one.
constexpr std::size_t kLongestName = 200;

/// A phrase that says of somebody whether they tell the truth: " lügt" says they lie. A negated phrase stands before
/// the one that it holds, so that " nicht lügt" is read before " lügt".
struct TruthPhrase {
  std::string words;
  bool truthful = false;
};
BOOST_DESCRIBE_STRUCT(TruthPhrase, (), (words, truthful))

/// What a web of lies is written in, in lower case and with the blanks around each phrase that it must have.
struct LiesPhrases {
  /// Behind one name: "Ada lügt".
  std::vector<TruthPhrase> about_one;
  /// Behind "both ... and ...".
  std::vector<TruthPhrase> about_two;
  /// The ends of "Ben und Cy lügen" and "Ben and Cy are lying", which name two people without "both".
  std::vector<TruthPhrase> about_pair;
  Texts says;
  Texts is_at;
  Texts person_at;
};
BOOST_DESCRIBE_STRUCT(LiesPhrases, (), (about_one, about_two, about_pair, says, is_at, person_at))

const LiesPhrases& lies_phrases() {
  static const auto phrases = read_asset<LiesPhrases>("logic_benchmarks/lies_phrases.json");
  return phrases;
}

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
  for (const std::string_view opening : lies_phrases().person_at)
    if (const auto place = behind(without_lead_in(text), opening))
      if (const auto bound = person_at.find(to_lower(trim(*place))); bound != person_at.end()) return bound->second;
  return strip_that_clause(text);
}

bool bind_location(Puzzle& puzzle, std::string_view sentence) {
  if (contains_any(folded(sentence), {"says", "sagt", "tells", "lies", "lügt", "claims", "behauptet", "lying", "lüg"}))
    return false;
  for (const std::string_view phrase : lies_phrases().is_at) {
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

/// The phrase must end the text: in "Ben lügt oder Cy sagt die Wahrheit" the claim about Ben is not all there is.
std::optional<Claim> claim_about_one(std::string_view text,
                                     std::span<const TruthPhrase> phrases = lies_phrases().about_one) {
  text = trim(text);
  const std::string lower = folded(text);
  for (const auto& [words, truthful] : phrases)
    if (lower.ends_with(words)) return Claim{{text.substr(0, text.size() - words.size())}, truthful};
  return std::nullopt;
}

/// "Ben and Cy lie", "Ben und Cy sagen beide die Wahrheit": the claim ends the text, and neither name holds a verb.
std::optional<Claim> claim_about_pair(std::string_view text) {
  std::optional<std::pair<std::string_view, std::string_view>> halves;
  for (const std::string_view conjunction : {" and ", " und "})
    if (!halves) halves = around(text, conjunction);
  if (!halves) return std::nullopt;
  for (const auto& [words, truthful] : lies_phrases().about_pair) {
    const std::string lower = folded(halves->second);
    if (!lower.ends_with(words)) continue;
    std::string_view second = trim(halves->second.substr(0, halves->second.size() - words.size()));
    for (const std::string_view both : {" both", " beide"})
      if (folded(second).ends_with(both)) second = trim(second.substr(0, second.size() - both.size()));
    const auto has_verb = [](std::string_view name) { return claim_about_one(name).has_value(); };
    if (second.empty() || trim(halves->first).empty() || has_verb(halves->first) || has_verb(second))
      return std::nullopt;
    return Claim{{halves->first, second}, truthful};
  }
  return std::nullopt;
}

std::optional<Claim> claim_about_both(std::string_view text) {
  for (const std::string_view both : {"both ", "sowohl "}) {
    const std::optional<std::string_view> rest = behind(text, both);
    if (!rest) continue;
    const auto halves = around(*rest, both == "both " ? " and " : " als auch ");
    std::optional<Claim> claim = halves ? claim_about_one(halves->second, lies_phrases().about_two) : std::nullopt;
    if (!claim && halves) claim = claim_about_one(halves->second, lies_phrases().about_pair);
    if (claim) claim->people.insert(claim->people.begin(), halves->first);
    if (claim) return claim;
  }
  return claim_about_pair(text);
}

std::optional<Claim> claim_of(std::string_view sentence) {
  if (behind(sentence, "wer ") || behind(sentence, "who ")) return std::nullopt;  // "Wer lügt?" is about nobody.
  for (const std::string_view says : lies_phrases().says) {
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

/// "Ben und Cy lügen" says of each of them what "Ben lügt" says of one.
std::vector<Claim> direct_claims_about_pair(std::string_view sentence) {
  const std::string lower = folded(sentence);
  if (std::ranges::any_of(lies_phrases().says, [&](std::string_view says) { return lower.contains(says); })) return {};
  const std::optional<Claim> pair = claim_about_pair(sentence);
  if (!pair) return {};
  return {Claim{{pair->people[0]}, pair->truthful}, Claim{{pair->people[1]}, pair->truthful}};
}

/// Words that a sentence about someone's honesty, or about what someone says, holds, seen after a blank or in its
/// middle.
bool speaks_of_truth(std::string_view sentence) {
  return contains_any(" " + folded(sentence),
                      {" lie", " lying", " liar", " lüg", "truth", "wahrheit", "honest", "ehrlich", " wahr", " says",
                       " claims", " sagt", " behauptet", " meint"});
}

/// "Ada lies and Ben" is no name but two claims run together, which no form here reads.
bool is_one_name(std::string_view text) {
  const std::string lower = " " + folded(text) + " ";
  return !claim_about_one(text) && !contains_any(lower, {" and ", " und ", " or ", " oder "}) &&
         std::ranges::none_of(lies_phrases().says, [&](std::string_view says) { return lower.contains(says); });
}

void add_statement(Puzzle& puzzle, std::string_view sentence) {
  constexpr StatementKind kKindByPeople[] = {StatementKind::Direct, StatementKind::Says, StatementKind::SaysBoth};
  std::vector<Claim> claims = direct_claims_about_pair(sentence);
  if (claims.empty())
    if (std::optional<Claim> claim = claim_of(sentence)) claims.push_back(std::move(*claim));
  const auto names_people = [](const Claim& claim) { return std::ranges::all_of(claim.people, is_one_name); };
  if (!std::ranges::all_of(claims, names_people)) claims.clear();
  if (claims.empty() && speaks_of_truth(sentence)) puzzle.unread.emplace_back(sentence);
  for (const Claim& claim : claims) {
    Texts people;
    for (const std::string_view person : claim.people)
      people.push_back(parse_person_location(person, puzzle.person_at));
    puzzle.statements.push_back({kKindByPeople[people.size() - 1], people, claim.truthful, std::string(sentence)});
  }
}

struct Question {
  std::string_view person;
  bool german;
  /// "Lügt Ada?" and "Is Ada lying?" ask whether she lies, not whether she tells the truth.
  bool about_lying;
};

/// The questions that name one person: "Does Ada tell the truth?", "Is Ada telling the truth?", "Is Ada lying?",
/// "Does Ada lie?", "Sagt Ada die Wahrheit?", "Spricht Ada die Wahrheit?", "Lügt Ada?".
std::optional<Question> question_of(std::string_view sentence) {
  constexpr std::tuple<std::string_view, std::string_view, bool, bool> kForms[] = {
      {"does ", " tell the truth", false, false},
      {"sagt ", " die wahrheit", true, false},
      {"is ", " telling the truth", false, false},
      {"is ", " lying", false, true},
      {"does ", " lie", false, true},
      {"spricht ", " die wahrheit", true, false},
  };
  for (const auto& [opening, phrase, german, about_lying] : kForms) {
    const std::optional<std::string_view> rest = behind(sentence, opening);
    if (!rest || !folded(*rest).ends_with(phrase)) continue;
    return Question{rest->substr(0, rest->size() - phrase.size()), german, about_lying};
  }
  if (const std::optional<std::string_view> rest = behind(sentence, "lügt ")) return Question{*rest, true, true};
  return std::nullopt;
}

}  // namespace

Puzzle parse_puzzle(std::string_view prompt) {
  Puzzle puzzle;
  std::vector<Question> asked;
  std::vector<std::string_view> claims;
  for (std::string_view sentence : split_words(prompt, [](char32_t c) { return c == '\n' || c == '.' || c == '?'; })) {
    const bool ends_in_question_mark = sentence.end() != prompt.end() && *sentence.end() == '?';
    sentence = trim(sentence);
    if (const std::optional<Question> question = question_of(sentence)) {
      asked.push_back(*question);
      puzzle.asked_in_german = puzzle.asked_in_german || question->german;
    } else if (ends_in_question_mark) {
      // "Wer lügt?" asks about everybody; another question about truth or lies is one that goes unanswered.
      if (behind(sentence, "wer ") || behind(sentence, "who ")) {
        puzzle.asks_about_everybody = true;
        puzzle.asked_in_german = puzzle.asked_in_german || behind(sentence, "wer ");
      } else if (speaks_of_truth(sentence))
        puzzle.unread.emplace_back(std::string(sentence) + "?");
    } else if (!sentence.empty()) {
      ++puzzle.sentence_count;
      if (!bind_location(puzzle, sentence)) claims.push_back(sentence);
    }
  }

  // Only now is it known who is where.
  for (const std::string_view sentence : claims) add_statement(puzzle, sentence);
  std::set<std::string> seen{""};
  for (const auto& [person, german, about_lying] : asked)
    if (const auto [name, is_new] = seen.insert(parse_person_location(person, puzzle.person_at)); is_new) {
      puzzle.asked.push_back(*name);
      if (about_lying) puzzle.asked_about_lying.insert(*name);
    }
  return puzzle;
}

}  // namespace oxel::lies
