#include "reading/side_numbers.h"

#include <map>
#include <ranges>

#include "reading/amounts.h"
#include "reading/asked_quantities.h"
#include "reading/calendar_dates.h"
#include "reading/clauses.h"
#include "reading/clock_times.h"
#include "reading/number_tokens.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kSideNumberTexts("reading/texts.txt");

/// Words of amounts that a story moves or marks: a delay, a change of weight, a mark on the road.
struct SideNumberMoves {
  Texts delay_words;
  Texts arrival_words;
  Texts change_words;
  Texts now_words;
  Texts road_marks;
};
BOOST_DESCRIBE_STRUCT(SideNumberMoves, (), (delay_words, arrival_words, change_words, now_words, road_marks))

/// Words around a year that tells when something happened: "seit 2019", "1985 geboren", "wir sind 2019 umgezogen",
/// "2019 zogen wir um".
struct SideNumberYears {
  Texts leads;
  Texts follows;
  Texts auxiliaries;
  Texts participle_prefixes;
  Texts subjects;
  /// "wir haben 2018 das haus gekauft": a verb made with "haben" whose object follows the year with an article.
  Texts having_auxiliaries;
  Texts articles;
};
BOOST_DESCRIBE_STRUCT(SideNumberYears, (),
                      (leads, follows, auxiliaries, participle_prefixes, subjects, having_auxiliaries, articles))

/// Words that tell a price: "à 2,35", "kostet"; and "pro qm", "der liter": a word for "per" before a unit.
struct SideNumberPrices {
  Texts marks;
  /// "zu 1,20", "für 3 €": words that tell a price only right before a number.
  Texts marks_before_numbers;
  Texts per_unit;
};
BOOST_DESCRIBE_STRUCT(SideNumberPrices, (), (marks, marks_before_numbers, per_unit))

/// What a group's count may leave untouched ("Zeit": how long the walk takes), and the sizes that name a group by a
/// hyphen ("eine 4-köpfige familie").
struct SideNumberGroups {
  Texts measures;
  Texts hyphened;
};
BOOST_DESCRIBE_STRUCT(SideNumberGroups, (), (measures, hyphened))

struct SideNumberWords {
  std::string comment;
  Texts people;
  Texts possessives;
  Texts age_verbs;
  Texts plural_age_verbs;
  std::vector<Texts> age_words;
  Texts age_years;
  Texts age_bounds;
  Texts age_ordinals;
  Texts ordinal_nouns;
  Texts date_leads;
  Texts clause_verbs;
  Texts label_nouns;
  Texts label_compounds;
  Texts size_units;
  Texts leads;
  Texts blockers;
  Texts joins;
  Texts day_spans;
  Texts story_ties;
  Texts story_ties_before;
  Texts story_pronouns;
  Texts story_wholes;
  Texts story_heads;
  Texts story_groups;
  Texts story_asking;
  Texts story_having;
  SideNumberGroups groups;
  Texts duration_units;
  Texts duration_verbs;
  Texts duration_hedges;
  Texts duration_leads;
  Texts growth_words;
  Texts periods;
  Texts body_words;
  SideNumberPrices prices;
  Texts kind_counts;
  Texts clothing_sizes_behind;
  Texts clothing_sizes_before;
  Texts companion_ties;
  Texts frequency_links;
  Texts frequency_asked;
  Texts contract_fees;
  Texts totals;
  Texts odometer_before;
  Texts odometer_behind;
  Texts vehicle_classes;
  Texts dwellings;
  SideNumberMoves moves;
  SideNumberYears years;
  std::map<std::string, std::vector<Texts>> asked;
  std::map<std::string, std::string> kinds;
};
BOOST_DESCRIBE_STRUCT(SideNumberWords, (),
                      (comment, people, possessives, age_verbs, plural_age_verbs, age_words, age_years, age_bounds,
                       age_ordinals, ordinal_nouns, date_leads, clause_verbs, label_nouns, label_compounds, size_units,
                       leads, blockers, joins, day_spans, story_ties, story_ties_before, story_pronouns, story_wholes,
                       story_heads, story_groups, story_asking, story_having, groups, duration_units, duration_verbs,
                       duration_hedges, duration_leads, growth_words, periods, body_words, prices, kind_counts,
                       clothing_sizes_behind, clothing_sizes_before, companion_ties, frequency_links, frequency_asked,
                       contract_fees, totals, odometer_before, odometer_behind, dwellings, vehicle_classes, moves,
                       years, asked, kinds))

const SideNumberWords& side_number_words() {
  static const SideNumberWords words = read_asset<SideNumberWords>("reading/side_number_words.json");
  return words;
}

/// The message as tokens, with what the readers of side numbers ask of each.
class Story {
 public:
  explicit Story(std::string_view message) : message_(message), tokens_(number_tokens_in(message)) {}

  std::size_t size() const { return tokens_.size(); }
  std::string_view text() const { return message_; }
  /// The token at `index`; past the last one, an empty token that is no number and no word.
  const NumberToken& at(std::size_t index) const {
    static const NumberToken kPastTheEnd{};
    return index < tokens_.size() ? tokens_[index] : kPastTheEnd;
  }
  std::string_view word(std::size_t index) const {
    return index < tokens_.size() ? std::string_view(tokens_[index].folded) : std::string_view();
  }
  bool is(std::size_t index, std::string_view text) const { return index < tokens_.size() && word(index) == text; }
  bool is_one(std::size_t index, const Texts& words) const {
    return index < tokens_.size() && !tokens_[index].number && is_one_of(word(index), words);
  }
  bool is_letters(std::size_t index) const {
    return index < tokens_.size() && !tokens_[index].number && !word(index).empty() &&
           std::ranges::all_of(to_chars(word(index)), is_alphabetic);
  }
  /// A whole number typed in digits: "14", "2019"; not "1,5", "neunzehn" or "12.06".
  std::optional<long> digits(std::size_t index) const {
    if (index >= tokens_.size() || !tokens_[index].number) return std::nullopt;
    const std::string_view text = tokens_[index].span.in(message_);
    if (text.empty() || text.size() > 6 || !std::ranges::all_of(text, is_ascii_digit)) return std::nullopt;
    return std::stol(std::string(text));
  }
  /// "liter" of "5-liter-eimer"; not "euro" of "2-euro-stücke", whose value is an amount.
  bool is_product_unit(std::size_t index) const {
    const ChatUnit* unit = unit_spelled(folded_for_units(word(index)));
    return unit && unit->quantity != "Geldbetrag";
  }
  bool has_unit(std::size_t index) const { return unit_behind(message_, tokens_[index].span).has_value(); }
  /// The kind of the unit behind a number ("Länge" of "1,68 m"); empty where none stands there.
  std::string unit_quantity(std::size_t index) const {
    const auto unit = unit_behind(message_, tokens_[index].span);
    return unit ? unit->quantity : std::string();
  }
  /// The first token behind a number's unit: ")" of "(7 kg)".
  std::size_t behind_unit(std::size_t index) const {
    const auto unit = unit_behind(message_, tokens_[index].span);
    std::size_t at = index + 1;
    while (unit && at < tokens_.size() && tokens_[at].span.begin < unit->span.end) ++at;
    return at;
  }
  /// Whether the sign right behind a number is a full stop that makes it an ordinal: "24." but not "24.5".
  bool is_ordinal(std::size_t index) const {
    return digits(index) && is(index + 1, ".") && tokens_[index + 1].span.begin == tokens_[index].span.end &&
           !digits(index + 2);
  }
  TextSpan span(std::size_t first, std::size_t last) const {
    return {tokens_[first].span.begin, tokens_[last].span.end};
  }
  /// The prepositions and articles right before `first` that belong to the phrase: "im" of "im zimmer 204".
  std::size_t with_leads(std::size_t first) const {
    const Texts& leads = side_number_words().leads;
    std::size_t begin = first;
    while (begin > 0 && first - begin < 2 && is_one(begin - 1, leads)) --begin;
    return begin;
  }

 private:
  std::string_view message_;
  std::vector<NumberToken> tokens_;
};

bool ends_clause(const Story& story, std::size_t index) {
  return index >= story.size() || story.is(index, ",") || story.is(index, ".") || story.is(index, ";") ||
         story.is(index, "!") || story.is(index, "?") || story.is(index, ")") || story.is(index, "und") ||
         story.is(index, "-") || story.is(index, ":");
}

/// The number of tokens of an age word phrase that begins at `index` ("jahre alt", "-jähriger"); 0 where none does.
std::size_t age_phrase_at(const Story& story, std::size_t index) {
  const std::size_t begin = story.is(index, "-") ? index + 1 : index;
  for (const Texts& phrase : side_number_words().age_words) {
    std::size_t matched = 0;
    while (matched < phrase.size() && story.is(begin + matched, phrase[matched])) ++matched;
    if (matched == phrase.size()) return begin - index + matched;
  }
  return 0;
}

/// Whether the word at `who` is a noun of a person or an animal: "sohn", "hunden", "3 geschwister".
bool is_person_noun(const Story& story, std::size_t who) {
  if (!story.is_letters(who)) return false;
  const SideNumberWords& words = side_number_words();
  if (story.is_one(who, words.people) || story.is_one(who, words.story_groups)) return true;
  // "hunden", "katzen": the people and animals in any number and case.
  return story.word(who).size() >= 4 && std::ranges::any_of(words.people, [&](const std::string& person) {
           return person.size() >= 3 && names_same_thing(story.word(who), person);
         });
}

/// Whether the word at `who` names a person or an animal: "sohn", "mein kleiner", "die lehrerin", "3 geschwister".
bool is_person(const Story& story, std::size_t who) {
  if (!story.is_letters(who)) return false;
  const SideNumberWords& words = side_number_words();
  if (is_person_noun(story, who)) return true;
  // "mein sohn", "unser kleiner"; a name alone ("lisa ist 9") could as well be a thing ("pizza war 12").
  if (who > 0 && story.is_one(who - 1, words.possessives)) return true;
  // "die lehrerin", "die verkäuferin": a woman by her noun's ending.
  return who > 0 && story.is(who - 1, "die") && story.word(who).size() >= 6 && story.word(who).ends_with("in");
}

/// Whether the words before an age verb at `verb` name a person: "mein sohn ist", "ich bin", "opa wird".
bool person_before(const Story& story, std::size_t verb) { return verb > 0 && is_person(story, verb - 1); }

/// The first token of the person before an age verb at `verb`, with its article or possessive: "mein" of "mein
/// kleiner ist 8 monate", so that the words of the person go with the age.
std::size_t person_begin(const Story& story, std::size_t verb) {
  std::size_t who = verb - 1;
  const SideNumberWords& words = side_number_words();
  if (who > 0 && (story.is_one(who - 1, words.possessives) || story.is_one(who - 1, {"der", "die", "das"}))) --who;
  return who;
}

struct Found {
  std::size_t first;  // the first token taken out
  std::size_t number;
  std::size_t last;  // the last token quoted
  std::string kind;
};

/// "kinder unter 10", "gäste ab 14 jahren", "kinder (zwischen 6 und 12 jahre alt)": a bound of age behind people, the
/// words of the bound taken out with it.
std::optional<Found> age_bound_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  std::size_t bound = index;
  // "zwischen 6 und 12": the second number of the span.
  if (index >= 3 && story.is(index - 1, "und") && story.digits(index - 2) && story.is(index - 3, "zwischen"))
    bound = index - 2;
  if (bound < 2 || !story.is_one(bound - 1, words.age_bounds)) return std::nullopt;
  const std::size_t who = story.is(bound - 2, "(") && bound >= 3 ? bound - 3 : bound - 2;
  if (!is_person(story, who)) return std::nullopt;
  std::size_t last = index;
  if (const std::size_t phrase = age_phrase_at(story, index + 1)) {
    last = index + phrase;
  } else if (story.is_one(index + 1, words.age_years)) {
    last = index + 1;
  } else if (story.is(bound - 1, "zwischen") && bound == index) {
    // "zwischen 6": the first number waits for the second.
    if (!(story.is(index + 1, "und") && story.digits(index + 2))) return std::nullopt;
  }
  return Found{bound == index ? bound - 1 : index - 1, index, last, "age"};
}

/// "alter" of "3 jahre alter kühlschrank": the adjective of an age told before a noun.
bool is_age_adjective(const Story& story, std::size_t index) {
  return story.word(index).size() > 3 && story.word(index).starts_with("alt") && story.is_letters(index);
}

std::optional<Found> age_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  const auto value = story.digits(index);
  if (!value || *value > 120) return std::nullopt;
  // "lisa ist 9 jahre alt", "mein 2-jähriger"; "unser 10 jahre alter kühlschrank" keeps the adjective, which tells
  // the old one from a new one.
  if (const std::size_t phrase = age_phrase_at(story, index + 1))
    return Found{story.with_leads(index), index, index + phrase - (is_age_adjective(story, index + phrase) ? 1 : 0),
                 "age"};
  // "meine tochter, 7, bekommt".
  if (index >= 2 && story.is(index - 1, ",") && story.is(index + 1, ",") && is_person(story, index - 2) &&
      !story.is_one(index - 2, {"ich", "er", "sie"}))
    return Found{index - 1, index, index, "age"};
  // "lena (7)".
  if (index >= 2 && story.is(index - 1, "(") && story.is(index + 1, ")") && story.is_letters(index - 2))
    return Found{index - 1, index, index, "age"};
  // "mein sohn ist 14", "ich bin 42 und", "opa wird 80", "mein neffe ist 12 jahre und", "mein kleiner ist 8 monate".
  if (index >= 1 && story.is_one(index - 1, words.age_verbs) && person_before(story, index - 1)) {
    const std::size_t first = person_begin(story, index - 1);
    if (story.is_one(index + 1, words.age_years) && ends_clause(story, index + 2))
      return Found{first, index, index + 1, "age"};
    if (ends_clause(story, index + 1) && !story.has_unit(index)) return Found{first, index, index, "age"};
  }
  // "mein neffe hat am 12. mai geburtstag und wird 16, ...": the person named at the head of the sentence is the
  // one the verb behind "und" tells of.
  if (index >= 2 && story.is(index - 2, "und") && story.is(index - 1, "wird") && ends_clause(story, index + 1) &&
      !story.has_unit(index)) {
    std::size_t head = index - 2;
    // "am 12. mai": the full stop of an ordinal ends no sentence.
    const auto ends_sentence = [&](std::size_t at) {
      return (story.is(at, ".") && !(at > 0 && story.digits(at - 1))) || story.is(at, "!") || story.is(at, "?");
    };
    while (head > 0 && !ends_sentence(head - 1)) --head;
    if (is_person_noun(story, head) || (story.is_one(head, words.possessives) && is_person_noun(story, head + 1)))
      return Found{index - 1, index, index, "age"};
  }
  // "kinder unter 10 zahlen nix", "kinder (zwischen 6 und 12 jahre alt)": the ages that say which people are meant.
  if (const std::optional<Found> bound = age_bound_at(story, index)) return bound;
  // "zu meinem 30.", "zum 40. geburtstag".
  if (story.is_ordinal(index)) {
    if (story.is_one(index + 2, words.age_ordinals)) return Found{story.with_leads(index), index, index + 2, "age"};
    if (index >= 2 && story.is(index - 2, "zu") && story.is_one(index - 1, words.possessives))
      return Found{index - 2, index, index + 1, "age"};
  }
  return std::nullopt;
}

/// Ages one after another from token `at` on, the first taken out from `first`: "45, 48 und 52", "7 und 9 jahre".
/// Empty where a number is no age; `told_in_years` says whether one had its unit.
std::vector<Found> ages_listed(const Story& story, std::size_t first, std::size_t at, bool& told_in_years) {
  const SideNumberWords& words = side_number_words();
  std::vector<Found> ages;
  while (true) {
    const auto value = story.digits(at);
    if (!value || *value > 120) return {};
    Found age{ages.empty() ? first : ages.back().last + 1, at, at, "age"};
    if (const std::size_t phrase = age_phrase_at(story, at + 1)) {
      age.last = at + phrase;
      told_in_years = true;
    } else if (story.is_one(at + 1, words.age_years)) {
      age.last = at + 1 + (story.is(at + 2, ".") ? 1 : 0) + (story.is(at + 2, "alt") ? 1 : 0);
      told_in_years = true;
    } else if (story.has_unit(at)) {
      return {};
    }
    ages.push_back(age);
    at = age.last + 1;
    // "45, 48 und 52": the list goes on only where a number follows.
    std::size_t next = at;
    if (story.is(next, ",") || story.is(next, "und")) ++next;
    if (story.is(next, "und")) ++next;
    if (next == at || !story.digits(next)) return ages;
    at = next;
  }
}

/// "die kinder (8 und 11)", "3 geschwister (45, 48 und 52)", "mein mann und ich (beide 42)", "unser hund (9 jahre)",
/// "unser opa (92!)": the ages of people in brackets behind them, each with its part of the brackets; and "meine
/// kinder sind 6 und 9": those of several told with a verb. A bracket that holds anything else ("rechteck (4 und 6
/// m)") holds no ages.
std::vector<Found> listed_ages(const Story& story) {
  const SideNumberWords& words = side_number_words();
  std::vector<Found> found;
  for (std::size_t open = 1; open < story.size(); ++open) {
    // "meine kinder sind 6 und 9, ...".
    if (story.is_one(open, words.plural_age_verbs) && is_person(story, open - 1)) {
      bool in_years = false;
      std::vector<Found> ages = ages_listed(story, open - 1, open + 1, in_years);
      if (ages.size() > 1 && ends_clause(story, ages.back().last + 1))
        found.insert(found.end(), ages.begin(), ages.end());
      continue;
    }
    if (!story.is(open, "(")) continue;
    // "meine eltern und ich (beide 60)".
    const bool people = is_person(story, open - 1) || story.is(open - 1, "wir");
    std::size_t at = open + 1;
    const bool each = story.is_one(at, words.story_wholes);
    if (each) ++at;
    bool told_in_years = false;
    std::vector<Found> ages = ages_listed(story, open, at, told_in_years);
    if (ages.empty()) continue;
    std::size_t close = ages.back().last + 1;
    if (story.is(close, "!") || story.is(close, "?")) ++close;
    if (!story.is(close, ")")) continue;
    ages.back().last = close;
    // "lena (7)" needs no person before it; several ages, "beide", years or a sign need one.
    if (!people && (ages.size() > 1 || each || told_in_years || close > ages.back().number + 1)) continue;
    found.insert(found.end(), ages.begin(), ages.end());
  }
  return found;
}

/// "die kleine ist 3, der große 5", "oma ist 81 und opa 84": an age told again for another person without its verb,
/// behind an age told with one.
std::optional<Found> further_age_at(const Story& story, std::size_t index) {
  const auto value = story.digits(index);
  if (!value || *value > 120 || index < 2 || story.has_unit(index) || !ends_clause(story, index + 1))
    return std::nullopt;
  if (!is_person(story, index - 1)) return std::nullopt;
  std::size_t first = index - 1;
  if (story.is_one(first - 1, side_number_words().possessives) || story.is_one(first - 1, {"der", "die", "das"}))
    --first;
  if (first == 0 || !(story.is(first - 1, ",") || story.is(first - 1, "und"))) return std::nullopt;
  return Found{first, index, index, "age"};
}

std::optional<Found> ordinal_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (!story.is_ordinal(index) || (index > 0 && story.is_one(index - 1, words.blockers))) return std::nullopt;
  // "im 4. stock", "am 2. advent", "zum 10. hochzeitstag".
  if (story.is_one(index + 2, words.ordinal_nouns)) return Found{story.with_leads(index), index, index + 2, "ordinal"};
  // "das 2. kind", "unser 3. enkel": which of the people, not how many.
  if (story.is_one(index + 2, words.people) || (index > 0 && story.is_one(index - 1, words.possessives)))
    return Found{story.with_leads(index), index, index + 2, "ordinal"};
  // "am 15. bekomme ich": a day of the month.
  const auto value = story.digits(index);
  if (index > 0 && story.is_one(index - 1, words.date_leads) && *value >= 1 && *value <= 31)
    return Found{story.with_leads(index), index, index + 1, "date"};
  // "im 2. halbjahr", "beim 3. versuch", "in der 3. woche": an ordinal after a preposition counts the thing behind
  // it; "die 3. wurzel" after an article alone is maths.
  const auto preposition = [&](std::size_t at) {
    return story.is_one(at, words.leads) && !is_one_of(story.word(at), {"der", "die", "das", "dem", "den", "des"});
  };
  const bool after_preposition =
      index > 0 &&
      (preposition(index - 1) || (index > 1 && story.is_one(index - 1, words.leads) && preposition(index - 2)));
  if (after_preposition && story.is_letters(index + 2) && !story.is_one(index + 2, words.leads) &&
      !ends_clause(story, index + 2))
    return Found{story.with_leads(index), index, index + 2, "ordinal"};
  return std::nullopt;
}

/// "umgezogen", "gegangen", "eingezogen", "ausgewandert": a past participle, by its "ge" at the head or behind a
/// prefix that the verb parts with.
bool is_participle(std::string_view word) {
  if (word.size() < 6 || !(word.ends_with('t') || word.ends_with("en"))) return false;
  if (word.starts_with("ge")) return true;
  return std::ranges::any_of(side_number_words().years.participle_prefixes, [&](const std::string& prefix) {
    return word.size() > prefix.size() + 4 && word.starts_with(prefix) && word.substr(prefix.size()).starts_with("ge");
  });
}

std::optional<Found> year_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  const auto value = story.digits(index);
  if (!value || *value < 1900 || *value > 2100 || story.has_unit(index)) return std::nullopt;
  if (index > 0 && story.is_one(index - 1, words.years.leads) && !story.is(index + 1, "bis"))
    return Found{story.with_leads(index), index, index, "year"};
  if (story.is_one(index + 1, words.years.follows)) return Found{story.with_leads(index), index, index, "year"};
  // "wir sind 2019 umgezogen", "er ist 2021 in rente gegangen": a verb made with "sein" tells an event and takes no
  // amount, so the number between it and its participle says when; "ich bin 2000 gelaufen" may be a way in metres,
  // and "2000 brauche ich noch" an amount, so a round hundred is none of these.
  const bool round = *value % 100 == 0;
  // The one it happened to is named before the verb: "zum konzert sind 1950 gekommen" counts who came.
  if (index > 1 && !round && story.is_one(index - 1, words.years.auxiliaries) &&
      (story.is_one(index - 2, words.years.subjects) || is_person(story, index - 2))) {
    for (std::size_t at = index + 1; at < story.size() && at <= index + 4 && !ends_clause(story, at); ++at)
      if (is_participle(story.word(at))) return Found{story.with_leads(index), index, index, "year"};
  }
  // "wir haben 2018 das haus gekauft", "ich hab 2015 meinen kredit aufgenommen": the thing had stands apart behind the
  // number with its own article, so the number counts nothing and tells when; "wir haben 2000 gespart" is an amount.
  if (index > 1 && story.is_one(index - 1, words.years.having_auxiliaries) &&
      (story.is_one(index - 2, words.years.subjects) || is_person(story, index - 2)) &&
      (story.is_one(index + 1, words.years.articles) || story.is_one(index + 1, words.possessives))) {
    for (std::size_t at = index + 2; at < story.size() && at <= index + 5 && !ends_clause(story, at); ++at)
      if (is_participle(story.word(at))) return Found{story.with_leads(index), index, index, "year"};
  }
  // "2023 habe ich 3 kurse gebucht", "2019 zogen wir um": a year ahead of its clause's verb and subject.
  const bool starts_clause = index == 0 || story.is(index - 1, ",") || story.is(index - 1, ".");
  if (starts_clause && story.is_one(index + 1, words.clause_verbs)) return Found{index, index, index, "year"};
  if (starts_clause && !round && story.is_letters(index + 1) && story.is_one(index + 2, words.years.subjects))
    return Found{index, index, index, "year"};
  return std::nullopt;
}

/// Whether the word behind a number that names something goes on with the sentence ("zimmer 204 ist", "raum 12
/// stehen") rather than telling what is counted ("klasse 8 schüler").
bool goes_on(const Story& story, std::size_t index) {
  if (ends_clause(story, index)) return true;
  if (!story.is_letters(index)) return false;
  const SideNumberWords& words = side_number_words();
  const std::string_view word = story.word(index);
  // "mit dem bus 42 fahr ich": a verb stands before its subject.
  const bool before_subject = story.is_one(index + 1, {"ich", "du", "er", "sie", "es", "wir", "ihr", "man"});
  // "raum 12 für 3 stunden": what the place is taken for.
  return story.is_one(index, words.leads) || story.is(index, "fuer") || story.is_one(index, words.age_verbs) ||
         story.is_one(index, words.clause_verbs) || word.ends_with('t') || word.ends_with("en") || before_subject;
}

std::optional<Found> label_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (!story.digits(index) || story.has_unit(index) || index == 0) return std::nullopt;
  // "nr. 155", "bus nr 155".
  std::size_t noun = index - 1;
  if (story.is(noun, ".") && noun > 0) --noun;
  // "wohnung 8 auf 5 meter": a side of a size.
  const bool joins_number =
      story.is_one(index + 1, words.joins) && index + 2 < story.size() && story.at(index + 2).number.has_value();
  // "ferienwohnung 14", "hotelzimmer 12": a compound of a place that a number names.
  const bool compound = std::ranges::any_of(words.label_compounds, [&](const std::string& end) {
    return story.is_letters(noun) && story.word(noun).size() > end.size() + 2 && story.word(noun).ends_with(end);
  });
  if ((story.is_one(noun, words.label_nouns) || compound) && goes_on(story, index + 1) && !joins_number) {
    std::size_t first = noun;
    if (first > 0 && story.is_one(first - 1, words.label_nouns)) --first;
    return Found{story.with_leads(first), index, index, "label"};
  }
  return std::nullopt;
}

/// "die 9b": a class or a row by a number and a letter; "i=10a" gives a value to a symbol.
std::optional<TextSpan> lettered_label_at(std::string_view message, const Story& story, std::size_t index) {
  if (!story.digits(index)) return std::nullopt;
  const TextSpan number = story.at(index).span;
  if (number.end >= message.size() || trim_end(message.substr(0, number.begin)).ends_with('=')) return std::nullopt;
  const char letter = message[number.end];
  const bool alone =
      number.end + 1 >= message.size() || !is_alphabetic(static_cast<unsigned char>(message[number.end + 1]));
  if (!alone || letter < 'a' || letter > 'f' || letter == 'd') return std::nullopt;
  return TextSpan{number.begin, number.end + 1};
}

std::optional<Found> size_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (!story.at(index).number) return std::nullopt;
  // "der 55 zoll fernseher".
  if (story.is_one(index + 1, words.size_units) && story.is_letters(index + 2) &&
      !story.is_one(index + 2, words.leads) && !story.is(index + 2, "in") && !story.is(index + 2, "und"))
    return Found{index, index, index + 1, "size"};
  // "der 3,5-tonner", "ein 7-sitzer": a class of vehicle by its size.
  if (story.is(index + 1, "-") && story.is_one(index + 2, words.vehicle_classes) &&
      story.at(index + 1).span.begin == story.at(index).span.end)
    return Found{index, index, index + 2, "size"};
  // "der 5-liter-eimer", "500-g-nudeln", "55-zoll-fernseher", "die 4-zimmer-wohnung".
  if (story.is(index + 1, "-") && story.is_letters(index + 2) && story.is(index + 3, "-") &&
      story.is_letters(index + 4) && (story.is_product_unit(index + 2) || story.is_one(index + 2, words.kind_counts)))
    return Found{index, index, index + 2, "size"};
  // "die 4 zimmer wohnung", "das 5 sterne hotel": a count that names what kind of thing the next word is, where the
  // message names its things nowhere else ("85 m², wie viel pro zimmer").
  if (story.digits(index) && story.is_one(index + 1, words.kind_counts) && story.is_letters(index + 2) &&
      !story.is_one(index + 2, words.leads) && !story.is_one(index + 2, words.age_verbs) &&
      !story.is_one(index + 2, words.clause_verbs) &&
      !story.is_one(index + 2, {"und", "oder", "mit", "je", "pro", "a", "à", "zu", "fuer", "jeweils", "mal", "x"}) &&
      !story.word(index + 2).ends_with("en") && !story.word(index + 2).ends_with('t')) {
    bool named_elsewhere = false;
    for (std::size_t at = 0; at < story.size() && !named_elsewhere; ++at)
      named_elsewhere =
          at != index + 1 && story.is_letters(at) && names_same_thing(story.word(at), story.word(index + 1));
    if (!named_elsewhere) return Found{index, index, index + 1, "size"};
  }
  // "32 bund", "größe 38", "schuhgröße 42": the size of clothes.
  if (story.digits(index) && !story.has_unit(index) &&
      (story.is_one(index + 1, words.clothing_sizes_behind) ||
       (index > 0 && story.is_one(index - 1, words.clothing_sizes_before))))
    return story.is_one(index + 1, words.clothing_sizes_behind) ? Found{index, index, index + 1, "size"}
                                                                : Found{index - 1, index, index, "size"};
  return std::nullopt;
}

/// "ich jogge seit 2 jahren", "die renovierung (dauert ca 3 wochen)": how long something has gone on or will take,
/// told beside a sum of something else. It is one only where no amount of the message is given for a period ("50 €
/// im monat" over "seit 2 jahren" makes a total) or where the question asks for the very period that another amount
/// is given for ("3 mal die woche ..., wie viele km die woche"); a question of time keeps it.
/// "hab 12 kg zugenommen und wiege jetzt 94 kg": a change of an amount where the amount it came to is told as well.
std::optional<Found> change_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  const std::string quantity = story.unit_quantity(index);
  const std::size_t behind = story.behind_unit(index);
  if (quantity.empty() || !story.is_one(behind, words.moves.change_words)) return std::nullopt;
  for (std::size_t at = 0; at < story.size(); ++at) {
    if (at == index || !story.at(at).number || story.unit_quantity(at) != quantity) continue;
    for (std::size_t lead = at > 2 ? at - 2 : 0; lead < at; ++lead)
      if (story.is_one(lead, words.moves.now_words)) return Found{index, index, behind, "change"};
  }
  return std::nullopt;
}

std::optional<Found> duration_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (!story.at(index).number || !story.is_one(index + 1, words.duration_units) || index == 0) return std::nullopt;
  std::size_t first = index - 1;
  while (first > 0 && story.is_one(first, words.duration_hedges)) --first;
  const bool since = story.is_one(first, words.duration_leads);
  const bool aside =
      story.is_one(first, words.duration_verbs) && first > 0 && story.is(first - 1, "(") && story.is(index + 2, ")");
  if (!since && !aside) return std::nullopt;
  if (aside) --first;
  const std::size_t last = aside ? index + 2 : index + 1;
  // The question: from the last word that asks to the end.
  std::size_t asking = story.size();
  for (std::size_t at = last + 1; at < story.size(); ++at)
    if (story.is_one(at, {"wie", "was", "welche", "welcher", "welches"}) || story.word(at).starts_with("wieviel"))
      asking = at;
  if (asking == story.size()) return std::nullopt;
  // "seit 3 jahren zu 3 % angelegt": a rate of growth runs over the time told.
  if (std::ranges::any_of(std::views::iota(std::size_t{0}, story.size()),
                          [&](std::size_t at) { return story.is_one(at, words.growth_words); }))
    return std::nullopt;
  // Each period the question names must be one that an amount is given for, and an amount given for a period must
  // be asked for that period: "12 € im monat, wie viel im jahr" and "..., jetzt 1800 €, wie viel pro monat" keep it.
  Texts given;
  for (std::size_t at = 0; at < asking; ++at)
    if ((at < first || at > last) && story.is_one(at, words.periods)) given.emplace_back(story.word(at));
  bool asks_given = false;
  for (std::size_t at = asking; at < story.size(); ++at) {
    if (!story.is_one(at, words.periods)) continue;
    const bool is_given =
        std::ranges::any_of(given, [&](const std::string& period) { return names_same_thing(period, story.word(at)); });
    if (!is_given) return std::nullopt;
    asks_given = true;
  }
  if (!given.empty() && !asks_given) return std::nullopt;
  return Found{first, index, index + 1, "duration"};
}

/// "trainier 3 mal die woche und drück 80 kg, wie viel ist das in pfund": beside how often something is done, the
/// one other amount of the message asked in another unit of its kind, with no period, share or whole asked.
bool converts_the_one_amount(const Story& story, std::size_t frequency) {
  const SideNumberWords& words = side_number_words();
  std::optional<std::size_t> amount;
  for (std::size_t at = 0; at < story.size(); ++at) {
    if (!story.at(at).number || at == frequency) continue;
    if (amount) return false;
    amount = at;
  }
  const auto unit = amount ? unit_behind(story.text(), story.at(*amount).span) : std::nullopt;
  if (!unit || unit->quantity == "Geldbetrag" || unit->quantity == "Zeit") return false;
  std::size_t asking = story.size();
  for (std::size_t at = *amount + 1; at < story.size(); ++at)
    if (story.is_one(at, {"wie", "was", "welche", "welcher", "welches"}) || story.word(at).starts_with("wieviel"))
      asking = at;
  bool other_unit = false;
  for (std::size_t at = asking; at < story.size(); ++at) {
    if (story.at(at).number || story.is_one(at, words.periods) || story.is_one(at, words.companion_ties) ||
        story.is_one(at, words.frequency_asked))
      return false;
    if (const ChatUnit* asked = unit_spelled(folded_for_units(story.word(at))))
      other_unit = other_unit || (asked->quantity == unit->quantity && asked->symbol != unit->symbol);
  }
  return other_unit;
}

/// "ich geh eh nur 2 mal die woche hin, die karte kostet 39 € im monat, wie viel im jahr": how often something is
/// done, beside a sum whose every other number is money given for a period of its own. Where anything else is
/// counted, measured or paid at once ("eintritt 4 €"), or the question asks how often or what one time costs, it
/// stays.
std::optional<Found> frequency_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (!story.digits(index) || !story.is(index + 1, "mal")) return std::nullopt;
  std::size_t period = index + 2;
  while (period < index + 5 && story.is_one(period, words.frequency_links)) ++period;
  // "2 mal täglich" names its period by an adverb.
  const bool adverb = period == index + 2 && story.word(period).ends_with("lich");
  if ((period == index + 2 && !adverb) || !story.is_one(period, words.periods)) return std::nullopt;
  if (converts_the_one_amount(story, index)) return Found{index, index, period, "frequency"};
  bool money = false;
  for (std::size_t at = 0; at < story.size(); ++at) {
    if (at != index + 1 && (story.is_one(at, words.frequency_asked) || story.word(at).starts_with("wieoft")))
      return std::nullopt;
    if (!story.at(at).number || at == index) continue;
    // "24 monate", "laufzeit 12 monate": how long the periods are paid.
    if (story.digits(at) && story.is_one(at + 1, words.periods) && !story.is_one(at + 1, {"mal"})) continue;
    // "29,90 im monat": a price with cents needs no sign.
    const bool cents = story.unit_quantity(at).empty() && !story.digits(at);
    if (story.unit_quantity(at) != "Geldbetrag" && !cents) return std::nullopt;
    // "39 € im monat", "39 € pro monat", "39 € monatlich".
    std::size_t behind = story.behind_unit(at);
    // "dazu 39 € anmeldegebühr": a fee paid once for the contract, not for each time.
    if (begins_with_any(story.word(behind), words.contract_fees) ||
        (at > 0 && begins_with_any(story.word(at - 1), words.contract_fees)))
      continue;
    while (behind < at + 4 && story.is_one(behind, words.frequency_links)) ++behind;
    if (!story.is_one(behind, words.periods)) return std::nullopt;
    money = true;
  }
  if (!money) return std::nullopt;
  return Found{index, index, period, "frequency"};
}

/// "ich bin 1,68 m", "bin 1,80 groß, 75 kilo", "die waschmaschine (7 kg)", "der transporter (3,5 t)": a length or a
/// weight of the person who tells, or of a thing in brackets behind its name. Whether the question reaches it is
/// decided by `reached_measures`.
std::optional<Found> measure_at(const Story& story, std::size_t index, std::span<const SideNumber> before) {
  const SideNumberWords& words = side_number_words();
  if (!story.at(index).number || index == 0) return std::nullopt;
  const std::string quantity = story.unit_quantity(index);
  const std::size_t behind = story.behind_unit(index);
  // "die waschmaschine (7 kg)".
  // "ein jahr (365 tage)" says the same again in another unit; "die heizung (2 kw)" tells what it uses.
  if (!quantity.empty() && story.is(index - 1, "(") && index >= 2 && story.is_letters(index - 2) &&
      story.is(behind, ")") && !is_one_of(quantity, {"Geldbetrag", "Zeit", "Leistung", "Energie"}) &&
      !unit_spelled(folded_for_units(story.word(index - 2))))
    return Found{index - 1, index, behind, "measure"};
  // "..., bei 30 grad, wie viele kisten": the weather told beside a story that asks; a recipe's oven stays with the
  // recipe, and a sum told at a temperature ("bei 17 grad: was ist 3 mal 4") is no story.
  const bool asks = std::ranges::any_of(std::views::iota(index, story.size()), [&](std::size_t at) {
    return story.is_one(at, words.story_asking) || story.word(at).starts_with("wieviel");
  });
  if (quantity == "Temperatur" && index >= 2 && story.is(index - 1, "bei") && story.is(index - 2, ",") && asks)
    return Found{index - 1, index, behind - 1, "temperature"};
  // "das zimmer hat 14 m²" beside the power of a heating: a size of its own clause, where no other number of the
  // message is of its kind or per it.
  if (quantity == "Fläche" && story.is_one(index - 1, {"hat", "ist", "misst"}) && index >= 2 &&
      story.is_letters(index - 2) && ends_clause(story, behind)) {
    bool alone = std::ranges::any_of(std::views::iota(std::size_t{0}, story.size()), [&](std::size_t at) {
      return story.at(at).number && story.unit_quantity(at) == "Leistung";
    });
    for (std::size_t at = 0; at < story.size() && alone; ++at) {
      if (at >= index && at < behind) continue;
      const ChatUnit* unit = story.at(at).number ? nullptr : unit_spelled(folded_for_units(story.word(at)));
      alone = story.at(at).number ? story.unit_quantity(at) != quantity : !unit || unit->quantity != quantity;
    }
    if (alone) return Found{story.with_leads(index - 2), index, behind - 1, "measure"};
  }
  // "wohnung hat 65 qm", "2-zimmer-apartment (54 qm)": the size of a home told beside its rent, where no other
  // number of the message is an area and no word names one.
  if (quantity == "Fläche" &&
      std::ranges::any_of(std::views::iota(index > 4 ? index - 4 : 0, index), [&](std::size_t at) {
        return std::ranges::any_of(words.dwellings,
                                   [&](const std::string& home) { return story.word(at).contains(home); });
      })) {
    // "80 von 420 qm": a number joined to it shares its unit; "110 m² von 1978" is the year of the home.
    const auto joined = [&](std::size_t word, std::size_t number, bool of) {
      return (story.is_one(word, words.joins) || (of && story.is_one(word, {"von", "aus"}))) && number < story.size() &&
             story.at(number).number;
    };
    bool alone = !(index >= 2 && joined(index - 1, index - 2, true)) && !joined(behind, behind + 1, false);
    for (std::size_t at = 0; at < story.size() && alone; ++at) {
      if (at >= index && at < behind) continue;
      // "pro m²", "wie viel m²": a unit of area behind any word.
      const ChatUnit* unit = story.at(at).number ? nullptr : unit_spelled(folded_for_units(story.word(at)));
      alone = story.unit_quantity(at) != quantity && (!unit || unit->quantity != quantity);
    }
    if (alone && story.is(index - 1, "(") && story.is(behind, ")")) return Found{index - 1, index, behind, "home"};
    if (alone) return Found{index, index, behind - 1, "home"};
  }
  // "ich bin 1,68 m" but not "ich bin 120 km in 1,5 stunden gefahren": a size that a body has, ending its clause.
  const auto unit = unit_behind(story.text(), story.at(index).span);
  const double value = story.at(index).number->value;
  const bool body_size = unit && ((unit->symbol == "m" && value >= 0.4 && value <= 2.5) ||
                                  (unit->symbol == "cm" && value >= 40 && value <= 250) ||
                                  (unit->symbol == "kg" && value >= 2 && value <= 300));
  const bool body_quantity = body_size && (ends_clause(story, behind) || story.is_one(behind, words.body_words));
  // "ich bin 1,68 m", "ich bin 1,80 groß", "bin 1,68 m groß".
  const bool first_person = story.is(index - 1, "bin") || (story.is(index - 1, "wiege") && quantity == "Masse");
  // "mein mann ist 1,90", "unser sohn wiegt 32 kg": a person has no price, so a size of one ending its clause is
  // the body's.
  const bool person = index >= 2 && story.is_one(index - 1, words.age_verbs) && is_person_noun(story, index - 2) &&
                      !story.is_one(index - 2, {"ich", "er", "sie"});
  const bool weighs = index >= 2 && story.is(index - 1, "wiegt") && quantity == "Masse" && is_person(story, index - 2);
  if (((person && (body_quantity || (quantity.empty() && !story.digits(index) && value >= 0.4 && value <= 2.5 &&
                                     (ends_clause(story, index + 1) || story.is_one(index + 1, words.body_words))))) ||
       (weighs && body_quantity))) {
    const std::size_t last = story.is_one(behind, words.body_words) ? behind : quantity.empty() ? index : behind - 1;
    return Found{person_begin(story, index - 1), index, last, "body"};
  }
  const bool tall = story.is_one(behind, words.body_words) ||
                    (quantity.empty() && story.is_one(index + 1, words.body_words) &&
                     story.at(index).number->value >= 0.5 && story.at(index).number->value <= 2.5);
  if (first_person && (body_quantity || tall)) {
    const std::size_t first = index >= 2 && story.is(index - 2, "ich") ? index - 2 : index - 1;
    const std::size_t last = story.is_one(behind, words.body_words) ? behind
                             : quantity.empty()                     ? index + 1
                                                                    : behind - 1;
    return Found{first, index, last, "body"};
  }
  // "bin 1,80 groß, 75 kilo": the weight told right behind the height.
  if (quantity == "Masse" && body_size && (story.is(index - 1, ",") || story.is(index - 1, "und")) && !before.empty() &&
      before.back().kind == "body" && before.back().span.end <= story.at(index - 1).span.begin)
    return Found{index - 1, index, behind - 1, "body"};
  return std::nullopt;
}

/// The clause around token `index`: from the sign or "und" before it to the one behind it.
std::pair<std::size_t, std::size_t> clause_around(const Story& story, std::size_t index) {
  std::size_t first = index;
  while (first > 0 && !ends_clause(story, first - 1) && !story.is(first - 1, "aber")) --first;
  std::size_t end = index + 1;
  while (end < story.size() && !ends_clause(story, end) && !story.is(end, "aber")) ++end;
  return {first, end};
}

/// Whether `message` asks for values, each of one of `quantities`.
bool asks_only(std::string_view message, const Texts& quantities) {
  const std::vector<AskedQuantity> asked = asked_quantities(message);
  return !asked.empty() && std::ranges::all_of(asked, [&](const AskedQuantity& value) {
    return !value.quantities.empty() && std::ranges::all_of(value.quantities, [&](const std::string& quantity) {
      return is_one_of(quantity, quantities);
    });
  });
}

/// Whether the message asks how many: "wie viele", "wieviele", "anzahl".
bool asks_a_count(const Story& story) {
  for (std::size_t at = 0; at < story.size(); ++at)
    if (story.is(at, "viele") || story.word(at) == "wieviele" || story.word(at).starts_with("anzahl")) return true;
  return false;
}

/// Whether a word for "per" stands before a unit of a thing: "pro qm", "der liter"; not of money or of time, which
/// a group may as well spend each ("4 leute, 3 tage, 120 euro, wie viel pro tag").
bool per_unit_at(const Story& story, std::size_t at) {
  if (!story.is_one(at, side_number_words().prices.per_unit) || at + 1 >= story.size() || story.at(at + 1).number)
    return false;
  const ChatUnit* unit = unit_spelled(folded_for_units(story.word(at + 1)));
  if (unit) return unit->quantity != "Geldbetrag" && unit->quantity != "Zeit";
  // "3 pizzen für 36 €, was kostet eine pizza": one of the things that a number of the message counts.
  if (!story.is_letters(at + 1) || is_person_noun(story, at + 1) || story.word(at + 1).size() < 3) return false;
  for (std::size_t count = 0; count + 1 < story.size(); ++count)
    if (count + 1 != at + 1 && story.digits(count) && story.is_letters(count + 1) &&
        names_same_thing(story.word(count + 1), story.word(at + 1)))
      return true;
  return false;
}

/// "wir sind 4 leute und zahlen 1.200 € miete im monat, was im jahr": money told for a period and the sum asked for
/// another, which is the same for the household however many live in it.
bool asks_money_of_another_period(const Story& story, std::size_t asking) {
  const SideNumberWords& words = side_number_words();
  bool told = false;
  for (std::size_t at = 0; at < asking && !told; ++at) {
    if (!story.at(at).number || story.unit_quantity(at) != "Geldbetrag") continue;
    const std::size_t behind = story.behind_unit(at);
    for (std::size_t next = behind; next < behind + 4 && next < asking && !told; ++next)
      told = story.is_one(next, words.periods) && !story.at(next).number;
  }
  bool asked = false;
  for (std::size_t at = asking; at < story.size(); ++at) {
    if (story.at(at).number) return false;
    asked = asked || story.is_one(at, words.periods);
  }
  return told && asked;
}

/// "wir sind 4 leute, 1.480 € warmmiete, 95 m², was kostet der qm": the question asks what one unit of something costs
/// or holds, or the money told for a period in another, and nothing in the message is had, paid or shared by each of
/// the people, so how many they are (the count's noun at `group`) does not reach it.
bool asks_per_unit_alone(const Story& story, std::size_t group) {
  const SideNumberWords& words = side_number_words();
  std::size_t asking = story.size();
  for (std::size_t at = 0; at < story.size(); ++at)
    if (story.is_one(at, {"wie", "was", "welche", "welcher", "welches"}) || story.word(at).starts_with("wieviel"))
      asking = at;
  bool per_unit = false;
  for (std::size_t at = asking; at < story.size(); ++at) per_unit = per_unit || per_unit_at(story, at);
  if (!per_unit && !asks_money_of_another_period(story, asking)) return false;
  for (std::size_t at = 0; at < story.size(); ++at) {
    if (at == group || per_unit_at(story, at)) continue;
    // "2 erwachsene und 2 kinder": the people of the group, counted in parts.
    const bool counted = at > 0 && story.digits(at - 1) && story.is_one(at, words.story_groups);
    if (story.is_one(at, words.companion_ties) || story.is_one(at, words.story_heads) ||
        story.word(at).starts_with("jede") ||
        (!counted && (story.is_one(at, words.story_groups) || is_person(story, at))))
      return false;
  }
  return true;
}

/// "wir sind eine 4-köpfige familie und zahlen 1.200 € miete im monat, was im jahr": the size of a household, where
/// the question reaches no count of people, as `story_counts` reads "wir sind 4 leute".
std::optional<Found> household_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (!story.digits(index) || !story.is(index + 1, "-") || story.at(index + 1).span.begin != story.at(index).span.end ||
      !begins_with_any(story.word(index + 2), words.groups.hyphened))
    return std::nullopt;
  if (!asks_only(story.text(), words.groups.measures) && !asks_per_unit_alone(story, index + 2)) return std::nullopt;
  return Found{index, index, index + 2, "story"};
}

/// "wir sind 2, die wohnung hat 60 qm und kostet 900 €, was kostet der qm": how many we are, told alone, where the
/// question reaches no count of people.
std::optional<Found> we_are_at(const Story& story, std::size_t index) {
  if (index < 2 || !story.digits(index) || !story.is(index - 2, "wir") || !story.is_one(index - 1, {"sind", "waren"}) ||
      !ends_clause(story, index + 1) || story.is(index + 1, "und"))
    return std::nullopt;
  if (!asks_only(story.text(), side_number_words().groups.measures) && !asks_per_unit_alone(story, index))
    return std::nullopt;
  return Found{index - 2, index, index, "story"};
}

/// Whether something is had each by whom no number of its clause counts: "und kriegen je 20 €", but not "3 bücher zu
/// je 8,90 €", where each book costs it.
bool has_each_of_uncounted(const Story& story) {
  for (std::size_t at = 0; at < story.size(); ++at) {
    if (!story.is_one(at, {"je", "jeweils", "pro"}) && !story.word(at).starts_with("jede")) continue;
    bool counted = false;
    for (std::size_t back = at; back-- > 0 && !counted && !ends_clause(story, back);)
      counted = story.digits(back) && story.is_letters(back + 1);
    if (!counted) return true;
  }
  return false;
}

/// "meine 2 kinder wollen kuchen, ich hab 3 bleche mit je 12 stücken": a count of things that the sum never reaches.
/// It stands in a clause of its own that asks nothing and ties it to nothing, its things are named nowhere else, no
/// pronoun or word of a whole ("jede frisst", "die fressen", "zusammen") may point back at it, and a count of people
/// stays where the message shares out or counts other people. Where any of that is unclear, the count stays, and the
/// readers refuse as they would.
std::vector<Found> story_counts(const Story& story) {
  const SideNumberWords& words = side_number_words();
  // "3 kisten", "meine 2 kinder": a whole number, a blank and a word that is no unit.
  std::vector<std::size_t> counts;
  for (std::size_t index = 0; index < story.size(); ++index)
    if (story.digits(index) && story.is_letters(index + 1) && !story.has_unit(index) && !story.is_ordinal(index) &&
        story.at(index + 1).span.begin > story.at(index).span.end && !ends_clause(story, index + 1) &&
        !story.is_one(index + 1, words.leads) && !story.is_one(index + 1, words.story_ties_before) &&
        !story.is_one(index + 1, words.story_wholes) && (index == 0 || !story.at(index - 1).number) &&
        !(index > 0 && story.at(index - 1).span.end == story.at(index).span.begin))
      counts.push_back(index);
  std::vector<bool> tied(story.size(), false);
  const auto tie_all = [&] { tied.assign(tied.size(), true); };
  // "ich brauche 3 für einen kuchen": a whole number without its things may count those of a count before.
  for (std::size_t at = 0; at < story.size(); ++at)
    if (story.digits(at) && !story.has_unit(at) && !story.is_ordinal(at) &&
        (ends_clause(story, at + 1) || story.is_one(at + 1, words.leads) ||
         story.is_one(at + 1, words.story_ties_before)))
      tie_all();
  // "die fressen 3 dosen", "jede frisst", "jedes 4,5 mb": a pronoun points back at the count nearest before it, or,
  // where it stands alone, at any.
  for (std::size_t at = 0; at < story.size(); ++at) {
    if (story.is_one(at, words.story_wholes) || story.is_one(at, words.story_heads)) tie_all();
    if (!story.is_one(at, words.story_pronouns)) continue;
    const bool begins_clause = at == 0 || ends_clause(story, at - 1);
    const bool each = story.word(at).starts_with("jede");
    if (!begins_clause && !each) continue;
    // "jede dose", "jedes kind", "jede der 4 klassen": a word of each one before a noun that the message names.
    bool names_noun = story.is(at + 1, "der") || story.is(at + 1, "dieser");
    for (std::size_t before = 0; before < story.size() && !names_noun; ++before)
      names_noun =
          before != at + 1 && story.is_letters(at + 1) && names_same_thing(story.word(before), story.word(at + 1));
    if (names_noun) continue;
    if (begins_clause || story.at(at + 1 < story.size() ? at + 1 : at).number) {
      for (std::size_t count = at; count-- > 0;)
        if (std::ranges::find(counts, count) != counts.end()) {
          tied[count] = true;
          break;
        }
    } else {
      tie_all();
    }
  }
  // "wie viele tiere": things asked that no number of the message counts may be these.
  for (std::size_t at = 0; at + 1 < story.size(); ++at) {
    if (!(story.is(at, "viele") || story.word(at) == "wieviele") || !story.is_letters(at + 1)) continue;
    bool named = false;
    for (std::size_t before = 0; before < at && !named; ++before)
      named = names_same_thing(story.word(before), story.word(at + 1));
    if (!named && !unit_spelled(folded_for_units(story.word(at + 1)))) tie_all();
  }
  const std::size_t groups = static_cast<std::size_t>(
      std::ranges::count_if(counts, [&](std::size_t count) { return story.is_one(count + 1, words.story_groups); }));
  std::vector<Found> found;
  for (const std::size_t count : counts) {
    const std::string_view noun = story.word(count + 1);
    // "wir sind 5 personen und wandern 14 km": how many go tells nothing of how long or how far, nor of a room's
    // size; it may of what they eat, drink or pay. "um 16 uhr kommt die familie, 9 leute, ... wann": nor does a group
    // told in a clause of its own, whatever points back at it.
    const auto [clause_first, clause_end] = clause_around(story, count);
    const bool stands_alone = clause_first == count && clause_end == count + 2;
    const bool per_unit_alone = story.is_one(count + 1, words.story_groups) && asks_per_unit_alone(story, count + 1);
    const bool group_only = per_unit_alone || (story.is_one(count + 1, words.story_groups) &&
                                               asks_only(story.text(), words.groups.measures));
    const bool present =
        group_only &&
        (stands_alone || (count >= 2 && story.is(count - 2, "wir") && story.is_one(count - 1, {"sind", "waren"})));
    if (tied[count] && !(group_only && stands_alone)) continue;
    // "haus mit 2 etagen, 1500 l öl": what a thing has tells about the thing, where no count is asked.
    const bool had_by_thing = count >= 2 && story.is(count - 1, "mit") && story.is_letters(count - 2) &&
                              !is_person(story, count - 2) && !story.is_one(count - 2, words.leads) &&
                              !story.is_one(count - 2, words.story_ties_before) && !asks_a_count(story);
    if (count > 0 && story.is_one(count - 1, words.story_ties_before) && !present && !had_by_thing) continue;
    // "wir waren 4 leute, ... wie viel pro tag": people stay where anything is had each or shared.
    if (story.is_one(count + 1, words.story_groups) && !(group_only && stands_alone) && !per_unit_alone &&
        (groups > 1 || std::ranges::any_of(std::views::iota(std::size_t{0}, story.size()), [&](std::size_t at) {
           // "mit je 12 stücken" tells the size of other groups.
           const bool sizes =
               at + 1 < story.size() && story.at(at + 1).number && (story.is(at, "je") || story.is(at, "jeweils"));
           return story.is_one(at, words.story_ties) && !sizes;
         })))
      continue;
    const auto [first, end] = clause_around(story, count);
    // "meine 2 kinder", "ich hab 2 katzen": what somebody has tells about them, not about the sum.
    const bool owned = (count > 0 && story.is_one(count - 1, words.possessives)) ||
                       std::ranges::any_of(std::views::iota(first, count),
                                           [&](std::size_t at) { return story.is_one(at, words.story_having); });
    if (!owned && !present && !had_by_thing) continue;
    bool alone = true;
    for (std::size_t at = first; at < end && alone; ++at)
      alone = (at == count || !story.at(at).number) && !story.is_one(at, words.story_ties) &&
              !story.is_one(at, words.story_asking) && !story.word(at).starts_with("wieviel");
    // "3 katzen und 2 hunde", "2 hunde und meine 3 katzen": counts joined are added up. A number of a clause that
    // goes on to measure something ("und laufe 12 km", "und einen pool mit 12.000 gallonen") is none.
    const auto number_at = [&](std::size_t at) { return at < story.size() && story.at(at).number.has_value(); };
    const auto count_behind = [&](std::size_t at) {
      if (!number_at(at) || story.has_unit(at)) return false;
      for (std::size_t next = at + 1; next < story.size() && !ends_clause(story, next); ++next)
        if (number_at(next)) return false;
      return true;
    };
    const bool joined = (story.is(end, "und") && (count_behind(end + 1) || count_behind(end + 2))) ||
                        (first >= 2 && story.is(first - 1, "und") && (number_at(first - 2) || number_at(first - 3)));
    if (!alone || (joined && !per_unit_alone)) continue;
    bool named_elsewhere = false;
    for (std::size_t at = 0; at < story.size() && !named_elsewhere; ++at)
      named_elsewhere = at != count + 1 && story.is_letters(at) && names_same_thing(story.word(at), noun);
    if (named_elsewhere) continue;
    found.push_back(Found{count, count, count + 1, "story"});
  }
  // The sum still needs two numbers of its own, or one where the message asks ("..., wie viel liter").
  const std::size_t numbers = static_cast<std::size_t>(std::ranges::count_if(
      std::views::iota(std::size_t{0}, story.size()), [&](std::size_t at) { return story.at(at).number.has_value(); }));
  const bool asks = std::ranges::any_of(std::views::iota(std::size_t{0}, story.size()), [&](std::size_t at) {
    return story.is_one(at, words.story_asking) || story.word(at).starts_with("wieviel") || story.is(at, "?");
  });
  if (numbers < found.size() + (asks ? 1 : 2)) return {};
  return found;
}

bool asks_kind(const std::vector<Word>& typed, std::string_view kind);

/// "der mit den 2 hunden zahlt ...", "mit den 2 kindern und dem hund fahren wir 540 km ...": people or animals that
/// come along or tell who is meant. They are part of the story where their things are named nowhere else and they
/// only tell who is meant, or where nothing is had or paid each ("je", "pro", "jeder", "alle") and the question asks
/// for a value that a unit shows and that is no money (tickets for all would count them).
std::vector<Found> companions(std::string_view message, const Story& story, const std::vector<Word>& words) {
  const SideNumberWords& side_words = side_number_words();
  std::vector<Found> found;
  for (std::size_t with = 0; with + 3 < story.size(); ++with) {
    if (!story.is(with, "mit")) continue;
    std::size_t count = with + 1;
    if (story.is_one(count, {"den", "meinen", "unseren", "seinen", "ihren", "deinen", "euren"})) ++count;
    if (!story.at(count).number || story.has_unit(count) || !is_person(story, count + 1)) continue;
    bool named_elsewhere = false;
    for (std::size_t at = 0; at < story.size() && !named_elsewhere; ++at)
      named_elsewhere =
          at != count + 1 && story.is_letters(at) && names_same_thing(story.word(at), story.word(count + 1));
    const bool each = std::ranges::any_of(words, [&](const Word& word) {
      return is_one_of(word.folded, side_words.companion_ties) || word.folded.starts_with("jede");
    });
    // "der mit den 2 hunden": who is meant, at the head of a clause.
    const bool names_who =
        with > 0 && story.is_one(with - 1, {"der", "die", "das"}) && (with == 1 || ends_clause(story, with - 2));
    if (named_elsewhere || (each && !names_who)) continue;
    if (!names_who) {
      const std::vector<AskedQuantity> asked = asked_quantities(message);
      const bool asks_measure = !asked.empty() && std::ranges::none_of(asked, [](const AskedQuantity& value) {
        return value.quantities.empty() || is_one_of("Geldbetrag", value.quantities);
      });
      if (!asks_measure || asks_kind(words, "companion")) continue;
    }
    found.push_back(Found{with, count, count + 1, "story"});
  }
  return found;
}

bool asks_kind(const std::vector<Word>& typed, std::string_view kind) {
  const auto& asked = side_number_words().asked;
  // "wieviele tage" as "wie viele tage".
  std::vector<Word> words;
  for (const Word& word : typed)
    if (word.folded.starts_with("wieviel") && word.folded.size() > 4) {
      words.push_back({word.span, "wie"});
      words.push_back({word.span, word.folded.substr(3)});
    } else {
      words.push_back(word);
    }
  const auto phrases = asked.find(std::string(kind));
  if (phrases == asked.end()) return false;
  for (const Texts& phrase : phrases->second)
    for (std::size_t begin = 0; begin + phrase.size() <= words.size(); ++begin) {
      std::size_t matched = 0;
      while (matched < phrase.size() && words[begin + matched].folded == phrase[matched]) ++matched;
      if (matched == phrase.size()) return true;
    }
  return false;
}

/// "die 5-liter-kanister, wie viel liter": a size whose kind of unit is asked counts.
bool asks_size(std::string_view message, const SideNumber& side) {
  const std::string_view shown = side.shown.in(message);
  const std::size_t unit_begin = shown.find_first_not_of("0123456789,. -");
  if (unit_begin == std::string_view::npos) return false;
  std::string_view unit_word = shown.substr(unit_begin);
  if (const std::size_t hyphen = unit_word.find('-'); hyphen != std::string_view::npos)
    unit_word = unit_word.substr(0, hyphen);
  const ChatUnit* unit = unit_spelled(folded_for_units(unit_word));
  return unit && unit_asked_in(message.substr(side.span.end), unit->quantity) != nullptr;
}

/// Whether the question reaches a length or weight of the person who tells, or of a thing in brackets: it asks for a
/// value of that kind ("ich bin 1,68 m, wie viel zoll"), for one made of it ("bmi"), or for nothing a unit shows. A
/// thing's size stays aside where the question asks for that kind of the things that another number counts
/// ("transporter (3,5 t) ... 48 kartons je 15 kg, wie viele tonnen wiegen alle kartons").
bool reaches_measure(std::string_view message, const Story& story, const std::vector<Word>& words,
                     const SideNumber& side) {
  if (asks_kind(words, "body")) return true;
  // "der große (32 kg) frisst 400 g": the weight of an eater is asked only as a body's.
  std::size_t open = 0;
  while (open < story.size() && story.at(open).span.begin < side.span.begin) ++open;
  // "kater (6 jahre, 5 kg)": the bracket may begin with another aside.
  for (std::size_t back = 0; back < 6 && open > 0 && !story.is(open, "(") && !story.is(open, ")"); ++back) --open;
  if (side.kind == "measure" && open > 0 && story.is(open, "(") && is_person(story, open - 1)) return false;
  const std::vector<AskedQuantity> asked = asked_quantities(message);
  // "ich bin 1,75 groß und kaufe 3 päckchen tee à 2,35": where nothing is asked, a price makes the sum a bill.
  if (asked.empty())
    return std::ranges::none_of(std::views::iota(std::size_t{0}, story.size()), [&](std::size_t at) {
      return (story.at(at).number && story.unit_quantity(at) == "Geldbetrag") ||
             story.is_one(at, side_number_words().prices.marks) ||
             (story.is_one(at, side_number_words().prices.marks_before_numbers) && story.at(at + 1).number);
    });
  std::size_t number = 0;
  while (number < story.size() && story.at(number).span.begin < side.shown.begin) ++number;
  const std::string quantity = number < story.size() && !story.unit_quantity(number).empty()
                                   ? story.unit_quantity(number)
                                   : std::string("Länge");
  const bool same_kind = std::ranges::any_of(asked, [&](const AskedQuantity& value) {
    return value.quantities.empty() || is_one_of(quantity, value.quantities);
  });
  if (!same_kind) return false;
  if (side.kind != "measure") return true;
  const std::size_t asking = [&] {
    std::size_t at = story.size();
    for (std::size_t index = number; index < story.size(); ++index)
      if (story.is_one(index, {"wie", "was", "welche"}) || story.word(index).starts_with("wieviel")) at = index;
    return at;
  }();
  for (std::size_t asked_word = asking; asked_word < story.size(); ++asked_word) {
    if (!story.is_letters(asked_word) || story.word(asked_word).size() < 4) continue;
    for (std::size_t count = 0; count + 1 < asking; ++count)
      if (count + 1 != number - 1 && story.digits(count) && story.is_letters(count + 1) &&
          names_same_thing(story.word(count + 1), story.word(asked_word)))
        return false;
  }
  return true;
}

/// "meine 3 katzen fressen zusammen 240 g am tag", "2 hunde, die fressen insgesamt 350 g": the amount is what all of
/// them take, so the count of eaters is part of the story. It stays where anything is taken or asked each ("jede",
/// "pro katze") or where another number stands between the count and the amount.
std::vector<Found> counts_beside_a_total(const Story& story) {
  const SideNumberWords& words = side_number_words();
  std::vector<Found> found;
  for (std::size_t count = 0; count + 3 < story.size(); ++count) {
    // "3 katzen", "zwei hunde": a whole count of eaters.
    const auto& number = story.at(count).number;
    // "wir sind 4 und trinken zusammen 3 l": the people of the story count as eaters too.
    const bool we_are = count >= 2 && story.is(count - 2, "wir") && story.is_one(count - 1, {"sind", "waren"});
    if (!number || number->value < 2 || number->value != std::floor(number->value) || story.has_unit(count) ||
        (!is_person(story, count + 1) && !we_are))
      continue;
    std::size_t total = count + (is_person(story, count + 1) ? 2 : 1);
    // "..., die fressen zusammen": at most a sign, a pronoun and a verb between them.
    while (total < count + 6 && total < story.size() && !story.is_one(total, words.totals) && !story.at(total).number)
      ++total;
    if (!story.is_one(total, words.totals) || !story.at(total + 1 < story.size() ? total + 1 : total).number ||
        total + 1 >= story.size() || !story.has_unit(total + 1))
      continue;
    const bool each = std::ranges::any_of(std::views::iota(std::size_t{0}, story.size()), [&](std::size_t at) {
      return story.word(at).starts_with("jede") || story.is_one(at, words.story_heads) ||
             ((story.is(at, "pro") || story.is(at, "je")) && at + 1 < story.size() && at + 1 != count + 1 &&
              story.is_letters(at + 1) && names_same_thing(story.word(at + 1), story.word(count + 1)));
    });
    if (each) continue;
    found.push_back(is_person(story, count + 1) ? Found{count, count, count + 1, "story"}
                                                : Found{count - 2, count, count, "story"});
  }
  return found;
}

/// One aside of a bracket from token `at` on: "4 monate", "2 jahre alt", "15,6 zoll", "bj 2009", "6,8 kg". Its last
/// token, or nothing where the words there are none of these.
std::optional<Found> bracket_item_at(const Story& story, std::size_t at) {
  const SideNumberWords& words = side_number_words();
  if (at >= story.size()) return std::nullopt;
  if (story.is_one(at, words.years.leads) && story.digits(at + 1) && *story.digits(at + 1) >= 1900 &&
      *story.digits(at + 1) <= 2100)
    return Found{at, at + 1, at + 1, "year"};
  if (!story.at(at).number) return std::nullopt;
  if (story.digits(at) && *story.digits(at) <= 120) {
    if (const std::size_t phrase = age_phrase_at(story, at + 1)) return Found{at, at, at + phrase, "age"};
    if (story.is_one(at + 1, words.age_years)) return Found{at, at, at + 1, "age"};
  }
  if (story.is_one(at + 1, words.size_units)) return Found{at, at, at + 1, "size"};
  const std::string quantity = story.unit_quantity(at);
  // "(bj 2011, 180.000 km gelaufen)": how far a car has been driven.
  if (quantity == "Länge" &&
      (story.is_one(story.behind_unit(at), words.odometer_behind) || story.is(story.behind_unit(at), "gelaufen")))
    return Found{at, at, story.behind_unit(at), "odometer"};
  if (!quantity.empty() && !is_one_of(quantity, {"Geldbetrag", "Zeit", "Leistung", "Energie"}))
    return Found{at, at, story.behind_unit(at) - 1, "measure"};
  return std::nullopt;
}

/// "baby (4 monate, 6,8 kg)", "laptop (15,6 zoll, 2 jahre alt)": several asides in one bracket behind a noun, each
/// with its part of the bracket. A bracket that holds anything else holds none.
std::vector<Found> bracket_asides(const Story& story) {
  std::vector<Found> found;
  for (std::size_t open = 1; open < story.size(); ++open) {
    if (!story.is(open, "(") || !story.is_letters(open - 1) || unit_spelled(folded_for_units(story.word(open - 1))))
      continue;
    std::vector<Found> items;
    std::size_t at = open + 1;
    while (const auto item = bracket_item_at(story, at)) {
      items.push_back(*item);
      at = item->last + 1;
      if (!story.is(at, ",") && !story.is(at, "und")) break;
      ++at;
    }
    if (items.size() < 2 || !story.is(items.back().last + 1, ")")) continue;
    items.front().first = open;
    for (std::size_t item = 1; item < items.size(); ++item) items[item].first = items[item - 1].last + 1;
    items.back().last += 1;
    found.insert(found.end(), items.begin(), items.end());
  }
  return found;
}

/// "mit 140.000 km drauf", "kilometerstand 85.000 km": how far a car has been driven, beside the way of a trip.
std::optional<Found> odometer_at(const Story& story, std::size_t index) {
  const SideNumberWords& words = side_number_words();
  if (index >= story.size()) return std::nullopt;
  if (!story.at(index).number || story.unit_quantity(index) != "Länge") return std::nullopt;
  const std::size_t behind = story.behind_unit(index);
  if (story.is_one(behind, words.odometer_behind))
    return Found{index > 0 && story.is(index - 1, "mit") ? index - 1 : index, index, behind, "odometer"};
  if (index > 0 && story.is_one(index - 1, words.odometer_before))
    return Found{index - 1, index, behind - 1, "odometer"};
  return std::nullopt;
}

}  // namespace

std::vector<SideNumber> side_numbers_in(std::string_view message) {
  const Story story(message);
  std::vector<SideNumber> found;
  const auto add = [&](TextSpan span, TextSpan shown, std::string kind) {
    if (std::ranges::any_of(found, [&](const SideNumber& side) { return side.span.overlaps(span); })) return;
    found.push_back({span, shown, std::move(kind)});
  };

  // The times of day: one alone sets the scene, two or more make a span of time.
  // A time of day beside hours or minutes ("3 std 15 nach 21:50", "21,1 km in 1:55 h") is computed with; days are
  // no such span ("um 7 uhr 23 km, an 5 tagen").
  const std::vector<ClockTime> clocks = clock_times_in(message);
  const std::vector<NumberPart> numbers = numbers_in(message);
  const bool tells_time_span = std::ranges::any_of(numbers, [&](const NumberPart& number) {
    const auto unit = unit_behind(message, number.span);
    return unit && unit->quantity == "Zeit" && is_one_of(unit->symbol, {"h", "min", "s"});
  });
  const std::vector<CalendarDate> dates = calendar_dates_in(message);
  // "24.12.2026" is a day and not 24:12.
  const bool in_date = clocks.size() == 1 && std::ranges::any_of(dates, [&](const CalendarDate& date) {
                         return date.span.overlaps(clocks[0].span);
                       });
  // "5:00 min/km" is a pace.
  const bool has_unit = clocks.size() == 1 && unit_behind(message, clocks[0].span).has_value();
  if (clocks.size() == 1 && !tells_time_span && !in_date && !has_unit) {
    std::size_t first = 0;
    while (first < story.size() && story.at(first).span.end <= clocks[0].span.begin) ++first;
    const std::size_t begin =
        first < story.size() ? story.at(story.with_leads(first)).span.begin : clocks[0].span.begin;
    add({std::min(begin, clocks[0].span.begin), clocks[0].span.end}, clocks[0].span, "clock");
  }
  // "21:47 ab wien, planmäßige ankunft 7:05, 1 h 12 min verspätung": a delay moves the arrival, and the time of leaving
  // only tells the story.
  if (clocks.size() == 2 && tells_time_span) {
    const std::vector<Word> all = words_in(message);
    const auto has_word = [&](const Texts& lexicon) {
      return std::ranges::any_of(all, [&](const Word& word) { return is_one_of(word.folded, lexicon); });
    };
    const auto arrives = [&](const ClockTime& clock) {
      constexpr std::size_t kNear = 2;
      const auto at = std::ranges::find_if(all, [&](const Word& word) { return word.span.begin >= clock.span.begin; });
      const auto first = at - std::min<std::ptrdiff_t>(kNear, at - all.begin());
      const auto behind =
          std::ranges::find_if(at, all.end(), [&](const Word& word) { return word.span.begin >= clock.span.end; });
      const auto last = behind + std::min<std::ptrdiff_t>(kNear, all.end() - behind);
      const std::vector<TextSpan> clauses = clause_spans(message);
      const auto clause =
          std::ranges::find_if(clauses, [&](const TextSpan& part) { return part.overlaps(clock.span); });
      return std::any_of(first, last, [&](const Word& word) {
        return !word.span.overlaps(clock.span) && clause != clauses.end() && clause->overlaps(word.span) &&
               is_one_of(word.folded, side_number_words().moves.arrival_words);
      });
    };
    if (has_word(side_number_words().moves.delay_words) && arrives(clocks[0]) != arrives(clocks[1])) {
      const ClockTime& leaving = arrives(clocks[0]) ? clocks[1] : clocks[0];
      add(leaving.span, leaving.span, "departure");
    }
  }
  // "tage vom 14. maerz bis ende mai": days between dates are counted.
  const std::vector<Word> words = words_in(message);
  const bool tells_day_span = std::ranges::any_of(
      words, [](const Word& word) { return is_one_of(word.folded, side_number_words().day_spans); });
  const bool tells_money = std::ranges::any_of(numbers, [&](const NumberPart& number) {
    const auto unit = unit_behind(message, number.span);
    return unit && unit->quantity == "Geldbetrag";
  });
  for (const CalendarDate& date : dates) {
    // "am 3. mai", "am 17.5.": only a date that names its month, or stands in digits with a full stop behind; "12.06"
    // may be a number. "am 03.05.2025 hab ich 40 € getankt": one with its year beside money paid, where no age or
    // span of days is reckoned from it.
    const std::string_view typed = date.span.in(message);
    const bool with_year = std::ranges::count(typed, '.') == 2 && typed.size() - typed.rfind('.') == 5 && tells_money;
    if (std::ranges::all_of(typed, [](char c) { return is_ascii_digit(c) || c == '.'; }) && !typed.ends_with('.') &&
        !with_year)
      continue;
    std::size_t first = 0;
    while (first < story.size() && story.at(first).span.end <= date.span.begin) ++first;
    if (first < story.size() && first > 0 && story.is_one(first - 1, side_number_words().blockers)) continue;
    const std::size_t begin = first < story.size() ? story.at(story.with_leads(first)).span.begin : date.span.begin;
    add({std::min(begin, date.span.begin), date.span.end}, date.span, "date");
  }
  for (const Found& hit : listed_ages(story)) add(story.span(hit.first, hit.last), story.at(hit.number).span, "age");
  for (const Found& hit : bracket_asides(story)) {
    const bool quoted_alone = hit.kind == "age" || hit.kind == "year";
    const std::size_t last = story.is(hit.last, ")") ? hit.last - 1 : hit.last;
    add(story.span(hit.first, hit.last), quoted_alone ? story.at(hit.number).span : story.span(hit.number, last),
        hit.kind);
  }
  for (std::size_t index = 0; index < story.size(); ++index) {
    if (!story.at(index).number) continue;
    // "flug 23:40 los": the hour of a time of day is no flight's number.
    if (std::ranges::any_of(clocks, [&](const ClockTime& clock) { return clock.span.overlaps(story.at(index).span); }))
      continue;
    std::optional<Found> hit = size_at(story, index);
    if (!hit) hit = age_at(story, index);
    if (!hit && std::ranges::any_of(found, [](const SideNumber& side) { return side.kind == "age"; }))
      hit = further_age_at(story, index);
    if (!hit) hit = ordinal_at(story, index);
    if (!hit) hit = year_at(story, index);
    if (!hit) hit = duration_at(story, index);
    if (!hit) hit = change_at(story, index);
    if (!hit) hit = label_at(story, index);
    if (!hit) hit = measure_at(story, index, found);
    if (!hit) hit = frequency_at(story, index);
    if (!hit) hit = odometer_at(story, index);
    if (!hit) hit = household_at(story, index);
    if (!hit) hit = we_are_at(story, index);
    if (hit) {
      const bool bracketed = story.is(hit->last, ")");
      const TextSpan quoted = hit->kind == "age" || hit->kind == "year" || hit->kind == "label"
                                  ? story.at(hit->number).span
                                  : story.span(hit->number, bracketed ? hit->last - 1 : hit->last);
      TextSpan span = story.span(hit->first, std::max(hit->last, hit->number));
      // "der 5-liter-eimer": the hyphen goes with the size, the product stays.
      if (span.end < message.size() && message[span.end] == '-') ++span.end;
      add(span, quoted, hit->kind);
    } else if (const auto lettered = lettered_label_at(message, story, index)) {
      add(*lettered, *lettered, "label");
    }
  }

  for (const Found& hit : companions(message, story, words))
    add(story.span(hit.first, hit.last), story.span(hit.number, hit.last), hit.kind);
  for (const Found& hit : story_counts(story))
    add(story.span(hit.first, hit.last), story.span(hit.number, hit.last), hit.kind);
  for (const Found& hit : counts_beside_a_total(story))
    add(story.span(hit.first, hit.last), story.span(hit.number, hit.last), hit.kind);

  // A kind that the message asks about is no side number.
  std::erase_if(found, [&](const SideNumber& side) {
    if (side.kind == "size") return asks_size(message, side);
    // "bei km 12 los, um 9:20 bei km 147, wie schnell": marks of the road are the way where a speed or a way is asked.
    if (side.kind == "label" && asks_kind(words, "road_marks")) {
      const auto mark = std::ranges::find_if(std::views::reverse(words),
                                             [&](const Word& word) { return word.span.end <= side.shown.begin; });
      if (mark != std::views::reverse(words).end() && is_one_of(mark->folded, side_number_words().moves.road_marks))
        return true;
    }
    if (side.kind == "body" || side.kind == "measure") return reaches_measure(message, story, words, side);
    // "am 3. oktober von 9:20 bis 17:50, wie lange": the span of the day is asked, not one of days.
    if (side.kind == "date" && dates.size() == 1 && clocks.size() >= 2) return asks_kind(words, "date_of_a_day_span");
    if (side.kind == "date" && tells_day_span) return true;
    // "unsere kinder sind 8 und 11 und kriegen je 20 €": ages listed count the people that each get something, where
    // no number counts them ("5 kinder (zwischen 6 und 12 jahre alt), pro kind 35 €").
    if (side.kind == "age" && std::ranges::count(found, std::string("age"), &SideNumber::kind) > 1 &&
        has_each_of_uncounted(story) &&
        std::ranges::none_of(std::views::iota(std::size_t{0}, story.size()),
                             [&](std::size_t at) { return story.digits(at) && is_person_noun(story, at + 1); }))
      return true;
    // "unser 3 jahre alter kühlschrank": the words of the aside itself ask nothing about it.
    std::vector<Word> beside = words;
    const auto behind = std::ranges::find_if(words, [&](const Word& word) { return word.span.begin >= side.span.end; });
    const bool adjective =
        side.kind == "age" && behind != words.end() && behind->folded.size() > 3 && behind->folded.starts_with("alt");
    std::erase_if(beside, [&](const Word& word) {
      return word.span.overlaps(side.span) || (adjective && word.span.begin == behind->span.begin);
    });
    return asks_kind(beside, side.kind) || (side.kind == "ordinal" && asks_kind(beside, "date"));
  });
  std::ranges::sort(found, {}, [](const SideNumber& side) { return side.span.begin; });
  return found;
}

std::string without_side_numbers(std::string_view message, std::span<const SideNumber> side) {
  std::string text(message);
  for (const SideNumber& number : side)
    for (std::size_t at = number.span.begin; at < number.span.end && at < text.size(); ++at) text[at] = ' ';
  return text;
}

std::string side_numbers_sentence(std::string_view message, std::span<const SideNumber> side) {
  if (side.empty()) return {};
  // Grouped by kind, in the order each kind first appears.
  std::vector<std::pair<std::string, std::vector<TextSpan>>> groups;
  for (const SideNumber& number : side) {
    auto group = std::ranges::find(groups, number.kind, &std::pair<std::string, std::vector<TextSpan>>::first);
    if (group == groups.end()) {
      groups.push_back({number.kind, {}});
      group = std::prev(groups.end());
    }
    group->second.push_back(number.shown);
  }
  const auto& kinds = side_number_words().kinds;
  Texts rest;
  for (std::size_t index = 1; index < groups.size(); ++index)
    rest.push_back(quoted_parts(message, groups[index].second) + " " + kinds.at(groups[index].first));
  std::string read_as = kinds.at(groups[0].first);
  if (!rest.empty()) {
    const std::string last = rest.back();
    rest.pop_back();
    for (const std::string& part : rest) read_as += ", " + part;
    read_as += " und " + last;
  }
  return kSideNumberTexts.fill("side_numbers_read", quoted_parts(message, groups[0].second), read_as);
}

}  // namespace oxel
