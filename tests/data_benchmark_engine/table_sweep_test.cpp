/*
 * Builds small random tables, writes each one as text in several dialects, converts that text to
 * the target formats and reads the result back to compare it with the table it came from. Only
 * conversions whose report claims a verified lossless round trip are compared; the others merely
 * count towards the total. One generator with a fixed seed feeds both the table builder and the
 * writers, so an added or removed draw changes the tables and spellings that follow. Cells travel
 * as plain strings throughout, and the readers turn structural damage into unequal grids.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <random>

#include "data_benchmark_engine/reformat.h"

namespace oxel::testing {
namespace {

/// A table as a person typed it: the header and the cells without their outer blanks.
struct Grid {
  Texts columns;
  std::vector<Texts> rows;
  // Compares header and rows member by member, so a row with one cell too many or too few is
  // already unequal.
  bool operator==(const Grid&) const = default;
};

std::string trimmed(std::string_view text) {
  // Only spaces count as blanks. For "  Leerzeichen  " the first hit is 2 and the last 12, which
  // keeps 12 - 2 + 1 = 11 characters. Text made only of spaces has no first hit and must return
  // early, because substr throws on npos.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes behind the inserted text. Otherwise turning one quote into two would find
  // its own output again and never end. The searched text must not be empty, since that matches at
  // every position.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// What people paste: decimal commas, postcodes, numbers beyond 64 bits, separators and markup inside cells.
constexpr std::string_view kCells[] = {"Köln",
                                       "Müller GmbH",
                                       "1.234,50",
                                       "99,00",
                                       "0.42",
                                       "42",
                                       "-7",
                                       "007",
                                       "12345678901234567890123",
                                       "true",
                                       "",
                                       "a;b",
                                       "x,y",
                                       "sagt \"hallo\"",
                                       "a|b",
                                       "<b>fett</b>",
                                       "AT&T",
                                       "5 €",
                                       "it's",
                                       "  Leerzeichen  ",
                                       "null",
                                       "0.50",
                                       "+05",
                                       "1e3",
                                       "Straße 7",
                                       "-98765432109876543210"};
constexpr std::string_view kColumns[] = {"id",           "Name", "Betrag (€)", "Ort; Land",
                                         "Preis, netto", "a|b",  "Straße",     "Nr."};

Grid random_grid(std::mt19937& random) {
  // The bounds are inclusive, hence count - 1; a count of 0 would wrap around to a huge upper
  // bound.
  const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  Texts names(std::begin(kColumns), std::end(kColumns));
  std::ranges::shuffle(names, random);
  // Taking the first one to four names of a shuffled list keeps them distinct. Repeated names
  // would become repeated keys within one JSON object.
  Grid grid{.columns = Texts(names.begin(), names.begin() + 1 + pick(4))};
  for (std::size_t row = 0, rows = 1 + pick(4); row < rows; ++row) {
    Texts& cells = grid.rows.emplace_back();
    // Drawn once per row, so about one row in eight is blank in all its columns, which independent
    // draws per cell would rarely give for wide tables.
    const bool empty_row = pick(8) == 0;
    for (std::size_t column = 0; column < grid.columns.size(); ++column)
      cells.emplace_back(empty_row ? "" : kCells[pick(std::size(kCells))]);
  }
  return grid;
}

enum class Dialect { Json, Jsonl, Csv, SemicolonCsv, Tsv, Markdown, Html };
// The sweep walks this list, so a new dialect must be added here as well as to the enum, and needs
// its own case in the writer, which otherwise returns empty text.
constexpr Dialect kDialects[] = {Dialect::Json, Dialect::Jsonl,    Dialect::Csv, Dialect::SemicolonCsv,
                                 Dialect::Tsv,  Dialect::Markdown, Dialect::Html};

std::string delimited_field(const std::string& text, char delimiter) {
  // Quotes are written only where the field needs them: a;b stays bare between commas but is
  // quoted between semicolons. Inner quotes are doubled before the outer pair is added, so the
  // outer pair is not doubled too.
  if (text.find_first_of(std::string{delimiter, '"', '\n'}) == std::string::npos) return text;
  return "\"" + replaced(text, "\"", "\"\"") + "\"";
}

std::string delimited_line(const Texts& fields, char delimiter) {
  // A lone empty field would otherwise give an empty line, which cannot be told from a blank line
  // between records.
  if (fields.size() == 1 && fields.front().empty()) return "\"\"";
  std::string line;
  // The delimiter is left out only before the first field, recognised by its address. Checking for
  // an empty line alone would lose a column: after an empty first field the line is still empty,
  // yet {"", "42"} must become ,42.
  for (const std::string& field : fields)
    line +=
        (line.empty() && &field == &fields.front() ? "" : std::string{delimiter}) + delimited_field(field, delimiter);
  return line;
}

/// Each dialect written the way other programs write it, with the variations they allow.
std::string written(const Grid& grid, Dialect dialect, std::mt19937& random) {
  const auto coin = [&] { return std::bernoulli_distribution(0.5)(random); };
  std::string text;
  switch (dialect) {
    case Dialect::Json:
    case Dialect::Jsonl: {
      Texts objects;
      for (const Texts& row : grid.rows) {
        std::string object = "{";
        for (std::size_t column = 0; column < row.size(); ++column) {
          // Only digits and minus signs in more than three characters may go without quotes, which
          // picks the two very long integers. The length limit keeps out the empty cell and 007,
          // neither of which is a valid JSON number. A longer cell with leading zeros in the list
          // would break the written JSON.
          const bool bare_number =
              row[column].find_first_not_of("-0123456789") == std::string::npos && row[column].size() > 3 && coin();
          object += (column ? ", " : "") + nlohmann::json(grid.columns[column]).dump() + ": " +
                    (bare_number ? row[column] : nlohmann::json(row[column]).dump());
        }
        objects.push_back(object + "}");
      }
      return dialect == Dialect::Json ? "[\n" + join(objects, ",\n") + "\n]" : join(objects, "\n");
    }
    case Dialect::Csv:
    case Dialect::SemicolonCsv:
    case Dialect::Tsv: {
      const char delimiter = dialect == Dialect::Csv ? ',' : dialect == Dialect::Tsv ? '\t' : ';';
      // The byte order mark has to precede the header, so it is chosen before any field is
      // appended.
      text = dialect == Dialect::SemicolonCsv && coin() ? "\xEF\xBB\xBF" : "";
      text += delimited_line(grid.columns, delimiter);
      // The line break goes before each row, so the text ends without one.
      for (const Texts& row : grid.rows) text += "\r\n" + delimited_line(row, delimiter);
      return text;
    }
    case Dialect::Markdown: {
      constexpr std::string_view kSeparators[] = {"---", ":-:", "--", " --- ", ":--", "--:"};
      const auto cell = [&](std::string value) {
        // Pipes are escaped because a bare one would end the cell. Ampersands and angle brackets
        // stay as they are, so AT&T and the bold markup reach the converter raw.
        value = replaced(replaced(std::move(value), "|", "\\|"), "'", coin() ? "&#39;" : "'");
        return replaced(std::move(value), "€", coin() ? "&euro;" : "€");
      };
      const auto line = [&](const Texts& cells) {
        std::string written = "|";
        for (const std::string& value : cells) written += " " + cell(value) + " |";
        return written;
      };
      text = line(grid.columns) + "\n|";
      for (std::size_t column = 0; column < grid.columns.size(); ++column)
        text += std::string(kSeparators[std::uniform_int_distribution<std::size_t>(0, 5)(random)]) + "|";
      for (const Texts& row : grid.rows) text += "\n" + line(row);
      return text;
    }
    case Dialect::Html: {
      const auto escaped = [&](std::string value) {
        // The ampersand goes first; later it would also hit the entities just written and turn
        // &lt; into &amp;lt;.
        value = replaced(replaced(replaced(std::move(value), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
        value = replaced(replaced(std::move(value), "\"", coin() ? "&quot;" : "&#34;"), "'", coin() ? "&#x27;" : "'");
        return replaced(std::move(value), "€", coin() ? "&euro;" : "&#8364;");
      };
      // There is no thead or tbody here, so only the th cells mark the header row.
      text = "<table>\n<tr>";
      for (const std::string& name : grid.columns) text += "<th>" + escaped(name) + "</th>";
      text += "</tr>";
      for (const Texts& row : grid.rows) {
        text += "\n<tr>";
        for (const std::string& value : row) text += "<td>" + escaped(value) + "</td>";
        text += "</tr>";
      }
      return text + "\n</table>";
    }
  }
  return text;
}

// Readers of the output, each as small as its format allows, sharing nothing with the code under test.

std::string json_text(const nlohmann::ordered_json& value) {
  if (value.is_string()) return value.get<std::string>();
  // A null reads as an empty cell, while the string "null" keeps its four letters, so a converter
  // that mixes them up is noticed. The number 42 and the string "42" read alike.
  return value.is_null() ? "" : value.dump();
}

Grid read_json_rows(const std::vector<nlohmann::ordered_json>& objects) {
  Grid grid;
  for (const auto& object : objects) {
    // The first object sets the columns, in the order its members were written, which ordered_json
    // preserves. Later objects are looked up by name; a missing member leaves a marker and surplus
    // members add a cell, so either makes the grids differ.
    if (grid.columns.empty())
      for (const auto& [key, value] : object.items()) grid.columns.push_back(key);
    Texts& row = grid.rows.emplace_back();
    for (const std::string& column : grid.columns)
      row.push_back(object.contains(column) ? json_text(object[column]) : "<missing>");
    if (object.size() != grid.columns.size()) row.push_back("<extra member>");
  }
  return grid;
}

std::vector<Texts> read_delimited(std::string_view text, char delimiter) {
  // Starting with one record holding one empty field means back().back() exists from the first
  // character on.
  std::vector<Texts> records(1, Texts(1));
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char next = text[at];
    // This test must come before the plain quote, which only toggles the state. Inside quotes, ""
    // yields one quote character and the second is skipped.
    if (quoted && next == '"' && at + 1 < text.size() && text[at + 1] == '"') {
      records.back().back() += '"';
      ++at;
    } else if (next == '"') {
      quoted = !quoted;
    } else if (!quoted && next == delimiter) {
      records.back().emplace_back();
    } else if (!quoted && next == '\n') {
      records.emplace_back(1);
    } else {
      records.back().back() += next;
    }
  }
  return records;
}

Texts markdown_cells(std::string_view line) {
  Texts cells(1);
  // Starts after the opening pipe and stops before the closing one, so neither opens an empty
  // cell: | a\|b | 42 | gives a|b and 42.
  for (std::size_t at = 1; at + 1 < line.size(); ++at) {
    if (line[at] == '\\' && line[at + 1] == '|') {
      cells.back() += '|';
      ++at;
    } else if (line[at] == '|') {
      cells.emplace_back();
    } else {
      cells.back() += line[at];
    }
  }
  for (std::string& cell : cells) cell = trimmed(cell);
  return cells;
}

std::vector<std::string> html_cells(std::string_view text, std::string_view tag) {
  std::vector<std::string> cells;
  const std::string opening = fmt::format("<{}>", tag), closing = fmt::format("</{}>", tag);
  for (std::size_t at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
    at += opening.size();
    const std::size_t end = text.find(closing, at);
    std::string cell(text.substr(at, end - at));
    // The ampersand is decoded last, so &amp;lt; becomes the text &lt; and not an angle bracket.
    cell = replaced(replaced(replaced(replaced(cell, "&lt;", "<"), "&gt;", ">"), "&quot;", "\""), "&amp;", "&");
    cells.push_back(cell);
  }
  return cells;
}

Grid read_output(std::string_view text, TableFormat format) {
  Grid grid;
  switch (format) {
    case TableFormat::Json:
      return read_json_rows(nlohmann::ordered_json::parse(text).get<std::vector<nlohmann::ordered_json>>());
    case TableFormat::Jsonl: {
      std::vector<nlohmann::ordered_json> objects;
      for (const std::string_view line : split_lines(text)) objects.push_back(nlohmann::ordered_json::parse(line));
      return read_json_rows(objects);
    }
    case TableFormat::Csv:
    case TableFormat::Tsv: {
      std::vector<Texts> records = read_delimited(text, format == TableFormat::Csv ? ',' : '\t');
      grid.columns = records.front();
      grid.rows.assign(records.begin() + 1, records.end());
      return grid;
    }
    case TableFormat::Markdown: {
      const std::vector<std::string_view> lines = split_lines(text);
      grid.columns = markdown_cells(lines.front());
      for (std::size_t line = 2; line < lines.size(); ++line) grid.rows.push_back(markdown_cells(lines[line]));
      return grid;
    }
    case TableFormat::Html: {
      grid.columns = html_cells(text, "th");
      // Searching from the body skips the header row. Without a tbody the search starts at npos
      // and finds no rows, which cannot equal a generated grid, as that has at least one.
      const std::size_t body = text.find("<tbody>");
      for (std::size_t at = text.find("<tr>", body); at != std::string_view::npos; at = text.find("<tr>", at + 1))
        grid.rows.push_back(html_cells(text.substr(at, text.find("</tr>", at) - at), "td"));
      return grid;
    }
  }
  return grid;
}

/// The JSON reader of these tests holds a number as a double, so "0.50" and 0.50 both read as 0.5 there.
Grid as_json_reads_it(Grid grid) {
  // Parsing without exceptions lets ordinary text such as Köln fail quietly and stay unchanged.
  // Cells that parse as floating point take the library's spelling: 1e3 becomes 1000.0, and
  // integers beyond 64 bits change as well, while 42 stays 42.
  for (Texts& row : grid.rows)
    for (std::string& cell : row)
      if (const auto number = nlohmann::ordered_json::parse(cell, nullptr, false); number.is_number_float())
        cell = number.dump();
  return grid;
}

TEST(TableReformat, NeverCallsATableLosslessThatLostACell) {
  std::mt19937 random(28);
  std::size_t conversions = 0, lossless = 0;
  for (int round = 0; round < 300; ++round) {
    Grid grid = random_grid(random);
    // Blanks around a cell are padding in Markdown and HTML, but part of a JSON string or a quoted field.
    const Grid padded_away{.columns = grid.columns, .rows = [&] {
                             std::vector<Texts> rows = grid.rows;
                             for (Texts& row : rows) std::ranges::transform(row, row.begin(), trimmed);
                             return rows;
                           }()};
    for (const Dialect dialect : kDialects) {
      const Grid& expected = dialect == Dialect::Markdown || dialect == Dialect::Html ? padded_away : grid;
      // With one column, nothing shows which separator a CSV text was written with.
      if (dialect == Dialect::SemicolonCsv && grid.columns.size() == 1) continue;
      // Written once per dialect, so all targets convert the same spelling of the table.
      const std::string source = written(grid, dialect, random);
      for (const TableFormat target : kVariants<TableFormat>) {
        const DataBenchmarkReport report = convert_table(source, target);
        ++conversions;
        if (!report.table_reformat_report || !report.table_reformat_report->roundtrip_lossless_verified) continue;
        ++lossless;
        const bool is_json = target == TableFormat::Json || target == TableFormat::Jsonl;
        const Grid output = read_output(report.livebench_final_answer, target);
        // Both sides go through the same number spelling for JSON targets. The first mismatch ends
        // the test and prints source, target and output.
        ASSERT_EQ(is_json ? as_json_reads_it(output) : output, is_json ? as_json_reads_it(expected) : expected)
            << source << "\n→ " << variant_name(target) << "\n"
            << report.livebench_final_answer;
      }
    }
  }
  // Most tables go through whole; a sweep that finds nothing lossless proves nothing.
  EXPECT_GT(lossless, conversions / 3) << lossless << " of " << conversions;
}

}  // namespace
}  // namespace oxel::testing
