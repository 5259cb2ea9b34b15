#include "data_benchmark_engine/format_readers.h"

namespace oxel::tables {
namespace {

/// What stands between the tags of every element of that name. Elements do not nest: the first closing tag counts.
std::vector<std::string_view> element_contents(std::string_view html, std::string_view name) {
  const std::string lower = to_ascii_lower(html);
  const std::string opening = fmt::format("<{}", name);
  const std::string closing = fmt::format("</{}>", name);
  std::vector<std::string_view> contents;
  for (std::size_t at = lower.find(opening); at != std::string::npos; at = lower.find(opening, at)) {
    at += opening.size();
    if (std::size_t behind = at; at < html.size() && html[at] != '>' && !is_whitespace(next_char(html, behind)))
      continue;
    const std::size_t tag_end = lower.find('>', at);
    at = lower.find(closing, tag_end);
    if (at == std::string::npos) break;
    contents.push_back(html.substr(tag_end + 1, at - tag_end - 1));
  }
  return contents;
}

Texts cell_texts(std::string_view row, std::string_view tag) {
  constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
      {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}};
  Texts texts;
  for (const std::string_view content : element_contents(row, tag)) {
    std::string& text = texts.emplace_back(trim(content));
    for (const auto& [entity, character] : kEntities) text = replace_all(text, entity, character);
  }
  return texts;
}

}  // namespace

Result<ParsedTable> parse_html_table(std::string_view text) {
  const std::vector<std::string_view> rows = element_contents(text, "tr");
  if (rows.empty()) return fail("HTML table contains no <tr> rows");

  ParsedTable table;
  for (std::size_t position = 0; position < rows.size(); ++position) {
    if (table.columns.empty()) {
      table.columns = cell_texts(rows[position], "th");
      if (table.columns.empty() && position == 0) table.columns = cell_texts(rows[position], "td");
      if (!table.columns.empty()) continue;
    }
    if (const Texts cells = cell_texts(rows[position], "td"); !cells.empty())
      std::ranges::transform(cells, std::back_inserter(table.rows.emplace_back()), infer_cell_type);
  }
  if (table.columns.empty()) return fail("HTML table header columns could not be extracted");
  OXEL_TRY(check_table_size(table.columns, table.rows.size()));
  return table;
}

}  // namespace oxel::tables
