/*
 * Puts questions to the mentor as posted requests: which position is meant, what players of one
 * rating and masters do there, whether two move orders meet, and what games or a graph file add.
 * The session's opening graph is the state they share: ingesting and reloading change it and
 * consulting reads it, so counts inside a test build on what came before. Some tests also look
 * into that graph directly under the lock. Graph files are named by relative paths and written
 * into the sandbox first.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "chess_mentor/chess_routes.h"
#include "chess_mentor/consult.h"
#include "chess_mentor/pgn.h"
#include "chess_mentor/positions.h"
#include "chess_mentor/presets.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kIngest = "/api/demo/chess/ingest-pgn";

class Mentor : public ChessRoutes {
 protected:
  Json ingest(std::string_view pgn) { return post(router, kIngest, {{"pgn", pgn}})["pgn_ingest_report"]; }
  Json reload(const Path& path, int status) {
    return mentor({{"action", "reload_kaac"}, {"kaac_json_path", path.native()}}, status);
  }
  // Returns a copy, which stays valid after the lock is given up. at() throws for a position that
  // has no node, so a missing node fails the test.
  ChessGraphPositionNode node_after(std::string_view line) {
    return session.lock()->opening_graph.at(fen_hash(position_of(line)));
  }
};

TEST_F(Mentor, SetsClubPlayersAgainstMasters) {
  const Json report = get(router, "/api/demo/chess");
  EXPECT_EQ(report["eco_code"], "C57");
  // Nxd5 is played more often, 26400 games against 14500, but loses 66% of them. The
  // recommendation therefore cannot rest on the number of games alone.
  EXPECT_EQ(report["peer_recommended_move"]["move_uci"], "c6a5");
  EXPECT_EQ(report["master_recommended_move"]["move_san"], "Na5");
  EXPECT_EQ(report["dual_elo_divergence_detected"], true);
  EXPECT_EQ(report["total_graph_edges"], 8);
  const std::string text = text_of(report["controlled_verbalization_de"]);
  EXPECT_THAT(text,
              HasSubstr("\n  • **`Na5`** (Eval `+0.10` • `MASTER_MAINLINE_REFUTATION`): Peer-Praxis: **14500 Partien** "
                        "(52.0% Sieg / 6.0% Remis / 42.0% Niederlage) | GM-Referenz: **1850 Partien** (47.5% Score)"));
  EXPECT_THAT(text, HasSubstr("wird `Nxd5` in **26400 Partien** gespielt, führt aber zu **66.0% Niederlagen**!"));
}

TEST_F(Mentor, TheRatingChoosesThePeers) {
  // A bracket includes its lower end: 1199 gives 1200 games, 1200 already 6800. 65536 counts as a
  // high rating and does not wrap round to 0. A negative number or a text gives the same 14500
  // games as 1799.
  const std::pair<Json, int> cases[] = {{1199, 1200}, {1200, 6800},  {1799, 14500}, {2199, 9200},
                                        {2200, 1850}, {65536, 1850}, {-5, 14500},   {"900", 14500}};
  for (const auto& [elo, games] : cases)
    EXPECT_EQ(mentor({{"user_elo", elo}})["master_recommended_move"]["peer_games"], games) << elo;
}

TEST_F(Mentor, FindsThePositionThatIsAskedFor) {
  // A FEN goes before moves, and a blank one counts as none. A move_sequence that is no text does
  // not fall back to moves but gives the C57 position. An unknown action is answered like a plain
  // question.
  const std::pair<Json, const char*> cases[] = {
      {{{"moves", "1. c4 e6 2. Nc3 d5 3. d4 Nf6 4. Bg5 Nbd7"}}, "D51"},
      {{{"moves", "1. d4"}, {"move_sequence", 5}}, "C57"},
      {{{"moves", "1. d4"}, {"fen", full_fen(position_of(kItalianLine))}}, "C50"},
      {{{"moves", "1. d4"}, {"fen", " "}, {"action", "other"}}, "CUSTOM"},
      {{{"action", "load_preset"}, {"preset_id", "sicilian_najdorf"}}, "CUSTOM"},
  };
  for (const auto& [body, eco] : cases) EXPECT_EQ(mentor(body)["eco_code"], eco) << body;
  EXPECT_EQ(mentor({{"moves", "1. e4 e5 2. Sf3 Sc6 3. Lc4 Sf6 4. Sg5 d5 5. exd5"}})["fen_hash"],
            mentor({{"moves", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. Ng5 d5 5. exd5"}})["fen_hash"]);
  for (const ChessMentorPreset& preset : chess_demo_presets())
    EXPECT_EQ(mentor({{"action", "load_preset"}, {"preset_id", preset.preset_id}})["eco_code"], preset.eco_code);
}

TEST_F(Mentor, RefusesWhatItCannotRead) {
  // Ranks are counted from the top, so an empty second row is rank 7. The last line has only
  // playable moves but 16 * 40,000 = 640,000 characters, and is refused for its size.
  const std::pair<Json, const char*> cases[] = {
      {{{"fen", "kaputt"}}, "Ungültiger FEN-String (zu wenige Felder): kaputt"},
      {{{"fen", "8/8/8/8/8/8/8/8/8 w"}},
       "Ungültiges FEN-Brettlayout (erwartet 8 Reihen, gefunden 9): 8/8/8/8/8/8/8/8/8 w"},
      {{{"fen", "8//8/8/8/8/8/8 w"}}, "FEN-Reihe 7 hat 0 statt 8 Spalten"},
      {{{"fen", "p7p/8/8/8/8/8/8/8 w"}}, "FEN-Reihe 8 überschreitet 8 Spalten"},
      {{{"moves", "1. e4 e5 2. Ke3"}}, "Den Zug „Ke3“ kann Weiß im 2. Zug nicht spielen, weil"},
      {{{"moves", "1. e4 e5 2. Sf3 Dh4 3. Lc4 Sf6 4. Ke3"}}, "Den Zug „Ke3“ kann Weiß im 4. Zug nicht spielen"},
      {{{"moves", "1. e4 e5 2. Nf3 Ke6"}}, "Den Zug „Ke6“ kann Schwarz im 2. Zug nicht spielen"},
      {{{"action", "verify_transposition"}, {"sequence_a", "1. e5"}}, "Illegale"},
      {{{"action", "load_preset"}, {"preset_id", "X"}}, "Unbekanntes Chess-Preset: X"},
      {{{"moves", repeat("Nf3 Nf6 Ng1 Ng8 ", 40'000)}}, "Die Anfrage ist größer"},
  };
  for (const auto& [body, error] : cases) EXPECT_THAT(text_of(mentor(body, 400)["error"]), StartsWith(error));
  // Called directly, the consultation stops before the illegal Ke3 and reports on the position
  // after e4 e5, where the route refuses the whole line.
  EXPECT_EQ(consult_chess_position(*session.lock(), "e4 e5 Ke3", {}, 1600).fen_hash, fen_hash(position_of("e4 e5")));

  const Json before = get(router, "/api/demo/chess")["evaluated_moves"];
  post_text(router, kIngest, R"({"pgn_text": "1. e4)", 400);
  EXPECT_EQ(get(router, "/api/demo/chess")["evaluated_moves"], before);
}

TEST_F(Mentor, ProvesAndRefutesTranspositions) {
  const Json same = mentor({{"action", "verify_transposition"}});
  EXPECT_EQ(same["transposition_proof"]["identical_graph_node"], true);
  EXPECT_EQ(same["transposition_proof"]["fen_hash_a"], same["fen_hash"]);
  // An empty sequence is the start position, and the report is about that one, not about 1. e4.
  const Json other = mentor({{"action", "verify_transposition"}, {"sequence_a", "1. e4"}, {"sequence_b", ""}});
  EXPECT_THAT(text_of(other["controlled_verbalization_de"]), StartsWith("⚠️ **Keine Transposition:**"));
  EXPECT_EQ(other["fen_hash"], fen_hash(chess_start_position()));
}

TEST_F(Mentor, IngestsTheSampleWhenGivenNoGames) {
  const Json report = post(router, kIngest);
  EXPECT_THAT(
      text_of(report["controlled_verbalization_de"]),
      HasSubstr("2 Partien (20 Halbzüge) geparst, 12 eindeutige `fen_hash`-Stellungen aktualisiert (8 neue Knoten, 20 "
                "Kanten-Updates).\n- **Ingestierte Partien:** Zweispringerspiel im Nachzuge (Fegatello) (C57, Ø "
                "Elo 1607, 10 Halbzüge, Ergebnis 1-0) | "));
  // The graph starts with 3 nodes, and 3 + 8 = 11.
  EXPECT_EQ(report["total_graph_nodes"], 11);
  // The four numbers are games, wins, draws and losses: one game won, and one drawn in the master
  // bracket.
  EXPECT_EQ(to_json(node_after("").outgoing_moves.at(0).stats_by_bracket),
            to_json(EloBracketStats{{kReferenceBracket, {1, 1, 0, 0}}, {kMasterBracket, {1, 0, 1, 0}}}));
  EXPECT_EQ(post(router, kIngest)["pgn_ingest_report"]["new_nodes_created"], 0);
}

TEST(Pgn, FollowsTheMainLine) {
  // A bracket inside a comment neither opens nor closes a variation, and a brace after a semicolon
  // opens no comment. Line breaks inside braces do not end a comment, even where the next line
  // starts with [%eval. An unclosed comment ends at the next tag line, so that 1. c4 is still read
  // as a second game. Moves after the result are dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"1. e4 {gut (oder d4} e5!? $1 2.Nf3$14 (2. f4 {a) b} exf4 (2... d5)) 2...Nc6 1-0 Bb5", "e4 e5 Nf3 Nc6"},
      {"1. e4 ; nicht {d4\r\ne5{a;b}2. Nf3", "e4 e5 Nf3"},
      {"1. e4 {\n[%eval 0.2] } e5 { [%clk 0:03:00]\n} 2. Nf3 (2. d4\nexd4) Nc6", "e4 e5 Nf3 Nc6"},
      {"\uFEFF[Event \"A\"]\n\n1. d4 {nie geschlossen\n[Event \"B\"]\n1. c4", "d4|c4"},
  };
  for (const auto& [pgn, expected] : cases) {
    Texts lines;
    for (const PgnGame& game : read_pgn_games(pgn)) lines.push_back(join(game.main_line, " "));
    EXPECT_EQ(join(lines, "|"), expected);
  }
}

TEST_F(Mentor, IngestsOnlyWhatWasPlayedAndHowItEnded) {
  const Json report = ingest(
      "Vorwort\n"
      "[Event \"A\"]\n[WhiteElo \"1199\"]\n[BlackElo \"+1201\"]\n1. e4 f6 2. Qh5+ g6 3. Ke3 d5 0-1\n"
      "[Event \"B\"]\n[Opening \"Offen\"]\n[WhiteElo \"70000\"]\n[Result \"*\"]\n1. e2e4 f6 2. d1h5 g6 3. a3\n"
      "[Event \"C\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n1. e4 1-0");
  // Game A stops before the illegal Ke3 after 4 half-moves but keeps its result, and (1199 + 1201)
  // / 2 = 1200. In B the rating 70000 is not used, which leaves 1600. C begins from its own FEN
  // and is left out.
  EXPECT_EQ(report["ingested_openings_summary"], Json::array({"A (C50, Ø Elo 1200, 4 Halbzüge, Ergebnis 0-1)",
                                                              "Offen (C50, Ø Elo 1600, 5 Halbzüge, Ergebnis *)"}));
  EXPECT_THAT(
      text_of(ingest(
          "[Event \"D\"]\n1. e4 e5 2. Sf3 Sc6 3. Lb5 a6 4. La4 Sf6 5. O-O Le7 1-0")["ingested_openings_summary"][0]),
      HasSubstr("10 Halbzüge"));
  const std::vector<ChessGraphMoveEdge> edges = node_after("e4 f6").outgoing_moves;
  // Qh5+ and d1h5 are the same move and share one edge, whose SAN carries no check sign.
  ASSERT_EQ(edges.size(), 1);
  EXPECT_EQ(edges[0].move_san + edges[0].move_uci, "Qh5+d1h5");
  EXPECT_EQ(edges[0].engine_eval_cp_white, 44 + 20);  // e4 and f6; the queen is no better on h5 than on d1.
  // Only A counts here, as B has no result. For the same reason a3, which occurs in B alone, has
  // no figures below.
  EXPECT_EQ(to_json(edges[0].stats_by_bracket), to_json(EloBracketStats{{EloBracket::Elo1200To1500, {1, 0, 0, 1}}}));
  EXPECT_TRUE(node_after("e4 f6 Qh5 g6").outgoing_moves.at(0).stats_by_bracket.empty());
}

TEST_F(Mentor, ALongCommentIsNotCopiedIntoEveryPosition) {
  // The comment is 5 * 20,000 = 100,000 characters long; the node after e4 must stay below 3000.
  ingest("1. e4 {" + repeat("lang ", 20'000) + "} e5");
  EXPECT_LT(to_json(node_after("e4")).size(), 3000);
}

TEST_F(Mentor, MergesAGraphFileOnce) {
  // The second round reads the same file again and must not add its 3 edges twice.
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(reload(write_sandbox_file("data/kaac_containers/chess/graph.json",
                                        read_fixture("chess_mentor/fixtures/graph.json")),
                     200)["total_graph_edges"],
              8 + 3);
  EXPECT_EQ(session.lock()->tactical_puzzles.at("fen_1").puzzle_id, "kept");

  // a3 and b3 score alike, and masters play none of the three.
  const Json report = mentor({{"fen", full_fen(chess_start_position())}, {"user_elo", 1300}});
  EXPECT_EQ(report["opening_name_de"], "Anfang");
  EXPECT_EQ(report["known_transpositions"], Json::array({"first", "second"}));
  EXPECT_EQ(report["peer_recommended_move"]["engine_eval_formatted"], "-0.05");
  EXPECT_EQ(report["elo_trap_warning_move"]["move_san"], "a3");
  EXPECT_EQ(report["master_recommended_move"]["move_san"], "c3");
}

TEST_F(Mentor, ABrokenGraphFileChangesNothing) {
  const std::string good = read_fixture("chess_mentor/fixtures/graph.json");
  // Each case spoils one spot of the good file. 70000 is above 65535, the largest u16, and the
  // byte ff is not valid UTF-8.
  const std::pair<std::string, const char*> cases[] = {
      {replace_all(good, "\"b\"", "\"wb\""), "invalid value: string \"wb\", expected a character at line 21"},
      {replace_all(good, "1500, -3", "70000, -3"), "expected u16"},
      {replace_all(good, "Elo1200To1500", "EloMaster"), "unknown variant `EloMaster`"},
      {replace_all(good, "g_fact_uri", "uri"), "missing field `g_fact_uri`"},
      {replace_all(good, "Anfang", "\xff"), "Fehler beim Lesen von "},
  };
  for (const auto& [text, error] : cases)
    EXPECT_THAT(text_of(reload(write_sandbox_file("data/kaac_containers/chess/graph.json", text), 400)["error"]),
                HasSubstr(error));
  // Opening a pipe that has no writer would wait for ever, so it must be refused without waiting.
  ASSERT_EQ(::mkfifo("data/kaac_containers/chess/pipe.json", 0600), 0);
  const std::pair<std::string, int> unreadable[] = {{"data/kaac_containers/missing.json", 404},
                                                    {"data/kaac_containers/chess/pipe.json", 400}};
  for (const auto& [path, status] : unreadable)
    EXPECT_THAT(text_of(reload(path, status)["error"]), StartsWith("Fehler beim Lesen von " + path + ": "));
  // The 3 nodes are those the graph began with, so no part of the refused files was taken in.
  EXPECT_EQ(reload("", 200)["total_graph_nodes"], 3);
}

TEST_F(Mentor, ReadsGraphFilesOnlyFromItsFolder) {
  // The same answer whether or not there is such a file, so that a request learns nothing of the disk.
  const std::string good = read_fixture("chess_mentor/fixtures/graph.json");
  write_sandbox_file("data/kaac_containers/chess/graph.json", good);
  write_sandbox_file("elsewhere/graph.json", good);
  ASSERT_EQ(::symlink("../../elsewhere/graph.json", "data/kaac_containers/chess/link.json"), 0);
  // /dev/zero has no end, so the refusal must come before any attempt to read it through.
  for (const std::string path :
       {"elsewhere/graph.json", "/etc/passwd", "/etc/no-such-file.json", "/dev/zero",
        "data/kaac_containers/chess/../../elsewhere/graph.json", "data/kaac_containers/chess/link.json",
        "data/kaac_containers/chess/graph.txt", "data/kaac_containers"})
    EXPECT_EQ(text_of(reload(path, 400)["error"]),
              "Ein Eröffnungsgraph wird nur aus dem Ordner data/kaac_containers gelesen, als Datei mit der Endung "
              ".json.")
        << path;
  EXPECT_EQ(reload("data/kaac_containers/chess/graph.json", 200)["total_graph_edges"], 8 + 3);
}

TEST(DefaultGraphFile, IsOptional) {
  const Path path = "data/kaac_containers/chess/chess-mentor-graph.kaac.json";
  EXPECT_FALSE(load_default_chess_sidecar());
  write_sandbox_file(path, "{");
  EXPECT_FALSE(load_default_chess_sidecar());
  // A list with a single entry is enough for a file to load, while broken JSON counts like no file
  // at all.
  write_sandbox_file(path, R"(["only a version"])");
  EXPECT_TRUE(load_default_chess_sidecar());
}

}  // namespace
}  // namespace oxel::testing
