#include "chat_turn/steps.h"
#include "chess_mentor/chat_text.h"
#include "chess_mentor/consult.h"
#include "chess_mentor/game_view.h"
#include "chess_mentor/ingest.h"
#include "chess_mentor/move_advice.h"
#include "chess_mentor/notation.h"
#include "chess_mentor/presets.h"
#include "chess_mentor/rules.h"
#include "chess_mentor/session.h"
#include "demonstrators/demonstrator_report.h"

namespace oxel::steps {
namespace {

struct ChessAnswer {
  ChessMentorReport report;
  /// Says so when the report is not about what the user wrote.
  std::string caveat;
  bool verified = true;
  /// The report is about a position that the user gave, not about an example.
  bool users_position = true;
  /// The line that the user quoted, in English letters.
  std::string moves;
};

EloBracket bracket_of_user(const Message& message) {
  if (const auto stated = elo_in_message(message.lower())) return bracket_of(*stated);
  if (message.mentions("chess.master")) return EloBracket::EloMaster2200Plus;
  if (message.mentions("chess.beginner")) return EloBracket::Elo1200To1500;
  if (message.mentions("chess.tournament_player")) return EloBracket::Elo1800To2200;
  return kReferenceBracket;
}

Elo typical_elo(EloBracket bracket) {
  if (bracket == EloBracket::EloMaster2200Plus) return 2350;
  if (bracket == EloBracket::Elo1800To2200) return 1950;
  return bracket == kReferenceBracket ? kDefaultElo : 1350;
}

ChessMentorReport closest_example(const ChessMentorSession& session, const Message& message, Elo elo) {
  if (message.mentions("chess.queens_gambit")) return consult_chess_position(session, kQueensGambitLine, {}, elo);
  const char* preset = message.mentions("chess.transposition") ? "italian_transposition_proof"
                       : message.mentions("chess.sicilian")    ? "sicilian_najdorf"
                                                               : "two_knights_fegatello_trap";
  return load_chess_preset(session, preset, elo).value();
}

bool is_fen_field(std::string_view field) {
  return field == "w" || field == "b" || field == "-" ||
         std::ranges::all_of(field, [](char c) { return std::string_view("KQkq").contains(c); }) ||
         std::ranges::all_of(field, [](char c) { return is_ascii_digit(c); }) ||
         (field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' && (field[1] == '3' || field[1] == '6'));
}

/// A position pasted as FEN: the placement of eight ranks and the fields behind it.
std::optional<std::string> fen_in_message(std::string_view message) {
  const std::vector<std::string_view> words = split_words(message, is_whitespace);
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (std::ranges::count(words[at], '/') != 7) continue;
    std::string fen(words[at]);
    for (std::size_t next = at + 1; next < words.size() && next <= at + 5 && is_fen_field(words[next]); ++next)
      fen += fmt::format(" {}", words[next]);
    if (parse_fen(fen)) return fen;
  }
  return std::nullopt;
}

/// Says so when the game is over in the position of the report.
std::string verdict_on(const ChessMentorReport& report) {
  const auto position = parse_fen(report.canonical_fen);
  if (!position) return "";
  const ChessGameStatus status = chess_game_status(*position);
  if (status == ChessGameStatus::InProgress) return "";
  return kTurnTexts.text(fmt::format("chess.{}", variant_name(status)));
}

std::optional<ChessAnswer> answer_chess(GuardedView<ChessMentorSession> chess, const Message& message) {
  const Elo elo = typical_elo(bracket_of_user(message));
  if (const auto fen = fen_in_message(message.text()))
    return ChessAnswer{consult_chess_position(*chess.lock(), "", *fen, elo)};
  if (const auto pgn = pgn_in_message(message.text())) {
    ChessAnswer answer{ingest_pgn_games(*chess.lock(), *pgn, elo)};
    answer.verified = answer.report.pgn_ingest_report->games_parsed > 0;
    if (!answer.verified) answer.caveat = kTurnTexts.text("chess.no_game");
    return answer;
  }
  if (const auto line = move_line_in_message(message.text()))
    return ChessAnswer{consult_chess_position(*chess.lock(), line->moves, {}, elo),
                       line->illegal_move ? kTurnTexts.fill("chess.illegal_move", *line->illegal_move) : "",
                       !line->illegal_move, true, line->moves};
  if (const auto fen = described_position_in_message(message.text()))
    return ChessAnswer{consult_chess_position(*chess.lock(), "", *fen, elo)};
  // "Ich spiele gern Schach" tells of a pastime and asks for nothing.
  if (!message.mentions("chess.topic") || message.mentions("pastimes.small_talk")) return std::nullopt;
  return ChessAnswer{closest_example(*chess.lock(), message, elo), kTurnTexts.text("chess.example"), true, false};
}

std::string side_name(ChessColor color) { return color == ChessColor::White ? "Weiß" : "Schwarz"; }

/// "ist 1. e4 e5 2. Dh5 ein guter Zug": the last move of the user's line against the best one there.
std::string judgement_on(const ChessAnswer& answer) {
  Texts moves;
  for (const std::string_view move : split_words(answer.moves)) moves.emplace_back(move);
  if (moves.empty()) return "";
  const std::string last = moves.back();
  moves.pop_back();
  const auto before = position_after_san_line(join(moves, " "));
  if (!before) return "";
  const auto board_move = find_san_move(*before, last);
  if (!board_move) return "";
  const ChessMove move = describe_move(*before, *board_move);
  const MoveJudgement judgement = judge_move(*before, move);
  const std::string played = with_german_piece_letters(move.san);
  if (judgement.best.san == move.san) return kTurnTexts.fill("chess.best_move", played);
  const std::string best = with_german_piece_letters(judgement.best.san);
  if (judgement.loss <= 30) return kTurnTexts.fill("chess.good_move", played, best);
  if (judgement.loss <= 100) return kTurnTexts.fill("chess.playable_move", played, best);
  return kTurnTexts.fill("chess.bad_move", played, replace_all(fixed_number(judgement.loss / 100.0, 1), ".", ","),
                         best);
}

/// The move to play where the user asks for one, in German piece letters, and whether it mates.
std::string advice_on(const ChessAnswer& answer, const Message& message) {
  if (!answer.users_position || !answer.verified) return "";
  if (message.mentions("chess.judge_question") && !answer.moves.empty()) return judgement_on(answer);
  if (!message.mentions("chess.move_question")) return "";
  const auto position = parse_fen(answer.report.canonical_fen);
  if (!position) return "";
  const std::optional<MoveAdvice> advice = advise_move(*position);
  if (!advice) return "";
  const std::string mover = side_name(position->mover());
  const std::string move = with_german_piece_letters(advice->move.san);
  if (advice->mate_in_moves == 1)
    return kTurnTexts.fill("chess.advice_mate", mover, move, side_name(opponent(position->mover())));
  if (advice->mate_in_moves > 1)
    return kTurnTexts.fill("chess.advice_mate_in", mover, move, mover, advice->mate_in_moves);
  const std::string advice_text = kTurnTexts.fill("chess.advice", mover, move);
  return message.mentions("chess.mate_question") ? kTurnTexts.text("chess.no_mate_seen") + " " + advice_text
                                                 : advice_text;
}

/// "wie heißt die eröffnung 1. e4 c5": the name of the opening that the user's line begins with.
std::string opening_named(const ChessAnswer& answer, const Message& message) {
  if (answer.moves.empty() || !message.mentions("chess.opening_question")) return "";
  const OpeningName opening = opening_of_line(answer.moves);
  return opening.moves.empty() ? "" : kTurnTexts.fill("chess.opening_name", opening.name_de, opening.eco_code);
}

}  // namespace

void consult_chess(Turn& turn) {
  if (turn.is_taken()) return;
  const std::optional<ChessAnswer> answer = answer_chess(turn.areas.chess, turn.message);
  if (!answer) return;
  Texts lead = {verdict_on(answer->report), opening_named(*answer, turn.message), advice_on(*answer, turn.message),
                answer->caveat};
  std::erase(lead, "");
  const std::string opening = lead.empty() ? "" : join(lead, "\n\n") + "\n\n";
  turn.answer_from_demonstrator(
      {.active_demonstrator = "ChessGraphMentor (Sub-Paket 2D)",
       .compute_latency_us = answer->report.compute_latency_us,
       .summary_markdown_de = with_german_moves(opening + answer->report.controlled_verbalization_de),
       .chess_report = answer->report},
      answer->verified);
}

}  // namespace oxel::steps
