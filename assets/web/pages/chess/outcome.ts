import type { Tone } from "@kit";
import type { Color, GameView } from "./game";

const ENDINGS: Record<string, { reason: string; score: string; winner?: Color } | undefined> = {
  CHECKMATE_WHITE_WINS: { reason: "Weiß setzt matt", score: "1–0", winner: "white" },
  CHECKMATE_BLACK_WINS: { reason: "Schwarz setzt matt", score: "0–1", winner: "black" },
  STALEMATE_DRAW: { reason: "Patt", score: "½–½" },
  FIFTY_MOVE_DRAW: { reason: "50 Züge ohne Schlagen oder Bauernzug", score: "½–½" },
};

/** How the game ended for the user; nothing while it goes on. */
export function outcomeOf(view: GameView) {
  const ending = ENDINGS[view.game_status];
  if (!ending) return undefined;
  const [title, tone]: [string, Tone] = !ending.winner
    ? ["Remis", "info"]
    : ending.winner === view.user_color
      ? ["Du hast gewonnen!", "success"]
      : ["Oxel hat gewonnen", "warning"];
  return { ...ending, title, tone };
}
