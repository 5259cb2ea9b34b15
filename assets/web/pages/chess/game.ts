import { post, useRequest, type LoadRequest } from "@kit";
import { useState } from "preact/hooks";

export const GAME_PATH = "/api/demo/chess/game";

export type Color = "white" | "black";

export interface Move {
  uci: string;
  from_sq: string;
  to_sq: string;
  piece: string;
  promotion: string | null;
  is_castling: boolean;
  is_en_passant: boolean;
}

export interface Level {
  id: string;
  label_de: string;
  badge_de: string;
  description_de: string;
}

export interface GameView {
  difficulty_id: string;
  user_elo: number;
  user_color: Color;
  side_to_move: "w" | "b";
  game_status: "IN_PROGRESS" | "CHECKMATE_WHITE_WINS" | "CHECKMATE_BLACK_WINS" | "STALEMATE_DRAW" | "FIFTY_MOVE_DRAW";
  in_check: boolean;
  opening_eco: string;
  opening_name_de: string;
  board_squares_raw: string[][];
  eval_cp_white: number;
  eval_formatted: string;
  legal_moves: Move[];
  move_history_san: string[];
  move_history_uci: string[];
  pgn_export: string;
  hint_move: Move | null;
  mentor_commentary_de: string;
  available_difficulties: Level[];
}

export interface GameSettings {
  difficulty: string;
  user_color: Color;
  user_elo: number;
  preset_id: string;
}

/** The engine answers at once. Its move is held back this long, so that the eye can follow both. */
const REPLY_PAUSE_MS = 450;

function replyPause() {
  const isAnimated = !matchMedia("(prefers-reduced-motion: reduce)").matches;
  return new Promise((resolve) => setTimeout(resolve, isAnimated ? REPLY_PAUSE_MS : 0));
}

/** What the user can do in the game that `loaded` holds; one thing at a time. */
export function useGame(loaded: LoadRequest<GameView>, view: GameView) {
  const request = useRequest<void>();
  const [pendingMove, setPendingMove] = useState<Move>();
  const [level, setLevel] = useState(view.difficulty_id);

  async function act(body: object, pause?: Promise<unknown>): Promise<boolean> {
    let isDone = false;
    await request.run(async () => {
      const [reply] = await Promise.all([post<GameView>(GAME_PATH, body), pause]);
      loaded.set(reply);
      isDone = true;
    });
    setPendingMove(undefined);
    // The game may have gone on in another window.
    if (!isDone) void loaded.reload();
    return isDone;
  }

  return {
    view,
    request,
    /** The user's move while the answer to it is awaited. */
    pendingMove,
    /** Goes to the server with the next move. */
    level,
    setLevel,
    isOver: view.game_status !== "IN_PROGRESS",
    canUndo: view.move_history_san.length > (view.user_color === "white" ? 0 : 1),
    play(move: Move) {
      setPendingMove(move);
      void act({ action: "play_move", mv: move.uci, difficulty: level }, replyPause());
    },
    hint: () => request.waiting || act({ action: "hint" }),
    undo: () => request.waiting || act({ action: "undo" }),
    async start(settings: GameSettings) {
      const isStarted = await act({ action: "new_game", ...settings });
      if (isStarted) setLevel(settings.difficulty);
      return isStarted;
    },
  };
}

export type Game = ReturnType<typeof useGame>;
