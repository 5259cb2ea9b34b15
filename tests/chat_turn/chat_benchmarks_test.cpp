/*
 * Runs benchmark tasks as chat turns and checks both the answer the user reads and the report
 * behind it. Answers to logic puzzles are worded for the question asked, while the report keeps
 * the terse benchmark form. Where a message was not fully read, or its data had to be altered, the
 * reply must say so and must not claim a proof.
 */
#include "chat_turn/conversation.h"

namespace oxel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using ChatBenchmarks = Conversation;

TEST_F(ChatBenchmarks, ConvertsAPastedTableHoweverItIsAskedFor) {
  const std::string json_lines = "{\"Ort\": \"Köln\", \"Zahl\": 1}\n{\"Ort\": \"in csv\", \"Zahl\": 2}";
  const std::string csv = "Ort,Zahl\nKöln,1\nin csv,2";
  // The request stands before or after the data, in German or English, with the table bare, fenced
  // or inline. The last case names CSV as the source, so it must tidy the table and not convert it
  // to CSV.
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
    EXPECT_THAT(answer_of(reply), EndsWith("= true`)\n\n" + table)) << message;
    // Read after the turn, so the route must return the report that this message has just
    // produced.
    EXPECT_EQ(reply["data_benchmark_report"], get(router, "/api/benchmark/data")) << message;
  }
}

TEST_F(ChatBenchmarks, LearnsNothingAboutTheUserFromCells) {
  const Json before = get(router, "/api/state");
  const Json reply =
      say("Wandle in JSON um:\nwer,notiz\nAda,Ich habe eine Erdnussallergie und kaufe Brot beim Bäcker\n"
          "Ben,Morgen habe ich ein Bewerbungsgespräch und bin nervös");
  EXPECT_EQ(reply["merchant_poll"], nullptr);
  // The state is fetched again after the turn; comparing it with `before` catches a rule or loop
  // learnt from a cell even when the reply shows no sign of it.
  for (const char* member : {"hard_rules", "open_loops"}) EXPECT_EQ(get(router, "/api/state")[member], before[member]);
}

TEST_F(ChatBenchmarks, MapsTheColumnsOfTwoGermanTables) {
  const Json reply = say("Bitte, ein Spalten-Mapping:\nTabelle A:\nnr,ort\n1,Ulm\nTabelle B:\nstadt,id\nUlm,1");
  // Both the names and the order of the columns differ, so neither alone can give this mapping.
  EXPECT_THAT(answer_of(reply), EndsWith(R"({"nr": "id", "ort": "stadt"})"));
}

TEST_F(ChatBenchmarks, SolvesAWebOfLiesInEverydayGerman) {
  // The benchmark answer says whether each person asked about is truthful, the chat answer replies
  // to the wording. In the second case Tom is truthful, so Lisa's claim that Tom and Uwe both lie
  // is false: the benchmark says "nein" for her, but "Lügt Lisa?" is answered with "Ja". Uwe calls
  // her a liar and is right.
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Ein Rätsel: Ada lügt. Ben sagt, dass Ada die Wahrheit sagt. Cem sagt, Ben lügt. "
       "Sagt Ben die Wahrheit? Sagt Cem die Wahrheit?",
       "**nein, ja**", "**Nein, Ben sagt nicht die Wahrheit, sondern lügt. Ja, Cem sagt die Wahrheit.**"},
      {"Lisa sagt, dass Tom und Uwe lügen. Tom sagt die Wahrheit. Uwe behauptet, dass Lisa lügt. Lügt Lisa? Lügt Uwe?",
       "**nein, ja**", "**Ja, Lisa lügt. Nein, Uwe lügt nicht, sondern sagt die Wahrheit.**"},
      {"Wer lügt? Anna sagt, dass Ben lügt. Ben sagt die Wahrheit.", "**nein, ja**",
       "**Anna lügt. Ben sagt die Wahrheit.**"},
      {"Ada says both Ben and Cy are lying. Ben tells the truth. Cy lies. Is Ada lying?", "**no**",
       "**Yes, Ada is lying.**"},
  };
  for (const auto& [message, benchmark_answer, chat_answer] : cases) {
    const Json reply = say(message);
    EXPECT_THAT(answer_of(reply), EndsWith(chat_answer)) << message;
    EXPECT_EQ(reply["logic_benchmark_report"]["livebench_final_answer"], benchmark_answer) << message;
    EXPECT_EQ(reply["logic_benchmark_report"], get(router, "/api/benchmark/reasoning"));
  }
}

TEST_F(ChatBenchmarks, ClaimsNoProofForWhatItDidNotRead) {
  // Three reasons to withhold a proof: clues that were not evaluated, a statement in a form that
  // was not read ("Cem meint, Ben sei ein Lügner"), and a cell changed on the way, as " 0.50"
  // loses its leading space.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Drei Häuser, das rote direkt links vom blauen. Wer hat den Hund?",
       "⚠️ Die Hinweise der Anfrage wurden nicht ausgewertet"},
      {"Ada lügt. Ben sagt, dass Ada lügt. Cem meint, Ben sei ein Lügner. Sagt Ben die Wahrheit?",
       "Ob Ben die Wahrheit sagt, lässt sich aus den gelesenen Aussagen nicht beweisen."},
      {"Wandle in JSON um:\nname,preis\nTee, 0.50\nBrot,1.20", "Feldern ohne Anführungszeichen wurden entfernt"},
  };
  for (const auto& [message, notice] : cases) {
    const Json reply = say(message);
    EXPECT_THAT(answer_of(reply), HasSubstr(notice)) << message;
    const Json& proof = reply["verbalizer_report"]["payload"]["solver_proof"];
    // The first step must deny the proof, so that whatever words the answer from this payload does
    // not start from a false claim.
    EXPECT_THAT(proof["deduction_steps"][0].get<std::string>(), StartsWith("Kein verifizierter Beweis")) << message;
  }
  // Here the warning must open the answer, so the reader meets it before any solution.
  EXPECT_THAT(answer_of(say("Zebra-Rätsel: Der Brite wohnt im roten Haus. Wer hat das Zebra?")),
              StartsWith("⚠️ Die Hinweise der Anfrage wurden nicht ausgewertet"));
}

TEST_F(ChatBenchmarks, RunsTheSelfAudit) {
  const Json reply = say("Run all benchmarks");
  // 17 of 18 is 94.4 %; the chat passes on the failed case instead of rounding it away.
  EXPECT_THAT(answer_of(reply), HasSubstr("17/18 Prüffälle bestanden (94.4 %)"));
  EXPECT_EQ(reply["benchmark_suite_report"], get(router, "/api/benchmark/run"));
}

}  // namespace
}  // namespace oxel::testing
