#include "reading/area_price.h"

#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct AreaPriceWords {
  std::string comment;
  Texts currencies;
  Texts per_words;
};
BOOST_DESCRIBE_STRUCT(AreaPriceWords, (), (comment, currencies, per_words))

const AreaPriceWords& area_price_words() {
  static const AreaPriceWords words = read_asset<AreaPriceWords>("reading/area_price_words.json");
  return words;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

/// Where the blanks at `at` end.
std::size_t past_blanks(std::string_view message, std::size_t at) {
  while (at < message.size() && is_blank(message[at])) ++at;
  return at;
}

/// The end of the phrase of `phrases` that begins at `at`, as whole words; nothing where none does.
std::optional<std::size_t> phrase_at(std::string_view message, std::size_t at, const Texts& phrases) {
  for (const std::string& phrase : phrases) {
    const std::size_t length = phrase.size();
    if (at + length > message.size()) continue;
    if (folded_for_reading(message.substr(at, length)) != phrase) continue;
    const bool is_word =
        std::ranges::all_of(phrase, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
    if (is_word && at + length < message.size() && std::isalnum(static_cast<unsigned char>(message[at + length])))
      continue;
    return at + length;
  }
  return std::nullopt;
}

/// The clauses of `message`: its parts between commas, stops and question marks, but for a decimal comma.
std::vector<TextSpan> clauses_of(std::string_view message) {
  std::vector<TextSpan> clauses;
  std::size_t begin = 0;
  const auto is_digit = [&](std::size_t at) {
    return at < message.size() && std::isdigit(static_cast<unsigned char>(message[at]));
  };
  for (std::size_t at = 0; at < message.size(); ++at) {
    const char c = message[at];
    if (c != ',' && c != '.' && c != ';' && c != '?' && c != '!') continue;
    if ((c == ',' || c == '.') && at > 0 && is_digit(at - 1) && is_digit(at + 1)) continue;
    clauses.push_back({begin, at});
    begin = at + 1;
  }
  clauses.push_back({begin, message.size()});
  return clauses;
}

}  // namespace

std::optional<AreaPrice> area_price_in(std::string_view message) {
  const AreaPriceWords& lexicon = area_price_words();
  std::optional<AreaPrice> found;
  for (const NumberPart& number : numbers_in(message)) {
    if (number.spelled || number.value <= 0) continue;
    std::size_t at = past_blanks(message, number.span.end);
    if (const auto currency = phrase_at(message, at, lexicon.currencies)) at = past_blanks(message, *currency);
    const auto per = phrase_at(message, at, lexicon.per_words);
    if (!per) continue;
    const std::size_t unit_begin = past_blanks(message, *per);
    std::size_t unit_end = unit_begin;
    while (unit_end < message.size() && !is_blank(message[unit_end]) &&
           !std::string_view(",;?!)").contains(message[unit_end]))
      ++unit_end;
    while (unit_end > unit_begin && message[unit_end - 1] == '.') --unit_end;
    const ChatUnit* unit = unit_spelled(folded_for_units(message.substr(unit_begin, unit_end - unit_begin)));
    if (!unit || unit->quantity != "Fläche") continue;
    // Two prices of an area are more than this reader knows.
    if (found) return std::nullopt;
    found = AreaPrice{.price = number.value, .unit = unit, .words = {{number.span.begin, unit_end}}};
  }
  if (!found) return std::nullopt;
  const TextSpan price = found->words.front();
  std::string sizes(message);
  bool tells_sizes = false;
  for (const TextSpan& clause : clauses_of(message)) {
    const std::string_view text = clause.in(message);
    const bool has_digit =
        std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (clause.overlaps(price)) {
      // "fliesen kosten 24,50 pro m², 10 m² brauche ich": another number beside the price is one this reader leaves.
      for (const NumberPart& number : numbers_in(text))
        if (!TextSpan{clause.begin + number.span.begin, clause.begin + number.span.end}.overlaps(price))
          return std::nullopt;
    } else if (has_digit) {
      tells_sizes = true;
      continue;
    }
    sizes.replace(clause.begin, clause.end - clause.begin, clause.end - clause.begin, ' ');
  }
  if (!tells_sizes) return std::nullopt;
  found->sizes = sizes + ", wie viel " + found->unit->symbol;
  return found;
}

}  // namespace oxel
