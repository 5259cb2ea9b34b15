/*
 * Parses an entry in one pass over its lines. A head in brackets chooses where the following texts
 * go, a line with a colon adds a text there, and indented lines extend the text above them.
 * Nothing is copied, so the parsed content must outlive the entry.
 */
#include "pimo_math_arena/arena_pictures/picture_entry.h"

#include <fmt/format.h>

#include <stdexcept>

#include "support/text.h"

namespace oxel {
namespace {

[[noreturn]] void reject(std::string_view problem, std::string_view line) {
  throw std::logic_error(fmt::format("picture entry: {}: {}", problem, line));
}

// "month = 6 7 8" gives three operands, of which one has to match. A single word is short for a
// comparison with "true".
RowCondition parse_condition(std::string_view text) {
  using enum RowCondition::Comparison;
  static const std::map<std::string_view, RowCondition::Comparison> kSigns{
      {"=", Equal}, {"<", Less}, {"<=", AtMost}, {">", Greater}, {">=", AtLeast}};
  const auto words = split_words(text);
  if (words.size() == 1) return {words[0], Equal, {"true"}};
  if (words.size() < 3 || !kSigns.contains(words[1])) reject("not a condition", text);
  return {words[0], kSigns.at(words[1]), {words.begin() + 2, words.end()}};
}

/// Where the texts below the line `[head]` go.
PictureTexts& open_row(PictureEntry& entry, std::string_view head) {
  if (head == "otherwise") return entry.texts;
  // Adding a row may move the earlier ones, so a reference to the texts of a row holds only until
  // the next head.
  PictureRow& row = entry.rows.emplace_back();
  for (const std::string_view condition : split(head, ",")) row.conditions.push_back(parse_condition(condition));
  return row.texts;
}

std::string_view& add_text(PictureEntry& entry, PictureTexts& texts, std::string_view line) {
  const auto parts = split_once(line, ":");
  if (!parts || parts->first.contains(' ')) reject("not a text", line);
  auto [name, text] = *parts;
  // Just one space is dropped; further ones belong to the text.
  if (text.starts_with(' ')) text.remove_prefix(1);
  // A fragment is empty until an item is added to it.
  if (const auto item = split_once(name, ".")) entry.texts.try_emplace(item->first);
  // A name may recur in other rows, but not twice under one head.
  const auto [position, is_new] = texts.emplace(name, text);
  if (!is_new) reject("name used twice", line);
  return position->second;
}

}  // namespace

PictureEntry parse_picture_entry(std::string_view content) {
  PictureEntry entry;
  PictureTexts* texts = &entry.texts;
  std::string_view* open_text = nullptr;
  for (const std::string_view line : split_lines(content)) {
    // The view is stretched from the start of the text to the end of this line, so line breaks and
    // indentation in between become part of it. This works because all lines lie in one buffer.
    if (line.starts_with(' ') && open_text) {
      *open_text = open_text->empty() ? trim_start(line) : std::string_view(open_text->begin(), line.end());
      continue;
    }
    // Blank lines, comments and heads all end the open text.
    open_text = nullptr;
    if (line.starts_with('[') && line.ends_with(']'))
      texts = &open_row(entry, line.substr(1, line.size() - 2));
    else if (!line.empty() && !line.starts_with('#'))
      open_text = &add_text(entry, *texts, line);
  }
  return entry;
}

}  // namespace oxel
