#include "reading/group_size.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "reading/number_words.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct GroupLexicon {
  std::string comment;
  std::vector<std::pair<std::string, int>> group_words;
  std::string group_ordinal_suffix;
  Texts we;
  Texts we_verbs;
  Texts fillers;
  Texts person_words;
  Texts per;
  Texts heads;
  Texts each_one;
  Texts share_verbs;
  Texts all_together;
  Texts fixed_costs;
  Texts clause_joints;
  Texts mine;
  Texts pay_verbs;
  Texts nothing;
  Texts invited;
  Texts me_included;
  Texts me_excluded;
  Texts others;
  Texts own_bills;
  Texts own_givers;
  Texts give_verbs;
  Texts own_extras;
  std::vector<std::pair<std::string, int>> free_counts;
  /// "pro person und nacht": what a price per head is also per, which makes it no share of the group.
  Texts periods_per_head;
};
BOOST_DESCRIBE_STRUCT(GroupLexicon, (),
                      (comment, group_words, group_ordinal_suffix, we, we_verbs, fillers, person_words, per, heads,
                       each_one, share_verbs, all_together, fixed_costs, clause_joints, mine, pay_verbs, nothing,
                       invited, me_included, me_excluded, others, own_bills, own_givers, give_verbs, own_extras,
                       free_counts, periods_per_head))

const GroupLexicon& group_lexicon() {
  static const GroupLexicon lexicon = read_asset<GroupLexicon>("reading/group_words.json");
  return lexicon;
}

/// "dritt" is 3 and "zwanzigst" 20: the ordinal stem of a number, as it stands behind "zu".
std::optional<int> group_word_value(std::string_view folded) {
  const GroupLexicon& lexicon = group_lexicon();
  for (const auto& [word, people] : lexicon.group_words)
    if (folded == word) return people;
  if (!folded.ends_with(lexicon.group_ordinal_suffix)) return std::nullopt;
  const auto number = spelled_number(folded.substr(0, folded.size() - lexicon.group_ordinal_suffix.size()));
  if (!number || number->denominator != 1 || number->numerator < 20 || number->numerator > 1000) return std::nullopt;
  return static_cast<int>(number->numerator);
}

/// A whole count of two people or more.
std::optional<int> people_of(const NumberPart& number) {
  if (number.value < 2 || number.value > 1000 || number.value != std::floor(number.value)) return std::nullopt;
  if (number.spelled && number.spelled->denominator != 1) return std::nullopt;
  return static_cast<int>(number.value);
}

struct Group {
  TextSpan span;
  int people = 0;
  /// Named only as "8 kollegen": a count that may be of anything unless a share of it is asked.
  bool needs_share_question = false;
  /// "durch 3 leute", "geteilt durch 4 personen": the words that name the group share the cost out by it.
  bool shares_out = false;
  /// "28 schüler und 2 lehrer": the parts the group is counted in, each by the word that names it.
  std::vector<std::pair<std::string, int>> parts;
};

/// Whether a word names a counted part: "lehrer" the "2 lehrer", "kind" the "20 kindern".
bool names_part(std::string_view folded, std::string_view part) {
  const std::size_t shorter = std::min(folded.size(), part.size());
  return shorter >= 4 && (folded.starts_with(part) || part.starts_with(folded));
}

/// "ich zahl nix", "zwei zahlen nicht", "ich zahl nix weil geburtstag", but not "ich zahle nicht mehr als 20": the
/// word of nothing ends its clause.
bool pays_nothing_at(const std::vector<Word>& tokens, std::size_t index) {
  const GroupLexicon& lexicon = group_lexicon();
  return begins_with_any(tokens[index].folded, lexicon.pay_verbs) && index + 1 < tokens.size() &&
         is_one_of(tokens[index + 1].folded, lexicon.nothing) &&
         (index + 2 >= tokens.size() ||
          is_one_of(tokens[index + 2].folded,
                    {",", ".", ";", "!", "?", "und", "mit", "weil", "weils", "da", "denn", "wegen", "heute"}));
}

/// "28 schüler und 2 lehrer, ..., die lehrer zahlen nix": people counted in two parts, one of which a later clause
/// names as paying nothing.
std::optional<Group> counted_in_parts(const std::vector<Word>& tokens, const std::vector<NumberPart>& numbers) {
  const auto count_at = [&](std::size_t index) -> std::optional<int> {
    const auto number = std::ranges::find_if(
        numbers, [&](const NumberPart& part) { return part.span.begin == tokens[index].span.begin; });
    if (number == numbers.end() || number->value < 1 || number->value > 1000 ||
        number->value != std::floor(number->value))
      return std::nullopt;
    return static_cast<int>(number->value);
  };
  const auto is_name = [](const Word& word) {
    return word.folded.size() >= 4 && std::ranges::all_of(word.folded, [](char c) { return !is_ascii_digit(c); });
  };
  for (std::size_t at = 0; at + 4 < tokens.size(); ++at) {
    const auto first = count_at(at), second = count_at(at + 3);
    if (!first || !second || !is_name(tokens[at + 1]) || tokens[at + 2].folded != "und" || !is_name(tokens[at + 4]))
      continue;
    for (std::size_t verb = at + 5; verb < tokens.size(); ++verb) {
      if (!pays_nothing_at(tokens, verb)) continue;
      std::size_t begin = verb;
      while (begin > at + 5 && !is_one_of(tokens[begin - 1].folded, {",", ";", ":", "."})) --begin;
      for (std::size_t word = begin; word < verb; ++word)
        if (names_part(tokens[word].folded, tokens[at + 1].folded) ||
            names_part(tokens[word].folded, tokens[at + 4].folded))
          return Group{{tokens[at].span.begin, tokens[at + 4].span.end},
                       *first + *second,
                       true,
                       false,
                       {{tokens[at + 1].folded, *first}, {tokens[at + 4].folded, *second}}};
    }
  }
  return std::nullopt;
}

/// The token that begins where `number` does.
std::size_t token_at(const std::vector<Word>& tokens, std::size_t begin) {
  for (std::size_t index = 0; index < tokens.size(); ++index)
    if (tokens[index].span.begin == begin) return index;
  return tokens.size();
}

/// "meine freundin und ich", "meine frau, meine zwei kinder und ich": the people named one by one beside the one who
/// writes, each after a word that makes them theirs, with the count that stands in front of them.
std::optional<Group> listed_with_me(const std::vector<Word>& tokens) {
  const GroupLexicon& lexicon = group_lexicon();
  for (std::size_t index = 1; index < tokens.size(); ++index) {
    if (tokens[index].folded != "ich" || tokens[index - 1].folded != "und") continue;
    int people = 1;
    std::size_t first = index;
    // Back from "und ich": each member begins with "meine", "mein", "meinem".
    std::size_t at = index - 1;
    while (at > 0) {
      std::size_t begin = at;
      while (begin > 0 && !begins_with_any(tokens[begin - 1].folded, lexicon.mine) && index - begin < 12) --begin;
      if (begin == 0 || !begins_with_any(tokens[begin - 1].folded, lexicon.mine)) break;
      --begin;
      int count = 1;
      for (std::size_t word = begin; word < at; ++word)
        if (const auto number = spelled_number(tokens[word].folded); number && number->denominator == 1)
          count = static_cast<int>(number->numerator);
        else if (!tokens[word].folded.empty() && is_ascii_digit(tokens[word].folded.front()))
          count = std::atoi(tokens[word].folded.c_str());
      people += count;
      first = begin;
      if (begin == 0 || !is_one_of(tokens[begin - 1].folded, {"und", "sowie"})) {
        at = begin;
        // "meine frau, meine zwei kinder": a comma joins them, and no token stands for it.
        if (begin > 0 && begins_with_any(tokens[begin - 1].folded, lexicon.mine)) continue;
        if (begin > 0 && tokens[begin - 1].span.end + 1 < tokens[begin].span.begin) continue;
        break;
      }
      at = begin - 1;
    }
    if (people >= 2 && first < index) return Group{{tokens[first].span.begin, tokens[index].span.end}, people};
  }
  return std::nullopt;
}

/// The words of "teilen durch 4", "durch 4 teilen", "auf 3 aufgeteilt" around the number at token `at`.
std::optional<TextSpan> shared_out_by(const std::vector<Word>& tokens, std::size_t at, std::size_t number_end) {
  const GroupLexicon& lexicon = group_lexicon();
  if (at == 0 || !is_one_of(tokens[at - 1].folded, {"durch", "auf", "unter"})) return std::nullopt;
  if (at >= 2 && begins_with_any(tokens[at - 2].folded, lexicon.share_verbs))
    return TextSpan{tokens[at - 2].span.begin, number_end};
  std::size_t next = at;
  while (next < tokens.size() && tokens[next].span.begin < number_end) ++next;
  if (next < tokens.size() && begins_with_any(tokens[next].folded, lexicon.share_verbs))
    return TextSpan{tokens[at - 1].span.begin, tokens[next].span.end};
  return std::nullopt;
}

/// Whether the message asks what each one pays: "jeder", "pro person".
bool asks_each_ones_share(const std::vector<Word>& tokens) {
  const GroupLexicon& lexicon = group_lexicon();
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (is_one_of(tokens[index].folded, lexicon.each_one)) return true;
    if (index + 1 < tokens.size() && is_one_of(tokens[index].folded, lexicon.per) &&
        begins_with_any(tokens[index + 1].folded, lexicon.heads))
      return true;
  }
  return false;
}

std::optional<Group> group_in(std::string_view message, const std::vector<Word>& tokens) {
  const GroupLexicon& lexicon = group_lexicon();
  if (const std::vector<GroupWord> words = group_words_in(message); words.size() == 1)
    return Group{words.front().span, words.front().people};
  if (auto listed = listed_with_me(tokens)) return listed;
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (auto parts = counted_in_parts(tokens, numbers)) return parts;
  std::vector<Group> found;
  for (const NumberPart& number : numbers) {
    const auto people = people_of(number);
    const std::size_t at = token_at(tokens, number.span.begin);
    if (!people || at >= tokens.size()) continue;
    std::size_t first = at;
    // "wir sind sechs", "für uns vier", "wir sind also 3".
    while (first > 0 && at - first < 4 &&
           (is_one_of(tokens[first - 1].folded, lexicon.we_verbs) || tokens[first - 1].folded == "zu" ||
            is_one_of(tokens[first - 1].folded, lexicon.we) || is_one_of(tokens[first - 1].folded, lexicon.fillers)))
      --first;
    while (first < at && !is_one_of(tokens[first].folded, lexicon.we)) ++first;
    const bool names_us = first < at;
    std::size_t end = number.span.end;
    std::size_t next = at;
    while (next < tokens.size() && tokens[next].span.begin < number.span.end) ++next;
    const bool names_people = next < tokens.size() && is_one_of(tokens[next].folded, lexicon.person_words);
    if (names_people) end = tokens[next].span.end;
    // "2 erwachsene à 14 euro": people counted each at a price are no group that shares one.
    if (names_people && next + 1 < tokens.size() && is_one_of(tokens[next + 1].folded, {"a", "à", "je", "zu"}))
      continue;
    // "teilen durch 4, was zahlt jeder", "durch 3 geteilt, wie viel pro person": a cost shared out by a number, where
    // what each one pays is asked; "12 geteilt durch 4" alone is a quotient.
    if (!names_us && !names_people) {
      const auto divided = shared_out_by(tokens, at, number.span.end);
      if (!divided || !asks_each_ones_share(tokens)) continue;
      found.push_back(Group{*divided, *people, true});
      continue;
    }
    // "durch uns zwei", "für uns vier": the preposition belongs to the group.
    if (first > 0 && is_one_of(tokens[first - 1].folded, {"durch", "fuer", "unter", "auf"}) && names_us) --first;
    // "38,50 durch 3 leute", "geteilt durch 4 personen": the people a cost is divided by are asked for each share.
    if (names_people && first == at && at > 0 && tokens[at - 1].folded == "durch") {
      first = at - 1;
      if (first > 0 && begins_with_any(tokens[first - 1].folded, lexicon.share_verbs)) --first;
      found.push_back(Group{{tokens[first].span.begin, end}, *people, false, true});
      continue;
    }
    // "mit meinen 3 freunden teile ich": the one who writes shares with them.
    int with_me = 0;
    if (names_people && !names_us && first > 0) {
      std::size_t with = first - 1;
      if (with > 0 && is_one_of(tokens[with].folded, {"meinen", "den", "meinem"})) --with;
      const bool me = std::ranges::any_of(tokens, [](const Word& token) { return token.folded == "ich"; });
      if (tokens[with].folded == "mit" && me) {
        first = with;
        with_me = 1;
      }
      // "ich und 3 freunde": the one who writes and them.
      if (first >= 2 && tokens[first - 1].folded == "und" && tokens[first - 2].folded == "ich") {
        first -= 2;
        with_me = 1;
      }
    }
    // "3 freunde und ich".
    if (names_people && !names_us && with_me == 0 && next + 2 < tokens.size() && tokens[next + 1].folded == "und" &&
        tokens[next + 2].folded == "ich") {
      end = tokens[next + 2].span.end;
      with_me = 1;
    }
    // "3 familien mit insgesamt 11 leuten", "2 paare, zusammen 4 leute": the count of all of them is the group, and the
    // parts it is made of are read with it.
    if (names_people && with_me == 0 && first == at && at >= 4 &&
        is_one_of(tokens[at - 1].folded, {"insgesamt", "zusammen", "gesamt"}) &&
        is_one_of(tokens[at - 2].folded, {"mit", ","}) && !is_ascii_digit(tokens[at - 3].folded.front())) {
      const TextSpan parts = tokens[at - 4].span;
      const auto counted = std::ranges::find_if(numbers, [&](const NumberPart& part) { return part.span == parts; });
      if (counted != numbers.end() && counted->value == std::floor(counted->value) && counted->value >= 2) {
        std::erase_if(found, [&](const Group& earlier) { return earlier.span.overlaps(parts); });
        first = at - 4;
        while (first > 0 && is_one_of(tokens[first - 1].folded, lexicon.we_verbs)) --first;
        if (first > 0 && is_one_of(tokens[first - 1].folded, lexicon.we)) --first;
      }
    }
    found.push_back(Group{{tokens[first].span.begin, end}, *people + with_me, !names_us});
  }
  if (found.size() == 1) return found.front();
  // "mit 2 kollegen, wir sind also 3": one group named twice, with nothing else between.
  if (found.size() == 2 && found[0].people == found[1].people) {
    const TextSpan both{found[0].span.begin, found[1].span.end};
    const bool only_the_group = std::ranges::none_of(numbers, [&](const NumberPart& number) {
      return both.overlaps(number.span) && !found[0].span.overlaps(number.span) && !found[1].span.overlaps(number.span);
    });
    if (only_the_group)
      return Group{both, found[0].people, found[0].needs_share_question && found[1].needs_share_question};
  }
  return std::nullopt;
}

/// Where `phrase` ("inklusive mir") stands in the words of the message, as a span.
std::optional<TextSpan> phrase_in(const std::vector<Word>& words, std::string_view phrase) {
  const std::vector<Word> parts = words_in(phrase);
  if (parts.empty()) return std::nullopt;
  for (std::size_t index = 0; index + parts.size() <= words.size(); ++index)
    if (std::ranges::equal(parts, std::span(words).subspan(index, parts.size()), {}, &Word::folded, &Word::folded))
      return TextSpan{words[index].span.begin, words[index + parts.size() - 1].span.end};
  return std::nullopt;
}

}  // namespace

std::vector<GroupWord> group_words_in(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  std::vector<GroupWord> found;
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    if (words[index].folded != "zu") continue;
    const auto people = group_word_value(words[index + 1].folded);
    // "zu acht euro", "zu acht uhr": a price or a time, not a group.
    if (!people || (index + 2 < words.size() && is_one_of(words[index + 2].folded, {"euro", "eur", "uhr", "cent"})))
      continue;
    found.push_back({{words[index].span.begin, words[index + 1].span.end}, *people});
  }
  return found;
}

std::optional<GroupShare> group_share_in(std::string_view message) {
  const GroupLexicon& lexicon = group_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  const auto group = group_in(message, tokens);
  if (!group) return std::nullopt;
  GroupShare share{.people = group->people, .words = {group->span}};
  bool asks_share = group->shares_out, per_head_price = false;
  const auto is_money_number = [&](std::size_t index) {
    return index < tokens.size() && is_ascii_digit(tokens[index].folded.front()) &&
           !group->span.overlaps(tokens[index].span);
  };
  // The clause of a word: from the comma before it to the comma behind it.
  // A comma between digits is a decimal one.
  const auto is_break = [&](std::size_t at) {
    return is_one_of(std::string(1, message[at]), {",", ";", ":"}) &&
           !(at > 0 && at + 1 < message.size() && is_ascii_digit(message[at - 1]) && is_ascii_digit(message[at + 1]));
  };
  const auto clause_of = [&](TextSpan span) {
    std::size_t begin = span.begin, end = span.end;
    while (begin > 0 && !is_break(begin - 1)) --begin;
    while (end < message.size() && !is_break(end)) ++end;
    return TextSpan{begin, end};
  };
  const std::vector<NumberPart> numbers = numbers_in(message);
  const auto has_number = [&](TextSpan clause, bool before, TextSpan at) {
    return std::ranges::any_of(numbers, [&](const NumberPart& number) {
      return !group->span.overlaps(number.span) && clause.begin <= number.span.begin && number.span.end <= clause.end &&
             (before ? number.span.end <= at.begin : number.span.begin >= at.end);
    });
  };
  // "wir sind 9 inklusive mir": the one who writes is counted; "10 leute ohne mich" are ten beside them, who share
  // with them unless they say that they pay nothing.
  const std::vector<Word> words = words_in(message);
  for (const Texts* phrases : {&lexicon.me_included, &lexicon.me_excluded})
    for (const std::string& phrase : *phrases)
      if (const auto span = phrase_in(words, phrase); span && !group->span.overlaps(*span)) {
        share.words.push_back(*span);
        if (phrases == &lexicon.me_excluded) ++share.people;
        break;
      }
  // "ich zahl nix", "das geburtstagskind zahlt nichts", "2 davon sind eingeladen": those who pay nothing leave the
  // group that shares, one for each clause that says so, with its count where it gives one.
  std::vector<TextSpan> free_clauses;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const Word& token = tokens[index];
    const bool pays_nothing = pays_nothing_at(tokens, index);
    if ((!pays_nothing && !is_one_of(token.folded, lexicon.invited)) || group->span.overlaps(token.span)) continue;
    TextSpan clause = clause_of(token.span);
    if (std::ranges::find(free_clauses, clause) != free_clauses.end()) continue;
    // The clause may begin with the group itself: "wir sind zu siebt, 2 davon ..." has its own clause.
    if (group->span.overlaps(clause)) clause.begin = std::max(clause.begin, group->span.end);
    free_clauses.push_back(clause);
    int free = 1;
    // "beide zahlen nichts", "alle sind eingeladen".
    for (const Word& word : tokens)
      if (clause.begin <= word.span.begin && word.span.end <= token.span.begin)
        for (const auto& [spelled, count] : lexicon.free_counts)
          if (word.folded == spelled) free = count;
    // "die lehrer zahlen nix": all of the part the clause names.
    for (const Word& word : tokens)
      if (clause.begin <= word.span.begin && word.span.end <= token.span.begin)
        for (const auto& [name, count] : group->parts)
          if (names_part(word.folded, name)) free = count;
    for (const NumberPart& number : numbers) {
      if (number.span.begin < clause.begin || number.span.end > token.span.begin) continue;
      const auto count = people_of(number);
      if (!count && number.value != 1) return std::nullopt;
      free = count.value_or(1);
    }
    const std::size_t end = pays_nothing ? tokens[index + 1].span.end : token.span.end;
    std::size_t begin = clause.begin;
    while (begin < end && message[begin] == ' ') ++begin;
    share.words.push_back({begin, end});
    share.people -= free;
  }
  if (share.people < 1) return std::nullopt;
  // "jeder zahlt seins": no bill is shared.
  if (std::ranges::any_of(lexicon.own_bills,
                          [&](const std::string& phrase) { return phrase_in(words, phrase).has_value(); }))
    return std::nullopt;
  // "ich leg noch 3 euro trinkgeld drauf", "jeder gibt noch 2 euro trinkgeld": on top of each one's share.
  std::optional<TextSpan> extra_span;
  for (std::size_t index = 0; index + 1 < tokens.size() && !extra_span; ++index) {
    const Word& giver = tokens[index];
    if (!is_one_of(giver.folded, lexicon.own_givers) || group->span.overlaps(giver.span) ||
        !begins_with_any(tokens[index + 1].folded, lexicon.give_verbs))
      continue;
    const TextSpan clause = clause_of(giver.span);
    const TextSpan part{giver.span.begin, clause.end};
    const auto in_part = [&](const TextSpan& span) { return span.begin >= part.begin && span.end <= part.end; };
    const bool names_extra = std::ranges::any_of(tokens, [&](const Word& word) {
      return in_part(word.span) && begins_with_any(word.folded, lexicon.own_extras);
    });
    std::vector<const NumberPart*> amounts;
    for (const NumberPart& number : numbers)
      if (in_part(number.span)) amounts.push_back(&number);
    if (!names_extra || amounts.size() != 1 || amounts.front()->value <= 0) continue;
    // "... wir sind zu viert und ich leg noch 3 euro drauf": the joint belongs to the clause given on top.
    std::size_t begin = part.begin;
    if (index > 0 && is_one_of(tokens[index - 1].folded, lexicon.clause_joints) &&
        tokens[index - 1].span.begin >= clause.begin)
      begin = tokens[index - 1].span.begin;
    extra_span = TextSpan{begin, part.end};
    share.own_extra = plain_number(amounts.front()->value);
  }
  if (extra_span) {
    share.words.push_back(*extra_span);
    share.own_extra_words = *extra_span;
  }
  // "was zahlen wir", "was kostet das zusammen": the whole group's cost is asked.
  const bool asks_all = std::ranges::any_of(tokens, [&](const Word& token) {
    return !group->span.overlaps(token.span) && is_one_of(token.folded, lexicon.all_together) &&
           std::ranges::none_of(lexicon.we_verbs, [&](const std::string& verb) {
             return message.substr(token.span.end).starts_with(" " + verb);
           });
  });
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const Word& token = tokens[index];
    if (group->span.overlaps(token.span) || (extra_span && extra_span->overlaps(token.span))) continue;
    const auto names_head = [&](const Word& word) {
      return begins_with_any(word.folded, lexicon.heads) ||
             std::ranges::any_of(group->parts, [&](const auto& part) { return names_part(word.folded, part.first); });
    };
    if (index + 1 < tokens.size() && is_one_of(token.folded, lexicon.per) && names_head(tokens[index + 1])) {
      // "64 € pro person und nacht": a price per head and per something else, which a share of a group is not.
      if (index + 3 < tokens.size() && tokens[index + 2].folded == "und" &&
          is_one_of(tokens[index + 3].folded, lexicon.periods_per_head))
        return std::nullopt;
      const TextSpan words{token.span.begin, tokens[index + 1].span.end};
      share.words.push_back(words);
      // "12 euro pro person", "12 € pro kopf", "pro person 12 euro", "68 € menü und 25 € getränke pro kopf": the
      // price of one, in the clause of the words.
      const bool after_price = (index >= 1 && is_money_number(index - 1)) ||
                               (index >= 2 && is_money_number(index - 2) &&
                                is_one_of(tokens[index - 1].folded, {"euro", "eur", "€", "eus"})) ||
                               has_number(clause_of(words), true, words);
      const bool before_price = is_money_number(index + 2) || has_number(clause_of(words), false, words);
      (after_price || before_price ? per_head_price : asks_share) = true;
      ++index;
    } else if (is_one_of(token.folded, lexicon.each_one) && index > 0 &&
               is_one_of(tokens[index - 1].folded, lexicon.per) && token.span.begin >= asking_clause(message).begin &&
               !has_number({token.span.end, message.size()}, false, token.span)) {
      // "das taxi kostet 38,40 €, wir sind 4, wie viel für jeden": asked, with no price behind it, it asks the share.
      share.words.push_back(token.span);
      asks_share = true;
    } else if (is_one_of(token.folded, lexicon.each_one) &&
               ((index > 0 && is_one_of(tokens[index - 1].folded, lexicon.per)) ||
                (has_number(clause_of(token.span), false, token.span) && asks_all))) {
      // "jeweils für jeden von uns", "jeder kriegt eine pizza für 9,50 ... was zahlen wir": the prices are each one's.
      share.words.push_back(token.span);
      per_head_price = true;
    } else if (is_one_of(token.folded, lexicon.each_one) && index + 2 < tokens.size() &&
               is_one_of(tokens[index + 1].folded, lexicon.per) &&
               is_one_of(tokens[index + 2].folded, lexicon.each_one)) {
      // "jeweils für jeden": the words before the each one's prices.
      share.words.push_back(token.span);
    } else if (is_one_of(token.folded, lexicon.each_one)) {
      // "jeder dritte von 96 gästen" is one in three of them, not what each one pays.
      if (index + 1 < tokens.size() && tokens[index + 1].folded.size() > 1 &&
          group_word_value(tokens[index + 1].folded.substr(0, tokens[index + 1].folded.find_last_not_of("enrs") + 1)))
        return std::nullopt;
      share.words.push_back(token.span);
      asks_share = true;
    } else if (!free_clauses.empty() && is_one_of(token.folded, lexicon.others)) {
      // "was zahlen die anderen": each of those who pay.
      share.words.push_back(token.span);
      asks_share = true;
    } else if (begins_with_any(token.folded, lexicon.share_verbs) &&
               !(index + 1 < tokens.size() && tokens[index + 1].folded == "durch")) {
      share.words.push_back(token.span);
      asks_share = true;
    }
  }
  // "ich leg noch 3 euro drauf, was zahle ich": the one who gives on top asks for their share with it.
  if (share.own_extra && !asks_share && !per_head_price) {
    const TextSpan asked = asking_clause(message);
    const auto asked_words = std::ranges::subrange(
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= asked.begin; }), tokens.end());
    const auto asks_mine = [&](const std::string& giver) {
      return std::ranges::any_of(asked_words, [&](const Word& token) { return token.folded == giver; });
    };
    const bool pays = std::ranges::any_of(
        asked_words, [&](const Word& token) { return begins_with_any(token.folded, lexicon.pay_verbs); });
    if (asked.begin > extra_span->begin && pays && std::ranges::any_of(lexicon.own_givers, asks_mine)) {
      asks_share = true;
      for (const Word& token : asked_words)
        if (is_one_of(token.folded, lexicon.own_givers)) share.words.push_back(token.span);
    }
  }
  if (per_head_price == asks_share) return std::nullopt;
  // "85 gäste, 68 € pro kopf": a count of people is a group where a share is asked or a price is one of theirs.
  if (group->needs_share_question && !asks_share && !per_head_price) return std::nullopt;
  share.price_is_per_head = per_head_price;
  // What one gives on top is no part of a price of each one.
  if (per_head_price && share.own_extra) return std::nullopt;
  // "location 1200 miete", "plus 50 euro raummiete": a cost of the whole party, beside the prices of each one.
  if (per_head_price)
    for (const NumberPart& number : numbers) {
      if (group->span.overlaps(number.span)) continue;
      // "getränke 12 euro pro person und saalmiete 800": the part of the clause between its joints.
      TextSpan part = clause_of(number.span);
      const std::string lower = to_lower(message);
      for (const std::string& joint : lexicon.clause_joints) {
        const std::string spaced = " " + joint + " ";
        for (std::size_t at = lower.find(spaced, part.begin); at != std::string::npos && at < part.end;
             at = lower.find(spaced, at + 1))
          if (at < number.span.begin)
            part.begin = std::max(part.begin, at + 1);
          else
            part.end = std::min(part.end, at);
      }
      const std::string_view clause = part.in(message);
      const bool fixed = std::ranges::any_of(words_in(clause), [&](const Word& word) {
        return std::ranges::any_of(lexicon.fixed_costs, [&](const std::string& stem) {
          return word.folded.starts_with(stem) || (stem.size() >= 5 && word.folded.ends_with(stem));
        });
      });
      if (fixed) share.fixed_costs.push_back(number.span);
    }
  return share;
}

}  // namespace oxel
