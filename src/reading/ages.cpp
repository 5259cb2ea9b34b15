/*
 * Turns a short German story about ages into a sum that gives the age or the age gap asked for.
 * The message is cut into tokens, then into clauses, and a clause with a number fills one slot: a
 * person's age now, an age at another moment, or a difference between two people. Pronouns are
 * stored as a placeholder while reading and bound to a name only after the last clause, because
 * the name may come later. The kind of question then picks the formula. A slot filled twice gives
 * nothing instead of a guess.
 */
#include "reading/ages.h"

#include <map>

#include "reading/number_tokens.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct AgeWords {
  std::string comment;
  Texts me;
  Texts others;
  Texts possessives;
  Texts verbs;
  Texts years;
  Texts older;
  Texts younger;
  Texts when;
  Texts birth;
  Texts difference;
  Texts age_asked;
  Texts clause_ends;
};
BOOST_DESCRIBE_STRUCT(AgeWords, (),
                      (comment, me, others, possessives, verbs, years, older, younger, when, birth, difference,
                       age_asked, clause_ends))

const AgeWords& age_words() {
  static const AgeWords words = read_asset<AgeWords>("reading/age_words.json");
  return words;
}

constexpr std::string_view kMe = "ich";
// Stands for a pronoun until resolved() finds its name. No token can collide with it, as a person
// word consists of letters only.
constexpr std::string_view kOther = "*";

bool is_letters(const NumberToken& token) {
  return !token.number && std::ranges::all_of(to_chars(token.folded), is_alphabetic) && !token.folded.empty();
}

/// Who a word names: the writer, the other one of the story, or a person by name or kin ("vater", "tom").
std::optional<std::string> person_of(const std::vector<NumberToken>& tokens, std::size_t at) {
  const AgeWords& lexicon = age_words();
  const NumberToken& token = tokens[at];
  if (!is_letters(token)) return std::nullopt;
  if (is_one_of(token.folded, lexicon.me)) return std::string(kMe);
  if (is_one_of(token.folded, lexicon.others)) return std::string(kOther);
  // Words with a job in the sentence are ruled out before their place is looked at; otherwise a
  // word for years next to a verb would pass for a name. The size counts bytes, and words under
  // three are dropped as well.
  if (is_one_of(token.folded, lexicon.verbs) || is_one_of(token.folded, lexicon.possessives) ||
      is_one_of(token.folded, lexicon.when) || is_one_of(token.folded, lexicon.age_asked) ||
      is_one_of(token.folded, lexicon.years) || is_one_of(token.folded, lexicon.older) ||
      is_one_of(token.folded, lexicon.younger) || is_stem_word(token.folded, lexicon.birth) ||
      is_stem_word(token.folded, lexicon.difference) || token.folded.size() < 3)
    return std::nullopt;
  // "mein vater", "lisa ist": a noun after a possessive, or a word right before a verb.
  const bool after_possessive = at > 0 && is_one_of(tokens[at - 1].folded, lexicon.possessives);
  const bool before_verb = at + 1 < tokens.size() && is_one_of(tokens[at + 1].folded, lexicon.verbs);
  const bool after_verb = at > 0 && is_one_of(tokens[at - 1].folded, lexicon.verbs);
  // "älter als lisa": the one compared with.
  const bool compared = at > 0 && tokens[at - 1].folded == "als";
  // Place alone decides, there is no list of names. The folded word itself becomes the key, so a
  // person must be named by the same word throughout: "vater" and "papa" would count as two.
  if (after_possessive || before_verb || after_verb || compared) return token.folded;
  return std::nullopt;
}

struct Age {
  const NumberToken* number;
  std::string value;
};

}  // namespace

std::optional<PriceQuestion> age_story_in(std::string_view message) {
  const AgeWords& lexicon = age_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  const auto has = [&](const Texts& words) {
    return std::ranges::any_of(tokens, [&](const NumberToken& token) { return is_stem_word(token.folded, words); });
  };
  const bool asks_difference = has(lexicon.difference);
  std::optional<std::size_t> asked_at;
  // The position right behind the two words, which equals the token count when the message ends
  // there. With several such questions the last one counts.
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (tokens[index].folded == "wie" && is_one_of(tokens[index + 1].folded, lexicon.age_asked)) asked_at = index + 2;
  if (!asks_difference && !asked_at) return std::nullopt;

  // Each clause: its person, and its number in the role the words give it.
  std::map<std::string, Age> ages;
  std::optional<std::pair<std::string, Age>> then;  // "wenn ich 30 bin"
  struct Difference {
    std::string elder, younger;
    Age years;
  };
  std::optional<Difference> difference;
  std::vector<std::string> people;
  const auto meet = [&](const std::string& person) {
    if (person != kOther && std::ranges::find(people, person) == people.end()) people.push_back(person);
  };
  std::optional<std::string> asked;
  std::optional<std::pair<const char*, Age>> later;  // "in 5 jahren"
  bool asked_at_birth = false;
  std::size_t first = 0;
  PriceQuestion found;
  for (std::size_t end = 0; end <= tokens.size(); ++end) {
    if (end < tokens.size() && !(is_one_of(tokens[end].folded, lexicon.clause_ends) && end > first)) continue;
    const std::size_t from = first, to = end;
    // The word that ended this clause opens the next one, so a "wenn" that ends a clause is found
    // at `from` of the following one.
    first = end;
    std::vector<std::size_t> numbers;
    std::vector<std::pair<std::size_t, std::string>> persons;
    bool is_when = false;
    for (std::size_t at = from; at < to; ++at) {
      if (tokens[at].number) numbers.push_back(at);
      // "ich bin" names the writer once.
      if (const auto person = person_of(tokens, at);
          person && std::ranges::none_of(persons, [&](const auto& named) { return named.second == *person; }))
        persons.emplace_back(at, *person);
      is_when |= at == from && is_one_of(tokens[at].folded, lexicon.when);
      is_when |=
          at == from + 1 && is_one_of(tokens[from].folded, {"und"}) && is_one_of(tokens[at].folded, lexicon.when);
    }
    // "wie alt ist er", "wie alt war meine mutter bei meiner geburt": the question's own clause.
    if (asked_at && *asked_at >= from && *asked_at <= to) {
      // "wie alt ist sie in 5 jahren", "vor 3 jahren": the age so many years on or back.
      for (const std::size_t at : numbers) {
        const bool in_years = at + 1 < tokens.size() && is_one_of(tokens[at + 1].folded, lexicon.years);
        const std::string before = at > 0 ? tokens[at - 1].folded : "";
        // A number in the question must have "in" or "vor" before it and a word for years behind
        // it, and there may be only one; the sign in the formula follows from that first word.
        if (!in_years || (before != "in" && before != "vor") || later || tokens[at].number->value < 0)
          return std::nullopt;
        later = std::pair{before == "in" ? "+" : "-", Age{&tokens[at], plain_number(tokens[at].number->value)}};
        use_with_unit(found.reading, message, tokens[at].span);
      }
      // Only the first person behind "wie alt" is the one asked about; others in this clause are
      // not counted among the people.
      for (const auto& [at, person] : persons)
        if (at >= *asked_at && !asked) asked = person;
      if (asked) meet(*asked);
      for (std::size_t at = from; at < to; ++at) asked_at_birth |= is_stem_word(tokens[at].folded, lexicon.birth);
      continue;
    }
    // A clause without a number tells nothing, and its people do not use up the limit of two.
    if (numbers.empty()) continue;
    if (numbers.size() != 1 || persons.empty()) return std::nullopt;
    for (const auto& [at, person] : persons) meet(person);
    const NumberToken& number = tokens[numbers.front()];
    const double value = number.number->value;
    // Ages and gaps are whole years from 0 to 130; 12,5 or 140 ends the reading.
    if (value < 0 || value > 130 || value != std::floor(value)) return std::nullopt;
    const Age age{&number, plain_number(value)};
    const std::size_t behind = numbers.front() + 1;
    const bool in_years = behind < tokens.size() && is_one_of(tokens[behind].folded, lexicon.years);
    const std::size_t compared = behind + (in_years ? 1 : 0);
    const bool older = compared < tokens.size() && is_stem_word(tokens[compared].folded, lexicon.older);
    const bool younger = compared < tokens.size() && is_stem_word(tokens[compared].folded, lexicon.younger);
    use_with_unit(found.reading, message, number.span);
    if (older || younger) {
      // "tom ist 7 jahre älter als lisa", "mein bruder ist 3 jahre jünger als ich".
      std::optional<std::string> subject, other;
      // The side of the number decides the role: in "tom ist 7 jahre älter als lisa" tom stands
      // before the 7 and is the subject, lisa behind it is the other. Of several people on one
      // side the last is kept.
      for (const auto& [at, person] : persons) (at < numbers.front() ? subject : other) = person;
      // "meine schwester ist 3 jahre älter": than the other one of the story.
      if (!other) other = "?";
      if (!subject || difference) return std::nullopt;
      // A word for younger swaps the two, so `elder` holds the older one whichever word was used:
      // "3 jahre jünger als ich" makes the writer the elder.
      difference = older ? Difference{*subject, *other, age} : Difference{*other, *subject, age};
    } else if (is_when) {
      if (persons.size() != 1 || then) return std::nullopt;
      then = std::pair{persons.front().second, age};
    } else {
      if (persons.size() != 1 || ages.contains(persons.front().second)) return std::nullopt;
      ages.emplace(persons.front().second, age);
    }
  }
  if (people.size() > 2 || people.empty()) return std::nullopt;
  // "er", "sie": the one of the story who is not the writer.
  const auto resolved = [&](const std::string& person) -> std::optional<std::string> {
    if (person != kOther) return person;
    std::optional<std::string> other;
    for (const std::string& named : people)
      if (named != kMe) {
        // With two named people besides the writer a pronoun could mean either, so it stays
        // unresolved.
        if (other) return std::nullopt;
        other = named;
      }
    return other;
  };
  std::map<std::string, Age> known;
  for (const auto& [person, age] : ages) {
    const auto who = resolved(person);
    // A name and a pronoun can turn out to be the same person here: "lisa ist 15, sie ist 16"
    // gives nothing.
    if (!who || known.contains(*who)) return std::nullopt;
    known.emplace(*who, age);
  }
  if (difference) {
    const auto other_than = [&](const std::string& person) -> std::optional<std::string> {
      const auto one = resolved(person);
      if (!one || people.size() != 2) return std::nullopt;
      return people[0] == *one ? people[1] : people[0];
    };
    // A comparison that names only its subject left "?" for the other side. It becomes the second
    // of the two people; if there is none, "?" stays, equals no person's key, and no formula
    // accepts the difference.
    if (difference->younger == "?") difference->younger = other_than(difference->elder).value_or("?");
    if (difference->elder == "?") difference->elder = other_than(difference->younger).value_or("?");
    const auto elder = resolved(difference->elder), younger = resolved(difference->younger);
    if (!elder || !younger || *elder == *younger) return std::nullopt;
    difference->elder = *elder;
    difference->younger = *younger;
  }
  const auto year_text = [](const Age& age) { return age.value; };
  found.is_money = false;
  found.unit = "Jahre";
  if (asks_difference && !asked) {
    if (known.size() != 2 || difference || then) return std::nullopt;
    const Age& a = known.begin()->second;
    const Age& b = std::next(known.begin())->second;
    // The larger age goes first, so the gap is never negative: 82 and 25 give 82 - 25 = 57 in
    // either order of telling.
    const bool a_first = std::stod(a.value) >= std::stod(b.value);
    const Age& high = a_first ? a : b;
    const Age& low = a_first ? b : a;
    found.sum = fmt::format("{} - {}", high.value, low.value);
    found.shown = fmt::format("{} − {}", year_text(high), year_text(low));
    return found;
  }
  if (!asked) return std::nullopt;
  const auto who = resolved(*asked);
  if (!who) return std::nullopt;
  // "wie alt ist sie in 5 jahren": her age now, so many years on.
  if (later) {
    // Needs exactly one told age, that of the person asked about. With 15 told, "in 5 jahren"
    // gives 15 + 5 and "vor 3 jahren" gives 15 - 3.
    if (known.size() != 1 || !known.contains(*who) || difference || then || asked_at_birth) return std::nullopt;
    found.sum = fmt::format("{} {} {}", known.at(*who).value, later->first, later->second.value);
    found.shown = fmt::format("{} {} {}", known.at(*who).value, *later->first == '+' ? "+" : "−", later->second.value);
    return found;
  }
  if (asked_at_birth) {
    // "wie alt war meine mutter bei meiner geburt": her age less mine.
    if (*who == kMe || !known.contains(*who) || !known.contains(std::string(kMe)) || known.size() != 2 || difference ||
        then)
      return std::nullopt;
    found.sum = fmt::format("{} - {}", known.at(*who).value, known.at(std::string(kMe)).value);
    found.shown = fmt::format("{} − {}", known.at(*who).value, known.at(std::string(kMe)).value);
    return found;
  }
  if (then) {
    // "wie alt ist er, wenn ich 30 bin": his age now, and the years until then.
    const auto at = resolved(then->first);
    if (!at || *at == *who || !known.contains(*who) || !known.contains(*at) || known.size() != 2 || difference)
      return std::nullopt;
    // The bracket is the years between now and then: with 48, 19 and 30 it is 11, and the answer
    // 59. A moment already past makes it negative and counts back.
    found.sum = fmt::format("{} + ({} - {})", known.at(*who).value, then->second.value, known.at(*at).value);
    found.shown = fmt::format("{} + ({} − {})", known.at(*who).value, then->second.value, known.at(*at).value);
    return found;
  }
  // What remains is a difference plus one told age, and the person asked about must be the one
  // whose age is not told. With lisa 15 and tom 7 years older, asking for tom gives 15 + 7 = 22.
  if (!difference || known.size() != 1 || known.contains(*who)) return std::nullopt;
  const auto& [person, age] = *known.begin();
  if (person == difference->younger && *who == difference->elder) {
    found.sum = fmt::format("{} + {}", age.value, difference->years.value);
    found.shown = fmt::format("{} + {}", age.value, difference->years.value);
  } else if (person == difference->elder && *who == difference->younger) {
    found.sum = fmt::format("{} - {}", age.value, difference->years.value);
    found.shown = fmt::format("{} − {}", age.value, difference->years.value);
  } else {
    return std::nullopt;
  }
  return found;
}

}  // namespace oxel
