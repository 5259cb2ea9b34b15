#include "chat_turn/steps.h"
#include "chess_mentor/chat_text.h"
#include "chess_mentor/consult.h"
#include "chess_mentor/game_view.h"
#include "chess_mentor/ingest.h"
#include "chess_mentor/move_advice.h"
#include "chess_mentor/notation.h"
#include "chess_mentor/presets.h"
#include "chess_mentor/rule_explanations.h"
#include "chess_mentor/rules.h"
#include "chess_mentor/session.h"
#include "demonstrators/demonstrator_report.h"
#include "reading/reading.h"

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
  /// The parts of the message that the answer rests on.
  Reading reading;
  /// Why no position is judged: the message describes one that no game reaches.
  std::string refusal;
};

std::string side_name(ChessColor color) { return color == ChessColor::White ? "Weiß" : "Schwarz"; }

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

struct PastedFen {
  std::string fen;
  TextSpan span;
};

/// A position pasted as FEN: the placement of eight ranks and the fields behind it.
std::optional<PastedFen> fen_in_message(std::string_view message) {
  const std::vector<std::string_view> words = split_words(message, is_whitespace);
  const auto offset_of = [&](std::string_view word) { return static_cast<std::size_t>(word.data() - message.data()); };
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (std::ranges::count(words[at], '/') != 7) continue;
    std::string fen(trim_any(words[at], U",;:()"));
    std::size_t end = offset_of(words[at]) + words[at].size();
    for (std::size_t next = at + 1; next < words.size() && next <= at + 5; ++next) {
      const std::string_view field = trim_any(words[next], U",;:()");
      if (!is_fen_field(field)) break;
      fen += fmt::format(" {}", field);
      end = offset_of(words[next]) + words[next].size();
    }
    if (parse_fen(fen)) return PastedFen{fen, {offset_of(words[at]), end}};
  }
  return std::nullopt;
}

/// "3...Sd4" and "4. Dxf7#" outside the line: the number of a move that the question names.
bool numbers_a_move(std::string_view after) {
  if (!after.starts_with('.')) return false;
  after = trim(trim_any(after, U"."));
  const std::string_view word = after.substr(0, after.find_first_of(" ,;:?!"));
  return !move_in_token(trim_any(word, U"`\"„“")).empty() && !parse_integer<unsigned>(word);
}

/// "matt in 2", "in drei zügen", "war 3...Sd4 gut": numbers that the question asks about, answered by the search.
void use_move_counts(Reading& reading, std::string_view message) {
  const std::string lower = to_lower(message);
  for (const NumberPart& number : numbers_in(message)) {
    const std::string_view before = std::string_view(lower).substr(0, number.span.begin);
    const std::string_view after = std::string_view(lower).substr(number.span.end);
    if (before.ends_with("matt in ") || before.ends_with("mate in ") || before.ends_with("matt in") ||
        trim(after).starts_with("zug") || trim(after).starts_with("zügen") || trim(after).starts_with("zuegen") ||
        numbers_a_move(std::string_view(message).substr(number.span.end)))
      reading.use(number.span);
  }
}

/// The rule that the message asks about, when it names no position.
const ChessRuleExplanation* rule_asked(const Message& message) {
  const std::optional<char> piece = piece_named_in(message.text());
  constexpr std::pair<char, std::string_view> kTopicOfPiece[] = {{'K', "king"},   {'Q', "queen"},  {'R', "rook"},
                                                                 {'B', "bishop"}, {'N', "knight"}, {'P', "pawn"}};
  // "unentschieden" or "wert" alone may be about anything; "rochade" and "was ist ein patt" are chess.
  const bool about_chess = message.mentions("chess.topic") || message.mentions("chess.rule_context") ||
                           message.count("chess.piece_names") >= 2;
  constexpr std::string_view kOwnWords[] = {"castling", "en_passant", "promotion", "stalemate"};
  for (const ChessRuleExplanation& rule : chess_rule_explanations()) {
    const bool is_piece =
        std::ranges::any_of(kTopicOfPiece, [&](const auto& pair) { return pair.second == rule.topic; });
    if (is_piece || (!about_chess && std::ranges::find(kOwnWords, rule.topic) == std::end(kOwnWords))) continue;
    if (message.mentions(fmt::format("chess.rule_{}", rule.topic))) return &rule;
  }
  if (!piece || !message.mentions("chess.rule_piece_move")) return nullptr;
  for (const auto& [letter, topic] : kTopicOfPiece)
    if (letter == *piece)
      for (const ChessRuleExplanation& rule : chess_rule_explanations())
        if (rule.topic == topic) return &rule;
  return nullptr;
}

/// "zwei türme auf a1 und b2": a number of pieces that the board holds.
void use_piece_counts(Reading& reading, std::string_view message, std::string_view fen) {
  const std::string_view placement = fen.substr(0, fen.find(' '));
  for (const NumberPart& number : numbers_in(message)) {
    const TextSpan named = with_next_word(message, number.span);
    const std::optional<char> piece = piece_named_in(message.substr(number.span.end, named.end - number.span.end));
    if (!piece || named == number.span) continue;
    const auto on_board =
        std::ranges::count_if(placement, [&](char square) { return to_ascii_upper(square) == *piece; });
    if (static_cast<double>(on_board) >= number.value) reading.use(number.span);
  }
}

/// The rule and its answer where the message asks a question of it that is answered yes or no.
std::optional<std::pair<const ChessRuleExplanation*, std::string_view>> yes_no_asked(const Message& message) {
  if (!message.mentions("chess.yes_no_question")) return std::nullopt;
  for (const ChessRuleExplanation& rule : chess_rule_explanations())
    for (const ChessRuleQuestion& question : rule.questions)
      if (message.mentions(question.cue)) return std::pair{&rule, std::string_view(question.answer_de)};
  return std::nullopt;
}

/// A number of the message that the explanation itself names, as "50" of the 50-move rule.
void use_numbers_in_text(Reading& reading, std::string_view message, std::string_view text) {
  for (const NumberPart& number : numbers_in(message))
    if (!number.spelled && text.contains(number.span.in(message))) reading.use(number.span);
}

/// Says so when the game is over in the position of the report.
std::string verdict_on(const ChessMentorReport& report) {
  const auto position = parse_fen(report.canonical_fen);
  if (!position) return "";
  const ChessGameStatus status = chess_game_status(*position);
  if (status == ChessGameStatus::InProgress) return "";
  return kTurnTexts.text(fmt::format("chess.{}", variant_name(status)));
}

std::optional<ChessAnswer> read_chess(GuardedView<ChessMentorSession> chess, const Message& message, Elo elo) {
  if (const auto fen = fen_in_message(message.text())) {
    ChessAnswer answer{consult_chess_position(*chess.lock(), "", fen->fen, elo)};
    answer.reading.use(fen->span);
    // "hab zwei türme": pieces counted beside the position describe it.
    use_piece_counts(answer.reading, message.text(), fen->fen);
    return answer;
  }
  if (const auto pgn = pgn_in_message(message.text())) {
    ChessAnswer answer{ingest_pgn_games(*chess.lock(), *pgn, elo)};
    answer.verified = answer.report.pgn_ingest_report->games_parsed > 0;
    if (!answer.verified) answer.caveat = kTurnTexts.text("chess.no_game");
    answer.reading.use({message.text().find('['), message.text().size()});
    return answer;
  }
  const bool asks_about_moves = message.mentions("chess.move_question") || message.mentions("chess.opening_question") ||
                                message.mentions("chess.judge_question");
  if (const auto line = move_line_in_message(message.text(), asks_about_moves)) {
    ChessAnswer answer{consult_chess_position(*chess.lock(), line->moves, {}, elo),
                       line->illegal_move ? kTurnTexts.fill("chess.illegal_move", *line->illegal_move) : "",
                       !line->illegal_move, true, line->moves};
    answer.reading.use(line->span);
    return answer;
  }
  if (const auto fen = described_position_in_message(message.text())) {
    ChessAnswer answer{consult_chess_position(*chess.lock(), "", *fen, elo)};
    use_piece_counts(answer.reading, message.text(), *fen);
    return answer;
  }
  // "weiß hat könig b6 und dame h1, schwarz den könig auf a8": Black is in check with White to move.
  if (const auto fen = impossible_position_in_message(message.text())) {
    const ChessColor mover = parse_fen(*fen)->mover();
    ChessAnswer answer;
    answer.verified = false;
    answer.refusal = kTurnTexts.fill("chess.impossible_check", side_name(opponent(mover)), side_name(mover));
    return answer;
  }
  // "darf mein könig neben den anderen könig": "Ja" or "Nein" first, then the rule, shown on a position.
  if (const auto asked = yes_no_asked(message)) {
    const auto& [rule, answer_de] = *asked;
    ChessAnswer answer{consult_chess_position(*chess.lock(), "", rule->fen, elo),
                       fmt::format("{}\n\n{}\n\n{}", answer_de, rule->text_de, kTurnTexts.text("chess.rule_position")),
                       true, false};
    use_numbers_in_text(answer.reading, message.text(), rule->text_de);
    // "darf der könig zwei felder ziehen" is answered of those two.
    for (const NumberPart& number : numbers_in(message.text()))
      if (to_lower(answer_de).contains(to_lower(with_next_word(message.text(), number.span).in(message.text()))))
        answer.reading.use(number.span);
    return answer;
  }
  // "wie zieht der springer": the rule, shown on a position of its own.
  if (const ChessRuleExplanation* rule = rule_asked(message)) {
    ChessAnswer answer{consult_chess_position(*chess.lock(), "", rule->fen, elo),
                       rule->text_de + "\n\n" + kTurnTexts.text("chess.rule_position"), true, false};
    use_numbers_in_text(answer.reading, message.text(), rule->text_de);
    return answer;
  }
  // "Ich spiele gern Schach" tells of a pastime and asks for nothing.
  if (!message.mentions("chess.topic") || message.mentions("pastimes.small_talk")) return std::nullopt;
  return ChessAnswer{closest_example(*chess.lock(), message, elo), kTurnTexts.text("chess.example"), true, false};
}

std::optional<ChessAnswer> answer_chess(GuardedView<ChessMentorSession> chess, const Message& message) {
  const std::optional<Elo> stated = elo_in_message(message.lower());
  std::optional<ChessAnswer> answer = read_chess(chess, message, typical_elo(bracket_of_user(message)));
  if (!answer) return answer;
  if (stated) {
    const double elo = *stated;
    use_numbers_of_value(answer->reading, message.text(), std::span(&elo, 1));
  }
  use_move_counts(answer->reading, message.text());
  return answer;
}

/// "Sxe5" of "… 4. Sxe5 Dg5 – ist Sxe5 gut gewesen?": the move of the line that the question names behind it, the
/// last one where it names none.
std::size_t judged_move(const Texts& moves, const ChessAnswer& answer, std::string_view message) {
  const std::size_t line_end = answer.reading.used.empty() ? 0 : answer.reading.used.back().end;
  const auto plain = [](std::string_view move) { return std::string(trim_any(move, U"+#!?.,;:()")); };
  for (const std::string_view word : split_words(message.substr(std::min(line_end, message.size())), is_whitespace))
    for (std::size_t at = moves.size(); at-- > 0;)
      if (const std::string named = plain(word);
          !named.empty() && (named == plain(moves[at]) || named == plain(with_german_piece_letters(moves[at]))))
        return at;
  return moves.size() - 1;
}

/// "ist 1. e4 e5 2. Dh5 ein guter Zug": the move of the user's line that the question names, the last one where it
/// names none, against the best one there.
std::string judgement_on(const ChessAnswer& answer, std::string_view message) {
  Texts moves;
  for (const std::string_view move : split_words(answer.moves)) moves.emplace_back(move);
  if (moves.empty()) return "";
  moves.resize(judged_move(moves, answer, message) + 1);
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
  if (message.mentions("chess.judge_question") && !answer.moves.empty()) return judgement_on(answer, message.text());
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
  if (!answer->refusal.empty()) {
    turn.answer_from_demonstrator(
        {.active_demonstrator = "ChessGraphMentor (Sub-Paket 2D)", .summary_markdown_de = answer->refusal}, false);
    return;
  }
  // "ich hab 10 minuten auf der uhr": a number that the answer does not rest on may change the question.
  if (const auto unread = unread_parts(turn.message.text(), answer->reading); !unread.empty()) {
    turn.answer_from_demonstrator({.active_demonstrator = "ChessGraphMentor (Sub-Paket 2D)",
                                   .compute_latency_us = answer->report.compute_latency_us,
                                   .summary_markdown_de = unread_sentence(turn.message.text(), unread)},
                                  false);
    return;
  }
  // An explanation or an example comes before what is said of its position; a caveat on the user's own follows.
  const std::string before = answer->users_position ? "" : answer->caveat;
  const std::string after = answer->users_position ? answer->caveat : "";
  Texts lead = {before, verdict_on(answer->report), opening_named(*answer, turn.message),
                advice_on(*answer, turn.message), after};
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
