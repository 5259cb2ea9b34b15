import "./chess.css";

/** The side of the square that a piece is drawn in. */
export const PIECE_SIZE = 100;

const ball = (x: number, y: number, r: number) =>
  `M${x - r} ${y}a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0Z`;
const ring = (y: number, width: number) => `M${50 - width / 2} ${y}h${width}a4 4 0 0 1 0 8h${-width}a4 4 0 0 1 0-8Z`;
const foot = (width: number) => `M${50 - width / 2} 88v-4a7 7 0 0 1 7-7h${width - 14}a7 7 0 0 1 7 7v4Z`;

/** The outlined parts from back to front, and the lines engraved on them. */
const SHAPES: Record<string, { parts: string[]; lines?: string }> = {
  p: { parts: ["M43 52c0 11-3 19-10 26h34c-7-7-10-15-10-26Z", ball(50, 34, 13), ring(45, 22), foot(48)] },
  r: {
    parts: ["M36 39 32 78h36l-4-39Z", "M27 17h11v9h7v-9h10v9h7v-9h11v17l-8 8H35l-8-8Z", foot(56)],
  },
  n: {
    parts: [
      "M31 78c0-12 8-17 15-24 2-2 3-5 3-8-4 4-9 5-14 6l-5 6c-2 2-5 2-7 0l-4-4c-2-2-2-5-1-7l13-20c2-3 5-5 8-6l2-10 9 8c19 1 29 17 27 38-1 7-3 14-5 21Z",
      foot(56),
    ],
    lines: `${ball(38, 33, 1.2)}M24 50v.1M57 28c10 6 14 19 10 38`,
  },
  b: {
    parts: [
      "M42 63c-1 6-4 11-9 15h34c-5-4-8-9-9-15Z",
      "M50 19C39 28 32 37 32 46c0 6 3 10 7 13h22c4-3 7-7 7-13 0-9-7-18-18-27Z",
      ball(50, 15, 5),
      ring(57, 26),
      foot(54),
    ],
    lines: "M56 34l-7 11",
  },
  q: {
    parts: [
      "M32 71 17 35l19 18-3-29 12 26 5-31 5 31 12-26-3 29 19-18-15 36Z",
      ball(16, 32, 4.5) + ball(32, 21, 4.5) + ball(50, 16, 4.5) + ball(68, 21, 4.5) + ball(84, 32, 4.5),
      ring(69, 36),
      foot(56),
    ],
  },
  k: {
    parts: [
      "M46.5 8h7v7h7v7h-7v12h-7V22h-7v-7h7Z",
      ball(50, 39, 9),
      "M32 71c-4-8-14-14-14-24 0-7 6-12 13-12 8 0 14 4 19 12 5-8 11-12 19-12 7 0 13 5 13 12 0 10-10 16-14 24Z",
      ring(69, 36),
      foot(56),
    ],
    lines: "M50 50v12",
  },
};

export const isWhitePiece = (letter: string) => letter !== letter.toLowerCase();

/** The piece of a FEN letter, to stand inside an `<svg>`. Any other letter draws nothing. */
export function ChessPiece({ letter }: { letter: string }) {
  const shape = SHAPES[letter.toLowerCase()];
  if (!shape) return null;
  return (
    <g class={`piece piece-${isWhitePiece(letter) ? "white" : "black"}`}>
      {shape.parts.map((d) => (
        <path d={d} />
      ))}
      {shape.lines && <path class="piece-lines" d={shape.lines} />}
    </g>
  );
}

/** A piece as a picture of its own. */
export function ChessPieceIcon({ letter }: { letter: string }) {
  return (
    <svg class="piece-icon" viewBox={`0 0 ${PIECE_SIZE} ${PIECE_SIZE}`} aria-hidden="true">
      <ChessPiece letter={letter} />
    </svg>
  );
}
