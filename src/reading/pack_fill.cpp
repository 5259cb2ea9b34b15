/*
 * Looks for the one clause that tells what a pack holds, takes its price from there or from the
 * clause behind it, and hands the remaining clauses on as the question about the volume to fill.
 * The loop passes over clauses that name no pack; inside one that does, a number that is neither
 * content nor price ends the reading, unless it is a spelled "ein". The spans collected along the
 * way tell the last step which words belong to the pack and its price.
 */
#include "reading/pack_fill.h"

#include "reading/clauses.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PackFillWords {
  std::string comment;
  Texts packs;
  Texts price_leads;
  Texts currencies;
  Texts each_words;
};
// Boost.Describe knows only the members listed here, so a new word list has to be added to the
// struct and to this line.
BOOST_DESCRIBE_STRUCT(PackFillWords, (), (comment, packs, price_leads, currencies, each_words))

const PackFillWords& pack_fill_words() {
  static const PackFillWords words = read_asset<PackFillWords>("reading/pack_fill_words.json");
  return words;
}

// The words are looked up in the clause's own text, where spans count from its start, and are then
// moved to the place they have in the message. In a clause that begins at 20, a word at 3 to 7
// becomes 23 to 27.
std::vector<Word> words_within(std::string_view message, TextSpan clause) {
  std::vector<Word> words = words_in(clause.in(message));
  for (Word& word : words) word.span = {clause.begin + word.span.begin, clause.begin + word.span.end};
  return words;
}

// The same shift for numbers; `unit_behind` and `phrase_at` are given the whole message later and
// need positions in it.
std::vector<NumberPart> numbers_within(std::string_view message, TextSpan clause) {
  std::vector<NumberPart> numbers = numbers_in(clause.in(message));
  for (NumberPart& number : numbers) number.span = {clause.begin + number.span.begin, clause.begin + number.span.end};
  return numbers;
}

/// Whether `number` is a price by the words around it: "kostet 4,50", "8,99 €".
bool is_price(std::string_view message, const NumberPart& number, const std::vector<Word>& words) {
  const PackFillWords& lexicon = pack_fill_words();
  if (phrase_at(message, past_blanks(message, number.span.end), lexicon.currencies)) return true;
  // Searched from the back, this is the nearest word ending at or before the number, and no other
  // is tried: in "kostet nur 4,50" it is "nur", not "kostet". A number with no word before it is
  // no price by this test.
  const auto before = std::ranges::find_if(std::views::reverse(words),
                                           [&](const Word& word) { return word.span.end <= number.span.begin; });
  return before != std::views::reverse(words).end() && is_one_of(before->folded, lexicon.price_leads);
}

}  // namespace

std::optional<PackFill> pack_fill_in(std::string_view message) {
  const PackFillWords& lexicon = pack_fill_words();
  const std::vector<TextSpan> clauses = clause_spans(message);
  std::optional<PackFill> found;
  for (std::size_t index = 0; index < clauses.size(); ++index) {
    const std::vector<Word> words = words_within(message, clauses[index]);
    const auto pack =
        std::ranges::find_if(words, [&](const Word& word) { return is_one_of(word.folded, lexicon.packs); });
    // Sizes such as "2 m lang" stand in clauses without a pack word, so their numbers must not
    // reach the strict checks below.
    if (pack == words.end()) continue;
    PackFill fill;
    for (const NumberPart& number : numbers_within(message, clauses[index])) {
      // A spelled fraction in the pack's clause ends the reading, whatever unit follows it.
      if (number.spelled && number.spelled->denominator != 1) return std::nullopt;
      const auto unit = unit_behind(message, number.span);
      // An empty unit means that no content was read yet. A second volume in the clause falls
      // through to the last branch and, typed in digits, ends the reading.
      if (unit && unit->quantity == "Volumen" && fill.unit.empty()) {
        fill.content = number.value;
        fill.unit = unit->symbol;
        fill.words.insert(fill.words.end(), {number.span, unit->span});
      } else if ((!unit || unit->quantity == "Geldbetrag") && !fill.price && is_price(message, number, words)) {
        fill.price = number.value;
        fill.words.push_back(number.span);
        // A price may have been recognized by the word before it alone, so the currency is added
        // only where one follows.
        if (const auto end = phrase_at(message, past_blanks(message, number.span.end), lexicon.currencies))
          fill.words.push_back({past_blanks(message, number.span.end), *end});
      } else if (!number.spelled || number.value != 1) {
        // "ein sack" counts nothing; another number of the pack is one this reader does not know.
        return std::nullopt;
      }
    }
    // Without a volume above zero the clause tells no content; a price read in it is dropped with
    // `fill`.
    if (fill.unit.empty() || fill.content <= 0) continue;
    fill.pack = pack->span;
    fill.words.push_back(pack->span);
    // "beutel erde 40 liter, 3,99 € das stück".
    if (!fill.price && index + 1 < clauses.size()) {
      const std::vector<NumberPart> next = numbers_within(message, clauses[index + 1]);
      const std::vector<Word> next_words = words_within(message, clauses[index + 1]);
      const bool names_each = std::ranges::any_of(next_words, [&](const Word& word) {
        return is_one_of(word.folded, lexicon.currencies) || is_one_of(word.folded, lexicon.each_words);
      });
      // The unit is looked up only when the clause holds exactly one number, which also keeps
      // `front()` off an empty list.
      const auto unit = next.size() == 1 ? unit_behind(message, next.front().span) : std::nullopt;
      if (next.size() == 1 && (!unit || unit->quantity == "Geldbetrag") && names_each &&
          (is_price(message, next.front(), next_words) || message.substr(clauses[index + 1].begin).contains("€"))) {
        fill.price = next.front().value;
        fill.words.push_back(next.front().span);
        for (const Word& word : next_words)
          if (is_one_of(word.folded, lexicon.currencies) || is_one_of(word.folded, lexicon.each_words))
            fill.words.push_back(word.span);
        if (const auto end = phrase_at(message, past_blanks(message, next.front().span.end), lexicon.currencies))
          fill.words.push_back({past_blanks(message, next.front().span.end), *end});
      }
    }
    // Two packs are more than this reader knows.
    if (found) return std::nullopt;
    found = std::move(fill);
  }
  if (!found) return std::nullopt;
  // The packs as the question names them ("wie viele säcke"), else as the pack's clause does.
  const std::vector<Word> words = words_in(message);
  const TextSpan pack = found->pack;
  const auto named = std::ranges::find_if(
      words, [&](const Word& word) { return word.span.begin >= pack.end && is_one_of(word.folded, lexicon.packs); });
  found->packs = std::string((named == words.end() ? pack : named->span).in(message));
  // The volume is asked in the unit of the content, so that both can be set against each other
  // directly. Without clauses that give sizes there is nothing to fill and no result.
  const auto sizes = other_clauses_asking(message, found->words, "wie viel " + found->unit);
  if (!sizes) return std::nullopt;
  found->sizes = *sizes;
  return found;
}

}  // namespace oxel
