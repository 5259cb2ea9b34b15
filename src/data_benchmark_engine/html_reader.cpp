/*
 * Reads an HTML table by searching the text for tags, without building a tree. Comments are
 * dropped first, then the text is cut into rows and each row into cells, whose tags are removed
 * before their entities are decoded. One row gives the column names and the rows behind it become
 * data with inferred cell types. Cells that fit neither role are left out and noted in
 * `misreadings`, so that the caller can tell that the table was not taken as it stands.
 */
#include "data_benchmark_engine/format_readers.h"
#include "data_benchmark_engine/texts.h"

namespace oxel::tables {
namespace {

/// Where the next tag of that name starts, such as "<td" but not "<tdx": `lower` is the text in lower case.
std::size_t find_tag(std::string_view lower, std::string_view opening, std::size_t from) {
  for (std::size_t at = lower.find(opening, from); at != std::string_view::npos; at = lower.find(opening, at + 1)) {
    std::size_t behind = at + opening.size();
    // The name has to end here, or "<th" would also find "<thead>".
    if (behind == lower.size() || lower[behind] == '>' || is_whitespace(next_char(lower, behind))) return at;
  }
  return std::string_view::npos;
}

/// What stands in every element of that name. As in HTML, an element whose closing tag is missing ends where one of
/// `ends` begins (the next sibling's tag or the parent's closing tag), or with the text.
std::vector<std::string_view> element_contents(std::string_view html, std::string_view name,
                                               std::initializer_list<std::string_view> ends) {
  // The tags are found in `lower` but the contents are cut from `html`, which works because ASCII
  // lowering moves no byte. The results are views, so the text behind `html` has to outlive them.
  const std::string lower = to_ascii_lower(html);
  const std::string opening = fmt::format("<{}", name);
  std::vector<std::string_view> contents;
  for (std::size_t at = find_tag(lower, opening, 0); at != std::string::npos; at = find_tag(lower, opening, at)) {
    const std::size_t tag_end = lower.find('>', at);
    if (tag_end == std::string::npos) break;
    std::size_t end = lower.size();
    // A complete tag such as "</td>" is searched as it stands, an open one such as "<td" through
    // `find_tag`, as attributes may follow. An ending that is not found gives npos and so never
    // wins the minimum.
    for (const std::string_view ending : ends)
      end = std::min(end, ending.ends_with('>') ? lower.find(ending, tag_end) : find_tag(lower, ending, tag_end));
    contents.push_back(html.substr(tag_end + 1, end - tag_end - 1));
    // The search resumes at the ending itself, which may be the next element: "<td>1<td>2</td>"
    // gives "1", ending at the second "<td", and then "2".
    at = end;
  }
  return contents;
}

/// Drops "<!-- ... -->", whose rows are no data; an unterminated comment runs to the end.
std::string without_comments(std::string_view html) {
  std::string kept;
  while (!html.empty()) {
    const std::size_t start = html.find("<!--");
    kept += html.substr(0, start);
    if (start == std::string_view::npos) break;
    const std::size_t end = html.find("-->", start + 4);
    html.remove_prefix(end == std::string_view::npos ? html.size() : end + 3);
  }
  return kept;
}

/// The text of a cell: what tags such as "<b>" mark up, without them.
std::string without_tags(std::string_view content) {
  std::string text;
  while (!content.empty()) {
    const std::size_t open = content.find('<');
    text += content.substr(0, open);
    if (open == std::string_view::npos) break;
    const std::size_t close = content.find('>', open);
    content.remove_prefix(close == std::string_view::npos ? content.size() : close + 1);
  }
  return text;
}

/// The named entities that tables hold besides the four that every writer uses.
constexpr std::pair<std::string_view, std::string_view> kNamedEntities[] = {
    {"amp", "&"},    {"lt", "<"},    {"gt", ">"},       {"quot", "\""},       {"apos", "'"},      {"nbsp", "\u00A0"},
    {"euro", "€"},   {"auml", "ä"},  {"ouml", "ö"},     {"uuml", "ü"},        {"Auml", "Ä"},      {"Ouml", "Ö"},
    {"Uuml", "Ü"},   {"szlig", "ß"}, {"eacute", "é"},   {"egrave", "è"},      {"agrave", "à"},    {"ccedil", "ç"},
    {"copy", "©"},   {"reg", "®"},   {"deg", "°"},      {"micro", "µ"},       {"para", "¶"},      {"sect", "§"},
    {"middot", "·"}, {"times", "×"}, {"divide", "÷"},   {"plusmn", "±"},      {"pound", "£"},     {"yen", "¥"},
    {"cent", "¢"},   {"laquo", "«"}, {"raquo", "»"},    {"ndash", "–"},       {"mdash", "—"},     {"hellip", "…"},
    {"lsquo", "‘"},  {"rsquo", "’"}, {"sbquo", "‚"},    {"ldquo", "“"},       {"rdquo", "”"},     {"bdquo", "„"},
    {"bull", "•"},   {"trade", "™"}, {"shy", "\u00AD"}, {"thinsp", "\u2009"}, {"ensp", "\u2002"}, {"emsp", "\u2003"}};

/// "&#39;", "&#x27;" or "&euro;" at the front of `text`, and how long it is. Unknown names are no entity.
std::optional<std::pair<std::string, std::size_t>> entity_at(std::string_view text) {
  // `text` has to start with "&". For "&euro;" the semicolon is at 5, so the name is "euro" and
  // the length 6. The upper limit keeps a semicolon far behind a plain "&" from counting as its
  // end.
  const std::size_t end = text.find(';');
  if (end == std::string_view::npos || end < 2 || end > 12) return std::nullopt;
  const std::string_view name = text.substr(1, end - 1);
  if (name.starts_with('#')) {
    const bool hexadecimal = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    const std::optional<std::uint32_t> code = parse_integer<std::uint32_t>(digits, hexadecimal ? 16 : 10);
    // Surrogates and numbers above 0x10FFFF have no valid UTF-8 form; 0 is refused as well. Such a
    // reference stays as written.
    if (!code || *code == 0 || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) return std::nullopt;
    return std::pair(to_utf8(static_cast<char32_t>(*code)), end + 1);
  }
  // Case matters here, as "auml" and "Auml" are different letters.
  for (const auto& [known, character] : kNamedEntities)
    if (name == known) return std::pair(std::string(character), end + 1);
  return std::nullopt;
}

}  // namespace

std::string decode_entities(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const std::size_t ampersand = text.find('&');
    decoded += text.substr(0, ampersand);
    if (ampersand == std::string_view::npos) break;
    text.remove_prefix(ampersand);
    if (const auto entity = entity_at(text)) {
      decoded += entity->first;
      text.remove_prefix(entity->second);
    } else {
      decoded += '&';
      // Only the "&" is passed over, as an entity may start before the semicolon that was found:
      // in "R&D &lt; 5" the first try reads the name "D &lt", fails, and the next one still
      // decodes "&lt;".
      text.remove_prefix(1);
    }
  }
  return decoded;
}

namespace {

// Tags go before entities are decoded, so that "&lt;b&gt;" survives as the text "<b>". The outer
// trim takes blanks that were themselves written as entities, such as "&#32;".
Texts cell_texts(std::string_view row, std::string_view tag) {
  Texts texts;
  for (const std::string_view content : element_contents(row, tag, {"</td>", "</th>", "<td", "<th"}))
    texts.emplace_back(trim(decode_entities(trim(without_tags(content)))));
  return texts;
}

}  // namespace

Result<ParsedTable> parse_html_table(std::string_view original) {
  // `rows` holds views into this string, so it has to live as long as they do.
  const std::string text = without_comments(original);
  const std::vector<std::string_view> rows =
      element_contents(text, "tr", {"</tr>", "<tr", "</table>", "</thead>", "</tbody>", "</tfoot>"});
  if (rows.empty()) return fail("HTML table contains no <tr> rows");

  ParsedTable table;
  for (std::size_t position = 0; position < rows.size(); ++position) {
    if (table.columns.empty()) {
      table.columns = cell_texts(rows[position], "th");
      if (!table.columns.empty() && !cell_texts(rows[position], "td").empty())
        table.misreadings.push_back(kDataTexts.fill("misread.data_in_header", position + 1));
      // Only the very first row may name the columns with plain data cells; a later row needs
      // "<th>" cells for that.
      if (table.columns.empty() && position == 0) table.columns = cell_texts(rows[position], "td");
      // A row that named the columns is no data. One that did not goes on below and is kept as
      // data, even ahead of the header.
      if (!table.columns.empty()) continue;
    }
    // The row keeps only its "<td>" cells, so "<th>Total</th><td>5</td>" becomes a row with the
    // single cell "5". The reported number starts at 1 and counts the header row too.
    if (!cell_texts(rows[position], "th").empty())
      table.misreadings.push_back(kDataTexts.fill("misread.header_cells", position + 1));
    // A row without "<td>" cells adds nothing to the table; the others keep their own width here.
    if (const Texts cells = cell_texts(rows[position], "td"); !cells.empty())
      std::ranges::transform(cells, std::back_inserter(table.rows.emplace_back()), infer_cell_type);
  }
  if (table.columns.empty()) return fail("HTML table header columns could not be extracted");
  OXEL_TRY(check_table_size(table.columns, table.rows.size()));
  return table;
}

}  // namespace oxel::tables
