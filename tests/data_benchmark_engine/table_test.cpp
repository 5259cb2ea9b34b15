/*
 * Feeds literal texts to the table parser, the writers and the converter, and compares what comes
 * back with literal results. Parser cases are flattened into one line by a helper, so tables and
 * error messages can share a case list. Conversion cases also read the round-trip flag and the
 * German loss reasons of the same report, because an answer may look right although something was
 * dropped on the way. The last cases start from whole prompts, where the table and the target
 * format have to be found first.
 */
#include <gmock/gmock.h>

#include "data_benchmark_engine/reformat.h"
#include "data_benchmark_engine/table_parser.h"
#include "data_benchmark_engine/table_writer.h"

namespace oxel::testing {
namespace {

using ::testing::StartsWith;

/// "Csv a|b / 1|x", or the error.
std::string sketch(std::string_view text) {
  // Cells are joined without escaping, so a pipe inside a cell looks like a border: "1 | 2|x"
  // stands for the two cells "1 | 2" and "x".
  const Result<FormattedTable> parsed = parse_table(text);
  if (!parsed) return parsed.error();
  std::string lines = fmt::format("{} {}", variant_name(parsed->format), join(parsed->table.columns, "|"));
  // Only the text of a cell is shown, never its type. A trailing "|" therefore means an empty last
  // cell, as in "1|" for a row that was filled up to two columns.
  for (const TableRow& row : parsed->table.rows)
    lines += " / " + join(row | std::views::transform(&TableCell::text), "|");
  return lines;
}

TEST(TableParser, DetectsAndReadsEachFormat) {
  // Rows are fitted to the header: with columns a and b, the row "1" becomes "1|" and "2,3,4"
  // loses its 4. The line ",," before the header is skipped. JSON columns keep the order in which
  // keys first appear, so {"b", "a"} followed by {"c"} gives b|a|c, and absent keys become empty
  // cells.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"```markdown\n| a | b |\n|---|:-:|\n| 1 \\| 2 | x |\n```", "Markdown a|b / 1 | 2|x"},
      {R"({"a": 1.0})", "Jsonl a / 1.0"},
      {R"([{"b": 1, "a": 2}, {"c": 3}])", "Json b|a|c / 1|2| / ||3"},
      {R"([{"m": {"a": 1}, "\u00e4": 0, "b": 2, "a": 3}])", R"(Json m|ä|b|a / {"a": 1}|0|2|3)"},
      {",,\na,b\r\n1\n2,3,4", "Csv a|b / 1| / 2|3"},
      {R"(a, "b,c","d""e"f,"open)", R"(Csv a|"b|c"|d"ef|open)"},
      {"a\tb,c\n1\t\"x\ny\"", "Tsv a|b,c / 1|x\ny"},
      {"<TABLE><track><TR id=1><TD> a &amp;lt; b</TD></TR><tr><td><b>1</b></td><td>2</td></tr>", "Html a &lt; b / 1|2"},
      {"[1, 2]", "JSON row is not an object"},
      {"<table><track><td>x</td></table>", "HTML table contains no <tr> rows"},
      {"<table><tr><td>x</td></table>", "Html x"},
      {"<table><tr></tr><tr><td>x</td></tr>", "HTML table header columns could not be extracted"},
      {" ", "Empty delimited table"},
      // As pasted from spreadsheets, web pages and other programs.
      {"\xEF\xBB\xBFName;Betrag\r\nMüller;1.234,50\r\n;", "Csv Name|Betrag / Müller|1.234,50 / |"},
      {"\"a;b\",\"c;d\"\n\"1;2\",x", "Csv a;b|c;d / 1;2|x"},
      {"\"a,b\";\"c,d\"\n1,5;x", "Csv a,b|c,d / 1,5|x"},
      {"| a | b |\n|:-:|--|\n| 1 | &#39;x&#x27; &euro; |\n|  |  |", "Markdown a|b / 1|'x' € / |"},
      {"a\tb\n1\t\n\t", "Tsv a|b / 1| / |"},
      {R"([{"id": 123456789012345678901234, "n": -12345678901234567890}])",
       "Json id|n / 123456789012345678901234|-12345678901234567890"},
      {"<table><tr><th>a&nbsp;b</th></tr><tr><td>&#8364; &amp;lt;</td></tr></table>", "Html a\u00A0b / € &lt;"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(sketch(text), expected) << text;
  // The blank second line still counts, so the error names the line as the user sees it.
  EXPECT_THAT(sketch("{\"a\": 1}\n\nbroken"), StartsWith("JSONL parse error on line 3: "));
  EXPECT_THAT(sketch("[{]"), StartsWith("JSON parse error: "));
  // The text has only 200,000 bytes, but filling 50,000 one-field rows up to 50,000 columns would
  // make 2.5 billion cells. The limit has to apply before the rows are filled up.
  EXPECT_THAT(sketch(repeat("a,", 50'000) + repeat("\n1", 50'000)), StartsWith("Table too large"));
}

TEST(TableParser, TypesCells) {
  // Text is the fallback wherever a number would lose something: "007" its zeros, and twenty nines
  // do not fit into 64 bits. Spaces around a value do not affect its type, and "True" is not a
  // Bool because only the lower-case spelling counts.
  const std::pair<CellType, Texts> cases[] = {
      {CellType::Integer, {"0", "-0", "+05", " 42 "}},
      {CellType::Float, {"0.5", ".5", "-.5", "5.", "1.5e3", "1.0e999"}},
      {CellType::Text, {"", "007", "-05", "00.5", "1e3", "1.2.3", "True", "-", "99999999999999999999"}},
      {CellType::Bool, {"true", "false"}},
      {CellType::Null, {"null", "NULL"}},
  };
  for (const auto& [type, texts] : cases)
    for (const std::string& text : texts) EXPECT_EQ(infer_cell_type(text).type, type) << text;
}

TEST(TableWriter, WritesEachFormatExactly) {
  // The second cell holds a character that needs care in each target: comma and quote in CSV,
  // quote in JSON, pipe in Markdown, quote and ampersand in HTML. The last row is one cell short,
  // which shows how a gap is written: null in JSON, an empty cell elsewhere.
  const ParsedTable table = parse_table(
                                "<table><tr><th>a</th><th>b</th></tr><tr><td>1</td><td>x,|&quot;&amp;</td></tr>"
                                "<tr><td>true</td></tr>")
                                ->table;
  const std::pair<TableFormat, std::string_view> cases[] = {
      {TableFormat::Json, "[\n  {\"a\": 1, \"b\": \"x,|\\\"&\"},\n  {\"a\": true, \"b\": null}\n]"},
      {TableFormat::Csv, "a,b\n1,\"x,|\"\"&\"\ntrue,"},
      {TableFormat::Markdown, "| a | b |\n| --- | --- |\n| 1 | x,\\|\"& |\n| true |  |"},
      {TableFormat::Html,
       "<table>\n  <thead>\n    <tr><th>a</th><th>b</th></tr>\n  </thead>\n  <tbody>\n"
       "    <tr><td>1</td><td>x,|&quot;&amp;</td></tr>\n    <tr><td>true</td><td></td></tr>\n  </tbody>\n</table>"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(render_table(table, format), text);
  // The suffix gives rows and columns, here 1x2. A change to what goes into the hash changes this
  // value even if the table reads the same.
  EXPECT_EQ(table_fingerprint(parse_table("a,b\n1,x")->table), "tbl_7788a73cac8cb043_1x2");
}

TEST(TableReformat, QuotesCommasAndUmlautsSurviveEveryPairOfFormats) {
  // Each field is a trap for some format: a comma inside quotes, doubled quotes, a postcode whose
  // leading zero a number would drop, a pipe within tags, an ampersand, and an empty last cell.
  const std::string csv = "Größe,\"Name, voll\",PLZ\n1.5,\"Jürgen \"\"Jo\"\" Öz\",01067\n-3,\"<b>a|b</b> & c, d\",";
  for (const TableFormat first : kVariants<TableFormat>)
    for (const TableFormat second : kVariants<TableFormat>) {
      std::string text = csv;
      // Each step reads what the step before wrote, so a writer is tested together with the parser
      // of its format. Ending in CSV makes the result comparable with the source.
      for (const TableFormat target : {first, second, TableFormat::Csv}) {
        const DataBenchmarkReport report = convert_table(text, target);
        // An assertion rather than an expectation: after a lossy step, the later ones would only
        // repeat the same failure.
        ASSERT_TRUE(report.table_reformat_report.value().roundtrip_lossless_verified)
            << text << "\n"
            << join(report.table_reformat_report->loss_reasons_de, "\n");
        text = report.livebench_final_answer;
      }
      // Equality to the byte also requires that fields are quoted only where needed, since Größe
      // and 1.5 have no quotes in the source.
      EXPECT_EQ(text, csv);
    }
}

// Written by hand; each output is what Python's csv, json and html.parser read from the source.
TEST(TableReformat, KeepsEveryCellAsWritten) {
  // Numbers have to travel as text: 0.1234567890123456789 has more digits than a double holds, and
  // 1e3 must not turn into 1000. Quoted "12" and "true" stay strings in JSON. In the HTML case the
  // first td is never closed, and the row inside the comment must not be read.
  const std::tuple<std::string_view, TableFormat, std::string_view> cases[] = {
      {"a,b\n\" x \",1", TableFormat::Json, R"([
  {"a": " x ", "b": 1}
])"},
      {R"([{"n": "12", "t": "true", "d": 0.1234567890123456789, "s": " leer "}])", TableFormat::Json,
       R"([
  {"n": "12", "t": "true", "d": 0.1234567890123456789, "s": " leer "}
])"},
      {R"({"id": 123456789012345678901, "x": 1e3})", TableFormat::Csv, "id,x\n123456789012345678901,1e3"},
      {R"([{"a": " x "}])", TableFormat::Csv, "a\n\" x \""},
      {"\"a\tb\",c\n1,2", TableFormat::Tsv, "\"a\tb\"\tc\n1\t2"},
      {"<table><tr><th>a</th><th>b</th></tr><tr><td>1<td>2</tr>\n<!-- <tr><td>x</td><td>y</td></tr> -->\n"
       "<tr><td>3</td><td><b>4</b></td></tr></table>",
       TableFormat::Csv, "a,b\n1,2\n3,4"},
  };
  for (const auto& [source, target, output] : cases) {
    const DataBenchmarkReport report = convert_table(source, target);
    EXPECT_EQ(report.livebench_final_answer, output) << source;
    EXPECT_TRUE(report.table_reformat_report.value().roundtrip_lossless_verified)
        << source << "\n"
        << join(report.table_reformat_report->loss_reasons_de, "\n");
  }
}

TEST(TableReformat, IsNotCalledLosslessWhenSomethingChanged) {
  // In order: blanks and a number's spelling, a text that JSON reads as null, two columns with the
  // same key, and a surplus field in CSV and in Markdown.
  for (const std::string_view table : {"a,b\n 0.50,1", "a,b\nnull,1", "a,a\n1,2", "a,b\n1,2,3", "|a|\n|---|\n|1|2|"})
    EXPECT_FALSE(convert_table(table, TableFormat::Json).table_reformat_report->roundtrip_lossless_verified) << table;
  // The trailing comma makes a third field under two headers, but it is empty, so dropping it
  // loses nothing.
  EXPECT_TRUE(convert_table("a,b\n1,2,", TableFormat::Json).table_reformat_report->roundtrip_lossless_verified);
}

TEST(TableReformat, SaysWhatTheReaderDroppedOrSplitWrongly) {
  // The warnings about separators concern ties: "Ort; Land,Nr" and "Bonn; DE,1" split into two
  // fields at the comma and equally at the semicolon, so the choice is a guess the user must hear
  // about.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a;b;c\n1;2", "Datenzeile 1 hat nur 2 Felder, die Kopfzeile 3"},
      {"Ort; Land,Nr\nBonn; DE,1", "Komma und Semikolon teilen jede Zeile gleichmäßig"},
      {"Name|Ort\nAda|Bonn\nBen|Köln", "obwohl sie „|“ enthält"},
      {"| a |\n|---|\n| 1 |\nweiter\n| 2 |", "Die Zeile „weiter“ zwischen den Tabellenzeilen"},
      {"<table><tr><th>a</th></tr><tr><th>b</th><td>1</td></tr></table>", "Die Kopfzellen (th) in Zeile 2"},
      {"a,b\n 0.50,1", "Feldern ohne Anführungszeichen wurden entfernt (Anzahl: 1)"},
      {R"([{"a": [1, 2]}])", "Datenzeile 1: Der verschachtelte Wert unter „a“ wurde als Text übernommen."},
      {"a\tb,c\n1\t2,3", "Tab und Komma teilen jede Zeile gleichmäßig"},
      {"a,b\nnull,1", "Zeile 1, Spalte 1: „null“ kommt als „“ zurück."},
  };
  for (const auto& [table, reason] : cases) {
    const DataBenchmarkReport report = convert_table(table, TableFormat::Json);
    EXPECT_FALSE(report.table_reformat_report->roundtrip_lossless_verified) << table;
    // A table can have several reasons, so the expected one only has to be among them. It must
    // also reach the text shown to the user, which may not contain the word "Lossless" then.
    EXPECT_THAT(report.table_reformat_report->loss_reasons_de, ::testing::Contains(::testing::HasSubstr(reason)));
    EXPECT_THAT(report.controlled_verbalization_de, ::testing::HasSubstr(reason)) << table;
    EXPECT_THAT(report.controlled_verbalization_de, ::testing::Not(::testing::HasSubstr("Lossless"))) << table;
  }
}

TEST(TableReformat, FindsTableAndTargetInAPrompt) {
  // The target comes from the request, not from the table: "convert it,to json" is a row, and the
  // output stays TSV. Without a request the target is Markdown, as for "in html,2". Closing words
  // such as "Danke" are no row, while a line break inside quotes keeps the row going.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"the table in JSON to CSV\n[\n{\n\"a\": 1,\n\"b\": 2\n}\n]\nThanks", "a,b\n1,2"},
      {"Convert this, please, to TSV\na,b\nconvert it,to json\n1,2", "a\tb\nconvert it\tto json\n1\t2"},
      {"nach jsonl\na,b\n1,\"x\ny\"\nDanke", R"({"a": 1, "b": "x\ny"})"},
      {"in CSV, convert into markdown\na,b", "| a | b |\n| --- | --- |"},
      {"a,b\nin html,2", "| a | b |\n| --- | --- |\n| in html | 2 |"},
      {"Convert to csv:\n[]", "ERROR: Empty delimited table"},
      {"Bitte nach JSON:\nName;Betrag\nMüller;1.234,50", "[\n  {\"Name\": \"Müller\", \"Betrag\": \"1.234,50\"}\n]"},
  };
  for (const auto& [prompt, answer] : cases) EXPECT_EQ(reformat_table(prompt).livebench_final_answer, answer) << prompt;
}

}  // namespace
}  // namespace oxel::testing
