import { Button, Dialog } from "@kit";
import { ChessPieceIcon } from "@views/ChessPiece";
import type { Move } from "./game";
import { arrivingPiece, pieceName } from "./position";

/** Asks which of a pawn's promotions on one square is meant. */
export function PromotionDialog(props: { moves: Move[]; onChoose(move: Move): void; onClose(): void }) {
  return (
    <Dialog title="Bauer umwandeln in …" onClose={props.onClose}>
      <div class="promotion">
        {props.moves.map((move, index) => (
          <Button autofocus={index === 0} onClick={() => (props.onClose(), props.onChoose(move))}>
            <ChessPieceIcon letter={arrivingPiece(move)} />
            {pieceName(arrivingPiece(move))}
          </Button>
        ))}
      </div>
    </Dialog>
  );
}
