/*
 * Runs the data tasks the way callers reach them: by prompt or preset name, by direct calls, and
 * over the HTTP route. Typo fixing, joining two tables, naming column types and reformatting all
 * yield the same kind of report, so one check can ask of each whether it was done. The route tests
 * also depend on state, because the route remembers the last report and shows it on the next GET.
 */
#include <gmock/gmock.h>

#include "data_benchmark_engine/data_presets.h"
#include "data_benchmark_engine/data_solver.h"
#include "data_benchmark_engine/reformat.h"
#include "data_benchmark_engine/routes.h"
#include "data_benchmark_engine/table_question.h"
#include "data_benchmark_engine/typo_fixer.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Each call gets its own store for the last report, so the order of the tests has no influence on
// them.
DataBenchmarkReport solve(std::string_view prompt_or_preset) {
  LastDataReport last;
  return run_data_preset(last, prompt_or_preset);
}

TEST(TypoFixer, RepairsOnlyWhatItKnowsToBeWrong) {
  // Unknown words stay, even suspicious ones such as "wlihe", and so do correct words such as
  // "form". In the last case the first "teh" lies between backticks and is kept, whereas a single
  // "$" protects nothing.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"recieve RECIEVE Recieve reCieve teh123", "receive RECEIVE Receive receive the123"},
      {"wihle wlihe whilr hte form Größe", "while wlihe whilr hte form Größe"},
      {"https://x.de/teh `teh` $teh$ ```a ` teh``` teh", "https://x.de/teh `teh` $teh$ ```a ` teh``` the"},
      {"``` teh ` teh $ teh", "``` teh ` the $ the"},
  };
  for (const auto& [text, fixed] : cases) EXPECT_EQ(fix_surgical_typos(text).corrected_text, fixed);
  // Backticks with nothing between them are no spans. The length matters too: a search that
  // scanned the rest of the text again from each backtick would take quadratic time.
  EXPECT_EQ(fix_surgical_typos(repeat("`", 500'000)).protected_spans_preserved, 0u);
}

TEST(TypoFixer, CountsWordsSpansAndVariants) {
  EXPECT_THAT(solve("livebench_surgical_typos_preserve_style").controlled_verbalization_de,
              HasSubstr("`15` • **Geschützte LaTeX/Code/URL-Spans:** `1` • **Bewahrte UK/US-Varianten:** "
                        "`[\"analysed\", \"centre\"]`\n- **Chirurgische Korrekturen (7):** `Teh` → `The`, "));
  // Spellings that differ in case count separately and keep the order of the text; the third word
  // repeats the first and is left out.
  EXPECT_EQ(fix_surgical_typos("Colour colour Colour").uk_us_variants_preserved, (Texts{"Colour", "colour"}));
}

TEST(TableJoin, MatchesIdsDatesCountriesAndInitials) {
  const DataBenchmarkReport report = solve("livebench_table_join_schema_match");
  // The report lists the pairs by falling confidence, with full_name last, while the answer names
  // full_name second, so both orders are checked.
  Texts pairs;
  for (const JoinColumnPair& pair : report.table_join_report.value().matched_pairs)
    pairs.push_back(fmt::format("{} {}", pair.column_a, pair.combined_confidence));
  EXPECT_EQ(pairs, (Texts{"emp_key 0.814", "hire_dt 0.814", "hq_nation 0.814", "full_name 0.754"}));
  EXPECT_EQ(
      report.livebench_final_answer,
      R"({"emp_key": "staff_id", "full_name": "employee", "hire_dt": "start_date", "hq_nation": "country_code"})");
}

TEST(TableJoin, NeedsSharedValuesAndTwoTables) {
  // In the first case "Room 42B" and "42" share digits but are no common value; the letter before
  // the heading can change its length when lower-cased, which would shift positions found in a
  // lower-cased copy. In the second, "comfortable bed" contains "table b" without starting a
  // table. In the third, a and b both fit c, but a column is given away once and the first gets
  // it.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"İ Table A\nid,x\n1,Room 42B\nTable B\nid,y\n2,42", "{}"},
      {"Table A\na\"\\,b\nx,y\nTable B here\nc,d\nx,comfortable bed", R"({"a\"\\": "c"})"},
      {"Table A\na,b\nx,x\nTable B\nc,d\nx,z", R"({"a": "c"})"},
  };
  for (const auto& [prompt, answer] : cases) EXPECT_EQ(solve(prompt).livebench_final_answer, answer) << prompt;
  EXPECT_THAT(solve("tablejoin\na,b").controlled_verbalization_de, HasSubstr("nicht extrahieren"));
  // "suitable answer" and "comfortable bed" contain "table a" and "table b", yet only whole words
  // may turn a request into a join.
  EXPECT_EQ(detect_data_task("Fix the typos: a suitable answer, a comfortable bed"), DataTaskKind::SurgicalTypoFix);
}

// What a reply calls done comes from the report of the task, not from how its text begins.
TEST(DataTasks, SayWhetherTheyWereDone) {
  const std::pair<DataBenchmarkReport, bool> cases[] = {
      {solve("livebench_table_join_schema_match"), true},
      {solve("tablejoin\na,b"), false},
      {solve("livebench_surgical_typos_preserve_style"), true},
      {solve("livebench_cta_semantic_type"), true},
      {convert_table("name,born\nAda,1815", TableFormat::Json), true},
      {convert_table("", TableFormat::Json), false},
      {table_question_report("posten;betrag\nmiete;700\nstrom;62\nwas kostet das insgesamt?"), true},
      {table_question_report("a;b\nx;1\ny;2\nwas meinst du dazu"), false},
      {table_question_report("keine Tabelle"), false},
  };
  for (const auto& [report, done] : cases) {
    EXPECT_EQ(data_task_done(report), done) << report.livebench_final_answer;
    // The warning sign has to agree with the verdict in both directions: a failed task without it
    // would look finished.
    EXPECT_EQ(report.controlled_verbalization_de.starts_with("⚠️"), !done) << report.livebench_final_answer;
  }
}

TEST(ColumnTypes, FollowValuesAndThenHeaders) {
  const DataBenchmarkReport report = solve(
      "Column type annotation\na\tb\tc\td\te\tf\tbirth_city\torg\tg\th\n"
      "a@b.de\twww.x\t5 EUR\t48.1, 11.5\tJapan\tZÜRICH\tx\tx\t\t$\n"
      "a b@c.de\thttps://x\t€3\t1.0,2\tx\tx\tx\tx\t\t$\n"
      "c@d.de\tx\t$\t48, 11\tSpain\tWien\tx\tx\t\t$\n"
      "Candidates: Organisation, Company Name, a string");
  EXPECT_THAT(report.controlled_verbalization_de,
              EndsWith("`a` → **EmailAddress** (`67%`) • `b` → **URL** (`67%`) • `c` → **currency** (`67%`) • "
                       "`d` → **GeoCoordinates** (`67%`) • `e` → **Country** (`67%`) • `f` → **City** (`67%`) • "
                       "`birth_city` → **Date** (`85%`) • `org` → **Company Name** (`85%`) • "
                       "`g` → **String** (`50%`) • `h` → **Text** (`70%`)"));
}

TEST(ColumnTypes, FindTheTargetByNameOrPosition) {
  // A name is compared without regard to case or outer spaces. A number counts from zero, so +1 is
  // b; 9 and -1 lie outside the three columns and lead to the first one.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"` B `", "b"}, {"`+1`", "b"}, {"`9`", "a"}, {"`-1`", "a"}, {"`b", "col"}};
  for (const auto& [hint, column] : cases)
    EXPECT_EQ(solve(fmt::format("Semantic type of column {}\na,b,col\n1,2,3", hint)).cta_report->target_column_name,
              column);
}

class DataRoute : public ::testing::Test {
 protected:
  static constexpr std::string_view kPath = "/api/benchmark/data";
  DataRoute() { mount_data_benchmark_routes(router, last); }

  // Written and read by the mounted routes. It is declared before the router and is therefore
  // destroyed after it.
  Guarded<LastDataReport> last{LockRank::DataBenchmark};
  Router router;
};

TEST_F(DataRoute, ShowsThePresetAndThenTheLastReport) {
  // Nothing has been solved yet, so GET answers with a preset instead of an empty report.
  EXPECT_EQ(get(router, kPath)["controlled_verbalization_de"],
            "📊 **Lossless TableReformat (`MARKDOWN` → `JSONL`) [Sub-Paket 3C.1]:**\n- **Dimensionen:** `3` Zeilen × "
            "`4` Spalten (`service_id, region, latency_ms, active`)\n- **Kanonischer Round-Trip-Digest:** "
            "`tbl_681cdf9e7b7b62cb_3x4` (`roundtrip_lossless_verified = true`)");
  const Json suite = post(router, kPath, {{"action", "run_suite"}});
  EXPECT_EQ(suite["passed_cases"], 4);
  EXPECT_EQ(suite.size(), 5u);
  // The suite leaves its reports behind like single requests do, so GET now shows a typo report
  // instead of the opening preset.
  EXPECT_EQ(get(router, kPath)["task_kind"], "SurgicalTypoFix");
  EXPECT_EQ(post(router, kPath, {{"action", "x"}}, 400)["error"], "Unknown /api/benchmark/data action: x");
  // 600,000 bytes of prompt are refused because of their size, with 413 rather than 400.
  post(router, kPath, {{"action", "solve"}, {"prompt", repeat("a,", 300'000)}}, 413);
}

TEST_F(DataRoute, ContentChangesNeitherTaskNorTarget) {
  // The text names Table A and Table B and would look like a join if the task were guessed. An
  // explicit action settles it, just as target_format wins over "in json" inside a cell.
  const Json typos = post(router, kPath, {{"action", "fix_typos"}, {"text", "Table A:\nteh Table B"}});
  EXPECT_EQ(typos["livebench_final_answer"], "Table A:\nthe Table B");
  const Json table =
      post(router, kPath, {{"action", "reformat_table"}, {"table", "note\nstored in json"}, {"target_format", " MD"}});
  EXPECT_EQ(table["livebench_final_answer"], "| note |\n| --- |\n| stored in json |");
  EXPECT_EQ(get(router, kPath), table);
}

}  // namespace
}  // namespace oxel::testing
