/*
 * Finds the line that asks for a table in another format together with the table itself, and can
 * also give back the words around a table. Both public functions first reduce the text to its
 * non-blank lines and leave it to `split_table_prompt` to recognise the table. A conversion needs
 * a request near either edge of the message, and a table behind it is preferred to one before it.
 */
#include "chat_turn/pasted_table.h"

#include "data_benchmark_engine/prompt_table.h"
#include "data_benchmark_engine/reformat.h"

namespace oxel {
namespace {

using Lines = std::vector<std::string_view>;

/// How many lines of greeting or thanks may stand between the request and the message's edge.
constexpr std::size_t kEdgeLines = 4;

bool opens_with_markup(std::string_view text) {
  text = trim(text);
  return text.starts_with('[') || text.starts_with('{') || text.starts_with('<') || text.starts_with('|');
}

/// A table that begins behind the colon of the first line gets a line of its own.
Lines filled_lines(std::string_view text) {
  Lines lines = split_lines(text);
  std::erase_if(lines, is_blank);
  if (lines.empty() || opens_with_markup(lines.front())) return lines;
  if (const auto halves = split_once(lines.front(), ": "); halves && opens_with_markup(halves->second)) {
    lines.front() = halves->second;
    lines.insert(lines.begin(), halves->first);
  }
  return lines;
}

bool is_request(std::string_view line) {
  return !opens_with_markup(line) && Message(line).mentions("benchmarks.conversion");
}

std::optional<std::string> table_among(std::span<const std::string_view> lines) {
  while (!lines.empty() && trim(lines.front()).ends_with(':')) lines = lines.subspan(1);
  const std::optional<PromptWithTable> parts = split_table_prompt(join(lines, "\n"));
  // A table of one line has to open with markup: `[{"a": 1}]` passes, but a lone "Milch, Brot" is
  // taken for prose.
  if (!parts || !(parts->table.contains('\n') || opens_with_markup(parts->table))) return std::nullopt;
  return parts->table;
}

/// "als CSV" and "mach eine CSV daraus" name the target last; "aus CSV" names the source.
TableFormat target_of(std::string_view request) {
  const std::vector<std::string_view> words = words_of(request);
  std::optional<TableFormat> named_last;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::optional<TableFormat> format = parse_table_format(words[i]);
    const std::string before = i > 0 ? to_lower(words[i - 1]) : "";
    if (format && is_one_of(before, {"als", "as", "zu"})) return *format;
    // In "mach aus CSV eine JSON", "CSV" follows "aus" and is passed over, so "JSON" is kept.
    if (format && !is_one_of(before, {"aus", "von", "from"})) named_last = format;
  }
  // A target that `detect_conversion_target` finds outranks the format named last; Markdown stands
  // in when neither yields one.
  return detect_conversion_target(request).value_or(named_last.value_or(TableFormat::Markdown));
}

}  // namespace

std::optional<TableConversion> requested_conversion(const Message& message) {
  const Lines lines = filled_lines(message.text());
  for (std::size_t at = 0; lines.size() > 1 && at < lines.size(); ++at) {
    // Of 20 lines, only 0 to 3 and 16 to 19 can be the request; with eight or fewer, every line
    // can.
    if ((at >= kEdgeLines && at + kEdgeLines < lines.size()) || !is_request(lines[at])) continue;
    std::optional<std::string> table = table_among(std::span(lines).subspan(at + 1));
    if (!table) table = table_among(std::span(lines).first(at));
    if (table) return TableConversion{std::move(*table), target_of(lines[at])};
  }
  return std::nullopt;
}

std::string words_around_table(std::string_view text) {
  const std::optional<PromptWithTable> parts = split_table_prompt(join(filled_lines(text), "\n"));
  return parts ? parts->instructions : std::string(text);
}

}  // namespace oxel
