import { Badge, Card, CodeBlock, CopyButton, Disclosure, Empty } from "@kit";
import { useEffect, useRef } from "preact/hooks";
import type { GameView } from "./game";
import { germanSan } from "@views/germanMoves";
import { outcomeOf } from "./outcome";

function MoveList({ moves }: { moves: string[] }) {
  const list = useRef<HTMLOListElement>(null);
  useEffect(() => list.current?.scrollTo(0, list.current.scrollHeight), [moves.length]);
  if (moves.length === 0) return <Empty>Noch kein Zug gespielt.</Empty>;
  const cell = (ply: number) =>
    moves[ply] && <span aria-current={ply === moves.length - 1}>{germanSan(moves[ply])}</span>;
  return (
    <ol ref={list} class="move-list" aria-label="Züge" tabIndex={0}>
      {Array.from({ length: Math.ceil(moves.length / 2) }, (_, number) => (
        <li>
          {cell(2 * number)} {cell(2 * number + 1)}
        </li>
      ))}
    </ol>
  );
}

export function ScoreSheet({ view }: { view: GameView }) {
  const score = outcomeOf(view)?.score;
  const standing = (
    <Badge title="In Bauern, aus der Sicht von Weiß">
      {score ? `Ergebnis ${score}` : `Bewertung ${view.eval_formatted.replace(".", ",")}`}
    </Badge>
  );
  return (
    <Card title="Partie" subtitle={`${view.opening_eco} · ${view.opening_name_de}`} actions={standing}>
      <MoveList moves={view.move_history_san} />
      <div class="pgn">
        <CopyButton text={view.pgn_export} label="PGN kopieren" />
        <Disclosure summary="PGN anzeigen">
          <CodeBlock wrap label="PGN" text={view.pgn_export} />
        </Disclosure>
      </div>
    </Card>
  );
}
