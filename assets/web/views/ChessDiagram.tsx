import type { Tone } from "@kit";
import { ChessPiece, PIECE_SIZE } from "./ChessPiece";
import "./chess.css";

export interface ChessArrow {
  /** Such as "e2e4"; anything else draws nothing. */
  uci: string;
  tone: Tone;
}

const SQUARE = 40;

function centreOf(square: string) {
  return [(square.charCodeAt(0) - 97 + 0.5) * SQUARE, (8 - Number(square[1]) + 0.5) * SQUARE];
}

function Arrow({ uci, tone }: ChessArrow) {
  if (!/^([a-h][1-8]){2}/.test(uci)) return null;
  const [x, y] = centreOf(uci);
  const [toX, toY] = centreOf(uci.slice(2));
  const length = Math.hypot(toX - x, toY - y);
  const degrees = (Math.atan2(toY - y, toX - x) * 180) / Math.PI;
  return (
    <path
      class={`diagram-arrow tone-${tone}`}
      transform={`translate(${x} ${y}) rotate(${degrees})`}
      d={`M12 -3.5H${length - 14}V-10L${length} 0L${length - 14} 10V3.5H12Z`}
    />
  );
}

function Square({ row, column, piece }: { row: number; column: number; piece: string }) {
  return (
    <g
      transform={`translate(${column * SQUARE} ${row * SQUARE})`}
      class={(row + column) % 2 ? "diagram-dark" : "diagram-light"}
    >
      <rect width={SQUARE} height={SQUARE} />
      {column === 0 && (
        <text class="diagram-label" x={2} y={9}>
          {8 - row}
        </text>
      )}
      {row === 7 && (
        <text class="diagram-label" x={33} y={38}>
          {"abcdefgh"[column]}
        </text>
      )}
      <g transform={`scale(${SQUARE / PIECE_SIZE})`}>
        <ChessPiece letter={piece} />
      </g>
    </g>
  );
}

/** A position to look at, from White's side. */
export function ChessDiagram({ fen, arrows = [] }: { fen: string; arrows?: ChessArrow[] }) {
  const ranks = fen
    .split(" ")[0]
    .replace(/\d/g, (empty) => " ".repeat(Number(empty)))
    .split("/");
  return (
    <svg class="diagram" viewBox={`0 0 ${8 * SQUARE} ${8 * SQUARE}`} role="img" aria-label={`Schachbrett: ${fen}`}>
      {ranks.map((rank, row) => [...rank].map((piece, column) => <Square {...{ row, column, piece }} />))}
      {arrows.map((arrow) => (
        <Arrow {...arrow} />
      ))}
    </svg>
  );
}
