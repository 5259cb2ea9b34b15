/** The German piece letters: Dame, Turm, Läufer, Springer; the king is K in both languages. */
const GERMAN: Record<string, string> = { Q: "D", R: "T", B: "L", N: "S" };

/** A move's squares behind a piece letter, up to the end of the move: "bd7", "xd5", "f3+", "1xe4". */
const MOVE = /(^|[^A-Za-z0-9])([QRBN])([a-h]?[1-8]?x?[a-h][1-8])(?![A-Za-z0-9])/g;
const PROMOTION = /([a-h][18]=)([QRBN])/g;

/** "Nf3" as "Sf3", "e8=Q" as "e8=D". */
export function germanSan(san: string): string {
  return germanMoves(san);
}

/** Every move of a German text in German letters; a word with a "/" (a FEN) stays as it is. */
export function germanMoves(text: string): string {
  return text
    .split(/(\s+)/)
    .map((word) =>
      word.includes("/")
        ? word
        : word
            .replace(MOVE, (_, before, piece, squares) => before + GERMAN[piece] + squares)
            .replace(PROMOTION, (_, square, piece) => square + GERMAN[piece]),
    )
    .join("");
}
