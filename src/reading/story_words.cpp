/*
 * Turns a message into one row of words and numbers in reading order, and answers questions about
 * that row by index. The builder at the end merges the numbers found in the message with its
 * tokens, so a number takes one place however many tokens it covers. The word tests rest on a
 * single stem test that fails on numbers and past the end, which lets the phrase and range
 * searches run over the edge without checks of their own.
 */
#include "reading/story_words.h"

#include "reading/words.h"

namespace oxel {

bool StoryText::is(std::size_t index, const Texts& stems) const {
  if (index >= words.size() || words[index].number) return false;
  const std::string& word = words[index].folded;
  // Stems of one or two bytes must be the whole word, since as prefixes they would match far too
  // much.
  return std::ranges::any_of(
      stems, [&](const std::string& stem) { return stem.size() <= 2 ? word == stem : begins_with_stem(word, stem); });
}

bool StoryText::near(std::size_t first, std::size_t last, const Texts& stems) const {
  for (std::size_t index = first; index <= last && index < words.size(); ++index)
    if (is(index, stems)) return true;
  return false;
}

bool StoryText::phrase_at(std::size_t index, const Texts& phrase) const {
  for (std::size_t part = 0; part < phrase.size(); ++part)
    if (!is(index + part, {phrase[part]})) return false;
  // An empty phrase would pass the loop untested, so it is refused here.
  return !phrase.empty();
}

bool StoryText::has_phrase(const Texts& phrases) const {
  for (const std::string& phrase : phrases) {
    Texts parts;
    for (std::string_view part : split_words(phrase)) parts.emplace_back(part);
    for (std::size_t index = 0; index < words.size(); ++index)
      if (phrase_at(index, parts)) return true;
  }
  return false;
}

const ChatUnit* StoryText::unit_behind(std::size_t index) const {
  if (index + 1 >= words.size() || words[index + 1].number) return nullptr;
  // The power counts only when it touches the unit: "m2" is read as one unit, "m 2" as "m".
  std::size_t end = words[index + 1].span.end;
  // "m³", "m2": the power belongs to the unit.
  if (index + 2 < words.size() && words[index + 2].span.begin == end &&
      (words[index + 2].folded == "³" || words[index + 2].folded == "²" || words[index + 2].folded == "2" ||
       words[index + 2].folded == "3"))
    end = words[index + 2].span.end;
  return unit_spelled(folded_for_units(message.substr(words[index + 1].span.begin, end - words[index + 1].span.begin)));
}

std::string StoryText::behind(std::size_t index) const {
  return index + 1 < words.size() && !words[index + 1].number ? words[index + 1].folded : "";
}

std::string StoryText::before(std::size_t index) const {
  return index > 0 && !words[index - 1].number ? words[index - 1].folded : "";
}

bool StoryText::joins_numbers(const Texts& operators) const {
  // An operator needs a neighbour on both sides, so the first and last places are left out.
  for (std::size_t index = 1; index + 1 < words.size(); ++index)
    if (!words[index].number && is_one_of(words[index].folded, operators) && words[index - 1].number &&
        (words[index + 1].number || is_one_of(words[index + 1].folded, {"(", "-"})))
      return true;
  return false;
}

std::vector<std::size_t> StoryText::numbers() const {
  std::vector<std::size_t> found;
  for (std::size_t index = 0; index < words.size(); ++index)
    if (words[index].number) found.push_back(index);
  return found;
}

StoryText story_text_of(std::string_view message) {
  StoryText text{.message = message};
  const std::vector<NumberPart> numbers = numbers_in(message);
  auto number = numbers.begin();
  for (const Word& token : tokens_in(message)) {
    // A number goes in before the first token that starts at or after its end. With "12,5" as one
    // number, "12,5 kg" gives two entries.
    while (number != numbers.end() && number->span.end <= token.span.begin) {
      text.words.push_back({number->span, std::string(number->span.in(message)), *number});
      ++number;
    }
    if (number != numbers.end() && number->span.overlaps(token.span)) continue;
    if (token.folded.empty() || trim(token.folded).empty()) continue;
    text.words.push_back({token.span, token.folded, std::nullopt});
  }
  // Numbers with no token behind them are still waiting here.
  for (; number != numbers.end(); ++number)
    text.words.push_back({number->span, std::string(number->span.in(message)), *number});
  return text;
}

}  // namespace oxel
