#include "reading/follow_up.h"

#include <algorithm>
#include <optional>

#include "reading/asked_quantities.h"
#include "reading/reading.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct FollowUpWords {
  std::string comment;
  Texts openings;
  Texts back_references;
  Texts asks;
  Texts articles;
  std::vector<Texts> same_kinds;
  Texts conversion_words;
  Texts lead_ins;
  Texts same_question;
  Texts operations;
  Texts pointers;
};
BOOST_DESCRIBE_STRUCT(FollowUpWords, (),
                      (comment, openings, back_references, asks, articles, same_kinds, conversion_words, lead_ins,
                       same_question, operations, pointers))

const FollowUpWords& follow_up_words() {
  static const FollowUpWords words = read_asset<FollowUpWords>("reading/follow_up_words.json");
  return words;
}

/// The number of words of `phrase` when it stands in `words` from `at` on, else 0.
std::size_t phrase_length_at(const std::vector<Word>& words, std::size_t at, std::string_view phrase) {
  const std::vector<Word> parts = words_in(phrase);
  if (parts.empty() || at + parts.size() > words.size()) return 0;
  for (std::size_t index = 0; index < parts.size(); ++index)
    if (words[at + index].folded != parts[index].folded) return 0;
  return parts.size();
}

/// How many words at the beginning open the message as a follow-up: "ok und dann" are three.
std::size_t opening_words(const std::vector<Word>& words) {
  for (std::size_t at = 0;;) {
    std::size_t longest = 0;
    for (const std::string& opening : follow_up_words().openings)
      longest = std::max(longest, phrase_length_at(words, at, opening));
    if (longest == 0) return at;
    at += longest;
  }
}

/// What the message names after its opening, without the question mark and the article: "umfang" of "und der
/// umfang?".
std::string_view rest_after_opening(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  std::size_t at = opening_words(words);
  while (at < words.size() && is_one_of(words[at].folded, follow_up_words().articles)) ++at;
  if (at >= words.size()) return {};
  return trim_any(message.substr(words[at].span.begin), U" ?!.,");
}

/// An amount of a message: its number, the number with the word behind it, and what kind of amount that word makes
/// it ("%", "kg", "personen"), with the word in front of it ("von 350").
struct Amount {
  TextSpan number;
  TextSpan whole;
  std::string kind;
  std::string quantity;
  std::string word_before;
};

std::string kind_of_word(std::string_view word) {
  const std::string folded = folded_for_reading(word);
  for (const Texts& kinds : follow_up_words().same_kinds)
    if (is_one_of(folded, kinds)) return kinds.front();
  return folded;
}

std::vector<Amount> amounts_in(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  std::vector<Amount> amounts;
  for (const NumberPart& number : numbers_in(message)) {
    Amount amount{.number = number.span, .whole = number.span};
    const TextSpan word = with_next_word(message, number.span);
    const std::string_view behind = trim(message.substr(number.span.end, word.end - number.span.end));
    if (const auto unit = unit_behind(message, number.span)) {
      amount.whole.end = unit->span.end;
      amount.kind = unit->symbol;
      amount.quantity = unit->quantity;
    } else if (!behind.empty() && !is_one_of(folded_for_reading(behind), follow_up_words().operations)) {
      amount.whole = word;
      amount.kind = kind_of_word(behind);
    }
    // "13:05": a time of day, not a bare number.
    if (amount.kind.empty() && ((number.span.end < message.size() && message[number.span.end] == ':') ||
                                (number.span.begin > 0 && message[number.span.begin - 1] == ':')))
      amount.kind = ":";
    const auto before = std::ranges::find_if(std::views::reverse(words),
                                             [&](const Word& word) { return word.span.end <= number.span.begin; });
    if (before != std::views::reverse(words).end() && !std::ranges::any_of(before->folded, is_ascii_digit) &&
        trim(message.substr(before->span.end, number.span.begin - before->span.end)).empty())
      amount.word_before = before->folded;
    amounts.push_back(std::move(amount));
  }
  return amounts;
}

/// Whether `told` of a follow-up stands in place of `before`, an amount of the question before: of one quantity or
/// kind, or a bare number behind the same word ("und von 400?" for "von 350", "und für 3?" for "für 6 personen").
bool stands_for(const Amount& told, const Amount& before) {
  if (!told.quantity.empty()) return told.quantity == before.quantity;
  if (!told.kind.empty())
    return before.quantity.empty() && (told.kind == before.kind || names_same_thing(told.kind, before.kind));
  return !told.word_before.empty() && told.word_before == before.word_before;
}

/// A number of things, not an amount of a unit or a share: "3 brötchen", "350".
bool is_count(const Amount& amount) {
  return amount.quantity.empty() && std::ranges::none_of(amount.kind, [](char c) { return !is_ascii_alpha(c); });
}

/// Whether `message` names nothing but its amounts `told`, with the small words around them: "und bei 4 m?" does,
/// "und bei 4 m länge?" names a side and "umfang 7x4" a quantity.
bool names_only_amounts(std::string_view message, const std::vector<Amount>& told) {
  const FollowUpWords& lexicon = follow_up_words();
  const std::vector<Word> words = words_in(message);
  for (std::size_t index = opening_words(words); index < words.size(); ++index) {
    const std::string& word = words[index].folded;
    const bool of_an_amount =
        std::ranges::any_of(told, [&](const Amount& amount) { return words[index].span.overlaps(amount.whole); });
    if (!of_an_amount && !is_one_of(word, lexicon.openings) && !is_one_of(word, lexicon.articles) &&
        !is_one_of(word, lexicon.lead_ins) && !is_one_of(word, lexicon.same_question) &&
        !is_one_of(word, lexicon.conversion_words) && !is_one_of(word, lexicon.operations))
      return false;
  }
  return true;
}

std::string with_spans_replaced(std::string_view text, std::vector<std::pair<TextSpan, std::string>> replacements) {
  std::ranges::sort(replacements, {}, [](const auto& replacement) { return replacement.first.begin; });
  std::string replaced;
  std::size_t from = 0;
  for (const auto& [span, by] : replacements) {
    replaced += text.substr(from, span.begin - from);
    replaced += by;
    from = span.end;
  }
  return replaced + std::string(text.substr(from));
}

/// The amounts of `before` that `replaced` leaves in it, each with its unit or sign ("350", "4 jahre", "5 %"); the
/// whole question where it keeps none of them ("wie viele minuten hat eine woche").
std::vector<TextSpan> amounts_kept(std::string_view before, const std::vector<TextSpan>& replaced) {
  std::vector<TextSpan> kept;
  for (const Amount& amount : amounts_in(before))
    if (std::ranges::none_of(replaced, [&](const TextSpan& span) { return span.overlaps(amount.number); })) {
      // "4 personen", "5 %", "2.500 €"; not the "und" of "36 und" nor the "x" of "7,5 x 4 m".
      const FollowUpWords& lexicon = follow_up_words();
      const bool is_sign = !amount.kind.empty() && std::ranges::none_of(amount.kind, is_ascii_alpha);
      const bool is_lexicon_word =
          is_one_of(amount.kind, lexicon.openings) || is_one_of(amount.kind, lexicon.articles) ||
          is_one_of(amount.kind, lexicon.lead_ins) || is_one_of(amount.kind, lexicon.conversion_words);
      const bool with_kind = !amount.quantity.empty() || is_sign || (amount.kind.size() > 1 && !is_lexicon_word);
      kept.push_back(with_kind ? amount.whole : amount.number);
    }
  if (kept.empty()) {
    const std::string_view question = trim_any(before, U" ?!.,");
    const auto begin = static_cast<std::size_t>(question.data() - before.data());
    kept.push_back({begin, begin + question.size()});
  }
  return kept;
}

/// "und 18 %?", "und für 3 personen und 2 kinder?": the question before with each amount of the follow-up in place of
/// the one of its kind, the one asked about where two are.
std::optional<JoinedQuestion> with_amounts_replaced(std::string_view before, std::string_view message) {
  const std::vector<Amount> told = amounts_in(message);
  if (told.empty() || !names_only_amounts(message, told)) return std::nullopt;
  std::vector<Amount> old = amounts_in(before);
  const TextSpan asking = asking_clause(before);
  std::vector<std::pair<TextSpan, std::string>> replacements;
  std::vector<TextSpan> replaced;
  for (const Amount& amount : told) {
    std::optional<std::size_t> chosen;
    for (std::size_t index = 0; index < old.size(); ++index) {
      const bool taken = std::ranges::any_of(replaced, [&](const TextSpan& span) { return span == old[index].whole; });
      if (taken || !stands_for(amount, old[index])) continue;
      if (!chosen || old[index].number.begin >= asking.begin || old[*chosen].number.begin < asking.begin)
        chosen = index;
    }
    // "und 7?" after "was kosten 3 brötchen zu je 0,45 €": a bare number stands for the only count, and "und 10?"
    // after "5 meilen in km" for the only amount.
    if (!chosen && amount.kind.empty() && told.size() == 1 && std::ranges::count_if(old, is_count) == 1)
      chosen = static_cast<std::size_t>(std::ranges::find_if(old, is_count) - old.begin());
    if (!chosen && amount.kind.empty() && old.size() == 1 && told.size() == 1) chosen = 0;
    if (!chosen) return std::nullopt;
    // A bare number keeps the unit of the one it replaces: "und von 400?".
    const TextSpan span = amount.kind.empty() ? old[*chosen].number : old[*chosen].whole;
    replacements.emplace_back(span,
                              std::string(amount.kind.empty() ? amount.number.in(message) : amount.whole.in(message)));
    replaced.push_back(old[*chosen].whole);
  }
  return JoinedQuestion{with_spans_replaced(before, replacements), amounts_kept(before, replaced)};
}

/// "und in metern?": the question before, asked in the unit that the follow-up names.
std::optional<JoinedQuestion> with_unit_replaced(std::string_view before, std::string_view rest) {
  const std::vector<Word> words = words_in(rest);
  if (words.size() < 2 || !is_one_of(words.front().folded, follow_up_words().conversion_words) ||
      !numbers_in(rest).empty())
    return std::nullopt;
  const std::string_view unit_text = trim_any(rest.substr(words[1].span.begin), U" ?!.,");
  if (!unit_spelled(folded_for_units(unit_text))) return std::nullopt;
  for (const AskedQuantity& asked : asked_quantities(before)) {
    if (!asked.unit) continue;
    // "60 meilen in km" asks for "in km", "wie viele minuten hat eine woche" for "minuten".
    const std::vector<Word> asked_words = words_in(asked.span.in(before));
    const bool with_conversion_word =
        !asked_words.empty() && is_one_of(asked_words.front().folded, follow_up_words().conversion_words);
    return JoinedQuestion{
        with_spans_replaced(before,
                            {{asked.span, std::string(with_conversion_word ? trim_any(rest, U" ?!.,") : unit_text)}}),
        amounts_kept(before, {})};
  }
  return JoinedQuestion{std::string(trim_any(before, U" ?!.")) + " " + std::string(rest), amounts_kept(before, {})};
}

/// "und der umfang?": the question before, asking for the quantity that the follow-up names in place of its own.
std::optional<JoinedQuestion> with_asked_replaced(std::string_view before, std::string_view rest) {
  if (rest.empty() || !numbers_in(rest).empty() || words_in(rest).size() > 3) return std::nullopt;
  const std::vector<AskedQuantity> asked = asked_quantities(before);
  if (asked.empty()) return std::nullopt;
  std::string text = with_spans_replaced(before, {{asked.front().span, std::string(rest)}});
  // "super, passt" names no quantity.
  const std::vector<AskedQuantity> asked_now = asked_quantities(text);
  if (std::ranges::none_of(asked_now, [&](const AskedQuantity& now) {
        return now.span.begin == asked.front().span.begin && now.kind != asked.front().kind;
      }))
    return std::nullopt;
  return JoinedQuestion{std::move(text), amounts_kept(before, {})};
}

/// "ich fahre um 8:20 los" and "komme um 13:05 an, wie lange ...": one story, told in two messages.
JoinedQuestion told_together(std::string_view before, std::string_view message) {
  const std::string_view told = trim(before);
  const bool ends_sentence = !told.empty() && std::string_view(".!?:;,").contains(told.back());
  return {std::string(told) + (ends_sentence ? " " : ", ") + std::string(trim(message)),
          {TextSpan{static_cast<std::size_t>(told.data() - before.data()),
                    static_cast<std::size_t>(told.data() - before.data()) + told.size()}}};
}

/// "4 cm", "es sind 30 m²" after "Dafür fehlt mir noch die Angabe Höhe (h)": the bare value as each value asked. A
/// value that the message names itself ("radius 4") is told together with the question as it stands.
std::vector<JoinedQuestion> as_values_asked(const QuestionBefore& before, std::string_view message) {
  const std::vector<Amount> told = amounts_in(message);
  if (told.size() != 1) return {};
  const std::vector<Word> words = words_in(message);
  const std::size_t opening = opening_words(words);
  for (std::size_t index = opening; index < words.size(); ++index)
    if (!words[index].span.overlaps(told.front().whole) && !is_one_of(words[index].folded, follow_up_words().lead_ins))
      return {};
  std::vector<JoinedQuestion> questions;
  const std::string value(told.front().whole.in(message));
  for (const std::string& name : before.asked_values) {
    JoinedQuestion joined = told_together(before.text, name + " " + value);
    joined.value_told = value;
    joined.taken_as = name;
    questions.push_back(std::move(joined));
  }
  return questions;
}

/// The amounts of `message` counted as the person told them: "2 std 50 min" and "13:05" are one each.
std::size_t amounts_told(std::string_view message, const std::vector<Amount>& amounts) {
  std::size_t count = 0;
  for (std::size_t index = 0; index < amounts.size(); ++index) {
    const bool goes_on_from_last =
        index > 0 &&
        trim(message.substr(amounts[index - 1].whole.end, amounts[index].number.begin - amounts[index - 1].whole.end))
                .find_first_not_of(":") == std::string_view::npos &&
        amounts[index - 1].quantity == amounts[index].quantity;
    if (!goes_on_from_last) ++count;
  }
  return count;
}

/// Whether `message` tells on the story of `before`, so that the two read as one question.
bool tells_on(const QuestionBefore& before, std::string_view message) {
  const std::vector<Amount> amounts = amounts_in(message);
  const TextSpan asking = asking_clause(message);
  const bool asks = asking.begin < asking.end;
  const bool opens = opens_as_follow_up(message);
  // Two messages that ask nothing are two things told, not a question: "ich trinke 2 liter wasser am tag" and "wir
  // haben 3 stunden gewartet". Only the values asked for may come alone: "4 cm".
  if (!asks_anything(std::string(before.text) + " " + std::string(message)) && before.asked_values.empty())
    return false;
  if (amounts.empty()) {
    // A question without values of its own asks about the values told before where it points back to them ("was ist
    // meine pace?") or is too short to name a subject of its own ("wie viel im jahr?"); "wie viele tage hat der
    // februar" names its own.
    constexpr std::size_t kWordsOfAShortQuestion = 4;
    const std::vector<Word> words = words_in(message);
    const bool points_back =
        opens || words.size() <= kWordsOfAShortQuestion || !phrases_among(words, follow_up_words().pointers).empty();
    return asks && points_back && !before.answered && !numbers_in(before.text).empty();
  }
  // After a result, a question that brings values goes on from it only where it says so ("und", "dann"); so does one
  // that asks with values enough of its own ("zaun 20 m lang, alle 3 m ein pfosten, wie viele").
  if (asks) return opens || (!before.answered && amounts_told(message, amounts) < 2);
  // A bare number ("und 7?") tells nothing that a story could go on with: it changes a value.
  return !before.answered && std::ranges::none_of(amounts, [](const Amount& amount) { return amount.kind.empty(); });
}

}  // namespace

bool asks_anything(std::string_view message) {
  if (message.contains('?')) return true;
  if (const TextSpan asking = asking_clause(message); asking.begin < asking.end) return true;
  const std::vector<Word> words = words_in(message);
  return !phrases_among(words, follow_up_words().asks).empty();
}

bool opens_as_follow_up(std::string_view message) {
  const std::vector<Word> words = words_in(message);
  if (opening_words(words) > 0) return true;
  // "was kosten dann 3,5 kg" points back; the "dann" of "2 liter und dann noch 300 ml, wie viel" tells what followed.
  const TextSpan asking = asking_clause(message);
  return std::ranges::any_of(phrases_among(words, follow_up_words().back_references),
                             [&](const TextSpan& reference) { return reference.begin >= asking.begin; });
}

bool reads_as_follow_up(std::string_view message) {
  return opens_as_follow_up(message) || (!asks_anything(message) && !numbers_in(message).empty());
}

std::vector<JoinedQuestion> questions_joined(const QuestionBefore& before, std::string_view message) {
  // A pasted table or list is a task of its own, and no question to go on from.
  if (before.text.find_first_of("\n\t") != std::string_view::npos) return {};
  const std::string_view rest = rest_after_opening(message);
  std::vector<JoinedQuestion> changed;
  for (auto joined : {with_amounts_replaced(before.text, message), with_unit_replaced(before.text, rest),
                      with_asked_replaced(before.text, rest)})
    if (joined) changed.push_back(std::move(*joined));
  std::vector<JoinedQuestion> told;
  if (tells_on(before, message)) told.push_back(told_together(before.text, message));
  std::ranges::move(as_values_asked(before, message), std::back_inserter(told));
  // "und 18 %?" after a result asks the same question again; after a question still open, it tells more of it.
  std::vector<JoinedQuestion> questions = before.answered ? std::move(changed) : std::move(told);
  std::ranges::move(before.answered ? told : changed, std::back_inserter(questions));
  return questions;
}

}  // namespace oxel
