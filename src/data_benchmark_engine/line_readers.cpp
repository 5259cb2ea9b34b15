#include <ranges>

#include "data_benchmark_engine/format_readers.h"
#include "data_benchmark_engine/texts.h"

namespace oxel::tables {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool has_content(std::span<const std::string> fields) { return !std::ranges::all_of(fields, &std::string::empty); }

/// The first record is the header; the others are padded or cut to its length.
Result<ParsedTable> table_from_records(std::vector<Texts> records, std::size_t trimmed_fields = 0) {
  ParsedTable table{.columns = std::move(records.front())};
  if (trimmed_fields > 0) table.misreadings.push_back(kDataTexts.fill("misread.trimmed", trimmed_fields));
  OXEL_TRY(check_table_size(table.columns, records.size() - 1));
  const std::size_t width = table.columns.size();
  for (std::size_t number = 1; Texts & fields : records | std::views::drop(1)) {
    if (fields.size() > width && has_content(std::span(fields).subspan(width)))
      table.misreadings.push_back(kDataTexts.fill("misread.cut", number, fields.size(), width));
    else if (fields.size() < width)
      table.misreadings.push_back(kDataTexts.fill("misread.short", number, fields.size(), width));
    ++number;
    fields.resize(width);
    std::ranges::transform(fields, std::back_inserter(table.rows.emplace_back()), infer_cell_type);
  }
  return table;
}

/// Takes the quoted text at the front of `rest`, whose opening quote is already gone. The end also closes the quote.
std::string take_quoted(std::string_view& rest) {
  std::string quoted;
  while (const auto halves = split_once(rest, "\"")) {
    quoted += halves->first;
    rest = halves->second;
    if (!rest.starts_with('"')) return quoted;
    quoted += '"';
    rest.remove_prefix(1);
  }
  return quoted.append(std::exchange(rest, {}));
}

/// Takes the fields up to the first line break outside quotes. A quoted field keeps its blanks; the others lose
/// theirs, and `trimmed` counts those that had any.
Texts take_record(std::string_view& rest, char delimiter, std::size_t* trimmed = nullptr) {
  Texts fields(1);
  std::vector<bool> quoted(1, false);
  while (!rest.empty()) {
    const char next = rest.front();
    rest.remove_prefix(1);
    if (next == '\n') break;
    if (next == delimiter) {
      fields.emplace_back();
      quoted.push_back(false);
    } else if (next == '"' && fields.back().empty()) {
      fields.back() = take_quoted(rest);
      quoted.back() = true;
    } else if (next != '\r') {
      fields.back() += next;
    }
  }
  for (std::size_t at = 0; at < fields.size(); ++at) {
    if (quoted[at]) continue;
    const std::string_view bare = trim(fields[at]);
    if (bare.size() == fields[at].size()) continue;
    if (trimmed) ++*trimmed;
    fields[at] = std::string(bare);
  }
  return fields;
}

Texts split_markdown_row(std::string_view line) {
  if (line.starts_with('|')) line.remove_prefix(1);
  if (line.ends_with('|')) line.remove_suffix(1);
  Texts cells;
  for (std::size_t start = 0, end = 0; end <= line.size(); ++end) {
    if (end < line.size() && (line[end] != '|' || (end > 0 && line[end - 1] == '\\'))) continue;
    cells.push_back(std::string(trim(decode_entities(replace_all(trim(line.substr(start, end - start)), "\\|", "|")))));
    start = end + 1;
  }
  return cells;
}

}  // namespace

/// A line of delimiters alone, or of one quoted empty field, is a row of empty cells, but never the header.
Result<ParsedTable> parse_delimited_table(std::string_view text, char delimiter) {
  std::vector<Texts> records;
  std::size_t trimmed = 0;
  while (!text.empty()) {
    const std::string_view line = text;
    Texts fields = take_record(text, delimiter, &trimmed);
    const std::string_view consumed = line.substr(0, line.size() - text.size());
    if (has_content(fields) || (!records.empty() && consumed.find_first_of(std::string{delimiter, '"'}) != npos))
      records.push_back(std::move(fields));
  }
  if (records.empty()) return fail("Empty delimited table");
  return table_from_records(std::move(records), trimmed);
}

struct Split {
  std::size_t header_width = 0;
  std::size_t records = 0;
  /// Records with as many fields as the header, which is the first.
  std::size_t as_wide_as_header = 0;
  /// Fields that hold a quote: a field quoted for the other delimiter, split in its middle.
  std::size_t broken_quotes = 0;

  bool fits(const Split& other) const {
    return header_width > 1 && as_wide_as_header == records && broken_quotes <= other.broken_quotes;
  }
};

Split split_by(std::string_view text, char delimiter) {
  Split split;
  while (!text.empty()) {
    const Texts fields = take_record(text, delimiter);
    if (!has_content(fields)) continue;
    if (split.records++ == 0) split.header_width = fields.size();
    split.as_wide_as_header += fields.size() == split.header_width;
    split.broken_quotes += std::ranges::count_if(fields, [](const std::string& field) { return field.contains('"'); });
  }
  return split;
}

bool splits_evenly(std::string_view text, char delimiter) {
  const Split split = split_by(text, delimiter);
  return split.header_width > 1 && split.as_wide_as_header == split.records;
}

CsvDelimiter csv_delimiter(std::string_view text) {
  const Split comma = split_by(text, ',');
  const Split semicolon = split_by(text, ';');
  const bool semicolon_fits = semicolon.fits(comma);
  const bool comma_fits = comma.fits(semicolon);
  if (semicolon_fits && comma_fits) return {semicolon.header_width >= comma.header_width ? ';' : ',', true};
  if (semicolon_fits != comma_fits) return {semicolon_fits ? ';' : ',', false};
  const bool semicolon_wins = semicolon.header_width > comma.header_width &&
                              (comma.header_width == 1 || semicolon.as_wide_as_header >= comma.as_wide_as_header);
  return {semicolon_wins ? ';' : ',', false};
}

Result<ParsedTable> parse_markdown_table(std::string_view text) {
  std::vector<std::string_view> lines;
  // Lines between rows that hold no pipe; those before the first and after the last row are words around the table.
  std::vector<std::string_view> between;
  std::size_t between_before_last_row = 0;
  for (const std::string_view line : split_lines(text)) {
    if (line.contains('|')) {
      lines.push_back(trim(line));
      between_before_last_row = between.size();
    } else if (!is_blank(line) && !lines.empty()) {
      between.push_back(trim(line));
    }
  }
  if (lines.size() < 2) return fail("Markdown table requires at least header and separator row");
  if (lines[1].find_first_not_of(" -:|") == std::string_view::npos) lines.erase(lines.begin() + 1);

  std::vector<Texts> records;
  std::ranges::transform(lines, std::back_inserter(records), split_markdown_row);
  OXEL_ASSIGN(ParsedTable table, table_from_records(std::move(records)));
  for (const std::string_view line : std::span(between).first(between_before_last_row))
    table.misreadings.push_back(kDataTexts.fill("misread.line_without_pipe", line));
  return table;
}

}  // namespace oxel::tables
