/*
 * Cuts a prompt into the block of lines that holds a table and the instructions around it.
 * split_table_prompt first drops blank lines and the candidates line, then takes everything from
 * the first to the last line that looks tabular, prose between them included; extract_table_text
 * keeps just the table of that result. candidate_labels goes back to the full prompt for the line
 * dropped there.
 */
#include "data_benchmark_engine/prompt_table.h"

namespace oxel {
namespace {

using Lines = std::vector<std::string_view>;

constexpr std::string_view kCandidates = "candidates:";

bool lists_candidates(std::string_view line) {
  return equals_ignoring_ascii_case(trim(line).substr(0, kCandidates.size()), kCandidates);
}

/// A semicolon separates the cells of a German spreadsheet's CSV as a comma does elsewhere.
bool looks_like_table(std::string_view line) {
  line = trim(line);
  // The line must not be blank, because front() needs a character; split_table_prompt has removed
  // the blank ones.
  return std::string_view("[]{|<").contains(line.front()) || line.contains('\t') ||
         ((line.contains(',') || line.contains(';')) && !to_ascii_lower(line).contains("convert "));
}

bool has_unpaired_quote(std::string_view line) { return std::ranges::count(line, '"') % 2 == 1; }

/// A quoted field of the last row may go on over lines that look like prose.
Lines::iterator end_of_open_field(Lines::iterator first, Lines::iterator last, Lines::iterator end) {
  // Two lines with an odd number of quotes open and close one field, so an odd number of such
  // lines leaves a field open.
  if (std::count_if(first, last, has_unpaired_quote) % 2 == 0) return last;
  const auto closing = std::find_if(last, end, has_unpaired_quote);
  return closing == end ? last : closing + 1;
}

}  // namespace

std::optional<PromptWithTable> split_table_prompt(std::string_view prompt) {
  Lines lines = split_lines(prompt);
  std::erase_if(lines, [](std::string_view line) { return is_blank(line) || lists_candidates(line); });
  const auto first = std::ranges::find_if(lines, looks_like_table);
  if (first == lines.end()) return std::nullopt;
  const auto last =
      end_of_open_field(first, std::find_if(lines.rbegin(), lines.rend(), looks_like_table).base(), lines.end());

  // Joined before the erase, which invalidates both iterators.
  std::string table = join(std::span(first, last), "\n");
  lines.erase(first, last);
  return PromptWithTable{join(lines, "\n"), std::move(table)};
}

std::string extract_table_text(std::string_view prompt) {
  const std::optional<PromptWithTable> parts = split_table_prompt(prompt);
  return parts ? parts->table : std::string(prompt);
}

Texts candidate_labels(std::string_view prompt) {
  const Lines lines = split_lines(prompt);
  const auto line = std::ranges::find_if(lines, lists_candidates);
  if (line == lines.end()) return {};
  Texts labels;
  for (const std::string_view label : split(trim(*line).substr(kCandidates.size()), ","))
    if (!is_blank(label)) labels.emplace_back(trim(label));
  return labels;
}

}  // namespace oxel
