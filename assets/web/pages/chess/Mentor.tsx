import { Button, Card, Markdown, Row } from "@kit";
import type { Game, GameView } from "./game";
import { germanMoves } from "@views/germanMoves";
import { outcomeOf } from "./outcome";

/** Puts the end of the game into words, and adds the blank without which Markdown would not end a bold heading. */
function commentaryOf(view: GameView): string {
  const text = view.mentor_commentary_de.replace(/:\*\*(?=\p{L})/gu, ":** ");
  return germanMoves(text.replace(`\`${view.game_status}\``, outcomeOf(view)?.reason ?? ""));
}

export function Mentor({ game }: { game: Game }) {
  return (
    <Card title="Mentor" class="mentor">
      <Row>
        <Button disabled={game.isOver} onClick={game.hint}>
          💡 Mentor-Tipp
        </Button>
        <Button disabled={!game.canUndo} onClick={game.undo}>
          ↩️ Zug zurücknehmen
        </Button>
      </Row>
      <div class="mentor-commentary" aria-live="polite">
        <Markdown text={commentaryOf(game.view)} />
      </div>
    </Card>
  );
}
