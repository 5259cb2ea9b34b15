/*
 * Cuts texts into views and never copies them, so the text must outlive the pieces. The sentence
 * and bullet splitters share one scan for terminators and then filter or shorten its pieces;
 * trimming comes before empty pieces are dropped.
 */
#include "ifeval_guard/text_structure.h"

#include "support/text_search.h"

namespace oxel::ifeval {
namespace {

bool is_not_alphanumeric(char32_t character) { return !is_alphanumeric(character); }

// Trims everything before the first letter; if nothing is left, there was none.
bool has_letter(std::string_view text) {
  return !trim_start(text, [](char32_t character) { return !is_alphabetic(character); }).empty();
}

Pieces trimmed_non_empty(Pieces pieces) {
  for (std::string_view& piece : pieces) piece = trim(piece);
  std::erase(pieces, "");
  return pieces;
}

Pieces split_at_terminators(std::string_view text, std::string_view terminators) {
  Pieces pieces;
  // Steps over the piece and its one-byte terminator: in "Ja. Nein." the pieces start at 0 and 3,
  // and 9 ends the loop. Trimming must wait until afterwards, since the step relies on untrimmed
  // sizes.
  for (std::size_t start = 0; start < text.size(); start += pieces.back().size() + 1)
    pieces.push_back(text.substr(start, find_sentence_end(text.substr(start), terminators)));
  return trimmed_non_empty(std::move(pieces));
}

}  // namespace

std::string_view first_word_token(std::string_view text) {
  text = trim_start(text);
  // Trimming the token away leaves the rest, whose size is then cut off: for "Hallo Welt" the 5
  // bytes of " Welt".
  text.remove_suffix(trim_start(text, [](char32_t character) { return !is_whitespace(character); }).size());
  return text;
}

// Only the ends are trimmed: "E-Mail," keeps its hyphen, whereas alphanumeric_runs gives "E" and
// "Mail".
std::string_view word_core(std::string_view token) { return trim(token, is_not_alphanumeric); }

Pieces alphanumeric_runs(std::string_view text) { return split_words(text, is_not_alphanumeric); }

Pieces paragraphs_of(std::string_view text, std::string_view divider) {
  return trimmed_non_empty(split(text, divider));
}

Pieces split_at_full_stops(std::string_view text) { return split_at_terminators(text, "."); }

Pieces split_sentences(std::string_view text) {
  Pieces sentences = split_at_terminators(text, ".!?");
  // Drops the number of a list item such as "1. Erstens", which would otherwise count as a
  // sentence.
  std::erase_if(sentences, std::not_fn(has_letter));
  return sentences;
}

Pieces split_bullet_items(std::string_view text) {
  Pieces items = split_at_full_stops(text);
  for (std::string_view& item : items)
    for (const std::string_view mark : {"* ", "- "})
      while (item.starts_with(mark)) item.remove_prefix(mark.size());
  return items;
}

std::optional<Json> parse_embedded_json(std::string_view text) {
  text = trim(text);
  // A text like "[Hinweis] {...}" is no array, so it falls through to the search for braces.
  if (text.starts_with('['))
    if (auto array = parse_json(text)) return array;
  const std::size_t first = text.find('{');
  const std::size_t last = text.rfind('}');
  // Without a "{", `first` is npos and thus greater than any `last`, so the second test covers
  // that case.
  if (last == std::string_view::npos || first > last) return std::nullopt;
  return parse_json(text.substr(first, last - first + 1));
}

// "<<>>" gives an empty title, not nothing.
std::optional<std::string_view> extract_double_angle_title(std::string_view text) {
  const auto opened = split_once(text, "<<");
  if (!opened) return std::nullopt;
  const auto closed = split_once(opened->second, ">>");
  if (!closed) return std::nullopt;
  return closed->first;
}

}  // namespace oxel::ifeval
