/*
 * Replays two move lines and compares the positions they reach by a canonical key, so that
 * different orders of moves can be shown to meet. The report form runs the proof first, then
 * consults the end of the second line and puts the explanation before the consult's text.
 */
#include "chess_mentor/transposition.h"

#include "chess_mentor/consult.h"
#include "chess_mentor/notation.h"
#include "chess_mentor/texts.h"

namespace oxel {

Result<ChessTranspositionProof> prove_transposition(std::string_view sequence_a, std::string_view sequence_b) {
  OXEL_ASSIGN(const ChessPosition a, position_after_san_line(sequence_a));
  OXEL_ASSIGN(const ChessPosition b, position_after_san_line(sequence_b));
  ChessTranspositionProof proof{.sequence_a = std::string(sequence_a),
                                .sequence_b = std::string(sequence_b),
                                .canonical_fen_a = canonical_position_key(a),
                                .canonical_fen_b = canonical_position_key(b),
                                .fen_hash_a = fen_hash(a),
                                .fen_hash_b = fen_hash(b)};
  // Compares the keys themselves; the hashes only label the result, so a hash collision cannot
  // pass for a transposition.
  proof.identical_graph_node = proof.canonical_fen_a == proof.canonical_fen_b;
  proof.proof_explanation_de =
      proof.identical_graph_node
          ? kChessTexts.fill("transposition", proof.fen_hash_a, sequence_a, proof.canonical_fen_a, sequence_b,
                             proof.canonical_fen_b, proof.fen_hash_a)
          : kChessTexts.fill("no_transposition", sequence_a, sequence_b, proof.fen_hash_a, proof.fen_hash_b);
  return proof;
}

Result<ChessMentorReport> consult_transposition(const ChessMentorSession& session, std::string_view sequence_a,
                                                std::string_view sequence_b, Elo user_elo) {
  OXEL_ASSIGN(ChessTranspositionProof proof, prove_transposition(sequence_a, sequence_b));
  // An unequal pair is no error: the consult still follows.
  ChessMentorReport report = consult_chess_position(session, {}, proof.canonical_fen_b, user_elo);
  report.action_executed = ChessMentorAction::TranspositionProof;
  report.controlled_verbalization_de.insert(0, proof.proof_explanation_de + "\n\n");
  // Comes last because the consult and the insertion above still read `proof`.
  report.transposition_proof = std::move(proof);
  return report;
}

}  // namespace oxel
