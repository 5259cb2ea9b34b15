import { isWhitePiece } from "@views/ChessPiece";
import type { Color, GameView, Move } from "./game";

/** From a square such as "e4" to the FEN letter of the piece on it. */
export type Pieces = Record<string, string | undefined>;

/** What the board shows. */
export interface Position {
  pieces: Pieces;
  /** The number of moves made by both sides. */
  ply: number;
  /** As UCI. */
  lastMove?: string;
  hint?: string;
  checkedKing?: string;
}

const SQUARES = [..."87654321"].flatMap((rank) => [..."abcdefgh"].map((file) => file + rank));

/** Row by row from the top left, for the player of `color`. */
export const squaresSeenBy = (color: Color) => (color === "white" ? SQUARES : SQUARES.toReversed());

export const isDarkSquare = (square: string) => (square.charCodeAt(0) + Number(square[1])) % 2 === 0;

export function positionOf(view: GameView): Position {
  const letters = view.board_squares_raw.flat();
  const king = view.side_to_move === "w" ? "K" : "k";
  return {
    pieces: Object.fromEntries(letters.flatMap((letter, index) => (letter === "." ? [] : [[SQUARES[index], letter]]))),
    ply: view.move_history_uci.length,
    lastMove: view.move_history_uci.at(-1),
    hint: view.hint_move?.uci,
    checkedKing: view.in_check ? SQUARES[letters.indexOf(king)] : undefined,
  };
}

/** The letter of the piece that a move leaves on its target. */
export function arrivingPiece({ piece, promotion }: Move): string {
  if (!promotion) return piece;
  return isWhitePiece(piece) ? promotion.toUpperCase() : promotion.toLowerCase();
}

/** Only for the eye, until the server has answered. */
export function previewMove(before: Position, move: Move): Position {
  const [file, rank] = [move.to_sq[0], move.from_sq[1]];
  const pieces = { ...before.pieces, [move.from_sq]: undefined, [move.to_sq]: arrivingPiece(move) };
  if (move.is_en_passant) pieces[file + rank] = undefined;
  if (move.is_castling) {
    const [corner, beside] = file === "g" ? [`h${rank}`, `f${rank}`] : [`a${rank}`, `d${rank}`];
    [pieces[beside], pieces[corner]] = [pieces[corner], undefined];
  }
  return { pieces, ply: before.ply + 1, lastMove: move.uci };
}

const NAMES: Record<string, string> = { k: "König", q: "Dame", r: "Turm", b: "Läufer", n: "Springer", p: "Bauer" };

export const pieceName = (letter: string) => NAMES[letter.toLowerCase()];

/** "weiße Dame", "schwarzer Turm". */
export function describePiece(letter: string): string {
  const ending = letter.toLowerCase() === "q" ? "e" : "er";
  return `${isWhitePiece(letter) ? "weiß" : "schwarz"}${ending} ${pieceName(letter)}`;
}
