import { Badge, Select } from "@kit";
import { ChessPieceIcon } from "@views/ChessPiece";
import type { ComponentChildren } from "preact";
import { Board } from "./Board";
import type { Color, Game, GameView, Move } from "./game";
import { outcomeOf } from "./outcome";
import { positionOf, previewMove } from "./position";

const NO_MOVES: Move[] = [];

/** A lead of this many centipawns fills three quarters of the bar. */
const CLEAR_LEAD = 400;

function Evaluation({ view }: { view: GameView }) {
  const outcome = outcomeOf(view);
  const lead = outcome
    ? { white: 1, black: -1, none: 0 }[outcome.winner ?? "none"]
    : view.eval_cp_white / (Math.abs(view.eval_cp_white) + CLEAR_LEAD);
  const percent = Math.round(50 + 50 * lead);
  return (
    <div
      class={`evaluation evaluation-${view.user_color}`}
      role="meter"
      aria-label="Vorteil für Weiß"
      aria-valuenow={percent}
    >
      <div style={{ height: `${percent}%` }} />
    </div>
  );
}

function Player(props: { color: Color; name: string; rating?: string; children: ComponentChildren }) {
  return (
    <div class="player">
      <ChessPieceIcon letter={props.color === "white" ? "K" : "k"} />
      <p>
        <strong>{props.name}</strong>
        <span class="field-hint">{props.rating}</span>
      </p>
      {props.children}
    </div>
  );
}

function Turn({ game }: { game: Game }) {
  if (game.isOver) return <Badge>Partie beendet</Badge>;
  if (game.pendingMove)
    return (
      <Badge>
        <span class="spinner" /> Oxel überlegt …
      </Badge>
    );
  if (game.view.in_check) return <Badge tone="danger">Schach! Du bist am Zug</Badge>;
  return <Badge tone="accent">Du bist am Zug</Badge>;
}

/** The board between its two players. */
export function ChessTable({ game }: { game: Game }) {
  const { view, pendingMove } = game;
  const levels = view.available_difficulties;
  const position = positionOf(view);
  return (
    <div class="chess-table">
      <Player
        color={view.user_color === "white" ? "black" : "white"}
        name="Oxel"
        rating={levels.find((level) => level.id === game.level)?.badge_de}
      >
        <Select
          inline
          label="Stufe"
          options={Object.fromEntries(levels.map((level) => [level.id, level.label_de]))}
          value={game.level}
          onChange={game.setLevel}
        />
      </Player>
      <Evaluation view={view} />
      <Board
        position={pendingMove ? previewMove(position, pendingMove) : position}
        color={view.user_color}
        moves={game.isOver || game.request.waiting ? NO_MOVES : view.legal_moves}
        onMove={game.play}
      />
      <Player color={view.user_color} name="Du" rating={`Elo ${view.user_elo}`}>
        <span role="status">
          <Turn game={game} />
        </span>
      </Player>
    </div>
  );
}
