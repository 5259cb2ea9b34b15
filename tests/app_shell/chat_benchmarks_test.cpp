/*
 * Sends chat messages that carry benchmark tasks (table conversion, column mapping, logic puzzles,
 * the self-audit) through a whole conversation and checks the text of the answer. Several tests
 * also compare the report in the reply with the one that the matching GET route returns
 * afterwards, so chat and route must show the same result.
 */
#include "app_shell/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ChatBenchmarks = Conversation;

TEST_F(ChatBenchmarks, ConvertsAPastedTableHoweverItIsAskedFor) {
  // The cell "in csv" reads like a request for a format; it must stay data and not change the
  // target.
  const std::string json_lines = "{\"Ort\": \"Köln\", \"Zahl\": 1}\n{\"Ort\": \"in csv\", \"Zahl\": 2}";
  const std::string csv = "Ort,Zahl\nKöln,1\nin csv,2";
  const std::pair<std::string, std::string> cases[] = {
      {"Hallo Oxel,\nkannst du das, bitte, in JSONL umwandeln?\n\n" + csv, json_lines},
      {"Gib mir die Tabelle als JSONL, danke.\nHier, die Daten:\n```csv\n" + csv + "\n```", json_lines},
      {csv + "\n\nMach aus der CSV bitte, wenn es geht, eine JSONL-Datei", json_lines},
      {"Convert this to CSV format: [{\"Ort\": \"Köln\", \"Zahl\": 1}, {\"Ort\": \"in csv\", \"Zahl\": 2}]", csv},
      {"Convert this table to JSON format:\nn,m\n1,2", "[\n  {\"n\": 1, \"m\": 2}\n]"},
      {"Formatiere die Tabelle aus CSV schöner:\nn,m\n1,2", "| n | m |\n| --- | --- |\n| 1 | 2 |"},
  };
  for (const auto& [message, table] : cases) {
    const Json reply = say(message);
    // The match is anchored at the end, so nothing may follow the table, not even a closing
    // remark.
    EXPECT_THAT(answer_of(reply), EndsWith("= true`)\n\n" + table)) << message;
    EXPECT_EQ(reply["data_benchmark_report"], get(router, "/api/benchmark/data")) << message;
  }
}

TEST_F(ChatBenchmarks, LearnsNothingAboutTheUserFromCells) {
  const Json before = get(router, "/api/state");
  // The cells hold an allergy, a bakery and a job interview in the first person. As table data
  // they must start no merchant poll and add no rule or loop.
  const Json reply =
      say("Wandle in JSON um:\nwer,notiz\nAda,Ich habe eine Erdnussallergie und kaufe Brot beim Bäcker\n"
          "Ben,Morgen habe ich ein Bewerbungsgespräch und bin nervös");
  EXPECT_EQ(reply["merchant_poll"], nullptr);
  for (const char* member : {"hard_rules", "open_loops"}) EXPECT_EQ(get(router, "/api/state")[member], before[member]);
}

TEST_F(ChatBenchmarks, MapsTheColumnsOfTwoGermanTables) {
  const Json reply = say("Bitte, ein Spalten-Mapping:\nTabelle A:\nnr,ort\n1,Ulm\nTabelle B:\nstadt,id\nUlm,1");
  // The second table has its columns in the other order, so pairing by position would wrongly give
  // "nr" to "stadt".
  EXPECT_THAT(answer_of(reply), EndsWith(R"({"nr": "id", "ort": "stadt"})"));
}

TEST_F(ChatBenchmarks, SolvesAWebOfLiesInEverydayGerman) {
  const Json reply =
      say("Ein Rätsel: Ada lügt. Ben sagt, dass Ada die Wahrheit sagt. Cem sagt, Ben lügt. "
          "Sagt Ben die Wahrheit? Sagt Cem die Wahrheit?");
  // Ada lies, so Ben's claim that she is truthful is false; Cem says that Ben lies, which is true.
  EXPECT_THAT(answer_of(reply), EndsWith("**nein, ja**"));
  EXPECT_EQ(reply["logic_benchmark_report"], get(router, "/api/benchmark/reasoning"));
}

TEST_F(ChatBenchmarks, AdmitsThatAZebraPuzzlesCluesWereNotRead) {
  EXPECT_THAT(answer_of(say("Drei Häuser, das rote direkt links vom blauen. Wer hat den Hund?")),
              HasSubstr("nicht ausgewertet"));
}

TEST_F(ChatBenchmarks, RunsTheSelfAudit) {
  const Json reply = say("Run all benchmarks");
  EXPECT_THAT(answer_of(reply), HasSubstr("18/18 Prüffälle bestanden (100.0 %)"));
  EXPECT_EQ(reply["benchmark_suite_report"], get(router, "/api/benchmark/run"));
}

}  // namespace
}  // namespace oxel::testing
